#include "core/NumberText.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <numeric>

using namespace Madde;

namespace {
// A test window's two sheets: a key of `questions` rows and an answer sheet.
struct Exam {
    Sheet key, answers, table;
    GrupCevapları seçilen;
    int group = 1;

    explicit Exam(int questions)
    {
        key.setCols(5);
        key.setRows(questions + 1);
        for (int q = 1; q <= questions; ++q)
            key.setText(q, 0, QString::number(q));
        answers.setCols(9 + questions);
        answers.setRows(1);
        TabloHazırla(table);
    }
    // One student: number ("" for none), group, score, and one character per answer
    // ('.' = blank).
    void student(const QString &no, const QString &grp, const QString &score, const QString &letters)
    {
        const int r = answers.rows();
        answers.setRows(r + 1);
        answers.setText(r, 5, no);
        answers.setText(r, 8, grp);
        answers.setText(r, 4, score);
        for (int q = 0; q < letters.size(); ++q)
            answers.setText(r, 9 + q, letters[q] == '.' ? QString() : QString(letters[q]));
    }
    void select(const QString &grp) { seçilen = GrupSeç(table, key, answers, grp, group); }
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
    e.key.setText(1, 1, "B");
    for (int i = 0; i < of; ++i)
        e.student(QString::number(i + 1), "A", "", i < correct ? "B" : "C");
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
    e.key.setText(1, 1, "B");
    for (int i = 0; i < answers.size(); ++i)
        e.student(QString::number(i + 1), "A", "", QString(answers[i]));
    e.student("99", "B", "", "A"); // another group is not counted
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
    // 23 of 40: the percentage is over N, which counts unnumbered rows too.
    Exam e(2);
    e.key.setText(1, 1, "A");
    e.key.setText(2, 1, "B");
    for (int i = 0; i < 40; ++i)
        e.student(i < 23 ? QString::number(i + 1) : QString(), "A", "", "A");
    e.student("50", "", "", "A"); // no group: never counted
    e.select("A");
    QCOMPARE(e.cell(1, 4), "23");
    QCOMPARE(e.cell(1, 5), "58");
    QCOMPARE(e.cell(1, sütunÖS), "40");

    // No student in group C: number, group, 0 and key; nothing else.
    e.key.setText(1, 3, "D");
    e.select("C");
    QCOMPARE(e.table.rows(), 5);
    QCOMPARE(e.cell(1, 0), "1");
    QCOMPARE(e.cell(1, 1), "C");
    QCOMPARE(e.cell(1, 2), "0");
    QCOMPARE(e.cell(1, 3), "D");
    for (int c = 4; c < 20; ++c)
        QVERIFY2(e.cell(1, c).isEmpty(), qPrintable(QString::number(c)));

    // Group D has students, none numbered: no counts, difficulty 0 over N.
    Exam u(1);
    u.key.setText(1, 4, "A");
    u.student("", "D", "", "A");
    u.student("", "D", "", "A");
    u.select("D");
    QCOMPARE(u.cell(1, 2), "2");
    QCOMPARE(u.cell(1, 4), "");
    QCOMPARE(u.cell(1, sütunGüçlük), "0,00");

    // One student: difficulty, but no extreme groups for discrimination.
    Exam one(1);
    one.key.setText(1, 1, "A");
    one.student("1", "A", "100", "A");
    one.select("A");
    QCOMPARE(one.cell(1, sütunGüçlük), "1,00");
    QCOMPARE(one.cell(1, sütunAyırt), "");
    QCOMPARE(one.cell(1, sütunAyırtSınıfı), "");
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
    Exam e(1);
    e.key.setText(1, 1, "A");
    // Scores fall with the row, in a shuffled sheet order; the right answers sit in the
    // first `upperRight` rows of the upper group and the last `lowerRight` of the lower one.
    QList<int> order;
    for (int i = 0; i < size; ++i)
        order << (i * 7) % size; // 7 is prime to every size used here
    for (int rank : order) {
        const bool right = rank < upperRight || (rank >= size - lowerRight);
        e.student(QString::number(rank + 1), "A", QString::number(1000 - rank), right ? "A" : "B");
    }
    e.select("A");
    QTEST(e.cell(1, sütunAyırt), "shown");
    QTEST(e.cell(1, sütunAyırtSınıfı), "cls");
    QCOMPARE(e.table.foreground(3, sütunAyırt), QColor(0, 0, 255));
    QCOMPARE(e.table.foreground(3, sütunAyırtSınıfı), QColor(0, 0, 255));
    // The lower group is the last n rows of the ordered list.
    QCOMPARE(e.seçilen.satırSayısı(), size);
    QCOMPARE(*e.seçilen.puan[size_t(size - n)], double(1000 - (size - n)));
}

void ItemAnalysisTest::groupListOrder()
{
    Exam e(1);
    e.student("1", "A", "", "A");   // no score: below every scored row
    e.student("2", "A", "50", "B");
    e.student("3", "B", "99", "A"); // other group
    e.student("4", "A", "70", "C");
    e.student("5", "A", "50", "D"); // equal to row 2: stays after it
    e.student("6", "A", "abc", "E");
    e.student("", "A", "80", "");   // no number: ranked all the same, but no student
    const GrupCevapları g = GrupCevaplarıAl(e.key, e.answers, "A");
    QList<int> order;
    for (quint8 c : g.cevap)
        order << c;
    QCOMPARE(order, (QList<int>{boşSeçenek, 2, 1, 3, 0, 4}));
    QCOMPARE(g.numaralı, (std::vector<bool>{false, true, true, true, true, true}));
    QVERIFY(!g.puan[4].has_value());
}

void ItemAnalysisTest::anotherGroupReplacesEverything()
{
    Exam e(2);
    e.key.setText(1, 1, "A");
    e.key.setText(2, 1, "A");
    e.key.setText(1, 2, "C");
    for (int i = 0; i < 6; ++i)
        e.student(QString::number(i), "A", QString::number(i), "AA");
    e.select("A");
    Renklendir(e.table);
    QVERIFY(e.table.background(3, 0).isValid());
    e.select("B");
    QCOMPARE(e.table.rows(), 5);
    QCOMPARE(e.cell(1, 1), "B");
    QCOMPARE(e.cell(1, 3), "C");
    QCOMPARE(e.cell(2, 3), "");
    for (int c = 4; c < 20; ++c)
        QCOMPARE(e.cell(1, c), "");
    QVERIFY(!e.table.background(3, 0).isValid());
    QVERIFY(!e.table.isBold(3, sütunGüçlük));
    // A blank never counts as correct, even against an empty key.
    e.student("10", "B", "5", "..");
    e.student("11", "B", "4", "..");
    e.select("B");
    QCOMPARE(e.cell(2, sütunAyırt), "0,00");
    QCOMPARE(e.cell(2, sütunAyırtSınıfı), "Madde kullanılamaz. Testten çıkartılmalı");
    QCOMPARE(e.cell(2, sütunGüçlük), "0,00");
}

void ItemAnalysisTest::colours()
{
    Exam e(3);
    e.key.setText(1, 1, "A");
    e.key.setText(2, 1, "A");
    e.key.setText(3, 1, "A");
    e.student("1", "A", "", "AAB");
    e.student("2", "A", "", "ABB");
    e.select("A");
    Renklendir(e.table);
    QCOMPARE(e.table.background(3, 19), QColor(230, 255, 200)); // ÇOK KOLAY
    QCOMPARE(e.table.background(4, 0), QColor(180, 210, 80));   // NORMAL
    QCOMPARE(e.table.background(5, 7), QColor(240, 75, 110));   // ÇOK ZOR
    QVERIFY(!e.table.background(2, 0).isValid());                // headers keep theirs
    RenkYok(e.table);
    QVERIFY(!e.table.background(3, 19).isValid());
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
        e.key.setText(q, 1, QString(keys.back()));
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
        e.student(QString::number(i + 1), "A", QString::number(row.right), row.answers);
    }
    e.select("A");

    // Independently: p from raw counts, D from a full sort of the group by correct answers.
    QList<int> order(students);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rows[a].right > rows[b].right; });
    const int n = int(std::lround(std::nearbyint(0.27 * students)));
    for (int q = 0; q < questions; ++q) {
        int right = 0, upper = 0, lower = 0;
        for (int i = 0; i < students; ++i)
            right += rows[i].answers[q] == keys[q];
        for (int i = 0; i < n; ++i) {
            upper += rows[order[i]].answers[q] == keys[q];
            lower += rows[order[students - 1 - i]].answers[q] == keys[q];
        }
        QCOMPARE(e.cell(q + 1, sütunGüçlük), NumberText::grouped2(double(right) / students));
        QCOMPARE(e.cell(q + 1, sütunAyırt), NumberText::grouped2(double(upper - lower) / n));
    }
}

QTEST_GUILESS_MAIN(ItemAnalysisTest)
#include "test_itemanalysis.moc"
