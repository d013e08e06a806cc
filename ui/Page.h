#pragma once

#include <QWidget>

struct AppContext;

// A page of the program: a child window of the frame, one instance per page name, created on
// first use and destroyed when unloaded, so a page shown again starts from its designed state.
// objectName() is the page's name ("frmcur"). Subclasses build their controls in the
// constructor (build_controls) and set themselves up from the shared state in load().
class Page : public QWidget
{
    Q_OBJECT
  public:
    Page(AppContext &ctx, const QString &name, QWidget *parent = nullptr);

    AppContext &ctx() const { return m_ctx; }

    // Runs once, when the page is first shown after its creation (the form's load).
    virtual void load() {}
    // Runs every time the page becomes the top page again (the form's activation).
    virtual void activate() {}
    // Runs once, before the page is destroyed by an unload.
    virtual void unload() {}

    // The designed size in twips; the page stack sizes the window from it. Defaults to the
    // standard page size (frmwidth × frmheight).
    virtual QSize designedTwips() const;

  private:
    AppContext &m_ctx;
};
