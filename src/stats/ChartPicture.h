#pragma once
// The score distribution chart as a picture: drawn with QPainter alone, so a report can carry
// the chart without a window (and without Qt Charts).
#include "stats/Statistics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <optional>

// The chart styles the style list offers; the values are the chart type codes the windows
// have always used.
enum class GrafikStili { Bar = 1, Line = 3, Pie = 14 };

// The colours the window's chart and the picture share.
inline constexpr QRgb GrafikÇubukRengi = 0xFF2E868C;
inline constexpr QRgb GrafikÇizgiRengi = 0xFF1F4E9A;
// Slice i of n: from a pale blue for the lowest score through the chart blue to a dark blue
// for the highest, as the window's pie shades them.
QColor GrafikDilimRengi(qsizetype i, qsizetype n);

// The style list's items in their order: "Çubuk", "Daire", "Çizgi".
QStringList GrafikStiliAdları();
// The style an item of the list names; any other text names none.
std::optional<GrafikStili> GrafikStiliAdından(const QString &ad);

// Students per score (bins ascending, as PuanDağılımı gives them) drawn as bars, a pie or a
// line on white, filling a picture of `size`. Text is drawn from `font` a point smaller, as in
// the window, scaled up with the picture so it stays readable at a report's size. Score
// labels that would crowd each other are thinned to every second, third … score.
QImage GrafikResmi(const QList<DağılımSütunu> &bins, GrafikStili stil, const QSize &size,
                   const QFont &font = QFont());
