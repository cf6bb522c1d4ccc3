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

// What a flag needs behind it (each with its source on the criteria page in docs/). A
// question or option read from fewer students than kanıtEnAz says little: one student choosing
// another option is no evidence about the key; an item needs as many right as not right.
constexpr int kanıtEnAz = 5;
// Removing a question must raise KR-20 by at least this (a change that shows in two
// decimals) before the question is said to lower it.
constexpr double anlamlıKR20Artışı = 0.01;
// The smallest correlation in a group of `n` that is above 0 at the one-sided 5 % level
// (Fisher's z: tanh(1,645 ÷ √(n − 3))); 1 where no correlation can be told from chance. A
// question works backwards at −this; a distractor points at a wrong key when its choosers'
// correlation exceeds the key's by this.
double AnlamlıKorelasyon(int n);

// The one-sentence reading of KR-20 on the quality page (bands in one table), with advice
// where flags are worth a look.
QString KR20Yorumu(double kr20);
// The standard error of measurement as the quality page shows it: "3,21 puan", or "—" with
// the reason when it is not defined.
QString SEMMetni(const TestGüvenirliği &t);
// What the warnings column shows of a question: its note and its flags' short names.
QString UyarıMetni(const MaddeKalitesi &m);
// An option count of a 27 % group as shown: whole, or with the share of a tied student
// ("2,5").
QString SeçenekAdetMetni(double adet);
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
