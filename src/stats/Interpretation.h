#pragma once
// The interpretation texts: fixed Turkish sentences chosen by thresholds, printed by the
// analysis reports. Lines are separated by CR LF.
#include "model/Results.h"

#include <QString>
#include <QStringList>

struct AçıklamaGirdisi {
    QString label16;       // the exam's difficulty class as shown
    double ranj = 0;       // statistics cell (2, 3)
    double sapma = 0;      // statistics cell (3, 3) as shown, two decimals
    double enFazlaPuan = 0;
    // The mean score: with the maximum it gives the mean difficulty, which the text follows
    // where the skewness class plainly disagrees with it. None: not known.
    std::optional<double> ortalama;
    // The exam's reliability; no sentence while it has neither a value nor a reason.
    Güvenirlik güvenirlik;
    // A line after the item classes' sentence (the group they come from is too small to read).
    QString maddeNotu;
};

// The input of an exam's statistics: the range and the deviation as the statistics table shows
// them (two decimals), and the mean.
AçıklamaGirdisi AçıklamaGirdisiAl(const İstatistikler &i, double enFazlaPuan);

// A reliability coefficient (KR-20 or alpha) read in the band words of the quality page, from
// the highest band down (0,80 yüksek, 0,70 yeterli, 0,50 orta, below düşük):
// "Güvenirlik yeterli: sınıf içi bir sınav için kabul edilebilir."
QString GüvenirlikOkuması(double katsayı);
// Whether the coefficient's band asks for a look at the flagged questions (orta and düşük).
bool GüvenirlikGözdenGeçirilmeli(double katsayı);

// The exam's difficulty read from the mean score's share of the maximum, on the skewness's
// four words (0 KOLAY, 1 HAFİF ZOR, 2 ORTA ZOR, 3 ÇOK ZOR): 0,65 and above KOLAY, from 0,50
// HAFİF ZOR, from 0,35 ORTA ZOR, below ÇOK ZOR (the item difficulty table's 0,35 and 0,65,
// halved at 0,50).
int OrtalamaGüçlükDerecesi(double ortalama, double enFazlaPuan);

// The possessive suffix of a number in plain number text (no grouping) as it is read aloud,
// with its apostrophe: "%90'ı", "%20'si", "%15'i", "%30'u", "%33,33'ü" (the last word read
// decides: doksan, yirmi, beş, otuz, üç).
QString SayıEki(const QString &sayı);

// Test window: `maddeSınıfları` are the difficulty classes of the item table's question rows.
QString TestAçıklaması(const QStringList &maddeSınıfları, const AçıklamaGirdisi &g);
QString KlasikAçıklaması(const AçıklamaGirdisi &g);
