#pragma once
// The score distribution chart: students per score as a bar, pie or line chart.
#include "stats/ChartPicture.h"

#include <QWidget>

class QChart;
class QChartView;

class ScoreChart : public QWidget
{
    Q_OBJECT
public:
    using Style = GrafikStili;

    explicit ScoreChart(QWidget *parent = nullptr);

    // Replaces the data (ascending scores). An empty list keeps the first column as it was,
    // as the chart always has at least the one column it was given.
    void setData(const QList<DağılımSütunu> &bins);
    const QList<DağılımSütunu> &data() const { return m_data; }

    void setStyle(Style s);
    // The style list's items: "Çubuk", "Daire", "Çizgi"; any other text changes nothing.
    void setStyleByName(const QString &name);
    static QStringList styleNames();
    Style style() const { return m_style; }

    // Draws pending changes now.
    void flush();
    QChartView *view() const { return m_view; }

private:
    void scheduleRebuild();
    void rebuild();
    QChart *buildChart();
    // Fits the axes to the chart's plot: as many score labels as have room uncut, count labels
    // a line apart, and titles only where they are not cut.
    void fitAxes(QChart *chart) const;

    QChartView *m_view;
    QList<DağılımSütunu> m_data;
    Style m_style = Style::Bar;
    bool m_pending = false;
};
