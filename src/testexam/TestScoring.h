#pragma once
// The test window's answer sheet as it shows a scored row: the counts and the score in the
// D, Y, B and PUAN cells, and each answer cell in the colour of its state against the key that
// scored the student. Scoring itself is the exam model's.
#include "model/Results.h"

#include <QColor>

class Sheet;

namespace Puanlama {

// Columns of the answer sheet.
constexpr int sütunD = 1, sütunY = 2, sütunB = 3, sütunPuan = 4, sütunNo = 5, sütunSınıf = 6,
              sütunAd = 7, sütunGrup = 8, sütunSoru1 = 9;

// Writes the counts and the score into the row's D, Y, B and PUAN cells.
void SonucuYaz(Sheet &cevaplar, int row, const ÖğrenciSonucu &s);

// The booklet cell of a student whose booklet is none of A–D, scored with A's key: marked in
// this colour (the cell of any other row keeps or gets back its default).
QColor KitapçıkDışıRengi();
void KitapçığıGöster(Sheet &cevaplar, int row, const ÖğrenciSonucu &sonuç);

// Shows a scored row as leaving each of its cells would: a counted student's results written
// and every answer cell coloured; a row without a number coloured but not scored; a row
// marked "Girmedi" has its results cleared and stays grey.
void SatırıGöster(Sheet &cevaplar, int row, const Sınav &s, const ÖğrenciSonucu &sonuç);

} // namespace Puanlama
