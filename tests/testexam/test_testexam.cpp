// The exam engine against the window: one class fed through both must give the same numbers
// and the same report pages.
#include "core/Sheet.h"
#include "item/TestMaddeAnalizFrm.h"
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
QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}

// Every item of every page, the date aside (the two runs may straddle midnight).
void aynıBelge(const ReportDocument &pencere, const ReportDocument &motor, const char *rapor)
{
    QVERIFY2(pencere.pages.size() == motor.pages.size(), rapor);
    for (int p = 0; p < pencere.pages.size(); ++p) {
        const QList<ReportItem> &a = pencere.pages[p].items, &b = motor.pages[p].items;
        QVERIFY2(a.size() == b.size(), rapor);
        for (int i = 0; i < a.size(); ++i) {
            const QString yer = QStringLiteral("%1, page %2, %3").arg(rapor).arg(p + 1).arg(a[i].control);
            QVERIFY2(a[i].control == b[i].control && a[i].section == b[i].section, qPrintable(yer));
            QVERIFY2(a[i].twips == b[i].twips, qPrintable(yer));
            if (a[i].control != QStringLiteral("LBLTarih"))
                QVERIFY2(a[i].text == b[i].text,
                         qPrintable(yer + ": " + a[i].text + " | " + b[i].text));
            QVERIFY2(a[i].picture == b[i].picture, qPrintable(yer + ": picture"));
        }
    }
}

void aynıTablo(const Sheet &a, const Sheet &b, const char *ad, int ilkSatır = 0)
{
    QVERIFY2(a.rows() == b.rows(), ad);
    for (int r = ilkSatır; r < a.rows(); ++r)
        for (int c = 0; c < std::max(a.cols(), b.cols()); ++c)
            QVERIFY2(a.text(r, c) == b.text(r, c),
                     qPrintable(QStringLiteral("%1 (%2, %3): %4 | %5")
                                    .arg(ad).arg(r).arg(c).arg(a.text(r, c), b.text(r, c))));
}
} // namespace

class TestExamTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init() { startGui(); }
    void cleanup()
    {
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
    QTest::newRow("9A, four groups, 100 points") << "9A" << "100";
    QTest::newRow("whole file, 30 points") << "" << "30";
}

void TestExamTest::windowAndEngineAgree()
{
    QFETCH(QString, sınıf);
    QFETCH(QString, enFazla);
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
    for (const auto &[ad, metin] : alanlar)
        child<QLineEdit>(frm, ad)->setText(metin);
    script->queueFile(veri("cevap-anahtari-20.txt"));
    click(frm, "BtnCevapAnahtarıAl");
    script->queueFile(veri("optik-uc-sinif.txt"));
    click(frm, "BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);

    TestSınavı e;
    e.başlık = başlık;
    e.enFazlaPuan = enFazla.toDouble();
    e.başarıSınırı = 45;
    QString hata;
    QVERIFY2(e.AnahtarıOku(veri("cevap-anahtari-20.txt"), &hata), qPrintable(hata));
    OptikDüzen düzen;
    TAyOku(veri("TAy.ayr"), düzen);
    QVERIFY2(e.CevaplarıOku(veri("optik-uc-sinif.txt"), düzen, sınıf, &hata), qPrintable(hata));
    e.Hesapla();

    // Scores, counts and colours of every student; statistics, labels and distribution.
    const Sheet &cevaplar = *child<Sheet>(frm, "GridCevaplar");
    aynıTablo(cevaplar, e.cevaplar(), "answers", 1);
    for (int r = 1; r < cevaplar.rows(); ++r)
        for (int c = 9; c < cevaplar.cols(); ++c)
            QCOMPARE(e.cevaplar().background(r, c), cevaplar.background(r, c));
    aynıTablo(*child<Sheet>(frm, "Gridistatistik"), e.istatistik(), "statistics");
    QCOMPARE(e.label13(), child<QLabel>(frm, "Label13")->text());
    QCOMPARE(e.label16(), child<QLabel>(frm, "Label16")->text());
    QCOMPARE(e.dağılım(), child<ScoreChart>(frm, "MSChart1")->data());
    QVERIFY(e.öğrenciSayısı() > 0);
    QCOMPARE(e.gruplar(), (QStringList{"A", "B", "C", "D"}));

    // Every report, every group: the window as its buttons run them, and the engine.
    TestMaddeAnalizFrm *madde = frm->MaddeAnaliziAç(false);
    frm->AçıklamaEkle();
    QCOMPARE(e.açıklama(), frm->açıklama());
    for (RaporTürü tür : {RaporTürü::TestAnaliz, RaporTürü::TestPuanlar, RaporTürü::TestÖğrenciBelgesi}) {
        const ReportDocument pencere = rapor(tür, [this] { return frm->raporVerisi(); }).run();
        const ReportDocument motor = rapor(tür, [&e] { return e.raporVerisi(); }).run();
        aynıBelge(pencere, motor, "analysis and score list");
    }
    auto *grupListesi = child<QComboBox>(madde, "CBoxGrup");
    for (int g = 0; g < 4; ++g) {
        grupListesi->setCurrentIndex(g);
        const QString grup = grupListesi->currentText();
        aynıTablo(*madde->tablo(), e.maddeTablosu(grup), "item table");
        QCOMPARE(Madde::Değer(madde->kalite()->test.kr20), Madde::Değer(e.kalite(grup)->test.kr20));
        for (RaporTürü tür : {RaporTürü::TestMaddeAnaliz, RaporTürü::TestKonuAnalizi,
                              RaporTürü::TestÇeldiriciAnalizi}) {
            const ReportDocument pencere = rapor(tür, [this] { return frm->raporVerisi(); }).run();
            const ReportDocument motor = rapor(tür, [&e, grup] { return e.raporVerisi(grup); }).run();
            aynıBelge(pencere, motor, qPrintable("item reports, group " + grup));
        }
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
    TestSınavı e;
    OptikDüzen düzen;
    TAyOku(veri("TAy.ayr"), düzen);
    QString hata;
    const bool anahtarOk = e.AnahtarıOku(veri(anahtar), &hata);
    const bool cevapOk = anahtarOk && e.CevaplarıOku(veri(optik), düzen, sınıf, &hata);
    QVERIFY(!cevapOk);
    QVERIFY2(!hata.isEmpty() && hata.contains(mesaj), qPrintable(hata));
}

QTEST_MAIN(TestExamTest)
#include "test_testexam.moc"
