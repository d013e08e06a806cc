#pragma once

#include <QString>

struct AppContext;
struct PageUpdate;
struct PlanKind;
class FocusRouter;
class QWidget;

// The entry procedures that the paycheck entry page (frmcur) and the projection's entry page
// (frmfuture) share. They work on the calling page: find its controls by name (a control the
// page lacks is skipped), branch on its name ("FRMCUR" takes the paycheck branch, any other
// the projection branch), store every entry in the shared state and move the focus through
// the page's FocusRouter, so a move takes effect after the running handler has returned.
//
// Kinds of entry ("PENSION", "VEL1", "403B", "TAXSTATUS", ...) come from the name of the
// control that has the focus; a picture button never takes the focus, so its click handler
// passes its own name instead (the `from` arguments).
//
// The procedures are kept by what they do: set-up, enabling and the date of birth in
// EntryProcs.cpp, the salary and gross pay in EntryProcsSalary.cpp, the deductions and their
// pop-ups in EntryProcsDeductions.cpp, the plans in EntryProcsPlans.cpp.
class EntryProcs
{
  public:
    EntryProcs(AppContext &ctx, QWidget *page);

    // --- set-up ---
    void init_entry();
    void fill_entry();
    void is_newentry();
    void enter_gross();
    void setup_entry();

    // --- salary, gross pay and pension ---
    void ask_salary();
    void get_gross(int mode);
    void get_pension(double amount, int mode);
    void change_salary();
    // After a salary change: every plan group held to the annual maximum.
    void hold_plans_to_maximum();

    // --- enabling and the date of birth ---
    void enable_fld();
    void disable_fld();
    void show_birth();
    void get_birth();
    void set_birth(int showFrame);
    void ask_birth(int showFrame);

    // --- deductions ---
    void show_popup(const QString &kind);
    void get_popkind(int mode, const QString &from = {});
    void ask_deduct(int mode, const QString &from = {});
    void pop_next(int popMode);
    void pop_value(const QString &kind);
    void show_value(const QString &kind);
    void show_taxstatus();
    void enter_deduct(int mode, const QString &from = {});
    QString chk_deduct(const QString &text);
    void get_deduct(const QString &kind);

    // --- plans ---
    void set_chkplan();
    void set_planframe();
    void clean_plan();
    void show_selplan();
    void set_planfocus(int mode);
    void proc_selplan(int mode);
    void enter_plan();
    void click_plan();
    int chk_selplan(int mode);
    void ask_plan(int mode, const QString &from = {});
    void pop_nextplan(int mode);
    void chk_deferral(const QString &box);

    // --- plan amounts and maximums on the page ---
    void calc_planamt();
    void chk_limit(const QString &kind);

    // Moves the focus to a control of the page once the running handler has returned; false
    // when it cannot take the focus (a failure callers may ignore).
    bool focus_to(const QString &control, int index = -1) { return focus(control, index); }

    // The page's name as the procedures compare it ("FRMCUR").
    const QString &pageName() const { return m_name; }
    bool isCur() const { return m_name == u"FRMCUR"; }

    // The caption of framplan and the frames shown, top to bottom, for a plan code; false for
    // a code that is not five characters of "0" and "1".
    static bool plan_layout(const QString &selplan, QString *caption, QStringList *frames);

  private:
    void apply(const PageUpdate &update);
    bool focus(const QString &control, int index = -1);
    QString text(const QString &control, int index = -1) const;
    void setText(const QString &control, const QString &value, int index = -1);
    void setEnabledAll(bool enabled);
    // Sets a plan's percentage and amount to 0 and shows "0.00" in its boxes.
    void clear_plan(const PlanKind &plan);

    AppContext &m_ctx;
    QWidget *m_page;
    QString m_name;
    FocusRouter *m_router;
};
