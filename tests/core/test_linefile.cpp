/*
 * Exercises LineFile, which reads and writes lists of text lines. Reading picks UTF-8, with or
 * without a byte-order mark, when the bytes allow it and Windows-1254 otherwise; it splits on CR
 * LF, LF or CR and returns composed (NFC) text. Writing composes each line, encodes it in
 * Windows-1254 with CR LF after every line, and refuses any character the code page lacks. Both
 * directions report through a result holding an ok flag and an error message that begins with the
 * native-separator path. The fixed-width field helpers and a results line built by SonuçSatırları
 * and parsed by OptikSatırOku are checked against decomposed input, each test inside its own
 * QTemporaryDir.
 */
#include "core/LineFile.h"
#include "core/Sheet.h"
#include "testexam/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file
// fails a comparison with an expected empty file instead of passing it.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds the exact refusal message expected from LineFile::write; shown is the character as the
// message names it, which the refusal rows give either as the character itself or in U+ form.
QString unencodableMessage(const QString &shown)
{
    return QStringLiteral("Dosya kaydedilemedi: \"%1\" karakteri Windows-1254 (Türkçe) "
                          "kodlamasında yazılamaz. Bu karakteri değiştirip yeniden deneyin.")
        .arg(shown);
}

} // namespace

class TestLineFile : public QObject
{
    Q_OBJECT

private slots:
    void codecIsAvailable();
    void turkishLetters_data();
    void turkishLetters();
    void turkishLettersRoundTripThroughAFile();
    void readLineEnds_data();
    void readLineEnds();
    void readEncoding_data();
    void readEncoding();
    void readFailure_data();
    void readFailure();
    void writtenBytes_data();
    void writtenBytes();
    void writeReplacesTheWholeFile();
    void firstUnencodable_data();
    void firstUnencodable();
    void refusalLeavesTheFileAlone_data();
    void refusalLeavesTheFileAlone();
    void writeFailure_data();
    void writeFailure();
    void fixedFields_data();
    void fixedFields();
    void decomposedLetterKeepsResultsFields_data();
    void decomposedLetterKeepsResultsFields();
};

// Everything else here depends on it: Qt reaches Windows-1254 only through ICU.
void TestLineFile::codecIsAvailable()
{
    QVERIFY2(QStringDecoder("windows-1254").isValid(),
             "Qt cannot decode Windows-1254 here (is Qt built with ICU?)");
    QVERIFY2(QStringEncoder("windows-1254").isValid(),
             "Qt cannot encode Windows-1254 here (is Qt built with ICU?)");
}

void TestLineFile::turkishLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("byte");

    QTest::newRow("Ç") << "Ç" << 0xC7;
    QTest::newRow("Ğ") << "Ğ" << 0xD0;
    QTest::newRow("İ") << "İ" << 0xDD;
    QTest::newRow("Ö") << "Ö" << 0xD6;
    QTest::newRow("Ş") << "Ş" << 0xDE;
    QTest::newRow("Ü") << "Ü" << 0xDC;
    QTest::newRow("ç") << "ç" << 0xE7;
    QTest::newRow("ğ") << "ğ" << 0xF0;
    QTest::newRow("ı") << "ı" << 0xFD;
    QTest::newRow("ö") << "ö" << 0xF6;
    QTest::newRow("ş") << "ş" << 0xFE;
    QTest::newRow("ü") << "ü" << 0xFC;
    QTest::newRow("euro") << "€" << 0x80;
    QTest::newRow("I") << "I" << 0x49;
    QTest::newRow("i") << "i" << 0x69;
}

void TestLineFile::turkishLetters()
{
    QFETCH(QString, letter);
    QFETCH(int, byte);

    const QByteArray bytes(1, char(byte));
    QCOMPARE(LineFile::encode(letter), bytes);
    QCOMPARE(LineFile::decode(bytes), letter);
    // An empty optional means every character of the text fits the code page.
    QVERIFY(!LineFile::firstUnencodable(letter));
}

void TestLineFile::turkishLettersRoundTripThroughAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("harfler.txt"));
    const QStringList lines = {QStringLiteral("ÇĞİÖŞÜ"), QStringLiteral("çğıöşü"),
                               QStringLiteral("Işık Güneş, ağaç; İğdır 100 €")};

    const LineFile::WriteResult written = LineFile::write(path, lines);
    QVERIFY2(written.ok, qPrintable(written.error));
    // Every line, the last one too, ends in CR LF. Escapes such as "\xF0\x61" are split because a
    // hex escape keeps taking hex digits, so "\xF0a" would form one out-of-range escape instead of
    // a byte followed by 'a'.
    QCOMPARE(readBytes(path),
             QByteArray("\xC7\xD0\xDD\xD6\xDE\xDC\r\n"
                        "\xE7\xF0\xFD\xF6\xFE\xFC\r\n"
                        "I\xFE\xFDk G\xFCne\xFE, a\xF0\x61\xE7; \xDD\xF0\x64\xFDr 100 \x80\r\n"));

    const LineFile::ReadResult read = LineFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    // read returns lines in Normalization Form C, so the expectation is normalized the same way
    // before comparing.
    QStringList composed;
    for (const QString &line : lines)
        composed << line.normalized(QString::NormalizationForm_C);
    QCOMPARE(read.lines, composed);
}

// The rows show the splitting rules: CR LF, a lone LF and a lone CR each end one line, a final
// line end adds no empty line, and text after the last end is still a line; an empty file has no
// lines while one CR LF is a single empty line. "a\r\r\nb" reads as a lone CR and then CR LF,
// giving "a", "", "b"; "a\n\rb" is LF then CR, two ends rather than one pair.
void TestLineFile::readLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("one line without end") << QByteArray("tek") << QStringList{"tek"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
    QTest::newRow("empty line between") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF then CR") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("trailing CR") << QByteArray("a\r") << QStringList{"a"};
    // Blanks and tabs at either end are kept; read trims nothing.
    QTest::newRow("blanks kept") << QByteArray(" a \t\r\n") << QStringList{" a \t"};
    QTest::newRow("Turkish bytes")
        << QByteArray("\xDE\x65ker\r\n\xFDl\xFDk") << QStringList{"Şeker", "ılık"};
}

void TestLineFile::readLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("okunan.txt"));
    QVERIFY(writeBytes(path, bytes));

    const LineFile::ReadResult result = LineFile::read(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, lines);
}

// UTF-8 is chosen only when the whole file is valid UTF-8. One multi-byte sequence in otherwise
// ASCII text is enough, and a leading byte-order mark is dropped; bytes that would start a
// sequence but are followed by plain letters, or cut off by the end, send the whole file to
// Windows-1254. Pure ASCII reads the same either way.
void TestLineFile::readEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString gökçe = QStringLiteral("Gökçe Işık Şahin İğdır");
    QTest::newRow("UTF-8 without a mark")
        << (gökçe + "\r\n102 ğüşıöç").toUtf8() << QStringList{gökçe, QStringLiteral("102 ğüşıöç")};
    // The UTF-8 byte-order mark is prepended as raw bytes, and the expected line shows no trace of
    // it.
    QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + gökçe.toUtf8() << QStringList{gökçe};
    QTest::newRow("UTF-8 euro sign only")
        << QByteArray("100 \xE2\x82\xAC") << QStringList{QStringLiteral("100 €")};
    QTest::newRow("Windows-1254 Turkish text")
        << QByteArray("G\xF6k\xE7\x65 I\xFE\xFDk \xDE\x61hin \xDD\xF0\x64\xFDr")
        << QStringList{gökçe};
    // Letters that happen to be UTF-8 lead bytes, but followed by plain letters.
    QTest::newRow("Windows-1254 capitals")
        << QByteArray("\xC7\x41\xD0\x41 \xDC\x43\xDC\r\n\xD6ZG\xDCR")
        << QStringList{QStringLiteral("ÇAĞA ÜCÜ"), QStringLiteral("ÖZGÜR")};
    // A UTF-8 sequence cut off by the end of the file is not UTF-8.
    QTest::newRow("Windows-1254 ending in a lead byte")
        << QByteArray("\xE7\x61\xE7") << QStringList{QStringLiteral("çaç")};
    QTest::newRow("ASCII only") << QByteArray("ABCDE 12") << QStringList{"ABCDE 12"};
}

void TestLineFile::readEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kodlama.txt"));
    QVERIFY(writeBytes(path, bytes));
    const LineFile::ReadResult result = LineFile::read(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.lines, lines);
}

// Each row names a path inside the temporary folder, or an absolute one, and the start of the
// error message it must cause; %1 is filled in with the path in native separators.
void TestLineFile::readFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error"); // how the message starts; %1 is the path
    const QString notOpened = QStringLiteral("Dosya açılamadı: %1\n");
    const QString tooLarge = QStringLiteral("Dosya çok büyük (64 MB'tan büyük); okunmadı: %1");
    QTest::newRow("missing file") << "yok.txt" << notOpened;
    QTest::newRow("missing folder") << "yok/yok.txt" << notOpened;
    QTest::newRow("folder") << "klasor" << notOpened;
    QTest::newRow("65 MB file") << "buyuk.txt" << tooLarge;
    // /dev/zero never reaches an end of file, so reading it has to stop at the size limit instead
    // of going on forever; the path exists only on Unix-like systems.
    QTest::newRow("a device that never ends") << "/dev/zero" << tooLarge;
}

void TestLineFile::readFailure()
{
    QFETCH(QString, name);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klasor")));
    QFile large(dir.filePath(QStringLiteral("buyuk.txt")));
    // resize extends the empty file without writing data, so the 65 MB, one above the limit named
    // in the message, cost almost no disk space.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(65 * 1024 * 1024)); // sparse
    large.close();
    // Absolute names such as /dev/zero are used as given; the rest are placed in the temporary
    // folder.
    const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);

    const LineFile::ReadResult result = LineFile::read(path);
    QVERIFY(!result.ok);
    // A failed read returns no lines at all, not a partial list.
    QVERIFY(result.lines.isEmpty());
    const QString head = error.arg(QDir::toNativeSeparators(path));
    QVERIFY2(result.error.startsWith(head), qPrintable(result.error));
    QVERIFY2(result.error.size() >= head.size(), "the reason is missing");
}

// The rows fix the written bytes: no lines write an empty file, every line gets CR LF, blanks and
// tabs stay, and a base letter followed by a combining mark is composed first, so it becomes the
// one code-page byte of the whole letter.
void TestLineFile::writtenBytes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no lines") << QStringList() << QByteArray();
    QTest::newRow("one line") << QStringList{"a"} << QByteArray("a\r\n");
    QTest::newRow("empty lines") << QStringList{"", ""} << QByteArray("\r\n\r\n");
    QTest::newRow("Turkish") << QStringList{"Şeker", "ılık"}
                             << QByteArray("\xDE\x65ker\r\n\xFDl\xFDk\r\n");
    QTest::newRow("blanks kept") << QStringList{" 1 ", "\t"} << QByteArray(" 1 \r\n\t\r\n");
    // Letters typed as a base letter and a combining mark save as the one letter.
    QTest::newRow("decomposed ş and Ş") << QStringList{"s\u0327eker", "S\u0327"}
                                        << QByteArray("\xFE\x65ker\r\n\xDE\r\n");
    QTest::newRow("decomposed ğ, ö, ü, ç")
        << QStringList{"g\u0306o\u0308u\u0308c\u0327"} << QByteArray("\xF0\xF6\xFC\xE7\r\n");
    QTest::newRow("decomposed İ") << QStringList{"I\u0307zmir"} << QByteArray("\xDDzmir\r\n");
}

void TestLineFile::writtenBytes()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("yazilan.txt"));

    const LineFile::WriteResult written = LineFile::write(path, lines);
    QVERIFY2(written.ok, qPrintable(written.error));
    // A successful write leaves the error text empty.
    QVERIFY(written.error.isEmpty());
    QCOMPARE(readBytes(path), bytes);

    const LineFile::ReadResult read = LineFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QStringList composed;
    for (const QString &line : lines)
        composed << line.normalized(QString::NormalizationForm_C);
    QCOMPARE(read.lines, composed);
}

// The old file is longer than the new contents, so any tail left by an in-place overwrite would
// show in the bytes; the listing, hidden files included, checks that no temporary or backup file
// is left next to it.
void TestLineFile::writeReplacesTheWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("eski.txt"));
    QVERIFY(writeBytes(path, QByteArray("uzun bir eski satır\r\nikinci\r\nüçüncü\r\n")));

    const LineFile::WriteResult written = LineFile::write(path, {QStringLiteral("yeni")});
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(readBytes(path), QByteArray("yeni\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("eski.txt")});
}

// expected is the first character in text order that Windows-1254 cannot hold, or empty when all
// fit; an emoji is returned as its whole surrogate pair, a lone surrogate as itself, and CR and LF
// fit.
void TestLineFile::firstUnencodable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: every character fits

    // Single UTF-16 halves with no partner, placed in the middle, at the end and at the start of
    // the text.
    const QString loneHigh(QChar(0xD83D));
    const QString loneLow(QChar(0xDE00));

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ASCII") << "Ali 85, Veli 90\t!"
                           << "";
    QTest::newRow("Turkish") << "ÇĞİÖŞÜçğıöşü"
                             << "";
    QTest::newRow("code page extras") << "€ „…† ‰ Š ‹ Œ ‘’“” • – — ˜ ™ š › œ Ÿ ¡ ½ ×"
                                      << "";
    QTest::newRow("line ends") << "a\r\nb"
                               << "";
    QTest::newRow("Cyrillic") << "abcЖdef"
                              << "Ж";
    QTest::newRow("check mark") << "tamam ✓"
                                << "✓";
    QTest::newRow("Chinese") << "中文"
                             << "中";
    QTest::newRow("first of two") << "a✓bЖ"
                                  << "✓";
    QTest::newRow("after Turkish") << "şeker ā"
                                   << "ā";
    QTest::newRow("emoji") << "gül 😀 ok"
                           << "😀";
    QTest::newRow("emoji at end") << "gül 😀"
                                  << "😀";
    QTest::newRow("zero width space") << "a\u200Bb"
                                      << "\u200B";
    QTest::newRow("lone high surrogate") << "a" + loneHigh + "b" << loneHigh;
    QTest::newRow("lone high surrogate at end") << "ab" + loneHigh << loneHigh;
    QTest::newRow("lone low surrogate") << loneLow + "ab" << loneLow;
}

void TestLineFile::firstUnencodable()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const std::optional<QString> found = LineFile::firstUnencodable(text);
    // value_or maps an empty optional to an empty string, which matches the rows whose expectation
    // is "".
    QCOMPARE(found.value_or(QString()), expected);
}

// shown is how the message names the refused character: visible ones appear as themselves, while
// the zero width space and the lone surrogate appear in U+ form.
void TestLineFile::refusalLeavesTheFileAlone_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown"); // how the message names the character

    QTest::newRow("Cyrillic") << QStringList{"Ali", "ЖЖ"} << "Ж";
    QTest::newRow("check mark") << QStringList{"✓"} << "✓";
    QTest::newRow("Chinese") << QStringList{"", "x 中"} << "中";
    QTest::newRow("emoji") << QStringList{"😀"} << "😀";
    QTest::newRow("invisible") << QStringList{"a\u200Bb"} << "U+200B";
    QTest::newRow("lone surrogate") << QStringList{QString(QChar(0xD800))} << "U+D800";
}

void TestLineFile::refusalLeavesTheFileAlone()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sinif.txt"));
    // An existing file with known bytes; a refused write must leave these bytes as they are and
    // add no other file to the folder.
    const QByteArray old("Ali\r\nVeli\r\n\xDE\x65ker\r\n");
    QVERIFY(writeBytes(path, old));

    const LineFile::WriteResult result = LineFile::write(path, lines);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, unencodableMessage(shown));
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sinif.txt")});

    // A new file is not created either.
    const QString fresh = dir.filePath(QStringLiteral("yeni.txt"));
    QVERIFY(!LineFile::write(fresh, lines).ok);
    QVERIFY(!QFile::exists(fresh));
}

// reason is how the second line of the message starts, after the first line that names the path;
// the read-only folder and the read-only file share one reason text.
void TestLineFile::writeFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // how the message's second line starts
    QTest::newRow("missing folder") << "yok/sinif.txt" << "Klasör bulunamadı: ";
    QTest::newRow("folder path through a file") << "dosya/sinif.txt"
                                                << "Klasör yolu bir dosyayı gösteriyor: ";
    QTest::newRow("path is a folder") << "klasor" << "Bu adla bir klasör var";
    QTest::newRow("read-only folder") << "salt-okunur/sinif.txt" << "Bu klasöre yazma izni yok";
    QTest::newRow("read-only file") << "kilitli.txt" << "Bu klasöre yazma izni yok";
}

void TestLineFile::writeFailure()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkdir(QStringLiteral("klasor")) && root.mkdir(QStringLiteral("salt-okunur")));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("dosya")), "x"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("kilitli.txt")), "eski\r\n"));
    // The folder keeps the owner's read and enter rights but loses write, and the file becomes
    // read-only.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("salt-okunur")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("kilitli.txt")), QFile::ReadOwner));
    // Only the rows that rely on those permissions are skipped, and only when the file system
    // still reports the target as writable to this user.
    if ((name.startsWith(QStringLiteral("salt")) &&
         QFileInfo(dir.filePath(QStringLiteral("salt-okunur"))).isWritable()) ||
        (name.startsWith(QStringLiteral("kilitli")) &&
         QFileInfo(dir.filePath(QStringLiteral("kilitli.txt"))).isWritable()))
        QSKIP("this user (root) may write whatever the permissions say");
    // Lists every entry under the folder, subfolders and hidden ones included, sorted so that two
    // listings compare equal when nothing was created, removed or renamed.
    const auto before = [&] {
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList entries = before();
    const QString path = dir.filePath(name);

    const LineFile::WriteResult result = LineFile::write(path, {QStringLiteral("Ali 85")});
    QVERIFY(!result.ok);
    const QString head =
        QStringLiteral("Dosya kaydedilemedi: %1\n").arg(QDir::toNativeSeparators(path));
    QVERIFY2(result.error.startsWith(head + reason), qPrintable(result.error));
    // The failed write changed nothing: the same entries exist, and the read-only file keeps its
    // old bytes in every row.
    QCOMPARE(before(), entries);
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("kilitli.txt"))), QByteArray("eski\r\n"));
    // Write permission goes back so that QTemporaryDir can delete the read-only folder when it is
    // destroyed.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("salt-okunur")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Defines main, which runs every private slot of TestLineFile without creating an application
// object; the slots defined below it still run, since the class declares them.
QTEST_APPLESS_MAIN(TestLineFile)
void TestLineFile::fixedFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("padded") << "Ali" << 5 << "Ali  "
                            << "  Ali";
    QTest::newRow("cut keeps the first characters") << "123456" << 4 << "1234"
                                                    << "1234";
    QTest::newRow("negative length") << "Ali" << -1 << ""
                                     << "";
    // "S" + U+0327 is "Ş": one character of the field, not two.
    QTest::newRow("decomposed letter padded")
        << QStringLiteral("S\u0327en") << 5 << QStringLiteral("Şen  ") << QStringLiteral("  Şen");
    QTest::newRow("decomposed letter cut") << QStringLiteral("Gu\u0308l S\u0327en") << 5
                                           << QStringLiteral("Gül Ş") << QStringLiteral("Gül Ş");
}

void TestLineFile::fixedFields()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(LineFile::leftField(text, length), left);
    QCOMPARE(LineFile::rightField(text, length), right);
}

void TestLineFile::decomposedLetterKeepsResultsFields_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("expectedAd"); // as read back: composed, padded to 20

    QTest::newRow("decomposed letter in a short name")
        << "123"
        << "9A" << QStringLiteral("S\u0327ENOL") << QStringLiteral("ŞENOL").leftJustified(20);
    QTest::newRow("decomposed letters in a name cut to its field")
        << "7"
        << "9A" << QStringLiteral("AYS\u0327E GU\u0308L O\u0308ZTU\u0308RKMEN YILMAZ")
        << QStringLiteral("AYŞE GÜL ÖZTÜRKMEN Y");
    QTest::newRow("decomposed letter in the class")
        << "45" << QStringLiteral("9C\u0327") << "ALİ" << QStringLiteral("ALİ").leftJustified(20);
}

void TestLineFile::decomposedLetterKeepsResultsFields()
{
    QFETCH(QString, no);
    QFETCH(QString, sinif);
    QFETCH(QString, ad);
    QFETCH(QString, expectedAd);

    OptikDüzen layout;
    layout.CevapSayısı = 4;
    // The empty answer at index 1 still takes its column, and the list reads back with the empty
    // entry in place.
    const QStringList answers = {"A", "", "D", "E"};
    Sınav sınav;
    sınav.öğrenciler = {{no, sinif, ad, QStringLiteral("B"), answers, false}};

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sonuc.txt"));
    const LineFile::WriteResult written = LineFile::write(path, SonuçSatırları(sınav, layout));
    QVERIFY2(written.ok, qPrintable(written.error));
    const LineFile::ReadResult read = LineFile::read(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.lines.size(), 1);
    // 5 + 3 + 20 + 1 + 4 = 33 characters: the right-justified number, the class, the name, the
    // group and one column per answer; a decomposed letter counted as two characters would push
    // every later field out of place.
    QCOMPARE(read.lines[0].size(), 5 + 3 + 20 + 1 + 4);

    const std::optional<OptikSatır> back = OptikSatırOku(read.lines[0], layout);
    QVERIFY(back);
    QCOMPARE(back->no, no.rightJustified(5));
    // The class comes back composed and padded on the right to three characters.
    QCOMPARE(back->sınıf, sinif.normalized(QString::NormalizationForm_C).leftJustified(3));
    QCOMPARE(back->ad, expectedAd);
    QCOMPARE(back->grup, QStringLiteral("B"));
    QCOMPARE(back->cevaplar, answers);
}

#include "test_linefile.moc"
