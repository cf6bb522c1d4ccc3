// The question map window: opened from the test window, checked as it is typed, refused with
// the cell named, read from a file, kept in the exam file; and the item analysis window's whole
// class, which shows the numbers the engine computes.
#include "analysis/Analysis.h"
#include "core/ExamFile.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "model/QuestionMap.h"
#include "support/GuiFixture.h"
#include "testexam/SoruHaritasiFrm.h"
#include "testexam/TestFrm.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "widgets/ReportPreview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

namespace {
// Background colours the map window gives its cells: the first marks a cell that stops the map
// from being taken (a repeated number or an empty cell), the second marks a cell that only carries
// a warning (a key letter that differs between booklets).
const QColor kırmızı(255, 190, 190), sarı(255, 245, 180);

// Test data for the map window sits under the map folder of the test data tree.
QString veri(const QString &ad)
{
    // PUSULA_TEST_DATA is a string literal, so it joins the folder name at compile time and only
    // the file name is added at run time.
    return QStringLiteral(PUSULA_TEST_DATA "/map/") + ad;
}
} // namespace

// The fixture supplies the test window `frm`, the lookups `get` and `child`, `click`, and the
// `script` that answers dialogs and logs every message shown.
class QuestionMapWindowTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheExamAndDisablesTheTestWindow();
    void withoutAQuestionCountItAsksForOne();
    void typingIsCheckedAndARefusedMapNamesItsCell();
    void differingKeysAreAWarningOnly();
    void wholeClassInTheItemWindowIsTheEngines_data();
    void wholeClassInTheItemWindowIsTheEngines();
    void openFromAFile();
    void examFileKeepsTheMapAndThreshold();
    void closingOffersToSaveTheMap();
    void fitsASmallScreen();

private:
    // An exam of `k` questions in four booklets, each a permutation of A's (seeded), and
    // `n` students spread over the booklets; the map is returned, not given to the window.
    SoruHaritası sınıf(quint32 tohum, int k, int n);
    // Opens the map window through its button and ends the whole run with qFatal if it did not
    // open, because every caller dereferences the window at once.
    SoruHaritasıFrm *harita();
    // A cell typed as the teacher types it: through the sheet's view.
    static void yaz(Sheet *s, int row, int col, const QString &metin)
    {
        // Goes through setData with EditRole, the path an edit in the view takes, rather than the
        // setText used to prepare grids.
        s->setData(s->index(row, col), metin, Qt::EditRole);
    }
};

void QuestionMapWindowTest::init()
{
    // The window must be exposed before any test clicks its buttons or reads its visibility.
    startGui();
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void QuestionMapWindowTest::cleanup()
{
    stopGui();
}

SoruHaritası QuestionMapWindowTest::sınıf(quint32 tohum, int k, int n)
{
    // The class, the subject and the question count must be set before GridleriHazırla, which lays
    // out the grids from the question count.
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QLineEdit>("TxtSoruSayisi")->setText(QString::number(k));
    frm->GridleriHazırla();
    // One generator, seeded by `tohum`, draws both the key and the students' answers, so the same
    // seed always builds the same class.
    QRandomGenerator rng(tohum);
    QStringList anahtarA;
    // Booklet A's key is one of five letters per question.
    for (int q = 0; q < k; ++q)
        anahtarA << QString(QChar("ABCDE"[rng.bounded(5)]));
    SoruHaritası h;
    std::array<std::vector<int>, 4> yer;
    // Each booklet gets a permutation of the positions 1..k. A's question q+1 stays at position
    // q+1, and the other three are shuffled with their own seed (tohum+1, +2, +3). For k = 3, B
    // might come out as {2, 3, 1}, so A's question 1 is B's question 2.
    for (int b = 0; b < 4; ++b) {
        std::vector<int> p(static_cast<size_t>(k));
        std::iota(p.begin(), p.end(), 1);
        if (b > 0)
            std::shuffle(p.begin(), p.end(), std::mt19937(tohum + b));
        yer[size_t(b)] = p;
    }
    // Each map row is one question of A: where that question stands in A, B, C and D. Its outcome
    // is left empty.
    for (int q = 0; q < k; ++q)
        h.sorular.append({{yer[0][size_t(q)], yer[1][size_t(q)], yer[2][size_t(q)], yer[3][size_t(q)]},
                          QString()});
    Sheet *key = get<Sheet>("GridCevapAnahtari");
    // Row `yer[b][q]` in column b+1 gets A's letter for question q, so every booklet's key agrees
    // once the map is applied.
    for (int b = 0; b < 4; ++b)
        for (int q = 0; q < k; ++q)
            key->setText(yer[size_t(b)][size_t(q)], b + 1, anahtarA[q]);
    Sheet *answers = get<Sheet>("GridCevaplar");
    // Row 0 is the header, so n students need n+1 rows.
    answers->setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        // Booklets go round by row number. Row 1 takes B, 2 takes C, 3 takes D and 4 takes A. With
        // n = 8, each booklet has exactly 2 students.
        const int b = r % 4;
        // Columns 5, 7 and 8 hold the student's number, name and booklet letter. The answers start
        // at column 9.
        answers->setText(r, 5, QString::number(r));
        answers->setText(r, 7, QString("Öğrenci %1").arg(r));
        answers->setText(r, 8, QString(QChar('A' + b)));
        for (int q = 0; q < k; ++q) {
            // The chance of knowing an answer is 25 + (r·37) mod 70 percent, which lies between 25
            // and 94. For r = 1 that is 62%, so the students spread over a range of scores.
            const bool bilir = int(rng.bounded(100)) < 25 + (r * 37) % 70;
            // A wrong guess is one of five letters or a space that is trimmed to an empty cell, a
            // blank answer. A guess can still hit the key.
            const QString a = bilir ? anahtarA[q] : QString(QChar("ABCDE "[rng.bounded(6)])).trimmed();
            // The answer goes to column 8 plus the question's position in this student's booklet,
            // so B's students answer A's questions in B's order.
            answers->setText(r, 8 + yer[size_t(b)][size_t(q)], a);
        }
    }
    // Clicked only once all answers are in place, so the window works on the complete class.
    click("BtnCevapKontrol");
    // The map is only returned. The window gets it when a test types it or calls HaritayıBelirle.
    return h;
}

SoruHaritasıFrm *QuestionMapWindowTest::harita()
{
    click("BtnSoruHaritası");
    SoruHaritasıFrm *w = frm->soruHaritası();
    if (!w)
        qFatal("the question map window did not open");
    return w;
}

void QuestionMapWindowTest::opensOnTheExamAndDisablesTheTestWindow()
{
    sınıf(1, 6, 12);
    QCOMPARE(get<QPushButton>("BtnSoruHaritası")->text(), "Soru Haritası ...");
    SoruHaritasıFrm *w = harita();
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), "SoruHaritasıFrm");
    QCOMPARE(w->windowTitle(), "SORU HARİTASI");
    QVERIFY(!frm->isEnabled());
    Sheet *g = child<Sheet>(w, "GridSoruHaritası");
    // There is one header row and one row per question. Booklet A has no column, because the rows
    // are A's questions in order. The columns are the question number, B, C, D and the outcome.
    QCOMPARE(g->rows(), 7);
    QCOMPARE(g->cols(), 5);
    const QStringList başlıklar{"SORU", "B", "C", "D", "KAZANIM"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(g->text(0, c), başlıklar[c]);
    for (int q = 1; q <= 6; ++q) {
        QCOMPARE(g->text(q, 0), QString::number(q));
        QCOMPARE(g->text(q, 1), "");
    }
    // A new map starts with a threshold of 70.
    QCOMPARE(child<QLineEdit>(w, "TxtKazanımEşiği")->text(), "70");
    QCOMPARE(child<QLabel>(w, "LabelDurum")->text(), "Harita boş: her kitapçık ayrı analiz edilir.");
    // Without a map the item analysis window offers the booklets only.
    click(w, "BtnİptalHarita");
    // Cancelling gives control back to the test window, which was disabled while the map window
    // was open.
    QVERIFY(frm->isEnabled());
    TestMaddeAnalizFrm *m = frm->MaddeAnaliziAç(true);
    auto *grup = child<QComboBox>(m, "CBoxGrup");
    // With no map the group list holds only the four booklets and starts on A, and the outcome
    // report button stays off.
    QCOMPARE(grup->count(), 4);
    QCOMPARE(grup->currentText(), "A");
    QVERIFY(!child<QPushButton>(m, "Command5")->isEnabled());
    m->close();
}

void QuestionMapWindowTest::withoutAQuestionCountItAsksForOne()
{
    // No question count was entered, so the button shows a single message and opens no window.
    click("BtnSoruHaritası");
    QVERIFY(!frm->soruHaritası());
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log()[0].title, "SORU SAYISINI GİRİNİZ.");
}

void QuestionMapWindowTest::typingIsCheckedAndARefusedMapNamesItsCell()
{
    // Seed 2 gives 5 questions and 16 students. `doğru` is the map this class was built with.
    const SoruHaritası doğru = sınıf(2, 5, 16);
    SoruHaritasıFrm *w = harita();
    Sheet *g = child<Sheet>(w, "GridSoruHaritası");
    // Columns B and C are filled correctly, so every problem that follows comes from column D.
    for (int q = 1; q <= 5; ++q) {
        yaz(g, q, 1, QString::number(doğru.sorular[q - 1].yer[1]));
        yaz(g, q, 2, QString::number(doğru.sorular[q - 1].yer[2]));
    }
    // Booklet D's column is begun and left with a number twice and a cell empty.
    yaz(g, 1, 3, QString::number(doğru.sorular[0].yer[3]));
    // Row 2 repeats row 1's number for D, and rows 3–5 of D stay empty.
    yaz(g, 2, 3, QString::number(doğru.sorular[0].yer[3]));
    yaz(g, 1, 4, "F.9.1.1.1 Birimleri kullanır.");
    // Only the later of the two repeated cells is marked, and row 1 keeps its plain background.
    // The message names the earlier row.
    QCOMPARE(g->background(2, 3), kırmızı);
    QCOMPARE(g->background(3, 3), kırmızı); // empty
    QCOMPARE(g->background(1, 3), QColor());
    QCOMPARE(g->background(2, 1), QColor());
    const QString sorunlar = child<QPlainTextEdit>(w, "TxtSorunlar")->toPlainText();
    QVERIFY2(sorunlar.contains(QString("D sütunu, 2. soru: %1 numarası iki kez yazılmış (1. soruda da var).")
                                   .arg(doğru.sorular[0].yer[3])),
             qPrintable(sorunlar));
    QVERIFY(child<QLabel>(w, "LabelDurum")->text().startsWith("Harita kullanılamaz: "));
    // The cell where the teacher stands says what is wrong with it.
    g->setCurrent(2, 3);
    // Standing on a marked cell shows that cell's own message. Standing on a clean one hides the
    // label.
    QCOMPARE(child<QLabel>(w, "LabelHücre")->text(),
             QString("D sütunu, 2. soru: %1 numarası iki kez yazılmış (1. soruda da var).")
                 .arg(doğru.sorular[0].yer[3]));
    QVERIFY(child<QLabel>(w, "LabelHücre")->isVisibleTo(w));
    g->setCurrent(2, 1);
    QVERIFY(!child<QLabel>(w, "LabelHücre")->isVisibleTo(w));

    // "Tamam" refuses it, naming the cell; the exam keeps no map.
    QVERIFY(!w->Tamam());
    // A refused map gives a warning that names the cell, leaves the window open and keeps the exam
    // without a map.
    QCOMPARE(script->log().last().title, "UYARI");
    QVERIFY(script->log().last().text.contains("D sütunu, 2. soru: "));
    QVERIFY(w->isVisible());
    QVERIFY(!frm->sınav().harita.var());

    // A threshold that is no share is refused too.
    child<QLineEdit>(w, "TxtKazanımEşiği")->setText("120");
    // The threshold is checked as it is typed. 120 lies outside 0–100, so it is listed as a
    // problem. It is then set back to 60 so that only the map decides.
    QVERIFY(child<QPlainTextEdit>(w, "TxtSorunlar")->toPlainText().contains(
        "Kazanıma ulaşma eşiği 0 ile 100 arasında bir sayı olmalı."));
    child<QLineEdit>(w, "TxtKazanımEşiği")->setText("60");

    // Filled in whole, it is taken.
    for (int q = 1; q <= 5; ++q)
        yaz(g, q, 3, QString::number(doğru.sorular[q - 1].yer[3]));
    // Once D holds the right numbers, no cell in B–D or in the outcome column stays marked.
    for (int q = 1; q <= 5; ++q)
        for (int c = 1; c < 5; ++c)
            QCOMPARE(g->background(q, c), QColor());
    QCOMPARE(child<QLabel>(w, "LabelDurum")->text(), "Harita kullanılabilir.");
    QVERIFY(w->Tamam());
    QVERIFY(frm->isEnabled());
    // What is kept is the built map plus the outcome typed in row 1's outcome column, and the
    // threshold of 60.
    SoruHaritası beklenen = doğru;
    beklenen.sorular[0].kazanım = "F.9.1.1.1 Birimleri kullanır.";
    QVERIFY(frm->sınav().harita == beklenen);
    QCOMPARE(frm->sınav().kazanımEşiği, 60.0);

    // Opened again, it shows the map; "Temizle" and "Tamam" take it away.
    w = harita();
    // On reopening, the grid and the threshold come from the kept map. Clearing and accepting
    // leaves an empty map, which the exam keeps as no map at all.
    g = child<Sheet>(w, "GridSoruHaritası");
    QCOMPARE(g->text(1, 4), "F.9.1.1.1 Birimleri kullanır.");
    QCOMPARE(g->text(3, 2), QString::number(doğru.sorular[2].yer[2]));
    QCOMPARE(child<QLineEdit>(w, "TxtKazanımEşiği")->text(), "60");
    click(w, "BtnHaritaTemizle");
    QCOMPARE(g->text(3, 2), "");
    click(w, "BtnTamam");
    QVERIFY(!frm->sınav().harita.var());
}

void QuestionMapWindowTest::differingKeysAreAWarningOnly()
{
    const SoruHaritası h = sınıf(3, 4, 8);
    Sheet *key = get<Sheet>("GridCevapAnahtari");
    // Booklet B's options of A's question 2 are shuffled: another key letter there.
    const int yer = h.sorular[1].yer[1];
    // `yer` is the row in booklet B's key column (column 2) of A's question 2. It gets a different
    // letter, "B" if it held "A" and "A" otherwise.
    key->setText(yer, 2, key->text(yer, 2) == "A" ? "B" : "A");
    SoruHaritasıFrm *w = harita();
    Sheet *g = child<Sheet>(w, "GridSoruHaritası");
    for (int q = 1; q <= 4; ++q)
        yaz(g, q, 1, QString::number(h.sorular[q - 1].yer[1]));
    // A differing key letter only colours the cell as a warning. It does not stop the map.
    QCOMPARE(g->background(2, 1), sarı);
    // The students of C and D, whose columns are empty, are told of too.
    QCOMPARE(child<QLabel>(w, "LabelDurum")->text(), "Harita kullanılabilir; 3 uyarı (sarı hücreler).");
    // The three warnings are the B key for question 2 and the empty C and D columns. C and D each
    // have 2 students, since with 8 rows, rows 2 and 6 are C and rows 3 and 7 are D.
    const QStringList uyarılar = child<QPlainTextEdit>(w, "TxtSorunlar")->toPlainText().split('\n');
    QCOMPARE(uyarılar.size(), 3);
    QVERIFY(uyarılar[0].startsWith("Uyarı: B sütunu, 2. soru: B kitapçığının "));
    QVERIFY(uyarılar[1].startsWith("Uyarı: C sütunu: C kitapçığında 2 öğrenci var ama sütunu boş"));
    QVERIFY(w->Tamam());
    QVERIFY(frm->sınav().harita.var());
}

void QuestionMapWindowTest::wholeClassInTheItemWindowIsTheEngines_data()
{
    QTest::addColumn<quint32>("tohum");
    QTest::addColumn<bool>("ayrıAnahtar");
    // Each row is a seed. The third also changes one key letter so that booklets disagree.
    QTest::newRow("keys agree") << 11u << false;
    QTest::newRow("another draw") << 12u << false;
    QTest::newRow("a key differs") << 13u << true;
}

// The window shows the whole class first, with the numbers the exam's analysis computes.
void QuestionMapWindowTest::wholeClassInTheItemWindowIsTheEngines()
{
    QFETCH(quint32, tohum);
    QFETCH(bool, ayrıAnahtar);
    // 10 questions and 60 students, with outcomes on A's questions 1, 5 and 8. Questions 1 and 5
    // share the code "F.9.1.1.1", and the report is expected to list them together as "1, 5".
    SoruHaritası h = sınıf(tohum, 10, 60);
    h.sorular[0].kazanım = "F.9.1.1.1 Ölçme";
    h.sorular[4].kazanım = "F.9.1.1.1";
    h.sorular[7].kazanım = "Işık";
    if (ayrıAnahtar) {
        Sheet *key = get<Sheet>("GridCevapAnahtari");
        // The changed key row is where A's question 3 stands in booklet D. The answers are scored
        // again after the change.
        const int yer = h.sorular[2].yer[3];
        key->setText(yer, 4, key->text(yer, 4) == "C" ? "D" : "C");
        click("BtnCevapKontrol");
    }
    // Gives the exam the map and a threshold of 70 directly, without going through the map window.
    frm->HaritayıBelirle(h, 70);
    TestMaddeAnalizFrm *w = frm->MaddeAnaliziAç(true);
    auto *grup = child<QComboBox>(w, "CBoxGrup");
    // With a map, the whole class comes first and the four booklets follow, so there are five
    // entries.
    QCOMPARE(grup->count(), 5);
    QCOMPARE(grup->itemText(0), "Tüm Kitapçıklar");
    QCOMPARE(grup->currentText(), "Tüm Kitapçıklar");
    QCOMPARE(w->GrupÖğrenciSayısı, 60);
    // The window's figures are checked against an analysis computed separately from the same exam.
    const SınavSonucu sonuç = SonuçlarıHesapla(frm->sınav());
    QVERIFY(sonuç.tümKitapçıklar);
    QVERIFY(*w->analiz() == *sonuç.tümKitapçıklar);
    Sheet *tablo = child<Sheet>(w, "Gridistatistik");
    QCOMPARE(tablo->rows(), 13);
    QCOMPARE(tablo->text(3, 1), "Tümü");
    QCOMPARE(tablo->text(3, 2), "60");
    // The label is empty unless a key differs. Its "(3)" is A's question 3, the item at index 2
    // that the engine flags.
    QCOMPARE(child<QLabel>(w, "LabelAyrı")->text().isEmpty(), !ayrıAnahtar);
    if (ayrıAnahtar) {
        QCOMPARE(child<QLabel>(w, "LabelAyrı")->text(),
                 "Anahtarı kitapçıklarda farklı sorular (3): yalnız doğru/yanlış birleştirildi.");
        QVERIFY(sonuç.tümKitapçıklar->tablo.maddeler[2].seçeneklerAyrı);
    }
    QVERIFY(child<QLabel>(w, "LabelTest")->text().startsWith("Tüm Kitapçıklar:  öğrenci sayısı 60"));
    // The booklets are still there, each apart.
    grup->setCurrentIndex(2);
    // Index 0 is the whole class, so index 2 is booklet B, shown on its own.
    QCOMPARE(grup->currentText(), "B");
    QVERIFY(*w->analiz() == *sonuç.grup("B"));
    // The outcome report prints the outcomes of the map.
    QVERIFY(child<QPushButton>(w, "Command5")->isEnabled());
    // The outcome report is on only because there is a map. It prints the outcome code first and
    // the questions under it.
    click(w, "Command5");
    ReportPreview *p = shownWindow<ReportPreview>("rprTestKazanımAnalizi");
    QVERIFY(p);
    QCOMPARE(p->document().text(0, "Başlık"), "KAZANIM ANALİZİ");
    QCOMPARE(p->document().text(0, "Kazanım0"), "F.9.1.1.1");
    QCOMPARE(p->document().text(0, "Kazanım2"), "1, 5");
    p->close();
    w->close();
}

void QuestionMapWindowTest::openFromAFile()
{
    // Seed 4 gives 4 questions and 8 students.
    sınıf(4, 4, 8);
    SoruHaritasıFrm *w = harita();
    Sheet *g = child<Sheet>(w, "GridSoruHaritası");
    // The queued file answers the next file dialog. The outcome text keeps its own ';' and ',',
    // and D's cell in row 1 is empty.
    script->queueFile(veri("harita-virgul-1254.csv"));
    click(w, "BtnHaritaAç");
    QCOMPARE(g->text(1, 1), "3");
    QCOMPARE(g->text(1, 2), "2");
    QCOMPARE(g->text(1, 3), "");
    QCOMPARE(g->text(1, 4), "F.9.1.1.1 Ölçme; birimler, çevirme");
    QCOMPARE(g->text(4, 4), "Işık, gölge");
    QCOMPARE(w->harita().sorular.size(), 4);
    // This class's keys are not the file's: warnings, no refusal.
    QVERIFY(std::none_of(w->sorunlar().begin(), w->sorunlar().end(),
                         [](const HaritaSorunu &s) { return s.engel; }));

    // A file for a longer exam is refused and changes nothing.
    QTemporaryDir dir;
    // A map of 5 rows for a 4-question exam is refused as a whole, and the grid keeps the 3 read
    // earlier.
    const QString uzun = dir.filePath("uzun.csv");
    QFile f(uzun);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("SORU;B\n1;2\n2;1\n3;3\n4;5\n5;4\n");
    f.close();
    script->queueFile(uzun);
    click(w, "BtnHaritaAç");
    QCOMPARE(script->log().last().text,
             "Dosyadaki haritada 5 soru var, sınavda 4 soru var. Harita alınmadı.");
    QCOMPARE(g->text(1, 1), "3");
    // A file that is no map is told.
    script->queueFile(QStringLiteral(PUSULA_TEST_DATA "/optik/TAy.ayr"));
    // An optical settings file is neither a spreadsheet nor a CSV file, so reading it is refused
    // by its type.
    click(w, "BtnHaritaAç");
    QCOMPARE(script->log().last().text,
             "Soru haritası okunamadı (TAy.ayr): dosya bir Excel (.xlsx, .xls), LibreOffice (.ods) "
             "ya da CSV (.csv) dosyası değil.");
    // A cancelled dialog changes nothing.
    script->queueFile(std::nullopt);
    // A cancelled dialog leaves the grid as it was and shows no message.
    click(w, "BtnHaritaAç");
    QCOMPARE(g->text(1, 1), "3");
    QCOMPARE(script->unexpected(), 0);
}

void QuestionMapWindowTest::examFileKeepsTheMapAndThreshold()
{
    // Seed 5 gives 6 questions and 12 students. The map and its threshold of 65 are written with
    // the exam.
    SoruHaritası h = sınıf(5, 6, 12);
    h.sorular[1].kazanım = "Kuvvet";
    frm->HaritayıBelirle(h, 65);
    QTemporaryDir dir;
    const QString yol = dir.filePath("9-A.pusula");
    QVERIFY(frm->SınavıYaz(yol));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The saved text carries a version of 2 and the map's own key.
    QVERIFY(bytes.contains("\"surum\": 2"));
    QVERIFY(bytes.contains("\"soruHaritasi\""));

    auto *başka = new TestFrm;
    // Turning off delete-on-close leaves the explicit delete as the window's only owner.
    başka->setAttribute(Qt::WA_DeleteOnClose, false);
    başka->show();
    // A second window reads the file, and the map, the threshold and every booklet must come back
    // unchanged.
    QVERIFY(başka->SınavDosyasınıAç(yol));
    QVERIFY(başka->sınav().harita == h);
    QCOMPARE(başka->sınav().kazanımEşiği, 65.0);
    QVERIFY(TümKitapçıklarVar(başka->sınav()));
    delete başka;
}

// A map is kept by the exam file alone: closing the window with a new one asks, and "Evet"
// saves the exam.
void QuestionMapWindowTest::closingOffersToSaveTheMap()
{
    // The exam has 3 questions, and only position A of each map row is given. Questions 1 and 2
    // get one outcome and question 3 another.
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QLineEdit>("TxtSoruSayisi")->setText("3");
    frm->GridleriHazırla();
    SoruHaritası h;
    for (int q = 1; q <= 3; ++q)
        h.sorular.append({{q, 0, 0, 0}, q < 3 ? "Hız" : "Kuvvet"});
    frm->HaritayıBelirle(h, 70);
    QTemporaryDir dir;
    const QString yol = dir.filePath("9-A-Fizik.pusula");
    // The queue answers "Evet" to the save question first and then gives the file dialog the path.
    script->queueAnswer(Answer::Yes);
    script->queueFile(yol);
    frm->close();
    QVERIFY(!frm->isVisible());
    // The first message of the run is the save question shown on close.
    QCOMPARE(script->log()[0].text,
             "Kaydedilmemiş değişiklikler var. Pencere kapanmadan önce kaydedilsin mi?");
    QString hata;
    // The file is read back on its own, and the map has 3 entries with question 3's outcome.
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, &hata);
    QVERIFY2(d, qPrintable(hata));
    QCOMPARE(d->harita.size(), 3);
    QCOMPARE(d->harita[2].kazanım, "Kuvvet");
    QCOMPARE(script->unexpected(), 0);
}

// The window fits a 1024 × 768 screen with every control in it.
void QuestionMapWindowTest::fitsASmallScreen()
{
    // 40 questions make the grid tall, which shows whether the window still keeps its size.
    sınıf(6, 40, 4);
    SoruHaritasıFrm *w = harita();
    // The height must stay at or under 700 of the 768 screen rows.
    QVERIFY(w->width() <= 1024 && w->height() <= 700);
    for (const char *ad : {"BtnHaritaAç", "BtnHaritaTemizle", "BtnTamam", "BtnİptalHarita",
                           "TxtKazanımEşiği", "GridSoruHaritasıView", "TxtSorunlar"}) {
        QWidget *c = child<QWidget>(w, ad);
        // Each control's rectangle is taken in the window's coordinates and must lie fully inside
        // the window.
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        QVERIFY2(w->rect().contains(r), ad);
    }
    w->close();
}

QTEST_MAIN(QuestionMapWindowTest)
#include "test_soruharitasifrm.moc"
