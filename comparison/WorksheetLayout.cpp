/*
 * Lays out the worksheet pages as a list of ControlSpec: titles, value labels, rules, hover notes
 * and the button panel, for the plain page or the catch-up page. Rows are written at the plain
 * page's positions into a Table, which shifts each one by the catch-up offset. The buttons are
 * added after the table's controls are taken, so each page places them directly. A running top
 * moves down by fixed steps, so inserting a row moves every later row. Label names and element
 * indexes must match those that worksheet_captions writes.
 */
#include "comparison/WorksheetLayout.h"

#include <QtGlobal>

static void initComparisonArt()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this global-scope helper.
    Q_INIT_RESOURCE(comparison);
}

QString comparison_picture(const QString &name)
{
    // The function-local static registers the resources once, on the first picture requested,
    // before any path is used.
    static const bool loaded = (initComparisonArt(), true);
    Q_UNUSED(loaded);
    // Example: "prev" gives ":/comparison/art/prev.png" inside the registered resource.
    return QStringLiteral(":/comparison/art/%1.png").arg(name);
}

namespace
{

const QColor kTitleBlue(0, 0, 128);
const QColor kNoteBack(255, 255, 192); // light yellow
const QColor kNoteText(128, 0, 0);     // dark red
const QColor kPanel(212, 208, 200);
const QColor kStar(192, 0, 0);

const FontSpec kTitleFont = arial(12, true);
const FontSpec kHead = arial(8.25, true);
const FontSpec kValue = arial(9);
const FontSpec kNoteFont = arial(8);
// A fixed-width font, so the flex captions padded to 50 characters line up their amounts.
const FontSpec kHoverFont{QStringLiteral("Courier New"), 8};
const FontSpec kButton = arial(9, true);

// Amounts align right, so figures of different widths end at the same place.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;

// The looks the worksheet's rows share.
const RowLook kRowTitle{.font = kHead, .wordWrap = false};
const RowLook kColumnHead{.font = kHead, .fore = kTitleBlue, .align = kCentre, .wordWrap = false};
const RowLook kAmount{.font = kValue, .align = kRight, .wordWrap = false};
const RowLook kFigure{.font = kValue, .wordWrap = false}; // rates and the difference words
const RowLook kTotal{.font = kHead, .align = kRight, .wordWrap = false};
// Hover notes get their own colours, since they are drawn over other rows.
const RowLook kHoverNote{
    .font = kHoverFont, .fore = kNoteText, .back = kNoteBack, .wordWrap = false};

// Columns of both sections (plain page; the catch-up page moves them left by `dx`).
constexpr int kTitleLeft = 240, kTitleWidth = 2820;
// lblveldeferral spans from kTitleLeft to kPlanTitleLeft, so the plan titles start right after it.
constexpr int kPlanTitleLeft = 1380, kPlanTitleWidth = 1680;
// The current columns reuse kAmountWidth and kRateWidth.
constexpr int kProjLeft = 3120, kAmountWidth = 1380;
constexpr int kProjRateLeft = 4560, kRateWidth = 760;
constexpr int kCurLeft = 5400;
constexpr int kCurRateLeft = 6840;
constexpr int kDiffWordLeft = 7740, kDiffWordWidth = 900;
constexpr int kDiffAmountLeft = 8640, kDiffAmountWidth = 1120;
// kRowStep spaces the upper rows; kLineStep spaces the two lines of a lower row, with no gap
// between them.
constexpr int kRowHeight = 240, kRowStep = 255, kLineStep = 240;

// The rows of the two sections, written in the plain page's places; the catch-up page moves
// every one of them by (dx, dy).
class Table
{
  public:
    Table(int dx, int dy) : m_dx(dx), m_dy(dy) {}

    // Converts the row to a ControlSpec copy and shifts it, leaving the caller's row untouched;
    // returns the table so rows can be chained.
    Table &operator<<(const Row &row)
    {
        ControlSpec s = row;
        s.left += m_dx;
        s.top += m_dy;
        m_controls << s;
        return *this;
    }

    // Returns a copy, so controls added to the result later are not shifted.
    QList<ControlSpec> controls() const { return m_controls; }

  private:
    int m_dx, m_dy;
    QList<ControlSpec> m_controls;
};

} // namespace

QList<ControlSpec> worksheet_controls(bool catchUp)
{
    // The catch-up page stands a little further left and up.
    const int dx = catchUp ? -120 : 0;
    // Example: the gross row at top 840 on the plain page stands at 780 on the catch-up page, and
    // its projected amount at 3000 instead of 3120.
    const int dy = catchUp ? -60 : 0;
    Table t(dx, dy);

    // --- Upper section ---
    t << label_row(QStringLiteral("lblnewtitle"), kTitleLeft, 120, 7240, 360,
                   QStringLiteral("Paycheck Comparison Worksheet"))
             .font(kTitleFont)
             .align(kCentre)
             .fore(kTitleBlue)
             .wordWrap(false);
    // The column head spans the amount and rate columns plus 60: 1380 + 760 + 60 = 2200.
    t << label_row(QStringLiteral("lbldesired"), kProjLeft, 540, kAmountWidth + kRateWidth + 60,
                   kRowHeight,
                   catchUp ? QStringLiteral("Projected Paycheck") : QStringLiteral("Projected"))
             .look(kColumnHead);
    t << label_row(QStringLiteral("lblcurrent"), kCurLeft, 540, kAmountWidth + kRateWidth + 60,
                   kRowHeight,
                   catchUp ? QStringLiteral("Current Paycheck ") : QStringLiteral("Current"))
             .look(kColumnHead);

    // top is the running row position: gross 840, pension 1095, commute 1350, flex 1605.
    int top = 840;
    // A row's two figures: the projected paycheck's (element 1) and the current one's (0).
    auto values = [&](const QString &value) {
        // The lambda captures top by reference, so it uses the row position current at each call;
        // call it before top moves on.
        t << label_row(value, kProjLeft, top, kAmountWidth, kRowHeight).element(1).look(kAmount);
        t << label_row(value, kCurLeft, top, kAmountWidth, kRowHeight).element(0).look(kAmount);
    };

    // lblnewsheet is one label array for all the row captions; its element numbers do not follow
    // row order.
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Gross Income:"))
             .element(0)
             .look(kRowTitle);
    values(QStringLiteral("lblnewitem"));
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Pension:"))
             .element(1)
             .look(kRowTitle);
    values(QStringLiteral("lblpension"));
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Commute Benefit:"))
             .element(3)
             .look(kRowTitle);
    values(QStringLiteral("lblcommute"));
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Flexible Spending Deductions:"))
             .element(2)
             .look(kRowTitle);
    values(QStringLiteral("lblflex"));
    // flexTop anchors the flex hover notes, which are placed below this row.
    const int flexTop = top;
    top += kRowStep;

    // Pre-tax rows A, B, C.
    t << label_row(QStringLiteral("lblveldeferral"), kTitleLeft, top, kPlanTitleLeft - kTitleLeft,
                   kRowHeight, QStringLiteral("VEL Deferral:"))
             .element(0)
             .look(kRowTitle);
    // Must match titleIndex and amountIndex in worksheet_captions; row C, amount index 4, has no
    // rate labels.
    const int planTitle[3] = {0, 1, 6}, planAmount[3] = {0, 1, 4};
    for (int r = 0; r < 3; ++r) {
        t << label_row(QStringLiteral("lblplan"), kPlanTitleLeft, top, kPlanTitleWidth, kRowHeight)
                 .element(planTitle[r])
                 .look(kRowTitle);
        t << label_row(QStringLiteral("lblveld"), kProjLeft, top, kAmountWidth, kRowHeight)
                 .element(planAmount[r])
                 .look(kAmount);
        if (r < 2)
            t << label_row(QStringLiteral("lblveldrate"), kProjRateLeft, top, kRateWidth,
                           kRowHeight)
                     .element(planAmount[r])
                     .look(kFigure);
        t << label_row(QStringLiteral("lblvelc"), kCurLeft, top, kAmountWidth, kRowHeight)
                 .element(planAmount[r])
                 .look(kAmount);
        if (r < 2)
            t << label_row(QStringLiteral("lblvelcrate"), kCurRateLeft, top, kRateWidth, kRowHeight)
                     .element(planAmount[r])
                     .look(kFigure);
        top += kRowStep;
    }
    // The catch-up row sits between row C and adjusted gross, so on that page every later row
    // moves down by kRowStep.
    if (catchUp) {
        t << label_row(QStringLiteral("lblzor"), kPlanTitleLeft, top, kPlanTitleWidth + 60,
                       kRowHeight)
                 .look(kRowTitle);
        t << label_row(QStringLiteral("lblzord"), kProjLeft, top, kAmountWidth, kRowHeight)
                 .element(0)
                 .look(kAmount);
        t << label_row(QStringLiteral("lblzorc"), kCurLeft, top, kAmountWidth, kRowHeight)
                 .element(0)
                 .look(kAmount);
        top += kRowStep;
    }

    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Adjust Gross Income:"))
             .element(4)
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblnewgross"), kProjLeft, top, kAmountWidth, kRowHeight)
             .look(kAmount);
    t << label_row(QStringLiteral("lbladjgross"), kCurLeft, top, kAmountWidth, kRowHeight)
             .look(kAmount);
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Estimated Income Tax:"))
             .element(5)
             .look(kRowTitle);
    values(QStringLiteral("lbltax"));
    // taxTop anchors the tax hover notes; on the plain page it is 2880.
    const int taxTop = top;
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("FICA and  Medicare Deductions:"))
             .element(6)
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblficamed"), kProjLeft, top, kAmountWidth, kRowHeight)
             .element(1)
             .look(kAmount);
    // Narrow star places for the FICA marks: element 4 beside the projected amount and 2 beside
    // the current one, as worksheet_captions writes them.
    t << label_row(QStringLiteral("lblficamed"), kProjRateLeft, top, 200, kRowHeight)
             .element(4)
             .look(kRowTitle)
             .fore(kStar);
    t << label_row(QStringLiteral("lblficamed"), kCurLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kAmount);
    t << label_row(QStringLiteral("lblficamed"), kCurRateLeft, top, 200, kRowHeight)
             .element(2)
             .look(kRowTitle)
             .fore(kStar);
    // ficaTop anchors the FICA note to the right.
    const int ficaTop = top;
    top += kRowStep;
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Other Deductions:"))
             .element(7)
             .look(kRowTitle);
    values(QStringLiteral("lblpost"));
    top += kRowStep;

    // Roth rows.
    t << label_row(QStringLiteral("lblveldeferral"), kTitleLeft, top, kPlanTitleLeft - kTitleLeft,
                   kRowHeight, QStringLiteral("VEL Deferral:"))
             .element(1)
             .look(kRowTitle);
    // The upper Roth rows use element 0; the lower rows use element 1 of the same names.
    t << label_row(QStringLiteral("lblroth457"), kPlanTitleLeft, top, kPlanTitleWidth, kRowHeight,
                   QStringLiteral("Roth 457"))
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblroth457d"), kProjLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kAmount);
    t << label_row(QStringLiteral("lblroth457drate"), kProjRateLeft, top, kRateWidth, kRowHeight)
             .element(0)
             .look(kFigure);
    t << label_row(QStringLiteral("lblroth457c"), kCurLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kAmount);
    t << label_row(QStringLiteral("lblroth457crate"), kCurRateLeft, top, kRateWidth, kRowHeight)
             .element(0)
             .look(kFigure);
    top += kRowStep;
    t << label_row(QStringLiteral("lblroth"), kPlanTitleLeft, top, kPlanTitleWidth, kRowHeight,
                   catchUp ? QStringLiteral("Roth 401(k)") : QStringLiteral("Roth 401k"))
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblrothd"), kProjLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kAmount);
    t << label_row(QStringLiteral("lblrothdrate"), kProjRateLeft, top, kRateWidth, kRowHeight)
             .element(0)
             .look(kFigure);
    t << label_row(QStringLiteral("lblrothc"), kCurLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kAmount);
    t << label_row(QStringLiteral("lblrothcrate"), kCurRateLeft, top, kRateWidth, kRowHeight)
             .element(0)
             .look(kFigure);
    top += kRowStep;

    // The net pay row, under a rule.
    t << line_row(QStringLiteral("linnet"), kProjLeft, top - 8,
                  kCurRateLeft + kRateWidth - kProjLeft, 0);
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral("Net Pay:"))
             .element(8)
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblnet"), kProjLeft, top, kAmountWidth, kRowHeight)
             .element(1)
             .look(kTotal);
    t << label_row(QStringLiteral("lblnet"), kCurLeft, top, kAmountWidth, kRowHeight)
             .element(0)
             .look(kTotal);
    top += kRowStep;

    // The FICA note, to the right of the upper section.
    const int noteLeft = kCurRateLeft + kRateWidth + 140;
    // Worked: noteLeft = 6840 + 760 + 140 = 7740, and the note starts two rows above the FICA row.
    // On the plain page it is 12240 - 7740 = 4500 wide. On the catch-up page it starts at 7620
    // after the shift and is 9880 - 7620 = 2260 wide, so it ends at 9880.
    t << label_row(QStringLiteral("lblficamed"), noteLeft, ficaTop - 2 * kRowStep,
                   catchUp ? 9880 - (noteLeft + dx) : 12240 - noteLeft, 1500)
             .element(3)
             .font(kNoteFont)
             .fore(kNoteText);

    // --- Lower section ---
    top += 180;
    // The lower section starts 180 below the net row; its column heads are elements 13, 15 and 16
    // of lblnewsheet.
    t << label_row(QStringLiteral("lblnewsheet"), kProjLeft, top, kAmountWidth, kRowHeight,
                   QStringLiteral("Desired"))
             .element(13)
             .look(kTotal)
             .fore(kTitleBlue);
    t << label_row(QStringLiteral("lblnewsheet"), kCurLeft, top, kAmountWidth, kRowHeight,
                   QStringLiteral("Current"))
             .element(15)
             .look(kTotal)
             .fore(kTitleBlue);
    t << label_row(QStringLiteral("lblnewsheet"), kDiffWordLeft, top,
                   kDiffWordWidth + kDiffAmountWidth, kRowHeight, QStringLiteral("Difference"))
             .element(16)
             .look(kColumnHead);
    // An extra 30 separates the heads from the first two-line row.
    top += kRowStep + 30;

    // Two-line rows: the first line carries the title and the amounts, the second the
    // percentages; the difference column has the word on both lines.
    struct Lower {
        QString title1, title2; // label name + index of each line's title
        int title1Index, title2Index;
        QString proj, projRate, cur, curRate;
        int amountIndex; // index of the amount and rate labels (-1 none)
        QString word;    // difference word label (index 0 and 1)
        QString diffAmount, diffRate;
        int diffIndex; // index of the difference amount and rate labels (-1 none)
    };
    // The pre-tax rows use lblplan 2 to 5 and lblveld 2 and 3. The Roth rows use element 1, since
    // their upper row holds 0, and have single, unindexed difference labels (-1).
    const QList<Lower> lowers = {
        {QStringLiteral("lblplan"), QStringLiteral("lblplan"), 2, 4, QStringLiteral("lblveld"),
         QStringLiteral("lblveldrate"), QStringLiteral("lblvelc"), QStringLiteral("lblvelcrate"), 2,
         QStringLiteral("lblincr0"), QStringLiteral("lblincramt"), QStringLiteral("lblincrate"), 0},
        {QStringLiteral("lblplan"), QStringLiteral("lblplan"), 3, 5, QStringLiteral("lblveld"),
         QStringLiteral("lblveldrate"), QStringLiteral("lblvelc"), QStringLiteral("lblvelcrate"), 3,
         QStringLiteral("lblincr1"), QStringLiteral("lblincramt"), QStringLiteral("lblincrate"), 1},
        {QStringLiteral("lblrothnote"), QStringLiteral("lblrothnote"), 0, 1,
         QStringLiteral("lblrothd"), QStringLiteral("lblrothdrate"), QStringLiteral("lblrothc"),
         QStringLiteral("lblrothcrate"), 1, QStringLiteral("lblincroth"),
         QStringLiteral("lblincrothamt"), QStringLiteral("lblincrothrate"), -1},
        {QStringLiteral("lblroth457note"), QStringLiteral("lblroth457note"), 0, 1,
         QStringLiteral("lblroth457d"), QStringLiteral("lblroth457drate"),
         QStringLiteral("lblroth457c"), QStringLiteral("lblroth457crate"), 1,
         QStringLiteral("lblincroth457"), QStringLiteral("lblincroth457amt"),
         QStringLiteral("lblincroth457rate"), -1},
    };
    for (const Lower &l : lowers) {
        // The rate labels sit on the second line in the amount columns, at the amount width.
        const int line2 = top + kLineStep;
        t << label_row(l.title1, kTitleLeft, top, kTitleWidth, kRowHeight)
                 .element(l.title1Index)
                 .look(kRowTitle);
        t << label_row(l.title2, kTitleLeft, line2, kTitleWidth, kRowHeight)
                 .element(l.title2Index)
                 .look(kRowTitle);
        t << label_row(l.proj, kProjLeft, top, kAmountWidth, kRowHeight)
                 .element(l.amountIndex)
                 .look(kAmount);
        t << label_row(l.projRate, kProjLeft, line2, kAmountWidth, kRowHeight)
                 .element(l.amountIndex)
                 .look(kAmount);
        t << label_row(l.cur, kCurLeft, top, kAmountWidth, kRowHeight)
                 .element(l.amountIndex)
                 .look(kAmount);
        t << label_row(l.curRate, kCurLeft, line2, kAmountWidth, kRowHeight)
                 .element(l.amountIndex)
                 .look(kAmount);
        t << label_row(l.word, kDiffWordLeft, top, kDiffWordWidth, kRowHeight)
                 .element(0)
                 .look(kFigure);
        t << label_row(l.word, kDiffWordLeft, line2, kDiffWordWidth, kRowHeight)
                 .element(1)
                 .look(kFigure);
        t << label_row(l.diffAmount, kDiffAmountLeft, top, kDiffAmountWidth, kRowHeight)
                 .element(l.diffIndex)
                 .look(kAmount);
        t << label_row(l.diffRate, kDiffAmountLeft, line2, kDiffAmountWidth, kRowHeight)
                 .element(l.diffIndex)
                 .look(kAmount);
        // Each two-line row takes 2 × 240 + 30 = 510, so the four rows take 2040.
        top += 2 * kLineStep + 30;
    }
    // On the catch-up page a one-line catch-up row follows, using element 1 of lblzord and lblzorc
    // and unindexed difference labels.
    if (catchUp) {
        t << label_row(QStringLiteral("lblzornote"), kTitleLeft, top, kTitleWidth, kRowHeight)
                 .look(kRowTitle);
        t << label_row(QStringLiteral("lblzord"), kProjLeft, top, kAmountWidth, kRowHeight)
                 .element(1)
                 .look(kAmount);
        t << label_row(QStringLiteral("lblzorc"), kCurLeft, top, kAmountWidth, kRowHeight)
                 .element(1)
                 .look(kAmount);
        t << label_row(QStringLiteral("lblinczor"), kDiffWordLeft, top, kDiffWordWidth, kRowHeight)
                 .look(kFigure);
        t << label_row(QStringLiteral("lblinczoramt"), kDiffAmountLeft, top, kDiffAmountWidth,
                       kRowHeight)
                 .look(kAmount);
        // One line plus a 30 gap: 270.
        top += kLineStep + 30;
    }
    // The rule runs from the projected column to the end of the difference amount: 8640 + 1120 -
    // 3120 = 6640 wide.
    t << line_row(QStringLiteral("linnetdif"), kProjLeft, top - 8,
                  kDiffAmountLeft + kDiffAmountWidth - kProjLeft, 0);
    t << label_row(QStringLiteral("lblnewsheet"), kTitleLeft, top, kTitleWidth, kRowHeight,
                   QStringLiteral(" Your Net Pay"))
             .element(14)
             .look(kRowTitle);
    // The lower net labels are elements 3 and 2 of lblnet, after the upper row's 1 and 0.
    t << label_row(QStringLiteral("lblnet"), kProjLeft, top, kAmountWidth, kRowHeight)
             .element(3)
             .look(kTotal);
    t << label_row(QStringLiteral("lblnet"), kCurLeft, top, kAmountWidth, kRowHeight)
             .element(2)
             .look(kTotal);
    t << label_row(QStringLiteral("lblnetdif"), kDiffWordLeft, top, kDiffWordWidth, kRowHeight)
             .look(kRowTitle);
    t << label_row(QStringLiteral("lblnetdifamt"), kDiffAmountLeft, top, kDiffAmountWidth,
                   kRowHeight)
             .look(kTotal);

    // --- Hover notes, hidden until the pointer rests on their value; drawn over the rows ---
    for (int j = 0; j < 3; ++j) {
        t << label_row(QStringLiteral("lbltax1"), kProjLeft, taxTop + kRowStep + j * 225, 3060, 225)
                 .element(j)
                 .look(kHoverNote)
                 .visible(false);
        t << label_row(QStringLiteral("lbltax0"), kCurLeft, taxTop + kRowStep + j * 225, 3060, 225)
                 .element(j)
                 .look(kHoverNote)
                 .visible(false);
        // The flex notes start one row below the flex row, over the plan rows, and are 6000 wide
        // from the plan-title column.
        t << label_row(QStringLiteral("lblflex0"), kPlanTitleLeft, flexTop + kRowStep + j * 225,
                       6000, 225)
                 .element(j)
                 .look(kHoverNote)
                 .visible(false);
    }

    // --- Buttons: a panel at the right, in its own place on either page ---
    QList<ControlSpec> controls = t.controls();
    // The buttons are added outside the table, so the catch-up offset does not apply to them; each
    // page gives its own panel place.
    const int pageWidth = catchUp ? 11200 : kCurSheetWidth;
    const QString p = QStringLiteral("picnew");
    // The panel's right edge stands 120 inside the page width; the panel is 6480 high on the plain
    // page and 2400 on the catch-up page.
    controls << picture_row(p, pageWidth - 1160 - 120, catchUp ? 60 : 120, 1160,
                            catchUp ? 2400 : 6480)
                    .back(kPanel);
    // Controls marked .in(p) are placed within the panel. The previous button has no caption, and
    // its picture covers its middle.
    controls << button_row(QStringLiteral("Cmdprev"), 45, 0, 1070, 375, {}).in(p).font(kButton);
    controls << picture_row(QStringLiteral("picprev"), 324, 30, 480, 315,
                            comparison_picture(QStringLiteral("prev")))
                    .in(p);
    if (!catchUp) {
        // The next button and its picture exist on the plain page but start hidden and disabled.
        controls << button_row(QStringLiteral("Cmdnewnext"), 45, 440, 1070, 375, {})
                        .in(p)
                        .font(kButton)
                        .visible(false)
                        .enabled(false);
        controls << picture_row(QStringLiteral("picnext"), 324, 470, 480, 315,
                                comparison_picture(QStringLiteral("next")))
                        .in(p)
                        .visible(false)
                        .enabled(false);
    }
    // Print stands at top 440 on both pages.
    controls << button_row(QStringLiteral("cmdprint"), 45, 440, 1070, 375, QStringLiteral("Print"))
                    .in(p)
                    .font(kButton);
    // A smaller font leaves room for the caption beside the picture over the button's left end.
    controls << button_row(QStringLiteral("cmdchart"), 45, catchUp ? 860 : 840, 1070, 375,
                           QStringLiteral("View Chart"))
                    .in(p)
                    .font(arial(7, true));
    controls << picture_row(QStringLiteral("picchart"), 75, 880, 240, 300,
                            comparison_picture(QStringLiteral("chart")))
                    .in(p);
    controls << button_row(QStringLiteral("cmdhelp"), 45, 1280, 1070, 375, QStringLiteral("Help"))
                    .in(p)
                    .font(kButton);
    controls << button_row(QStringLiteral("cmdclose"), 45, catchUp ? 1690 : 1700, 1070, 375,
                           QStringLiteral("Close"))
                    .in(p)
                    .font(kButton);

    if (!catchUp) {
        // The catch-up button, below the panel's foot at the lower right, its picture on it.
        constexpr int zorLeft = kCurSheetWidth - 2220 - 120, zorTop = 6720;
        // zorLeft keeps the button's right edge 120 inside the page, like the panel; the button
        // starts hidden and disabled.
        controls << button_row(QStringLiteral("cmdzor"), zorLeft, zorTop, 2220, 510,
                               QStringLiteral("____Zorvance\n(ZOR)"))
                        .font(kButton)
                        .visible(false)
                        .enabled(false);
        // The picture is inset 45 within the button's area.
        controls << picture_row(QStringLiteral("piczor"), zorLeft + 45, zorTop + 45, 870, 420,
                                comparison_picture(QStringLiteral("zor")))
                        .visible(false)
                        .enabled(false);
    }
    return controls;
}
