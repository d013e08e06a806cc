#include "comparison/WorksheetLayout.h"

#include <QtGlobal>

static void initComparisonArt()
{
    Q_INIT_RESOURCE(comparison);
}

QString comparison_picture(const QString &name)
{
    static const bool loaded = (initComparisonArt(), true);
    Q_UNUSED(loaded);
    return QStringLiteral(":/comparison/art/%1.png").arg(name);
}

namespace
{

const QColor kTitleBlue(0, 0, 128);
const QColor kNoteBack(255, 255, 192); // light yellow
const QColor kNoteText(128, 0, 0);     // dark red
const QColor kPanel(212, 208, 200);
const QColor kStar(192, 0, 0);

constexpr int kRight = int(Qt::AlignRight | Qt::AlignTop);
constexpr int kCentre = int(Qt::AlignHCenter | Qt::AlignTop);

FontSpec font(double points, bool bold = false)
{
    FontSpec f;
    f.points = points;
    f.bold = bold;
    return f;
}

FontSpec mono(double points)
{
    FontSpec f;
    f.family = QStringLiteral("Courier New");
    f.points = points;
    return f;
}

// Columns of both sections (plain page; the catch-up page moves them left by `dx`).
constexpr int kTitleLeft = 240, kTitleWidth = 2820;
constexpr int kPlanTitleLeft = 1380, kPlanTitleWidth = 1680;
constexpr int kProjLeft = 3120, kAmountWidth = 1380;
constexpr int kProjRateLeft = 4560, kRateWidth = 760;
constexpr int kCurLeft = 5400;
constexpr int kCurRateLeft = 6840;
constexpr int kDiffWordLeft = 7740, kDiffWordWidth = 900;
constexpr int kDiffAmountLeft = 8640, kDiffAmountWidth = 1120;
constexpr int kRowHeight = 240, kRowStep = 255, kLineStep = 240;

class Table
{
  public:
    Table(int dx, int dy) : m_dx(dx), m_dy(dy) {}

    ControlSpec &label(const QString &name, int index, int left, int top, int width,
                       const QString &caption = QString(), FontSpec f = font(9), int align = 0)
    {
        ControlSpec s;
        s.name = name;
        s.index = index;
        s.kind = ControlKind::Label;
        s.left = left + m_dx;
        s.top = top + m_dy;
        s.width = width;
        s.height = kRowHeight;
        s.caption = caption;
        s.font = f;
        s.alignment = align;
        s.wordWrap = false;
        m_controls << s;
        return m_controls.last();
    }

    ControlSpec &add(ControlSpec s)
    {
        m_controls << s;
        return m_controls.last();
    }

    QList<ControlSpec> controls() const { return m_controls; }

  private:
    int m_dx, m_dy;
    QList<ControlSpec> m_controls;
};

ControlSpec button(const QString &name, int top, const QString &caption, const QString &parent)
{
    ControlSpec s;
    s.name = name;
    s.kind = ControlKind::Button;
    s.left = 45;
    s.top = top;
    s.width = 1070;
    s.height = 375;
    s.caption = caption;
    s.parent = parent;
    s.font = font(9, true);
    return s;
}

ControlSpec picture(const QString &name, int left, int top, int width, int height,
                    const QString &art, const QString &parent = QString())
{
    ControlSpec s;
    s.name = name;
    s.kind = ControlKind::Picture;
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.picture = comparison_picture(art);
    s.parent = parent;
    return s;
}

} // namespace

QList<ControlSpec> worksheet_controls(bool catchUp)
{
    // The catch-up page stands a little further left and up.
    const int dx = catchUp ? -120 : 0;
    const int dy = catchUp ? -60 : 0;
    Table t(dx, dy);
    const FontSpec head = font(8.25, true);

    // --- Upper section ---
    ControlSpec &title =
        t.label(QStringLiteral("lblnewtitle"), -1, kTitleLeft, 120, 7240,
                QStringLiteral("Paycheck Comparison Worksheet"), font(12, true), kCentre);
    title.height = 360;
    title.fore = kTitleBlue;
    t.label(QStringLiteral("lbldesired"), -1, kProjLeft, 540, kAmountWidth + kRateWidth + 60,
            catchUp ? QStringLiteral("Projected Paycheck") : QStringLiteral("Projected"), head,
            kCentre)
        .fore = kTitleBlue;
    t.label(QStringLiteral("lblcurrent"), -1, kCurLeft, 540, kAmountWidth + kRateWidth + 60,
            catchUp ? QStringLiteral("Current Paycheck ") : QStringLiteral("Current"), head,
            kCentre)
        .fore = kTitleBlue;

    int top = 840;
    auto valueRow = [&](const QString &value) {
        t.label(value, 1, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(value, 0, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
    };
    auto titled = [&](int index, const QString &caption) {
        t.label(QStringLiteral("lblnewsheet"), index, kTitleLeft, top, kTitleWidth, caption, head);
    };

    titled(0, QStringLiteral("Gross Income:"));
    valueRow(QStringLiteral("lblnewitem"));
    top += kRowStep;
    titled(1, QStringLiteral("Pension:"));
    valueRow(QStringLiteral("lblpension"));
    top += kRowStep;
    titled(3, QStringLiteral("Commute Benefit:"));
    valueRow(QStringLiteral("lblcommute"));
    top += kRowStep;
    titled(2, QStringLiteral("Flexible Spending Deductions:"));
    valueRow(QStringLiteral("lblflex"));
    const int flexTop = top;
    top += kRowStep;

    // Pre-tax rows A, B, C.
    t.label(QStringLiteral("lblveldeferral"), 0, kTitleLeft, top, kPlanTitleLeft - kTitleLeft,
            QStringLiteral("VEL Deferral:"), head);
    const int planTitle[3] = {0, 1, 6}, planAmount[3] = {0, 1, 4};
    for (int r = 0; r < 3; ++r) {
        t.label(QStringLiteral("lblplan"), planTitle[r], kPlanTitleLeft, top, kPlanTitleWidth, {},
                head);
        t.label(QStringLiteral("lblveld"), planAmount[r], kProjLeft, top, kAmountWidth, {}, font(9),
                kRight);
        if (r < 2)
            t.label(QStringLiteral("lblveldrate"), planAmount[r], kProjRateLeft, top, kRateWidth);
        t.label(QStringLiteral("lblvelc"), planAmount[r], kCurLeft, top, kAmountWidth, {}, font(9),
                kRight);
        if (r < 2)
            t.label(QStringLiteral("lblvelcrate"), planAmount[r], kCurRateLeft, top, kRateWidth);
        top += kRowStep;
    }
    if (catchUp) {
        t.label(QStringLiteral("lblzor"), -1, kPlanTitleLeft, top, kPlanTitleWidth + 60, {}, head);
        t.label(QStringLiteral("lblzord"), 0, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(QStringLiteral("lblzorc"), 0, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
        top += kRowStep;
    }

    titled(4, QStringLiteral("Adjust Gross Income:"));
    t.label(QStringLiteral("lblnewgross"), -1, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lbladjgross"), -1, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
    top += kRowStep;
    titled(5, QStringLiteral("Estimated Income Tax:"));
    valueRow(QStringLiteral("lbltax"));
    const int taxTop = top;
    top += kRowStep;
    titled(6, QStringLiteral("FICA and  Medicare Deductions:"));
    t.label(QStringLiteral("lblficamed"), 1, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblficamed"), 4, kProjRateLeft, top, 200, {}, head).fore = kStar;
    t.label(QStringLiteral("lblficamed"), 0, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblficamed"), 2, kCurRateLeft, top, 200, {}, head).fore = kStar;
    const int ficaTop = top;
    top += kRowStep;
    titled(7, QStringLiteral("Other Deductions:"));
    valueRow(QStringLiteral("lblpost"));
    top += kRowStep;

    // Roth rows.
    t.label(QStringLiteral("lblveldeferral"), 1, kTitleLeft, top, kPlanTitleLeft - kTitleLeft,
            QStringLiteral("VEL Deferral:"), head);
    t.label(QStringLiteral("lblroth457"), -1, kPlanTitleLeft, top, kPlanTitleWidth,
            QStringLiteral("Roth 457"), head);
    t.label(QStringLiteral("lblroth457d"), 0, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblroth457drate"), 0, kProjRateLeft, top, kRateWidth);
    t.label(QStringLiteral("lblroth457c"), 0, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblroth457crate"), 0, kCurRateLeft, top, kRateWidth);
    top += kRowStep;
    t.label(QStringLiteral("lblroth"), -1, kPlanTitleLeft, top, kPlanTitleWidth,
            catchUp ? QStringLiteral("Roth 401(k)") : QStringLiteral("Roth 401k"), head);
    t.label(QStringLiteral("lblrothd"), 0, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblrothdrate"), 0, kProjRateLeft, top, kRateWidth);
    t.label(QStringLiteral("lblrothc"), 0, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
    t.label(QStringLiteral("lblrothcrate"), 0, kCurRateLeft, top, kRateWidth);
    top += kRowStep;

    // The net pay row, under a rule.
    ControlSpec rule;
    rule.name = QStringLiteral("linnet");
    rule.kind = ControlKind::Line;
    rule.left = kProjLeft + dx;
    rule.top = top + dy - 8;
    rule.width = kCurRateLeft + kRateWidth - kProjLeft;
    rule.height = 0;
    t.add(rule);
    titled(8, QStringLiteral("Net Pay:"));
    t.label(QStringLiteral("lblnet"), 1, kProjLeft, top, kAmountWidth, {}, head, kRight);
    t.label(QStringLiteral("lblnet"), 0, kCurLeft, top, kAmountWidth, {}, head, kRight);
    top += kRowStep;

    // The FICA note, to the right of the upper section.
    const int noteLeft = kCurRateLeft + kRateWidth + 140;
    ControlSpec &note = t.label(QStringLiteral("lblficamed"), 3, noteLeft, ficaTop - 2 * kRowStep,
                                catchUp ? 9880 - (noteLeft + dx) : 12240 - noteLeft, {}, font(8));
    note.height = 1500;
    note.wordWrap = true;
    note.fore = kNoteText;

    // --- Lower section ---
    top += 180;
    t.label(QStringLiteral("lblnewsheet"), 13, kProjLeft, top, kAmountWidth,
            QStringLiteral("Desired"), head, kRight)
        .fore = kTitleBlue;
    t.label(QStringLiteral("lblnewsheet"), 15, kCurLeft, top, kAmountWidth,
            QStringLiteral("Current"), head, kRight)
        .fore = kTitleBlue;
    t.label(QStringLiteral("lblnewsheet"), 16, kDiffWordLeft, top,
            kDiffWordWidth + kDiffAmountWidth, QStringLiteral("Difference"), head, kCentre)
        .fore = kTitleBlue;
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
        const int line2 = top + kLineStep;
        t.label(l.title1, l.title1Index, kTitleLeft, top, kTitleWidth, {}, head);
        t.label(l.title2, l.title2Index, kTitleLeft, line2, kTitleWidth, {}, head);
        t.label(l.proj, l.amountIndex, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(l.projRate, l.amountIndex, kProjLeft, line2, kAmountWidth, {}, font(9), kRight);
        t.label(l.cur, l.amountIndex, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(l.curRate, l.amountIndex, kCurLeft, line2, kAmountWidth, {}, font(9), kRight);
        t.label(l.word, 0, kDiffWordLeft, top, kDiffWordWidth);
        t.label(l.word, 1, kDiffWordLeft, line2, kDiffWordWidth);
        t.label(l.diffAmount, l.diffIndex, kDiffAmountLeft, top, kDiffAmountWidth, {}, font(9),
                kRight);
        t.label(l.diffRate, l.diffIndex, kDiffAmountLeft, line2, kDiffAmountWidth, {}, font(9),
                kRight);
        top += 2 * kLineStep + 30;
    }
    if (catchUp) {
        t.label(QStringLiteral("lblzornote"), -1, kTitleLeft, top, kTitleWidth, {}, head);
        t.label(QStringLiteral("lblzord"), 1, kProjLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(QStringLiteral("lblzorc"), 1, kCurLeft, top, kAmountWidth, {}, font(9), kRight);
        t.label(QStringLiteral("lblinczor"), -1, kDiffWordLeft, top, kDiffWordWidth);
        t.label(QStringLiteral("lblinczoramt"), -1, kDiffAmountLeft, top, kDiffAmountWidth, {},
                font(9), kRight);
        top += kLineStep + 30;
    }
    ControlSpec rule2 = rule;
    rule2.name = QStringLiteral("linnetdif");
    rule2.top = top + dy - 8;
    rule2.width = kDiffAmountLeft + kDiffAmountWidth - kProjLeft;
    t.add(rule2);
    t.label(QStringLiteral("lblnewsheet"), 14, kTitleLeft, top, kTitleWidth,
            QStringLiteral(" Your Net Pay"), head);
    t.label(QStringLiteral("lblnet"), 3, kProjLeft, top, kAmountWidth, {}, head, kRight);
    t.label(QStringLiteral("lblnet"), 2, kCurLeft, top, kAmountWidth, {}, head, kRight);
    t.label(QStringLiteral("lblnetdif"), -1, kDiffWordLeft, top, kDiffWordWidth, {}, head);
    t.label(QStringLiteral("lblnetdifamt"), -1, kDiffAmountLeft, top, kDiffAmountWidth, {}, head,
            kRight);

    // --- Hover notes, hidden until the pointer rests on their value; drawn over the rows ---
    auto hover = [&](const QString &name, int index, int left, int noteTop, int width) {
        ControlSpec &s = t.label(name, index, left, noteTop, width, {}, mono(8));
        s.height = 225;
        s.back = kNoteBack;
        s.fore = kNoteText;
        s.visible = false;
    };
    for (int j = 0; j < 3; ++j) {
        hover(QStringLiteral("lbltax1"), j, kProjLeft, taxTop + kRowStep + j * 225, 3060);
        hover(QStringLiteral("lbltax0"), j, kCurLeft, taxTop + kRowStep + j * 225, 3060);
        hover(QStringLiteral("lblflex0"), j, kPlanTitleLeft, flexTop + kRowStep + j * 225, 6000);
    }

    // --- Buttons: a panel at the right ---
    const int pageWidth = catchUp ? 11200 : kCurSheetWidth;
    ControlSpec panel;
    panel.name = QStringLiteral("picnew");
    panel.kind = ControlKind::Picture;
    panel.left = pageWidth - 1160 - 120;
    panel.top = catchUp ? 60 : 120;
    panel.width = 1160;
    panel.height = catchUp ? 2400 : 6480;
    panel.back = kPanel;
    t.add(panel);
    const QString p = panel.name;
    t.add(button(QStringLiteral("Cmdprev"), 0, QString(), p));
    t.add(picture(QStringLiteral("picprev"), 324, 30, 480, 315, QStringLiteral("prev"), p));
    if (!catchUp) {
        ControlSpec next = button(QStringLiteral("Cmdnewnext"), 440, QString(), p);
        next.visible = false;
        next.enabled = false;
        t.add(next);
        ControlSpec pic =
            picture(QStringLiteral("picnext"), 324, 470, 480, 315, QStringLiteral("next"), p);
        pic.visible = false;
        pic.enabled = false;
        t.add(pic);
    }
    t.add(button(QStringLiteral("cmdprint"), 440, QStringLiteral("Print"), p));
    ControlSpec chart =
        button(QStringLiteral("cmdchart"), catchUp ? 860 : 840, QStringLiteral("View Chart"), p);
    chart.font = font(7, true); // room for the caption beside the picture over its left end
    t.add(chart);
    t.add(picture(QStringLiteral("picchart"), 75, 880, 240, 300, QStringLiteral("chart"), p));
    t.add(button(QStringLiteral("cmdhelp"), 1280, QStringLiteral("Help"), p));
    t.add(button(QStringLiteral("cmdclose"), catchUp ? 1690 : 1700, QStringLiteral("Close"), p));

    if (!catchUp) {
        // The catch-up button, below the panel's foot at the lower right.
        ControlSpec zor;
        zor.name = QStringLiteral("cmdzor");
        zor.kind = ControlKind::Button;
        zor.left = kCurSheetWidth - 2220 - 120;
        zor.top = 6720;
        zor.width = 2220;
        zor.height = 510;
        zor.caption = QStringLiteral("____Zorvance\n(ZOR)");
        zor.font = font(9, true);
        zor.visible = false;
        zor.enabled = false;
        t.add(zor);
        ControlSpec pic = picture(QStringLiteral("piczor"), zor.left + 45, zor.top + 45, 870, 420,
                                  QStringLiteral("zor"));
        pic.visible = false;
        pic.enabled = false;
        t.add(pic);
    }
    return t.controls();
}
