#include "catchup/ZorLayouts.h"
#include "ui/PageNames.h"

#include <QtGlobal>

static void initCatchupArt()
{
    Q_INIT_RESOURCE(catchup);
}

QString catchup_picture(const QString &name)
{
    static const bool loaded = (initCatchupArt(), true);
    Q_UNUSED(loaded);
    return QStringLiteral(":/catchup/art/%1.png").arg(name);
}

namespace
{

const QColor kTitle(0, 0, 128);
const QColor kNote(255, 255, 192); // light yellow of the hover notes
const QColor kPanel(212, 208, 200);

constexpr int kRight = int(Qt::AlignRight | Qt::AlignVCenter);
constexpr int kLeftMid = int(Qt::AlignLeft | Qt::AlignVCenter);

FontSpec font(double points = 8.25, bool bold = true)
{
    FontSpec f;
    f.points = points;
    f.bold = bold;
    return f;
}

ControlSpec label(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption = {}, const QString &parent = {}, FontSpec f = font())
{
    ControlSpec s = control_row(ControlKind::Label, name, index, l, t, w, h, caption, parent);
    s.font = f;
    s.wordWrap = false;
    return s;
}

ControlSpec title(const QString &name, int index, int l, int t, int w, const QString &caption)
{
    ControlSpec s = label(name, index, l, t, w, 360, caption, {}, font(12));
    s.fore = kTitle;
    return s;
}

ControlSpec box(const QString &name, int l, int t, int w, int tab, const QString &parent = {},
                bool readOnly = false)
{
    ControlSpec s = control_row(ControlKind::TextBox, name, -1, l, t, w, 315, {}, parent, tab);
    s.font = font(9.75, false);
    s.alignment = kRight;
    s.readOnly = readOnly;
    s.back = readOnly ? QColor(255, 255, 224) : QColor(Qt::white);
    return s;
}

ControlSpec combo(const QString &name, int l, int t, int w, int tab, bool listOnly,
                  const QString &parent = {})
{
    ControlSpec s = control_row(ControlKind::ComboBox, name, -1, l, t, w, 315, {}, parent, tab);
    s.font = font(9.75, false);
    s.dropdownList = listOnly;
    return s;
}

ControlSpec frame(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption)
{
    ControlSpec s = control_row(ControlKind::Frame, name, index, l, t, w, h, caption);
    s.font = font();
    s.back = catchup_green();
    return s;
}

ControlSpec button(const QString &name, int top, const QString &caption, const QString &parent,
                   int tab)
{
    ControlSpec s =
        control_row(ControlKind::Button, name, -1, 45, top, 1110, 375, caption, parent, tab);
    s.font = font(9);
    return s;
}

ControlSpec picture(const QString &name, int l, int t, int w, int h, const QString &art,
                    const QString &parent = {})
{
    ControlSpec s = control_row(ControlKind::Picture, name, -1, l, t, w, h, {}, parent);
    s.picture = catchup_picture(art);
    return s;
}

ControlSpec panel(const QString &name, int index, int l, int t, int h)
{
    ControlSpec s = control_row(ControlKind::Picture, name, index, l, t, 1200, h);
    s.back = kPanel;
    return s;
}

ControlSpec line(const QString &name, int index, int l, int t, int w, int h)
{
    return control_row(ControlKind::Line, name, index, l, t, w, h);
}

ControlSpec shape(const QString &name, int index, int l, int t, int w, int h)
{
    ControlSpec s = control_row(ControlKind::Shape, name, index, l, t, w, h);
    s.fore = QColor(0, 0, 128);
    return s;
}

// The navigation column with Next (a picture lying on a button without caption), Help and
// Close, as the earlier-years and schedule entry pages have it.
void next_help_close(QList<ControlSpec> &t, int tab)
{
    const QString p = control_name(QStringLiteral("picnewmnu"), 0);
    t << panel(QStringLiteral("picnewmnu"), 0, 9840, 120, 1380);
    t << button(QStringLiteral("Cmdnewnext"), 60, QString(), p, tab);
    t << picture(QStringLiteral("picnext"), 360, 90, 480, 315, QStringLiteral("next"), p);
    t << button(QStringLiteral("cmdhelp"), 500, QStringLiteral("Help"), p, tab + 1);
    t << button(QStringLiteral("cmdclose"), 940, QStringLiteral("Close"), p, tab + 2);
}

} // namespace

QList<ControlSpec> frmzorcontr_controls()
{
    QList<ControlSpec> t;
    t << title(QStringLiteral("lblzor"), 3, 360, 240, 8400,
               QStringLiteral("Calculate your total underutilized contributions for ZOR:"));
    t << line(QStringLiteral("Line1"), -1, 360, 660, 9000, 0);

    // The first-election question.
    const QString q = pages::frmzor;
    t << frame(q, -1, 360, 840, 9000, 1140, QString());
    t << label(QStringLiteral("lblzor"), 7, 240, 300, 4200, 255,
               QStringLiteral("Are you electing ZOR for the first time?"), q);
    t << control_row(ControlKind::CheckBox, QStringLiteral("chkzor"), 0, 4560, 280, 900, 255,
                     QStringLiteral("Yes"), q, 0);
    t << control_row(ControlKind::CheckBox, QStringLiteral("chkzor"), 1, 5640, 280, 900, 255,
                     QStringLiteral("No"), q, 1);
    t[t.size() - 2].font = font();
    t.last().font = font();
    ControlSpec yrLabel = label(QStringLiteral("lblzoryr"), -1, 240, 720, 3300, 255,
                                QStringLiteral("Initial ZOR commencement year:"), q);
    yrLabel.visible = false;
    t << yrLabel;
    ControlSpec zoryr = combo(QStringLiteral("cmbzoryr"), 4560, 680, 1200, 2, false, q);
    zoryr.visible = false;
    t << zoryr;

    // The entry rows.
    const QString f = QStringLiteral("framtotal");
    t << frame(f, -1, 360, 2160, 9000, 3840, QStringLiteral("Enter Information"));
    const int rows[] = {0, 1, 2, 4, 5};
    const char *const captions[] = {"1)  Catchup Year", "2)  Salary For Year",
                                    "3)  Maximum Contribution", "4)  Amount Contributed",
                                    "5)  Underutilized Contributions (#3-4)"};
    for (int i = 0; i < 5; ++i) {
        const int top = 420 + i * 540;
        t << label(QStringLiteral("lblzor"), rows[i], 240, top + 30, 3180, 255,
                   QString::fromLatin1(captions[i]), f);
        ControlSpec dots = label(QStringLiteral("lbldot"), i, 3420, top + 30, 1260, 255,
                                 QStringLiteral("..............................."), f);
        dots.font = font(8.25, false);
        t << dots;
    }
    t << combo(QStringLiteral("cmbcatchyr"), 4740, 420, 1500, 3, true, f);
    t << box(QStringLiteral("txtsalary"), 4740, 960, 1500, 4, f);
    t << box(QStringLiteral("txtmax"), 4740, 1500, 1500, 5, f, true);
    t << box(QStringLiteral("txtcontr"), 4740, 2040, 1500, 6, f);
    t << box(QStringLiteral("txtunder"), 4740, 2580, 1500, 7, f, true);
    ControlSpec comment =
        label(QStringLiteral("lblcomment"), -1, 6480, 420, 2400, 2460, {}, f, font(8.25, false));
    comment.wordWrap = true;
    comment.fore = kTitle;
    t << comment;
    ControlSpec save = control_row(ControlKind::Button, QStringLiteral("Cmdsave"), -1, 4740, 3180,
                                   1500, 375, QStringLiteral("OK"), f, 8);
    save.font = font(9);
    t << save;
    ControlSpec arrow =
        picture(QStringLiteral("picarrow"), 4260, 3210, 420, 315, QStringLiteral("arrow"), f);
    arrow.visible = false;
    t << arrow;

    // The total of the saved years.
    t << label(QStringLiteral("lblzor"), 12, 360, 6300, 4260, 255,
               QStringLiteral("Total amount of underutilized contributions:"));
    ControlSpec under = label(QStringLiteral("lblunder"), -1, 4740, 6240, 1500, 315);
    under.back = Qt::white;
    under.alignment = kRight;
    under.font = font(9.75);
    t << under;
    ControlSpec limit = label(QStringLiteral("lblzormax"), -1, 6360, 6300, 3000, 255,
                              QStringLiteral("+"), {}, font(8.25, false));
    t << limit;

    next_help_close(t, 9);
    return t;
}

QList<ControlSpec> frmzorsheet_controls()
{
    QList<ControlSpec> t;
    t << title(QStringLiteral("lblzor"), 3, 360, 240, 8400,
               QStringLiteral("Calculate your total ZOR underutilized contributions:"));
    t << line(QStringLiteral("Line1"), -1, 360, 660, 9000, 0);
    t << shape(QStringLiteral("Shape1"), -1, 360, 840, 9000, 4560);

    constexpr int kCaptionLeft = 600, kCaptionWidth = 5640, kDollarLeft = 6300;
    constexpr int kBoxLeft = 6480, kBoxWidth = 1500;
    auto caption = [&](const QString &name, int index, int top, const QString &text) {
        t << label(name, index, kCaptionLeft, top, kCaptionWidth, 255, text);
    };
    auto dollar = [&](int index, int top) {
        t << label(QStringLiteral("Label1"), index, kDollarLeft, top, 180, 255,
                   QStringLiteral("$"));
    };

    caption(QStringLiteral("lblzorunder"), -1, 1020,
            QStringLiteral("Total amount of underutilized contributions:"));
    dollar(2, 1020);
    ControlSpec under = label(QStringLiteral("lblunder"), -1, kBoxLeft, 990, kBoxWidth, 315);
    under.alignment = kRight;
    under.font = font(9.75);
    t << under;

    caption(QStringLiteral("lblzor"), 13, 1500,
            QStringLiteral("Amount previously contributed to ZOR during your three year period:"));
    dollar(1, 1500);
    t << box(QStringLiteral("txtalready"), kBoxLeft, 1470, kBoxWidth, 0);

    ControlSpec yr0 = label(QStringLiteral("lblzoryr"), 0, kCaptionLeft, 1980, kCaptionWidth, 255,
                            QStringLiteral("Initial ZOR commencement year:"));
    yr0.visible = false;
    t << yr0;
    ControlSpec yr1 = label(QStringLiteral("lblzoryr"), 1, kBoxLeft, 1980, kBoxWidth, 255);
    yr1.alignment = kRight;
    yr1.visible = false;
    t << yr1;

    caption(QStringLiteral("lblcontr"), -1, 2460,
            QStringLiteral("Total amount you wish to contribute to ZOR:"));
    dollar(0, 2460);
    t << box(QStringLiteral("txtzortotal"), kBoxLeft, 2430, kBoxWidth, 1);

    // The retirement year, its list and the age it gives.
    const QString fr = control_name(QStringLiteral("Frame1"), 0);
    t << frame(QStringLiteral("Frame1"), 0, kCaptionLeft, 2880, 5640, 660,
               QStringLiteral("The year you plan to retire"));
    t << combo(QStringLiteral("cmbretire"), 240, 260, 1200, 2, true, fr);
    t << label(QStringLiteral("Label5"), -1, 1800, 300, 900, 255, QStringLiteral("At age:"), fr);
    t << label(QStringLiteral("age"), -1, 2760, 300, 600, 255, QString(), fr);

    caption(QStringLiteral("lblzorstart"), -1, 3780,
            QStringLiteral("ZOR deduction commencement date:   "));
    t << combo(QStringLiteral("cmbzorstart"), kBoxLeft, 3750, kBoxWidth, 3, false);
    caption(QStringLiteral("lblpayper"), -1, 4260,
            QStringLiteral("Total # of pay periods you wish to participate in ZOR:"));
    t << combo(QStringLiteral("cmbpayperiod"), kBoxLeft, 4230, kBoxWidth, 4, false);

    t << shape(QStringLiteral("Shape2"), -1, 480, 4680, 8760, 480);
    caption(QStringLiteral("lblzor"), 1, 4800,
            QStringLiteral("Exact dollar amount you wish to contribute to ZOR/payperiod:"));
    t << box(QStringLiteral("txtzoramt"), kBoxLeft, 4770, kBoxWidth, 5);

    next_help_close(t, 6);

    // The hover notes, each just below its label. A note's runs of blanks end its lines, so
    // each note is as wide as its longest line and no wider: a wider note would pull the word
    // after the blanks up onto the line before.
    const char *const notes[] = {"lblunderpop", "lblcontrpop", "lblstartpop", "lblpaypop"};
    const int tops[] = {1290, 2730, 4050, 4530};
    const int widths[] = {6150, 3750, 4500, 5025};
    const int heights[] = {660, 480, 660, 1140};
    for (int i = 0; i < 4; ++i) {
        ControlSpec n = label(QString::fromLatin1(notes[i]), -1, kCaptionLeft + 240, tops[i],
                              widths[i], heights[i], zorsheet_note(i + 1), {}, font(8.25, false));
        n.wordWrap = true;
        n.back = kNote;
        n.visible = false;
        t << n;
    }
    return t;
}

QList<ControlSpec> frmzorsheet1_controls()
{
    QList<ControlSpec> t;
    t << title(QStringLiteral("Label2"), 0, 360, 240, 6000,
               QStringLiteral("ZOR Contribution Schedule:  "));
    t << label(QStringLiteral("Label2"), 1, 360, 840, 2100, 255,
               QStringLiteral("First deduction date:"));
    t << label(QStringLiteral("lblstart"), -1, 2520, 840, 1500, 255);

    // The grid: heads, three year rows (each with a line for a cut last deduction), totals.
    constexpr int kYear = 480, kNumber = 1380, kTimes = 2880, kAmount = 4740, kTotal = 6300;
    t << shape(QStringLiteral("Shape1"), -1, 360, 1440, 7800, 3780);
    const auto head = [&](int index, int l, int w, const QString &text) {
        ControlSpec h = label(QStringLiteral("Label2"), index, l, 1560, w, 720, text);
        h.wordWrap = true;
        h.alignment = int(Qt::AlignHCenter | Qt::AlignTop);
        t << h;
    };
    head(3, kYear, 780, QStringLiteral("Year"));
    head(2, kNumber, 1380, QStringLiteral("Number of deductions per year "));
    head(4, kTimes, 3300, QStringLiteral("Each deduction amount"));
    head(5, kTotal, 1740, QStringLiteral("Total  deduction amount for the year"));
    // The rule under the heads ends on the frame's right edge, not a pixel beyond it.
    t << line(QStringLiteral("Line1"), -1, 360, 2460, 7800 - 15, 0);
    t << line(QStringLiteral("Line2"), -1, 1320, 1440, 0, 3780);
    t << line(QStringLiteral("Line3"), -1, 6180, 1440, 0, 3780);
    t << shape(QStringLiteral("Shape2"), -1, 360, 5220, 7800, 420);

    const auto cell = [&](const QString &name, int index, int l, int top, int w, int align) {
        ControlSpec c = label(name, index, l, top, w, 255, QString(), {}, font(9, false));
        c.alignment = align;
        t << c;
    };
    constexpr int kCentre = int(Qt::AlignHCenter | Qt::AlignVCenter);
    for (int j = 0; j < 3; ++j) {
        const int top = 2760 + 840 * j;
        cell(QStringLiteral("lblzoryear"), j, kYear, top, 780, kCentre);
        cell(QStringLiteral("lblnumber"), j, kNumber, top, 1380, kCentre);
        cell(QStringLiteral("lbltimes"), j, kTimes, top, 1800, kLeftMid);
        cell(QStringLiteral("lblamount"), j, kAmount, top, 1320, kRight);
        cell(QStringLiteral("lbltotal"), j, kTotal, top, 1740, kRight);
        cell(QStringLiteral("lbltimes"), j + 3, kTimes, top + 300, 1800, kLeftMid);
        cell(QStringLiteral("lblamount"), j + 3, kAmount, top + 300, 1320, kRight);
    }
    ControlSpec totalCaption =
        label(QStringLiteral("Label2"), 6, kYear, 5310, 780, 255, QStringLiteral("Total:"));
    totalCaption.alignment = kLeftMid;
    t << totalCaption;
    cell(QStringLiteral("lblnumber"), 3, kNumber, 5310, 1380, kCentre);
    cell(QStringLiteral("lbltotal"), 3, kTotal, 5310, 1740, kRight);
    t.last().font = font(9);
    t[t.size() - 2].font = font(9);

    // The limits note.
    const char *const notes[] = {"Note:", "", "Year:", "Amount:"};
    const int noteLeft[] = {360, 1080, 1080, 1080};
    const int noteTop[] = {5880, 5880, 6180, 6480};
    const int noteWidth[] = {660, 6600, 1080, 1080};
    for (int i = 0; i < 4; ++i) {
        ControlSpec n = label(QStringLiteral("note"), i, noteLeft[i], noteTop[i], noteWidth[i], 255,
                              QString::fromLatin1(notes[i]));
        n.visible = false;
        t << n;
    }
    for (int i = 0; i < 3; ++i) {
        ControlSpec y = label(QStringLiteral("Lbl8000y"), i, 2280 + i * 1440, 6180, 1320, 255,
                              QString(), {}, font(8.25, false));
        y.alignment = kRight;
        y.visible = false;
        t << y;
        ControlSpec a = label(QStringLiteral("Lbl8000a"), i, 2280 + i * 1440, 6480, 1320, 255,
                              QString(), {}, font(8.25, false));
        a.alignment = kRight;
        a.visible = false;
        t << a;
    }

    // The buttons: Previous, Next (on the paycheck route only), Print, Help, Close. Their tops
    // and the panel's height are set when the page loads.
    const QString p = QStringLiteral("picnewmnu");
    t << panel(p, -1, 8280, 3360, 2100);
    t << button(QStringLiteral("Cmdperv"), 80, QString(), p, 0);
    t << picture(QStringLiteral("picprev"), 360, 110, 480, 315, QStringLiteral("prev"), p);
    ControlSpec next = button(QStringLiteral("cmdnewsheet"), 540, QString(), p, 1);
    next.visible = false;
    t << next;
    ControlSpec nextPic =
        picture(QStringLiteral("picnext"), 360, 570, 480, 315, QStringLiteral("next"), p);
    nextPic.visible = false;
    t << nextPic;
    t << button(QStringLiteral("Cmdprint"), 540, QStringLiteral("Print"), p, 2);
    t << button(QStringLiteral("cmdhelp"), 1000, QStringLiteral("Help"), p, 3);
    t << button(QStringLiteral("cmdclose"), 1420, QStringLiteral("Close"), p, 4);
    return t;
}

QString zorsheet_note(int n)
{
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
