/*
 * Checks the text files of a test exam: the fixed-width result line written per student, the four
 * key lines written per booklet, and the reading of both back. Helpers at the top turn plain
 * string lists into Sınav values (students with answers, or per-question keys) and a list of ints
 * into an OptikDüzen, so each data row states input and expected output as plain strings.
 * Round-trip tests write through LineFile, read the lines back, parse them with OptikSatırOku or
 * AnahtarOku, write what was parsed again and compare the bytes of both files.
 */
#include "core/LineFile.h"
#include "testexam/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// A student as typed into the answer sheet: number, class, name, group, then the answers.
using Satır = QStringList;

// The exam with these students, each answering `answers` questions.
Sınav cevapSınavı(const QList<Satır> &students, int answers)
{
    // Only the question count and the students are filled in, which is all a result line reads;
    // the key arrays stay empty.
    Sınav s;
    s.soruSayısı = answers;
    for (const Satır &student : students) {
        Öğrenci ö{student.value(0), student.value(1), student.value(2), student.value(3), {}, false};
        for (int q = 0; q < answers; ++q)
            ö.cevaplar.append(student.value(4 + q));
        s.öğrenciler.append(ö);
    }
    return s;
}

// The exam with this key: per question, booklets A to D.
Sınav anahtarSınavı(const QList<QStringList> &questions)
{
    Sınav s;
    for (const QStringList &q : questions)
        for (int g = 0; g < 4; ++g)
            s.anahtarlar[size_t(g)].append(q.value(g));
    return s;
}

// Rebuilds per-question rows from a key read back from a file, so that it can be written again and
// compared byte for byte.
Sınav anahtarSınavı(const AnahtarDosyası &key)
{
    QList<QStringList> questions;
    // Takes soruSayısı entries from each of the four groups with at(), so every group must hold at
    // least that many.
    for (int q = 0; q < key.soruSayısı; ++q)
        questions.append({key.gruplar[0].at(q), key.gruplar[1].at(q), key.gruplar[2].at(q),
                          key.gruplar[3].at(q)});
    return anahtarSınavı(questions);
}

// Sets the values in index order; an empty list keeps the default layout. The data rows give start
// and length pairs for number, class, name, group and answers: in {1, 3, 4, 6, ...} the number
// starts at character 1 with length 3.
OptikDüzen düzen(const QList<int> &values)
{
    OptikDüzen layout;
    for (int i = 0; i < values.size(); ++i)
        layout.setValue(i, values.at(i));
    return layout;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a fixed marker text instead of empty bytes.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// Shows each empty answer as "_" so a blank keeps its position: {"A", "", "C"} gives "A_C".
QString harfler(const QStringList &answers)
{
    QString joined;
    for (const QString &a : answers)
        joined += a.isEmpty() ? QStringLiteral("_") : a;
    return joined;
}

} // namespace

// Each *_data slot adds the columns and rows that the slot of the same name fetches, one run per
// row.
class TestTestFiles : public QObject
{
    Q_OBJECT

private slots:
    void resultLine_data();
    void resultLine();
    void resultLinesAreTheStudentRowsInOrder();
    void resultFileRoundTrip_data();
    void resultFileRoundTrip();
    void keyLines_data();
    void keyLines();
    void keyFileRoundTrip();
    void keyReading_data();
    void keyReading();
    void keyFileWithADroppedBlankIsRefused();
};

void TestTestFiles::resultLine_data()
{
    QTest::addColumn<Satır>("student");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QList<int>>("layout"); // empty: the default layout
    QTest::addColumn<QString>("line");

    // Default layout: number right-aligned in 5, class in 3 and name in 20 padded on the right,
    // group 1, then one character per answer with X for an empty one: "  123" + "9A " + "Ali Can"
    // and 13 blanks + "B" + "AXC", 32 characters.
    QTest::newRow("number, class, name, group, answers")
        << Satır{"123", "9A", "Ali Can", "B", "A", "", "C"} << 3 << QList<int>{}
        << QStringLiteral("  1239A Ali Can             BAXC");
    // An over-long field is cut from the right, so "1234567" keeps "12345" and leaves no padding.
    QTest::newRow("long number keeps its first digits")
        << Satır{"1234567", "9A", "Ali", "A", "E"} << 1 << QList<int>{}
        << QStringLiteral("123459A Ali                 AE");
    // Class "10-FEN" becomes "10-" and the name keeps its first 20 characters, counted as
    // characters, so each Turkish letter counts once.
    QTest::newRow("long class and name are cut")
        << Satır{"5", "10-FEN", "Ayşe Gülsüm Karaçalı Öztürk", "C", "D"} << 1 << QList<int>{}
        << QStringLiteral("    510-Ayşe Gülsüm KaraçalıCD");
    // The group keeps its first letter only, and the answers still start right after it.
    QTest::newRow("long group is cut and the answers keep their place")
        << Satır{"5", "9A", "Ali", "ABC", "D", "E"} << 2 << QList<int>{}
        << QStringLiteral("    59A Ali                 ADE");
    // An all-empty student still gives a line here: 5 + 3 + 20 + 1 = 29 blanks, then one X per
    // question.
    QTest::newRow("empty row") << Satır{} << 3 << QList<int>{}
                               << QString(29, u' ') + QStringLiteral("XXX");
    // With zero questions the line ends at the group character.
    QTest::newRow("no answer columns") << Satır{"7", "9A", "Ali", "A"} << 0 << QList<int>{}
                                       << QStringLiteral("    79A Ali                 A");
    // An answer cell is copied whole, so "AB" takes two characters and shifts what follows; lower
    // case is kept, and only an empty cell becomes X.
    QTest::newRow("answer cell with several characters is written as it is")
        << Satır{"7", "9A", "Ali", "A", "AB", "c", ""} << 3 << QList<int>{}
        << QStringLiteral("    79A Ali                 AABcX");
    // Start values do not position fields: with every other length negative, only the answer is
    // written, and it lands as the first character rather than at character 30.
    QTest::newRow("negative lengths write nothing")
        << Satır{"7", "9A", "Ali", "A", "B"} << 1
        << QList<int>{1, -5, 6, -3, 9, -20, 29, -1, 30, 1} << QStringLiteral("B");
    // Lengths 3, 6, 5, 3 and 1 give " 42" right-aligned, then "11FEN ", "Şule ", "AB " and "E",
    // one after another.
    QTest::newRow("other lengths")
        << Satır{"42", "11FEN", "Şule", "AB", "E"} << 1
        << QList<int>{1, 3, 4, 6, 10, 5, 15, 3, 18, 1} << QStringLiteral(" 4211FEN Şule AB E");
}

void TestTestFiles::resultLine()
{
    QFETCH(Satır, student);
    QFETCH(int, answers);
    QFETCH(QList<int>, layout);
    QFETCH(QString, line);

    QCOMPARE(SonuçSatırı(cevapSınavı({student}, answers).öğrenciler.first(), answers, düzen(layout)),
             line);
}

void TestTestFiles::resultLinesAreTheStudentRowsInOrder()
{
    Sınav s = cevapSınavı(
        {{"3", "9A", "Can", "A", "A"}, {"1", "9B", "Ece", "B", ""}, {"2", "9C", "Ali", "C", "C"}},
        1);
    // A row without a number is no student: it would read back as a student of blanks.
    s.öğrenciler.insert(1, Öğrenci{});
    // The numberless row at index 1 is left out and the others keep their order; Ece's empty
    // answer is written as X.
    QCOMPARE(SonuçSatırları(s, OptikDüzen{}),
             (QStringList{QStringLiteral("    39A Can                 AA"),
                          QStringLiteral("    19B Ece                 BX"),
                          QStringLiteral("    29C Ali                 CC")}));

    // An exam without students gives no lines at all, not one blank line.
    QVERIFY(SonuçSatırları(cevapSınavı({}, 5), OptikDüzen{}).isEmpty());
}

void TestTestFiles::resultFileRoundTrip_data()
{
    // Layouts whose fields follow one another, as the results file writes them.
    QTest::addColumn<QList<int>>("layout");
    // The default layout; its answer length is replaced by five below.
    QTest::newRow("default layout") << QList<int>{};
    // 1 + 8 = 9, 9 + 4 = 13, 13 + 25 = 38, 38 + 2 = 40, so no gaps are left between fields.
    QTest::newRow("wider fields") << QList<int>{1, 8, 9, 4, 13, 25, 38, 2, 40, 5};
}

// The results file is read back by the optical-reader import: what it writes must come back
// field for field, and writing what came back must give the same bytes.
void TestTestFiles::resultFileRoundTrip()
{
    QFETCH(QList<int>, layout);
    OptikDüzen düz = düzen(layout);
    const QList<Satır> students = {
        {"123", "9A", "Ali Can", "B", "A", "", "C", "D", "E"},
        {"4567", "10B", "Şükrü Öztürk", "ABC", "E", "D", "", "B", "A"},
        {"8", "9A", "İlknur Ğülçin", "", "", "", "", "", ""},
    };
    const int answers = 5;
    // The answer length matches the five answer cells each student carries, so lines are 29 + 5 =
    // 34 characters with the default layout and 39 + 5 = 44 with the wider fields.
    düz.CevapSayısı = answers;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("sonuc1.txt"));
    const LineFile::WriteResult written =
        LineFile::write(first, SonuçSatırları(cevapSınavı(students, answers), düz));
    QVERIFY2(written.ok, qPrintable(written.error));

    const LineFile::ReadResult read = LineFile::read(first);
    QVERIFY2(read.ok, qPrintable(read.error));
    // One line per student: every student here has a number, so none is skipped.
    QCOMPARE(read.lines.size(), students.size());

    // The import's view: each field exactly its length, the group cut, X an empty answer.
    QList<Satır> imported;
    for (int i = 0; i < students.size(); ++i) {
        const Satır &student = students.at(i);
        const QString &line = read.lines.at(i);
        // The starting character minus one plus one character per answer, which holds only if
        // every field before the answers was padded or cut to its exact length.
        QCOMPARE(line.size(), qsizetype(düz.CevapBaşlangıç - 1 + answers));
        const std::optional<OptikSatır> satır = OptikSatırOku(line, düz);
        QVERIFY(satır);
        QCOMPARE(satır->no.size(), qsizetype(düz.NoUzunluk));
        QCOMPARE(satır->no.trimmed(), student.at(0));
        QCOMPARE(satır->sınıf.size(), qsizetype(düz.SınıfUzunluk));
        QCOMPARE(satır->sınıf.trimmed(), student.at(1));
        QCOMPARE(satır->ad.size(), qsizetype(düz.AdUzunluk));
        QCOMPARE(satır->ad.trimmed(), student.at(2));
        // "ABC" comes back with only GrupUzunluk letters, e.g. "AB" with the wider fields, "A"
        // with the default layout.
        QCOMPARE(satır->grup.trimmed(), student.at(3).left(düz.GrupUzunluk));
        // X reads back as an empty answer, so the answers equal the cells as given, blanks
        // included.
        QCOMPARE(satır->cevaplar, student.mid(4));
        // The padded fields are kept untrimmed, so the rewrite below starts from exactly what the
        // import saw.
        imported.append(Satır{satır->no, satır->sınıf, satır->ad, satır->grup} + satır->cevaplar);
    }

    const QString second = dir.filePath(QStringLiteral("sonuc2.txt"));
    QVERIFY(LineFile::write(second, SonuçSatırları(cevapSınavı(imported, answers), düz)).ok);
    // Equal bytes show that padding, cutting and X come through a read and a second write
    // unchanged.
    QCOMPARE(readBytes(second), readBytes(first));
}

void TestTestFiles::keyLines_data()
{
    QTest::addColumn<QList<QStringList>>("questions"); // per question, groups A to D
    QTest::addColumn<QStringList>("lines");

    // Line g holds booklet g's answer to each question in turn: booklet A reads A, B, C down the
    // questions.
    QTest::newRow("full key") << QList<QStringList>{{"A", "B", "C", "D"},
                                                    {"B", "C", "D", "E"},
                                                    {"C", "D", "E", "A"}}
                              << QStringList{"ABC", "BCD", "CDE", "DEA"};
    // An empty cell becomes a blank, so question 3 stays at position 3.
    QTest::newRow("empty cell is a blank and later answers keep their place")
        << QList<QStringList>{{"A", "B", "C", "D"}, {"", "C", "D", "E"}, {"C", "D", "E", "A"}}
        << QStringList{"A C", "BCD", "CDE", "DEA"};
    // Three cells per question leave booklet D without a key: its line is one blank per question.
    QTest::newRow("group without a key") << QList<QStringList>{{"A", "B", "C"}, {"B", "C", "D"}}
                                         << QStringList{"AB", "BC", "CD", "  "};
    // Only the first character of a cell is used, and its case is kept.
    QTest::newRow("cell with several characters gives its first")
        << QList<QStringList>{{"AB", "b", "C", "D"}, {"E", "CD", "D", "E"}}
        << QStringList{"AE", "bC", "CD", "DE"};
    // Kept whole so that the refused write names the character the teacher typed.
    QTest::newRow("character outside the BMP stays whole")
        << QList<QStringList>{{"😀x", "B", "C", "D"}} << QStringList{"😀", "B", "C", "D"};
    // Zero questions still give four lines, each of them empty.
    QTest::newRow("no questions") << QList<QStringList>{} << QStringList{"", "", "", ""};
}

void TestTestFiles::keyLines()
{
    QFETCH(QList<QStringList>, questions);
    QFETCH(QStringList, lines);
    QCOMPARE(AnahtarSatırları(anahtarSınavı(questions)), lines);
}

void TestTestFiles::keyFileRoundTrip()
{
    const QList<QStringList> questions = {{"A", "B", "C", "D"},
                                          {"B", "C", "D", "E"},
                                          {"", "D", "E", "A"},
                                          {"D", "E", "A", "B"},
                                          {"E", "A", "B", "C"}};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("anahtar1.txt"));
    const LineFile::WriteResult written =
        LineFile::write(first, AnahtarSatırları(anahtarSınavı(questions)));
    QVERIFY2(written.ok, qPrintable(written.error));
    // Question 3's empty A cell is the blank in "AB DE"; every line ends in CR LF, the last one
    // too.
    QCOMPARE(readBytes(first), QByteArray("AB DE\r\nBCDEA\r\nCDEAB\r\nDEABC\r\n"));

    const LineFile::ReadResult read = LineFile::read(first);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The first line's length gives five questions, and its blank reads as an empty key.
    const std::optional<AnahtarDosyası> key = AnahtarOku(read.lines, 1000);
    QVERIFY(key);
    QCOMPARE(key->soruSayısı, 5);
    QCOMPARE(key->gruplar[0], (QStringList{"A", "B", "", "D", "E"}));
    QCOMPARE(key->gruplar[3], (QStringList{"D", "E", "A", "B", "C"}));

    const QString second = dir.filePath(QStringLiteral("anahtar2.txt"));
    // The parsed key, written again, must give identical bytes.
    QVERIFY(LineFile::write(second, AnahtarSatırları(anahtarSınavı(*key))).ok);
    QCOMPARE(readBytes(second), readBytes(first));
}

void TestTestFiles::keyReading_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("groups"); // A to D, "_" for an empty key

    // No lines is a valid key with zero questions and four empty groups.
    QTest::newRow("no lines") << QStringList{} << true << 0 << QStringList{"", "", "", ""};
    // Groups without a line get one empty key per question, so every group still has the first
    // line's length.
    QTest::newRow("one line leaves the other groups empty")
        << QStringList{"AB"} << true << 2 << QStringList{"AB", "__", "__", "__"};
    QTest::newRow("four lines") << QStringList{"ABC", "BCD", "CDE", "DEA"} << true << 3
                                << QStringList{"ABC", "BCD", "CDE", "DEA"};
    // A blank anywhere, a wholly blank line included, reads as an empty key.
    QTest::newRow("blank is an empty key") << QStringList{"A C", " BC", "CD ", "   "} << true << 3
                                           << QStringList{"A_C", "_BC", "CD_", "___"};
    // Lines shorter than the first are filled out with empty keys; an empty later line is a whole
    // group of them.
    QTest::newRow("shorter later lines leave the rest empty")
        << QStringList{"ABCD", "AB", "", "ABCD"} << true << 4
        << QStringList{"ABCD", "AB__", "____", "ABCD"};
    // Reading checks no letters: digits, symbols, lower case and Turkish letters pass through.
    QTest::newRow("other characters are kept as they are")
        << QStringList{"aX*", "1ÇE", "", ""} << true << 3
        << QStringList{"aX*", "1ÇE", "___", "___"};
    // Only four lines are read, so even an over-long fifth line cannot refuse the file.
    QTest::newRow("fifth line is ignored, even a longer one")
        << QStringList{"AB", "AB", "AB", "AB", "ABCDE"} << true << 2
        << QStringList{"AB", "AB", "AB", "AB"};
    // A later line longer than the first holds answers for questions the first line does not
    // count, so the whole file is refused.
    QTest::newRow("second line longer than the first")
        << QStringList{"ABC", "ABCD", "ABC", "ABC"} << false << 0 << QStringList{};
    QTest::newRow("fourth line longer than the first")
        << QStringList{"ABC", "ABC", "ABC", "ABCD"} << false << 0 << QStringList{};
    // An empty first line means zero questions, so any later line with a key is too long.
    QTest::newRow("empty first line, later line with a key")
        << QStringList{"", "A"} << false << 0 << QStringList{};
}

void TestTestFiles::keyReading()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(int, questions);
    QFETCH(QStringList, groups);

    const std::optional<AnahtarDosyası> key = AnahtarOku(lines, 1000);
    QCOMPARE(key.has_value(), ok);
    // A refused file has nothing further to compare.
    if (!key) return;
    QCOMPARE(key->soruSayısı, questions);
    QStringList read;
    for (const QStringList &group : key->gruplar) {
        // Every group holds exactly soruSayısı entries, padding included.
        QCOMPARE(group.size(), qsizetype(questions));
        read.append(harfler(group));
    }
    QCOMPARE(read, groups);
}

// The old program dropped an empty key cell, so group A's line came out one shorter than the
// others; such a file has no row for the others' last answers and is refused.
void TestTestFiles::keyFileWithADroppedBlankIsRefused()
{
    const LineFile::ReadResult read = LineFile::read(
        QStringLiteral(PUSULA_TEST_DATA "/optik/key-blank-dropped-from-group-a.txt"));
    QVERIFY2(read.ok, qPrintable(read.error));
    // Reading the lines succeeds; it is AnahtarOku that refuses them.
    QCOMPARE(read.lines.size(), 4);
    QVERIFY(!AnahtarOku(read.lines, 1000));
}

// No GUI application is needed: these tests only touch strings and files.
QTEST_GUILESS_MAIN(TestTestFiles)
#include "test_testfiles.moc"
