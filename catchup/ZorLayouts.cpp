/*
 * Defines the control tables for three catch-up pages: the underutilized contribution entry page,
 * the schedule entry page and the schedule worksheet. It also holds the looks, fonts and colours
 * they share, the Next, Help and Close column that two of them use, the path to the bundled
 * pictures and the texts of the hover notes. Each table is a list of ControlSpec rows built with
 * chained setters. A row's name with its element index forms a control array that a page addresses
 * by name and index. Rows given .in(parent) are placed inside that parent, with their positions
 * counted from its corner.
 */
#include "catchup/ZorLayouts.h"
#include "ui/PageNames.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it runs from this file-scope function.
static void initCatchupArt()
{
    Q_INIT_RESOURCE(catchup);
}

QString catchup_picture(const QString &name)
{
    // A function-local static is initialised once, on the first call, so the resource is
    // registered before the first path is returned and never again.
    static const bool loaded = (initCatchupArt(), true);
    Q_UNUSED(loaded);
    // For example, "next" gives ":/catchup/art/next.png".
    return QStringLiteral(":/catchup/art/%1.png").arg(name);
}

namespace
{

// Title text and borders have their own names although they share a colour, so either can change
// alone.
const QColor kTitle(0, 0, 128);
const QColor kBorder(0, 0, 128);
const QColor kNote(255, 255, 192); // light yellow of the hover notes
const QColor kPanel(212, 208, 200);

const FontSpec kBold = arial(8.25, true);
const FontSpec kPlain = arial(8.25);
const FontSpec kTitleFont = arial(12, true);
const FontSpec kBox = arial(9.75);
const FontSpec kButton = arial(9, true);
const FontSpec kCell = arial(9);
const FontSpec kCellBold = arial(9, true);

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeftMid = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The looks the catch-up pages' rows share.
const RowLook kPageTitle{.font = kTitleFont, .fore = kTitle, .wordWrap = false};
// Single-line rows turn word wrap off; the hover notes and grid heads keep RowLook's default
// because their text runs over several lines.
const RowLook kBoldText{.font = kBold, .wordWrap = false};
const RowLook kPlainText{.font = kPlain, .wordWrap = false};
const RowLook kPlainFigure{.font = kPlain, .align = kRight, .wordWrap = false};
const RowLook kHoverNote{.font = kPlain, .back = kNote};
const RowLook kGridHead{.font = kBold, .align = Qt::AlignHCenter | Qt::AlignTop};
const RowLook kCellCentre{.font = kCell, .align = kCentre, .wordWrap = false};
const RowLook kCellLeft{.font = kCell, .align = kLeftMid, .wordWrap = false};
const RowLook kCellRight{.font = kCell, .align = kRight, .wordWrap = false};

// The navigation column with Next (a picture lying on a button without caption), Help and
// Close, as the earlier-years and schedule entry pages have it.
void next_help_close(QList<ControlSpec> &t, int tab)
{
    // The panel is element 0 of picnewmnu, so its children must name it through control_name to
    // match the .element(0) on the panel row.
    const QString p = control_name(QStringLiteral("picnewmnu"), 0);
    t << picture_row(QStringLiteral("picnewmnu"), 9840, 120, 1200, 1380).element(0).back(kPanel);
    // Next has no caption; the next picture placed over it carries the look, and the page handles
    // clicks on both.
    t << button_row(QStringLiteral("Cmdnewnext"), 45, 60, 1110, 375, {})
             .in(p)
             .tab(tab)
             .font(kButton);
    t << picture_row(QStringLiteral("picnext"), 360, 90, 480, 315,
                     catchup_picture(QStringLiteral("next")))
             .in(p);
    // Tab order continues from the caller's number: with 9, Next is 9, Help 10 and Close 11.
    t << button_row(QStringLiteral("cmdhelp"), 45, 500, 1110, 375, QStringLiteral("Help"))
             .in(p)
             .tab(tab + 1)
             .font(kButton);
    t << button_row(QStringLiteral("cmdclose"), 45, 940, 1110, 375, QStringLiteral("Close"))
             .in(p)
             .tab(tab + 2)
             .font(kButton);
}

} // namespace

QList<ControlSpec> frmzorcontr_controls()
{
    QList<ControlSpec> t;
    // The title takes element 3 of lblzor; other elements of the same array label the question,
    // the entry rows and the total.
    t << label_row(QStringLiteral("lblzor"), 360, 240, 8400, 360,
                   QStringLiteral("Calculate your total underutilized contributions for ZOR:"))
             .element(3)
             .look(kPageTitle);
    t << line_row(QStringLiteral("Line1"), 360, 660, 9000, 0);

    // The first-election question.
    const QString q = pages::frmzor;
    t << frame_row(q, 360, 840, 9000, 1140).look(kGreenFrame);
    t << label_row(QStringLiteral("lblzor"), 240, 300, 4200, 255,
                   QStringLiteral("Are you electing ZOR for the first time?"))
             .element(7)
             .in(q)
             .look(kBoldText);
    // Yes and No are elements 0 and 1 of one check array.
    t << check_row(QStringLiteral("chkzor"), 4560, 280, 900, 255, QStringLiteral("Yes"))
             .element(0)
             .in(q)
             .tab(0)
             .font(kBold);
    t << check_row(QStringLiteral("chkzor"), 5640, 280, 900, 255, QStringLiteral("No"))
             .element(1)
             .in(q)
             .tab(1)
             .font(kBold);
    // The commencement year caption and list start hidden.
    t << label_row(QStringLiteral("lblzoryr"), 240, 720, 3300, 255,
                   QStringLiteral("Initial ZOR commencement year:"))
             .in(q)
             .look(kBoldText)
             .visible(false);
    t << combo_row(QStringLiteral("cmbzoryr"), 4560, 680, 1200, 315)
             .in(q)
             .tab(2)
             .font(kBox)
             .visible(false);

    // The entry rows.
    const QString f = QStringLiteral("framtotal");
    t << frame_row(f, 360, 2160, 9000, 3840, QStringLiteral("Enter Information")).look(kGreenFrame);
    // Element 3 already belongs to the title, so the five caption rows take elements 0, 1, 2, 4
    // and 5.
    const int rows[] = {0, 1, 2, 4, 5};
    const char *const captions[] = {"1)  Catchup Year", "2)  Salary For Year",
                                    "3)  Maximum Contribution", "4)  Amount Contributed",
                                    "5)  Underutilized Contributions (#3-4)"};
    for (int i = 0; i < 5; ++i) {
        // Tops run 420, 960, 1500, 2040 and 2580, the same tops as the list and the four boxes
        // below; each caption and dot leader sits 30 lower.
        const int top = 420 + i * 540;
        t << label_row(QStringLiteral("lblzor"), 240, top + 30, 3180, 255,
                       QString::fromLatin1(captions[i]))
                 .element(rows[i])
                 .in(f)
                 .look(kBoldText);
        t << label_row(QStringLiteral("lbldot"), 3420, top + 30, 1260, 255,
                       QStringLiteral("..............................."))
                 .element(i)
                 .in(f)
                 .look(kPlainText);
    }
    // The catch-up year list accepts only its own entries.
    t << combo_row(QStringLiteral("cmbcatchyr"), 4740, 420, 1500, 315)
             .in(f)
             .tab(3)
             .font(kBox)
             .listOnly();
    // The two boxes given true are the maximum and the underutilized rows, 3 and 5; the salary and
    // contributed boxes get false.
    t << amount_box_row(QStringLiteral("txtsalary"), 4740, 960, 1500, false).in(f).tab(4);
    t << amount_box_row(QStringLiteral("txtmax"), 4740, 1500, 1500, true).in(f).tab(5);
    t << amount_box_row(QStringLiteral("txtcontr"), 4740, 2040, 1500, false).in(f).tab(6);
    t << amount_box_row(QStringLiteral("txtunder"), 4740, 2580, 1500, true).in(f).tab(7);
    // One tall label beside the boxes spans all five rows, from the year row down past the last
    // box.
    t << label_row(QStringLiteral("lblcomment"), 6480, 420, 2400, 2460)
             .in(f)
             .font(kPlain)
             .fore(kTitle);
    t << button_row(QStringLiteral("Cmdsave"), 4740, 3180, 1500, 375, QStringLiteral("OK"))
             .in(f)
             .tab(8)
             .font(kButton);
    // The arrow sits just left of OK and starts hidden.
    t << picture_row(QStringLiteral("picarrow"), 4260, 3210, 420, 315,
                     catchup_picture(QStringLiteral("arrow")))
             .in(f)
             .visible(false);

    // The total of the saved years.
    t << label_row(QStringLiteral("lblzor"), 360, 6300, 4260, 255,
                   QStringLiteral("Total amount of underutilized contributions:"))
             .element(12)
             .look(kBoldText);
    t << label_row(QStringLiteral("lblunder"), 4740, 6240, 1500, 315)
             .font(arial(9.75, true))
             .back(Qt::white)
             .align(kRight)
             .wordWrap(false);
    t << label_row(QStringLiteral("lblzormax"), 6360, 6300, 3000, 255, QStringLiteral("+"))
             .look(kPlainText);

    // Tab numbers 0 to 8 are taken by the question and the entry rows, so the navigation column
    // starts at 9.
    next_help_close(t, 9);
    return t;
}

QList<ControlSpec> frmzorsheet_controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lblzor"), 360, 240, 8400, 360,
                   QStringLiteral("Calculate your total ZOR underutilized contributions:"))
             .element(3)
             .look(kPageTitle);
    t << line_row(QStringLiteral("Line1"), 360, 660, 9000, 0);
    t << shape_row(QStringLiteral("Shape1"), 360, 840, 9000, 4560).fore(kBorder);

    // Captions at the left, a dollar sign and the figure at the right.
    constexpr int kCaptionLeft = 600, kCaptionWidth = 5640, kDollarLeft = 6300;
    constexpr int kBoxLeft = 6480, kBoxWidth = 1500;

    // Each caption sits 30 below its box's top, as at 1020 against 990, so their texts line up.
    t << label_row(QStringLiteral("lblzorunder"), kCaptionLeft, 1020, kCaptionWidth, 255,
                   QStringLiteral("Total amount of underutilized contributions:"))
             .look(kBoldText);
    // The three dollar signs are elements 2, 1 and 0 of Label1 from top to bottom.
    t << label_row(QStringLiteral("Label1"), kDollarLeft, 1020, 180, 255, QStringLiteral("$"))
             .element(2)
             .look(kBoldText);
    t << label_row(QStringLiteral("lblunder"), kBoxLeft, 990, kBoxWidth, 315)
             .font(arial(9.75, true))
             .align(kRight)
             .wordWrap(false);

    t << label_row(
             QStringLiteral("lblzor"), kCaptionLeft, 1500, kCaptionWidth, 255,
             QStringLiteral("Amount previously contributed to ZOR during your three year period:"))
             .element(13)
             .look(kBoldText);
    t << label_row(QStringLiteral("Label1"), kDollarLeft, 1500, 180, 255, QStringLiteral("$"))
             .element(1)
             .look(kBoldText);
    t << amount_box_row(QStringLiteral("txtalready"), kBoxLeft, 1470, kBoxWidth, false).tab(0);

    // Both parts of the commencement year row start hidden: the caption is element 0 and the value
    // is element 1.
    t << label_row(QStringLiteral("lblzoryr"), kCaptionLeft, 1980, kCaptionWidth, 255,
                   QStringLiteral("Initial ZOR commencement year:"))
             .element(0)
             .look(kBoldText)
             .visible(false);
    t << label_row(QStringLiteral("lblzoryr"), kBoxLeft, 1980, kBoxWidth, 255)
             .element(1)
             .look(kBoldText)
             .align(kRight)
             .visible(false);

    t << label_row(QStringLiteral("lblcontr"), kCaptionLeft, 2460, kCaptionWidth, 255,
                   QStringLiteral("Total amount you wish to contribute to ZOR:"))
             .look(kBoldText);
    t << label_row(QStringLiteral("Label1"), kDollarLeft, 2460, 180, 255, QStringLiteral("$"))
             .element(0)
             .look(kBoldText);
    t << amount_box_row(QStringLiteral("txtzortotal"), kBoxLeft, 2430, kBoxWidth, false).tab(1);

    // The retirement year, its list and the age it gives.
    const QString fr = control_name(QStringLiteral("Frame1"), 0);
    t << frame_row(QStringLiteral("Frame1"), kCaptionLeft, 2880, 5640, 660,
                   QStringLiteral("The year you plan to retire"))
             .element(0)
             .look(kGreenFrame);
    t << combo_row(QStringLiteral("cmbretire"), 240, 260, 1200, 315)
             .in(fr)
             .tab(2)
             .font(kBox)
             .listOnly();
    t << label_row(QStringLiteral("Label5"), 1800, 300, 900, 255, QStringLiteral("At age:"))
             .in(fr)
             .look(kBoldText);
    t << label_row(QStringLiteral("age"), 2760, 300, 600, 255).in(fr).look(kBoldText);

    t << label_row(QStringLiteral("lblzorstart"), kCaptionLeft, 3780, kCaptionWidth, 255,
                   QStringLiteral("ZOR deduction commencement date:   "))
             .look(kBoldText);
    // Unlike the retirement list, the start date and pay period lists do not take the list-only
    // setting.
    t << combo_row(QStringLiteral("cmbzorstart"), kBoxLeft, 3750, kBoxWidth, 315).tab(3).font(kBox);
    t << label_row(QStringLiteral("lblpayper"), kCaptionLeft, 4260, kCaptionWidth, 255,
                   QStringLiteral("Total # of pay periods you wish to participate in ZOR:"))
             .look(kBoldText);
    t << combo_row(QStringLiteral("cmbpayperiod"), kBoxLeft, 4230, kBoxWidth, 315)
             .tab(4)
             .font(kBox);

    // A second border encloses the amount-per-pay-period row.
    t << shape_row(QStringLiteral("Shape2"), 480, 4680, 8760, 480).fore(kBorder);
    t << label_row(QStringLiteral("lblzor"), kCaptionLeft, 4800, kCaptionWidth, 255,
                   QStringLiteral("Exact dollar amount you wish to contribute to ZOR/payperiod:"))
             .element(1)
             .look(kBoldText);
    t << amount_box_row(QStringLiteral("txtzoramt"), kBoxLeft, 4770, kBoxWidth, false).tab(5);

    // The five entry controls take tabs 0 to 4 and the amount box takes 5, so Next is 6, Help 7
    // and Close 8.
    next_help_close(t, 6);

    // The hover notes, each just below its label. A note's runs of blanks end its lines, so
    // each note is as wide as its longest line and no wider: a wider note would pull the word
    // after the blanks up onto the line before.
    const char *const notes[] = {"lblunderpop", "lblcontrpop", "lblstartpop", "lblpaypop"};
    // Each note starts 15 below its label's bottom edge: 1020 plus 255 is 1275, and the note
    // starts at 1290; the same holds for 2460, 3780 and 4260.
    const int tops[] = {1290, 2730, 4050, 4530};
    const int widths[] = {6150, 3750, 4500, 5025};
    const int heights[] = {660, 480, 660, 1140};
    for (int i = 0; i < 4; ++i)
        t << label_row(QString::fromLatin1(notes[i]), kCaptionLeft + 240, tops[i], widths[i],
                       heights[i], zorsheet_note(i + 1))
                 .look(kHoverNote)
                 .visible(false);
    return t;
}

QList<ControlSpec> frmzorsheet1_controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("Label2"), 360, 240, 6000, 360,
                   QStringLiteral("ZOR Contribution Schedule:  "))
             .element(0)
             .look(kPageTitle);
    t << label_row(QStringLiteral("Label2"), 360, 840, 2100, 255,
                   QStringLiteral("First deduction date:"))
             .element(1)
             .look(kBoldText);
    t << label_row(QStringLiteral("lblstart"), 2520, 840, 1500, 255).look(kBoldText);

    // The grid: heads, three year rows (each with a line for a cut last deduction), totals.
    constexpr int kYear = 480, kNumber = 1380, kTimes = 2880, kAmount = 4740, kTotal = 6300;
    // The grid border runs from 1440 down 3780 to 5220, where the totals border starts; the two
    // column rules below span the same height.
    t << shape_row(QStringLiteral("Shape1"), 360, 1440, 7800, 3780).fore(kBorder);
    t << label_row(QStringLiteral("Label2"), kYear, 1560, 780, 720, QStringLiteral("Year"))
             .element(3)
             .look(kGridHead);
    t << label_row(QStringLiteral("Label2"), kNumber, 1560, 1380, 720,
                   QStringLiteral("Number of deductions per year "))
             .element(2)
             .look(kGridHead);
    t << label_row(QStringLiteral("Label2"), kTimes, 1560, 3300, 720,
                   QStringLiteral("Each deduction amount"))
             .element(4)
             .look(kGridHead);
    t << label_row(QStringLiteral("Label2"), kTotal, 1560, 1740, 720,
                   QStringLiteral("Total  deduction amount for the year"))
             .element(5)
             .look(kGridHead);
    // The rule under the heads ends on the frame's right edge, not a pixel beyond it.
    t << line_row(QStringLiteral("Line1"), 360, 2460, 7800 - 15, 0);
    t << line_row(QStringLiteral("Line2"), 1320, 1440, 0, 3780);
    t << line_row(QStringLiteral("Line3"), 6180, 1440, 0, 3780);
    t << shape_row(QStringLiteral("Shape2"), 360, 5220, 7800, 420).fore(kBorder);

    for (int j = 0; j < 3; ++j) {
        // Year rows start at 2760, 3600 and 4440, and the second line of each sits 300 lower. The
        // last one ends at 4995, inside the grid.
        const int top = 2760 + 840 * j;
        t << label_row(QStringLiteral("lblzoryear"), kYear, top, 780, 255)
                 .element(j)
                 .look(kCellCentre);
        t << label_row(QStringLiteral("lblnumber"), kNumber, top, 1380, 255)
                 .element(j)
                 .look(kCellCentre);
        t << label_row(QStringLiteral("lbltimes"), kTimes, top, 1800, 255)
                 .element(j)
                 .look(kCellLeft);
        t << label_row(QStringLiteral("lblamount"), kAmount, top, 1320, 255)
                 .element(j)
                 .look(kCellRight);
        t << label_row(QStringLiteral("lbltotal"), kTotal, top, 1740, 255)
                 .element(j)
                 .look(kCellRight);
        // Second lines take elements j + 3, so the six lbltimes and lblamount elements match the
        // six the page fills.
        t << label_row(QStringLiteral("lbltimes"), kTimes, top + 300, 1800, 255)
                 .element(j + 3)
                 .look(kCellLeft);
        t << label_row(QStringLiteral("lblamount"), kAmount, top + 300, 1320, 255)
                 .element(j + 3)
                 .look(kCellRight);
    }
    t << label_row(QStringLiteral("Label2"), kYear, 5310, 780, 255, QStringLiteral("Total:"))
             .element(6)
             .font(kBold)
             .align(kLeftMid)
             .wordWrap(false);
    // The totals row is element 3 of lblnumber and lbltotal, after the three year rows.
    t << label_row(QStringLiteral("lblnumber"), kNumber, 5310, 1380, 255)
             .element(3)
             .font(kCellBold)
             .align(kCentre)
             .wordWrap(false);
    t << label_row(QStringLiteral("lbltotal"), kTotal, 5310, 1740, 255)
             .element(3)
             .font(kCellBold)
             .align(kRight)
             .wordWrap(false);

    // The limits note.
    const char *const notes[] = {"Note:", "", "Year:", "Amount:"};
    const int noteLeft[] = {360, 1080, 1080, 1080};
    const int noteTop[] = {5880, 5880, 6180, 6480};
    const int noteWidth[] = {660, 6600, 1080, 1080};
    for (int i = 0; i < 4; ++i)
        t << label_row(QStringLiteral("note"), noteLeft[i], noteTop[i], noteWidth[i], 255,
                       QString::fromLatin1(notes[i]))
                 .element(i)
                 .look(kBoldText)
                 .visible(false);
    for (int i = 0; i < 3; ++i) {
        // The three limit columns stand 1440 apart, at 2280, 3720 and 5160, with years on the Year
        // line and amounts on the Amount line.
        t << label_row(QStringLiteral("Lbl8000y"), 2280 + i * 1440, 6180, 1320, 255)
                 .element(i)
                 .look(kPlainFigure)
                 .visible(false);
        t << label_row(QStringLiteral("Lbl8000a"), 2280 + i * 1440, 6480, 1320, 255)
                 .element(i)
                 .look(kPlainFigure)
                 .visible(false);
    }

    // The buttons: Previous, Next (on the paycheck route only), Print, Help, Close. Their tops
    // and the panel's height are set when the page loads.
    const QString p = QStringLiteral("picnewmnu");
    // This panel is named without an element, so its children refer to it by the plain name.
    t << picture_row(p, 8280, 3360, 1200, 2100).back(kPanel);
    t << button_row(QStringLiteral("Cmdperv"), 45, 80, 1110, 375, {}).in(p).tab(0).font(kButton);
    t << picture_row(QStringLiteral("picprev"), 360, 110, 480, 315,
                     catchup_picture(QStringLiteral("prev")))
             .in(p);
    // Next shares the top of 540 with Print and starts hidden; the page moves Print, Help and
    // Close down and resizes the panel when Next is shown.
    t << button_row(QStringLiteral("cmdnewsheet"), 45, 540, 1110, 375, {})
             .in(p)
             .tab(1)
             .font(kButton)
             .visible(false);
    t << picture_row(QStringLiteral("picnext"), 360, 570, 480, 315,
                     catchup_picture(QStringLiteral("next")))
             .in(p)
             .visible(false);
    t << button_row(QStringLiteral("Cmdprint"), 45, 540, 1110, 375, QStringLiteral("Print"))
             .in(p)
             .tab(2)
             .font(kButton);
    t << button_row(QStringLiteral("cmdhelp"), 45, 1000, 1110, 375, QStringLiteral("Help"))
             .in(p)
             .tab(3)
             .font(kButton);
    t << button_row(QStringLiteral("cmdclose"), 45, 1420, 1110, 375, QStringLiteral("Close"))
             .in(p)
             .tab(4)
             .font(kButton);
    return t;
}

QString zorsheet_note(int n)
{
    // Note 1 belongs to the underutilized total, 2 to the total to contribute, 3 to the start date
    // and 4 to the pay periods; any other number gives an empty string.
    switch (n) {
    case 1:
        return QStringLiteral(
            " This amount represents the maximum amount you may contribute to ZOR over a         "
            "three-year period, based on the information you provided on the previous  screen.");
    case 2:
        return QStringLiteral(" You may change this amount by entering a new      dollar amount.");
    case 3:
        return QStringLiteral(
            " Please select a paydate from the pull down menu.  ZOR            deductions will "
            "commence within 30 days of receipt of your      completed ZOR Form by the Plan's "
            "Administrative Office.");
    case 4:
        return QStringLiteral(
            " This number is dependent on the \"ZOR deduction commencement  date\" and represents "
            "the maximum number of payperiods you        may participate in ZOR.  ZOR may be used "
            "for a maximum of          three consecutive calendar years.  You may decrease the   "
            "          number of deductions by using the pull down menu.");
    default:
        return QString();
    }
}
