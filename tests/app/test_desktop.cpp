/*
 * Checks how files handed over by the desktop are routed. DesktopFiles::plan turns an argument
 * list, whose first element is the program name, into a Plan that names a window and fills the
 * point values, class, results and exam paths plus an optional message. OpenFiles::open then
 * builds that window, or returns null and leaves the message over the menu. Drops are sent
 * straight to a window as enter and drop events, and LastFolders is checked on its own through the
 * dialog's title and filter. Every test gets a fresh temporary folder and records each window it
 * creates, so cleanup can delete them before the GUI fixture stops.
 */
#include "app/CommandLine.h"
#include "app/DesktopFiles.h"
#include "app/OpenFiles.h"
#include "classic/KlasikFrm.h"
#include "core/ExamFile.h"
#include "core/LastFolders.h"
#include "core/Sheet.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFrm.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>

using DesktopFiles::Window;

namespace {
// Joins the fixture folder given by the PUSULA_TEST_DATA macro with a relative name such as
// "classic/fizik-9a-klasik.kls2".
QString data(const QString &name)
{
    return QStringLiteral(PUSULA_TEST_DATA "/") + name;
}
} // namespace

// A file given by the desktop (`pusula DOSYA`, a double-click through the MIME types, a drop on
// a window) opens in the window that reads it; the teacher's remembered folders stay apart per
// kind of file.
class DesktopTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsStayCommands_data();
    void commandsStayCommands();
    void helpNamesTheFileArgument();
    void planChoosesTheWindow_data();
    void planChoosesTheWindow();
    void classFileOpensInTheClassicWindow();
    void examFileOpensInItsWindow();
    void examFileIsReadOnce();
    void resultsFileOpensInTheTestWindow();
    void missingFileIsToldOverTheMenu();
    void dropOnTheClassicWindow();
    void dropOnTheTestWindow();
    void dialogKinds_data();
    void dialogKinds();
    void foldersAreRememberedPerKind();

private:
    // Copies a fixture into the temporary folder under another name.
    QString copy(const QString &fixture, const QString &name);
    // Runs the same path as a desktop launch: plan, then open. A null result adds nothing to the
    // windows to delete.
    QWidget *open(const QStringList &files);
    // Sends an enter and then a drop at the centre of over, mapped into target's coordinates, so
    // target can tell which of its children lies under the drop.
    void drop(QWidget *target, QWidget *over, const QStringList &files);

    // Created in init and deleted in cleanup, so any file a test writes lives only for that test.
    QTemporaryDir *dir = nullptr;
    // QPointer turns null when a window is destroyed elsewhere, so cleanup's delete of the held
    // pointer is then a no-op.
    QList<QPointer<QWidget>> windows;
};

// Test mode must be switched on before the first QSettings is built, or the settings file would
// land in the user's real location; the check on ".qttest" guards that, and clear() drops anything
// an earlier run left.
void DesktopTest::initTestCase()
{
    // The remembered folders go to a test folder of settings, never the teacher's own.
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings(QStringLiteral("Pusula"), QStringLiteral("Pusula"));
    QVERIFY(settings.fileName().contains(QLatin1String(".qttest")));
    settings.clear();
}

void DesktopTest::init()
{
    // The menu is shown up front because several tests check whether an opened window hides it or
    // whether it stays visible.
    startGui();
    menu->show();
    dir = new QTemporaryDir;
    // Points setAyarYoluForTests at a TAy.ayr path inside this test's folder; cleanup resets it to
    // an empty string after the folder is gone from use.
    setAyarYoluForTests(dir->filePath(QStringLiteral("TAy.ayr")));
}

void DesktopTest::cleanup()
{
    // Windows are deleted while the GUI fixture still runs; stopGui comes only after.
    for (const QPointer<QWidget> &w : std::as_const(windows))
        delete w.data();
    windows.clear();
    stopGui();
    setAyarYoluForTests(QString());
    delete dir;
}

QString DesktopTest::copy(const QString &fixture, const QString &name)
{
    const QString path = dir->filePath(name);
    // QFile::copy refuses an existing destination, but the folder is new for each test, so a
    // failure means a missing fixture, and qFatal ends the whole run.
    if (!QFile::copy(data(fixture), path))
        qFatal("cannot copy %s", qPrintable(fixture));
    return path;
}

QWidget *DesktopTest::open(const QStringList &files)
{
    // Prepends "pusula" so the list reads like argv, with the files from the second element on.
    QWidget *w = OpenFiles::open(DesktopFiles::plan(QStringList{QStringLiteral("pusula")} + files));
    if (w) {
        // With delete-on-close off, closing the window during a test cannot free it under cleanup,
        // which owns the deletion through windows.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        windows << w;
    }
    return w;
}

void DesktopTest::drop(QWidget *target, QWidget *over, const QStringList &files)
{
    // The mime data is freed at the end, since neither event takes ownership of it.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    mime->setUrls(urls);
    const QPointF at = over->mapTo(target, over->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The enter must be accepted first; a window that refuses it would never get the drop from the
    // real desktop.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
    delete mime;
}

void DesktopTest::commandsStayCommands_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("command");
    // Bare words the command line treats as commands, beside two file names with known suffixes
    // that are not.
    QTest::newRow("analiz") << "analiz" << true;
    QTest::newRow("klasik") << "klasik" << true;
    QTest::newRow("okul") << "okul" << true;
    QTest::newRow("form") << "form" << true;
    QTest::newRow("tara") << "tara" << true;
    QTest::newRow("--help") << "--help" << true;
    QTest::newRow("a class file") << "fizik-9a-klasik.kls2" << false;
    QTest::newRow("a results file") << "sonuc.txt" << false;
}

void DesktopTest::commandsStayCommands()
{
    // A command word goes to the command line even when a file of that name sits in the
    // working folder; a file path opens the windows.
    QFETCH(QString, first);
    QFETCH(bool, command);
    // An empty file of that name is created in the temporary folder. Its full path is never a
    // command, while the bare word keeps whatever isCommand decides for it.
    const QString path = dir->filePath(first);
    QFile(path).open(QIODevice::WriteOnly);
    QCOMPARE(CommandLine::isCommand({QStringLiteral("pusula"), first}), command);
    QCOMPARE(CommandLine::isCommand({QStringLiteral("pusula"), path}), false);
    // The plan falls back to the menu exactly for the command rows: a path to the file "analiz"
    // has no suffix to open, while the .kls2 and .txt paths choose a window.
    QCOMPARE(DesktopFiles::plan({QStringLiteral("pusula"), path}).window == Window::Menu,
             command);
}

void DesktopTest::helpNamesTheFileArgument()
{
    QString çıktı, hata;
    QTextStream out(&çıktı), err(&hata);
    QCOMPARE(CommandLine::run({QStringLiteral("pusula"), QStringLiteral("--help")}, out, err), 0);
    // QTextStream buffers its writes, so çıktı holds the help text only after the flush.
    out.flush();
    // The line is matched with its spacing, so the help column's alignment is part of the check.
    QVERIFY2(çıktı.contains("pusula DOSYA           Dosyayı kendi penceresinde açar"),
             qPrintable(çıktı));
}

void DesktopTest::planChoosesTheWindow_data()
{
    // Files in the temporary folder: a.kls2 + a.kls1 (same name), "9A-Fizik klasik.kls2" +
    // "9A - Fizik puan değerleri.kls1" (the names the save dialogs propose), yalniz.kls2,
    // degerler.kls1, sonuc.txt, tablo.xlsx, the folder klasor.kls2, the exam files test.pusula
    // and klasik.pusula, and bozuk.pusula, which is no exam.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("pointValues");
    QTest::addColumn<QString>("classFile");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("exam");
    QTest::addColumn<QString>("message"); // the start of the message ("@": the folder); "": none
    // Window values travel as int because the data columns compare plain ints with the cast plan
    // value.
    const int menu = int(Window::Menu), classic = int(Window::Classic), test = int(Window::Test);
    // A null string stands for "no file in this role" and, in the message column, for "no
    // message".
    const QString none;
    QTest::newRow("none") << QStringList{} << menu << none << none << none << none << none;
    QTest::newRow("class with its values")
        << QStringList{"a.kls2"} << classic << "a.kls1" << "a.kls2" << none << none << none;
    // The values file is sought with a lower-case suffix even when the class file's suffix is in
    // capitals.
    QTest::newRow("suffix in capitals")
        << QStringList{"B.KLS2"} << classic << "B.kls1" << "B.KLS2" << none << none << none;
    QTest::newRow("the proposed names")
        << QStringList{"9A-Fizik klasik.kls2"} << classic << "9A - Fizik puan değerleri.kls1"
        << "9A-Fizik klasik.kls2" << none << none << none;
    QTest::newRow("class alone")
        << QStringList{"yalniz.kls2"} << classic << none << "yalniz.kls2" << none << none << none;
    QTest::newRow("values alone")
        << QStringList{"degerler.kls1"} << classic << "degerler.kls1" << none << none << none
        << none;
    QTest::newRow("values given beside")
        << QStringList{"yalniz.kls2", "degerler.kls1"} << classic << "degerler.kls1"
        << "yalniz.kls2" << none << none << none;
    QTest::newRow("results")
        << QStringList{"sonuc.txt"} << test << none << none << "sonuc.txt" << none << none;
    QTest::newRow("test exam")
        << QStringList{"test.pusula"} << test << none << none << none << "test.pusula" << none;
    QTest::newRow("classic exam")
        << QStringList{"klasik.pusula"} << classic << none << none << none << "klasik.pusula"
        << none;
    // An exam file opens by itself; the other file is turned away with a message, while the exam's
    // window still opens.
    QTest::newRow("an exam stands alone")
        << QStringList{"test.pusula", "sonuc.txt"} << test << none << none << none
        << "test.pusula" << "Bu dosya açılamadı:";
    QTest::newRow("nothing joins an exam")
        << QStringList{"yalniz.kls2", "klasik.pusula"} << classic << none << "yalniz.kls2"
        << none << none << "Bu dosya açılamadı:";
    QTest::newRow("no exam") << QStringList{"bozuk.pusula"} << menu << none << none << none
                             << none << "@bozuk.pusula\n";
    QTest::newRow("missing")
        << QStringList{"yok.kls2"} << menu << none << none << none << none << "Dosya bulunamadı:";
    QTest::newRow("workbook") << QStringList{"tablo.xlsx"} << menu << none << none << none << none
                              << "Bu dosya açılamadı:";
    QTest::newRow("folder") << QStringList{"klasor.kls2"} << menu << none << none << none << none
                            << "Bu dosya açılamadı:";
    // The results file decides the test window, and the class file given beside it is refused with
    // a message.
    QTest::newRow("two exams") << QStringList{"sonuc.txt", "yalniz.kls2"} << test << none << none
                               << "sonuc.txt" << none << "Bu dosya açılamadı:";
}

void DesktopTest::planChoosesTheWindow()
{
    QFETCH(QStringList, files);
    QFETCH(int, window);
    QFETCH(QString, pointValues);
    QFETCH(QString, classFile);
    QFETCH(QString, results);
    QFETCH(QString, exam);
    QFETCH(QString, message);
    // Created empty, so each choice in these rows is made without any content in the .kls and .txt
    // files.
    for (const char *name : {"a.kls2", "a.kls1", "B.KLS2", "B.kls1", "9A-Fizik klasik.kls2",
                             "9A - Fizik puan değerleri.kls1", "yalniz.kls2", "degerler.kls1",
                             "sonuc.txt", "tablo.xlsx"})
        QFile(dir->filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    QDir(dir->path()).mkdir(QStringLiteral("klasor.kls2"));
    // A default SınavDosyası is written as the test exam; switching tür to Klasik before the
    // second write gives the classic exam.
    SınavDosyası sınav;
    QString hata;
    QVERIFY(SınavDosyasıYaz(dir->filePath("test.pusula"), sınav, &hata));
    sınav.tür = SınavDosyası::Tür::Klasik;
    QVERIFY(SınavDosyasıYaz(dir->filePath("klasik.pusula"), sınav, &hata));
    QFile bozuk(dir->filePath("bozuk.pusula"));
    // An incomplete text starting with a brace, so the file carries the exam suffix but cannot be
    // read as an exam.
    QVERIFY(bozuk.open(QIODevice::WriteOnly) && bozuk.write("{ yarım") > 0);
    bozuk.close();
    QStringList args{QStringLiteral("pusula")};
    for (const QString &f : files)
        args << dir->filePath(f);
    // Maps expected names to full paths but keeps an empty name empty, so a role with no file
    // compares against an empty path.
    auto path = [&](const QString &f) { return f.isEmpty() ? f : dir->filePath(f); };
    // For example "@bozuk.pusula\n" becomes "<temporary folder>/bozuk.pusula\n", the start the
    // message must have.
    message.replace(QLatin1Char('@'), dir->path() + QLatin1Char('/'));

    const DesktopFiles::Plan p = DesktopFiles::plan(args);
    QCOMPARE(int(p.window), window);
    QCOMPARE(p.pointValues, path(pointValues));
    QCOMPARE(p.classFile, path(classFile));
    QCOMPARE(p.results, path(results));
    QCOMPARE(p.examFile, path(exam));
    // Only the start of a message is compared, since the rest may carry further text such as the
    // file's path.
    if (message.isEmpty())
        QCOMPARE(p.message, QString());
    else
        QVERIFY2(p.message.startsWith(message), qPrintable(p.message));
}

void DesktopTest::classFileOpensInTheClassicWindow()
{
    // What a double-click on a class file runs: `pusula <file>.kls2`, with its point values
    // beside it under the same name.
    const QString kls2 = copy(QStringLiteral("classic/fizik-9a-klasik.kls2"), "9A fizik.kls2");
    copy(QStringLiteral("classic/fizik-9a-puan-degerleri.kls1"), "9A fizik.kls1");
    auto *w = qobject_cast<KlasikFrm *>(open({kls2}));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible()); // the exam window stands in for the menu
    QCOMPARE(child<QLineEdit>(w, "TxtSoruSayisi")->text(), "4");
    QCOMPARE(child<QLineEdit>(w, "TxtOkulAdı")->text(), "Atatürk Anadolu Lisesi");
    const Sheet *scores = child<Sheet>(w, "GridCevaplar");
    QCOMPARE(scores->rows(), 4);
    QCOMPARE(scores->text(2, 4), "Ayşe Öztürk");
    // Datyolu equal to the opened path shows the window kept the file it read, not a copy
    // elsewhere.
    QCOMPARE(w->Datyolu, kls2); // the auto-save and "Kaydet" write back to the opened file
    // Zero unexpected prompts means the open ran through no dialog the script did not plan for.
    QCOMPARE(script->unexpected(), 0);
    for (const PromptRecord &r : script->log())
        QVERIFY2(r.icon != Icon::Error, qPrintable(r.text));
}

void DesktopTest::examFileOpensInItsWindow()
{
    // A classic exam saved by its window comes back in a classic window, whole.
    auto *kaynak = new KlasikFrm;
    kaynak->setAttribute(Qt::WA_DeleteOnClose, false);
    windows << kaynak;
    // Point values are opened before the class file, the order in which the class's points fill
    // the questions.
    kaynak->PuanDeğerleriDosyasınıAç(data(QStringLiteral("classic/fizik-9a-puan-degerleri.kls1")));
    kaynak->SınıfDosyasınıAç(data(QStringLiteral("classic/fizik-9a-klasik.kls2")));
    const QString exam = dir->filePath(QStringLiteral("9A fizik.pusula"));
    QVERIFY(kaynak->SınavıYaz(exam));
    // Clearing the script leaves only prompts raised by the reopening to be checked below.
    script->clear();

    auto *w = qobject_cast<KlasikFrm *>(open({exam}));
    QVERIFY(w);
    // The exam opens in a new window, not in the one that wrote it.
    QVERIFY(w != kaynak);
    QCOMPARE(child<QLineEdit>(w, "TxtSoruSayisi")->text(), "4");
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->rows(), 4);
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->text(3, 4), "Çağrı İnce");
    QCOMPARE(script->unexpected(), 0);
    for (const PromptRecord &r : script->log())
        QVERIFY2(r.icon != Icon::Error, qPrintable(r.text));
}

void DesktopTest::examFileIsReadOnce()
{
    // A double-click reads the exam once: to choose its window, and that reading is what the
    // window shows. The file is gone by the time the window opens, and nothing is missed.
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.anahtarlar = {QStringList{"A"}, QStringList{"A"}, QStringList{"A"}, QStringList{"A"}};
    // One student, whose name is later looked up in the answers sheet to prove the window shows
    // this data.
    d.öğrenciler = {{"12", "9A", "ŞULE ÖZTÜRK", "A", {"A"}, false}};
    const QString exam = dir->filePath(QStringLiteral("9A fizik.pusula"));
    QVERIFY(SınavDosyasıYaz(exam, d, nullptr));
    // The plan is built while the file exists, then the file is removed; OpenFiles::open can only
    // show the student from what the plan already read.
    const DesktopFiles::Plan plan = DesktopFiles::plan({QStringLiteral("pusula"), exam});
    QVERIFY(QFile::remove(exam));
    // Called directly rather than through open(), because the plan is already made, so the window
    // bookkeeping is repeated by hand below.
    auto *w = qobject_cast<TestFrm *>(OpenFiles::open(plan));
    QVERIFY(w);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    windows << w;
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->text(1, 7), "ŞULE ÖZTÜRK");
    QCOMPARE(script->unexpected(), 0);
    for (const PromptRecord &r : script->log())
        QVERIFY2(r.icon != Icon::Error, qPrintable(r.text));
}

void DesktopTest::resultsFileOpensInTheTestWindow()
{
    // Copied under a plain name so that CvpYolu can be compared with the copied path.
    const QString txt = copy(QStringLiteral("optik/optik-uc-sinif.txt"), "okul.txt");
    auto *w = qobject_cast<TestFrm *>(open({txt}));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->rows(), 121);
    QCOMPARE(w->CvpYolu, txt);
    // The file itself was chosen, so the whole of it is read without the notice "Aç..."
    // gives before its dialog about an empty class name.
    QCOMPARE(script->log().size(), 1);
    // The single prompt is the confirmation that the answers were read.
    QCOMPARE(script->log().last().text, "Cevaplar alındı.");
}

void DesktopTest::missingFileIsToldOverTheMenu()
{
    const QString missing = dir->filePath(QStringLiteral("silinmiş.kls2"));
    // A missing file yields no window, so nothing is added to the list for cleanup.
    QCOMPARE(open({missing}), nullptr);
    QVERIFY(menu->isVisible());
    // No classic window appears, though the missing file's suffix is .kls2.
    QVERIFY(!shownWindow("KlasikFrm"));
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().first().icon, Icon::Error);
    QCOMPARE(script->log().first().title, "UYARI");
    // The text is the "Dosya bulunamadı:" start from the plan, a newline, then the full path.
    QCOMPARE(script->log().first().text, "Dosya bulunamadı:\n" + missing);
}

void DesktopTest::dropOnTheClassicWindow()
{
    // Dropped together, the point values are read first whatever the order, so the class's
    // points fill the questions they set.
    auto *w = new KlasikFrm;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    windows << w;
    w->show();
    const QString kls2 = data(QStringLiteral("classic/fizik-9a-klasik.kls2"));
    const QString kls1 = data(QStringLiteral("classic/fizik-9a-puan-degerleri.kls1"));
    // The class file is listed first on purpose, so the test shows the values are still read
    // before it.
    drop(w, child<QWidget>(w, "FrameCevaplar"), {kls2, kls1});
    QCOMPARE(child<QLineEdit>(w, "TxtSoruSayisi")->text(), "4");
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->rows(), 4);
    QCOMPARE(w->Datyolu, kls2);
    QCOMPARE(script->unexpected(), 0);

    // Dropped on a text field, a file is still opened by the window: the field does not take
    // its path as typed text.
    auto *okul = child<QLineEdit>(w, "TxtOkulAdı");
    okul->setText("Eski Okul");
    auto *açıklama = child<QPlainTextEdit>(w, "TxtAciklama");
    const QString önceki = açıklama->toPlainText();
    // The point-values file also carries the school's name, so a load replaces "Eski Okul" with
    // the fixture's school.
    drop(okul, okul, {kls1});
    QCOMPARE(okul->text(), "Atatürk Anadolu Lisesi");
    // Reset so that the next check proves the drop on the description field did the load.
    okul->setText("Eski Okul");
    // A QPlainTextEdit takes drops on its viewport, not on the widget itself, so the events go
    // there.
    drop(açıklama->viewport(), açıklama->viewport(), {kls1});
    QCOMPARE(okul->text(), "Atatürk Anadolu Lisesi");
    // Neither the URL form nor the bare path may end up as typed text in the description.
    QVERIFY(!açıklama->toPlainText().contains("file:"));
    QVERIFY(!açıklama->toPlainText().contains(kls1));
}

void DesktopTest::dropOnTheTestWindow()
{
    // On the key's frame a file is read as a key; elsewhere as the students' answers.
    auto *w = new TestFrm;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    windows << w;
    w->show();
    const QString key = data(QStringLiteral("optik/cevap-anahtari-20.txt"));
    // Dropped over the key's frame, the file becomes the key and the answers path stays empty.
    drop(w, child<QWidget>(w, "FrameCevapAnahtari"), {key});
    QCOMPARE(w->CvpAnahYolu, key);
    QCOMPARE(script->log().last().text, "Cevap Anahtarı alındı.");
    QVERIFY(w->CvpYolu.isEmpty());

    const QString answers = data(QStringLiteral("optik/optik-uc-sinif.txt"));
    drop(w, child<QWidget>(w, "FrameCevaplar"), {answers});
    QCOMPARE(w->CvpYolu, answers);
    QCOMPARE(child<Sheet>(w, "GridCevaplar")->rows(), 121);
    QCOMPARE(script->log().last().text, "Cevaplar alındı.");
    // Reading answers leaves the key already loaded untouched.
    QCOMPARE(w->CvpAnahYolu, key);

    // An exam file is the whole exam wherever it is dropped, even on the key.
    const QString exam = dir->filePath(QStringLiteral("okul.pusula"));
    // The window saves its loaded key and answers as one exam file, which a fresh window then
    // reads.
    QVERIFY(w->SınavıYaz(exam));
    auto *w2 = new TestFrm;
    w2->setAttribute(Qt::WA_DeleteOnClose, false);
    windows << w2;
    w2->show();
    // Dropped on the key's frame, the exam still fills both grids, so the frame under the drop
    // does not matter for exam files.
    drop(w2, child<QWidget>(w2, "FrameCevapAnahtari"), {exam});
    QCOMPARE(child<Sheet>(w2, "GridCevaplar")->rows(), 121);
    QCOMPARE(child<Sheet>(w2, "GridCevapAnahtari")->rows(), 21);
    // The first key cell matches the source window, showing the key came from the exam.
    QCOMPARE(child<Sheet>(w2, "GridCevapAnahtari")->text(1, 1),
             child<Sheet>(w, "GridCevapAnahtari")->text(1, 1));
}

void DesktopTest::dialogKinds_data()
{
    // Every file dialog of the program, by its title and filter list.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("kind");
    QTest::newRow("optical file") << "txt DOSYASI AÇ" << "Sınav Kayıtları(*.txt);;Tüm Dosyalar(*)"
                                  << "sonuc";
    QTest::newRow("save results") << "SONUÇLARI KAYDET"
                                  << "Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)"
                                  << "sonuc";
    // Uses the results' filter, yet the title makes it the key kind.
    QTest::newRow("open key") << "CEVAP ANAHTARI DOSYASI AÇ"
                              << "Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)"
                              << "anahtar";
    QTest::newRow("save key") << "CEVAP ANAHTARI KAYDET"
                              << "Sınav Cevap Kayıtları (*.txt);;Tüm Dosyalar(*)" << "anahtar";
    QTest::newRow("point values") << "KAYITLI DOSYA AÇ"
                                  << "Klasik Sınav Kayıtları(*.kls1);;Tüm Dosyalar(*)" << "kls1";
    QTest::newRow("class") << "KAYDET" << "Klasik Sınav Kayıtları(*.kls2);;Tüm Dosyalar(*)"
                           << "kls2";
    QTest::newRow("workbook") << "EXCEL DOSYASI AÇ"
                              << "Excel Dosyası (*.xls *.xlsx);;OpenDocument Hesap Tablosu (*.ods)"
                              << "tablo";
    QTest::newRow("workbook export")
        << "TABLOYA AKTAR"
        << "Excel Çalışma Kitabı (*.xlsx);;OpenDocument Hesap Tablosu (*.ods);;CSV, noktalı "
           "virgülle ayrılmış (*.csv)"
        << "tablo";
    QTest::newRow("pdf") << "PDF OLARAK KAYDET" << "PDF Belgeleri (*.pdf);;Tüm Dosyalar(*.*)"
                         << "pdf";
    QTest::newRow("exam file") << "SINAV AÇ" << "Pusula Sınav Dosyaları (*.pusula);;Tüm Dosyalar(*)"
                               << "pusula";
    // A different title with the optical-file filter still maps to the results kind.
    QTest::newRow("school's optical file") << "OKULUN OPTİK DOSYASINI AÇ"
                                           << "Sınav Kayıtları(*.txt);;Tüm Dosyalar(*)" << "sonuc";
    QTest::newRow("school's key") << "CEVAP ANAHTARI DOSYASI AÇ"
                                  << "Sınav Cevap Kayıtları (*.txt);;Tüm Dosyalar(*)" << "anahtar";
    QTest::newRow("optical layout") << "OPTİK OKUYUCU AYARLARINI AÇ"
                                    << "Ayar Dosyası(*.ayr);;Tüm Dosyalar(*)" << "ayr";
    // A filter with no suffix gives an empty kind.
    QTest::newRow("no suffix") << "ÇIKTI KLASÖRÜ" << "Klasör (*)" << "";
}

void DesktopTest::dialogKinds()
{
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, kind);
    QCOMPARE(LastFolders::kind(title, filter), kind);
}

void DesktopTest::foldersAreRememberedPerKind()
{
    // Settings are cleared at the start and at the end so folders remembered here reach no other
    // test.
    QSettings(QStringLiteral("Pusula"), QStringLiteral("Pusula")).clear();
    const QString kls = QStringLiteral("Klasik Sınav Kayıtları(*.kls2);;Tüm Dosyalar(*)");
    const QString key = QStringLiteral("Sınav Cevap Kayıtları (*.txt);;Tüm Dosyalar(*)");
    const QString results = QStringLiteral("Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)");
    // Nothing remembered yet: the dialog gets the name as the program proposes it.
    QCOMPARE(LastFolders::proposal("KAYDET", kls, "9A-Fizik klasik"), "9A-Fizik klasik");

    QDir(dir->path()).mkpath(QStringLiteral("sınıflar"));
    QDir(dir->path()).mkpath(QStringLiteral("anahtarlar"));
    const QString classes = dir->filePath(QStringLiteral("sınıflar"));
    const QString keys = dir->filePath(QStringLiteral("anahtarlar"));
    // Remembered through an open dialog with the .kls2 filter, so it is stored under the same kind
    // as the "KAYDET" dialog that shares that filter.
    LastFolders::remember("KAYITLI DOSYA AÇ", kls, classes + "/9A.kls2");
    LastFolders::remember("CEVAP ANAHTARI KAYDET", key, keys + "/9A anahtar.txt");

    // The remembered folder is joined with the proposed name, giving for example
    // "<sınıflar>/9A-Fizik klasik".
    QCOMPARE(LastFolders::proposal("KAYDET", kls, "9A-Fizik klasik"), classes + "/9A-Fizik klasik");
    // With no name to propose, the folder alone is returned.
    QCOMPARE(LastFolders::proposal("KAYITLI DOSYA AÇ", kls, QString()), classes);
    // The key's open dialog shares the results' filter, yet starts among the keys.
    QCOMPARE(LastFolders::proposal("CEVAP ANAHTARI DOSYASI AÇ", results, QString()), keys);
    // Nothing was remembered for results, so the name stays bare even though a key folder with
    // another .txt filter exists.
    QCOMPARE(LastFolders::proposal("SONUÇLARI KAYDET", results, "9A-Fizik"), "9A-Fizik");
    // A name with a folder of its own keeps it.
    const QString başkaYer = QDir(classes).absoluteFilePath(QStringLiteral("../başka/x.kls2"));
    QCOMPARE(LastFolders::proposal("KAYDET", kls, başkaYer), başkaYer);
    // A folder that is gone is not proposed.
    QVERIFY(QDir(keys).removeRecursively());
    // With the key folder removed, the bare name "k" comes back instead of a path into it.
    QCOMPARE(LastFolders::proposal("CEVAP ANAHTARI KAYDET", key, "k"), "k");
    QSettings(QStringLiteral("Pusula"), QStringLiteral("Pusula")).clear();
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots in order;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
