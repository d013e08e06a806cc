/*
 * Builds and drives the rates of return page from a control table in twips: four portfolio
 * pictures with hover hints, a note icon, five rate check boxes and a navigation panel. The
 * constructor wires each control to the page's handlers, through the focus router or through
 * guarded connections. load fills the rate captions from the reference rates. Moving over a
 * picture shows only that picture's hint, and clicking the hint opens the portfolio dialog. Moving
 * over the bare page hides every hint. Next checks that a rate is chosen, rebuilds the projection
 * tables and shows the future value table.
 */
#include "projection/RatePage.h"
#include "ui/PageNames.h"

#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/ProjectionTables.h"
#include "engine/SharedState.h"
#include "projection/PortfolioDialog.h"
#include "projection/Portfolios.h"
#include "projection/ProjectionFlow.h"
#include "projection/ProjectionRebuild.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/ClickLabel.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/HoverFilter.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace
{

const QColor kPage(224, 224, 224);
const QColor kHint(255, 255, 192);
const QColor kRed(128, 0, 0);
const FontSpec kTitleFont{QStringLiteral("Times New Roman"), 12, true};
const FontSpec kBold = arial(8.25, true);
// A hint shown while the mouse is over what it explains: one line on pale yellow.
const RowLook kHintLook{.back = kHint, .wordWrap = false};

// Places of the portfolio pictures (twips).
const int kPicLeft[] = {690, 5010, 690, 5010};
// Index k in both arrays is portfolio k: pictures 0 and 1 form the top row and 2 and 3 the bottom
// row, with 0 and 2 in the left column and 1 and 3 in the right.
const int kPicTop[] = {585, 585, 2460, 2475};
constexpr int kPicWidth = 4290, kPicHeight = 1875;

QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lblratetitle"), 690, 180, 7000, 375,
                   QStringLiteral("Sample Investment Allocation Portfolios"))
             .font(kTitleFont)
             .fore(kRed)
             .wordWrap(false);
    for (int k = 0; k < portfolios::count; ++k) {
        t << picture_row(QStringLiteral("picrate"), kPicLeft[k], kPicTop[k], kPicWidth, kPicHeight,
                         portfolios::picture(k))
                 .element(k);
        // Each hint is a hidden child of its picture, placed at 0,0; picrate_MouseMove moves it to
        // the pointer and shows it.
        t << label_row(QStringLiteral("lblport"), 0, 0, 3135, 255,
                       QStringLiteral(" Click the picture for detailed information"))
                 .element(k)
                 .in(control_name(QStringLiteral("picrate"), k))
                 .look(kHintLook)
                 .visible(false);
    }
    t << label_row(QStringLiteral("lblnote"), 6120, 120, 2400, 255,
                   QStringLiteral(" Click here for more information"))
             .look(kHintLook)
             .visible(false);
    t << picture_row(QStringLiteral("picnote"), 8640, 120, 255, 255, portfolios::art("note"));
    t << frame_row(
             QStringLiteral("Frame1"), 690, 4560, 7200, 2220,
             QStringLiteral("Assumed Annual Rate of Return for the Future* (Select one or more)"))
             .font(kBold);
    // Box 0 is ALL and boxes 1 to 4 are the single rates. Their captions are empty here and are
    // set in load. Tab order runs 0 to 4 over the boxes, then 5 to 8 over the panel buttons.
    for (int i = 0; i < 5; ++i)
        t << check_row(QStringLiteral("chkrate"), 360, 300 + i * 360, 6480, 300, {})
                 .element(i)
                 .in(QStringLiteral("Frame1"))
                 .tab(i)
                 .font(kBold);
    t << label_row(QStringLiteral("Label1"), 690, 6960, 135, 255, QStringLiteral("*"));
    t << label_row(
        QStringLiteral("lblratenote"), 840, 6960, 7050, 735,
        QStringLiteral(
            "The Assumed Rates of Returns for the Future are based on historical returns, "
            "volatility and correlations, but not exclusively. They are forward-looking, "
            "therefore, they will not match historical returns.   "));

    // The navigation panel at the bottom right: Previous and Next carry their arrows.
    const QString panel = control_name(QStringLiteral("picnewmnu"), 0);
    // The panel is element 0 of picnewmnu, and the panel buttons and arrow pictures below are
    // placed within it through in(panel).
    t << picture_row(QStringLiteral("picnewmnu"), 9600, 4560, 1200, 2175).element(0).back(kPage);
    // Previous and Next have no caption; the arrow pictures placed inside their bounds stand for
    // the text.
    t << button_row(QStringLiteral("Cmdnewprev"), 60, 120, 1080, 435, {})
             .in(panel)
             .tab(5)
             .font(kBold);
    t << picture_row(QStringLiteral("picprev"), 360, 180, 480, 315, portfolios::art("prev"))
             .in(panel);
    t << button_row(QStringLiteral("Cmdnewnext"), 60, 600, 1080, 435, {})
             .in(panel)
             .tab(6)
             .font(kBold);
    t << picture_row(QStringLiteral("picnext"), 360, 660, 480, 315, portfolios::art("next"))
             .in(panel);
    t << button_row(QStringLiteral("cmdhelp"), 60, 1080, 1080, 435, QStringLiteral("Help"))
             .in(panel)
             .tab(7)
             .font(kBold);
    t << button_row(QStringLiteral("cmdnewclose"), 60, 1560, 1080, 435, QStringLiteral("Close"))
             .in(panel)
             .tab(8)
             .font(kBold);
    return t;
}

} // namespace

RatePage::RatePage(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmrate, parent)
{
    // The resources must be registered before build_controls loads the pictures from them.
    portfolios::init_art();
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPage);
    build_controls(this, controls());
    for (const char *pic : {"picprev", "picnext"})
        need<PictureBox>(this, QString::fromLatin1(pic))->setAlignment(Qt::AlignCenter);

    // The router handles the clicks of the check boxes and panel buttons. The arrow pictures are
    // connected directly below, sharing the handlers of their buttons.
    m_router = new FocusRouter(this);
    for (int i = 0; i < 5; ++i) {
        m_chkrate[i] = need<QCheckBox>(this, QStringLiteral("chkrate"), i);
        m_router->add(m_chkrate[i], {.click = [this, i] { chkrate_Click(i); }});
    }
    // Each handler is shared by a button and its arrow picture, so clicking either does the same
    // thing.
    const auto previous = [this] { Cmdnewprev_Click(); };
    const auto next = [this] { this->next(); };
    const auto help = [this] { this->ctx().help.show_help(this, 0); };
    const auto close = [this] { close_future(this->ctx()); };
    m_router->add(need<QPushButton>(this, QStringLiteral("Cmdnewprev")), {.click = previous});
    m_router->add(need<QPushButton>(this, QStringLiteral("Cmdnewnext")), {.click = next});
    m_router->add(need<QPushButton>(this, QStringLiteral("cmdhelp")), {.click = help});
    m_router->add(need<QPushButton>(this, QStringLiteral("cmdnewclose")), {.click = close});
    connect_guarded(need<PictureBox>(this, QStringLiteral("picprev")), &PictureBox::clicked, this,
                    previous);
    connect_guarded(need<PictureBox>(this, QStringLiteral("picnext")), &PictureBox::clicked, this,
                    next);

    // The hints: each picture shows its own at the pointer, the note icon its own; the page
    // background hides them all.
    for (int k = 0; k < portfolios::count; ++k) {
        connect_guarded(need<PictureBox>(this, QStringLiteral("picrate"), k), &PictureBox::hovered,
                        this, [this, k](QPoint pos) { picrate_MouseMove(k, pos); });
        auto *hint = need<ClickLabel>(this, QStringLiteral("lblport"), k);
        connect_guarded(hint, &ClickLabel::clicked, this, [this, k] { lblport_Click(k); });
        connect_guarded(hint, &ClickLabel::doubleClicked, this, [this, k] { lblport_DblClick(k); });
    }
    auto *note = need<PictureBox>(this, QStringLiteral("picnote"));
    connect_guarded(note, &PictureBox::hovered, this, [this] { picnote_MouseMove(); });
    connect_guarded(note, &PictureBox::clicked, this, [this] { picnote_Click(); });
    // The filter reports pointer moves; only a move over the page itself, not over a child such as
    // a picture, hides the hints.
    auto *hover = new HoverFilter(this);
    hover->watch(this);
    connect_guarded(hover, &HoverFilter::moved, this, [this](QWidget *w, QPoint) {
        if (w == this) get_pop(0);
    });
}

void RatePage::Cmdnewprev_Click()
{
    // Removes this page from the stack by its own object name.
    ctx().pages.unload(objectName());
}

void RatePage::load()
{
    // The page takes its size from the shared state and is then placed at 0,0 with that size kept.
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
    m_chkrate[0]->setText(QStringLiteral("ALL (Select all rates)"));
    // Box k chooses column k of the tables, the rate of id k.
    const auto rates = projection::rates_by_id(ctx().db.ref().rates());
    for (int k = 1; k < 5; ++k)
        m_chkrate[k]->setText(rates[k - 1].rate + QStringLiteral("%____________________") +
                              rates[k - 1].ratemark);
    // Keyboard focus starts on ALL.
    m_router->start(m_chkrate[0]);
}

void RatePage::chkrate_Click(int index)
{
    Get_Rate(index);
}

void RatePage::Get_Rate(int)
{
    // The clicked box does not matter; only the states of all five boxes decide. ALL wins: if ALL
    // is checked, or all four single rates are, only ALL ends up checked. For example, checking
    // rates 1 to 4 in turn leaves only ALL ticked after the fourth click, and checking a single
    // rate while ALL is ticked clears that rate again.
    bool allSingles = true;
    for (int k = 1; k < 5; ++k)
        allSingles = allSingles && m_chkrate[k]->isChecked();
    if (m_chkrate[0]->isChecked() || allSingles) {
        set_check(m_chkrate[0], true);
        for (int k = 1; k < 5; ++k)
            set_check(m_chkrate[k], false);
    }
}

void RatePage::get_pop(int nind)
{
    // Only the codes 0 and 1 act; any other code does nothing.
    if (nind == 0) {
        set_visible(this, QStringLiteral("lblnote"), false);
        for (int k = 0; k < portfolios::count; ++k)
            set_visible(this, QStringLiteral("lblport"), false, k);
    } else if (nind == 1) {
        set_visible(this, QStringLiteral("lblnote"), true);
    }
}

void RatePage::picnote_Click()
{
    // The hints are hidden first so none is left showing behind the note page.
    get_pop(0);
    ctx().pages.show(pages::frmdnote);
}

void RatePage::picrate_MouseMove(int index, QPoint pos)
{
    // Only the hovered picture's hint stays visible; it is moved to the reported position and
    // raised above its siblings.
    for (int k = 0; k < portfolios::count; ++k) {
        QWidget *hint = need<QWidget>(this, QStringLiteral("lblport"), k);
        if (k == index) {
            hint->move(pos);
            hint->raise();
        }
        hint->setVisible(k == index);
    }
}

void RatePage::lblport_Click(int index)
{
    SharedState &s = ctx().state;
    // The dialog is given the shared state, which carries the chosen portfolio and where to place
    // the dialog.
    s.portindex = std::int16_t(index);
    // The dialog covers the top picture of the other column and leaves the clicked one in view.
    const int other = (index == 1 || index == 3) ? 0 : 1;
    s.porttop = top_of(this, QStringLiteral("picrate"), other);
    s.portleft = left_of(this, QStringLiteral("picrate"), other);
    // The clicked hint is hidden so it is not left showing while the modal dialog is open.
    set_visible(this, QStringLiteral("lblport"), false, index);
    PortfolioDialog dialog(s, this);
    FocusRouter::execModal(dialog);
}

bool RatePage::go_future()
{
    // Records whether any of the five boxes is checked; the value stays readable afterwards
    // through ratechosen().
    m_ratechosen = 0;
    for (QCheckBox *box : m_chkrate) {
        if (box->isChecked()) {
            m_ratechosen = 1;
            break;
        }
    }
    if (m_ratechosen == 0) {
        ctx().messages.show_error(
            QStringLiteral("Please select an assumed annual rate of return."));
        return false;
    }
    // Rate k (0..3) is chosen when ALL or box k + 1 is checked. ALL gives four trues; boxes 2 and
    // 4 give {false, true, false, true}.
    std::array<bool, 4> chosen{};
    for (int k = 0; k < 4; ++k)
        chosen[k] = m_chkrate[0]->isChecked() || m_chkrate[k + 1]->isChecked();
    // An exception from the rebuild propagates out of here, so next never shows the table after a
    // refused rebuild.
    rebuild_projection(ctx(), chosen);
    return true;
}

void RatePage::next()
{
    // The future value table is shown only when go_future returns true.
    if (go_future()) ctx().pages.show(pages::frmftable);
}
