#pragma once
// Class statistics and the score distribution, computed from the exam's scored rows, for both
// kinds of exam; and the two windows' statistics and distribution tables, filled from them.
#include "model/Results.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

// The exam's difficulty class for a skewness, decided on the unrounded value.
QString ZorlukDerecesi(double çarpıklık, const QString &prefix);
// The caption of the test window's skewness line (Label12), which the reports repeat.
inline QString TestÇarpıklıkEtiketi() { return QStringLiteral("Testin Çarpıklık Değeri (Zorluk Derecesi) :"); }

// The caption beside a classic exam's reliability, and the value as the window and the report
// show it: two decimals, "—" while it cannot be computed, nothing while nobody counts.
inline QString AlfaEtiketi() { return QStringLiteral("Güvenirlik (alfa) :"); }
QString GüvenirlikMetni(const Güvenirlik &g);

// "TEST" or "SINAV", as the difficulty class names the exam.
QString ZorlukÖneki(SınavTürü tür);

// The record of a list of scores (the counted students'). The lowest and highest scores start
// at the first score, so scores above the maximum or below 0 are read as they are.
Sınıfİstatistikleri SınıfİstatistikleriHesapla(const std::vector<double> &puanlar,
                                              double başarıSınırı);

// The counted students' scores in table order.
std::vector<double> SayılanPuanlar(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar);

// The statistics block of an exam from its scored rows. The skewness and the difficulty class
// stay empty while no student counts; a classic exam leaves them empty without a spread
// (deviation 0), a test exam reads a skewness of 0 then.
İstatistikler İstatistikHesapla(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar);

// Cronbach's alpha of a classic exam from its counted students' points per question:
// k ÷ (k − 1) × (1 − Σ question variances ÷ variance of the totals), population variances, a
// question left empty being 0 points as in the total. No value, with the reason, for fewer
// than two students or questions or totals without a spread.
Güvenirlik CronbachAlfa(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar);

// One bin per distinct score as shown (rounded to two decimals: "70", "64,5", "33,33"),
// ascending, with every score counted: fractions, scores above the maximum and below 0 too.
QList<DağılımSütunu> PuanDağılımı(const std::vector<double> &puanlar);

// The statistics table's texts as both windows show them and the reports print them: 4 × 4,
// captions in columns 0 and 2, values in 1 and 3 (empty while no student counts, but the class
// size).
using İstatistikHücreleri = std::array<std::array<QString, 4>, 4>;
İstatistikHücreleri İstatistikTablosu(const İstatistikler &i);
