#include "projection/FrmNowLayout.h"

namespace
{

const QColor kPage(192, 255, 192);

ControlSpec label(const QString &name, int index, int l, int t, int w, int h,
                  const QString &caption, const QString &parent = {},
                  FontSpec font = arial(9.75, true))
{
    ControlSpec s = control_row(ControlKind::Label, name, index, l, t, w, h, caption, parent);
    s.font = font;
    return s;
}

ControlSpec box(const QString &name, int l, int t, int w, const QString &parent, int tab,
                bool readOnly = false)
{
    ControlSpec s = control_row(ControlKind::TextBox, name, -1, l, t, w, 315, {}, parent, tab);
    s.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    s.font = arial(9.75);
    s.readOnly = readOnly;
    s.back = readOnly ? QColor(255, 255, 224) : QColor(Qt::white);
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

ControlSpec button(const QString &name, int t, const QString &caption, int tab)
{
    ControlSpec s = control_row(ControlKind::Button, name, -1, 60, t, 1080, 420, caption,
                                QStringLiteral("picmenu"), tab);
    s.font = arial(9, true);
    return s;
}

ControlSpec picture(const QString &name, int l, int t, int w, int h, const QString &path,
                    const QString &parent = {})
{
    ControlSpec s = control_row(ControlKind::Picture, name, -1, l, t, w, h, {}, parent);
    s.picture = path;
    return s;
}

// One plan of the deferral section: its name, "$" and its amount per pay period.
void plan(QList<ControlSpec> &t, const QString &frameName, int left, const QString &labelName,
          int labelIndex, const QString &caption, const QString &amt, int tab, bool visible)
{
    t << frame(frameName, left, 300, 1620, 840, QString(), QStringLiteral("framdeferral"), visible);
    t << label(labelName, labelIndex, 120, 180, 1400, 255, caption, frameName, arial(8.25, true));
    t << label(QStringLiteral("lbldollar_") + frameName, -1, 120, 480, 150, 255,
               QStringLiteral("$"), frameName, arial(8.25, true));
    t << box(amt, 270, 440, 1230, frameName, tab);
}

} // namespace

QList<ControlSpec> frmnow_controls()
{
    QList<ControlSpec> t;
    t << label(QStringLiteral("lblnowtitle"), -1, 360, 480, 10400, 420,
               QStringLiteral("How Will My 457 And/Or 401(k) Velmont Account Look In The Future?"),
               {}, arial(13.5, true));

    // The balance area and the birth date and retirement area.
    t << control_row(ControlKind::Shape, QStringLiteral("Shape2"), -1, 360, 1080, 4200, 1440);
    t << control_row(ControlKind::Shape, QStringLiteral("Shape4"), -1, 4800, 1080, 4200, 1440);
    t << label(QStringLiteral("lblcur"), 0, 480, 1245, 3960, 600,
               QStringLiteral("Your Current 457 And/Or 401(k) Velmont Account Balance:"));
    t << label(QStringLiteral("Label1"), 0, 2400, 1950, 120, 255, QStringLiteral("$"));
    t << box(QStringLiteral("txtcuramt"), 2520, 1920, 1215, {}, 0);
    t << label(QStringLiteral("lblbirth"), 0, 5040, 1350, 2200, 255,
               QStringLiteral("Date of Birth:"));
    t << box(QStringLiteral("txtbirth"), 7320, 1320, 1065, {}, 7, true);
    t << picture(QStringLiteral("picbirth"), 8400, 1320, 255, 255,
                 QStringLiteral(":/projentry/art/entry-edit-small.png"));
    t << label(QStringLiteral("lblretire"), 0, 5040, 1800, 2400, 600,
               QStringLiteral("Expected Retirement Age (from City service):"));
    ControlSpec retire = control_row(ControlKind::ComboBox, QStringLiteral("cmbretire"), -1, 7560,
                                     1875, 855, 315, {}, {}, 1);
    retire.dropdownList = true;
    retire.font = arial(9.75);
    t << retire;

    // The annual goal.
    t << frame(QStringLiteral("Frame1"), 360, 2760, 7815, 1455,
               QStringLiteral("Annual Goal Amount (check one if you are making on-going "
                              "contributions)"));
    ControlSpec goal = control_row(ControlKind::CheckBox, QStringLiteral("chkflag"), 0, 120, 400,
                                   6705, 540, {}, QStringLiteral("Frame1"), 2);
    goal.font = arial(9, true);
    t << goal;

    // The deferral per pay period of each plan; the frames keep their places.
    t << frame(QStringLiteral("framdeferral"), 360, 4560, 7815, 1335, QString());
    plan(t, QStringLiteral("fram457"), 240, QStringLiteral("lbl457"), -1,
         QStringLiteral("Pretax 457"), QStringLiteral("txtvelamt"), 8, false);
    plan(t, QStringLiteral("framroth457"), 2040, QStringLiteral("lblplan1"), 4,
         QStringLiteral("Roth 457"), QStringLiteral("txtRoth457amt"), 9, true);
    plan(t, QStringLiteral("fram401k"), 4080, QStringLiteral("lblplan1"), 0,
         QStringLiteral("Pretax 401(k)"), QStringLiteral("txt401kamt"), 10, false);
    plan(t, QStringLiteral("FramRoth"), 6000, QStringLiteral("lblplan1"), 1,
         QStringLiteral("Roth 401(k)"), QStringLiteral("txtRothamt"), 11, false);

    // The button panel: Previous and Next carry their pictures; piccover hides a locked
    // Previous.
    const QString panel = QStringLiteral("picmenu");
    ControlSpec menu = control_row(ControlKind::Picture, panel, -1, 8640, 3360, 1200, 2175);
    menu.back = kPage;
    t << menu;
    t << button(QStringLiteral("Cmdnewprev"), 120, QString(), 3);
    t << picture(QStringLiteral("picprev"), 60, 120, 1080, 420,
                 QStringLiteral(":/projentry/art/entry-prev.png"), panel);
    t << button(QStringLiteral("Cmdnewnext"), 600, QString(), 4);
    t << picture(QStringLiteral("picnext"), 60, 600, 1080, 420,
                 QStringLiteral(":/projentry/art/entry-next.png"), panel);
    t << button(QStringLiteral("cmdhelp"), 1080, QStringLiteral("Help"), 5);
    t << button(QStringLiteral("Cmdnewclose"), 1560, QStringLiteral("Close"), 6);
    ControlSpec cover = control_row(ControlKind::Picture, QStringLiteral("piccover"), -1, 0, 0, 135,
                                    135, {}, panel);
    cover.back = kPage;
    t << cover;
    return t;
}
