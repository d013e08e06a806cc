#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// The one store of a run's values, handed from page to page. Owned by the application and
// passed by reference (tests make a fresh one each). Nothing here is saved: every value starts
// at zero or empty, survives a return to the main menu and is lost when the program ends.
// Money is dollars per pay period unless a comment says annual or total; a percent is a percent
// number (5.5 means 5.5 %); flags hold 0 or 1.
struct SharedState {
    using flag = std::int16_t;
    using count = std::int16_t;

    // The zero date: a date of birth before 1900 means none was entered.
    static QDate zeroDate() { return QDate(1899, 12, 30); }

    // --- Paycheck inputs ---
    double annsalary = 0;  // gross annual salary (annual)
    count nperiods = 0;    // pay periods per year: 24, 26/27, 52/53 (12 and 1 exist, not offered)
    count salbasis = 0;    // salary dialog's basis: 1 annual, 2 per pay period, 0 never opened
    double paygross = 0;   // gross pay per pay period on the entry pages
    double pension = 0;    // pension deduction
    double pensionpct = 0; // pension deduction as a percent of salary, one decimal
    flag pensys = 0;       // 1 when the user is a pension-system member
    double commute = 0;    // commuter benefit deduction
    double health = 0;     // health insurance premium
    double dovra = 0;      // dependent care spending account
    double hcfsa = 0;      // health care spending account
    double other = 0;      // other post-tax deductions
    QString filestatus;    // "S" single or "M" married
    count nfedexempt = 0;  // federal exemptions
    count nstexempt = 0;   // state exemptions
    count ncityexempt = 0; // city exemptions
    QDate birthdate = zeroDate(); // date of birth; year before 1900 = not entered
    flag selvel = 0;              // 457 plan selected
    flag selroth457 = 0;          // Roth 457 selected
    flag sel401k = 0;             // pre-tax 401(k) selected
    flag sel403b = 0;             // 403(b) selected
    flag selroth = 0;             // Roth 401(k) selected
    QString selplan;              // "1"/"0" x5: 457, 401(k), Roth 401(k), 403(b), Roth 457

    // --- Plan values: current and desired (trailing 1) ---
    double velrate = 0, velrate1 = 0;         // 457 percent
    double velamt = 0, velamt1 = 0;           // 457 amount
    double roth457rate = 0, roth457rate1 = 0; // Roth 457 percent
    double roth457amt = 0, roth457amt1 = 0;   // Roth 457 amount
    double rate401k = 0, rate401k1 = 0;       // pre-tax 401(k) percent
    double amt401k = 0, amt401k1 = 0;         // pre-tax 401(k) amount
    double rothrate = 0, rothrate1 = 0;       // Roth 401(k) percent
    double rothamt = 0, rothamt1 = 0;         // Roth 401(k) amount
    double amt403b = 0;                       // 403(b) amount (one value)

    // --- Limits and reference values, read from the database ---
    double maxamt = 0;      // annual plan maximum below 50 (annual)
    double maxover50 = 0;   // annual plan maximum at 50 and over (annual)
    double maxlimit = 0;    // annual maximum in force (annual)
    double maxamt3 = 0;     // combined 401(k) and 403(b) maximum (annual)
    count taxyear = 0;      // tax year of the tables
    double commutegoal = 0; // commuter benefit limit (annual)
    float amtslack = 0.2f;  // tolerance added to annual maximums and the 5,000 goal

    // --- Computed results of the pay engine ---
    double gross = 0;                   // gross pay per pay period
    double adjgross = 0;                // current federal taxable pay
    double newgross = 0;                // desired federal taxable pay
    double flexamt = 0;                 // health + dovra + hcfsa
    double fica_med = 0;                // current FICA and Medicare
    double newfica = 0;                 // desired FICA and Medicare
    double ficarate = 0;                // FICA and Medicare rate of the last computation (percent)
    double oldtax = 0, newtax = 0;      // total income tax, current and desired
    double oldnet = 0, newnet = 0;      // net pay, current and desired
    double wkvelamt = 0, wkvelamt1 = 0; // plan amounts as computed, for worksheet/report
    double wkroth457amt = 0, wkroth457amt1 = 0;
    double wkamt401k = 0, wkamt401k1 = 0;
    double wkrothamt = 0, wkrothamt1 = 0;
    double wkamt403b = 0;
    double totdefer = 0, totdefer1 = 0; // sum of the four percentage plans' amounts

    // --- Worksheet texts ---
    QString qchar = QStringLiteral("\""); // the double-quote character
    QString findcrit;                     // last tax lookup, described
    std::array<QString, 4> plantitle;     // worksheet row titles
    QString notitle;                      // always empty
    QString incword = QStringLiteral("increased");
    QString decword = QStringLiteral("decreased");
    QString ficamsg; // the FICA note

    // --- Catch-up state ---
    count nwhichnew = 0;             // 0 from menu, 2 from the comparison worksheet
    flag zornext = 0;                // 1 once the catch-up comparison worksheet was reached
    flag zordone = 0;                // 1 once a schedule was made
    QString empclass;                // "U", "M", "C" or ""
    QString zormsg;                  // last eligibility message
    count zorstatus = 0;             // 0 first election, 1 earlier and eligible, 2 not eligible
    count zorstartyr = 0;            // initial catch-up year
    double zortotal = 0;             // underutilized contributions (total)
    double zorcontrib = 0;           // catch-up total wished (total)
    count zorcount = 0;              // number of catch-up deductions
    double zorperamt = 0;            // catch-up amount per pay period
    QDate zorstartdate = zeroDate(); // first catch-up deduction date
    QDate basepaydate = zeroDate();  // pay date of the user's cycle from table paydate
    double zorsalary = 0;            // copy of annsalary (annual)
    count zorperiods = 0;            // copy of nperiods
    QDate zorbirth = zeroDate();     // copy of birthdate
    count curage = 0;                // current age in whole years
    count retireage = 0;             // expected retirement age

    // --- Projection state ---
    double nowvelamt = 0, now401kamt = 0, nowrothamt = 0,
           nowroth457amt = 0;         // deferral per pay period
    double nowtotamt = 0;             // their sum
    double curbal = 0;                // current account balance (total)
    QString ratelist;                 // rates, each followed by "%,"
    flag overannu = 0;                // projection amounts changed or capped
    count portindex = 0;              // sample portfolio shown
    double porttop = 0, portleft = 0; // where it is shown (twips)

    // --- Entry machinery ---
    QString popkind;           // kind key of the box being worked on
    QString prevkind;          // kind key of the previous box
    QString poptitle, popnote; // title and note the pop-ups show
    count planfocus = 0;       // 0 fresh, 1 salary asked/boxes left, 2 field before plans, 3 plans
    flag setupdone = 0;        // 1 once an entry page's gross pay box had the focus
    flag salchange = 0;        // 1 once the salary was changed on the entry page
    count overflag = 0;        // last deduction check: 0, 1 current too high, 2 desired too high
    flag chkonce = 0;          // guard of the projection's list checks
    double topvel = 0, toproth457 = 0, top401k = 0, top403b = 0,
           toproth = 0; // plan frame Tops (twips)

    // --- Page geometry (twips) ---
    count frmheight = 0, frmwidth = 0; // standard page size
    double mditop = 0, mdileft = 0;    // frame position at start-up

    // --- Messages and answers ---
    QString errmsg;    // text of the message and yes/no forms
    flag yesno = 0;    // yes/no answer: 1 yes, 0 no
    QString pensysmsg; // the pension-system question

    // Resets the paycheck inputs for a new comparison; everything not named stays.
    void clear_input();
    // Sets the FICA note shown by the pop-ups, the worksheet and the report.
    void set_ficanote();
    // Starts a fresh catch-up flow from the menu.
    void clear_zordone() { zordone = 0; }

    // True when a date of birth was entered.
    bool hasBirthdate() const { return birthdate.isValid() && birthdate.year() >= 1900; }
};
