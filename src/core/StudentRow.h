#pragma once
// Which rows of an exam sheet are students who sat the exam. A row is a student when it has a
// number; a student who did not sit the exam keeps the row (number and name) but carries the
// "Girmedi" mark, a ticked check box on the name cell (both exam tables put the class and then
// the name after the number; the wide name cell shows the box beside the name without hiding
// the number). The mark lives in the sheet only, so
// the results and class files, which are written from cell texts, never see it. Scoring,
// statistics, item analysis and reports all ask here, so they agree on who counts.
#include <QColor>

class Sheet;

namespace StudentRows {

// The column that holds the mark of a table whose numbers are in `noSütunu`.
constexpr int İşaretSütunu(int noSütunu) { return noSütunu + 2; }

// The row has a student number.
bool NumaralıSatır(const Sheet &s, int row, int noSütunu);
// The row carries the "Girmedi" mark.
bool Girmedi(const Sheet &s, int row, int noSütunu);
// A student who sat the exam: a number and no "Girmedi" mark.
bool SınavaGirdi(const Sheet &s, int row, int noSütunu);
// Marks or unmarks a row: the check box on the name cell and the grey of every cell from
// `ilkSütun` on. The caller clears or rescores the row's results.
void GirmediYap(Sheet &s, int row, int noSütunu, bool girmedi, int ilkSütun = 0);
// How many numbered rows carry the mark.
int GirmeyenSayısı(const Sheet &s, int noSütunu);

// The grey of a marked row's text and cells.
QColor GirmediYazıRengi();
QColor GirmediZeminRengi();

} // namespace StudentRows
