#include "reports/ReportPainter.h"

#include "core/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// A thin frame: about one screen pixel at 96 dpi.
constexpr qreal frameWidth = 15;

// The painter works in twips on every device (PDF writer at 1440 dpi, a printer or a preview
// scaled by dpi/1440), so a size in twips is the same on paper everywhere. A point size
// would be turned into pixels with the device's own dpi and come out wrong on scaled painters.
QFont paperFont(const QFont &given)
{
    qreal points = given.pointSizeF();
    if (points <= 0)
        points = given.pixelSize() > 0 ? given.pixelSize() * 72.0 / 96.0 : 10.0;
    QFont font(given);
    font.setPixelSize(qMax(1, qRound(points * 20)));
    // Reports name Windows fonts. Fontconfig maps Arial, Times New Roman and Courier New to
    // their metric twins (Liberation); for the rest the hint asks for a sans face rather than
    // whatever the system would pick.
    if (font.styleHint() == QFont::AnyStyle)
        font.setStyleHint(QFont::SansSerif);
    return font;
}

void drawFrame(QPainter &painter, const QRectF &rect)
{
    painter.setPen(QPen(Qt::black, frameWidth));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen so the frame stays inside the control.
    const qreal half = frameWidth / 2;
    painter.drawRect(rect.adjusted(half, half, -half, -half));
}

// The inner margin a label keeps on both sides, so a frame never covers the first letter.
qreal innerMargin(const QRectF &rect)
{
    return std::clamp(rect.width() / 12, 30.0, 45.0);
}

void drawText(QPainter &painter, const ReportItem &item, const QRectF &rect)
{
    // Most report text is one short line that fits its control: measured once and drawn as
    // it is, without a full layout or a clip (a class's slips hold hundreds of thousands).
    if (!item.text.contains(QLatin1Char('\n')) && !item.text.contains(QLatin1Char('\r'))) {
        const QFont font = paperFont(item.font);
        const QFontMetricsF metrics(font);
        const QRectF area = rect.adjusted(innerMargin(rect), 0, -innerMargin(rect), 0);
        if (metrics.horizontalAdvance(item.text) <= area.width() && metrics.height() <= rect.height()) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(area, int(item.alignment) | Qt::TextSingleLine, item.text);
            return;
        }
    }
    const ReportTextLayout layout = layoutReportText(item);
    if (layout.lines.isEmpty())
        return;

    QTextLayout text(layout.text, layout.font);
    QTextOption option(layout.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    text.setTextOption(option);
    text.beginLayout();
    qreal height = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(layout.area.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    text.endLayout();

    // Text taller than its control starts at the top, so what is cut is its end.
    qreal dy = 0;
    if (height < layout.area.height()) {
        if (layout.alignment & Qt::AlignVCenter)
            dy = (layout.area.height() - height) / 2;
        else if (layout.alignment & Qt::AlignBottom)
            dy = layout.area.height() - height;
    }

    painter.save();
    // What does not fit is cut at the control's edge instead of running over a neighbour.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(Qt::black);
    text.draw(&painter, layout.area.topLeft() + QPointF(0, dy));
    painter.restore();
}

void drawPicture(QPainter &painter, const ReportItem &item, const QRectF &rect)
{
    if (item.picture.isNull() || rect.isEmpty())
        return;
    QSizeF size = item.picture.size();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(rect.center());
    painter.drawImage(target, item.picture);
}

} // namespace

ReportTextLayout layoutReportText(const ReportItem &item)
{
    ReportTextLayout out;
    out.text = item.text;
    out.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    out.alignment = Qt::Alignment(item.alignment);

    const QRectF rect(item.twips);
    const qreal margin = innerMargin(rect);
    out.area = rect.adjusted(margin, 0, -margin, 0);
    if (out.area.width() <= 0)
        out.area.setWidth(1);

    // Lines break between words only; a word wider than the control shrinks the whole text
    // until it fits (down to a third of its size).
    out.font = paperFont(item.font);
    const QStringList words = QString(out.text)
                                  .replace(QChar::LineSeparator, QLatin1Char(' '))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto widest = [&words](const QFont &font) {
        const QFontMetricsF metrics(font);
        qreal w = 0;
        for (const QString &word : words)
            w = std::max(w, metrics.horizontalAdvance(word));
        return w;
    };
    const int smallest = std::max(1, out.font.pixelSize() / 3);
    for (qreal w = widest(out.font); w > out.area.width() && out.font.pixelSize() > smallest;
         w = widest(out.font)) {
        const int next = std::min(out.font.pixelSize() - 1,
                                  int(std::floor(out.font.pixelSize() * out.area.width() / w)));
        out.font.setPixelSize(std::max(smallest, next));
    }
    out.fits = widest(out.font) <= out.area.width();
    // A word that still does not fit runs over the right edge, never the left.
    if (!out.fits)
        out.alignment = (out.alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;

    QTextLayout text(out.text, out.font);
    QTextOption option(out.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    text.setTextOption(option);
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(out.area.width());
        out.lines << out.text.mid(line.textStart(), line.textLength())
                         .remove(QChar::LineSeparator)
                         .trimmed();
    }
    text.endLayout();
    if (out.text.isEmpty())
        out.lines.clear();
    return out;
}

void paintReportPage(QPainter &painter, const ReportDocument &doc, int page)
{
    if (page < 0 || page >= doc.pages.size())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    for (const ReportItem &item : doc.pages.at(page).items) {
        const QRectF rect(item.twips);
        switch (item.kind) {
        case ReportItem::Kind::Shape:
            drawFrame(painter, rect);
            continue;
        case ReportItem::Kind::Image:
            drawPicture(painter, item, rect);
            break;
        case ReportItem::Kind::Label:
        case ReportItem::Kind::Field:
        case ReportItem::Kind::RichText:
            drawText(painter, item, rect);
            break;
        }
        if (item.border)
            drawFrame(painter, rect);
    }
    painter.restore();
}

bool writeReportPdf(const ReportDocument &doc, const QString &path, QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("PDF dosyası yazılamadı: %1 (%2)")
                         .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };

    // Drawn in memory and then written whole: the PDF writer does not look at what its device
    // does with its bytes, so a half-written file would otherwise pass for a finished one.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(doc.caption);
        writer.setCreator(QStringLiteral("Pusula"));
        // The items already include the margins; one unit is one twip.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF()));
        writer.setResolution(1440);

        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("sayfa çizilemedi"));
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0 && !writer.newPage()) {
                painter.end();
                return fail(QStringLiteral("sayfa çizilemedi"));
            }
            paintReportPage(painter, doc, i);
        }
        painter.end();
    }
    const SafeWrite::Result written = SafeWrite::replace(path, bytes);
    return written.ok || fail(written.reason);
}
