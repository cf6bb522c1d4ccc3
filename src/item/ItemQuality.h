#pragma once
// Which questions are broken: the test's reliability (KR-20, KR-21, standard error of
// measurement), each question's correlation with the rest of the test and the reliability
// without it, a distractor analysis per option, and flags with their reasons. One booklet group
// at a time, scored against that group's key: a right answer 1, a blank or wrong one 0.
#include "item/ItemAnalysis.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace Madde {

// The whole computation for one group; linear in students × questions.
KaliteSonucu KaliteHesapla(const GrupCevapları &g);

// The one-sentence reading of KR-20 (bands in one table).
QString KR20Yorumu(double kr20);
// The short name of a flag, as the item table shows it.
QString BayrakAdı(Bayrak b);
// A value as the tables show it: two decimals, or "—" when it is not defined.
QString Değer(const std::optional<double> &v);
// The option's letter: "A" … "E", "BOŞ".
QString SeçenekAdı(int k);
// The row colour of a flagged question.
QColor BayrakRengi(const MaddeKalitesi &m);

// The distractor plot: one line per option over the five score groups, the key's strongest.
QImage ÇeldiriciGrafiği(const MaddeKalitesi &m, const std::array<bool, seçenekSayısı> &seçenekler,
                        QSize boyut);

} // namespace Madde
