// Files from USB sticks, e-mail and optical readers of every make, opened through the windows
// exactly as a teacher opens them: one table per format. Every row says what the teacher sees
// (the window's silence, its usual message, or a Turkish refusal) and checks that nothing in
// the folder changed.
#include "support/GuiFixture.h"
#include "widgets/FormHelpers.h"
#include "classic/KlasikFrm.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Folder = QMap<QString, QByteArray>; // file name → SHA-1 of its bytes

// Goes through LineFile::encode, the same encoder the program uses, so these rows are files in the
// program's own single-byte encoding.
QByteArray cp1254(const QString &text)
{
    return LineFile::encode(text);
}

QByteArray utf16le(const QString &text)
{
    // utf16() yields code units in host order and they are appended raw, two bytes each: "AB"
    // becomes the two mark bytes plus four more.
    QByteArray b("\xFF\xFE");
    b.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return b;
}

QByteArray utf16leWithoutMark(const QString &text)
{
    // Dropping the first two bytes removes the mark and leaves only the bare code units.
    return utf16le(text).mid(2);
}

QByteArray utf8WithMark(const QString &text)
{
    return "\xEF\xBB\xBF" + text.toUtf8();
}

// A file larger than any the program reads, made sparse so the test stays cheap.
constexpr qint64 kTooLarge = 65 * 1024 * 1024;

// The message after every import that succeeds, the most common expected outcome in the tables
// below.
const QString kCevaplarAlındı = QStringLiteral("Cevaplar alındı.");
// Noise in the booklet field is a booklet none of A–D: told after the import, by its own message.
const QString kKitapçıkDışı = QStringLiteral("Şu öğrencilerin kitapçığı A, B, C ya da D değil");
// Only the start of the message: shown() matches with startsWith, so the path after the colon
// never matters.
const QString kÇokBüyük = QStringLiteral("Dosya çok büyük (64 MB'tan büyük); okunmadı: ");
const QString kSoruSınırı = QStringLiteral("Soru sayısı en fazla 1000 olabilir.");
const QString kGeçersizDüzen =
    QStringLiteral("Optik okuyucu ayarları geçersiz: başlangıç karakterleri en az 1, uzunluklar "
                   "en az 0 olmalıdır. Ayarları düzeltip yeniden deneyiniz.");

// One student in the default layout: number 1–5, class 6–8, name 9–28, group 29, answers 30–49.
QString öğrenci(const QString &no, const QString &ad)
{
    // leftJustified pads but never truncates, so "101" becomes "101  " and fills the field, while
    // a name longer than 20 would push the group and answers rightwards.
    return no.leftJustified(5) + QStringLiteral("9A ") + ad.leftJustified(20) +
           QStringLiteral("A") + QStringLiteral("ABCDEABCDEABCDEABCDE");
}

} // namespace

// The tables of bad files; each data function lists rows of bytes plus what the window must show
// and keep, and the matching test opens them through the real window.
class BadFilesTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opticalFile_data();
    void opticalFile();
    void settingsFile_data();
    void settingsFile();
    void answerKey_data();
    void answerKey();
    void pointValues_data();
    void pointValues();
    void classFile_data();
    void classFile();
    void savingWhereNothingCanBeWritten_data();
    void savingWhereNothingCanBeWritten();

private:
    // Writes the bytes into the row's folder; a positive sparseSize then grows the file with
    // resize, so a 65 MB file needs no written data. Any write failure ends the whole run with
    // qFatal rather than failing a single row.
    QString put(const QString &name, const QByteArray &bytes, qint64 sparseSize = 0);
    Folder folder() const;
    QStringList messages() const;
    bool shown(const QString &message) const;

    // Made in init and deleted in cleanup, so each row starts in a new, empty folder.
    QTemporaryDir *dir = nullptr;
};

void BadFilesTest::init()
{
    startGui();
    dir = new QTemporaryDir;
    // Points the settings file inside the row's folder, where settingsFile puts its own TAy.ayr
    // before opening the window.
    setAyarYoluForTests(dir->filePath("TAy.ayr"));
}

void BadFilesTest::cleanup()
{
    stopGui();
    // Cleared after stopGui so the next test starts with the default settings path.
    setAyarYoluForTests(QString());
    delete dir;
}

QString BadFilesTest::put(const QString &name, const QByteArray &bytes, qint64 sparseSize)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() ||
        (sparseSize > 0 && !f.resize(sparseSize)))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

Folder BadFilesTest::folder() const
{
    Folder all;
    // Hidden files and subfolders are included, so any file the window creates, removes or
    // rewrites changes the map; entries are keyed by bare file name.
    QDirIterator it(dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // A file that cannot be opened still gets an entry, the hash of no data.
        if (f.open(QIODevice::ReadOnly))
            hash.addData(&f);
        all.insert(it.fileName(), hash.result());
    }
    return all;
}

// The messages shown, without the file dialogs (logged too, under their "... AÇ" and
// "... KAYDET" titles).
QStringList BadFilesTest::messages() const
{
    QStringList out;
    // The file dialogs, and the question about the typed student, are not about the file.
    for (const PromptRecord &r : script->log())
        if (!r.title.endsWith(QStringLiteral("AÇ")) && !r.title.endsWith(QStringLiteral("KAYDET")) &&
            r.text != ÖğrencilerDeğişmedenSorusu())
            out << r.text;
    return out;
}

// Whether the window's last message starts with `message`; an empty one means no message.
bool BadFilesTest::shown(const QString &message) const
{
    const QStringList all = messages();
    // An empty expectation demands no message at all; otherwise only the last message is matched,
    // so earlier ones are allowed. Example: a refusal's text must start the final message.
    return message.isEmpty() ? all.isEmpty() : !all.isEmpty() && all.last().startsWith(message);
}

// ---- the optical reader's file, imported with the default layout -------------------------

void BadFilesTest::opticalFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");
    // Row counts in the sheet include a header row, so the test compares against students + 1.
    QTest::addColumn<int>("students"); // -1: refused, the class as it was
    QTest::addColumn<QString>("firstNo");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("message"); // the last message; a refusal's start

    const QString ali = öğrenci("101", "Ali Can"), gökçe = öğrenci("102", "Gökçe Çetin");
    // An empty file is a successful import of no students: one row, the header, remains.
    QTest::newRow("empty file") << QByteArray() << 0ll << 0 << "" << "" << kCevaplarAlındı;
    // No line reaches the 30th character where the answers start, so the file is refused before
    // the sheet changes.
    QTest::newRow("only line ends are no optical file")
        << QByteArray("\r\n\n\r") << 0ll << -1 << "" << ""
        << "Bu dosya optik okuyucu ayarlarına uymuyor: hiçbir satır cevapların başladığı 30. "
           "karaktere kadar uzanmıyor.";
    QTest::newRow("no final line end") << cp1254(ali) << 0ll << 1 << "101" << "Ali Can"
                                       << kCevaplarAlındı;
    QTest::newRow("LF line ends") << cp1254(ali + "\n" + gökçe + "\n") << 0ll << 2 << "101"
                                  << "Ali Can" << kCevaplarAlındı;
    QTest::newRow("CR line ends") << cp1254(ali + "\r" + gökçe + "\r") << 0ll << 2 << "101"
                                  << "Ali Can" << kCevaplarAlındı;
    // Three lines, each ending differently: Ali, Gökçe, then Ali again.
    QTest::newRow("mixed line ends") << cp1254(ali + "\r\n" + gökçe + "\n" + ali + "\r") << 0ll
                                     << 3 << "101" << "Ali Can" << kCevaplarAlındı;
    // With a whole student after it: neither half of the split line fits the layout alone.
    QTest::newRow("lone CR inside a name ends the line there")
        << cp1254(öğrenci("101", "Ali\rCan") + "\r\n" + gökçe) << 0ll << 3 << "101" << "Ali"
        << kCevaplarAlındı;
    // QString() for the name leaves the decoded name unchecked; only the count, number and message
    // are pinned.
    QTest::newRow("undefined Windows-1254 bytes in a name")
        << QByteArray("101  9A Ali\x81\x8D\x8E\x8F\x90\x9D\x9E       AABCDE") << 0ll << 1 << "101"
        << QString() << kCevaplarAlındı;
    // NUL and 0x1A each count as one character, so "AABCDEA" fills characters 24–30 and the group
    // field (29) holds 'E', not A–D: the import ends with the booklet message.
    QTest::newRow("NUL and 0x1A in a name")
        << QByteArray("101  9A Ali") + QByteArray("\0\x1A", 2) + "Can       AABCDEA" << 0ll << 1 << "101"
        << QString() << kKitapçıkDışı;
    QTest::newRow("UTF-8 with a byte-order mark") << utf8WithMark(gökçe + "\r\n") << 0ll << 1
                                                  << "102" << "Gökçe Çetin" << kCevaplarAlındı;
    QTest::newRow("UTF-16 with a byte-order mark") << utf16le(gökçe + "\r\n") << 0ll << 1 << "102"
                                                   << "Gökçe Çetin" << kCevaplarAlındı;
    // Without the mark every character is followed by a zero byte, so the fields land on the wrong
    // characters; number and name are not checked, only the count and the booklet message.
    QTest::newRow("UTF-16 without a mark reads as noise")
        << utf16leWithoutMark(gökçe) << 0ll << 1 << QString() << QString() << kKitapçıkDışı;
    // The extra 50 MB of 'B' lengthen one line past the answer field but stay under the size
    // limit, so one student is read.
    QTest::newRow("50 MB single line") << cp1254(ali) + QByteArray(50 * 1024 * 1024, 'B') << 0ll
                                       << 1 << "101" << "Ali Can" << kCevaplarAlındı;
    // A sparse 65 MB file, above the 64 MB limit the message names, refused before its contents
    // matter.
    QTest::newRow("65 MB file") << QByteArray() << kTooLarge << -1 << "" << ""
                                << "Dosya çok büyük (64 MB'tan büyük); bir optik okuyucu dosyası "
                                   "olamaz:";
}

void BadFilesTest::opticalFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(int, students);
    QFETCH(QString, firstNo);
    QFETCH(QString, firstName);
    QFETCH(QString, message);

    TestFrm frm;
    Sheet *answers = child<Sheet>(&frm, "GridCevaplar");
    // One student row with 77 in column 5 (the number column) marks the class as it was, so a
    // refusal can be seen to leave it untouched.
    answers->setRows(2);
    answers->setText(1, 5, "77");
    const QString path = put("optik.txt", bytes, sparseSize);
    const Folder before = folder();

    script->queueFile(path);
    if (students >= 0)
        script->queueAnswer(Answer::No); // the typed student may go for the file's
    frm.CevaplarıAl();

    // On failure every message shown is printed, joined by '|'.
    QVERIFY2(shown(message), qPrintable(messages().join('|')));
    if (students < 0) {
        QCOMPARE(answers->rows(), 2);
        QCOMPARE(answers->text(1, 5), "77");
    } else {
        QCOMPARE(answers->rows(), students + 1);
        // isNull tells QString() apart from "": a null expectation skips the check, an empty one
        // demands an empty cell.
        if (!firstNo.isNull())
            QCOMPARE(answers->text(1, 5).trimmed(), firstNo);
        if (!firstName.isNull())
            QCOMPARE(answers->text(1, 7).trimmed(), firstName);
    }
    // Importing must only read: the folder's names and hashes are unchanged.
    QCOMPARE(folder(), before);
}

// ---- TAy.ayr, the optical reader's layout, read as the test window opens ------------------

void BadFilesTest::settingsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Five start/length pairs: number 1 and 5, class 6 and 3, name 9 and 20, group 29 and 1,
    // answers 30 and 20, matching the layout öğrenci builds.
    QTest::addColumn<QString>("layout");  // the ten values the window takes
    QTest::addColumn<QString>("message"); // what a following import shows

    const QString defaults = "1 5 6 3 9 20 29 1 30 20";
    // Joins the lines with the chosen end and adds one more end after the last line.
    const auto lines = [](const QStringList &l, const char *end = "\r\n") {
        return cp1254(l.join(QString::fromLatin1(end)) + QString::fromLatin1(end));
    };
    // Zero-padded copies of the defaults, so a file read correctly shows exactly the default
    // layout.
    const QStringList good{"001", "005", "006", "003", "009", "020", "029", "001", "030", "020"};
    QTest::newRow("empty file keeps the defaults") << QByteArray() << defaults << kCevaplarAlındı;
    // Ten empty lines read as ten zeros; the window opens with them and only the import refuses,
    // since starts must be at least 1.
    QTest::newRow("only line ends are zeros, refused at import")
        << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << "0 0 0 0 0 0 0 0 0 0"
        << kGeçersizDüzen;
    QTest::newRow("no final line end") << cp1254(good.join("\r\n")) << defaults << kCevaplarAlındı;
    QTest::newRow("LF line ends") << lines(good, "\n") << defaults << kCevaplarAlındı;
    QTest::newRow("CR line ends") << lines(good, "\r") << defaults << kCevaplarAlındı;
    // Nine lines with the name length changed to 10: the sixth value becomes 10 and the missing
    // tenth keeps its default 20.
    QTest::newRow("nine lines keep the last default")
        << lines(good.mid(0, 9).replaceInStrings("020", "010")) << "1 5 6 3 9 10 29 1 30 20"
        << kCevaplarAlındı;
    QTest::newRow("eleven lines ignore the last") << lines(good + QStringList{"999"}) << defaults
                                                  << kCevaplarAlındı;
    QTest::newRow("non-numeric start is 0, refused at import")
        << lines(QStringList{"abc"} + good.mid(1)) << "0 5 6 3 9 20 29 1 30 20" << kGeçersizDüzen;
    // A count beyond int range is held at 2147483647, which the import then refuses.
    QTest::newRow("huge answer count, refused at import")
        << lines(good.mid(0, 9) + QStringList{"99999999999999"})
        << "1 5 6 3 9 20 29 1 30 2147483647" << kGeçersizDüzen;
    // 1001 is one more than a key can score, so the import refuses with its own message rather
    // than the general one.
    QTest::newRow("more answers than a key can score, refused at import")
        << lines(good.mid(0, 9) + QStringList{"1001"}) << "1 5 6 3 9 20 29 1 30 1001"
        << "Optik okuyucu ayarlarındaki cevap sayısı en fazla 1000 olabilir. Ayarları düzeltip "
           "yeniden deneyiniz.";
    // Start 2147483647 with length 5 gives the field 2147483647.–2147483651., beyond every line,
    // so no number is found.
    QTest::newRow("huge start: no line has a number there, refused at import")
        << lines(QStringList{"99999999999"} + good.mid(1)) << "2147483647 5 6 3 9 20 29 1 30 20"
        << "Bu dosya optik okuyucu ayarlarına uymuyor: hiçbir satırın öğrenci numarası alanında "
           "(2147483647.–2147483651. karakterler) rakam yok. Seçilen dosya bir optik okuyucu "
           "dosyası değil (örneğin bir cevap anahtarı) ya da ayarlar bu dosyaya göre değil. "
           "Öğrenciler değiştirilmedi.";
    QTest::newRow("negative length, refused at import")
        << lines(QStringList{"001", "-5"} + good.mid(2)) << "1 -5 6 3 9 20 29 1 30 20"
        << kGeçersizDüzen;
    // Both odd lines read as 0, so the first two values are zero and the import refuses them.
    QTest::newRow("NUL and 0x1A lines are zeros")
        << QByteArray("\0\r\n\x1A\r\n", 6) + lines(good.mid(2)) << "0 0 6 3 9 20 29 1 30 20"
        << kGeçersizDüzen;
    QTest::newRow("UTF-8 with a byte-order mark")
        << utf8WithMark(good.join("\r\n") + "\r\n") << defaults << kCevaplarAlındı;
    QTest::newRow("UTF-16 with a byte-order mark")
        << utf16le(good.join("\r\n") + "\r\n") << defaults << kCevaplarAlındı;
    // A first line of "5" followed by 50 MB of spaces still reads as 5; the other nine keep their
    // defaults.
    QTest::newRow("50 MB single line") << "5" + QByteArray(50 * 1024 * 1024, ' ')
                                       << "5 5 6 3 9 20 29 1 30 20" << kCevaplarAlındı;
}

void BadFilesTest::settingsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, layout);
    QFETCH(QString, message);

    // Written before the window is built, because the window reads its layout as it opens.
    put("TAy.ayr", bytes);
    // One well-formed student, so the import's outcome depends only on the layout just read.
    const QString optical = put("optik.txt", cp1254(öğrenci("101", "Ali Can") + "\r\n"));
    // Taken after both files exist, so the window must neither rewrite nor delete TAy.ayr.
    const Folder before = folder();

    TestFrm frm;
    QStringList values;
    for (int v : frm.Düzen.values())
        values << QString::number(v);
    QCOMPARE(values.join(' '), layout);

    script->queueFile(optical);
    frm.CevaplarıAl();
    QCOMPARE(messages().last(), message);
    // Success adds Ali to the header row, two rows; any refusal leaves only the header.
    QCOMPARE(child<Sheet>(&frm, "GridCevaplar")->rows(), message == kCevaplarAlındı ? 2 : 1);
    QCOMPARE(folder(), before);
}

// ---- the answer-key file -----------------------------------------------------------------

void BadFilesTest::answerKey_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");
    // Rows of the key also include a header, so questions + 1 rows are expected.
    QTest::addColumn<int>("questions"); // -1: refused, the key as it was
    QTest::addColumn<QString>("groupA");
    QTest::addColumn<QString>("message");

    const QString alındı = QStringLiteral("Cevap Anahtarı alındı.");
    const QString uzun = QStringLiteral("Cevap anahtarı alınamadı: dosyada A grubunun satırından "
                                        "uzun bir satır var. Cevap anahtarı değiştirilmedi.");
    QTest::newRow("empty file is an empty key") << QByteArray() << 0ll << 0 << "" << alındı;
    QTest::newRow("only line ends are an empty key") << QByteArray("\r\n\r\n") << 0ll << 0 << ""
                                                     << alındı;
    // Five letters on one line give five questions; group A is column 1 read down rows 1 to 5.
    QTest::newRow("no final line end") << QByteArray("ABCDE") << 0ll << 5 << "ABCDE" << alındı;
    QTest::newRow("LF line ends") << QByteArray("ABCDE\nEDCBA\n") << 0ll << 5 << "ABCDE" << alındı;
    QTest::newRow("CR line ends") << QByteArray("ABCDE\rEDCBA\r") << 0ll << 5 << "ABCDE" << alındı;
    QTest::newRow("mixed line ends") << QByteArray("ABCDE\r\nEDCBA\nAAAAA\rBBBBB") << 0ll << 5
                                     << "ABCDE" << alındı;
    // The lone CR splits "AB" from "CDE", and the second line is longer than group A's line, so
    // the key is refused.
    QTest::newRow("lone CR makes a longer second line, refused")
        << QByteArray("AB\rCDE\r\n") << 0ll << -1 << "" << uzun;
    // A key holds letters and blanks; anything else is another kind of file.
    const QString anahtarDeğil = "Bu dosya bir cevap anahtarı değil: 1. satırında harf ve boşluktan "
                                 "başka karakterler var. Cevap anahtarı değiştirilmedi.";
    QTest::newRow("undefined Windows-1254 bytes, refused") << QByteArray("A\x81" "C") << 0ll << -1
                                                           << "" << anahtarDeğil;
    QTest::newRow("NUL and 0x1A, refused") << QByteArray("A\0\x1A", 3) << 0ll << -1 << ""
                                           << anahtarDeğil;
    QTest::newRow("UTF-8 with a byte-order mark") << utf8WithMark("ABCDE\r\n") << 0ll << 5
                                                  << "ABCDE" << alındı;
    QTest::newRow("UTF-16 with a byte-order mark") << utf16le("ABCDE\r\n") << 0ll << 5 << "ABCDE"
                                                   << alındı;
    // 10 000 answers exceed the 1000-question limit.
    QTest::newRow("10 000 answers in a line, refused") << QByteArray(10000, 'A') << 0ll << -1 << ""
                                                       << kSoruSınırı;
    QTest::newRow("50 MB single line, refused") << QByteArray(50 * 1024 * 1024, 'A') << 0ll << -1
                                                << "" << kSoruSınırı;
    QTest::newRow("65 MB file, refused") << QByteArray() << kTooLarge << -1 << "" << kÇokBüyük;
}

void BadFilesTest::answerKey()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(int, questions);
    QFETCH(QString, groupA);
    QFETCH(QString, message);

    TestFrm frm;
    child<QLineEdit>(&frm, "TxtSoruSayisi")->setText("2");
    // A count of 2 builds a key of three rows, header plus two questions; the C in row 1 is the
    // marker a refusal must leave.
    frm.GridleriHazırla();
    Sheet *key = child<Sheet>(&frm, "GridCevapAnahtari");
    key->setText(1, 1, "C");
    const QString path = put("anahtar.txt", bytes, sparseSize);
    const Folder before = folder();

    script->queueFile(path);
    frm.CevapAnahtarıAl();

    QVERIFY2(shown(message), qPrintable(messages().join('|')));
    if (questions < 0) {
        QCOMPARE(key->rows(), 3);
        QCOMPARE(key->text(1, 1), "C");
        QCOMPARE(child<QLineEdit>(&frm, "TxtSoruSayisi")->text(), "2");
    } else {
        QCOMPARE(key->rows(), questions + 1);
        // A successful import also writes the file's question count into the count field.
        QCOMPARE(child<QLineEdit>(&frm, "TxtSoruSayisi")->text(), QString::number(questions));
        if (!groupA.isNull()) {
            QString a;
            // Joins group A's answers row by row, e.g. "ABCDE" for five questions.
            for (int q = 1; q <= questions; ++q)
                a += key->text(q, 1);
            QCOMPARE(a, groupA);
        }
    }
    QCOMPARE(folder(), before);
}

// ---- the classic exam's point values (.kls1) --------------------------------------------

void BadFilesTest::pointValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("values"); // the point-value column; empty: no rows built
    QTest::addColumn<QString>("message");    // empty: the window's silence

    // A new window offers ten questions; a file that gives no count leaves them.
    const QStringList asItWas(10, QString());

    // Seven quoted header lines, the first being the school name checked below; the count and
    // question lines follow them.
    const QStringList head{"\"Atatürk Lisesi\"", "\"2026-2027\"", "\"1. Dönem\"", "\"1. Yazılı\"",
                           "\"9A\"", "\"Fizik\"", "\"Şule Yılmaz\""};
    // Builds a whole file: header, the given lines, each followed by the chosen line end.
    const auto file = [&](const QStringList &rest, const QString &end = "\r\n") {
        return cp1254((head + rest).join(end) + end);
    };
    // Count 2, two more values, then one line per question as points*topic*, whose points land in
    // column 1.
    const QStringList two{"\"2\"", "\"100\"", "\"50\"", "\"40*Kuvvet*\"", "\"60*Enerji*\""};

    QTest::newRow("empty file") << QByteArray() << 0ll << "" << "10" << asItWas << "";
    // Ten empty lines empty the fields, including the count, so no question rows are built.
    QTest::newRow("only line ends empty the fields")
        << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << 0ll << "" << ""
        << QStringList() << "";
    QTest::newRow("no final line end") << cp1254((head + two).join("\r\n")) << 0ll
                                       << "Atatürk Lisesi" << "2" << QStringList{"40", "60"}
                                       << "";
    QTest::newRow("LF line ends") << file(two, "\n") << 0ll << "Atatürk Lisesi" << "2"
                                  << QStringList{"40", "60"} << "";
    QTest::newRow("CR line ends") << file(two, "\r") << 0ll << "Atatürk Lisesi" << "2"
                                  << QStringList{"40", "60"} << "";
    // Nine lines stop after the count and the next value; two empty question rows are built from
    // the count.
    QTest::newRow("nine lines: no pass mark, no questions read")
        << file({"\"2\"", "\"100\""}) << 0ll << "Atatürk Lisesi" << "2" << QStringList{"", ""}
        << "";
    // Eleven lines hold only the first question, so the second row's points stay empty.
    QTest::newRow("eleven lines: one question") << file(two.mid(0, 4)) << 0ll << "Atatürk Lisesi"
                                                << "2" << QStringList{"40", ""} << "";
    // "iki" is no number, so no rows are built and the window asks for a question count.
    QTest::newRow("non-numeric question count builds nothing")
        << file({"\"iki\"", "\"100\"", "\"50\"", "\"40*Kuvvet*\""}) << 0ll << "Atatürk Lisesi"
        << "iki" << QStringList() << "Lütfen soru sayısını giriniz. ";
    // The count field shows the file's text, but 99999999 exceeds the limit and the ten offered
    // rows stay.
    QTest::newRow("huge question count, refused")
        << file({"\"99999999\"", "\"100\"", "\"50\""}) << 0ll << "Atatürk Lisesi" << "99999999"
        << asItWas << kSoruSınırı;
    // Unclosed quotes still yield the values; only the first question line is present.
    QTest::newRow("a quote that never closes") << file({"\"2", "\"100", "\"50", "\"40*Kuvvet*"})
                                               << 0ll << "Atatürk Lisesi" << "2"
                                               << QStringList{"40", ""} << "";
    // The first cell, 40, is placed; reading stops on that line without a message, so the second
    // question stays empty.
    QTest::newRow("10 000 cells in a line: two placed, reading stops")
        << file({"\"2\"", "\"100\"", "\"50\"", "\"" + QString("40*").repeated(10000) + "\"",
                 "\"60*Enerji*\""})
        << 0ll << "Atatürk Lisesi" << "2" << QStringList{"40", ""} << "";
    // The CR ends the first line inside the name, so the school becomes "Atatürk" and the
    // remaining lines no longer reach the count.
    QTest::newRow("lone CR inside the school's name shifts the fields")
        << cp1254("\"Atatürk\rLisesi\"\r\n") << 0ll << "Atatürk" << "10" << asItWas << "";
    // NUL and 0x1A stay as characters of the name.
    QTest::newRow("NUL and 0x1A inside the name") << QByteArray("\"Ata\0\x1A\"\r\n", 9) << 0ll
                                                  << QString("Ata") + QChar(0) + QChar(0x1A)
                                                  << "10" << asItWas << "";
    QTest::newRow("UTF-8 with a byte-order mark")
        << utf8WithMark((head + two).join("\r\n")) << 0ll << "Atatürk Lisesi" << "2"
        << QStringList{"40", "60"} << "";
    QTest::newRow("UTF-16 with a byte-order mark")
        << utf16le((head + two).join("\r\n")) << 0ll << "Atatürk Lisesi" << "2"
        << QStringList{"40", "60"} << "";
    // A null school skips the field checks, since the file is refused before anything is read.
    QTest::newRow("65 MB file, refused") << QByteArray() << kTooLarge << QString() << QString()
                                         << asItWas << kÇokBüyük;
}

void BadFilesTest::pointValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, school);
    QFETCH(QString, count);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    KlasikFrm frm;
    const QString path = put("puan.kls1", bytes, sparseSize);
    const Folder before = folder();
    script->queueFile(path);
    frm.PuanDeğerleriniAç();

    QVERIFY2(shown(message), qPrintable(messages().join('|')));
    // Only rows with a non-null school check the two fields.
    if (!school.isNull()) {
        QCOMPARE(child<QLineEdit>(&frm, "TxtOkulAdı")->text(), school);
        QCOMPARE(child<QLineEdit>(&frm, "TxtSoruSayisi")->text(), count);
    }
    Sheet *kazanımlar = child<Sheet>(&frm, "GridKazanımlar");
    // An empty list means the grid holds only its header row.
    if (values.isEmpty()) {
        QCOMPARE(kazanımlar->rows(), 1);
    } else {
        QCOMPARE(kazanımlar->rows(), values.size() + 1);
        for (int q = 0; q < values.size(); ++q)
            QCOMPARE(kazanımlar->text(q + 1, 1), values[q]);
    }
    QCOMPARE(folder(), before);
}

// ---- the classic exam's class file (.kls2) -----------------------------------------------

void BadFilesTest::classFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<int>("students"); // -1: refused, the class as it was
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("message"); // empty: the window's silence

    // Star-separated cells in one quoted field; cell 4 (counting from 0), the name, lands in
    // column 4.
    const QString ali = "\"1*85*101*9A*Ali Can*A*20*30*\"", ayşe = "\"2*62*102*9A*Ayşe Öztürk*B*10*22*\"";
    QTest::newRow("empty file") << QByteArray() << 0ll << 0 << "" << "";
    // Each empty line still becomes a row, so three lines give three students without cells.
    QTest::newRow("only line ends are rows without cells") << QByteArray("\r\n\r\n\r\n") << 0ll
                                                           << 3 << "" << "";
    QTest::newRow("no final line end") << cp1254(ali) << 0ll << 1 << "Ali Can" << "";
    QTest::newRow("LF line ends") << cp1254(ali + "\n" + ayşe + "\n") << 0ll << 2 << "Ali Can"
                                  << "";
    QTest::newRow("CR line ends") << cp1254(ali + "\r" + ayşe + "\r") << 0ll << 2 << "Ali Can"
                                  << "";
    QTest::newRow("mixed line ends") << cp1254(ali + "\n" + ayşe + "\r\n" + ali) << 0ll << 3
                                     << "Ali Can" << "";
    // The CR splits Ali's line into two rows.
    QTest::newRow("lone CR inside a name splits the row")
        << cp1254("\"1*85*101*9A*Ali\rCan*A*20*30*\"\r\n") << 0ll << 2 << "" << "";
    QTest::newRow("a quote that never closes") << cp1254("\"1*85*101*9A*Ali Can*A*20*30") << 0ll
                                               << 1 << "Ali Can" << "";
    // A null name leaves the decoded text unchecked.
    QTest::newRow("undefined Windows-1254 bytes") << QByteArray("\"1*85*101*9A*Ali\x81*A*20*\"")
                                                  << 0ll << 1 << QString() << "";
    QTest::newRow("NUL and 0x1A") << QByteArray("\"1*85*101*9A*Ali\0\x1A*A*20*\"", 26) << 0ll << 1
                                  << QString("Ali") + QChar(0) + QChar(0x1A) << "";
    QTest::newRow("UTF-8 with a byte-order mark") << utf8WithMark(ayşe + "\r\n") << 0ll << 1
                                                  << "Ayşe Öztürk" << "";
    QTest::newRow("UTF-16 with a byte-order mark") << utf16le(ayşe + "\r\n") << 0ll << 1
                                                   << "Ayşe Öztürk" << "";
    // The students before the line stay; the line itself leaves no empty row behind.
    QTest::newRow("10 000 fields in a line: told, reading stops")
        << cp1254(ali + "\r\n\"" + QString("5*").repeated(10000) + "\"\r\n" + ayşe) << 0ll << 1
        << "Ali Can" << "Dosyanın 2. satırında 1000'den fazla soru var; okuma bu satırda durdu.";
    // 50 MB without any '*' is one row with no cells.
    QTest::newRow("50 MB single line without cells")
        << QByteArray(50 * 1024 * 1024, 'x') << 0ll << 1 << "" << "";
    QTest::newRow("65 MB file, refused") << QByteArray() << kTooLarge << -1 << "" << kÇokBüyük;
}

void BadFilesTest::classFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(int, students);
    QFETCH(QString, firstName);
    QFETCH(QString, message);

    KlasikFrm frm;
    Sheet *scores = child<Sheet>(&frm, "GridCevaplar");
    scores->setRows(2);
    // A marker student in the name column shows whether a refusal left the class untouched.
    scores->setText(1, 4, "Eski Öğrenci");
    const QString path = put("sinif.kls2", bytes, sparseSize);
    const Folder before = folder();
    script->queueFile(path);
    if (students >= 0)
        script->queueAnswer(Answer::No); // the typed student may go for the file's
    frm.SınıfıAç();

    QVERIFY2(shown(message), qPrintable(messages().join('|')));
    if (students < 0) {
        QCOMPARE(scores->rows(), 2);
        QCOMPARE(scores->text(1, 4), "Eski Öğrenci");
    } else {
        QCOMPARE(scores->rows(), students + 1);
        // With zero students there is no row 1 to compare.
        if (!firstName.isNull() && students > 0)
            QCOMPARE(scores->text(1, 4), firstName);
    }
    QCOMPARE(folder(), before);
}

// ---- saving where nothing can be written -------------------------------------------------

void BadFilesTest::savingWhereNothingCanBeWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Each row saves into a folder the program cannot write; the reason is only the start of the
    // second line of the message.
    QTest::newRow("missing folder") << "yok/9A-Fizik.txt" << "Klasör bulunamadı: ";
    QTest::newRow("read-only folder") << "salt-okunur/9A-Fizik.txt" << "Bu klasöre yazma izni yok";
}

void BadFilesTest::savingWhereNothingCanBeWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(dir->path()).mkdir("salt-okunur"));
    // The owner may read and enter the folder but not write into it.
    QVERIFY(QFile::setPermissions(dir->filePath("salt-okunur"), QFile::ReadOwner | QFile::ExeOwner));
    // Restores write permission on leaving so QTemporaryDir can remove the folder in cleanup.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir->filePath("salt-okunur"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // When the permission check still reports the folder writable, the refusal cannot happen, so
    // the row is skipped.
    if (name.startsWith("salt") && QFileInfo(dir->filePath("salt-okunur")).isWritable())
        QSKIP("this user (root) may write whatever the permissions say");
    const Folder before = folder();
    const QString path = dir->filePath(name);
    // The expected start of both messages: the native path, then the reason on the next line.
    const QString head =
        QStringLiteral("Dosya kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), reason);

    // The test window's results.
    {
        TestFrm frm;
        child<QLineEdit>(&frm, "CBoxSinif")->setText("9A");
        child<QLineEdit>(&frm, "CBoxDers")->setText("Fizik");
        Sheet *answers = child<Sheet>(&frm, "GridCevaplar");
        answers->setRows(2);
        answers->setText(1, 5, "101");
        script->queueFile(path);
        script->queueAnswer(Answer::No); // no key save after the failure
        frm.Kaydet();
        // The test window reports the failure after its cancellation line, as its first message.
        QVERIFY2(messages().first().startsWith("İşlem iptal edildi...\n" + head),
                 qPrintable(messages().first()));
        QCOMPARE(answers->text(1, 5), "101");
        // A failed save leaves the results path unset.
        QVERIFY(frm.CvpYolu.isEmpty());
    }
    // Clears the log so messages() below refers only to the classic window.
    script->clear();
    // The classic window's class.
    {
        KlasikFrm frm;
        Sheet *scores = child<Sheet>(&frm, "GridCevaplar");
        scores->setRows(2);
        scores->setText(1, 4, "Ali Can");
        script->queueFile(path);
        frm.SınıfıKaydet();
        // Exactly one message: the failure, with no further question.
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages().first().startsWith(head), qPrintable(messages().first()));
        QCOMPARE(scores->text(1, 4), "Ali Can");
        QVERIFY(frm.Datyolu.isEmpty());
    }
    // Neither failed save may leave anything in the folder.
    QCOMPARE(folder(), before);
}

QTEST_MAIN(BadFilesTest)
#include "test_bad_files.moc"
