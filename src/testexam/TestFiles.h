#pragma once
// The test window's two files: the answer key (four lines, groups A to D) and the results
// (one line per student in the optical reader's layout).
#include "core/Prompts.h"
#include "model/Exam.h"
#include "testexam/OptikDuzen.h"

#include <QStringList>
#include <array>
#include <optional>

// A results line of a student: number right-aligned, class, name and group left-aligned, each
// padded with blanks or cut to its length, then the answers of `soruSayısı` questions with "X"
// for an empty one.
QString SonuçSatırı(const Öğrenci &ö, int soruSayısı, const OptikDüzen &layout);
// Every student row (a row with a number), in table order; a row without a number would read
// back as a student of blanks.
QStringList SonuçSatırları(const Sınav &s, const OptikDüzen &layout);

// The four key lines (booklets A to D), an empty key written as a blank so that every line
// keeps one character per question.
QStringList AnahtarSatırları(const Sınav &s);

// A key file as read: at most four lines; a blank is an empty key. Fails (nullopt) when a
// later line is longer than the first, which has no row for the extra characters. A first
// line longer than `enFazlaSoru` gives its length with no groups, for the caller to refuse.
struct AnahtarDosyası {
    int soruSayısı = 0;
    std::array<QStringList, 4> gruplar; // per group, one entry per question ("" for a blank)
};
std::optional<AnahtarDosyası> AnahtarOku(const QStringList &lines, int enFazlaSoru);
// The first of the lines a key file is read from (1 = first) that holds anything but letters
// and blanks: such a file is not a key (an optical file has digits, a results file too).
std::optional<int> AnahtarDışıSatır(const QStringList &lines);

// The most questions a key or a layout may have; no exam has more.
constexpr int kEnFazlaSoru = 1000;

// Reads an answer-key file whole. Refused (nullopt, `red` says why as the window shows it):
// a file that cannot be read, a later line longer than the first, more than kEnFazlaSoru
// questions, or anything but letters and blanks (another kind of file).
std::optional<AnahtarDosyası> AnahtarDosyasıOku(const QString &yol, PromptRecord *red);

// The students of a results or optical reader's file under a layout, in file order; only the
// class `sınıf` when it is given (`atlanan`: other classes were left out). Reading stops at the
// first line the layout cannot read. Refused (nullopt, `red` says why): an invalid layout, one
// of more than kEnFazlaSoru answers, a file too large or unreadable, a file none of whose lines
// fits the layout, or no student of the class asked for.
struct OptikOkuma {
    QList<OptikSatır> öğrenciler;
    bool atlanan = false;
};
std::optional<OptikOkuma> OptikDosyasıOku(const QString &yol, const OptikDüzen &düzen,
                                         const QString &sınıf, PromptRecord *red);
