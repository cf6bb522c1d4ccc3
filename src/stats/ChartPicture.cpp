#include "stats/ChartPicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
const QColor axisColour(0xD6, 0xD6, 0xD6);
const QColor gridColour(0xE2, 0xE2, 0xE2);
const QColor textColour(0x40, 0x40, 0x44);
const QColor valueColour(0x20, 0x20, 0x20);
const QColor pieMiddle(0x20, 0x9F, 0xDF);
const QColor pieDark(0x09, 0x2D, 0x40);

constexpr qreal margin = 8;  // around the whole chart
constexpr qreal padding = 4; // each side of an axis label
constexpr qreal tick = 6;    // from an axis to its labels
// The chart is laid out as if it were this wide on screen, then scaled to the picture, so
// its text keeps the proportions it has in the window.
constexpr qreal screenWidth = 700, screenHeight = 300;

QFont smallFont(QFont f)
{
    qreal points = f.pointSizeF();
    if (points <= 0 && f.pixelSize() > 0) points = f.pixelSize() * 72.0 / 96;
    if (points <= 0) points = 9;
    // In pixels: a picture has no screen whose resolution would size points.
    f.setPixelSize(std::max(1, qRound(std::max(7.0, points - 1) * 96 / 72)));
    f.setBold(false);
    // Laid out at screen size and drawn scaled up: unhinted glyphs keep the widths measured.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Keeps a text's box inside the chart's margins.
QRectF inside(QRectF r, const QSizeF &size)
{
    r.moveLeft(std::clamp(r.left(), margin, std::max(margin, size.width() - margin - r.width())));
    r.moveTop(std::clamp(r.top(), margin, std::max(margin, size.height() - margin - r.height())));
    return r;
}

void drawAxes(QPainter &p, const QList<DağılımSütunu> &bins, GrafikStili stil, const QSizeF &size,
              const QFont &font)
{
    const QFontMetricsF fm(font);
    const qreal line = fm.height();
    const QString xTitle = QStringLiteral("Puan"), yTitle = QStringLiteral("Öğrenci Sayısı");
    const qsizetype n = bins.size();
    qreal widestScore = 0;
    for (const DağılımSütunu &b : bins)
        widestScore = std::max(widestScore, fm.horizontalAdvance(b.puan) + 2);
    const int yMax = GrafikEksenleriniSığdır(bins, QSizeF(1, 1), fm).sayıEnÇok;
    const qreal widestCount = fm.horizontalAdvance(QString::number(yMax));

    // The plot, with room for the axes' labels and, where they fit, their titles.
    auto plotFor = [&](bool xTitled, bool yTitled) {
        const qreal left = margin + (yTitled ? line + padding : 0) + widestCount + tick;
        const qreal right = size.width() - margin - std::max(line / 2, widestScore / 2);
        const qreal upper = margin + line / 2;
        const qreal lower = size.height() - margin - (xTitled ? line + padding : 0) - line - tick;
        return QRectF(QPointF(left, upper), QPointF(right, lower));
    };
    QRectF plot = plotFor(true, true);
    const bool showYTitle = fm.horizontalAdvance(yTitle) + 4 <= plot.height();
    const bool showXTitle = fm.horizontalAdvance(xTitle) + 4 <= plot.width();
    plot = plotFor(showXTitle, showYTitle);
    if (plot.width() < 1 || plot.height() < 1) return;

    const GrafikEksenleri axes = GrafikEksenleriniSığdır(bins, plot.size(), fm);
    const int interval = axes.sayıAralığı, step = axes.puanAdımı;
    auto yOf = [&](qreal v) { return plot.bottom() - plot.height() * v / yMax; };
    p.setFont(font);
    for (int v = 0; v <= yMax; v += interval) {
        const qreal y = yOf(v);
        if (v > 0) {
            p.setPen(QPen(gridColour, 1));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        p.setPen(textColour);
        p.drawText(
            QRectF(plot.left() - tick - widestCount - 2, y - line / 2, widestCount + 2, line),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(v));
    }

    // Scores stand at the middle of equal slots; every step-th is named, as many as fit uncut.
    const qreal slot = plot.width() / std::max<qsizetype>(1, n);
    auto xOf = [&](qsizetype i) { return plot.left() + (i + 0.5) * slot; };
    p.setPen(textColour);
    for (qsizetype i = 0; i < n; i += step) {
        const QRectF box(xOf(i) - widestScore / 2, plot.bottom() + tick, widestScore, line);
        p.drawText(inside(box, size), Qt::AlignCenter | Qt::TextDontClip, bins[i].puan);
    }

    if (stil == GrafikStili::Bar) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(GrafikÇubukRengi));
        for (qsizetype i = 0; i < n; ++i)
            p.drawRect(QRectF(QPointF(xOf(i) - slot * 0.35, yOf(bins[i].adet)),
                              QPointF(xOf(i) + slot * 0.35, plot.bottom())));
        // Each bar's count above it, while every bar has room for its number.
        if (axes.değerEtiketleri) {
            p.setPen(valueColour);
            for (qsizetype i = 0; i < n; ++i) {
                const QString text = QString::number(bins[i].adet);
                const qreal w = fm.horizontalAdvance(text) + 2;
                p.drawText(QRectF(xOf(i) - w / 2, yOf(bins[i].adet) - line - 1, w, line),
                           Qt::AlignCenter | Qt::TextDontClip, text);
            }
        }
    } else {
        QPolygonF points;
        for (qsizetype i = 0; i < n; ++i)
            points << QPointF(xOf(i), yOf(bins[i].adet));
        const QColor colour = QColor::fromRgb(GrafikÇizgiRengi);
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(points);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (const QPointF &pt : std::as_const(points))
            p.drawEllipse(pt, 3, 3);
    }

    p.setPen(QPen(axisColour, 1));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    p.setPen(textColour);
    if (showXTitle)
        p.drawText(QRectF(plot.left(), size.height() - margin - line, plot.width(), line),
                   Qt::AlignCenter | Qt::TextDontClip, xTitle);
    if (showYTitle) {
        p.save();
        p.translate(margin + line / 2, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line),
                   Qt::AlignCenter | Qt::TextDontClip, yTitle);
        p.restore();
    }
}

void drawPie(QPainter &p, const QList<DağılımSütunu> &bins, const QSizeF &size, const QFont &font)
{
    const QFontMetricsF fm(font);
    const qreal line = fm.height();
    const qsizetype n = bins.size();
    int total = 0;
    for (const DağılımSütunu &b : bins)
        total += std::max(0, b.adet);
    // Labels while the slices are few enough to be told apart.
    const bool labelled = n <= 24 && total > 0;
    QStringList labels;
    qreal widest = 0;
    for (const DağılımSütunu &b : bins) {
        labels << QStringLiteral("%1 puan: %2").arg(b.puan).arg(b.adet);
        widest = std::max(widest, fm.horizontalAdvance(labels.last()) + 4);
    }
    const QPointF centre(size.width() / 2, size.height() / 2);
    constexpr qreal arm = 0.15, elbow = 6;
    qreal radius = 0.62 * std::min(size.width(), size.height()) / 2;
    if (labelled) {
        radius = std::min(radius, (size.width() / 2 - margin - widest - elbow) / (1 + arm));
        radius = std::min(radius, (size.height() / 2 - margin - line) / (1 + arm));
    }
    if (radius < 1) return;
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (total <= 0) {
        p.setPen(QPen(axisColour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc);
        return;
    }
    // From twelve o'clock clockwise, the lowest score first.
    struct Label {
        QPointF edge, out;
        qreal y; // the line the label stands on
        bool right;
        qsizetype i;
    };
    QList<Label> placed;
    qreal start = 0; // degrees clockwise from twelve o'clock
    // Hairline seams once slices are many, so thin slices keep their colour.
    p.setPen(QPen(Qt::white, n > 24 ? 0.4 : 1));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal span = 360.0 * std::max(0, bins[i].adet) / total;
        p.setBrush(GrafikDilimRengi(i, n));
        if (span >= 360)
            p.drawEllipse(disc); // one slice: no seam from its centre
        else
            p.drawPie(disc, qRound((90 - start) * 16), -qRound(span * 16));
        const qreal mid = qDegreesToRadians(start + span / 2);
        const QPointF dir(std::sin(mid), -std::cos(mid));
        const QPointF out = centre + dir * radius * (1 + arm);
        placed.append({centre + dir * radius, out, out.y() + line / 2, dir.x() >= 0, i});
        start += span;
    }
    if (!labelled) return;

    // Labels of small neighbouring slices would overlap: on each side they are moved apart
    // a line and a little at least, kept within the picture.
    const qreal lowest = line + margin, highest = size.height() - margin;
    for (bool right : {false, true}) {
        QList<Label *> side;
        for (Label &l : placed)
            if (l.right == right) side.append(&l);
        std::sort(side.begin(), side.end(),
                  [](const Label *a, const Label *b) { return a->y < b->y; });
        qreal next = lowest;
        for (Label *l : side) {
            l->y = std::max(l->y, next);
            next = l->y + line + 2;
        }
        qreal limit = highest;
        for (auto it = side.rbegin(); it != side.rend(); ++it) {
            (*it)->y = std::max(lowest, std::min((*it)->y, limit));
            limit = (*it)->y - line - 2;
        }
    }
    p.setBrush(Qt::NoBrush);
    for (const Label &l : std::as_const(placed)) {
        const qreal w = fm.horizontalAdvance(labels[l.i]) + 4;
        const qreal sign = l.right ? 1 : -1;
        const QPointF bend(l.out.x() + sign * elbow, l.y);
        // The arm runs on under the label, as in the window's chart.
        const QPointF end(bend.x() + sign * w, l.y);
        p.setPen(QPen(textColour, 0.8));
        p.drawPolyline(QPolygonF{l.edge, l.out, bend, end});
        p.setPen(textColour);
        const QRectF box(std::min(bend.x(), end.x()), l.y - line, w, line);
        p.drawText(inside(box, size), Qt::AlignCenter | Qt::TextDontClip, labels[l.i]);
    }
}
} // namespace

GrafikEksenleri GrafikEksenleriniSığdır(const QList<DağılımSütunu> &bins, const QSizeF &plot,
                                        const QFontMetricsF &labels)
{
    GrafikEksenleri e;
    const qsizetype n = bins.size();
    int top = 0;
    qreal widest = 0;
    for (const DağılımSütunu &b : bins) {
        top = std::max(top, b.adet);
        widest = std::max(widest, labels.horizontalAdvance(b.puan) + 2);
    }
    // Each score label gets an equal share of the width (and one share spare), less the
    // padding on each side.
    while (e.puanAdımı < n &&
           plot.width() / (qreal((n + e.puanAdımı - 1) / e.puanAdımı) + 1) - 2 * padding < widest)
        ++e.puanAdımı;
    e.değerEtiketleri = e.puanAdımı == 1 && n <= 40;
    e.sayıEnÇok = top + std::max(1, (top + 3) / 4); // room for the value labels
    const qreal line = labels.height() + 2;
    e.sayıAralığı = std::max(1, (top + 5) / 6);
    while (e.sayıAralığı < e.sayıEnÇok &&
           (e.sayıEnÇok / e.sayıAralığı + 1) * (line + 2 * padding) > plot.height())
        ++e.sayıAralığı;
    return e;
}

QColor GrafikDilimRengi(qsizetype i, qsizetype n)
{
    const qreal t = n > 0 ? qreal(i + 1) / n : 1;
    return t <= 0.5 ? mix(Qt::white, pieMiddle, t * 2) : mix(pieMiddle, pieDark, t * 2 - 1);
}

QImage GrafikResmi(const QList<DağılımSütunu> &bins, GrafikStili stil, const QSize &size,
                   const QFont &font)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (size.isEmpty()) return image;
    const qreal scale =
        std::max(1.0, std::min(size.width() / screenWidth, size.height() / screenHeight));
    const QSizeF logical(size.width() / scale, size.height() / scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    if (stil == GrafikStili::Pie)
        drawPie(p, bins, logical, smallFont(font));
    else
        drawAxes(p, bins, stil, logical, smallFont(font));
    return image;
}
