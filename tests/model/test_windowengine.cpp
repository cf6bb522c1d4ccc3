// Seeded random exams, test and classic, opened in their window through its own command and
// read by the engine from the same exam file: every output must be the same — the results,
// what the window shows, the reports, the JSON and the exported tables.
#include "analysis/Analysis.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/Sheet.h"
#include "export/Export.h"
#include "export/Json.h"
#include "item/ItemAnalysis.h"
#include "model/ExamFileModel.h"
#include "model/Scoring.h"
#include "reports/Reports.h"
#include "stats/ScoreChart.h"
#include "stats/Statistics.h"
#include "support/GuiFixture.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"
#include "testexam/TestMaddeAnalizFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Settings for one generated exam, filled from one data row: klasik picks a classic exam over a
// test, and öğrenci and soru are the student and question counts.
struct Ayar {
    bool klasik = false;
    int öğrenci = 0, soru = 0;
    int anahtarFarkı = 0; // the key's length less the header's count
};

// Picks one character uniformly from the given string, so repeats act as weights. A space yields
// an empty answer. For example, in "ABCDEABCDEABCD " each of A–D has a 3/15 chance, E has 2/15 and
// blank has 1/15.
QString harf(QRandomGenerator &rng, const char16_t *seçenekler)
{
    const QString s = QString::fromUtf16(seçenekler);
    const QChar c = s.at(rng.bounded(int(s.size())));
    return c == u' ' ? QString() : QString(c);
}

// An exam as a teacher's could be: blanks, stray letters, booklets outside A–D, rows without
// a number or a name, students who did not sit it, points above their value.
Sınav rastgele(quint32 tohum, const Ayar &a)
{
    // A fixed seed rebuilds the same exam on every run, so a failing row can be reproduced.
    QRandomGenerator rng(tohum);
    Sınav s;
    s.tür = a.klasik ? SınavTürü::Klasik : SınavTürü::Test;
    s.başlık = {QStringLiteral("Atatürk Lisesi"), QStringLiteral("2026-2027"), QStringLiteral("1. Dönem"),
                QStringLiteral("1. Yazılı"), QStringLiteral("9A"), QStringLiteral("Fizik"),
                QStringLiteral("AYŞE YILMAZ")};
    s.soruSayısı = a.soru;
    // A classic exam is always out of 100. A test draws its maximum from 100, 30 or 75.
    s.enFazlaPuan = a.klasik ? 100 : QList<double>{100, 30, 75}.at(rng.bounded(3));
    // The pass mark is half the maximum, for example 75 gives 37.5.
    s.başarıSınırı = s.enFazlaPuan / 2;
    s.grafik = QList<GrafikStili>{GrafikStili::Bar, GrafikStili::Pie, GrafikStili::Line}.at(rng.bounded(3));
    if (a.klasik) {
        for (int q = 0; q < a.soru; ++q) {
            // There is a 1 in 10 chance of an empty point value. Otherwise the value is 1 to 20,
            // since the upper bound is exclusive.
            s.puanDeğerleri << (rng.bounded(10) ? QString::number(rng.bounded(1, 21)) : QString());
            // Only three topic labels are used, so several questions share a topic.
            s.kazanımlar << QStringLiteral("Kazanım %1").arg(rng.bounded(1, 4));
        }
    } else {
        // Each of the four booklet keys gets soru + anahtarFarkı letters, so a key can be longer
        // or shorter than the header's question count. Keys may also contain blanks and E.
        for (int g = 0; g < 4; ++g)
            for (int q = 0; q < a.soru + a.anahtarFarkı; ++q)
                s.anahtarlar[size_t(g)] << harf(rng, u"ABCDEABCDEABCD ");
    }
    for (int i = 0; i < a.öğrenci; ++i) {
        Öğrenci ö;
        // About 1 in 30 rows has no number.
        ö.no = rng.bounded(30) ? QString::number(1000 + i) : QString();
        ö.sınıf = QStringLiteral("9A");
        // About 1 in 25 rows has no name.
        ö.ad = rng.bounded(25) ? QStringLiteral("Öğrenci %1").arg(i + 1) : QString();
        // The group string includes E and a blank, so some booklets fall outside A–D.
        ö.grup = a.klasik ? QString() : harf(rng, u"AAABBBCCCDDDE ");
        // Only a student with a number can be marked absent, about 1 in 20 of them.
        ö.girmedi = !ö.no.isEmpty() && rng.bounded(20) == 0;
        // A stronger student answers right more often, as real classes do.
        const double güç = rng.generateDouble();
        // Test students answer as many questions as the key holds, while classic students answer
        // soru.
        for (int q = 0; q < a.soru + (a.klasik ? 0 : a.anahtarFarkı); ++q) {
            if (a.klasik) {
                // The question's point value, clamped to at least 1.
                const int değer = std::max(1, int(NumberText::value(s.puanDeğerleri.value(q))));
                // A classic answer is blank 1 in 12 times. Otherwise it is the truncation of
                // güç·değer plus 0–2, so it can exceed the value: güç 0.9 and değer 5 with +2
                // gives int(6.5) = 6.
                ö.cevaplar << (rng.bounded(12) ? QString::number(int(güç * değer + rng.bounded(3)))
                                               : QString());
            } else {
                // The key letter for this student's booklet and question.
                const QString anahtar = AnahtarCevabı(s, KitapçıkAnahtarı(ö.grup), q + 1);
                // With probability güç the student gives the key letter, unless that letter is
                // empty. Otherwise the answer is drawn from a mix that includes blanks, a stray X
                // and a lowercase a.
                ö.cevaplar << (rng.generateDouble() < güç && !anahtar.isEmpty() ? anahtar
                                                                                : harf(rng, u"ABCDE  Xa"));
            }
        }
        s.öğrenciler << ö;
    }
    return s;
}

// Every item of every page, the date aside (the two runs may straddle midnight).
void aynıBelge(const ReportDocument &pencere, const ReportDocument &motor, const QString &rapor)
{
    // Page counts are checked first so the indexed loop below stays in range for both documents.
    QVERIFY2(pencere.pages.size() == motor.pages.size(), qPrintable(rapor));
    for (int p = 0; p < pencere.pages.size(); ++p) {
        const QList<ReportItem> &a = pencere.pages[p].items, &b = motor.pages[p].items;
        QVERIFY2(a.size() == b.size(), qPrintable(rapor));
        for (int i = 0; i < a.size(); ++i) {
            const QString yer = QStringLiteral("%1, page %2, %3").arg(rapor).arg(p + 1).arg(a[i].control);
            // The control name and position are compared for every item, date items included.
            QVERIFY2(a[i].control == b[i].control && a[i].twips == b[i].twips, qPrintable(yer));
            // Text is skipped only for controls whose name contains "Tarih".
            if (!a[i].control.contains(QStringLiteral("Tarih")))
                QVERIFY2(a[i].text == b[i].text, qPrintable(yer + ": " + a[i].text + " | " + b[i].text));
            // Pictures are compared for every item, date items included.
            QVERIFY2(a[i].picture == b[i].picture, qPrintable(yer + ": picture"));
        }
    }
}
} // namespace

// GuiFixture supplies startGui, stopGui, script, click and child used below.
class WindowEngineTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    // Each data row starts with a fresh GUI and stops it afterwards.
    void init() { startGui(); }
    void cleanup() { stopGui(); }
    void sameNumbersEverywhere_data();
    void sameNumbersEverywhere();
};

// Each row has its own seed. The rows cover a single student, keys longer and shorter than the
// header, and large classes. Classic rows keep anahtarFarkı at 0 because the generator ignores it
// for classic exams.
void WindowEngineTest::sameNumbersEverywhere_data()
{
    QTest::addColumn<quint32>("tohum");
    QTest::addColumn<bool>("klasik");
    QTest::addColumn<int>("öğrenci");
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("anahtarFarkı");
    QTest::newRow("test, one student") << 1u << false << 1 << 5 << 0;
    QTest::newRow("test, 7 students, a longer key") << 2u << false << 7 << 12 << 3;
    QTest::newRow("test, 33 students, a shorter key") << 3u << false << 33 << 20 << -4;
    QTest::newRow("test, 120 students") << 4u << false << 120 << 40 << 0;
    QTest::newRow("test, 400 students") << 5u << false << 400 << 60 << 1;
    QTest::newRow("classic, one student") << 6u << true << 1 << 3 << 0;
    QTest::newRow("classic, 31 students") << 7u << true << 31 << 10 << 0;
    QTest::newRow("classic, 400 students") << 8u << true << 400 << 25 << 0;
}

void WindowEngineTest::sameNumbersEverywhere()
{
    QFETCH(quint32, tohum);
    QFETCH(bool, klasik);
    QFETCH(int, öğrenci);
    QFETCH(int, soru);
    QFETCH(int, anahtarFarkı);
    // The brace list fills Ayar in field order.
    const Sınav sınav = rastgele(tohum, {klasik, öğrenci, soru, anahtarFarkı});
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("sinav.pusula"));
    QString hata;
    // The file is written once, and both the window and the engine read this same path.
    QVERIFY2(SınavDosyasıYaz(yol, ModeldenSınavDosyası(sınav, OptikDüzen(), false), &hata),
             qPrintable(hata));

    // The window, opened through its own command.
    std::unique_ptr<QWidget> pencere;
    std::shared_ptr<const Sınav> pencereSınavı;
    std::shared_ptr<const SınavSonucu> pencereSonucu;
    std::function<RaporVerisi(const QString &)> pencereRaporu;
    if (klasik) {
        auto *k = new KlasikFrm;
        pencere.reset(k);
        // With delete-on-close off, closing the window cannot destroy the widget that the
        // unique_ptr owns.
        k->setAttribute(Qt::WA_DeleteOnClose, false);
        k->show();
        // The path is queued before the click so that the open command's file prompt receives it.
        script->queueFile(yol);
        click(k, "BtnSınavıAç");
        // The snapshot is taken after opening, so it holds the window's loaded exam and computed
        // result.
        const KlasikFrm::Anlık a = k->anlık();
        pencereSınavı = a.sınav;
        pencereSonucu = a.sonuç;
        // The classic report data takes no group, so the argument is ignored.
        pencereRaporu = [k](const QString &) { return k->raporVerisi(); };
    } else {
        auto *t = new TestFrm;
        pencere.reset(t);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        script->queueFile(yol);
        click(t, "BtnSınavıAç");
        const TestFrm::Anlık a = t->anlık();
        pencereSınavı = a.sınav;
        pencereSonucu = a.sonuç;
        pencereRaporu = [t](const QString &g) { return t->raporVerisi(g); };
    }
    // The scripted GUI must not have met any interaction it did not expect.
    QCOMPARE(script->unexpected(), 0);

    // The engine, from the same file.
    std::shared_ptr<const Sınav> motorSınavı;
    std::shared_ptr<const SınavSonucu> motorSonucu;
    std::function<RaporVerisi(const QString &)> motorRaporu;
    // Both engines live outside the branches because the report lambdas capture them by reference
    // and are called near the end of the test.
    TestSınavı test;
    KlasikSınavı klasikSınav;
    if (klasik) {
        QVERIFY2(klasikSınav.SınavDosyasınıOku(yol), qPrintable(klasikSınav.hata()));
        // A failed calculation is accepted only when there is a single student.
        if (!klasikSınav.Hesapla())
            QVERIFY2(öğrenci == 1, qPrintable(klasikSınav.hata())); // a lone nameless row
        // Copies go into shared pointers so both sides are compared through the same types.
        motorSınavı = std::make_shared<Sınav>(klasikSınav.sınav);
        motorSonucu = std::make_shared<SınavSonucu>(klasikSınav.sonuç());
        motorRaporu = [&klasikSınav](const QString &) { return klasikSınav.raporVerisi(); };
    } else {
        QVERIFY2(test.SınavDosyasınıOku(yol, &hata), qPrintable(hata));
        test.Hesapla();
        motorSınavı = std::make_shared<Sınav>(test.sınav);
        motorSonucu = std::make_shared<SınavSonucu>(test.sonuç());
        motorRaporu = [&test](const QString &g) { return test.raporVerisi(g); };
    }
    const SınavSonucu &r = *motorSonucu;
    // A classic exam with no scored students ends the row here, since the checks below index
    // student rows.
    if (klasik && r.öğrenciler.empty())
        return;

    // The results: every score, the statistics, the distribution, the item tables and their
    // quality, the topic bands and the interpretation.
    QCOMPARE(SoruSayısı(*pencereSınavı), SoruSayısı(*motorSınavı));
    // The whole result structure is compared with its equality operator.
    QCOMPARE(*pencereSonucu, r);

    // What the window shows of them.
    const Sheet &cevaplar = *child<Sheet>(pencere.get(), "GridCevaplar");
    // Row 0 is the header, so sheet row satır maps to student satır − 1.
    QCOMPARE(cevaplar.rows() - 1, int(r.öğrenciler.size()));
    for (int satır = 1; satır < cevaplar.rows(); ++satır) {
        const ÖğrenciSonucu &ö = r.öğrenciler[size_t(satır - 1)];
        // A student who is not counted shows an empty score cell.
        const QString puan = ö.sayılır ? PuanMetni(ö.puan) : QString();
        // Tests keep the score in column 4 and the correct count in column 1.
        QCOMPARE(cevaplar.text(satır, klasik ? Klasik::SütunPuan : 4), puan);
        if (!klasik && ö.sayılır)
            QCOMPARE(cevaplar.text(satır, 1), QString::number(ö.doğru));
    }
    const Sheet &istatistik = *child<Sheet>(pencere.get(), "Gridistatistik");
    const İstatistikHücreleri tablo = İstatistikTablosu(r.istatistik);
    // The window's statistics grid must match the 4×4 table built from the engine's statistics.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QCOMPARE(istatistik.text(i, j), tablo[size_t(i)][size_t(j)]);
    QCOMPARE(child<ScoreChart>(pencere.get(), "MSChart1")->data(), r.dağılım);
    // The difficulty label is checked only when the statistics carry labels.
    if (r.istatistik.etiketler)
        QCOMPARE(child<QLabel>(pencere.get(), "Label16")->text(), r.istatistik.zorluk);
    if (!klasik) {
        auto *t = static_cast<TestFrm *>(pencere.get());
        TestMaddeAnalizFrm *madde = t->MaddeAnaliziAç(false);
        auto *gruplar = child<QComboBox>(madde, "CBoxGrup");
        for (const QString &g : r.grupHarfleri()) {
            // Choosing a group in the combo box switches the window's analysis, which must then
            // equal the engine's analysis for that group.
            gruplar->setCurrentText(g);
            QCOMPARE(*madde->analiz(), *r.grup(g));
            const Madde::MaddeTablosu &mt = r.grup(g)->tablo;
            // Item rows start below the table's header rows, at başlıkSatırı.
            for (int i = 0; i < int(mt.maddeler.size()); ++i)
                for (int c = 0; c < Madde::sütunSayısı; ++c)
                    QCOMPARE(madde->tablo()->text(Madde::başlıkSatırı + i, c),
                             Madde::SatırMetinleri(mt, i).at(c));
        }
        madde->close();
    }

    // The JSON and the exported tables.
    QCOMPARE(SınavJson(*pencereSınavı, *pencereSonucu), SınavJson(*motorSınavı, r));
    // Tables are compared in order, by name and by row contents.
    const QList<DışaTablo> pt = SınavTabloları(*pencereSınavı, *pencereSonucu);
    const QList<DışaTablo> mt = SınavTabloları(*motorSınavı, r);
    QCOMPARE(pt.size(), mt.size());
    for (int i = 0; i < pt.size(); ++i) {
        QCOMPARE(pt[i].ad, mt[i].ad);
        QCOMPARE(pt[i].satırlar, mt[i].satırlar);
    }

    // Every report of every group, as the window's buttons and the command line build them.
    QList<RaporTürü> türler = klasik ? QList<RaporTürü>{RaporTürü::KlasikAnaliz, RaporTürü::KlasikPuanlar,
                                                        RaporTürü::KlasikKonuAnaliz,
                                                        RaporTürü::KlasikÖğrenciBelgesi}
                                     : QList<RaporTürü>{RaporTürü::TestAnaliz, RaporTürü::TestPuanlar,
                                                        RaporTürü::TestÖğrenciBelgesi};
    // Whole-exam reports are requested with group "A"; for classic exams the argument is unused.
    for (RaporTürü tür : türler)
        aynıBelge(RaporÜret(tür, pencereRaporu("A")), RaporÜret(tür, motorRaporu("A")),
                  QStringLiteral("report %1").arg(int(tür)));
    // Three per-group report types are built and compared for every group letter in the results.
    for (const QString &g : r.grupHarfleri())
        for (RaporTürü tür : {RaporTürü::TestMaddeAnaliz, RaporTürü::TestKonuAnalizi,
                              RaporTürü::TestÇeldiriciAnalizi})
            aynıBelge(RaporÜret(tür, pencereRaporu(g)), RaporÜret(tür, motorRaporu(g)),
                      QStringLiteral("report %1, group %2").arg(int(tür)).arg(g));
}

// Creates the application and runs the test slots.
QTEST_MAIN(WindowEngineTest)
#include "test_windowengine.moc"
