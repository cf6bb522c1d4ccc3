#pragma once
// The learning outcome report's layout ("KAZANIM ANALİZİ"); the report table in Reports.cpp
// owns its objects, one for each kind of exam.
#include "reports/Reports.h"

// Lays out `r` and its events over `veri`, which outlives the run.
void KazanımRaporuKur(Report &r, const RaporVerisi &veri);

// The outcomes a teacher should take up again first: those the class got less than the
// threshold of, the weakest first (indexes into the results' outcomes).
QList<int> ÖncelikliKazanımlar(const SınavSonucu &r);
// An outcome's share as the reports and slips print it: "%42,5", "—" when it has none.
QString KazanımOranıMetni(const std::optional<double> &oran);
// An outcome as one line: its text, which starts with its code when it has one.
QString KazanımAdı(const KazanımSonucu &k);
