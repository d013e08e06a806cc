/*
 * Builds each of the three result pages from its control table on a bare widget of 11200 by 8400
 * twips, with no data loaded, and checks only geometry. page() picks the table by name and falls
 * back to the total page's table for any other name. onPage maps a control into page coordinates,
 * so controls inside frames compare with those placed on the page directly. The tests check that
 * captions share a vertical centre with the values they name, that the widest texts fit their
 * labels, and that every named control lies inside the page.
 */
#include "projection/FtableLayout.h"
#include "projection/TotalLayout.h"
#include "projection/ZorFutureLayout.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// The three result pages as laid out from their control tables: captions level with the values
// beside them, the widest texts the pages write fitting their labels, everything on the page.

namespace
{

struct Built {
    const char *page;
    std::unique_ptr<QWidget> widget;
};

// The widget is sized to the full page before build_controls places the controls.
std::unique_ptr<QWidget> build(const QList<ControlSpec> &table)
{
    auto page = std::make_unique<QWidget>();
    page->resize(px(11200), px(8400));
    build_controls(page.get(), table);
    return page;
}

std::unique_ptr<QWidget> page(const std::string &name)
{
    // Any name other than these two builds the total page.
    if (name == "frmftable") return build(ftable_controls());
    if (name == "frmzorfuture") return build(zorfuture_controls());
    return build(total_controls());
}

// A control's place on the page, whatever frame holds it.
QRect onPage(QWidget *page, QWidget *w)
{
    // mapTo adds up every frame's offset between the control and the page.
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// An index of −1 names a control that is not part of an indexed group.
struct Row {
    const char *page;
    const char *caption;
    int captionIndex;
    const char *value;
    int valueIndex;
};

// Each caption and the value it names, on one line of the page.
const Row kRows[] = {
    {"frmftable", "lbllage", -1, "age", -1},
    {"frmftable", "lblexpyear", -1, "cmbyear", -1},
    {"frmftable", "lblexpperc", -1, "CmbRt", -1},
    {"frmftable", "lblplan", 0, "lblavgamt", 0},
    {"frmftable", "lblplan", 3, "lblavgamt", 3},
    {"frmftable", "lblcontr", 0, "payval", -1},
    {"frmftable", "lblcontr", 1, "lblcontrdif", -1},
    {"frmftable", "lblcontr", 2, "fcont", -1},
    {"frmftable", "lblexist", 0, "lblcuramt", -1},
    {"frmftable", "lblexist", 1, "lblsavedif", -1},
    {"frmftable", "lblexist", 2, "fsave", -1},
    {"frmftable", "lbltotal", 0, "fvalue", -1},
    {"frmftable", "lbltotal", 2, "fvalue", -1},
    {"frmzorfuture", "lbllage", -1, "age", -1},
    {"frmzorfuture", "lblexpyear", -1, "cmbyear", -1},
    {"frmzorfuture", "lblexpperc", -1, "CmbRt", -1},
    {"frmzorfuture", "lblzor", 0, "zorval", -1},
    {"frmzorfuture", "lblzor", 1, "lblzor", 3},
    {"frmzorfuture", "lblzor", 2, "zorfvalue", -1},
    {"frmtotal", "lbllage", -1, "age", -1},
    {"frmtotal", "lblexpyear", -1, "cmbyear", -1},
    {"frmtotal", "lblexpperc", -1, "CmbRt", -1},
    {"frmtotal", "lbltotal", 0, "fvalue", -1},
    {"frmtotal", "lbltotal", 2, "fvalue", -1},
};

TEST(ResultLayout, CaptionsStandLevelWithTheValuesTheyName)
{
    for (const Row &r : kRows) {
        const auto p = page(r.page);
        auto *caption = need<QLabel>(p.get(), QString::fromLatin1(r.caption), r.captionIndex);
        QWidget *value = need<QWidget>(p.get(), QString::fromLatin1(r.value), r.valueIndex);
        const std::string where = std::string(r.page) + " " + caption->objectName().toStdString();
        // Captions must centre their text vertically, or matching box centres would still show the
        // text at different heights.
        EXPECT_TRUE(caption->alignment() & Qt::AlignVCenter) << where;
        // Value labels must centre their text too; other value controls are checked only by
        // position.
        if (auto *label = qobject_cast<QLabel *>(value)) {
            EXPECT_TRUE(label->alignment() & Qt::AlignVCenter) << where;
        }
        // The centres must match exactly, to the pixel.
        EXPECT_EQ(onPage(p.get(), caption).center().y(), onPage(p.get(), value).center().y())
            << where;
    }
}

struct Text {
    const char *page;
    const char *name;
    int index;
    const char *text; // the widest the page writes
};

// Fifty years (the list offers the years until separation), a rate of 12.5 percent, amounts
// in the hundreds of millions.
const Text kWidest[] = {
    {"frmftable", "lblcontr", 0, "Contributions over next 50 year(s):"},
    {"frmftable", "lblcontr", 1, "50 year(s) of growth at  12.5%:"},
    {"frmftable", "lblcontr", 2, "Value of contributions after 50 year(s):"},
    {"frmftable", "lblexist", 2, "Value of existing savings after 50 year(s):"},
    {"frmftable", "lblplan", 0, " Pretax 401(k):"},
    {"frmftable", "fcont", -1, "$999,999,999.99"},
    {"frmftable", "fsave", -1, "$999,999,999.99"},
    {"frmftable", "fvalue", -1, "$999,999,999.99"},
    {"frmftable", "paycycle", -1, "(Semi-Monthly)"},
    {"frmzorfuture", "lblzor", 1, "50 year(s) of growth at 12.5%:"},
    {"frmzorfuture", "lblzor", 2, "Value of contributions after 50 year(s): "},
    {"frmzorfuture", "zorfvalue", -1, "$999,999,999.99"},
    {"frmtotal", "lblexist", 1, "Value of existing savings after 50 year(s):"},
    {"frmtotal", "lblzorcontr", 1, "Value of contributions after 50 year(s):"},
    {"frmtotal", "fcont", -1, "$999,999,999.99"},
    {"frmtotal", "zorfvalue", -1, "$999,999,999.99"},
    {"frmtotal", "fvalue", -1, "$999,999,999.99"},
};

TEST(ResultLayout, WidestTextsFitTheirLabels)
{
    for (const Text &t : kWidest) {
        const auto p = page(t.page);
        auto *label = need<QLabel>(p.get(), QString::fromLatin1(t.name), t.index);
        const QString text = QString::fromLatin1(t.text);
        // Each text is measured in the label's own font; fitting exactly at the label's width
        // passes.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width())
            << t.page << " " << label->objectName().toStdString() << " \"" << t.text << "\"";
    }
}

TEST(ResultLayout, EveryControlStandsOnThePage)
{
    const QRect area(0, 0, px(11200), px(8400));
    for (const char *name : {"frmftable", "frmzorfuture", "frmtotal"}) {
        const auto p = page(name);
        for (QWidget *w : p->findChildren<QWidget *>()) {
            // Unnamed widgets and Qt's own qt_ children, such as a combo box's internals, are
            // skipped.
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_")) continue;
            // The whole rectangle must lie inside the page, not just its corner.
            EXPECT_TRUE(area.contains(onPage(p.get(), w)))
                << name << " " << w->objectName().toStdString();
        }
    }
}

} // namespace
