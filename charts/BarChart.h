#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class QChart;
class QChartView;

// A two-dimensional bar chart: one group of bars per row (its label on the category axis) and
// one bar per column (a series) in each group. The value axis reaches below zero when a value
// is negative. Pages feed it in one of two ways:
//   - the whole grid at once: setChartData(grid), each row a list whose first cell is the row
//     label and whose further cells are the row's values;
//   - cell by cell: setRowCount / setColumnCount, then setCell and setRowLabel for each cell,
//     then refresh() to draw.
// Rows and columns count from 1, as in the grid. A value may be a number or number text
// ("1234.5"); text that is no number reads as 0. The chart shows no legend of its own: pages
// draw theirs.
class BarChart : public QWidget
{
    Q_OBJECT
  public:
    explicit BarChart(QWidget *parent = nullptr);

    // The whole grid at once; draws at once. The column count is that of the longest row less
    // its label; short rows have 0 in their missing cells.
    void setChartData(const QList<QVariantList> &grid);

    // Cell by cell. Changing a count keeps the cells that still fit and clears the others.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    void setCell(int row, int column, const QVariant &value);
    void setRowLabel(int row, const QString &label);
    // Draws what the cells hold.
    void refresh();

    // Colour of each column's bars (column 1 first); columns beyond the list keep the chart
    // theme's colours.
    void setSeriesColours(const QList<QColor> &colours);
    void setSeriesNames(const QStringList &names);

    int rowCount() const { return int(m_labels.size()); }
    int columnCount() const { return m_columns; }
    QString rowLabel(int row) const;
    double cell(int row, int column) const;

    // What is drawn (after the last setChartData or refresh): per column, the bar values by row;
    // the category labels; the value axis range. The empty group that keeps a label at an end
    // of a crowded chart in view is no row and is not listed.
    QList<QList<double>> drawnValues() const;
    QStringList drawnCategories() const;
    double axisMin() const;
    double axisMax() const;

    QChart *chart() const { return m_chart; }

  private:
    QChartView *m_view = nullptr;
    QChart *m_chart = nullptr;
    int m_columns = 0;
    QStringList m_labels;          // by row
    QList<QList<double>> m_values; // by row, then column
    QList<QColor> m_colours;
    QStringList m_names;
    bool m_padFront = false; // an empty group drawn before the first row
    bool m_padBack = false;  // and after the last
};
