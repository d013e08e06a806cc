#include "charts/BarChart.h"

#include "engine/Numbers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace
{

double toValue(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) return num::val(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

} // namespace

BarChart::BarChart(QWidget *parent) : QWidget(parent)
{
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    // A chart is only looked at: a click on it must not take the focus from the page's boxes,
    // whose leaving runs their checks.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->viewport()->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    refresh();
}

void BarChart::setChartData(const QList<QVariantList> &grid)
{
    int columns = 0;
    for (const QVariantList &row : grid)
        columns = std::max(columns, int(row.size()) - 1);
    m_columns = columns;
    m_labels.clear();
    m_values.clear();
    for (const QVariantList &row : grid) {
        m_labels << (row.isEmpty() ? QString() : row.first().toString());
        QList<double> values(columns, 0.0);
        for (int c = 1; c < row.size(); ++c)
            values[c - 1] = toValue(row[c]);
        m_values << values;
    }
    refresh();
}

void BarChart::setRowCount(int rows)
{
    rows = std::max(rows, 0);
    while (m_labels.size() > rows) {
        m_labels.removeLast();
        m_values.removeLast();
    }
    while (m_labels.size() < rows) {
        m_labels << QString();
        m_values << QList<double>(m_columns, 0.0);
    }
}

void BarChart::setColumnCount(int columns)
{
    m_columns = std::max(columns, 0);
    for (QList<double> &row : m_values)
        row.resize(m_columns, 0.0);
}

void BarChart::setCell(int row, int column, const QVariant &value)
{
    if (row < 1 || row > rowCount() || column < 1 || column > m_columns) return;
    m_values[row - 1][column - 1] = toValue(value);
}

void BarChart::setRowLabel(int row, const QString &label)
{
    if (row < 1 || row > rowCount()) return;
    m_labels[row - 1] = label;
}

QString BarChart::rowLabel(int row) const
{
    return row >= 1 && row <= rowCount() ? m_labels[row - 1] : QString();
}

double BarChart::cell(int row, int column) const
{
    if (row < 1 || row > rowCount() || column < 1 || column > m_columns) return 0;
    return m_values[row - 1][column - 1];
}

void BarChart::setSeriesColours(const QList<QColor> &colours)
{
    m_colours = colours;
}

void BarChart::setSeriesNames(const QStringList &names)
{
    m_names = names;
}

void BarChart::refresh()
{
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }

    QFont axisFont(QStringLiteral("Liberation Sans"));
    axisFont.setPointSizeF(7.5);
    // The axis hides the label of a group at either end of the chart when the label is wider
    // than its group: such a group gets an empty neighbour, so that it no longer ends the axis
    // and its label shows. Only a crowded chart needs it; a group's width is at most its share
    // of the chart's width.
    const QFontMetrics metrics(axisFont);
    constexpr int kLabelRoom = 12; // the label's margins and padding on the axis
    const double groupWidth = rowCount() > 0 ? double(width()) / rowCount() : 0;
    const auto cutAtEdge = [&](const QString &label) {
        return !label.isEmpty() && metrics.horizontalAdvance(label) + kLabelRoom > groupWidth;
    };
    m_padFront = rowCount() > 1 && cutAtEdge(m_labels.first());
    m_padBack = rowCount() > 0 && cutAtEdge(m_labels.last());

    auto *series = new QBarSeries;
    double low = 0, high = 0;
    for (int c = 0; c < m_columns; ++c) {
        auto *set = new QBarSet(c < m_names.size() ? m_names[c] : QString::number(c + 1));
        if (m_padFront) *set << 0.0;
        for (int r = 0; r < rowCount(); ++r) {
            const double v = m_values[r][c];
            *set << v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (m_padBack) *set << 0.0;
        if (c < m_colours.size() && m_colours[c].isValid()) {
            set->setColor(m_colours[c]);
            set->setBorderColor(m_colours[c].darker(140));
        }
        series->append(set);
    }
    m_chart->addSeries(series);

    auto *categories = new QBarCategoryAxis;
    // The axis takes no empty or repeated category: such labels get zero-width spaces, which
    // keep every row a group of its own without changing what shows.
    QStringList labels;
    QStringList shownLabels = m_labels;
    if (m_padFront) shownLabels.prepend(QString());
    if (m_padBack) shownLabels.append(QString());
    for (const QString &label : shownLabels) {
        QString shown = label.isEmpty() ? QString(QChar(0x200B)) : label;
        while (labels.contains(shown))
            shown += QChar(0x200B); // zero-width space
        labels << shown;
    }
    categories->append(labels);
    categories->setLabelsFont(axisFont);
    categories->setTruncateLabels(false);
    m_chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    auto *values = new QValueAxis;
    if (high == low) high = low + 1;
    values->setRange(low, high);
    values->applyNiceNumbers();
    // Whole dollars in plain digits: a projection's tens of trillions are never shortened to
    // an exponent nor elided; the plot area gives way to the labels instead.
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->setTruncateLabels(false);
    values->setLabelsFont(axisFont);
    m_chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

QList<QList<double>> BarChart::drawnValues() const
{
    QList<QList<double>> out;
    const auto all = m_chart->series();
    if (all.isEmpty()) return out;
    auto *series = qobject_cast<QBarSeries *>(all.first());
    if (!series) return out;
    for (QBarSet *set : series->barSets()) {
        QList<double> values;
        for (int i = m_padFront ? 1 : 0; i < set->count() - (m_padBack ? 1 : 0); ++i)
            values << set->at(i);
        out << values;
    }
    return out;
}

QStringList BarChart::drawnCategories() const
{
    for (QAbstractAxis *axis : m_chart->axes(Qt::Horizontal))
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis)) {
            QStringList out;
            for (QString label : categories->categories())
                out << label.remove(QChar(0x200B));
            if (m_padFront && !out.isEmpty()) out.removeFirst();
            if (m_padBack && !out.isEmpty()) out.removeLast();
            return out;
        }
    return {};
}

double BarChart::axisMin() const
{
    for (QAbstractAxis *axis : m_chart->axes(Qt::Vertical))
        if (auto *values = qobject_cast<QValueAxis *>(axis)) return values->min();
    return 0;
}

double BarChart::axisMax() const
{
    for (QAbstractAxis *axis : m_chart->axes(Qt::Vertical))
        if (auto *values = qobject_cast<QValueAxis *>(axis)) return values->max();
    return 0;
}
