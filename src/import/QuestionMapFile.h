#pragma once
// A question map from a file: a workbook (.xlsx, .ods, .xls) or a CSV file whose first
// non-empty row names the columns "SORU", "A", "B", "C", "D" and "KAZANIM" (any order and
// case, any of them left out), then one row per question. CSV cells are separated by ";" or
// ","; the text is UTF-8 or Windows-1254, read as every text file of the program.
#include "model/QuestionMap.h"

#include <QList>
#include <QString>
#include <optional>

struct HaritaDosyası {
    // The rows in booklet A's order: the question's A number places its row (from "A", else
    // "SORU", else the row's order in the file).
    QList<HaritaSatırı> satırlar;
    // The file's cell of each map cell (row, column 0–4), as a spreadsheet names it ("C8");
    // "" where the file has none.
    QList<std::array<QString, 5>> hücreler;

    // A problem of the map read from this file, naming the file's cell: "C8 hücresi (B sütunu,
    // 7. soru): …".
    QString sorunMetni(const HaritaSorunu &s) const;
};

// Reads the file. Nothing, with `hata` in Turkish naming the file (and the cell where it
// applies), for a file that cannot be read, has no header of those columns, or whose questions'
// A numbers are not 1, 2, 3 … each once.
std::optional<HaritaDosyası> HaritaDosyasıOku(const QString &yol, QString *hata);

// The whole road of a map file for an exam: read, every cell a number, checked against the
// exam. Nothing, with `hata` naming the first problem that stops it; warnings do not.
std::optional<SoruHaritası> SınavİçinHaritaOku(const QString &yol, const Sınav &s, QString *hata);
