#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "reports/Reports.h"
#include "stats/Statistics.h"

#include <QDate>
#include <QTest>

namespace {
int detailRecords(const ReportDocument &doc, const QString &control, QStringList *texts = nullptr)
{
    int n = 0;
    for (int p = 0; p < doc.pages.size(); ++p)
        for (const ReportItem &it : doc.pages[p].items)
            if (it.section == "Detail" && it.control == control) {
                ++n;
                if (texts)
                    *texts << it.text;
            }
    return n;
}

// A test window's answer sheet with `n` students.
void testStudents(Sheet &s, int n)
{
    s.setCols(12);
    s.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        s.setText(r, 0, QString::number(r));
        s.setText(r, 1, QString::number(r % 4));
        s.setText(r, 2, "1");
        s.setText(r, 3, "0");
        s.setText(r, 4, QString::number(r * 5));
        s.setText(r, 5, QString::number(1000 + r));
        s.setText(r, 6, "9-A");
        s.setText(r, 7, QString("Öğrenci %1").arg(r));
    }
}

RaporVerisi header()
{
    RaporVerisi v;
    v.okul = "Atatürk Lisesi";
    v.öğretimYılı = "2010-2011";
    v.dönem = "II. Dönem";
    v.sınavAdı = "1. Yazılı";
    v.sınıf = "9-A";
    v.ders = "Fizik";
    v.öğretmen = "AYŞE YILMAZ";
    return v;
}
} // namespace

class ReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void scoreListWithoutStudents();
    void scoreListRecordsInOrderOverManyPages();
    void scoreListsPrintStudentsOnly_data();
    void scoreListsPrintStudentsOnly();
    void testAnalysisCopiesTheWindow();
    void itemAnalysisPrintsTheSelectedGroup();
    void testTopicSentences_data();
    void testTopicSentences();
    void testTopicReportRows();
    void classicScoreListTitle();
    void classicTopicBandsAndShares_data();
    void classicTopicBandsAndShares();
    void classicTopicStopsAtAnEmptyRow();
    void oneObjectPerReportType();
};

void ReportsTest::scoreListWithoutStudents()
{
    Sheet s;
    testStudents(s, 0);
    RaporVerisi v = header();
    v.öğrenciler = &s;
    const ReportDocument doc = rapor(RaporTürü::TestPuanlar, [&] { return v; }).run();
    QCOMPARE(doc.caption, "ÖĞRENCİ PUAN RAPORU");
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(detailRecords(doc, "Field1"), 0);
    QCOMPARE(doc.text(0, "Label5"), "SIRA");
    QCOMPARE(doc.text(0, "Label25"), "...../...../20....\r\nAYŞE YILMAZ\r\nFizik Dersi Öğretmeni");
    QCOMPARE(doc.text(0, "LBLTarih"), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void ReportsTest::scoreListRecordsInOrderOverManyPages()
{
    Sheet s;
    testStudents(s, 1000);
    RaporVerisi v = header();
    v.öğrenciler = &s;
    const ReportDocument doc = rapor(RaporTürü::TestPuanlar, [&] { return v; }).run();
    QCOMPARE(doc.text(0, "Label1"),
             "Atatürk Lisesi MÜDÜRLÜĞÜ \r\n2010-2011 ÖĞRETİM YILI Fizik DERSİ II. Dönem 1. Yazılı SONUÇLARI");
    QStringList numbers, names;
    QCOMPARE(detailRecords(doc, "Field1", &numbers), 1000);
    detailRecords(doc, "Field3", &names);
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(numbers[i], QString::number(i + 1));
    QCOMPARE(names[0], "9-A Öğrenci 1");
    QVERIFY(doc.pages.size() > 20);
    for (int p = 0; p < doc.pages.size(); ++p) {
        QCOMPARE(doc.find(p, "Label14").size(), 1); // the column headers on every page
        QCOMPARE(doc.find(p, "Label25").size(), 1); // and the signature
        const QRect footer = doc.find(p, "Label25").first().twips;
        for (const ReportItem &it : doc.pages[p].items)
            if (it.section == "Detail")
                QVERIFY(it.twips.bottom() < footer.top());
    }
    QCOMPARE(doc.find(0, "Field8").first().text, ""); // the remarks column stays blank
}

void ReportsTest::scoreListsPrintStudentsOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("numberColumn");
    QTest::addColumn<QString>("field");
    QTest::newRow("test") << int(RaporTürü::TestPuanlar) << 5 << "Field2";
    QTest::newRow("classic") << int(RaporTürü::KlasikPuanlar) << 2 << "Field10";
}

void ReportsTest::scoreListsPrintStudentsOnly()
{
    QFETCH(int, type);
    QFETCH(int, numberColumn);
    QFETCH(QString, field);
    // After a sort the empty rows stand anywhere: first, between students and last.
    Sheet s;
    s.setCols(12);
    const QStringList numbers{"", "", "101", "", "102", "103", ""};
    s.setRows(int(numbers.size()) + 1);
    for (int i = 0; i < numbers.size(); ++i) {
        s.setText(i + 1, 0, QString::number(i + 1));
        s.setText(i + 1, numberColumn, numbers[i]);
    }
    RaporVerisi v = header();
    v.öğrenciler = &s;
    const ReportDocument doc = rapor(RaporTürü(type), [&] { return v; }).run();
    QStringList printed;
    QCOMPARE(detailRecords(doc, field, &printed), 3);
    QCOMPARE(printed, (QStringList{"101", "102", "103"}));
    // A second run starts again from the top.
    QCOMPARE(detailRecords(rapor(RaporTürü(type), [&] { return v; }).run(), field), 3);
}

void ReportsTest::testAnalysisCopiesTheWindow()
{
    Sheet st, students;
    İstatistikTablosuHazırla(st);
    st.setText(0, 1, "4");
    st.setText(3, 3, "18,03");
    testStudents(students, 4);
    RaporVerisi v = header();
    v.istatistik = &st;
    v.öğrenciler = &students;
    v.label12 = "Testin Çarpıklık Değeri (Zorluk Derecesi) :";
    v.label13 = "0,00";
    v.label16 = "TEST KOLAY";
    v.grafik = QImage(200, 100, QImage::Format_RGB32);
    v.grafik.fill(Qt::blue);
    v.açıklama = "\r\nMadde Analizine göre; ...";
    const ReportDocument doc = rapor(RaporTürü::TestAnaliz, [&] { return v; }).run();
    QCOMPARE(doc.caption, "TEST ANALİZ RAPORU");
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.text(0, "Label1"), "TEST SINAVI ANALİZİ");
    QCOMPARE(doc.text(0, "Label30"), "Atatürk Lisesi");
    QCOMPARE(doc.text(0, "Label27"), "1. Yazılı");
    QCOMPARE(doc.text(0, "Label6"), "Öğrenci Sayısı :");
    QCOMPARE(doc.text(0, "Label14"), "4");
    QCOMPARE(doc.text(0, "Label13"), "Standart Sapma :");
    QCOMPARE(doc.text(0, "Label21"), "18,03");
    QCOMPARE(doc.text(0, "Label22"),
             "Testin Çarpıklık Değeri (Zorluk Derecesi) : \r\n\r\n0,00 TEST KOLAY");
    const ReportItem rtb = doc.find(0, "RTB").first();
    QCOMPARE(rtb.text, v.açıklama);
    QCOMPARE(rtb.font.family(), "Ariel");
    QCOMPARE(rtb.font.pointSizeF(), 9.0);
    QCOMPARE(doc.find(0, "Image1").first().picture.size(), QSize(200, 100));
    QCOMPARE(doc.text(0, "Label23"), "Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği) :");
}

void ReportsTest::itemAnalysisPrintsTheSelectedGroup()
{
    Sheet key, answers, table;
    key.setCols(5);
    key.setRows(11);
    answers.setCols(19);
    answers.setRows(1);
    for (int q = 1; q <= 10; ++q) {
        key.setText(q, 0, QString::number(q));
        key.setText(q, 3, "B");
    }
    for (int i = 0; i < 10; ++i) {
        const int r = answers.rows();
        answers.setRows(r + 1);
        answers.setText(r, 5, QString::number(r));
        answers.setText(r, 8, "C");
        for (int q = 1; q <= 10; ++q)
            answers.setText(r, 8 + q, i < 6 ? "B" : "A");
    }
    Madde::TabloHazırla(table);
    int group = 1;
    Madde::GrupSeç(table, key, answers, "C", group);
    RaporVerisi v = header();
    v.maddeTablosu = &table;
    v.lejantBaşlığı1 = "MADDE GÜÇLÜK DERECESİ:";
    v.lejant1 = "Bu değer 0 ile +1 arasında değişir.\r\n     0 - 0,20 arası:  ÇOK ZOR MADDE";
    int calls = 0;
    Report &r = rapor(RaporTürü::TestMaddeAnaliz, [&] { return v; });
    const auto fetch = r.FetchData;
    r.FetchData = [&](Report &rep) { ++calls; return fetch(rep); };
    const ReportDocument doc = r.run();
    r.FetchData = fetch;
    QVERIFY(doc.landscape);
    QCOMPARE(calls, 11); // ten questions and the call that ends the data
    QStringList numbers, groups, classes;
    QCOMPARE(detailRecords(doc, "Field1", &numbers), 10);
    detailRecords(doc, "Field19", &groups);
    detailRecords(doc, "Field16", &classes);
    QCOMPARE(numbers.first(), "1");
    QCOMPARE(numbers.last(), "10");
    QCOMPARE(groups.first(), "C");
    QCOMPARE(classes.first(), " NORMAL MADDE");
    QCOMPARE(doc.text(0, "Field23"), "9-A");
    QCOMPARE(doc.text(0, "Label29"), v.lejant1);
    QCOMPARE(doc.text(0, "Label34"), "MADDE GÜÇLÜK DERECESİ:");
    QCOMPARE(doc.text(0, "Label28"),
             "MADDE SEÇENEKLERİNE CEVAP  VEREN ÖĞRENCİ SAYILARI VE YÜZDELERİ");
}

void ReportsTest::testTopicSentences_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("75") << 75.0 << "Konu, öğrencilerin %75'i tarafından İYİ ANLAŞILMIŞ.";
    QTest::newRow("70") << 70.0 << "Konu, öğrencilerin %70'i tarafından İYİ ANLAŞILMIŞ.";
    QTest::newRow("40") << 40.0
                        << "Konu, öğrencilerin %40'ı tarafından kısmen de olsa anlaşılmış.\r\n"
                           "TEKRAR EDİLMESİ YARARLI OLUR.";
    QTest::newRow("39") << 39.0
                        << "Konu, öğrencilerin %39'u tarafından anlaşılmış.\r\nTEKRAR EDİLMESİ GEREK.";
    QTest::newRow("0") << 0.0
                       << "Konu, öğrencilerin %0'ı tarafından anlaşılmış.\r\nTEKRAR EDİLMESİ GEREK.";
    // The suffix is the one the number is read with.
    QTest::newRow("90") << 90.0 << "Konu, öğrencilerin %90'ı tarafından İYİ ANLAŞILMIŞ.";
    QTest::newRow("100") << 100.0 << "Konu, öğrencilerin %100'ü tarafından İYİ ANLAŞILMIŞ.";
    QTest::newRow("20") << 20.0
                        << "Konu, öğrencilerin %20'si tarafından anlaşılmış.\r\nTEKRAR EDİLMESİ GEREK.";
}

void ReportsTest::testTopicSentences()
{
    QFETCH(double, percent);
    QTEST(TestKonuAçıklaması(percent), "sentence");
}

void ReportsTest::testTopicReportRows()
{
    Sheet table;
    Madde::TabloHazırla(table);
    table.setRows(5);
    const QStringList row1{"1", "A", "16", "C", "", "", "2", "13", "12", "75"};
    for (int c = 0; c < row1.size(); ++c)
        table.setText(3, c, row1[c]);
    const QStringList row2{"2", "A", "16", "", "4", "25"};
    for (int c = 0; c < row2.size(); ++c)
        table.setText(4, c, row2[c]);
    Sheet st;
    İstatistikTablosuHazırla(st);
    RaporVerisi v = header();
    v.maddeTablosu = &table;
    v.istatistik = &st;
    v.label12 = "Testin Çarpıklık Değeri (Zorluk Derecesi) :";
    v.label13 = "0,12";
    v.label16 = "TEST ORTA ZOR";
    const ReportDocument doc = rapor(RaporTürü::TestKonuAnalizi, [&] { return v; }).run();
    QCOMPARE(doc.caption, "RAPOR (KONU ANALİZİ)");
    QStringList counts, percents, sentences, groups;
    QCOMPARE(detailRecords(doc, "Field4", &counts), 2);
    detailRecords(doc, "Field5", &percents);
    detailRecords(doc, "Field10", &sentences);
    detailRecords(doc, "Field2", &groups);
    QCOMPARE(counts, (QStringList{"12", ""}));
    QCOMPARE(percents, (QStringList{"75", ""}));
    QCOMPARE(sentences.first(), "Konu, öğrencilerin %75'i tarafından İYİ ANLAŞILMIŞ.");
    QVERIFY(sentences.last().startsWith("Konu, öğrencilerin %0'ı"));
    QCOMPARE(groups, (QStringList{"A", "A"}));
    QCOMPARE(doc.text(0, "Label22"),
             "Testin Çarpıklık Değeri (Zorluk Derecesi) : \r\n0,12 (TEST ORTA ZOR)");
    QCOMPARE(doc.text(0, "Label13"), "Standart Sapma :");
}

void ReportsTest::classicScoreListTitle()
{
    Sheet s;
    s.setCols(8);
    s.setRows(3);
    s.setText(1, 0, "1");
    s.setText(1, 1, "75");
    s.setText(1, 2, "101");
    s.setText(1, 3, "9-A");
    s.setText(1, 4, "Ali Can");
    s.setText(2, 2, "102");
    s.setText(2, 4, "Veli"); // no class: the name starts with a space
    RaporVerisi v = header();
    v.öğrenciler = &s;
    const ReportDocument doc = rapor(RaporTürü::KlasikPuanlar, [&] { return v; }).run();
    QCOMPARE(doc.caption, "RAPOR (KLASİK SINAV PUANLAR)");
    QCOMPARE(doc.text(0, "Label1"),
             "Atatürk Lisesi MÜDÜRLÜĞÜ \r\n2010-2011 ÖĞRETİM YILI 9-A SINIFI Fizik DERSİ II. Dönem "
             "1. Yazılı SONUÇLARI");
    QStringList names, scores;
    QCOMPARE(detailRecords(doc, "Field11", &names), 2);
    detailRecords(doc, "Field12", &scores);
    QCOMPARE(names, (QStringList{"9-A Ali Can", " Veli"}));
    QCOMPARE(scores, (QStringList{"75", ""}));
    QVERIFY(doc.find(0, "LBLTarih").isEmpty()); // no date on the classic lists
}

void ReportsTest::classicTopicBandsAndShares_data()
{
    QTest::addColumn<QString>("pointValue");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("bands"); // pboş, p04, p58, p910, p1114, p1518, p1920, ptop
    QTest::addColumn<QString>("sentence");
    QStringList summary;
    summary << "" << "" << "" << "" << "" << "" << "" << "";
    QStringList ten = QStringList{"", ""} + QStringList(6, "3") + QStringList(8, "7") + QStringList(4, "10");
    QTest::newRow("10 points, none reaches 50")
        << "10" << ten << QStringList{"2", "6", "8", "4", "", "", "", "20"}
        << "Konu, öğrencilerin %40'ı tarafından anlaşılmamış; %40'ı tarafından kısmen; %20'si "
           "tarafından iyi anlaşılmış.\r\nTEKRAR EDİLMESİ YARARLI OLUR.";
    QTest::newRow("20 points, half at 15 or more")
        << "20" << QStringList(5, "16") + QStringList(5, "1")
        << QStringList{"", "5", "", "", "", "5", "", "10"}
        << "Konu, öğrencilerin %50'si tarafından anlaşılmamış yada soru seviyenin üzerinde "
           "kalmış.\r\nKONU TEKRAR EDİLMELİ...Konu, öğrencilerin %50'si tarafından iyi anlaşılmış "
           "yada soru seviyenin altında kalmış.";
    QTest::newRow("10 points, three of four in the middle")
        << "10" << QStringList{"6", "7", "8", "1"} << QStringList{"", "1", "3", "", "", "", "", "4"}
        << "Konu, öğrencilerin %75'i tarafından kısmen de olsa anlaşılmış.\r\nTEKRAR EDİLMESİ "
           "YARARLI OLUR.";
    QTest::newRow("18.5 is in no band")
        << "20" << QStringList{"18,5", "20", "19"} << QStringList{"", "", "", "", "", "", "2", "2"}
        << "Konu, öğrencilerin %100'ü tarafından iyi anlaşılmış yada soru seviyenin altında kalmış.";
    QTest::newRow("10.5 points groups as 10")
        << "10,5" << QStringList{"12", "12", "1"} << QStringList{"", "1", "", "", "2", "", "", "3"}
        << "Konu, öğrencilerin %33,33'ü tarafından anlaşılmamış; %0'ı tarafından kısmen; %0'ı "
           "tarafından iyi anlaşılmış.\r\nTEKRAR EDİLMESİ YARARLI OLUR.";
    QTest::newRow("two thirds") << "10" << QStringList{"9", "10", "1"}
                                << QStringList{"", "1", "", "2", "", "", "", "3"}
                                << "Konu, öğrencilerin %66,67'si tarafından iyi anlaşılmış yada "
                                   "soru seviyenin altında kalmış.";
    // A point value far beyond the report's integers stops at their largest value: it is a
    // question of more than 10 points, grouped as such.
    QTest::newRow("huge point value") << "99999999999" << QStringList{"16", "16", "1"}
                                      << QStringList{"", "1", "", "", "", "2", "", "3"}
                                      << "Konu, öğrencilerin %66,67'si tarafından iyi anlaşılmış "
                                         "yada soru seviyenin altında kalmış.";
    QTest::newRow("huge negative point value") << "-99999999999" << QStringList{"9", "10", "1"}
                                               << QStringList{"", "1", "", "2", "", "", "", "3"}
                                               << "Konu, öğrencilerin %66,67'si tarafından iyi "
                                                  "anlaşılmış yada soru seviyenin altında kalmış.";
}

void ReportsTest::classicTopicBandsAndShares()
{
    QFETCH(QString, pointValue);
    QFETCH(QStringList, points);
    Sheet values, scores;
    values.setCols(3);
    values.setRows(2);
    values.setText(1, 0, "1");
    values.setText(1, 1, pointValue);
    values.setText(1, 2, "Kesirler");
    scores.setCols(7);
    scores.setRows(int(points.size()) + 1);
    for (int i = 0; i < points.size(); ++i) {
        scores.setText(i + 1, 2, QString::number(i + 1));
        scores.setText(i + 1, 4, "Öğrenci");
        scores.setText(i + 1, 6, points[i]);
    }
    Sheet st;
    İstatistikTablosuHazırla(st);
    RaporVerisi v = header();
    v.kazanımlar = &values;
    v.öğrenciler = &scores;
    v.istatistik = &st;
    v.label7 = "Çarpıklık Değeri :";
    v.label8 = "Zorluk Derecesi :";
    v.label16 = "SINAV KOLAY";
    const ReportDocument doc = rapor(RaporTürü::KlasikKonuAnaliz, [&] { return v; }).run();
    QCOMPARE(doc.caption, "BASKI ÖNİZLEME");
    const char *fields[8] = {"Field3", "Field4", "Field5", "Field6", "Field7", "Field8", "Field11", "Field9"};
    QStringList bands;
    for (const char *f : fields)
        bands << doc.text(0, f);
    QTEST(bands, "bands");
    QTEST(doc.text(0, "Field10"), "sentence");
    QCOMPARE(doc.text(0, "Field12"), pointValue);
    QCOMPARE(doc.text(0, "Field2"), "Kesirler");
    QCOMPARE(doc.text(0, "Label51"), "Zorluk Derecesi :");
    QCOMPARE(doc.text(0, "Label49"), "SINAV KOLAY");
}

void ReportsTest::classicTopicStopsAtAnEmptyRow()
{
    Sheet scores;
    scores.setCols(7);
    scores.setRows(5);
    const QStringList no{"1", "", "3", "4"}, names{"A", "", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        scores.setText(i + 1, 2, no[i]);
        scores.setText(i + 1, 4, names[i]);
        scores.setText(i + 1, 6, "5");
    }
    const PuanBantları b = PuanSay(scores, 6);
    QCOMPARE(b.toplam(), 1); // only the student above the empty row
    QCOMPARE(b.p58, 1);
    QCOMPARE(PuanSay(scores, 9).toplam(), 0); // no column for the question
    QCOMPARE(KlasikKonuAçıklaması(PuanBantları{}, 10), "");
}

void ReportsTest::oneObjectPerReportType()
{
    Report &a = rapor(RaporTürü::KlasikPuanlar, [] { return RaporVerisi{}; });
    Report &b = rapor(RaporTürü::KlasikPuanlar, [] { return RaporVerisi{}; });
    QCOMPARE(&a, &b);
    QCOMPARE(a.name, "rprKlasikPuanlar");
    QVERIFY(&rapor(RaporTürü::TestPuanlar, [] { return RaporVerisi{}; }) != &a);
}

QTEST_MAIN(ReportsTest)
#include "test_reports.moc"
