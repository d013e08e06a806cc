#include "catchup/FrmZorContr.h"
#include "ui/PageNames.h"

#include "catchup/CatchupFlow.h"
#include "catchup/ZorLayouts.h"
#include "data/Database.h"
#include "engine/CatchupStore.h"
#include "engine/Clock.h"
#include "engine/FullValue.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "engine/ZorLimits.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <exception>

namespace
{

const QString kSalary = QStringLiteral("txtsalary");
const QString kMax = QStringLiteral("txtmax");
const QString kContr = QStringLiteral("txtcontr");
const QString kUnder = QStringLiteral("txtunder");

// A typed figure of the page, read as a whole ("50,000" is 50000); 0 when it is no number.
double figure(const QString &text)
{
    return num::full_val(text);
}

} // namespace

FrmZorContr::FrmZorContr(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmzorcontr, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmzorcontr_controls());
    m_yes = need<QCheckBox>(this, QStringLiteral("chkzor"), 0);
    m_no = need<QCheckBox>(this, QStringLiteral("chkzor"), 1);
    m_catchyr = need<QComboBox>(this, QStringLiteral("cmbcatchyr"));
    m_zoryr = need<QComboBox>(this, QStringLiteral("cmbzoryr"));
    m_router = new FocusRouter(this);
    wire();
}

void FrmZorContr::wire()
{
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };

    m_router->add(m_yes, {.click = [this] { zor_index(0); }});
    m_router->add(m_no, {.click = [this] { zor_index(1); }});
    m_router->add(m_zoryr, {.click = [this] { pick_initial_year(); }});
    // A year picked from the list is the list's Click.
    connect(m_zoryr, &QComboBox::activated, this, [this] { m_router->clickFromCode(m_zoryr); });

    m_router->add(m_catchyr, {.gotFocus =
                                  [this] {
                                      set_comment(QStringLiteral(
                                          "Catchup Year:  The year in which you were otherwise "
                                          "eligible to participate in the Plan but did not "
                                          "contribute the maximum amount you would have been "
                                          "permitted to contribute."));
                                      if (show_under(4) == 1)
                                          m_router->requestFocus(QStringLiteral("Cmdnewnext"));
                                  },
                              .lostFocus = [this] { catchyr_lost(); },
                              .click =
                                  [this] {
                                      m_curcatchyr = int(num::val(m_catchyr->currentText()));
                                      show_1text(m_curcatchyr);
                                  },
                              .keyPress = m_router->enterMovesTo(kSalary)});
    connect(m_catchyr, &QComboBox::activated, this, [this] { m_router->clickFromCode(m_catchyr); });

    m_router->add(w(kSalary), {.gotFocus =
                                   [this] {
                                       set_comment(QStringLiteral(
                                           "Salary For Year:  The gross salary for that year. "));
                                   },
                               .lostFocus = [this] { salary_lost(); },
                               .keyPress = m_router->enterMovesTo(kContr)});
    m_router->add(
        w(kMax),
        {.gotFocus =
             [this] {
                 maxcont();
                 set_comment(QStringLiteral("Maximum Contribution:  The lesser of 50% "
                                            "of your salary for that year OR ") +
                             num::format(figure(text_of(this, kMax)), QStringLiteral("$#,#00.00")));
             },
         .lostFocus = [this] { max_lost(); },
         .keyPress = m_router->enterMovesTo(kContr)});
    m_router->add(w(kContr), {.gotFocus =
                                  [this] {
                                      set_comment(QStringLiteral(
                                          "Amount Contributed:  The amount contributed to Velmont "
                                          "Plan in that year."));
                                  },
                              .lostFocus = [this] { contr_lost(); },
                              .keyPress = m_router->enterMovesTo(kUnder)});
    m_router->add(w(kUnder), {.gotFocus =
                                  [this] {
                                      set_comment(QStringLiteral(
                                          "Underutilized Contribution:  The contributions which a "
                                          "participant was otherwise eligible to make, but, for "
                                          "whatever reason, did not."));
                                      set_visible(this, QStringLiteral("picarrow"), true);
                                  },
                              .keyPress = m_router->enterMovesTo(QStringLiteral("Cmdsave"))});
    m_router->add(w(QStringLiteral("Cmdsave")),
                  {.gotFocus = [this] { set_comment(QStringLiteral(" ")); },
                   .click = [this] { save(); },
                   .keyPress =
                       [this](QKeyEvent *e) {
                           // Any key pressed on OK saves the year; Tab still moves on.
                           if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
                           save();
                           return true;
                       }});

    m_router->add(w(QStringLiteral("Cmdnewnext")), {.click = [this] { go_next(); }});
    m_router->add(w(QStringLiteral("picnext")), {.click = [this] { go_next(); }});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this] { ctx().help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("cmdclose")), {.click = [this] { close_zor(ctx()); }});
}

void FrmZorContr::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    s.zorstartyr = SharedState::count(ctx().clock.today().year());
    s.zorstatus = 0;
    start_year();
    catchyear();
    show_max();
    // Ticking Yes runs its click: the first-election state, the boxes emptied, the maximum
    // and the total of the table as it still stands.
    set_check(m_yes, true);
    get_last();
    try {
        ctx().db.catchup().clean_zorunder();
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
    }
    m_curcatchyr = m_firstcatchyr;
    m_router->start(m_yes);
}

void FrmZorContr::start_year()
{
    m_firstcatchyr = ::start_year(ctx().state.empclass.trimmed().toUpper());
    m_thisyr = ctx().clock.today().year();
}

void FrmZorContr::catchyear()
{
    m_catchyr->clear();
    m_catchyr->addItems(::catchyear(m_firstcatchyr, m_thisyr));
    m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(m_firstcatchyr)));
}

void FrmZorContr::get_last()
{
    m_zoryr->clear();
    m_zoryr->addItems(::get_last(ctx().clock.today().year()));
    m_zoryr->setCurrentIndex(0);
    m_zoryr->setEditText(m_zoryr->itemText(0));
    set_text(this, QStringLiteral("lblunder"), QString());
}

void FrmZorContr::show_max()
{
    m_maxtotal = get_max(ctx().state.zorstartyr);
    set_text(this, QStringLiteral("lblzormax"), zor_max_caption(m_maxtotal));
}

int FrmZorContr::show_under(int nint)
{
    SharedState &s = ctx().state;
    QList<UnderRow> rows;
    try {
        rows = ctx().db.catchup().under_rows();
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
    }
    QStringList under;
    for (const UnderRow &row : rows)
        under << row.under;
    const ZorUnderTotal total = chk_under(under, s.zorstartyr, ZorTotalMode(nint));
    // A saved amount that is no number is not counted, and the user is told so.
    for (int i : total.unreadable)
        ctx().messages.show_error(
            QStringLiteral("The underutilized contribution saved for %1 (\"%2\") is not a number "
                           "and is left out of the total.")
                .arg(rows[i].catchyr, rows[i].under));
    if (!total.message.isEmpty()) ctx().messages.show_error(total.message);
    s.zortotal = total.zortotal;
    double shown = total.total;
    int result = 0;
    if (total.total > m_maxtotal) {
        shown = m_maxtotal;
        result = 1;
    }
    set_text(this, QStringLiteral("lblunder"), num::format(shown, QStringLiteral("$##,##0")));
    return result;
}

void FrmZorContr::show_1text(int ncatchyr)
{
    QList<UnderRow> rows;
    try {
        rows = ctx().db.catchup().under_rows();
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return;
    }
    for (const UnderRow &row : rows) {
        if (int(num::val(row.catchyr)) != ncatchyr) continue;
        m_catchyr->setCurrentIndex(m_catchyr->findText(row.catchyr.trimmed()));
        set_text(this, kSalary, row.salary);
        set_text(this, kMax, row.mAx);
        set_text(this, kContr, row.contr);
        set_text(this, kUnder, row.under);
        // The figures of the year shown are that year's, so that saving it again uses them.
        m_yrsalary = figure(row.salary);
        m_contramt = figure(row.contr);
        return;
    }
    show_no_text();
}

void FrmZorContr::show_no_text()
{
    for (const QString &name : {kSalary, kMax, kContr, kUnder})
        set_text(this, name, QString());
}

void FrmZorContr::maxcont()
{
    set_text(this, kMax, ::maxcont(m_curcatchyr, m_yrsalary));
}

int FrmZorContr::chk_row()
{
    const ZorRowCheck check = ::chk_row(text_of(this, kSalary), text_of(this, kMax),
                                        text_of(this, kContr), text_of(this, kUnder));
    if (check.refused == 1) {
        ctx().messages.show_error(kZorFillMessage);
        return 1;
    }
    set_text(this, kUnder, check.under);
    return 0;
}

bool FrmZorContr::has_rows(bool *failed)
{
    if (failed) *failed = false;
    try {
        return !ctx().db.catchup().under_rows().isEmpty();
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        if (failed) *failed = true;
        return false;
    }
}

bool FrmZorContr::add_row()
{
    CatchupStore &store = ctx().db.catchup();
    const QString year = m_catchyr->currentText();
    const UnderRow row{year, text_of(this, kSalary), text_of(this, kMax), text_of(this, kContr),
                       text_of(this, kUnder)};
    try {
        bool failed = false;
        if (!has_rows(&failed)) {
            if (failed) return false;
            store.add_under(row);
        } else if (!store.find_under(year.trimmed())) {
            store.add_under(row);
        } else if (ctx().messages.ask_yesno(QStringLiteral("The ") + year +
                                            QStringLiteral(" data is in file. Overwrite it?")) ==
                   1) {
            store.overwrite_under(row);
        }
    } catch (const std::exception &e) {
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return false;
    }
    show_max();
    if (show_under(1) == 0) {
        show_no_text();
        const int shown = int(figure(year));
        if (shown < m_thisyr - 1)
            m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(shown + 1)));
    }
    return true;
}

void FrmZorContr::save()
{
    if (chk_row() == 1) {
        set_visible(this, QStringLiteral("picarrow"), false);
        m_router->requestFocus(QStringLiteral("Cmdnewnext"));
        return;
    }
    if (!add_row()) return;
    m_curcatchyr = int(num::val(m_catchyr->currentText()));
    show_1text(m_curcatchyr);
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

void FrmZorContr::zor_index(int nind)
{
    // Settling the pair from here ticks and unticks boxes, which runs their clicks again:
    // those nested runs have nothing left to do.
    if (m_settling) return;
    SharedState &s = ctx().state;
    const ZorElection e = ::zor_index(nind, m_yes->isChecked(), m_no->isChecked(), s.zorstartyr,
                                      ctx().clock.today().year());
    m_settling = true;
    set_check(m_yes, e.yes);
    set_check(m_no, e.no);
    m_settling = false;
    s.zorstatus = SharedState::count(e.zorstatus);
    s.zorstartyr = SharedState::count(e.zorstartyr);
    set_visible(this, QStringLiteral("lblzoryr"), e.showYearList);
    set_visible(this, QStringLiteral("cmbzoryr"), e.showYearList);
    if (e.showYearList) {
        m_zoryr->setCurrentIndex(0);
        m_zoryr->setEditText(m_zoryr->itemText(0));
    }
    set_enabled(this, QStringLiteral("framtotal"), e.frameEnabled);
    if (e.clearBoxes) show_no_text();
    show_max();
    show_under(2);
}

void FrmZorContr::pick_initial_year()
{
    SharedState &s = ctx().state;
    const ZorInitialYear picked =
        zor_initial_year(m_zoryr->currentText(), ctx().clock.today().year());
    s.zorstartyr = SharedState::count(picked.zorstartyr);
    if (!picked.message.isEmpty()) ctx().messages.show_error(picked.message);
    s.zorstatus = SharedState::count(picked.zorstatus);
    set_enabled(this, QStringLiteral("framtotal"), picked.frameEnabled);
    if (s.zorstatus != 2) {
        show_max();
        show_under(int(ZorTotalMode::InitialYear));
    } else if (picked.focusYearList) {
        m_router->requestFocus(QStringLiteral("cmbzoryr"));
    }
}

void FrmZorContr::catchyr_lost()
{
    const double y = figure(m_catchyr->currentText());
    if (y >= m_firstcatchyr && y < m_thisyr) return;
    ctx().messages.show_error(QStringLiteral("Invalid catchup year."));
    const int to = y < m_firstcatchyr ? m_firstcatchyr : m_thisyr - 1;
    m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(to)));
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

void FrmZorContr::salary_lost()
{
    QString t = text_of(this, kSalary);
    if (!num::full_value(t)) t = QStringLiteral("0");
    t = fix_negative(t);
    m_yrsalary = figure(t);
    set_text(this, kSalary, num::format(m_yrsalary, QStringLiteral("##0.00")));
    maxcont();
}

void FrmZorContr::max_lost()
{
    QString t = text_of(this, kMax);
    if (!num::full_value(t)) t = QStringLiteral("0");
    if (figure(text_of(this, kSalary)) != 0)
        set_text(this, kMax, num::format(std::abs(figure(t)), QStringLiteral("##0")));
    else
        set_text(this, kMax, QStringLiteral("0"));
}

void FrmZorContr::contr_lost()
{
    QString t = text_of(this, kContr);
    if (!num::full_value(t)) t = QStringLiteral("0");
    m_contramt = std::abs(figure(t));
    set_text(this, kContr, fix_negative(t));
    // Without a maximum for the year (no salary entered yet) there is nothing to compare with:
    // the maximum counts as 0.
    const double maximum = figure(text_of(this, kMax));
    if (maximum < m_contramt) {
        ctx().messages.show_error(QStringLiteral("Invalid contributed amount."));
        m_router->requestFocus(kContr);
        return;
    }
    set_text(this, kUnder, num::format(maximum - m_contramt, QStringLiteral("##0")));
    set_text(this, kContr, num::format(m_contramt, QStringLiteral("##0")));
}

void FrmZorContr::go_next()
{
    if (ctx().state.zorstatus == 2) {
        ctx().messages.show_error(QStringLiteral(
            "You are not eligible for ZOR because you already used ZOR for three consecutive "
            "years."));
        return;
    }
    zorcontrnext();
}

void FrmZorContr::zorcontrnext()
{
    bool failed = false;
    if (has_rows(&failed)) {
        ctx().pages.show(pages::frmzorsheet);
        return;
    }
    if (failed) return;
    ctx().messages.show_error(
        QStringLiteral("Please input previous underutilized contribution information."));
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

void FrmZorContr::set_comment(const QString &text)
{
    set_text(this, QStringLiteral("lblcomment"), text);
}
