#include "charts/BarChart.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

TEST(BarChart, WholeGridDrawsOneBarSetPerColumn)
{
    BarChart chart;
    chart.setSeriesColours({QColor(255, 0, 0), QColor(0, 255, 0)});
    chart.setChartData({{QStringLiteral("current"), 95.0, 104.525, 317.65},
                        {QStringLiteral("desired"), QStringLiteral("190"), 26.825, 295.8}});
    EXPECT_EQ(chart.rowCount(), 2);
    EXPECT_EQ(chart.columnCount(), 3);
    EXPECT_EQ(chart.rowLabel(1), "current");
    EXPECT_DOUBLE_EQ(chart.cell(2, 1), 190.0);
    EXPECT_EQ(chart.drawnCategories(), QStringList({"current", "desired"}));
    const auto drawn = chart.drawnValues();
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0], QList<double>({95.0, 190.0}));
    EXPECT_EQ(drawn[2], QList<double>({317.65, 295.8}));
    auto *series = qobject_cast<QBarSeries *>(chart.chart()->series().first());
    ASSERT_TRUE(series);
    EXPECT_EQ(series->barSets()[0]->color(), QColor(255, 0, 0));
    EXPECT_EQ(series->barSets()[1]->color(), QColor(0, 255, 0));
    EXPECT_EQ(chart.axisMin(), 0.0);
    EXPECT_GE(chart.axisMax(), 317.65);
}

TEST(BarChart, ValueAxisReachesNegativeValues)
{
    BarChart chart;
    chart.setChartData(
        {{QStringLiteral("current"), 95.0, -167.175}, {QStringLiteral("desired"), 190.0, 12.0}});
    EXPECT_LE(chart.axisMin(), -167.175);
    EXPECT_GE(chart.axisMax(), 190.0);
}

TEST(BarChart, CellByCellShowsOnlyAfterRefresh)
{
    BarChart chart;
    chart.setRowCount(3);
    chart.setColumnCount(2);
    for (int r = 1; r <= 3; ++r) {
        chart.setCell(r, 1, QString::number(r * 100)); // text, as table fields give it
        chart.setCell(r, 2, r * 10.5);
        chart.setRowLabel(r, r == 2 ? QStringLiteral("2") : QString());
    }
    EXPECT_TRUE(chart.drawnValues().isEmpty() || chart.drawnValues().first().isEmpty());
    chart.refresh();
    const auto drawn = chart.drawnValues();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0], QList<double>({100.0, 200.0, 300.0}));
    EXPECT_EQ(drawn[1], QList<double>({10.5, 21.0, 31.5}));
    // Only the chosen row is labelled; the unlabelled rows stay separate groups.
    EXPECT_EQ(chart.drawnCategories(), QStringList({"", "2", ""}));
}

TEST(BarChart, CountsResizeAndCellsOutsideAreIgnored)
{
    BarChart chart;
    chart.setChartData({{QStringLiteral("a"), 1.0, 2.0}, {QStringLiteral("b"), 3.0, 4.0}});
    chart.setCell(3, 1, 9.0);                   // no such row
    chart.setCell(1, 0, 9.0);                   // no such column
    chart.setCell(1, 2, QStringLiteral("abc")); // text that is no number reads as 0
    chart.setRowCount(1);
    chart.setColumnCount(3);
    chart.refresh();
    EXPECT_EQ(chart.rowCount(), 1);
    EXPECT_EQ(chart.drawnValues(), QList<QList<double>>({{1.0}, {0.0}, {0.0}}));
    chart.setRowCount(0);
    chart.refresh();
    EXPECT_EQ(chart.drawnCategories(), QStringList());
}

// The category labels the axis shows once the chart is on screen.
QStringList shownLabels(BarChart &chart)
{
    QStringList out;
    for (QGraphicsItem *item : chart.chart()->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        // The category labels lie below the plot area.
        if (text && text->isVisible() &&
            text->sceneBoundingRect().top() >= chart.chart()->plotArea().bottom() &&
            !text->toPlainText().remove(QChar(0x200B)).isEmpty())
            out << text->toPlainText();
    }
    return out;
}

// A chart of many years with one labelled year: the label shows wherever that year lies, the
// first and last included, and the bars and categories stay the years.
TEST(BarChart, TheOneLabelShowsAtEitherEndOfACrowdedChart)
{
    for (const int rows : {35, 60, 10, 2}) {
        for (const int labelled : {1, rows / 2 + 1, rows}) {
            BarChart chart;
            chart.resize(520, 220); // the size of the result pages' charts
            chart.show();
            QList<QVariantList> grid;
            for (int r = 1; r <= rows; ++r)
                grid << QVariantList{r == labelled ? QString::number(r) : QString(), r * 100.0};
            chart.setChartData(grid);
            QApplication::processEvents();
            EXPECT_EQ(shownLabels(chart).count(QString::number(labelled)), 1)
                << rows << " rows, label on " << labelled;
            ASSERT_EQ(chart.drawnCategories().size(), rows);
            EXPECT_EQ(chart.drawnCategories().at(labelled - 1), QString::number(labelled));
            ASSERT_EQ(chart.drawnValues().size(), 1);
            ASSERT_EQ(chart.drawnValues()[0].size(), rows);
            EXPECT_EQ(chart.drawnValues()[0].first(), 100.0);
            EXPECT_EQ(chart.drawnValues()[0].last(), rows * 100.0);
        }
    }
}

// The value labels the axis shows once the chart is on screen: the texts left of the plot area.
QList<QGraphicsTextItem *> valueLabels(BarChart &chart)
{
    QList<QGraphicsTextItem *> out;
    for (QGraphicsItem *item : chart.chart()->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->isVisible() &&
            text->sceneBoundingRect().right() <= chart.chart()->plotArea().left() &&
            !text->toPlainText().isEmpty())
            out << text;
    }
    return out;
}

// The largest figures of a projection (a century at the highest rate on the largest balance,
// tens of trillions) and the largest loss label the value axis whole, as plain digits: never
// elided, never in exponent form, never beyond the chart's left edge.
TEST(BarChart, ValueAxisShowsTheLargestFiguresWhole)
{
    struct Case {
        double low, high;
        int width, height; // the result pages' chart sizes
    };
    for (const Case &c :
         {Case{0, 33293704153677.80, 520, 220}, Case{704105217464.32, 32589598936213.50, 520, 260},
          Case{-9999548.12, 66587408307355.60, 520, 200}, Case{-9999999.99, 0, 520, 220}}) {
        BarChart chart;
        chart.resize(c.width, c.height);
        chart.show();
        QList<QVariantList> grid;
        for (int r = 1; r <= 100; ++r)
            grid << QVariantList{r == 100 ? QStringLiteral("100") : QString(),
                                 c.low + (c.high - c.low) * r / 100.0};
        chart.setChartData(grid);
        QApplication::processEvents();
        const QList<QGraphicsTextItem *> labels = valueLabels(chart);
        ASSERT_GE(labels.size(), 2) << c.high;
        QStringList texts;
        for (QGraphicsTextItem *label : labels) {
            const QString text = label->toPlainText();
            texts << text;
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(text).hasMatch())
                << text.toStdString();
            EXPECT_GE(label->sceneBoundingRect().left(), 0) << text.toStdString();
        }
        // The top of the axis is labelled with its whole value.
        EXPECT_TRUE(texts.contains(QString::number(chart.axisMax(), 'f', 0)))
            << texts.join(u' ').toStdString();
        EXPECT_TRUE(texts.contains(QString::number(chart.axisMin(), 'f', 0)))
            << texts.join(u' ').toStdString();
    }
}

} // namespace
