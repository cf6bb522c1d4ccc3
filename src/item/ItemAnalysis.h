#pragma once
// Item analysis of one booklet group: the item table with answer counts per option, item
// difficulty and discrimination, computed from the test window's key and answer sheets.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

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
// "A" 0 … "E" 4; anything else −1.
int SeçenekNumarası(const QString &cevap);

// Options A–E and the blank, in that order.
constexpr int seçenekSayısı = 6;
constexpr int boşSeçenek = 5;
// An answer that is none of A–E and not blank ("X", "b"): wrong, and no option's.
constexpr quint8 başkaCevap = 6;

// The number of answer-sheet rows whose group cell is exactly `grup`, numbered or not.
int GrupÖgrenciSayısıAl(const Sheet &cevaplar, const QString &grup);

// Rebuilds the question rows: number, group, N and the group's key answer.
void GrupCevapAl(Sheet &tablo, const Sheet &anahtar, const Sheet &cevaplar, const QString &grup,
                 int grupSütunu);

// One group's answers as codes, read once from the answer sheet: every row of the group, in
// the order the discrimination column ranks them (best score first, equal scores in
// answer-sheet order, rows without a score last). Only numbered rows are students; the others
// still count in the group's size and its 27 % groups, as in the item table.
struct GrupCevapları {
    QString grup;
    int soruSayısı = 0;                // the key sheet's questions
    std::vector<QString> anahtar;      // per question, "" for none
    std::vector<quint8> cevap;         // row × question: 0–4 A–E, 5 blank, 6 anything else
    std::vector<quint8> doğru;         // row × question: 1 when the answer is the key
    std::vector<std::optional<double>> puan; // the sheet's score, if it has one
    std::vector<bool> numaralı;        // the row has a student number
    int satırSayısı() const { return int(numaralı.size()); }
};
// `anahtarSütunu` is the key sheet's column of the group (0: the group's own, or none).
GrupCevapları GrupCevaplarıAl(const Sheet &anahtar, const Sheet &cevaplar, const QString &grup,
                              int anahtarSütunu = 0);

// Counts and percentages of every option for the group's numbered students.
void MadAnalizAl(Sheet &tablo, const GrupCevapları &g);

// Difficulty p = correct / N with its class. Both classes are decided on the value as the
// table shows it, rounded to two decimals.
void MaddeGüçlüğü(Sheet &tablo);
QString GüçlükSınıfı(double p);

// The size of each extreme group: 27 % of N, halves to the even neighbour.
int ÜstGrupSayısı(int n);

// Discrimination D = (U − L) / n with its class, over the group's rows in their ranked order.
void MaddeAyırtedicilik(Sheet &tablo, const GrupCevapları &g);
QString AyırtEdicilikSınıfı(double d);

// The legends of the two value columns, as the window shows them and the report prints them
// (lines ended by CR LF).
QString GüçlükLejantBaşlığı();
QString AyırtLejantBaşlığı();
QString GüçlükLejantı();
QString AyırtLejantı();

// The row colour of a difficulty class, invalid for any other text.
QColor SınıfRengi(const QString &güçlükSınıfı);
void Renklendir(Sheet &tablo);
void RenkYok(Sheet &tablo);

// The whole selection of a group, in the order the window runs it (colours aside). The answer
// sheet is read once; what was read is returned for the item quality.
GrupCevapları GrupSeç(Sheet &tablo, const Sheet &anahtar, const Sheet &cevaplar,
                      const QString &grup, int &grupSütunu);

} // namespace Madde
