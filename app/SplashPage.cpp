/*
 * The opening page builds its title, subtitle, picture and notice from a control table, opens the
 * database in load and then, on a timer, slides the title down, the subtitle up and the picture
 * left until each passes its stop, before handing over to the main menu. The timer starts only
 * after the database has opened; a failure shows its message and sets the flag that keeps
 * start_menu from handing over. A left click inside the page or a key that types a character hands
 * over early, and m_handedOver lets the hand-over happen once.
 */
#include "app/SplashPage.h"

#include "app/Artwork.h"
#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace
{

const QColor kTitleColour(0, 64, 0);

// Where the slide starts and where each part stops, in twips.
constexpr double kTitleStart = 0, kTitleStop = 1920, kTitleStep = 100;
// Worked in twips: the title passes 1920 after 20 steps of 100 from 0, and the subtitle drops
// below 2520 after 29 steps of 110 from 5640, so the hand-over comes on about the 29th tick, near
// 5.8 s.
constexpr double kSubtitleStart = 5640, kSubtitleStop = 2520, kSubtitleStep = 110;
constexpr double kPictureStart = 4920, kPictureStop = 600, kPictureStep = 500;

const FontSpec kTitleFont{QStringLiteral("Arial Black"), 20.25, false, true};
const FontSpec kSubtitleFont{QStringLiteral("Arial Black"), 14.25, false, true};

QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t << label_row("lblormell", 4920, 3000, 1695, 495, "Ormell")
             .element(0)
             .font(kTitleFont)
             .fore(kTitleColour)
             .back(kPageGreen)
             .wordWrap(false);
    t << label_row("lblormell", 4080, 3840, 3735, 495, "Own Money Ledger")
             .element(1)
             .font(kSubtitleFont)
             .fore(kTitleColour)
             .back(kPageGreen)
             .wordWrap(false);
    t << picture_row("pictebbo", 600, 1080, 3300, 2895).back(Qt::white);
    t << picture_row("Picture1", 450, 5940, 255, 315, ":/art/notice.png")
             .element(0)
             .back(kPageGreen);
    t << label_row("Label1", 720, 6000, 8880, 615,
                   QStringLiteral("Ormell is offered by the Velmont Plan to its participants and "
                                  "to employees who consider joining. It illustrates; it changes "
                                  "no account. Version %1")
                       .arg(QStringLiteral("1.0")))
             .font(arial(8.25))
             .back(kPageGreen);
    return t;
}

} // namespace

SplashPage::SplashPage(AppContext &ctx, QWidget *parent)
    : Page(ctx, pages::frmormell, parent), m_timer(new QTimer(this))
{
    init_artwork();
    setWindowTitle(QStringLiteral("Velmont Plan"));
    set_backcolor(this, kPageGreen);
    setFocusPolicy(Qt::StrongFocus);
    build_controls(this, controls());
    m_title = need<QWidget>(this, QStringLiteral("lblormell"), 0);
    m_subtitle = need<QWidget>(this, QStringLiteral("lblormell"), 1);
    m_picture = need<QWidget>(this, QStringLiteral("pictebbo"));
    // The splash picture keeps its proportions inside its box, on white.
    if (auto *box = qobject_cast<PictureBox *>(m_picture)) {
        const QPixmap art(QStringLiteral(":/art/splash.png"));
        box->setPixmap(art.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        box->setAlignment(Qt::AlignCenter);
    }
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    connect_guarded(m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void SplashPage::load()
{
    m_titledone = 0;
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
    set_top_twips(m_title, kTitleStart);
    set_top_twips(m_subtitle, kSubtitleStart);
    // The picture starts level with the title's left edge, 4920 twips in the table.
    set_left_twips(m_picture, left_twips(m_title));
    try {
        ctx().db.open_db(ctx().state);
    } catch (const DatabaseError &e) {
        // The timer stays stopped, so no tick hands over; this flag also stops a click or key from
        // doing so, and activate leaves focus alone.
        m_databaseFailed = true;
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return;
    }
    // The slide runs from the moment the page is up.
    m_timer->start();
    // With strong focus set, this lets keys reach keyPressEvent without a click first.
    setFocus(Qt::OtherFocusReason);
}

void SplashPage::activate()
{
    if (!m_databaseFailed) setFocus(Qt::OtherFocusReason);
}

double SplashPage::titleTop() const
{
    return top_twips(m_title);
}

double SplashPage::subtitleTop() const
{
    return top_twips(m_subtitle);
}

double SplashPage::pictureLeft() const
{
    return left_twips(m_picture);
}

void SplashPage::tick()
{
    if (m_handedOver) return;
    ++m_ticks;
    if (titleTop() <= kTitleStop) set_top_twips(m_title, titleTop() + kTitleStep);
    if (subtitleTop() >= kSubtitleStop) set_top_twips(m_subtitle, subtitleTop() - kSubtitleStep);
    if (pictureLeft() >= kPictureStop) set_left_twips(m_picture, pictureLeft() - kPictureStep);
    // Only the title and subtitle decide the end; the picture merely stops moving once it is left
    // of 600.
    if (titleTop() > kTitleStop && subtitleTop() < kSubtitleStop) {
        // Everything is in place: the last picture stays for a moment before the menu comes.
        repaint();
        m_titledone = 1;
    }
    if (m_titledone == 1) start_menu();
}

void SplashPage::start_menu()
{
    if (m_handedOver || m_databaseFailed) return;
    m_handedOver = true;
    // Stopping first keeps later ticks off a page that is being unloaded.
    m_timer->stop();
    AppContext &c = ctx();
    // The page goes first (its objects once this handler has returned), then the menu comes.
    c.pages.unload(pages::frmormell);
    c.pages.show(pages::frmnewmn);
}

void SplashPage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SplashPage::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when a left press and a left release both land on the page; releasing
    // outside the page cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) run_guarded(this, [this] { Form_Click(); });
}

void SplashPage::keyPressEvent(QKeyEvent *event)
{
    // A key that types a character (Enter, Space, Escape and letters among them) hands over;
    // modifiers, arrows and function keys alone do not.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    run_guarded(this, [this] { Form_KeyPress(); });
}
