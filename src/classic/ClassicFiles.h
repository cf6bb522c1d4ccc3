#pragma once
// The classic window's files: point values (.kls1) and a class's points (.kls2). Every line
// is one quoted field; table lines join their cells with "*", each cell followed by one.
#include "model/Results.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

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

// The ten header texts (school, year, term, exam, class, lesson, teacher, question count, full
// marks, pass mark) and one line per question (point value, outcome).
QStringList PuanDeğerleriSatırları(const Sınav &s, bool *replaced = nullptr);
// One line per row of the table: its place, the total as the table shows it, number, class,
// name, group and the points of every question.
QStringList SınıfSatırları(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                           bool *replaced = nullptr);

// A point-values file as read: the header fields (school, year, term, exam, class, lesson,
// teacher, question count, full marks, pass mark; as many as the file has) and the cells of
// every question line after them (at most three: a third only ends the reading).
struct PuanDeğerleriDosyası {
    QStringList başlık;
    QList<QStringList> sorular;
};
PuanDeğerleriDosyası PuanDeğerleriOku(const QStringList &lines);
// The header fields into the exam: its header, question count, full marks and pass mark (a
// field the file does not have keeps the exam's value).
void PuanDeğerleriBaşlığı(const QStringList &başlık, Sınav &s);
// The point values and outcomes of the exam's questions from the file's question lines, in
// order. The reading stops at a line beyond the questions, and after the second cell of a line
// that has more than two.
void SorularıYerleştir(const QList<QStringList> &sorular, Sınav &s);

// A class file's rows: one student row per line (order, total, number, class, name, group,
// then the points). The reading stops at a line with more than `enFazlaSoru` questions. The
// question count is the last line with cells' (nothing while no line had any).
struct SınıfOkuması {
    QList<Öğrenci> öğrenciler;
    std::optional<int> soruSayısı;
    qsizetype fazlaSoruSatırı = 0; // the 1-based line that stopped the reading; 0 when none
};
SınıfOkuması SınıfOku(const QStringList &lines, int enFazlaSoru);

} // namespace Klasik
