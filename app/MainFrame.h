#pragma once

#include <QMainWindow>

struct SharedState;
class Database;
class Page;
class PageStack;
class QMdiArea;

// The frame window MDIfrmenu: every page is a child window of it, every dialog a modal window
// over it. It has no controls of its own. Closing it (its close box or the menu's Exit)
// unloads every page and closes the database; nothing is saved.
class MainFrame : public QMainWindow
{
    Q_OBJECT
  public:
    // The client area, in twips: room for the widest page (the plain comparison worksheet
    // keeps its designed width) and a whole standard page, so that no page needs scrolling
    // to reach its buttons.
    static constexpr int kClientWidth = 13680;
    static constexpr int kClientHeight = 8400;

    MainFrame(SharedState &state, Database &db, QWidget *parent = nullptr);

    QMdiArea *area() const { return m_area; }
    // The page stack whose pages are unloaded when the frame closes. The room beside and
    // below a page narrower than the frame takes the colour of the page on top, so that
    // nothing of another colour shows beside it.
    void setPages(PageStack *pages);

    // The frame's load: places the frame one third of the free screen space from the left and
    // from the top (not centred), shows it, keeps its Left and Top in mdileft and mditop and
    // shows the splash page frmormell, which it returns (null without a page stack).
    Page *MDIForm_Load();

  signals:
    // The frame has closed: its pages are unloaded and the database is closed.
    void unloaded();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    // The frame's unload, once: every page is unloaded and the database closed; a failure of
    // either does not keep the program open. Nothing is saved.
    void MDIForm_Unload();
    void matchTopPage();

    SharedState &m_state;
    Database &m_db;
    PageStack *m_pages = nullptr;
    QMdiArea *m_area;
    bool m_unloaded = false;
};
