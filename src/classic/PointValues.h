#pragma once
// The classic exam's point values and learning outcomes (the sheet GridKazanımlar).
#include <QString>

class Sheet;

namespace Klasik {

// Builds the sheet for n questions: headers, question numbers, every value emptied.
void KazanımlarHazırla(Sheet &kazanımlar, int n);
// Column widths 2 : 4 : 20 of the sheet width (less 300 twips for a scroll bar from 8 rows);
// the first never below the 500 twips of its header, taken from the third.
void GridAyarıKazanımlar(Sheet &kazanımlar, int genişlik);
// The total of the point values, rounded to a whole number (halves to even) after every
// addition, as the window has always shown it: 2.5 + 2.5 is 4.
double PuanDegeriTopla(const Sheet &kazanımlar);
// The whole part of the maximum over the questions, as "Eşit Puanlama" writes it.
QString EşitPuan(double enFazlaPuan, int soruSayısı);

} // namespace Klasik
