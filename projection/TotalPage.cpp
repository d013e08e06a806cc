#include "projection/TotalPage.h"

#include "charts/BarChart.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "projection/ProjectionText.h"
#include "projection/ResultLayout.h"
#include "projection/TotalLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/PictureBox.h"

#include <QComboBox>

using namespace projection_text;

TotalPage::TotalPage(AppContext &ctx) : ResultPage(ctx, QStringLiteral("frmtotal"))
{
    set_backcolor(this, result_layout::kPageGrey);
    build_controls(this, total_controls());
    need<PictureBox>(this, QStringLiteral("picprev"))->setAlignment(Qt::AlignCenter);
    setUpChoice(total_chart_place(),
                {result_layout::kBlue, result_layout::kCyan, result_layout::kPink});
}

int TotalPage::zor_cur(int nfldcur)
{
    switch (nfldcur) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
        return 3;
    case 7:
    case 8:
        return 4;
    default:
        return 0;
    }
}

void TotalPage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    s.chkonce = 0;
    m_future = readTable(false);
    m_zorfuture = readTable(true);
    fillYears(m_future);
    set_text(this, QStringLiteral("lblcuramt"), dollars(s.curbal));

    // The chosen rates: columns of future with a value in the first row; without a balance and
    // a deferral, also the catch-up columns with a value in the first row.
    QComboBox *rates = rateBox();
    rates->clear();
    const auto offer = [&](const ProjectionTable &table, bool withBalance) {
        for (int i = 1; table.rowCount() > 0 && i < table.fields.size(); ++i) {
            const QString field = table.fields[i].toUpper();
            const qsizetype at = field.indexOf(u"RT");
            if (at < 0 || field.contains(u"_C")) continue;
            if (table.number(0, i) == 0 && (!withBalance || table.number(0, i + 1) == 0)) continue;
            const QString rate = rateValue(field.mid(at + 2, 1));
            if (rate.isEmpty()) return;
            if (rates->findText(rate + u'%', Qt::MatchExactly) < 0) rates->addItem(rate + u'%');
        }
    };
    offer(m_future, true);
    if (s.curbal == 0 && s.nowtotamt == 0) offer(m_zorfuture, false);
    if (rates->count() > 0) rates->setCurrentIndex(0);

    if (s.curbal == 0) blankLegend(QStringLiteral("lblexist"));
    if (s.nowtotamt == 0) blankLegend(QStringLiteral("lblcontr"));

    ftb_get_value();
    tblchart();
    startFocus();
}

void TotalPage::blankLegend(const QString &array)
{
    // A series with nothing in it: its legend entry becomes two blank white boxes.
    for (int i : {5, 6}) {
        set_text(this, array, QString(), i);
        set_backcolor(need<QWidget>(this, array, i), Qt::white);
    }
}

bool TotalPage::ftb_get_value()
{
    const SharedState &s = ctx().state;
    const std::optional<int> year = whole(yearBox()->currentText());
    const QString rate = rateBox()->currentText();
    if (!year || rate.isEmpty()) return false;
    const int y = *year;
    const QString id = rateId(rate);
    if (id.isEmpty()) return false;
    const QString name = QStringLiteral("RT") + id;
    const int i = m_future.fieldIndex(name);
    const int j = m_zorfuture.fieldIndex(name);
    const int row = y - 1;
    if (i < 0 || j < 0 || row < 0 || row >= m_future.rowCount() || row >= m_zorfuture.rowCount())
        return false;

    const double d = m_future.number(row, i);
    const double b = m_future.number(row, i + 1);
    const double z = m_zorfuture.number(row, j);
    const QString eachpay = num::format(s.nowtotamt, QStringLiteral("##0.00"));
    const QString fcont = dollars(d);
    const QString fsave = dollars(b);
    const QString payval = dollars(ftbl_fld_r(s.nperiods, num::val(eachpay), y));
    const QString zorval =
        dollars(m_zorfuture.number(row, m_zorfuture.fieldIndex(QStringLiteral("yearamt"))));
    const QString zorfvalue = num::format(z, QStringLiteral("$###,##0.00"));
    const QString fvalue = dollars(d + b + z);
    const QString age = QString::number(ftb_par_age());
    m_ncol = i;

    set_text(this, QStringLiteral("age"), age);
    set_text(this, QStringLiteral("fcont"), fcont);
    set_text(this, QStringLiteral("fsave"), fsave);
    set_text(this, QStringLiteral("payval"), payval);
    set_text(this, QStringLiteral("zorval"), zorval);
    set_text(this, QStringLiteral("zorfvalue"), zorfvalue);
    set_text(this, QStringLiteral("fvalue"), fvalue);

    writeReport({{QStringLiteral("eachpay"), eachpay},
                 {QStringLiteral("Year"), y},
                 {QStringLiteral("age"), age},
                 {QStringLiteral("Rate"), rate},
                 {QStringLiteral("current"), s.curbal},
                 {QStringLiteral("fsave"), fsave},
                 {QStringLiteral("payval"), payval},
                 {QStringLiteral("fcont"), fcont},
                 {QStringLiteral("fvalue"), fvalue},
                 {QStringLiteral("dcont"), zorval},
                 {QStringLiteral("dvalue"), num::format(money(zorfvalue), QStringLiteral("#0.00"))},
                 {QStringLiteral("dContriGrowth"),
                  num::format(money(zorfvalue) - money(zorval), QStringLiteral("#0.00"))},
                 {QStringLiteral("total"), num::format(d + b + z, QStringLiteral("#0.00"))},
                 // The report prints these beside this page's figures: they belong to the same
                 // year and rate.
                 {QStringLiteral("paycycle"), get_payfreq(s)},
                 {QStringLiteral("savinggrowth"), money(fsave) - s.curbal},
                 {QStringLiteral("contrigrowth"), money(fcont) - money(payval)}});

    const QString n = num::format(y, QStringLiteral("##"));
    set_text(this, QStringLiteral("lblexist"),
             QStringLiteral("Value of existing savings after ") + n + QStringLiteral(" year(s):"),
             1);
    for (const char *array : {"lblcontr", "lblzorcontr"}) {
        set_text(this, QString::fromLatin1(array),
                 QStringLiteral("Over next ") + n + QStringLiteral(" year(s):"), 0);
        set_text(this, QString::fromLatin1(array),
                 QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s):"),
                 1);
    }
    return true;
}

void TotalPage::tblchart()
{
    const int nzorcol = m_ncol < 0 ? -1 : zor_cur(m_ncol);
    if (m_nrows < 1) return;
    BarChart *c = chart();
    c->setColumnCount(3);
    c->setRowCount(m_nrows);
    const QString chosen = yearBox()->currentText();
    for (int r = 1; r <= m_nrows; ++r) {
        c->setCell(r, 1, m_ncol < 0 ? 0.0 : m_future.number(r - 1, m_ncol));
        c->setCell(r, 2, m_ncol < 0 ? 0.0 : m_future.number(r - 1, m_ncol + 1));
        c->setCell(r, 3, nzorcol <= 0 ? 0.0 : m_zorfuture.number(r - 1, nzorcol));
        c->setRowLabel(r, num::val(chosen) == r ? chosen : QString());
    }
    c->refresh();
}
