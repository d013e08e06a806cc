/*
 * Lists the controls of the catch-up eligibility page as ControlSpec rows, in the order they are
 * appended, for a builder to create. Each row gives a name, a position and a size, then chained
 * settings such as element index, containing frame or panel, tab stop, font, colours and
 * visibility. Rows that share a name but have different element() values form one indexed group,
 * as with the pay frequency, class and start-year check boxes. Children name their container with
 * in(), and each frame or panel row is listed before its children. Tab stops run from 0 to 14 down
 * the page and end in the button panel.
 */
#include "catchup/FrmZorLayout.h"

#include "catchup/ZorLayouts.h"

namespace
{

// Colours and fonts shared by several rows; rows needing another face or size, such as the two
// titles, build a FontSpec in place.
const QColor kTitle(0, 64, 64);
const QColor kPanel(192, 192, 192);
const FontSpec kBold = arial(8.25, true);
const FontSpec kButton = arial(9, true);
const FontSpec kBox = arial(9.75);

} // namespace

QList<ControlSpec> frmzor_controls()
{
    QList<ControlSpec> t;

    // --- Title ---
    t << label_row(QStringLiteral("lblzortitle"), 360, 240, 6000, 495,
                   QStringLiteral("Zorvance (ZOR) "))
             .element(0)
             .font(FontSpec{QStringLiteral("Times New Roman"), 18, true})
             .fore(kTitle);
    // A line of zero height serves as a horizontal rule under the first title, 9000 wide from x
    // 360.
    t << line_row(QStringLiteral("Line1"), 360, 780, 9000, 0).fore(kTitle);
    t << label_row(QStringLiteral("lblzortitle"), 360, 900, 6000, 375,
                   QStringLiteral("Eligibility Requirements for ZOR"))
             .element(1)
             .font(arial(12, true))
             .fore(kTitle);

    // --- Gross pay and pay frequency ---
    t << label_row(QStringLiteral("lblgross"), 360, 1620, 2700, 255,
                   QStringLiteral("Gross Income: (Regular Pay)"))
             .font(kBold);
    t << label_row(QStringLiteral("lbldollar"), 3120, 1620, 150, 255, QStringLiteral("$"))
             .element(1)
             .font(kBold);
    // The gross pay box takes the first tab stop, 0; the edit picture beside it has no tab stop.
    t << amount_box_row(QStringLiteral("txtgross"), 3300, 1575, 1440, false).tab(0);
    t << picture_row(QStringLiteral("picsal"), 4800, 1575, 315, 315,
                     catchup_picture(QStringLiteral("edit")));

    const QString f1 = QStringLiteral("Frame1");
    t << frame_row(f1, 5520, 1320, 3840, 660, QStringLiteral("Pay Frequency")).look(kGreenFrame);
    t << check_row(QStringLiteral("ChkPeriod"), 120, 300, 1020, 255, QStringLiteral(" Weekly"))
             .element(0)
             .in(f1)
             .tab(1)
             .font(kBold);
    t << check_row(QStringLiteral("ChkPeriod"), 1200, 300, 1080, 255, QStringLiteral("Biweekly"))
             .element(1)
             .in(f1)
             .tab(2)
             .font(kBold);
    t << check_row(QStringLiteral("ChkPeriod"), 2340, 300, 1380, 255,
                   QStringLiteral("Semi-Monthly"))
             .element(2)
             .in(f1)
             .tab(3)
             .font(kBold);
    // Monthly and Annually are hidden, disabled and have no tab stop, and Monthly shares Weekly's
    // x of 120 and Annually sits over Biweekly, so only Weekly, Biweekly and Semi-Monthly can be
    // picked.
    t << check_row(QStringLiteral("ChkPeriod"), 120, 300, 1080, 255, QStringLiteral("Monthly"))
             .element(3)
             .in(f1)
             .font(kBold)
             .visible(false)
             .enabled(false);
    t << check_row(QStringLiteral("ChkPeriod"), 1320, 300, 1080, 255, QStringLiteral("Annually"))
             .element(4)
             .in(f1)
             .font(kBold)
             .visible(false)
             .enabled(false);

    // --- Employment class ---
    const QString fc = QStringLiteral("framclass");
    t << frame_row(fc, 360, 2160, 9000, 660, QStringLiteral("Employment Classification"))
             .look(kGreenFrame);
    t << check_row(QStringLiteral("chkclass"), 240, 300, 1800, 255, QStringLiteral("Uniformed"))
             .element(0)
             .in(fc)
             .tab(4)
             .font(kBold);
    t << check_row(QStringLiteral("chkclass"), 2640, 300, 1800, 255, QStringLiteral("Managerial"))
             .element(1)
             .in(fc)
             .tab(5)
             .font(kBold);
    t << check_row(QStringLiteral("chkclass"), 5040, 300, 2880, 255,
                   QStringLiteral("Civilian (non managerial)"))
             .element(2)
             .in(fc)
             .tab(6)
             .font(kBold);

    // --- Date of birth and age ---
    const QString fb = QStringLiteral("framBirth");
    t << frame_row(fb, 360, 3000, 9000, 615).look(kGreenFrame);
    t << label_row(QStringLiteral("lblzor"), 240, 240, 2700, 255,
                   QStringLiteral("Date of Birth (MM/DD/YYYY):"))
             .element(0)
             .in(fb)
             .font(kBold);
    // The birth date box is read-only, so it takes tab stop 7 but cannot be typed into; the edit
    // picture beside it has no tab stop.
    t << box_row(QStringLiteral("txtbirth"), 3000, 195, 1320, 315)
             .in(fb)
             .tab(7)
             .font(kBox)
             .back(Qt::white)
             .readOnly();
    t << picture_row(QStringLiteral("picbirth"), 4380, 195, 315, 315,
                     catchup_picture(QStringLiteral("edit")))
             .in(fb);
    t << label_row(QStringLiteral("lblzor"), 5280, 240, 1200, 255, QStringLiteral("Current Age:"))
             .element(2)
             .in(fb)
             .font(kBold);
    // A dotted filler label, element 6, sits between the "Current Age:" caption and the age box.
    t << label_row(QStringLiteral("lblzor"), 6480, 240, 1320, 255,
                   QStringLiteral("........................"))
             .element(6)
             .in(fb)
             .font(kBold);
    // lblage has no text in this table; its white back and centred alignment set off whatever
    // value it is given.
    t << label_row(QStringLiteral("lblage"), 7860, 225, 900, 285)
             .in(fb)
             .font(arial(9.75, true))
             .back(Qt::white)
             .align(Qt::AlignHCenter | Qt::AlignVCenter);

    // --- Service and commencement year ---
    const QString fl = QStringLiteral("framLeavecity");
    t << frame_row(fl, 360, 3795, 9000, 1320).look(kGreenFrame);
    t << label_row(QStringLiteral("lblzor"), 240, 285, 3120, 255,
                   QStringLiteral("Years of service with the City: "))
             .element(3)
             .in(fl)
             .font(kBold);
    // listOnly keeps the years-of-service choice to the list's entries.
    t << combo_row(QStringLiteral("cmbservice"), 3480, 240, 1080, 315)
             .in(fl)
             .tab(8)
             .listOnly()
             .font(kBox);
    t << label_row(QStringLiteral("lblman"), 240, 825, 3120, 255,
                   QStringLiteral("City Employment Commencement Year:"))
             .in(fl)
             .font(kBold);
    // The two start-year check boxes split commencement at 1976: element 0 for before or in 1976,
    // element 1 for after.
    t << check_row(QStringLiteral("chkstart"), 3480, 825, 2040, 255,
                   QStringLiteral("Before or in 1976"))
             .element(0)
             .in(fl)
             .tab(9)
             .font(kBold);
    t << check_row(QStringLiteral("chkstart"), 5760, 825, 1560, 255, QStringLiteral("After 1976"))
             .element(1)
             .in(fl)
             .tab(10)
             .font(kBold);

    // --- Buttons: a panel at the right ---
    const QString p = QStringLiteral("picnewmnu");
    // The grey button panel starts at x 9840, to the right of the frames, which end at 360 + 9000
    // = 9360.
    t << picture_row(p, 9840, 1320, 1160, 2100).back(kPanel);
    // Cmdperv has an empty caption; picprev at 324,90 in the same panel falls inside the button's
    // 80..1080 by 60..435 area, so the picture shows where a caption would.
    t << button_row(QStringLiteral("Cmdperv"), 80, 60, 1000, 375, {}).in(p).tab(11).font(kButton);
    t << picture_row(QStringLiteral("picprev"), 324, 90, 480, 315,
                     catchup_picture(QStringLiteral("prev")))
             .in(p);
    // Cmdnewnext is also captionless; picnext at 324..804 by 550..865 lies within its 80..1080 by
    // 520..895 area.
    t << button_row(QStringLiteral("Cmdnewnext"), 80, 520, 1000, 375, {})
             .element(1)
             .in(p)
             .tab(12)
             .font(kButton);
    t << picture_row(QStringLiteral("picnext"), 324, 550, 480, 315,
                     catchup_picture(QStringLiteral("next")))
             .in(p);
    t << button_row(QStringLiteral("cmdhelp"), 80, 1000, 1000, 375, QStringLiteral("Help"))
             .in(p)
             .tab(13)
             .font(kButton);
    // Close takes the last tab stop, 14.
    t << button_row(QStringLiteral("Cmdnewclose"), 80, 1460, 1000, 375, QStringLiteral("Close"))
             .in(p)
             .tab(14)
             .font(kButton);
    return t;
}
