#pragma once
// Class statistics, score distribution and chart data, shared by the test and classic windows.
// A window keeps one Sınıfİstatistikleri and calls İstatistikleriYenile after scoring a row.
#include <QList>
#include <QString>
#include <vector>

class Sheet;

// One window's class statistics record.
struct Sınıfİstatistikleri {
    int ÖğrenciSayısı = 0;
    int BaşarılıSayısı = 0;
    int BaşarısızSayısı = 0;
    double BaşarıSınırı = 0;
    double BaşarıOranı = 0;
    double PuanToplamı = 0;
    double Ortalama = 0;
    double Medyan = 0;
    double EnYüksekPuan = 0;
    double EnDüşükPuan = 0;
    double Ranj = 0;
    double StandartSapma = 0;
    double Çarpıklık = 0;

    // What the scoring step clears before every refresh; the deviation keeps its value.
    void PuanlamaÖncesiSıfırla()
    {
        BaşarılıSayısı = BaşarısızSayısı = 0;
        BaşarıOranı = PuanToplamı = Ortalama = Medyan = Çarpıklık = 0;
    }
};

// Where the two windows differ.
struct StatsParams {
    int scoreCol;                       // "PUAN"
    int numberCol;                      // "NO"
    int minCols;                        // a sheet with fewer columns is not usable
    QString classPrefix;                // "TEST" or "SINAV"
    bool keepLabelsOnZeroDeviation;     // classic: labels keep their texts
    int narrowTableRows;                // distribution table rows beyond which a scroll bar shows

    static StatsParams test() { return {4, 5, 6, QStringLiteral("TEST"), false, 7}; }
    static StatsParams classic() { return {1, 2, 3, QStringLiteral("SINAV"), true, 6}; }
};

// One bin of the distribution: the score as shown and how many students have it.
struct DağılımSütunu {
    QString puan;
    int adet = 0;
    bool operator==(const DağılımSütunu &) const = default;
};

// The pure statistics of one refresh. `scores` are the student rows' scores in sheet order;
// `usable` is false when the sheet is too small to count (then n keeps its previous value).
struct İstatistikSonucu {
    bool etiketlerYazılır = false; // false: Label13 and Label16 keep their texts
    QString label13;
    QString label16;
};
İstatistikSonucu İstatistikHesapla(Sınıfİstatistikleri &kayıt, const std::vector<double> &scores,
                                   bool usable, double başarıSınırı, double enFazlaPuan,
                                   const StatsParams &params);

// The exam's difficulty class for a skewness, decided on the unrounded value.
QString ZorlukDerecesi(double çarpıklık, const QString &prefix);

// One bin per distinct score as shown (rounded to two decimals: "70", "64,5", "33,33"),
// ascending, with every student counted: fractions, scores above the maximum and below 0 too.
QList<DağılımSütunu> PuanDağılımı(const std::vector<double> &scores);

// The whole refresh on a window's sheets: class size, distribution table, the statistics
// table and the chart data, in the order the windows have always run them. Labels and chart
// are returned for the window to show.
struct YenilemeSonucu {
    İstatistikSonucu etiketler;
    bool grafikYenilenir = false;     // false: the chart keeps what it has
    QList<DağılımSütunu> grafik;      // ascending; see PuanDağılımı
};
// Remembers the last refresh's inputs and results: while the numbers, the scores, the pass
// mark and the maximum are unchanged, a refresh would write exactly what is already there,
// so it is skipped. Cursor moves that rescore a row to the same score cost almost nothing.
struct StatsCache {
    bool valid = false;
    quint64 numberRevision = 0, scoreRevision = 0, markRevision = 0; // marks: "Girmedi"
    int rows = 0;
    bool onHeader = false;
    double başarıSınırı = 0, enFazlaPuan = 0;
    int genişlik = 0;
    Sınıfİstatistikleri kayıt;
    YenilemeSonucu sonuç;
};

YenilemeSonucu İstatistikleriYenile(const Sheet &öğrenciler, Sheet &istatistik, Sheet &puanlar,
                                     int puanlarGenişliği, double başarıSınırı,
                                     double enFazlaPuan, const StatsParams &params,
                                     Sınıfİstatistikleri &kayıt, StatsCache *cache = nullptr);

// The statistics table as both windows lay it out: 4 × 4, labels in columns 0 and 2.
void İstatistikTablosuHazırla(Sheet &istatistik);
// Its column widths for a table `genişlik` twips wide: 3w, w, 3w, w with w an eighth.
void İstatistikSütunları(Sheet &istatistik, int genişlik);
// The distribution table's header row: "PUAN" and "ADET".
void PuanTablosuHazırla(Sheet &puanlar);

// Sets the two equal column widths of the distribution table for its width in twips.
void GridAyarıPuanlar(Sheet &puanlar, int genişlik, const StatsParams &params);
