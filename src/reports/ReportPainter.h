#pragma once
// Draws a ReportDocument: on screen, on a printer, into a PDF.
#include "reports/ReportDocument.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPainter;

// How a text control's text is laid out: inside an inner margin on both sides, broken into
// lines between words only, and in a smaller font when a single word is wider than the
// control. `fits` is false when even the smallest size leaves a word too wide; such text is
// left-aligned, so it is never cut at its left.
struct ReportTextLayout {
    QString text;       // line breaks as Unicode line separators
    QRectF area;        // twips, the control less its inner margins
    QFont font;         // pixel size in twips
    Qt::Alignment alignment;
    QStringList lines;  // the text of each line, as broken
    bool fits = true;
};
ReportTextLayout layoutReportText(const ReportItem &item);

// Paints one page. The painter's coordinates must be twips (scale it first); text wraps
// inside its control (see layoutReportText) and is clipped there, so it never runs over a
// neighbour.
void paintReportPage(QPainter &painter, const ReportDocument &doc, int page);

// Writes the whole document as a PDF; false (with a Turkish message) when it cannot.
bool writeReportPdf(const ReportDocument &doc, const QString &path, QString *error = nullptr);
