#pragma once
// Scoring a test exam's answer sheet: one student's counts and score against the key of the
// student's booklet group, and the colour of each answer cell. The test window and the
// exam engine both score through these.
#include <QColor>
#include <QString>

class Sheet;

namespace Puanlama {

// Columns of the answer sheet.
constexpr int sütunD = 1, sütunY = 2, sütunB = 3, sütunPuan = 4, sütunNo = 5, sütunSınıf = 6,
              sütunAd = 7, sütunGrup = 8, sütunSoru1 = 9;

// The key column of a group: "A" 1 … "D" 4; any other text takes group A's key.
int GrupNumarası(const QString &grup);

// The score per question as the exam header shows it (two decimals): 3,33 for 30 questions of
// 100. Scores are right answers times this value, so they add up to what the teacher sees.
double GösterilenSoruPuanı(double enFazlaPuan, int soruSayısı);

struct Sonuç {
    int doğru = 0, yanlış = 0, boş = 0;
    double puan = 0;
    int grupNo = 1;
};

// Scores `row` of the answer sheet over questions 1..soruSayısı. A row without a student
// number is no student, and one marked "Girmedi" did not sit the exam: nothing is counted.
Sonuç SatırPuanı(const Sheet &cevaplar, int row, const Sheet &anahtar, int soruSayısı,
                 double soruPuanı);
// Writes the counts and the score into the row's D, Y, B and PUAN cells.
void SonucuYaz(Sheet &cevaplar, int row, const Sonuç &s);

// An answer cell's colour: blank, right or wrong against its key.
QColor CevapRengi(const QString &cevap, const QString &anahtar);

// Scores a student row and colours every answer cell of it, as leaving each of its cells
// would; rows without a number are coloured but not scored; a row marked "Girmedi" has its
// counts and score cleared and stays grey.
Sonuç SatırıPuanlaVeBoya(Sheet &cevaplar, int row, const Sheet &anahtar, int soruSayısı,
                         double soruPuanı);

} // namespace Puanlama
