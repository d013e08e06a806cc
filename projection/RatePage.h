#pragma once

#include "ui/Page.h"

#include <array>

class FocusRouter;
class QCheckBox;

// The rates of return page frmrate: the four sample portfolios with their hints, the note
// page, the rate boxes (ALL and the four rates of table rate), and Next, which rebuilds the
// projection tables for the chosen rates and shows the future value table.
class RatePage : public Page
{
    Q_OBJECT
  public:
    explicit RatePage(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    // A rate box clicked.
    void chkrate_Click(int index);
    // Keeps ALL and the single rates apart after a box changed.
    void Get_Rate(int nind);
    // 0 hides every hint, 1 shows the note icon's hint.
    void get_pop(int nind);
    // The check and the rebuild behind Next; true when the tables were rebuilt. A rebuild the
    // file refuses is thrown on, the tables as they were.
    bool go_future();
    // The hint of picture `index` clicked: opens the portfolio dialog for it.
    void lblport_Click(int index);
    void lblport_DblClick(int index) { lblport_Click(index); }
    // The pointer over picture `index`: its hint at the pointer, every other hidden.
    void picrate_MouseMove(int index, QPoint pos);
    // The note icon clicked: the hints go, the note page shows.
    void picnote_Click();
    // The pointer over the note icon shows its hint.
    void picnote_MouseMove() { get_pop(1); }
    // Previous (and its picture, picprev_Click): the page goes, the balance page shows again.
    void Cmdnewprev_Click();

    // 1 when a box was checked at the last Next.
    int ratechosen() const { return m_ratechosen; }

  private:
    void next();

    FocusRouter *m_router = nullptr;
    std::array<QCheckBox *, 5> m_chkrate{};
    int m_ratechosen = 0;
};
