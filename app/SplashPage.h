#pragma once

#include "ui/Page.h"

class QTimer;

// The splash page frmormell: sets the standard page size, opens the database, slides its title
// into place on a 200 ms timer and then hands over to the main menu. A click on the page or a
// key hands over at once.
class SplashPage : public Page
{
    Q_OBJECT
  public:
    static constexpr int kTickMs = 200;

    explicit SplashPage(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;
    void activate() override;

    // One step of the slide (the timer's tick); after the step that brings every part in
    // place the page hands over to the menu.
    void tick();

    // Unloads the splash page and shows the main menu (once).
    void start_menu();
    // A click on the page, or a key that types a character, hands over at once (through the
    // handler boundary, as every reaction of a page).
    void Form_Click() { start_menu(); }
    void Form_KeyPress() { start_menu(); }

    // The database could not be opened during the load: its message was shown and the
    // program is to end.
    bool databaseFailed() const { return m_databaseFailed; }
    int ticks() const { return m_ticks; }
    int titledone() const { return m_titledone; }
    QTimer *timer() const { return m_timer; }

    // The designed places the slide moves, in twips.
    double titleTop() const;
    double subtitleTop() const;
    double pictureLeft() const;

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QWidget *m_title;
    QWidget *m_subtitle;
    QWidget *m_picture;
    QTimer *m_timer;
    int m_titledone = 0;
    int m_ticks = 0;
    bool m_pressed = false;
    bool m_handedOver = false;
    bool m_databaseFailed = false;
};
