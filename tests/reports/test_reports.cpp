/*
 * Checks the report builder without any window. Each test builds an exam in memory,
 * SonuçlarıHesapla scores it, RaporVerisiHazırla bundles the exam, the results and a booklet
 * group, and RaporÜret lays out a ReportDocument whose items are looked up by page, control name
 * and section. The helpers make exams with a fixed header and students given as answer letters or
 * points, so expected texts follow from counts worked out by hand. Data-driven rows pass the
 * report type as int and the exam kind as SınavTürü.
 */
#include "analysis/Analysis.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "reports/Reports.h"
#include "stats/Statistics.h"

#include <QDate>
#include <QTest>

// Lets SınavTürü be used as a QTest data column and with QFETCH.
Q_DECLARE_METATYPE(SınavTürü)

namespace {
// Counts the Detail-section items of one control over all pages and, if asked, appends their texts
// in page and item order, so the list lines up with the printed rows; header and footer items of
// the same name are not counted.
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

// Fills every header field, so school, year, term, exam, class, lesson and teacher in the expected
// titles and signatures come from here; only the exam kind varies.
Sınav header(SınavTürü tür = SınavTürü::Test)
{
    Sınav s;
    s.tür = tür;
    s.başlık = {"Atatürk Lisesi", "2010-2011", "II. Dönem", "1. Yazılı", "9-A", "Fizik", "AYŞE YILMAZ"};
    return s;
}

// A test student of booklet `grup` with one answer per character ('.' blank).
Öğrenci testStudent(const QString &no, const QString &letters, const QString &grup = "A")
{
    Öğrenci ö;
    ö.no = no;
    ö.grup = grup;
    for (QChar c : letters)
        ö.cevaplar << (c == '.' ? QString() : QString(c));
    return ö;
}

// A test exam of `questions` questions keyed "A" in booklet A and `n` students in class 9-A,
// student r answering r % (questions + 1) of them right.
Sınav testStudents(int n, int questions = 4)
{
    Sınav s = header();
    s.anahtarlar[0] = QStringList(questions, "A");
    for (int r = 1; r <= n; ++r) {
        // With 4 questions, students 1..5 get 1, 2, 3, 4 and 0 right, i.e. scores 25, 50, 75, 100
        // and 0, and the cycle repeats every five students.
        const int right = r % (questions + 1);
        // Student r gets number 1000 + r, which the score-list test checks against row r.
        Öğrenci ö = testStudent(QString::number(1000 + r),
                                 QString(right, 'A') + QString(questions - right, 'B'));
        ö.sınıf = "9-A";
        ö.ad = QString("Öğrenci %1").arg(r);
        s.öğrenciler << ö;
    }
    return s;
}

// A classic student: number, name and the points of each question.
Öğrenci classicStudent(const QString &no, const QString &ad, const QStringList &points,
                       const QString &sınıf = QString())
{
    Öğrenci ö;
    ö.no = no;
    ö.ad = ad;
    ö.sınıf = sınıf;
    ö.cevaplar = points;
    return ö;
}

// What the program's windows hand the reports: the exam and its whole analysis.
RaporVerisi veri(const Sınav &s, const QString &grup = "A")
{
    // Exam and results are shared as const, so every report built from one RaporVerisi reads the
    // same data.
    return RaporVerisiHazırla(std::make_shared<const Sınav>(s),
                              std::make_shared<const SınavSonucu>(SonuçlarıHesapla(s)), grup);
}

// Scores the exam anew on each call and builds one report type from it.
ReportDocument run(RaporTürü tür, const Sınav &s, const QString &grup = "A")
{
    return RaporÜret(tür, veri(s, grup));
}
} // namespace

class ReportsTest : public QObject
{
    Q_OBJECT
private slots:
    // Turkish locale for the whole run: decimals print with a comma, as in 66,25.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void scoreListWithoutStudents();
    void scoreListRecordsInOrderOverManyPages();
    void scoreListsPrintStudentsOnly_data();
    void scoreListsPrintStudentsOnly();
    void testAnalysisCopiesTheExam();
    void itemAnalysisPrintsTheSelectedGroup();
    void testTopicSentences_data();
    void testTopicSentences();
    void testTopicReportRows();
    void classicScoreListTitle();
    void classicTopicBandsAndShares_data();
    void classicTopicBandsAndShares();
    void classicTopicCountsStudentsOnly();
    void everyTypeHasItsLayout_data();
    void everyTypeHasItsLayout();
    void outcomeReport_data();
    void outcomeReport();
};

void ReportsTest::scoreListWithoutStudents()
{
    const ReportDocument doc = run(RaporTürü::TestPuanlar, testStudents(0));
    QCOMPARE(doc.caption, "ÖĞRENCİ PUAN RAPORU");
    // Even with no students the list has one page with its column headers and signature.
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(detailRecords(doc, "Field1"), 0);
    QCOMPARE(doc.text(0, "Label5"), "SIRA");
    // The signature joins a blank date to be filled by hand, the teacher and the lesson from the
    // header.
    QCOMPARE(doc.text(0, "Label25"), "...../...../20....\r\nAYŞE YILMAZ\r\nFizik Dersi Öğretmeni");
    // The date reads the same under any system language.
    QCOMPARE(doc.text(0, "LBLTarih"), QDate::currentDate().toString("dd.MM.yyyy"));
    QCOMPARE(RaporTarihi(), QDate::currentDate().toString("dd.MM.yyyy"));
}

void ReportsTest::scoreListRecordsInOrderOverManyPages()
{
    const ReportDocument doc = run(RaporTürü::TestPuanlar, testStudents(1000));
    // The test list title joins school, year, lesson, term and exam name; unlike the classic list
    // it carries no class.
    QCOMPARE(doc.text(0, "Label1"),
             "Atatürk Lisesi MÜDÜRLÜĞÜ \r\n2010-2011 ÖĞRETİM YILI Fizik DERSİ II. Dönem 1. Yazılı SONUÇLARI");
    QStringList rows, numbers, names, scores;
    QCOMPARE(detailRecords(doc, "Field1", &rows), 1000);
    detailRecords(doc, "Field2", &numbers);
    detailRecords(doc, "Field3", &names);
    detailRecords(doc, "Field7", &scores);
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(rows[i], QString::number(i + 1));
        QCOMPARE(numbers[i], QString::number(1001 + i));
    }
    QCOMPARE(names[0], "9-A Öğrenci 1");
    // The 4-question cycle of testStudents at 25 points per right answer.
    QCOMPARE(scores.mid(0, 5), (QStringList{"25", "50", "75", "100", "0"}));
    // 1000 rows overflow onto many pages; each page repeats the column headers and signature, and
    // no row may reach into the footer.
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
    QTest::addColumn<SınavTürü>("kind");
    QTest::addColumn<QString>("field");
    QTest::newRow("test") << int(RaporTürü::TestPuanlar) << SınavTürü::Test << "Field2";
    QTest::newRow("classic") << int(RaporTürü::KlasikPuanlar) << SınavTürü::Klasik << "Field10";
}

void ReportsTest::scoreListsPrintStudentsOnly()
{
    QFETCH(int, type);
    QFETCH(SınavTürü, kind);
    QFETCH(QString, field);
    // After a sort the empty rows stand anywhere: first, between students and last.
    Sınav s = header(kind);
    s.puanDeğerleri = {"100"};
    s.anahtarlar[0] = {"A"};
    // Rows with an empty number also get an empty name; only the three numbered students may
    // print, in their original order.
    for (const QString no : {"", "", "101", "", "102", "103", ""})
        s.öğrenciler << classicStudent(no, no.isEmpty() ? QString() : "Öğrenci " + no, {"A"});
    QStringList printed;
    QCOMPARE(detailRecords(RaporÜret(RaporTürü(type), veri(s)), field, &printed), 3);
    QCOMPARE(printed, (QStringList{"101", "102", "103"}));
}

void ReportsTest::testAnalysisCopiesTheExam()
{
    // Scores 70, 85, 70, 40 and one student who did not sit the exam.
    Sınav s = header();
    // 20 questions at 5 points each: 14, 17, 14 and 8 right give 70, 85, 70 and 40.
    s.anahtarlar[0] = QStringList(20, "A");
    for (int right : {14, 17, 14, 8})
        s.öğrenciler << testStudent(QString::number(right), QString(right, 'A') + QString(20 - right, 'B'));
    s.öğrenciler << testStudent("99", QString(20, 'A'));
    // Marked absent, so this fully correct row stays out of the figures and shows only in the
    // bracketed count.
    s.öğrenciler.last().girmedi = true;
    const RaporVerisi v = veri(s);
    const ReportDocument doc = RaporÜret(RaporTürü::TestAnaliz, v);
    QCOMPARE(doc.caption, "TEST ANALİZ RAPORU");
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.text(0, "Label1"), "TEST SINAVI ANALİZİ");
    QCOMPARE(doc.text(0, "Label30"), "Atatürk Lisesi");
    QCOMPARE(doc.text(0, "Label27"), "1. Yazılı");
    QCOMPARE(doc.text(0, "Label6"), "Öğrenci Sayısı :");
    // The class size says how many did not sit the exam.
    QCOMPARE(doc.text(0, "Label14"), "4 (1 girmedi)");
    // Mean of the four who sat: 265 / 4 = 66,25.
    QCOMPARE(doc.text(0, "Label18"), "66,25");
    QCOMPARE(doc.text(0, "Label13"), "Standart Sapma :");
    // Deviation over n, not n - 1: squared deviations sum to 1068,75, / 4 = 267,19, root 16,35.
    QCOMPARE(doc.text(0, "Label21"), "16,35");
    QCOMPARE(doc.text(0, "Label22"),
             "Testin Çarpıklık Değeri (Zorluk Derecesi) : \r\n\r\n-0,69 TEST KOLAY");
    const ReportItem rtb = doc.find(0, "RTB").first();
    QVERIFY(rtb.text.startsWith("\r\nMadde Analizine göre; "));
    // The text box holds the explanation computed with the results, unchanged.
    QCOMPARE(rtb.text, v.sonuç->açıklama);
    QCOMPARE(rtb.font.family(), "Ariel");
    QCOMPARE(rtb.font.pointSizeF(), 9.0);
    // The frequency chart is a picture of 1800 × 900.
    QCOMPARE(doc.find(0, "Image1").first().picture.size(), QSize(1800, 900));
    QCOMPARE(doc.text(0, "Label23"), "Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği) :");
}

void ReportsTest::itemAnalysisPrintsTheSelectedGroup()
{
    // Booklet C: ten questions keyed B, six students answering B, four A.
    Sınav s = header();
    // Booklet C is key index 2, and the report is asked for group C.
    s.anahtarlar[2] = QStringList(10, "B");
    for (int i = 0; i < 10; ++i)
        s.öğrenciler << testStudent(QString::number(i + 1), QString(10, i < 6 ? 'B' : 'A'), "C");
    const ReportDocument doc = run(RaporTürü::TestMaddeAnaliz, s, "C");
    QVERIFY(doc.landscape);
    QStringList numbers, groups, classes, counts;
    QCOMPARE(detailRecords(doc, "Field1", &numbers), 10); // one record per question, in order
    detailRecords(doc, "Field19", &groups);
    detailRecords(doc, "Field16", &classes);
    for (int q = 0; q < 10; ++q)
        QCOMPARE(numbers[q], QString::number(q + 1));
    QCOMPARE(groups.first(), "C");
    // 6 of 10 right on each question is classed as a normal item; the text keeps its leading
    // space.
    QCOMPARE(classes.first(), " NORMAL MADDE");
    QCOMPARE(doc.text(0, "Field23"), "9-A");
    QCOMPARE(doc.text(0, "Label29"), Madde::GüçlükLejantı());
    QCOMPARE(doc.text(0, "Label34"), "MADDE GÜÇLÜK DERECESİ:");
    QCOMPARE(doc.text(0, "Label28"),
             "MADDE SEÇENEKLERİNE CEVAP  VEREN ÖĞRENCİ SAYILARI VE YÜZDELERİ");
}

void ReportsTest::testTopicSentences_data()
{
    // 70 and above reads as understood well, 40 as partly understood, 39 and below as needing
    // repetition.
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
    // Booklet A, 16 students. Question 1 (key C): 12 C, 2 B, 2 D. Question 2 has no key:
    // 4 A, 12 B. Scores: 12 at 50, 4 at 0.
    Sınav s = header();
    // The second question has an empty key, so its count and percent print empty and its sentence
    // reads %0.
    s.anahtarlar[0] = {"C", ""};
    for (int i = 0; i < 16; ++i)
        s.öğrenciler << testStudent(QString::number(i + 1),
                                    QString(i < 12 ? 'C' : i < 14 ? 'B' : 'D') + (i < 4 ? "A" : "B"));
    const ReportDocument doc = run(RaporTürü::TestKonuAnalizi, s);
    QCOMPARE(doc.caption, "RAPOR (KONU ANALİZİ)");
    QStringList counts, percents, sentences, groups, sizes;
    // Question 1: 12 of 16 answered C, i.e. 75 %.
    QCOMPARE(detailRecords(doc, "Field4", &counts), 2);
    detailRecords(doc, "Field5", &percents);
    detailRecords(doc, "Field10", &sentences);
    detailRecords(doc, "Field2", &groups);
    detailRecords(doc, "Field3", &sizes);
    QCOMPARE(counts, (QStringList{"12", ""}));
    QCOMPARE(percents, (QStringList{"75", ""}));
    QCOMPARE(sentences.first(), "Konu, öğrencilerin %75'i tarafından İYİ ANLAŞILMIŞ.");
    QVERIFY(sentences.last().startsWith("Konu, öğrencilerin %0'ı"));
    QCOMPARE(groups, (QStringList{"A", "A"}));
    QCOMPARE(sizes, (QStringList{"16", "16"}));
    // Here the verdict follows one line break and stands in brackets, unlike the two line breaks
    // of the analysis report.
    QCOMPARE(doc.text(0, "Label22"),
             "Testin Çarpıklık Değeri (Zorluk Derecesi) : \r\n-1,73 (TEST KOLAY)");
    QCOMPARE(doc.text(0, "Label13"), "Standart Sapma :");
    // Each question is worth 50: twelve at 50 and four at 0 give mean 37,5; squared deviations 12
    // × 156,25 + 4 × 1406,25 = 7500, / 16 = 468,75, root 21,65.
    QCOMPARE(doc.text(0, "Label21"), "21,65");
}

void ReportsTest::classicScoreListTitle()
{
    Sınav s = header(SınavTürü::Klasik);
    // One question of 100 points, so the printed score is the points given.
    s.puanDeğerleri = {"100"};
    s.öğrenciler << classicStudent("101", "Ali Can", {"75"}, "9-A");
    s.öğrenciler << classicStudent("102", "Veli", {"40"}); // no class: the name starts with a space
    s.öğrenciler << classicStudent("103", "", {"90"});     // no name: not counted, no score
    const ReportDocument doc = run(RaporTürü::KlasikPuanlar, s);
    QCOMPARE(doc.caption, "RAPOR (KLASİK SINAV PUANLAR)");
    QCOMPARE(doc.text(0, "Label1"),
             "Atatürk Lisesi MÜDÜRLÜĞÜ \r\n2010-2011 ÖĞRETİM YILI 9-A SINIFI Fizik DERSİ II. Dönem "
             "1. Yazılı SONUÇLARI");
    QStringList names, scores;
    QCOMPARE(detailRecords(doc, "Field11", &names), 3);
    detailRecords(doc, "Field12", &scores);
    // The name column is class, a space and the name, so a missing class or name still leaves the
    // space.
    QCOMPARE(names, (QStringList{"9-A Ali Can", " Veli", " "}));
    // The unnamed student keeps a row but gets no score.
    QCOMPARE(scores, (QStringList{"75", "40", ""}));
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
    // Twenty rows: 2 blank, 6 at 3, 8 at 7 and 4 at 10, giving blank 2, 0-4 six, 5-8 eight and
    // 9-10 four.
    QStringList ten = QStringList{"", ""} + QStringList(6, "3") + QStringList(8, "7") + QStringList(4, "10");
    // Blank and 0-4 together make the not-understood share, 8 of 20 = %40; 5-8 gives %40 and 9-10
    // gives %20.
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
    // 19 and 20 fall in the 19-20 band while 18,5 lies between 15-18 and 19-20, so the total is 2
    // and both counted are in the top band.
    QTest::newRow("18.5 is in no band")
        << "20" << QStringList{"18,5", "20", "19"} << QStringList{"", "", "", "", "", "", "2", "2"}
        << "Konu, öğrencilerin %100'ü tarafından iyi anlaşılmış yada soru seviyenin altında kalmış.";
    // 1 lands in 0-4 and both 12s in 11-14; with the value grouped as 10, 1 of 3 gives %33,33 and
    // the 11-14 rows count in none of the three shares.
    QTest::newRow("10.5 points groups as 10")
        << "10,5" << QStringList{"12", "12", "1"} << QStringList{"", "1", "", "", "2", "", "", "3"}
        << "Konu, öğrencilerin %33,33'ü tarafından anlaşılmamış; %0'ı tarafından kısmen; %0'ı "
           "tarafından iyi anlaşılmış.\r\nTEKRAR EDİLMESİ YARARLI OLUR.";
    // 9 and 10 land in 9-10 and 1 in 0-4: 2 of 3 gives %66,67.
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
    // The negative value gives the same bands and sentence as the two-thirds row of 10 points.
    QTest::newRow("huge negative point value") << "-99999999999" << QStringList{"9", "10", "1"}
                                               << QStringList{"", "1", "", "2", "", "", "", "3"}
                                               << "Konu, öğrencilerin %66,67'si tarafından iyi "
                                                  "anlaşılmış yada soru seviyenin altında kalmış.";
}

void ReportsTest::classicTopicBandsAndShares()
{
    QFETCH(QString, pointValue);
    QFETCH(QStringList, points);
    Sınav s = header(SınavTürü::Klasik);
    s.puanDeğerleri = {pointValue};
    s.kazanımlar = {"Kesirler"};
    for (int i = 0; i < points.size(); ++i)
        s.öğrenciler << classicStudent(QString::number(i + 1), "Öğrenci", {points[i]});
    const RaporVerisi v = veri(s);
    const ReportDocument doc = RaporÜret(RaporTürü::KlasikKonuAnaliz, v);
    QCOMPARE(doc.caption, "BASKI ÖNİZLEME");
    // Band controls in the same order as the bands column.
    const char *fields[8] = {"Field3", "Field4", "Field5", "Field6", "Field7", "Field8", "Field11", "Field9"};
    QStringList bands;
    for (const char *f : fields)
        bands << doc.text(0, f);
    QTEST(bands, "bands");
    QTEST(doc.text(0, "Field10"), "sentence");
    // The point value prints as entered, even when it is out of range.
    QCOMPARE(doc.text(0, "Field12"), pointValue);
    QCOMPARE(doc.text(0, "Field2"), "Kesirler");
    QCOMPARE(doc.text(0, "Label50"), "Çarpıklık Değeri :");
    QCOMPARE(doc.text(0, "Label51"), "Zorluk Derecesi :");
    // Skewness and difficulty are copied from the computed statistics.
    QCOMPARE(doc.text(0, "Label22"), v.sonuç->istatistik.çarpıklık);
    QCOMPARE(doc.text(0, "Label49"), v.sonuç->istatistik.zorluk);
}

void ReportsTest::classicTopicCountsStudentsOnly()
{
    // Only students who count are in the bands: a row without a number or a name, or of a
    // student who did not sit the exam, is in none, wherever it stands.
    Sınav s = header(SınavTürü::Klasik);
    s.puanDeğerleri = {"10", "10"};
    const QStringList no{"1", "", "3", "4", "5", "6"}, names{"A", "B", "C", "D", "", "F"};
    for (int i = 0; i < no.size(); ++i)
        s.öğrenciler << classicStudent(no[i], names[i], {"5"});
    // Row 6 is absent, row 2 lacks a number and row 5 a name, leaving rows 1, 3 and 4.
    s.öğrenciler.last().girmedi = true;
    const std::vector<ÖğrenciSonucu> sonuçlar = HepsiniPuanla(s);
    // The question index is 1-based here; the three counted students score 5 of 10, in the 5-8
    // band.
    const PuanBantları b = PuanBandı(s, sonuçlar, 1);
    QCOMPARE(b.toplam(), 3);
    QCOMPARE(b.p58, 3);
    // A question nobody was given points for: every student in the blank band.
    const PuanBantları blank = PuanBandı(s, sonuçlar, 2);
    QCOMPARE(blank.boş, 3);
    QCOMPARE(blank.toplam(), 3);
    // The results hold one band set per question, in question order.
    QCOMPARE(SonuçlarıHesapla(s).bantlar, (std::vector<PuanBantları>{b, blank}));
    // With nobody in any band the sentence is empty.
    QCOMPARE(KlasikKonuAçıklaması(PuanBantları{}, 10), "");
}

void ReportsTest::everyTypeHasItsLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<SınavTürü>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const SınavTürü t = SınavTürü::Test, k = SınavTürü::Klasik;
    QTest::newRow("test analysis") << int(RaporTürü::TestAnaliz) << t << "rprTestAnaliz" << "TEST ANALİZ RAPORU";
    QTest::newRow("test scores") << int(RaporTürü::TestPuanlar) << t << "rprTestPuanlar" << "ÖĞRENCİ PUAN RAPORU";
    QTest::newRow("item analysis") << int(RaporTürü::TestMaddeAnaliz) << t << "rprTestMaddeAnaliz" << "MADDE ANALİZ RAPORU";
    QTest::newRow("test topics") << int(RaporTürü::TestKonuAnalizi) << t << "rprTestKonuAnalizi" << "RAPOR (KONU ANALİZİ)";
    QTest::newRow("distractors") << int(RaporTürü::TestÇeldiriciAnalizi) << t << "rprTestÇeldiriciAnalizi" << "MADDE VE ÇELDİRİCİ ANALİZİ";
    QTest::newRow("test slips") << int(RaporTürü::TestÖğrenciBelgesi) << t << "rprTestÖğrenciBelgesi" << "ÖĞRENCİ SONUÇ BELGELERİ";
    QTest::newRow("classic analysis") << int(RaporTürü::KlasikAnaliz) << k << "rprKlasikAnaliz" << "RAPOR (KLASİK SINAV ANALİZİ)";
    QTest::newRow("classic scores") << int(RaporTürü::KlasikPuanlar) << k << "rprKlasikPuanlar" << "RAPOR (KLASİK SINAV PUANLAR)";
    QTest::newRow("classic topics") << int(RaporTürü::KlasikKonuAnaliz) << k << "rprKlasikKonuAnaliz" << "BASKI ÖNİZLEME";
    QTest::newRow("classic slips") << int(RaporTürü::KlasikÖğrenciBelgesi) << k << "rprKlasikÖğrenciBelgesi" << "ÖĞRENCİ SONUÇ BELGELERİ";
    QTest::newRow("test outcomes") << int(RaporTürü::TestKazanımAnalizi) << t << "rprTestKazanımAnalizi" << "KAZANIM ANALİZİ";
    QTest::newRow("classic outcomes") << int(RaporTürü::KlasikKazanımAnalizi) << k << "rprKlasikKazanımAnalizi" << "KAZANIM ANALİZİ";
}

void ReportsTest::everyTypeHasItsLayout()
{
    QFETCH(int, type);
    QFETCH(SınavTürü, kind);
    Sınav s = header(kind);
    s.anahtarlar[0] = {"A", "B"};
    s.puanDeğerleri = {"50", "50"};
    s.öğrenciler << classicStudent("1", "Ali", {"A", "B"}) << classicStudent("2", "Can", {"30", "C"});
    // For a classic exam the second student gets 30 and 20 points in place of letters.
    if (kind == SınavTürü::Klasik)
        s.öğrenciler[1].cevaplar = {"30", "20"};
    // Every request builds its report afresh: the same exam gives the same pages again.
    const RaporVerisi v = veri(s);
    const ReportDocument doc = RaporÜret(RaporTürü(type), v);
    QTEST(doc.name, "name");
    QTEST(doc.caption, "caption");
    QVERIFY(!doc.pages.isEmpty());
    // A second run on the same RaporVerisi must match the first page by page and item by item.
    const ReportDocument again = RaporÜret(RaporTürü(type), v);
    QCOMPARE(again.pages.size(), doc.pages.size());
    for (int p = 0; p < doc.pages.size(); ++p) {
        QCOMPARE(again.pages[p].items.size(), doc.pages[p].items.size());
        for (int i = 0; i < doc.pages[p].items.size(); ++i)
            QCOMPARE(again.pages[p].items[i].text, doc.pages[p].items[i].text);
    }
}

void ReportsTest::outcomeReport_data()
{
    QTest::addColumn<SınavTürü>("kind");
    QTest::newRow("test") << SınavTürü::Test;
    QTest::newRow("classic") << SınavTürü::Klasik;
}

// Three outcomes: a bar and a line each, the threshold on the page, and the two below it
// listed weakest first.
void ReportsTest::outcomeReport()
{
    QFETCH(SınavTürü, kind);
    Sınav s = header(kind);
    const QStringList kazanımlar{"F.9.1.1.1 Birimleri kullanır.", "F.9.1.2.1 Kuvveti açıklar.",
                                 "Enerji"};
    if (kind == SınavTürü::Test) {
        s.soruSayısı = 3;
        s.anahtarlar[0] = {"A", "B", "C"};
        // Each question is mapped to one outcome, in order.
        for (int q = 0; q < 3; ++q)
            s.harita.sorular.append({{q + 1, 0, 0, 0}, kazanımlar[q]});
        // Rights on the questions: 4 of 4, 1 of 4, 2 of 4.
        for (const char *c : {"ABC", "AXC", "AXX", "AXX"})
            s.öğrenciler << testStudent(QString::number(s.öğrenciler.size() + 1), c);
    } else {
        s.soruSayısı = 3;
        s.puanDeğerleri = {"10", "10", "10"};
        s.kazanımlar = kazanımlar;
        // Full marks on question 1 for all four, on question 2 for one and on question 3 for two,
        // the same pattern as the test answers.
        for (const QStringList &p : {QStringList{"10", "10", "10"}, {"10", "0", "10"}, {"10", "0", "0"},
                                     {"10", "0", "0"}})
            s.öğrenciler << classicStudent(QString::number(s.öğrenciler.size() + 1), "Öğrenci", p);
    }
    const ReportDocument d = RaporÜret(kind == SınavTürü::Test ? RaporTürü::TestKazanımAnalizi
                                                              : RaporTürü::KlasikKazanımAnalizi,
                                       veri(s));
    QCOMPARE(d.pages.size(), 1);
    QCOMPARE(d.text(0, "Başlık"), "KAZANIM ANALİZİ");
    // The summary shows a threshold of %70 when the exam sets none.
    QVERIFY(d.text(0, "ÖzetBloğu").startsWith("Öğrenci sayısı: 4      Kazanım sayısı: 3      Ulaşma eşiği: %70"));
    QCOMPARE(d.find(0, "Kazanım0").size(), 3);
    // Outcome texts are split into code and description; an outcome without a code shows "—" as
    // its code.
    QCOMPARE(d.find(0, "Kazanım0")[0].text, "F.9.1.1.1");
    QCOMPARE(d.find(0, "Kazanım1")[0].text, "Birimleri kullanır.");
    QCOMPARE(d.find(0, "Kazanım0")[2].text, "—");
    QCOMPARE(d.find(0, "Kazanım1")[2].text, "Enerji");
    // Outcome 2 was reached by 1 of 4 students: %25.
    QCOMPARE(d.find(0, "Kazanım3")[1].text, "%25");
    QCOMPARE(d.find(0, "Kazanım4")[1].text, "1 / 4");
    QCOMPARE(d.find(0, "Kazanım4")[2].text, "2 / 4");
    // One bar picture per outcome.
    const QList<ReportItem> çubuklar = d.find(0, "Kazanım5");
    QCOMPARE(çubuklar.size(), 3);
    for (const ReportItem &i : çubuklar)
        QVERIFY(!i.picture.isNull());
    QCOMPARE(d.text(0, "ÖncelikBaşlığı"), "ÖNCELİKLE TEKRAR EDİLMESİ GEREKEN KAZANIMLAR");
    // Only outcomes below the threshold are listed, weakest first (%25 before %50); the fully
    // reached outcome is left out.
    QCOMPARE(d.text(0, "Öncelik0"),
             "1. F.9.1.2.1 Kuvveti açıklar. — başarı %25, ulaşan 1 / 4 öğrenci");
    QCOMPARE(d.text(0, "Öncelik1"), "2. Enerji — başarı %50, ulaşan 2 / 4 öğrenci");
    QVERIFY(d.find(0, "Öncelik2").isEmpty());
    QVERIFY(d.text(0, "Label25").endsWith(" Dersi Öğretmeni"));

    // At a threshold every outcome reaches, nothing is to be taken up again.
    s.kazanımEşiği = 25;
    const ReportDocument hepsi = RaporÜret(RaporTürü::TestKazanımAnalizi, veri(s));
    QCOMPARE(hepsi.text(0, "Öncelik0"),
             "Sınıf her kazanımda eşiğe (%25) ulaştı; öncelikle tekrar edilmesi gereken kazanım yok.");
    // Without outcomes the report says where they come from.
    s.harita = {};
    s.kazanımlar = {};
    QVERIFY(RaporÜret(RaporTürü::TestKazanımAnalizi, veri(s)).text(0, "Bilgi").startsWith("Bu sınavda kazanım yok."));
}

QTEST_MAIN(ReportsTest)
#include "test_reports.moc"
