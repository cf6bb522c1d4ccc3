// The exam model's rules and what every output reads from its results: who counts, which key
// a booklet uses, how many questions the exam has, and the outputs that once decided these on
// their own.
#include "analysis/Analysis.h"
#include "export/Json.h"
#include "model/ExamFileModel.h"
#include "model/Scoring.h"
#include "reports/Reports.h"

#include <QJsonArray>
#include <QThread>
#include <QTest>

namespace {
Öğrenci öğrenci(const QString &no, const QString &ad, const QString &grup, const QStringList &cevaplar,
                bool girmedi = false)
{
    return Öğrenci{no, QStringLiteral("9A"), ad, grup, cevaplar, girmedi};
}

Sınav klasik(const QStringList &değerler, const QList<Öğrenci> &öğrenciler)
{
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.soruSayısı = int(değerler.size());
    s.puanDeğerleri = değerler;
    s.kazanımlar = QStringList(değerler.size(), QStringLiteral("Konu"));
    s.öğrenciler = öğrenciler;
    return s;
}

QStringList metinler(const ReportDocument &d, const QString &önek)
{
    QStringList out;
    for (const ReportPage &p : d.pages)
        for (const ReportItem &i : p.items)
            if (i.control.startsWith(önek))
                out << i.control + QLatin1Char('=') + i.text;
    return out;
}
} // namespace

class ModelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void whoCounts_data();
    void whoCounts();
    void bookletKeys_data();
    void bookletKeys();
    void questionCount_data();
    void questionCount();
    void classicTopicBandsCountOnlyWhoSat();
    void slipOfABookletOutsideAToDReadsTheKeyThatScoredIt();
    void classicJsonTotalIsTheStatisticsTotal();
    void examFileHeaderCountDecidesOverTheKeyLength();
    void resultsAreTheSameFromAnyThread();
};

void ModelTest::whoCounts_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("girmedi");
    QTest::addColumn<bool>("sayılır");
    QTest::newRow("test: number") << true << "1" << "" << false << true;
    QTest::newRow("test: no number") << true << "" << "Ali" << false << false;
    QTest::newRow("test: absent") << true << "1" << "Ali" << true << false;
    QTest::newRow("classic: number and name") << false << "1" << "Ali" << false << true;
    // The classic table shows no total without a name: such a row is counted nowhere.
    QTest::newRow("classic: no name") << false << "1" << "" << false << false;
    QTest::newRow("classic: absent") << false << "1" << "Ali" << true << false;
}

void ModelTest::whoCounts()
{
    QFETCH(bool, test);
    QFETCH(QString, no);
    QFETCH(QString, ad);
    QFETCH(bool, girmedi);
    Sınav s = test ? Sınav() : klasik({"10"}, {});
    s.öğrenciler = {öğrenci(no, ad, "A", {"5"}, girmedi)};
    QTEST(Sayılır(s, s.öğrenciler.first()), "sayılır");
    const SınavSonucu r = SonuçlarıHesapla(s);
    QFETCH(bool, sayılır);
    QCOMPARE(r.istatistik.kayıt.ÖğrenciSayısı, sayılır ? 1 : 0);
    QCOMPARE(r.istatistik.girmeyen, girmedi && !no.isEmpty() ? 1 : 0);
}

void ModelTest::bookletKeys_data()
{
    QTest::addColumn<QString>("grup");
    QTest::addColumn<int>("anahtar");
    QTest::addColumn<bool>("dışarıda");
    QTest::newRow("A") << "A" << 0 << false;
    QTest::newRow("D") << "D" << 3 << false;
    QTest::newRow("E is no booklet") << "E" << 0 << true;
    QTest::newRow("lower case is no booklet") << "b" << 0 << true;
    // Many classes have one booklet: a row without one is scored with A's key and is no mistake.
    QTest::newRow("blank") << "" << 0 << false;
    QTest::newRow("padded") << "B " << 0 << true;
}

void ModelTest::bookletKeys()
{
    QFETCH(QString, grup);
    QFETCH(int, anahtar);
    QFETCH(bool, dışarıda);
    QCOMPARE(KitapçıkAnahtarı(grup), anahtar);
    Sınav s;
    s.anahtarlar = {QStringList{"A"}, QStringList{"B"}, QStringList{"C"}, QStringList{"D"}};
    s.öğrenciler = {öğrenci("1", "Ali", grup, {"A"})};
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.öğrenciler[0].anahtar, anahtar);
    QCOMPARE(r.öğrenciler[0].kitapçıkDışı, dışarıda);
    // The item analysis counts the student in the group of the key that scored him.
    QVERIFY(r.gruplar[size_t(anahtar)]);
    QCOMPARE(r.gruplar[size_t(anahtar)]->tablo.n, 1);
}

void ModelTest::questionCount_data()
{
    QTest::addColumn<int>("başlık");
    QTest::addColumn<int>("anahtar");
    QTest::addColumn<int>("soru");
    QTest::newRow("the header's count") << 2 << 3 << 2;
    QTest::newRow("no count: the key's length") << 0 << 3 << 3;
    QTest::newRow("beyond any exam") << 5000 << 3 << kSınavEnFazlaSoru;
}

void ModelTest::questionCount()
{
    QFETCH(int, başlık);
    QFETCH(int, anahtar);
    Sınav s;
    s.soruSayısı = başlık;
    s.anahtarlar[0] = QStringList(anahtar, QStringLiteral("A"));
    QTEST(SoruSayısı(s), "soru");
}

void ModelTest::classicTopicBandsCountOnlyWhoSat()
{
    // Three present with full points, four absent with nothing typed.
    QList<Öğrenci> öğrenciler;
    for (int i = 1; i <= 3; ++i)
        öğrenciler << öğrenci(QString::number(i), "Var", "A", {"20"});
    for (int i = 4; i <= 7; ++i)
        öğrenciler << öğrenci(QString::number(i), "Yok", "A", {""}, true);
    const Sınav s = klasik({"20"}, öğrenciler);
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.bantlar.size(), size_t(1));
    QCOMPARE(r.bantlar[0].boş, 0);
    QCOMPARE(r.bantlar[0].p1920, 3);
    QCOMPARE(r.bantlar[0].toplam(), 3);
    const ReportDocument d = RaporÜret(
        RaporTürü::KlasikKonuAnaliz,
        RaporVerisiHazırla(std::make_shared<Sınav>(s), std::make_shared<SınavSonucu>(r)));
    const QString açıklama = d.text(0, QStringLiteral("Field10"));
    QVERIFY2(!açıklama.contains(QStringLiteral("TEKRAR EDİLMELİ")), qPrintable(açıklama));
    QCOMPARE(d.text(0, QStringLiteral("Field9")), QStringLiteral("3"));
    QCOMPARE(d.text(0, QStringLiteral("Label14")), QStringLiteral("3 (4 girmedi)"));
}

void ModelTest::slipOfABookletOutsideAToDReadsTheKeyThatScoredIt()
{
    // Booklet "E" is scored with A's key; its slip shows A's key and A's group's shares.
    Sınav s;
    s.anahtarlar = {QStringList{"A", "B"}, QStringList{"C", "D"}, {}, {}};
    s.öğrenciler = {öğrenci("1", "Ali", "A", {"A", "B"}), öğrenci("2", "Can", "E", {"A", "C"})};
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.öğrenciler[1].doğru, 1);
    const ReportDocument d = RaporÜret(
        RaporTürü::TestÖğrenciBelgesi,
        RaporVerisiHazırla(std::make_shared<Sınav>(s), std::make_shared<SınavSonucu>(r)));
    const QStringList paylar = metinler(d, QStringLiteral("SınıfYüzde"));
    // Two slips, each with question 1 right by both and question 2 right by Ali alone.
    QCOMPARE(paylar, (QStringList{"SınıfYüzde1=%100", "SınıfYüzde2=%50", "SınıfYüzde1=%100",
                                  "SınıfYüzde2=%50"}));
    QVERIFY(metinler(d, QStringLiteral("Anahtar1")).contains(QStringLiteral("Anahtar1=A")));
}

void ModelTest::classicJsonTotalIsTheStatisticsTotal()
{
    // A numbered row without a name is not counted, so the JSON gives it no total.
    const Sınav s = klasik({"50", "50"}, {öğrenci("1", "Ali", "A", {"50", "30"}),
                                          öğrenci("2", "", "A", {"50", "50"})});
    const SınavSonucu r = SonuçlarıHesapla(s);
    const QJsonObject j = SınavJson(s, r);
    const QJsonArray öğrenciler = j[QStringLiteral("ogrenciler")].toArray();
    QCOMPARE(öğrenciler.size(), 2);
    QCOMPARE(öğrenciler[0].toObject()[QStringLiteral("toplam")].toDouble(), 80.0);
    QVERIFY(öğrenciler[1].toObject()[QStringLiteral("toplam")].isNull());
    QCOMPARE(j[QStringLiteral("istatistik")].toObject()[QStringLiteral("ogrenci_sayisi")].toInt(), 1);
    QCOMPARE(j[QStringLiteral("istatistik")].toObject()[QStringLiteral("ortalama")].toDouble(), 80.0);
}

void ModelTest::examFileHeaderCountDecidesOverTheKeyLength()
{
    // Two questions in the header, a key of three: the third question is not the exam's.
    SınavDosyası d;
    d.soruSayısı = QStringLiteral("2");
    d.anahtarlar[0] = {"A", "B", "C"};
    d.öğrenciler = {{"1", "9A", "Ali", "A", {"A", "C", "C"}, false}};
    const Sınav s = SınavDosyasındanModel(d);
    QCOMPARE(SoruSayısı(s), 2);
    const SınavSonucu r = SonuçlarıHesapla(s);
    QCOMPARE(r.öğrenciler[0].doğru, 1);
    QCOMPARE(r.öğrenciler[0].puan, 50.0);
    // Written back, the exam keeps its count and every answer and key it held.
    const SınavDosyası yine = ModeldenSınavDosyası(s, OptikDüzen(), false);
    QCOMPARE(yine.soruSayısı, QStringLiteral("2"));
    QCOMPARE(yine.anahtarlar[0].size(), 3);
    QCOMPARE(yine.öğrenciler[0].cevaplar.size(), 3);
}

void ModelTest::resultsAreTheSameFromAnyThread()
{
    Sınav s;
    s.anahtarlar[0] = {"A", "B", "C", "D"};
    for (int i = 0; i < 50; ++i)
        s.öğrenciler << öğrenci(QString::number(i + 1), "Ö", "A",
                               {QString(QChar(u'A' + i % 4)), "B", i % 3 ? "C" : "", "D"});
    const SınavSonucu burada = SonuçlarıHesapla(s);
    SınavSonucu orada;
    QThread *t = QThread::create([&] { orada = SonuçlarıHesapla(s); });
    t->start();
    t->wait();
    delete t;
    QCOMPARE(orada, burada);
    QCOMPARE(SonuçlarıHesapla(s), burada); // and again: nothing kept between calls
}

QTEST_MAIN(ModelTest)
#include "test_model.moc"
