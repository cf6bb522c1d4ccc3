/*
 * Drives the report windows end to end: each test starts from a shown TestFrm (or a KlasikFrm of
 * its own), fills it through its child widgets, clicks a report button and finds the opened
 * ReportPreview among the visible top-level widgets by object name. init installs a
 * ScriptedPrompts as prompt handler and a bare widget as main menu before the form is built.
 * cleanup closes every preview, runs the deferred deletions and then tears those objects down in
 * reverse order.
 */
#include "app/ReportPreview.h"
#include "app/Windows.h"
#include "classic/KlasikFrm.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "item/TestMaddeAnalizFrm.h"
#include "test/TestFrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Scans all top-level widgets and keeps the last visible one whose object name matches; the result
// is null when none matches or the match is not a ReportPreview, so callers check it with QVERIFY
// before use.
ReportPreview *preview(const char *name)
{
    ReportPreview *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            found = qobject_cast<ReportPreview *>(w);
    return found;
}
} // namespace

class ReportPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void testAnalysisLoadsAndUnloadsTheItemWindow();
    void itemWindowPrintsItsGroup();
    void classicReportsOpenFromTheirButtons();
    void pdfIsSavedUnderTheProposedName();

private:
    void fillTest(int students);

    ScriptedPrompts *script = nullptr;
    QWidget *menu = nullptr;
    TestFrm *frm = nullptr;
    QTemporaryDir *dir = nullptr;
};

void ReportPreviewTest::init()
{
    // Turkish locale, so numbers and texts come out in the form the expected strings are written
    // in.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    dir = new QTemporaryDir;
    script = new ScriptedPrompts;
    setPrompts(script);
    menu = new QWidget;
    Windows::setMainMenu(menu);
    frm = new TestFrm;
    // Not deleted on close, so the delete in cleanup is the only place the form is destroyed.
    frm->setAttribute(Qt::WA_DeleteOnClose, false);
    frm->show();
}

void ReportPreviewTest::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ReportPreview *>(w))
            w->close();
    // Runs the deletions scheduled by the closes above, so those widgets are gone before frm and
    // menu are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete frm;
    delete menu;
    // Unset before the script is deleted, so the prompt hook never points at a freed object.
    setPrompts(nullptr);
    delete script;
    delete dir;
}

// Enters a five-question exam keyed all A for class 9-A, fills answer rows 1..students and clicks
// the check button; the report tests read the results of that click.
void ReportPreviewTest::fillTest(int students)
{
    frm->findChild<QLineEdit *>("CBoxSinif")->setText("9-A");
    frm->findChild<QLineEdit *>("CBoxDers")->setText("Fizik");
    frm->findChild<QLineEdit *>("TxtÖgretmen")->setText("AYŞE");
    frm->findChild<QLineEdit *>("TxtSoruSayisi")->setText("5");
    // Called after the question count is entered; the loops below then write five questions into
    // both grids.
    frm->GridleriHazırla();
    Sheet *key = frm->findChild<Sheet *>("GridCevapAnahtari");
    Sheet *answers = frm->findChild<Sheet *>("GridCevaplar");
    for (int q = 1; q <= 5; ++q)
        key->setText(q, 1, "A");
    // One row more than there are students; row 0 is left as it is and students fill rows
    // 1..students.
    answers->setRows(students + 1);
    for (int r = 1; r <= students; ++r) {
        answers->setText(r, 0, QString::number(r));
        answers->setText(r, 5, QString::number(100 + r));
        answers->setText(r, 7, QString("Öğrenci %1").arg(r));
        answers->setText(r, 8, "A");
        // Student r answers B where q + r is a multiple of 3: student 1 gets B on questions 2 and
        // 5, so 3 of 5 match the key.
        for (int q = 1; q <= 5; ++q)
            answers->setText(r, 8 + q, (q + r) % 3 ? "A" : "B");
    }
    frm->findChild<QPushButton *>("BtnCevapKontrol")->click();
}

void ReportPreviewTest::testAnalysisLoadsAndUnloadsTheItemWindow()
{
    fillTest(12);
    frm->findChild<QPushButton *>("BtnRaporlar0")->click();
    ReportPreview *p = preview("rprTestAnaliz");
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), "TEST ANALİZ RAPORU");
    // The analysis report loads the item window without showing it, and the form stays disabled
    // while the preview is open.
    QVERIFY(frm->maddeAnalizi() && !frm->maddeAnalizi()->isVisible());
    QVERIFY(!frm->isEnabled());
    const ReportDocument &doc = p->document();
    QCOMPARE(doc.text(0, "Label14"), "12");
    QVERIFY(doc.text(0, "RTB").startsWith("\r\nMadde Analizine göre; "));
    QVERIFY(!doc.find(0, "Image1").first().picture.isNull());
    p->close();
    // Closing the preview unloads the item window and re-enables the form once the deferred
    // deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frm->maddeAnalizi());
    QVERIFY(frm->isEnabled());

    // The second request loads the item window again and rebuilds the text.
    frm->findChild<QPushButton *>("BtnRaporlar0")->click();
    QVERIFY(preview("rprTestAnaliz"));
    QVERIFY(frm->maddeAnalizi());
    preview("rprTestAnaliz")->close();

    frm->findChild<QPushButton *>("BtnRaporlar1")->click();
    ReportPreview *list = preview("rprTestPuanlar");
    QVERIFY(list);
    // One Field1 record per student on the first page.
    QCOMPARE(list->document().find(0, "Field1").size(), 12);
}

void ReportPreviewTest::itemWindowPrintsItsGroup()
{
    fillTest(6);
    frm->findChild<QPushButton *>("BtnMaddeAnalizi")->click();
    TestMaddeAnalizFrm *w = frm->maddeAnalizi();
    QVERIFY(w);
    w->findChild<QPushButton *>("Command1")->click();
    ReportPreview *p = preview("rprTestMaddeAnaliz");
    QVERIFY(p);
    // Command1 prints the item analysis in landscape, with one Field1 record for each of the five
    // questions.
    QVERIFY(p->document().landscape);
    QCOMPARE(p->document().find(0, "Field1").size(), 5);
    QCOMPARE(p->document().text(0, "Label34"), "MADDE GÜÇLÜK DERECESİ:");
    QVERIFY(p->document().text(0, "Label29").contains("\r\n     0 - 0,20 arası:  ÇOK ZOR MADDE"));
    w->findChild<QPushButton *>("Command3")->click();
    ReportPreview *topic = preview("rprTestKonuAnalizi");
    QVERIFY(topic);
    QCOMPARE(topic->document().text(0, "Field2"), "A");
    p->close();
    topic->close();
    w->close();
}

void ReportPreviewTest::classicReportsOpenFromTheirButtons()
{
    auto *k = new KlasikFrm;
    k->setAttribute(Qt::WA_DeleteOnClose, false);
    k->show();
    const char *names[3] = {"rprKlasikAnaliz", "rprKlasikKonuAnaliz", "rprKlasikPuanlar"};
    for (int i = 0; i < 3; ++i) {
        k->findChild<QPushButton *>(QString("BtnRaporlar%1").arg(i))->click();
        ReportPreview *p = preview(names[i]);
        QVERIFY2(p, names[i]);
        QVERIFY(k->isEnabled()); // the classic window stays usable
        p->close();
    }
    // Before any student: labels without values and "AÇIKLAMA: " alone in the text box.
    k->findChild<QPushButton *>("BtnRaporlar0")->click();
    QCOMPARE(preview("rprKlasikAnaliz")->document().text(0, "RTB"), "AÇIKLAMA: \r\n");
    QCOMPARE(preview("rprKlasikAnaliz")->document().text(0, "Label6"), "Öğrenci Sayısı :");
    preview("rprKlasikAnaliz")->close();
    delete k;
}

void ReportPreviewTest::pdfIsSavedUnderTheProposedName()
{
    fillTest(1000);
    frm->findChild<QPushButton *>("BtnRaporlar1")->click();
    ReportPreview *p = preview("rprTestPuanlar");
    QVERIFY(p);
    const QString path = dir->filePath("liste.pdf");
    // Queued answer for the file dialog, so savePdf writes into the temporary directory without
    // asking anyone.
    script->queueFile(path);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(p->savePdf());
    qInfo("1000-row score list to PDF: %lld ms", timer.elapsed());
    // The last logged prompt is the save dialog, proposing a name built from the class and lesson
    // entered in fillTest.
    QCOMPARE(script->log().last().title, "PDF OLARAK KAYDET");
    QCOMPARE(script->log().last().text, "9-A-Fizik Puanlar");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the PDF header bytes are checked, not the content.
    QVERIFY(f.read(5) == "%PDF-");
    // The 1000-row list spans enough pages for page 2 to be shown.
    p->showPage(2);
    QCOMPARE(p->currentPage(), 2);
}

// Creates the application the widgets need and runs each private slot, with init before and
// cleanup after each one.
QTEST_MAIN(ReportPreviewTest)
#include "test_reportpreview.moc"
