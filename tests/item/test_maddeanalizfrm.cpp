/*
 * A Qt Test suite for the item analysis window opened from the test exam window. Each test starts
 * the GUI and waits for the test window in init, fills the answer key and answer sheets through
 * fill, opens the analysis with open, then checks the window's widgets, its computed statistics
 * table and whether the test window is enabled. The test window stays disabled while the analysis
 * window is open and is enabled again when that window closes, whether by Command2 or by close().
 * cleanup stops the GUI after each test, so every test function starts from a fresh window.
 */
#include "support/GuiFixture.h"
#include "analysis/Analysis.h"
#include "widgets/ReportPreview.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/TestFrm.h"
#include "testexam/TestMaddeAnalizFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QRandomGenerator>
#include <QTest>

class MaddeAnalizFrmTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnGroupAColouredAndDisablesTheTestWindow();
    void colouringFollowsTheCheckBox();
    void pickingAGroupComputesTheTableOnce();
    void legendsAreReadOnly();
    void interpretationUsesTheItemTable();
    void aThousandStudentsInTwoGroups();
    void reliabilityPageAndReport();

private:
    TestMaddeAnalizFrm *open();
    void fill(int students, int questions);
};

void MaddeAnalizFrmTest::init()
{
    startGui();
    // Waiting for exposure lets the clicks and key presses that follow reach shown widgets; a
    // failed QVERIFY here fails that test function.
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void MaddeAnalizFrmTest::cleanup()
{
    stopGui();
}

void MaddeAnalizFrmTest::fill(int students, int questions)
{
    // The count must be typed before GridleriHazırla, and every setText on the two sheets below
    // comes after that call.
    get<QLineEdit>("TxtSoruSayisi")->setText(QString::number(questions));
    frm->GridleriHazırla();
    Sheet *key = get<Sheet>("GridCevapAnahtari");
    Sheet *answers = get<Sheet>("GridCevaplar");
    // A fixed seed makes each run draw the same answers, so the fixed counts checked by the tests
    // stay the same between runs.
    QRandomGenerator rng(3);
    for (int q = 1; q <= questions; ++q)
        for (int g = 1; g <= 4; ++g)
            key->setText(q, g, QString(QChar('A' + (q + g) % 5)));
    // Row 0 is left out of the student rows: students fill rows 1 to students, answer q in column
    // 8 + q.
    answers->setRows(students + 1);
    for (int r = 1; r <= students; ++r) {
        answers->setText(r, 5, QString::number(r));
        // Odd rows are booklet B and even rows booklet A, so 40 students make 20 per booklet and C
        // and D have none.
        const QString group(QChar('A' + r % 2));
        answers->setText(r, 8, group);
        for (int q = 1; q <= questions; ++q) {
            // The chance of knowing is 30 + (r·37) % 60 percent: r = 1 gives 67 %, r = 2 gives 30
            // + 14 = 44 %.
            const bool knows = int(rng.bounded(100)) < 30 + (r * 37) % 60;
            const QString a = knows ? key->text(q, group == "A" ? 1 : 2)
                                    : QString(QChar("ABCDE"[rng.bounded(5)]));
            answers->setText(r, 8 + q, a);
        }
    }
}

TestMaddeAnalizFrm *MaddeAnalizFrmTest::open()
{
    click("BtnMaddeAnalizi");
    auto *w = frm->maddeAnalizi();
    // qFatal is used because QVERIFY only returns from functions that return void.
    if (!w)
        qFatal("the item analysis window did not open");
    return w;
}

void MaddeAnalizFrmTest::opensOnGroupAColouredAndDisablesTheTestWindow()
{
    fill(40, 20);
    QCOMPARE(get<QPushButton>("BtnMaddeAnalizi")->text(), "Madde ve Konu Analizi ...");
    TestMaddeAnalizFrm *w = open();
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), "TestMaddeAnalizFrm");
    QCOMPARE(w->windowTitle(), "MADDE ANALİZİ");
    QVERIFY(!frm->isEnabled());
    auto *group = child<QComboBox>(w, "CBoxGrup");
    QCOMPARE(group->currentText(), "A");
    QCOMPARE(group->count(), 4);
    QVERIFY(child<QCheckBox>(w, "Check1")->isChecked());
    Sheet *table = child<Sheet>(w, "Gridistatistik");
    // 20 questions give 23 rows, with the first question on row 3.
    QCOMPARE(table->rows(), 23);
    QCOMPARE(table->text(3, 1), "A");
    // Column 2 holds the group's 20 students out of the 40 filled.
    QCOMPARE(table->text(3, 2), "20");
    QVERIFY(table->background(3, 0).isValid());
    QCOMPARE(w->SeçiliGrup, "A");
    QCOMPARE(w->GrupÖğrenciSayısı, 20);
    // 5 is the upper group for 20 students, 27 % of 20 being 5.4.
    QCOMPARE(w->ÜstGrupSayısı, 5);
    // Every command of the first page is inside the window, not under its edge.
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Text1", "Text2"}) {
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())), name);
    }
    QCOMPARE(child<QLabel>(w, "Label2")->text(), "MADDE GÜÇLÜK DERECESİ:");
    QCOMPARE(child<QLabel>(w, "Label3")->text(), "MADDE AYIRTEDİCİLİK GÜCÜ: ");

    group->setCurrentIndex(1);
    QCOMPARE(table->text(3, 1), "B");
    // Booklet B reads key column 2, the same column fill wrote B's key into.
    QCOMPARE(w->GrupSütunu, 2);
    click(w, "Command2");
    QVERIFY(frm->isEnabled());
}

void MaddeAnalizFrmTest::colouringFollowsTheCheckBox()
{
    fill(10, 5);
    TestMaddeAnalizFrm *w = open();
    Sheet *table = child<Sheet>(w, "Gridistatistik");
    auto *check = child<QCheckBox>(w, "Check1");
    check->click();
    for (int r = 3; r < table->rows(); ++r)
        QVERIFY(!table->background(r, 5).isValid());
    child<QComboBox>(w, "CBoxGrup")->setCurrentIndex(1);
    QVERIFY(!table->background(3, 0).isValid()); // still cleared after another group
    check->click();
    QVERIFY(table->background(3, 0).isValid());
    // A group without students has no classes, so nothing is coloured.
    child<QComboBox>(w, "CBoxGrup")->setCurrentIndex(3);
    // Group D (index 3) has no students, so column 17 is left empty.
    QCOMPARE(table->text(3, 17), "");
    QVERIFY(!table->background(3, 0).isValid());
    w->close();
    QVERIFY(frm->isEnabled());
}

void MaddeAnalizFrmTest::pickingAGroupComputesTheTableOnce()
{
    fill(10, 5);
    TestMaddeAnalizFrm *w = open();
    // hesaplamaSayısı counts table computations; opening the window already made one.
    QCOMPARE(w->hesaplamaSayısı(), 1); // loading selects group A
    auto *group = child<QComboBox>(w, "CBoxGrup");
    Sheet *table = child<Sheet>(w, "Gridistatistik");
    // A pick from the keyboard changes the text and reports the pick, as a mouse pick does.
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Down);
    QCOMPARE(group->currentText(), "B");
    QCOMPARE(table->text(3, 1), "B");
    QCOMPARE(w->hesaplamaSayısı(), 2);
    // Picking the selected group again computes it again, once.
    emit group->activated(group->currentIndex());
    QCOMPARE(w->hesaplamaSayısı(), 3);
    // A change made by the program computes it once too.
    group->setCurrentIndex(2);
    QCOMPARE(table->text(3, 1), "C");
    QCOMPARE(w->hesaplamaSayısı(), 4);
    w->close();
}

void MaddeAnalizFrmTest::legendsAreReadOnly()
{
    // No sheets are filled: the legends do not depend on any answers.
    TestMaddeAnalizFrm *w = open();
    auto *text1 = child<QPlainTextEdit>(w, "Text1");
    auto *text2 = child<QPlainTextEdit>(w, "Text2");
    const QString before = text1->toPlainText();
    QCOMPARE(before.split('\n').size(), 6);
    // The legends say what the cells say: 0,20 is "ZOR MADDE", and the classes' own words.
    QCOMPARE(before.split('\n').at(1), "0,00 - 0,19 arası:  ÇOK ZOR MADDE");
    QCOMPARE(text2->toPlainText().split('\n').last(), "0,40 ve büyük:  Ayırt ediciliği oldukça iyi madde");
    text1->setFocus();
    // Typed letters and a backspace leave the text as it was, so the legend cannot be edited.
    QTest::keyClicks(text1, "xyz");
    QTest::keyClick(text1, Qt::Key_Backspace);
    QCOMPARE(text1->toPlainText(), before);
    w->close();
}

void MaddeAnalizFrmTest::interpretationUsesTheItemTable()
{
    fill(30, 10);
    click("BtnCevapKontrol");
    // With false the window is made but not shown, yet the test window is still disabled.
    TestMaddeAnalizFrm *w = frm->MaddeAnaliziAç(false);
    QVERIFY(!w->isVisible());
    QVERIFY(!frm->isEnabled());
    frm->AçıklamaEkle();
    const QString text = frm->açıklama();
    QVERIFY(text.startsWith("\r\nMadde Analizine göre; Öğrencilere, Testteki soruların %"));
    QVERIFY(text.contains(" gelmiştir.\r\n\r\n"));
    // The text box shows "\n" line breaks where açıklama holds "\r\n".
    QCOMPARE(get<QPlainTextEdit>("TxtAciklama")->toPlainText(),
             QString(text).replace("\r\n", "\n"));
    w->close();
    QVERIFY(frm->isEnabled());
}

void MaddeAnalizFrmTest::aThousandStudentsInTwoGroups()
{
    // 500 students, the odd rows, are in booklet B.
    fill(1000, 100);
    TestMaddeAnalizFrm *w = open();
    child<QComboBox>(w, "CBoxGrup")->setCurrentIndex(1);
    // 100 questions plus the three rows above the first question.
    QCOMPARE(child<Sheet>(w, "Gridistatistik")->rows(), 103);
    QCOMPARE(w->GrupÖğrenciSayısı, 500);
    QCOMPARE(w->analiz()->kalite.test.n, 500);
    // The window shows the group as the exam's whole analysis computes it.
    const SınavSonucu sonuç = SonuçlarıHesapla(frm->sınav());
    const GrupAnalizi *model = sonuç.grup("B");
    QVERIFY(model);
    // The window's analysis must equal the one SonuçlarıHesapla gives for booklet B.
    QVERIFY(*w->analiz() == *model);
    // 100 question rows under one heading row.
    QCOMPARE(child<Sheet>(w, "GridGüvenirlik")->rows(), 101);
    w->close();
}

void MaddeAnalizFrmTest::reliabilityPageAndReport()
{
    // Group A: question 2's key says A, but the strongest students answer B.
    get<QLineEdit>("TxtSoruSayisi")->setText("4");
    frm->GridleriHazırla();
    Sheet *key = get<Sheet>("GridCevapAnahtari");
    for (int q = 1; q <= 4; ++q)
        key->setText(q, 1, "A");
    Sheet *answers = get<Sheet>("GridCevaplar");
    // One student answers AAAC (three right), eight ABBA (questions 1 and 4 right) and eight BAAB
    // (questions 2 and 3 right), all in booklet A.
    QStringList sheets{"AAAC"};
    for (int i = 0; i < 8; ++i)
        sheets << "ABBA";
    for (int i = 0; i < 8; ++i)
        sheets << "BAAB";
    // 17 students in rows 1 to 17.
    answers->setRows(int(sheets.size()) + 1);
    for (int r = 1; r <= sheets.size(); ++r) {
        answers->setText(r, 5, QString::number(r));
        answers->setText(r, 8, "A");
        for (int q = 1; q <= 4; ++q)
            answers->setText(r, 8 + q, QString(sheets[r - 1][q - 1]));
    }
    TestMaddeAnalizFrm *w = open();
    auto *tabs = child<QTabWidget>(w, "Sekmeler");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), "Güvenirlik ve Çeldiriciler");
    tabs->setCurrentIndex(1);

    const std::shared_ptr<const GrupAnalizi> analiz = w->analiz();
    const Madde::KaliteSonucu &k = analiz->kalite;
    QCOMPARE(child<QLabel>(w, "LabelKR20")->text(),
             QString("Güvenirlik (KR-20): %1    KR-21: %2    %3")
                 .arg(Madde::Değer(k.test.kr20), Madde::Değer(k.test.kr21), k.test.yorum));
    QVERIFY(child<QLabel>(w, "LabelSEM")->text().startsWith("Ölçmenin standart hatası: "));
    Sheet *items = child<Sheet>(w, "GridGüvenirlik");
    // A heading row and four question rows.
    QCOMPARE(items->rows(), 5);
    QCOMPARE(items->text(2, 1), "A");
    QVERIFY(items->text(2, 5).contains("Anahtar yanlış olabilir"));
    // A row flagged for a possibly wrong key gets this light red background.
    QCOMPARE(items->background(2, 0), QColor(255, 190, 190));
    // The first flagged question is selected (1: nobody chose C there); then question 2.
    QCOMPARE(items->row(), 1);
    QVERIFY(child<QLabel>(w, "LabelNedenler")->text().contains("C seçeneğini kimse seçmedi"));
    // Moving the current row changes the option table and the reasons to that question.
    items->setCurrent(2, 0);
    Sheet *options = child<Sheet>(w, "GridÇeldiriciler");
    QCOMPARE(options->text(1, 0), "A (anahtar)");
    QCOMPARE(options->text(2, 0), "B");
    // The upper 27 % is the first student and four places shared by the sixteen tied on 2
    // right, a quarter each: the eight who chose B make 2 of it.
    QCOMPARE(options->text(2, 3), "2");
    QVERIFY(!child<QLabel>(w, "LabelÇeldiriciGrafiği")->pixmap().isNull());
    QVERIFY(child<QLabel>(w, "LabelNedenler")->text().contains("üst gruptan 2 öğrenci B"));
    // The reasons follow the selected question.
    items->setCurrent(4, 0);
    QVERIFY(child<QLabel>(w, "LabelNedenler")->text().startsWith("Soru 4, anahtar A"));
    // Question 4 is answered right by those weaker on the rest of this small test: it works
    // backwards, and its reasons say so.
    QVERIFY(child<QLabel>(w, "LabelNedenler")->text().contains("• Ters çalışıyor"));

    // The report prints the block, the table and the flagged question's options.
    click(w, "BtnÇeldiriciRaporu");
    // The report preview is found by its object name among the shown windows.
    ReportPreview *p = shownWindow<ReportPreview>("rprTestÇeldiriciAnalizi");
    QVERIFY(p);
    const ReportDocument &doc = p->document();
    QVERIFY(doc.text(0, "TestBloğu").contains("KR-20: " + Madde::Değer(k.test.kr20)));
    QCOMPARE(doc.text(0, "Başlık"), "MADDE VE ÇELDİRİCİ ANALİZİ");
    bool grafik = false, neden = false;
    // Every page is searched, because the chart and the flagged question's heading may fall on any
    // page.
    for (int page = 0; page < doc.pages.size(); ++page) {
        grafik = grafik || !doc.find(page, "ÇeldiriciGrafiği").isEmpty();
        for (const ReportItem &item : doc.find(page, "SoruBaşlığı"))
            neden = neden || item.text == "Soru 2 (anahtar A)";
    }
    QVERIFY(grafik);
    QVERIFY(neden);
    p->close();
    w->close();
}

// QTEST_MAIN creates the application object the widgets need; the .moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(MaddeAnalizFrmTest)
#include "test_maddeanalizfrm.moc"
