#include "stats/ChartPicture.h"
#include "stats/Statistics.h"

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>

using Bins = QList<DağılımSütunu>;
Q_DECLARE_METATYPE(Bins)
Q_DECLARE_METATYPE(GrafikStili)

namespace
{
// A class of 30 on a 30-question exam worth 100: scores such as 66,67 and 73,33, most at 70.
Bins thirtyQuestions()
{
    std::vector<double> scores;
    for (int correct : {9,  12, 15, 15, 18, 18, 18, 20, 20, 20, 20, 21, 21, 21, 21,
                        21, 21, 22, 22, 22, 22, 24, 24, 24, 25, 25, 27, 27, 28, 30})
        scores.push_back(100.0 * correct / 30);
    return PuanDağılımı(scores);
}

// Every score from 0 to 99, one to three students each, and most at 63.
Bins hundredScores()
{
    std::vector<double> scores;
    for (int s = 0; s < 100; ++s)
        for (int k = 0; k < 1 + s % 3 + (s == 63 ? 6 : 0); ++k)
            scores.push_back(s);
    return PuanDağılımı(scores);
}

bool near(QRgb c, QRgb want, int tolerance)
{
    return qAbs(qRed(c) - qRed(want)) < tolerance && qAbs(qGreen(c) - qGreen(want)) < tolerance &&
           qAbs(qBlue(c) - qBlue(want)) < tolerance;
}

// Text is drawn in dark grey; its smoothed edges are lighter greys.
bool textInk(QRgb c)
{
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi < 0x90 && hi - lo < 24;
}

bool white(QRgb c)
{
    return near(c, qRgb(255, 255, 255), 3);
}

template <typename Pred> QRect inkIn(const QImage &image, const QRect &area, Pred pred)
{
    QRect bounds;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (pred(line[x])) bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// The columns of an area that hold text, as runs: one run per label while labels keep apart
// by at least `apart` pixels.
QList<QPair<int, int>> textRuns(const QImage &image, const QRect &area, int apart)
{
    QList<QPair<int, int>> runs;
    const QRect r = area & image.rect();
    int gap = 1000;
    for (int x = r.left(); x <= r.right(); ++x) {
        bool ink = false;
        for (int y = r.top(); y <= r.bottom() && !ink; ++y)
            ink = textInk(image.pixel(x, y));
        if (ink) {
            if (gap >= apart || runs.isEmpty()) runs.append({x, x});
            runs.last().second = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return runs;
}

int tallest(const Bins &bins)
{
    return int(std::max_element(bins.begin(), bins.end(),
                                [](const auto &a, const auto &b) { return a.adet < b.adet; }) -
               bins.begin());
}
} // namespace

class ChartPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void styleNames();
    void picture_data();
    void picture();
    void barsFillTheirBox_data();
    void barsFillTheirBox();
    void degenerateSizes();
    void axesFitThePlot_data();
    void axesFitThePlot();
};

void ChartPictureTest::styleNames()
{
    QCOMPARE(GrafikStiliAdları(), QStringList({"Çubuk", "Daire", "Çizgi"}));
    QCOMPARE(GrafikStiliAdından("Çubuk"), GrafikStili::Bar);
    QCOMPARE(GrafikStiliAdından("Daire"), GrafikStili::Pie);
    QCOMPARE(GrafikStiliAdından("Çizgi"), GrafikStili::Line);
    QCOMPARE(GrafikStiliAdından("çubuk"), std::nullopt);
    QCOMPARE(int(GrafikStili::Bar), 1);
    QCOMPARE(int(GrafikStili::Line), 3);
    QCOMPARE(int(GrafikStili::Pie), 14);
}

void ChartPictureTest::picture_data()
{
    QTest::addColumn<GrafikStili>("style");
    QTest::addColumn<Bins>("bins");
    QTest::addColumn<QSize>("size");
    const struct {
        const char *name;
        Bins bins;
    } data[] = {{"empty", {}},
                {"one score", PuanDağılımı({85, 85, 85})},
                {"30 questions", thirtyQuestions()},
                {"100 scores", hundredScores()}};
    const struct {
        const char *name;
        GrafikStili style;
    } styles[] = {
        {"bars", GrafikStili::Bar}, {"pie", GrafikStili::Pie}, {"line", GrafikStili::Line}};
    // The two reports' boxes, and a small picture.
    for (const QSize size : {QSize(1800, 900), QSize(1800, 882), QSize(480, 300)})
        for (const auto &s : styles)
            for (const auto &d : data)
                QTest::addRow("%s, %s, %dx%d", s.name, d.name, size.width(), size.height())
                    << s.style << d.bins << size;
}

void ChartPictureTest::picture()
{
    QFETCH(GrafikStili, style);
    QFETCH(Bins, bins);
    QFETCH(QSize, size);
    const QImage image = GrafikResmi(bins, style, size).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), size);
    const int w = size.width(), h = size.height();
    const qsizetype n = bins.size();

    // Nothing reaches the picture's edges, so nothing is cut off by them.
    for (const QRect edge :
         {QRect(0, 0, w, 3), QRect(0, h - 3, w, 3), QRect(0, 0, 3, h), QRect(w - 3, 0, 3, h)})
        QVERIFY2(!inkIn(image, edge, [](QRgb c) { return !white(c); }).isValid(),
                 qPrintable(QString("ink at the edge %1,%2").arg(edge.x()).arg(edge.y())));

    if (style == GrafikStili::Pie) {
        const QPoint centre(w / 2, h / 2);
        int total = 0;
        for (const DağılımSütunu &b : bins)
            total += b.adet;
        if (n == 0) {
            // An empty outline; no slice.
            QVERIFY(inkIn(image, image.rect(), [](QRgb c) { return !white(c); }).isValid());
            QVERIFY(white(image.pixel(centre)));
            return;
        }
        // The disc's radius, walking out through the middle of the largest slice.
        auto direction = [&](qsizetype i) {
            qreal start = 0;
            for (qsizetype j = 0; j < i; ++j)
                start += 360.0 * bins[j].adet / total;
            const qreal mid = qDegreesToRadians(start + 180.0 * bins[i].adet / total);
            return QPointF(std::sin(mid), -std::cos(mid)); // clockwise from twelve o'clock
        };
        const QPointF out = direction(tallest(bins));
        int radius = std::min(w, h) / 10; // past the slices' white seams at the centre
        auto slice = [](QRgb c) { return !white(c) && !textInk(c); }; // not the label's arm
        while (radius < std::min(w, h) / 2 && slice(image.pixel((centre + out * radius).toPoint())))
            ++radius;
        QVERIFY2(radius > std::min(w, h) / 6, qPrintable(QString::number(radius)));
        // Each slice wide enough to sample holds its own shade, lowest score first, clockwise.
        int sampled = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (360.0 * bins[i].adet / total < 8) continue;
            const QPoint at = (centre + direction(i) * radius * 0.6).toPoint();
            QVERIFY2(near(image.pixel(at), GrafikDilimRengi(i, n).rgb(), 12),
                     qPrintable(
                         QString("slice %1 at %2,%3 is %4, not %5")
                             .arg(i)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(QColor(image.pixel(at)).name(), GrafikDilimRengi(i, n).name())));
            ++sampled;
        }
        QVERIFY(sampled >= 1);
        // Labels beside the disc while the slices are few; none when they are many.
        const int r2 = int(radius * 1.05);
        int outside = 0;
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2)
                if (std::hypot(x - centre.x(), y - centre.y()) > r2 && textInk(image.pixel(x, y)))
                    ++outside;
        if (n <= 24) {
            // Each label stands whole on its own underline: neither end cut off, none run
            // into another.
            auto grey = [](QRgb c) {
                return !white(c) && textInk(qRgb(qRed(c) / 2, qGreen(c) / 2, qBlue(c) / 2));
            };
            const int minRun = std::max(20, w / 40); // longer than any stroke of a letter
            QList<QRect> rules;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w;) {
                    if (!grey(image.pixel(x, y)) ||
                        std::hypot(x - centre.x(), y - centre.y()) < radius * 1.02) {
                        ++x;
                        continue;
                    }
                    const int x0 = x;
                    while (x < w && grey(image.pixel(x, y)))
                        ++x;
                    if (x - x0 < minRun) continue;
                    const QRect run(x0, y, x - x0, 1);
                    bool merged = false; // a rule smoothed over two rows is one rule
                    for (QRect &r : rules)
                        if (qAbs(r.bottom() - y) <= 3 && r.left() < run.right() &&
                            run.left() < r.right())
                            r |= run, merged = true;
                    if (!merged) rules << run;
                }
            QList<QRect> labels;
            for (const QRect &rule : std::as_const(rules)) {
                const QRect columns(rule.left() + 2, 0, rule.width() - 3, h);
                auto rowInk = [&](int y) {
                    return inkIn(image, QRect(columns.left(), y, columns.width(), 1), grey)
                        .isValid();
                };
                int y = rule.top() - 1;
                while (y > 0 && y > rule.top() - 6 && !rowInk(y))
                    --y;
                const int bottom = y;
                while (y > 0 && rowInk(y))
                    --y;
                const QRect label =
                    inkIn(image, QRect(columns.left(), y, columns.width(), bottom - y + 1), grey);
                if (label.height() < 4) continue; // a level stretch of an arm, no label on it
                for (const QRect &other : std::as_const(labels))
                    QVERIFY2(!other.intersects(label), "two labels run into each other");
                labels << label;
                QVERIFY2(label.width() > rule.width() * 0.85,
                         qPrintable(QString("label %1 px on a %2 px line at %3,%4")
                                        .arg(label.width())
                                        .arg(rule.width())
                                        .arg(rule.x())
                                        .arg(rule.y())));
            }
            QCOMPARE(labels.size(), n);
        }
        if (n <= 24)
            QVERIFY2(outside > 8, qPrintable(QString::number(outside)));
        else
            QCOMPARE(outside, 0);
        return;
    }

    // Bars and lines: the count axis' labels stand at the left, the score axis' below.
    const QRgb ink = style == GrafikStili::Bar ? GrafikÇubukRengi : GrafikÇizgiRengi;
    const QRect plotInk = inkIn(image, image.rect(), [&](QRgb c) { return near(c, ink, 24); });
    QVERIFY(inkIn(image, QRect(0, 0, w / 8, h), textInk).isValid()); // counts and their title
    if (n == 0) {
        QVERIFY(!plotInk.isValid());
        QVERIFY(inkIn(image, QRect(0, h * 3 / 4, w, h / 4), textInk).isValid()); // "Puan"
        return;
    }
    QVERIFY(plotInk.isValid());
    // The score labels on the line below the score axis: at least three, never run together.
    int axis = h - 1;
    auto axisInk = [](QRgb c) {
        return !white(c) && qRed(c) > 0xC0 && near(c, qRgb(qRed(c), qRed(c), qRed(c)), 8);
    };
    auto count = [&](int y) {
        int k = 0;
        for (int x = 0; x < w; ++x)
            k += axisInk(image.pixel(x, y));
        return k;
    };
    while (axis > 0 && count(axis) < w / 2)
        --axis;
    QVERIFY(axis > h / 2);
    int first = axis + 2;
    while (first < h && !inkIn(image, QRect(w / 10, first, w, 1), textInk).isValid())
        ++first;
    int last = first;
    while (last + 1 < h && inkIn(image, QRect(w / 10, last + 1, w, 1), textInk).isValid())
        ++last;
    const QRect band(w / 10, first, w, last - first + 1);
    // Readable: the labels' text is as tall as in the window, scaled with the picture.
    const QRect text = inkIn(image, band, textInk);
    QVERIFY2(text.height() >= std::max(7.0, h / 60.0), qPrintable(QString::number(text.height())));
    const QList<QPair<int, int>> runs = textRuns(image, band, std::max(3, text.height() / 3));
    QVERIFY2(runs.size() >= std::min<qsizetype>(n, 3), qPrintable(QString::number(runs.size())));
    QVERIFY(runs.size() <= n);
    for (const auto &run : runs)
        QVERIFY2(run.second - run.first < w / 12,
                 qPrintable(QString("%1-%2").arg(run.first).arg(run.second)));

    // The bins stand at equal steps across the plot, in ascending order; the tallest bin's
    // column has the ink highest, and every bin's height follows its count.
    const int top = tallest(bins);
    if (style == GrafikStili::Bar) {
        const qreal slot = (plotInk.width()) / (n - 0.3);
        auto xOf = [&](qsizetype i) { return int(plotInk.left() + (i + 0.35) * slot); };
        const int base = plotInk.bottom();
        const int full = base - plotInk.top();
        for (qsizetype i = 0; i < n; ++i) {
            const QRect bar =
                inkIn(image, QRect(xOf(i), 0, 1, h), [&](QRgb c) { return near(c, ink, 24); });
            QVERIFY2(bar.isValid(), qPrintable(QString("no bar %1").arg(i)));
            const qreal expected = qreal(full) * bins[i].adet / bins[top].adet;
            QVERIFY2(qAbs(bar.height() - expected) <= 3 + full * 0.01,
                     qPrintable(
                         QString("bar %1: %2 px, not %3").arg(i).arg(bar.height()).arg(expected)));
        }
        // With every score named, each label stands under its bar.
        if (runs.size() == n)
            for (const auto &run : runs)
                QVERIFY(near(image.pixel((run.first + run.second) / 2, axis - text.height() / 2),
                             ink, 24));
        // The count over each bar while the bars have room for it.
        const QRect over(xOf(top) - int(slot / 2), plotInk.top() - h / 18, int(slot), h / 18 - 2);
        QCOMPARE(inkIn(image, over, textInk).isValid(), runs.size() == n && n <= 40);
    } else {
        // The highest point stands over the tallest bin.
        const QRect topRow =
            inkIn(image, QRect(0, plotInk.top(), w, 3), [&](QRgb c) { return near(c, ink, 24); });
        const qreal at = n == 1 ? 0 : qreal(topRow.center().x() - plotInk.left()) / plotInk.width();
        const qreal want = n == 1 ? 0 : qreal(top) / (n - 1);
        QVERIFY2(qAbs(at - want) < 0.03, qPrintable(QString("%1 vs %2").arg(at).arg(want)));
        // With every score named, each point stands over its label at the height of its count.
        if (runs.size() == n) {
            qreal topY = 0;
            QList<qreal> ys;
            for (qsizetype i = 0; i < n; ++i) {
                const int x = (runs[i].first + runs[i].second) / 2;
                const QRect point =
                    inkIn(image, QRect(x, 0, 1, axis), [&](QRgb c) { return near(c, ink, 24); });
                QVERIFY2(point.isValid(), qPrintable(QString("no point over label %1").arg(i)));
                ys << point.center().y();
                if (i == top) topY = ys.last();
            }
            for (qsizetype i = 0; i < n; ++i) {
                const qreal expected = (axis - topY) * bins[i].adet / bins[top].adet;
                QVERIFY2(qAbs((axis - ys[i]) - expected) <= 4 + h * 0.01,
                         qPrintable(QString("point %1: %2 px up, not %3")
                                        .arg(i)
                                        .arg(axis - ys[i])
                                        .arg(expected)));
            }
        }
    }
}

void ChartPictureTest::barsFillTheirBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("classic report") << QSize(1800, 882);
    QTest::newRow("test report") << QSize(1800, 900);
    QTest::newRow("small picture") << QSize(400, 300);
    QTest::newRow("tall picture") << QSize(600, 900);
}

void ChartPictureTest::barsFillTheirBox()
{
    QFETCH(QSize, size);
    const QImage image = GrafikResmi(thirtyQuestions(), GrafikStili::Bar, size)
                             .convertToFormat(QImage::Format_RGB32);
    // The plot spans the picture: bars from near its left to near its right edge, and from
    // near its top down to near its bottom (no empty band above or below the chart).
    const QRect bars =
        inkIn(image, image.rect(), [](QRgb c) { return near(c, GrafikÇubukRengi, 24); });
    QVERIFY(bars.isValid());
    const QString where = QString("bars %1,%2 %3×%4")
                              .arg(bars.x())
                              .arg(bars.y())
                              .arg(bars.width())
                              .arg(bars.height());
    QVERIFY2(bars.left() < size.width() * 0.2 && bars.right() > size.width() * 0.9,
             qPrintable(where));
    QVERIFY2(bars.top() < size.height() * 0.3 && bars.bottom() > size.height() * 0.7,
             qPrintable(where));
}

void ChartPictureTest::degenerateSizes()
{
    // Pictures too small for a chart are blank, never a crash.
    for (GrafikStili style : {GrafikStili::Bar, GrafikStili::Pie, GrafikStili::Line})
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(20, 10), QSize(-5, 40)}) {
            const QImage image = GrafikResmi(hundredScores(), style, size);
            if (size.isEmpty())
                QVERIFY(image.isNull() || image.size() == size);
            else
                QCOMPARE(image.size(), size);
        }
}

void ChartPictureTest::axesFitThePlot_data()
{
    QTest::addColumn<Bins>("bins");
    QTest::addColumn<QSizeF>("plot");
    QTest::addColumn<bool>("everyScore"); // every score named
    QTest::addColumn<bool>("values");     // counts over the bars
    Bins fortyOne;
    for (int s = 0; s <= 40; ++s)
        fortyOne.append({QString::number(s), 1});
    QTest::newRow("empty") << Bins() << QSizeF(600, 300) << true << true;
    QTest::newRow("30 questions, wide") << thirtyQuestions() << QSizeF(1200, 300) << true << true;
    QTest::newRow("30 questions, narrow")
        << thirtyQuestions() << QSizeF(250, 300) << false << false;
    QTest::newRow("41 scores, wide") << fortyOne << QSizeF(6000, 300) << true << false;
    QTest::newRow("100 scores") << hundredScores() << QSizeF(600, 300) << false << false;
    QTest::newRow("100 scores, short") << hundredScores() << QSizeF(600, 50) << false << false;
}

void ChartPictureTest::axesFitThePlot()
{
    QFETCH(Bins, bins);
    QFETCH(QSizeF, plot);
    QFETCH(bool, everyScore);
    QFETCH(bool, values);
    const QFontMetricsF fm(QFont{});
    const GrafikEksenleri e = GrafikEksenleriniSığdır(bins, plot, fm);
    QCOMPARE(e.puanAdımı == 1, everyScore);
    QCOMPARE(e.değerEtiketleri, values);
    // The named scores each have their share of the width, with 4 pixels each side.
    qreal widest = 0;
    int top = 0;
    for (const DağılımSütunu &b : bins) {
        widest = std::max(widest, fm.horizontalAdvance(b.puan) + 2);
        top = std::max(top, b.adet);
    }
    const qsizetype named = (bins.size() + e.puanAdımı - 1) / e.puanAdımı;
    if (e.puanAdımı > 1) {
        QVERIFY(plot.width() / (named + 1) - 8 >= widest);
        // …and one step less would not have fitted.
        const qsizetype more = (bins.size() + e.puanAdımı - 2) / (e.puanAdımı - 1);
        QVERIFY(plot.width() / (more + 1) - 8 < widest);
    }
    // Counts: room above the tallest bar, whole-number steps a label's line apart.
    QCOMPARE(e.sayıEnÇok, top + std::max(1, (top + 3) / 4));
    QVERIFY(e.sayıAralığı >= 1);
    QVERIFY(e.sayıAralığı == e.sayıEnÇok ||
            (e.sayıEnÇok / e.sayıAralığı + 1) * (fm.height() + 2 + 8) <= plot.height());
}

QTEST_MAIN(ChartPictureTest)
#include "test_chartpicture.moc"
