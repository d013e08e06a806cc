#include "entry/FrmCurLayout.h"

namespace
{

const QColor kPage(192, 255, 192);
const QColor kTitle(0, 64, 64);

ControlSpec label(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption, const QString &parent = {},
                  FontSpec font = arial(8.25, true))
{
    ControlSpec s = control_row(ControlKind::Label, name, index, l, t, w, h, caption, parent);
    s.font = font;
    return s;
}

ControlSpec box(const QString &name, int index, int l, int t, int w, const QString &parent,
                bool readOnly, int tab)
{
    ControlSpec s = control_row(ControlKind::TextBox, name, index, l, t, w, 315, {}, parent, tab);
    s.readOnly = readOnly;
    s.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    s.font = arial(9.75);
    s.back = readOnly ? QColor(255, 255, 224) : QColor(Qt::white);
    return s;
}

ControlSpec picture(const QString &name, int l, int t, const QString &parent)
{
    ControlSpec s = control_row(ControlKind::Picture, name, -1, l, t, 315, 315, {}, parent);
    s.picture = QStringLiteral(":/entry/art/edit.png");
    return s;
}

ControlSpec frame(const QString &name, int l, int t, int w, int h, const QString &caption,
                  const QString &parent = {}, bool visible = true)
{
    ControlSpec s = control_row(ControlKind::Frame, name, -1, l, t, w, h, caption, parent);
    s.visible = visible;
    s.font = arial(8.25, true);
    s.back = kPage;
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

ControlSpec button(const QString &name, int l, int t, int w, int h, const QString &caption, int tab)
{
    ControlSpec s = control_row(ControlKind::Button, name, -1, l, t, w, h, caption, {}, tab);
    s.font = arial(9, true);
    return s;
}

// One plan frame: the current column (amount, percentage, picture) and, where the plan has one,
// the desired column beside it.
void plan_frame(QList<ControlSpec> &t, const QString &frameName, int top, const QString &caption,
                const QString &rate, const QString &pic, const QString &amt, const QString &rate1,
                const QString &pic1, const QString &amt1, int tab)
{
    // The Roth 457 frame alone is shown as designed; the others wait for a plan selection.
    t << frame(frameName, 150, top, 5300, 780, caption, QStringLiteral("framplan"),
               frameName == u"framroth457");
    const QString p = frameName;
    t << label(QStringLiteral("lbldollar_") + frameName, -1, 120, 340, 150, 255,
               QStringLiteral("$"), p);
    t << box(amt, -1, 270, 300, 1000, p, true, -1);
    if (!rate.isEmpty()) {
        t << box(rate, -1, 1330, 300, 600, p, true, tab);
        t << label(QStringLiteral("lblpct_") + frameName, -1, 1950, 340, 200, 255,
                   QStringLiteral("%"), p);
        t << picture(pic, 2150, 300, p);
    } else {
        t << picture(pic, 1330, 300, p);
    }
    if (!rate1.isEmpty()) {
        t << label(QStringLiteral("lbldollar1_") + frameName, -1, 2750, 340, 150, 255,
                   QStringLiteral("$"), p);
        t << box(amt1, -1, 2900, 300, 1000, p, true, -1);
        t << box(rate1, -1, 3960, 300, 600, p, true, tab + 1);
        t << label(QStringLiteral("lblpct1_") + frameName, -1, 4580, 340, 200, 255,
                   QStringLiteral("%"), p);
        t << picture(pic1, 4780, 300, p);
    }
}

} // namespace

QList<ControlSpec> frmcur_controls()
{
    QList<ControlSpec> t;
    ControlSpec title =
        label(QStringLiteral("lbltitle"), -1, 240, 120, 10700, 420,
              QStringLiteral("Biweekly Paycheck Deduction Information"), {}, arial(14, true));
    title.alignment = int(Qt::AlignCenter);
    title.fore = kTitle;
    t << title;

    t << label(QStringLiteral("lblgross"), -1, 360, 760, 2800, 255,
               QStringLiteral("Gross Income (Regular Pay)"), {}, arial(9.75, true));
    t << box(QStringLiteral("txtgross"), -1, 3240, 720, 1450, {}, false, 0);
    t << picture(QStringLiteral("picsal"), 4760, 720, {});

    // Tax status
    t << frame(QStringLiteral("framstatus"), 360, 1200, 4900, 1380, QStringLiteral("Tax Status"));
    const QString fs = QStringLiteral("framstatus");
    t << label(QStringLiteral("lblmarried"), -1, 150, 330, 1400, 255,
               QStringLiteral("Marital Status"), fs);
    ControlSpec single =
        check(QStringLiteral("chkmarried"), 0, 1650, 320, 1100, QStringLiteral("Single"), fs, 1);
    t << single
      << check(QStringLiteral("chkmarried"), 1, 2900, 320, 1200, QStringLiteral("Married"), fs, 2);
    t << label(QStringLiteral("lblexempt"), 0, 150, 930, 1450, 420,
               QStringLiteral("No. of Exemptions Claimed"), fs);
    const char *jur[] = {"Federal", "State", "City"};
    for (int i = 0; i < 3; ++i) {
        t << label(QStringLiteral("lblexempt"), i + 1, 1650 + i * 1050, 660, 900, 255,
                   QString::fromLatin1(jur[i]), fs, arial(8.25));
        t << box(QStringLiteral("txtexempt"), i, 1650 + i * 1050, 930, 800, fs, false, 3 + i);
    }

    // Pension and commuter benefit
    t << frame(QStringLiteral("frampension"), 360, 2680, 2400, 720,
               QStringLiteral("Pension Deduction"));
    t << box(QStringLiteral("txtpension"), -1, 200, 300, 1500, QStringLiteral("frampension"), false,
             6);
    t << picture(QStringLiteral("picpension"), 1800, 300, QStringLiteral("frampension"));
    t << frame(QStringLiteral("framCommuter"), 2860, 2680, 2400, 720, QStringLiteral("Pendrel"));
    t << box(QStringLiteral("txtCommute"), -1, 200, 300, 1500, QStringLiteral("framCommuter"),
             false, 7);
    t << picture(QStringLiteral("picCommute"), 1800, 300, QStringLiteral("framCommuter"));

    // Flexible spending
    const QString ff = QStringLiteral("framflex");
    t << frame(ff, 360, 3500, 4900, 1900, QStringLiteral("Flexible Spending Deductions (Pre-Tax)"));
    t << label(QStringLiteral("lblhealth"), -1, 150, 340, 2900, 255,
               QStringLiteral("Health Insurance Premium"), ff);
    t << box(QStringLiteral("txthealth"), -1, 3050, 300, 1300, ff, true, 8);
    t << picture(QStringLiteral("pichealth"), 4430, 300, ff);
    t << label(QStringLiteral("lbldovra"), -1, 150, 780, 2900, 255, QStringLiteral("DOVRA"), ff);
    t << label(QStringLiteral("lbldovra2"), -1, 150, 1000, 2900, 255,
               QStringLiteral("(Dependent Care Assistance Program)"), ff, arial(7.5));
    t << box(QStringLiteral("txtdovra"), -1, 3050, 800, 1300, ff, true, 9);
    t << picture(QStringLiteral("picdovra"), 4430, 800, ff);
    t << label(QStringLiteral("lblhcfsa"), -1, 150, 1300, 2900, 255, QStringLiteral("HCFSA"), ff);
    t << label(QStringLiteral("lblhcfsa2"), -1, 150, 1520, 2900, 255,
               QStringLiteral("(Health Care Flexible Spending Account)"), ff, arial(7.5));
    t << box(QStringLiteral("txthcfsa"), -1, 3050, 1320, 1300, ff, true, 10);
    t << picture(QStringLiteral("pichcfsa"), 4430, 1320, ff);

    // Other deductions
    const QString fo = QStringLiteral("framother");
    t << frame(fo, 360, 5500, 4900, 1560, QString());
    t << label(QStringLiteral("lblother"), -1, 150, 230, 2900, 255,
               QStringLiteral("Other Deductions (All Post-Tax)*"), fo);
    t << box(QStringLiteral("txtother"), -1, 3050, 190, 1300, fo, true, 11);
    t << picture(QStringLiteral("picother"), 4430, 190, fo);
    t << label(QStringLiteral("lblpostamt"), -1, 150, 600, 4650, 900,
               QStringLiteral("* QRB, Union Dues, Saving Bonds, LTC, Pension/VEL Loan Repayment, "
                              "Child Support, Pendrel Adminstrative Fee etc. Do not include "
                              "federal, social security, medicare, state or city taxes."),
               fo, arial(7));

    // Plan selection mirror
    const QString fc = QStringLiteral("framchkplan");
    t << frame(fc, 5450, 640, 5600, 900, QStringLiteral("Select Plan"));
    t << check(QStringLiteral("chkplan"), 0, 150, 280, 1600, QStringLiteral("Pretax 457"), fc, 12);
    t << check(QStringLiteral("chkplan"), 1, 1950, 280, 1700, QStringLiteral("Pretax 401(k)"), fc,
               13);
    t << check(QStringLiteral("chkplan"), 2, 3850, 280, 1400, QStringLiteral("403(b)"), fc, 14);
    t << check(QStringLiteral("chkplan"), 3, 150, 570, 1600, QStringLiteral("Roth 401(k)"), fc, 15);
    t << check(QStringLiteral("chkplan"), 4, 1950, 570, 1700, QStringLiteral("Roth 457"), fc, 16);

    // Plan area: five frames, stacked by the plan selection into the designed slots.
    t << frame(QStringLiteral("framplan"), 5450, 1850, 5600, 4480, QString());
    // The column heads stand just above the plan area, clear of its caption.
    t << label(QStringLiteral("lblplan1"), 2, 5450 + 420, 1600, 1900, 240,
               QStringLiteral("Current"));
    t << label(QStringLiteral("Label1"), -1, 5450 + 3050, 1600, 1900, 240,
               QStringLiteral("Desired"));
    plan_frame(t, QStringLiteral("fram457"), 280, QStringLiteral("Pretax 457"),
               QStringLiteral("txtvelrate"), QStringLiteral("picvel"), QStringLiteral("txtvelamt"),
               QStringLiteral("txtvel1rate"), QStringLiteral("picvel1"),
               QStringLiteral("txtvel1amt"), 17);
    plan_frame(t, QStringLiteral("framroth457"), 1100, QStringLiteral("Roth 457"),
               QStringLiteral("txtRoth457rate"), QStringLiteral("picroth457"),
               QStringLiteral("txtRoth457amt"), QStringLiteral("txtRoth4571rate"),
               QStringLiteral("picRoth4571"), QStringLiteral("txtroth4571amt"), 19);
    plan_frame(t, QStringLiteral("fram401k"), 1940, QStringLiteral("Pretax 401(k)"),
               QStringLiteral("txt401krate"), QStringLiteral("pic401k"),
               QStringLiteral("txt401kamt"), QStringLiteral("txt401k1rate"),
               QStringLiteral("pic401k1"), QStringLiteral("txt401k1amt"), 21);
    plan_frame(t, QStringLiteral("framroth"), 2760, QStringLiteral("Roth 401(k)"),
               QStringLiteral("txtRothrate"), QStringLiteral("picroth"),
               QStringLiteral("txtRothamt"), QStringLiteral("txtRoth1rate"),
               QStringLiteral("picRoth1"), QStringLiteral("txtroth1amt"), 23);
    plan_frame(t, QStringLiteral("fram403b"), 3600, QStringLiteral("403(b)"), QString(),
               QStringLiteral("pic403b"), QStringLiteral("txt403bamt"), QString(), QString(),
               QString(), 25);
    // The 403(b) amount is the box its focus handler asks for.
    for (ControlSpec &s : t)
        if (s.name == u"txt403bamt") s.tabIndex = 25;

    // Date of birth, shown once one is known.
    t << frame(QStringLiteral("frambirth"), 5450, 6420, 2600, 700, QStringLiteral("Birth Date"), {},
               false);
    t << box(QStringLiteral("txtbirth"), -1, 150, 290, 1700, QStringLiteral("frambirth"), true, 26);
    t << picture(QStringLiteral("picbirth"), 1950, 290, QStringLiteral("frambirth"));

    // Buttons
    t << button(QStringLiteral("Cmdnewwork"), 8100, 7300, 1000, 500, QString(), 27);
    ControlSpec next = picture(QStringLiteral("picnext"), 8100, 7300, {});
    next.width = 1000;
    next.height = 500;
    next.picture = QStringLiteral(":/entry/art/next.png");
    t << next;
    t << button(QStringLiteral("cmdhelp"), 9200, 7300, 900, 500, QStringLiteral("Help"), 28);
    t << button(QStringLiteral("cmdclose"), 10200, 7300, 900, 500, QStringLiteral("Close"), 29);
    return t;
}
