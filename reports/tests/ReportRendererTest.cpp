/*
 * Checks that ReportRenderer places bands and items on pages, formats field values, maps report
 * fonts and writes PDFs. Small helpers build layouts, records and items in code, in twips (1440 to
 * the inch). The paging tests turn each page into "name:text@top" strings and compare them with
 * positions worked out by hand. The PDF tests count page objects in the written file, and the
 * error tests expect ReportError on bad fields, missing artwork or an unwritable path.
 */
#include "reports/ReportRenderer.h"
#include "reports/ReportError.h"

#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Every text item gets the same 1440 by 285 box, so positions in the tests depend only on left,
// top and band heights.
ReportItem text(const QString &name, int left, int top, const QString &caption)
{
    ReportItem item;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = 1440;
    item.height = 285;
    item.text = caption;
    return item;
}

ReportItem fieldItem(const QString &name, const QString &field, const QString &picture = {})
{
    // Starts from a plain text item at 0,0 with an empty caption, then switches the kind so the
    // value comes from the record's field instead.
    ReportItem item = text(name, 0, 0, QString());
    item.kind = ReportItemKind::Field;
    item.field = field;
    item.picture = picture;
    return item;
}

ReportRecord record(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    // Fields are appended in the order given, which the case-insensitivity tests rely on.
    ReportRecord r;
    for (const auto &[name, value] : fields)
        r.append(name, value);
    return r;
}

// Letter paper, one-inch margins top and bottom: the page footer stands at 15840 - 1440 - 500.
ReportLayout banded(int detailHeight, int reportFooterHeight, bool footerItems)
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptTest");
    layout.caption = QStringLiteral("Test report");
    layout.width = 10000;
    layout.marginLeft = 200;
    layout.marginTop = 1440;
    layout.marginBottom = 1440;
    layout.bands << ReportBand{BandKind::ReportHeader, 1000, {text("rh", 0, 100, "Report head")}};
    layout.bands << ReportBand{BandKind::PageHeader, 500, {text("ph", 0, 0, "Page head")}};
    // Band order here is fixed: index 2 is always the detail band, which later tests replace with
    // their own items.
    layout.bands << ReportBand{BandKind::Detail, detailHeight, {fieldItem("n", "N")}};
    QList<ReportItem> footer;
    // With footerItems false the report footer is an empty band, which the paging tests use to
    // check that empty bands can be dropped.
    if (footerItems) footer << text("rf", 0, 0, "The end");
    layout.bands << ReportBand{BandKind::ReportFooter, reportFooterHeight, footer};
    layout.bands << ReportBand{BandKind::PageFooter, 500, {text("pf", 300, 50, "Page foot")}};
    return layout;
}

QList<ReportRecord> numbered(int count)
{
    QList<ReportRecord> rows;
    // Records are numbered from 1, so each detail line prints its own position and shows which
    // page it landed on.
    for (int i = 1; i <= count; ++i)
        rows << record({{"n", i}});
    return rows;
}

// (name, text, top) of a page's texts, in order.
QStringList describe(const QList<PlacedItem> &items)
{
    QStringList out;
    for (const PlacedItem &item : items)
        if (item.isText())
            out << QStringLiteral("%1:%2@%3").arg(item.name, item.text).arg(item.rect.top());
    return out;
}

int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = file.readAll();
    // Anything that is not a PDF counts as -1, so a failed save cannot pass as zero pages.
    if (!data.startsWith("%PDF")) return -1;
    // Latin-1 keeps each byte as one character; the trailing [^s] skips the "/Pages" tree node so
    // only leaf pages are counted.
    return int(
        QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST(ReportRendererPaging, BandsFollowEachOtherAndBreakAbovePageFooter)
{
    // Detail 4000: page 1 holds the report and page headers and two records (2940, 6940; the
    // third would end at 14940, below the footer at 13900); page 2 two more; page 3 the last
    // and the report footer.
    const ReportRenderer r(banded(4000, 1000, true), numbered(5));
    // ASSERT stops the test here so page(1) and page(2) are never read on a short result.
    ASSERT_EQ(r.pageCount(), 3);
    EXPECT_EQ(describe(r.page(0)), QStringList({"rh:Report head@1540", "ph:Page head@2440",
                                                "n:1@2940", "n:2@6940", "pf:Page foot@13950"}));
    EXPECT_EQ(describe(r.page(1)),
              QStringList({"ph:Page head@1440", "n:3@1940", "n:4@5940", "pf:Page foot@13950"}));
    EXPECT_EQ(describe(r.page(2)), QStringList({"ph:Page head@1440", "n:5@1940", "rf:The end@5940",
                                                "pf:Page foot@13950"}));
    // Left positions take the report's left margin.
    EXPECT_EQ(r.page(0).first().rect.left(), 200);
    // The page footer item sits at 300 inside its band, so 300 plus the 200 margin gives 500.
    EXPECT_EQ(r.page(0).last().rect.left(), 500);
}

TEST(ReportRendererPaging, EmptyBandThatDoesNotFitIsLeftOutButOneWithItemsMovesOn)
{
    // Three records of 3400 fill page 1 to 12640 (2940 + 3 x 3400 = 13140); a report footer
    // of 1000 no longer fits above 13900.
    const ReportRenderer empty(banded(3400, 1000, false), numbered(3));
    // The empty footer would end at 14140, past 13900, and is dropped rather than starting a page
    // of its own.
    EXPECT_EQ(empty.pageCount(), 1);

    const ReportRenderer filled(banded(3400, 1000, true), numbered(3));
    // The footer with text cannot be dropped, so it opens page 2 just below the page header, at
    // 1440 + 500.
    ASSERT_EQ(filled.pageCount(), 2);
    EXPECT_EQ(describe(filled.page(1)),
              QStringList({"ph:Page head@1440", "rf:The end@1940", "pf:Page foot@13950"}));
}

TEST(ReportRendererPaging, BandTallerThanAPagePrintsWhereItStands)
{
    // The first 20000 detail starts at 2940 and overruns the footer line; it is kept there instead
    // of looping on new pages.
    const ReportRenderer r(banded(20000, 0, false), numbered(2));
    // Record 2 then moves to page 2, and the empty zero-height report footer adds no third page.
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(describe(r.page(1)),
              QStringList({"ph:Page head@1440", "n:2@1940", "pf:Page foot@13950"}));
}

TEST(ReportRendererPaging, NoRecordsPrintsHeadersAndFootersOnly)
{
    const ReportRenderer r(banded(4000, 1000, true), {});
    ASSERT_EQ(r.pageCount(), 1);
    // With no detail rows the report footer follows the page header directly, at 2440 + 500.
    EXPECT_EQ(describe(r.page(0)), QStringList({"rh:Report head@1540", "ph:Page head@2440",
                                                "rf:The end@2940", "pf:Page foot@13950"}));
}

TEST(ReportRendererFields, MatchedWithoutRegardToCaseAndEmptyOnesNotPlaced)
{
    ReportLayout layout = banded(1000, 0, false);
    // Field names differ in case from the record's keys: GrOsS against gross, ficanote against
    // FICANOTE.
    layout.bands[2].items = {fieldItem("a", "GrOsS", "#,##0.00"), fieldItem("b", "NOTE"),
                             fieldItem("c", "ficanote")};
    const ReportRenderer r(
        layout, {record({{"gross", 2000.0}, {"note", QString()}, {"FICANOTE", QVariant()}})});
    QStringList names;
    // texts() gathers the text items of every page, not just one page.
    for (const PlacedItem &item : r.texts())
        names << item.name + u'=' + item.text;
    EXPECT_EQ(names, QStringList({"rh=Report head", "ph=Page head", "a=2,000.00", "pf=Page foot"}));
}

TEST(ReportRendererFields, MissingFieldOrArtworkIsAnError)
{
    ReportLayout layout = banded(1000, 0, false);
    layout.bands[2].items = {fieldItem("a", "NEWNET1")};
    try {
        // The record has "newnet" but not "NEWNET1"; a near match must still be rejected.
        ReportRenderer r(layout, {record({{"newnet", 1.0}})});
        FAIL() << "a missing field was accepted";
    } catch (const ReportError &e) {
        // The message must name both the missing field and the layout, here "rptTest".
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("NEWNET1"), -1) << e.what();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("rptTest"), -1) << e.what();
    }

    ReportItem art = text("img", 0, 0, QString());
    art.kind = ReportItemKind::Image;
    art.image = QStringLiteral("nothing");
    layout.bands[2].items = {art};
    // An image whose file cannot be found fails when the renderer is built, not later when it
    // draws.
    EXPECT_THROW(ReportRenderer(layout, numbered(1)), ReportError);
}

TEST(ReportRendererFields, ValuesPrintInTheirPicture)
{
    struct Case {
        QVariant value;
        QString picture;
        QString expected;
    };
    // Numeric text is parsed and given the picture, other text passes through unchanged, and an
    // empty picture prints the plain value.
    const Case cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {1234.5, "0.00", "1234.50"},
        {104.525, "#,##0.00", "104.53"}, // half away from zero on the decimal form
        {1312.825, "#,##0.00", "1,312.83"},
        {-5.0, "#,##0.00", "-5.00"},
        {100.0, "$#,##0.00", "$100.00"},
        {1500.0, "$#,##0.00", "$1,500.00"},
        {10.0, "0.0", "10.0"},
        {qlonglong(7), "0.0", "7.0"},
        {qlonglong(2011), "", "2011"},
        {12.5, "", "12.5"},
        {QStringLiteral("Biweekly"), "", "Biweekly"},
        {QStringLiteral("1500"), "#,##0.00", "1,500.00"}, // number text takes the picture
        {QStringLiteral("n/a"), "#,##0.00", "n/a"},
        {QVariant(), "#,##0.00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportRenderer::format_value(c.value, c.picture), c.expected)
            << c.value.toString().toStdString() << " in " << c.picture.toStdString();
}

TEST(ReportRendererFonts, ReportFontsPrintInTheLiberationFamilies)
{
    FontSpec arial;
    arial.family = QStringLiteral("Arial");
    arial.points = 9.75;
    arial.bold = true;
    arial.underline = true;
    // Arial is mapped to Liberation Sans, while size, bold and underline carry over unchanged.
    const QFont a = ReportRenderer::font_of(arial);
    EXPECT_EQ(a.family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(a.pointSizeF(), 9.75);
    EXPECT_TRUE(a.bold());
    EXPECT_TRUE(a.underline());
    EXPECT_FALSE(a.italic());

    FontSpec times = arial;
    times.family = QStringLiteral("Times New Roman");
    EXPECT_EQ(ReportRenderer::font_of(times).family(), QStringLiteral("Liberation Serif"));
    // The printing font really is that family, not a fallback.
    EXPECT_EQ(QFontInfo(ReportRenderer::font_of(times)).family(),
              QStringLiteral("Liberation Serif"));
    // QFontInfo reports the font actually matched, so these checks need the Liberation fonts
    // installed wherever the tests run.
    EXPECT_EQ(QFontInfo(a).family(), QStringLiteral("Liberation Sans"));
}

TEST(ReportRendererPdf, WritesOnePdfPagePerReportPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("paged.pdf"));
    const ReportRenderer r(banded(4000, 1000, true), numbered(5));
    // Same layout and data as the first paging test, so the PDF should have the same three pages.
    r.save_pdf(path);
    EXPECT_EQ(pdfPages(path), 3);
}

TEST(ReportRendererPdf, UnwritableFileIsAnError)
{
    const ReportRenderer r(banded(4000, 1000, true), numbered(1));
    // The folder does not exist, so opening the file fails and save_pdf must report it by
    // throwing.
    EXPECT_THROW(r.save_pdf(QStringLiteral("/nonexistent-folder/x/report.pdf")), ReportError);
}
