#pragma once
// The classic window's files: point values (.kls1) and a class's points (.kls2). Every line
// is one quoted field; table lines join their cells with "*", each cell followed by one.
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class Sheet;

namespace Klasik {

// A field as written: in double quotes. A double quote inside the text would cut the field
// when read back, so it is written as ”; `replaced` tells whether that happened.
QString AlanYaz(const QString &text, bool *replaced = nullptr);
// A table line: every cell followed by "*", the whole quoted. A "*" inside a cell would shift
// the cells after it, so it is written as × (and a quote as ”).
QString SatırYaz(const QStringList &cells, bool *replaced = nullptr);

// Reads one field from a line: a quoted text up to the next double quote (the rest of the
// line skipped), or else the text up to the first comma, without surrounding blanks.
QString AlanOku(const QString &line);
// The cells of a table field: the text before each "*"; text after the last one is dropped.
// With `enÇok` at 0 or more, stops after that many cells (a line of millions of "*" would
// otherwise become millions of cells before any check).
QStringList Hücreler(const QString &field, qsizetype enÇok = -1);

// The ten header texts and one line per point-values row.
QStringList PuanDeğerleriSatırları(const QStringList &header, const Sheet &kazanımlar,
                                   bool *replaced = nullptr);
// One line per student row, every cell of the row.
QStringList SınıfSatırları(const Sheet &cevaplar, bool *replaced = nullptr);

// A point-values file as read: the header fields (school, year, term, exam, class, lesson,
// teacher, question count, full marks, pass mark; as many as the file has) and the cells of
// every question line after them (at most three: a third only ends the reading).
struct PuanDeğerleriDosyası {
    QStringList başlık;
    QList<QStringList> sorular;
};
PuanDeğerleriDosyası PuanDeğerleriOku(const QStringList &lines);
// Places question lines into the point-values sheet from row 1 (point value, outcome). The
// reading stops at a line beyond the sheet's rows, and after the second cell of a line that
// has more than two.
void SorularıYerleştir(const QList<QStringList> &sorular, Sheet &kazanımlar);

// Fills a class's sheet from a class file's lines: row 0 headed by question numbers, one row
// per line, the columns growing to the widest line. The reading stops at a line with more
// than `enFazlaSoru` questions, whose row stays empty. The question count is the last line
// with cells' (nothing while no line had any); `herSatırda` gets it after each row.
struct SınıfOkuması {
    std::optional<int> soruSayısı;
    qsizetype fazlaSoruSatırı = 0; // the 1-based line that stopped the reading; 0 when none
};
SınıfOkuması SınıfOku(const QStringList &lines, Sheet &cevaplar, int enFazlaSoru,
                      const std::function<void(std::optional<int>)> &herSatırda = {});

} // namespace Klasik
