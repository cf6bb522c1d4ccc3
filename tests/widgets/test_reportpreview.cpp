/*
 * Drives a TestFrm through WindowFixture, and a KlasikFrm, to open report previews and check the
 * texts and fields of their documents. It also checks the save-as-PDF flow through the script's
 * queued dialog answers and its prompt log, including a cancelled save and a failed one. Further
 * tests check that saving does not move the window or its controls, and that ScoreChart labels are
 * never cut short. init starts the GUI, makes a fresh temporary folder and opens the form; cleanup
 * undoes this in reverse order. Most tests call fillTest first, because the reports read results
 * that the answer check computes.
 */
#include "support/GuiFixture.h"
#include "widgets/ReportPreview.h"
#include "classic/KlasikFrm.h"
#include "core/Sheet.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "stats/ScoreChart.h"
#include "stats/Statistics.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QChartView>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Finds a shown ReportPreview by its object name.
ReportPreview *preview(const char *name)
{
    return shownWindow<ReportPreview>(name);
}
} // namespace

class ReportPreviewTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void testAnalysisLoadsAndUnloadsTheItemWindow();
    void itemWindowPrintsItsGroup();
    void classicReportsOpenFromTheirButtons();
    void pdfIsSavedUnderTheProposedName();
    void cancelledPdfIsNoError();
    void savingMovesNothing();
    void chartAxesFitTheirLabels_data();
    void chartAxesFitTheirLabels();

private:
    void fillTest(int students);

    // Created in init and deleted in cleanup, so each test saves into its own empty folder.
    QTemporaryDir *dir = nullptr;
};

void ReportPreviewTest::init()
{
    startGui();
    dir = new QTemporaryDir;
    openWindow();
}

void ReportPreviewTest::cleanup()
{
    // Previews are closed before stopGui, and posted deferred deletes are run at once so that
    // closed windows are gone before the GUI stops.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ReportPreview *>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopGui();
    delete dir;
}

// Builds a 5-question exam whose key is "A" in column 1 of rows 1 to 5, and gives each student a
// row with number, code, name and answers. Student r answers "B" to question q when q + r is
// divisible by 3. For r = 1 that gives A B A A B, so three answers are right.
void ReportPreviewTest::fillTest(int students)
{
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QLineEdit>("TxtÖgretmen")->setText("AYŞE");
    get<QLineEdit>("TxtSoruSayisi")->setText("5");
    frm->GridleriHazırla();
    Sheet *key = get<Sheet>("GridCevapAnahtari");
    Sheet *answers = get<Sheet>("GridCevaplar");
    for (int q = 1; q <= 5; ++q)
        key->setText(q, 1, "A");
    // One row more than the students, because row 0 is the header.
    answers->setRows(students + 1);
    for (int r = 1; r <= students; ++r) {
        answers->setText(r, 0, QString::number(r));
        answers->setText(r, 5, QString::number(100 + r));
        answers->setText(r, 7, QString("Öğrenci %1").arg(r));
        answers->setText(r, 8, "A");
        for (int q = 1; q <= 5; ++q)
            answers->setText(r, 8 + q, (q + r) % 3 ? "A" : "B");
    }
    // Runs the answer check, which the reports below read their results from.
    click(frm, "BtnCevapKontrol");
}

void ReportPreviewTest::testAnalysisLoadsAndUnloadsTheItemWindow()
{
    fillTest(12);
    click(frm, "BtnRaporlar0");
    ReportPreview *p = preview("rprTestAnaliz");
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), "TEST ANALİZ RAPORU");
    // The analysis report loads the item window without showing it, and it disables the form while
    // the preview is open.
    QVERIFY(frm->maddeAnalizi() && !frm->maddeAnalizi()->isVisible());
    QVERIFY(!frm->isEnabled());
    const ReportDocument &doc = p->document();
    QCOMPARE(doc.text(0, "Label14"), "12");
    QVERIFY(doc.text(0, "RTB").startsWith("\r\nMadde Analizine göre; "));
    QVERIFY(!doc.find(0, "Image1").first().picture.isNull());
    p->close();
    // Runs the deferred deletion now, so the unloading that closing the preview causes can be
    // observed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frm->maddeAnalizi());
    QVERIFY(frm->isEnabled());

    // The second request loads the item window again and rebuilds the text.
    click(frm, "BtnRaporlar0");
    QVERIFY(preview("rprTestAnaliz"));
    QVERIFY(frm->maddeAnalizi());
    preview("rprTestAnaliz")->close();

    click(frm, "BtnRaporlar1");
    ReportPreview *list = preview("rprTestPuanlar");
    QVERIFY(list);
    // One Field1 for each of the 12 students.
    QCOMPARE(list->document().find(0, "Field1").size(), 12);
}

void ReportPreviewTest::itemWindowPrintsItsGroup()
{
    fillTest(6);
    click(frm, "BtnMaddeAnalizi");
    TestMaddeAnalizFrm *w = frm->maddeAnalizi();
    QVERIFY(w);
    click(w, "Command1");
    ReportPreview *p = preview("rprTestMaddeAnaliz");
    QVERIFY(p);
    QVERIFY(p->document().landscape);
    // Five Field1 entries, one for each question.
    QCOMPARE(p->document().find(0, "Field1").size(), 5);
    QCOMPARE(p->document().text(0, "Label34"), "MADDE GÜÇLÜK DERECESİ:");
    QVERIFY(p->document().text(0, "Label29").contains("\r\n0,00 - 0,19 arası:  ÇOK ZOR MADDE"));
    click(w, "Command3");
    ReportPreview *topic = preview("rprTestKonuAnalizi");
    QVERIFY(topic);
    QCOMPARE(topic->document().text(0, "Field2"), "A");
    p->close();
    topic->close();
    w->close();
}

void ReportPreviewTest::classicReportsOpenFromTheirButtons()
{
    // Deletion on close is turned off so that k survives its previews closing; the test deletes it
    // at the end.
    auto *k = new KlasikFrm;
    k->setAttribute(Qt::WA_DeleteOnClose, false);
    k->show();
    const char *names[3] = {"rprKlasikAnaliz", "rprKlasikKonuAnaliz", "rprKlasikPuanlar"};
    for (int i = 0; i < 3; ++i) {
        child<QPushButton>(k, QString("BtnRaporlar%1").arg(i))->click();
        ReportPreview *p = preview(names[i]);
        QVERIFY2(p, names[i]);
        QVERIFY(k->isEnabled()); // the classic window stays usable
        p->close();
    }
    // Before any student: labels without values and "AÇIKLAMA: " alone in the text box.
    click(k, "BtnRaporlar0");
    // No answers were entered in the classic window, so the report shows its empty state.
    QCOMPARE(preview("rprKlasikAnaliz")->document().text(0, "RTB"), "AÇIKLAMA: \r\n");
    QCOMPARE(preview("rprKlasikAnaliz")->document().text(0, "Label6"), "Öğrenci Sayısı :");
    preview("rprKlasikAnaliz")->close();
    delete k;
}

void ReportPreviewTest::pdfIsSavedUnderTheProposedName()
{
    // A thousand rows time a large PDF; the time is only logged, never asserted.
    fillTest(1000);
    click(frm, "BtnRaporlar1");
    ReportPreview *p = preview("rprTestPuanlar");
    QVERIFY(p);
    const QString path = dir->filePath("liste.pdf");
    // The next save dialog answers with this path.
    script->queueFile(path);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(p->savePdf());
    qInfo("1000-row score list to PDF: %lld ms", timer.elapsed());
    const QList<PromptRecord> &log = script->log();
    // The save dialog's entry is second to last, and it proposes a name made from class and
    // lesson, "9-A" and "Fizik". The confirmation is the last entry.
    QVERIFY(log.size() >= 2);
    QCOMPARE(log.at(log.size() - 2).title, "PDF OLARAK KAYDET");
    QCOMPARE(log.at(log.size() - 2).text, "9-A-Fizik Puanlar");
    // A short confirmation says where it went.
    QCOMPARE(log.last().icon, Icon::Information);
    QCOMPARE(log.last().text, "PDF dosyası kaydedildi:\r\n" + QDir::toNativeSeparators(path));
    QCOMPARE(child<QLabel>(p, "LabelDurum")->text(), "PDF kaydedildi.");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the file's "%PDF-" header is checked.
    QVERIFY(f.read(5) == "%PDF-");
    // Paging still works after a save.
    p->showPage(2);
    QCOMPARE(p->currentPage(), 2);
}

void ReportPreviewTest::cancelledPdfIsNoError()
{
    fillTest(3);
    click(frm, "BtnRaporlar1");
    ReportPreview *p = preview("rprTestPuanlar");
    QVERIFY(p);
    const qsizetype before = script->log().size();
    // An empty answer makes the save dialog act as cancelled.
    script->queueFile(std::nullopt);
    click(p, "BtnPdf");
    // The dialog only: no message box, no error icon; a quiet line says nothing was saved.
    QCOMPARE(script->log().size(), before + 1);
    QCOMPARE(script->log().last().icon, Icon::None);
    QCOMPARE(script->log().last().title, "PDF OLARAK KAYDET");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(child<QLabel>(p, "LabelDurum")->text(), "PDF kaydedilmedi.");

    // A PDF that cannot be written is an error, and the quiet line does not claim otherwise.
    script->queueFile(dir->filePath("yok/klasör/liste.pdf"));
    QVERIFY(!p->savePdf());
    QCOMPARE(script->log().last().icon, Icon::Error);
    QCOMPARE(child<QLabel>(p, "LabelDurum")->text(), "");
}

void ReportPreviewTest::savingMovesNothing()
{
    // On a 1024 × 768 projector the preview is 1000 wide; a save, done or cancelled, leaves the
    // window and every button where the teacher's next click expects them.
    fillTest(3);
    click(frm, "BtnRaporlar1");
    ReportPreview *p = preview("rprTestPuanlar");
    QVERIFY(p);
    // The events are processed so that layout settles before positions are taken.
    p->resize(1000, 700);
    QCoreApplication::processEvents();
    // Entry 0 is the window geometry; the rest are each push button and combo box in the preview's
    // own coordinates.
    auto places = [p] {
        QList<QRect> r{p->geometry()};
        for (QWidget *w : p->findChildren<QWidget *>())
            if (qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w))
                r << QRect(w->mapTo(p, QPoint(0, 0)), w->size());
        return r;
    };
    const QList<QRect> before = places();
    // Starts at 1 to skip the window geometry, checking only that each control lies inside the
    // window.
    for (qsizetype i = 1; i < before.size(); ++i)
        QVERIFY(p->rect().contains(before[i]));
    script->queueFile(dir->filePath("liste.pdf"));
    QVERIFY(p->savePdf());
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(p, "LabelDurum")->text(), "PDF kaydedildi.");
    QCOMPARE(places(), before);
    script->queueFile(std::nullopt);
    QVERIFY(!p->savePdf());
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
}

namespace {
// The scores of a class whose exam has `questions` questions worth 100 in all.
QList<DağılımSütunu> distribution(int questions, int students)
{
    // Score i is 100 × ((7i) mod (questions + 1)) / questions, so each score is a multiple of
    // 100/questions from 0 to 100. With 5 questions, i = 1 gives 7 mod 6 = 1, which is a score of
    // 20.
    std::vector<double> scores;
    for (int i = 0; i < students; ++i)
        scores.push_back(100.0 * ((i * 7) % (questions + 1)) / questions);
    return PuanDağılımı(scores);
}

} // namespace

void ReportPreviewTest::chartAxesFitTheirLabels_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    // The chart's size in the windows at usual screen sizes, and the exams that crowd it.
    for (const QSize size : {QSize(350, 170), QSize(300, 150), QSize(520, 260)})
        for (int questions : {5, 20, 30, 100})
            for (auto style : {ScoreChart::Style::Bar, ScoreChart::Style::Line})
                QTest::addRow("%d questions, %s, %dx%d", questions,
                              style == ScoreChart::Style::Bar ? "bars" : "line", size.width(),
                              size.height())
                    << questions << int(style) << size;
}

void ReportPreviewTest::chartAxesFitTheirLabels()
{
    QFETCH(int, questions);
    QFETCH(int, style);
    QFETCH(QSize, size);
    ScoreChart chart;
    chart.setStyle(ScoreChart::Style(style));
    const QList<DağılımSütunu> data = distribution(questions, 40);
    chart.setData(data);
    chart.resize(size);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.flush();
    // Waiting for exposure, flushing and a short wait are all needed before the scene's labels are
    // final.
    QTest::qWait(50); // the chart lays itself out in the event loop
    QStringList shown;
    // Collects the visible, non-empty text items of the chart's scene.
    for (QGraphicsItem *item : chart.view()->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            if (!text->toPlainText().isEmpty())
                shown << text->toPlainText();
    // Nothing is cut short, and the score axis still names some scores, among them the lowest.
    for (const QString &t : shown)
        QVERIFY2(!t.contains("...") && !t.contains(QChar(0x2026)), qPrintable(shown.join(" | ")));
    // The first column's label must be shown; the test treats it as the lowest score.
    QVERIFY2(shown.contains(data.first().puan), qPrintable(shown.join(" | ")));
    int scores = 0;
    for (const DağılımSütunu &b : data)
        scores += shown.contains(b.puan);
    // At least three column labels must be shown, or every one if there are fewer than three
    // columns.
    QVERIFY2(scores >= std::min<qsizetype>(3, data.size()), qPrintable(shown.join(" | ")));
}

QTEST_MAIN(ReportPreviewTest)
#include "test_reportpreview.moc"
