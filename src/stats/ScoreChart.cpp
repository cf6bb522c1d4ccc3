#include "stats/ScoreChart.h"

#include <QBarCategoryAxis>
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
const QColor barColour(0x2E, 0x86, 0x8C);
const QColor lineColour(0x1F, 0x4E, 0x9A);
} // namespace

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    m_view = new QChartView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(240, 150);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    rebuild();
}

void ScoreChart::setData(const QList<DağılımSütunu> &bins)
{
    QList<DağılımSütunu> next = bins;
    if (next.isEmpty() && !m_data.isEmpty())
        next = {m_data.first()};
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
    if (name == QStringLiteral("Çubuk"))
        setStyle(Style::Bar);
    else if (name == QStringLiteral("Daire"))
        setStyle(Style::Pie);
    else if (name == QStringLiteral("Çizgi"))
        setStyle(Style::Line);
}

QStringList ScoreChart::styleNames()
{
    return {QStringLiteral("Çubuk"), QStringLiteral("Daire"), QStringLiteral("Çizgi")};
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
    if (!m_pending)
        return;
    m_pending = false;
    rebuild();
}

void ScoreChart::rebuild()
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QFont small = font();
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));

    int top = 0;
    for (const DağılımSütunu &b : m_data)
        top = std::max(top, b.adet);

    if (m_style == Style::Pie) {
        auto *pie = new QPieSeries;
        for (const DağılımSütunu &b : m_data) {
            QPieSlice *slice = pie->append(b.puan, b.adet);
            slice->setLabel(QStringLiteral("%1 puan: %2").arg(b.puan).arg(b.adet));
            slice->setLabelVisible(m_data.size() <= 24);
            slice->setLabelFont(small);
        }
        pie->setPieSize(0.62);
        chart->addSeries(pie);
    } else {
        QStringList labels;
        for (const DağılımSütunu &b : m_data)
            labels << b.puan;
        auto *xAxis = new QBarCategoryAxis;
        xAxis->append(labels);
        xAxis->setTitleText(QStringLiteral("Puan"));
        xAxis->setLabelsFont(small);
        xAxis->setTitleFont(small);
        auto *yAxis = new QValueAxis;
        yAxis->setRange(0, top + std::max(1, (top + 3) / 4)); // room for the value labels
        yAxis->setLabelFormat(QStringLiteral("%d"));
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        yAxis->setTickInterval(std::max(1, (top + 5) / 6));
        yAxis->setTitleText(QStringLiteral("Öğrenci Sayısı"));
        yAxis->setLabelsFont(small);
        yAxis->setTitleFont(small);
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        if (m_style == Style::Bar) {
            auto *set = new QBarSet(QStringLiteral("Öğrenci Sayısı"));
            set->setColor(barColour);
            set->setLabelColor(QColor(0x20, 0x20, 0x20));
            for (const DağılımSütunu &b : m_data)
                *set << b.adet;
            auto *bars = new QBarSeries;
            bars->append(set);
            bars->setBarWidth(0.7);
            bars->setLabelsVisible(m_data.size() <= 30);
            bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
            chart->addSeries(bars);
            bars->attachAxis(xAxis);
            bars->attachAxis(yAxis);
        } else {
            auto *line = new QLineSeries;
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
    }
    QChart *old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

QImage ScoreChart::picture(const QSize &size)
{
    flush();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    m_view->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
