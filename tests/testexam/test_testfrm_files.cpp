/*
 * Exercises the file work of the test-exam window: importing optical-reader answer files, saving
 * results and keys, reading keys back, auto-save, row commands and the reader-settings window.
 * Each test runs against a fresh temporary folder that also holds the settings file TAy.ayr, set
 * through setAyarYoluForTests, so a test can write its own layout there and load it with
 * TxtAyarYükle before importing. File dialogs and questions are answered from queues on the
 * recording script, and the prompt log is checked in order; texts() flattens it to message texts.
 * Sample files come from the optik test-data folder.
 */
#include "support/GuiFixture.h"
#include "widgets/SheetView.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFrm.h"
#include "testexam/TestFrmtxtAc.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Path of a shared sample file in the optik test-data folder.
QString dataFile(const QString &name)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + name;
}
} // namespace

class TestFrmFilesTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importsAWholeSchool();
    void importFiltersByExactClass_data();
    void importFiltersByExactClass();
    void importAutoSavesOnceAtTheEnd();
    void importOfBadFiles_data();
    void importOfBadFiles();
    void importWithBrokenLayoutChangesNothing();
    void importWithUnreadableLayoutIsRefused();
    void saveProposesNamesAndWritesBytes();
    void saveAsksBeforeReplacingAndCancelIsReported();
    void refusedSaveLeavesTheOldFile();
    void keyFileRoundTripAndRescoring();
    void keyFileWithLongerLaterLineChangesNothing();
    void keyOfTheSameLengthKeepsTheAnswers();
    void fileThatIsNoKeyChangesNothing_data();
    void fileThatIsNoKeyChangesNothing();
    void onlyStudentRowsAreSaved();
    void cancelledAutoSaveUnticksIt();
    void clearingTheKeyAsks();
    void autoSaveRewritesTheImportedFile();
    void rowCommands();
    void newClassKeepsKeyAndForgetsTheFile();
    void settingsWindowWritesPaddedLines();
    void importOfAWholeSchoolCountsEveryone();
    void bookletsOutsideAToDAreMarkedAndTold();

private:
    Sheet *answers() { return get<Sheet>("GridCevaplar"); }
    Sheet *key() { return get<Sheet>("GridCevapAnahtari"); }
    void classAndCourse(const QString &cls, const QString &course = "Fizik");
    QString write(const QString &name, const QByteArray &bytes);
    QByteArray bytesOf(const QString &path);
    QStringList texts() const;

    // Created in init and deleted in cleanup, so each test gets a folder of its own.
    QTemporaryDir *dir = nullptr;
};

void TestFrmFilesTest::init()
{
    startGui();
    dir = new QTemporaryDir;
    // The settings path points into the fresh folder, where no settings file exists yet, so the
    // default layout applies.
    setAyarYoluForTests(dir->filePath("TAy.ayr"));
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void TestFrmFilesTest::cleanup()
{
    stopGui();
    // The settings path is reset before its folder is deleted.
    setAyarYoluForTests(QString());
    delete dir;
}

void TestFrmFilesTest::classAndCourse(const QString &cls, const QString &course)
{
    get<QLineEdit>("CBoxSinif")->setText(cls);
    get<QLineEdit>("CBoxDers")->setText(course);
}

QString TestFrmFilesTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    // Failing to create a test file stops the whole run, so no test goes on with a partly written
    // input.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray TestFrmFilesTest::bytesOf(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TestFrmFilesTest::texts() const
{
    QStringList out;
    // Message texts in prompt order, for checks on the last or the n-th one.
    for (const PromptRecord &r : script->log())
        out << r.text;
    return out;
}

void TestFrmFilesTest::importsAWholeSchool()
{
    const QString path = dataFile("optik-uc-sinif.txt");
    // With no class given, the import warns, then asks for the file, then reports.
    script->queueFile(path);
    click("BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().size(), 3);
    QCOMPARE(script->log().at(0).title, "UYARI"); // no class given: every class is taken
    QVERIFY(script->log().at(0).text.startsWith("Sınıf adını boş bıraktınız."));
    QCOMPARE(script->log().at(1).title, "txt DOSYASI AÇ");
    QCOMPARE(script->log().at(2).icon, Icon::Information);
    QCOMPARE(script->log().at(2).text, "Cevaplar alındı.");
    // 121 rows are the header and the file's 120 students; the default layout's 20 answers give 9
    // + 20 = 29 columns.
    QCOMPARE(answers()->rows(), 121);
    QCOMPARE(answers()->cols(), 29);
    QCOMPARE(frm->CvpYolu, path);
    // The first line, field by field: the class keeps its blank, the name its padding.
    QCOMPARE(answers()->text(1, 0), "1");
    QCOMPARE(answers()->text(1, 5), "42446");
    QCOMPARE(answers()->text(1, 6), "9A ");
    QCOMPARE(answers()->text(1, 7), "Gökçe Kurt          ");
    QCOMPARE(answers()->text(1, 8), "A");
    QCOMPARE(answers()->text(1, 9), "B");  // answer 1
    QCOMPARE(answers()->text(1, 10), ""); // '*'
    QCOMPARE(answers()->text(1, 13), ""); // lower-case a
    // Answer headers run up to 20 and are bold.
    QCOMPARE(answers()->text(0, 28), "20");
    QVERIFY(answers()->isBold(0, 9));
    QCOMPARE(answers()->row(), 1);
    // The cursor lands on the first student's first answer.
    QCOMPARE(answers()->col(), 9);
    QVERIFY(!get<QProgressBar>("Bar1")->isVisible());
    QVERIFY(get<QPushButton>("BtnCevKopyala")->isEnabled());
    QVERIFY(get<QPushButton>("BtnSatırSil")->isEnabled());
    // Students were scored as they came in (without a key every answer is wrong).
    QCOMPARE(answers()->text(1, 1), "0");
    QCOMPARE(frm->SoruSayısı, 0); // the question count is the teacher's, not the file's
}

void TestFrmFilesTest::importFiltersByExactClass_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("students");
    // A class matches whatever its trailing blanks, so "9A" finds the 40 rows whose field is "9A
    // ".
    QTest::newRow("with its blank") << "9A " << 40;
    QTest::newRow("without the blank") << "9A" << 40;
    QTest::newRow("three letters") << "10A" << 40;
    // Case counts: lower case finds nothing, so the teacher is told and the sheet stays.
    QTest::newRow("lower case") << "9a " << 0;
}

void TestFrmFilesTest::importFiltersByExactClass()
{
    QFETCH(QString, cls);
    QFETCH(int, students);
    classAndCourse(cls);
    script->queueFile(dataFile("optik-uc-sinif.txt"));
    // The row count before the import, to show that a failed filter changes nothing.
    const int rowsBefore = answers()->rows();
    click("BtnÖgrenciCevapAl");
    if (students == 0) { // no such class: told so, and the sheet stays
        // The message names the class without its blanks.
        QVERIFY(texts().last().startsWith("Dosyada " + cls.trimmed() + " sınıfı yok."));
        QCOMPARE(answers()->rows(), rowsBefore);
        return;
    }
    QCOMPARE(answers()->rows(), students + 1);
    for (int r = 1; r < answers()->rows(); ++r) // the field as the file gives it
        QCOMPARE(answers()->text(r, 6).trimmed(), cls.trimmed());
    QCOMPARE(texts().last(), "Cevaplar alındı.");
    // Others were left out: this is not the class's own file, so nothing may save into it.
    QVERIFY(frm->CvpYolu.isEmpty());
}

void TestFrmFilesTest::importAutoSavesOnceAtTheEnd()
{
    // A copy of the sample, so that the auto-save would have a real file it could overwrite.
    const QByteArray original = bytesOf(dataFile("optik-uc-sinif.txt"));
    const QString path = write("okul.txt", original);
    classAndCourse("9B ");
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    script->queueFile(path);
    script->queueFile(std::nullopt); // the auto-save asks for a name once, and is cancelled
    click("BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);
    int dialogs = 0;
    for (const PromptRecord &r : script->log())
        dialogs += r.title == "SONUÇLARI KAYDET";
    QCOMPARE(dialogs, 1);
    QCOMPARE(bytesOf(path), original); // the school's file is untouched
    // Class 9B's 40 students are still imported.
    QCOMPARE(answers()->rows(), 41);
}

void TestFrmFilesTest::importOfBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("students"); // -1: not an optical file for the layout, refused
    QTest::addColumn<QString>("firstName");
    // Enough to reach the first answer (character 30) of the default layout.
    const QByteArray toAnswers = QByteArray(19, ' ') + "ABCDE";
    // An empty file is accepted with no students.
    QTest::newRow("empty file") << QByteArray() << 0 << "";
    // Two empty lines are too short to hold the fields, so the file is refused.
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << -1 << "";
    // The last line needs no line end; the fields are "12345", "ABC", then the name.
    QTest::newRow("no final line end") << QByteArray("12345ABCAli") + toAnswers << 1 << "Ali";
    // Bare LF and CR split lines too, and each piece is too short.
    QTest::newRow("LF and CR line ends, lines too short") << QByteArray("1\n2\r3") << -1 << "";
    // The length 14 keeps the NUL; control bytes stay inside fields, so after the five-character
    // number and three-character class the name reads "BC\tAli".
    QTest::newRow("tabs and NUL") << QByteArray("1\t\0\x1a" "456ABC\tAli", 14) + toAnswers << 1
                                  << "BC\tAli";
    // Bytes with no character in the code page still import; the null firstName skips the name
    // check.
    QTest::newRow("undefined code page bytes")
        << QByteArray("12345ABC\x81\x8d\x8f\x90") + toAnswers << 1 << QString();
    // Binary data is refused.
    QTest::newRow("binary") << QByteArray("\x89PNG\x00\x01\x02\x03\r\n\xff\xfe", 12) << -1 << "";
}

void TestFrmFilesTest::importOfBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, students);
    QFETCH(QString, firstName);
    const QString path = write("bad.txt", bytes);
    script->queueFile(path);
    const int rowsBefore = answers()->rows();
    click("BtnÖgrenciCevapAl");
    if (students < 0) {
        QVERIFY(texts().last().startsWith("Bu dosya optik okuyucu ayarlarına uymuyor"));
        QCOMPARE(answers()->rows(), rowsBefore);
        // A refused import leaves the file's bytes as they were.
        QCOMPARE(bytesOf(path), bytes);
        return;
    }
    QCOMPARE(answers()->rows(), students + 1);
    if (students > 0 && !firstName.isNull())
        QCOMPARE(answers()->text(1, 7).trimmed(), firstName);
    QCOMPARE(texts().last(), "Cevaplar alındı.");
    QCOMPARE(bytesOf(path), bytes);
}

void TestFrmFilesTest::importWithBrokenLayoutChangesNothing()
{
    // A typed student whose number must come through the failed import.
    answers()->setRows(2);
    answers()->setText(1, 5, "77");
    // Differs from the default layout only in its first value, 0, and the import refuses it.
    QVERIFY(LineFile::write(dir->filePath("TAy.ayr"),
                            {"0", "5", "6", "3", "9", "20", "29", "1", "30", "20"})
                .ok);
    frm->TxtAyarYükle();
    script->queueFile(dataFile("optik-uc-sinif.txt"));
    click("BtnÖgrenciCevapAl");
    QCOMPARE(answers()->text(1, 5), "77");
    // The import ends in an error, not in a partly filled sheet.
    QCOMPARE(script->log().last().icon, Icon::Error);
    // A missing file is just as harmless.
    script->queueFile(dir->filePath("yok.txt"));
    click("BtnÖgrenciCevapAl");
    QCOMPARE(answers()->text(1, 5), "77");
}

void TestFrmFilesTest::importWithUnreadableLayoutIsRefused()
{
    // The settings file is there but cannot be read (here a folder of that name): the reader's
    // file is not read with some other layout, and the teacher is told why.
    classAndCourse("");
    answers()->setRows(2);
    answers()->setText(1, 5, "77");
    QVERIFY(QDir().mkpath(dir->filePath("TAy.ayr")));
    frm->TxtAyarYükle();
    script->queueFile(dataFile("optik-uc-sinif.txt"));
    click("BtnÖgrenciCevapAl");
    QCOMPARE(answers()->text(1, 5), "77");
    QCOMPARE(script->log().last().icon, Icon::Error);
    QVERIFY2(script->log().last().text.startsWith("Optik okuyucu ayarları okunamadı; cevaplar alınmadı."),
             qPrintable(script->log().last().text));
    // Without a settings file the default layout reads it, as always.
    QVERIFY(QDir().rmdir(dir->filePath("TAy.ayr")));
    frm->TxtAyarYükle();
    script->queueFile(dataFile("optik-uc-sinif.txt"));
    script->queueAnswer(Answer::No); // the typed student may go
    click("BtnÖgrenciCevapAl");
    QCOMPARE(script->log().last().text, "Cevaplar alındı.");
    QCOMPARE(script->unexpected(), 0);
    // The school's 120 students replace the typed row.
    QCOMPARE(answers()->rows(), 121);
}

void TestFrmFilesTest::saveProposesNamesAndWritesBytes()
{
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    // Three questions: answer columns 9 to 11.
    click("BtnGöster");
    answers()->setRows(2);
    answers()->setText(1, 5, "123");
    answers()->setText(1, 6, "9A");
    answers()->setText(1, 7, "Ali Can");
    answers()->setText(1, 8, "B");
    // Student answers A, blank, C; booklet A's key below is A, blank, C as well.
    answers()->setText(1, 9, "A");
    answers()->setText(1, 11, "C");
    key()->setText(1, 1, "A");
    key()->setText(3, 1, "C");
    const QString results = dir->filePath("9A-Fizik.txt");
    const QString keyPath = dir->filePath("anahtar.txt");
    // Queued in the order asked: results file name, Yes to saving the key, key file name.
    script->queueFile(results);
    script->queueAnswer(Answer::Yes);
    script->queueFile(keyPath);
    click("BtnKaydet");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().at(0).title, "SONUÇLARI KAYDET");
    // The proposed name joins class and course with a hyphen.
    QCOMPARE(script->log().at(0).text, "9A-Fizik");
    QCOMPARE(script->log().at(1).text, QString("Veriler; \n%1\n... Adıyla Dosyaya Kaydedildi. ...").arg(results));
    QCOMPARE(script->log().at(2).title, "Onayla");
    QCOMPARE(script->log().at(3).title, "CEVAP ANAHTARI KAYDET");
    QCOMPARE(script->log().at(3).text, "9A-Fizik - Test Cevap Anahtarı");
    // Default layout: "  123", "9A ", the name padded to 20, "B", then A, X for the blank, C.
    QCOMPARE(bytesOf(results), QByteArray("  1239A Ali Can             BAXC\r\n"));
    // Empty key cells are written as blanks, so every group keeps one place per question.
    QCOMPARE(bytesOf(keyPath), QByteArray("A C\r\n   \r\n   \r\n   \r\n"));
    // Both paths are remembered for later saves.
    QCOMPARE(frm->CvpYolu, results);
    QCOMPARE(frm->CvpAnahYolu, keyPath);
}

void TestFrmFilesTest::saveAsksBeforeReplacingAndCancelIsReported()
{
    classAndCourse("9A");
    // An existing file for the chosen name to collide with.
    const QString existing = write("eski.txt", "eski\r\n");
    script->queueFile(existing);
    script->queueAnswer(Answer::No); // do not replace: the dialog comes again
    script->queueFile(std::nullopt); // and is cancelled
    script->queueAnswer(Answer::No); // no key save
    click("BtnKaydet");
    QCOMPARE(script->unexpected(), 0);
    const QStringList t = texts();
    QCOMPARE(t.at(1), "Aynı isimde bir dosya var. değiştirilsin mi?");
    QCOMPARE(script->log().at(2).title, "SONUÇLARI KAYDET");
    // A cancel is the teacher's choice: told plainly, with no error and no error number.
    QCOMPARE(t.at(3), "Sonuçlar kaydedilmedi.");
    QCOMPARE(script->log().at(3).icon, Icon::Information);
    QCOMPARE(t.at(4), "Cevap anahtarı kaydedilsin mi?");
    // Declining the replacement leaves the old file unchanged.
    QCOMPARE(bytesOf(existing), QByteArray("eski\r\n"));
    QVERIFY(frm->CvpYolu.isEmpty()); // a declined name never becomes the file

    // Missing class or course: told and stopped.
    script->clear();
    classAndCourse("", "Fizik");
    click("BtnKaydet");
    QCOMPARE(texts(), QStringList{"Sınıf adını giriniz."});
    script->clear();
    classAndCourse("9A", "");
    click("BtnKaydet");
    QCOMPARE(texts(), QStringList{"Ders adını seçmediniz. Ders adını giriniz."});
}

void TestFrmFilesTest::refusedSaveLeavesTheOldFile()
{
    classAndCourse("9A");
    answers()->setRows(2);
    answers()->setText(1, 5, "1");
    answers()->setText(1, 7, "Жanna"); // not a Windows-1254 letter
    const QString existing = write("9A-Fizik.txt", "önceki sonuçlar\r\n");
    script->queueFile(existing);
    // Yes to replacing the existing file, then No to saving the key.
    script->queueAnswer(Answer::Yes);
    script->queueAnswer(Answer::No);
    click("BtnKaydet");
    // The refused write must leave the old file's bytes in place.
    QCOMPARE(bytesOf(existing), QByteArray("önceki sonuçlar\r\n"));
    const QStringList t = texts();
    // The third message names the character that cannot be written.
    QVERIFY2(t.at(2).startsWith("İşlem iptal edildi...") && t.at(2).contains("Ж"), qPrintable(t.at(2)));
}

void TestFrmFilesTest::keyFileRoundTripAndRescoring()
{
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    click("BtnGöster");
    // Two students, each answering A to question 1.
    answers()->setRows(3);
    for (int r = 1; r <= 2; ++r) {
        answers()->setText(r, 5, QString::number(r));
        answers()->setText(r, 9, "A");
    }
    // A key of another length would rebuild the answer columns: asked first, and No keeps all.
    script->queueFile(dataFile("cevap-anahtari-20.txt"));
    // No to the rebuild warning keeps key rows, answer columns and answers as they were.
    script->queueAnswer(Answer::No);
    click("BtnCevapAnahtarıAl");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(texts().last(), "Cevap anahtarında 20 soru var, tabloda 3 soru var. Anahtar alınırsa "
                             "öğrencilerin cevapları silinecek. Devam edilsin mi?");
    QCOMPARE(key()->rows(), 4);
    QCOMPARE(answers()->cols(), 12);
    QCOMPARE(answers()->text(2, 9), "A");
    script->clear();
    script->queueFile(dataFile("cevap-anahtari-20.txt"));
    // Yes rebuilds for the key's 20 questions.
    script->queueAnswer(Answer::Yes);
    click("BtnCevapAnahtarıAl");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(texts().last(), "Cevap Anahtarı alındı.");
    QCOMPARE(key()->rows(), 21);
    // Question 1's key is B for booklet A and E for booklet B.
    QCOMPARE(key()->text(1, 1), "B");
    QCOMPARE(key()->text(1, 2), "E");
    QCOMPARE(key()->text(20, 4), "D");
    QCOMPARE(key()->text(20, 0), "20");
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "20");
    // Question count and score follow the key: 100 / 20 = 5,00.
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "5,00");
    QCOMPARE(answers()->cols(), 29);
    QVERIFY(answers()->isBold(0, 28));
    // Every answer is gone and every student rescored: no right, no wrong, all blank.
    for (int r = 1; r <= 2; ++r) {
        QCOMPARE(answers()->text(r, 9), "");
        QCOMPARE(answers()->text(r, 1), "0");
        QCOMPARE(answers()->text(r, 2), "0");
        QCOMPARE(answers()->text(r, 3), "20");
    }
    QCOMPARE(answers()->row(), 1);

    // Saved again, the key file comes back byte for byte.
    const QString again = dir->filePath("tekrar.txt");
    script->queueFile(again);
    // Writing the key that was read gives the sample's bytes again.
    QVERIFY(frm->CevapKaydet());
    QCOMPARE(bytesOf(again), bytesOf(dataFile("cevap-anahtari-20.txt")));
}

void TestFrmFilesTest::keyFileWithLongerLaterLineChangesNothing()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    frm->GridleriHazırla();
    key()->setText(1, 1, "C");
    // The second line is longer than the first, so the key is refused.
    script->queueFile(write("uzun.txt", "AB\r\nABC\r\n"));
    click("BtnCevapAnahtarıAl");
    // Key rows, the typed cell and the count stay, and no key path is remembered.
    QCOMPARE(key()->rows(), 3);
    QCOMPARE(key()->text(1, 1), "C");
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "2");
    QVERIFY(frm->CvpAnahYolu.isEmpty());
    QCOMPARE(texts().last(), QString{"Cevap anahtarı alınamadı: dosyada A grubunun satırından uzun "
                                  "bir satır var. Cevap anahtarı değiştirilmedi."});
}

void TestFrmFilesTest::keyOfTheSameLengthKeepsTheAnswers()
{
    // Results first, then the key: the natural order of reopening yesterday's work.
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    click("BtnGöster");
    answers()->setRows(3);
    // A '.' marks a blank answer: student 2 leaves question 3 empty.
    const QStringList sheets{"ABC", "AB."};
    for (int r = 1; r <= 2; ++r) {
        answers()->setText(r, 5, QString::number(r));
        answers()->setText(r, 8, "A");
        for (int q = 1; q <= 3; ++q)
            answers()->setText(r, 8 + q, sheets[r - 1][q - 1] == '.' ? QString() : QString(sheets[r - 1][q - 1]));
    }
    const QString results = dir->filePath("9A-Fizik.txt");
    // Setting the path directly stands for results already saved to that file.
    frm->CvpYolu = results;
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    answers()->setCurrent(2, 9); // the cursor ends on the last student
    // Three questions, as in the sheet, so the answers stay and nothing is asked; booklet A's key
    // is A, B, D.
    script->queueFile(write("anahtar.txt", "ABD\r\nCCC\r\n"));
    click("BtnCevapAnahtarıAl");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(texts().last(), "Cevap Anahtarı alındı.");
    for (int r = 1; r <= 2; ++r)
        QCOMPARE(answers()->text(r, 9), "A");
    // Every row rescored against the new key, the one the cursor was on included.
    QCOMPARE(answers()->text(1, 1), "2");
    QCOMPARE(answers()->text(1, 2), "1");
    QCOMPARE(answers()->text(2, 1), "2");
    QCOMPARE(answers()->text(2, 3), "1");
    // Both students are counted in the statistics.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "2");
    // The auto-save wrote the answers, not blanks.
    QVERIFY(bytesOf(results).contains("AABX"));
}

void TestFrmFilesTest::fileThatIsNoKeyChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::newRow("optical file") << QByteArray("000019A Ali Yilmaz         AABCDE\r\n") << 1;
    // The message gives the number of the first bad line.
    QTest::newRow("digits in a later line") << QByteArray("ABCD\r\nAB1D\r\n") << 2;
    // A semicolon is neither a letter nor a blank.
    QTest::newRow("punctuation") << QByteArray("AB;D\r\n") << 1;
}

void TestFrmFilesTest::fileThatIsNoKeyChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    click("BtnGöster");
    // A key cell, a student and an answer that a refused file must leave as they were.
    key()->setText(1, 1, "C");
    answers()->setRows(2);
    answers()->setText(1, 5, "7");
    answers()->setText(1, 9, "B");
    script->queueFile(write("yanlis.txt", bytes));
    click("BtnCevapAnahtarıAl");
    QCOMPARE(script->log().last().icon, Icon::Error);
    QCOMPARE(texts().last(), QString("Bu dosya bir cevap anahtarı değil: %1. satırında harf ve "
                                     "boşluktan başka karakterler var. Cevap anahtarı "
                                     "değiştirilmedi.").arg(line));
    QCOMPARE(key()->rows(), 3);
    QCOMPARE(key()->text(1, 1), "C");
    QCOMPARE(answers()->text(1, 9), "B");
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "2");
    QVERIFY(frm->CvpAnahYolu.isEmpty());
}

void TestFrmFilesTest::onlyStudentRowsAreSaved()
{
    // Enter on the last answer of the last student leaves an empty row behind.
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    click("BtnGöster");
    // Three student rows; row 2 stays empty and is left out of the file.
    answers()->setRows(4);
    answers()->setText(1, 5, "1");
    answers()->setText(1, 9, "A");
    answers()->setText(3, 5, "3");
    answers()->setText(3, 7, "Can");
    const QString path = dir->filePath("sonuc.txt");
    script->queueFile(path);
    script->queueAnswer(Answer::No);
    click("BtnKaydet");
    // Number right-aligned in 5, empty class as 3 blanks, name padded to 20, empty group as 1
    // blank, then one character per question with X for a blank.
    QCOMPARE(bytesOf(path), QByteArray("    1   ") + QByteArray(20, ' ') + " AX\r\n" +
                                QByteArray("    3   Can") + QByteArray(17, ' ') + " XX\r\n");
    // A file that does hold a line of blanks for the number reads it as no number.
    script->clear();
    script->queueFile(write("bos-no.txt", "     9A Ali" + QByteArray(17, ' ') + "AAB\r\n" +
                                              "    29A Can" + QByteArray(17, ' ') + "AAA\r\n"));
    // A layout with two answers after the group at character 29, matching the lines written above.
    QVERIFY(LineFile::write(dir->filePath("TAy.ayr"),
                            {"1", "5", "6", "3", "9", "20", "29", "1", "30", "2"})
                .ok);
    frm->TxtAyarYükle();
    classAndCourse("");
    click("BtnÖgrenciCevapAl");
    // A number of five blanks reads as no number, and that row is not counted as a student.
    QCOMPARE(answers()->text(1, 5), "");
    // The number field keeps its padding.
    QCOMPARE(answers()->text(2, 5), "    2");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "1");
}

void TestFrmFilesTest::cancelledAutoSaveUnticksIt()
{
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    click("BtnGöster");
    answers()->setRows(3);
    answers()->setText(1, 5, "1");
    // Auto-save is on without a results path, so the first move off a row asks for a name.
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    // That name dialog is cancelled.
    script->queueFile(std::nullopt);
    answers()->setCurrent(1, 9);
    answers()->setCurrent(2, 9);
    answers()->setCurrent(1, 10);
    answers()->setCurrent(2, 10);
    QCOMPARE(script->unexpected(), 0); // one dialog, not one per move
    QVERIFY(!get<QCheckBox>("CBotoKayıt")->isChecked());
    // The cancelled dialog and the notice, two prompts in all.
    QCOMPARE(script->log().size(), 2);
    QCOMPARE(script->log().at(1).icon, Icon::Information);
    QCOMPARE(script->log().at(1).text, "Dosya adı seçilmediği için \"Otomatik Kayıt\" kapatıldı. "
                                       "Kaydetmek için \"Kaydet\" düğmesini kullanınız.");
}

void TestFrmFilesTest::clearingTheKeyAsks()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    frm->GridleriHazırla();
    key()->setText(1, 1, "C");
    key()->setText(2, 4, "D");
    // No keeps the key.
    script->queueAnswer(Answer::No);
    click("BrnCevAnahTemizle");
    QCOMPARE(key()->text(1, 1), "C");
    QCOMPARE(script->log().at(0).text, "Cevap Anahtarı temizlenecek. EMİN MİSİNİZ?");
    script->queueAnswer(Answer::Yes);
    click("BrnCevAnahTemizle");
    QCOMPARE(key()->text(1, 1), "");
    QCOMPARE(key()->text(2, 4), "");
    // The question numbers stay.
    QCOMPARE(key()->text(2, 0), "2");
}

void TestFrmFilesTest::autoSaveRewritesTheImportedFile()
{
    // Builds a line in the default shape: 5-digit number, class "A  ", name padded to 20, group A,
    // then the answers.
    auto line = [](const QString &no, const QString &name, const QString &answers) {
        return no + "A  " + name.leftJustified(20) + "A" + answers;
    };
    const QString first = line("00001", "Ali", "ABCDE");
    const QString path = write("sinif.txt", (first + "\r\n" + line("00002", "Can", "AEEEE") + "\r\n").toLatin1());
    // Five answers after the group.
    QVERIFY(LineFile::write(dir->filePath("TAy.ayr"),
                            {"1", "5", "6", "3", "9", "20", "29", "1", "30", "5"})
                .ok);
    frm->TxtAyarYükle();
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    script->queueFile(path);
    click("BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);
    // The whole file, imported with no class, becomes the results file auto-save writes to.
    QCOMPARE(frm->CvpYolu, path);
    // Student 2's second answer is cleared.
    answers()->setText(2, 10, "");
    answers()->setCurrent(2, 10);
    answers()->setCurrent(1, 9); // leaving the cell saves
    // The cleared answer is written back as X, and student 1's line is unchanged.
    QCOMPARE(bytesOf(path), (first + "\r\n" + line("00002", "Can", "AXEEE") + "\r\n").toLatin1());
}

void TestFrmFilesTest::rowCommands()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    frm->GridleriHazırla();
    // Nothing to delete before rows exist.
    QVERIFY(!get<QPushButton>("BtnSatırSil")->isEnabled());
    for (int i = 0; i < 3; ++i)
        click("BtnSatırEkle");
    // Three clicks end with four rows, the last numbered 3, and the cursor on its number column.
    QCOMPARE(answers()->rows(), 4);
    QCOMPARE(answers()->text(3, 0), "3");
    QCOMPARE(answers()->row(), 3);
    QCOMPARE(answers()->col(), 5);
    // What is typed next goes into the new row, not to the button.
    QVERIFY(get<SheetView>("GridCevaplarView")->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == get<SheetView>("GridCevaplarView"));
    QVERIFY(get<QPushButton>("BtnSatırSil")->isEnabled());
    QVERIFY(get<QPushButton>("BtnCevKopyala")->isEnabled());

    // A row with a number asks first; "No" keeps it.
    answers()->setText(2, 5, "200");
    answers()->setText(2, 7, "Ali");
    answers()->setRow(2);
    script->queueAnswer(Answer::No);
    click("BtnSatırSil");
    QCOMPARE(answers()->rows(), 4);
    QCOMPARE(script->log().last().title, "SATIR SİLMEYİ ONAYLA");
    // The message gives the row's number.
    QCOMPARE(script->log().last().text, "2. satır silinecek. Emin misiniz?");
    script->queueAnswer(Answer::Yes);
    click("BtnSatırSil");
    QCOMPARE(answers()->rows(), 3);
    QCOMPARE(answers()->text(2, 0), "2"); // renumbered
    // A row with only a name goes without asking.
    answers()->setText(1, 7, "Veli");
    answers()->setRow(1);
    const int asked = script->log().size();
    click("BtnSatırSil");
    // No prompt was added.
    QCOMPARE(script->log().size(), asked);
    QCOMPARE(answers()->rows(), 2);
    // The last row goes, and an empty one numbered 1 takes its place.
    answers()->setRow(1);
    click("BtnSatırSil");
    QCOMPARE(answers()->rows(), 2);
    QCOMPARE(answers()->text(1, 0), "1");
    QCOMPARE(answers()->text(1, 7), "");
    // On the header row nothing happens.
    answers()->setRow(0);
    click("BtnSatırSil");
    QCOMPARE(answers()->rows(), 2);
}

void TestFrmFilesTest::newClassKeepsKeyAndForgetsTheFile()
{
    classAndCourse("9A");
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    click("BtnGöster");
    key()->setText(1, 1, "A");
    answers()->setRows(3);
    answers()->setText(1, 5, "1");
    // Column 4 is the score; 50 fills the statistics and the difficulty label.
    answers()->setText(1, 4, "50");
    frm->CvpYolu = dir->filePath("eski.txt");
    answers()->setCurrent(1, 9);
    // Leaving row 1 scores it.
    answers()->setCurrent(2, 9);
    QVERIFY(!get<Sheet>("Gridistatistik")->text(0, 3).isEmpty());
    QCOMPARE(get<QLabel>("Label16")->text(), "TEST KOLAY");
    // No keeps the sheet as it is.
    script->queueAnswer(Answer::No);
    click("BtnYeni");
    QCOMPARE(answers()->rows(), 3);
    script->queueAnswer(Answer::Yes);
    click("BtnYeni");
    QCOMPARE(script->log().last().text, "Tablo verileri Yeniden giriş için temizlenecek. EMİN MİSİNİZ?");
    QCOMPARE(answers()->rows(), 2);
    QCOMPARE(answers()->text(1, 0), "1");
    QCOMPARE(answers()->text(1, 5), "");
    QCOMPARE(answers()->row(), 1);
    QCOMPARE(answers()->col(), 5);
    // One empty numbered row is left; the columns stay for two questions, 9 + 2 = 11, and the key
    // is kept.
    QCOMPARE(answers()->cols(), 11);
    QCOMPARE(key()->text(1, 1), "A");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 0), "Öğrenci Sayısı :");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "0");
    // No student is scored: no skewness and no difficulty class, even once the empty row is
    // left and scored again.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(get<QLabel>("Label13")->text().isEmpty());
        QVERIFY(get<QLabel>("Label16")->text().isEmpty());
        answers()->setCurrent(1, 9);
        answers()->setCurrent(1, 10);
    }
    // The old results file is forgotten.
    QVERIFY(frm->CvpYolu.isEmpty());
    QVERIFY(!get<QPushButton>("BtnSatırSil")->isEnabled());
    // The next save asks for a name again.
    script->queueFile(std::nullopt);
    script->queueAnswer(Answer::No);
    click("BtnKaydet");
    // Third from last: the name dialog, before the cancel notice and the key question.
    QCOMPARE(script->log().at(script->log().size() - 3).title, "SONUÇLARI KAYDET");
}

void TestFrmFilesTest::settingsWindowWritesPaddedLines()
{
    // Command1 opens the reader-settings window, and this window is disabled while it is open.
    get<QPushButton>("Command1")->click();
    QWidget *w = shownWindow("TestFrmtxtAç");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), "*.txt DOSYASI VERİ OKUMA AYARLARI");
    QVERIFY(!frm->isEnabled());
    Sheet *grid = w->findChild<Sheet *>("Grid");
    QVERIFY(grid);
    QCOMPARE(grid->text(0, 1), "Başlangıç Karakteri");
    QCOMPARE(grid->text(4, 0), "GRUP (KİTAPÇIK TÜRÜ) :");
    // Row 1, column 1 is the number's start, 1 by default.
    QCOMPARE(grid->text(1, 1), "1"); // no settings file yet: the defaults in force
    const QStringList values{"1", "5", "6", "3", "9", "20", "29", "1", "30", "25"};
    for (int i = 0; i < 10; ++i)
        grid->setText(1 + i / 2, 1 + i % 2, values[i]);
    click(w, "BtnKaydet");
    QCOMPARE(script->log().last().text, "Ayarlar kaydedildi. ...");
    QCOMPARE(script->log().last().icon, Icon::Information);
    // Each value is written as three digits, each line ending in CR LF.
    QCOMPARE(bytesOf(dir->filePath("TAy.ayr")),
             QByteArray("001\r\n005\r\n006\r\n003\r\n009\r\n020\r\n029\r\n001\r\n030\r\n025\r\n"));
    QVERIFY(w->isVisible()); // stays open
    click(w, "Btniptal");
    QVERIFY(frm->isEnabled());
    // Activating the window reloads the settings, so 25 answers are now in force.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(frm, &activate);
    QCOMPARE(frm->Düzen.CevapSayısı, 25);

    // Reopened, the cells show plain numbers.
    get<QPushButton>("Command1")->click();
    w = shownWindow("TestFrmtxtAç");
    QVERIFY(w);
    // Reopened, the values show without leading zeros.
    QCOMPARE(child<Sheet>(w, "Grid")->text(1, 2), "5");
    QCOMPARE(child<Sheet>(w, "Grid")->text(5, 2), "25");
    w->close();
    QVERIFY(frm->isEnabled());
}

void TestFrmFilesTest::importOfAWholeSchoolCountsEveryone()
{
    // A whole school: 1000 students, 100 answers each.
    QVERIFY(LineFile::write(dir->filePath("TAy.ayr"),
                            {"1", "5", "6", "3", "9", "20", "29", "1", "30", "100"})
                .ok);
    // Loads the 100-answer layout before the import reads the file.
    frm->TxtAyarYükle();
    // A fixed seed, so every run imports the same answers.
    QRandomGenerator rng(7);
    QStringList lines;
    for (int i = 0; i < 1000; ++i) {
        // Numbers 10000 to 10999, class "9A ", name padded to 20, booklets A to D in turn.
        QString line = QString("%1").arg(10000 + i, 5, 10, QChar('0')) + "9A " +
                       QString("Öğrenci %1").arg(i).leftJustified(20) + QChar('A' + i % 4);
        for (int q = 0; q < 100; ++q)
            line += QChar("ABCDE *"[rng.bounded(7)]);
        lines << line;
    }
    const QString path = dir->filePath("okul.txt");
    QVERIFY(LineFile::write(path, lines).ok);
    // The sheet is built for 100 questions first.
    get<QLineEdit>("TxtSoruSayisi")->setText("100");
    frm->GridleriHazırla();
    script->queueFile(path);
    click("BtnÖgrenciCevapAl");
    QCOMPARE(answers()->rows(), 1001);
    // Every one of the 1000 students is scored and counted.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "1000");
}

void TestFrmFilesTest::bookletsOutsideAToDAreMarkedAndTold()
{
    // Three lines of the school's file: booklet E, no booklet, booklet A.
    QStringList satırlar = LineFile::read(dataFile("optik-uc-sinif.txt")).lines.mid(0, 3);
    // Index 28 is the group character, the 29th, in the default layout.
    satırlar[0][28] = 'E';
    satırlar[1][28] = ' ';
    satırlar[2][28] = 'A';
    const QString yol = dir->filePath("kitapcik.txt");
    QVERIFY(LineFile::write(yol, satırlar).ok);
    classAndCourse("9A");
    script->queueFile(yol);
    click("BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);
    // One message after the import's own, naming the student and the key that scored him.
    QCOMPARE(texts().at(texts().size() - 2), "Cevaplar alındı.");
    QCOMPARE(script->log().last().title, "KİTAPÇIK");
    QCOMPARE(texts().last(), "Şu öğrencilerin kitapçığı A, B, C ya da D değil (kırmızı GRUP "
                             "hücreleri). Cevapları A kitapçığının anahtarıyla puanlandı ve madde "
                             "analizinde A grubunda sayılıyorlar:\n42446 Gökçe Kurt (E)");
    const QColor kırmızı(255, 192, 192);
    // Light red marks the group cell of the E booklet.
    QCOMPARE(answers()->background(1, 8), kırmızı);
    QVERIFY(!answers()->background(2, 8).isValid()); // no booklet: A's key, and no mistake
    QVERIFY(!answers()->background(3, 8).isValid());
    // Typed: the mark follows the cell as its row is left.
    answers()->setCurrent(3, 8);
    answers()->setText(3, 8, "X");
    answers()->setCurrent(2, 8);
    QCOMPARE(answers()->background(3, 8), kırmızı);
    answers()->setCurrent(1, 8);
    // Typing B, a valid booklet, removes student 1's mark once the row is left.
    answers()->setText(1, 8, "B");
    answers()->setCurrent(2, 8);
    QVERIFY(!answers()->background(1, 8).isValid());
    QCOMPARE(script->log().size(), 3); // the dialog and the two messages: typing tells nothing
}

// A full QApplication, as the window and its dialogs need one.
QTEST_MAIN(TestFrmFilesTest)
#include "test_testfrm_files.moc"
