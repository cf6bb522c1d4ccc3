/*
 * Exercises, with no window, the classic-exam file helpers: reading one field from a line, cutting
 * a field into star-ended cells, writing fields and lines with quotes and stars replaced, and
 * writing and reading back point-values and class-file lines. It also checks the rounded total of
 * a point-values sheet, equal shares of a maximum and that sheet's column widths. The default
 * locale is set to Turkish once, so decimal commas such as "2,5" are expected both in and out.
 */
#include "classic/ClassicFiles.h"
#include "classic/PointValues.h"
#include "core/Sheet.h"
#include "model/Scoring.h"

#include <QTest>

using namespace Klasik;

class ClassicFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void fieldsRead_data();
    void fieldsRead();
    void cellsOfALine_data();
    void cellsOfALine();
    void quotesAndStarsAreReplaced();
    void headerFieldsKeepTheirStars_data();
    void headerFieldsKeepTheirStars();
    void pointValueLines();
    void classLines();
    void totalRoundsAfterEveryAddition_data();
    void totalRoundsAfterEveryAddition();
    void equalShares_data();
    void equalShares();
    void pointValueWidths();
};

void ClassicFilesTest::fieldsRead_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::newRow("quoted") << "\"Atatürk Lisesi\"" << "Atatürk Lisesi";
    QTest::newRow("quoted keeps commas") << "\"Kesirler, ondalıklar*\"" << "Kesirler, ondalıklar*";
    // A quoted field ends at its closing quote and the rest of the line is dropped. An unquoted
    // field ends at a comma and loses its spaces, so "  9A , Fizik" gives "9A".
    QTest::newRow("rest after the quote is skipped") << "\"20*A*\" ignored" << "20*A*";
    QTest::newRow("unquoted stops at a comma") << "  9A , Fizik" << "9A";
    QTest::newRow("unclosed quote runs to the end") << "\"20*A*" << "20*A*";
    QTest::newRow("empty quoted") << "\"\"" << "";
    QTest::newRow("empty line") << "" << "";
}

void ClassicFilesTest::fieldsRead()
{
    QFETCH(QString, line);
    QTEST(AlanOku(line), "field");
}

void ClassicFilesTest::cellsOfALine_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("value and outcome") << "20*Kesirler*" << QStringList{"20", "Kesirler"};
    // Each star ends one cell, so "**" gives two empty cells, and text after the last star is no
    // cell.
    QTest::newRow("two separators only") << "**" << QStringList{"", ""};
    QTest::newRow("text after the last star is dropped") << "1*2*kalan" << QStringList{"1", "2"};
    QTest::newRow("no star") << "metin" << QStringList{};
}

void ClassicFilesTest::cellsOfALine()
{
    QFETCH(QString, field);
    QTEST(Hücreler(field), "cells");
}

void ClassicFilesTest::quotesAndStarsAreReplaced()
{
    bool replaced = false;
    // Inside a cell, a straight quote becomes U+201D and a star becomes ×. The cells are then
    // joined with a star after each and the line is quoted; replaced reports that something
    // changed.
    QCOMPARE(SatırYaz({"5", "Kesir \"pay*payda\""}, &replaced), "\"5*Kesir ”pay×payda”*\"");
    QVERIFY(replaced);
    replaced = false;
    QCOMPARE(AlanYaz("Fizik", &replaced), "\"Fizik\"");
    QVERIFY(!replaced);
    // Read back whole: the replaced text has no quote or star left to cut it.
    QCOMPARE(Hücreler(AlanOku(SatırYaz({"5", "a\"b*c"}))), (QStringList{"5", "a”b×c"}));
}

void ClassicFilesTest::headerFieldsKeepTheirStars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replaced");
    // AlanYaz keeps stars and still replaces a quote, and it sets the flag only in that case.
    QTest::newRow("star in an exam name") << "2*. Yazılı" << "\"2*. Yazılı\"" << false;
    QTest::newRow("stars only") << "***" << "\"***\"" << false;
    QTest::newRow("quote still replaced") << "a*\"b" << "\"a*”b\"" << true;
}

void ClassicFilesTest::headerFieldsKeepTheirStars()
{
    // A header line is one field, never split on "*": it reads back as it was typed.
    QFETCH(QString, text);
    bool replaced = false;
    QTEST(AlanYaz(text, &replaced), "written");
    QTEST(replaced, "replaced");
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.başlık = {"O", "Y", "D", text, "9A", "F", "T"};
    s.soruSayısı = 1;
    // The header goes through a whole point-values file and back. The fourth field returns with
    // its stars, and only its quotes are turned into U+201D.
    const PuanDeğerleriDosyası read = PuanDeğerleriOku(PuanDeğerleriSatırları(s));
    QCOMPARE(read.başlık.at(3), QString(text).replace(u'"', QChar(0x201D)));
}

void ClassicFilesTest::pointValueLines()
{
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.başlık = {"Okul", "2026", "1", "Yazılı", "9A", "Fizik", "ALİ"};
    s.soruSayısı = 3;
    s.enFazlaPuan = 100;
    s.başarıSınırı = 50;
    s.puanDeğerleri = {"20", "30", "50"};
    s.kazanımlar = {"A", "B", "C"};
    const QStringList lines = PuanDeğerleriSatırları(s);
    // 13 lines: seven header lines, then the count, the maximum and the pass mark, then one
    // value*outcome line for each of the three questions.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(0), "\"Okul\"");
    QCOMPARE(lines.mid(7, 3), (QStringList{"\"3\"", "\"100\"", "\"50\""}));
    QCOMPARE(lines.mid(10), (QStringList{"\"20*A*\"", "\"30*B*\"", "\"50*C*\""}));
    // A question without a value or an outcome still has its line.
    s.soruSayısı = 4;
    // The lists have three entries, so question 4 is written with an empty value and an empty
    // outcome.
    QCOMPARE(PuanDeğerleriSatırları(s).last(), "\"**\"");

    // Read back into an exam: the header, the count and every question.
    const PuanDeğerleriDosyası dosya = PuanDeğerleriOku(lines);
    Sınav okunan;
    okunan.tür = SınavTürü::Klasik;
    // PuanDeğerleriBaşlığı fills the header from the read file, and SorularıYerleştir fills the
    // count, values and outcomes.
    PuanDeğerleriBaşlığı(dosya.başlık, okunan);
    SorularıYerleştir(dosya.sorular, okunan);
    QCOMPARE(okunan.başlık, (SınavBilgisi{"Okul", "2026", "1", "Yazılı", "9A", "Fizik", "ALİ"}));
    QCOMPARE(okunan.soruSayısı, 3);
    QCOMPARE(okunan.puanDeğerleri, (QStringList{"20", "30", "50"}));
    QCOMPARE(okunan.kazanımlar, (QStringList{"A", "B", "C"}));
}

void ClassicFilesTest::classLines()
{
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.soruSayısı = 3;
    s.öğrenciler = {{"101", "9A", "Ali Can", "A", {"20", "", "55"}, false},
                    {"102", "9A", "", "B", {"10"}, false}};
    // Ali counts, with 20 + 0 + 55 = 75. The second row's single point is followed by empty cells
    // up to the three questions.
    const std::vector<ÖğrenciSonucu> sonuçlar = HepsiniPuanla(s);
    // The total is shown for a student who counts only: the second has no name.
    QCOMPARE(SınıfSatırları(s, sonuçlar), (QStringList{"\"1*75*101*9A*Ali Can*A*20**55*\"",
                                                       "\"2**102*9A**B*10***\""}));
    // Read back, the lines give three questions, the first student unchanged and the second
    // student's points padded to three.
    const SınıfOkuması okuma = SınıfOku(SınıfSatırları(s, sonuçlar), 1000);
    QCOMPARE(okuma.soruSayısı, 3);
    QCOMPARE(okuma.öğrenciler.size(), 2);
    QCOMPARE(okuma.öğrenciler.at(0), s.öğrenciler.at(0));
    QCOMPARE(okuma.öğrenciler.at(1).cevaplar, (QStringList{"10", "", ""}));
}

void ClassicFilesTest::totalRoundsAfterEveryAddition_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<double>("total");
    // The total is rounded after every addition, with halves going to the even number. 2,5 becomes
    // 2, then 2 + 2,5 = 4,5 becomes 4; 3,5 becomes 4; 33,4 three times gives 33, 66 and 99.
    QTest::newRow("2.5 and 2.5") << QStringList{"2,5", "2,5"} << 4.0;
    QTest::newRow("3.5 and 0") << QStringList{"3,5", "0"} << 4.0;
    QTest::newRow("33.4 three times") << QStringList{"33,4", "33,4", "33,4"} << 99.0;
    QTest::newRow("text and empty are 0") << QStringList{"on", "", "10"} << 10.0;
    // The total is not held to a 16-bit integer: it reaches 90000.
    QTest::newRow("far beyond 16 bits") << QStringList{"30000", "30000", "30000"} << 90000.0;
    QTest::newRow("negative") << QStringList{"-5", "2"} << -3.0;
}

void ClassicFilesTest::totalRoundsAfterEveryAddition()
{
    QFETCH(QStringList, values);
    Sheet k;
    // KazanımlarHazırla gives a header row and one row per question, and the values go in column
    // 1.
    KazanımlarHazırla(k, int(values.size()));
    for (int i = 0; i < values.size(); ++i)
        k.setText(i + 1, 1, values[i]);
    QTEST(PuanDegeriTopla(k), "total");
}

void ClassicFilesTest::equalShares_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("share");
    // The share is the maximum divided by the count with the fraction cut off: 100 / 3 gives 33,
    // and 100 / 8 = 12,5 gives 12, not 13.
    QTest::newRow("100 over 3") << 100.0 << 3 << "33";
    QTest::newRow("100 over 8") << 100.0 << 8 << "12";
    QTest::newRow("100 over 4") << 100.0 << 4 << "25";
    QTest::newRow("negative goes towards zero") << -100.0 << 3 << "-33";
}

void ClassicFilesTest::equalShares()
{
    QFETCH(double, max);
    QFETCH(int, questions);
    QTEST(EşitPuan(max, questions), "share");
}

// The width is cut into 26 equal parts: column 0 takes 2, column 1 takes 4 and column 2 the
// remaining 20.
void ClassicFilesTest::pointValueWidths()
{
    Sheet k;
    KazanımlarHazırla(k, 7); // 8 rows: room for a scroll bar
    GridAyarıKazanımlar(k, 9000);
    // With 8 rows, 300 is set aside first: (9000 − 300) / 26 = 334, so column 0 is 668 and column
    // 2 is 6680.
    QCOMPARE(k.colWidth(0), 2 * ((9000 - 300) / 26));
    QCOMPARE(k.colWidth(2), 20 * ((9000 - 300) / 26));
    KazanımlarHazırla(k, 6);
    GridAyarıKazanımlar(k, 9000);
    // With 7 rows nothing is set aside: 9000 / 26 = 346, so the value column is 1384.
    QCOMPARE(k.colWidth(1), 4 * (9000 / 26));
    // Narrow, the question numbers keep the width of their header "SORU" and the outcomes
    // give it: the three columns still fill the sheet.
    GridAyarıKazanımlar(k, 5500);
    // At 5500 a part is 211, so column 0 would be 422 and is held at 500. Column 1 is 844, and
    // column 2 takes 26 × 211 − 500 − 844 = 4142.
    QCOMPARE(k.colWidth(0), 500);
    QCOMPARE(k.colWidth(1), 4 * (5500 / 26));
    QCOMPARE(k.colWidth(0) + k.colWidth(1) + k.colWidth(2), 26 * (5500 / 26));
    QCOMPARE(k.text(0, 1), "PUAN DEĞERİ");
    QCOMPARE(k.text(6, 0), "6");
    // After these calls the current cell is the first question's value.
    QCOMPARE(k.row(), 1);
    QCOMPARE(k.col(), 1);
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, because these helpers need no window.
QTEST_GUILESS_MAIN(ClassicFilesTest)
#include "test_classicfiles.moc"
