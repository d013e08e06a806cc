#include "comparison/PayChartPage.h"

#include "charts/BarChart.h"
#include "comparison/PayChart.h"
#include "comparison/WorksheetLayout.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageFlows.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/ShapeWidget.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{

FontSpec font(double points, bool bold = false)
{
    FontSpec f;
    f.points = points;
    f.bold = bold;
    return f;
}

ControlSpec item(const QString &name, int index, ControlKind kind, int left, int top, int width,
                 int height, const QString &caption = QString(), FontSpec f = font(8.25))
{
    ControlSpec s = control_row(kind, name, index, left, top, width, height, caption);
    s.font = f;
    return s;
}

QList<ControlSpec> chart_controls(bool catchUp)
{
    const QColor noteRed(128, 0, 0);
    QList<ControlSpec> t;
    ControlSpec title = item(QStringLiteral("lblbartitle"), -1, ControlKind::Label, 240, 120, 9240,
                             420, QString(), font(12, true));
    title.alignment = int(Qt::AlignHCenter | Qt::AlignTop);
    title.fore = QColor(0, 0, 128);
    t << title;
    t << item(QStringLiteral("picpie"), -1, ControlKind::Picture, 9960, 120, 480, 480);
    t.last().picture = comparison_picture(QStringLiteral("pie"));

    ControlSpec gross = item(QStringLiteral("txtgross"), -1, ControlKind::TextBox, 240, 600, 3000,
                             315, QString(), font(9, true));
    gross.readOnly = true;
    t << gross;
    ControlSpec yaxis = item(QStringLiteral("txtYaxis"), -1, ControlKind::TextBox, 240, 990, 1400,
                             285, QStringLiteral("Amount ($)"));
    yaxis.readOnly = true;
    t << yaxis;

    // The page's own legend: a coloured square and the series name, top to bottom.
    QStringList names{QStringLiteral("VEL*"), QStringLiteral("FICA&Medicare"),
                      QStringLiteral("Income Tax"), QStringLiteral("Netpay")};
    QList<QColor> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                          QColor(255, 255, 0)};
    if (catchUp) {
        names.insert(1, QStringLiteral("ZOR**"));
        colours.insert(1, QColor(255, 128, 255));
    }
    for (int i = 0; i < names.size(); ++i) {
        ControlSpec shape = item(QStringLiteral("ShpLegend"), i, ControlKind::Shape, 7620,
                                 1500 + i * 420, 240, 240);
        shape.fore = Qt::black;
        shape.back = colours[i];
        t << shape;
        ControlSpec text = item(QStringLiteral("txtLegend"), i, ControlKind::TextBox, 7980,
                                1470 + i * 420, 1700, 300, names[i]);
        text.readOnly = true;
        t << text;
    }

    // The plans and percentages of each bar group, under its bars.
    for (int i = 0; i < 2; ++i) {
        ControlSpec row = item(QStringLiteral("txtlabel"), i, ControlKind::Label, 900 + i * 3300,
                               5640, 3200, 420);
        row.wordWrap = true;
        row.alignment = int(Qt::AlignHCenter | Qt::AlignTop);
        row.back = Qt::white;
        t << row;
    }
    t << item(QStringLiteral("txtmark"), -1, ControlKind::Label, 240, 6120, 7200, 240);
    if (catchUp)
        t << item(QStringLiteral("txtmark1"), -1, ControlKind::Label, 240, 6360, 7200, 240);

    // The notice.
    if (!catchUp) {
        t << item(QStringLiteral("pictext"), -1, ControlKind::Picture, 240, 6650, 300, 300);
        t.last().picture = comparison_picture(QStringLiteral("chart"));
    }
    const QStringList notice{
        QStringLiteral("The projections made on this sheet are only estimates of tax information "
                       "and should not be assumed to be tax "),
        QStringLiteral("advice. Be sure to consult a tax advisor to determine the appropriate tax "
                       "advice for your financial situation."),
        QStringLiteral("This worksheet is not intended nor shall it in any way be construed as a "
                       "guarantee of rate of return, account"),
        QStringLiteral("value or tax treatment."),
        QStringLiteral("Any changes made in your deferral percentage on this software program are "
                       "for illustrative purposes only and"),
        QStringLiteral("will not affect your account."),
    };
    ControlSpec please = item(QStringLiteral("Label5"), -1, ControlKind::Label, 600, 6660, 2000,
                              240, QStringLiteral("Please Note:"), font(9, true));
    please.fore = noteRed;
    t << please;
    const QList<QPair<QString, int>> lines{
        {QStringLiteral("Label2"), -1}, {QStringLiteral("Label1"), -1},
        {QStringLiteral("Label3"), 0},  {QStringLiteral("Label3"), 1},
        {QStringLiteral("Label4"), 0},  {QStringLiteral("Label4"), 1}};
    for (int i = 0; i < lines.size(); ++i) {
        ControlSpec line = item(lines[i].first, lines[i].second, ControlKind::Label, 600,
                                6900 + i * 210, 9600, 210, notice[i], font(8));
        line.wordWrap = false;
        line.fore = noteRed;
        t << line;
    }

    // Buttons at the right.
    auto button = [&](const QString &name, int top, const QString &caption) {
        ControlSpec b =
            item(name, -1, ControlKind::Button, 9840, top, 1160, 375, caption, font(9, true));
        t << b;
    };
    button(QStringLiteral("Cmdprev"), 1500, QStringLiteral("Previous"));
    t << item(QStringLiteral("picnext"), -1, ControlKind::Picture, 10180, 1960, 480, 345);
    t.last().picture = comparison_picture(QStringLiteral("next"));
    button(QStringLiteral("cmdprint"), 2460, QStringLiteral("Print"));
    if (!catchUp) button(QStringLiteral("cmdhelp"), 2940, QStringLiteral("Help"));
    button(QStringLiteral("cmdclose"), catchUp ? 2940 : 3420, QStringLiteral("Close"));
    return t;
}

void printPictureOnPaper(QWidget *parent, const QPixmap &picture)
{
    // The chart prints on US Letter, as the worksheet's report does, across the sheet.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printdialog"));
    dialog.setWindowTitle(QStringLiteral("Ormell"));
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
}

// A row of plans ("457 - 5.0%; Pretax 401k - 4.0%; ...") broken into lines between its items,
// never inside one, where it is wider than its label.
QString wrapAtItems(const QString &text, const QFontMetrics &fm, int width)
{
    const QString separator = QStringLiteral("; ");
    const QStringList items = text.split(separator);
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? separator.trimmed() : QString());
        const QString wider = line.isEmpty() ? item : line + QLatin1Char(' ') + item;
        if (!line.isEmpty() && fm.horizontalAdvance(wider) > width) {
            lines << line;
            line = item;
        } else {
            line = wider;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

PayChartPage::PayChartPage(AppContext &ctx, const QString &name)
    : Page(ctx, name), m_catchUp(page_name(this) == u"FRMDCURPIE")
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, Qt::white);
    build_controls(this, chart_controls(m_catchUp));

    m_chart = new BarChart(this);
    m_chart->setObjectName(QStringLiteral("MSChartNet"));
    m_chart->setGeometry(pxRect(240, 1290, 7200, 4320));
    m_chart->lower();

    const auto back = guarded(this, [this] { this->ctx().pages.unload(objectName()); });
    connect(need<QPushButton>(this, QStringLiteral("Cmdprev")), &QPushButton::clicked, this, back);
    connect(need<PictureBox>(this, QStringLiteral("picnext")), &PictureBox::clicked, this, back);
    connect(need<QPushButton>(this, QStringLiteral("cmdclose")), &QPushButton::clicked, this,
            guarded(this, [this] { close_cur(this->ctx()); }));
    connect(need<QPushButton>(this, QStringLiteral("cmdprint")), &QPushButton::clicked, this,
            guarded(this, [this] { print_pic(); }));
    if (auto *help = maybe<QPushButton>(this, QStringLiteral("cmdhelp")))
        connect(help, &QPushButton::clicked, this,
                guarded(this, [this] { this->ctx().help.show_help(this, 0); }));
}

void PayChartPage::load()
{
    set_formsize(ctx().state);
    const PayChart content = set_paychart(ctx().state, m_catchUp);
    set_text(this, QStringLiteral("lblbartitle"), content.title);
    set_text(this, QStringLiteral("txtgross"), content.gross);
    for (int i = 0; i < 2; ++i)
        if (auto *row = maybe<QLabel>(this, QStringLiteral("txtlabel"), i))
            row->setText(wrapAtItems(content.rowText[i], QFontMetrics(row->font()), row->width()));
    set_text(this, QStringLiteral("txtmark"), content.mark);
    if (m_catchUp) set_text(this, QStringLiteral("txtmark1"), content.mark1);
    m_chart->setSeriesNames(content.legend);
    m_chart->setSeriesColours(content.colours);
    m_chart->setChartData(content.grid);
}

void PayChartPage::setPicturePrinter(std::function<void(const QPixmap &)> printer)
{
    m_printer = std::move(printer);
}

void PayChartPage::print_pic()
{
    const QPixmap picture = grab();
    if (m_printer)
        m_printer(picture);
    else
        printPictureOnPaper(this, picture);
}
