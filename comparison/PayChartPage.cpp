/*
 * Builds and runs the paycheck comparison chart page. chart_controls lays out the page in twips;
 * the catch-up variant adds the ZOR legend entry and second note and drops Help and the notice
 * picture. The constructor puts the bar chart under the controls and wires the buttons. load fills
 * the texts and chart from set_paychart. print_pic asks for a printer and either prints on paper
 * or writes a PDF, both through printOn, which redraws the page scaled to the printable area.
 */
#include "comparison/PayChartPage.h"

#include "charts/BarChart.h"
#include "comparison/PayChart.h"
#include "comparison/WorksheetLayout.h"
#include "engine/SharedState.h"
#include "reports/PdfFile.h"
#include "reports/ReportError.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageFlows.h"
#include "ui/PageNames.h"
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

const QColor kTitleBlue(0, 0, 128);
const QColor kNoteRed(128, 0, 0);
const FontSpec kButton = arial(9, true);
// The notice lines do not wrap, because the text is already broken into fixed lines below.
const RowLook kNoticeLine{.font = arial(8), .fore = kNoteRed, .wordWrap = false};

QList<ControlSpec> chart_controls(bool catchUp)
{
    QList<ControlSpec> t;
    // All positions and sizes here are in twips.
    t << label_row(QStringLiteral("lblbartitle"), 240, 120, 9240, 420)
             .font(arial(12, true))
             .align(Qt::AlignHCenter | Qt::AlignTop)
             .fore(kTitleBlue);
    t << picture_row(QStringLiteral("picpie"), 9960, 120, 480, 480,
                     comparison_picture(QStringLiteral("pie")));

    t << box_row(QStringLiteral("txtgross"), 240, 600, 3000, 315).font(arial(9, true)).readOnly();
    t << box_row(QStringLiteral("txtYaxis"), 240, 990, 1400, 285)
             .caption(QStringLiteral("Amount ($)"))
             .readOnly();

    // The page's own legend: a coloured square and the series name, top to bottom.
    QStringList names{QStringLiteral("VEL*"), QStringLiteral("FICA&Medicare"),
                      QStringLiteral("Income Tax"), QStringLiteral("Netpay")};
    // These lists must match the order of set_paychart's legend and colours. The catch-up entry
    // goes in at index 1, just as its column does in the chart grid.
    QList<QColor> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                          QColor(255, 255, 0)};
    if (catchUp) {
        names.insert(1, QStringLiteral("ZOR**"));
        colours.insert(1, QColor(255, 128, 255));
    }
    for (int i = 0; i < names.size(); ++i) {
        // Each legend row sits 420 twips below the one above. The 240-twip square starts 30 twips
        // lower than its 300-twip text box, so the two share a centre line.
        t << shape_row(QStringLiteral("ShpLegend"), 7620, 1500 + i * 420, 240, 240)
                 .element(i)
                 .fore(Qt::black)
                 .back(colours[i]);
        t << box_row(QStringLiteral("txtLegend"), 7980, 1470 + i * 420, 1700, 300)
                 .element(i)
                 .caption(names[i])
                 .readOnly();
    }

    // The plans and percentages of each bar group, under its bars.
    for (int i = 0; i < 2; ++i)
        t << label_row(QStringLiteral("txtlabel"), 900 + i * 3300, 5640, 3200, 420)
                 .element(i)
                 .align(Qt::AlignHCenter | Qt::AlignTop)
                 .back(Qt::white);
    t << label_row(QStringLiteral("txtmark"), 240, 6120, 7200, 240);
    // The catch-up note line exists only in the catch-up layout.
    if (catchUp) t << label_row(QStringLiteral("txtmark1"), 240, 6360, 7200, 240);

    // The notice.
    if (!catchUp)
        t << picture_row(QStringLiteral("pictext"), 240, 6650, 300, 300,
                         comparison_picture(QStringLiteral("chart")));
    // Each string is one printed line, placed in order by the loop below.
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
    t << label_row(QStringLiteral("Label5"), 600, 6660, 2000, 240, QStringLiteral("Please Note:"))
             .font(arial(9, true))
             .fore(kNoteRed);
    // Each notice line gets its own control name and element index. Label3 and Label4 carry two
    // elements each.
    const QList<QPair<QString, int>> lines{
        {QStringLiteral("Label2"), -1}, {QStringLiteral("Label1"), -1},
        {QStringLiteral("Label3"), 0},  {QStringLiteral("Label3"), 1},
        {QStringLiteral("Label4"), 0},  {QStringLiteral("Label4"), 1}};
    // The lines step down by 210 twips from 6900, so the sixth sits at 7950.
    for (int i = 0; i < lines.size(); ++i)
        t << label_row(lines[i].first, 600, 6900 + i * 210, 9600, 210, notice[i])
                 .element(lines[i].second)
                 .look(kNoticeLine);

    // Buttons at the right.
    t << button_row(QStringLiteral("Cmdprev"), 9840, 1500, 1160, 375, QStringLiteral("Previous"))
             .font(kButton);
    // The picture's centre, 10180 + 240 = 10420, lines up with the buttons' centre, 9840 + 580.
    t << picture_row(QStringLiteral("picnext"), 10180, 1960, 480, 345,
                     comparison_picture(QStringLiteral("next")));
    t << button_row(QStringLiteral("cmdprint"), 9840, 2460, 1160, 375, QStringLiteral("Print"))
             .font(kButton);
    if (!catchUp)
        t << button_row(QStringLiteral("cmdhelp"), 9840, 2940, 1160, 375, QStringLiteral("Help"))
                 .font(kButton);
    // Without Help, Close moves up into Help's slot at 2940.
    t << button_row(QStringLiteral("cmdclose"), 9840, catchUp ? 2940 : 3420, 1160, 375,
                    QStringLiteral("Close"))
             .font(kButton);
    return t;
}

// The print dialog, for US Letter across the sheet as the worksheet's report prints: true when
// the user chose to print.
bool askForPrinter(QWidget *parent, QPrinter &printer)
{
    // The dialog works on the caller's printer, so the choices the user makes stay on it.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printdialog"));
    dialog.setWindowTitle(QStringLiteral("Ormell"));
    return dialog.exec() == QDialog::Accepted;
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
        // Every item but the last keeps a trailing ";", and items on one line are joined by a
        // space.
        const QString item = items[i] + (i + 1 < items.size() ? separator.trimmed() : QString());
        const QString wider = line.isEmpty() ? item : line + QLatin1Char(' ') + item;
        // The first item of a line is always placed, so an item wider than the label stays whole
        // on its own line. For example, "457 - 5.0%;" followed by "Pretax 401k - 3.0%" breaks
        // before the second item only if the joined text is wider than the label.
        if (!line.isEmpty() && fm.horizontalAdvance(wider) > width) {
            lines << line;
            line = item;
        } else {
            line = wider;
        }
    }
    // The last line is always added, so empty text gives one empty line.
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

PayChartPage::PayChartPage(AppContext &ctx, const QString &name)
    : Page(ctx, name), m_catchUp(name.compare(pages::frmdcurpie, Qt::CaseInsensitive) == 0)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, Qt::white);
    build_controls(this, chart_controls(m_catchUp));

    // The chart is created after the controls, and lower puts it beneath its sibling controls in
    // the stacking order.
    m_chart = new BarChart(this);
    m_chart->setObjectName(QStringLiteral("MSChartNet"));
    m_chart->setGeometry(pxRect(240, 1290, 7200, 4320));
    m_chart->lower();

    // Previous and the Next picture both unload this page by its object name.
    const auto back = [this] { this->ctx().pages.unload(objectName()); };
    connect_guarded(need<QPushButton>(this, QStringLiteral("Cmdprev")), &QPushButton::clicked, this,
                    back);
    connect_guarded(need<PictureBox>(this, QStringLiteral("picnext")), &PictureBox::clicked, this,
                    back);
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdclose")), &QPushButton::clicked,
                    this, [this] { close_cur(this->ctx()); });
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdprint")), &QPushButton::clicked,
                    this, [this] { print_pic(); });
    // Help exists only in the plain layout, so it is looked up and may be absent.
    if (auto *help = maybe<QPushButton>(this, QStringLiteral("cmdhelp")))
        connect_guarded(help, &QPushButton::clicked, this,
                        [this] { this->ctx().help.show_help(this, 0); });
}

void PayChartPage::load()
{
    set_formsize(ctx().state);
    // set_paychart also updates totdefer and totdefer1 in the shared state.
    const PayChart content = set_paychart(ctx().state, m_catchUp);
    set_text(this, QStringLiteral("lblbartitle"), content.title);
    set_text(this, QStringLiteral("txtgross"), content.gross);
    for (int i = 0; i < 2; ++i)
        if (auto *row = maybe<QLabel>(this, QStringLiteral("txtlabel"), i))
            row->setText(wrapAtItems(content.rowText[i], QFontMetrics(row->font()), row->width()));
    set_text(this, QStringLiteral("txtmark"), content.mark);
    if (m_catchUp) set_text(this, QStringLiteral("txtmark1"), content.mark1);
    // Names and colours are set before the grid, so the bar sets drawn by setChartData take them.
    m_chart->setSeriesNames(content.legend);
    m_chart->setSeriesColours(content.colours);
    m_chart->setChartData(content.grid);
}

void PayChartPage::setPrinterChooser(std::function<bool(QPrinter &)> chooser)
{
    m_chooser = std::move(chooser);
}

void PayChartPage::print_pic()
{
    // The printer is preset to high-resolution Letter in landscape before the chooser sees it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    // A chooser set by setPrinterChooser replaces the dialog; a false answer leaves without
    // printing.
    if (!(m_chooser ? m_chooser(printer) : askForPrinter(this, printer))) return;
    // An empty PDF path means a paper printer, so the page is drawn straight onto it.
    const QString file = pdf_file_of(printer);
    if (file.isEmpty()) {
        printOn(printer);
        return;
    }
    // The PDF gets the printer's resolution and page layout, so it matches what paper would show.
    write_pdf_file({.path = file,
                    .title = windowTitle(),
                    .what = QStringLiteral("The chart"),
                    .resolution = printer.resolution(),
                    .layout = printer.pageLayout()},
                   [this](QPagedPaintDevice &device) { printOn(device); });
}

void PayChartPage::printOn(QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError("The chart cannot be printed: the printer does not accept it.");
    // The page drawn again in the printer's own dots, scaled to the printable area with its
    // proportions kept: text, bars and lines as sharp as the printer prints them, never a
    // picture of the screen blown up.
    const QRect area = painter.viewport();
    // The smaller ratio keeps the page's proportions. An 800x600 page on a 10000x6000 area gives
    // min(12.5, 10) = 10.
    const double scale = qMin(double(area.width()) / width(), double(area.height()) / height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    // The widget redraws itself through the scaled painter instead of copying a screen picture.
    render(&painter);
    if (!painter.end()) throw ReportError("The chart could not be finished on the printer.");
}
