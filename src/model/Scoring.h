#pragma once
// Scoring one row of the exam model: a test student's right, wrong and blank answers against
// the key of his booklet and his score, a classic student's points added. The windows and the
// engines score through these alone.
#include "model/Results.h"

#include <QColor>

#include <vector>

// The score of one right answer: the maximum shared by the questions, unrounded (the header
// shows it with two decimals). 0 without questions.
double SoruPuanı(const Sınav &s);

// A score as the tables show it: at most two decimals, no trailing zeros ("33,33", "50").
QString PuanMetni(double puan);

// A row scored; a row that does not count (Sayılır) gets nothing but its booklet's key.
ÖğrenciSonucu Puanla(const Sınav &s, const Öğrenci &ö);
// Every row of the table, in its order.
std::vector<ÖğrenciSonucu> HepsiniPuanla(const Sınav &s);

// The students (numbered rows) whose booklet is none of A–D, one each as "101 Ali Veli (E)";
// they are scored with A's key and counted in A's group.
QStringList KitapçıkDışıÖğrenciler(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar);

// A test answer against its key: blank, right or wrong (no key: any answer is wrong).
enum class CevapDurumu { Boş, Doğru, Yanlış };
CevapDurumu CevapDurumuBul(const QString &cevap, const QString &anahtar);
// The answer sheet's colour of each state, which the result slips repeat.
QColor CevapRengi(CevapDurumu durum);

// A classic point value as a number; 0 for one that is empty or not a number (it then limits
// nothing).
double PuanDeğeri(const Sınav &s, int soru);
// Whether points typed for a question are more than it is worth. A point value of 0, empty or
// not a number checks nothing.
bool PuanAşar(const Sınav &s, int soru, const QString &puan);
// The refusal of points typed over a question's value, in one sentence that says why.
QString PuanAşımıMesajı(const Sınav &s, int soru, const QString &puan);
// The students (numbered rows) holding points over a question's value, one line each with
// the questions: "101 Ali Veli: 2. soru 12 (puan değeri 10)"; at most `enÇok` students,
// then how many more. Empty when every point is within its value.
QStringList PuanAşımıListesi(const Sınav &s, int enÇok = 10);
