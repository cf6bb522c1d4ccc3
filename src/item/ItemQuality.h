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

class Sheet;

namespace Madde {

// The distractor plot splits the group into this many score groups.
constexpr int puanGrubuSayısı = 5;



// The flags a question can carry; each has one short reason in the rules table. ASCII names:
// moc reads this header through the tests.
enum class Bayrak { YanlisAnahtar, TersCalisiyor, GuvenirligiDusuruyor, CalismayanCeldirici,
                    AnahtarHarfDisi };

struct MaddeKalitesi {
    int soru = 0;                      // 1-based
    QString anahtar;
    bool anahtarlı = false;            // counted in k
    std::optional<double> p, r, kr20Çıkarılırsa;
    std::array<int, seçenekSayısı> adet{}, üstAdet{}, altAdet{};
    std::array<std::optional<double>, seçenekSayısı> seçenekR{};
    // Share of each score group (lowest first) choosing each option.
    std::array<std::array<double, seçenekSayısı>, puanGrubuSayısı> grupOranı{};
    std::array<int, puanGrubuSayısı> grupBoyu{};
    QList<Bayrak> bayraklar;
    QStringList nedenler;              // one sentence per flag, in the same order
};

struct TestGüvenirliği {
    int n = 0, k = 0;
    std::optional<double> ortalama, sapma, kr20, kr21, sem;
    QString yorum;                     // one sentence reading KR-20, or why it is missing
};

struct KaliteSonucu {
    QString grup;
    TestGüvenirliği test;
    std::vector<MaddeKalitesi> maddeler;
    int üstGrup = 0;                   // the size of each 27 % group of the group's rows
    std::array<bool, seçenekSayısı> kullanılanSeçenek{}; // options anyone chose, or a key
};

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
