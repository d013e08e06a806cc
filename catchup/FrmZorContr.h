#pragma once

#include "ui/Page.h"

class FocusRouter;
class QCheckBox;
class QComboBox;

// The underutilized contributions page: whether catch-up contributions are elected for the
// first time (else the initial commencement year), then, year by year, the salary and the
// amount contributed against that year's maximum; each year is saved to table zorunder and the
// saved years are totalled against the three-year maximum. Next goes on to the schedule entry.
class FrmZorContr : public Page
{
    Q_OBJECT
  public:
    explicit FrmZorContr(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    FocusRouter &router() { return *m_router; }

    // Page values, as the page keeps them.
    int firstcatchyr() const { return m_firstcatchyr; }
    int thisyr() const { return m_thisyr; }
    int curcatchyr() const { return m_curcatchyr; }
    double yrsalary() const { return m_yrsalary; }
    double contramt() const { return m_contramt; }
    double maxtotal() const { return m_maxtotal; }

    // The page's procedures.
    void show_max();
    int show_under(int nint);
    void show_1text(int ncatchyr);
    void show_no_text();
    // Writes the year on screen to zorunder; false when the file refused the write (the
    // database's message was shown and the entry stays on screen).
    bool add_row();
    void zorcontrnext();
    void zor_index(int nind);
    void pick_initial_year();
    void save();
    void go_next();

  private:
    void wire();
    void start_year();
    void catchyear();
    void get_last();
    void maxcont();
    int chk_row();
    void catchyr_lost();
    void salary_lost();
    void max_lost();
    void contr_lost();
    void set_comment(const QString &text);
    // Whether the table holds any row; a file that cannot be read is reported and counts as
    // holding none.
    bool has_rows(bool *failed = nullptr);

    FocusRouter *m_router;
    QCheckBox *m_yes;
    QCheckBox *m_no;
    QComboBox *m_catchyr;
    QComboBox *m_zoryr;
    int m_firstcatchyr = 0;
    int m_thisyr = 0;
    int m_curcatchyr = 0;
    double m_yrsalary = 0;
    double m_contramt = 0;
    double m_maxtotal = 0;
    bool m_settling = false; // the Yes/No pair is being settled from code
};
