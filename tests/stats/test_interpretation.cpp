/*
 * Checks the Turkish interpretation texts built from exam statistics: TestAçıklaması for
 * item-analysis tests, KlasikAçıklaması for classic exams, and the SayıEki number suffix.
 * Data-driven Qt tests build an AçıklamaGirdisi with girdi, and an item-class list with classes
 * where needed. They then compare either the whole text, one line split on "\r\n", or the last
 * paragraph split on "\r\n\r\n". initTestCase sets a Turkish default locale first, and the decimal
 * commas expected in rows such as "0,74" depend on it. The sentence constants below are shared
 * paragraphs that several rows expect.
 */
#include "stats/Interpretation.h"

#include <QTest>
#include <cmath>

namespace {
// Also expected by skewness rows where the mean is at most one class away from the label, so the
// skewness sentence stands.
const QString kolay = "Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Kolaydır. Öğrenci "
                      "seviyesinin altındadır yada beklenen davranışlar çok iyi kazanılmıştır.";
const QString çokZor = "Testin Çarpıklık Değerine (Zorluk Derecesine) göre; Test Çok Zordur. Öğrenci "
                       "seviyesinin üzerindedir yada beklenen davranışlar kazanılmamıştır.";
// Spread sentences are chosen from range over deviation. In the rows, 60/15 = 4 and 60/10 = 6 give
// this one, 20/5.01 ≈ 3.99 and 0/0 give the narrow one, and 50/8 = 6.25 gives the expected one.
const QString geniş = "Dizi genişliği büyük olduğundan öğrenciler arasında bir seviye farkı vardır.";
const QString dar = "Dizi genişliği küçük olduğundan sorular öğrencilerin seviyelerinin üzerindedir.";
const QString beklenen = "Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı yoktur.";
// The ratio of range to deviation speaks of the spread alone; the reliability has a sentence
// of its own, from the exam's reliability coefficient.
const QString yüksek = "Standart Sapma büyüktür.";
const QString düşük = "Standart Sapma küçüktür.";
const QString iyi = "Standart Sapma beklenen değerdedir.";

// Sets only the four fields the text rows vary. Fields such as ortalama and güvenirlik keep the
// struct's defaults unless a test assigns them afterwards.
AçıklamaGirdisi girdi(const QString &label16, double ranj, double sapma, double enFazlaPuan)
{
    AçıklamaGirdisi g;
    g.label16 = label16;
    g.ranj = ranj;
    g.sapma = sapma;
    g.enFazlaPuan = enFazlaPuan;
    return g;
}

// Classes come out in the fixed order easy, normal, hard. For example classes(4, 10, 6) gives 20
// items, read as 4/20 = %20, 10/20 = %50 and 6/20 = %30.
QStringList classes(int kolay, int normal, int zor)
{
    QStringList out;
    for (int i = 0; i < kolay; ++i)
        out << "KOLAY MADDE";
    for (int i = 0; i < normal; ++i)
        out << "NORMAL MADDE";
    for (int i = 0; i < zor; ++i)
        out << "ZOR MADDE";
    return out;
}
} // namespace

// QtTest runs the slots in declaration order and pairs each _data slot with its test by name, so
// numberSuffix_data need not sit next to numberSuffix.
class InterpretationTest : public QObject
{
    Q_OBJECT
private slots:
    // Without this locale the expected decimal commas and Turkish number text would not match.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void testTextWhole_data();
    void testTextWhole();
    void classicTextWhole_data();
    void numberSuffix_data();
    void numberSuffix();
    void classicTextWhole();
    void skewnessNeverContradictsTheMean_data();
    void skewnessNeverContradictsTheMean();
    void reliabilitySentenceFromTheCoefficient_data();
    void reliabilitySentenceFromTheCoefficient();
};

void InterpretationTest::testTextWhole_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("label16");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<QString>("expected");

    // Opens the text when at least one item has a known class. The percentages and the skewness
    // sentence follow it.
    const QString head = "\r\nMadde Analizine göre; Öğrencilere, Testteki soruların ";
    // Replaces the head when no item has a class, both for an empty list and for a list of empty
    // strings.
    const QString noStudent = "\r\nMadde Analizine göre; Henüz cevapları değerlendirilen öğrenci "
                              "olmadığından soruların güçlük dağılımı çıkarılamadı.\r\n";
    QTest::newRow("20 questions, range 60, ratio 4")
        << classes(4, 10, 6) << "TEST KOLAY" << 60.0 << 15.0
        << head + "%20'si KOLAY, %50'si NORMAL, %30'u ZOR,  gelmiştir.\r\n\r\n" + kolay +
               "\r\n\r\n" + geniş + "\r\n\r\n" + iyi;
    // Each class is 1 of 3 items, printed unrounded as 33,3333333333333 with the Turkish suffix.
    // The range ratio 20/5.01 lies just under 4.
    QTest::newRow("thirds are not rounded; ratio just below 4")
        << QStringList{"ÇOK KOLAY MADDE", "ZOR MADDE", "ÇOK ZOR MADDE"} << "TEST ÇOK ZOR" << 20.0
        << 5.01
        << head + "%33,3333333333333'ü ÇOK KOLAY, %33,3333333333333'ü ZOR, "
                  "%33,3333333333333'ü ÇOK ZOR,  gelmiştir.\r\n\r\n" +
               çokZor + "\r\n\r\n" + dar + "\r\n\r\n" + yüksek;
    // An empty label16 adds no difficulty sentence, so the spread paragraph follows the no-student
    // text after a blank line.
    QTest::newRow("ratio above 6, no class yet, no items")
        << QStringList{} << "" << 50.0 << 8.0
        << noStudent + "\r\n\r\n" + beklenen + "\r\n\r\n" + düşük;
    // Here the difficulty sentence follows the no-student text after a single "\r\n", and zero
    // deviation drops the last paragraph.
    QTest::newRow("a group without students has questions but no classes")
        << QStringList{"", "", ""} << "TEST KOLAY" << 0.0 << 0.0
        << noStudent + "\r\n" + kolay + "\r\n\r\n" + dar;
    // The empty class still counts in the total, so 1 hard item of 2 reads as %50, while the empty
    // one appears in no class.
    QTest::newRow("ratio exactly 6, unknown classes count nowhere")
        << QStringList{"", "ZOR MADDE"} << "TEST KOLAY" << 60.0 << 10.0
        << head + "%50'si ZOR,  gelmiştir.\r\n\r\n" + kolay + "\r\n\r\n" + geniş + "\r\n\r\n" + iyi;
    QTest::newRow("zero deviation: no deviation sentence")
        << QStringList{"KOLAY MADDE"} << "TEST KOLAY" << 0.0 << 0.0
        << head + "%100'ü KOLAY,  gelmiştir.\r\n\r\n" + kolay + "\r\n\r\n" + dar;
}

void InterpretationTest::testTextWhole()
{
    QFETCH(QStringList, items);
    QFETCH(QString, label16);
    QFETCH(double, range);
    QFETCH(double, deviation);
    // The maximum is fixed at 100 for every whole-text row.
    const QString got = TestAçıklaması(items, girdi(label16, range, deviation, 100));
    QTEST(got, "expected");
}

void InterpretationTest::classicTextWhole_data()
{
    QTest::addColumn<QString>("label16");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("expected");
    const QString orta = "Sınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Orta Zordur. Sınav "
                         "öğrenci seviyesinin biraz üzerindedir yada beklenen davranışların bir kısmı "
                         "kazanılmamıştır.";
    const QString belirgin = "Dizi genişliği büyük olduğundan öğrenciler arasında belirgin bir seviye farkı vardır.";
    const QString çoğunluk = "Dizi genişliği küçük olduğundan öğrencilerin çoğunluğu aynı seviyededir.";
    // Range 60 over deviation 20 is 3, which the classic text reads as a large spread, unlike the
    // test text.
    QTest::newRow("full") << "SINAV ORTA ZOR" << 60.0 << 20.0 << 100.0
                          << "\r\n" + orta + "\r\n\r\n" + belirgin + "\r\n\r\n" +
                                 "Standart Sapma büyüktür.";
    QTest::newRow("no class, zero deviation, no maximum")
        << "" << -10.0 << 0.0 << 0.0 << "\r\n\r\n" + çoğunluk;
    // The classic text ignores a TEST label, so only the separators and the spread and deviation
    // sentences remain.
    QTest::newRow("a test class is not a classic class")
        << "TEST KOLAY" << 9.0 << 1.0 << 0.0
        << "\r\n\r\n" + beklenen + "\r\n\r\nStandart Sapma küçüktür.";
}

void InterpretationTest::classicTextWhole()
{
    QFETCH(QString, label16);
    QFETCH(double, range);
    QFETCH(double, deviation);
    QFETCH(double, max);
    QTEST(KlasikAçıklaması(girdi(label16, range, deviation, max)), "expected");
}

void InterpretationTest::skewnessNeverContradictsTheMean_data()
{
    QTest::addColumn<QString>("label16");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("sentence");
    const QString çarpıklık = "Testin Çarpıklık Değerine (Zorluk Derecesine) göre; ";
    // The class of 9A: mean 8,63 of 100, most students far under the pass mark, and a
    // negative skewness that reads "TEST KOLAY".
    QTest::newRow("KOLAY by skewness, mean 8,63 of 100")
        << "TEST KOLAY" << 8.625 << 100.0
        << "Puanların ortalaması en fazla puanın %8,63'ü olduğundan, Çarpıklık Değeri (Zorluk "
           "Derecesi) testi kolay gösterse de ortalama güçlüğe göre; Test Çok Zordur. Öğrenci "
           "seviyesinin üzerindedir yada beklenen davranışlar kazanılmamıştır.";
    QTest::newRow("ÇOK ZOR by skewness, mean 70 of 100")
        << "TEST ÇOK ZOR" << 70.0 << 100.0
        << "Puanların ortalaması en fazla puanın %70'i olduğundan, Çarpıklık Değeri (Zorluk "
           "Derecesi) testi çok zor gösterse de ortalama güçlüğe göre; Test Kolaydır. Öğrenci "
           "seviyesinin altındadır yada beklenen davranışlar çok iyi kazanılmıştır.";
    QTest::newRow("HAFİF ZOR by skewness, mean 30 of 100")
        << "TEST HAFİF ZOR" << 30.0 << 100.0
        << "Puanların ortalaması en fazla puanın %30'u olduğundan, Çarpıklık Değeri (Zorluk "
           "Derecesi) testi hafif zor gösterse de ortalama güçlüğe göre; Test Çok Zordur. "
           "Öğrenci seviyesinin üzerindedir yada beklenen davranışlar kazanılmamıştır.";
    // One class apart is no contradiction: the skewness's sentence stands.
    QTest::newRow("KOLAY by skewness, mean 55 of 100") << "TEST KOLAY" << 55.0 << 100.0 << kolay;
    QTest::newRow("ÇOK ZOR by skewness, mean 40 of 100") << "TEST ÇOK ZOR" << 40.0 << 100.0 << çokZor;
    // The boundaries, 65 of 100 exactly and 64.9 just under it, are pinned down here: both keep
    // their skewness sentence.
    QTest::newRow("KOLAY at 0,65 exactly") << "TEST KOLAY" << 65.0 << 100.0 << kolay;
    QTest::newRow("ORTA ZOR at 0,649") << "TEST ORTA ZOR" << 64.9 << 100.0
                                       << çarpıklık + "Test Orta Zordur. Öğrenci seviyesinin biraz "
                                                      "üzerindedir yada beklenen davranışların bir "
                                                      "kısmı kazanılmamıştır.";
    // With a zero maximum there is no mean share to compare, so the label's sentence stands even
    // at mean 8.
    QTest::newRow("no maximum: nothing to compare") << "TEST KOLAY" << 8.0 << 0.0 << kolay;
}

void InterpretationTest::skewnessNeverContradictsTheMean()
{
    QFETCH(QString, label16);
    QFETCH(double, mean);
    QFETCH(double, max);
    QFETCH(QString, sentence);
    // Range, deviation and the single hard item stay fixed, so only the label, mean and maximum
    // change between rows.
    AçıklamaGirdisi g = girdi(label16, 25, 5.48, max);
    g.ortalama = mean;
    // The text begins with "\r\n", so index 1 is the head line, index 2 the blank line and index 3
    // the difficulty sentence. value() yields an empty string on a short text, so a short text
    // fails the compare without crashing.
    const QStringList lines = TestAçıklaması({"ÇOK ZOR MADDE"}, g).split("\r\n");
    QCOMPARE(lines.value(3), sentence);
    // The classic text reads the same rule in its own words.
    g.label16 = QString(label16).replace("TEST", "SINAV");
    const QString klasik = KlasikAçıklaması(g).split("\r\n").value(1);
    // The classic wording differs, so only whether the mean overrode the skewness and the opening
    // words are compared.
    QCOMPARE(klasik.contains("ortalama güçlüğe göre"), sentence.contains("ortalama güçlüğe göre"));
    QVERIFY(klasik.startsWith(sentence.startsWith("Puanların") ? "Puanların" : "Sınavın Çarpıklık"));
}

void InterpretationTest::reliabilitySentenceFromTheCoefficient_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value"); // NaN: none
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("classic");
    // The value column is a double, so NaN marks a missing coefficient. Such rows leave değer
    // unset.
    const double yok = std::nan("");
    // An empty expected string means that text is not checked in the row.
    QTest::newRow("KR-20 -0,21: low, as the quality page reads it")
        << "KR-20" << -0.21 << ""
        << "Testin güvenirliği (KR-20): -0,21. Güvenirlik düşük: puanlar büyük ölçüde şansa bağlı."
        << "Sınavın güvenirliği (KR-20): -0,21. Güvenirlik düşük: puanlar büyük ölçüde şansa bağlı.";
    QTest::newRow("KR-20 0,74") << "KR-20" << 0.74 << ""
                                << "Testin güvenirliği (KR-20): 0,74. Güvenirlik yeterli: sınıf içi "
                                   "bir sınav için kabul edilebilir."
                                << "";
    QTest::newRow("alpha 0,85") << "alfa" << 0.85 << ""
                                << ""
                                << "Sınavın güvenirliği (Cronbach alfa): 0,85. Güvenirlik yüksek: "
                                   "puanlar öğrencileri tutarlı biçimde sıralıyor.";
    QTest::newRow("none, with its reason") << "KR-20" << yok << "her kitapçık grubunda en az 10 öğrenci olmalı."
                                           << "Testin güvenirliği (KR-20) hesaplanamadı: her kitapçık "
                                              "grubunda en az 10 öğrenci olmalı."
                                           << "";
    // With no name, neither text gets a reliability sentence, and both end with the deviation
    // sentence.
    QTest::newRow("nothing known: no sentence") << "" << yok << "" << "" << "";
}

void InterpretationTest::reliabilitySentenceFromTheCoefficient()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, reason);
    QFETCH(QString, test);
    QFETCH(QString, classic);
    // These are the inputs of the first whole-text row, whose last paragraph is the
    // expected-deviation sentence checked below.
    AçıklamaGirdisi g = girdi("", 60, 15, 100);
    g.güvenirlik.ad = name;
    if (!std::isnan(value))
        g.güvenirlik.değer = value;
    g.güvenirlik.neden = reason;
    // section with -1 takes what follows the last "\r\n\r\n", which is the reliability sentence
    // when one is written.
    const QString t = TestAçıklaması({"KOLAY MADDE"}, g), k = KlasikAçıklaması(g);
    // The last sentence, after the deviation's.
    if (!test.isEmpty())
        QCOMPARE(t.section("\r\n\r\n", -1), test);
    if (!classic.isEmpty())
        QCOMPARE(k.section("\r\n\r\n", -1), classic);
    if (name.isEmpty()) {
        QVERIFY(t.endsWith(iyi));
        QVERIFY(k.endsWith(iyi));
    }
    // The reliability sentence must use the word form güvenirliği as written in the expected rows.
    QVERIFY(!t.contains("güvenilirliği"));
}

void InterpretationTest::numberSuffix_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("suffix");
    // The word read last decides: its last vowel, and a buffer "s" after a vowel.
    const QList<QPair<QString, QString>> cases{
        {"0", "'ı"},     {"1", "'i"},    {"2", "'si"},    {"3", "'ü"},     {"4", "'ü"},
        {"5", "'i"},     {"6", "'sı"},   {"7", "'si"},    {"8", "'i"},     {"9", "'u"},
        {"10", "'u"},    {"20", "'si"},  {"30", "'u"},    {"40", "'ı"},    {"50", "'si"},
        {"60", "'ı"},    {"70", "'i"},   {"80", "'i"},    {"90", "'ı"},    {"100", "'ü"},
        {"15", "'i"},    {"75", "'i"},   {"1000", "'i"},  {"2000000", "'u"}, {"33,33", "'ü"},
        {"66,67", "'si"}, {",5", "'i"},  {"12,05", "'i"}, {"-4", "'ü"},   {"", "'ı"}};
    for (const auto &c : cases)
        QTest::addRow("%s", qPrintable(c.first.isEmpty() ? "empty" : c.first)) << c.first << c.second;
}

void InterpretationTest::numberSuffix()
{
    QFETCH(QString, number);
    QTEST(SayıEki(number), "suffix");
}

// Runs the tests with a console-only QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(InterpretationTest)
#include "test_interpretation.moc"
