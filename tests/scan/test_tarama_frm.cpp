// The answer forms from the test window: "Cevap Kâğıtları" prints the class's forms, and
// "Taranmış Kâğıtları Oku" reads the filled forms back into the answer sheet, where the
// doubtful answers wait for the teacher in the review list beside it.
#include "core/Sheet.h"
#include "scan/FormCode.h"
#include "scan/FormPrinter.h"
#include "scan/PageReader.h"
#include "scan/ScanApply.h"
#include "scan/TaramaIncelemeFrm.h"
#include "support/FormSet.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFrm.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace FormSet;

namespace {
constexpr int kSoru = 10;
}

class TaramaFrmTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void printsTheClassForms();
    void readsScansIntoTheSheet();
    void reviewAsksBeforeLeavingDoubtsOpen();
    void readingNeedsTheSheet();
    void photosBesideTheChosenOneAreOffered();
    void fitsASmallScreen();

private:
    Sheet *cevaplar() { return get<Sheet>("GridCevaplar"); }
    // The forms as the window prints them, with two blank forms.
    QString formlarıBas();
    // A scanned stack: the listed pages of the forms, filled by their plans.
    QString taramaYaz(const QString &ad, const QString &pdf, const QList<SayfaPlanı> &planlar);
    QStringList metinler() const;

    QTemporaryDir *dir = nullptr;
    Form::Geometri g = *Form::FormGeometrisi(kSoru, 5);
    QRandomGenerator rng{17};
};

void TaramaFrmTest::init()
{
    startGui();
    dir = new QTemporaryDir;
    setAyarYoluForTests(dir->filePath("TAy.ayr"));
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
    const std::pair<const char *, QString> alanlar[] = {
        {"TxtOkulAdı", "Cumhuriyet Anadolu Lisesi"}, {"TxtOgretimYili", "2025-2026"},
        {"TxtDönem", "1. Dönem"}, {"TxtSinavAdi", "1. Yazılı"}, {"CBoxSinif", "9A"},
        {"CBoxDers", "Fizik"}, {"TxtÖgretmen", "Hatice Er"}, {"TxtSoruSayisi", QString::number(kSoru)}};
    for (const auto &[ad, metin] : alanlar)
        get<QLineEdit>(ad)->setText(metin);
    click("BtnGöster");
    Sheet *anahtar = get<Sheet>("GridCevapAnahtari");
    for (int q = 1; q <= kSoru; ++q)
        anahtar->setText(q, 1, QString(QChar(u'A' + (q - 1) % 5)));
    const QStringList öğrenciler[] = {{"101", "Ali Çelik"}, {"108", "Ayşe Şahin"}, {"115", "Ömer Yıldız"}};
    cevaplar()->setRows(4);
    for (int r = 1; r <= 3; ++r) {
        cevaplar()->setText(r, 0, QString::number(r));
        cevaplar()->setText(r, 5, öğrenciler[r - 1][0]);
        cevaplar()->setText(r, 6, "9A");
        cevaplar()->setText(r, 7, öğrenciler[r - 1][1]);
    }
}

void TaramaFrmTest::cleanup()
{
    stopGui();
    setAyarYoluForTests(QString());
    delete dir;
}

QStringList TaramaFrmTest::metinler() const
{
    QStringList out;
    for (const PromptRecord &r : script->log())
        out << r.text;
    return out;
}

QString TaramaFrmTest::formlarıBas()
{
    click("BtnCevapKağıtları");
    QWidget *w = shownWindow("CevapKağıtlarıFrm");
    if (!w)
        qFatal("no CevapKağıtlarıFrm");
    child<QSpinBox>(w, "TxtBoşForm")->setValue(2);
    child<QCheckBox>(w, "CBoxŞablon")->setChecked(true);
    const QString pdf = dir->filePath("formlar.pdf");
    script->queueFile(pdf);
    script->queueFile(dir->filePath("form.json"));
    click(w, "BtnOluştur");
    return pdf;
}

QString TaramaFrmTest::taramaYaz(const QString &ad, const QString &pdf, const QList<SayfaPlanı> &planlar)
{
    QList<QByteArray> jpegler;
    QList<QSize> boyutlar;
    const Bozulma bz{-2.5, 1.02, 0, false, 0.6, 6, 60, 235, 40};
    for (const SayfaPlanı &p : planlar) {
        const QImage s = doldur(pdf, g, p, 150, bz, rng);
        jpegler << jpeg(s, 60);
        boyutlar << s.size();
    }
    const QString yol = dir->filePath(ad);
    QFile f(yol);
    const QByteArray bytes = jpegPdf(jpegler, boyutlar, 150);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(yol));
    return yol;
}

void TaramaFrmTest::printsTheClassForms()
{
    const QString pdf = formlarıBas();
    QCOMPARE(script->unexpected(), 0);
    QVERIFY(QFile::exists(pdf));
    QVERIFY(QFile::exists(dir->filePath("form.json")));
    // The dialogs name what they save; the teacher is told where it went.
    QCOMPARE(script->log().at(0).title, "CEVAP KÂĞITLARINI KAYDET");
    QCOMPARE(script->log().at(0).text, "9A-Fizik Cevap Kâğıtları");
    QCOMPARE(script->log().at(1).title, "ŞABLONU KAYDET");
    QCOMPARE(script->log().last().title, "BİLGİ");
    QVERIFY(script->log().last().text.startsWith("Cevap kâğıtları (5 sayfa); \n" + pdf));
    QVERIFY(!shownWindow("CevapKağıtlarıFrm"));
    // Each student's page is his: the code of page 2 names student 108 of this exam.
    const Tarama::SayfaOkuması ikinci = Tarama::SayfaOku(rasterle(pdf, 2, 150));
    QVERIFY2(ikinci.okundu, qPrintable(ikinci.neden));
    QCOMPARE(ikinci.kod.no, "108");
    QCOMPARE(ikinci.kod.soruSayısı, kSoru);
    QCOMPARE(ikinci.kod.sınav, Form::SınavKimliği("Cumhuriyet Anadolu Lisesi", "2025-2026", "1. Dönem",
                                                   "1. Yazılı", "9A", "Fizik"));

    // A question count the forms cannot hold is told before anything is asked.
    get<QLineEdit>("TxtSoruSayisi")->setText("250");
    click("BtnCevapKağıtları");
    QVERIFY(script->log().last().text.contains("en çok 200 soru"));
    QVERIFY(!shownWindow("CevapKağıtlarıFrm"));
}

void TaramaFrmTest::readsScansIntoTheSheet()
{
    const QString pdf = formlarıBas();
    // Student 101 marks B, then A and C (two marks), leaves the rest empty; 115 answers all;
    // a blank form comes from student 222, who was not on the list; and a page of another exam
    // got into the stack.
    SayfaPlanı ali = planla(g, 1, temizKarışım(), rng);
    ali.sorular = QList<QList<İşaret>>(kSoru);
    ali.sorular[0] = {İşaret{1, İz::Kurşun, 0.85, 0.95}};
    ali.sorular[1] = {İşaret{0, İz::Tükenmez, 0.9, 1}, İşaret{2, İz::Kurşun, 0.8, 0.9}};
    ali.kitapçık = 0;
    SayfaPlanı ömer = planla(g, 3, temizKarışım(), rng);
    SayfaPlanı yeni = planla(g, 4, temizKarışım(), rng, QStringLiteral("222"));
    Form::Bilgi başka = örnekSınav(2, kSoru, 0);
    başka.sınavAdı = QStringLiteral("2. Yazılı");
    QString hata;
    QVERIFY(Form::FormPdfYaz(başka, dir->filePath("baska.pdf"), &hata));
    const QString yığın = taramaYaz("tarama.pdf", pdf, {ali, ömer, yeni});
    const QString başkası = taramaYaz("baska-tarama.pdf", dir->filePath("baska.pdf"), {planla(g, 1, temizKarışım(), rng)});

    // The copier's PDF, chosen in the open dialog.
    script->queueFile(yığın);
    click("BtnTaramaOku");
    QCOMPARE(script->unexpected(), 0);
    Sheet *s = cevaplar();
    QCOMPARE(s->rows(), 5);
    QCOMPARE(s->text(1, 8), "A");
    QCOMPARE(s->text(1, 9), "B");
    QCOMPARE(s->text(1, 10), ""); // doubtful: empty until the teacher decides
    QCOMPARE(s->text(2, 9), "");  // no page for 108
    for (int q = 1; q <= kSoru; ++q) {
        const Beklenen b = beklenen(ömer.sorular.at(q - 1));
        QCOMPARE(s->text(3, 8 + q), b.tür == Beklenen::Cevap ? QString(QChar(u'A' + b.seçenek)) : QString());
    }
    QCOMPARE(s->text(4, 5), "222");
    QCOMPARE(s->text(4, 6), "9A");
    QCOMPARE(s->text(4, 0), "4");
    // Scored as read against key A (A, B, C, …): question 1's B is wrong, the doubtful
    // question 2 counts as empty.
    QCOMPARE(s->text(1, 1), "0");
    QCOMPARE(s->text(1, 2), "1");
    QCOMPARE(s->text(1, 3), QString::number(kSoru - 1));
    // … and coloured as checked answers are, with the class's statistics and distribution.
    QCOMPARE(s->background(1, 9), QColor(255, 255, 192));  // wrong
    QCOMPARE(s->background(1, 10), QColor(255, 224, 192)); // empty
    QVERIFY(get<Sheet>("GridPuanlar")->rows() > 1);
    QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 1), "4");

    auto *inceleme = frm->taramaİncelemesi();
    QVERIFY(inceleme && inceleme->isVisible());
    QCOMPARE(inceleme->objectName(), "TaramaİncelemeFrm");
    auto *liste = child<QListWidget>(inceleme, "ListŞüpheliler");
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->item(0)->text(), "101 Ali Çelik · 2. soru · birden çok işaret");
    QVERIFY(!child<QLabel>(inceleme, "ImgŞerit")->pixmap().isNull());
    QVERIFY(child<QLabel>(inceleme, "LabelOkuma")->text().contains("A ve C işaretli"));
    QVERIFY(child<QLabel>(inceleme, "LabelÖzet")->text().startsWith("3 sayfa okundu. 1 cevap kararınızı bekliyor"));
    QVERIFY(child<QPlainTextEdit>(inceleme, "TxtMesajlar")->toPlainText().contains(
        "222 numaralı öğrenci sınıf listesinde yoktu; yeni satır olarak eklendi."));
    QVERIFY(child<QPlainTextEdit>(inceleme, "TxtMesajlar")->toPlainText().contains(
        "Kâğıdı okunmayan öğrenciler: 108 Ayşe Şahin."));

    // The teacher's decision is the answer, scored at once.
    click(inceleme, "BtnSeçenek2");
    QCOMPARE(s->text(1, 10), "C");
    QCOMPARE(s->text(1, 2), "2");
    QCOMPARE(s->text(1, 3), QString::number(kSoru - 2));
    QVERIFY(liste->item(0)->text().startsWith("✓ C — "));
    QCOMPARE(inceleme->bekleyen(), 0);
    QVERIFY(inceleme->close()); // nothing left to ask about

    // The other exam's page is read into nothing, and said so.
    script->queueFile(başkası);
    click("BtnTaramaOku");
    QCOMPARE(script->log().last().title, "UYARI");
    QVERIFY(script->log().last().text.startsWith("Bu sınavın hiçbir sayfası okunamadı.\n\nbaska-tarama.pdf, sayfa 1: başka bir sınavın sayfası"));
    QCOMPARE(s->text(1, 10), "C");
}

void TaramaFrmTest::reviewAsksBeforeLeavingDoubtsOpen()
{
    const QString pdf = formlarıBas();
    SayfaPlanı ali = planla(g, 1, temizKarışım(), rng);
    ali.sorular[4] = {İşaret{3, İz::Silik, 0.25, 1}};
    script->queueFile(taramaYaz("tarama.pdf", pdf, {ali}));
    click("BtnTaramaOku");
    auto *inceleme = frm->taramaİncelemesi();
    QVERIFY(inceleme);
    QCOMPARE(inceleme->incelemeSayısı(), 1);
    QCOMPARE(inceleme->inceleme(0).neden, "silik işaret");
    QCOMPARE(cevaplar()->text(1, 13), "");
    // Another reading would close the list: asked first, and No reads nothing.
    const qsizetype önce = script->log().size();
    script->queueAnswer(Answer::No);
    click("BtnTaramaOku");
    QCOMPARE(script->log().size(), önce + 1);
    QVERIFY(metinler().last().startsWith("Önceki okumada karar vermediğiniz 1 cevap var"));
    QCOMPARE(frm->taramaİncelemesi(), inceleme);
    script->queueAnswer(Answer::No);
    QVERIFY(!inceleme->close());
    QVERIFY(metinler().last().startsWith("Karar vermediğiniz 1 cevap tabloda boş kalacak."));
    script->queueAnswer(Answer::Yes);
    QVERIFY(inceleme->close());
    QCOMPARE(cevaplar()->text(1, 13), "");
}

void TaramaFrmTest::readingNeedsTheSheet()
{
    get<QLineEdit>("TxtSoruSayisi")->setText("12"); // not built: the sheet has 10 question columns
    click("BtnTaramaOku");
    QCOMPARE(script->log().size(), 1);
    QVERIFY(script->log().first().text.startsWith("Taranmış kâğıtları okumak için önce soru sayısını giriniz"));
    // A chosen file that cannot be read is told and changes nothing.
    get<QLineEdit>("TxtSoruSayisi")->setText(QString::number(kSoru));
    script->queueFile(dir->filePath("yok.pdf"));
    click("BtnTaramaOku");
    QVERIFY(script->log().last().text.startsWith("Dosya ya da klasör bulunamadı:"));
    QCOMPARE(cevaplar()->rows(), 4);
}

void TaramaFrmTest::photosBesideTheChosenOneAreOffered()
{
    const QString pdf = formlarıBas();
    const Bozulma foto{4, 1.0, 10, true, 0.7, 6, 60, 235, 40};
    QDir().mkpath(dir->filePath("foto"));
    for (int k : {1, 2})
        QVERIFY(doldur(pdf, g, planla(g, k, temizKarışım(), rng), 150, foto, rng)
                    .save(dir->filePath(QStringLiteral("foto/IMG_%1.jpg").arg(k))));
    script->queueFile(dir->filePath("foto/IMG_2.jpg"));
    script->queueAnswer(Answer::Yes);
    click("BtnTaramaOku");
    QCOMPARE(script->unexpected(), 0);
    QVERIFY(metinler().contains("Bu klasörde 1 tarama daha var. Klasördeki bütün taramalar okunsun mu?"));
    QVERIFY(child<QLabel>(frm->taramaİncelemesi(), "LabelÖzet")->text().startsWith("2 sayfa okundu."));
}

void TaramaFrmTest::fitsASmallScreen()
{
    ::fitsASmallScreen(frm, {"BtnCevapKağıtları", "BtnTaramaOku", "BtnKapat"});
}

QTEST_MAIN(TaramaFrmTest)
#include "test_tarama_frm.moc"
