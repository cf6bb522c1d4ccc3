/*
 * Drives the spreadsheet import wizard through its GUI as a user would. Each test opens the wizard
 * from a host window with BtnExcell and moves through its pages with the named buttons. It then
 * checks the sheet list, the preview grid and what lands in the host's GridCevaplar sheet. File
 * dialogs and message boxes never block: `script` gets the file or the answer before the click
 * that needs it, and its log records each message shown. While the wizard is open the host is
 * disabled, and closing or finishing must enable it again.
 */
#include "support/GuiFixture.h"
#include "classic/KlasikFrm.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "import/FrmExcel.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {
// Full path of a spreadsheet in the import folder of the test data; the workbook tests read the
// same files.
QString fixture(const QString &name)
{
    return QStringLiteral(PUSULA_TEST_DATA "/import/") + name;
}

// Null when no shown FrmExcel has this object name; the test window's wizard is FrmExcelTest and
// the classic window's is FrmExcelKlasik.
FrmExcel *wizard(const char *name)
{
    return shownWindow<FrmExcel>(name);
}
} // namespace

class FrmExcelTestCase : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesAndNavigation();
    void pictureShowsDataFromTheFirstRow();
    void readsAndTransfersIntoTheTestWindow_data();
    void readsAndTransfersIntoTheTestWindow();
    void headerRowCanBeLeftOut();
    void unsavedClassIsAskedAboutFirst();
    void badFileKeepsThePage();
    void classicTargetColumns();

private:
    FrmExcel *openTest();
    void choose(FrmExcel *w, const QString &file, const QString &sheet);
};

// Every test starts on a fresh GUI with the TestFrm host window open.
void FrmExcelTestCase::init()
{
    startGui();
    openWindow();
}

// A wizard a test left open is closed first, and deferred deletions are delivered before stopGui,
// so any deletion the close scheduled happens while the GUI still runs.
void FrmExcelTestCase::cleanup()
{
    if (FrmExcel *w = wizard("FrmExcelTest"))
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopGui();
}

// qFatal stops the whole run, not only the current test.
FrmExcel *FrmExcelTestCase::openTest()
{
    click("BtnExcell");
    FrmExcel *w = wizard("FrmExcelTest");
    if (!w)
        qFatal("the wizard did not open");
    return w;
}

// The steps must come in this order, because each click acts on the page the one before it
// reached.
void FrmExcelTestCase::choose(FrmExcel *w, const QString &file, const QString &sheet)
{
    // Page 0 to page 1, where the file is chosen.
    click(w, "ileriButon");
    // The file must be queued before the browse click, which takes it in place of a file dialog.
    script->queueFile(fixture(file));
    click(w, "OsenXPButton3");
    auto *list = child<QListWidget>(w, "List1");
    // An exact, case-sensitive match on the listed sheet name; an unknown name stops the run.
    const QList<QListWidgetItem *> found = list->findItems(sheet, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no sheet %s", qPrintable(sheet));
    list->setCurrentItem(found.first());
    // Page 2, then OsenXPButton4; after these two clicks Grid1 holds the chosen sheet and the log
    // ends with "Veriler alındı...".
    click(w, "ileriButon");
    click(w, "OsenXPButton4");
}

void FrmExcelTestCase::pagesAndNavigation()
{
    FrmExcel *w = openTest();
    QCOMPARE(w->windowTitle(), "EXCELL'DEN VERİ AL ...");
    // The host stays disabled while the wizard is open.
    QVERIFY(!frm->isEnabled());
    auto *pages = w->findChild<QStackedWidget *>();
    QCOMPARE(pages->currentIndex(), 0);
    // On the first page Back is off, and so is the transfer button, which turns on only after a
    // sheet has been read.
    QVERIFY(!child<QPushButton>(w, "GeriButon")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "OsenXPButton6")->isEnabled());
    click(w, "ileriButon");
    QCOMPARE(pages->currentIndex(), 1);
    // No sheet chosen: told, and the page stays.
    click(w, "ileriButon");
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(script->log().last().text, "Excell sayfa adını seçiniz.");
    click(w, "GeriButon");
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(!child<QPushButton>(w, "GeriButon")->isEnabled());
    // Closing gives the host its input back.
    click(w, "KapatButon");
    QVERIFY(frm->isEnabled());
}

void FrmExcelTestCase::pictureShowsDataFromTheFirstRow()
{
    FrmExcel *w = openTest();
    // Picture1 holds its preview as HTML text; loading it into a QTextDocument lets the test find
    // the first table frame and read its cells.
    auto *picture = w->findChild<QLabel *>("Picture1");
    QVERIFY(picture);
    QTextDocument doc;
    doc.setHtml(picture->text());
    QTextTable *table = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(f))) break;
    QVERIFY(table);
    QCOMPARE(table->columns(), 5);
    QVERIFY(table->rows() >= 3);
    // Selects from a cell's first to its last position to get its plain text.
    const auto cell = [table](int r, int c) {
        QTextCursor first = table->cellAt(r, c).firstCursorPosition();
        first.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return first.selectedText();
    };
    // The column letters' header, then rows 1, 2, ... of the sheet, every one a student: as
    // the bold line above says, the sheet has no heading row.
    QVERIFY2(cell(0, 1).startsWith("A"), qPrintable(cell(0, 1)));
    // Row r of the preview starts with the number r, and its first sheet column holds a student
    // number that toInt accepts.
    for (int r = 1; r < table->rows(); ++r) {
        QCOMPARE(cell(r, 0), QString::number(r));
        bool number = false;
        cell(r, 1).toInt(&number);
        QVERIFY2(number, qPrintable(QStringLiteral("row %1: %2").arg(r).arg(cell(r, 1))));
    }
}

void FrmExcelTestCase::readsAndTransfersIntoTheTestWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx by openpyxl") << "sinif-listesi-openpyxl.xlsx";
    QTest::newRow("xlsx by LibreOffice") << "sinif-listesi-libreoffice.xlsx";
    QTest::newRow("xls") << "sinif-listesi-libreoffice.xls";
    QTest::newRow("ods") << "sinif-listesi-libreoffice.ods";
}

void FrmExcelTestCase::readsAndTransfersIntoTheTestWindow()
{
    QFETCH(QString, file);
    // Three rows with one named student in row 1; the question below counts it as "1 öğrenci".
    // CvpYolu is set so the test can see the transfer clear it.
    Sheet *answers = get<Sheet>("GridCevaplar");
    answers->setRows(3);
    answers->setText(1, 7, "Önceki öğrenci");
    frm->CvpYolu = "eski.txt";
    FrmExcel *w = openTest();
    click(w, "ileriButon");
    script->queueFile(fixture(file));
    click(w, "OsenXPButton3");
    auto *list = child<QListWidget>(w, "List1");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    QCOMPARE(names, (QStringList{"9-A", "Başlıklı", "Metin Numara"})); // "Boş" is not offered
    // choose opens the same file again through the browse button and picks 9-A.
    choose(w, file, "9-A");
    QCOMPARE(script->log().last().text, "Veriler alındı...");
    Sheet *grid = child<Sheet>(w, "Grid1");
    // The sheet's 30 rows fill rows 1 to 30, so there are 31 rows; row 30 is ticked in column 0,
    // as CBoxTümü being ticked implies for all rows.
    QCOMPARE(grid->rows(), 31);
    QCOMPARE(grid->text(1, 1), "1101");
    QCOMPARE(grid->text(1, 3), "Gökçe");
    QVERIFY(grid->isChecked(30, 0));
    QVERIFY(child<QCheckBox>(w, "CBoxTümü")->isChecked());
    QVERIFY(child<QPushButton>(w, "OsenXPButton6")->isEnabled());
    // The sheet already holds a student: asked first, and No keeps the class as it was.
    script->queueAnswer(Answer::No);
    click(w, "OsenXPButton6");
    QCOMPARE(script->log().last().icon, Icon::Question);
    QCOMPARE(script->log().last().text,
             "Tabloda 1 öğrenci var. Aktarılan öğrenciler onların yerine geçecek ve bu "
             "öğrencilerin bilgileri silinecek. Devam edilsin mi?");
    QCOMPARE(answers->rows(), 3);
    QCOMPARE(answers->text(1, 7), "Önceki öğrenci");
    QVERIFY(wizard("FrmExcelTest"));
    script->queueAnswer(Answer::Yes);
    click(w, "OsenXPButton6");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().last().text, "Aktarma işlemi başarıyla tamamlandı...");
    QCOMPARE(answers->rows(), 31);
    // After the transfer, column 0 holds 1 for the first student, column 5 the number, column 6
    // the class and column 7 the first and last name joined with a blank.
    QCOMPARE(answers->text(1, 0), "1");
    QCOMPARE(answers->text(1, 5), "1101");
    QCOMPARE(answers->text(1, 6), "9-A");
    QCOMPARE(answers->text(1, 7), "Gökçe Çetin");
    // The transfer clears the old answer path and closes the wizard.
    QVERIFY(frm->CvpYolu.isEmpty());
    QVERIFY(frm->isEnabled());
    QVERIFY(!wizard("FrmExcelTest"));
}

void FrmExcelTestCase::unsavedClassIsAskedAboutFirst()
{
    // A student typed and never saved: İptal (or Escape) keeps the class and the wizard.
    Sheet *answers = get<Sheet>("GridCevaplar");
    // Unlike the previous test, row 1 also has a number in column 5; here the first question asks
    // whether to save the unsaved changes.
    answers->setRows(2);
    answers->setText(1, 5, "7");
    answers->setText(1, 7, "Yazılan öğrenci");
    FrmExcel *w = openTest();
    choose(w, "sinif-listesi-libreoffice.xlsx", "9-A");
    script->queueAnswer(Answer::Cancel);
    click(w, "OsenXPButton6");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().last().icon, Icon::Question);
    QCOMPARE(script->log().last().text,
             "Kaydedilmemiş değişiklikler var. Tablodaki öğrencilerin yerine yenileri gelmeden önce "
             "kaydedilsin mi?");
    QCOMPARE(answers->rows(), 2);
    QCOMPARE(answers->text(1, 7), "Yazılan öğrenci");
    QVERIFY(wizard("FrmExcelTest"));
}

void FrmExcelTestCase::headerRowCanBeLeftOut()
{
    FrmExcel *w = openTest();
    choose(w, "sinif-listesi-openpyxl.xlsx", "Başlıklı");
    Sheet *grid = child<Sheet>(w, "Grid1");
    QCOMPARE(grid->text(1, 1), "NO"); // the header row comes like a student
    QCOMPARE(grid->rows(), 15);      // 12 students, a header and a blank row
    // Untick the header with a click on its check-box column.
    grid->setMouseCell(1, 0);
    grid->userClick();
    QVERIFY(!grid->isChecked(1, 0));
    grid->setMouseCell(2, 3); // other columns tick nothing
    grid->userClick();
    QVERIFY(grid->isChecked(2, 0));
    // Unticking all disables the transfer; ticking all enables it.
    auto *all = child<QCheckBox>(w, "CBoxTümü");
    // The first click unticks every row; the second ticks them all again, the header included, so
    // the header is unticked once more before the transfer.
    all->click();
    QVERIFY(!child<QPushButton>(w, "OsenXPButton6")->isEnabled());
    all->click();
    grid->setMouseCell(1, 0);
    grid->userClick();
    click(w, "OsenXPButton6");
    Sheet *answers = get<Sheet>("GridCevaplar");
    // 13 sheet rows without the header give 14 rows here, and the blank row 8 of the sheet moves
    // up to row 7.
    QCOMPARE(answers->rows(), 14);
    QCOMPARE(answers->text(7, 5), ""); // the blank row stays a row without a number
}

void FrmExcelTestCase::badFileKeepsThePage()
{
    QTemporaryDir dir;
    // Plain text under an .xlsx name, so the name promises a workbook the content does not hold.
    QFile f(dir.filePath("liste.xlsx"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("bu bir hesap tablosu değil");
    f.close();
    FrmExcel *w = openTest();
    click(w, "ileriButon");
    // A good file is read first; its sheet list and path are what the failed read must leave as
    // they are.
    script->queueFile(fixture("sinif-listesi-xlwt.xls"));
    click(w, "OsenXPButton3");
    auto *list = child<QListWidget>(w, "List1");
    QCOMPARE(list->count(), 1); // "Sayfa2" is empty
    QCOMPARE(list->item(0)->text(), "Öğrenciler");
    script->queueFile(f.fileName());
    click(w, "OsenXPButton3");
    // The unreadable file brings an error message and changes neither List1 nor the path in Text1.
    QCOMPARE(script->log().last().icon, Icon::Error);
    QCOMPARE(list->count(), 1); // what was there stays
    QCOMPARE(child<QLineEdit>(w, "Text1")->text(), fixture("sinif-listesi-xlwt.xls"));
}

void FrmExcelTestCase::classicTargetColumns()
{
    auto *k = new KlasikFrm;
    // Kept alive after its close, so the test can check it and then delete it itself.
    k->setAttribute(Qt::WA_DeleteOnClose, false);
    k->show();
    // Datyolu is set so the transfer can be seen clearing it.
    k->Datyolu = "eski.kls2";
    click(k, "BtnExcell");
    // The classic host opens the wizard under the name FrmExcelKlasik.
    FrmExcel *w = wizard("FrmExcelKlasik");
    QVERIFY(w);
    QVERIFY(!k->isEnabled());
    choose(w, "sinif-listesi-libreoffice.ods", "Metin Numara");
    click(w, "OsenXPButton6");
    Sheet *scores = child<Sheet>(k, "GridCevaplar");
    // Metin Numara has 8 rows, so 9 rows here. Column 2 takes the student number as text, and
    // column 4 must not be empty.
    QCOMPARE(scores->rows(), 9);
    QCOMPARE(scores->text(1, 2), "01301"); // a text number keeps its leading zero
    QVERIFY(!scores->text(1, 4).isEmpty());
    QVERIFY(k->Datyolu.isEmpty());
    QVERIFY(k->isEnabled());
    delete k;
}

QTEST_MAIN(FrmExcelTestCase)
#include "test_frmexcel.moc"
