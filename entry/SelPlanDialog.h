#pragma once

#include "ui/EntryDialog.h"

struct AppContext;
class QCheckBox;

// The plan selection: the user ticks the plans they take part in or mean to. OK, and closing
// the window any other way, store the ticks as the plan flags and the five-character plan code.
class SelPlanDialog : public EntryDialog
{
    Q_OBJECT
  public:
    explicit SelPlanDialog(AppContext &ctx, QWidget *parent = nullptr);

    // Stores the ticks: selplan in the order 457, 401(k), Roth 401(k), 403(b), Roth 457, and
    // the five flags. Always 1.
    int get_selplan();

    QCheckBox *box(int index) const;

    // Closing the window any other way than OK (close box, Escape) keeps the ticks as OK does.
    void reject() override;

  protected:
    QWidget *firstFocus() const override { return nullptr; } // the first box, as tabbing has it

  private:
    // OK stores the ticks and closes the dialog; Help opens the help at the dialog's topic.
    void cmdok_Click();
    void cmdhelp_Click() { show_help(0); }

    AppContext &m_ctx;
    bool m_stored = false;
};

// Shows the plan selection modally; the ticks are in the shared state when it returns.
int run_selplan_dialog(AppContext &ctx, QWidget *parent);
