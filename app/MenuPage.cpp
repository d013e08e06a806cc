/*
 * Builds the main menu page from a table of controls: a logo, two titles, five option rows and a
 * description box for each option, and Exit. Each option row is a picture button with its caption
 * label placed inside it. Moving the pointer over a row or its caption highlights that option and
 * fills its description box. Moving it over the rest of the page clears every highlight. A click
 * goes through whichnew, which sets the shared state for the chosen flow, unloads the menu and
 * shows that flow's first page; the introduction opens the help instead.
 */
#include "app/MenuPage.h"

#include "app/Artwork.h"
#include "data/Database.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ClickLabel.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/HoverFilter.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

namespace
{

const QColor kNoteColour(192, 255, 255);

// The small caption font is used only for the option flagged small in the table below, the ZOR
// row.
const FontSpec kOption{QStringLiteral("Times New Roman"), 11.25, true};
const FontSpec kOptionSmall{QStringLiteral("Times New Roman"), 9.75, true};
const FontSpec kNote = arial(8.25, true);

// An option's caption on its picture button, and the note beside it, as they show while the
// pointer is elsewhere.
const RowLook kOptionCaption{.font = kOption, .fore = MenuPage::loseRGB(), .back = kPageGreen};
const RowLook kOptionNote{.font = kNote, .fore = MenuPage::hitRGB(), .back = kNoteColour};

// Positions and sizes are in twips. Rows of one control array share a name and are told apart by
// element, which is how the constructor finds them again.
QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t << picture_row("Picture1", 600, 240, 495, 735, ":/art/logo.png").back(kPageGreen);
    // Elements 0 and 1 of the lblveltitle array; the constructor raises both by these indexes.
    t << label_row("lblveltitle", 1200, 480, 2175, 375, "City of Velmont")
             .element(0)
             .font(FontSpec{QStringLiteral("Arial Black"), 12})
             .fore(QColor(0, 64, 0))
             .wordWrap(false);
    t << label_row("lblveltitle", 3480, 540, 3735, 255, "VELMONT PLAN")
             .element(1)
             .font(arial(9.75, true))
             .fore(Qt::black)
             .wordWrap(false);

    // Each option: a picture button holding its caption. The prospective participant's is
    // hidden.
    struct Option {
        // The element index shared by the row, its caption and its description box; it is also the
        // option number that whichnew and description switch on.
        int index;
        int top;
        QString icon;
        // The caption's top and left are inside its picture button, not on the page.
        int labelTop, labelWidth, labelHeight;
        QString caption;
        bool small;
    };
    // Listed in screen order, not index order: the hidden option 1 comes last, below ZOR, so the
    // visible rows stack without a gap.
    const Option options[] = {
        {0, 1440, QStringLiteral(":/art/option0.png"), 195, 1335, 255,
         QStringLiteral("Introduction"), false},
        {2, 2520, QStringLiteral(":/art/option2.png"), 240, 2415, 300,
         QStringLiteral("Paycheck Comparison"), false},
        {3, 3600, QStringLiteral(":/art/option3.png"), 195, 2535, 255,
         QStringLiteral("Future Value of Account"), false},
        {4, 4680, QStringLiteral(":/art/option4.png"), 120, 2175, 495,
         QStringLiteral("Zorvance (ZOR)"), true},
        {1, 5640, QString(), 195, 2535, 255, QStringLiteral("Prospective Participant"), false},
    };
    for (const Option &o : options) {
        // Index 1 is built hidden and disabled rather than left out, so every lookup by index from
        // 0 to kOptionCount-1 finds a control.
        const bool hidden = o.index == 1;
        t << picture_row("picnet", 600, o.top, 3600, 750, o.icon)
                 .element(o.index)
                 .back(kPageGreen)
                 .visible(!hidden)
                 .enabled(!hidden);
        // The caption goes into its own button by name, so element 3 lands in picnet_3.
        t << label_row("lblnet", 960, o.labelTop, o.labelWidth, o.labelHeight, o.caption)
                 .element(o.index)
                 .in(QStringLiteral("picnet_%1").arg(o.index))
                 .look(kOptionCaption)
                 .font(o.small ? kOptionSmall : kOption)
                 .visible(!hidden)
                 .enabled(!hidden);
    }
    // All description boxes share one left and width. Every one but index 1 sits level with the
    // top of its option's row.
    const struct {
        int index, left, top, height;
    } notes[] = {{0, 4320, 1440, 615},
                 {1, 4560, 810, 375}, // below the titles, clear of "VELMONT PLAN"
                 {2, 4320, 2520, 855},
                 {3, 4320, 3600, 615},
                 {4, 4320, 4680, 735}};
    // Box 1 stays visible but disabled; nothing on the page highlights option 1, so it stays empty
    // under the raised titles.
    for (const auto &n : notes)
        t << label_row("lblnete", n.left, n.top, 4005, n.height)
                 .element(n.index)
                 .look(kOptionNote)
                 .enabled(n.index != 1);
    t << button_row("cmdexit", 8880, 5760, 855, 495, "Exit")
             .font(arial(9, true))
             .back(QColor(255, 192, 192));
    return t;
}

} // namespace

// Artwork is registered before build_controls, as the picture rows load from the resources.
MenuPage::MenuPage(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmnewmn, parent)
{
    init_artwork();
    set_backcolor(this, kPageGreen);
    build_controls(this, controls());
    // The titles lie over the empty description box of the hidden option.
    need<QWidget>(this, QStringLiteral("lblveltitle"), 0)->raise();
    need<QWidget>(this, QStringLiteral("lblveltitle"), 1)->raise();

    // Every option's caption and description box is cached, the hidden one too, so hitcolor and
    // losecolor can walk all indexes. Only the visible options get click and hover handlers.
    for (int i = 0; i < kOptionCount; ++i) {
        m_label[i] = need<QLabel>(this, QStringLiteral("lblnet"), i);
        m_note[i] = need<QLabel>(this, QStringLiteral("lblnete"), i);
        m_note[i]->setWordWrap(true);
        if (i == kProspective) continue;
        auto *row = need<PictureBox>(this, QStringLiteral("picnet"), i);
        // The cast gives null if the caption was not built as a ClickLabel; then only the row
        // reacts to the pointer.
        auto *label = qobject_cast<ClickLabel *>(m_label[i]);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect_guarded(row, &PictureBox::clicked, this, [this, i] { picnet_Click(i); });
        connect_guarded(row, &PictureBox::hovered, this, [this, i] { picnet_MouseMove(i); });
        if (label) {
            connect_guarded(label, &ClickLabel::clicked, this, [this, i] { lblnet_Click(i); });
            connect_guarded(label, &ClickLabel::hovered, this, [this, i] { lblnet_MouseMove(i); });
        }
    }
    // The pointer over the page outside the options clears the highlight.
    auto *hover = new HoverFilter(this);
    hover->watch(this);
    connect_guarded(hover, &HoverFilter::moved, this, [this] { Form_MouseMove(); });

    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdexit")), &QPushButton::clicked, this,
                    [this] { cmdexit_Click(); });
    // Runs last, after every caption and description pointer is cached, since losecolor uses them
    // all.
    Form_Initialize();
}

// Sizes the page from the shared state, pins it to the area's top-left corner keeping that size,
// and starts with no option highlighted.
void MenuPage::load()
{
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
    losecolor();
}

// Any index without a case, the hidden option or one out of range, gets an empty string, so its
// box shows nothing.
QString MenuPage::description(int index)
{
    switch (index) {
    case kIntroduction:
        return QStringLiteral("What is the Velmont Plan\u2019s Ormell Program?");
    case kPaycheck:
        return QStringLiteral(
            "Using your paystub, see how joining Velmont or changing your deferral "
            "percentage affects your take-home pay.");
    case kFuture:
        return QStringLiteral("Be amazed by how much your account can grow in the years to come.");
    case kZor:
        return QStringLiteral(
            "ZOR allows qualifying participants to contribute amounts over the annual "
            "limit to make up for missed Plan contributions from previous years.");
    default:
        return QString();
    }
}

// Walks every option, so an index outside 0 to kOptionCount-1 matches none and acts like
// losecolor.
void MenuPage::hitcolor(int index)
{
    for (int i = 0; i < kOptionCount; ++i) {
        if (i != index) {
            set_forecolor(m_label[i], loseRGB());
            m_note[i]->setText(QString());
        } else {
            set_forecolor(m_label[i], hitRGB());
            // Only the lit box is recoloured; unlit boxes are emptied, so their colour never
            // shows.
            set_forecolor(m_note[i], hitRGB());
            m_note[i]->setText(description(i));
        }
    }
}

// Descriptions are emptied rather than hidden, so the boxes keep showing their background on the
// page.
void MenuPage::losecolor()
{
    for (int i = 0; i < kOptionCount; ++i) {
        set_forecolor(m_label[i], loseRGB());
        m_note[i]->setText(QString());
    }
}

// whichnew runs first; for the introduction it changes nothing and returns, and then the help
// opens at the menu's own topic (context 0).
void MenuPage::lblnet_Click(int index)
{
    whichnew(index);
    if (index == kIntroduction) ctx().help.show_help(this, 0);
}

void MenuPage::whichnew(int index)
{
    AppContext &c = ctx();
    SharedState &s = c.state;
    QString next;
    switch (index) {
    case kPaycheck:
        // For the paycheck flow, nwhichnew becomes 2 and zornext 0. The input is cleared unless
        // setupdone was set; in that case only the flag is reset, so the next visit clears.
        s.nwhichnew = 2;
        s.zornext = 0;
        c.pages.unload(pages::frmnewmn);
        if (s.setupdone == 0)
            s.clear_input();
        else
            s.setupdone = 0;
        s.set_ficanote();
        next = pages::frmcur;
        break;
    // The future value flow leaves nwhichnew and the input as they are.
    case kFuture:
        c.pages.unload(pages::frmnewmn);
        s.set_ficanote();
        next = pages::frmfuture;
        break;
    case kZor:
        // The ZOR flow sets nwhichnew to 0 and clears the zordone state before the menu goes.
        s.nwhichnew = 0;
        s.clear_zordone();
        c.pages.unload(pages::frmnewmn);
        next = pages::frmzor;
        break;
    // The hidden option and any unknown index land here too, so the menu is not unloaded.
    default:
        return; // the introduction: the click opens the help
    }
    try {
        c.pages.show(next);
    } catch (...) {
        // A page that cannot be made must not leave the frame empty: the menu comes back, and
        // the click's handler boundary tells why, as it tells every other click's fault.
        c.pages.show(pages::frmnewmn);
        throw;
    }
}

// The frame is reached through the page area's top-level window. Without an area, only the menu is
// unloaded and the database closed.
void MenuPage::cmdexit_Click()
{
    AppContext &c = ctx();
    QWidget *frame = c.pages.area() ? c.pages.area()->window() : nullptr;
    c.pages.unload(pages::frmnewmn);
    // Closing the frame unloads every page and closes the database; closing it twice is
    // harmless.
    if (frame) frame->close();
    // Closed here as well, so the database closes even when no frame was found.
    c.db.close();
}
