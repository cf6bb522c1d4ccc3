/*
 * Tests how an optical reader's line is cut into fields by a ten-value layout, and how the TAy.ayr
 * settings file holding that layout is written, read, shown and located. Layouts go in and out of
 * the tests as plain lists of ten ints in file order through düzen and değerler, so a data row can
 * give a whole layout in one cell. Most file tests read over kÖnceki, whose values no file
 * supplies, so a value the file did not set stays visible. initTestCase must run first, because
 * settingsPath compares against the test-mode configuration folder.
 */
#include "core/LineFile.h"
#include "test/OptikDuzen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace
{

// The int limits, for starts, lengths and file values at the edge of overflow.
constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;

// A layout from its ten values in file order; an empty list is the default layout.
OptikDüzen düzen(const QList<int> &values)
{
    // Only the first values.size() indices are set, so a short list changes only the leading
    // fields; {} keeps the default layout.
    OptikDüzen layout;
    for (int i = 0; i < values.size(); ++i)
        layout.setValue(i, values.at(i));
    return layout;
}

QList<int> değerler(const OptikDüzen &layout)
{
    // values() gives the ten fields in file order, the same indices setValue takes.
    const std::array<int, 10> v = layout.values();
    return QList<int>(v.begin(), v.end());
}

// The settings window's view of the file, as text so that a failure shows it: "-" for a
// missing line.
QStringList gösterim(const QList<std::optional<double>> &lines)
{
    // 'g' with 15 significant digits keeps what a file line held: 7.49 shows as "7.49" and 1e20 as
    // "1e+20", so a rounded or clamped int can't hide the raw value.
    QStringList shown;
    for (const std::optional<double> &v : lines)
        shown.append(v ? QString::number(*v, 'g', 15) : QStringLiteral("-"));
    return shown;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker that none of the expected contents here equal,
    // so a missing file fails a comparison instead of matching an empty expectation.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False when the open fails or fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes that may hold NUL.
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every embedded NUL and drops only the
    // last; the const char * constructor would stop at the first NUL.
    return QByteArray(text, N - 1);
}

QStringList blanks(int n)
{
    // n empty strings: the answers a line does not reach, or marks that are not A to E.
    return QStringList(n, QString());
}

// The fields of the default layout before the answers: number, class, name, group.
const QString kAlanlar = QStringLiteral("12345") + QStringLiteral("9A ") +
                         QStringLiteral("Ali Can").leftJustified(20) + QStringLiteral("A");

// Values no settings file gives on its own, so a kept value shows.
const QList<int> kÖnceki = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

} // namespace

// Each _data slot fills the rows of the slot named after it; QTest runs the slots in declaration
// order.
class TestOptikDuzen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesInFileOrder();
    void readsAFullLine();
    void answerCharacters_data();
    void answerCharacters();
    void fieldsAtTheLineEdges_data();
    void fieldsAtTheLineEdges();
    void layoutValidity_data();
    void layoutValidity();
    void readsAReaderFile();
    void settingsCell_data();
    void settingsCell();
    void settingsWrittenFromCells_data();
    void settingsWrittenFromCells();
    void settingsWriteCreatesTheFolder();
    void settingsWriteRefusalKeepsTheOldFile();
    void settingsFileContents_data();
    void settingsFileContents();
    void missingSettingsFileGivesDefaults();
    void unreadableSettingsFileChangesNothing();
    void settingsPath();
};

// Test mode points AppConfigLocation at a test folder, which settingsPath then expects as the
// fallback.
void TestOptikDuzen::initTestCase()
{
    // The configuration folder is looked up, never that of the person running the tests.
    QStandardPaths::setTestModeEnabled(true);
}

// The settings file's line k is values()[k]; a wrong order reads every file wrongly.
void TestOptikDuzen::valuesInFileOrder()
{
    // The default layout: number at 1 for 5, class at 6 for 3, name at 9 for 20, group at 29 for
    // 1, then 20 answers from 30. Starts count from 1.
    QCOMPARE(değerler(OptikDüzen{}), (QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20}));

    // Ten different values, so each field can only match if setValue puts index i into the i-th
    // field.
    OptikDüzen layout = düzen({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    QCOMPARE(layout.NoBaşlangıç, 11);
    QCOMPARE(layout.NoUzunluk, 12);
    QCOMPARE(layout.SınıfBaşlangıç, 13);
    QCOMPARE(layout.SınıfUzunluk, 14);
    QCOMPARE(layout.AdBaşlangıç, 15);
    QCOMPARE(layout.AdUzunluk, 16);
    QCOMPARE(layout.GrupBaşlangıç, 17);
    QCOMPARE(layout.GrupUzunluk, 18);
    QCOMPARE(layout.CevapBaşlangıç, 19);
    QCOMPARE(layout.CevapSayısı, 20);

    // Indices -1 and 10 fall outside the ten fields; setValue must ignore them and leave the
    // layout equal.
    const OptikDüzen before = layout;
    layout.setValue(-1, 0);
    layout.setValue(10, 0);
    QCOMPARE(layout, before);
}

void TestOptikDuzen::readsAFullLine()
{
    // 29 characters of fields, then the 20 answers from column 30.
    const QString line = QStringLiteral("12345") + QStringLiteral("9A ") +
                         QStringLiteral("Ali Can").leftJustified(20) + QStringLiteral("A") +
                         QStringLiteral("ABCDEEDCBAABCDEEDCBA");
    const std::optional<OptikSatır> satır = OptikSatırOku(line, OptikDüzen{});
    QVERIFY(satır);
    QCOMPARE(satır->no, QStringLiteral("12345"));
    QCOMPARE(satır->sınıf, QStringLiteral("9A "));
    // The name keeps its trailing blanks: fields are copied, not trimmed.
    QCOMPARE(satır->ad, QStringLiteral("Ali Can             "));
    QCOMPARE(satır->grup, QStringLiteral("A"));
    QCOMPARE(satır->cevaplar.join(QString()), QStringLiteral("ABCDEEDCBAABCDEEDCBA"));
    QCOMPARE(satır->cevaplar.size(), 20);
    // OptikSınıf must give the same class field the full read does.
    QCOMPARE(OptikSınıf(line, OptikDüzen{}), std::optional<QString>(QStringLiteral("9A ")));
}

void TestOptikDuzen::answerCharacters_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("answer");

    // Each of A to E is read as itself; the row is named after the letter.
    for (const QChar c : QStringLiteral("ABCDE"))
        QTest::newRow(qPrintable(QString(c))) << c << QString(c);
    // Every other character gives an empty answer: no case folding (a, e), no Turkish letters, no
    // full-width A, and no control characters such as tab or NUL.
    const QList<std::pair<const char *, char16_t>> blankMarks = {
        {"lower-case a", u'a'},
        {"lower-case e", u'e'},
        {"blank", u' '},
        {"X", u'X'},
        {"star", u'*'},
        {"digit", u'1'},
        {"F", u'F'},
        {"tab", u'\t'},
        {"NUL", u'\0'},
        {"Ç", u'Ç'},
        {"dotted İ", u'İ'},
        {"full-width A", u'\uFF21'},
    };
    for (const auto &[name, c] : blankMarks)
        QTest::newRow(name) << QChar(c) << QString();
}

void TestOptikDuzen::answerCharacters()
{
    QFETCH(QChar, mark);
    QFETCH(QString, answer);

    // The mark in the middle of the answers, a known answer on each side.
    const QString line = kAlanlar + QStringLiteral("AB") + mark + QStringLiteral("DE");
    // With five answers the field is exactly "AB", the mark, "DE"; the known letters on each side
    // show that the mark neither shifts nor eats its neighbours.
    OptikDüzen layout;
    layout.CevapSayısı = 5;
    const std::optional<OptikSatır> satır = OptikSatırOku(line, layout);
    QVERIFY(satır);
    QCOMPARE(satır->cevaplar, (QStringList{QStringLiteral("A"), QStringLiteral("B"), answer,
                                           QStringLiteral("D"), QStringLiteral("E")}));
}

void TestOptikDuzen::fieldsAtTheLineEdges_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QStringList>("cevaplar");

    // The name field as read: "Ali Can" padded to its 20 characters.
    const QString name20 = QStringLiteral("Ali Can").leftJustified(20);
    // Three answers read, then 17 blanks: answers past the line's end still make up the full
    // count.
    QStringList threeThenBlanks = blanks(20);
    threeThenBlanks[0] = QStringLiteral("A");
    threeThenBlanks[1] = QStringLiteral("B");
    threeThenBlanks[2] = QStringLiteral("C");

    // Even an empty line is read, not refused: every field empty and 20 blank answers.
    QTest::newRow("empty line") << QString() << QList<int>{} << QString() << QString() << QString()
                                << QString() << blanks(20);
    // The 11-character line stops after "Ali", so the name is cut short rather than padded, and
    // the group at 29 is empty.
    QTest::newRow("line ends inside the name")
        << QStringLiteral("123459A Ali") << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << QStringLiteral("Ali") << QString() << blanks(20);
    QTest::newRow("line ends inside the answers")
        << kAlanlar + QStringLiteral("ABC") << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << name20 << QStringLiteral("A") << threeThenBlanks;
    // Tabs and NUL are copied into the fields; only answers are filtered.
    QTest::newRow("tabs and NUL are copied into the fields")
        << QStringLiteral("12\t45") + QStringLiteral("9") + QChar(u'\0') + QStringLiteral("A") +
               QStringLiteral("Ali\tCan").leftJustified(20) + QStringLiteral("A") +
               QStringLiteral("ABC")
        << QList<int>{} << QStringLiteral("12\t45")
        << QStringLiteral("9") + QChar(u'\0') + QStringLiteral("A")
        << QStringLiteral("Ali\tCan").leftJustified(20) << QStringLiteral("A") << threeThenBlanks;
    // Only the answer count's 20 characters are taken from 100000.
    QTest::newRow("very long line reads only its answers")
        << kAlanlar + QString(100000, u'C') << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << name20 << QStringLiteral("A")
        << QStringList(20, QStringLiteral("C"));
    // Layout {3,2,2,3,1,8,8,1,3,3} on "ABCDEFGH": number at 3 for 2 is "CD", class at 2 for 3 is
    // "BCD", name at 1 for 8 the whole line, group at 8 for 1 "H", answers at 3 for 3 C, D, E.
    QTest::newRow("fields are read by position, overlapping or not")
        << QStringLiteral("ABCDEFGH") << QList<int>{3, 2, 2, 3, 1, 8, 8, 1, 3, 3}
        << QStringLiteral("CD") << QStringLiteral("BCD") << QStringLiteral("ABCDEFGH")
        << QStringLiteral("H")
        << QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    // Zero lengths give empty fields and a zero count no answers, while every start stays a valid
    // 1 or more.
    QTest::newRow("zero lengths and no answers")
        << kAlanlar + QStringLiteral("ABC") << QList<int>{1, 0, 6, 0, 9, 0, 29, 0, 30, 0}
        << QString() << QString() << QString() << QString() << QStringList{};
    // Starts at INT_MAX lie past the end and give empty fields; class at 6 and group at 29 with
    // length INT_MAX run to the line's end; name at INT_MAX - 1 for 5 would overflow start plus
    // length and must still give empty.
    QTest::newRow("huge starts and lengths do not overflow")
        << kAlanlar + QStringLiteral("ABC")
        << QList<int>{kMax, kMax, 6, kMax, kMax - 1, 5, 29, kMax, kMax, 3} << QString()
        << QStringLiteral("9A ") + name20 + QStringLiteral("AABC") << QString()
        << QStringLiteral("AABC") << blanks(3);
    // The line has only 29 characters, so answers starting at 1000 are two blanks.
    QTest::newRow("answers start past the end")
        << kAlanlar << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 1000, 2} << QStringLiteral("12345")
        << QStringLiteral("9A ") << name20 << QStringLiteral("A") << blanks(2);
}

void TestOptikDuzen::fieldsAtTheLineEdges()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, layout);
    QFETCH(QString, no);
    QFETCH(QString, sinif);
    QFETCH(QString, ad);
    QFETCH(QString, grup);
    QFETCH(QStringList, cevaplar);

    const std::optional<OptikSatır> satır = OptikSatırOku(line, düzen(layout));
    QVERIFY(satır);
    QCOMPARE(satır->no, no);
    QCOMPARE(satır->sınıf, sinif);
    QCOMPARE(satır->ad, ad);
    QCOMPARE(satır->grup, grup);
    QCOMPARE(satır->cevaplar, cevaplar);
    // OptikSınıf is checked on every row too, against the class field of the full read.
    QCOMPARE(OptikSınıf(line, düzen(layout)), std::optional<QString>(sinif));
}

void TestOptikDuzen::layoutValidity_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");

    // Row names in index order, one per field.
    const char *const names[10] = {"NoBaslangic",    "NoUzunluk",  "SinifBaslangic", "SinifUzunluk",
                                   "AdBaslangic",    "AdUzunluk",  "GrupBaslangic",  "GrupUzunluk",
                                   "CevapBaslangic", "CevapSayisi"};
    for (int i = 0; i < 10; ++i) {
        // Even indices are starts, counted from 1 so their least valid value is 1; odd ones are
        // lengths, which may be 0.
        const bool isStart = i % 2 == 0;
        const QByteArray name = names[i];
        if (isStart) {
            QTest::newRow(name + " 1") << i << 1 << true;
            QTest::newRow(name + " 0") << i << 0 << false;
            QTest::newRow(name + " negative") << i << -3 << false;
            QTest::newRow(name + " smallest int") << i << kMin << false;
        } else {
            QTest::newRow(name + " 0") << i << 0 << true;
            QTest::newRow(name + " -1") << i << -1 << false;
            QTest::newRow(name + " smallest int") << i << kMin << false;
        }
    }
    // The settings file holds the answer count in 16 bits.
    QTest::newRow("CevapSayisi 32767") << 9 << 32767 << true;
    // 32767 is the largest count the 16 bits hold; one more is already invalid.
    QTest::newRow("CevapSayisi 32768") << 9 << 32768 << false;
    QTest::newRow("CevapSayisi largest int") << 9 << kMax << false;
}

void TestOptikDuzen::layoutValidity()
{
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(bool, valid);

    OptikDüzen layout;
    layout.setValue(index, value);
    QCOMPARE(layout.isValid(), valid);

    const QString line = kAlanlar + QStringLiteral("ABCDE");
    const std::optional<OptikSatır> satır = OptikSatırOku(line, layout);
    // An invalid layout makes both readers give nothing, rather than read a line by it.
    QCOMPARE(satır.has_value(), valid);
    QCOMPARE(OptikSınıf(line, layout).has_value(), valid);
    // A valid layout gives exactly CevapSayısı answers whatever the line holds: 0 gives none,
    // 32767 gives 32767, nearly all blank.
    if (satır) QCOMPARE(satır->cevaplar.size(), qsizetype(layout.CevapSayısı));
}

// A reader's file as it comes: Windows-1254 names, a class with a trailing blank, a line cut
// short in its answers, and marks that are not answers.
void TestOptikDuzen::readsAReaderFile()
{
    const LineFile::ReadResult file =
        LineFile::read(QStringLiteral(PUSULA_TEST_DATA "/optik/reader-turkish-names.txt"));
    // The read's own error message explains a failure to open or decode the data file.
    QVERIFY2(file.ok, qPrintable(file.error));
    QCOMPARE(file.lines.size(), 2);

    const std::optional<OptikSatır> first = OptikSatırOku(file.lines.at(0), OptikDüzen{});
    QVERIFY(first);
    QCOMPARE(first->no, QStringLiteral("12345"));
    QCOMPARE(first->sınıf, QStringLiteral("9A "));
    QCOMPARE(first->ad, QStringLiteral("ŞÜKRÜ ÖZTÜRK        "));
    QCOMPARE(first->grup, QStringLiteral("A"));
    QCOMPARE(first->cevaplar.join(QString()), QStringLiteral("ABCDEABCDEABCDEABCDE"));

    const std::optional<OptikSatır> second = OptikSatırOku(file.lines.at(1), OptikDüzen{});
    QVERIFY(second);
    // The number keeps its leading blanks, like every field.
    QCOMPARE(second->no, QStringLiteral("   42"));
    QCOMPARE(second->sınıf, QStringLiteral("10B"));
    QCOMPARE(second->ad, QStringLiteral("İLKNUR ĞÜLÇİN       "));
    QCOMPARE(second->grup, QStringLiteral("B"));
    // Of the second line's answers only the first (A) and the sixth (E) are letters A to E; the
    // rest read blank.
    QStringList answers = blanks(20);
    answers[0] = QStringLiteral("A");
    answers[5] = QStringLiteral("E");
    QCOMPARE(second->cevaplar, answers);
}

void TestOptikDuzen::settingsCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");

    // TAyHücresi pads a cell with leading zeros to three characters; longer cells stay as they are
    // and an empty one becomes "000".
    QTest::newRow("one digit") << "5"
                               << "005";
    QTest::newRow("two digits") << "20"
                                << "020";
    QTest::newRow("empty") << ""
                           << "000";
    QTest::newRow("three digits") << "123"
                                  << "123";
    QTest::newRow("four digits stay") << "1234"
                                      << "1234";
    QTest::newRow("leading zero kept") << "07"
                                       << "007";
}

void TestOptikDuzen::settingsCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, written);
    QCOMPARE(TAyHücresi(cell), written);
}

void TestOptikDuzen::settingsWrittenFromCells_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QList<int>>("values");

    // Each cell is written padded, with CR LF after every line, the last included.
    QTest::newRow("default layout")
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "20"}
        << QByteArray("001\r\n005\r\n006\r\n003\r\n009\r\n020\r\n029\r\n001\r\n030\r\n020\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20};
    // 1000 needs four digits and is written and read back whole, not cut to three.
    QTest::newRow("wide layout")
        << QStringList{"1", "10", "11", "4", "15", "30", "45", "2", "47", "1000"}
        << QByteArray("001\r\n010\r\n011\r\n004\r\n015\r\n030\r\n045\r\n002\r\n047\r\n1000\r\n")
        << QList<int>{1, 10, 11, 4, 15, 30, 45, 2, 47, 1000};
}

void TestOptikDuzen::settingsWrittenFromCells()
{
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, written);
    QFETCH(QList<int>, values);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    QString error;
    // TAyYaz reports a failure through error, which the message then shows.
    QVERIFY2(TAyYaz(path, cells, &error), qPrintable(error));
    QCOMPARE(readBytes(path), written);

    // Read over kÖnceki, so each expected value can only come from the written file.
    OptikDüzen layout = düzen(kÖnceki);
    QVERIFY(TAyOku(path, layout));
    QCOMPARE(değerler(layout), values);

    QStringList shown;
    for (int v : values)
        shown.append(QString::number(v));
    // TAySatırları gives the same values as the settings window sees them.
    QCOMPARE(gösterim(TAySatırları(path)), shown);
}

// An installed program's configuration folder may not exist yet.
void TestOptikDuzen::settingsWriteCreatesTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two levels of folder that do not exist yet; the write must create both.
    const QString path = dir.filePath(QStringLiteral("yeni/klasör/TAy.ayr"));
    QString error;
    QVERIFY2(TAyYaz(path, QStringList(10, QStringLiteral("7")), &error), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("007\r\n").repeated(10));
}

void TestOptikDuzen::settingsWriteRefusalKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    // Old contents that the refused write must leave byte for byte.
    const QByteArray old = QByteArray("001\r\n").repeated(10);
    QVERIFY(writeBytes(path, old));

    QStringList cells(10, QStringLiteral("5"));
    cells[4] = QStringLiteral("5Ā"); // not a Windows-1254 character
    QString error;
    // The write fails with a message and the existing file is left as it was.
    QVERIFY(!TAyYaz(path, cells, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), old);
}

void TestOptikDuzen::settingsFileContents_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<int>>("values"); // read over kÖnceki
    QTest::addColumn<QStringList>("shown"); // TAySatırları; "-" for a missing line

    // Every line missing, for a file that has no lines.
    const QStringList none(10, QStringLiteral("-"));

    // An empty file changes no value; compare a missing file, which gives the defaults.
    QTest::newRow("empty file keeps every value") << QByteArray() << kÖnceki << none;
    QTest::newRow("nine lines keep the tenth")
        << QByteArray("1\r\n5\r\n6\r\n3\r\n9\r\n20\r\n29\r\n1\r\n30\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 110}
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "-"};
    // Only the first ten lines count; the eleventh is neither read nor shown.
    QTest::newRow("eleventh line ignored")
        << QByteArray("1\r\n5\r\n6\r\n3\r\n9\r\n20\r\n29\r\n1\r\n30\r\n20\r\n77\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20}
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "20"};
    QTest::newRow("non-numeric and empty lines read as 0")
        << QByteArray("abc\r\n\r\n  7x\r\nx7\r\n")
        << QList<int>{0, 0, 7, 0, 105, 106, 107, 108, 109, 110}
        << QStringList{"0", "0", "7", "0", "-", "-", "-", "-", "-", "-"};
    // Reading does not validate: -1 and -5 are kept although no layout accepts them.
    QTest::newRow("negative values are kept")
        << QByteArray("-1\r\n-5\r\n") << QList<int>{-1, -5, 103, 104, 105, 106, 107, 108, 109, 110}
        << QStringList{"-1", "-5", "-", "-", "-", "-", "-", "-", "-", "-"};
    // ±1e20 are clamped to INT_MAX and INT_MIN in the layout while the shown line keeps the raw
    // value; 40000 is kept although above the 16-bit count.
    QTest::newRow("huge numbers are held within int")
        << QByteArray("99999999999999999999\r\n-99999999999999999999\r\n"
                      "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n40000\r\n")
        << QList<int>{kMax, kMin, 1, 1, 1, 1, 1, 1, 1, 40000}
        << QStringList{"1e+20", "-1e+20", "1", "1", "1", "1", "1", "1", "1", "40000"};
    // 2.5 becomes 2, 3.5 4, -2.5 -2, 0.5 0, 7.49 7; "7,51" reads as 7.51 and rounds to 8, so a
    // comma is taken as the decimal point.
    QTest::newRow("halves round to even")
        << QByteArray("2.5\r\n3.5\r\n-2.5\r\n0.5\r\n7.49\r\n7,51\r\n")
        << QList<int>{2, 4, -2, 0, 7, 8, 107, 108, 109, 110}
        << QStringList{"2.5", "3.5", "-2.5", "0.5", "7.49", "7.51", "-", "-", "-", "-"};
    // LF alone, like CR alone below, ends a line.
    QTest::newRow("LF line ends") << QByteArray("2\n4\n6\n")
                                  << QList<int>{2, 4, 6, 104, 105, 106, 107, 108, 109, 110}
                                  << QStringList{"2", "4", "6", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("CR line ends") << QByteArray("2\r4\r6\r")
                                  << QList<int>{2, 4, 6, 104, 105, 106, 107, 108, 109, 110}
                                  << QStringList{"2", "4", "6", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("no line end after the last line")
        << QByteArray("2\r\n4") << QList<int>{2, 4, 103, 104, 105, 106, 107, 108, 109, 110}
        << QStringList{"2", "4", "-", "-", "-", "-", "-", "-", "-", "-"};
    // The literals are split after each \0 so that the digit after it is not read as part of an
    // octal escape. Line one "5", NUL, "7" reads 5; line two NUL then "7" reads 0; line three, two
    // NULs, reads 0.
    QTest::newRow("NUL bytes end a number")
        << bytes("5\0"
                 "7\r\n\0"
                 "7\r\n\0\0\r\n")
        << QList<int>{5, 0, 0, 104, 105, 106, 107, 108, 109, 110}
        << QStringList{"5", "0", "0", "-", "-", "-", "-", "-", "-", "-"};
    // Windows-1254 leaves 81 8D 8E 8F 90 9D 9E undefined; they read as characters (the C1
    // controls of the same code), neither numbers nor line ends.
    QTest::newRow("undefined Windows-1254 bytes")
        << QByteArray("\x81\r\n5\x8D\r\n\x8E\x8F"
                      "3\r\n\x90\x9D\x9E\r\n")
        << QList<int>{0, 5, 0, 0, 105, 106, 107, 108, 109, 110}
        << QStringList{"0", "5", "0", "0", "-", "-", "-", "-", "-", "-"};
}

void TestOptikDuzen::settingsFileContents()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    QVERIFY(writeBytes(path, contents));

    OptikDüzen layout = düzen(kÖnceki);
    // Odd contents are not a failure: TAyOku still succeeds and takes what it can.
    QVERIFY(TAyOku(path, layout));
    QCOMPARE(değerler(layout), values);
    QCOMPARE(gösterim(TAySatırları(path)), shown);
}

void TestOptikDuzen::missingSettingsFileGivesDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));

    OptikDüzen layout = düzen(kÖnceki);
    QVERIFY(TAyOku(path, layout));
    // A missing file gives the default layout, replacing kÖnceki, unlike an empty file.
    QCOMPARE(layout, OptikDüzen{});
    QVERIFY(TAySatırları(path).isEmpty());
    // Reading does not create the file.
    QVERIFY(!QFileInfo::exists(path));
}

void TestOptikDuzen::unreadableSettingsFileChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: it exists, but cannot be read, even by root.
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    // A folder at the file's path exists but cannot be read as a file.
    QVERIFY(QDir().mkdir(path));

    OptikDüzen layout = düzen(kÖnceki);
    // The read fails and the layout keeps every earlier value.
    QVERIFY(!TAyOku(path, layout));
    QCOMPARE(değerler(layout), kÖnceki);
    QVERIFY(TAySatırları(path).isEmpty());
}

void TestOptikDuzen::settingsPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Under test mode this is the test configuration folder, not the user's.
    const QString configFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                               QStringLiteral("/TAy.ayr");

    // Given an existing folder, the path is that folder's TAy.ayr even with no file in it; a
    // folder that does not exist falls back to the configuration folder.
    QCOMPARE(ayarYolu(dir.path()), dir.path() + QStringLiteral("/TAy.ayr"));
    QCOMPARE(ayarYolu(dir.filePath(QStringLiteral("yok"))), configFile);

    const QString own = dir.filePath(QStringLiteral("test/TAy.ayr"));
    // An override wins over any lookup; an empty string clears it.
    setAyarYoluForTests(own);
    QCOMPARE(ayarYolu(), own);
    setAyarYoluForTests(QString());
    // The test's own folder, the build folder, can be written.
    QCOMPARE(ayarYolu(), QCoreApplication::applicationDirPath() + QStringLiteral("/TAy.ayr"));
}

// No GUI is needed, only the QCoreApplication that applicationDirPath reads.
QTEST_GUILESS_MAIN(TestOptikDuzen)
#include "test_optikduzen.moc"
