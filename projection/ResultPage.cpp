#include "projection/ResultPage.h"

#include "charts/BarChart.h"
#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayDates.h"
#include "engine/SharedState.h"
#include "reports/PrintReport.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Help.h"
#include "ui/PageFlows.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

ResultPage::ResultPage(AppContext &ctx, const QString &name) : Page(ctx, name)
{
    Q_INIT_RESOURCE(projection);
    setWindowTitle(QStringLiteral("Ormell"));
}

void ResultPage::setUpChoice(const QRect &chartTwips, const QList<QColor> &seriesColours)
{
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
    m_chart->setObjectName(objectName() == u"frmtotal"       ? QStringLiteral("MSChtTotal")
                           : objectName() == u"frmzorfuture" ? QStringLiteral("MSChtZor")
                                                             : QStringLiteral("MSChtFtb"));
    m_chart->setGeometry(
        pxRect(chartTwips.x(), chartTwips.y(), chartTwips.width(), chartTwips.height()));
    m_chart->setSeriesColours(seriesColours);
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->lower();

    m_router = new FocusRouter(this);
    const auto eatEnter = [](QKeyEvent *e) {
        return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    };
    SharedState &s = this->ctx().state;
    m_router->add(m_year, {.gotFocus = [&s] { s.chkonce = 0; },
                           .lostFocus = [this] { chk_year(); },
                           .keyPress = eatEnter});
    m_router->add(m_rate, {.gotFocus = [&s] { s.chkonce = 0; },
                           .lostFocus = [this] { chk_rate(); },
                           .keyPress = eatEnter});
    connect(m_rate, &QComboBox::activated, this, [this] { rateClicked(); });
    connect(m_year, &QComboBox::activated, this, [this] { yearClicked(); });
    wireButtons();
}

void ResultPage::wireButtons()
{
    AppContext &c = ctx();
    const auto wire = [this](const QString &name, const std::function<void()> &action) {
        if (QWidget *w = maybe<QWidget>(this, name)) m_router->add(w, {.click = action});
    };
    const auto previous = [this] { ctx().pages.unload(objectName()); };
    wire(QStringLiteral("Cmdnewprev"), previous);
    wire(QStringLiteral("picprev"), previous);
    const auto next = [this] {
        if (!nextPage().isEmpty()) ctx().pages.show(nextPage());
    };
    wire(QStringLiteral("cmdnext"), next);
    wire(QStringLiteral("Cmdnewnext"), next);
    wire(QStringLiteral("picnext"), next);
    wire(QStringLiteral("Cmdprinter"), [this] { print(); });
    wire(QStringLiteral("Cmdnewprn"), [this] { print(); });
    wire(QStringLiteral("cmdhelp"), [this] { ctx().help.show_help(this, 0); });
    wire(QStringLiteral("CmdClose"), [&c] { close_future(c); });
    wire(QStringLiteral("Cmdnewclose"), [&c] { close_future(c); });
    // The axis captions are captions only.
    for (const char *name : {"txtYaxis", "txtXaxis"})
        if (QWidget *w = maybe<QWidget>(this, QString::fromLatin1(name)))
            w->setFocusPolicy(Qt::NoFocus);
}

int ResultPage::ftb_par_age() const
{
    return int(std::nearbyint(num::val(m_year->currentText()) + ctx().state.curage));
}

double ResultPage::ftbl_fld_r(int period, double eachpay, int cmbyear)
{
    return period * eachpay * cmbyear;
}

QString ResultPage::rateId(const QString &entry)
{
    try {
        return get_rateid(ctx().db, entry.chopped(1));
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return {};
    }
}

QString ResultPage::rateValue(const QString &id)
{
    try {
        return get_rateval(ctx().db, id);
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return {};
    }
}

void ResultPage::startFocus()
{
    m_router->start(m_year);
}

void ResultPage::fillYears(const ProjectionTable &table)
{
    m_nrows = table.rowCount();
    m_year->clear();
    // The entries and the default text share one form, the bare digits, so that leaving the
    // untouched box finds its text among the entries.
    for (int r = 0; r < table.rowCount(); ++r)
        m_year->addItem(table.yearText(r));
    const QString last = QString::number(m_nrows);
    const int at = m_year->findText(last, Qt::MatchExactly);
    if (at >= 0) m_year->setCurrentIndex(at);
    m_year->setEditText(last);
}

ProjectionTable ResultPage::readTable(bool catchUp)
{
    try {
        return catchUp ? read_zorfuture_table(ctx().db) : read_future_table(ctx().db);
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return {};
    }
}

bool ResultPage::writeReport(const QList<QPair<QString, QVariant>> &fields)
{
    m_reportFields = fields;
    try {
        ctx().db.update_report(fields);
        return true;
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return false;
    }
}

void ResultPage::rateClicked()
{
    ftb_get_value();
    tblchart();
}

void ResultPage::yearClicked()
{
    ftb_get_value();
    tblchart();
}

void ResultPage::check(QComboBox *box)
{
    const QString text = box->currentText();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text) return;
    SharedState &s = ctx().state;
    if (s.chkonce != 0) return;
    s.chkonce = 1;
    if (box->count() > 0) box->setCurrentIndex(0);
    box->setEditText(box->count() > 0 ? box->itemText(0) : QString());
    ftb_get_value();
    tblchart();
    m_router->requestFocus(box);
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
    if (!m_reportFields.isEmpty() && !writeReport(m_reportFields)) return;
    print_report(this, ctx().db, ctx().state);
}
