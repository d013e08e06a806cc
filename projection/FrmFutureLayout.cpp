/*
 * Builds the ordered list of control rows from which FrmFuture creates its page: the headings, the
 * gross pay box, the pension and commuter frames, a hidden date of birth frame, a hidden and
 * disabled flexible spending frame, the plan checkboxes, the plan area and the button panel. A row
 * placed in a frame names that frame through in(), and each frame's own row is appended before the
 * rows placed in it. percent_plan appends nine rows for each percentage plan; the 403(b) is laid
 * out by hand because it has an amount box and no percentage. Several labels share one name and
 * are told apart only by their element index.
 */
#include "projection/FrmFutureLayout.h"

namespace
{

const QColor kTitle(0, 64, 64);
const FontSpec kBold = arial(8.25, true);
// The brackets around a plan's percentage.
const FontSpec kBracket = arial(9.75, true);
// The font of the three panel buttons.
const FontSpec kButton = arial(9, true);
// The edit picture used by every entry picture on this page; only picnext carries another image.
const QString kEdit = QStringLiteral(":/projentry/art/entry-edit.png");

// One percentage plan: its name, the amount per pay period it gives, and the percentage
// between brackets with the picture that asks for it.
void percent_plan(QList<ControlSpec> &t, const QString &frameName, int top, int labelIndex,
                  const QString &caption, const QString &amt, const QString &rate,
                  const QString &pic, int bracketIndex, int dollarIndex, int tab)
{
    // The frame that every row below is placed in.
    const QString p = frameName;
    // Each plan frame sits inside framplan at the top its caller passes and starts hidden.
    t << frame_row(frameName, 150, top, 5300, 860)
             .in(QStringLiteral("framplan"))
             .look(kGreenFrame)
             .visible(false);
    // All four plans share the name lblplan1; the callers give elements 3, 2, 0 and 1, so no two
    // captions clash.
    t << label_row(QStringLiteral("lblplan1"), 120, 330, 1500, 255, caption)
             .element(labelIndex)
             .in(p)
             .font(kBold);
    // The "$" takes dollarIndex and the "%" takes dollarIndex + 1, so the callers step by two: 3,
    // 5, 7 and 9 give lbldollar elements 3 to 10, which leaves 11 for the 403(b) "$".
    t << label_row(QStringLiteral("lbldollar"), 1650, 360, 150, 255, QStringLiteral("$"))
             .element(dollarIndex)
             .in(p)
             .font(kBold);
    // The amount box is given no tab index here; only the rate box below gets one.
    t << amount_box_row(amt, 1800, 320, 1150, true).in(p);
    // The brackets take bracketIndex and bracketIndex + 1; the callers pass 0, 2, 4 and 6, which
    // fills lblpar elements 0 to 7.
    t << label_row(QStringLiteral("lblpar"), 3100, 340, 120, 255, QStringLiteral("["))
             .element(bracketIndex)
             .in(p)
             .font(kBracket);
    // The callers pass tabs 12 to 15, which puts the rate boxes after the plan checkboxes.
    t << amount_box_row(rate, 3220, 320, 700, true).in(p).tab(tab);
    t << label_row(QStringLiteral("lbldollar"), 3950, 360, 200, 255, QStringLiteral("%"))
             .element(dollarIndex + 1)
             .in(p)
             .font(kBold);
    t << label_row(QStringLiteral("lblpar"), 4150, 340, 120, 255, QStringLiteral("]"))
             .element(bracketIndex + 1)
             .in(p)
             .font(kBracket);
    // FrmFuture pairs this picture with its rate box through kPlanBoxes.
    t << picture_row(pic, 4350, 320, 315, 315, kEdit).in(p);
}

} // namespace

QList<ControlSpec> frmfuture_controls()
{
    QList<ControlSpec> t;
    // A second heading placed above the centred title.
    t << label_row(QStringLiteral("Label1"), 360, 120, 6000, 360, QStringLiteral("What is your..."))
             .font(arial(12, true));
    t << label_row(QStringLiteral("lbltitle"), 240, 480, 10700, 420,
                   QStringLiteral("Biweekly Paycheck Deduction Information"))
             .font(arial(14, true))
             .fore(kTitle)
             .align(Qt::AlignCenter);

    t << label_row(QStringLiteral("lblgross"), 360, 1120, 2700, 255,
                   QStringLiteral("Gross Income: (Regular Pay)"))
             .font(arial(9.75, true));
    // Element 1 of lbldollar. Pension takes 2, commuter takes 15 and the plan frames take 3 to 11,
    // so every lbldollar element is distinct.
    t << label_row(QStringLiteral("lbldollar"), 3100, 1120, 130, 255, QStringLiteral("$"))
             .element(1)
             .font(kBold);
    // Tab 0 starts the order: gross, pension, commuter, birth, the flexible spending boxes (4 to
    // 6), the plan checks (7 to 11), the rates (12 to 15), the 403(b) amount (16) and the buttons
    // (17 to 19).
    t << amount_box_row(QStringLiteral("txtgross"), 3240, 1080, 1450, false).tab(0);
    t << picture_row(QStringLiteral("picsal"), 4760, 1080, 315, 315, kEdit);

    // Pension and commuter benefit
    const QString fp = QStringLiteral("frampension");
    t << frame_row(fp, 360, 1640, 4900, 720, QStringLiteral("Pension Deduction")).look(kGreenFrame);
    t << label_row(QStringLiteral("lbldollar"), 1500, 340, 150, 255, QStringLiteral("$"))
             .element(2)
             .in(fp)
             .font(kBold);
    t << amount_box_row(QStringLiteral("txtpension"), 1650, 300, 1500, false).in(fp).tab(1);
    t << picture_row(QStringLiteral("picpension"), 3250, 300, 315, 315, kEdit).in(fp);
    const QString fc = QStringLiteral("framCommuter");
    // The caption is kept exactly as written.
    t << frame_row(fc, 360, 2480, 4900, 720, QStringLiteral("Pendrel")).look(kGreenFrame);
    t << label_row(QStringLiteral("lbldollar"), 1500, 340, 150, 255, QStringLiteral("$"))
             .element(15)
             .in(fc)
             .font(kBold);
    t << amount_box_row(QStringLiteral("txtCommute"), 1650, 300, 1500, false).in(fc).tab(2);
    t << picture_row(QStringLiteral("picCommute"), 3250, 300, 315, 315, kEdit).in(fc);

    // Date of birth, shown once the plans' maximum needs it.
    const QString fb = QStringLiteral("frambirth");
    // Starts hidden.
    t << frame_row(fb, 360, 3320, 4900, 720, QStringLiteral("Date of Birth"))
             .look(kGreenFrame)
             .visible(false);
    // txtbirth has a tab index even though its frame starts hidden.
    t << amount_box_row(QStringLiteral("txtbirth"), 1650, 300, 1500, true).in(fb).tab(3);
    t << picture_row(QStringLiteral("picbirth"), 3250, 300, 315, 315, kEdit).in(fb);

    // The flexible spending boxes are written by the shared entry procedures; this page never
    // shows them.
    const QString ff = QStringLiteral("framflex");
    // This frame is both hidden and disabled, so neither it nor the boxes placed in it can take
    // input from the user.
    t << frame_row(ff, 360, 4160, 4900, 1600,
                   QStringLiteral("Flexible Spending Deductions (Pre-Tax)"))
             .look(kGreenFrame)
             .visible(false)
             .enabled(false);
    t << label_row(QStringLiteral("lblhealth"), 150, 340, 2800, 255,
                   QStringLiteral("Health Insurance Premium"))
             .in(ff)
             .font(kBold);
    t << amount_box_row(QStringLiteral("txthealth"), 3000, 300, 1300, true).in(ff).tab(4);
    t << picture_row(QStringLiteral("pichealth"), 4400, 300, 315, 315, kEdit).in(ff);
    t << label_row(QStringLiteral("lbldovra"), 150, 780, 2800, 255, QStringLiteral("DOVRA"))
             .in(ff)
             .font(kBold);
    t << amount_box_row(QStringLiteral("txtdovra"), 3000, 740, 1300, true).in(ff).tab(5);
    t << picture_row(QStringLiteral("picdovra"), 4400, 740, 315, 315, kEdit).in(ff);
    t << label_row(QStringLiteral("lblhcfsa"), 150, 1220, 2800, 255, QStringLiteral("HCFSA"))
             .in(ff)
             .font(kBold);
    t << amount_box_row(QStringLiteral("txthcfsa"), 3000, 1180, 1300, true).in(ff).tab(6);
    t << picture_row(QStringLiteral("pichcfsa"), 4400, 1180, 315, 315, kEdit).in(ff);

    // The plans taken part in, mirrored from the plan selection.
    const QString fs = QStringLiteral("framchkplan");
    t << frame_row(fs, 5450, 1040, 5600, 900, QStringLiteral("Select Plan")).look(kGreenFrame);
    // The checkboxes' tab indices are 7, 9, 11, 10 and 8 for elements 0 to 4. Tab therefore visits
    // Pretax 457, Roth 457, Pretax 401(k), Roth 401(k) and then 403(b), not the rows of the grid.
    t << check_row(QStringLiteral("chkplan"), 150, 280, 1700, 255, QStringLiteral("Pretax 457 "))
             .element(0)
             .in(fs)
             .tab(7)
             .font(kBold);
    t << check_row(QStringLiteral("chkplan"), 1950, 280, 1800, 255,
                   QStringLiteral("Pretax 401(k) "))
             .element(1)
             .in(fs)
             .tab(9)
             .font(kBold);
    t << check_row(QStringLiteral("chkplan"), 3850, 280, 1400, 255, QStringLiteral("403(b) "))
             .element(2)
             .in(fs)
             .tab(11)
             .font(kBold);
    t << check_row(QStringLiteral("chkplan"), 150, 570, 1700, 255, QStringLiteral("Roth 401(k) "))
             .element(3)
             .in(fs)
             .tab(10)
             .font(kBold);
    t << check_row(QStringLiteral("chkplan"), 1950, 570, 1800, 255, QStringLiteral("Roth 457"))
             .element(4)
             .in(fs)
             .tab(8)
             .font(kBold);

    // The plan area: one column of plan frames, stacked by the plan selection from these Tops.
    t << frame_row(QStringLiteral("framplan"), 5450, 2040, 5600, 4100,
                   QStringLiteral("457 and 401(k) "))
             .look(kGreenFrame);
    // The plan frames start at tops 240, 1080, 1880 and 2680, and the 403(b) frame below them
    // starts at 3480.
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
    // This frame is 460 high against 860 for the percentage plans, because it holds a single row.
    t << frame_row(f403, 150, 3480, 5300, 460)
             .in(QStringLiteral("framplan"))
             .look(kGreenFrame)
             .visible(false);
    t << label_row(QStringLiteral("lbl403b"), 120, 120, 1500, 255, QStringLiteral("403(b)"))
             .in(f403)
             .font(kBold);
    t << label_row(QStringLiteral("lbldollar"), 1650, 150, 150, 255, QStringLiteral("$"))
             .element(11)
             .in(f403)
             .font(kBold);
    // Tab 16 follows the last rate box.
    t << amount_box_row(QStringLiteral("txt403bamt"), 1800, 110, 1150, true).in(f403).tab(16);
    t << picture_row(QStringLiteral("pic403b"), 3100, 110, 315, 315, kEdit).in(f403);

    // The button panel: Next (a picture on its button), Help, Close.
    const QString panel = QStringLiteral("picnewmnu");
    // The panel is a picture with no image, filled with the page colour.
    t << picture_row(panel, 5450, 6500, 5600, 900).back(kPageGreen);
    // The button has no caption. picnext is given the same rectangle, so the arrow picture sits on
    // the button.
    t << button_row(QStringLiteral("Cmdnewwork"), 1100, 200, 1100, 500, {})
             .in(panel)
             .tab(17)
             .font(kButton);
    t << picture_row(QStringLiteral("picnext"), 1100, 200, 1100, 500,
                     QStringLiteral(":/projentry/art/entry-next.png"))
             .in(panel);
    // Help and Close keep text captions and follow Next in the tab order.
    t << button_row(QStringLiteral("cmdhelp"), 2400, 200, 1100, 500, QStringLiteral("Help"))
             .in(panel)
             .tab(18)
             .font(kButton);
    t << button_row(QStringLiteral("Cmdnewclose"), 3700, 200, 1100, 500, QStringLiteral("Close"))
             .in(panel)
             .tab(19)
             .font(kButton);
    // The rows are returned in the order they were appended.
    return t;
}
