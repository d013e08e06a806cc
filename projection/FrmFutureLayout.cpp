#include "projection/FrmFutureLayout.h"

namespace
{

const QColor kPage(192, 255, 192);
const QColor kTitle(0, 64, 64);
const QString kEdit = QStringLiteral(":/projentry/art/entry-edit.png");

ControlSpec label(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption, const QString &parent = {},
                  FontSpec font = arial(8.25, true))
{
    ControlSpec s = control_row(ControlKind::Label, name, index, l, t, w, h, caption, parent);
    s.font = font;
    return s;
}

ControlSpec box(const QString &name, int l, int t, int w, const QString &parent, bool readOnly,
                int tab)
{
    ControlSpec s = control_row(ControlKind::TextBox, name, -1, l, t, w, 315, {}, parent, tab);
    s.readOnly = readOnly;
    s.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    s.font = arial(9.75);
    s.back = readOnly ? QColor(255, 255, 224) : QColor(Qt::white);
    return s;
}

ControlSpec picture(const QString &name, int l, int t, const QString &parent)
{
    ControlSpec s = control_row(ControlKind::Picture, name, -1, l, t, 315, 315, {}, parent);
    s.picture = kEdit;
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

ControlSpec check(int index, int l, int t, int w, const QString &caption, int tab)
{
    ControlSpec s = control_row(ControlKind::CheckBox, QStringLiteral("chkplan"), index, l, t, w,
                                255, caption, QStringLiteral("framchkplan"), tab);
    s.font = arial(8.25, true);
    return s;
}

ControlSpec button(const QString &name, int l, int t, int w, int h, const QString &caption,
                   const QString &parent, int tab)
{
    ControlSpec s = control_row(ControlKind::Button, name, -1, l, t, w, h, caption, parent, tab);
    s.font = arial(9, true);
    return s;
}

// One percentage plan: its name, the amount per pay period it gives, and the percentage
// between brackets with the picture that asks for it.
void percent_plan(QList<ControlSpec> &t, const QString &frameName, int top, int labelIndex,
                  const QString &caption, const QString &amt, const QString &rate,
                  const QString &pic, int bracketIndex, int dollarIndex, int tab)
{
    const QString p = frameName;
    t << frame(frameName, 150, top, 5300, 860, QString(), QStringLiteral("framplan"), false);
    t << label(QStringLiteral("lblplan1"), labelIndex, 120, 330, 1500, 255, caption, p);
    t << label(QStringLiteral("lbldollar"), dollarIndex, 1650, 360, 150, 255, QStringLiteral("$"),
               p);
    t << box(amt, 1800, 320, 1150, p, true, -1);
    t << label(QStringLiteral("lblpar"), bracketIndex, 3100, 340, 120, 255, QStringLiteral("["), p,
               arial(9.75, true));
    t << box(rate, 3220, 320, 700, p, true, tab);
    t << label(QStringLiteral("lbldollar"), dollarIndex + 1, 3950, 360, 200, 255,
               QStringLiteral("%"), p);
    t << label(QStringLiteral("lblpar"), bracketIndex + 1, 4150, 340, 120, 255, QStringLiteral("]"),
               p, arial(9.75, true));
    t << picture(pic, 4350, 320, p);
}

} // namespace

QList<ControlSpec> frmfuture_controls()
{
    QList<ControlSpec> t;
    t << label(QStringLiteral("Label1"), -1, 360, 120, 6000, 360, QStringLiteral("What is your..."),
               {}, arial(12, true));
    ControlSpec title =
        label(QStringLiteral("lbltitle"), -1, 240, 480, 10700, 420,
              QStringLiteral("Biweekly Paycheck Deduction Information"), {}, arial(14, true));
    title.alignment = int(Qt::AlignCenter);
    title.fore = kTitle;
    t << title;

    t << label(QStringLiteral("lblgross"), -1, 360, 1120, 2700, 255,
               QStringLiteral("Gross Income: (Regular Pay)"), {}, arial(9.75, true));
    t << label(QStringLiteral("lbldollar"), 1, 3100, 1120, 130, 255, QStringLiteral("$"));
    t << box(QStringLiteral("txtgross"), 3240, 1080, 1450, {}, false, 0);
    t << picture(QStringLiteral("picsal"), 4760, 1080, {});

    // Pension and commuter benefit
    const QString fp = QStringLiteral("frampension");
    t << frame(fp, 360, 1640, 4900, 720, QStringLiteral("Pension Deduction"));
    t << label(QStringLiteral("lbldollar"), 2, 1500, 340, 150, 255, QStringLiteral("$"), fp);
    t << box(QStringLiteral("txtpension"), 1650, 300, 1500, fp, false, 1);
    t << picture(QStringLiteral("picpension"), 3250, 300, fp);
    const QString fc = QStringLiteral("framCommuter");
    t << frame(fc, 360, 2480, 4900, 720, QStringLiteral("Pendrel"));
    t << label(QStringLiteral("lbldollar"), 15, 1500, 340, 150, 255, QStringLiteral("$"), fc);
    t << box(QStringLiteral("txtCommute"), 1650, 300, 1500, fc, false, 2);
    t << picture(QStringLiteral("picCommute"), 3250, 300, fc);

    // Date of birth, shown once the plans' maximum needs it.
    const QString fb = QStringLiteral("frambirth");
    t << frame(fb, 360, 3320, 4900, 720, QStringLiteral("Date of Birth"), {}, false);
    t << box(QStringLiteral("txtbirth"), 1650, 300, 1500, fb, true, 3);
    t << picture(QStringLiteral("picbirth"), 3250, 300, fb);

    // The flexible spending boxes are written by the shared entry procedures; this page never
    // shows them.
    const QString ff = QStringLiteral("framflex");
    ControlSpec flex = frame(ff, 360, 4160, 4900, 1600,
                             QStringLiteral("Flexible Spending Deductions (Pre-Tax)"), {}, false);
    flex.enabled = false;
    t << flex;
    t << label(QStringLiteral("lblhealth"), -1, 150, 340, 2800, 255,
               QStringLiteral("Health Insurance Premium"), ff);
    t << box(QStringLiteral("txthealth"), 3000, 300, 1300, ff, true, 4);
    t << picture(QStringLiteral("pichealth"), 4400, 300, ff);
    t << label(QStringLiteral("lbldovra"), -1, 150, 780, 2800, 255, QStringLiteral("DOVRA"), ff);
    t << box(QStringLiteral("txtdovra"), 3000, 740, 1300, ff, true, 5);
    t << picture(QStringLiteral("picdovra"), 4400, 740, ff);
    t << label(QStringLiteral("lblhcfsa"), -1, 150, 1220, 2800, 255, QStringLiteral("HCFSA"), ff);
    t << box(QStringLiteral("txthcfsa"), 3000, 1180, 1300, ff, true, 6);
    t << picture(QStringLiteral("pichcfsa"), 4400, 1180, ff);

    // The plans taken part in, mirrored from the plan selection.
    const QString fs = QStringLiteral("framchkplan");
    t << frame(fs, 5450, 1040, 5600, 900, QStringLiteral("Select Plan"));
    t << check(0, 150, 280, 1700, QStringLiteral("Pretax 457 "), 7);
    t << check(1, 1950, 280, 1800, QStringLiteral("Pretax 401(k) "), 9);
    t << check(2, 3850, 280, 1400, QStringLiteral("403(b) "), 11);
    t << check(3, 150, 570, 1700, QStringLiteral("Roth 401(k) "), 10);
    t << check(4, 1950, 570, 1800, QStringLiteral("Roth 457"), 8);

    // The plan area: one column of plan frames, stacked by the plan selection from these Tops.
    t << frame(QStringLiteral("framplan"), 5450, 2040, 5600, 4100,
               QStringLiteral("457 and 401(k) "));
    percent_plan(t, QStringLiteral("fram457"), 240, 3, QStringLiteral("Pretax 457"),
                 QStringLiteral("txtvelamt"), QStringLiteral("txtvelrate"),
                 QStringLiteral("picvel"), 0, 3, 12);
    percent_plan(t, QStringLiteral("framroth457"), 1080, 2, QStringLiteral("Roth 457"),
                 QStringLiteral("txtRoth457amt"), QStringLiteral("txtRoth457rate"),
                 QStringLiteral("picroth457"), 2, 5, 13);
    percent_plan(t, QStringLiteral("fram401k"), 1880, 0, QStringLiteral("Pretax 401(k)"),
                 QStringLiteral("txt401kamt"), QStringLiteral("txt401krate"),
                 QStringLiteral("pic401k"), 4, 7, 14);
    percent_plan(t, QStringLiteral("framroth"), 2680, 1, QStringLiteral("Roth 401(k)"),
                 QStringLiteral("txtRothamt"), QStringLiteral("txtRothrate"),
                 QStringLiteral("picroth"), 6, 9, 15);
    const QString f403 = QStringLiteral("fram403b");
    t << frame(f403, 150, 3480, 5300, 460, QString(), QStringLiteral("framplan"), false);
    t << label(QStringLiteral("lbl403b"), -1, 120, 120, 1500, 255, QStringLiteral("403(b)"), f403);
    t << label(QStringLiteral("lbldollar"), 11, 1650, 150, 150, 255, QStringLiteral("$"), f403);
    t << box(QStringLiteral("txt403bamt"), 1800, 110, 1150, f403, true, 16);
    t << picture(QStringLiteral("pic403b"), 3100, 110, f403);

    // The button panel: Next (a picture on its button), Help, Close.
    const QString panel = QStringLiteral("picnewmnu");
    ControlSpec menu = control_row(ControlKind::Picture, panel, -1, 5450, 6500, 5600, 900);
    menu.back = kPage;
    t << menu;
    t << button(QStringLiteral("Cmdnewwork"), 1100, 200, 1100, 500, QString(), panel, 17);
    ControlSpec next = control_row(ControlKind::Picture, QStringLiteral("picnext"), -1, 1100, 200,
                                   1100, 500, {}, panel);
    next.picture = QStringLiteral(":/projentry/art/entry-next.png");
    t << next;
    t << button(QStringLiteral("cmdhelp"), 2400, 200, 1100, 500, QStringLiteral("Help"), panel, 18);
    t << button(QStringLiteral("Cmdnewclose"), 3700, 200, 1100, 500, QStringLiteral("Close"), panel,
                19);
    return t;
}
