#include "projection/ResultPage.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/SharedState.h"
#include "projection/ProjectionFlow.h"
#include "projection/ResultLayout.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Reports.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

ResultPage::ResultPage(AppContext &ctx, const QString &name) : Page(ctx, name)
{
    Q_INIT_RESOURCE(projection);
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, result_layout::kPageGrey);
}

void ResultPage::setUpChoice(const QString &chartName, const QRect &chartTwips,
                             const QList<QColor> &seriesColours)
{
    for (const QString &pic : {QStringLiteral("picprev"), QStringLiteral("picnext")})
        if (auto *box = maybe<PictureBox>(this, pic)) box->setAlignment(Qt::AlignCenter);

    m_year = need<QComboBox>(this, QStringLiteral("cmbyear"));
    m_rate = need<QComboBox>(this, QStringLiteral("CmbRt"));
    for (QComboBox *box : {m_year, m_rate}) {
        // A typed text is neither completed from the entries nor taken as a choice when the
        // box is left or Enter is pressed: only an entry chosen from the list is computed.
        box->setCompleter(nullptr);
        if (QLineEdit *edit = box->lineEdit())
            QObject::disconnect(edit, SIGNAL(editingFinished()), box, nullptr);
    }

    m_chart = new BarChart(this);
    m_chart->setObjectName(chartName);
    m_chart->setGeometry(
        pxRect(chartTwips.x(), chartTwips.y(), chartTwips.width(), chartTwips.height()));
    m_chart->setSeriesColours(seriesColours);
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->lower();

    m_router = new FocusRouter(this);
    const auto eatEnter = [](QKeyEvent *e) {
        return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    };
    m_router->add(m_year, {.gotFocus = [this] { cmbyear_GotFocus(); },
                           .lostFocus = [this] { cmbyear_LostFocus(); },
                           .keyPress = eatEnter});
    m_router->add(m_rate, {.gotFocus = [this] { CmbRt_GotFocus(); },
                           .lostFocus = [this] { CmbRt_LostFocus(); },
                           .keyPress = eatEnter});
    connect_guarded(m_rate, &QComboBox::activated, this, [this] { CmbRt_Click(); });
    connect_guarded(m_year, &QComboBox::activated, this, [this] { cmbyear_Click(); });
    wireButtons();
}

void ResultPage::wireButtons()
{
    AppContext &c = ctx();
    const auto wire = [this](const QString &name, const std::function<void()> &action) {
        if (QWidget *w = maybe<QWidget>(this, name)) m_router->add(w, {.click = action});
    };
    wire(QStringLiteral("Cmdnewprev"), [this] { Cmdnewprev_Click(); });
    wire(QStringLiteral("picprev"), [this] { Cmdnewprev_Click(); });
    const auto next = [this] {
        if (!nextPage().isEmpty()) ctx().pages.show(nextPage());
    };
    wire(QStringLiteral("cmdnext"), next);
    wire(QStringLiteral("Cmdnewnext"), next);
    wire(QStringLiteral("picnext"), next);
    wire(QStringLiteral("Cmdprinter"), [this] { Cmdnewprn_Click(); });
    wire(QStringLiteral("Cmdnewprn"), [this] { Cmdnewprn_Click(); });
    wire(QStringLiteral("cmdhelp"), [this] { ctx().help.show_help(this, 0); });
    wire(QStringLiteral("CmdClose"), [&c] { close_future(c); });
    wire(QStringLiteral("Cmdnewclose"), [&c] { close_future(c); });
    // The axis captions are captions only.
    for (const char *name : {"txtYaxis", "txtXaxis"})
        if (QWidget *w = maybe<QWidget>(this, QString::fromLatin1(name)))
            w->setFocusPolicy(Qt::NoFocus);
}

void ResultPage::startFocus()
{
    m_router->start(m_year);
}

void ResultPage::fillYears(const QStringList &entries)
{
    m_nrows = int(entries.size());
    m_year->clear();
    m_year->addItems(entries);
    const QString last = QString::number(m_nrows);
    const int at = m_year->findText(last, Qt::MatchExactly);
    if (at >= 0) m_year->setCurrentIndex(at);
    m_year->setEditText(last);
}

void ResultPage::fillRates(const QStringList &entries)
{
    m_rate->clear();
    m_rate->addItems(entries);
    if (!entries.isEmpty()) m_rate->setCurrentIndex(0);
}

projection::Choice ResultPage::choice()
{
    projection::Choice c;
    c.yearText = m_year->currentText();
    c.rateText = m_rate->currentText();
    c.rateId =
        c.rateText.isEmpty() ? 0 : int(num::val(get_rateid(ctx().db.ref(), c.rateText.chopped(1))));
    return c;
}

void ResultPage::writeReport(const projection::ReportFields &fields)
{
    m_reportFields = fields;
    ctx().db.report().update_report(fields);
}

void ResultPage::drawChart(const QList<projection::ChartRow> &rows, int series)
{
    m_chart->setColumnCount(series);
    m_chart->setRowCount(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        const projection::ChartRow &row = rows[r - 1];
        for (int c = 1; c <= series && c <= row.values.size(); ++c)
            m_chart->setCell(r, c, row.values[c - 1]);
        m_chart->setRowLabel(r, row.label);
    }
    m_chart->refresh();
}

void ResultPage::CmbRt_GotFocus()
{
    ctx().state.chkonce = 0;
}

void ResultPage::cmbyear_GotFocus()
{
    ctx().state.chkonce = 0;
}

void ResultPage::Cmdnewprev_Click()
{
    ctx().pages.unload(objectName());
}

void ResultPage::CmbRt_Click()
{
    ftb_get_value();
    tblchart();
}

void ResultPage::cmbyear_Click()
{
    ftb_get_value();
    tblchart();
}

void ResultPage::check(QComboBox *box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    const std::optional<QString> replaced =
        projection::chk_choice(box->currentText(), entries, ctx().state.chkonce);
    if (!replaced) {
        // An entry of the list typed into the box counts as if it were picked from the list:
        // the values, the captions and the report row follow what the box shows.
        const int at = entries.indexOf(box->currentText());
        if (at >= 0 && at != box->currentIndex()) {
            box->setCurrentIndex(at);
            if (box == m_year)
                cmbyear_Click();
            else
                CmbRt_Click();
        }
        return;
    }
    if (box->count() > 0) box->setCurrentIndex(0);
    box->setEditText(*replaced);
    ftb_get_value();
    tblchart();
    // The box takes the focus again, which lets the next unlisted text be replaced as well.
    // The router runs no GotFocus for a focus sent back by a LostFocus, so the reset is made
    // here; a box without entries keeps the guard, so that the user can leave it.
    if (m_router->requestFocus(box) && box->count() > 0) ctx().state.chkonce = 0;
}

void ResultPage::chk_rate()
{
    check(m_rate);
}

void ResultPage::chk_year()
{
    check(m_year);
}

void ResultPage::print()
{
    // Another page may have written the report row since this page's last computation.
    if (!m_reportFields.isEmpty()) writeReport(m_reportFields);
    ctx().reports.print_report(this);
}
