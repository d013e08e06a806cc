/*
 * Describes the paycheck entry page as a flat list of ControlSpec rows that build_controls turns
 * into widgets; no handlers are attached here. Children placed with .in take positions inside
 * their frame, and frames in each column are stacked with 100 between them. The .tab values give
 * the keyboard order: salary 0, marital 1-2, exemptions 3-5, deductions 6-11, plan checks 12-16,
 * plan frames 17-25, birth date 26 and buttons 27-29. plan_frame repeats one layout for each of
 * the five retirement plans.
 */
#include "entry/FrmCurLayout.h"

namespace
{

const QColor kTitle(0, 64, 64);
const FontSpec kBold = arial(8.25, true);
const FontSpec kButton = arial(9, true);
// Qt resource path of the picture next to each editable box; FrmCur's Q_INIT_RESOURCE(entry)
// registers the :/entry resources.
const QString kEditArt = QStringLiteral(":/entry/art/edit.png");

// One plan frame: the current column (amount, percentage, picture) and, where the plan has one,
// the desired column beside it. A plan without a percentage takes the focus on its amount.
void plan_frame(QList<ControlSpec> &t, const QString &frame, int top, const QString &caption,
                const QString &rate, const QString &pic, const QString &amt, const QString &rate1,
                const QString &pic1, const QString &amt1, int tab)
{
    // The Roth 457 frame alone is shown as designed; the others wait for a plan selection.
    t << frame_row(frame, 150, top, 5300, 780, caption)
             .in("framplan")
             .look(kGreenFrame)
             .visible(frame == u"framroth457");
    // Inside the plan frame the current column puts $ at 120, amount at 270, percentage at 1330, %
    // at 1950 and picture at 2150. The desired column repeats these 2630 further right: 2750,
    // 2900, 3960, 4580 and 4780.
    t << label_row("lbldollar_" + frame, 120, 340, 150, 255, "$").in(frame).font(kBold);
    // The amount box takes the tab slot only when the plan has no percentage; otherwise it gets -1
    // and the percentage box takes the slot.
    t << amount_box_row(amt, 270, 300, 1000, true).in(frame).tab(rate.isEmpty() ? tab : -1);
    if (!rate.isEmpty()) {
        t << amount_box_row(rate, 1330, 300, 600, true).in(frame).tab(tab);
        t << label_row("lblpct_" + frame, 1950, 340, 200, 255, "%").in(frame).font(kBold);
        t << picture_row(pic, 2150, 300, 315, 315, kEditArt).in(frame);
    } else {
        // With no percentage box, the picture moves left into the place the percentage would take.
        t << picture_row(pic, 1330, 300, 315, 315, kEditArt).in(frame);
    }
    // The desired percentage takes tab+1, so each plan uses two consecutive slots; the desired
    // amount box gets no tab.
    if (!rate1.isEmpty()) {
        t << label_row("lbldollar1_" + frame, 2750, 340, 150, 255, "$").in(frame).font(kBold);
        t << amount_box_row(amt1, 2900, 300, 1000, true).in(frame);
        t << amount_box_row(rate1, 3960, 300, 600, true).in(frame).tab(tab + 1);
        t << label_row("lblpct1_" + frame, 4580, 340, 200, 255, "%").in(frame).font(kBold);
        t << picture_row(pic1, 4780, 300, 315, 315, kEditArt).in(frame);
    }
}

} // namespace

// Left-column frames start at 360 and are 4900 wide, ending at 5260; the right column starts at
// 5450. For example framstatus ends at 1200 + 1380 = 2580, and the pension frame starts 100 below,
// at 2680.
QList<ControlSpec> frmcur_controls()
{
    QList<ControlSpec> t;
    t << label_row("lbltitle", 240, 120, 10700, 420, "Biweekly Paycheck Deduction Information")
             .font(arial(14, true))
             .align(Qt::AlignCenter)
             .fore(kTitle);

    t << label_row("lblgross", 360, 760, 2800, 255, "Gross Income (Regular Pay)")
             .font(arial(9.75, true));
    // Tab 0 makes the salary box the first keyboard stop on the page.
    t << amount_box_row("txtgross", 3240, 720, 1450, false).tab(0);
    t << picture_row("picsal", 4760, 720, 315, 315, kEditArt);

    // Tax status
    t << frame_row("framstatus", 360, 1200, 4900, 1380, "Tax Status").look(kGreenFrame);
    t << label_row("lblmarried", 150, 330, 1400, 255, "Marital Status")
             .in("framstatus")
             .font(kBold);
    // Element 0 (Single) is the box the FrmCur constructor ticks; elements 0 and 1 form the
    // marital array that FrmCur::wire handles.
    t << check_row("chkmarried", 1650, 320, 1100, 255, "Single")
             .element(0)
             .in("framstatus")
             .tab(1)
             .font(kBold);
    t << check_row("chkmarried", 2900, 320, 1200, 255, "Married")
             .element(1)
             .in("framstatus")
             .tab(2)
             .font(kBold);
    // lblexempt element 0 is the row caption; elements 1 to 3 are the column heads made in the
    // loop below.
    t << label_row("lblexempt", 150, 930, 1450, 420, "No. of Exemptions Claimed")
             .element(0)
             .in("framstatus")
             .font(kBold);
    const char *jur[] = {"Federal", "State", "City"};
    // The columns start at 1650, the x of the Single box, and are 1050 apart: Federal 1650, State
    // 2700, City 3750. The heads sit at 660 and the boxes at 930.
    for (int i = 0; i < 3; ++i) {
        t << label_row("lblexempt", 1650 + i * 1050, 660, 900, 255, jur[i])
                 .element(i + 1)
                 .in("framstatus")
                 .font(arial(8.25));
        t << amount_box_row("txtexempt", 1650 + i * 1050, 930, 800, false)
                 .element(i)
                 .in("framstatus")
                 .tab(3 + i);
    }

    // Pension and commuter benefit
    t << frame_row("frampension", 360, 2680, 2400, 720, "Pension Deduction").look(kGreenFrame);
    t << amount_box_row("txtpension", 200, 300, 1500, false).in("frampension").tab(6);
    t << picture_row("picpension", 1800, 300, 315, 315, kEditArt).in("frampension");
    // Sits beside the pension frame at 360 + 2400 + 100 = 2860, so it ends at 5260 like the
    // full-width frames.
    t << frame_row("framCommuter", 2860, 2680, 2400, 720, "Pendrel").look(kGreenFrame);
    t << amount_box_row("txtCommute", 200, 300, 1500, false).in("framCommuter").tab(7);
    t << picture_row("picCommute", 1800, 300, 315, 315, kEditArt).in("framCommuter");

    // Flexible spending
    t << frame_row("framflex", 360, 3500, 4900, 1900, "Flexible Spending Deductions (Pre-Tax)")
             .look(kGreenFrame);
    t << label_row("lblhealth", 150, 340, 2900, 255, "Health Insurance Premium")
             .in("framflex")
             .font(kBold);
    t << amount_box_row("txthealth", 3050, 300, 1300, true).in("framflex").tab(8);
    t << picture_row("pichealth", 4430, 300, 315, 315, kEditArt).in("framflex");
    t << label_row("lbldovra", 150, 780, 2900, 255, "DOVRA").in("framflex").font(kBold);
    t << label_row("lbldovra2", 150, 1000, 2900, 255, "(Dependent Care Assistance Program)")
             .in("framflex")
             .font(arial(7.5));
    t << amount_box_row("txtdovra", 3050, 800, 1300, true).in("framflex").tab(9);
    t << picture_row("picdovra", 4430, 800, 315, 315, kEditArt).in("framflex");
    t << label_row("lblhcfsa", 150, 1300, 2900, 255, "HCFSA").in("framflex").font(kBold);
    t << label_row("lblhcfsa2", 150, 1520, 2900, 255, "(Health Care Flexible Spending Account)")
             .in("framflex")
             .font(arial(7.5));
    t << amount_box_row("txthcfsa", 3050, 1320, 1300, true).in("framflex").tab(10);
    t << picture_row("pichcfsa", 4430, 1320, 315, 315, kEditArt).in("framflex");

    // Other deductions
    t << frame_row("framother", 360, 5500, 4900, 1560).look(kGreenFrame);
    t << label_row("lblother", 150, 230, 2900, 255, "Other Deductions (All Post-Tax)*")
             .in("framother")
             .font(kBold);
    t << amount_box_row("txtother", 3050, 190, 1300, true).in("framother").tab(11);
    t << picture_row("picother", 4430, 190, 315, 315, kEditArt).in("framother");
    t << label_row("lblpostamt", 150, 600, 4650, 900,
                   "* QRB, Union Dues, Saving Bonds, LTC, Pension/VEL Loan Repayment, Child "
                   "Support, Pendrel Adminstrative Fee etc. Do not include federal, social "
                   "security, medicare, state or city taxes.")
             .in("framother")
             .font(arial(7));

    // Plan selection mirror
    t << frame_row("framchkplan", 5450, 640, 5600, 900, "Select Plan").look(kGreenFrame);
    // Plan check elements 0 to 4 take tabs 12 to 16 and are laid out in two rows (tops 280 and
    // 570) and up to three columns (150, 1950, 3850).
    t << check_row("chkplan", 150, 280, 1600, 255, "Pretax 457")
             .element(0)
             .in("framchkplan")
             .tab(12)
             .font(kBold);
    t << check_row("chkplan", 1950, 280, 1700, 255, "Pretax 401(k)")
             .element(1)
             .in("framchkplan")
             .tab(13)
             .font(kBold);
    t << check_row("chkplan", 3850, 280, 1400, 255, "403(b)")
             .element(2)
             .in("framchkplan")
             .tab(14)
             .font(kBold);
    t << check_row("chkplan", 150, 570, 1600, 255, "Roth 401(k)")
             .element(3)
             .in("framchkplan")
             .tab(15)
             .font(kBold);
    t << check_row("chkplan", 1950, 570, 1700, 255, "Roth 457")
             .element(4)
             .in("framchkplan")
             .tab(16)
             .font(kBold);

    // Plan area: five frames, stacked by the plan selection into the designed slots.
    t << frame_row("framplan", 5450, 1850, 5600, 4480).look(kGreenFrame);
    // The column heads stand just above the plan area, clear of its caption.
    t << label_row("lblplan1", 5450 + 420, 1600, 1900, 240, "Current").element(2).font(kBold);
    // The heads line up with the plan frames' amount boxes: 5450 + 150 (frame left) + 270 = 5870
    // for Current, and 5450 + 150 + 2900 = 8500 for Desired. Their top of 1600 + 240 ends at 1840,
    // just above framplan at 1850.
    t << label_row("Label1", 5450 + 3050, 1600, 1900, 240, "Desired").font(kBold);
    // The frames sit about 820 apart, at tops 280 to 3600; the last ends at 3600 + 780 = 4380,
    // inside framplan's 4480 height. Their first tab slots rise by 2 (17, 19, 21, 23, 25) to leave
    // room for each desired percentage.
    plan_frame(t, "fram457", 280, "Pretax 457", "txtvelrate", "picvel", "txtvelamt", "txtvel1rate",
               "picvel1", "txtvel1amt", 17);
    plan_frame(t, "framroth457", 1100, "Roth 457", "txtRoth457rate", "picroth457", "txtRoth457amt",
               "txtRoth4571rate", "picRoth4571", "txtroth4571amt", 19);
    plan_frame(t, "fram401k", 1940, "Pretax 401(k)", "txt401krate", "pic401k", "txt401kamt",
               "txt401k1rate", "pic401k1", "txt401k1amt", 21);
    plan_frame(t, "framroth", 2760, "Roth 401(k)", "txtRothrate", "picroth", "txtRothamt",
               "txtRoth1rate", "picRoth1", "txtroth1amt", 23);
    // Empty names for the percentage and the whole desired column mean only the 403(b) amount and
    // picture are built, and the amount box takes tab 25.
    plan_frame(t, "fram403b", 3600, "403(b)", {}, "pic403b", "txt403bamt", {}, {}, {}, 25);

    // Date of birth, shown once one is known.
    t << frame_row("frambirth", 5450, 6420, 2600, 700, "Birth Date")
             .look(kGreenFrame)
             .visible(false);
    // The birth date frame sits below the plan area, which ends at 1850 + 4480 = 6330.
    t << amount_box_row("txtbirth", 150, 290, 1700, true).in("frambirth").tab(26);
    t << picture_row("picbirth", 1950, 290, 315, 315, kEditArt).in("frambirth");

    // Buttons
    t << button_row("Cmdnewwork", 8100, 7300, 1000, 500, {}).tab(27).font(kButton);
    // picnext has exactly the rectangle of Cmdnewwork, whose caption is empty, so the Next artwork
    // fills the button's place. FrmCur sends both to the worksheet.
    t << picture_row("picnext", 8100, 7300, 1000, 500, ":/entry/art/next.png");
    t << button_row("cmdhelp", 9200, 7300, 900, 500, "Help").tab(28).font(kButton);
    t << button_row("cmdclose", 10200, 7300, 900, 500, "Close").tab(29).font(kButton);
    return t;
}
