/*
 * Implements the exam model's decisions: chart style names in both directions, the question count,
 * which rows are students and which ones count, the mapping between booklet letters and indexes,
 * and the lookup of keys and answers by 1-based question number. Lookups outside range give an
 * empty string or no value rather than failing.
 */
#include "model/Exam.h"

#include <algorithm>

QStringList GrafikStiliAdları()
{
    return {QStringLiteral("Çubuk"), QStringLiteral("Daire"), QStringLiteral("Çizgi")};
}

// Matching is exact and case-sensitive, so "çubuk" or " Çubuk" names no style.
std::optional<GrafikStili> GrafikStiliAdından(const QString &ad)
{
    if (ad == QStringLiteral("Çubuk"))
        return GrafikStili::Bar;
    if (ad == QStringLiteral("Daire"))
        return GrafikStili::Pie;
    if (ad == QStringLiteral("Çizgi"))
        return GrafikStili::Line;
    return std::nullopt;
}

// Bar and any value outside the enum both fall through to "Çubuk".
QString GrafikStiliAdı(GrafikStili stil)
{
    switch (stil) {
    case GrafikStili::Pie:
        return QStringLiteral("Daire");
    case GrafikStili::Line:
        return QStringLiteral("Çizgi");
    case GrafikStili::Bar:
        break;
    }
    return QStringLiteral("Çubuk");
}

int SoruSayısı(const Sınav &s)
{
    // A positive header count wins. Example: with 0 in the header and test keys of 20, 25, 0 and 0
    // entries, the result is 25; the clamp then keeps it between 0 and 1000.
    qsizetype n = s.soruSayısı;
    if (n <= 0) {
        if (s.tür == SınavTürü::Test) {
            for (const QStringList &a : s.anahtarlar)
                n = std::max(n, a.size());
        } else {
            n = s.puanDeğerleri.size();
        }
    }
    return int(std::clamp<qsizetype>(n, 0, kSınavEnFazlaSoru));
}

bool ÖğrenciSatırı(const Öğrenci &ö)
{
    return !ö.no.isEmpty();
}

bool Sayılır(const Sınav &s, const Öğrenci &ö)
{
    // A test counts every numbered row without the absent mark; a classic exam also needs a name.
    if (!ÖğrenciSatırı(ö) || ö.girmedi)
        return false;
    return s.tür == SınavTürü::Test || !ö.ad.isEmpty();
}

// Only a single uppercase letter A–D names a booklet: "a", "E" and "AB" give none.
std::optional<int> Kitapçık(const QString &grup)
{
    if (grup.size() != 1)
        return std::nullopt;
    const char16_t c = grup.at(0).unicode();
    if (c >= u'A' && c <= u'D')
        return int(c - u'A');
    return std::nullopt;
}

int KitapçıkAnahtarı(const QString &grup)
{
    return Kitapçık(grup).value_or(0);
}

QString KitapçıkHarfi(int kitapçık)
{
    // An index outside 0–3 gives an empty string.
    return kitapçık >= 0 && kitapçık < 4 ? QString(QChar(u'A' + kitapçık)) : QString();
}

QString AnahtarCevabı(const Sınav &s, int kitapçık, int soru)
{
    if (kitapçık < 0 || kitapçık >= 4)
        return QString();
    // QStringList::value gives "" for any index out of range, so question 0 or a question past the
    // key's end has no key.
    return s.anahtarlar[size_t(kitapçık)].value(soru - 1);
}

QString Cevap(const Öğrenci &ö, int soru)
{
    return ö.cevaplar.value(soru - 1);
}
