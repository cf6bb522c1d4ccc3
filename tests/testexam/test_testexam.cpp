// The exam engine against the window: one class fed through both must give the same numbers
// and the same report pages.
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "reports/Reports.h"
#include "stats/ScoreChart.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Optical test data, keys and settings sit under the optik folder of the test data tree.
QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}

// Every item of every page, the date aside (the two runs may straddle midnight).
void aynıBelge(const ReportDocument &pencere, const ReportDocument &motor, const char *rapor)
{
    // Items are compared by index, so both documents must build their pages with the same items in
    // the same order.
    QVERIFY2(pencere.pages.size() == motor.pages.size(), rapor);
    for (int p = 0; p < pencere.pages.size(); ++p) {
        const QList<ReportItem> &a = pencere.pages[p].items, &b = motor.pages[p].items;
        QVERIFY2(a.size() == b.size(), rapor);
        for (int i = 0; i < a.size(); ++i) {
            const QString yer = QStringLiteral("%1, page %2, %3").arg(rapor).arg(p + 1).arg(a[i].control);
            QVERIFY2(a[i].control == b[i].control && a[i].section == b[i].section, qPrintable(yer));
            // Positions in twips must match exactly, as well as the text and the picture.
            QVERIFY2(a[i].twips == b[i].twips, qPrintable(yer));
            if (a[i].control != QStringLiteral("LBLTarih"))
                QVERIFY2(a[i].text == b[i].text,
                         qPrintable(yer + ": " + a[i].text + " | " + b[i].text));
            QVERIFY2(a[i].picture == b[i].picture, qPrintable(yer + ": picture"));
        }
    }
}

} // namespace

class TestExamTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init() { startGui(); }
    void cleanup()
    {
        // Clearing the settings path keeps the next test from inheriting the optical layout set by
        // this one.
        setAyarYoluForTests(QString());
        stopGui();
    }
    void windowAndEngineAgree_data();
    void windowAndEngineAgree();
    void engineRefusesBadFiles_data();
    void engineRefusesBadFiles();
};

void TestExamTest::windowAndEngineAgree_data()
{
    QTest::addColumn<QString>("sınıf");
    QTest::addColumn<QString>("enFazla");
    // One row reads class 9A, with four groups and a maximum of 100. The other passes no class and
    // a maximum of 30, to read the whole file.
    QTest::newRow("9A, four groups, 100 points") << "9A" << "100";
    QTest::newRow("whole file, 30 points") << "" << "30";
}

void TestExamTest::windowAndEngineAgree()
{
    QFETCH(QString, sınıf);
    QFETCH(QString, enFazla);
    // The settings path is set before the window opens, so the window and the engine read the same
    // optical layout.
    setAyarYoluForTests(veri("TAy.ayr"));
    openWindow();
    const SınavBilgisi başlık{"Atatürk Anadolu Lisesi", "2026-2027", "1. Dönem", "1. Ortak Sınav",
                              sınıf, "Fizik", "AYŞE YILMAZ"};
    const std::pair<const char *, QString> alanlar[] = {
        {"TxtOkulAdı", başlık.okul},   {"TxtOgretimYili", başlık.öğretimYılı},
        {"TxtDönem", başlık.dönem},    {"TxtSinavAdi", başlık.sınavAdı},
        {"CBoxSinif", başlık.sınıf},   {"CBoxDers", başlık.ders},
        {"TxtÖgretmen", başlık.öğretmen}, {"TxtEFpuan", enFazla},
        {"TxtBSiniri", "45"}};
    // The window's header fields get the same values the engine is given in `başlık`.
    for (const auto &[ad, metin] : alanlar)
        child<QLineEdit>(frm, ad)->setText(metin);
    // Each queued file answers the file dialog of the button clicked next. No other dialog may
    // appear.
    script->queueFile(veri("cevap-anahtari-20.txt"));
    click(frm, "BtnCevapAnahtarıAl");
    script->queueFile(veri("optik-uc-sinif.txt"));
    click(frm, "BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);

    // The engine reads the same key and answer files with the same layout and class, then
    // computes.
    TestSınavı e;
    e.sınav.başlık = başlık;
    e.sınav.enFazlaPuan = enFazla.toDouble();
    e.sınav.başarıSınırı = 45;
    QString hata;
    QVERIFY2(e.AnahtarıOku(veri("cevap-anahtari-20.txt"), &hata), qPrintable(hata));
    OptikDüzen düzen;
    TAyOku(veri("TAy.ayr"), düzen);
    QVERIFY2(e.CevaplarıOku(veri("optik-uc-sinif.txt"), düzen, sınıf, &hata), qPrintable(hata));
    e.Hesapla();
    const SınavSonucu &r = e.sonuç();

    // The window's sheets read back as the same exam the engine read from the files.
    QCOMPARE(frm->sınav().öğrenciler, e.sınav.öğrenciler);
    QCOMPARE(SoruSayısı(frm->sınav()), e.soruSayısı());

    // Scores, counts and colours of every student; statistics, labels and distribution.
    const Sheet &cevaplar = *child<Sheet>(frm, "GridCevaplar");
    // Row 0 is the header, so each student is one row from row 1.
    QCOMPARE(cevaplar.rows() - 1, e.sınav.öğrenciler.size());
    for (int satır = 1; satır < cevaplar.rows(); ++satır) {
        const ÖğrenciSonucu &ö = r.öğrenciler[size_t(satır - 1)];
        const QStringList beklenen{QString::number(ö.doğru), QString::number(ö.yanlış),
                                   QString::number(ö.boş), PuanMetni(ö.puan)};
        // Columns 1–4 hold the correct, wrong and blank counts and the score text.
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(cevaplar.text(satır, c), beklenen[c - 1]);
        // Answers start at column 9, so column c is question c−8. Each cell's colour comes from
        // the answer set against that student's own key.
        for (int c = 9; c < cevaplar.cols(); ++c) {
            const int q = c - 8;
            QCOMPARE(cevaplar.background(satır, c),
                     CevapRengi(CevapDurumuBul(Cevap(e.sınav.öğrenciler[satır - 1], q),
                                               AnahtarCevabı(e.sınav, ö.anahtar, q))));
        }
    }
    const Sheet &istatistik = *child<Sheet>(frm, "Gridistatistik");
    // The window's top-left 4×4 statistics cells must equal the engine's table, cell by cell.
    const İstatistikHücreleri tablo = İstatistikTablosu(r.istatistik);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QCOMPARE(istatistik.text(i, j), tablo[size_t(i)][size_t(j)]);
    QCOMPARE(r.istatistik.çarpıklık, child<QLabel>(frm, "Label13")->text());
    QCOMPARE(r.istatistik.zorluk, child<QLabel>(frm, "Label16")->text());
    QCOMPARE(r.dağılım, child<ScoreChart>(frm, "MSChart1")->data());
    QVERIFY(e.öğrenciSayısı() > 0);
    // The class has four groups, A–D.
    QCOMPARE(r.grupHarfleri(), (QStringList{"A", "B", "C", "D"}));

    // Every report, every group: the window as its buttons run them, and the engine.
    TestMaddeAnalizFrm *madde = frm->MaddeAnaliziAç(false);
    // The comment text must match before the reports are built, since they are compared in full.
    frm->AçıklamaEkle();
    QCOMPARE(r.açıklama, frm->açıklama());
    for (RaporTürü tür : {RaporTürü::TestAnaliz, RaporTürü::TestPuanlar, RaporTürü::TestÖğrenciBelgesi})
        aynıBelge(RaporÜret(tür, frm->raporVerisi()), RaporÜret(tür, e.raporVerisi()),
                  "analysis and score list");
    auto *grupListesi = child<QComboBox>(madde, "CBoxGrup");
    // Without a map, the list holds only the four groups, so indices 0–3 are A–D.
    for (int g = 0; g < 4; ++g) {
        grupListesi->setCurrentIndex(g);
        const QString grup = grupListesi->currentText();
        const Madde::MaddeTablosu &t = r.grup(grup)->tablo;
        // Item rows start at the header row, and every column's text must equal the engine's text
        // for that row.
        for (int i = 0; i < int(t.maddeler.size()); ++i)
            for (int c = 0; c < Madde::sütunSayısı; ++c)
                QCOMPARE(madde->tablo()->text(Madde::başlıkSatırı + i, c),
                         Madde::SatırMetinleri(t, i).at(c));
        QCOMPARE(*madde->analiz(), *r.grup(grup));
        for (RaporTürü tür : {RaporTürü::TestMaddeAnaliz, RaporTürü::TestKonuAnalizi,
                              RaporTürü::TestÇeldiriciAnalizi})
            aynıBelge(RaporÜret(tür, frm->raporVerisi(grup)), RaporÜret(tür, e.raporVerisi(grup)),
                      qPrintable("item reports, group " + grup));
    }
    madde->close();
}

void TestExamTest::engineRefusesBadFiles_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("optik");
    QTest::addColumn<QString>("sınıf");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("missing key") << "yok.txt" << "optik-uc-sinif.txt" << "" << "Dosya";
    QTest::newRow("an optical file as key")
        << "optik-uc-sinif.txt" << "optik-uc-sinif.txt" << "" << "Bu dosya bir cevap anahtarı değil";
    QTest::newRow("missing answers") << "cevap-anahtari-20.txt" << "yok.txt" << "" << "Dosya";
    QTest::newRow("no such class")
        << "cevap-anahtari-20.txt" << "optik-uc-sinif.txt" << "11C" << "Dosyada 11C sınıfı yok.";
    QTest::newRow("a key as optical file")
        << "cevap-anahtari-20.txt" << "cevap-anahtari-20.txt" << "" << "";
}

void TestExamTest::engineRefusesBadFiles()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, optik);
    QFETCH(QString, sınıf);
    QFETCH(QString, mesaj);
    // Each row reads the key and then the answers, expecting a failure that fills `hata`.
    TestSınavı e;
    OptikDüzen düzen;
    TAyOku(veri("TAy.ayr"), düzen);
    QString hata;
    const bool anahtarOk = e.AnahtarıOku(veri(anahtar), &hata);
    // Answers are read only if the key was read, so `hata` holds the message of the first file
    // that failed.
    const bool cevapOk = anahtarOk && e.CevaplarıOku(veri(optik), düzen, sınıf, &hata);
    QVERIFY(!cevapOk);
    // The message must not be empty and must contain the row's text. The last row gives no text,
    // so there any non-empty message passes.
    QVERIFY2(!hata.isEmpty() && hata.contains(mesaj), qPrintable(hata));
}

QTEST_MAIN(TestExamTest)
#include "test_testexam.moc"
