#include "catchup/FrmZorLayout.h"

#include "catchup/ZorLayouts.h"

namespace
{

const QColor kTitle(0, 64, 64);
const QColor kPanel(192, 192, 192);

ControlSpec label(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption, const QString &parent = {},
                  FontSpec font = arial(8.25, true))
{
    return label_row(name, index, l, t, w, h, caption, parent, font);
}

ControlSpec frame(const QString &name, int l, int t, int w, int h, const QString &caption)
{
    ControlSpec s = control_row(ControlKind::Frame, name, -1, l, t, w, h, caption);
    s.font = arial(8.25, true);
    s.back = catchup_green();
    return s;
}

ControlSpec check(const QString &name, int index, int l, int t, int w, const QString &caption,
                  const QString &parent, int tab)
{
    ControlSpec s =
        control_row(ControlKind::CheckBox, name, index, l, t, w, 255, caption, parent, tab);
    s.font = arial(8.25, true);
    return s;
}

ControlSpec picture(const QString &name, int l, int t, int w, int h, const QString &art,
                    const QString &parent = {})
{
    ControlSpec s = control_row(ControlKind::Picture, name, -1, l, t, w, h, {}, parent);
    s.picture = catchup_picture(art);
    return s;
}

ControlSpec button(const QString &name, int index, int top, const QString &caption,
                   const QString &parent, int tab)
{
    ControlSpec s =
        control_row(ControlKind::Button, name, index, 80, top, 1000, 375, caption, parent, tab);
    s.font = arial(9, true);
    return s;
}

} // namespace

QList<ControlSpec> frmzor_controls()
{
    QList<ControlSpec> t;

    // --- Title ---
    ControlSpec title =
        label(QStringLiteral("lblzortitle"), 0, 360, 240, 6000, 495,
              QStringLiteral("Zorvance (ZOR) "), {}, {QStringLiteral("Times New Roman"), 18, true});
    title.fore = kTitle;
    t << title;
    ControlSpec line =
        control_row(ControlKind::Line, QStringLiteral("Line1"), -1, 360, 780, 9000, 0);
    line.fore = kTitle;
    t << line;
    ControlSpec sub =
        label(QStringLiteral("lblzortitle"), 1, 360, 900, 6000, 375,
              QStringLiteral("Eligibility Requirements for ZOR"), {}, arial(12, true));
    sub.fore = kTitle;
    t << sub;

    // --- Gross pay and pay frequency ---
    t << label(QStringLiteral("lblgross"), -1, 360, 1620, 2700, 255,
               QStringLiteral("Gross Income: (Regular Pay)"));
    t << label(QStringLiteral("lbldollar"), 1, 3120, 1620, 150, 255, QStringLiteral("$"));
    ControlSpec gross = control_row(ControlKind::TextBox, QStringLiteral("txtgross"), -1, 3300,
                                    1575, 1440, 315, {}, {}, 0);
    gross.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    gross.font = arial(9.75, false);
    gross.back = QColor(Qt::white);
    t << gross;
    t << picture(QStringLiteral("picsal"), 4800, 1575, 315, 315, QStringLiteral("edit"));

    t << frame(QStringLiteral("Frame1"), 5520, 1320, 3840, 660, QStringLiteral("Pay Frequency"));
    const QString f1 = QStringLiteral("Frame1");
    t << check(QStringLiteral("ChkPeriod"), 0, 120, 300, 1020, QStringLiteral(" Weekly"), f1, 1);
    t << check(QStringLiteral("ChkPeriod"), 1, 1200, 300, 1080, QStringLiteral("Biweekly"), f1, 2);
    t << check(QStringLiteral("ChkPeriod"), 2, 2340, 300, 1380, QStringLiteral("Semi-Monthly"), f1,
               3);
    for (int i = 3; i < 5; ++i) {
        ControlSpec hidden =
            check(QStringLiteral("ChkPeriod"), i, 120 + (i - 3) * 1200, 300, 1080,
                  i == 3 ? QStringLiteral("Monthly") : QStringLiteral("Annually"), f1, -1);
        hidden.visible = false;
        hidden.enabled = false;
        t << hidden;
    }

    // --- Employment class ---
    t << frame(QStringLiteral("framclass"), 360, 2160, 9000, 660,
               QStringLiteral("Employment Classification"));
    const QString fc = QStringLiteral("framclass");
    t << check(QStringLiteral("chkclass"), 0, 240, 300, 1800, QStringLiteral("Uniformed"), fc, 4);
    t << check(QStringLiteral("chkclass"), 1, 2640, 300, 1800, QStringLiteral("Managerial"), fc, 5);
    t << check(QStringLiteral("chkclass"), 2, 5040, 300, 2880,
               QStringLiteral("Civilian (non managerial)"), fc, 6);

    // --- Date of birth and age ---
    t << frame(QStringLiteral("framBirth"), 360, 3000, 9000, 615, {});
    const QString fb = QStringLiteral("framBirth");
    t << label(QStringLiteral("lblzor"), 0, 240, 240, 2700, 255,
               QStringLiteral("Date of Birth (MM/DD/YYYY):"), fb);
    ControlSpec birth = control_row(ControlKind::TextBox, QStringLiteral("txtbirth"), -1, 3000, 195,
                                    1320, 315, {}, fb, 7);
    birth.font = arial(9.75, false);
    birth.back = QColor(Qt::white);
    birth.readOnly = true;
    t << birth;
    t << picture(QStringLiteral("picbirth"), 4380, 195, 315, 315, QStringLiteral("edit"), fb);
    t << label(QStringLiteral("lblzor"), 2, 5280, 240, 1200, 255, QStringLiteral("Current Age:"),
               fb);
    t << label(QStringLiteral("lblzor"), 6, 6480, 240, 1320, 255,
               QStringLiteral("........................"), fb);
    ControlSpec age =
        label(QStringLiteral("lblage"), -1, 7860, 225, 900, 285, {}, fb, arial(9.75, true));
    age.back = QColor(Qt::white);
    age.alignment = int(Qt::AlignHCenter | Qt::AlignVCenter);
    t << age;

    // --- Service and commencement year ---
    t << frame(QStringLiteral("framLeavecity"), 360, 3795, 9000, 1320, {});
    const QString fl = QStringLiteral("framLeavecity");
    t << label(QStringLiteral("lblzor"), 3, 240, 285, 3120, 255,
               QStringLiteral("Years of service with the City: "), fl);
    ControlSpec service = control_row(ControlKind::ComboBox, QStringLiteral("cmbservice"), -1, 3480,
                                      240, 1080, 315, {}, fl, 8);
    service.dropdownList = true;
    service.font = arial(9.75, false);
    t << service;
    t << label(QStringLiteral("lblman"), -1, 240, 825, 3120, 255,
               QStringLiteral("City Employment Commencement Year:"), fl);
    t << check(QStringLiteral("chkstart"), 0, 3480, 825, 2040, QStringLiteral("Before or in 1976"),
               fl, 9);
    t << check(QStringLiteral("chkstart"), 1, 5760, 825, 1560, QStringLiteral("After 1976"), fl,
               10);

    // --- Buttons: a panel at the right ---
    ControlSpec panel =
        control_row(ControlKind::Picture, QStringLiteral("picnewmnu"), -1, 9840, 1320, 1160, 2100);
    panel.back = kPanel;
    t << panel;
    const QString p = QStringLiteral("picnewmnu");
    t << button(QStringLiteral("Cmdperv"), -1, 60, {}, p, 11);
    t << picture(QStringLiteral("picprev"), 324, 90, 480, 315, QStringLiteral("prev"), p);
    t << button(QStringLiteral("Cmdnewnext"), 1, 520, {}, p, 12);
    t << picture(QStringLiteral("picnext"), 324, 550, 480, 315, QStringLiteral("next"), p);
    t << button(QStringLiteral("cmdhelp"), -1, 1000, QStringLiteral("Help"), p, 13);
    t << button(QStringLiteral("Cmdnewclose"), -1, 1460, QStringLiteral("Close"), p, 14);
    return t;
}
