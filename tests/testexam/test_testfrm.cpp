/*
 * Drives the test-exam analysis window through its widgets, found by object name, with every
 * message box and file dialog going through a recording script: a test queues the replies and file
 * names it will give, then reads the log of prompts (icon, title, text) to check what was asked.
 * init shows the main menu and opens the window before each test, and cleanup tears the GUI down
 * again, so each slot starts from a freshly opened window. The slots cover the starting texts and
 * sheet layouts, the score-per-question field, question-count checks, building and rebuilding the
 * key and answer sheets, typing rules and closing.
 */
#include "support/GuiFixture.h"
#include "widgets/SheetView.h"
#include "widgets/Windows.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

class TestFrmTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithEmptySheetsAndStartingTexts();
    void sheetLayouts();
    void statisticsAndScoreTables();
    void questionCountGivesScorePerQuestion_data();
    void questionCountGivesScorePerQuestion();
    void emptyOrZeroQuestionCountAsks_data();
    void emptyOrZeroQuestionCountAsks();
    void absurdQuestionCountMeetsTheLimit();
    void maximumScoreSetsTheScorePerQuestion();
    void buildingTwentyQuestions();
    void rebuildingSmallerKeepsTheRest();
    void buildButtonNeedsClassAndCourse();
    void teacherFieldIsUpperCasedTheTurkishWay();
    void hugeQuestionCountIsRefused();
    void closingShowsTheMainMenu();
    void closingAsksBeforeUnsavedWorkIsLost_data();
    void closingAsksBeforeUnsavedWorkIsLost();
    void fitsASmallScreen();

private:
    // Looks a sheet up by object name through the fixture.
    Sheet *sheet(const char *name) { return get<Sheet>(name); }
    // The maximum is set before the count, so after this call the per-question field reflects both
    // values.
    void setQuestions(const QString &count, const QString &max = "100");
};

void TestFrmTest::init()
{
    // The menu is shown first because opening the test window hides it, which
    // opensWithEmptySheetsAndStartingTexts checks.
    startGui();
    menu->setWindowIcon(Windows::programIcon());
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void TestFrmTest::cleanup()
{
    stopGui();
}

void TestFrmTest::setQuestions(const QString &count, const QString &max)
{
    get<QLineEdit>("TxtEFpuan")->setText(max);
    get<QLineEdit>("TxtSoruSayisi")->setText(count);
}

void TestFrmTest::opensWithEmptySheetsAndStartingTexts()
{
    QCOMPARE(frm->windowTitle(), "TEST SINAVI ANALİZİ...");
    // The window opens maximized and the main menu is hidden behind it.
    QVERIFY(frm->windowState() & Qt::WindowMaximized);
    QVERIFY(!menu->isVisible());
    // Each sheet has only its header row; the answer sheet has just its nine columns before any
    // question.
    QCOMPARE(sheet("GridCevapAnahtari")->rows(), 1);
    QCOMPARE(sheet("GridCevaplar")->rows(), 1);
    QCOMPARE(sheet("GridCevaplar")->cols(), 9);
    // The build button stays disabled until both class and course are filled in.
    QVERIFY(!get<QPushButton>("BtnGöster")->isEnabled());
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "");
    // The per-question score is computed, not typed: disabled and empty until a count gives one.
    QVERIFY(!get<QLineEdit>("TxtSBpuan")->isEnabled());
    // Every text field starts empty except question count 0, maximum score 100 and 50 in
    // TxtBSiniri.
    const QList<QPair<const char *, QString>> starts{
        {"TxtOkulAdı", ""}, {"TxtOgretimYili", ""}, {"TxtDönem", ""}, {"TxtSinavAdi", ""},
        {"CBoxSinif", ""}, {"CBoxDers", ""}, {"TxtÖgretmen", ""}, {"TxtSoruSayisi", "0"},
        {"TxtEFpuan", "100"}, {"TxtBSiniri", "50"}};
    for (const auto &[name, text] : starts)
        QCOMPARE(get<QLineEdit>(name)->text(), text);
    // The three number fields are right-aligned.
    for (const char *name : {"TxtSoruSayisi", "TxtEFpuan", "TxtBSiniri"})
        QVERIFY(get<QLineEdit>(name)->alignment() & Qt::AlignRight);
    QStringList styles;
    auto *combo = get<QComboBox>("ComboGrafik");
    for (int i = 0; i < combo->count(); ++i)
        styles << combo->itemText(i);
    QCOMPARE(styles, (QStringList{"Çubuk", "Daire", "Çizgi"}));
    QCOMPARE(combo->currentText(), "Çubuk");
    // The progress bar stays hidden until an import runs.
    QVERIFY(!get<QProgressBar>("Bar1")->isVisible());
    QCOMPARE(frm->SoruSayısı, 0);
    // No results or key file is attached yet, so the first save asks for names.
    QVERIFY(frm->CvpYolu.isEmpty() && frm->CvpAnahYolu.isEmpty());
    QVERIFY(script->log().isEmpty()); // opening asks nothing
    QStringList captions;
    // Group boxes are checked by caption, and a missing caption is named in the failure message.
    for (QGroupBox *g : frm->findChildren<QGroupBox *>())
        captions << g->title();
    for (const char *c : {"Sınav Bilgileri", "CEVAPLAR (Cevap Anahtarı)", "İstatiksel Bilgiler",
                             "Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği)", "Puanlar",
                             "ÖĞRENCİLERİN CEVAPLARI"})
        QVERIFY2(captions.contains(QString::fromUtf8(c)), c);
}

void TestFrmTest::sheetLayouts()
{
    // Key sheet: a fixed question-number column, then one column per booklet A to D.
    Sheet *key = sheet("GridCevapAnahtari");
    QCOMPARE(key->cols(), 5);
    QCOMPARE(key->fixedRows(), 1);
    QCOMPARE(key->fixedCols(), 1);
    QCOMPARE(key->rowHeight(0), 480);
    const QStringList keyHeaders{"Soru No", "A Grubu", "B Grubu", "C Grubu", "D Grubu"};
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(key->text(0, c), keyHeaders[c]);
        QCOMPARE(key->alignment(0, c), Sheet::Align::Center);
    }
    QVERIFY(key->isEditable());

    // Answer sheet: five fixed columns (SIRA, D, Y, B, PUAN), then number, class, name and group,
    // with question columns after column 8.
    Sheet *answers = sheet("GridCevaplar");
    QCOMPARE(answers->fixedRows(), 1);
    QCOMPARE(answers->fixedCols(), 5);
    QCOMPARE(answers->rowHeight(0), 480);
    struct Col {
        QString header;
        Sheet::Align align;
        int width;
    };
    const QList<Col> cols{{"SIRA", Sheet::Align::Center, 500}, {"D", Sheet::Align::Center, 350},
                          {"Y", Sheet::Align::Center, 350},    {"B", Sheet::Align::Center, 350},
                          {"PUAN", Sheet::Align::Center, 500}, {"NO", Sheet::Align::Right, 500},
                          {"SINIF", Sheet::Align::Right, 500},
                          {"ADI SOYADI", Sheet::Align::Left, 1200},
                          {"GRUP", Sheet::Align::Left, 600}};
    for (int c = 0; c < 9; ++c) {
        QCOMPARE(answers->text(0, c), cols[c].header);
        QCOMPARE(answers->colAlignment(c), cols[c].align);
        // The name column is wider, for thirty letters (see test_examwindows).
        if (c == 7)
            QVERIFY(answers->colWidth(c) > cols[c].width);
        else
            QCOMPARE(answers->colWidth(c), cols[c].width);
    }
    // The group column is edited through a list of the four booklets.
    QCOMPARE(answers->comboList(8), (QStringList{"A", "B", "C", "D"}));
    QVERIFY(answers->isEditable());
    // Number, name and group stay in sight while question columns scroll.
    QCOMPARE(get<SheetView>("GridCevaplarView")->frozenCols(), 9);
}

void TestFrmTest::statisticsAndScoreTables()
{
    // Statistics sheet: four label and value pairs side by side, without fixed rows or columns.
    Sheet *st = sheet("Gridistatistik");
    QCOMPARE(st->rows(), 4);
    QCOMPARE(st->cols(), 4);
    QCOMPARE(st->fixedRows(), 0);
    QCOMPARE(st->fixedCols(), 0);
    const QStringList left{"Öğrenci Sayısı :", "Başarılı Öğr. Sayısı :", "Başarısız Öğr. Sayısı :",
                           "Başarı Oranı (%):"};
    const QStringList right{"Aritmetik Ortalama :", "Medyan (Ortanca) :",
                            "Ranj (Dizi Genişliği) :", "Standart Sapma :"};
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(st->text(r, 0), left[r]);
        QCOMPARE(st->text(r, 2), right[r]);
        // Value cells start empty until students are scored.
        QCOMPARE(st->text(r, 1), "");
        QCOMPARE(st->text(r, 3), "");
    }
    QCOMPARE(st->colAlignment(0), Sheet::Align::Left);
    QCOMPARE(st->colAlignment(1), Sheet::Align::Center);
    QCOMPARE(st->colWidth(0), 3 * st->colWidth(1));
    QCOMPARE(st->colWidth(2), 3 * st->colWidth(3));
    // Every label fits its column on screen.
    auto *view = get<SheetView>("GridistatistikView");
    for (int r = 0; r < 4; ++r)
        for (int c : {0, 2})
            QVERIFY2(view->fontMetrics().horizontalAdvance(st->text(r, c)) + 6 <=
                         view->columnWidth(c),
                     qPrintable(st->text(r, c)));

    // The score table starts with only its header, score and count.
    Sheet *scores = sheet("GridPuanlar");
    QCOMPARE(scores->rows(), 1);
    QCOMPARE(scores->cols(), 2);
    QCOMPARE(scores->fixedRows(), 1);
    QCOMPARE(scores->text(0, 0), "PUAN");
    QCOMPARE(scores->text(0, 1), "ADET");
    // Both labels stay empty until students are scored.
    QVERIFY(get<QLabel>("Label13")->text().isEmpty());
    QVERIFY(get<QLabel>("Label16")->text().isEmpty());
}

void TestFrmTest::questionCountGivesScorePerQuestion_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("perQuestion");
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // Maximum divided by count with two decimals in the default locale: 100 / 20 = 5,00 in
    // Turkish, 5.00 in English.
    QTest::newRow("20 of 100, tr") << tr << "20" << "100" << "5,00";
    QTest::newRow("20 of 100, en") << en << "20" << "100" << "5.00";
    // 100 / 30 = 3.333… rounds to 3,33.
    QTest::newRow("30 of 100") << tr << "30" << "100" << "3,33";
    // 2000 / 3 = 666.666… rounds to 666,67, with no separator below a thousand.
    QTest::newRow("3 of 2000 groups digits") << tr << "3" << "2000" << "666,67";
    // 5000 / 3 = 1666.67 gets the Turkish thousands separator: 1.666,67.
    QTest::newRow("3 of 5000 groups digits") << tr << "3" << "5000" << "1.666,67";
    // Only the leading number of the count text is used.
    QTest::newRow("leading number of text") << tr << "20 soru" << "100" << "5,00";
    // A maximum that is not a number counts as zero, giving 0,00.
    QTest::newRow("maximum not a number") << tr << "20" << "yüz" << "0,00";
    QTest::newRow("maximum 0") << tr << "20" << "0" << "0,00";
}

void TestFrmTest::questionCountGivesScorePerQuestion()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, count);
    QFETCH(QString, max);
    QFETCH(QString, perQuestion);
    // The default locale formats the per-question score.
    QLocale::setDefault(locale);
    setQuestions(count, max);
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), perQuestion);
    // Recomputing on every change asks nothing, even with a bad maximum.
    QVERIFY(script->log().isEmpty());
}

void TestFrmTest::emptyOrZeroQuestionCountAsks_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("text") << "yirmi";
    QTest::newRow("negative") << "-5";
}

void TestFrmTest::emptyOrZeroQuestionCountAsks()
{
    QFETCH(QString, count);
    // A valid count first, so that the refusal has a score of 5,00 to leave unchanged.
    setQuestions("20");
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "5,00");
    auto *field = get<QLineEdit>("TxtSoruSayisi");
    field->setFocus();
    // Waits until the window is active so that focus moves and key clicks reach the field.
    QVERIFY(QTest::qWaitForWindowActive(frm));
    // Replacing the number passes through an empty field: no message per keystroke.
    field->setText(count);
    QVERIFY(script->log().isEmpty());
    QTest::keyClick(field, Qt::Key_Tab); // leaving the field tells it
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Error);
    QCOMPARE(script->log().at(0).title, "SORU SAYISINI GİRİNİZ.");
    QCOMPARE(script->log().at(0).text, "Lütfen soru sayısını giriniz. ");
    // After the message the focus is back in the count field.
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "5,00"); // nothing else changes
    // Enter and "Tabloyu Oluştur" tell it too.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(script->log().size(), 2);
    // Class and course enable the build button, so its click reaches the count check.
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QPushButton>("BtnGöster")->click();
    QCOMPARE(script->log().size(), 3);
    // The build button gives the same message as leaving the field.
    QCOMPARE(script->log().at(2).text, "Lütfen soru sayısını giriniz. ");
}

void TestFrmTest::absurdQuestionCountMeetsTheLimit()
{
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    // An 11-digit count, beyond the range of an int, still ends in the 1000-question limit
    // message.
    get<QLineEdit>("TxtSoruSayisi")->setText("99999999999");
    get<QPushButton>("BtnGöster")->click();
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).text, "Soru sayısı en fazla 1000 olabilir.");
}

void TestFrmTest::maximumScoreSetsTheScorePerQuestion()
{
    setQuestions("20");
    get<QLineEdit>("TxtEFpuan")->setText("50");
    // 100 / 20 became 50 / 20 = 2,50, and the maximum is kept in EnFazlaPuan.
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "2,50");
    QCOMPARE(frm->EnFazlaPuan, 50.0);
    get<QLineEdit>("TxtSoruSayisi")->setText("10");
    // A new count is divided into the maximum in force: 50 / 10 = 5,00.
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "5,00");
}

void TestFrmTest::buildingTwentyQuestions()
{
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    // Typed the way a teacher does: select the 0 and type over it.
    auto *count = get<QLineEdit>("TxtSoruSayisi");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, "20");
    // Typing the count updates the score at once but builds nothing.
    QCOMPARE(get<QLineEdit>("TxtSBpuan")->text(), "5,00");
    QVERIFY(script->log().isEmpty());
    QCOMPARE(sheet("GridCevapAnahtari")->rows(), 1); // not rebuilt until asked
    // Building makes 20 question rows under the key header and 20 answer columns after the nine
    // fixed ones: 9 + 20 = 29.
    QTest::mouseClick(get<QPushButton>("BtnGöster"), Qt::LeftButton);

    Sheet *key = sheet("GridCevapAnahtari");
    QCOMPARE(key->rows(), 21);
    for (int q = 1; q <= 20; ++q)
        QCOMPARE(key->text(q, 0), QString::number(q));
    // The cursor lands on question 1, booklet A, ready for typing the key.
    QCOMPARE(key->row(), 1);
    QCOMPARE(key->col(), 1);
    Sheet *answers = sheet("GridCevaplar");
    QCOMPARE(answers->cols(), 29);
    for (int q = 1; q <= 20; ++q) {
        // Question q's column is 8 + q, headed by its number.
        QCOMPARE(answers->text(0, 8 + q), QString::number(q));
        QCOMPARE(answers->colAlignment(8 + q), Sheet::Align::Center);
        QCOMPARE(answers->colWidth(8 + q), 350);
    }
    // Building takes class and course into the window's fields.
    QCOMPARE(frm->SınıfAdı, "9-A");
    QCOMPARE(frm->DersAdı, "Fizik");
}

void TestFrmTest::rebuildingSmallerKeepsTheRest()
{
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    setQuestions("5");
    // Builds directly, without the button, for five questions.
    frm->GridleriHazırla();
    Sheet *key = sheet("GridCevapAnahtari");
    Sheet *answers = sheet("GridCevaplar");
    // Two student rows under the header.
    answers->setRows(3);
    for (int q = 1; q <= 5; ++q) {
        // Booklet A's key and student 1's answers read A to E for questions 1 to 5.
        key->setText(q, 1, QString(QChar('A' + q - 1)));
        answers->setText(1, 8 + q, QString(QChar('A' + q - 1)));
    }
    // Column 5 is the student number, which must come through the rebuild.
    answers->setText(1, 5, "101");
    // Shrinking to three keeps questions 1 to 3 and their cells: 3 + 1 key rows and 9 + 3 answer
    // columns.
    setQuestions("3");
    QTest::mouseClick(get<QPushButton>("BtnGöster"), Qt::LeftButton);
    QCOMPARE(key->rows(), 4);
    QCOMPARE(answers->cols(), 12);
    QCOMPARE(key->text(3, 1), "C");
    QCOMPARE(answers->text(1, 11), "C");
    QCOMPARE(answers->text(1, 5), "101");
    // With students present the cursor lands on the first student's number.
    QCOMPARE(answers->row(), 1);
    QCOMPARE(answers->col(), 5);
    // Growing back to five builds fresh, empty cells for questions 4 and 5.
    setQuestions("5");
    frm->GridleriHazırla();
    QCOMPARE(key->text(4, 1), ""); // dropped answers do not come back
    QCOMPARE(answers->text(1, 12), "");
}

void TestFrmTest::buildButtonNeedsClassAndCourse()
{
    auto *build = get<QPushButton>("BtnGöster");
    auto *cls = get<QLineEdit>("CBoxSinif");
    auto *course = get<QLineEdit>("CBoxDers");
    cls->setText("9-A");
    // A class alone does not enable building.
    QVERIFY(!build->isEnabled());
    course->setText("Fizik");
    QVERIFY(build->isEnabled());
    cls->clear();
    QVERIFY(!build->isEnabled());
    // Clearing the class clears the stored class name too.
    QCOMPARE(frm->SınıfAdı, "");
}

namespace {
// QTest::keyClicks knows only Latin-1 keys; a Turkish keyboard delivers ç, ş, ğ, ı as text.
void typeText(QWidget *w, const QString &text)
{
    // Each character is sent as its own key press, carried as the event's text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

void TestFrmTest::teacherFieldIsUpperCasedTheTurkishWay()
{
    auto *teacher = get<QLineEdit>("TxtÖgretmen");
    teacher->setFocus();
    // Turkish case rules: ç to Ç, ğ to Ğ, ş to Ş and dotted i to İ.
    typeText(teacher, "çağrı şişli");
    QCOMPARE(teacher->text(), "ÇAĞRI ŞİŞLİ");
    teacher->clear();
    typeText(teacher, "istanbul ılık 9-b");
    QCOMPARE(teacher->text(), "İSTANBUL ILIK 9-B");
    // Backspace deletes a character without touching the case of the rest.
    QTest::keyClick(teacher, Qt::Key_Backspace);
    QCOMPARE(teacher->text(), "İSTANBUL ILIK 9-");
}

void TestFrmTest::hugeQuestionCountIsRefused()
{
    // A million questions is over the limit: the sheet keeps its nine fixed columns and one error
    // names 1000.
    setQuestions("1000000");
    frm->GridleriHazırla();
    QCOMPARE(sheet("GridCevaplar")->cols(), 9);
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Error);
    QVERIFY(script->log().at(0).text.contains("1000"));
}

void TestFrmTest::closingShowsTheMainMenu()
{
    QVERIFY(!menu->isVisible());
    // close() is accepted and the main menu is shown again.
    QVERIFY(frm->close());
    QVERIFY(menu->isVisible());
}

void TestFrmTest::closingAsksBeforeUnsavedWorkIsLost_data()
{
    // "change" is what is left unsaved, "answer" the reply to the save question, where "Evet
    // iptal" says yes and then cancels the file dialog.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing changed") << "none" << "" << false << true;
    QTest::newRow("saved since") << "saved" << "" << false << true;
    QTest::newRow("answer typed, Hayır") << "answer" << "Hayır" << true << true;
    QTest::newRow("answer typed, Evet") << "answer" << "Evet" << true << true;
    // Cancelling the file dialog after Yes keeps the window open, so the unsaved work stays.
    QTest::newRow("answer typed, Evet, dialog cancelled") << "answer" << "Evet iptal" << true << false;
    QTest::newRow("key typed, Evet") << "key" << "Evet" << true << true;
}

void TestFrmTest::closingAsksBeforeUnsavedWorkIsLost()
{
    QFETCH(QString, change);
    QFETCH(QString, answer);
    // Holds the files the save dialogs are given.
    QTemporaryDir dir;
    get<QLineEdit>("CBoxSinif")->setText("9A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    setQuestions("2");
    // Builds a two-question sheet so there are answer and key cells to change.
    get<QPushButton>("BtnGöster")->click();
    Sheet *answers = sheet("GridCevaplar");
    if (change == "answer" || change == "saved") {
        // One student with a number and one answer is unsaved work.
        answers->setRows(2);
        answers->setText(1, 5, "7");
        answers->setText(1, 9, "A");
    }
    if (change == "key")
        sheet("GridCevapAnahtari")->setText(1, 1, "B");
    // Saving and clearing the log leaves nothing unsaved, so closing must not ask.
    if (change == "saved") {
        script->queueFile(dir.filePath("kayit.txt"));
        QVERIFY(frm->SonuçKaydet());
        script->clear();
    }
    const QString saved = dir.filePath("sinif.txt");
    if (answer.startsWith("Evet")) {
        script->queueAnswer(Answer::Yes);
        // nullopt makes the file dialog come back cancelled.
        script->queueFile(answer == "Evet" ? std::optional<QString>(saved) : std::nullopt);
    } else if (answer == "Hayır") {
        script->queueAnswer(Answer::No);
    }
    const bool closed = frm->close();
    // Compared with the "closes" column; the window is hidden exactly when it closed.
    QTEST(closed, "closes");
    QTEST(!frm->isVisible(), "closes");
    QFETCH(bool, asks);
    // The first prompt is a question only in the cases expected to ask.
    QCOMPARE(!script->log().isEmpty() && script->log().at(0).icon == Icon::Question, asks);
    if (asks)
        QCOMPARE(script->log().at(0).text,
                 "Kaydedilmemiş değişiklikler var. Pencere kapanmadan önce kaydedilsin mi?");
    QCOMPARE(script->unexpected(), 0);
    // Only the plain Yes case gave a file name, so only it leaves a saved file.
    if (answer == "Evet")
        QVERIFY(QFile::exists(saved));
}

// Runs the shared small-screen check on the window with these buttons' object names.
void TestFrmTest::fitsASmallScreen()
{
    ::fitsASmallScreen(frm, {"BtnKapat", "BtnGöster", "BtnSatırSil", "BtnRaporlar1", "Command1"});
}

// A full QApplication, as the window and its dialogs need one.
QTEST_MAIN(TestFrmTest)
#include "test_testfrm.moc"
