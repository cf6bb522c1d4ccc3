#pragma once
// The classic window's files: point values (.kls1) and a class's points (.kls2). Every line
// is one quoted field; table lines join their cells with "*", each cell followed by one.
#include <QStringList>

class Sheet;

namespace Klasik {

// A field as written: in double quotes. A double quote or "*" inside the text would cut the
// field or shift its cells when read back, so they are written as ” and ×; `replaced` tells
// whether that happened.
QString AlanYaz(const QString &text, bool *replaced = nullptr);
// A table line: every cell followed by "*", the whole quoted.
QString SatırYaz(const QStringList &cells, bool *replaced = nullptr);

// Reads one field from a line: a quoted text up to the next double quote (the rest of the
// line skipped), or else the text up to the first comma, without surrounding blanks.
QString AlanOku(const QString &line);
// The cells of a table field: the text before each "*"; text after the last one is dropped.
QStringList Hücreler(const QString &field);

// The ten header texts and one line per point-values row.
QStringList PuanDeğerleriSatırları(const QStringList &header, const Sheet &kazanımlar,
                                   bool *replaced = nullptr);
// One line per student row, every cell of the row.
QStringList SınıfSatırları(const Sheet &cevaplar, bool *replaced = nullptr);

} // namespace Klasik
