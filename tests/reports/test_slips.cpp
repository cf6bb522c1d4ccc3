// The students' result slips: what one slip says, the order and the page breaks, the rank
// tick, and both windows' buttons.
#include "analysis/Analysis.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "reports/Reports.h"
#include "reports/SlipReport.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"
#include "testexam/TestScoring.h"
#include "widgets/ReportPreview.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString optik(const char *ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + QString::fromUtf8(ad);
}
QString klasik(const char *ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/classic/") + QString::fromUtf8(ad);
}

const SınavBilgisi başlık{"Atatürk Anadolu Lisesi", "2026-2027", "1. Dönem", "1. Ortak Sınav",
                          "9A", "Fizik", "AYŞE YILMAZ"};

// The texts of the items of that name on a page, in print order.
QStringList metinler(const ReportDocument &d, int sayfa, const QString &ad)
{
    QStringList out;
    for (const ReportItem &i : d.find(sayfa, ad))
        out << i.text;
    return out;
}

// One slip's items: those of page `sayfa` in the upper (0) or lower (1) half.
ReportDocument yarım(const ReportDocument &d, int sayfa, int hangisi)
{
    ReportDocument out = d;
    out.pages = {ReportPage()};
    const int sınır = 720 + Belge::YarımSayfa();
    for (const ReportItem &i : d.pages[sayfa].items)
        if ((i.twips.top() >= sınır - 100) == (hangisi == 1) && i.control != QStringLiteral("KesmeÇizgisi"))
            out.pages[0].items << i;
    return out;
}

// A test class of `öğrenci` students (numbered 101 …) and `soru` questions, every answer "A"
// against key "A" but the first student's question 1 ("B") and question 2 (blank).
Sınav sentetikSınıf(int öğrenci, int soru)
{
    Sınav s;
    s.başarıSınırı = 50;
    s.anahtarlar[0] = QStringList(soru, QStringLiteral("A"));
    for (int r = 1; r <= öğrenci; ++r) {
        Öğrenci ö;
        ö.no = QString::number(100 + r);
        ö.ad = QStringLiteral("Öğrenci %1").arg(r);
        ö.grup = QStringLiteral("A");
        ö.cevaplar = QStringList(soru, QStringLiteral("A"));
        s.öğrenciler << ö;
    }
    s.öğrenciler[0].cevaplar[0] = QStringLiteral("B");
    if (soru > 1)
        s.öğrenciler[0].cevaplar[1] = QString();
    return s;
}

// The slips of an exam, computed as a window computes it.
ReportDocument belgeler(const Sınav &s, bool sıra = false)
{
    return RaporÜret(RaporTürü::TestÖğrenciBelgesi,
                     RaporVerisiHazırla(std::make_shared<const Sınav>(s),
                                        std::make_shared<const SınavSonucu>(SonuçlarıHesapla(s)),
                                        QStringLiteral("A"), sıra));
}
} // namespace

class SlipsTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void init() { startGui(); }
    void cleanup()
    {
        setAyarYoluForTests(QString());
        stopGui();
    }
    void testSlipOfOneStudent();
    void slipsInSheetOrderTwoToAPage();
    void pageBreaks_data();
    void pageBreaks();
    void rankOnlyWhenTicked();
    void classicSlip_data();
    void classicSlip();
    void testSlipOutcomes();
    void buttonsOpenTheirPreviews();
};

// The first student of class 9A, read back from the slip and checked against the exam.
void SlipsTest::testSlipOfOneStudent()
{
    TestSınavı e;
    e.sınav.başlık = başlık;
    e.sınav.başarıSınırı = 45;
    QString hata;
    QVERIFY2(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata), qPrintable(hata));
    OptikDüzen düzen;
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY2(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata), qPrintable(hata));
    e.Hesapla();
    const ReportDocument d = RaporÜret(RaporTürü::TestÖğrenciBelgesi, e.raporVerisi());
    QVERIFY(!d.pages.isEmpty());
    const ReportDocument slip = yarım(d, 0, 0);
    const Öğrenci &ö = e.sınav.öğrenciler[0];

    // Header and student.
    QCOMPARE(slip.text(0, "Başlık"), QStringLiteral("TEST SINAVI ÖĞRENCİ SONUÇ BELGESİ"));
    QCOMPARE(slip.text(0, "Okul"), başlık.okul);
    QCOMPARE(slip.text(0, "Yıl"), başlık.öğretimYılı);
    QCOMPARE(slip.text(0, "Dönem"), başlık.dönem);
    QCOMPARE(slip.text(0, "Sınav"), başlık.sınavAdı);
    QCOMPARE(slip.text(0, "Ders"), başlık.ders);
    QCOMPARE(slip.text(0, "Öğretmen"), başlık.öğretmen);
    QCOMPARE(slip.text(0, "ÖğrNo"), ö.no);
    QCOMPARE(slip.text(0, "AdSoyad"), ö.ad.trimmed());
    // The reader's fixed-width fields keep their blanks; the slip does not.
    QCOMPARE(ö.sınıf, QStringLiteral("9A "));
    QCOMPARE(slip.text(0, "ÖğrSınıf"), QStringLiteral("9A"));
    QCOMPARE(slip.text(0, "Kitapçık"), ö.grup);
    QVERIFY(!slip.text(0, "AdSoyad").isEmpty());

    // Every question: key, answer and its sign, and the sign agrees with the counts.
    const GrupAnalizi *grup = e.sonuç().grup(ö.grup);
    QVERIFY(grup);
    int doğru = 0, yanlış = 0, boş = 0;
    for (int q = 1; q <= e.soruSayısı(); ++q) {
        const QString no = QString::number(q);
        const QString anahtar = AnahtarCevabı(e.sınav, KitapçıkAnahtarı(ö.grup), q);
        const QString cevap = Cevap(ö, q);
        QCOMPARE(slip.text(0, "Soru" + no), no);
        QCOMPARE(slip.text(0, "Anahtar" + no), anahtar);
        const QString hücre = slip.text(0, "Cevap" + no);
        if (cevap.isEmpty()) {
            ++boş;
            QCOMPARE(hücre, QStringLiteral("–"));
        } else if (cevap == anahtar) {
            ++doğru;
            QCOMPARE(hücre, cevap + QStringLiteral("  ✓"));
        } else {
            ++yanlış;
            QCOMPARE(hücre, cevap + QStringLiteral("  ✗"));
        }
        // Behind the answer, the colour the answer sheet gives it.
        const QList<ReportItem> zemin = slip.find(0, "CevapZemini" + no);
        QCOMPARE(zemin.size(), 1);
        QCOMPARE(zemin[0].picture.pixelColor(0, 0), CevapRengi(CevapDurumuBul(cevap, anahtar)));
        // The class's share right: the group's item table as the window shows it and the
        // topic report reads it.
        const QString yüzde = Madde::SatırMetinleri(grup->tablo, q - 1)
            [Madde::seçenekSütunu(Madde::SeçenekNumarası(anahtar)) + 1];
        QCOMPARE(slip.text(0, "SınıfYüzde" + no),
                 QStringLiteral("%") + (yüzde.isEmpty() ? QStringLiteral("0") : yüzde));
    }
    QVERIFY(doğru > 0 && yanlış > 0);
    QCOMPARE(slip.text(0, "Doğru"), QString::number(doğru));
    QCOMPARE(slip.text(0, "Yanlış"), QString::number(yanlış));
    QCOMPARE(slip.text(0, "Boş"), QString::number(boş));
    // The score is the right answers' share of the maximum.
    const double puan = doğru * 100.0 / e.soruSayısı();
    QCOMPARE(slip.text(0, "Puan"), PuanMetni(puan));
    QCOMPARE(slip.text(0, "Sonuç"), puan >= 45 ? QStringLiteral("BAŞARILI") : QStringLiteral("BAŞARISIZ"));
    QCOMPARE(slip.text(0, "LabelSonuç"), QStringLiteral("SONUÇ (GEÇME: 45)"));
    const İstatistikHücreleri istatistik = İstatistikTablosu(e.sonuç().istatistik);
    QCOMPARE(slip.text(0, "Ortalama"), istatistik[0][3]);
    QCOMPARE(slip.text(0, "Medyan"), istatistik[1][3]);
    QVERIFY(!slip.text(0, "Ortalama").isEmpty());
    // The rank is off unless ticked.
    QVERIFY(slip.find(0, "Sıra").isEmpty());
    // Nothing of the slip reaches into the lower half.
    for (const ReportItem &i : slip.pages[0].items)
        QVERIFY2(i.twips.bottom() <= 720 + Belge::YarımSayfa(), qPrintable(i.control));
}

// Only numbered rows, in sheet order (a sort moves them), two to a page, the cut line on the
// edge between them.
void SlipsTest::slipsInSheetOrderTwoToAPage()
{
    Sınav sınıf = sentetikSınıf(6, 20);
    // An empty row in the middle is no student, and one who did not sit the exam gets no slip.
    sınıf.öğrenciler[5].girmedi = true;
    sınıf.öğrenciler[2].no.clear();
    sınıf.öğrenciler[2].grup.clear();
    sınıf.öğrenciler[4].no = QStringLiteral("7");
    const ReportDocument d = belgeler(sınıf, true);
    QCOMPARE(d.pages.size(), 2);
    QCOMPARE(metinler(d, 0, "ÖğrNo"), (QStringList{"101", "102"}));
    QCOMPARE(metinler(d, 1, "ÖğrNo"), (QStringList{"104", "7"}));
    // The rank is among the four who sat it; the first has the one score below full marks, the
    // others share the first rank.
    QCOMPARE(metinler(d, 0, "Sıra"), (QStringList{"4 / 4", "1 / 4"}));
    QCOMPARE(metinler(d, 1, "Sıra"), (QStringList{"1 / 4", "1 / 4"}));
    for (int p = 0; p < 2; ++p) {
        const QList<ReportItem> çizgi = d.find(p, "KesmeÇizgisi");
        QCOMPARE(çizgi.size(), 1);
        QCOMPARE(çizgi[0].twips.top() + çizgi[0].twips.height() / 2, 720 + Belge::YarımSayfa());
        QCOMPARE(çizgi[0].twips.width(), 11906 - 1440);
    }
    // The first student's slip: one wrong, one blank, the rest right.
    const ReportDocument slip = yarım(d, 0, 0);
    QCOMPARE(slip.text(0, "Cevap1"), QStringLiteral("B  ✗"));
    QCOMPARE(slip.text(0, "Anahtar1"), QStringLiteral("A"));
    QCOMPARE(slip.text(0, "Cevap2"), QStringLiteral("–"));
    QCOMPARE(slip.text(0, "Cevap3"), QStringLiteral("A  ✓"));
    // Three of the four students of group A answered question 1 right, all four question 3.
    QCOMPARE(slip.text(0, "SınıfYüzde1"), QStringLiteral("%75"));
    QCOMPARE(slip.text(0, "SınıfYüzde3"), QStringLiteral("%100"));
}

void SlipsTest::pageBreaks_data()
{
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("sayfaBaşına");
    // The exact fit: the slip is as tall as half the page.
    QTest::newRow("exact fit, 88 questions") << 88 << 2;
    // One more question takes one more line.
    QTest::newRow("one line over, 89 questions") << 89 << 1;
    QTest::newRow("100 questions") << 100 << 1;
    QTest::newRow("one question") << 1 << 2;
}

void SlipsTest::pageBreaks()
{
    QFETCH(int, soru);
    QFETCH(int, sayfaBaşına);
    QCOMPARE(Belge::TestBelgesiYüksekliği(88), Belge::YarımSayfa());
    QVERIFY(Belge::TestBelgesiYüksekliği(89) > Belge::YarımSayfa());
    const ReportDocument d = belgeler(sentetikSınıf(5, soru));
    QCOMPARE(d.pages.size(), (5 + sayfaBaşına - 1) / sayfaBaşına);
    for (int p = 0; p < d.pages.size(); ++p) {
        QCOMPARE(d.find(p, "ÖğrNo").size(), p == d.pages.size() - 1 && 5 % sayfaBaşına ? 1 : sayfaBaşına);
        // A slip alone on its page carries no cut line; the last question is on the page.
        QCOMPARE(d.find(p, "KesmeÇizgisi").size(), sayfaBaşına == 2 && d.find(p, "ÖğrNo").size() == 2 ? 1 : 0);
        for (const ReportItem &i : d.pages[p].items)
            QVERIFY2(i.twips.bottom() <= 16838 - 720, qPrintable(i.control));
        QCOMPARE(d.find(p, "Soru" + QString::number(soru)).size(), d.find(p, "ÖğrNo").size());
    }
}

// The rank, in a window: ticked it prints "rank / class size" (equal scores share a rank),
// unticked nothing; the slips are those of the engine on the same files.
void SlipsTest::rankOnlyWhenTicked()
{
    setAyarYoluForTests(optik("TAy.ayr"));
    auto *frm = new TestFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose, false);
    frm->show();
    const std::pair<const char *, QString> alanlar[] = {
        {"TxtOkulAdı", başlık.okul},   {"TxtOgretimYili", başlık.öğretimYılı},
        {"TxtDönem", başlık.dönem},    {"TxtSinavAdi", başlık.sınavAdı},
        {"CBoxSinif", başlık.sınıf},   {"CBoxDers", başlık.ders},
        {"TxtÖgretmen", başlık.öğretmen}, {"TxtBSiniri", "45"}};
    for (const auto &[ad, metin] : alanlar)
        child<QLineEdit>(frm, ad)->setText(metin);
    script->queueFile(optik("cevap-anahtari-20.txt"));
    click(frm, "BtnCevapAnahtarıAl");
    script->queueFile(optik("optik-uc-sinif.txt"));
    click(frm, "BtnÖgrenciCevapAl");
    QCOMPARE(script->unexpected(), 0);

    auto *tick = child<QCheckBox>(frm, "CBoxSıra");
    QCOMPARE(tick->text(), QStringLiteral("Sırayı göster"));
    QVERIFY(!tick->isChecked());
    tick->setChecked(true);
    const ReportDocument d = RaporÜret(RaporTürü::TestÖğrenciBelgesi, frm->raporVerisi());
    const Sheet &s = *child<Sheet>(frm, "GridCevaplar");
    QList<double> puanlar;
    for (int r = 1; r < s.rows(); ++r)
        if (!s.text(r, Puanlama::sütunNo).isEmpty())
            puanlar << s.number(r, Puanlama::sütunPuan);
    QVERIFY(puanlar.size() > 2);
    int slip = 0;
    for (int p = 0; p < d.pages.size(); ++p)
        for (const ReportItem &i : d.find(p, "Sıra")) {
            int önde = 0;
            for (double x : puanlar)
                önde += x > puanlar[slip];
            QCOMPARE(i.text, QStringLiteral("%1 / %2").arg(önde + 1).arg(puanlar.size()));
            ++slip;
        }
    QCOMPARE(slip, puanlar.size());
    QCOMPARE(metinler(d, 0, "LabelSıra"), (QStringList{"SINIFTAKİ SIRASI", "SINIFTAKİ SIRASI"}));

    // The engine on the same files, with the rank asked for, prints the same slips.
    TestSınavı e;
    e.sınav.başlık = başlık;
    e.sınav.başarıSınırı = 45;
    e.sıraGöster = true;
    QString hata;
    QVERIFY(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata));
    OptikDüzen düzen;
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata));
    e.Hesapla();
    const ReportDocument motor = RaporÜret(RaporTürü::TestÖğrenciBelgesi, e.raporVerisi());
    QCOMPARE(motor.pages.size(), d.pages.size());
    for (int p = 0; p < d.pages.size(); ++p) {
        QCOMPARE(motor.pages[p].items.size(), d.pages[p].items.size());
        for (int i = 0; i < d.pages[p].items.size(); ++i)
            QCOMPARE(motor.pages[p].items[i].text, d.pages[p].items[i].text);
    }

    tick->setChecked(false);
    const ReportDocument yok = RaporÜret(RaporTürü::TestÖğrenciBelgesi, frm->raporVerisi());
    for (int p = 0; p < yok.pages.size(); ++p)
        QVERIFY(yok.find(p, "Sıra").isEmpty() && yok.find(p, "LabelSıra").isEmpty());
    delete frm;
}

void SlipsTest::classicSlip_data()
{
    QTest::addColumn<QString>("puanDeğerleri");
    QTest::addColumn<QStringList>("kazanımlar");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<QStringList>("puanlar");
    QTest::addColumn<QStringList>("oranlar");
    // Ali Can: 20, 30, 20, 15 of 20, 30, 25, 25.
    QTest::newRow("one question per outcome")
        << QString() << QStringList{"Kesirler, ondalıklar", "Hız ve ivme", "Kuvvet", "Enerji"}
        << QStringList{"1", "2", "3", "4"} << QStringList{"20 / 20", "30 / 30", "20 / 25", "15 / 25"}
        << QStringList{"%100", "%100", "%80", "%60"};
    QTest::newRow("two outcomes shared")
        << QStringLiteral("Kuvvet*\"\r\n\"30*Enerji*\"\r\n\"25*Kuvvet*\"\r\n\"25*Enerji*\"\r\n")
        << QStringList{"Kuvvet", "Enerji"} << QStringList{"1, 3", "2, 4"}
        << QStringList{"40 / 45", "45 / 55"} << QStringList{"%89", "%82"};
}

// A classic slip: the points per question beside each value, the total, and per outcome the
// points earned of those possible.
void SlipsTest::classicSlip()
{
    QFETCH(QString, puanDeğerleri);
    QFETCH(QStringList, kazanımlar);
    QFETCH(QStringList, sorular);
    QFETCH(QStringList, puanlar);
    QFETCH(QStringList, oranlar);
    QString kls1 = klasik("fizik-9a-puan-degerleri.kls1");
    QTemporaryDir dir;
    if (!puanDeğerleri.isEmpty()) {
        // The same file with the questions' outcomes replaced: 1 and 3 "Kuvvet", 2 and 4 "Enerji".
        QFile in(kls1);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        const qsizetype at = bytes.indexOf("\"20*") + 4;
        bytes = bytes.left(at) + puanDeğerleri.toLatin1();
        kls1 = dir.filePath("p.kls1");
        QFile out(kls1);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    KlasikSınavı k;
    QVERIFY2(k.PuanDeğerleriniOku(kls1), qPrintable(k.hata()));
    QVERIFY2(k.SınıfıOku(klasik("fizik-9a-klasik.kls2")), qPrintable(k.hata()));
    QVERIFY2(k.Hesapla(), qPrintable(k.hata()));
    const ReportDocument d = k.raporBelgesi(RaporTürü::KlasikÖğrenciBelgesi);
    QVERIFY(!d.pages.isEmpty());
    const ReportDocument slip = yarım(d, 0, 0);
    QCOMPARE(slip.text(0, "Başlık"), QStringLiteral("KLASİK SINAV ÖĞRENCİ SONUÇ BELGESİ"));
    QCOMPARE(slip.text(0, "Okul"), QStringLiteral("Atatürk Anadolu Lisesi"));
    QCOMPARE(slip.text(0, "Öğretmen"), QStringLiteral("Şule Yılmaz"));
    QCOMPARE(slip.text(0, "ÖğrNo"), QStringLiteral("101"));
    QCOMPARE(slip.text(0, "AdSoyad"), QStringLiteral("Ali Can"));
    QCOMPARE(slip.text(0, "ÖğrSınıf"), QStringLiteral("9A"));
    QVERIFY(slip.find(0, "Kitapçık").isEmpty());
    QCOMPARE(slip.text(0, "Puan"), QStringLiteral("85"));
    QCOMPARE(slip.text(0, "EnFazla"), QStringLiteral("100"));
    QCOMPARE(slip.text(0, "Sonuç"), QStringLiteral("BAŞARILI"));
    const İstatistikHücreleri istatistik = İstatistikTablosu(k.sonuç().istatistik);
    QCOMPARE(slip.text(0, "Ortalama"), istatistik[0][3]);
    QCOMPARE(slip.text(0, "Medyan"), istatistik[1][3]);
    const QStringList değerler{"20", "30", "25", "25"}, aldığı{"20", "30", "20", "15"};
    for (int q = 1; q <= 4; ++q) {
        const QString no = QString::number(q);
        QCOMPARE(slip.text(0, "Değer" + no), değerler[q - 1]);
        QCOMPARE(slip.text(0, "Aldığı" + no), aldığı[q - 1]);
    }
    for (int i = 0; i < kazanımlar.size(); ++i) {
        const QString no = QString::number(i + 1);
        QCOMPARE(slip.text(0, "Kazanım" + no), kazanımlar[i]);
        QCOMPARE(slip.text(0, "KazanımSoruları" + no), sorular[i]);
        QCOMPARE(slip.text(0, "KazanımPuanı" + no), puanlar[i]);
        QCOMPARE(slip.text(0, "KazanımOranı" + no), oranlar[i]);
    }
    QVERIFY(slip.find(0, "Kazanım" + QString::number(kazanımlar.size() + 1)).isEmpty());
    // The second student fails the 50 mark? Ayşe Öztürk has 62: she passes; the third (40)
    // fails, alone on the second page.
    QCOMPARE(d.pages.size(), 2);
    QCOMPARE(metinler(d, 0, "AdSoyad"), (QStringList{"Ali Can", "Ayşe Öztürk"}));
    QCOMPARE(d.text(1, "Sonuç"), QStringLiteral("BAŞARISIZ"));
    QCOMPARE(d.text(1, "Aldığı1"), QStringLiteral("5"));
}

// Each window's button opens the preview named after its layout.
// With a question map the test slip gets a row per outcome, its questions numbered as the
// student's own booklet numbers them.
void SlipsTest::testSlipOutcomes()
{
    Sınav s = sentetikSınıf(3, 4);
    s.başlık = başlık;
    s.anahtarlar[1] = QStringList(4, QStringLiteral("A"));
    // Booklet B prints A's questions in reverse.
    const QStringList kazanımlar{"F.9.1.1.1 Birimleri kullanır.", "F.9.1.1.1", "Kuvvet", "Kuvvet"};
    for (int q = 1; q <= 4; ++q)
        s.harita.sorular.append({{q, 5 - q, 0, 0}, kazanımlar[q - 1]});
    s.öğrenciler[1].grup = QStringLiteral("B");
    s.öğrenciler[1].cevaplar = {"A", "B", "A", "A"}; // B's 2nd is A's 3rd: wrong
    const ReportDocument d = belgeler(s);
    // The first student: question 1 wrong, 2 blank, 3 and 4 right.
    const ReportDocument ilk = yarım(d, 0, 0);
    QCOMPARE(ilk.text(0, "KazanımlarBaşlığı"),
             "Kazanımlar: sorularının en az %70'ini doğru cevaplayan kazanıma ulaşmış sayılır.");
    QCOMPARE(metinler(ilk, 0, "Kazanım1"), QStringList{"F.9.1.1.1 Birimleri kullanır."});
    QCOMPARE(ilk.text(0, "KazanımSoruları1"), "1, 2");
    QCOMPARE(ilk.text(0, "KazanımPuanı1"), "0 / 2");
    QCOMPARE(ilk.text(0, "KazanımOranı1"), "%0");
    QCOMPARE(ilk.text(0, "KazanımDurumu1"), "Ulaşmadı");
    QCOMPARE(ilk.text(0, "KazanımPuanı2"), "2 / 2");
    QCOMPARE(ilk.text(0, "KazanımDurumu2"), "Ulaştı");
    QVERIFY(ilk.find(0, "Kazanım3").isEmpty());
    // The second, in booklet B: his own numbers; A's questions 3 and 4 are his 2 and 1.
    const ReportDocument ikinci = yarım(d, 0, 1);
    QCOMPARE(ikinci.text(0, "AdSoyad"), "Öğrenci 2");
    QCOMPARE(ikinci.text(0, "KazanımSoruları1"), "4, 3");
    QCOMPARE(ikinci.text(0, "KazanımSoruları2"), "2, 1");
    QCOMPARE(ikinci.text(0, "KazanımPuanı2"), "1 / 2");
    QCOMPARE(ikinci.text(0, "KazanımDurumu2"), "Ulaşmadı");
    // Without the map the slip has no outcomes, and is as high as before.
    s.harita = {};
    QVERIFY(belgeler(s).find(0, "KazanımlarBaşlığı").isEmpty());
}

void SlipsTest::buttonsOpenTheirPreviews()
{
    setAyarYoluForTests(optik("TAy.ayr"));
    auto *test = new TestFrm;
    test->setAttribute(Qt::WA_DeleteOnClose, false);
    test->show();
    script->queueFile(optik("cevap-anahtari-20.txt"));
    click(test, "BtnCevapAnahtarıAl");
    script->queueFile(optik("optik-uc-sinif.txt"));
    click(test, "BtnÖgrenciCevapAl");
    click(test, "BtnÖğrenciBelgeleri");
    auto *önizleme = shownWindow<ReportPreview>("rprTestÖğrenciBelgesi");
    QVERIFY(önizleme);
    QVERIFY(!önizleme->document().pages.isEmpty());
    QCOMPARE(önizleme->document().text(0, "Başlık"), QStringLiteral("TEST SINAVI ÖĞRENCİ SONUÇ BELGESİ"));
    önizleme->close();
    delete test;

    auto *klasikFrm = new KlasikFrm;
    klasikFrm->setAttribute(Qt::WA_DeleteOnClose, false);
    klasikFrm->show();
    script->queueFile(klasik("fizik-9a-puan-degerleri.kls1"));
    click(klasikFrm, "BtnAçPuanDegerleri");
    script->queueFile(klasik("fizik-9a-klasik.kls2"));
    click(klasikFrm, "BtnÖgrCevapAç");
    QVERIFY(child<QCheckBox>(klasikFrm, "CBoxSıra"));
    click(klasikFrm, "BtnÖğrenciBelgeleri");
    auto *klasikÖnizleme = shownWindow<ReportPreview>("rprKlasikÖğrenciBelgesi");
    QVERIFY(klasikÖnizleme);
    QCOMPARE(klasikÖnizleme->document().text(0, "AdSoyad"), QStringLiteral("Ali Can"));
    QCOMPARE(script->unexpected(), 0);
    klasikÖnizleme->close();
    delete klasikFrm;
}

QTEST_MAIN(SlipsTest)
#include "test_slips.moc"
