#pragma once
// The results shown in the windows' sheets: the statistics and distribution tables of both
// exam windows and the item analysis window's item table. They only display results; every
// number in them is computed elsewhere.
#include "model/Results.h"

class Sheet;

// The windows' tables. The statistics table: 4 × 4, captions in columns 0 and 2.
void İstatistikTablosuHazırla(Sheet &istatistik);
// Its column widths for a table `genişlik` twips wide: 3w, w, 3w, w with w an eighth.
void İstatistikSütunları(Sheet &istatistik, int genişlik);
// Writes the values of the statistics table.
void İstatistikleriGöster(Sheet &istatistik, const İstatistikler &i);
// The distribution table's header row: "PUAN" and "ADET".
void PuanTablosuHazırla(Sheet &puanlar);
// Writes the distribution, highest score first, and sets the two equal column widths for a
// table `genişlik` twips wide (narrower once more than `darSatır` rows make it scroll).
void DağılımıGöster(Sheet &puanlar, const QList<DağılımSütunu> &dağılım, int genişlik,
                    int darSatır);

namespace Madde {

// The item analysis window's sheet: 20 centred columns, three merged bold header rows, then
// one row per question.
constexpr int sütunSoru = 0, sütunGrup = 1, sütunÖS = 2, sütunCevap = 3;
constexpr int sütunGüçlük = 16, sütunGüçlükSınıfı = 17, sütunAyırt = 18, sütunAyırtSınıfı = 19;
constexpr int sütunSayısı = 20;
constexpr int başlıkSatırı = 3; // question q is row q + 2
// Option k (A = 0 … E = 4, blank = 5): its count column; the percentage is the next one.
constexpr int seçenekSütunu(int k) { return 4 + 2 * k; }
void TabloHazırla(Sheet &tablo);
// Writes a group's item table into the sheet, rows coloured by difficulty when `renkli`.
void TabloyuGöster(Sheet &tablo, const MaddeTablosu &t, bool renkli);

} // namespace Madde
