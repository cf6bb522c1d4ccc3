#include "reports/ReportPainter.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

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

void drawText(QPainter &painter, const ReportItem &item, const QRectF &rect)
{
    QString text = item.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QTextOption option(Qt::Alignment(item.alignment));
    // Words first; a word longer than the control is broken rather than cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    painter.save();
    // What does not fit is cut at the control's edge instead of running over a neighbour.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(paperFont(item.font));
    painter.setPen(Qt::black);
    painter.drawText(rect, text, option);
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
    auto fail = [&] {
        if (error)
            *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(path));
        return false;
    };

    // Written beside the target and renamed over it, so a failed write keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail();

    {
        QPdfWriter writer(&file);
        writer.setTitle(doc.caption);
        writer.setCreator(QStringLiteral("Pusula"));
        // The items already include the margins; one unit is one twip.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF()));
        writer.setResolution(1440);

        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return fail();
        }
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0 && !writer.newPage()) {
                painter.end();
                file.cancelWriting();
                return fail();
            }
            paintReportPage(painter, doc, i);
        }
        painter.end();
    }

    if (!file.commit())
        return fail();
    return true;
}
