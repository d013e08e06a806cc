/*
 * Builds the schedule worksheet page from its control table and fills it from shared state and the
 * catch-up store each time it loads. The constructor connects every button and picture through
 * connect_guarded, and each picture calls its button's handler. Load first takes the schedule
 * years and the count of years lost. When fewer than three are lost, it writes the schedule report
 * row and fills the per-year labels from table zorsheet. It then lays out the button panel for the
 * route, shows the limits note for the shown years and writes the note fields of the report row.
 * Next and Close both end in the catch-up close routine.
 */
#include "catchup/FrmZorSheet1.h"
#include "ui/PageNames.h"

#include "catchup/CatchupFlow.h"
#include "catchup/ZorLayouts.h"
#include "data/Database.h"
#include "engine/CatchupStore.h"
#include "engine/Clock.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "engine/ZorSchedule.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Reports.h"
#include "ui/Twips.h"

#include <QPushButton>

FrmZorSheet1::FrmZorSheet1(AppContext &ctx, QWidget *parent)
    : Page(ctx, pages::frmzorsheet1, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    // The names looked up in onClick below come from this table, so a name that the table lacks
    // connects nothing.
    build_controls(this, frmzorsheet1_controls());

    // Every button and picture runs through the handler boundary: a fault (the file gone while
    // the worksheet is up) is told and the page stays.
    const auto onClick = [this](const QString &name, auto slot) {
        // A name is tried as a button first and then as a picture; a control that is neither is
        // skipped without a message.
        if (auto *b = maybe<QPushButton>(this, name))
            connect_guarded(b, &QPushButton::clicked, this, slot);
        else if (auto *p = maybe<PictureBox>(this, name))
            connect_guarded(p, &PictureBox::clicked, this, slot);
    };
    onClick(QStringLiteral("Cmdperv"), [this] { Cmdperv_Click(); });
    onClick(QStringLiteral("picprev"), [this] { picprev_Click(); });
    onClick(QStringLiteral("cmdnewsheet"), [this] { cmdnewsheet_Click(); });
    onClick(QStringLiteral("picnext"), [this] { picnext_Click(); });
    onClick(QStringLiteral("Cmdprint"), [this] { Cmdprint_Click(); });
    onClick(QStringLiteral("cmdhelp"), [this] { cmdhelp_Click(); });
    onClick(QStringLiteral("cmdclose"), [this] { cmdclose_Click(); });
}

// Previous: this page goes and the entry page, still loaded beneath, is seen again.
void FrmZorSheet1::Cmdperv_Click()
{
    ctx().pages.unload(objectName());
}

void FrmZorSheet1::picprev_Click()
{
    Cmdperv_Click();
}

void FrmZorSheet1::cmdnewsheet_Click()
{
    go_wksheet();
}

void FrmZorSheet1::picnext_Click()
{
    go_wksheet();
}

void FrmZorSheet1::Cmdprint_Click()
{
    print();
}

void FrmZorSheet1::cmdhelp_Click()
{
    ctx().help.show_help(this, 0);
}

void FrmZorSheet1::cmdclose_Click()
{
    close_zor(ctx());
}

void FrmZorSheet1::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    // Month and day without leading zeros and a two-digit year, taken from the first deduction
    // date in shared state.
    set_text(this, QStringLiteral("lblstart"), s.zorstartdate.toString(QStringLiteral("M/d/yy")));
    m_yrslost = 0;
    get_threeyear();
    // With three or more years lost, the report row and the year, count and amount labels are not
    // written on this load.
    if (m_yrslost < 3) {
        add_RptSheet();
        get_zorlabel();
    }
    setPanel();
    // All four note labels are made visible; element 1 carries no text in the layout, so its
    // heading is set here.
    for (int i = 0; i < 4; ++i)
        set_visible(this, QStringLiteral("note"), true, i);
    set_text(this, QStringLiteral("note"),
             QStringLiteral("The maximum contribution to ZOR for the 457 Plan is as follows:"), 1);
    // Only the limit columns that the note marks as shown are made visible and filled; the others
    // are not touched.
    const ZorLimitNote note = zor_limit_note(m_lblzoryear);
    for (size_t i = 0; i < 3; ++i) {
        if (!note.shown[i]) continue;
        set_visible(this, QStringLiteral("Lbl8000y"), true, int(i));
        set_visible(this, QStringLiteral("Lbl8000a"), true, int(i));
        set_text(this, QStringLiteral("Lbl8000a"), note.limit[i], int(i));
        set_text(this, QStringLiteral("Lbl8000y"), note.year[i], int(i));
    }
    add_zornote();
}

void FrmZorSheet1::get_threeyear()
{
    const SharedState &s = ctx().state;
    // The leading :: reaches the free function of the same name rather than this member;
    // add_RptSheet, get_zorlabel and add_zornote do the same.
    const ZorYears years =
        ::get_threeyear(s.birthdate.year(), s.retireage, s.zorstartdate, s.zorstartyr);
    m_yrslost = years.yrslost;
    // A message from the year rules is shown, but load still goes on to fill the page.
    if (!years.message.isEmpty()) ctx().messages.show_error(years.message);
    m_lblzoryear = years.lblzoryear;
    for (size_t i = 0; i < 3; ++i)
        set_text(this, QStringLiteral("lblzoryear"), years.lblzoryear[i], int(i));
}

void FrmZorSheet1::add_RptSheet()
{
    CatchupStore &store = ctx().db.catchup();
    // The report is built from every schedule row and the clock's current date, then written back
    // through the same store.
    store.write_schedule_report(::add_RptSheet(store.schedule(), ctx().clock.today()));
}

void FrmZorSheet1::get_zorlabel()
{
    const QList<ZorSheetRow> rows = ctx().db.catchup().schedule();
    // Elements 0 to 2 of lblnumber and lbltotal are the three year rows and element 3 is the
    // totals row. Elements 0 to 2 of lbltimes and lblamount are each year's first line, and 3 to 5
    // are the line beneath it.
    const ZorSummaryLabels labels =
        zor_summary_labels(::get_zorlabel(rows, ctx().state.zorstartdate));
    for (size_t i = 0; i < 4; ++i) {
        set_text(this, QStringLiteral("lblnumber"), labels.lblnumber[i], int(i));
        set_text(this, QStringLiteral("lbltotal"), labels.lbltotal[i], int(i));
    }
    for (size_t i = 0; i < 6; ++i) {
        set_text(this, QStringLiteral("lbltimes"), labels.lbltimes[i], int(i));
        set_text(this, QStringLiteral("lblamount"), labels.lblamount[i], int(i));
    }
}

void FrmZorSheet1::add_zornote()
{
    ctx().db.report().update_report(::add_zornote(m_lblzoryear));
}

void FrmZorSheet1::setPanel()
{
    const int how = ctx().state.nwhichnew;
    // Example: with nwhichnew 1 or 2 the panel is 2600 high, Print sits at 1000, Help at 1420 and
    // Close at 1860. Otherwise Next is hidden, the panel is 2100 high and Print moves up to 540,
    // into Next's slot, with the others following it.
    const bool next = how == 1 || how == 2;
    set_visible(this, QStringLiteral("cmdnewsheet"), next);
    set_visible(this, QStringLiteral("picnext"), next);
    if (QWidget *panel = find_control(this, QStringLiteral("picnewmnu")))
        panel->resize(panel->width(), px(next ? 2600 : 2100));
    set_top(this, QStringLiteral("Cmdprint"), next ? 1000 : 540);
    set_top(this, QStringLiteral("cmdhelp"), next ? 1420 : 1000);
    set_top(this, QStringLiteral("cmdclose"), next ? 1860 : 1420);
}

void FrmZorSheet1::print()
{
    ctx().reports.print_report(this);
}

void FrmZorSheet1::go_wksheet()
{
    AppContext &c = ctx();
    // The worksheet with the catch-up deduction is made before the catch-up pages go: when it
    // cannot be (the file gone), the fault is told over this page, which stays as it was.
    if (c.state.nwhichnew == 2) c.pages.show(pages::frmdcursheet);
    // The comparison worksheet below offers its Next to the catch-up comparison from now on.
    c.state.zornext = 1;
    zorclose1(c);
}
