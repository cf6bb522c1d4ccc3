// The question map: the whole class analysed as one group in booklet A's order, maps that
// cannot be used and why, keys that differ under the map, learning outcomes against a class
// worked by hand, and the exam file that keeps the map.
#include "analysis/Analysis.h"
#include "analysis/Outcomes.h"
#include "core/ExamFile.h"
#include "export/Export.h"
#include "export/Json.h"
#include "import/QuestionMapFile.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/ExamFileModel.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Madde;

using HaritaSatırları = QList<std::array<int, 4>>;

namespace {

const QString harfler = QStringLiteral("ABCDE");

// A class that sat one exam of `k` questions printed as four booklets, each a permutation of
// booklet A's questions (the keys follow the questions). Every student's answers are drawn in
// A's order, then written in his booklet's order. The totals are chosen so that no equal
// totals straddle either 27 % boundary: the upper and lower groups are the same however ties
// are broken.
struct DörtKitapçık {
    int k = 12;
    Sınav sınav;                          // four booklets and their map
    Sınav tekGrup;                        // the same answers in A's order, all in booklet A
    std::array<std::vector<int>, 4> yer;  // booklet b: where A's question q stands (1-based)
    std::vector<QStringList> cevaplarA;   // per student, in A's order

    explicit DörtKitapçık(quint32 tohum, int öğrenciSayısı = 40)
    {
        QRandomGenerator rng(tohum);
        QStringList anahtarA;
        for (int q = 0; q < k; ++q)
            anahtarA << QString(harfler[int(rng.bounded(5))]);
        for (int b = 0; b < 4; ++b) {
            std::vector<int> p(static_cast<size_t>(k));
            std::iota(p.begin(), p.end(), 1);
            if (b > 0)
                std::shuffle(p.begin(), p.end(), std::mt19937(tohum + b));
            yer[size_t(b)] = p;
        }
        sınav.soruSayısı = tekGrup.soruSayısı = k;
        for (int b = 0; b < 4; ++b) {
            QStringList a(k);
            for (int q = 0; q < k; ++q)
                a[yer[size_t(b)][size_t(q)] - 1] = anahtarA[q];
            sınav.anahtarlar[size_t(b)] = a;
        }
        tekGrup.anahtarlar[0] = anahtarA;
        for (int q = 0; q < k; ++q)
            sınav.harita.sorular.append({{yer[0][size_t(q)], yer[1][size_t(q)], yer[2][size_t(q)],
                                          yer[3][size_t(q)]},
                                         QString()});
        // Totals: an upper 27 % of 9–12 right, a lower one of 0–3, the rest 4–8.
        const int üst = ÜstGrupSayısı(öğrenciSayısı);
        std::vector<int> toplamlar;
        for (int i = 0; i < öğrenciSayısı; ++i)
            toplamlar.push_back(i < üst ? 9 + int(rng.bounded(4))
                                : i >= öğrenciSayısı - üst ? int(rng.bounded(4))
                                                            : 4 + int(rng.bounded(5)));
        std::shuffle(toplamlar.begin(), toplamlar.end(), std::mt19937(tohum));
        for (int i = 0; i < öğrenciSayısı; ++i) {
            std::vector<int> sorular(static_cast<size_t>(k));
            std::iota(sorular.begin(), sorular.end(), 0);
            std::shuffle(sorular.begin(), sorular.end(), std::mt19937(tohum * 31 + i));
            QStringList a(k);
            for (int j = 0; j < k; ++j) {
                const int q = sorular[size_t(j)];
                if (j < toplamlar[size_t(i)]) {
                    a[q] = anahtarA[q];
                } else {
                    // A wrong answer, or a blank now and then.
                    const int r = int(rng.bounded(6));
                    const QString c = r == 5 ? QString() : QString(harfler[r]);
                    a[q] = c == anahtarA[q] ? QString() : c;
                }
            }
            cevaplarA.push_back(a);
            const int b = i % 4;
            QStringList yazılan(k);
            for (int q = 0; q < k; ++q)
                yazılan[yer[size_t(b)][size_t(q)] - 1] = a[q];
            Öğrenci ö{QString::number(100 + i), "9A", QString("Öğrenci %1").arg(i),
                      KitapçıkHarfi(b), yazılan, false};
            sınav.öğrenciler << ö;
            Öğrenci tek = ö;
            tek.grup = "A";
            tek.cevaplar = a;
            tekGrup.öğrenciler << tek;
        }
    }
};

// Independent computations from the textbook formulas (population moments).
double ortalama(const std::vector<double> &x)
{
    return std::accumulate(x.begin(), x.end(), 0.0) / double(x.size());
}

double kovaryans(const std::vector<double> &x, const std::vector<double> &y)
{
    const double mx = ortalama(x), my = ortalama(y);
    double s = 0;
    for (size_t i = 0; i < x.size(); ++i)
        s += (x[i] - mx) * (y[i] - my);
    return s / double(x.size());
}

struct Bağımsız {
    std::vector<double> p, d, r;
    double kr20 = 0;
};

// p = right / N; D = (U − L) / n over the 27 % groups by total right; r between the item
// and the rest of the test; KR-20 = k/(k−1) (1 − Σpq / σ²).
Bağımsız bağımsızHesapla(const std::vector<QStringList> &cevaplar, const QStringList &anahtar)
{
    const size_t n = cevaplar.size(), k = size_t(anahtar.size());
    std::vector<std::vector<double>> x(k, std::vector<double>(n));
    std::vector<double> toplam(n, 0);
    for (size_t s = 0; s < n; ++s)
        for (size_t q = 0; q < k; ++q) {
            x[q][s] = !cevaplar[s][int(q)].isEmpty() && cevaplar[s][int(q)] == anahtar[int(q)];
            toplam[s] += x[q][s];
        }
    std::vector<size_t> sıra(n);
    std::iota(sıra.begin(), sıra.end(), 0);
    std::stable_sort(sıra.begin(), sıra.end(), [&](size_t a, size_t b) { return toplam[a] > toplam[b]; });
    const int üst = int(std::lround(0.27 * double(n))); // no half at these sizes
    Bağımsız out;
    double pq = 0;
    for (size_t q = 0; q < k; ++q) {
        const double p = ortalama(x[q]);
        out.p.push_back(p);
        pq += p * (1 - p);
        double u = 0, l = 0;
        for (int i = 0; i < üst; ++i) {
            u += x[q][sıra[size_t(i)]];
            l += x[q][sıra[n - 1 - size_t(i)]];
        }
        out.d.push_back((u - l) / üst);
        std::vector<double> kalan(n);
        for (size_t s = 0; s < n; ++s)
            kalan[s] = toplam[s] - x[q][s];
        out.r.push_back(kovaryans(x[q], kalan) / std::sqrt(kovaryans(x[q], x[q]) * kovaryans(kalan, kalan)));
    }
    out.kr20 = double(k) / double(k - 1) * (1 - pq / kovaryans(toplam, toplam));
    return out;
}

Sınav küçükSınav(const QString &anahtar, const QList<std::array<int, 2>> &harita,
                 const QStringList &kazanımlar)
{
    Sınav s;
    s.soruSayısı = int(anahtar.size());
    for (QChar c : anahtar)
        s.anahtarlar[0] << QString(c);
    s.anahtarlar[1] = QStringList(s.soruSayısı);
    for (int q = 0; q < harita.size(); ++q) {
        s.harita.sorular.append({{harita[q][0], harita[q][1], 0, 0}, kazanımlar.value(q)});
        if (harita[q][1] > 0)
            s.anahtarlar[1][harita[q][1] - 1] = s.anahtarlar[0][harita[q][0] - 1];
    }
    return s;
}

void öğrenciEkle(Sınav &s, const QString &grup, const QString &cevaplar)
{
    Öğrenci ö;
    ö.no = QString::number(s.öğrenciler.size() + 1);
    ö.ad = "Öğrenci";
    ö.grup = grup;
    for (QChar c : cevaplar)
        ö.cevaplar << (c == '.' ? QString() : QString(c));
    s.öğrenciler << ö;
}

QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/map/") + ad;
}

} // namespace

class QuestionMapTest : public QObject
{
    Q_OBJECT
private slots:
    void outcomeCodes_data();
    void outcomeCodes();
    void wholeClassEqualsOneGroupInAsOrder_data();
    void wholeClassEqualsOneGroupInAsOrder();
    void mapsThatCannotBeUsed_data();
    void mapsThatCannotBeUsed();
    void differingKeysPoolRightAndWrongOnly();
    void outcomesOfAHandWorkedClass();
    void classicOutcomesFromPoints();
    void mapFiles_data();
    void mapFiles();
    void mapFileProblemsNameTheFilesCell_data();
    void mapFileProblemsNameTheFilesCell();
    void examFileKeepsTheMap();
    void versionOneExamFileOpensUnchanged();
    void jsonAndExports();
};

void QuestionMapTest::outcomeCodes_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("kod");
    QTest::newRow("code and text") << "F.9.1.2.1 Fiziğin doğasını açıklar." << "F.9.1.2.1";
    QTest::newRow("dot after the code") << "F.9.1.2.1. Fiziğin doğasını açıklar." << "F.9.1.2.1";
    QTest::newRow("no space after its dot") << "M.8.1.1.1.Çarpanlar" << "M.8.1.1.1";
    QTest::newRow("code alone") << "T.7.3.5" << "T.7.3.5";
    QTest::newRow("numbers alone") << "9.1.2.1 Kuvvet" << "9.1.2.1";
    QTest::newRow("longer letters") << "Biy.9.1.1.1 Hücre" << "Biy.9.1.1.1";
    QTest::newRow("leading blanks") << "   F.10.2.1 Elektrik" << "F.10.2.1";
    QTest::newRow("colon after the code") << "F.9.1.2: Ölçme" << "F.9.1.2";
    QTest::newRow("text without a code") << "Kuvvet ve hareket" << "";
    QTest::newRow("one number is no code") << "9 Kuvvet" << "";
    QTest::newRow("letters glued to numbers") << "F.9.1x Kuvvet" << "";
    QTest::newRow("empty") << "" << "";
}

void QuestionMapTest::outcomeCodes()
{
    QFETCH(QString, metin);
    QFETCH(QString, kod);
    QCOMPARE(KazanımKodu(metin), kod);
}

void QuestionMapTest::wholeClassEqualsOneGroupInAsOrder_data()
{
    QTest::addColumn<quint32>("tohum");
    QTest::addColumn<int>("öğrenci");
    QTest::addColumn<bool>("harfOlmayanAnahtar");
    QTest::newRow("40 students") << 7u << 40 << false;
    QTest::newRow("60 students") << 11u << 60 << false;
    QTest::newRow("another draw") << 2026u << 40 << false;
    QTest::newRow("a key that is no option") << 5u << 40 << true;
}

// Four booklets that are permutations of one exam: the whole class's p, D, r and KR-20 are
// those of the same answers written in A's order as one group.
void QuestionMapTest::wholeClassEqualsOneGroupInAsOrder()
{
    QFETCH(quint32, tohum);
    QFETCH(int, öğrenci);
    QFETCH(bool, harfOlmayanAnahtar);
    DörtKitapçık d(tohum, öğrenci);
    if (harfOlmayanAnahtar) {
        // Question 5's key is "X" (as an optical reader may mark it), and those who were right
        // marked "X": still right, every total as it was.
        const QString eski = d.tekGrup.anahtarlar[0][4];
        for (int b = 0; b < 4; ++b)
            d.sınav.anahtarlar[size_t(b)][d.yer[size_t(b)][4] - 1] = "X";
        d.tekGrup.anahtarlar[0][4] = "X";
        for (int i = 0; i < öğrenci; ++i) {
            if (d.cevaplarA[size_t(i)][4] != eski)
                continue;
            d.cevaplarA[size_t(i)][4] = "X";
            d.tekGrup.öğrenciler[i].cevaplar[4] = "X";
            d.sınav.öğrenciler[i].cevaplar[d.yer[size_t(i % 4)][4] - 1] = "X";
        }
    }
    QVERIFY(HaritaKullanılır(d.sınav));
    QVERIFY(TümKitapçıklarVar(d.sınav));
    const SınavSonucu r = SonuçlarıHesapla(d.sınav);
    QVERIFY(r.tümKitapçıklar);
    for (int b = 0; b < 4; ++b)
        QCOMPARE(r.gruplar[size_t(b)]->tablo.n, öğrenci / 4);
    const GrupAnalizi &tüm = *r.tümKitapçıklar;
    QCOMPARE(tüm.tablo.grup, TümKitapçıklarAdı());
    QCOMPARE(tüm.tablo.n, öğrenci);
    QCOMPARE(tüm.kalite.test.n, öğrenci);

    const Bağımsız b = bağımsızHesapla(d.cevaplarA, d.tekGrup.anahtarlar[0]);
    for (int q = 0; q < d.k; ++q) {
        const MaddeSatırı &m = tüm.tablo.maddeler[size_t(q)];
        const MaddeKalitesi &mk = tüm.kalite.maddeler[size_t(q)];
        QCOMPARE(m.soru, q + 1);
        QCOMPARE(m.anahtar, d.tekGrup.anahtarlar[0][q]);
        QVERIFY(!m.seçeneklerAyrı);
        QVERIFY(m.d && mk.r);
        // The table counts right answers by option: a key that is no option has none.
        if (SeçenekNumarası(m.anahtar) >= 0)
            QVERIFY2(std::abs(*m.p - b.p[size_t(q)]) < 1e-12, qPrintable(QString::number(q + 1)));
        else
            QCOMPARE(*m.p, 0.0);
        QVERIFY2(std::abs(*m.d - b.d[size_t(q)]) < 1e-12, qPrintable(QString::number(q + 1)));
        QVERIFY2(std::abs(*mk.r - b.r[size_t(q)]) < 1e-9, qPrintable(QString::number(q + 1)));
    }
    QVERIFY(tüm.kalite.test.kr20);
    QVERIFY(std::abs(*tüm.kalite.test.kr20 - b.kr20) < 1e-9);

    // And the engine itself on the one group gives the same tables, cell for cell.
    const SınavSonucu tek = SonuçlarıHesapla(d.tekGrup);
    QVERIFY(tek.gruplar[0]);
    MaddeTablosu tablo = tüm.tablo;
    tablo.grup = "A";
    QVERIFY(tablo == tek.gruplar[0]->tablo);
    KaliteSonucu kalite = tüm.kalite;
    kalite.grup = "A";
    QVERIFY(kalite == tek.gruplar[0]->kalite);
    // With the whole class read, the interpretation reads its table.
    QCOMPARE(r.açıklama, tek.açıklama);
}

void QuestionMapTest::mapsThatCannotBeUsed_data()
{
    QTest::addColumn<HaritaSatırları>("harita");
    QTest::addColumn<int>("soruSayısı");
    QTest::addColumn<int>("satır");
    QTest::addColumn<int>("sütun");
    QTest::addColumn<QString>("metin");
    QTest::newRow("a number used twice")
        << HaritaSatırları{{1, 2, 0, 0}, {2, 3, 0, 0}, {3, 2, 0, 0}, {4, 1, 0, 0}} << 4 << 2 << 1
        << "B sütunu, 3. soru: 2 numarası iki kez yazılmış (1. soruda da var).";
    QTest::newRow("the number it leaves out")
        << HaritaSatırları{{1, 2, 0, 0}, {2, 3, 0, 0}, {3, 2, 0, 0}, {4, 1, 0, 0}} << 4 << -1 << 1
        << "B sütunu: 4 numaralı soru bu sütunda hiç yok.";
    QTest::newRow("a cell left empty")
        << HaritaSatırları{{1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 0, 0}, {4, 0, 4, 0}} << 4 << 2 << 2
        << "C sütunu, 3. soru: boş. C kitapçığının sütunu kullanıldığına göre her sorunun o "
           "kitapçıktaki numarası yazılmalı.";
    QTest::newRow("a number beyond the exam")
        << HaritaSatırları{{1, 0, 0, 4}, {2, 0, 0, 5}, {3, 0, 0, 1}, {4, 0, 0, 2}} << 4 << 1 << 3
        << "D sütunu, 2. soru: 5 numaralı soru yok; sınavda 4 soru var.";
    QTest::newRow("a map of another length")
        << HaritaSatırları{{1, 2, 0, 0}, {2, 1, 0, 0}} << 3 << -1 << -1
        << "Soru haritasında 2 soru var, sınavda 3 soru var. Haritanın her satırı sınavın bir "
           "sorusu olmalı.";
}

// A map that cannot be used is refused, and the cell where it fails is named.
void QuestionMapTest::mapsThatCannotBeUsed()
{
    QFETCH(HaritaSatırları, harita);
    QFETCH(int, soruSayısı);
    QFETCH(int, satır);
    QFETCH(int, sütun);
    QFETCH(QString, metin);
    Sınav s;
    s.soruSayısı = soruSayısı;
    for (int b = 0; b < 4; ++b)
        s.anahtarlar[size_t(b)] = QStringList(soruSayısı, "A");
    for (const auto &h : harita)
        s.harita.sorular.append({h, QString()});
    öğrenciEkle(s, "B", QString(soruSayısı, 'A'));
    const QList<HaritaSorunu> sorunlar = HaritaDenetle(s);
    const auto it = std::find_if(sorunlar.begin(), sorunlar.end(), [&](const HaritaSorunu &x) {
        return x.satır == satır && x.sütun == sütun;
    });
    QVERIFY2(it != sorunlar.end(), qPrintable(QString::number(sorunlar.size())));
    QVERIFY(it->engel);
    QCOMPARE(SorunMetni(*it), metin);
    QVERIFY(!HaritaKullanılır(s));
    // A map that cannot be used leaves everything as without one.
    const SınavSonucu r = SonuçlarıHesapla(s);
    QVERIFY(!r.tümKitapçıklar);
    QVERIFY(r.kazanımlar.empty());
    QCOMPARE(r.analizGrupları(), QStringList{"B"});
}

// Booklet C's options are shuffled on question 3 (its key there differs): right and wrong are
// counted across the class, the options are not.
void QuestionMapTest::differingKeysPoolRightAndWrongOnly()
{
    DörtKitapçık d(5);
    const int q = 3, b = 2;
    const int yerC = d.yer[size_t(b)][q - 1];
    const QString a = d.sınav.anahtarlar[0][d.yer[0][q - 1] - 1];
    const QString c = a == "E" ? "A" : QString(QChar(a[0].unicode() + 1));
    d.sınav.anahtarlar[size_t(b)][yerC - 1] = c;
    // C's students answered the same options, now under other letters: the right one is c.
    for (Öğrenci &ö : d.sınav.öğrenciler)
        if (ö.grup == "C") {
            QString &x = ö.cevaplar[yerC - 1];
            x = x == a ? c : x == c ? a : x;
        }

    const QList<HaritaSorunu> sorunlar = HaritaDenetle(d.sınav);
    QCOMPARE(sorunlar.size(), 1);
    QCOMPARE(sorunlar[0].satır, q - 1);
    QCOMPARE(sorunlar[0].sütun, b);
    QVERIFY(!sorunlar[0].engel);
    QVERIFY(SorunMetni(sorunlar[0]).contains(QString("anahtarı %1, A kitapçığınınki %2").arg(c, a)));
    QVERIFY(HaritaKullanılır(d.sınav));
    QVERIFY(!AnahtarlarUyuşur(d.sınav, q));

    const SınavSonucu r = SonuçlarıHesapla(d.sınav);
    const SınavSonucu tek = SonuçlarıHesapla(d.tekGrup);
    QVERIFY(r.tümKitapçıklar && tek.gruplar[0]);
    const MaddeSatırı &m = r.tümKitapçıklar->tablo.maddeler[q - 1];
    const MaddeSatırı &t = tek.gruplar[0]->tablo.maddeler[q - 1];
    QVERIFY(m.seçeneklerAyrı);
    // Right and wrong: the same as in A's order.
    QCOMPARE(m.p, t.p);
    QCOMPARE(m.d, t.d);
    QCOMPARE(r.tümKitapçıklar->kalite.maddeler[q - 1].r, tek.gruplar[0]->kalite.maddeler[q - 1].r);
    QCOMPARE(r.tümKitapçıklar->kalite.test.kr20, tek.gruplar[0]->kalite.test.kr20);
    // The options: only the key's count (its right answers) and the blanks.
    const int k = SeçenekNumarası(a);
    QCOMPARE(m.adet[size_t(k)], t.adet[size_t(k)]);
    QCOMPARE(m.adet[boşSeçenek], t.adet[boşSeçenek]);
    for (int o = 0; o < 5; ++o)
        if (o != k)
            QCOMPARE(m.adet[size_t(o)], 0);
    const MaddeKalitesi &mk = r.tümKitapçıklar->kalite.maddeler[q - 1];
    QVERIFY(mk.seçeneklerAyrı);
    QVERIFY(!mk.bayraklar.contains(Bayrak::CalismayanCeldirici));
    const QStringList hücreler = SatırMetinleri(r.tümKitapçıklar->tablo, q - 1);
    QCOMPARE(hücreler[1], "Tümü");
    for (int o = 0; o < 5; ++o)
        if (o != k)
            QCOMPARE(hücreler[4 + 2 * o], "—");
    // Every other question is pooled whole.
    for (int i = 0; i < d.k; ++i)
        if (i != q - 1) {
            QVERIFY(!r.tümKitapçıklar->tablo.maddeler[size_t(i)].seçeneklerAyrı);
            QCOMPARE(r.tümKitapçıklar->tablo.maddeler[size_t(i)].adet, tek.gruplar[0]->tablo.maddeler[size_t(i)].adet);
        }
    // The JSON gives no count where there is none.
    const QJsonObject json = SınavJson(d.sınav, r);
    const QJsonObject madde = json["tum_kitapciklar"]["maddeler"].toArray()[q - 1].toObject();
    const QString başka = SeçenekAdı(k == 0 ? 1 : 0);
    QVERIFY(madde["secenekler"][başka]["tum"].isNull());
    QCOMPARE(madde["secenekler"][a]["tum"].toInt(), t.adet[size_t(k)]);
}

// Five students, two booklets (B in reverse), three outcomes worked by hand.
void QuestionMapTest::outcomesOfAHandWorkedClass()
{
    // A's key ABCD; B prints the questions in reverse, so its key is DCBA.
    Sınav s = küçükSınav("ABCD", {{1, 4}, {2, 3}, {3, 2}, {4, 1}},
                         {"F.9.1.1.1 Birimleri kullanır.", "F.9.1.1.1", "Kuvvet", "  "});
    öğrenciEkle(s, "A", "ABCD"); // outcome 1 (q1, q2): 2/2; Kuvvet (q3): 1/1
    öğrenciEkle(s, "A", "AXC.");  // 1/2; 1/1
    öğrenciEkle(s, "B", "DCBA");  // B order: q4 q3 q2 q1 → all right: 2/2; 1/1
    öğrenciEkle(s, "B", "DC.X");  // q1 X wrong, q2 blank, q3 C right: 0/2; 1/1
    öğrenciEkle(s, "B", "AAAA");  // q1 A right (B's 4th is A), q2 A wrong, q3 A wrong: 1/2; 0/1
    Öğrenci girmedi;
    girmedi.no = "99";
    girmedi.grup = "A";
    girmedi.girmedi = true;
    s.öğrenciler << girmedi;
    s.kazanımEşiği = 70;
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.kazanımlar.size(), size_t(2)); // question 4 has no outcome
    const KazanımSonucu &k1 = r.kazanımlar[0], &k2 = r.kazanımlar[1];
    QCOMPARE(k1.kod, "F.9.1.1.1");
    QCOMPARE(k1.metin, "F.9.1.1.1 Birimleri kullanır.");
    QCOMPARE(k1.sorular, (QList<int>{1, 2}));
    QCOMPARE(k1.olası, 2.0);
    QCOMPARE(k1.öğrenciSayısı, 5);
    // Right answers 2 + 1 + 2 + 0 + 1 = 6 of 10.
    QCOMPARE(*k1.başarıOranı, 60.0);
    QCOMPARE(k1.ulaşan, 2); // only 2 of 2 reaches 70 %
    QCOMPARE(k1.alınan[3], std::optional<double>(0));
    QVERIFY(!k1.alınan[5]); // did not sit the exam
    QCOMPARE(k1.ulaştı, (std::vector<bool>{true, false, true, false, false, false}));
    QCOMPARE(k2.kod, "");
    QCOMPARE(k2.metin, "Kuvvet");
    QCOMPARE(k2.sorular, QList<int>{3});
    QCOMPARE(*k2.başarıOranı, 80.0);
    QCOMPARE(k2.ulaşan, 4);

    // At a threshold of 50 %, one of two reaches it.
    s.kazanımEşiği = 50;
    const SınavSonucu r50 = SonuçlarıHesapla(s);
    QCOMPARE(r50.kazanımlar[0].ulaşan, 4);
    QCOMPARE(r50.kazanımEşiği, 50.0);

    // A booklet the map does not place is in no outcome.
    s.harita.sorular[0].yer[1] = 0;
    for (auto &q : s.harita.sorular)
        q.yer[1] = 0;
    const SınavSonucu yalnızA = SonuçlarıHesapla(s);
    QVERIFY(!yalnızA.tümKitapçıklar);
    QCOMPARE(yalnızA.kazanımlar[0].öğrenciSayısı, 2);
    const QList<HaritaSorunu> uyarılar = HaritaDenetle(s);
    QCOMPARE(uyarılar.size(), 1);
    QVERIFY(!uyarılar[0].engel);
    QCOMPARE(SorunMetni(uyarılar[0]),
             "B sütunu: B kitapçığında 3 öğrenci var ama sütunu boş: bu öğrenciler tüm "
             "kitapçıkların analizine ve kazanımlara girmez.");
}

void QuestionMapTest::classicOutcomesFromPoints()
{
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.puanDeğerleri = {"10", "20", "30", "40"};
    s.kazanımlar = {"Kesirler", "Ondalıklar", " Kesirler ", ""};
    s.soruSayısı = 4;
    auto öğrenci = [&](const QString &ad, const QStringList &puanlar) {
        s.öğrenciler << Öğrenci{QString::number(s.öğrenciler.size() + 1), "9A", ad, "", puanlar, false};
    };
    öğrenci("Ali", {"10", "20", "18", "40"});  // Kesirler 28 of 40 (70 %): reached
    öğrenci("Ayşe", {"5", "10", "22,5", ""});  // 27,5 of 40: not; Ondalıklar 10 of 20
    öğrenci("", {"10", "20", "30", "40"});     // no name: does not count in a classic exam
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.kazanımlar.size(), size_t(2));
    QCOMPARE(r.kazanımlar[0].metin, "Kesirler");
    QCOMPARE(r.kazanımlar[0].sorular, (QList<int>{1, 3}));
    QCOMPARE(r.kazanımlar[0].olası, 40.0);
    QCOMPARE(r.kazanımlar[0].öğrenciSayısı, 2);
    QCOMPARE(r.kazanımlar[0].ulaşan, 1);
    QCOMPARE(*r.kazanımlar[0].başarıOranı, 100.0 * 55.5 / 80);
    QCOMPARE(r.kazanımlar[1].sorular, QList<int>{2});
    QCOMPARE(*r.kazanımlar[1].başarıOranı, 75.0);
    QCOMPARE(r.kazanımlar[1].ulaşan, 1);
}

void QuestionMapTest::mapFiles_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::newRow("CSV, semicolons, UTF-8") << "harita-noktali-virgul-utf8.csv";
    QTest::newRow("CSV, commas, Windows-1254, quoted outcome") << "harita-virgul-1254.csv";
    QTest::newRow("CSV, rows by SORU out of order") << "harita-soru-sirasiz.csv";
    QTest::newRow("workbook .xlsx") << "xlsx";
    QTest::newRow("workbook .ods") << "ods";
}

// The same map from every kind of file: four questions, booklets B and C, and outcomes with
// Turkish letters.
void QuestionMapTest::mapFiles()
{
    QFETCH(QString, dosya);
    QTemporaryDir dir;
    QString yol = veri(dosya);
    if (dosya == "xlsx" || dosya == "ods") {
        DışaTablo t{"Harita", {}, 1};
        t.satırlar << QList<QVariant>{"SORU", "B", "C", "KAZANIM"};
        const QList<QList<QVariant>> satırlar{{1.0, 3.0, 2.0, "F.9.1.1.1 Ölçme; birimler, çevirme"},
                                              {2.0, 4.0, 1.0, "F.9.1.1.1"},
                                              {3.0, 1.0, 4.0, "Işık, gölge"},
                                              {4.0, 2.0, 3.0, "Işık, gölge"}};
        t.satırlar << satırlar;
        yol = dir.filePath("harita." + dosya);
        QString hata;
        QVERIFY2(TablolarıYaz(yol, {t}, &hata), qPrintable(hata));
    }
    QString hata;
    const std::optional<HaritaDosyası> d = HaritaDosyasıOku(yol, &hata);
    QVERIFY2(d, qPrintable(hata));
    QCOMPARE(d->satırlar.size(), 4);
    const QStringList b{"3", "4", "1", "2"}, c{"2", "1", "4", "3"};
    for (int q = 0; q < 4; ++q) {
        QCOMPARE(d->satırlar[q].yer[1], b[q]);
        QCOMPARE(d->satırlar[q].yer[2], c[q]);
        QCOMPARE(d->satırlar[q].yer[3], "");
    }
    QCOMPARE(d->satırlar[0].kazanım, "F.9.1.1.1 Ölçme; birimler, çevirme");
    QCOMPARE(d->satırlar[2].kazanım, "Işık, gölge");

    Sınav s = küçükSınav("ABCD", {}, {});
    s.anahtarlar[1] = QStringList{"C", "D", "A", "B"};
    s.anahtarlar[2] = QStringList{"B", "A", "D", "C"};
    const std::optional<SoruHaritası> h = SınavİçinHaritaOku(yol, s, &hata);
    QVERIFY2(h, qPrintable(hata));
    QCOMPARE(h->sorular[1].yer, (std::array<int, 4>{2, 4, 1, 0}));
    s.harita = *h;
    QVERIFY(HaritaDenetle(s).isEmpty());
    const QList<Kazanım> k = SınavKazanımları(s);
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].sorular, (QList<int>{1, 2}));
    QCOMPARE(k[1].sorular, (QList<int>{3, 4}));
}

void QuestionMapTest::mapFileProblemsNameTheFilesCell_data()
{
    QTest::addColumn<QString>("içerik");
    QTest::addColumn<QString>("hata");
    QTest::newRow("a number used twice")
        << "SORU;B;KAZANIM\n1;2;x\n2;2;y\n3;1;z\n"
        << "Soru haritası kullanılamadı (harita.csv): B3 hücresi (B sütunu, 2. soru: 2 numarası "
           "iki kez yazılmış (1. soruda da var).)";
    QTest::newRow("a number missing")
        << "SORU;B\n1;2\n2;\n3;1\n"
        << "Soru haritası kullanılamadı (harita.csv): B3 hücresi (B sütunu, 2. soru: boş. B "
           "kitapçığının sütunu kullanıldığına göre her sorunun o kitapçıktaki numarası yazılmalı.)";
    QTest::newRow("text that is no number")
        << "SORU;C\n1;2\n2;iki\n3;1\n"
        << "Soru haritası kullanılamadı (harita.csv): B3 hücresi (C sütunu, 2. soru: \"iki\" bir "
           "soru numarası değil.)";
    QTest::newRow("a question of A twice")
        << "A;B\n1;2\n1;3\n3;1\n"
        << "Soru haritası okunamadı (harita.csv): A3 hücresi: A kitapçığının 1 numaralı sorusu iki "
           "kez yazılmış (2. satırda da var).";
    QTest::newRow("a question of A missing")
        << "SORU;B\n1;2\n3;1\n"
        << "Soru haritası okunamadı (harita.csv): A kitapçığının 2 numaralı sorusu dosyada yok "
           "(en büyük numara 3); her soru bir kez yazılmalı.";
    QTest::newRow("no header")
        << "1;2\n2;1\n"
        << "Soru haritası okunamadı (harita.csv): 1. satırda sütun başlıkları yok. İlk satır "
           "\"SORU\", \"A\", \"B\", \"C\", \"D\" ve \"KAZANIM\" başlıklarından B, C, D ya da "
           "KAZANIM'ı içermeli.";
    QTest::newRow("nothing but numbers of A")
        << "SORU;B\n1;\n2;\n3;\n"
        << "Soru haritası boş (harita.csv): B, C, D ve KAZANIM sütunlarında hiçbir şey yazılı değil.";
    QTest::newRow("longer than the exam")
        << "SORU;B\n1;2\n2;1\n3;3\n4;4\n"
        << "Soru haritası kullanılamadı (harita.csv): Soru haritasında 4 soru var, sınavda 3 soru "
           "var. Haritanın her satırı sınavın bir sorusu olmalı.";
}

void QuestionMapTest::mapFileProblemsNameTheFilesCell()
{
    QFETCH(QString, içerik);
    QFETCH(QString, hata);
    QTemporaryDir dir;
    const QString yol = dir.filePath("harita.csv");
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(içerik.toUtf8());
    f.close();
    Sınav s = küçükSınav("ABC", {}, {});
    s.anahtarlar[1] = QStringList{"A", "B", "C"};
    s.anahtarlar[2] = QStringList{"A", "B", "C"};
    QString neden;
    QVERIFY(!SınavİçinHaritaOku(yol, s, &neden));
    QCOMPARE(neden, hata);
}

void QuestionMapTest::examFileKeepsTheMap()
{
    DörtKitapçık d(3, 8);
    d.sınav.harita.sorular[0].kazanım = "F.9.1.1.1 Ölçme";
    d.sınav.kazanımEşiği = 62.5;
    const SınavDosyası yazılan = ModeldenSınavDosyası(d.sınav, OptikDüzen(), false);
    const QByteArray metin = SınavDosyasıMetni(yazılan);
    QVERIFY(metin.contains("\"surum\": 2"));
    QVERIFY(metin.contains("\"kazanimEsigi\": 62.5"));
    QString hata;
    const std::optional<SınavDosyası> okunan = SınavDosyasıÇöz(metin, &hata);
    QVERIFY2(okunan, qPrintable(hata));
    QVERIFY(*okunan == yazılan);
    const Sınav geri = SınavDosyasındanModel(*okunan);
    QVERIFY(geri.harita == d.sınav.harita);
    QCOMPARE(geri.kazanımEşiği, 62.5);

    // Without a map and at the usual threshold the file stays a version 1 file.
    d.sınav.harita = {};
    d.sınav.kazanımEşiği = 70;
    QVERIFY(SınavDosyasıMetni(ModeldenSınavDosyası(d.sınav, OptikDüzen(), false)).contains("\"surum\": 1"));

    // A map the file cannot hold as one is refused whole.
    QByteArray bozuk = metin;
    bozuk.replace("\"kazanimEsigi\": 62.5", "\"kazanimEsigi\": 140");
    QVERIFY(!SınavDosyasıÇöz(bozuk, &hata));
    QCOMPARE(hata, "Sınav dosyası bozuk: kazanım eşiği.");
    bozuk = metin;
    bozuk.replace("\"soruHaritasi\": [", "\"soruHaritasi\": [\"x\",");
    QVERIFY(!SınavDosyasıÇöz(bozuk, &hata));
    QCOMPARE(hata, "Sınav dosyası bozuk: soru haritası.");
    // A newer program's file is refused, and says so.
    bozuk = metin;
    bozuk.replace("\"surum\": 2", "\"surum\": 3");
    QVERIFY(!SınavDosyasıÇöz(bozuk, &hata));
    QVERIFY(hata.contains("dosya sürümü 3, bu programınki 2"));
}

// A file written before the map existed reads into the same exam, and is written back as it was.
void QuestionMapTest::versionOneExamFileOpensUnchanged()
{
    for (const QString ad : {"test-9a-girmedi.pusula", "klasik-10b.pusula"}) {
        QFile f(QStringLiteral(PUSULA_TEST_DATA "/exam/") + ad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("\"surum\": 1"));
        QString hata;
        const std::optional<SınavDosyası> d = SınavDosyasıÇöz(bytes, &hata);
        QVERIFY2(d, qPrintable(hata));
        QVERIFY(d->harita.isEmpty());
        QCOMPARE(d->kazanımEşiği, 70.0);
        const Sınav s = SınavDosyasındanModel(*d);
        QVERIFY(!s.harita.var());
        QCOMPARE(s.kazanımEşiği, 70.0);
        const QByteArray yeniden = SınavDosyasıMetni(*d);
        QVERIFY(yeniden.contains("\"surum\": 1"));
        QVERIFY(!yeniden.contains("soruHaritasi") && !yeniden.contains("kazanimEsigi"));
        QVERIFY(*SınavDosyasıÇöz(yeniden, &hata) == *d);
        const SınavSonucu r = SonuçlarıHesapla(s);
        QVERIFY(!r.tümKitapçıklar);
    }
}

void QuestionMapTest::jsonAndExports()
{
    Sınav s = küçükSınav("ABCD", {{1, 4}, {2, 3}, {3, 2}, {4, 1}},
                         {"F.9.1.1.1 Birimleri kullanır.", "F.9.1.1.1", "Kuvvet", ""});
    öğrenciEkle(s, "A", "ABCD");
    öğrenciEkle(s, "B", "DCBA");
    öğrenciEkle(s, "B", "AAAA"); // right on question 1 only: outcome 1 has 2 + 2 + 1 of 6
    const SınavSonucu r = SonuçlarıHesapla(s);
    const QJsonObject j = SınavJson(s, r);
    const QJsonObject tüm = j["tum_kitapciklar"].toObject();
    const QJsonObject a = j["gruplar"]["A"].toObject();
    QCOMPARE(QStringList(tüm.keys()), QStringList(a.keys()));
    QCOMPARE(tüm["ogrenci_sayisi"].toInt(), 3);
    QCOMPARE(tüm["maddeler"].toArray().size(), 4);
    QCOMPARE(tüm["maddeler"][3]["soru"].toInt(), 4);
    QCOMPARE(tüm["maddeler"][3]["anahtar"].toString(), "D");
    const QJsonArray k = j["kazanimlar"].toArray();
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].toObject(), (QJsonObject{{"kod", "F.9.1.1.1"},
                                           {"kazanim", "F.9.1.1.1 Birimleri kullanır."},
                                           {"sorular", QJsonArray{1, 2}},
                                           {"basari_orani", 100.0 * 5 / 6},
                                           {"ulasan", 2},
                                           {"ogrenci_sayisi", 3}}));
    QVERIFY(k[1]["kod"].isNull());
    QCOMPARE(j["kazanim_esigi"].toDouble(), 70.0);
    QCOMPARE(j["soru_haritasi"][1].toObject(),
             (QJsonObject{{"soru", 2}, {"A", 2}, {"B", 3}, {"C", QJsonValue()}, {"D", QJsonValue()},
                          {"kazanim", "F.9.1.1.1"}}));
    // Without a map: no whole class, no outcomes.
    Sınav yok = s;
    yok.harita = {};
    const QJsonObject j0 = SınavJson(yok, SonuçlarıHesapla(yok));
    QVERIFY(j0["tum_kitapciklar"].isNull());
    QCOMPARE(j0["kazanimlar"].toArray().size(), 0);

    // The exports: the whole class's tables first, then the booklets', and the outcomes.
    const QList<DışaTablo> tablolar = SınavTabloları(s, r);
    QStringList adlar;
    for (const DışaTablo &t : tablolar)
        adlar << t.ad;
    QVERIFY(adlar.indexOf("Madde Analizi Tüm Kitapçıklar") < adlar.indexOf("Madde Analizi A"));
    QVERIFY(adlar.contains("Madde Kalitesi Tüm Kitapçıklar"));
    QCOMPARE(adlar.last(), "Kazanımlar");
    const DışaTablo &kt = tablolar.last();
    QCOMPARE(kt.satırlar.size(), 3);
    QCOMPARE(kt.satırlar[1][0].toString(), "F.9.1.1.1");
    QCOMPARE(kt.satırlar[1][2].toString(), "1, 2");
    QCOMPARE(kt.satırlar[1][3].toDouble(), 100.0 * 5 / 6);
    QCOMPARE(kt.satırlar[1][4].toDouble(), 2.0);
    QCOMPARE(kt.satırlar[1][6].toDouble(), 70.0);
}

QTEST_GUILESS_MAIN(QuestionMapTest)
#include "test_questionmap.moc"
