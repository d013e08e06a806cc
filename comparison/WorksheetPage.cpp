/*
 * Builds a comparison worksheet page from its layout table, then wires up its hover notes and its
 * buttons. The label values come from the worksheet builder through fillWorksheet. A hover filter
 * on the page hides every note when the pointer reaches the bare background. Hovering either tax
 * amount or either flexible-spending amount shows that amount's three note lines and hides the
 * others, so at most one set of notes shows at a time. Each button action connects to a push
 * button of the given name or, failing that, a picture box of that name, so the pictures on the
 * panel act like the buttons they sit on.
 */
#include "comparison/WorksheetPage.h"

#include "comparison/WorksheetBuilder.h"
#include "comparison/WorksheetLayout.h"
#include "ui/AppContext.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/HoverFilter.h"
#include "ui/PageFlows.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Reports.h"

#include <QPalette>
#include <QPointer>
#include <QPushButton>

WorksheetPage::WorksheetPage(AppContext &ctx, const QString &name, bool catchUp)
    : Page(ctx, name), m_catchUp(catchUp)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, Qt::white);
    // catchUp picks which control table to build, and the two tables do not hold the same buttons
    // and pictures. That is why the lookups below use maybe and skip a control that is absent.
    build_controls(this, worksheet_controls(catchUp));

    // Pictures of the panel sit centred on their buttons; the chart button's caption is centred
    // in the room right of the picture over its left end.
    for (const char *pic : {"picprev", "picnext", "picchart", "piczor"})
        if (auto *box = maybe<PictureBox>(this, QString::fromLatin1(pic)))
            box->setAlignment(Qt::AlignCenter);
    if (auto *chart = maybe<QPushButton>(this, QStringLiteral("cmdchart")))
        chart->setStyleSheet(
            QStringLiteral("QPushButton { padding-left: 17px; padding-right: 1px; }"));

    // The page background hides the hover notes; the value labels show theirs.
    m_hover = new HoverFilter(this);
    // The handler below acts only when the widget under the pointer is the page itself. Moving
    // over a child control leaves the shown notes as they are.
    m_hover->watch(this);
    connect_guarded(m_hover, &HoverFilter::moved, this, [this](QWidget *w, QPoint) {
        if (w == this) lose_dtax();
    });
    // Each tax label passes its own column index (0 current, 1 projected), so get_dtax shows the
    // notes of the hovered column. Both flexible-spending labels show the same notes.
    for (int i = 0; i < 2; ++i) {
        connect_guarded(need<ClickLabel>(this, QStringLiteral("lbltax"), i), &ClickLabel::hovered,
                        this, [this, i] { get_dtax(i); });
        connect_guarded(need<ClickLabel>(this, QStringLiteral("lblflex"), i), &ClickLabel::hovered,
                        this, [this] { get_flex(); });
    }
    connectButtons();
}

QString WorksheetPage::chartPage() const
{
    return m_catchUp ? pages::frmdcurpie : pages::frmcurpie;
}

void WorksheetPage::connectButtons()
{
    // The slot is taken as auto so that each lambda keeps its own type. A name that is neither a
    // push button nor a picture box is skipped silently, which lets one call list serve both
    // worksheets.
    auto onClick = [this](const QString &name, auto slot) {
        if (auto *b = maybe<QPushButton>(this, name))
            connect_guarded(b, &QPushButton::clicked, this, slot);
        else if (auto *p = maybe<PictureBox>(this, name))
            connect_guarded(p, &PictureBox::clicked, this, slot);
    };
    const auto showChart = [this] { ctx().pages.show(chartPage()); };
    onClick(QStringLiteral("cmdchart"), showChart);
    onClick(QStringLiteral("picchart"), showChart);
    onClick(QStringLiteral("cmdprint"), [this] { ctx().reports.print_report(this); });
    onClick(QStringLiteral("cmdhelp"), [this] { ctx().help.show_help(this, 0); });
    // Previous unloads this page by its own object name rather than naming a page, so the same
    // code works for either worksheet.
    const auto previous = [this] { ctx().pages.unload(objectName()); };
    onClick(QStringLiteral("Cmdprev"), previous);
    onClick(QStringLiteral("picprev"), previous);
    onClick(QStringLiteral("cmdclose"), [this] { close_cur(ctx()); });
}

void WorksheetPage::fillWorksheet()
{
    fill_worksheet(*this);
}

void WorksheetPage::showNotes(const QString &name, bool shown)
{
    // Each note name covers three labels, indices 0 to 2, which are switched together.
    for (int j = 0; j < 3; ++j)
        set_visible(this, name, shown, j);
}

void WorksheetPage::get_dtax(int ntax)
{
    // Any index other than 1 falls to the current column's notes, so get_dtax(0) and an
    // out-of-range index behave alike.
    showNotes(QStringLiteral("lbltax1"), ntax == 1);
    showNotes(QStringLiteral("lbltax0"), ntax != 1);
    showNotes(QStringLiteral("lblflex0"), false);
}

void WorksheetPage::get_flex()
{
    showNotes(QStringLiteral("lblflex0"), true);
    showNotes(QStringLiteral("lbltax0"), false);
    showNotes(QStringLiteral("lbltax1"), false);
}

void WorksheetPage::lose_dtax()
{
    showNotes(QStringLiteral("lbltax0"), false);
    showNotes(QStringLiteral("lbltax1"), false);
    showNotes(QStringLiteral("lblflex0"), false);
}
