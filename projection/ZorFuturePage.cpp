#include "projection/ZorFuturePage.h"

#include "charts/BarChart.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "projection/ProjectionText.h"
#include "projection/ResultLayout.h"
#include "projection/ZorFutureLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/PictureBox.h"

#include <QComboBox>

using namespace projection_text;

ZorFuturePage::ZorFuturePage(AppContext &ctx) : ResultPage(ctx, QStringLiteral("frmzorfuture"))
{
    set_backcolor(this, result_layout::kPageGrey);
    build_controls(this, zorfuture_controls());
    for (const char *pic : {"picprev", "picnext"})
        need<PictureBox>(this, QString::fromLatin1(pic))->setAlignment(Qt::AlignCenter);
    setUpChoice(zorfuture_chart_place(), {result_layout::kPink});
}

void ZorFuturePage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    s.chkonce = 0;
    m_table = readTable(true);
    fillYears(m_table);

    // The chosen rates that carry catch-up value by the last year, in column order.
    QComboBox *rates = rateBox();
    rates->clear();
    const int last = m_table.rowCount() - 1;
    for (int i = 0; last >= 0 && i < m_table.fields.size(); ++i) {
        const QString field = m_table.fields[i].toUpper();
        const qsizetype at = field.indexOf(u"RT");
        if (at < 0 || m_table.number(last, i) == 0) continue;
        const QString rate = rateValue(field.mid(at + 2, 1));
        if (rate.isEmpty()) break;
        rates->addItem(rate + u'%');
    }
    if (rates->count() > 0) rates->setCurrentIndex(0);

    ftb_get_value();
    tblchart();
    startFocus();
}

bool ZorFuturePage::ftb_get_value()
{
    const std::optional<int> year = whole(yearBox()->currentText());
    const QString rate = rateBox()->currentText();
    if (!year || rate.isEmpty()) return false;
    const int y = *year;
    const QString id = rateId(rate);
    const int column = m_table.fieldIndex(QStringLiteral("RT") + id);
    const int row = y - 1;
    if (id.isEmpty() || column < 0 || row < 0 || row >= m_table.rowCount()) return false;

    const double worth = m_table.number(row, column);
    const QString zorfvalue = worth != 0 ? dollars(worth) : QStringLiteral("0.0");
    const QString zorval =
        dollars(m_table.number(row, m_table.fieldIndex(QStringLiteral("yearamt"))));
    const QString age = QString::number(ftb_par_age());
    m_curfld = column;
    set_text(this, QStringLiteral("age"), age);
    set_text(this, QStringLiteral("zorfvalue"), zorfvalue);
    set_text(this, QStringLiteral("zorval"), zorval);

    const double growth = money(zorfvalue) - money(zorval);
    writeReport({{QStringLiteral("Rate"), rate},
                 {QStringLiteral("Year"), y},
                 {QStringLiteral("age"), age},
                 {QStringLiteral("dcont"), zorval},
                 {QStringLiteral("dvalue"), num::format(money(zorfvalue), QStringLiteral("#0.00"))},
                 {QStringLiteral("dContriGrowth"), num::format(growth, QStringLiteral("#0.00"))}});

    const QString n = num::format(y, QStringLiteral("##"));
    set_text(this, QStringLiteral("lblzor"),
             QStringLiteral("Contributions over next ") + n + QStringLiteral(" year(s):"), 0);
    set_text(this, QStringLiteral("lblzor"),
             n + QStringLiteral(" year(s) ") + QStringLiteral("of growth at ") + rate + u':', 1);
    set_text(this, QStringLiteral("lblzor"),
             QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s): "), 2);
    set_text(this, QStringLiteral("lblzor"), num::format(growth, QStringLiteral("$#,##0.00")), 3);
    set_text(this, QStringLiteral("lblzorcontr"),
             QStringLiteral("Account value of ZOR contributions"), 3);
    return true;
}

void ZorFuturePage::tblchart()
{
    BarChart *c = chart();
    c->setColumnCount(1);
    c->setRowCount(m_nrows);
    const QString chosen = yearBox()->currentText();
    for (int r = 1; r <= m_nrows; ++r) {
        c->setCell(r, 1, m_curfld < 0 ? 0.0 : m_table.number(r - 1, m_curfld));
        c->setRowLabel(r, num::val(chosen) == r ? chosen : QString());
    }
    c->refresh();
}
