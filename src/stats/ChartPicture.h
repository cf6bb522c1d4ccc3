#pragma once
// The score distribution chart as a picture: drawn with QPainter alone, so a report can carry
// the chart without a window (and without Qt Charts).
#include "model/Results.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSize>

#include <optional>

// The colours the window's chart and the picture share.
inline constexpr QRgb GrafikÇubukRengi = 0xFF2E868C;
inline constexpr QRgb GrafikÇizgiRengi = 0xFF1F4E9A;
// Slice i of n: from a pale blue for the lowest score through the chart blue to a dark blue
// for the highest, as the window's pie shades them.
QColor GrafikDilimRengi(qsizetype i, qsizetype n);

// How the axes of a bar or line chart fit a plot of `plot` size, with labels measured by
// `labels`: every `puanAdımı`-th score is named (as many as fit uncut, the lowest always),
// counts run from 0 to `sayıEnÇok` in steps of `sayıAralığı` (a label's line apart), and the
// bars carry their counts only while every score is named and they are not crowded.
struct GrafikEksenleri {
    int puanAdımı = 1;
    int sayıEnÇok = 1;
    int sayıAralığı = 1;
    bool değerEtiketleri = false;
};
GrafikEksenleri GrafikEksenleriniSığdır(const QList<DağılımSütunu> &bins, const QSizeF &plot,
                                        const QFontMetricsF &labels);

// Students per score (bins ascending, as PuanDağılımı gives them) drawn as bars, a pie or a
// line on white, filling a picture of `size`. Text is drawn from `font` a point smaller, as in
// the window, scaled up with the picture so it stays readable at a report's size. Score
// labels that would crowd each other are thinned to every second, third … score.
QImage GrafikResmi(const QList<DağılımSütunu> &bins, GrafikStili stil, const QSize &size,
                   const QFont &font = QFont());
