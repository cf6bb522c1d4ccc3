// A student marked "Girmedi" keeps the row but counts nowhere: the class with the mark gives
// every number the same class without the row gives.
#include "classic/KlasikFrm.h"
#include "core/ExamFile.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "reports/Reports.h"
#include "stats/ScoreChart.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFiles.h"
#include "testexam/TestFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A path under the test data folder.
QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/") + ad;
}

// Same row count, then every cell up to the wider of the two column counts; a failure names the
// sheet, the cell and both texts.
void aynıMetinler(const Sheet &a, const Sheet &b, const char *ad)
{
    QVERIFY2(a.rows() == b.rows(), ad);
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < std::max(a.cols(), b.cols()); ++c)
            QVERIFY2(a.text(r, c) == b.text(r, c),
                     qPrintable(QStringLiteral("%1 (%2, %3): %4 | %5")
                                    .arg(ad).arg(r).arg(c).arg(a.text(r, c), b.text(r, c))));
}

// The first report item whose text holds aranan, or an empty string when none does.
QString raporMetni(const ReportDocument &d, const QString &aranan)
{
    for (const ReportPage &p : d.pages)
        for (const ReportItem &i : p.items)
            if (i.text.contains(aranan))
                return i.text;
    return {};
}
} // namespace

class AbsentTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void init() { startGui(); }
    void cleanup()
    {
        // Drops the settings path a test set, so the next test looks it up again.
        setAyarYoluForTests(QString());
        stopGui();
    }
    void testAbsentChangesNoStatistic_data();
    void testAbsentChangesNoStatistic();
    void classicAbsentChangesNoStatistic();
    void unmarkingCountsTheStudentAgain();
    void closingKeepsTheMarksInAnExamFile();

private:
    // A test-exam window for class 9A, physics, full score 100, pass mark 45. Each queueFile
    // answers the file dialog of the click after it, so the order matters. With silinen above 0
    // that row is deleted after a Yes to the question.
    TestFrm *testSınıfı(int silinen)
    {
        auto *w = new TestFrm;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        child<QLineEdit>(w, "CBoxSinif")->setText("9A");
        child<QLineEdit>(w, "CBoxDers")->setText("Fizik");
        child<QLineEdit>(w, "TxtEFpuan")->setText("100");
        child<QLineEdit>(w, "TxtBSiniri")->setText("45");
        script->queueFile(veri("optik/cevap-anahtari-20.txt"));
        click(w, "BtnCevapAnahtarıAl");
        script->queueFile(veri("optik/optik-uc-sinif.txt"));
        click(w, "BtnÖgrenciCevapAl");
        if (silinen > 0) {
            Sheet *s = child<Sheet>(w, "GridCevaplar");
            // Column 5 holds the student number; BtnSatırSil deletes the current row.
            s->setCurrent(silinen, 5);
            script->queueAnswer(Answer::Yes);
            click(w, "BtnSatırSil");
        }
        return w;
    }
};

void AbsentTest::testAbsentChangesNoStatistic_data()
{
    QTest::addColumn<int>("satır");
    // Rows count from 1; row r is line r - 1 of the results file.
    QTest::newRow("first student") << 1;
    QTest::newRow("third student") << 3;
}

void AbsentTest::testAbsentChangesNoStatistic()
{
    QFETCH(int, satır);
    setAyarYoluForTests(veri("optik/TAy.ayr"));
    TestFrm *işaretli = testSınıfı(0);
    Sheet *s = child<Sheet>(işaretli, "GridCevaplar");
    const QString no = s->text(satır, 5), ad = s->text(satır, 7);
    // The results file's line of the row, as "Kaydet" writes it.
    const auto sonuçSatırı = [&] {
        // value() gives an empty string if the row has no results line.
        return SonuçSatırları(işaretli->sınav(), işaretli->Düzen).value(satır - 1);
    };
    const QString sonuçSatırıÖnce = sonuçSatırı();
    // The mark is set on one window, then compared against a second window built with that row
    // deleted.
    işaretli->GirmediDeğiştir(satır);
    TestFrm *silinmiş = testSınıfı(satır);
    // Every queued answer was taken and no prompt came unscripted.
    QCOMPARE(script->unexpected(), 0);

    // The row stays, with its number and name, greyed, with no score.
    QCOMPARE(s->text(satır, 5), no);
    QCOMPARE(s->text(satır, 7), ad);
    // Girmedi is asked by the number column, the column the ticked box is not in.
    QVERIFY(StudentRows::Girmedi(*s, satır, 5));
    QCOMPARE(s->foreground(satır, 7), StudentRows::GirmediYazıRengi());
    // The mark is the ticked box beside the name, leaving the number whole to read.
    QVERIFY(s->isChecked(satır, 7));
    QVERIFY(!s->hasCheckBox(satır, 5));
    QCOMPARE(s->text(satır, 4), QString());
    // The results file is written as before: the mark is not in it.
    QCOMPARE(sonuçSatırı(), sonuçSatırıÖnce);

    // Statistics, score distribution, chart and the two labels must match the deleted class
    // exactly.
    aynıMetinler(*child<Sheet>(işaretli, "Gridistatistik"), *child<Sheet>(silinmiş, "Gridistatistik"),
                 "statistics");
    aynıMetinler(*child<Sheet>(işaretli, "GridPuanlar"), *child<Sheet>(silinmiş, "GridPuanlar"),
                 "distribution");
    QCOMPARE(child<ScoreChart>(işaretli, "MSChart1")->data(), child<ScoreChart>(silinmiş, "MSChart1")->data());
    for (const char *l : {"Label13", "Label16"})
        QCOMPARE(child<QLabel>(işaretli, l)->text(), child<QLabel>(silinmiş, l)->text());

    // The item analysis of every group and the interpretation built on it.
    TestMaddeAnalizFrm *m1 = işaretli->MaddeAnaliziAç(false), *m2 = silinmiş->MaddeAnaliziAç(false);
    // Each group's item table is compared in turn.
    auto *g1 = child<QComboBox>(m1, "CBoxGrup"), *g2 = child<QComboBox>(m2, "CBoxGrup");
    for (int g = 0; g < g1->count(); ++g) {
        g1->setCurrentIndex(g);
        g2->setCurrentIndex(g);
        aynıMetinler(*m1->tablo(), *m2->tablo(), qPrintable("item table " + g1->currentText()));
    }
    // Both go back to the first group before the interpretations are built, so they start from the
    // same selection.
    g1->setCurrentIndex(0);
    g2->setCurrentIndex(0);
    işaretli->AçıklamaEkle();
    silinmiş->AçıklamaEkle();
    QCOMPARE(işaretli->açıklama(), silinmiş->açıklama());

    // The score list prints "Girmedi"; the analysis report says how many did not sit it.
    const ReportDocument liste = RaporÜret(RaporTürü::TestPuanlar, işaretli->raporVerisi());
    QVERIFY(!raporMetni(liste, "Girmedi").isEmpty());
    const ReportDocument analiz = RaporÜret(RaporTürü::TestAnaliz, işaretli->raporVerisi());
    QVERIFY2(!raporMetni(analiz, "(1 girmedi)").isEmpty(), "analysis report names the absent");
    const ReportDocument analizSilinmiş =
        RaporÜret(RaporTürü::TestAnaliz, silinmiş->raporVerisi());
    // With the row deleted nobody is absent, and the report does not mention it.
    QVERIFY(raporMetni(analizSilinmiş, "girmedi").isEmpty());
    // The item-analysis windows are closed before their exam windows are deleted.
    m1->close();
    m2->close();
    delete işaretli;
    delete silinmiş;
}

void AbsentTest::classicAbsentChangesNoStatistic()
{
    // sil picks between deleting row 2 and marking it, the same class otherwise; the pass mark
    // here is 50.
    auto sınıf = [this](bool sil) {
        auto *w = new KlasikFrm;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        script->queueFile(veri("classic/fizik-9a-puan-degerleri.kls1"));
        click(w, "BtnAçPuanDegerleri");
        script->queueFile(veri("classic/fizik-9a-klasik.kls2"));
        click(w, "BtnÖgrCevapAç");
        child<QLineEdit>(w, "TxtBSiniri")->setText("50");
        if (sil) {
            child<Sheet>(w, "GridCevaplar")->setCurrent(2, 2);
            script->queueAnswer(Answer::Yes);
            click(w, "BtnSatırSil");
        } else {
            w->GirmediDeğiştir(2);
        }
        // The statistics are built explicitly before the grids are compared.
        w->İstatistikleriGöster();
        return w;
    };
    KlasikFrm *işaretli = sınıf(false), *silinmiş = sınıf(true);
    QCOMPARE(script->unexpected(), 0);
    // Marking leaves column 1 of the row empty.
    QCOMPARE(child<Sheet>(işaretli, "GridCevaplar")->text(2, 1), QString());
    aynıMetinler(*child<Sheet>(işaretli, "Gridistatistik"), *child<Sheet>(silinmiş, "Gridistatistik"),
                 "statistics");
    aynıMetinler(*child<Sheet>(işaretli, "GridPuanlar"), *child<Sheet>(silinmiş, "GridPuanlar"),
                 "distribution");
    QCOMPARE(child<ScoreChart>(işaretli, "MSChart1")->data(), child<ScoreChart>(silinmiş, "MSChart1")->data());
    QCOMPARE(işaretli->açıklama(), silinmiş->açıklama());
    const ReportDocument liste =
        RaporÜret(RaporTürü::KlasikPuanlar, işaretli->raporVerisi());
    QVERIFY(!raporMetni(liste, "Girmedi").isEmpty());
    delete işaretli;
    delete silinmiş;
}

void AbsentTest::unmarkingCountsTheStudentAgain()
{
    setAyarYoluForTests(veri("optik/TAy.ayr"));
    TestFrm *w = testSınıfı(0);
    Sheet *s = child<Sheet>(w, "GridCevaplar");
    // Score of row 2, the student count, and a cell's background, to see them come back.
    const QString puan = s->text(2, 4), sayı = child<Sheet>(w, "Gridistatistik")->text(0, 1);
    const QColor zemin = s->background(2, 9);
    w->GirmediDeğiştir(2);
    // Marking takes one student out of the count.
    QCOMPARE(child<Sheet>(w, "Gridistatistik")->text(0, 1), QString::number(sayı.toInt() - 1));
    w->GirmediDeğiştir(2);
    QVERIFY(!StudentRows::Girmedi(*s, 2, 5));
    QCOMPARE(s->text(2, 4), puan);
    QCOMPARE(s->background(2, 9), zemin);
    // An invalid QColor: no text colour left on the row.
    QCOMPARE(s->foreground(2, 7), QColor());
    QCOMPARE(child<Sheet>(w, "Gridistatistik")->text(0, 1), sayı);
    delete w;
}

void AbsentTest::closingKeepsTheMarksInAnExamFile()
{
    // The results and key were saved, but a mark lives only in an exam file: closing asks.
    QTemporaryDir dir;
    setAyarYoluForTests(veri("optik/TAy.ayr"));
    TestFrm *w = testSınıfı(0);
    w->GirmediDeğiştir(4);
    const QString yol = dir.filePath("9A-Fizik.pusula");
    // The results file answers SonuçKaydet's file dialog.
    script->queueFile(dir.filePath("sonuc.txt"));
    QVERIFY(w->SonuçKaydet());
    // Closing still asks to save; Yes, then the exam file's path.
    script->queueAnswer(Answer::Yes);
    script->queueFile(yol);
    QVERIFY(w->close());
    QCOMPARE(script->unexpected(), 0);
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, nullptr);
    QVERIFY(d);
    // Students count from 0 in the exam file, so row 4 is entry 3.
    QVERIFY(d->öğrenciler.at(3).girmedi);
    delete w;
}

QTEST_MAIN(AbsentTest)
#include "test_absent.moc"
