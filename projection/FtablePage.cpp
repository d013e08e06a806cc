#include "projection/FtablePage.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "projection/FtableLayout.h"
#include "projection/FuntNote.h"
#include "projection/ProjectionText.h"
#include "projection/ResultLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <cmath>

using namespace projection_text;

namespace
{

struct PlanRow {
    int selplanDigit; // position in the plan code
    const char *name;
};

// The rows' order and names; each plan's amount is read from the shared state.
const PlanRow kPlanRows[] = {
    {0, " 457:"}, {4, " Roth 457:"}, {1, " Pretax 401(k):"}, {2, " Roth 401(k):"}};

double planAmount(const SharedState &s, int plan)
{
    switch (plan) {
    case 0:
        return s.nowvelamt;
    case 1:
        return s.nowroth457amt;
    case 2:
        return s.now401kamt;
    default:
        return s.nowrothamt;
    }
}

} // namespace

FtablePage::FtablePage(AppContext &ctx) : ResultPage(ctx, QStringLiteral("frmftable"))
{
    set_backcolor(this, result_layout::kPageGrey);
    build_controls(this, ftable_controls());
    for (const char *pic : {"picprev", "picnext"})
        need<PictureBox>(this, QString::fromLatin1(pic))->setAlignment(Qt::AlignCenter);
    setUpChoice(ftable_chart_place(), {result_layout::kBlue, result_layout::kCyan});
}

QList<int> FtablePage::deferral_rows(const QString &selplan)
{
    QList<int> rows;
    for (int plan = 0; plan < 4; ++plan) {
        const int digit = kPlanRows[plan].selplanDigit;
        if (digit < selplan.size() && selplan[digit] == u'1') rows << plan;
    }
    return rows;
}

void FtablePage::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    m_table = readTable(false);
    fillYears(m_table);

    // The way on to the catch-up pages: a schedule made in this run for the same salary, date
    // of birth and pay frequency, whose catch-up projection this rebuild wrote, and more than
    // one year to go.
    const bool sameMarkers = s.zordone != 0 && s.zorsalary == s.annsalary &&
                             s.zorbirth == s.birthdate && s.zorperiods == s.nperiods;
    layNext(sameMarkers && m_nrows > 1 && readTable(true).rowCount() > 0);

    set_text(this, QStringLiteral("lblneachpay"), QStringLiteral("Deferral Amount for "));
    fillDeferrals();
    m_seachpay = num::format(s.nowtotamt, QStringLiteral("$###,##0.00"));
    set_text(this, QStringLiteral("paycycle"), QStringLiteral("(") + get_payfreq(s) + u')');
    set_text(this, QStringLiteral("lblcuramt"), dollars(s.curbal));

    fillRates();
    if (rateBox()->count() > 0) rateBox()->setCurrentIndex(0);

    const bool anything = !(s.curbal == 0 && s.nowtotamt == 0);
    if (anything) ftb_get_value();
    if (anything && m_nrows > 0) tblchart();
    showNote();
    startFocus();
}

void FtablePage::layNext(bool next)
{
    m_next = next;
    set_visible(this, QStringLiteral("cmdnext"), next);
    set_enabled(this, QStringLiteral("cmdnext"), next);
    set_visible(this, QStringLiteral("picnext"), next);
    set_enabled(this, QStringLiteral("picnext"), next);
    QWidget *panel = need<QWidget>(this, QStringLiteral("pictable"));
    panel->resize(panel->width(), px(next ? 2380 : 1935));
    set_top(this, QStringLiteral("Cmdprinter"), next ? 940 : 500);
    set_top(this, QStringLiteral("cmdhelp"), next ? 1400 : 940);
    set_top(this, QStringLiteral("CmdClose"), next ? 1840 : 1400);
}

void FtablePage::fillDeferrals()
{
    const SharedState &s = ctx().state;
    const QList<int> rows = deferral_rows(s.selplan);
    for (int r = 0; r < 4; ++r) {
        auto *plan = need<QLabel>(this, QStringLiteral("lblplan"), r);
        auto *amount = need<QLabel>(this, QStringLiteral("lblavgamt"), r);
        if (r < rows.size()) {
            plan->setText(QString::fromLatin1(kPlanRows[rows[r]].name));
            amount->setText(num::format(planAmount(s, rows[r]), QStringLiteral("$#,##0.00")));
            set_backcolor(amount, Qt::white);
        } else {
            plan->clear();
            amount->clear();
            set_backcolor(plan, result_layout::kPageGrey);
            set_backcolor(amount, result_layout::kPageGrey);
        }
    }
}

void FtablePage::fillRates()
{
    const SharedState &s = ctx().state;
    QComboBox *rates = rateBox();
    rates->clear();
    if (!(s.curbal == 0 && s.nowtotamt == 0) && m_nrows > 0) {
        // The deferral columns of the rates chosen on the rates page: those with a value in
        // the first row, in its own column or in the balance column after it.
        for (int i = 0; i < m_table.fields.size(); ++i) {
            const QString field = m_table.fields[i].toUpper();
            if (!field.contains(u"RT") || field.contains(u"_C")) continue;
            if (m_table.number(0, i) == 0 && m_table.number(0, i + 1) == 0) continue;
            const QString id = field.mid(field.indexOf(u"RT") + 2);
            const QString rate = rateValue(id);
            if (rate.isEmpty()) return;
            rates->addItem(u' ' + rate + u'%');
        }
        return;
    }
    // Without a table or without money to grow: the rates of the rates page's list.
    const QString list = s.ratelist;
    qsizetype at = 0;
    while (at < list.size()) {
        qsizetype comma = list.indexOf(u',', at);
        if (comma < 0) comma = list.size();
        rates->addItem(list.mid(at, comma - at));
        at = comma + 1;
    }
}

bool FtablePage::ftb_get_value()
{
    SharedState &s = ctx().state;
    const QString yearText = yearBox()->currentText();
    const std::optional<int> year = whole(yearText);
    const QString rate = rateBox()->currentText();
    if (!year || rate.isEmpty()) return false;
    const int y = *year;

    QString fcont, fsave, fvalue, payval;
    int column = -1;
    if (y != 0) {
        const QString id = rateId(rate);
        if (id.isEmpty()) return false;
        int row = -1;
        const int years = m_table.fieldIndex(QStringLiteral("years"));
        for (int r = 0; r < m_table.rowCount() && row < 0; ++r)
            if (m_table.number(r, years) == y) row = r;
        column = m_table.fieldIndex(QStringLiteral("RT") + id);
        if (row < 0 || column < 0) return false;
        const double d = m_table.number(row, column);
        const double b = m_table.number(row, column + 1);
        fcont = dollars(d);
        fsave = dollars(b);
        fvalue = dollars(d + b);
        payval = dollars(ftbl_fld_r(s.nperiods, money(m_seachpay), y));
    } else {
        fcont = QStringLiteral("0");
        fsave = fvalue = text_of(this, QStringLiteral("lblcuramt"));
        payval = QStringLiteral("0");
    }

    const QString age = QString::number(ftb_par_age());
    set_text(this, QStringLiteral("age"), age);
    set_text(this, QStringLiteral("fcont"), fcont);
    set_text(this, QStringLiteral("fsave"), fsave);
    set_text(this, QStringLiteral("fvalue"), fvalue);
    set_text(this, QStringLiteral("payval"), payval);
    if (column >= 0) m_ncol = column;

    writeReport({{QStringLiteral("eachpay"), m_seachpay},
                 {QStringLiteral("Year"), y},
                 {QStringLiteral("age"), age},
                 {QStringLiteral("Rate"), rate},
                 {QStringLiteral("current"), s.curbal},
                 {QStringLiteral("fsave"), fsave},
                 {QStringLiteral("savinggrowth"), money(fsave) - s.curbal},
                 {QStringLiteral("payval"), payval},
                 {QStringLiteral("fcont"), fcont},
                 {QStringLiteral("contrigrowth"), money(fcont) - money(payval)},
                 {QStringLiteral("fvalue"), fvalue},
                 {QStringLiteral("paycycle"), get_payfreq(s)}});

    const QString n = num::format(y, QStringLiteral("##"));
    const QString p = picture_or_text(rate, QStringLiteral("#0.00%"));
    const QString growth = n + QStringLiteral(" year(s) of growth at ") + p + u':';
    set_text(this, QStringLiteral("lblexist"), QStringLiteral("Existing savings:"), 0);
    set_text(this, QStringLiteral("lblexist"), growth, 1);
    set_text(this, QStringLiteral("lblexist"),
             QStringLiteral("Value of existing savings after ") + n + QStringLiteral(" year(s):"),
             2);
    set_text(this, QStringLiteral("lblsavedif"),
             num::format(money(fsave) - s.curbal, QStringLiteral("$#,##0.00")));
    set_text(this, QStringLiteral("lblcontr"),
             QStringLiteral("Contributions over next ") + n + QStringLiteral(" year(s):"), 0);
    set_text(this, QStringLiteral("lblcontr"), growth, 1);
    set_text(this, QStringLiteral("lblcontr"),
             QStringLiteral("Value of contributions after ") + n + QStringLiteral(" year(s):"), 2);
    set_text(this, QStringLiteral("lblcontrdif"),
             num::format(money(fcont) - money(payval), QStringLiteral("$#,##0.00")));

    if (s.nowtotamt == 0) {
        // No contributions, no contribution bars: their legend melts into the page.
        for (int i : {3, 6}) {
            QWidget *entry = need<QWidget>(this, QStringLiteral("lblcontr"), i);
            set_text(this, QStringLiteral("lblcontr"), QString(), i);
            set_backcolor(entry, result_layout::kPageGrey);
            set_forecolor(entry, result_layout::kPageGrey);
        }
    }
    return true;
}

void FtablePage::tblchart()
{
    if (m_nrows < 1) return;
    BarChart *c = chart();
    c->setColumnCount(2);
    c->setRowCount(m_nrows);
    const QString chosen = yearBox()->currentText();
    for (int r = 1; r <= m_nrows; ++r) {
        for (int col = 1; col <= 2; ++col)
            c->setCell(r, col, m_ncol < 0 ? 0.0 : m_table.number(r - 1, m_ncol + col - 1));
        c->setRowLabel(r, num::val(chosen) == r ? chosen : QString());
    }
    c->refresh();
}

void FtablePage::rateClicked()
{
    ftb_get_value();
    chart()->update();
    if (m_nrows < 1) return;
    tblchart();
}

void FtablePage::yearClicked()
{
    const SharedState &s = ctx().state;
    if (s.curbal == 0 && s.nowtotamt == 0) return;
    ftb_get_value();
    tblchart();
}

void FtablePage::showNote()
{
    FuntNote note(ctx().state, window());
    FocusRouter::execModal(note);
}
