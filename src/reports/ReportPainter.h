#pragma once
// Draws a ReportDocument: on screen, on a printer, into a PDF.
#include "reports/ReportDocument.h"

class QPainter;

// Paints one page. The painter's coordinates must be twips (scale it first); text wraps
// inside its control and is clipped there, so it never runs over a neighbour.
void paintReportPage(QPainter &painter, const ReportDocument &doc, int page);

// Writes the whole document as a PDF; false (with a Turkish message) when it cannot.
bool writeReportPdf(const ReportDocument &doc, const QString &path, QString *error = nullptr);
