#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/Scoring.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Madde;

namespace {

// A test exam of one booklet: key letters per question, and one answer string per student
// ('.' blank), numbered 100, 101 …; the exam model scores them.
struct Sınıf {
    Sınav sınav;
    Sınıf(const QString &key, const QStringList &öğrenciler, const QString &grup = "A")
    {
        sınav.soruSayısı = int(key.size());
        for (QChar c : key)
            sınav.anahtarlar[size_t(KitapçıkAnahtarı(grup))] << (c == '.' ? QString() : QString(c));
        for (int s = 0; s < öğrenciler.size(); ++s) {
            Öğrenci ö;
            ö.no = QString::number(100 + s);
            ö.grup = grup;
            for (QChar c : öğrenciler[s])
                ö.cevaplar << (c == '.' ? QString() : QString(c));
            sınav.öğrenciler << ö;
        }
    }
    GrupCevapları grup(const QString &harf = "A") const
    {
        return GrupCevaplarıAl(sınav, HepsiniPuanla(sınav), KitapçıkAnahtarı(harf));
    }
    KaliteSonucu hesapla(const QString &harf = "A") const { return KaliteHesapla(grup(harf)); }
};

// Independent computations, from their textbook formulas.
double ortalama(const std::vector<double> &x)
{
    double s = 0;
    for (double v : x)
        s += v;
    return s / x.size();
}

double kovaryans(const std::vector<double> &x, const std::vector<double> &y)
{
    const double mx = ortalama(x), my = ortalama(y);
    double s = 0;
    for (size_t i = 0; i < x.size(); ++i)
        s += (x[i] - mx) * (y[i] - my);
    return s / x.size();
}

std::optional<double> pearson(const std::vector<double> &x, const std::vector<double> &y)
{
    const double vx = kovaryans(x, x), vy = kovaryans(y, y);
    if (vx < 1e-12 || vy < 1e-12)
        return std::nullopt;
    return kovaryans(x, y) / std::sqrt(vx * vy);
}

// Cronbach's alpha from the item covariance matrix; equals KR-20 on 0/1 items.
std::optional<double> alfa(const std::vector<std::vector<double>> &maddeler)
{
    const size_t k = maddeler.size();
    if (k < 2)
        return std::nullopt;
    double toplam = 0, köşegen = 0;
    for (size_t i = 0; i < k; ++i)
        for (size_t j = 0; j < k; ++j) {
            const double c = kovaryans(maddeler[i], maddeler[j]);
            toplam += c;
            if (i == j)
                köşegen += c;
        }
    if (toplam < 1e-12)
        return std::nullopt;
    return double(k) / (k - 1) * (1 - köşegen / toplam);
}

// A seeded class that answers as real classes do: each student right as often as his ability
// (uniform 0–1), otherwise any option or a blank. `doğruAnahtar` is the answer the students
// know; the exam's key is `anahtar`, which may differ from it on purpose.
QStringList üretilmişSınıf(int öğrenci, const QString &doğruAnahtar, quint32 tohum)
{
    QRandomGenerator rng(tohum);
    QStringList out;
    for (int s = 0; s < öğrenci; ++s) {
        const double yetenek = rng.generateDouble();
        QString a;
        for (QChar k : doğruAnahtar)
            a += rng.generateDouble() < yetenek ? k : QChar("ABCDE."[rng.bounded(6)]);
        out << a;
    }
    return out;
}

QString rastgeleAnahtar(int soru, quint32 tohum)
{
    QRandomGenerator rng(tohum);
    QString out;
    for (int q = 0; q < soru; ++q)
        out += QChar('A' + rng.bounded(5));
    return out;
}

QList<int> işaretliSorular(const KaliteSonucu &k, Bayrak b)
{
    QList<int> out;
    for (const MaddeKalitesi &m : k.maddeler)
        if (m.bayraklar.contains(b))
            out << m.soru;
    return out;
}

void yakın(const std::optional<double> &got, const std::optional<double> &want, const char *what,
           double tolerans = 1e-9)
{
    QVERIFY2(got.has_value() == want.has_value(), what);
    if (want)
        QVERIFY2(std::abs(*got - *want) < tolerans,
                 qPrintable(QString("%1: %2 against %3").arg(what).arg(*got).arg(*want)));
}

} // namespace

class ItemQualityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void handWorkedClass();
    void matchesAnIndependentComputation_data();
    void matchesAnIndependentComputation();
    void undefinedValuesAreDashesWithAReason_data();
    void undefinedValuesAreDashesWithAReason();
    void extremeGroupsFollowTheDiscriminationColumn();
    void wrongKeyAndOtherFlags();
    void oddKeysAndAnswers();
    void wrongKeyNeedsStudentsAndStrength_data();
    void wrongKeyNeedsStudentsAndStrength();
    void fixtureQuestionOneIsNotAWrongKey();
    void flagsAllowRoundingNoise();
    void constantQuestionGetsANoteNotAFlag();
    void smallGroupsRaiseNoFlag();
    void semUndefinedBelowZeroReliability();
    void tiedStudentsShareTheExtremeGroups();
    void readingOfKr20ByBand_data();
    void readingOfKr20ByBand();
    void plotIsDrawn();
};

void ItemQualityTest::handWorkedClass()
{
    // Four students, three questions, key ABC. Totals 3, 2, 1, 0: mean 1,5, variance 1,25.
    Sınıf s("ABC", {"ABC", "ABD", "ACD", "BCD"});
    const KaliteSonucu k = s.hesapla();
    QCOMPARE(k.test.n, 4);
    QCOMPARE(k.test.k, 3);
    yakın(k.test.ortalama, 1.5, "mean");
    yakın(k.test.sapma, std::sqrt(1.25), "deviation");
    // p = 3/4, 2/4, 1/4: Σpq = 0,1875 + 0,25 + 0,1875 = 0,625. KR-20 = 3/2 · (1 − 0,625/1,25).
    yakın(k.maddeler[0].p, 0.75, "p1");
    yakın(k.test.kr20, 0.75, "KR-20");
    // KR-21 = 3/2 · (1 − 1,5 · 1,5 / (3 · 1,25)) = 0,6.
    yakın(k.test.kr21, 0.6, "KR-21");
    // Scores 100, 66,67, 33,33, 0 unrounded: deviation √1,25 × 100 / 3, times √0,25.
    yakın(k.test.sem, std::sqrt(1.25) * 100.0 / 3 * 0.5, "SEM");
    QCOMPARE(Değer(k.test.kr20), "0,75");
    // Four students are too few to read: the one line says so in place of the reading.
    QCOMPARE(k.test.yorum, KüçükGrupUyarısı(4));
    // Question 1 (1, 1, 1, 0) against the rest (2, 1, 0, 0): covariance 0,1875, variances
    // 0,1875 and 0,6875.
    yakın(k.maddeler[0].r, 0.1875 / std::sqrt(0.1875 * 0.6875), "r1");
    QCOMPARE(k.maddeler[2].adet[3], 3); // D chosen three times on question 3
    QCOMPARE(k.maddeler[2].adet[2], 1);
    QCOMPARE(k.üstGrup, 1);
    QCOMPARE(k.maddeler[0].üstAdet[0], 1);
    QCOMPARE(k.maddeler[0].altAdet[1], 1);
}

void ItemQualityTest::matchesAnIndependentComputation_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("seed");
    QTest::newRow("class of 30") << 30 << 20 << 1;
    QTest::newRow("class of 7") << 7 << 5 << 2;
    QTest::newRow("school of 400") << 400 << 40 << 3;
}

void ItemQualityTest::matchesAnIndependentComputation()
{
    QFETCH(int, students);
    QFETCH(int, questions);
    QFETCH(int, seed);
    QRandomGenerator rng{quint32(seed)};
    QString key;
    for (int q = 0; q < questions; ++q)
        key += QChar('A' + rng.bounded(5));
    QStringList sheets;
    for (int s = 0; s < students; ++s) {
        // Ability makes the answers correlate, as in a real class.
        const double yetenek = rng.generateDouble();
        QString a;
        for (int q = 0; q < questions; ++q) {
            const double u = rng.generateDouble();
            a += u < yetenek ? key[q] : QChar("ABCDE."[rng.bounded(6)]);
        }
        sheets << a;
    }
    Sınıf s(key, sheets);
    const KaliteSonucu k = s.hesapla();

    std::vector<std::vector<double>> x(static_cast<size_t>(questions),
                                       std::vector<double>(static_cast<size_t>(students)));
    std::vector<double> toplam(static_cast<size_t>(students), 0);
    for (int q = 0; q < questions; ++q)
        for (int i = 0; i < students; ++i) {
            x[size_t(q)][size_t(i)] = sheets[i][q] == key[q];
            toplam[size_t(i)] += x[size_t(q)][size_t(i)];
        }
    yakın(k.test.kr20, alfa(x), "KR-20 against alpha");
    for (int q = 0; q < questions; ++q) {
        std::vector<double> rest(static_cast<size_t>(students));
        for (int i = 0; i < students; ++i)
            rest[size_t(i)] = toplam[size_t(i)] - x[size_t(q)][size_t(i)];
        const MaddeKalitesi &m = k.maddeler[size_t(q)];
        yakın(m.r, pearson(x[size_t(q)], rest), "item-rest r");
        auto diğerleri = x;
        diğerleri.erase(diğerleri.begin() + q);
        yakın(m.kr20Çıkarılırsa, alfa(diğerleri), "KR-20 without the item");
        for (int o = 0; o < seçenekSayısı; ++o) {
            std::vector<double> seçti(static_cast<size_t>(students));
            for (int i = 0; i < students; ++i)
                seçti[size_t(i)] = sheets[i][q] == QChar("ABCDE."[o]);
            yakın(m.seçenekR[size_t(o)], pearson(seçti, rest), "option r");
        }
    }
}

void ItemQualityTest::undefinedValuesAreDashesWithAReason_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("students");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no students") << "AB" << QStringList{}
                                 << "Güvenirlik hesaplanamadı: grupta en az iki öğrenci olmalı.";
    QTest::newRow("group of one") << "AB" << QStringList{"AB"}
                                  << "Güvenirlik hesaplanamadı: grupta en az iki öğrenci olmalı.";
    QTest::newRow("one keyed question") << "A." << QStringList{"AB", "BA"}
                                        << "Güvenirlik hesaplanamadı: en az iki sorunun anahtarı olmalı.";
    QTest::newRow("everyone the same") << "AB" << QStringList{"AB", "AB", "AB"}
                                       << "Güvenirlik hesaplanamadı: bütün öğrencilerin doğru sayısı aynı.";
    QTest::newRow("all blank") << "AB" << QStringList{"..", "..", ".."}
                               << "Güvenirlik hesaplanamadı: bütün öğrencilerin doğru sayısı aynı.";
}

void ItemQualityTest::undefinedValuesAreDashesWithAReason()
{
    QFETCH(QString, key);
    QFETCH(QStringList, students);
    QFETCH(QString, reason);
    Sınıf s(key, students);
    const KaliteSonucu k = s.hesapla();
    QCOMPARE(k.test.yorum, reason);
    QCOMPARE(Değer(k.test.kr20), "—");
    QCOMPARE(Değer(k.test.kr21), "—");
    QCOMPARE(Değer(k.test.sem), "—");
    for (const MaddeKalitesi &m : k.maddeler) {
        QCOMPARE(Değer(m.r), "—"); // a constant item or a constant rest
        QCOMPARE(Değer(m.kr20Çıkarılırsa), "—");
        for (const auto &r : m.seçenekR)
            if (r)
                QVERIFY(std::isfinite(*r));
    }
    if (students.size() == 3 && students[0] == "..") {
        QCOMPARE(k.maddeler[0].adet[boşSeçenek], 3);
        QCOMPARE(Değer(k.maddeler[0].p), "0,00");
    }
}

void ItemQualityTest::extremeGroupsFollowTheDiscriminationColumn()
{
    // Ten students (27 % → 3 in each extreme group), ranked by their scores: nine questions
    // after the two analysed set them. The 3rd and 4th share a score inside the upper group;
    // the first has the lowest score.
    const QStringList analysed{"AA", "AB", "AC", "AD", "A.", "BA", "CA", "DB", "BB", "CC"};
    const int filler[10] = {0, 9, 8, 8, 7, 6, 5, 5, 4, 3};
    QStringList sheets;
    for (int i = 0; i < 10; ++i)
        sheets << analysed[i] + QString(filler[i], 'A') + QString(9 - filler[i], 'B');
    Sınıf s("AA" + QString(9, 'A'), sheets);
    const KaliteSonucu k = s.hesapla();
    QCOMPARE(k.üstGrup, 3);
    // Upper: rows 2, 3, 4 (B, C, D on question 2). Lower: rows 9, 10, 1 (B, C, A).
    QCOMPARE(k.maddeler[1].üstAdet, (std::array<double, seçenekSayısı>{0, 1, 1, 1, 0, 0}));
    QCOMPARE(k.maddeler[1].altAdet, (std::array<double, seçenekSayısı>{1, 1, 1, 0, 0, 0}));

    // The same rows as the item table's discrimination: U − L on the key agrees.
    const MaddeTablosu tablo = MaddeTablosuHesapla(s.grup());
    const double d = (k.maddeler[1].üstAdet[0] - k.maddeler[1].altAdet[0]) / double(k.üstGrup);
    QCOMPARE(NumberText::grouped2(*tablo.maddeler[1].d), NumberText::grouped2(d));

    // A row without a number and a student who did not sit the exam are no students: the
    // group, its size and its 27 % groups are of the others alone (8 → 2 in each).
    s.sınav.öğrenciler[3].no.clear();
    s.sınav.öğrenciler[5].girmedi = true;
    const KaliteSonucu eksik = s.hesapla();
    QCOMPARE(eksik.test.n, 8);
    QCOMPARE(eksik.üstGrup, 2);
    // Upper: rows 2, 3 (B, C). Lower: rows 10, 1 (C, A).
    QCOMPARE(eksik.maddeler[1].üstAdet, (std::array<double, seçenekSayısı>{0, 1, 1, 0, 0, 0}));
    QCOMPARE(eksik.maddeler[1].altAdet, (std::array<double, seçenekSayısı>{1, 0, 1, 0, 0, 0}));
    QCOMPARE(eksik.maddeler[1].adet[3], 0); // row 4's D is counted nowhere
    QCOMPARE(eksik.maddeler[1].adet[0], 2); // nor row 6's A
    QCOMPARE(MaddeTablosuHesapla(s.grup()).n, 8);
}

void ItemQualityTest::wrongKeyAndOtherFlags()
{
    // Question 2's key says A, but the strong students answer B: the key is likely wrong.
    // Question 3 is answered right by the weak students: it works backwards.
    QStringList sheets;
    sheets << "AAAAC";
    for (int i = 0; i < 8; ++i)
        sheets << "ABBAA"; // strong
    for (int i = 0; i < 8; ++i)
        sheets << "BAABB"; // weak
    Sınıf s("AAAAA", sheets);
    const KaliteSonucu k = s.hesapla();
    QCOMPARE(k.üstGrup, 5);
    const MaddeKalitesi &q2 = k.maddeler[1];
    QVERIFY(q2.bayraklar.contains(Bayrak::YanlisAnahtar));
    const int i = int(q2.bayraklar.indexOf(Bayrak::YanlisAnahtar));
    // The upper group is the first student and four places shared by the eight strong ones
    // tied on their score: 8 × ½ of them chose B.
    QCOMPARE(q2.nedenler[i], QString("B seçeneğini seçen 8 öğrencinin testin geri kalanındaki başarısı "
                                     "anahtarı (A) seçenlerinkinden belirgin biçimde yüksek (r = %1, "
                                     "anahtarın r = %2); üst gruptan 4 öğrenci B seçeneğini, 1 öğrenci "
                                     "anahtarı seçti.")
                                 .arg(Değer(q2.seçenekR[1]), Değer(q2.seçenekR[0])));
    QCOMPARE(BayrakRengi(q2), QColor(255, 190, 190));
    const MaddeKalitesi &q3 = k.maddeler[2];
    QVERIFY(q3.bayraklar.contains(Bayrak::TersCalisiyor));
    QVERIFY(*q3.r <= -AnlamlıKorelasyon(17));
    // D and E are no option of this exam (nobody chose them anywhere); C is, but nobody chose it
    // on question 1.
    const MaddeKalitesi &q1 = k.maddeler[0];
    QVERIFY(q1.bayraklar.contains(Bayrak::CalismayanCeldirici));
    QCOMPARE(q1.nedenler.last(), "C seçeneğini kimse seçmedi.");
    QVERIFY(!k.kullanılanSeçenek[3] && !k.kullanılanSeçenek[4]);
    // Flags lower reliability where removing the question raises KR-20 by a difference that
    // shows, on a question with enough students on both sides.
    for (const MaddeKalitesi &m : k.maddeler) {
        const int doğru = int(std::lround(*m.p * k.test.n));
        QCOMPARE(m.bayraklar.contains(Bayrak::GuvenirligiDusuruyor),
                 m.kr20Çıkarılırsa && k.test.kr20 &&
                     *m.kr20Çıkarılırsa >= *k.test.kr20 + anlamlıKR20Artışı &&
                     doğru >= kanıtEnAz && k.test.n - doğru >= kanıtEnAz);
    }
}

void ItemQualityTest::wrongKeyNeedsStudentsAndStrength_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<bool>("planted");
    QTest::addColumn<int>("caughtAtLeast"); // of 40 seeded classes
    // A wrong key planted on question 1 is caught in most classes, as often as 15 or 32
    // students can show it (a class of 15 sometimes answers too unevenly to tell); no other
    // question is ever flagged, and with the right keys no question of any class is.
    QTest::newRow("class of 15, wrong key on question 1") << 15 << true << 30;
    QTest::newRow("class of 32, wrong key on question 1") << 32 << true << 36;
    QTest::newRow("class of 15, every key right") << 15 << false << 0;
    QTest::newRow("class of 32, every key right") << 32 << false << 0;
}

void ItemQualityTest::wrongKeyNeedsStudentsAndStrength()
{
    QFETCH(int, students);
    QFETCH(bool, planted);
    QFETCH(int, caughtAtLeast);
    int yakalanan = 0;
    for (quint32 tohum = 1; tohum <= 40; ++tohum) {
        const QString doğru = rastgeleAnahtar(20, tohum);
        QString anahtar = doğru;
        if (planted)
            anahtar[0] = QChar('A' + (doğru[0].unicode() - 'A' + 1) % 5);
        const KaliteSonucu k = Sınıf(anahtar, üretilmişSınıf(students, doğru, 1000 + tohum)).hesapla();
        const QList<int> işaretli = işaretliSorular(k, Bayrak::YanlisAnahtar);
        QStringList adlar;
        for (int q : işaretli)
            adlar << QString::number(q);
        QVERIFY2(işaretli.isEmpty() || (işaretli == QList<int>{1} && planted),
                 qPrintable(QString("seed %1: flagged %2").arg(tohum).arg(adlar.join(", "))));
        yakalanan += !işaretli.isEmpty();
    }
    qInfo("caught in %d of 40", yakalanan);
    QVERIFY2(planted ? yakalanan >= caughtAtLeast : yakalanan == 0,
             qPrintable(QString("caught in %1 of 40").arg(yakalanan)));
    // The first seeded class of each size is one where the key is caught.
    if (planted) {
        const QString doğru = rastgeleAnahtar(20, 2);
        QString anahtar = doğru;
        anahtar[0] = QChar('A' + (doğru[0].unicode() - 'A' + 1) % 5);
        QVERIFY(Sınıf(anahtar, üretilmişSınıf(students, doğru, 1002)).hesapla().maddeler[0].bayraklar.contains(
            Bayrak::YanlisAnahtar));
    }

    // Question 20 answered right by 30 of 32 (p = 0,94), the two others being the class's
    // best: their option correlates above the key's, but two students say little.
    const QString doğru = rastgeleAnahtar(20, 7);
    QStringList sınıf = üretilmişSınıf(32, doğru, 77);
    for (QString &a : sınıf)
        a[19] = doğru[19];
    QList<int> sıra(32);
    std::iota(sıra.begin(), sıra.end(), 0);
    std::sort(sıra.begin(), sıra.end(), [&](int a, int b) {
        auto sayı = [&](int i) {
            int n = 0;
            for (int q = 0; q < 19; ++q)
                n += sınıf[i][q] == doğru[q];
            return n;
        };
        return sayı(a) > sayı(b);
    });
    const QChar başka('A' + (doğru[19].unicode() - 'A' + 2) % 5);
    sınıf[sıra[0]][19] = başka;
    sınıf[sıra[1]][19] = başka;
    const KaliteSonucu k = Sınıf(doğru, sınıf).hesapla();
    const MaddeKalitesi &m = k.maddeler[19];
    QCOMPARE(NumberText::grouped2(*m.p), QString("0,94"));
    QVERIFY(*m.seçenekR[size_t(başka.unicode() - 'A')] > *m.seçenekR[size_t(doğru[19].unicode() - 'A')]);
    QVERIFY(!m.bayraklar.contains(Bayrak::YanlisAnahtar));
    QVERIFY(!m.bayraklar.contains(Bayrak::TersCalisiyor)); // two wrong answers are no evidence either
}

void ItemQualityTest::fixtureQuestionOneIsNotAWrongKey()
{
    // The shared school file's 9A: question 1 of booklet A (key B, D = 0,50) was flagged
    // because one student chose C.
    TestSınavı e;
    QString hata;
    OptikDüzen düzen;
    TAyOku(QStringLiteral(PUSULA_TEST_DATA "/optik/TAy.ayr"), düzen);
    QVERIFY2(e.AnahtarıOku(QStringLiteral(PUSULA_TEST_DATA "/optik/cevap-anahtari-20.txt"), &hata),
             qPrintable(hata));
    QVERIFY2(e.CevaplarıOku(QStringLiteral(PUSULA_TEST_DATA "/optik/optik-uc-sinif.txt"), düzen, "9A",
                            &hata),
             qPrintable(hata));
    e.Hesapla();
    const GrupAnalizi *a = e.sonuç().grup("A");
    QVERIFY(a);
    QCOMPARE(a->kalite.test.n, 15);
    const MaddeKalitesi &q1 = a->kalite.maddeler[0];
    QCOMPARE(q1.anahtar, "B");
    QCOMPARE(q1.adet[2], 1); // the one student who chose C
    QCOMPARE(a->tablo.maddeler[0].ayırtSınıfı, "Ayırt ediciliği oldukça iyi madde");
    QVERIFY(!q1.bayraklar.contains(Bayrak::YanlisAnahtar));
}

void ItemQualityTest::flagsAllowRoundingNoise()
{
    // Six students whose KR-20 is exactly 0: its sums give −3·10⁻¹⁶, and 2·10⁻¹⁵ without
    // question 4, which was read as a rise. It is 0, and nothing is flagged.
    const KaliteSonucu k =
        Sınıf("AAAA", {"BABB", "ABAB", "AAAA", "BBAA", "AAAB", "AABB"}).hesapla();
    QCOMPARE(*k.test.kr20, 0.0);
    QCOMPARE(Değer(k.test.kr20), "0,00");
    for (const MaddeKalitesi &m : k.maddeler)
        QVERIFY2(m.bayraklar.isEmpty(), qPrintable(UyarıMetni(m)));
    // Twelve students: the key and a distractor chosen by students of the same rest scores,
    // so their correlations are equal; the upper group's order once made the distractor look
    // preferred. No option stands above the key.
    QStringList iki;
    for (const char *ilk : {"A", "B"})
        for (const char *geri : {"AAAA", "AAAA", "BBBB", "BBBB", "BBBB"})
            iki << QString(ilk) + geri;
    iki << "CAABB" << "CAABB";
    const KaliteSonucu e = Sınıf("AAAAA", iki).hesapla();
    QCOMPARE(e.maddeler[0].adet[1], 5);
    QVERIFY(std::abs(*e.maddeler[0].seçenekR[0] - *e.maddeler[0].seçenekR[1]) < 1e-12);
    QVERIFY(!e.maddeler[0].bayraklar.contains(Bayrak::YanlisAnahtar));
}

void ItemQualityTest::constantQuestionGetsANoteNotAFlag()
{
    // Question 1: everybody right; question 2: nobody right. Removing either raises KR-20
    // through k ÷ (k − 1) alone, which says nothing against them.
    const QString doğru = rastgeleAnahtar(20, 3);
    QStringList sınıf = üretilmişSınıf(25, doğru, 33);
    for (QString &a : sınıf) {
        a[0] = doğru[0];
        a[1] = QChar('A' + (doğru[1].unicode() - 'A' + 1) % 5);
    }
    const KaliteSonucu k = Sınıf(doğru, sınıf).hesapla();
    QVERIFY(*k.maddeler[0].kr20Çıkarılırsa > *k.test.kr20);
    QCOMPARE(k.maddeler[0].not_, "Herkes doğru yanıtladı: ayırt etmiyor");
    QCOMPARE(k.maddeler[1].not_, "Kimse doğru yanıtlamadı: ayırt etmiyor");
    for (int q : {0, 1}) {
        QVERIFY(!k.maddeler[size_t(q)].bayraklar.contains(Bayrak::GuvenirligiDusuruyor));
        QVERIFY(UyarıMetni(k.maddeler[size_t(q)]).startsWith(k.maddeler[size_t(q)].not_));
    }
    // A question without a key is no item: its note says so, and it has no values or flags.
    const KaliteSonucu a = Sınıf("A.B", {"AAB", "BCB", "AAA"}).hesapla();
    QCOMPARE(a.maddeler[1].not_, "Anahtarı yok");
    QCOMPARE(UyarıMetni(a.maddeler[1]), "Anahtarı yok");
    QCOMPARE(a.test.k, 2);
}

void ItemQualityTest::smallGroupsRaiseNoFlag()
{
    // The wrong key of the class of 17 above, in a group of 9: one line says the group is too
    // small, and no statistic raises a flag; a key outside A–E is still told.
    QStringList sheets{"AAAAC"};
    for (int i = 0; i < 4; ++i)
        sheets << "ABBAA" << "BAABB";
    const KaliteSonucu k = Sınıf("AAAAZ", sheets).hesapla();
    QCOMPARE(k.test.yorum, "Bu grupta 9 öğrenci var: madde istatistikleri güvenilir değildir.");
    QCOMPARE(KüçükGrupUyarısı(9), k.test.yorum);
    QCOMPARE(KüçükGrupUyarısı(10), "");
    QCOMPARE(KüçükGrupUyarısı(0), "");
    for (const MaddeKalitesi &m : k.maddeler)
        QCOMPARE(m.bayraklar, m.soru == 5 ? QList<Bayrak>{Bayrak::AnahtarHarfDisi} : QList<Bayrak>{});
    // One more student and the same answers are read.
    sheets << "ABBAA";
    QVERIFY(Sınıf("AAAAA", sheets).hesapla().maddeler[1].bayraklar.contains(Bayrak::YanlisAnahtar));
}

void ItemQualityTest::semUndefinedBelowZeroReliability()
{
    // Right answers that disagree: KR-20 below 0 would put the error above the spread.
    QStringList sheets{"AA", "BB"};
    for (int i = 0; i < 5; ++i)
        sheets << "AB" << "BA";
    const KaliteSonucu k = Sınıf("AA", sheets).hesapla();
    QCOMPARE(*k.test.kr20, -4.0); // 2 × (1 − 0,5 ÷ (2/12))
    QVERIFY(!k.test.sem);
    QCOMPARE(SEMMetni(k.test), "— (KR-20 sıfırdan küçük olduğundan tanımsız)");
    // At 0 and above it is the spread of the scores × √(1 − KR-20).
    const KaliteSonucu s = Sınıf("ABC", {"ABC", "ABD", "ACD", "BCD"}).hesapla();
    QCOMPARE(SEMMetni(s.test), Değer(s.test.sem) + " puan");
}

void ItemQualityTest::tiedStudentsShareTheExtremeGroups()
{
    // Ten students, one right answer each: all tied. Whatever the order of the lines, the
    // 27 % groups are three tenths of every student, and D is 0.
    QStringList sheets;
    for (int i = 0; i < 10; ++i)
        sheets << (i < 5 ? "AB" : "BA");
    QStringList ters = sheets;
    std::reverse(ters.begin(), ters.end());
    for (const QStringList &sıra : {sheets, ters}) {
        const Sınıf s("AA", sıra);
        const KaliteSonucu k = s.hesapla();
        QCOMPARE(k.üstGrup, 3);
        QCOMPARE(k.maddeler[0].üstAdet[0], 1.5); // 5 × 3/10
        QCOMPARE(k.maddeler[0].altAdet[0], 1.5);
        QCOMPARE(SeçenekAdetMetni(k.maddeler[0].üstAdet[0]), "1,5");
        const MaddeTablosu t = MaddeTablosuHesapla(s.grup());
        QCOMPARE(*t.maddeler[0].d, 0.0);
    }
}

void ItemQualityTest::oddKeysAndAnswers()
{
    // A key beyond E, a question without a key, answers the key does not know ("x", "F").
    Sınıf s("AF.", {"AFA", "xFB", "ABC", "B.D"});
    const KaliteSonucu k = s.hesapla();
    QCOMPARE(k.test.k, 2);
    QVERIFY(k.maddeler[1].bayraklar.contains(Bayrak::AnahtarHarfDisi));
    QVERIFY(!k.maddeler[2].anahtarlı);
    QCOMPARE(Değer(k.maddeler[2].p), "—");
    QVERIFY(k.maddeler[2].bayraklar.isEmpty());
    // "x" is no option's: the options of question 1 count three of the four.
    int sayılan = 0;
    for (int c : k.maddeler[0].adet)
        sayılan += c;
    QCOMPARE(sayılan, 3);
    // A booklet outside A–D is scored with A's key and analysed in A's group; a booklet
    // without students and keys has nothing to analyse.
    const Sınıf z("AF.", {"AFA", "xFB", "ABC", "B.D"}, "Z");
    QCOMPARE(z.hesapla("A"), k);
    const KaliteSonucu b = z.hesapla("B");
    QCOMPARE(b.test.n, 0);
    QCOMPARE(b.test.k, 0);
}

void ItemQualityTest::readingOfKr20ByBand_data()
{
    QTest::addColumn<double>("kr20");
    QTest::addColumn<QString>("starts");
    QTest::newRow("0,85") << 0.85 << "Güvenirlik yüksek";
    QTest::newRow("0,80") << 0.80 << "Güvenirlik yüksek";
    QTest::newRow("0,79") << 0.79 << "Güvenirlik yeterli";
    QTest::newRow("0,50") << 0.50 << "Güvenirlik orta";
    QTest::newRow("0,49") << 0.49 << "Güvenirlik düşük";
    QTest::newRow("-0,30") << -0.30 << "Güvenirlik düşük";
}

void ItemQualityTest::readingOfKr20ByBand()
{
    QFETCH(double, kr20);
    QFETCH(QString, starts);
    QVERIFY2(KR20Yorumu(kr20).startsWith(starts), qPrintable(KR20Yorumu(kr20)));
}

void ItemQualityTest::plotIsDrawn()
{
    Sınıf s("AB", {"AB", "AA", "BB", "CA", "AB", "BA"});
    const KaliteSonucu k = s.hesapla();
    const QImage img = ÇeldiriciGrafiği(k.maddeler[0], k.kullanılanSeçenek, QSize(600, 300));
    QCOMPARE(img.size(), QSize(600, 300));
    // Something besides the white background: the axes and lines.
    int boyalı = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            boyalı += img.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(boyalı > 100);
    // Too small a picture is left white, never drawn outside itself.
    QVERIFY(!ÇeldiriciGrafiği(k.maddeler[0], k.kullanılanSeçenek, QSize(10, 10)).isNull());
}

QTEST_MAIN(ItemQualityTest)
#include "test_itemquality.moc"
