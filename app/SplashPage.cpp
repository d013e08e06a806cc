#include "app/SplashPage.h"

#include "app/Artwork.h"
#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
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

const QColor kPageColour(192, 255, 192);
const QColor kTitleColour(0, 64, 0);

// Where the slide starts and where each part stops, in twips.
constexpr double kTitleStart = 0, kTitleStop = 1920, kTitleStep = 100;
constexpr double kSubtitleStart = 5640, kSubtitleStop = 2520, kSubtitleStep = 110;
constexpr double kPictureStart = 4920, kPictureStop = 600, kPictureStep = 500;

QList<ControlSpec> controls()
{
    const FontSpec title{QStringLiteral("Arial Black"), 20.25, false, true};
    const FontSpec subtitle{QStringLiteral("Arial Black"), 14.25, false, true};
    const FontSpec notice{QStringLiteral("Arial"), 8.25};
    QList<ControlSpec> t;
    t.append({.name = QStringLiteral("lblormell"),
              .index = 0,
              .kind = ControlKind::Label,
              .left = 4920,
              .top = 3000,
              .width = 1695,
              .height = 495,
              .caption = QStringLiteral("Ormell"),
              .font = title,
              .fore = kTitleColour,
              .back = kPageColour,
              .wordWrap = false});
    t.append({.name = QStringLiteral("lblormell"),
              .index = 1,
              .kind = ControlKind::Label,
              .left = 4080,
              .top = 3840,
              .width = 3735,
              .height = 495,
              .caption = QStringLiteral("Own Money Ledger"),
              .font = subtitle,
              .fore = kTitleColour,
              .back = kPageColour,
              .wordWrap = false});
    t.append({.name = QStringLiteral("pictebbo"),
              .kind = ControlKind::Picture,
              .left = 600,
              .top = 1080,
              .width = 3300,
              .height = 2895,
              .back = Qt::white});
    t.append({.name = QStringLiteral("Picture1"),
              .index = 0,
              .kind = ControlKind::Picture,
              .left = 450,
              .top = 5940,
              .width = 255,
              .height = 315,
              .back = kPageColour,
              .picture = QStringLiteral(":/art/notice.png")});
    t.append({.name = QStringLiteral("Label1"),
              .kind = ControlKind::Label,
              .left = 720,
              .top = 6000,
              .width = 8880,
              .height = 615,
              .caption =
                  QStringLiteral("Ormell is offered by the Velmont Plan to its participants and to "
                                 "employees who consider joining. It illustrates; it changes no "
                                 "account. Version %1")
                      .arg(QStringLiteral("1.0")),
              .font = notice,
              .back = kPageColour});
    return t;
}

} // namespace

SplashPage::SplashPage(AppContext &ctx, QWidget *parent)
    : Page(ctx, pages::frmormell, parent), m_timer(new QTimer(this))
{
    init_artwork();
    setWindowTitle(QStringLiteral("Velmont Plan"));
    set_backcolor(this, kPageColour);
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
    connect(m_timer, &QTimer::timeout, this, &SplashPage::tick);
}

void SplashPage::load()
{
    m_titledone = 0;
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
    set_top_twips(m_title, kTitleStart);
    set_top_twips(m_subtitle, kSubtitleStart);
    set_left_twips(m_picture, left_twips(m_title));
    try {
        ctx().db.open_db(ctx().state);
    } catch (const DatabaseError &e) {
        m_databaseFailed = true;
        ctx().messages.show_error(QString::fromUtf8(e.what()));
        return;
    }
    // The slide runs from the moment the page is up.
    m_timer->start();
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
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) start_menu();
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
    start_menu();
}
