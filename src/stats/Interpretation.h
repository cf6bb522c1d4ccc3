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
};

// The input of an exam's statistics: the range and the deviation as the statistics table shows
// them (two decimals).
AçıklamaGirdisi AçıklamaGirdisiAl(const İstatistikler &i, double enFazlaPuan);

// The possessive suffix of a number in plain number text (no grouping) as it is read aloud,
// with its apostrophe: "%90'ı", "%20'si", "%15'i", "%30'u", "%33,33'ü" (the last word read
// decides: doksan, yirmi, beş, otuz, üç).
QString SayıEki(const QString &sayı);

// Test window: `maddeSınıfları` are the difficulty classes of the item table's question rows.
QString TestAçıklaması(const QStringList &maddeSınıfları, const AçıklamaGirdisi &g);
QString KlasikAçıklaması(const AçıklamaGirdisi &g);
