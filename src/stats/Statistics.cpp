#include "stats/Statistics.h"

#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"

#include <algorithm>
#include <cmath>

using NumberText::grouped2;
using NumberText::plain;

QString ZorlukDerecesi(double çarpıklık, const QString &prefix)
{
    if (çarpıklık <= 0)
        return prefix + QStringLiteral(" KOLAY");
    if (çarpıklık < 0.1)
        return prefix + QStringLiteral(" HAFİF ZOR");
    if (çarpıklık <= 0.25)
        return prefix + QStringLiteral(" ORTA ZOR");
    return prefix + QStringLiteral(" ÇOK ZOR");
}

İstatistikSonucu İstatistikHesapla(Sınıfİstatistikleri &k, const std::vector<double> &scores,
                                   bool usable, double başarıSınırı, double enFazlaPuan,
                                   const StatsParams &params)
{
    if (usable)
        k.ÖğrenciSayısı = int(scores.size());
    const int n = k.ÖğrenciSayısı;
    // With n from an earlier refresh and no usable sheet, the scores at hand are not the
    // class; only a usable sheet is counted.
    if (n > 0 && usable) {
        k.BaşarıSınırı = başarıSınırı;
        k.PuanToplamı = 0;
        k.BaşarılıSayısı = 0;
        double high = 0, low = enFazlaPuan;
        for (double s : scores) {
            k.PuanToplamı += s;
            if (s >= başarıSınırı)
                ++k.BaşarılıSayısı;
            if (s > high)
                high = s;
            if (s < low)
                low = s;
        }
        k.BaşarısızSayısı = n - k.BaşarılıSayısı;
        k.BaşarıOranı = k.BaşarılıSayısı * 100.0 / n;
        k.Ortalama = k.PuanToplamı / n;

        // The median of the sorted scores: the middle one, or the mean of the middle two.
        thread_local std::vector<double> sorted;
        sorted.assign(scores.begin(), scores.end());
        const size_t mid = size_t(n) / 2;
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
        k.StandartSapma = std::sqrt(squares / n);
    }

    İstatistikSonucu out;
    if (k.StandartSapma == 0) {
        // No division by a zero deviation: the test window shows the skewness the scoring
        // step left (0); the classic window leaves both labels as they are.
        if (params.keepLabelsOnZeroDeviation)
            return out;
    } else {
        k.Çarpıklık = 3 * (k.Ortalama - k.Medyan) / k.StandartSapma;
    }
    out.etiketlerYazılır = true;
    out.label13 = grouped2(k.Çarpıklık);
    out.label16 = ZorlukDerecesi(k.Çarpıklık, params.classPrefix);
    return out;
}

QList<DağılımSütunu> PuanDağılımı(const std::vector<double> &scores)
{
    // Every student is counted, each in the bin of the score as shown (two decimals, as the
    // program shows scores): 3,33 a question, a classic 64,5 and a score above the maximum
    // all have their bins, and whole scores read exactly as they always did.
    thread_local std::vector<double> shown;
    shown.clear();
    shown.reserve(scores.size());
    for (double s : scores)
        if (s == std::floor(s) && std::abs(s) < 1e15)
            shown.push_back(s); // already as shown; the usual case, and the cheap one
        else if (std::isfinite(s))
            shown.push_back(NumberText::roundHalfAway(s, 2));
    std::sort(shown.begin(), shown.end());
    QList<DağılımSütunu> bins;
    for (size_t i = 0; i < shown.size();) {
        size_t j = i;
        while (j < shown.size() && shown[j] == shown[i])
            ++j;
        bins.append({plain(shown[i] == 0 ? 0.0 : shown[i]), int(j - i)});
        i = j;
    }
    return bins;
}

void GridAyarıPuanlar(Sheet &puanlar, int genişlik, const StatsParams &params)
{
    // Narrower columns once the table scrolls, to leave room for the scroll bar.
    const int w = puanlar.rows() > params.narrowTableRows ? (genişlik - 300) / 2
                                                          : (genişlik - 30) / 2;
    puanlar.setColWidth(0, std::max(w, 0));
    puanlar.setColWidth(1, std::max(w, 0));
}

YenilemeSonucu İstatistikleriYenile(const Sheet &öğrenciler, Sheet &istatistik, Sheet &puanlar,
                                     int puanlarGenişliği, double başarıSınırı,
                                     double enFazlaPuan, const StatsParams &p,
                                     Sınıfİstatistikleri &kayıt, StatsCache *cache)
{
    const bool onHeader = öğrenciler.row() == 0;
    if (cache && cache->valid && cache->numberRevision == öğrenciler.revision(p.numberCol) &&
        cache->scoreRevision == öğrenciler.revision(p.scoreCol) &&
        cache->markRevision == öğrenciler.revision(StudentRows::İşaretSütunu(p.numberCol)) &&
        cache->rows == öğrenciler.rows() && cache->onHeader == onHeader &&
        cache->başarıSınırı == başarıSınırı && cache->enFazlaPuan == enFazlaPuan &&
        cache->genişlik == puanlarGenişliği) {
        kayıt = cache->kayıt;
        return cache->sonuç;
    }

    const bool usable = öğrenciler.cols() >= p.minCols && öğrenciler.rows() >= 2;
    // One walk over the class collects every student's score (cached in the sheet).
    thread_local std::vector<double> scores;
    scores.clear();
    if (usable) {
        scores.reserve(size_t(öğrenciler.rows()));
        for (int r = 1; r < öğrenciler.rows(); ++r)
            if (StudentRows::SınavaGirdi(öğrenciler, r, p.numberCol))
                scores.push_back(öğrenciler.number(r, p.scoreCol));
    }

    // SınıfMevcudu
    if (usable)
        istatistik.setText(0, 1, QString::number(int(scores.size())));

    // HesaplaPuanlar: the table is rebuilt unless the cursor stands on the header row.
    const QList<DağılımSütunu> bins = usable ? PuanDağılımı(scores) : QList<DağılımSütunu>();
    if (öğrenciler.rows() > 1 && öğrenciler.row() != 0) {
        puanlar.setRows(int(bins.size()) + 1);
        for (int i = 0; i < bins.size(); ++i) {
            const DağılımSütunu &b = bins[bins.size() - 1 - i]; // highest score first
            puanlar.setText(i + 1, 0, b.puan);
            puanlar.setText(i + 1, 1, QString::number(b.adet));
        }
        GridAyarıPuanlar(puanlar, puanlarGenişliği, p);
    }

    // HesaplaBaşarı, HesaplaMedyan, HesaplaRanj, HesaplaSSapma, HesaplaÇarpıklık
    YenilemeSonucu out;
    out.etiketler = İstatistikHesapla(kayıt, scores, usable, başarıSınırı, enFazlaPuan, p);
    if (kayıt.ÖğrenciSayısı > 0 && usable) {
        istatistik.setText(1, 1, QString::number(kayıt.BaşarılıSayısı));
        istatistik.setText(2, 1, QString::number(kayıt.BaşarısızSayısı));
        istatistik.setText(3, 1, grouped2(kayıt.BaşarıOranı));
        istatistik.setText(0, 3, grouped2(kayıt.Ortalama));
        istatistik.setText(1, 3, grouped2(kayıt.Medyan));
        istatistik.setText(2, 3, plain(kayıt.Ranj));
        istatistik.setText(3, 3, grouped2(kayıt.StandartSapma));
    }

    // Grafik: with no student in any bin the chart keeps its first column as it was.
    out.grafikYenilenir = usable;
    out.grafik = bins;
    if (cache) {
        cache->valid = true;
        cache->numberRevision = öğrenciler.revision(p.numberCol);
        cache->scoreRevision = öğrenciler.revision(p.scoreCol);
        cache->markRevision = öğrenciler.revision(StudentRows::İşaretSütunu(p.numberCol));
        cache->rows = öğrenciler.rows();
        cache->onHeader = onHeader;
        cache->başarıSınırı = başarıSınırı;
        cache->enFazlaPuan = enFazlaPuan;
        cache->genişlik = puanlarGenişliği;
        cache->kayıt = kayıt;
        cache->sonuç = out;
    }
    return out;
}

void İstatistikTablosuHazırla(Sheet &t)
{
    t.setFixedRows(0);
    t.setFixedCols(0);
    t.setRows(4);
    t.setCols(4);
    const QString labels[4][2] = {
        {QStringLiteral("Öğrenci Sayısı :"), QStringLiteral("Aritmetik Ortalama :")},
        {QStringLiteral("Başarılı Öğr. Sayısı :"), QStringLiteral("Medyan (Ortanca) :")},
        {QStringLiteral("Başarısız Öğr. Sayısı :"), QStringLiteral("Ranj (Dizi Genişliği) :")},
        {QStringLiteral("Başarı Oranı (%):"), QStringLiteral("Standart Sapma :")},
    };
    for (int r = 0; r < 4; ++r) {
        t.setText(r, 0, labels[r][0]);
        t.setText(r, 2, labels[r][1]);
    }
    t.setColAlignment(0, Sheet::Align::Left);
    t.setColAlignment(1, Sheet::Align::Center);
    t.setColAlignment(2, Sheet::Align::Left);
    t.setColAlignment(3, Sheet::Align::Center);
}

void İstatistikSütunları(Sheet &t, int genişlik)
{
    const int w = std::max(150, genişlik / 8);
    const int widths[4] = {3 * w, w, 3 * w, w};
    for (int c = 0; c < 4; ++c)
        t.setColWidth(c, widths[c]);
}

void PuanTablosuHazırla(Sheet &t)
{
    t.setRows(1);
    t.setCols(2);
    t.setFixedRows(1);
    t.setFixedCols(0);
    t.setText(0, 0, QStringLiteral("PUAN"));
    t.setText(0, 1, QStringLiteral("ADET"));
    t.setColAlignment(0, Sheet::Align::Center);
    t.setColAlignment(1, Sheet::Align::Center);
}
