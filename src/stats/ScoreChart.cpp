/*
 * A Qt Charts widget that shows students per score as bars, a pie or a line. setData and setStyle
 * only store the new state and queue a rebuild. The queued flush runs one rebuild, which gives the
 * view a new chart from buildChart and deletes the old one. For bars and lines, fitAxes runs now
 * and again whenever the plot is laid out anew. It sizes labels and ticks through
 * GrafikEksenleriniSığdır, the same fitting the report picture uses.
 */
#include "stats/ScoreChart.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
// These colours are the constants ChartPicture shares, so the window and the report picture draw
// alike.
const QColor barColour = QColor::fromRgb(GrafikÇubukRengi);
const QColor lineColour = QColor::fromRgb(GrafikÇizgiRengi);

QFont chartFont(QFont f)
{
    // One point smaller than the widget font, but never below 7 points: 9 becomes 8, and 7.5
    // becomes 7.
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 1));
    return f;
}
} // namespace

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(240, 150);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The first chart is built at once rather than queued, so the view has a chart from the start,
    // even while m_data is empty.
    rebuild();
}

void ScoreChart::setData(const QList<DağılımSütunu> &bins)
{
    QList<DağılımSütunu> next = bins;
    // Example: data {"10": 3, "20": 1} followed by an empty list keeps {"10": 3}. When there was
    // no data before, the empty list stays empty and the method returns below.
    if (next.isEmpty() && !m_data.isEmpty())
        next = {m_data.first()};
    // An unchanged list triggers no rebuild.
    if (next == m_data)
        return;
    m_data = next;
    scheduleRebuild();
}

void ScoreChart::setStyle(Style s)
{
    if (s == m_style)
        return;
    m_style = s;
    scheduleRebuild();
}

void ScoreChart::setStyleByName(const QString &name)
{
    if (const std::optional<GrafikStili> s = GrafikStiliAdından(name))
        setStyle(*s);
}

QStringList ScoreChart::styleNames()
{
    return GrafikStiliAdları();
}

void ScoreChart::scheduleRebuild()
{
    // Cell events come by the hundred in bulk commands; the chart is drawn once per pass of
    // the event loop at most.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &ScoreChart::flush, Qt::QueuedConnection);
}

void ScoreChart::flush()
{
    // flush is public. A direct call draws at once and clears m_pending, so the queued call that
    // follows finds nothing to do.
    if (!m_pending)
        return;
    m_pending = false;
    rebuild();
}

QChart *ScoreChart::buildChart()
{
    // A new chart on every rebuild; setChart in rebuild hands it to the view.
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    const QFont small = chartFont(font());

    if (m_style == Style::Pie) {
        auto *pie = new QPieSeries;
        for (qsizetype i = 0; i < m_data.size(); ++i) {
            const DağılımSütunu &b = m_data[i];
            // Each slice's size is the student count of its score.
            QPieSlice *slice = pie->append(b.puan, b.adet);
            slice->setBrush(GrafikDilimRengi(i, m_data.size()));
            slice->setLabel(QStringLiteral("%1 puan: %2").arg(b.puan).arg(b.adet));
            // Slice labels are shown only while there are at most 24 slices.
            slice->setLabelVisible(m_data.size() <= 24);
            slice->setLabelFont(small);
        }
        pie->setPieSize(0.62);
        chart->addSeries(pie);
        return chart;
    }

    // Bars and points stand at 0, 1, 2 …; the score axis names them, as many as fit.
    auto *xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Bins stand at the whole numbers 0 to n−1, each centred in a one-wide slot. With no data
    // there is still one slot, so the range stays valid.
    xAxis->setRange(-0.5, std::max<qsizetype>(1, m_data.size()) - 0.5);
    // With labels placed on the value, each label appended at i in fitAxes sits under bin i.
    xAxis->setStartValue(-0.5);
    xAxis->setGridLineVisible(false);
    xAxis->setTitleText(QStringLiteral("Puan"));
    xAxis->setLabelsFont(small);
    xAxis->setTitleFont(small);
    auto *yAxis = new QValueAxis;
    yAxis->setLabelFormat(QStringLiteral("%d"));
    // The ticks start at 0; fitAxes sets their interval.
    yAxis->setTickType(QValueAxis::TicksDynamic);
    yAxis->setTickAnchor(0);
    yAxis->setTitleText(QStringLiteral("Öğrenci Sayısı"));
    yAxis->setLabelsFont(small);
    yAxis->setTitleFont(small);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    if (m_style == Style::Bar) {
        auto *set = new QBarSet(QStringLiteral("Öğrenci Sayısı"));
        set->setColor(barColour);
        set->setLabelColor(QColor(0x20, 0x20, 0x20));
        set->setLabelFont(small);
        for (const DağılımSütunu &b : m_data)
            *set << b.adet;
        auto *bars = new QBarSeries;
        bars->append(set);
        bars->setBarWidth(0.7);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        chart->addSeries(bars);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    } else {
        auto *line = new QLineSeries;
        // Points stand at their index, not at their score, so scores are spaced evenly whatever
        // the gaps between them.
        for (int i = 0; i < m_data.size(); ++i)
            line->append(i, m_data[i].adet);
        QPen pen(lineColour);
        pen.setWidth(2);
        line->setPen(pen);
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    // The axes are fitted to the room the chart has each time its plot is laid out anew.
    connect(chart, &QChart::plotAreaChanged, chart, [this, chart] { fitAxes(chart); });
    // The first fit runs before any layout and uses the fallback size in fitAxes.
    fitAxes(chart);
    return chart;
}

void ScoreChart::fitAxes(QChart *chart) const
{
    const QList<QAbstractAxis *> xs = chart->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> ys = chart->axes(Qt::Vertical);
    auto *xAxis = xs.isEmpty() ? nullptr : qobject_cast<QCategoryAxis *>(xs.first());
    auto *yAxis = ys.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(ys.first());
    // A pie chart has no axes, so nothing is fitted.
    if (!xAxis || !yAxis)
        return;
    QRectF plot = chart->plotArea();
    if (plot.width() < 1 || plot.height() < 1)
        plot = QRectF(0, 0, 400, 200); // not laid out yet: a first guess, corrected at layout
    // The same fitting as the report's picture; the axes share one labels font.
    const GrafikEksenleri fit =
        GrafikEksenleriniSığdır(m_data, plot.size(), QFontMetricsF(xAxis->labelsFont()));
    const qsizetype n = m_data.size();
    QStringList wanted;
    // Every puanAdımı-th score, starting with the lowest. Example: 30 bins with step 3 label
    // indexes 0, 3, …, 27.
    for (qsizetype i = 0; i < n; i += fit.puanAdımı)
        wanted << m_data[i].puan;
    // Each setting below changes only when its value differs, so a refit with the same result
    // leaves the chart untouched.
    if (xAxis->categoriesLabels() != wanted) {
        for (const QString &label : xAxis->categoriesLabels())
            xAxis->remove(label);
        for (qsizetype i = 0; i < n; i += fit.puanAdımı)
            xAxis->append(m_data[i].puan, qreal(i));
    }
    for (QAbstractSeries *series : chart->series())
        if (auto *bars = qobject_cast<QBarSeries *>(series))
            bars->setLabelsVisible(fit.değerEtiketleri);
    if (yAxis->max() != fit.sayıEnÇok || yAxis->min() != 0)
        yAxis->setRange(0, fit.sayıEnÇok);
    if (yAxis->tickInterval() != fit.sayıAralığı)
        yAxis->setTickInterval(fit.sayıAralığı);

    // A title is shown where it has the room; the frame's caption names both axes anyway.
    const QFontMetricsF titles(yAxis->titleFont());
    // The y title is drawn upright along the axis, so its length is compared with the plot's
    // height, with 4 pixels to spare.
    const bool yTitle = titles.horizontalAdvance(yAxis->titleText()) + 4 <= plot.height();
    if (yAxis->isTitleVisible() != yTitle)
        yAxis->setTitleVisible(yTitle);
    const bool xTitle = titles.horizontalAdvance(xAxis->titleText()) + 4 <= plot.width();
    if (xAxis->isTitleVisible() != xTitle)
        xAxis->setTitleVisible(xTitle);
}

void ScoreChart::rebuild()
{
    // The new chart is set before the old one is deleted, so the view never points at a deleted
    // chart.
    QChart *old = m_view->chart();
    m_view->setChart(buildChart());
    delete old;
}
