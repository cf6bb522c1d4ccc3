#pragma once
// Item analysis of one booklet group: the item table with answer counts per option, item
// difficulty and discrimination, computed from the test window's key and answer sheets.
#include <QColor>
#include <QString>

class Sheet;

namespace Madde {

// Columns of the item table.
constexpr int sütunSoru = 0, sütunGrup = 1, sütunÖS = 2, sütunCevap = 3;
constexpr int sütunGüçlük = 16, sütunGüçlükSınıfı = 17, sütunAyırt = 18, sütunAyırtSınıfı = 19;
constexpr int sütunSayısı = 20;
constexpr int başlıkSatırı = 3; // question q is row q + 2
// Option k (A = 0 … E = 4, blank = 5): its count column; the percentage is the next one.
constexpr int seçenekSütunu(int k) { return 4 + 2 * k; }

// Lays out the item table: 20 centred columns, three merged bold header rows.
void TabloHazırla(Sheet &tablo);

// "A" 1 … "D" 4; anything else 0.
int GrupSütunu(const QString &grup);

// The number of answer-sheet rows whose group cell is exactly `grup`, numbered or not.
int GrupÖgrenciSayısıAl(const Sheet &cevaplar, const QString &grup);

// Rebuilds the question rows: number, group, N and the group's key answer.
void GrupCevapAl(Sheet &tablo, const Sheet &anahtar, const Sheet &cevaplar, const QString &grup,
                 int grupSütunu);

// Counts and percentages of every option for the group's numbered students.
void MadAnalizAl(Sheet &tablo, const Sheet &cevaplar);

// Difficulty p = correct / N with its class. Both classes are decided on the value as the
// table shows it, rounded to two decimals.
void MaddeGüçlüğü(Sheet &tablo);
QString GüçlükSınıfı(double p);

// The size of each extreme group: 27 % of N, halves to the even neighbour.
int ÜstGrupSayısı(int n);

// The group's rows of the answer sheet, best score first. Equal scores keep their
// answer-sheet order, and rows without a score come after every scored row.
void GrupÖgrenciAl(Sheet &liste, const Sheet &cevaplar, const QString &grup);

// Discrimination D = (U − L) / n with its class; rebuilds the group list first.
void MaddeAyırtedicilik(Sheet &tablo, Sheet &liste, const Sheet &cevaplar, const QString &grup);
QString AyırtEdicilikSınıfı(double d);

// The row colour of a difficulty class, invalid for any other text.
QColor SınıfRengi(const QString &güçlükSınıfı);
void Renklendir(Sheet &tablo);
void RenkYok(Sheet &tablo);

// The whole selection of a group, in the order the window runs it (colours aside).
void GrupSeç(Sheet &tablo, Sheet &liste, const Sheet &anahtar, const Sheet &cevaplar,
             const QString &grup, int &grupSütunu);

} // namespace Madde
