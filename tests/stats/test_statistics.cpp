#include "core/Sheet.h"
#include "stats/Statistics.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>

using Scores = std::vector<double>;
Q_DECLARE_METATYPE(Scores)

class StatisticsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void classStatistics_data();
    void classStatistics();
    void difficultyBounds_data();
    void difficultyBounds();
    void zeroDeviationPerWindow();
    void emptyClassKeepsTheLastDeviation();
    void distributionBins_data();
    void distributionBins();
    void refreshWritesTheSheets();
    void refreshIgnoresRowsWithoutNumber();
    void refreshCountsEveryScore();
    void refreshOnHeaderRowKeepsTable();
    void distributionTableWidths_data();
    void distributionTableWidths();
    void agreesWithIndependentComputation();
};

void StatisticsTest::classStatistics_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<double>("pass");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("passed");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<QString>("label13");
    QTest::addColumn<QString>("label16");

    QTest::newRow("40 60 70 90") << Scores{40, 60, 70, 90} << 50.0 << 100.0 << 3 << 75.0 << 65.0
                                 << 65.0 << 50.0 << std::sqrt(325.0) << "0,00" << "TEST KOLAY";
    QTest::newRow("odd count takes the middle")
        << Scores{90, 40, 60} << 50.0 << 100.0 << 2 << 200.0 / 3 << 190.0 / 3 << 60.0 << 50.0
        << 20.548046676563256 << "0,49" << "TEST ÇOK ZOR";
    QTest::newRow("equal to the pass mark passes")
        << Scores{50, 49.99, 50} << 50.0 << 100.0 << 2 << 200.0 / 3 << 149.99 / 3 << 50.0
        << 0.00999999999999801 << 0.004714045207909379 << "-2,12" << "TEST KOLAY";
    // Lowered maximum: the lowest score starts at the maximum, not at the first score.
    QTest::newRow("every score above the maximum") << Scores{95, 98} << 50.0 << 90.0 << 2 << 100.0
                                                   << 96.5 << 96.5 << 8.0 << 1.5 << "0,00"
                                                   << "TEST KOLAY";
    QTest::newRow("fractional scores")
        << Scores{99.9, 3.33, 72.5, 0} << 50.0 << 100.0 << 2 << 50.0 << 43.932500000000005
        << 37.915 << 99.9 << 43.37940373898655 << "0,42" << "TEST ÇOK ZOR";
}

void StatisticsTest::classStatistics()
{
    QFETCH(Scores, scores);
    QFETCH(double, pass);
    QFETCH(double, max);
    Sınıfİstatistikleri k;
    const İstatistikSonucu out =
        İstatistikHesapla(k, scores, true, pass, max, StatsParams::test());
    QCOMPARE(k.ÖğrenciSayısı, int(scores.size()));
    QTEST(k.BaşarılıSayısı, "passed");
    QCOMPARE(k.BaşarısızSayısı, int(scores.size()) - k.BaşarılıSayısı);
    QFETCH(double, rate);
    QFETCH(double, mean);
    QFETCH(double, median);
    QFETCH(double, range);
    QFETCH(double, deviation);
    QVERIFY(qFuzzyCompare(k.BaşarıOranı, rate));
    QVERIFY(qFuzzyCompare(k.Ortalama, mean));
    QVERIFY(qFuzzyCompare(k.Medyan, median));
    QVERIFY(qFuzzyCompare(k.Ranj + 1, range + 1));
    QVERIFY2(qFuzzyCompare(k.StandartSapma, deviation), qPrintable(QString::number(k.StandartSapma)));
    QVERIFY(out.etiketlerYazılır);
    QTEST(out.label13, "label13");
    QTEST(out.label16, "label16");
}

void StatisticsTest::difficultyBounds_data()
{
    QTest::addColumn<double>("skew");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("classic");
    QTest::newRow("negative") << -0.5 << "TEST KOLAY" << "SINAV KOLAY";
    QTest::newRow("zero") << 0.0 << "TEST KOLAY" << "SINAV KOLAY";
    QTest::newRow("just above zero") << 1e-9 << "TEST HAFİF ZOR" << "SINAV HAFİF ZOR";
    QTest::newRow("0.05") << 0.05 << "TEST HAFİF ZOR" << "SINAV HAFİF ZOR";
    QTest::newRow("0.1 included") << 0.1 << "TEST ORTA ZOR" << "SINAV ORTA ZOR";
    QTest::newRow("0.25 included") << 0.25 << "TEST ORTA ZOR" << "SINAV ORTA ZOR";
    // Decided unrounded: 0.2500001 shows as 0,25 but is already very hard.
    QTest::newRow("just above 0.25") << 0.2500001 << "TEST ÇOK ZOR" << "SINAV ÇOK ZOR";
}

void StatisticsTest::difficultyBounds()
{
    QFETCH(double, skew);
    QTEST(ZorlukDerecesi(skew, "TEST"), "test");
    QTEST(ZorlukDerecesi(skew, "SINAV"), "classic");
}

void StatisticsTest::zeroDeviationPerWindow()
{
    for (bool classic : {false, true}) {
        const StatsParams p = classic ? StatsParams::classic() : StatsParams::test();
        Sınıfİstatistikleri k;
        k.PuanlamaÖncesiSıfırla();
        const İstatistikSonucu out = İstatistikHesapla(k, {70, 70, 70}, true, 50, 100, p);
        QCOMPARE(k.StandartSapma, 0.0);
        QCOMPARE(k.Ortalama, 70.0);
        // The test window shows 0,00 and an easy test; the classic window keeps its labels.
        QCOMPARE(out.etiketlerYazılır, !classic);
        if (!classic) {
            QCOMPARE(out.label13, "0,00");
            QCOMPARE(out.label16, "TEST KOLAY");
        }
    }
}

void StatisticsTest::emptyClassKeepsTheLastDeviation()
{
    Sınıfİstatistikleri k;
    İstatistikHesapla(k, {40, 60, 70, 90}, true, 50, 100, StatsParams::test());
    const double sd = k.StandartSapma;
    k.PuanlamaÖncesiSıfırla();
    const İstatistikSonucu out = İstatistikHesapla(k, {}, true, 50, 100, StatsParams::test());
    QCOMPARE(k.ÖğrenciSayısı, 0);
    QCOMPARE(k.StandartSapma, sd);
    QCOMPARE(k.Ranj, 50.0); // nothing else changes
    QCOMPARE(out.label13, "0,00");
    QCOMPARE(out.label16, "TEST KOLAY");
}

void StatisticsTest::distributionBins_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QStringList>("bins");
    QTest::newRow("counts ascending") << Scores{70, 85, 70, 40} << QStringList{"40:1", "70:2", "85:1"};
    // Every student is counted, in the bin of the score as shown.
    QTest::newRow("fractions, negatives and scores above the maximum")
        << Scores{72.5, -5, 101, 0, 99.9} << QStringList{"-5:1", "0:1", "72,5:1", "99,9:1", "101:1"};
    QTest::newRow("thirty questions: 3,33 a question")
        << Scores{100.0 / 3, 200.0 / 3, 100.0 / 3, 100, 10.0 / 3}
        << QStringList{"3,33:1", "33,33:2", "66,67:1", "100:1"};
    QTest::newRow("a classic total of 64,5") << Scores{64.5, 64.5, 70} << QStringList{"64,5:2", "70:1"};
    QTest::newRow("equal as shown share a bin") << Scores{33.333, 33.3349, 33.335}
                                                << QStringList{"33,33:2", "33,34:1"};
    QTest::newRow("a tiny negative shows as 0") << Scores{-0.001, 0} << QStringList{"0:2"};
    QTest::newRow("huge scores") << Scores{3, 1e12} << QStringList{"3:1", "1000000000000:1"};
    QTest::newRow("no student") << Scores{} << QStringList{};
}

void StatisticsTest::distributionBins()
{
    QFETCH(Scores, scores);
    QStringList got;
    int counted = 0;
    for (const DağılımSütunu &b : PuanDağılımı(scores)) {
        got << b.puan + ":" + QString::number(b.adet);
        counted += b.adet;
    }
    QTEST(got, "bins");
    QCOMPARE(counted, int(scores.size()));
}

namespace {
// A test-window answer sheet: header row, then (number, score) per row.
void fillClass(Sheet &s, const QList<QPair<QString, QString>> &rows)
{
    s.setCols(9);
    s.setRows(rows.size() + 1);
    s.setFixedRows(1);
    for (int i = 0; i < rows.size(); ++i) {
        s.setText(i + 1, 5, rows[i].first);
        s.setText(i + 1, 4, rows[i].second);
    }
    s.setCurrent(1, 5);
}

struct Tables {
    Sheet students, stats, table;
    Tables()
    {
        stats.setRows(4);
        stats.setCols(4);
        table.setRows(1);
        table.setCols(2);
        table.setFixedRows(1);
    }
};

QStringList tableRows(const Sheet &t)
{
    QStringList out;
    for (int r = 1; r < t.rows(); ++r)
        out << t.text(r, 0) + "/" + t.text(r, 1);
    return out;
}
} // namespace

void StatisticsTest::refreshWritesTheSheets()
{
    Tables t;
    fillClass(t.students, {{"1", "70"}, {"2", "85"}, {"3", "70"}, {"4", "40"}});
    Sınıfİstatistikleri k;
    const YenilemeSonucu r = İstatistikleriYenile(t.students, t.stats, t.table, 2000, 50, 100,
                                                   StatsParams::test(), k);
    QCOMPARE(t.stats.text(0, 1), "4");
    QCOMPARE(t.stats.text(1, 1), "3");
    QCOMPARE(t.stats.text(2, 1), "1");
    QCOMPARE(t.stats.text(3, 1), "75,00");
    QCOMPARE(t.stats.text(0, 3), "66,25");
    QCOMPARE(t.stats.text(1, 3), "70,00");
    QCOMPARE(t.stats.text(2, 3), "45"); // plain number text
    QCOMPARE(t.stats.text(3, 3), "16,35");
    QCOMPARE(tableRows(t.table), (QStringList{"85/1", "70/2", "40/1"}));
    QVERIFY(r.grafikYenilenir);
    QCOMPARE(r.grafik.size(), 3);
    QCOMPARE(r.grafik.first().puan, "40");
    QCOMPARE(r.etiketler.label16, "TEST KOLAY");
}

void StatisticsTest::refreshCountsEveryScore()
{
    // Scores as the windows write them: 30 questions, a classic half point, one above 100.
    Tables t;
    fillClass(t.students, {{"1", "33,3333333333333"}, {"2", "66,6666666666667"}, {"3", "101"},
                           {"4", "64,5"}, {"5", "33,3333333333333"}});
    Sınıfİstatistikleri k;
    const YenilemeSonucu r = İstatistikleriYenile(t.students, t.stats, t.table, 2000, 50, 100,
                                                   StatsParams::test(), k);
    QCOMPARE(tableRows(t.table), (QStringList{"101/1", "66,67/1", "64,5/1", "33,33/2"}));
    QVERIFY(r.grafikYenilenir);
    QCOMPARE(r.grafik, (QList<DağılımSütunu>{{"33,33", 2}, {"64,5", 1}, {"66,67", 1}, {"101", 1}}));
}

void StatisticsTest::refreshIgnoresRowsWithoutNumber()
{
    Tables t;
    fillClass(t.students, {{"", "100"}, {"1", "40"}, {"", "90"}, {"2", "60"}, {"", "0"}});
    Sınıfİstatistikleri k;
    İstatistikleriYenile(t.students, t.stats, t.table, 2000, 50, 100, StatsParams::test(), k);
    QCOMPARE(k.ÖğrenciSayısı, 2);
    QCOMPARE(k.Ortalama, 50.0);
    QCOMPARE(k.EnYüksekPuan, 60.0);
    QCOMPARE(tableRows(t.table), (QStringList{"60/1", "40/1"}));

    // A class without any numbered student: only the class size is written.
    Tables e;
    fillClass(e.students, {{"", "100"}});
    e.stats.setText(1, 3, "eski");
    Sınıfİstatistikleri k2;
    İstatistikleriYenile(e.students, e.stats, e.table, 2000, 50, 100, StatsParams::test(), k2);
    QCOMPARE(e.stats.text(0, 1), "0");
    QCOMPARE(e.stats.text(1, 3), "eski");
}

void StatisticsTest::refreshOnHeaderRowKeepsTable()
{
    Tables t;
    fillClass(t.students, {{"1", "70"}});
    Sınıfİstatistikleri k;
    İstatistikleriYenile(t.students, t.stats, t.table, 2000, 50, 100, StatsParams::test(), k);
    t.students.setText(1, 4, "80");
    t.students.setRow(0);
    İstatistikleriYenile(t.students, t.stats, t.table, 2000, 50, 100, StatsParams::test(), k);
    QCOMPARE(tableRows(t.table), QStringList{"70/1"}); // the table waits
    QCOMPARE(t.stats.text(0, 3), "80,00");             // the statistics do not
}

void StatisticsTest::distributionTableWidths_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("width");
    QTest::newRow("test, seven rows") << false << 6 << (2000 - 30) / 2;
    QTest::newRow("test, eight rows") << false << 7 << (2000 - 300) / 2;
    QTest::newRow("classic, six rows") << true << 5 << (2000 - 30) / 2;
    QTest::newRow("classic, seven rows") << true << 6 << (2000 - 300) / 2;
}

void StatisticsTest::distributionTableWidths()
{
    QFETCH(bool, classic);
    QFETCH(int, students);
    Sheet table;
    table.setCols(2);
    table.setRows(students + 1);
    GridAyarıPuanlar(table, 2000, classic ? StatsParams::classic() : StatsParams::test());
    QTEST(table.colWidth(0), "width");
    QTEST(table.colWidth(1), "width");
}

void StatisticsTest::agreesWithIndependentComputation()
{
    QRandomGenerator rng(20261215);
    Scores scores;
    for (int i = 0; i < 1000; ++i)
        scores.push_back(rng.bounded(10001) / 100.0);
    Sınıfİstatistikleri k;
    İstatistikHesapla(k, scores, true, 50, 100, StatsParams::test());

    // Two-pass population deviation and a full sort, written independently.
    long double sum = 0;
    for (double s : scores)
        sum += s;
    const long double mean = sum / scores.size();
    long double sq = 0;
    for (double s : scores)
        sq += (s - mean) * (s - mean);
    const double sd = double(std::sqrt(sq / scores.size()));
    Scores sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[499] + sorted[500]) / 2;
    QVERIFY(std::abs(k.Ortalama - double(mean)) < 1e-9);
    QVERIFY(std::abs(k.StandartSapma - sd) < 1e-9);
    QCOMPARE(k.Medyan, median);
    QCOMPARE(k.Ranj, sorted.back() - sorted.front());
    scores.pop_back(); // odd count
    İstatistikHesapla(k, scores, true, 50, 100, StatsParams::test());
    Scores odd = scores;
    std::sort(odd.begin(), odd.end());
    QCOMPARE(k.Medyan, odd[499]);
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "test_statistics.moc"
