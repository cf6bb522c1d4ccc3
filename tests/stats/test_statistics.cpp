#include "analysis/Analysis.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"
#include "widgets/ResultSheets.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>

using Scores = std::vector<double>;
Q_DECLARE_METATYPE(Scores)
Q_DECLARE_METATYPE(Sınav)

namespace {
// Scored rows of counted students with these scores, as the statistics read them.
std::vector<ÖğrenciSonucu> counted(const Scores &scores)
{
    std::vector<ÖğrenciSonucu> out;
    for (double s : scores) {
        ÖğrenciSonucu r;
        r.sayılır = true;
        r.puan = s;
        out.push_back(r);
    }
    return out;
}

Sınav exam(SınavTürü tür, double pass = 50)
{
    Sınav s;
    s.tür = tür;
    s.başarıSınırı = pass;
    return s;
}

// A test student answering `right` of `questions` questions right (key "A"), the rest wrong.
Öğrenci testStudent(const QString &no, int right, int questions)
{
    Öğrenci ö;
    ö.no = no;
    ö.grup = "A";
    for (int q = 0; q < questions; ++q)
        ö.cevaplar << (q < right ? "A" : "B");
    return ö;
}

// A test exam of `questions` questions worth 100, numbered students with these right counts.
Sınav testExam(int questions, const QList<int> &rights)
{
    Sınav s = exam(SınavTürü::Test);
    s.anahtarlar[0] = QStringList(questions, "A");
    for (int i = 0; i < rights.size(); ++i)
        s.öğrenciler << testStudent(QString::number(i + 1), rights[i], questions);
    return s;
}

// A classic exam worth 100 with these point values; one named student per list of points.
Sınav classicExam(const QStringList &values, const QList<QStringList> &points)
{
    Sınav s = exam(SınavTürü::Klasik);
    s.puanDeğerleri = values;
    for (int i = 0; i < points.size(); ++i) {
        Öğrenci ö;
        ö.no = QString::number(i + 1);
        ö.ad = QString("Öğrenci %1").arg(i + 1);
        ö.cevaplar = points[i];
        s.öğrenciler << ö;
    }
    return s;
}

// The statistics and distribution tables of a window.
struct Tables {
    Sheet stats, table;
    Tables()
    {
        İstatistikTablosuHazırla(stats);
        PuanTablosuHazırla(table);
    }
    // Computes the exam from the model and shows it as the test window does.
    SınavSonucu show(const Sınav &s)
    {
        SınavSonucu r = SonuçlarıHesapla(s);
        İstatistikleriGöster(stats, r.istatistik);
        DağılımıGöster(table, r.dağılım, 2000, 7);
        return r;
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

class StatisticsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void classStatistics_data();
    void classStatistics();
    void difficultyBounds_data();
    void difficultyBounds();
    void zeroDeviationPerExamKind();
    void emptyClassHasNoValues();
    void distributionBins_data();
    void distributionBins();
    void refreshWritesTheSheets();
    void refreshCountsStudentsOnly();
    void refreshCountsEveryScore_data();
    void refreshCountsEveryScore();
    void refreshReadsTheExamAsItStands();
    void distributionTableWidths_data();
    void distributionTableWidths();
    void agreesWithIndependentComputation();
    void fullMarksAndHalfAtEveryQuestionCount();
    void classicAlphaFromThePointsPerQuestion();
    void testReliabilityOfTheBookletGroups();
};

void StatisticsTest::classStatistics_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<double>("pass");
    QTest::addColumn<int>("passed");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<QString>("label13");
    QTest::addColumn<QString>("label16");

    QTest::newRow("40 60 70 90") << Scores{40, 60, 70, 90} << 50.0 << 3 << 75.0 << 65.0 << 65.0
                                 << 40.0 << 90.0 << 50.0 << std::sqrt(325.0) << "0,00"
                                 << "TEST KOLAY";
    QTest::newRow("odd count takes the middle")
        << Scores{90, 40, 60} << 50.0 << 2 << 200.0 / 3 << 190.0 / 3 << 60.0 << 40.0 << 90.0
        << 50.0 << 20.548046676563256 << "0,49" << "TEST ÇOK ZOR";
    QTest::newRow("equal to the pass mark passes")
        << Scores{50, 49.99, 50} << 50.0 << 2 << 200.0 / 3 << 149.99 / 3 << 50.0 << 49.99
        << 50.0 << 0.00999999999999801 << 0.004714045207909379 << "-2,12" << "TEST KOLAY";
    // The lowest and highest scores start at the first score, never at the maximum or at 0:
    // a class above the maximum or below 0 has the range of its own scores.
    QTest::newRow("every score above the maximum")
        << Scores{101, 104} << 50.0 << 2 << 100.0 << 102.5 << 102.5 << 101.0 << 104.0 << 3.0 << 1.5
        << "0,00" << "TEST KOLAY";
    QTest::newRow("every score below 0")
        << Scores{-10, -4} << 50.0 << 0 << 0.0 << -7.0 << -7.0 << -10.0 << -4.0 << 6.0 << 3.0
        << "0,00" << "TEST KOLAY";
    QTest::newRow("fractional scores")
        << Scores{99.9, 3.33, 72.5, 0} << 50.0 << 2 << 50.0 << 43.932500000000005 << 37.915
        << 0.0 << 99.9 << 99.9 << 43.37940373898655 << "0,42" << "TEST ÇOK ZOR";
}

void StatisticsTest::classStatistics()
{
    QFETCH(Scores, scores);
    QFETCH(double, pass);
    const Sınıfİstatistikleri k = SınıfİstatistikleriHesapla(scores, pass);
    QCOMPARE(k.ÖğrenciSayısı, int(scores.size()));
    QCOMPARE(k.BaşarıSınırı, pass);
    QTEST(k.BaşarılıSayısı, "passed");
    QCOMPARE(k.BaşarısızSayısı, int(scores.size()) - k.BaşarılıSayısı);
    QFETCH(double, rate);
    QFETCH(double, mean);
    QFETCH(double, median);
    QFETCH(double, range);
    QFETCH(double, deviation);
    QVERIFY(qFuzzyCompare(k.BaşarıOranı + 1, rate + 1));
    QVERIFY(qFuzzyCompare(k.Ortalama, mean));
    QVERIFY(qFuzzyCompare(k.Medyan, median));
    QTEST(k.EnDüşükPuan, "low");
    QTEST(k.EnYüksekPuan, "high");
    QVERIFY(qFuzzyCompare(k.Ranj + 1, range + 1));
    QVERIFY2(qFuzzyCompare(k.StandartSapma, deviation), qPrintable(QString::number(k.StandartSapma)));

    // The exam's statistics block holds the same record, and labels read from it.
    const İstatistikler i = İstatistikHesapla(exam(SınavTürü::Test, pass), counted(scores));
    QCOMPARE(i.kayıt, k);
    QVERIFY(i.etiketler);
    QTEST(i.çarpıklık, "label13");
    QTEST(i.zorluk, "label16");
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

void StatisticsTest::zeroDeviationPerExamKind()
{
    for (SınavTürü tür : {SınavTürü::Test, SınavTürü::Klasik}) {
        const bool classic = tür == SınavTürü::Klasik;
        const İstatistikler i = İstatistikHesapla(exam(tür), counted({70, 70, 70}));
        QCOMPARE(i.kayıt.StandartSapma, 0.0);
        QCOMPARE(i.kayıt.Çarpıklık, 0.0);
        QCOMPARE(i.kayıt.Ortalama, 70.0);
        // A test reads no spread as an easy test with a skewness of 0; a classic exam has no
        // skewness to read.
        QCOMPARE(i.etiketler, !classic);
        QCOMPARE(i.çarpıklık, classic ? "" : "0,00");
        QCOMPARE(i.zorluk, classic ? "" : "TEST KOLAY");
    }
}

void StatisticsTest::emptyClassHasNoValues()
{
    // Nothing is kept from an earlier class: a class without students has the empty record,
    // no skewness and no difficulty class, and its table shows the class size alone.
    for (SınavTürü tür : {SınavTürü::Test, SınavTürü::Klasik}) {
        const Sınav s = exam(tür);
        QVERIFY(İstatistikHesapla(s, counted({40, 60, 70, 90})).etiketler);
        const İstatistikler i = İstatistikHesapla(s, counted({}));
        Sınıfİstatistikleri empty;
        empty.BaşarıSınırı = 50;
        QCOMPARE(i.kayıt, empty);
        QVERIFY(!i.etiketler);
        QCOMPARE(i.çarpıklık, "");
        QCOMPARE(i.zorluk, "");
        const İstatistikHücreleri t = İstatistikTablosu(i);
        QCOMPARE(t[0][0], "Öğrenci Sayısı :");
        QCOMPARE(t[3][2], "Standart Sapma :");
        QCOMPARE(t[0][1], "0");
        for (int r = 0; r < 4; ++r)
            for (int c : {1, 3})
                if (r != 0 || c != 1)
                    QVERIFY2(t[size_t(r)][size_t(c)].isEmpty(), qPrintable(t[size_t(r)][size_t(c)]));
    }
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

void StatisticsTest::refreshWritesTheSheets()
{
    Tables t;
    const SınavSonucu r = t.show(testExam(20, {14, 17, 14, 8}));
    QCOMPARE(t.stats.text(0, 0), "Öğrenci Sayısı :");
    QCOMPARE(t.stats.text(0, 1), "4");
    QCOMPARE(t.stats.text(1, 1), "3");
    QCOMPARE(t.stats.text(2, 1), "1");
    QCOMPARE(t.stats.text(3, 1), "75,00");
    QCOMPARE(t.stats.text(0, 3), "66,25");
    QCOMPARE(t.stats.text(1, 3), "70,00");
    QCOMPARE(t.stats.text(2, 3), "45"); // plain number text
    QCOMPARE(t.stats.text(3, 3), "16,35");
    QCOMPARE(tableRows(t.table), (QStringList{"85/1", "70/2", "40/1"}));
    // The chart gets the same bins, lowest first.
    QCOMPARE(r.dağılım, (QList<DağılımSütunu>{{"40", 1}, {"70", 2}, {"85", 1}}));
    QCOMPARE(r.istatistik.zorluk, "TEST KOLAY");
}

void StatisticsTest::refreshCountsEveryScore_data()
{
    QTest::addColumn<Sınav>("exam");
    QTest::addColumn<QStringList>("rows");
    // Unrounded scores, each in the bin of the score as shown: 3,33 a question.
    QTest::newRow("thirty questions") << testExam(30, {10, 20, 30, 10, 1})
                                      << QStringList{"100/1", "66,67/1", "33,33/2", "3,33/1"};
    // Points as a teacher types them: a half point, a total above the maximum.
    QTest::newRow("classic points")
        << classicExam({"60", "40"}, {{"33,3333333333333"}, {"66,6666666666667"}, {"60", "41"},
                                      {"64,5"}, {"33,3333333333333"}})
        << QStringList{"101/1", "66,67/1", "64,5/1", "33,33/2"};
}

void StatisticsTest::refreshCountsEveryScore()
{
    QFETCH(Sınav, exam);
    QFETCH(QStringList, rows);
    Tables t;
    const SınavSonucu r = t.show(exam);
    QCOMPARE(tableRows(t.table), rows);
    QStringList chart;
    for (const DağılımSütunu &b : r.dağılım)
        chart.prepend(b.puan + "/" + QString::number(b.adet));
    QCOMPARE(chart, rows);
}

void StatisticsTest::refreshCountsStudentsOnly()
{
    // Rows without a number and a student who did not sit the exam count nowhere.
    Sınav s = testExam(10, {});
    s.öğrenciler = {testStudent("", 10, 10), testStudent("1", 4, 10), testStudent("", 9, 10),
                    testStudent("2", 6, 10), testStudent("", 0, 10), testStudent("3", 10, 10)};
    s.öğrenciler.last().girmedi = true;
    Tables t;
    const SınavSonucu r = t.show(s);
    const Sınıfİstatistikleri &k = r.istatistik.kayıt;
    QCOMPARE(k.ÖğrenciSayısı, 2);
    QCOMPARE(k.Ortalama, 50.0);
    QCOMPARE(k.EnYüksekPuan, 60.0);
    QCOMPARE(r.istatistik.girmeyen, 1);
    QCOMPARE(tableRows(t.table), (QStringList{"60/1", "40/1"}));

    // A class without any numbered student: the class size, and no value left from before.
    Sınav none = testExam(10, {});
    none.öğrenciler = {testStudent("", 10, 10)};
    Tables e;
    e.stats.setText(1, 3, "eski");
    QCOMPARE(e.show(none).istatistik.kayıt.ÖğrenciSayısı, 0);
    QCOMPARE(e.stats.text(0, 1), "0");
    QCOMPARE(e.stats.text(1, 3), "");
    QCOMPARE(tableRows(e.table), QStringList());
}

void StatisticsTest::refreshReadsTheExamAsItStands()
{
    // Each refresh is computed from the exam alone: a class that shrinks to one score leaves
    // no row of the longer table behind, and the statistics follow it.
    Tables t;
    Sınav s = testExam(10, {7, 5, 9});
    t.show(s);
    QCOMPARE(tableRows(t.table), (QStringList{"90/1", "70/1", "50/1"}));
    s.öğrenciler = {testStudent("1", 8, 10)};
    t.show(s);
    QCOMPARE(tableRows(t.table), QStringList{"80/1"});
    QCOMPARE(t.stats.text(0, 3), "80,00");
    QCOMPARE(t.stats.text(2, 3), "0");
}

void StatisticsTest::distributionTableWidths_data()
{
    // The windows' tables scroll beyond 7 (test) and 6 (classic) rows.
    QTest::addColumn<int>("narrowRows");
    QTest::addColumn<int>("bins");
    QTest::addColumn<int>("width");
    QTest::newRow("test, seven rows") << 7 << 6 << (2000 - 30) / 2;
    QTest::newRow("test, eight rows") << 7 << 7 << (2000 - 300) / 2;
    QTest::newRow("classic, six rows") << 6 << 5 << (2000 - 30) / 2;
    QTest::newRow("classic, seven rows") << 6 << 6 << (2000 - 300) / 2;
}

void StatisticsTest::distributionTableWidths()
{
    QFETCH(int, narrowRows);
    QFETCH(int, bins);
    QList<DağılımSütunu> dağılım;
    for (int i = 0; i < bins; ++i)
        dağılım.append({QString::number(10 * i), 1});
    Sheet table;
    PuanTablosuHazırla(table);
    DağılımıGöster(table, dağılım, 2000, narrowRows);
    QCOMPARE(table.rows(), bins + 1);
    QTEST(table.colWidth(0), "width");
    QTEST(table.colWidth(1), "width");
}

void StatisticsTest::agreesWithIndependentComputation()
{
    QRandomGenerator rng(20261215);
    Scores scores;
    for (int i = 0; i < 1000; ++i)
        scores.push_back(rng.bounded(10001) / 100.0);
    Sınıfİstatistikleri k = SınıfİstatistikleriHesapla(scores, 50);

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
    k = SınıfİstatistikleriHesapla(scores, 50);
    Scores odd = scores;
    std::sort(odd.begin(), odd.end());
    QCOMPARE(k.Medyan, odd[499]);
}

void StatisticsTest::fullMarksAndHalfAtEveryQuestionCount()
{
    // For every question count a score per question shown with two decimals cannot give:
    // full marks are the maximum exactly (lowest and highest 100, range 0), and half right
    // passes a pass mark of half the maximum.
    for (int n : {3, 6, 7, 30, 32, 33, 99}) {
        const Sınav tam = testExam(n, {n, n, n});
        const Sınıfİstatistikleri k = SonuçlarıHesapla(tam).istatistik.kayıt;
        QVERIFY2(k.EnYüksekPuan == 100 && k.EnDüşükPuan == 100 && k.Ranj == 0,
                 qPrintable(QString::number(n)));
        if (n % 2 == 0) {
            const Sınıfİstatistikleri y = SonuçlarıHesapla(testExam(n, {n / 2})).istatistik.kayıt;
            QVERIFY(y.Ortalama == 50);
            QCOMPARE(y.BaşarılıSayısı, 1);
        }
    }
}

void StatisticsTest::classicAlphaFromThePointsPerQuestion()
{
    // Four students, three questions: question variances 13, 5, 5 (population), totals 24,
    // 16, 8, 4 with variance 59; alpha = 3/2 × (1 − 23/59) = 54/59. An empty cell is 0 points,
    // as in the total; a row without a name or marked "Girmedi" is nobody's.
    Sınav s = classicExam({"10", "10", "10"},
                          {{"10", "8", "6"}, {"6", "6", "4"}, {"4", "2", "2"}, {"", "4", "0"}});
    Öğrenci adsız;
    adsız.no = "9";
    adsız.cevaplar = QStringList{"10", "0", "10"};
    s.öğrenciler << adsız;
    Öğrenci girmedi = s.öğrenciler[0];
    girmedi.no = "10";
    girmedi.girmedi = true;
    s.öğrenciler << girmedi;
    const std::vector<ÖğrenciSonucu> r = HepsiniPuanla(s);
    const Güvenirlik a = CronbachAlfa(s, r);
    QCOMPARE(a.ad, "alfa");
    QCOMPARE(a.n, 4);
    QVERIFY(std::abs(*a.değer - 54.0 / 59) < 1e-12);
    QCOMPARE(GüvenirlikMetni(a), "0,92");
    // Four students are too few to read it: the interpretation says why, and shows "—".
    const SınavSonucu sonuç = SonuçlarıHesapla(s);
    QVERIFY(!sonuç.güvenirlik.değer);
    QCOMPARE(sonuç.güvenirlik.neden, "en az 10 öğrenci olmalı.");
    QCOMPARE(GüvenirlikMetni(sonuç.güvenirlik), "—");
    QVERIFY(sonuç.açıklama.endsWith("Sınavın güvenirliği (Cronbach alfa) hesaplanamadı: en az 10 "
                                    "öğrenci olmalı."));
    // The same four, three times over: twelve students, the same alpha, read in its band.
    Sınav büyük = classicExam({"10", "10", "10"}, {});
    for (int kez = 0; kez < 3; ++kez)
        for (int i = 0; i < 4; ++i) {
            Öğrenci ö = s.öğrenciler[i];
            ö.no = QString::number(100 + 4 * kez + i);
            büyük.öğrenciler << ö;
        }
    const SınavSonucu b = SonuçlarıHesapla(büyük);
    QVERIFY(std::abs(*b.güvenirlik.değer - 54.0 / 59) < 1e-12);
    QVERIFY(b.açıklama.endsWith("Sınavın güvenirliği (Cronbach alfa): 0,92. Güvenirlik yüksek: "
                                "puanlar öğrencileri tutarlı biçimde sıralıyor."));
    // Without a spread, or with one question, there is nothing to read.
    QCOMPARE(CronbachAlfa(classicExam({"10", "10"}, {{"5", "5"}, {"5", "5"}}),
                          HepsiniPuanla(classicExam({"10", "10"}, {{"5", "5"}, {"5", "5"}})))
                 .neden,
             "bütün öğrencilerin toplam puanı aynı.");
    const Sınav tek = classicExam({"10"}, {{"5"}, {"7"}});
    QCOMPARE(CronbachAlfa(tek, HepsiniPuanla(tek)).neden, "en az iki soru olmalı.");
}

void StatisticsTest::testReliabilityOfTheBookletGroups()
{
    // Booklets A (12 students) and B (10) are read, weighted by their students; C (4) is too
    // small to read and stays out.
    QRandomGenerator rng(5);
    Sınav s = exam(SınavTürü::Test);
    for (int k = 0; k < 3; ++k)
        s.anahtarlar[size_t(k)] = QStringList(8, "A");
    const int boy[3] = {12, 10, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < boy[k]; ++i) {
            Öğrenci ö = testStudent(QString("%1%2").arg(k).arg(i), 0, 8);
            ö.grup = QString(QChar('A' + k));
            const int yetenek = int(rng.bounded(100));
            for (QString &c : ö.cevaplar)
                c = int(rng.bounded(100)) < yetenek ? "A" : "B";
            s.öğrenciler << ö;
        }
    const SınavSonucu r = SonuçlarıHesapla(s);
    const double a = *r.gruplar[0]->kalite.test.kr20, b = *r.gruplar[1]->kalite.test.kr20;
    QCOMPARE(r.güvenirlik.ad, "KR-20");
    QCOMPARE(r.güvenirlik.n, 22);
    QVERIFY(std::abs(*r.güvenirlik.değer - (12 * a + 10 * b) / 22) < 1e-12);
    QVERIFY(r.açıklama.contains("Testin güvenirliği (KR-20): " + NumberText::grouped2(*r.güvenirlik.değer)));
    // One group large enough: its KR-20 alone.
    Sınav tek = s;
    tek.öğrenciler.remove(12, 10);
    QCOMPARE(*SonuçlarıHesapla(tek).güvenirlik.değer, a);
    // None: the reason.
    Sınav küçük = s;
    küçük.öğrenciler.remove(0, 22);
    const SınavSonucu k = SonuçlarıHesapla(küçük);
    QVERIFY(!k.güvenirlik.değer);
    QCOMPARE(k.güvenirlik.neden, "her kitapçık grubunda en az 10 öğrenci olmalı.");
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "test_statistics.moc"
