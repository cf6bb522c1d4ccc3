#include "core/NumberText.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "widgets/ResultSheets.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <numeric>

using namespace Madde;

namespace {
// A test exam of `questions` questions, computed and shown as the item analysis window shows a
// booklet group.
struct Exam {
    Sınav sınav;
    Sheet table;
    GrupCevapları seçilen;
    MaddeTablosu tablo;

    explicit Exam(int questions)
    {
        sınav.soruSayısı = questions;
        TabloHazırla(table);
    }
    // The key of booklet `grp` ("A" … "D") for question q.
    void key(int q, const QString &grp, const QString &letter)
    {
        QStringList &k = sınav.anahtarlar[size_t(*Kitapçık(grp))];
        while (k.size() < q)
            k.append(QString());
        k[q - 1] = letter;
    }
    // One student: number ("" for none), booklet, and one character per answer ('.' = blank).
    Öğrenci &student(const QString &no, const QString &grp, const QString &letters)
    {
        Öğrenci ö;
        ö.no = no;
        ö.grup = grp;
        for (QChar c : letters)
            ö.cevaplar << (c == '.' ? QString() : QString(c));
        sınav.öğrenciler << ö;
        return sınav.öğrenciler.last();
    }
    void select(const QString &grp, bool coloured = false)
    {
        seçilen = GrupCevaplarıAl(sınav, HepsiniPuanla(sınav), KitapçıkAnahtarı(grp));
        tablo = MaddeTablosuHesapla(seçilen);
        TabloyuGöster(table, tablo, coloured);
    }
    QString cell(int q, int col) const { return table.text(q + 2, col); }
};
} // namespace

class ItemAnalysisTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void tableLayout();
    void extremeGroupSize_data();
    void extremeGroupSize();
    void difficultyClasses_data();
    void difficultyClasses();
    void discriminationClasses_data();
    void discriminationClasses();
    void everyShownValueHasItsClass();
    void legendsReadAsTheClasses();
    void tiesAtTheExtremeGroupsShareThem();
    void questionWithoutKeyIsNoItem();
    void countsAndPercentages_data();
    void countsAndPercentages();
    void emptyAndUnnumberedGroups();
    void discriminationFromOrderedGroup_data();
    void discriminationFromOrderedGroup();
    void groupListOrder();
    void anotherGroupReplacesEverything();
    void colours();
    void agreesWithIndependentComputation();
};

void ItemAnalysisTest::tableLayout()
{
    Sheet t;
    TabloHazırla(t);
    QCOMPARE(t.cols(), 20);
    QCOMPARE(t.rows(), 3);
    QCOMPARE(t.fixedRows(), 3);
    QCOMPARE(t.text(2, 1), "GRUP\r\n (Kitapçık\r\n Türü)");
    QCOMPARE(t.text(0, 3), "CVP\r\n");
    QCOMPARE(t.text(0, 16), "MADDE\r\nGÜÇLÜK\r\nDERECESİ\r\n");
    QCOMPARE(t.text(1, 17), "MADDE GÜÇLÜK\r\nDERECESİ\r\n(AÇIKLAMA 1)\r\n");
    QCOMPARE(t.text(2, 19), "AYIRT EDİCİLİK GÜCÜ\r\n(AÇIKLAMA 2)\r\n");
    QCOMPARE(t.text(1, 14), "BOŞ");
    QCOMPARE(t.text(2, 15), "%");
    QCOMPARE(t.text(2, 12), "ÖS");
    QCOMPARE(t.colWidth(19), 3500);
    QCOMPARE(t.colWidth(5), 450);
    QVERIFY(t.isBold(1, 7));
    QCOMPARE(t.colAlignment(9), Sheet::Align::Center);
    // "CEVAPLAR" spans the option columns; each letter spans its two columns.
    QCOMPARE(t.mergedBlock(0, 4), QRect(4, 0, 12, 1));
    QCOMPARE(t.mergedBlock(1, 6), QRect(6, 1, 2, 1));
    QCOMPARE(t.mergedBlock(0, 0), QRect(0, 0, 1, 3));
    QCOMPARE(t.mergedBlock(2, 19), QRect(19, 0, 1, 3));
    QCOMPARE(t.mergedBlock(2, 4), QRect(4, 2, 1, 1));
}

void ItemAnalysisTest::extremeGroupSize_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("upper");
    for (auto [n, upper] : std::initializer_list<std::pair<int, int>>{
             {0, 0}, {1, 0}, {2, 1}, {5, 1}, {10, 3}, {30, 8}, {40, 11}, {50, 14}, {150, 40}})
        QTest::addRow("%d", n) << n << upper;
}

void ItemAnalysisTest::extremeGroupSize()
{
    QFETCH(int, n);
    QTEST(ÜstGrupSayısı(n), "upper");
}

void ItemAnalysisTest::difficultyClasses_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("of");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cls");
    QTest::newRow("6 of 10") << 6 << 10 << "0,60" << "NORMAL MADDE";
    QTest::newRow("2 of 10 is 0.20") << 2 << 10 << "0,20" << "ZOR MADDE";
    QTest::newRow("1 of 10") << 1 << 10 << "0,10" << "ÇOK ZOR MADDE";
    QTest::newRow("8 of 10") << 8 << 10 << "0,80" << "KOLAY MADDE";
    QTest::newRow("9 of 10") << 9 << 10 << "0,90" << "ÇOK KOLAY MADDE";
    QTest::newRow("10 of 10") << 10 << 10 << "1,00" << "ÇOK KOLAY MADDE";
    QTest::newRow("7 of 20 is 0.35") << 7 << 20 << "0,35" << "ZOR MADDE";
    QTest::newRow("13 of 20 is 0.65") << 13 << 20 << "0,65" << "NORMAL MADDE";
    QTest::newRow("1 of 8 rounds up") << 1 << 8 << "0,13" << "ÇOK ZOR MADDE";
    // The class is that of the printed value, not of the unrounded quotient.
    QTest::newRow("0.196 shows 0,20") << 98 << 500 << "0,20" << "ZOR MADDE";
    QTest::newRow("0.354 shows 0,35") << 177 << 500 << "0,35" << "ZOR MADDE";
    QTest::newRow("0.654 shows 0,65") << 327 << 500 << "0,65" << "NORMAL MADDE";
    QTest::newRow("0.804 shows 0,80") << 402 << 500 << "0,80" << "KOLAY MADDE";
    QTest::newRow("none") << 0 << 5 << "0,00" << "ÇOK ZOR MADDE";
}

void ItemAnalysisTest::difficultyClasses()
{
    QFETCH(int, correct);
    QFETCH(int, of);
    Exam e(1);
    e.key(1, "A", "B");
    for (int i = 0; i < of; ++i)
        e.student(QString::number(i + 1), "A", i < correct ? "B" : "C");
    e.select("A");
    QTEST(e.cell(1, sütunGüçlük), "shown");
    QTEST(e.cell(1, sütunGüçlükSınıfı), "cls");
    QVERIFY(e.table.isBold(3, sütunGüçlük));
    QCOMPARE(e.table.alignment(3, sütunGüçlükSınıfı), Sheet::Align::Left);
}

void ItemAnalysisTest::discriminationClasses_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("cls");
    QTest::newRow("0.625") << 0.625 << "Ayırt ediciliği oldukça iyi madde";
    QTest::newRow("0.40") << 0.40 << "Ayırt ediciliği oldukça iyi madde";
    QTest::newRow("0.375") << 0.375 << "Ayırt ediciliği iyi madde";
    QTest::newRow("0.30") << 0.30 << "Ayırt ediciliği iyi madde";
    QTest::newRow("0.25") << 0.25 << "Maddenin Düzeltilmesi gerek";
    QTest::newRow("0.20") << 0.20 << "Maddenin Düzeltilmesi gerek";
    QTest::newRow("0.19") << 0.19 << "Madde kullanılamaz. Testten çıkartılmalı";
    QTest::newRow("0") << 0.0 << "Madde kullanılamaz. Testten çıkartılmalı";
    QTest::newRow("-0.25") << -0.25 << "Madde kullanılamaz. Testten çıkartılmalı";
    // Values between the printed bands take the class of the number they print as.
    QTest::newRow("4 of 21 shows 0,19") << 4.0 / 21 << "Madde kullanılamaz. Testten çıkartılmalı";
    QTest::newRow("0.195 shows 0,20") << 0.195 << "Maddenin Düzeltilmesi gerek";
    QTest::newRow("0.2949 shows 0,29") << 0.2949 << "Maddenin Düzeltilmesi gerek";
    QTest::newRow("0.295 shows 0,30") << 0.295 << "Ayırt ediciliği iyi madde";
    QTest::newRow("0.3949 shows 0,39") << 0.3949 << "Ayırt ediciliği iyi madde";
    QTest::newRow("0.395 shows 0,40") << 0.395 << "Ayırt ediciliği oldukça iyi madde";
    QTest::newRow("-0.005 shows -0,01") << -0.005 << "Madde kullanılamaz. Testten çıkartılmalı";
}

void ItemAnalysisTest::discriminationClasses()
{
    QFETCH(double, d);
    QTEST(AyırtEdicilikSınıfı(d), "cls");
}

void ItemAnalysisTest::everyShownValueHasItsClass()
{
    // Every D an extreme group of up to 60 can give: the class is never empty and is the
    // class of the printed value, so the table, the report and the colours agree with it.
    for (int n = 1; n <= 60; ++n)
        for (int diff = -n; diff <= n; ++diff) {
            const double d = double(diff) / n;
            const QString shown = NumberText::grouped2(d);
            const QString cls = AyırtEdicilikSınıfı(d);
            QVERIFY2(!cls.isEmpty(), qPrintable(shown));
            QCOMPARE(cls, AyırtEdicilikSınıfı(NumberText::value(shown)));
        }
    for (int n = 1; n <= 300; ++n)
        for (int c = 0; c <= n; ++c) {
            const double p = double(c) / n;
            QCOMPARE(GüçlükSınıfı(p), GüçlükSınıfı(NumberText::value(NumberText::grouped2(p))));
        }
}

void ItemAnalysisTest::legendsReadAsTheClasses()
{
    // Every value the table can show, read against the legend's lines: the line whose range
    // holds it names the class the cell shows (0,20 is "ZOR MADDE" in both).
    auto satırlar = [](const QString &lejant) {
        struct Satır {
            double alt, üst;
            QString sınıf;
        };
        QList<Satır> out;
        const QStringList parçalar = lejant.split("\r\n");
        for (const QString &p : parçalar.mid(1)) {
            const QString aralık = p.section(":  ", 0, 0).trimmed();
            const QString sınıf = p.section(":  ", 1);
            if (aralık.endsWith(" arası"))
                out.append({NumberText::value(aralık.section(" - ", 0, 0)),
                            NumberText::value(aralık.section(" - ", 1).section(' ', 0, 0)), sınıf});
            else if (aralık.endsWith(" ve küçük"))
                out.append({-1e9, NumberText::value(aralık), sınıf});
            else
                out.append({NumberText::value(aralık), 1e9, sınıf});
        }
        return out;
    };
    QCOMPARE(GüçlükLejantı().split("\r\n").at(1), "0,00 - 0,19 arası:  ÇOK ZOR MADDE");
    QCOMPARE(GüçlükLejantı().split("\r\n").at(2), "0,20 - 0,35 arası:  ZOR MADDE");
    QCOMPARE(AyırtLejantı().split("\r\n").last(), "0,40 ve büyük:  Ayırt ediciliği oldukça iyi madde");
    const auto güçlük = satırlar(GüçlükLejantı());
    QCOMPARE(güçlük.size(), 5);
    for (int h = 0; h <= 100; ++h) {
        const double p = h / 100.0;
        QStringList adlar;
        for (const auto &s : güçlük)
            if (p >= s.alt - 1e-9 && p <= s.üst + 1e-9)
                adlar << s.sınıf;
        QCOMPARE(adlar, QStringList{GüçlükSınıfı(p)});
    }
    const auto ayırt = satırlar(AyırtLejantı());
    QCOMPARE(ayırt.size(), 4);
    for (int h = -100; h <= 100; ++h) {
        const double d = h / 100.0;
        QStringList adlar;
        for (const auto &s : ayırt)
            if (d >= s.alt - 1e-9 && d <= s.üst + 1e-9)
                adlar << s.sınıf;
        QCOMPARE(adlar, QStringList{AyırtEdicilikSınıfı(d)});
    }
}

void ItemAnalysisTest::tiesAtTheExtremeGroupsShareThem()
{
    // Ten students with one right answer each, five on question 1 and five on question 2: all
    // tied. In file order the first three made D +1, in the reverse order −1; sharing the
    // three places among the ten gives 0 either way.
    for (bool ters : {false, true}) {
        Exam e(2);
        e.key(1, "A", "A");
        e.key(2, "A", "A");
        for (int i = 0; i < 10; ++i)
            e.student(QString::number(i + 1), "A", (i < 5) != ters ? "AB" : "BA");
        e.select("A");
        QCOMPARE(e.cell(1, sütunAyırt), "0,00");
        QCOMPARE(e.cell(2, sütunAyırt), "0,00");
    }
    // Ten students, three places each end: five right for the first, then four tied on 3
    // (two places left for them, ½ each), four tied on 1 and the last on 0. Question 1 is
    // right for the first and one of the tied on 3: U = 1 + ½, L = 0, D = 0,5 in any order.
    const QStringList satırlar{"AAAAA", "AAABB", "BAAAB", "BABAA", "BBAAA",
                               "BBBBA", "BBBAB", "BBABB", "BABBB", "BBBBB"};
    for (int kaydırma : {0, 3, 7}) {
        Exam e(5);
        for (int q = 1; q <= 5; ++q)
            e.key(q, "A", "A");
        for (int i = 0; i < 10; ++i)
            e.student(QString::number(i + 1), "A", satırlar[(i + kaydırma) % 10]);
        e.select("A");
        QCOMPARE(e.cell(1, sütunAyırt), "0,50");
        const UçGrupAğırlıkları w = UçGruplar(e.seçilen.puan);
        QCOMPARE(w.boy, 3);
        QCOMPARE(w.üst, (std::vector<double>{1, 0.5, 0.5, 0.5, 0.5, 0, 0, 0, 0, 0}));
        QCOMPARE(w.alt, (std::vector<double>{0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1}));
    }
    // Without a tie at an edge the groups are whole, as they always were.
    QCOMPARE(UçGruplar({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}).üst,
             (std::vector<double>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(UçGruplar({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}).alt,
             (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    QCOMPARE(UçGruplar({5, 5, 5, 5}).alt, (std::vector<double>{0.25, 0.25, 0.25, 0.25}));
}

void ItemAnalysisTest::questionWithoutKeyIsNoItem()
{
    // Question 2 has no key: every answer to it is wrong in the score, but it is no item of
    // the table: no values, and its classes say why.
    Exam e(2);
    e.key(1, "A", "A");
    for (int i = 0; i < 12; ++i)
        e.student(QString::number(i + 1), "A", i < 6 ? "AB" : "BC");
    e.select("A", true);
    QCOMPARE(e.cell(2, sütunGüçlük), "—");
    QCOMPARE(e.cell(2, sütunGüçlükSınıfı), "Anahtarı yok");
    QCOMPARE(e.cell(2, sütunAyırt), "—");
    QCOMPARE(e.cell(2, sütunAyırtSınıfı), "Anahtarı yok");
    QVERIFY(!e.tablo.maddeler[1].p && !e.tablo.maddeler[1].d);
    QVERIFY(!e.table.background(4, 0).isValid()); // no class colour
    QCOMPARE(e.cell(2, seçenekSütunu(1)), "6"); // its answers are still counted
    QCOMPARE(e.cell(1, sütunGüçlük), "0,50");
}

void ItemAnalysisTest::countsAndPercentages_data()
{
    QTest::addColumn<QString>("answers"); // one per student of group A
    QTest::addColumn<QStringList>("cells"); // columns 4 to 15
    QTest::newRow("6 B, 3 C, 1 blank of 10")
        << "BBBBBBCCC." << QStringList{"", "", "6", "60", "3", "30", "", "", "", "", "1", "10"};
    QTest::newRow("1 of 8 is 13 percent")
        << "A......." << QStringList{"1", "13", "", "", "", "", "", "", "", "", "7", "88"};
    QTest::newRow("1 of 3 is 33 percent")
        << "ABE" << QStringList{"1", "33", "1", "33", "", "", "", "", "1", "33", "", ""};
    QTest::newRow("lower case and X are counted nowhere")
        << "bXB" << QStringList{"", "", "1", "33", "", "", "", "", "", "", "", ""};
    QString many(250, 'C');
    many[0] = 'D';
    QTest::newRow("1 of 250 shows no percentage")
        << many << QStringList{"", "", "", "", "249", "100", "1", "", "", "", "", ""};
}

void ItemAnalysisTest::countsAndPercentages()
{
    QFETCH(QString, answers);
    QFETCH(QStringList, cells);
    Exam e(1);
    e.key(1, "A", "B");
    for (int i = 0; i < answers.size(); ++i)
        e.student(QString::number(i + 1), "A", QString(answers[i]));
    e.student("99", "B", "A"); // another group is not counted
    e.select("A");
    QStringList got;
    for (int c = 4; c <= 15; ++c)
        got << e.cell(1, c);
    QCOMPARE(got, cells);
    QCOMPARE(e.cell(1, sütunÖS), QString::number(answers.size()));
    QVERIFY(e.table.isBold(3, 7));
}

void ItemAnalysisTest::emptyAndUnnumberedGroups()
{
    // N and every count are of the students who count: a row without a number and a student
    // who did not sit the exam are in no group, and a booklet outside A–D is in A's.
    Exam e(2);
    e.key(1, "A", "A");
    e.key(2, "A", "B");
    for (int i = 0; i < 20; ++i)
        e.student(QString::number(i + 1), "A", "A");
    for (int i = 0; i < 10; ++i)
        e.student(QString(), "A", "A");
    for (int i = 0; i < 7; ++i)
        e.student(QString::number(30 + i), "A", "A").girmedi = true;
    for (const QString grp : {"", "E", "a"})
        e.student("4" + grp, grp, "B");
    e.student("50", "B", "B"); // another booklet
    e.select("A");
    QCOMPARE(e.tablo.n, 23);
    QCOMPARE(e.cell(1, sütunÖS), "23");
    QCOMPARE(e.cell(1, seçenekSütunu(0)), "20");
    QCOMPARE(e.cell(1, seçenekSütunu(0) + 1), "87");
    QCOMPARE(e.cell(1, seçenekSütunu(1)), "3");
    QCOMPARE(e.cell(1, seçenekSütunu(1) + 1), "13");
    QCOMPARE(e.cell(1, sütunGüçlük), "0,87");

    // No student in group C: number, group, 0 and key; nothing else.
    e.key(1, "C", "D");
    e.select("C");
    QCOMPARE(e.table.rows(), 5);
    QCOMPARE(e.cell(1, 0), "1");
    QCOMPARE(e.cell(1, 1), "C");
    QCOMPARE(e.cell(1, 2), "0");
    QCOMPARE(e.cell(1, 3), "D");
    for (int c = 4; c < 20; ++c)
        QVERIFY2(e.cell(1, c).isEmpty(), qPrintable(QString::number(c)));
    QVERIFY(!GrupAnaliziHesapla(e.sınav, HepsiniPuanla(e.sınav), 2));

    // Group D has rows, none numbered: no student, so it is an empty group too.
    Exam u(1);
    u.key(1, "D", "A");
    u.student("", "D", "A");
    u.student("", "D", "A");
    u.select("D");
    QCOMPARE(u.cell(1, 2), "0");
    QCOMPARE(u.cell(1, 4), "");
    QCOMPARE(u.cell(1, sütunGüçlük), "");
    QVERIFY(!GrupAnaliziHesapla(u.sınav, HepsiniPuanla(u.sınav), 3));

    // One student: difficulty, but no extreme groups for discrimination.
    Exam one(1);
    one.key(1, "A", "A");
    one.student("1", "A", "A");
    one.select("A");
    QCOMPARE(one.cell(1, sütunGüçlük), "1,00");
    QCOMPARE(one.cell(1, sütunAyırt), "");
    QCOMPARE(one.cell(1, sütunAyırtSınıfı), "");
    QVERIFY(GrupAnaliziHesapla(one.sınav, HepsiniPuanla(one.sınav), 0));
}

void ItemAnalysisTest::discriminationFromOrderedGroup_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("upperRight");
    QTest::addColumn<int>("lowerRight");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cls");
    QTest::newRow("30: 7 and 2") << 30 << 7 << 2 << "0,63" << "Ayırt ediciliği oldukça iyi madde";
    QTest::newRow("30: 4 and 1") << 30 << 4 << 1 << "0,38" << "Ayırt ediciliği iyi madde";
    QTest::newRow("30: 3 and 1") << 30 << 3 << 1 << "0,25" << "Maddenin Düzeltilmesi gerek";
    QTest::newRow("30: equal") << 30 << 2 << 2 << "0,00" << "Madde kullanılamaz. Testten çıkartılmalı";
    QTest::newRow("30: 1 and 3") << 30 << 1 << 3 << "-0,25" << "Madde kullanılamaz. Testten çıkartılmalı";
    QTest::newRow("50: n is 14") << 50 << 14 << 0 << "1,00" << "Ayırt ediciliği oldukça iyi madde";
    QTest::newRow("78: n is 21, 0,1905 shows 0,19") << 78 << 4 << 0 << "0,19"
                                                  << "Madde kullanılamaz. Testten çıkartılmalı";
}

void ItemAnalysisTest::discriminationFromOrderedGroup()
{
    QFETCH(int, size);
    QFETCH(int, upperRight);
    QFETCH(int, lowerRight);
    const int n = ÜstGrupSayısı(size);
    // Question 1 is analysed; the others rank the students: two more right answers per rank,
    // so scores fall with the rank whatever question 1 adds.
    const int questions = 1 + 2 * (size - 1);
    Exam e(questions);
    for (int q = 1; q <= questions; ++q)
        e.key(q, "A", "A");
    auto right = [&](int rank) { return rank < upperRight || rank >= size - lowerRight; };
    auto rights = [&](int rank) { return 2 * (size - 1 - rank) + right(rank); };
    // The right answers to question 1 sit in the first `upperRight` ranks of the upper group
    // and the last `lowerRight` of the lower one, in a shuffled table order.
    QList<int> order;
    for (int i = 0; i < size; ++i)
        order << (i * 7) % size; // 7 is prime to every size used here
    for (int rank : order) {
        const int filler = 2 * (size - 1 - rank);
        e.student(QString::number(rank + 1), "A",
                  QString(right(rank) ? "A" : "B") + QString(filler, 'A') +
                      QString(questions - 1 - filler, 'B'));
    }
    e.select("A");
    QTEST(e.cell(1, sütunAyırt), "shown");
    QTEST(e.cell(1, sütunAyırtSınıfı), "cls");
    QCOMPARE(e.table.foreground(3, sütunAyırt), QColor(0, 0, 255));
    QCOMPARE(e.table.foreground(3, sütunAyırtSınıfı), QColor(0, 0, 255));
    // The group is ranked by the scores the model gives; the lower group is its last n.
    QCOMPARE(e.seçilen.öğrenciSayısı(), size);
    for (int rank = 0; rank < size; ++rank)
        QCOMPARE(e.seçilen.puan[size_t(rank)], rights(rank) * 100.0 / questions);
    QCOMPARE(int(e.seçilen.doğru[size_t(size - n) * size_t(questions)]), int(right(size - n)));
}

void ItemAnalysisTest::groupListOrder()
{
    // Three scored questions and a fourth without a key, whose answer names the student.
    Exam e(4);
    for (int q = 1; q <= 3; ++q)
        e.key(q, "A", "A");
    e.student("1", "A", "BBBE");   // 0
    e.student("2", "A", "AABC");   // 50
    e.student("3", "B", "AAAA");   // another booklet
    e.student("4", "A", "AAAB");   // 75
    e.student("5", "A", "ABAD");   // 50, equal to row 2: stays after it
    e.student("6", "Z", "A...");   // 25, a booklet outside A–D: in A's group
    e.student("", "A", "AAAA");    // no number: no student
    e.student("7", "A", "AAAA").girmedi = true;
    const GrupCevapları g = GrupCevaplarıAl(e.sınav, HepsiniPuanla(e.sınav), 0);
    QCOMPARE(g.grup, "A");
    QCOMPARE(g.soruSayısı, 4);
    QCOMPARE(g.anahtar, (std::vector<QString>{"A", "A", "A", ""}));
    QCOMPARE(g.öğrenciSayısı(), 5);
    QList<int> order;
    for (int i = 0; i < g.öğrenciSayısı(); ++i)
        order << g.cevap[size_t(i) * 4 + 3];
    QCOMPARE(order, (QList<int>{1, 2, 3, boşSeçenek, 4}));
    QCOMPARE(g.puan, (std::vector<double>{75, 50, 50, 25, 0}));
    // An answer to a question without a key is never right.
    for (int i = 0; i < g.öğrenciSayısı(); ++i)
        QCOMPARE(int(g.doğru[size_t(i) * 4 + 3]), 0);
    QCOMPARE(int(g.doğru[0]), 1);
    QCOMPARE(int(g.cevap[size_t(3) * 4 + 1]), int(boşSeçenek));
}

void ItemAnalysisTest::anotherGroupReplacesEverything()
{
    Exam e(2);
    e.key(1, "A", "A");
    e.key(2, "A", "A");
    e.key(1, "B", "C");
    for (int i = 0; i < 6; ++i)
        e.student(QString::number(i + 1), "A", "AA");
    e.select("A", true);
    QVERIFY(e.table.background(3, 0).isValid());
    e.select("B", true);
    QCOMPARE(e.table.rows(), 5);
    QCOMPARE(e.cell(1, 1), "B");
    QCOMPARE(e.cell(1, 3), "C");
    QCOMPARE(e.cell(2, 3), "");
    for (int c = 4; c < 20; ++c)
        QCOMPARE(e.cell(1, c), "");
    QVERIFY(!e.table.background(3, 0).isValid());
    QVERIFY(!e.table.isBold(3, sütunGüçlük));
    // A blank never counts as correct, and a question without a key is no item.
    e.student("10", "B", "..");
    e.student("11", "B", "..");
    e.select("B");
    QCOMPARE(e.cell(1, sütunGüçlük), "0,00");
    QCOMPARE(e.cell(1, sütunAyırt), "0,00");
    QCOMPARE(e.cell(2, sütunAyırt), "—");
    QCOMPARE(e.cell(2, sütunAyırtSınıfı), "Anahtarı yok");
    QCOMPARE(e.cell(2, sütunGüçlük), "—");
}

void ItemAnalysisTest::colours()
{
    Exam e(3);
    e.key(1, "A", "A");
    e.key(2, "A", "A");
    e.key(3, "A", "A");
    e.student("1", "A", "AAB");
    e.student("2", "A", "ABB");
    e.select("A", true);
    QCOMPARE(e.table.background(3, 19), QColor(230, 255, 200)); // ÇOK KOLAY
    QCOMPARE(e.table.background(4, 0), QColor(180, 210, 80));   // NORMAL
    QCOMPARE(e.table.background(5, 7), QColor(240, 75, 110));   // ÇOK ZOR
    QVERIFY(!e.table.background(2, 0).isValid());                // headers keep theirs
    TabloyuGöster(e.table, e.tablo, false);
    QVERIFY(!e.table.background(3, 19).isValid());
    QCOMPARE(e.cell(1, sütunGüçlükSınıfı), "ÇOK KOLAY MADDE"); // the texts stay
    QCOMPARE(SınıfRengi("KOLAY MADDE"), QColor(183, 255, 111));
    QCOMPARE(SınıfRengi("ZOR MADDE"), QColor(255, 150, 100));
    QVERIFY(!SınıfRengi("").isValid());
}

void ItemAnalysisTest::agreesWithIndependentComputation()
{
    const int students = 1000, questions = 100;
    QRandomGenerator rng(42);
    Exam e(questions);
    QString keys;
    for (int q = 1; q <= questions; ++q) {
        keys += QChar('A' + rng.bounded(5));
        e.key(q, "A", QString(keys.back()));
    }
    struct Row {
        QString answers;
        int right = 0;
    };
    QList<Row> rows;
    for (int i = 0; i < students; ++i) {
        Row row;
        const int skill = rng.bounded(100);
        for (int q = 0; q < questions; ++q) {
            const bool knows = int(rng.bounded(100)) < skill;
            const QChar c = knows ? keys[q] : QChar("ABCDE."[rng.bounded(6)]);
            row.answers += c;
            row.right += c == keys[q];
        }
        rows << row;
        e.student(QString::number(i + 1), "A", row.answers);
    }
    e.select("A");

    // Independently: p from raw counts; D from the number right, the students of the score
    // at a group's edge each counting with the places left there ÷ their number.
    const int n = int(std::lround(std::nearbyint(0.27 * students)));
    QList<int> scores;
    for (const Row &r : rows)
        scores << r.right;
    QList<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    const int upperEdge = sorted[n - 1], lowerEdge = sorted[students - n];
    auto weight = [&](int score, bool upper) {
        const int edge = upper ? upperEdge : lowerEdge;
        if (upper ? score > edge : score < edge)
            return 1.0;
        if (score != edge)
            return 0.0;
        const int beyond = int(std::count_if(scores.begin(), scores.end(), [&](int s) {
            return upper ? s > edge : s < edge;
        }));
        return double(n - beyond) / scores.count(edge);
    };
    for (int q = 0; q < questions; ++q) {
        int right = 0;
        double upper = 0, lower = 0;
        for (int i = 0; i < students; ++i) {
            const bool r = rows[i].answers[q] == keys[q];
            right += r;
            upper += weight(rows[i].right, true) * r;
            lower += weight(rows[i].right, false) * r;
        }
        QCOMPARE(e.cell(q + 1, sütunGüçlük), NumberText::grouped2(double(right) / students));
        QCOMPARE(e.cell(q + 1, sütunAyırt), NumberText::grouped2((upper - lower) / n));
    }
}

QTEST_GUILESS_MAIN(ItemAnalysisTest)
#include "test_itemanalysis.moc"
