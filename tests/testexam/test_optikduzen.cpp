/*
 * Tests how a reader line is cut into fields by a ten-value layout, how the settings file holding
 * that layout is written and read, and how the test window imports, auto-saves, filters by class
 * and edits settings. Pure functions are checked with data-driven rows. Window tests build a
 * TestPenceresi, which points the settings path at a temporary folder, installs scripted prompts
 * and a main menu, and shows a TestFrm; the test then clicks its buttons and reads the answer
 * sheet and the prompt log. Each window test relies on initTestCase having switched QStandardPaths
 * to test mode first.
 */
#include "support/GuiFixture.h"
#include "widgets/Windows.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFiles.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>

namespace
{

// Extremes of int feed the overflow rows: layout values near the limits, and clamped reads of huge
// numbers from the settings file.
constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;

// A layout from its ten values in file order; an empty list is the default layout.
OptikDüzen düzen(const QList<int> &values)
{
    // Starts from the default layout and overwrites only indices 0..size-1, so a short list keeps
    // the defaults for the rest; an index past 9 reaches setValue, which valuesInFileOrder shows
    // leaves the layout alone.
    OptikDüzen layout;
    for (int i = 0; i < values.size(); ++i)
        layout.setValue(i, values.at(i));
    return layout;
}

QList<int> değerler(const OptikDüzen &layout)
{
    // values() is a fixed array of ten in file order; turning it into a QList lets QCOMPARE print
    // both sides when they differ.
    const std::array<int, 10> v = layout.values();
    return QList<int>(v.begin(), v.end());
}

// The settings window's view of the file, as text so that a failure shows it: "-" for a
// missing line.
QStringList gösterim(const QList<std::optional<double>> &lines)
{
    // Format 'g' with 15 digits prints whole values plainly ("20") and very large ones in exponent
    // form, so 1e20 shows as "1e+20"; fractions keep their digits, so "2.5" stays "2.5".
    QStringList shown;
    for (const std::optional<double> &v : lines)
        shown.append(v ? QString::number(*v, 'g', 15) : QStringLiteral("-"));
    return shown;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A failed open gives a marker rather than empty bytes, so a missing file never matches an
    // expected empty content.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the open succeeds and every byte is written; a short write counts as a
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes that may hold NUL.
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 drops only that one and keeps the embedded ones
    // that a plain const char * constructor would stop at; for example "5\0" "7" has N = 4 and
    // gives three bytes.
    return QByteArray(text, N - 1);
}

QStringList blanks(int n)
{
    // n empty strings: the shape expected for answer slots that hold no readable mark.
    return QStringList(n, QString());
}

// The fields of the default layout before the answers: number, class, name, group.
const QString kAlanlar = QStringLiteral("12345") + QStringLiteral("9A ") +
                         QStringLiteral("Ali Can").leftJustified(20) + QStringLiteral("A");

// Values no settings file gives on its own, so a kept value shows.
const QList<int> kÖnceki = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

QString fixture(const QString &name)
{
    // PUSULA_TEST_DATA is a string literal, joined to "/optik/" at compile time.
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + name;
}

QStringList cellTexts(const QList<int> &values)
{
    // The decimal text of each value, which is the cell form that TAyYaz takes.
    QStringList cells;
    for (int v : values)
        cells.append(QString::number(v));
    return cells;
}

// Prompts that also let a test look at the window at the moment a message is shown.
class WatchedPrompts : public ScriptedPrompts
{
public:
    // Called, when set, with the text before the scripted answer is returned, so the window is
    // still in the state it had when the message went up.
    std::function<void(const QString &)> onMessage;
    Answer message(Icon icon, const QString &title, const QString &text, Buttons buttons) override
    {
        if (onMessage) onMessage(text);
        return ScriptedPrompts::message(icon, title, text, buttons);
    }
};

// The test window as a teacher opens it, with its own settings file in a folder of its own.
struct TestPenceresi {
    // Declared first so it is destroyed last: the settings file and any copies live in it for the
    // whole life of the window.
    QTemporaryDir dir;
    WatchedPrompts script;
    QWidget menu;
    std::unique_ptr<TestFrm> frm;

    // The settings path is set before the layout file is written and before the TestFrm is built,
    // so the window reads this test's file; an empty layout writes no file and leaves the defaults
    // in force.
    explicit TestPenceresi(const QList<int> &layout = {})
    {
        setAyarYoluForTests(dir.filePath(QStringLiteral("TAy.ayr")));
        if (!layout.isEmpty() && !TAyYaz(ayarYolu(), cellTexts(layout)))
            qFatal("cannot write the layout");
        setPrompts(&script);
        Windows::setMainMenu(&menu);
        frm = std::make_unique<TestFrm>();
        // With delete-on-close turned off, closing the window does not delete it, so frm stays the
        // only owner and reset() does not delete it a second time.
        frm->setAttribute(Qt::WA_DeleteOnClose, false);
        frm->show();
        // A window that never shows would make every later click meaningless, so the run stops
        // here.
        if (!QTest::qWaitForWindowExposed(frm.get())) qFatal("the test window did not show");
    }
    ~TestPenceresi()
    {
        // The window goes first, while the menu and prompts it was built with are still installed;
        // only then are the global hooks cleared, so the next test starts with none of them set.
        frm.reset();
        Windows::setMainMenu(nullptr);
        setPrompts(nullptr);
        setAyarYoluForTests(QString());
    }

    template <typename T> T *get(const char *name) const { return child<T>(frm.get(), name); }
    // The answer sheet that imports fill and that students() and typeAStudent() use.
    Sheet *answers() const { return get<Sheet>("GridCevaplar"); }
    // A copy of a file in the window's folder, so that nothing writes into the fixtures.
    QString copy(const QString &from, const QString &name)
    {
        const QString to = dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy of the same name is
        // removed first.
        QFile::remove(to);
        // Owner read and write are set so that the copy can be overwritten by an auto-save
        // whatever mode the fixture had.
        if (!QFile::copy(from, to) ||
            !QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner))
            qFatal("cannot copy %s", qPrintable(from));
        return to;
    }
    // "Aç..." of the answer area on `path`.
    void import(const QString &path)
    {
        // The path is queued before the click because click() runs the import at once and the
        // import asks for its file while it runs.
        script.queueFile(path);
        get<QPushButton>("BtnÖgrenciCevapAl")->click();
    }
    QStringList messages() const
    {
        QStringList out;
        // Records whose titles end in "AÇ" or "KAYDET" are dropped, so only the texts of the other
        // prompts remain, in the order they were shown.
        for (const PromptRecord &r : script.log())
            if (!r.title.endsWith(QStringLiteral("AÇ")) &&
                !r.title.endsWith(QStringLiteral("KAYDET")))
                out << r.text;
        return out;
    }
    // The students' fields and answers, row by row, as the sheet holds them.
    QStringList students() const
    {
        QStringList rows;
        const Sheet *s = answers();
        // Row 0 is skipped and only columns from 5 on are kept; column 5 holds the number, column
        // 6 the class and column 7 the name, as the other tests read them.
        for (int r = 1; r < s->rows(); ++r) {
            QStringList cells;
            for (int c = 5; c < s->cols(); ++c)
                cells << s->text(r, c);
            rows << cells.join(u'|');
        }
        return rows;
    }
    // A student the teacher typed, to see that a refused import leaves the sheet alone.
    void typeAStudent()
    {
        // Two rows: row 0 and one student, with a number in column 5 and a name in column 7.
        answers()->setRows(2);
        answers()->setText(1, 5, QStringLiteral("77"));
        answers()->setText(1, 7, QStringLiteral("Elle Girilen"));
    }
    bool typedStudentStays() const
    {
        // True only if the import left the row count and both typed cells as typeAStudent set
        // them.
        return answers()->rows() == 2 && answers()->text(1, 5) == QStringLiteral("77") &&
               answers()->text(1, 7) == QStringLiteral("Elle Girilen");
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Unlike readBytes, a file that cannot be opened gives empty bytes, so comparing before and
    // after a refused save still works when no settings file exists yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QWidget *settingsWindow()
{
    return shownWindow("TestFrmtxtAç");
}

QStringList gridValues(QWidget *settings)
{
    const Sheet *grid = child<Sheet>(settings, "Grid");
    QStringList values;
    // The grid holds two values per row from row 1: value i is at row 1 + i/2, column 1 + i%2,
    // starts in column 1 and lengths in column 2; for example i = 9, the answer count, sits at row
    // 5, column 2.
    for (int i = 0; i < 10; ++i)
        values << grid->text(1 + i / 2, 1 + i % 2);
    return values;
}

// Number at 3..6, class at 8..10, name at 12..26, group at 28 and ten answers from 30, with a
// blank between each pair of fields.
const QList<int> kBoşluklu = {3, 4, 8, 3, 12, 15, 28, 1, 30, 10}; // reader-layout-with-gaps.txt
// Number at 1..4, class at 5..7, name at 8..22, group at 23 and ten answers from 24, with no gaps
// between the fields.
const QList<int> kBitişik = {1, 4, 5, 3, 8, 15, 23, 1, 24, 10};   // reader-layout-packed.txt

} // namespace

// QtTest runs the private slots in declared order; each slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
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

    void resultsFileReadBack_data();
    void resultsFileReadBack();
    void autoSaveOnlyIntoAFileItReadsBack_data();
    void autoSaveOnlyIntoAFileItReadsBack();
    void naturalOrder_data();
    void naturalOrder();
    void classFilterIgnoresTrailingBlanks_data();
    void classFilterIgnoresTrailingBlanks();
    void lineFitsTheLayout_data();
    void lineFitsTheLayout();
    void fileThatDoesNotFitIsRefused_data();
    void fileThatDoesNotFitIsRefused();
    void settingsCellsMustBeWholeNumbers_data();
    void settingsCellsMustBeWholeNumbers();
    void settingsWindowShowsTheValuesInForce();
    void statisticsCountTheClassBeforeTheClosingMessage();
};

void TestOptikDuzen::initTestCase()
{
    // The configuration folder is looked up, never that of the person running the tests.
    QStandardPaths::setTestModeEnabled(true);
}

// The settings file's line k is values()[k]; a wrong order reads every file wrongly.
void TestOptikDuzen::valuesInFileOrder()
{
    // Default layout: number 1..5, class 6..8, name 9..28, group 29, twenty answers from 30.
    QCOMPARE(değerler(OptikDüzen{}), (QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20}));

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

    const OptikDüzen before = layout;
    // Index -1 and index 10 lie outside the ten values; comparing with the earlier copy shows that
    // setValue changed nothing for either of them.
    layout.setValue(-1, 0);
    layout.setValue(10, 0);
    QCOMPARE(layout, before);
}

void TestOptikDuzen::readsAFullLine()
{
    // Fields are kept exactly as cut, padding included: the class is "9A " with its blank and the
    // name is padded to 20.
    const QString line = QStringLiteral("12345") + QStringLiteral("9A ") +
                         QStringLiteral("Ali Can").leftJustified(20) + QStringLiteral("A") +
                         QStringLiteral("ABCDEEDCBAABCDEEDCBA");
    const std::optional<OptikSatır> satır = OptikSatırOku(line, OptikDüzen{});
    QVERIFY(satır);
    QCOMPARE(satır->no, QStringLiteral("12345"));
    QCOMPARE(satır->sınıf, QStringLiteral("9A "));
    QCOMPARE(satır->ad, QStringLiteral("Ali Can             "));
    QCOMPARE(satır->grup, QStringLiteral("A"));
    QCOMPARE(satır->cevaplar.join(QString()), QStringLiteral("ABCDEEDCBAABCDEEDCBA"));
    QCOMPARE(satır->cevaplar.size(), 20);
    // OptikSınıf cuts only the class field and must agree with the full read.
    QCOMPARE(OptikSınıf(line, OptikDüzen{}), std::optional<QString>(QStringLiteral("9A ")));
}

void TestOptikDuzen::answerCharacters_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("answer");

    // Only the upper-case A to E are answers; every other mark below, lower-case, blank, control,
    // Turkish or full-width letters included, reads as an empty answer.
    for (const QChar c : QStringLiteral("ABCDE"))
        QTest::newRow(qPrintable(QString(c))) << c << QString(c);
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
    OptikDüzen layout;
    // With five answers, the five characters after kAlanlar fill the answers exactly, and the mark
    // under test is answer 3.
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

    const QString name20 = QStringLiteral("Ali Can").leftJustified(20);
    QStringList threeThenBlanks = blanks(20);
    threeThenBlanks[0] = QStringLiteral("A");
    threeThenBlanks[1] = QStringLiteral("B");
    threeThenBlanks[2] = QStringLiteral("C");

    // A read never fails for a short line: missing fields come back empty, and the answer list
    // always has as many entries as the layout asks for, here 20 blanks for an empty line.
    QTest::newRow("empty line") << QString() << QList<int>{} << QString() << QString() << QString()
                                << QString() << blanks(20);
    // A field the line ends inside is cut to what exists, "Ali", without padding; the group past
    // the end is empty.
    QTest::newRow("line ends inside the name")
        << QStringLiteral("123459A Ali") << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << QStringLiteral("Ali") << QString() << blanks(20);
    QTest::newRow("line ends inside the answers")
        << kAlanlar + QStringLiteral("ABC") << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << name20 << QStringLiteral("A") << threeThenBlanks;
    QTest::newRow("tabs and NUL are copied into the fields")
        << QStringLiteral("12\t45") + QStringLiteral("9") + QChar(u'\0') + QStringLiteral("A") +
               QStringLiteral("Ali\tCan").leftJustified(20) + QStringLiteral("A") +
               QStringLiteral("ABC")
        << QList<int>{} << QStringLiteral("12\t45")
        << QStringLiteral("9") + QChar(u'\0') + QStringLiteral("A")
        << QStringLiteral("Ali\tCan").leftJustified(20) << QStringLiteral("A") << threeThenBlanks;
    QTest::newRow("very long line reads only its answers")
        << kAlanlar + QString(100000, u'C') << QList<int>{} << QStringLiteral("12345")
        << QStringLiteral("9A ") << name20 << QStringLiteral("A")
        << QStringList(20, QStringLiteral("C"));
    // Starts are 1-based: number at 3 for 2 gives "CD", class at 2 for 3 gives "BCD", name at 1
    // for 8 gives the whole line, group at 8 gives "H", and three answers from 3 give C, D, E.
    QTest::newRow("fields are read by position, overlapping or not")
        << QStringLiteral("ABCDEFGH") << QList<int>{3, 2, 2, 3, 1, 8, 8, 1, 3, 3}
        << QStringLiteral("CD") << QStringLiteral("BCD") << QStringLiteral("ABCDEFGH")
        << QStringLiteral("H")
        << QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    QTest::newRow("zero lengths and no answers")
        << kAlanlar + QStringLiteral("ABC") << QList<int>{1, 0, 6, 0, 9, 0, 29, 0, 30, 0}
        << QString() << QString() << QString() << QString() << QStringList{};
    // Start + length must not wrap: number at INT_MAX is empty, class at 6 for INT_MAX runs to the
    // end ("9A ", the name, "A", "ABC"), name at INT_MAX - 1 is empty, group at 29 gives "AABC",
    // and three answers from INT_MAX are blank.
    QTest::newRow("huge starts and lengths do not overflow")
        << kAlanlar + QStringLiteral("ABC")
        << QList<int>{kMax, kMax, 6, kMax, kMax - 1, 5, 29, kMax, kMax, 3} << QString()
        << QStringLiteral("9A ") + name20 + QStringLiteral("AABC") << QString()
        << QStringLiteral("AABC") << blanks(3);
    // Answers that start past the end of the line still give the two slots the layout asks for,
    // both blank.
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

    // Every layout in these rows is valid, so a value is always returned, even for an empty line.
    const std::optional<OptikSatır> satır = OptikSatırOku(line, düzen(layout));
    QVERIFY(satır);
    QCOMPARE(satır->no, no);
    QCOMPARE(satır->sınıf, sinif);
    QCOMPARE(satır->ad, ad);
    QCOMPARE(satır->grup, grup);
    QCOMPARE(satır->cevaplar, cevaplar);
    QCOMPARE(OptikSınıf(line, düzen(layout)), std::optional<QString>(sinif));
}

void TestOptikDuzen::layoutValidity_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");

    // ASCII spellings of the ten fields, used only to name rows; the order is file order, so even
    // indices are starts and odd ones lengths.
    const char *const names[10] = {"NoBaslangic",    "NoUzunluk",  "SinifBaslangic", "SinifUzunluk",
                                   "AdBaslangic",    "AdUzunluk",  "GrupBaslangic",  "GrupUzunluk",
                                   "CevapBaslangic", "CevapSayisi"};
    for (int i = 0; i < 10; ++i) {
        // A start is valid from 1 and a length from 0: 0 is a start's first refused value and -1 a
        // length's.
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
    // The answer count is the only value with an upper bound here: 32767 passes and 32768 does
    // not.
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
    // Only one value differs from the default layout, so validity turns on that value alone.
    QCOMPARE(layout.isValid(), valid);

    const QString line = kAlanlar + QStringLiteral("ABCDE");
    const std::optional<OptikSatır> satır = OptikSatırOku(line, layout);
    // An invalid layout makes both readers return no value; a valid one gives exactly CevapSayısı
    // answers, zero answers when the count is 0.
    QCOMPARE(satır.has_value(), valid);
    QCOMPARE(OptikSınıf(line, layout).has_value(), valid);
    if (satır) QCOMPARE(satır->cevaplar.size(), qsizetype(layout.CevapSayısı));
}

// A reader's file as it comes: Windows-1254 names, a class with a trailing blank, a line cut
// short in its answers, and marks that are not answers.
void TestOptikDuzen::readsAReaderFile()
{
    const LineFile::ReadResult file =
        LineFile::read(QStringLiteral(PUSULA_TEST_DATA "/optik/reader-turkish-names.txt"));
    QVERIFY2(file.ok, qPrintable(file.error));
    // The fixture has exactly two lines; a third would mean a line end was read wrongly.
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
    // A right-aligned number keeps its leading blanks, as every field is kept uncut by trimming.
    QCOMPARE(second->no, QStringLiteral("   42"));
    QCOMPARE(second->sınıf, QStringLiteral("10B"));
    QCOMPARE(second->ad, QStringLiteral("İLKNUR ĞÜLÇİN       "));
    QCOMPARE(second->grup, QStringLiteral("B"));
    // The second line is cut short, so only answers 1 and 6 carry marks and the other eighteen are
    // blank.
    QStringList answers = blanks(20);
    answers[0] = QStringLiteral("A");
    answers[5] = QStringLiteral("E");
    QCOMPARE(second->cevaplar, answers);
}

void TestOptikDuzen::settingsCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");

    // TAyHücresi pads a cell on the left with zeros to three characters; longer text is kept as it
    // is, and an empty cell becomes "000".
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

    // Every line, the last included, ends in CR LF, and a value of four digits keeps all four.
    QTest::newRow("default layout")
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "20"}
        << QByteArray("001\r\n005\r\n006\r\n003\r\n009\r\n020\r\n029\r\n001\r\n030\r\n020\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20};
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
    QVERIFY2(TAyYaz(path, cells, &error), qPrintable(error));
    QCOMPARE(readBytes(path), written);

    // The file is read over kÖnceki so that each value that comes back is shown to come from the
    // file.
    OptikDüzen layout = düzen(kÖnceki);
    QVERIFY(TAyOku(path, layout));
    QCOMPARE(değerler(layout), values);

    QStringList shown;
    for (int v : values)
        shown.append(QString::number(v));
    // TAySatırları gives the number on each line; written back from whole numbers, it prints as
    // the same digits.
    QCOMPARE(gösterim(TAySatırları(path)), shown);
}

// An installed program's configuration folder may not exist yet.
void TestOptikDuzen::settingsWriteCreatesTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither "yeni" nor "klasör" exists in the new temporary folder, so the write has to create
    // both.
    const QString path = dir.filePath(QStringLiteral("yeni/klasör/TAy.ayr"));
    QString error;
    QVERIFY2(TAyYaz(path, QStringList(10, QStringLiteral("7")), &error), qPrintable(error));
    // Ten cells of "7" give ten lines of "007".
    QCOMPARE(readBytes(path), QByteArray("007\r\n").repeated(10));
}

void TestOptikDuzen::settingsWriteRefusalKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    const QByteArray old = QByteArray("001\r\n").repeated(10);
    QVERIFY(writeBytes(path, old));

    QStringList cells(10, QStringLiteral("5"));
    cells[4] = QStringLiteral("5Ā"); // not a whole number, nor a Windows-1254 character
    QString error;
    // One bad cell refuses the whole write: the error text is filled in and the old bytes stay
    // untouched.
    QVERIFY(!TAyYaz(path, cells, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), old);
}

void TestOptikDuzen::settingsFileContents_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Each value is read over kÖnceki, so a value of 101..110 shows that its line was missing.
    QTest::addColumn<QList<int>>("values"); // read over kÖnceki
    QTest::addColumn<QStringList>("shown"); // TAySatırları; "-" for a missing line

    const QStringList none(10, QStringLiteral("-"));

    QTest::newRow("empty file keeps every value") << QByteArray() << kÖnceki << none;
    QTest::newRow("nine lines keep the tenth")
        << QByteArray("1\r\n5\r\n6\r\n3\r\n9\r\n20\r\n29\r\n1\r\n30\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 110}
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "-"};
    QTest::newRow("eleventh line ignored")
        << QByteArray("1\r\n5\r\n6\r\n3\r\n9\r\n20\r\n29\r\n1\r\n30\r\n20\r\n77\r\n")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 20}
        << QStringList{"1", "5", "6", "3", "9", "20", "29", "1", "30", "20"};
    // A line's leading blanks are skipped and its number ends at the first character that is not
    // part of it: "  7x" reads as 7, "x7" and the empty line as 0, and the four lines leave
    // indices 4..9 as they were.
    QTest::newRow("non-numeric and empty lines read as 0")
        << QByteArray("abc\r\n\r\n  7x\r\nx7\r\n")
        << QList<int>{0, 0, 7, 0, 105, 106, 107, 108, 109, 110}
        << QStringList{"0", "0", "7", "0", "-", "-", "-", "-", "-", "-"};
    // Reading keeps negatives as they are; only the validity check would refuse them.
    QTest::newRow("negative values are kept")
        << QByteArray("-1\r\n-5\r\n") << QList<int>{-1, -5, 103, 104, 105, 106, 107, 108, 109, 110}
        << QStringList{"-1", "-5", "-", "-", "-", "-", "-", "-", "-", "-"};
    // Values beyond int are clamped to INT_MAX and INT_MIN, and 40000 is kept though it is above
    // the answer limit, so reading does not check a layout's validity.
    QTest::newRow("huge numbers are held within int")
        << QByteArray("99999999999999999999\r\n-99999999999999999999\r\n"
                      "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n40000\r\n")
        << QList<int>{kMax, kMin, 1, 1, 1, 1, 1, 1, 1, 40000}
        << QStringList{"1e+20", "-1e+20", "1", "1", "1", "1", "1", "1", "1", "40000"};
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0;
    // 7.49 gives 7, and "7,51" is read with the comma as a decimal point and gives 8.
    QTest::newRow("halves round to even")
        << QByteArray("2.5\r\n3.5\r\n-2.5\r\n0.5\r\n7.49\r\n7,51\r\n")
        << QList<int>{2, 4, -2, 0, 7, 8, 107, 108, 109, 110}
        << QStringList{"2.5", "3.5", "-2.5", "0.5", "7.49", "7.51", "-", "-", "-", "-"};
    QTest::newRow("LF line ends") << QByteArray("2\n4\n6\n")
                                  << QList<int>{2, 4, 6, 104, 105, 106, 107, 108, 109, 110}
                                  << QStringList{"2", "4", "6", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("CR line ends") << QByteArray("2\r4\r6\r")
                                  << QList<int>{2, 4, 6, 104, 105, 106, 107, 108, 109, 110}
                                  << QStringList{"2", "4", "6", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("no line end after the last line")
        << QByteArray("2\r\n4") << QList<int>{2, 4, 103, 104, 105, 106, 107, 108, 109, 110}
        << QStringList{"2", "4", "-", "-", "-", "-", "-", "-", "-", "-"};
    // The lines are "5", NUL, "7", then NUL, "7", then two NULs: the first reads 5 because the NUL
    // ends the number, the other two read 0 because they start with a NUL.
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
    // Raw bytes are written so that line ends, NULs and undefined bytes reach the reader exactly
    // as given.
    QVERIFY(writeBytes(path, contents));

    OptikDüzen layout = düzen(kÖnceki);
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
    // A missing file is a success that resets every value to the default, replacing all of
    // kÖnceki.
    QVERIFY(TAyOku(path, layout));
    QCOMPARE(layout, OptikDüzen{});
    QVERIFY(TAySatırları(path).isEmpty());
    // Reading neither creates the file nor lists any lines from it.
    QVERIFY(!QFileInfo::exists(path));
}

void TestOptikDuzen::unreadableSettingsFileChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: it exists, but cannot be read, even by root.
    const QString path = dir.filePath(QStringLiteral("TAy.ayr"));
    QVERIFY(QDir().mkdir(path));

    OptikDüzen layout = düzen(kÖnceki);
    // A path that cannot be read as a file is a failure that leaves every value as it was, so a
    // broken file does not silently become the defaults.
    QVERIFY(!TAyOku(path, layout));
    QCOMPARE(değerler(layout), kÖnceki);
    QVERIFY(TAySatırları(path).isEmpty());
}

void TestOptikDuzen::settingsPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString configFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                               QStringLiteral("/TAy.ayr");

    // For a folder that exists, the path is TAy.ayr inside it; for one that does not, "yok" here,
    // it falls to the application's config location, which test mode keeps away from the user's
    // real settings.
    QCOMPARE(ayarYolu(dir.path()), dir.path() + QStringLiteral("/TAy.ayr"));
    QCOMPARE(ayarYolu(dir.filePath(QStringLiteral("yok"))), configFile);

    const QString own = dir.filePath(QStringLiteral("test/TAy.ayr"));
    // The test override takes precedence while set; an empty override clears it.
    setAyarYoluForTests(own);
    QCOMPARE(ayarYolu(), own);
    setAyarYoluForTests(QString());
    // The test's own folder, the build folder, can be written.
    QCOMPARE(ayarYolu(), QCoreApplication::applicationDirPath() + QStringLiteral("/TAy.ayr"));
}

// ---- the results file read back with the layout in use ----------------------------------

void TestOptikDuzen::resultsFileReadBack_data()
{
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<bool>("readsBack");

    // Each row says whether a results line written with the layout reads back as written;
    // readsBack must match both the predicate and the real round trip.
    QTest::newRow("default") << QList<int>{} << true;
    QTest::newRow("fields packed from the first character, other lengths") << kBitişik << true;
    QTest::newRow("fewer answers") << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 5} << true;
    QTest::newRow("a reader's gaps between the fields") << kBoşluklu << false;
    QTest::newRow("number does not start the line")
        << QList<int>{2, 5, 7, 3, 10, 20, 30, 1, 31, 20} << false;
    QTest::newRow("class before number") << QList<int>{4, 5, 1, 3, 9, 20, 29, 1, 30, 20} << false;
    QTest::newRow("answers one place late")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 31, 20} << false;
    // With a class length of 0 the class start is never used, so 77 does not matter and the rest
    // still packs from character 1.
    QTest::newRow("no class field, its start anywhere")
        << QList<int>{1, 5, 77, 0, 6, 20, 26, 1, 27, 20} << true;
    QTest::newRow("answers at the largest start")
        << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, kMax, 20} << false;
    // A start of 0 makes the layout invalid, and an invalid layout reads nothing back.
    QTest::newRow("a layout that reads nothing")
        << QList<int>{0, 5, 6, 3, 9, 20, 29, 1, 30, 20} << false;
}

// The rule must say exactly when a written line comes back as it was: checked against the
// writer itself.
void TestOptikDuzen::resultsFileReadBack()
{
    QFETCH(QList<int>, layout);
    QFETCH(bool, readsBack);
    const OptikDüzen d = düzen(layout);
    // The predicate is checked first; the round trip below must then reach the same answer.
    QCOMPARE(d.sonuçDosyasınıOkur(), readsBack);

    // A negative count is clamped to 0 so the loop and SonuçSatırı never see one.
    const int answers = std::max(d.CevapSayısı, 0);
    const QStringList fields = {QStringLiteral("1"), QStringLiteral("9A"), QStringLiteral("Ali"),
                                QStringLiteral("B")};
    Öğrenci öğrenci{fields[0], fields[1], fields[2], fields[3], {}, false};
    for (int q = 0; q < answers; ++q)
        öğrenci.cevaplar.append(QString(QChar(u'A' + q % 5)));
    // SonuçSatırı writes the student with the layout and the same layout reads it back; no value
    // means the written line could not be read at all.
    const std::optional<OptikSatır> back = OptikSatırOku(SonuçSatırı(öğrenci, answers, d), d);
    const auto same = [](const QString &read, const QString &written, int length) {
        // Written fields may be padded, so the read is trimmed; a field of length 0 can only come
        // back empty.
        return read.trimmed() == (length > 0 ? written : QString());
    };
    bool cameBack = back && same(back->no, fields[0], d.NoUzunluk) &&
                    same(back->sınıf, fields[1], d.SınıfUzunluk) &&
                    same(back->ad, fields[2], d.AdUzunluk) &&
                    same(back->grup, fields[3], d.GrupUzunluk);
    for (int q = 0; cameBack && q < answers; ++q)
        cameBack = back->cevaplar.value(q) == QString(QChar(u'A' + q % 5));
    QCOMPARE(cameBack, readsBack);
}

void TestOptikDuzen::autoSaveOnlyIntoAFileItReadsBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<bool>("keepsTheFile");

    // Each fixture is paired with the layout it was written in.
    QTest::newRow("default layout") << "reader-turkish-names.txt" << QList<int>{} << true;
    QTest::newRow("packed layout") << "reader-layout-packed.txt" << kBitişik << true;
    QTest::newRow("reader's layout with gaps")
        << "reader-layout-with-gaps.txt" << kBoşluklu << false;
}

// With "Otomatik Kayıt" ticked the import ends with a save: into the file just read only when
// the layout reads the written file back; otherwise the reader's file stays as it is.
void TestOptikDuzen::autoSaveOnlyIntoAFileItReadsBack()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, layout);
    QFETCH(bool, keepsTheFile);

    TestPenceresi w(layout);
    const QString path = w.copy(fixture(file), QStringLiteral("okuyucu.txt"));
    const QByteArray original = fileBytes(path);
    // Ticking auto-save makes the import end with a save, into the same file or into a name asked
    // for.
    w.get<QCheckBox>("CBotoKayıt")->setChecked(true);
    w.script.queueFile(path);
    // An empty answer to the save dialog cancels it, so nothing is written anywhere.
    if (!keepsTheFile) w.script.queueFile(std::nullopt); // the auto-save asks for a name
    w.get<QPushButton>("BtnÖgrenciCevapAl")->click();
    QCOMPARE(w.script.unexpected(), 0);
    QVERIFY(w.answers()->rows() > 1);
    // The import is reported as taken whether or not the save went into the reader's file.
    QVERIFY(w.messages().contains(QStringLiteral("Cevaplar alındı.")));

    if (keepsTheFile) {
        // CvpYolu becomes the reader's file only when the save went into it.
        QCOMPARE(w.frm->CvpYolu, path);
        // The file now holds the results, and they read back as the same students.
        QVERIFY(fileBytes(path) != original);
        const QStringList imported = w.students();
        // Auto-save is turned off first, so the second import only reads and does not write the
        // file again.
        w.get<QCheckBox>("CBotoKayıt")->setChecked(false);
        w.import(path);
        QCOMPARE(w.students(), imported);
    } else {
        QVERIFY(w.frm->CvpYolu.isEmpty());
        QCOMPARE(fileBytes(path), original);
    }
}

// ---- the class filter --------------------------------------------------------------------

void TestOptikDuzen::naturalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("before");

    // Numbers inside a class are compared by value: 9 comes before 10, whatever the digit count.
    QTest::newRow("9A before 10A") << "9A"
                                   << "10A" << true;
    QTest::newRow("10A after 9B") << "10A"
                                  << "9B" << false;
    QTest::newRow("letters after the number") << "10A"
                                              << "10B" << true;
    // A leading zero does not change the number, so 09 equals 9 and the letters decide: A before
    // B.
    QTest::newRow("leading zero is the same number") << "09A"
                                                     << "9B" << true;
    QTest::newRow("dash") << "9-B"
                          << "10-A" << true;
    // 'a' is compared before 'B' as a letter would be, not by character code, where 'a' comes
    // after 'B'.
    QTest::newRow("case does not come first") << "9a"
                                              << "9B" << true;
    // The order is strict: a class is never before itself.
    QTest::newRow("equal") << "9A"
                           << "9A" << false;
    QTest::newRow("shorter first") << "9"
                                   << "9A" << true;
    // Numbers of twenty and twenty-one digits are ordered correctly; neither can be held in a
    // 64-bit integer.
    QTest::newRow("longest numbers") << "99999999999999999999A"
                                     << "100000000000000000000A" << true;
}

void TestOptikDuzen::naturalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, before);
    QCOMPARE(DoğalSıradaÖnce(a, b), before);
    // Whenever a comes before b, b must not come before a.
    if (before) QVERIFY(!DoğalSıradaÖnce(b, a));
}

void TestOptikDuzen::classFilterIgnoresTrailingBlanks_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QStringList>("numbers"); // empty: refused
    QTest::addColumn<QString>("message");

    const QString alındı = QStringLiteral("Cevaplar alındı.");
    // The classes in the fixture, listed in natural order when a typed class is refused.
    const QString sınıflar = QStringLiteral("Dosyadaki sınıflar: 9A, 9a, 9B, 10A.");
    // Trailing blanks are dropped from both the typed class and the file's field, so "9A" and "9A
    // " both pick the field "9A ".
    QTest::newRow("9A takes the field 9A with its blank")
        << "9A" << QStringList{"10001", "10003"} << alındı;
    QTest::newRow("blank typed after the class")
        << "9A " << QStringList{"10001", "10003"} << alındı;
    // A typed class with trailing blanks still matches the file's three-character "10A".
    QTest::newRow("three characters, no blank") << "10A  " << QStringList{"10002"} << alındı;
    QTest::newRow("case counts") << "9a" << QStringList{"10005"} << alındı;
    // Only trailing blanks are dropped: a leading blank or a blank inside the class must match as
    // typed, and case must match as well.
    QTest::newRow("a blank in front counts") << " 9A" << QStringList{"10006"} << alındı;
    QTest::newRow("class not in the file")
        << "9C" << QStringList{} << QStringLiteral("Dosyada 9C sınıfı yok. ") + sınıflar;
    QTest::newRow("inner characters count")
        << "9 A" << QStringList{} << QStringLiteral("Dosyada 9 A sınıfı yok. ") + sınıflar;
}

void TestOptikDuzen::classFilterIgnoresTrailingBlanks()
{
    QFETCH(QString, cls);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);

    TestPenceresi w;
    w.get<QLineEdit>("CBoxSinif")->setText(cls);
    w.typeAStudent();
    // A path set in advance shows that a refused import does not change CvpYolu.
    w.frm->CvpYolu = QStringLiteral("önceki.txt");
    w.import(fixture(QStringLiteral("class-filter-trailing-blank.txt")));
    QCOMPARE(w.script.unexpected(), 0);
    // The last message is either the taken note or the refusal naming the class and listing the
    // file's classes.
    QCOMPARE(w.messages().last(), message);
    if (numbers.isEmpty()) {
        QVERIFY(w.typedStudentStays());
        QCOMPARE(w.frm->CvpYolu, QStringLiteral("önceki.txt"));
        QVERIFY(!w.messages().contains(QStringLiteral("Cevaplar alındı.")));
        return;
    }
    QStringList imported;
    for (int r = 1; r < w.answers()->rows(); ++r)
        imported << w.answers()->text(r, 5);
    QCOMPARE(imported, numbers);
    // The class is kept as the file gives it.
    QCOMPARE(w.answers()->text(1, 6).size(), 3);
}

// ---- a file of another kind --------------------------------------------------------------

void TestOptikDuzen::lineFitsTheLayout_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<bool>("fits");

    // Twenty answers: the default layout's count.
    const QString answers = QStringLiteral("ABCDEABCDEABCDEABCDE");
    QTest::newRow("whole line") << kAlanlar + answers << QList<int>{} << true;
    // A line fits once it reaches the first answer at character 30; reaching all twenty is not
    // needed.
    QTest::newRow("reaches the first answer only")
        << kAlanlar + QStringLiteral("A") << QList<int>{} << true;
    QTest::newRow("ends before the answers") << kAlanlar << QList<int>{} << false;
    // A key line of 20 characters ends before character 30; a key line of 40 reaches it but has no
    // digit where the number should be.
    QTest::newRow("key line") << QStringLiteral("BDDEBCDEBBDBCEDECEBD") << QList<int>{} << false;
    QTest::newRow("key line of 40 questions") << answers + answers << QList<int>{} << false;
    // A digit anywhere in the number field is enough, so a right-aligned number fits, while an
    // all-blank field does not.
    QTest::newRow("number right-aligned")
        << QStringLiteral("   42") + kAlanlar.mid(5) + answers << QList<int>{} << true;
    QTest::newRow("number field blank")
        << QStringLiteral("     ") + kAlanlar.mid(5) + answers << QList<int>{} << false;
    QTest::newRow("empty line") << QString() << QList<int>{} << false;
    // With a number length of 0 no digit is needed, so an all-blank start fits.
    QTest::newRow("layout without a number field")
        << QStringLiteral("     ") + kAlanlar.mid(5) + answers
        << QList<int>{1, 0, 6, 3, 9, 20, 29, 1, 30, 20} << true;
    // With no answers, the line need not reach the answer start, so five characters fit.
    QTest::newRow("layout without answers")
        << QStringLiteral("12345") << QList<int>{1, 5, 6, 3, 9, 20, 29, 1, 30, 0} << true;
    // An invalid layout never fits, whatever the line.
    QTest::newRow("invalid layout")
        << kAlanlar + answers << QList<int>{0, 5, 6, 3, 9, 20, 29, 1, 30, 20} << false;
}

void TestOptikDuzen::lineFitsTheLayout()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, layout);
    QFETCH(bool, fits);
    QCOMPARE(OptikSatırUyar(line, düzen(layout)), fits);
}

void TestOptikDuzen::fileThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("students"); // -1: refused
    QTest::addColumn<QString>("message");

    const QString uymuyor = QStringLiteral("Bu dosya optik okuyucu ayarlarına uymuyor: ");
    // Refused because no line reaches the answer start.
    const QString kısa =
        uymuyor +
        QStringLiteral("hiçbir satır cevapların başladığı 30. karaktere kadar uzanmıyor.");
    // Refused because lines reach the answers but none has a digit in the number field.
    const QString numarasız =
        uymuyor + QStringLiteral("hiçbir satırın öğrenci numarası alanında (1.–5. karakterler) "
                                 "rakam yok.");
    const QString alındı = QStringLiteral("Cevaplar alındı.");
    const QByteArray key = fileBytes(fixture(QStringLiteral("cevap-anahtari-20.txt")));
    // The first 51 bytes are one student line, 29 field characters and 20 answers, plus its CR LF.
    const QByteArray student =
        fileBytes(fixture(QStringLiteral("reader-turkish-names.txt"))).left(51);

    // A file is refused only when no line fits; the key's lines all end before character 30.
    QTest::newRow("answer key") << key << -1 << kısa;
    QTest::newRow("answer key of 40 questions")
        << fileBytes(fixture(QStringLiteral("answer-key-40-questions.txt"))) << -1 << numarasız;
    QTest::newRow("number field blank on every line")
        << fileBytes(fixture(QStringLiteral("number-field-blank.txt"))) << -1 << numarasız;
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n") << -1 << kısa;
    // Digits are present but no line is long enough, so the length message comes first.
    QTest::newRow("short lines with numbers") << QByteArray("1\n2\r3") << -1 << kısa;
    QTest::newRow("binary") << QByteArray("\x89PNG\x00\x01\x02\x03\r\n\xff\xfe", 12) << -1 << kısa;
    // Real files are still taken whole, their odd lines included.
    QTest::newRow("three classes")
        << fileBytes(fixture(QStringLiteral("optik-uc-sinif.txt"))) << 120 << alındı;
    QTest::newRow("Turkish names, a line cut short")
        << fileBytes(fixture(QStringLiteral("reader-turkish-names.txt"))) << 2 << alındı;
    // One line that fits is enough to take the whole file: the key's lines and the student give
    // five rows together.
    QTest::newRow("one student among key lines") << key + student << 5 << alındı;
    // An empty file has no line that fails, so it is taken with no students.
    QTest::newRow("empty file") << QByteArray() << 0 << alındı;
}

void TestOptikDuzen::fileThatDoesNotFitIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, students);
    QFETCH(QString, message);

    TestPenceresi w;
    w.typeAStudent();
    const QString path = w.dir.filePath(QStringLiteral("dosya.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    w.import(path);
    QCOMPARE(w.script.unexpected(), 0);
    QVERIFY2(w.messages().last().startsWith(message), qPrintable(w.messages().last()));
    // Importing never writes the file it read, whether it is refused or taken.
    QCOMPARE(fileBytes(path), bytes);
    if (students < 0) {
        // A refusal shows an error, leaves the typed student and keeps CvpYolu empty.
        QCOMPARE(w.script.log().last().icon, Icon::Error);
        QVERIFY(w.typedStudentStays());
        QVERIFY(w.frm->CvpYolu.isEmpty());
    } else {
        // One row per student plus row 0.
        QCOMPARE(w.answers()->rows(), students + 1);
        QCOMPARE(w.frm->CvpYolu, path);
    }
}

// ---- the settings window -----------------------------------------------------------------

void TestOptikDuzen::settingsCellsMustBeWholeNumbers_data()
{
    QTest::addColumn<int>("cell"); // 0..9, row by row
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: saved

    const QString tamSayı =
        QStringLiteral(" Her hücreye bir tam sayı giriniz. Ayarlar kaydedilmedi.");
    // Each row breaks one cell; the message names that cell's row and column and quotes what was
    // typed.
    QTest::newRow("letters") << 0 << "abc"
                             << "ÖĞRENCİ NO satırının Başlangıç Karakteri bir tam sayı değil: "
                                "\"abc\"." +
                                    tamSayı;
    QTest::newRow("empty") << 9 << ""
                           << "CEVAPLAR satırının Veri Uzunluğu boş bırakılmış." + tamSayı;
    QTest::newRow("only blanks") << 3 << "   "
                                 << "SINIF satırının Veri Uzunluğu boş bırakılmış." + tamSayı;
    QTest::newRow("decimal") << 5 << "2,5"
                             << "AD SOYAD satırının Veri Uzunluğu bir tam sayı değil: \"2,5\"." +
                                    tamSayı;
    QTest::newRow("number then letters") << 6 << "29x"
                                         << "GRUP (KİTAPÇIK TÜRÜ) satırının Başlangıç Karakteri "
                                            "bir tam sayı değil: \"29x\"." +
                                                tamSayı;
    // A minus sign is refused as not a whole number, so lengths and starts cannot be negative from
    // the window.
    QTest::newRow("negative") << 1 << "-5"
                              << "ÖĞRENCİ NO satırının Veri Uzunluğu bir tam sayı değil: \"-5\"." +
                                     tamSayı;
    // A number that parses still has to pass the range checks: a start must be at least 1.
    QTest::newRow("start 0") << 8 << "0"
                             << QStringLiteral("CEVAPLAR satırının Başlangıç Karakteri en az 1 "
                                               "olmalıdır: satırın ilk karakteri 1'dir. Ayarlar "
                                               "kaydedilmedi.");
    QTest::newRow("too many answers") << 9 << "40000"
                                      << QStringLiteral("CEVAPLAR satırının Veri Uzunluğu en fazla "
                                                        "32767 olabilir. Ayarlar kaydedilmedi.");
    // Eleven digits overflow int, but the cell is refused by the same upper bound as an oversized
    // answer count, not as text.
    QTest::newRow("more digits than an int holds")
        << 2 << "99999999999"
        << QStringLiteral("SINIF satırının Başlangıç Karakteri en fazla 32767 olabilir. Ayarlar "
                          "kaydedilmedi.");
    // A length of 0 is valid, and blanks around a number are trimmed before it is parsed.
    QTest::newRow("length 0 is a length") << 7 << "0" << QString();
    QTest::newRow("blanks around a number") << 9 << " 25 " << QString();
}

void TestOptikDuzen::settingsCellsMustBeWholeNumbers()
{
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(QString, message);

    // A settings file exists from the start, so the refused rows can show that its bytes stay the
    // same.
    TestPenceresi w({1, 5, 6, 3, 9, 20, 29, 1, 30, 20});
    const QByteArray before = fileBytes(ayarYolu());
    w.get<QPushButton>("Command1")->click();
    QWidget *settings = settingsWindow();
    QVERIFY(settings);
    Sheet *grid = child<Sheet>(settings, "Grid");
    // Cell index to grid position: cell 9, the answer count, is row 5, column 2.
    grid->setText(1 + cell / 2, 1 + cell % 2, text);
    click(settings, "BtnKaydet");
    // Exactly one prompt: a save gives the saved note, a refusal gives the error, never both.
    QCOMPARE(w.script.log().size(), 1);
    const PromptRecord shown = w.script.log().last();
    if (message.isEmpty()) {
        QCOMPARE(shown.text, QStringLiteral("Ayarlar kaydedildi. ..."));
        OptikDüzen saved;
        QVERIFY(TAyOku(ayarYolu(), saved));
        // The saved file holds the trimmed cell as a number, and the other nine values come back
        // unchanged.
        QCOMPARE(saved.values()[size_t(cell)], text.trimmed().toInt());
    } else {
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, Icon::Error);
        QCOMPARE(fileBytes(ayarYolu()), before);
        // The writer refuses the same cells, whoever calls it.
        QStringList cells = gridValues(settings);
        QString error;
        QVERIFY(!TAyYaz(ayarYolu(), cells, &error));
        QCOMPARE(error, message);
        QCOMPARE(fileBytes(ayarYolu()), before);
    }
    // The settings window stays open after a save or a refusal, so a wrong cell can be corrected
    // in place.
    QVERIFY(settings->isVisible());
    settings->close();
}

void TestOptikDuzen::settingsWindowShowsTheValuesInForce()
{
    const QStringList defaults{"1", "5", "6", "3", "9", "20", "29", "1", "30", "20"};
    {
        TestPenceresi w;
        // The window made no settings file, so the grid has to show the defaults.
        QVERIFY(!QFileInfo::exists(ayarYolu()));
        w.get<QPushButton>("Command1")->click();
        QWidget *settings = settingsWindow();
        QVERIFY(settings);
        QCOMPARE(gridValues(settings), defaults);
        // Saved as shown, the defaults are written.
        click(settings, "BtnKaydet");
        QCOMPARE(w.script.log().last().text, QStringLiteral("Ayarlar kaydedildi. ..."));
        QCOMPARE(
            fileBytes(ayarYolu()),
            QByteArray("001\r\n005\r\n006\r\n003\r\n009\r\n020\r\n029\r\n001\r\n030\r\n020\r\n"));
        settings->close();
    }
    {
        // A file of three lines: the test window takes the rest from the defaults.
        TestPenceresi w;
        // The file is written after the test window is built but before the settings window opens,
        // so the grid shows what the file holds when it opens.
        QVERIFY(writeBytes(ayarYolu(), QByteArray("2\r\n4\r\n7\r\n")));
        w.get<QPushButton>("Command1")->click();
        QWidget *settings = settingsWindow();
        QVERIFY(settings);
        // The three lines in the file fill the first three cells; the other seven come from the
        // defaults.
        QCOMPARE(gridValues(settings), (QStringList{"2", "4", "7"} + defaults.mid(3)));
        settings->close();
    }
}

// The closing message of an import comes when the statistics already count the new class.
void TestOptikDuzen::statisticsCountTheClassBeforeTheClosingMessage()
{
    TestPenceresi w;
    // Cell (0, 1) of the statistics sheet holds the student count being checked.
    const Sheet *stats = w.get<Sheet>("Gridistatistik");
    QString countWhenTold;
    w.script.onMessage = [&](const QString &text) {
        // The count is copied when the taken note is shown, so a count updated only after the
        // message would read as the old value.
        if (text == QStringLiteral("Cevaplar alındı.")) countWhenTold = stats->text(0, 1);
    };
    w.import(fixture(QStringLiteral("optik-uc-sinif.txt")));
    // The three-class fixture gives 120 students in all.
    QCOMPARE(countWhenTold, QStringLiteral("120"));

    // Filtered to 10A, the same file gives 40 students, so the count follows the filter and not
    // the file.
    w.get<QLineEdit>("CBoxSinif")->setText(QStringLiteral("10A"));
    w.import(fixture(QStringLiteral("optik-uc-sinif.txt")));
    QCOMPARE(countWhenTold, QStringLiteral("40"));
}

// QTEST_MAIN builds the application object the widgets need and runs every slot; the moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestOptikDuzen)
#include "test_optikduzen.moc"
