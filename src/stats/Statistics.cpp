/*
 * Derives an exam's statistics from the scores of its counted results. The counted scores feed the
 * class figures: count, passes, mean, median, range, population deviation and skewness. The
 * skewness picks the difficulty label. Cronbach's alpha is computed from each counted student's
 * answer points. PuanDağılımı groups scores into the bins the chart draws, and İstatistikTablosu
 * writes the figures into the 4×4 statistics table.
 */
#include "stats/Statistics.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

using NumberText::grouped2;
using NumberText::plain;

QString ZorlukDerecesi(double çarpıklık, const QString &prefix)
{
    // Examples: −0.3 and 0 give KOLAY, 0.05 gives HAFİF ZOR, 0.25 gives ORTA ZOR, and 0.3 gives
    // ÇOK ZOR. The labels must match Interpretation's sınıfAdları text exactly.
    if (çarpıklık <= 0)
        return prefix + QStringLiteral(" KOLAY");
    if (çarpıklık < 0.1)
        return prefix + QStringLiteral(" HAFİF ZOR");
    if (çarpıklık <= 0.25)
        return prefix + QStringLiteral(" ORTA ZOR");
    return prefix + QStringLiteral(" ÇOK ZOR");
}

QString ZorlukÖneki(SınavTürü tür)
{
    return tür == SınavTürü::Test ? QStringLiteral("TEST") : QStringLiteral("SINAV");
}

Sınıfİstatistikleri SınıfİstatistikleriHesapla(const std::vector<double> &scores,
                                              double başarıSınırı)
{
    Sınıfİstatistikleri k;
    const int n = int(scores.size());
    k.ÖğrenciSayısı = n;
    k.BaşarıSınırı = başarıSınırı;
    // With no scores, only the count and the pass mark are set.
    if (n == 0)
        return k;
    double high = scores.front(), low = scores.front();
    for (double s : scores) {
        k.PuanToplamı += s;
        // A score equal to the pass mark counts as a pass.
        if (s >= başarıSınırı)
            ++k.BaşarılıSayısı;
        high = std::max(high, s);
        low = std::min(low, s);
    }
    k.BaşarısızSayısı = n - k.BaşarılıSayısı;
    // Example: 18 passes out of 24 gives 75.
    k.BaşarıOranı = k.BaşarılıSayısı * 100.0 / n;
    k.Ortalama = k.PuanToplamı / n;

    // The median of the sorted scores: the middle one, or the mean of the middle two.
    std::vector<double> sorted(scores);
    const size_t mid = size_t(n) / 2;
    // nth_element puts the mid-th smallest score at mid and only smaller or equal scores before
    // it. For an even count, the lower middle is therefore the largest of the first half. Example:
    // 10, 20, 30, 40 gives mid 2, upper 30, lower 20, median 25.
    std::nth_element(sorted.begin(), sorted.begin() + long(mid), sorted.end());
    if (n % 2 == 1) {
        k.Medyan = sorted[mid];
    } else {
        const double upper = sorted[mid];
        const double lower = *std::max_element(sorted.begin(), sorted.begin() + long(mid));
        k.Medyan = (lower + upper) / 2;
    }
    k.EnYüksekPuan = high;
    k.EnDüşükPuan = low;
    k.Ranj = high - low;

    double squares = 0;
    for (double s : scores)
        squares += (s - k.Ortalama) * (s - k.Ortalama);
    // Divides by n, not n−1. Example: scores 2 and 4 have mean 3, squares summing to 2, and a
    // deviation of 1.
    k.StandartSapma = std::sqrt(squares / n);
    if (k.StandartSapma != 0)
        k.Çarpıklık = 3 * (k.Ortalama - k.Medyan) / k.StandartSapma;
    return k;
}

std::vector<double> SayılanPuanlar(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    (void)s;
    std::vector<double> out;
    out.reserve(sonuçlar.size());
    for (const ÖğrenciSonucu &r : sonuçlar)
        if (r.sayılır)
            out.push_back(r.puan);
    return out;
}

İstatistikler İstatistikHesapla(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    İstatistikler i;
    i.kayıt = SınıfİstatistikleriHesapla(SayılanPuanlar(s, sonuçlar), s.başarıSınırı);
    for (const Öğrenci &ö : s.öğrenciler)
        i.girmeyen += ÖğrenciSatırı(ö) && ö.girmedi;
    if (i.kayıt.ÖğrenciSayısı == 0)
        return i;
    // Without a spread there is no skewness to read: the classic window leaves its labels
    // empty, the test window reads it as 0.
    if (i.kayıt.StandartSapma == 0 && s.tür == SınavTürü::Klasik)
        return i;
    i.etiketler = true;
    i.çarpıklık = grouped2(i.kayıt.Çarpıklık);
    i.zorluk = ZorlukDerecesi(i.kayıt.Çarpıklık, ZorlukÖneki(s.tür));
    return i;
}

QString GüvenirlikMetni(const Güvenirlik &g)
{
    if (g.değer)
        return grouped2(*g.değer);
    // A dash when there were students but no value; an empty string when there were none.
    return g.n > 0 ? QStringLiteral("—") : QString();
}

Güvenirlik CronbachAlfa(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    Güvenirlik g;
    g.ad = QStringLiteral("alfa");
    const int k = SoruSayısı(s);
    std::vector<const Öğrenci *> öğrenciler;
    // Students and results are paired by index, and the loop stops at the end of the shorter list.
    // Only counted results are kept.
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < sonuçlar.size(); ++i)
        if (sonuçlar[size_t(i)].sayılır)
            öğrenciler.push_back(&s.öğrenciler[i]);
    const size_t n = öğrenciler.size();
    g.n = int(n);
    if (n < 2) {
        g.neden = QStringLiteral("en az iki öğrenci olmalı.");
        return g;
    }
    if (k < 2) {
        g.neden = QStringLiteral("en az iki soru olmalı.");
        return g;
    }
    // Two passes (means, then squared deviations): points such as 12,5 keep their digits.
    std::vector<double> puan(n * size_t(k)), toplam(n, 0.0);
    for (size_t i = 0; i < n; ++i)
        for (int q = 0; q < k; ++q) {
            const double v = NumberText::value(öğrenciler[i]->cevaplar.value(q));
            puan[i * size_t(k) + size_t(q)] = v;
            toplam[i] += v;
        }
    // Population variance in two passes: the mean first, then the mean of the squared deviations.
    auto varyans = [n](auto değer) {
        double ort = 0;
        for (size_t i = 0; i < n; ++i)
            ort += değer(i);
        ort /= double(n);
        double v = 0;
        for (size_t i = 0; i < n; ++i)
            v += (değer(i) - ort) * (değer(i) - ort);
        return v / double(n);
    };
    double soruVaryansları = 0;
    for (int q = 0; q < k; ++q)
        soruVaryansları += varyans([&](size_t i) { return puan[i * size_t(k) + size_t(q)]; });
    const double toplamVaryansı = varyans([&](size_t i) { return toplam[i]; });
    // A total variance that is negligible against the question variances means every total is the
    // same, and alpha cannot be formed.
    if (toplamVaryansı <= 1e-12 * std::max(1.0, soruVaryansları)) {
        g.neden = QStringLiteral("bütün öğrencilerin toplam puanı aynı.");
        return g;
    }
    // alpha = k/(k−1) × (1 − sum of question variances / total variance). Example: k = 2, question
    // variances summing to 1, total variance 1.8 gives 2 × 0.444 = 0.889.
    const double alfa = double(k) / (k - 1) * (1 - soruVaryansları / toplamVaryansı);
    // A result within 1e-9 of zero is stored as exactly 0.
    g.değer = std::abs(alfa) < 1e-9 ? 0.0 : alfa;
    return g;
}

QList<DağılımSütunu> PuanDağılımı(const std::vector<double> &scores)
{
    // Every student is counted, each in the bin of the score as shown (two decimals, as the
    // program shows scores): 3,33 a question, a classic 64,5 and a score above the maximum
    // all have their bins, and whole scores read exactly as they always did.
    std::vector<double> shown;
    shown.reserve(scores.size());
    for (double s : scores)
        if (s == std::floor(s) && std::abs(s) < 1e15)
            shown.push_back(s); // already as shown; the usual case, and the cheap one
        else if (std::isfinite(s))
            shown.push_back(NumberText::roundHalfAway(s, 2));
    std::sort(shown.begin(), shown.end());
    QList<DağılımSütunu> bins;
    // Equal shown scores are adjacent after sorting, so each run becomes one bin. Example: 5, 5, 7
    // gives {"5", 2} and {"7", 1}.
    for (size_t i = 0; i < shown.size();) {
        size_t j = i;
        while (j < shown.size() && shown[j] == shown[i])
            ++j;
        // A negative zero (from rounding, say) compares equal to 0 and is written as 0.
        bins.append({plain(shown[i] == 0 ? 0.0 : shown[i]), int(j - i)});
        i = j;
    }
    return bins;
}

namespace {
// Labels for columns 0 and 2; the values go in columns 1 and 3.
const QString başlıklar[4][2] = {
    {QStringLiteral("Öğrenci Sayısı :"), QStringLiteral("Aritmetik Ortalama :")},
    {QStringLiteral("Başarılı Öğr. Sayısı :"), QStringLiteral("Medyan (Ortanca) :")},
    {QStringLiteral("Başarısız Öğr. Sayısı :"), QStringLiteral("Ranj (Dizi Genişliği) :")},
    {QStringLiteral("Başarı Oranı (%):"), QStringLiteral("Standart Sapma :")},
};
} // namespace

İstatistikHücreleri İstatistikTablosu(const İstatistikler &i)
{
    İstatistikHücreleri t;
    for (int r = 0; r < 4; ++r) {
        t[size_t(r)][0] = başlıklar[r][0];
        t[size_t(r)][2] = başlıklar[r][1];
    }
    const Sınıfİstatistikleri &k = i.kayıt;
    t[0][1] = QString::number(k.ÖğrenciSayısı);
    // With no students, only the count is filled in; the other value cells stay empty.
    if (k.ÖğrenciSayısı > 0) {
        t[1][1] = QString::number(k.BaşarılıSayısı);
        t[2][1] = QString::number(k.BaşarısızSayısı);
        t[3][1] = grouped2(k.BaşarıOranı);
        t[0][3] = grouped2(k.Ortalama);
        t[1][3] = grouped2(k.Medyan);
        // The range is rounded to two decimals the same way AçıklamaGirdisiAl rounds it, so the
        // text judges the number shown here.
        t[2][3] = plain(NumberText::roundHalfAway(k.Ranj, 2));
        t[3][3] = grouped2(k.StandartSapma);
    }
    return t;
}
