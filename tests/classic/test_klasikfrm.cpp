/*
 * Drives the KlasikFrm window as a teacher would, through its buttons, line edits and sheets.
 * Scripted prompts answer the file dialogs and questions and log every message in order. Each test
 * starts from a fresh window opened over the visible main menu, with a fresh temporary folder for
 * input and saved files. Point cells written by command are scored when the cursor leaves them, so
 * the tests move the current cell with setCurrent to make totals, colours and statistics follow.
 */
#include "support/GuiFixture.h"
#include "widgets/SheetView.h"
#include "widgets/Windows.h"
#include "classic/KlasikFrm.h"
#include "core/ExamFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "import/FrmExcel.h"
#include "stats/ScoreChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The background of a point cell above its question's value; the same colour marks 'o' in
// test_classicexam.
const QColor errorColour(255, 192, 192);

// Records what the window shows at the moment a message is shown.
class WatchingPrompts : public ScriptedPrompts
{
public:
    // Empty by default, in which case these prompts behave as ScriptedPrompts alone.
    std::function<void()> onMessage;
    // The hook runs before the scripted answer is taken, so it sees the window at the moment the
    // message appears, before anything the answer leads to.
    Answer message(Icon i, const QString &title, const QString &text, Buttons b) override
    {
        if (onMessage)
            onMessage();
        return ScriptedPrompts::message(i, title, text, b);
    }
};
} // namespace

// The window helpers, and script, frm and menu, come from WindowFixture<KlasikFrm>.
class KlasikFrmTest : public QObject, WindowFixture<KlasikFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTenQuestions();
    void buildButtonRules();
    void equalPointsAndTotal();
    void scoringWarnsAndTotals();
    void rowWithoutNumberOrNameShowsNoTotal();
    void enterAndRowCommands();
    void headerSortAlternates();
    void copyAndDeletePoints();
    void buildingAgainKeepsStudents();
    void pointValuesFileRoundTrip();
    void pointValuesReadingStops_data();
    void pointValuesReadingStops();
    void classFileSetsTheQuestionColumns();
    void classFileSaveAndAutoSave();
    void newClassClearsTheStudents();
    void interpretationFollowsEveryMove();
    void opensFromTheMainMenuButton();
    void questionCountToldWhenLeft_data();
    void questionCountToldWhenLeft();
    void numberFieldsTakeNumbersOnly_data();
    void numberFieldsTakeNumbersOnly();
    void decimalPointIsTheUsers();
    void tooManyPointsRefusedAndNamedBeforeUse();
    void reliabilityBesideTheStatistics();
    void importRefreshesTheStatistics();
    void newRowTakesTheKeyboard();
    void enterInPointValuesGoesDown();
    void cancelledSavesAreNoError();
    void closingAsksBeforeLosingWork_data();
    void closingAsksBeforeLosingWork();
    void replacingTheClassAsksFirst_data();
    void replacingTheClassAsksFirst();
    void fitsASmallScreen();

private:
    Sheet *scores() { return get<Sheet>("GridCevaplar"); }
    Sheet *values() { return get<Sheet>("GridKazanımlar"); }
    QString total() { return get<QLineEdit>("TxtToplamPuan")->text(); }
    void student(int row, const QString &no, const QString &name, const QStringList &points);
    QString write(const QString &name, const QByteArray &bytes);
    QByteArray bytesOf(const QString &path);

    // Made in init and deleted in cleanup, so no file outlives a test row.
    QTemporaryDir *dir = nullptr;
};

// The menu is shown first so the tests can see the window hide it and see it come back when the
// window closes.
void KlasikFrmTest::init()
{
    startGui();
    dir = new QTemporaryDir;
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void KlasikFrmTest::cleanup()
{
    stopGui();
    delete dir;
}

// Writes a student row by command, adding rows when the sheet is too short. The row number goes in
// column 0, the student's number in column 2, the name in column 4 and the points from column 6
// on. Columns 1, 3 and 5 are left as they were, and nothing is scored until a cell is left.
void KlasikFrmTest::student(int row, const QString &no, const QString &name,
                            const QStringList &points)
{
    if (scores()->rows() <= row)
        scores()->setRows(row + 1);
    scores()->setText(row, 0, QString::number(row));
    scores()->setText(row, 2, no);
    scores()->setText(row, 4, name);
    for (int q = 0; q < points.size(); ++q)
        scores()->setText(row, 6 + q, points[q]);
}

// Overwrites a file of the same name in the current folder; a file that cannot be opened stops the
// run.
QString KlasikFrmTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write");
    f.write(bytes);
    return path;
}

// A missing or unreadable file gives empty bytes, so a comparison fails instead of the run
// stopping.
QByteArray KlasikFrmTest::bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void KlasikFrmTest::opensWithTenQuestions()
{
    QCOMPARE(frm->windowTitle(), "KLASİK SINAV ANALİZİ");
    QVERIFY(!menu->isVisible());
    // A fresh window has 10 questions: the point-values sheet has a header and 10 rows, and the
    // score sheet has 6 student columns plus 10 question columns.
    QCOMPARE(values()->rows(), 11);
    QCOMPARE(values()->text(10, 0), "10");
    QCOMPARE(values()->text(0, 2), "KAZANIMLAR");
    QCOMPARE(scores()->cols(), 16);
    QCOMPARE(scores()->rows(), 1);
    QCOMPARE(scores()->fixedCols(), 2);
    QCOMPARE(scores()->text(0, 4), "ADI SOYADI");
    QVERIFY(scores()->colWidth(4) > 1600); // thirty letters of a name (see test_examwindows)
    QCOMPARE(scores()->text(0, 15), "10");
    // Column 5 offers only these four choices.
    QCOMPARE(scores()->comboList(5), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(total(), "0");
    QVERIFY(!get<QPushButton>("BtnTabloOlustur")->isEnabled());
    QVERIFY(get<QPushButton>("BtnEsitPuanDegeri")->isEnabled());
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "10");
    QCOMPARE(get<QLineEdit>("TxtEFpuan")->text(), "100");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(3, 2), "Standart Sapma :");
    QCOMPARE(get<Sheet>("GridPuanlar")->text(0, 1), "ADET");
    QCOMPARE(get<QLabel>("Label7")->text(), "Çarpıklık Değeri :");
    QVERIFY(script->log().isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(frm->findChild<QPushButton *>(QString("BtnRaporlar%1").arg(i)));
    // Nothing was changed, so closing asks nothing and the menu comes back.
    QVERIFY(frm->close());
    QVERIFY(menu->isVisible());
}

void KlasikFrmTest::buildButtonRules()
{
    auto *build = get<QPushButton>("BtnTabloOlustur");
    auto *equal = get<QPushButton>("BtnEsitPuanDegeri");
    get<QLineEdit>("CBoxSinif")->setText("9A");
    // The class alone does not enable building; the lesson field must have text too.
    QVERIFY(!build->isEnabled());
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    QVERIFY(build->isEnabled());
    get<QLineEdit>("CBoxDers")->clear();
    QVERIFY(!build->isEnabled());
    // The question count rule: empty disables quietly, zero or text asks.
    get<QLineEdit>("TxtSoruSayisi")->clear();
    QVERIFY(!equal->isEnabled());
    QVERIFY(script->log().isEmpty());
    get<QLineEdit>("TxtSoruSayisi")->setText("0");
    QVERIFY(script->log().isEmpty()); // told when the field is left, below
    // SoruSayısı follows the text at once, zero included, before anything is told.
    QCOMPARE(frm->SoruSayısı, 0);
    QVERIFY(!equal->isEnabled());
    QTest::keyClick(get<QLineEdit>("TxtSoruSayisi"), Qt::Key_Return);
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).title, "SORU SAYISINI GİRİNİZ.");
    get<QLineEdit>("TxtSoruSayisi")->setText("5");
    QVERIFY(equal->isEnabled() && build->isEnabled());
    // "Tablo Oluştur" with no count asks instead of building.
    frm->SoruSayısı = 0;
    // With SoruSayısı set directly to 0, TabloOluştur asks instead of building, and the
    // point-values sheet keeps its 11 rows.
    frm->TabloOluştur();
    QCOMPARE(script->log().last().text, "Soru sayısını giriniz.");
    QCOMPARE(values()->rows(), 11);
}

void KlasikFrmTest::equalPointsAndTotal()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    // The equal share is cut, not rounded: 100 / 3 gives 33 on each question and a total of 99.
    get<QPushButton>("BtnEsitPuanDegeri")->click();
    QCOMPARE(values()->text(1, 1), "33");
    QCOMPARE(values()->text(3, 1), "33");
    QCOMPARE(total(), "99");
    // Changing the count without building writes over the rows the sheet has.
    get<QLineEdit>("TxtSoruSayisi")->setText("1");
    // With the count at 1 the share is 100, and it is written into all three rows still in the
    // sheet: 3 × 100 = 300.
    get<QPushButton>("BtnEsitPuanDegeri")->click();
    QCOMPARE(values()->text(2, 1), "100");
    QCOMPARE(total(), "300");
    // "Temizle" leaves the total until a cell is left.
    values()->setText(1, 2, "Kesirler");
    get<QPushButton>("BtnTemizle")->click();
    QCOMPARE(values()->text(1, 1), "");
    QCOMPARE(values()->text(1, 2), "");
    QCOMPARE(values()->text(1, 0), "1");
    QCOMPARE(total(), "300");
    // Two values of 2,5 add up with rounding after each step, 2 and then 4, once the cursor moves.
    values()->setText(1, 1, "2,5");
    values()->setText(2, 1, "2,5");
    values()->setCurrent(2, 2);
    QCOMPARE(total(), "4");
}

void KlasikFrmTest::scoringWarnsAndTotals()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    values()->setText(1, 1, "10");
    values()->setText(2, 1, "10");
    // Question 3 has no value: anything goes.
    student(1, "101", "Ali Can", {"8", "12", "40"});
    student(2, "102", "Ayşe Kaya", {"5", "5", "5"});
    // Question 2 is worth 10, so Ali's 12 is over it, while question 3 has no value. Moving to row
    // 2 leaves row 1 and scores it: 8 + 12 + 40 = 60.
    scores()->setCurrent(1, 7);
    scores()->setCurrent(2, 7);
    QCOMPARE(scores()->text(1, 1), "60"); // the 12 counts
    // Written by a command, not typed: no message, but the cell is marked.
    QVERIFY(script->log().isEmpty());
    QCOMPARE(scores()->background(1, 7), errorColour);
    QCOMPARE(scores()->background(1, 8), QColor()); // no value, never left: as it was
    // Ayşe's third point is emptied, and leaving the row gives 5 + 5 = 10.
    scores()->setText(2, 8, "");
    scores()->setCurrent(1, 6);
    QCOMPARE(scores()->text(2, 1), "10");
    // Within its value the cell turns (192, 255, 192); the emptied cell, once left, turns (255,
    // 224, 192).
    QCOMPARE(scores()->background(2, 7), QColor(192, 255, 192));
    scores()->setCurrent(2, 8);
    scores()->setCurrent(1, 6);
    QCOMPARE(scores()->background(2, 8), QColor(255, 224, 192));
    // Statistics follow: two students, 60 and 10.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "2");
    // Two students with 60 and 10: the mean, (60 + 10) / 2 = 35, shows as 35,00 in row 0, column
    // 3.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 3), "35,00");
    QCOMPARE(get<ScoreChart>("MSChart1")->data().size(), 2);
}

void KlasikFrmTest::rowWithoutNumberOrNameShowsNoTotal()
{
    student(1, "101", "", {"10"});
    student(2, "", "Veli", {"10"});
    student(3, "103", "Can", {"10"});
    // Each row's point cell is made current, then a cell on another row, so every row is left and
    // scored.
    for (int r = 1; r <= 3; ++r) {
        scores()->setCurrent(r, 6);
        scores()->setCurrent(r == 3 ? 1 : 3, 2);
    }
    // Row 1 has a number but no name, and row 2 a name but no number, so neither shows a total or
    // counts.
    QCOMPARE(scores()->text(1, 1), "");
    QCOMPARE(scores()->text(2, 1), "");
    QCOMPARE(scores()->text(3, 1), "10");
    // Only a row that shows a total counts: the statistics never take a blank total for 0.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "1");
}

void KlasikFrmTest::enterAndRowCommands()
{
    // Each added row is numbered and becomes current on its number column.
    get<QPushButton>("BtnSatırEkle")->click();
    get<QPushButton>("BtnSatırEkle")->click();
    QCOMPARE(scores()->rows(), 3);
    QCOMPARE(scores()->text(2, 0), "2");
    QCOMPARE(scores()->row(), 2);
    QCOMPARE(scores()->col(), 2);
    auto *view = get<SheetView>("GridCevaplarView");
    view->setFocus();
    // Column 15 is question 10, the last; Return there moves to question 1 of the next row.
    scores()->setCurrent(1, 15);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(scores()->row(), 2);
    QCOMPARE(scores()->col(), 6);
    QTest::keyClick(view->focusWidget(), Qt::Key_Escape);
    scores()->setCurrent(2, 15);
    QTest::keyClick(view, Qt::Key_Return); // last cell of the last row: back to question 1
    // Return on the last cell of the last row adds no row.
    QCOMPARE(scores()->rows(), 3);
    QCOMPARE(scores()->row(), 2);
    QCOMPARE(scores()->col(), 6);

    // Deleting: a row with a name asks; the only row leaves an empty one numbered 1.
    scores()->setText(1, 4, "Ali");
    scores()->setRow(1);
    // The row has a name, so deleting asks first; the queued Yes lets it go, and the rows are
    // numbered again.
    script->queueAnswer(Answer::Yes);
    get<QPushButton>("BtnSatırSil")->click();
    QCOMPARE(script->log().last().text, "1. satır silinecek. Emin misiniz?");
    QCOMPARE(scores()->rows(), 2);
    QCOMPARE(scores()->text(1, 0), "1");
    // The one row left has no name, so deleting asks nothing and the sheet keeps a single empty
    // row numbered 1.
    scores()->setRow(1);
    get<QPushButton>("BtnSatırSil")->click();
    QCOMPARE(scores()->rows(), 2);
    QCOMPARE(scores()->text(1, 0), "1");
    QCOMPARE(scores()->text(1, 4), "");
    scores()->setRow(0); // after a header sort: nothing goes
    get<QPushButton>("BtnSatırSil")->click();
    QCOMPARE(scores()->rows(), 2);
    QCOMPARE(scores()->text(0, 4), "ADI SOYADI");
}

void KlasikFrmTest::headerSortAlternates()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("1");
    frm->GridleriHazırla();
    student(1, "1", "Zeynep", {"40"});
    student(2, "2", "Ali", {"90"});
    student(3, "3", "Mert", {"70"});
    for (int r = 1; r <= 3; ++r) {
        scores()->setCurrent(r, 6);
        scores()->setCurrent(r == 3 ? 1 : 3, 2);
    }
    auto *view = get<SheetView>("GridCevaplarView");
    // Row 0 of the sheet is its header. With fixed columns it may lie in either pane of the view,
    // so paneFor finds the pane and the click goes to the cell's centre in that pane's viewport.
    auto clickHeader = [&](int col) {
        QTableView *pane = view->paneFor(scores()->index(0, col));
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                          pane->visualRect(scores()->index(0, col)).center());
    };
    // Sorting by the total column puts the highest first (90, 70, 40), makes that header bold and
    // leaves the current row on the header.
    clickHeader(1);
    QCOMPARE(scores()->text(1, 1), "90");
    QCOMPARE(scores()->text(3, 1), "40");
    QVERIFY(scores()->isBold(0, 1));
    QCOMPARE(scores()->row(), 0);
    // Sorting by the name column gives Ali, Mert, Zeynep and takes the bold off the total header.
    clickHeader(4);
    QCOMPARE(scores()->text(1, 4), "Ali");
    QCOMPARE(scores()->text(3, 4), "Zeynep");
    QVERIFY(!scores()->isBold(0, 1));
}

void KlasikFrmTest::copyAndDeletePoints()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    values()->setText(1, 1, "20");
    values()->setText(2, 1, "30");
    values()->setText(3, 1, "50");
    student(1, "1", "Ali", {"1", "1", "1"});
    student(2, "2", "Can", {});
    scores()->setCurrent(1, 2);
    // The point values 20, 30 and 50 are copied into the current student's question cells.
    get<QPushButton>("BtnPuanKopyala")->click();
    QCOMPARE(scores()->text(1, 6), "20");
    QCOMPARE(scores()->text(1, 8), "50");
    scores()->setCurrent(2, 2);
    // Leaving row 1 scores the copied points: 100.
    QCOMPARE(scores()->text(1, 1), "100");
    scores()->setCurrent(1, 2);
    // Emptying the points puts the cursor on question 1 and colours the emptied cells as empty.
    get<QPushButton>("BtnPuanlarıSil")->click();
    QCOMPARE(scores()->text(1, 6), "");
    QCOMPARE(scores()->text(1, 8), "");
    QCOMPARE(scores()->col(), 6);
    QCOMPARE(scores()->background(1, 7), QColor(255, 224, 192));

    // More point values than question columns: what fits is copied.
    scores()->setCols(7);
    scores()->setCurrent(1, 2);
    // Only one question column remains; the copy fills it and adds no column.
    get<QPushButton>("BtnPuanKopyala")->click();
    QCOMPARE(scores()->cols(), 7);
    QCOMPARE(scores()->text(1, 6), "20");
    // Never over the header row.
    scores()->setRow(0);
    // From the header row nothing is copied, and the header keeps "1".
    get<QPushButton>("BtnPuanKopyala")->click();
    QCOMPARE(scores()->text(0, 6), "1");
}

void KlasikFrmTest::buildingAgainKeepsStudents()
{
    for (int r = 1; r <= 5; ++r)
        student(r, QString::number(r), "Öğrenci", {"5", "6"});
    scores()->setText(3, 5, "B");
    get<QLineEdit>("TxtSoruSayisi")->setText("4");
    // Rebuilding with 4 questions keeps the five students, their numbers and their column 5 text,
    // but empties every point: 6 rows and 6 + 4 = 10 columns.
    frm->GridleriHazırla();
    QCOMPARE(scores()->rows(), 6);
    QCOMPARE(scores()->cols(), 10);
    QCOMPARE(scores()->text(3, 5), "B");
    QCOMPARE(scores()->text(3, 2), "3");
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(scores()->text(r, 6), "");
    QCOMPARE(scores()->row(), 5);
    QCOMPARE(scores()->col(), 3);
}

void KlasikFrmTest::pointValuesFileRoundTrip()
{
    const QList<QPair<const char *, QString>> header{
        {"TxtOkulAdı", "Atatürk Lisesi"}, {"TxtOgretimYili", "2026-2027"}, {"TxtDönem", "1"},
        {"TxtSinavAdi", "2*. Yazılı"},    {"CBoxSinif", "9A"},             {"CBoxDers", "Fizik"},
        {"TxtÖgretmen", "AYŞE"}};
    // The exam name holds a star, one outcome holds a comma and another holds straight quotes, and
    // the file has to carry each of them.
    for (const auto &[name, text] : header)
        get<QLineEdit>(name)->setText(text);
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    const QStringList v{"20", "30", "50"}, o{"Kesirler, ondalıklar", "", "Hız \"ve\" ivme"};
    for (int i = 0; i < 3; ++i) {
        values()->setText(i + 1, 1, v[i]);
        values()->setText(i + 1, 2, o[i]);
    }
    const QString path = dir->filePath("9A - Fizik puan değerleri.kls1");
    script->queueFile(path);
    // The save dialog comes first, titled KAYDET and offering a name made from the class and
    // lesson fields.
    get<QPushButton>("BtnKaydetPuanDegerleri")->click();
    QCOMPARE(script->log().at(0).title, "KAYDET");
    QCOMPARE(script->log().at(0).text, "9A - Fizik puan değerleri");
    QCOMPARE(script->log().last().title, "BİLGİ"); // told once that the quotes were replaced
    const QByteArray bytes = bytesOf(path);
    // Each line is quoted and ends with CR LF; the outcomes keep their comma, and their quotes
    // come out replaced.
    QVERIFY(bytes.startsWith("\"Atat\xfcrk Lisesi\"\r\n\"2026-2027\"\r\n"));
    QVERIFY(bytes.endsWith("\"20*Kesirler, ondal\xfdklar*\"\r\n\"30**\"\r\n\"50*H\xfdz \x94ve\x94 ivme*\"\r\n"));

    // Students' points are emptied when point values are opened; the students stay.
    student(1, "1", "Ali", {"9", "9", "9"});
    get<QLineEdit>("TxtOkulAdı")->clear();
    for (int i = 1; i <= 3; ++i)
        values()->setText(i, 1, "");
    script->queueFile(path);
    // Opening the file keeps the student written above but empties his points.
    get<QPushButton>("BtnAçPuanDegerleri")->click();
    QCOMPARE(get<QLineEdit>("TxtOkulAdı")->text(), "Atatürk Lisesi");
    QCOMPARE(get<QLineEdit>("TxtSinavAdi")->text(), "2*. Yazılı"); // a header is never split
    QCOMPARE(values()->text(1, 2), "Kesirler, ondalıklar");
    QCOMPARE(values()->text(3, 2), "Hız ”ve” ivme");
    QCOMPARE(values()->text(2, 1), "30");
    // The total is recomputed from the values read: 20 + 30 + 50 = 100.
    QCOMPARE(total(), "100");
    QCOMPARE(scores()->text(1, 4), "Ali");
    QCOMPARE(scores()->text(1, 6), "");
    // Saved again, byte for byte the same.
    const QString again = dir->filePath("again.kls1");
    script->queueFile(again);
    get<QPushButton>("BtnKaydetPuanDegerleri")->click();
    // Reading and saving again changes no byte, because the replaced quotes stay as they are.
    QCOMPARE(bytesOf(again), bytes);
}

void KlasikFrmTest::pointValuesReadingStops_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastValue");
    QTest::addColumn<QString>("maximum");
    const QByteArray head = "\"O\"\r\n\"Y\"\r\n\"D\"\r\n\"S\"\r\n\"9A\"\r\n\"F\"\r\n\"T\"\r\n";
    // The count is 2, so the third question line is never read: two question rows under the
    // header, the last holding 2. The maximum 80 comes from the file.
    QTest::newRow("more lines than questions")
        << head + "\"2\"\r\n\"80\"\r\n\"40\"\r\n\"1*a*\"\r\n\"2*b*\"\r\n\"3*c*\"\r\n" << 3 << "2"
        << "80";
    // The first question line has three cells, so reading stops there. The sheet still has two
    // question rows, and question 2 stays empty.
    QTest::newRow("three cells stop the reading")
        << head + "\"2\"\r\n\"80\"\r\n\"40\"\r\n\"1*a*x*\"\r\n\"2*b*\"\r\n" << 3 << "" << "80";
    // With a count of 0 the sheet keeps only its header row, so the last row's column 1 is the
    // header text. Reading stops before the maximum, which stays at 100.
    QTest::newRow("no questions: stops after the count")
        << head + "\"0\"\r\n\"80\"\r\n\"40\"\r\n" << 1 << "PUAN DEĞERİ" << "100";
}

void KlasikFrmTest::pointValuesReadingStops()
{
    QFETCH(QByteArray, file);
    script->queueFile(write("p.kls1", file));
    get<QPushButton>("BtnAçPuanDegerleri")->click();
    QTEST(values()->rows(), "rows");
    QTEST(values()->text(values()->rows() - 1, 1), "lastValue");
    QTEST(get<QLineEdit>("TxtEFpuan")->text(), "maximum");
}

void KlasikFrmTest::classFileSetsTheQuestionColumns()
{
    // Lines of four, two and four points, with stored totals of 12, 8 and empty.
    const QString path = write("9A-Fizik klasik.kls2",
                               "\"1*12*101*9A*Ali Can*A*3*4*5*0*\"\r\n"
                               "\"2*8*102*9A*Ay\xfe" "e*B*1*2*\"\r\n" // Windows-1254
                               "\"3**103*9A*Can*A*2*2*2*2*\"\r\n");
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    script->queueFile(path);
    get<QPushButton>("BtnÖgrCevapAç")->click();
    QCOMPARE(scores()->rows(), 4);
    // The lines carry at most four points, and the sheet gets four question columns, 6 + 4 = 10,
    // with SoruSayısı at 4.
    QCOMPARE(scores()->cols(), 10);
    QCOMPARE(scores()->text(0, 9), "4");
    QCOMPARE(frm->SoruSayısı, 4);
    QCOMPARE(frm->Datyolu, path);
    // Opening a class file unticks auto-save.
    QVERIFY(!get<QCheckBox>("CBotoKayıt")->isChecked());
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "10"); // untouched
    QCOMPARE(scores()->text(2, 4), "Ayşe");
    // Every row read is scored: the file's own PUAN is never trusted.
    QCOMPARE(scores()->text(1, 1), "12");
    // The totals are recomputed from the points: 1 + 2 = 3 against the stored 8, and 2 + 2 + 2 + 2
    // = 8 against an empty stored total.
    QCOMPARE(scores()->text(2, 1), "3");
    QCOMPARE(scores()->text(3, 1), "8");
}

void KlasikFrmTest::classFileSaveAndAutoSave()
{
    get<QLineEdit>("CBoxSinif")->setText("9A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    frm->GridleriHazırla();
    student(1, "101", "Ali", {"5", ""});
    const QString existing = write("eski.kls2", "eski");
    // The chosen file already exists. After the refusal and the cancelled second dialog, nothing
    // is written and no path is kept.
    script->queueFile(existing);
    script->queueAnswer(Answer::No); // keep it: the dialog comes again
    script->queueFile(std::nullopt);
    get<QPushButton>("BtnKaydet")->click();
    // The offered name is built from the class and lesson fields.
    QCOMPARE(script->log().at(0).text, "9A-Fizik klasik");
    QVERIFY(frm->Datyolu.isEmpty());
    QCOMPARE(bytesOf(existing), QByteArray("eski"));

    const QString path = dir->filePath("9A-Fizik klasik.kls2");
    script->queueFile(path);
    get<QPushButton>("BtnKaydet")->click();
    // The saved line holds row 1, total 5, number 101, an empty class, Ali, an empty column 5,
    // then 5 and an empty point; student() never writes columns 3 and 5.
    QCOMPARE(frm->Datyolu, path);
    QCOMPARE(script->log().last().text,
             QString("Veriler; \r%1\r... Adıyla Dosyaya Kaydedildi. ...").arg(path));
    // The file carries the total the student's points add up to.
    QCOMPARE(bytesOf(path), QByteArray("\"1*5*101**Ali**5**\"\r\n"));
    // With auto-save ticked, leaving a cell rewrites the class file.
    get<QCheckBox>("CBotoKayıt")->setChecked(true);
    // The 7 is written by command and then left, and auto-save rewrites the file with a total of 5
    // + 7 = 12.
    scores()->setText(1, 7, "7");
    scores()->setCurrent(1, 7);
    scores()->setCurrent(1, 6);
    QCOMPARE(bytesOf(path), QByteArray("\"1*12*101**Ali**5*7*\"\r\n"));
}

void KlasikFrmTest::newClassClearsTheStudents()
{
    // Two different scores: a deviation, so the skewness labels are written.
    student(1, "101", "Ali", {"50"});
    student(2, "102", "Can", {"20"});
    scores()->setCurrent(1, 6);
    scores()->setCurrent(2, 6);
    scores()->setCurrent(1, 6);
    // A path is set by hand so the test can see BtnYeni clear it.
    frm->Datyolu = "x.kls2";
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "2");
    QVERIFY(!get<QLabel>("Label13")->text().isEmpty());
    QVERIFY(!get<QLabel>("Label16")->text().isEmpty());
    QVERIFY(!frm->açıklama().isEmpty());
    // Yes answers the confirmation BtnYeni asks for.
    script->queueAnswer(Answer::Yes);
    get<QPushButton>("BtnYeni")->click();
    QCOMPARE(script->log().last().text, "Tablo verileri Yeniden giriş için temizlenecek. EMİN MİSİNİZ?");
    QCOMPARE(scores()->rows(), 1);
    // The score sheet goes back to 10 questions: 6 + 10 = 16 columns.
    QCOMPARE(scores()->cols(), 16);
    // The new class has no student yet; the other values are empty.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "0");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 3), "");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(3, 3), "");
    QCOMPARE(get<QLabel>("Label13")->text(), "");
    QCOMPARE(get<QLabel>("Label16")->text(), "");
    QVERIFY(frm->açıklama().isEmpty());
    QVERIFY(frm->Datyolu.isEmpty());
    QCOMPARE(values()->rows(), 11); // the point values stay
    // The first student of the new class is counted as soon as the cursor moves.
    get<QPushButton>("BtnSatırEkle")->click();
    // An added row with no number or name does not count.
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "0");
    student(1, "201", "Deniz", {"40"});
    scores()->setCurrent(1, 6);
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "1");
}

void KlasikFrmTest::interpretationFollowsEveryMove()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("1");
    frm->GridleriHazırla();
    student(1, "1", "A", {"40"});
    student(2, "2", "B", {"60"});
    student(3, "3", "C", {"70"});
    student(4, "4", "D", {"90"});
    // Four students on one question, with 40, 60, 70 and 90, each scored as its row is left. With
    // one question, the interpretation's last sentence says reliability cannot be computed.
    for (int r = 1; r <= 4; ++r) {
        scores()->setCurrent(r, 6);
        scores()->setCurrent(r == 4 ? 1 : 4, 2);
    }
    QCOMPARE(get<QLabel>("Label16")->text(), "SINAV KOLAY");
    QCOMPARE(frm->açıklama(),
             "\r\nSınavın Çarpıklık Değerine (Zorluk Derecesine) göre; Sınav Kolaydır. Sınav öğrenci "
             "seviyesinin altındadır yada beklenen davranışlar çok iyi kazanılmıştır.\r\n\r\n"
             "Dizi genişliği beklenen değerdedir ve öğrenciler arasında seviye farkı yoktur."
             "\r\n\r\nStandart Sapma büyüktür."
             "\r\n\r\nSınavın güvenirliği (Cronbach alfa) hesaplanamadı: en az iki soru olmalı.");
}

void KlasikFrmTest::opensFromTheMainMenuButton()
{
    // The classic window can be opened again after closing, starting afresh.
    get<QLineEdit>("TxtSinavAdi")->setText("1. Yazılı");
    // The window is closed and deleted, and newWindow builds another; nothing typed into the first
    // comes back.
    QVERIFY(frm->close());
    delete frm;
    newWindow();
    QCOMPARE(get<QLineEdit>("TxtSoruSayisi")->text(), "10");
    QCOMPARE(scores()->rows(), 1);
}

void KlasikFrmTest::questionCountToldWhenLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told"); // empty: nothing
    QTest::newRow("far too many") << "99999999999" << "Soru sayısı en fazla 1000 olabilir.";
    QTest::newRow("one too many") << "1001" << "Soru sayısı en fazla 1000 olabilir.";
    QTest::newRow("zero") << "0" << "Lütfen soru sayısını giriniz. ";
    QTest::newRow("emptied") << "" << "Lütfen soru sayısını giriniz. ";
    QTest::newRow("a count") << "12" << "";
}

void KlasikFrmTest::questionCountToldWhenLeft()
{
    // Typed key by key, nothing is told; leaving the field tells what is wrong, once.
    QFETCH(QString, typed);
    QFETCH(QString, told);
    auto *count = get<QLineEdit>("TxtSoruSayisi");
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Backspace);
    // The field is typed key by key and shows everything typed, all 11 digits included.
    QTest::keyClicks(count, typed);
    QCOMPARE(count->text(), typed);
    QVERIFY(script->log().isEmpty());
    // Return leaves the field, which is when the count is checked.
    QTest::keyClick(count, Qt::Key_Return);
    if (told.isEmpty()) {
        QVERIFY(script->log().isEmpty());
        // A good count becomes SoruSayısı without any message.
        QCOMPARE(frm->SoruSayısı, typed.toInt());
        return;
    }
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Error);
    QCOMPARE(script->log().at(0).text, told);
    QTest::keyClick(count, Qt::Key_Return); // the same text left again: not told again
    QCOMPARE(script->log().size(), 1);
    // Used anyway: the sheets stay as they were.
    auto *build = get<QPushButton>("BtnTabloOlustur");
    get<QLineEdit>("CBoxSinif")->setText("9A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    // Building with the bad count gives a second message beginning "Soru sayısı" and leaves both
    // sheets at their 10-question size.
    build->click();
    QCOMPARE(script->log().size(), 2);
    QCOMPARE(script->log().at(1).text.startsWith("Soru sayısı"), true);
    QCOMPARE(values()->rows(), 11);
    QCOMPARE(scores()->cols(), 16);
}

void KlasikFrmTest::numberFieldsTakeNumbersOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Characters a field does not take are dropped as they are typed. The pass mark and the
    // maximum take one decimal comma, so "7,5,2" becomes "7,52". The count takes digits only, so
    // "1,5" becomes "15" and "-3" becomes "3".
    QTest::newRow("pass mark in words") << "TxtBSiniri" << "elli" << "";
    QTest::newRow("pass mark with decimals") << "TxtBSiniri" << "72,5" << "72,5";
    QTest::newRow("one decimal comma only") << "TxtBSiniri" << "7,5,2" << "7,52";
    QTest::newRow("maximum with a letter") << "TxtEFpuan" << "1o0" << "10";
    QTest::newRow("maximum with decimals") << "TxtEFpuan" << "99,5" << "99,5";
    QTest::newRow("count has no decimals") << "TxtSoruSayisi" << "1,5" << "15";
    QTest::newRow("count has no sign") << "TxtSoruSayisi" << "-3" << "3";
}

void KlasikFrmTest::numberFieldsTakeNumbersOnly()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    // The field is found by its object name, and keyClicks types each character.
    auto *e = get<QLineEdit>(field.toUtf8().constData());
    e->clear();
    QTest::keyClicks(e, typed);
    QTEST(e->text(), "shown");
}

void KlasikFrmTest::decimalPointIsTheUsers()
{
    // Under an English number format the decimal point is ".", and "," is no number.
    delete frm;
    // The window is deleted first and built again after the default locale changes, so its fields
    // use the English number format: commas are dropped and "72,5.5" becomes "725.5".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    newWindow();
    auto *pass = get<QLineEdit>("TxtBSiniri");
    pass->clear();
    QTest::keyClicks(pass, "72,5.5");
    QCOMPARE(pass->text(), "725.5");
}

void KlasikFrmTest::tooManyPointsRefusedAndNamedBeforeUse()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    values()->setText(1, 1, "10");
    values()->setText(2, 1, "10");
    student(1, "101", "Ali", {"8", "6", "5"});
    student(2, "102", "Can", {"9", "9", "9"});
    scores()->setCurrent(1, 7);
    // Typed into the cell: refused, the cell keeps what it held, and the message says why
    // once the editor has closed.
    QVERIFY(!scores()->setData(scores()->index(1, 7), "12", Qt::EditRole));
    QCoreApplication::processEvents();
    QCOMPARE(scores()->text(1, 7), "6");
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Error);
    QCOMPARE(script->log().at(0).text, "2. soru PUAN DEĞERİ HATALI: sorunun puan değeri 10, 12 "
                                       "puan verilemez. Hücre eski değerini korudu.");
    // Moving over the row and the class tells nothing more; the total never had the 12.
    for (int c = 8; c < 9; ++c)
        scores()->setCol(c);
    scores()->setCurrent(2, 6);
    QCOMPARE(script->log().size(), 1);
    // The total kept the 6: 8 + 6 + 5 = 19.
    QCOMPARE(scores()->text(1, 1), "19");
    // Within its value it goes in; a question without a value takes anything.
    QVERIFY(scores()->setData(scores()->index(1, 7), "10", Qt::EditRole));
    // Question 3 has no value, so 40 goes in without a message.
    QVERIFY(scores()->setData(scores()->index(1, 8), "40", Qt::EditRole));
    QCoreApplication::processEvents();
    QCOMPARE(script->log().size(), 1);
    // A point value lowered below students' points marks them as it is left; raised, unmarks.
    values()->setCurrent(1, 1);
    // Lowering question 1 to 5 puts both Ali's 8 and Can's 9 over it, and the marks appear once
    // the value cell is left.
    QVERIFY(values()->setData(values()->index(1, 1), "5", Qt::EditRole));
    values()->setCurrent(2, 1);
    QCOMPARE(scores()->background(1, 6), errorColour);
    QCOMPARE(scores()->background(2, 6), errorColour);
    QCOMPARE(script->log().size(), 1);
    // Raised to 8, the value covers Ali's 8 again, while Can's 9 stays over.
    QVERIFY(values()->setData(values()->index(1, 1), "8", Qt::EditRole));
    values()->setCurrent(1, 1);
    QCOMPARE(scores()->background(1, 6), QColor(192, 255, 192));
    QCOMPARE(scores()->background(2, 6), errorColour);
    // Saving, printing and exporting name the student first and go on only when asked to.
    const QString liste = "Şu öğrencilerin puanları sorunun puan değerinden büyük (kırmızı "
                          "hücreler):\n102 Can: 1. soru 9 (puan değeri 8)\n\nBu puanlarla %1 "
                          "yine de sürsün mü?";
    // %1 in liste is filled with the word each command uses for its action.
    const QList<QPair<const char *, QString>> işler{{"BtnKaydet", "kaydetme"},
                                                    {"BtnSınavıKaydet", "kaydetme"},
                                                    {"BtnRaporlar0", "yazdırma"},
                                                    {"BtnÖğrenciBelgeleri", "yazdırma"},
                                                    {"BtnTabloyaAktar", "aktarma"}};
    // Each of the five commands asks first, naming Can's over-value point; No stops it, and no
    // report window opens.
    for (const auto &[düğme, iş] : işler) {
        script->clear();
        script->queueAnswer(Answer::No);
        get<QPushButton>(düğme)->click();
        QCoreApplication::processEvents();
        QCOMPARE(script->log().size(), 1); // asked, and nothing else happened
        QCOMPARE(script->log().at(0).icon, Icon::Question);
        QCOMPARE(script->log().at(0).text, liste.arg(iş));
    }
    QVERIFY(!shownWindow<QWidget>("rprKlasikAnaliz"));
    // Yes goes on: the save dialog comes.
    script->clear();
    script->queueAnswer(Answer::Yes);
    script->queueFile(std::nullopt);
    // Yes lets the save go on; the cancelled dialog then gives the not-saved message.
    get<QPushButton>("BtnKaydet")->click();
    QCOMPARE(script->log().size(), 3); // the question, the dialog, "not saved"
    QCOMPARE(script->unexpected(), 0);
}

void KlasikFrmTest::reliabilityBesideTheStatistics()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    // Twelve students: three times the four whose alpha is 54/59 (question variances 13, 5, 5,
    // totals' variance 59).
    const QList<QStringList> dört{{"10", "8", "6"}, {"6", "6", "4"}, {"4", "2", "2"}, {"0", "4", "0"}};
    // dört repeats three times. Alpha = 3 / 2 × (1 − (13 + 5 + 5) / 59) = 54 / 59 ≈ 0,915, shown
    // as 0,92. The population variances do not change when the four rows are repeated.
    for (int i = 0; i < 12; ++i)
        student(i + 1, QString::number(100 + i), QString("Öğrenci %1").arg(i), dört[i % 4]);
    scores()->setCurrent(1, 6);
    scores()->setCurrent(2, 6);
    QCOMPARE(get<QLabel>("LabelAlfaBaşlığı")->text(), "Güvenirlik (alfa) :");
    QCOMPARE(get<QLabel>("LabelAlfa")->text(), "0,92");
    const QString cümle = "Sınavın güvenirliği (Cronbach alfa): 0,92. Güvenirlik yüksek: puanlar "
                          "öğrencileri tutarlı biçimde sıralıyor.";
    QVERIFY2(frm->açıklama().endsWith(cümle), qPrintable(frm->açıklama()));
    QVERIFY(!frm->açıklama().contains("güvenilirliği"));
    // The analysis report carries the same alpha label, value and sentence.
    const ReportDocument rapor = RaporÜret(RaporTürü::KlasikAnaliz, frm->raporVerisi());
    QCOMPARE(rapor.text(0, "LabelAlfaBaşlığı"), "Güvenirlik (alfa) :");
    QCOMPARE(rapor.text(0, "LabelAlfa"), "0,92");
    QVERIFY(rapor.text(0, "RTB").endsWith(cümle));
    // Fewer than ten students: no value, and the text says why.
    scores()->setRows(5);
    // Only four students are left, fewer than ten, so no alpha is shown.
    scores()->setCurrent(1, 6);
    scores()->setCurrent(2, 6);
    QCOMPARE(get<QLabel>("LabelAlfa")->text(), "—");
    QVERIFY(frm->açıklama().endsWith("Sınavın güvenirliği (Cronbach alfa) hesaplanamadı: en az 10 "
                                     "öğrenci olmalı."));
}

void KlasikFrmTest::importRefreshesTheStatistics()
{
    student(1, "1", "Eski", {"50"});
    student(2, "2", "Eski", {"70"});
    scores()->setCurrent(1, 6);
    scores()->setCurrent(2, 6);
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "2");
    QVERIFY(!get<QLabel>("Label16")->text().isEmpty());
    // What the window shows when the transfer's closing message comes.
    auto *watching = new WatchingPrompts;
    // The watching prompts replace the scripted ones. Every message overwrites countAtMessage, so
    // after the import it holds what the statistics showed at the last message.
    usePrompts(watching);
    QString countAtMessage;
    watching->onMessage = [&] { countAtMessage = get<Sheet>("Gridistatistik")->text(0, 1); };
    get<QPushButton>("BtnExcell")->click();
    FrmExcel *w = shownWindow<FrmExcel>("FrmExcelKlasik");
    QVERIFY(w);
    click(w, "ileriButon");
    script->queueFile(QStringLiteral(PUSULA_TEST_DATA "/import/sinif-listesi-libreoffice.ods"));
    // The class list is queued before the click that opens the file dialog.
    click(w, "OsenXPButton3");
    auto *list = child<QListWidget>(w, "List1");
    list->setCurrentItem(list->findItems("Metin Numara", Qt::MatchExactly).value(0));
    click(w, "ileriButon");
    click(w, "OsenXPButton4");
    // The two students typed before were never saved: asked whether to save them first (Evet,
    // Hayır, İptal), and Hayır lets them be replaced without a second question.
    script->queueAnswer(Answer::No);
    // No answers the save question; the log's last two entries are that question and the
    // completion message.
    click(w, "OsenXPButton6");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().at(script->log().size() - 2).text,
             "Kaydedilmemiş değişiklikler var. Tablodaki öğrencilerin yerine yenileri gelmeden önce "
             "kaydedilsin mi?");
    QCOMPARE(script->log().last().text, "Aktarma işlemi başarıyla tamamlandı...");
    // A header plus eight imported students.
    QCOMPARE(scores()->rows(), 9);
    // The statistics already showed 8, not the earlier 2, when the completion message appeared.
    QCOMPARE(countAtMessage, "8");
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "8");
    QCOMPARE(get<QLabel>("Label16")->text(), ""); // no points yet: no difficulty of the last class
    // The imported class is not tied to a class file.
    QVERIFY(frm->Datyolu.isEmpty());
}

void KlasikFrmTest::newRowTakesTheKeyboard()
{
    frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm));
    auto *add = get<QPushButton>("BtnSatırEkle");
    add->setFocus();
    // Clicking the button with the mouse must still leave the keyboard on the score view.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(scores()->rows(), 2);
    // What the teacher types next is the new student's number.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus, static_cast<QWidget *>(get<SheetView>("GridCevaplarView")));
    // Keys go one at a time to whatever has the focus, because the first key opens an editor that
    // takes it.
    for (const QChar c : QStringLiteral("205")) // the first key opens the editor
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return commits 205 into the number column.
    QCOMPARE(scores()->text(1, 2), "205");
}

void KlasikFrmTest::enterInPointValuesGoesDown()
{
    frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm));
    auto *view = get<SheetView>("GridKazanımlarView");
    view->setFocus();
    values()->setCurrent(1, 1);
    // In the point-values sheet, Return moves down the same column.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(values()->row(), 2);
    QCOMPARE(values()->col(), 1);
    // Typed values go down the column, one question after another.
    QVERIFY(QApplication::focusWidget());
    for (const QChar c : QStringLiteral("30"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(values()->text(2, 1), "30");
    QCOMPARE(values()->row(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    values()->setCurrent(10, 1); // the last question: stays
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(values()->row(), 10);
}

void KlasikFrmTest::cancelledSavesAreNoError()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("2");
    frm->GridleriHazırla();
    student(1, "101", "Ali", {"5", ""});
    // The auto-save's dialog cancelled: "Otomatik Kayıt" goes off and says why, once.
    auto *auto_ = get<QCheckBox>("CBotoKayıt");
    // Auto-save has no path yet, so leaving a cell opens the save dialog, which is then cancelled.
    auto_->setChecked(true);
    script->queueFile(std::nullopt);
    scores()->setCurrent(1, 6);
    scores()->setCurrent(1, 7);
    // Cancelling turns auto-save off and says so once, in an information message.
    QVERIFY(!auto_->isChecked());
    QCOMPARE(script->log().size(), 2);
    QCOMPARE(script->log().at(0).title, "KAYDET");
    QCOMPARE(script->log().at(1).icon, Icon::Information);
    QVERIFY(script->log().at(1).text.contains("\"Otomatik Kayıt\" kapatıldı"));
    scores()->setCurrent(1, 6);
    scores()->setCurrent(1, 7);
    QCOMPARE(script->log().size(), 2); // no dialog at every cell
    QCOMPARE(script->unexpected(), 0);
    // A cancelled "Kaydet" is told as information, not as an error.
    const QList<QPair<const char *, QString>> saves{{"BtnKaydet", "Sınıf puanları kaydedilmedi."},
                                                    {"BtnKaydetPuanDegerleri",
                                                     "Puan değerleri kaydedilmedi."}};
    // Each cancelled save gives an information message naming what was not saved.
    for (const auto &[button, text] : saves) {
        script->queueFile(std::nullopt);
        get<QPushButton>(button)->click();
        QCOMPARE(script->log().last().icon, Icon::Information);
        QCOMPARE(script->log().last().text, text);
    }
    QVERIFY(frm->Datyolu.isEmpty());
}

void KlasikFrmTest::closingAsksBeforeLosingWork_data()
{
    QTest::addColumn<QString>("change");  // what the teacher did
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("answer");  // Evet / Hayır; "Evet-iptal": Evet, then no file
    QTest::addColumn<bool>("closes");
    // Moving only colours cells and changes no text, so closing asks nothing.
    QTest::newRow("only moved about") << "move" << false << "" << true;
    QTest::newRow("typed a point, Hayır") << "point" << true << "Hayır" << true;
    QTest::newRow("typed a point, Evet") << "point" << true << "Evet" << true;
    // Evet with the file dialog cancelled keeps the window open.
    QTest::newRow("Evet, then the dialog cancelled") << "point" << true << "Evet-iptal" << false;
    QTest::newRow("a student added by a command") << "row" << true << "Hayır" << true;
    QTest::newRow("a point value, Evet") << "value" << true << "Evet" << true;
    QTest::newRow("saved after the change") << "saved" << false << "" << true;
    // A class file opened after a change becomes the saved state.
    QTest::newRow("a class file opened") << "opened" << false << "" << true;
    // Escape and the box's close button answer İptal: the window and the work stay.
    QTest::newRow("typed a point, İptal") << "point" << true << "İptal" << false;
}

void KlasikFrmTest::closingAsksBeforeLosingWork()
{
    QFETCH(QString, change);
    QFETCH(QString, answer);
    // Opening this file first makes its content the saved state every row starts from.
    const QString classFile = write("9A.kls2", "\"1*5*101**Ali**5**\"\r\n");
    script->queueFile(classFile);
    get<QPushButton>("BtnÖgrCevapAç")->click(); // the work as it stands is saved
    script->clear();
    if (change == "move") {
        for (int c = 2; c < scores()->cols(); ++c)
            scores()->setCurrent(1, c); // colours the cells, changes no text
        scores()->setCurrent(1, 2);
        values()->setCurrent(3, 2);
    } else if (change == "point" || change == "saved") {
        scores()->setCurrent(1, 7);
        // A point typed through setData counts as unsaved work.
        QVERIFY(scores()->setData(scores()->index(1, 7), "8", Qt::EditRole));
        scores()->setCurrent(1, 6);
        if (change == "saved") {
            // The opened file is chosen, and Yes lets it be replaced.
            script->queueAnswer(Answer::Yes); // replace the opened file
            script->queueFile(classFile);
            get<QPushButton>("BtnKaydet")->click();
            script->clear();
        }
    } else if (change == "row") {
        get<QPushButton>("BtnSatırEkle")->click();
    } else if (change == "value") {
        QVERIFY(values()->setData(values()->index(1, 1), "20", Qt::EditRole));
    } else if (change == "opened") {
        scores()->setText(1, 7, "9");
        script->queueFile(classFile);
        // No answers the question about the written point, so the file is read over it.
        script->queueAnswer(Answer::No); // the typed point may go: the file comes in
        get<QPushButton>("BtnÖgrCevapAç")->click();
        script->clear();
    }
    const QString saved = dir->filePath("kayit");
    if (answer.startsWith("Evet")) {
        script->queueAnswer(Answer::Yes);
        // "Evet" answers the file dialog with a path without an extension; "Evet-iptal" cancels
        // the dialog.
        script->queueFile(answer == "Evet" ? std::optional<QString>(saved) : std::nullopt);
    } else if (answer == "Hayır") {
        script->queueAnswer(Answer::No);
    } else if (answer == "İptal") {
        script->queueAnswer(Answer::Cancel);
    }
    // Whether the window closed is checked three ways: the result of close(), the window hidden
    // and the menu shown again.
    const bool closed = frm->close();
    QTEST(closed, "closes");
    QTEST(!frm->isVisible(), "closes");
    QTEST(menu->isVisible(), "closes");
    if (answer == "İptal")
        QCOMPARE(scores()->text(1, 7), "8"); // nothing lost
    QFETCH(bool, asks);
    // A question was asked exactly when the first logged message is one.
    QCOMPARE(!script->log().isEmpty() && script->log().at(0).icon == Icon::Question, asks);
    if (asks)
        QCOMPARE(script->log().at(0).text,
                 "Kaydedilmemiş değişiklikler var. Pencere kapanmadan önce kaydedilsin mi?");
    QCOMPARE(script->unexpected(), 0);
    if (answer == "Evet") {
        // The extension is added on saving: .kls1 after a point-value change, .kls2 otherwise.
        const QString written = change == "value" ? saved + ".kls1" : saved + ".kls2";
        QVERIFY2(QFile::exists(written), qPrintable(written));
        // The saved line carries 5 + 8 = 13.
        if (change == "point")
            QCOMPARE(bytesOf(written), QByteArray("\"1*13*101**Ali**5*8*\"\r\n"));
    }
}

void KlasikFrmTest::replacingTheClassAsksFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    // Three answers for each of the two commands that bring in a new class.
    for (const char *command : {"class file", "exam file"}) {
        QTest::addRow("%s, İptal", command) << command << "İptal";
        QTest::addRow("%s, Hayır", command) << command << "Hayır";
        QTest::addRow("%s, Evet", command) << command << "Evet";
    }
}

void KlasikFrmTest::replacingTheClassAsksFirst()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    const QString classFile = write("9A.kls2", "\"1*5*101**Ali**5**\"\r\n");
    script->queueFile(classFile);
    get<QPushButton>("BtnÖgrCevapAç")->click();
    script->clear();
    // A typed 8 leaves unsaved work in the opened class.
    QVERIFY(scores()->setData(scores()->index(1, 7), "8", Qt::EditRole)); // unsaved
    QString gelen;
    if (command == "class file") {
        gelen = write("9B.kls2", "\"1*7*202**Can**4**\"\r\n");
    } else {
        // The exam file holds one student, 202 of class 9B, with two points, written with
        // SınavDosyasıYaz.
        SınavDosyası d;
        d.tür = SınavDosyası::Tür::Klasik;
        d.sınıf = "9B";
        d.puanDeğerleri = {"50", "50"};
        d.öğrenciler = {{"202", "9B", "CAN", "", {"40", "30"}, false}};
        gelen = dir->filePath("9B.pusula");
        QVERIFY(SınavDosyasıYaz(gelen, d, nullptr));
    }
    const QString saved = dir->filePath("kayit");
    // The save question is answered first; only Evet goes on to a file dialog, which gets a path
    // without an extension.
    script->queueAnswer(answer == "İptal" ? Answer::Cancel : answer == "Hayır" ? Answer::No : Answer::Yes);
    if (answer == "Evet")
        script->queueFile(saved);
    if (command == "class file")
        frm->SınıfDosyasınıAç(gelen);
    else
        frm->SınavDosyasınıAç(gelen);
    QCOMPARE(script->log().at(0).icon, Icon::Question);
    QCOMPARE(script->log().at(0).text,
             "Kaydedilmemiş değişiklikler var. Tablodaki öğrencilerin yerine yenileri gelmeden önce "
             "kaydedilsin mi?");
    if (answer == "İptal") {
        QCOMPARE(script->log().size(), 1);
        QCOMPARE(scores()->text(1, 7), "8"); // nothing lost, nothing read
    } else {
        // After Hayır or Evet, the new class's student 202 is in row 1.
        QCOMPARE(scores()->text(1, 2), "202");
    }
    // Only Evet writes the old class, with .kls2 added.
    QCOMPARE(QFile::exists(saved + ".kls2"), answer == "Evet");
    QCOMPARE(script->unexpected(), 0);
}

// The leading :: calls the free function of that name; without it, name lookup would find this
// member first.
void KlasikFrmTest::fitsASmallScreen()
{
    ::fitsASmallScreen(frm, {"BtnKapat", "BtnTabloOlustur", "BtnSatırSil", "BtnRaporlar0"});
}

// QTEST_MAIN builds a QApplication for the window.
QTEST_MAIN(KlasikFrmTest)
#include "test_klasikfrm.moc"
