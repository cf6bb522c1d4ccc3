// Answer forms without a window: the geometry every part shares, the page's code, the template
// file, the printed PDF, and the round trip — print, rasterise, mark as students mark, pass
// through a copier or a phone, read — on a small seeded set; then how a stack of pages is
// sorted out and applied to the class.
#include "scan/FormCode.h"
#include "scan/FormGeometry.h"
#include "scan/FormPrinter.h"
#include "scan/PageReader.h"
#include "scan/ScanApply.h"
#include "scan/ScanInput.h"
#include "scan/ScanRun.h"
#include "support/FormSet.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <poppler-qt6.h>

using namespace FormSet;
using Tarama::Durum;

// Registers the degradation settings with Qt's meta-type system, so roundTrip_data can declare a
// Bozulma column and roundTrip can QFETCH it back.
Q_DECLARE_METATYPE(FormSet::Bozulma)

namespace {

QString kısa(const QList<İşaret> &soru)
{
    QStringList l;
    for (const İşaret &i : soru)
        l << QStringLiteral("%1:%2@%3").arg(QChar(u'A' + i.seçenek)).arg(int(i.iz)).arg(i.koyuluk, 0, 'f', 2);
    return l.join(QLatin1Char(' '));
}

// Every question read as the plan says a careful reader must: a clear mark as its answer, an
// empty question as empty, anything doubtful as doubtful (never as an answer or as empty).
void okunduğuGibi(const Tarama::SayfaOkuması &s, const SayfaPlanı &plan)
{
    // A page that was not read at all fails here with the reader's own reason, before any
    // per-question check could index an empty list.
    QVERIFY2(s.okundu, qPrintable(s.neden));
    // One reading per planned question, so index q - 1 refers to the same question on both sides.
    QCOMPARE(s.cevaplar.size(), plan.sorular.size());
    for (int q = 1; q <= plan.sorular.size(); ++q) {
        // Questions are numbered from 1 while both lists are 0-based, hence q - 1. beklenen turns
        // the planned marks into the one outcome a careful reader must give.
        const Beklenen b = beklenen(plan.sorular.at(q - 1));
        const Tarama::Cevap &c = s.cevaplar.at(q - 1);
        // The message pairs the question, its planned marks and what was read (state as a number,
        // option index), so a failing question can be found without rerunning.
        const QString yer = QStringLiteral("soru %1 [%2] okunan %3 %4")
                                .arg(q)
                                .arg(kısa(plan.sorular.at(q - 1)))
                                .arg(int(c.durum))
                                .arg(c.seçenek);
        switch (b.tür) {
        case Beklenen::Cevap:
            QVERIFY2(c.durum == Durum::İşaretli && c.seçenek == b.seçenek, qPrintable(yer));
            break;
        case Beklenen::Boş:
            QVERIFY2(c.durum == Durum::Boş, qPrintable(yer));
            break;
        case Beklenen::Şüpheli:
            QVERIFY2(c.durum == Durum::Şüpheli, qPrintable(yer));
            // A doubtful answer must also come with a strip image keyed by its question number
            // that decodes as JPEG. These strips are what readingsFillTheClass later passes on for
            // review.
            QVERIFY2(!QImage::fromData(s.şeritler.value(q), "JPEG").isNull(), qPrintable(yer));
            break;
        }
    }
    // A negative booklet in the plan means no booklet was marked, so the booklet must read as
    // empty. Otherwise the index maps to a letter: 0 to "A", 2 to "C".
    if (plan.kitapçık >= 0)
        QCOMPARE(s.kitapçıkHarfi(), QString(QChar(u'A' + plan.kitapçık)));
    else
        QCOMPARE(s.kitapçık.durum, Durum::Boş);
}

// Writes the bytes and stops the whole run with qFatal if the file cannot be opened or the write
// comes up short. It returns the path so the call can stand inside another expression.
QString yaz(const QString &yol, const QByteArray &bytes)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(yol));
    return yol;
}

// One scanned page as the reader gets it, from its own forms PDF.
struct Basılı {
    // The exam data the forms were printed from, including its students and the per-page code.
    Form::Bilgi bilgi;
    // Bubble layout for this question and digit count. Test marks and the reader both locate
    // bubbles through it.
    Form::Geometri g;
    // Path of the printed forms PDF inside the temporary directory.
    QString pdf;
};

// Prints the forms PDF for b and returns it with its geometry. The geometry optional is
// dereferenced without a check, so the question and digit counts must be within the limits
// geometryKeepsBubblesApart tests.
Basılı bas(const QTemporaryDir &dir, const Form::Bilgi &b, const QString &ad = QStringLiteral("formlar.pdf"))
{
    Basılı out{b, *Form::FormGeometrisi(b.soruSayısı, b.haneSayısı), dir.filePath(ad)};
    QString hata;
    // A failed print aborts with the printer's message, so later steps never rasterise a missing
    // file.
    if (!Form::FormPdfYaz(b, out.pdf, &hata))
        qFatal("%s", qPrintable(hata));
    return out;
}

} // namespace

class FormReadTest : public QObject
{
    Q_OBJECT
private slots:
    void geometryKeepsBubblesApart_data();
    void geometryKeepsBubblesApart();
    void codeRoundTrip_data();
    void codeRoundTrip();
    void codeRefusesOtherTexts_data();
    void codeRefusesOtherTexts();
    void examIdentityFromTheHeader();
    void templateDescribesEveryBubble();
    void pdfHasAPagePerStudentThenBlankForms();
    void printRefusals_data();
    void printRefusals();
    void roundTrip_data();
    void roundTrip();
    void blankFormsAreReadByTheirNumber();
    void pagesThatAreNotThisExamsAreRefused();
    void everyKindOfInputIsWalked();
    void inputsThatCannotBeRead_data();
    void inputsThatCannotBeRead();
    void readingsFillTheClass();
};

// Each row gives a question count, a digit count and the expected number of answer columns. Twenty
// questions fit in one column, 26 need two, and 125 fill five columns of 25.
void FormReadTest::geometryKeepsBubblesApart_data()
{
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("hane");
    QTest::addColumn<int>("sütun");
    QTest::newRow("1 question") << 1 << 1 << 1;
    QTest::newRow("20 questions") << 20 << 5 << 1;
    QTest::newRow("26 questions: two columns") << 26 << 5 << 2;
    QTest::newRow("125 questions: five columns of 25") << 125 << 6 << 5;
    QTest::newRow("200 questions, 10 digits") << 200 << 10 << 5;
}

void FormReadTest::geometryKeepsBubblesApart()
{
    QFETCH(int, soru);
    QFETCH(int, hane);
    QFETCH(int, sütun);
    const std::optional<Form::Geometri> g = Form::FormGeometrisi(soru, hane);
    QVERIFY(g);
    QCOMPARE(g->sütunSayısı, sütun);
    // Bubble count is the booklet bubbles plus ten per digit place plus five options per question.
    // With 20 questions and 5 digits that is kKitapçıkSayısı + 50 + 100.
    QCOMPARE(g->baloncuklar.size(), Form::kKitapçıkSayısı + 10 * hane + 5 * soru);
    // The index helpers are checked at the last question's option 4 and the last place's digit 9.
    // Each index must land on a bubble that records that question, place and digit.
    QCOMPARE(g->baloncuklar.at(g->cevap(soru, 4)).soru, soru);
    QCOMPARE(g->baloncuklar.at(g->numara(hane, 9)).hane, hane);
    QCOMPARE(g->baloncuklar.at(g->numara(hane, 9)).seçenek, 9);
    // Each corner mark stands alone with 3 mm of white round it: nothing printed comes nearer.
    QList<QRectF> basılı{g->kodAlanı, g->başlıkAlanı, g->kimlikAlanı, g->kitapçıkAlanı,
                         g->açıklamaAlanı, g->numaraAlanı, g->cevapAlanı, g->yönÇubuğu};
    // The page in millimetres; the template test confirms 210 by 297.
    const QRectF sayfa(0, 0, Form::kSayfaGenişliği, Form::kSayfaYüksekliği);
    for (const Form::Baloncuk &b : g->baloncuklar) {
        const QRectF kutu(b.merkez - QPointF(b.r, b.r), QSizeF(2 * b.r, 2 * b.r));
        // Every bubble's box keeps a 14 mm margin from each page edge.
        QVERIFY(sayfa.adjusted(14, 14, -14, -14).contains(kutu));
        basılı << kutu;
    }
    // Each corner mark, grown by 3 on every side, must meet no printed area and no bubble box. The
    // message gives the position of the box that came too near.
    for (const QRectF &köşe : g->köşeler)
        for (const QRectF &r : basılı)
            QVERIFY2(!köşe.adjusted(-3, -3, 3, 3).intersects(r),
                     qPrintable(QStringLiteral("%1,%2").arg(r.x()).arg(r.y())));
    // No two bubbles touch: at least 0.8 mm of paper between them.
    QList<QPointF> merkezler;
    for (const Form::Baloncuk &b : g->baloncuklar)
        merkezler << b.merkez;
    for (int i = 0; i < merkezler.size(); ++i)
        for (int j = i + 1; j < merkezler.size(); ++j) {
            const QPointF d = merkezler[i] - merkezler[j];
            // Centres must be at least two radii of 1.75 (the r_mm the template reports) plus 0.8
            // apart. This compares every pair, roughly 1100 bubbles in the 200-question row.
            QVERIFY(std::hypot(d.x(), d.y()) >= 2 * 1.75 + 0.8);
        }
    // Out-of-range input gives no geometry: zero questions, one more than kEnFazlaSoru, zero
    // digits, or one more than kEnFazlaHane.
    QVERIFY(!Form::FormGeometrisi(0, hane));
    QVERIFY(!Form::FormGeometrisi(Form::kEnFazlaSoru + 1, hane));
    QVERIFY(!Form::FormGeometrisi(soru, 0));
    QVERIFY(!Form::FormGeometrisi(soru, Form::kEnFazlaHane + 1));
}

// Code text is slash-separated: prefix, exam id, question count, digit count, page, then the
// number. In the number, digits and upper-case letters stay raw, while lower case, blanks, slashes
// and non-ASCII letters are percent-escaped byte by byte.
void FormReadTest::codeRoundTrip_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("metin");
    QTest::newRow("digits") << "12345" << "PSL1/0A1B2C3D/40/5/7/12345";
    QTest::newRow("blank form") << "" << "PSL1/0A1B2C3D/40/5/7/";
    QTest::newRow("letters and a blank") << "9a 12" << "PSL1/0A1B2C3D/40/5/7/9%61%2012";
    QTest::newRow("Turkish letter, slash") << "Ş/1" << "PSL1/0A1B2C3D/40/5/7/%C5%9E%2F1";
}

void FormReadTest::codeRoundTrip()
{
    QFETCH(QString, no);
    QFETCH(QString, metin);
    // Fields in the same order as the text: exam id, questions (40), digits (5), page (7), number.
    const Form::Kod k{QStringLiteral("0A1B2C3D"), 40, 5, 7, no};
    QCOMPARE(k.metin(), metin);
    // Decoding must give back an equal Kod, so each row's number survives the escaping unchanged.
    QCOMPARE(Form::Kod::çöz(metin), k);
    // The code image holds the text (read back by the page reader in the round trip).
    QVERIFY(!Form::KodResmi(metin).isNull());
}

// Each row must be refused. The cases are a foreign text or prefix, an exam id that is too short
// or lower case, counts out of range (0 or 201 questions, 11 digits, page 0), a signed count, a
// cut or non-UTF-8 escape, a raw lower-case letter, and an extra field.
void FormReadTest::codeRefusesOtherTexts_data()
{
    QTest::addColumn<QString>("metin");
    QTest::newRow("a web address") << "https://example.org/";
    QTest::newRow("another prefix") << "PSL2/0A1B2C3D/40/5/7/1";
    QTest::newRow("short exam") << "PSL1/0A1B2C3/40/5/7/1";
    QTest::newRow("lower-case exam") << "PSL1/0a1b2c3d/40/5/7/1";
    QTest::newRow("no questions") << "PSL1/0A1B2C3D/0/5/7/1";
    QTest::newRow("201 questions") << "PSL1/0A1B2C3D/201/5/7/1";
    QTest::newRow("11 digits") << "PSL1/0A1B2C3D/40/11/7/1";
    QTest::newRow("page 0") << "PSL1/0A1B2C3D/40/5/0/1";
    QTest::newRow("signed count") << "PSL1/0A1B2C3D/+40/5/7/1";
    QTest::newRow("cut escape") << "PSL1/0A1B2C3D/40/5/7/1%4";
    QTest::newRow("not UTF-8") << "PSL1/0A1B2C3D/40/5/7/%FF";
    QTest::newRow("raw lower case") << "PSL1/0A1B2C3D/40/5/7/a";
    QTest::newRow("a field too many") << "PSL1/0A1B2C3D/40/5/7/1/2";
}

void FormReadTest::codeRefusesOtherTexts()
{
    QFETCH(QString, metin);
    // Refusal is an empty result, not a partly filled Kod.
    QVERIFY(!Form::Kod::çöz(metin));
}

void FormReadTest::examIdentityFromTheHeader()
{
    // The exam identity is eight characters built from six header fields.
    const QString a = Form::SınavKimliği("Okul", "2025-2026", "1. Dönem", "1. Yazılı", "9A", "Fizik");
    QCOMPARE(a.size(), 8);
    // Blanks around a field do not change the identity.
    QCOMPARE(Form::SınavKimliği(" Okul", "2025-2026 ", "1. Dönem", "1. Yazılı", "9A", "Fizik"), a);
    QVERIFY(Form::SınavKimliği("Okul", "2025-2026", "1. Dönem", "1. Yazılı", "9B", "Fizik") != a);
    QVERIFY(Form::SınavKimliği("Okul", "2025-2026", "1. Dönem", "2. Yazılı", "9A", "Fizik") != a);
    // Fields do not run into each other.
    QVERIFY(Form::SınavKimliği("Okul", "2025-2026", "1. Dönem", "1. Yazılı", "9", "AFizik") != a);
}

void FormReadTest::templateDescribesEveryBubble()
{
    // Two students, 30 questions and one blank form, with 4 digit places instead of the default.
    Form::Bilgi b = örnekSınav(2, 30, 1);
    b.haneSayısı = 4;
    const QJsonObject j = QJsonDocument::fromJson(Form::ŞablonMetni(b)).object();
    QCOMPARE(j["sayfa"].toObject()["genislik_mm"].toDouble(), 210.0);
    QCOMPARE(j["sayfa"].toObject()["yukseklik_mm"].toDouble(), 297.0);
    const QJsonArray sayfalar = j["sayfalar"].toArray();
    // Two student pages plus one blank form make three pages. The blank page's "no" is null and
    // its page number is 3.
    QCOMPARE(sayfalar.size(), 3);
    QCOMPARE(sayfalar[0].toObject()["no"].toString(), b.öğrenciler.at(0).no);
    QCOMPARE(sayfalar[2].toObject()["sayfa"].toInt(), 3);
    QVERIFY(sayfalar[2].toObject()["no"].isNull());
    const Form::Geometri g = *Form::FormGeometrisi(30, 4);
    const QJsonArray baloncuklar = j["baloncuklar"].toArray();
    // One JSON entry per bubble, in geometry order, so geometry indexes also index the JSON array.
    QCOMPARE(baloncuklar.size(), g.baloncuklar.size());
    const QJsonObject cevap = baloncuklar[g.cevap(17, 3)].toObject();
    QCOMPARE(cevap["tur"].toString(), "cevap");
    QCOMPARE(cevap["soru"].toInt(), 17);
    // Option index 3 is written as the letter "D".
    QCOMPARE(cevap["secenek"].toString(), "D");
    QVERIFY(!cevap.contains("hane"));
    // Centres are rounded to two decimals of a millimetre.
    QCOMPARE(cevap["x_mm"].toDouble(), std::round(g.baloncuklar[g.cevap(17, 3)].merkez.x() * 100) / 100);
    QCOMPARE(cevap["y_mm"].toDouble(), std::round(g.baloncuklar[g.cevap(17, 3)].merkez.y() * 100) / 100);
    QCOMPARE(cevap["r_mm"].toDouble(), 1.75);
    // A number bubble carries its place and its digit as a string, with no question. An answer
    // bubble is the reverse.
    const QJsonObject rakam = baloncuklar[g.numara(1, 7)].toObject();
    QCOMPARE(rakam["tur"].toString(), "numara");
    QCOMPARE(rakam["hane"].toInt(), 1);
    QCOMPARE(rakam["secenek"].toString(), "7");
    QVERIFY(!rakam.contains("soru"));
    QCOMPARE(baloncuklar[g.kitapçık(2)].toObject()["tur"].toString(), "kitapcik");
    QCOMPARE(baloncuklar[g.kitapçık(2)].toObject()["secenek"].toString(), "C");
}

void FormReadTest::pdfHasAPagePerStudentThenBlankForms()
{
    QTemporaryDir dir;
    // Three students and two blank forms give the five pages checked below.
    const Basılı b = bas(dir, örnekSınav(3, 20, 2));
    const std::unique_ptr<Poppler::Document> d = Poppler::Document::load(b.pdf);
    QVERIFY(d);
    QCOMPARE(d->numPages(), 5);
    const std::unique_ptr<Poppler::Page> ilk = d->page(0);
    // 595 by 842 points is A4.
    QCOMPARE(ilk->pageSizeF().toSize(), QSize(595, 842)); // A4 in points
    // The printed page carries its student's name and number; a blank form has lines instead.
    QVERIFY(ilk->text(QRectF()).contains(b.bilgi.öğrenciler.at(0).ad));
    QVERIFY(ilk->text(QRectF()).contains(b.bilgi.öğrenciler.at(0).no));
    // Index 4 is the second blank form, which prints the name label in place of a name.
    QVERIFY(d->page(4)->text(QRectF()).contains(QStringLiteral("Adı Soyadı")));
    // And each page's code names its page and its student.
    for (int k : {1, 4}) {
        const Tarama::SayfaOkuması s = Tarama::SayfaOku(rasterle(b.pdf, k, 150));
        QVERIFY2(s.okundu, qPrintable(s.neden));
        QCOMPARE(s.kod, b.bilgi.kod(k));
    }
}

void FormReadTest::printRefusals_data()
{
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("öğrenci");
    QTest::addColumn<int>("boş");
    QTest::addColumn<QString>("neden");
    QTest::newRow("no questions") << 0 << 3 << 0 << "soru sayısı gerekli";
    QTest::newRow("201 questions") << 201 << 3 << 0 << "en çok 200 soru";
    QTest::newRow("no pages") << 20 << 0 << 0 << "Yazdırılacak cevap kâğıdı yok";
    QTest::newRow("too many blank forms") << 20 << 0 << 1001 << "Boş form sayısı";
}

void FormReadTest::printRefusals()
{
    QFETCH(int, soru);
    QFETCH(int, öğrenci);
    QFETCH(int, boş);
    QFETCH(QString, neden);
    QTemporaryDir dir;
    const QString yol = dir.filePath("f.pdf");
    QString hata;
    // A refusal must return false, give a reason containing the row's text, and leave no file at
    // the path.
    QVERIFY(!Form::FormPdfYaz(örnekSınav(öğrenci, soru, boş), yol, &hata));
    QVERIFY2(hata.contains(neden), qPrintable(hata));
    QVERIFY(!QFile::exists(yol));
}

void FormReadTest::roundTrip_data()
{
    QTest::addColumn<int>("soru");
    QTest::addColumn<int>("hane");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("temiz");
    QTest::addColumn<Bozulma>("bozulma");
    Bozulma temiz;
    temiz.bulanıklık = 0.4;
    temiz.gürültü = 3;
    temiz.jpeg = 85;
    QTest::newRow("clean scan, 150 dpi") << 40 << 5 << 150.0 << true << temiz;
    Bozulma fotokopi{4.6, 0.955, 0, false, 0.9, 9, 60, 222, 60};
    QTest::newRow("cheap copier, 200 dpi, turned and shrunk") << 60 << 5 << 200.0 << false << fotokopi;
    Bozulma ters{-176.0, 1.05, 0, false, 0.6, 6, 60, 240, 20};
    QTest::newRow("upside down, 300 dpi, enlarged") << 30 << 7 << 300.0 << false << ters;
    Bozulma foto{-3, 1.0, 15, true, 0.7, 8, 60, 235, 35};
    QTest::newRow("phone photo, 15° perspective") << 50 << 5 << 200.0 << false << foto;
    Bozulma dolu{2, 1.02, 0, false, 0.5, 5, 60, 245, 25};
    QTest::newRow("200 questions, 10 digits, 150 dpi") << 200 << 10 << 150.0 << false << dolu;
}

void FormReadTest::roundTrip()
{
    QFETCH(int, soru);
    QFETCH(int, hane);
    QFETCH(double, dpi);
    QFETCH(bool, temiz);
    QFETCH(Bozulma, bozulma);
    QTemporaryDir dir;
    // Two students and no blank forms, so page 2 is the second student's page.
    Form::Bilgi bilgi = örnekSınav(2, soru, 0);
    bilgi.haneSayısı = hane;
    const Basılı b = bas(dir, bilgi);
    // The seed comes from the counts so each row marks the same way on every run; 40 questions and
    // 5 digits give seed 1245.
    QRandomGenerator rng(uint(soru * 31 + hane));
    // Every kind of doubt on every page, besides the clear marks.
    Karışım karışık;
    karışık.kurşun = 0.3;
    // Shares of each kind of doubtful mark, on top of the pencil share.
    karışık.tükenmez = karışık.tikÇarpı = karışık.silik = karışık.silinmiş = 0.1;
    karışık.değiştirilmiş = karışık.çift = 0.15;
    // Clean rows use only clear marks and empty questions, so no doubtful reading is expected
    // there.
    const SayfaPlanı plan = planla(b.g, 2, temiz ? temizKarışım() : karışık, rng);
    const Tarama::SayfaOkuması s = Tarama::SayfaOku(doldur(b.pdf, b.g, plan, dpi, bozulma, rng));
    okunduğuGibi(s, plan);
    // Even after degradation the page's code must still name page 2 of this exam.
    QCOMPARE(s.kod, bilgi.kod(2));
    if (!temiz) {
        // The mix holds every kind of doubt, and each says why.
        QStringList nedenler;
        for (const Tarama::Cevap &c : s.cevaplar)
            if (c.durum == Durum::Şüpheli)
                nedenler << c.neden;
        // Each of these three reasons must appear at least once among the doubtful answers.
        QVERIFY(nedenler.contains("birden çok işaret"));
        QVERIFY(nedenler.contains("silik işaret"));
        QVERIFY(nedenler.contains("silinmiş bir işaret"));
    }
}

void FormReadTest::blankFormsAreReadByTheirNumber()
{
    QTemporaryDir dir;
    // One student and four blank forms, so pages 2 to 5 are blank forms.
    const Basılı b = bas(dir, örnekSınav(1, 20, 4));
    QRandomGenerator rng(5);
    Bozulma bz{1.5, 1.0, 0, false, 0.6, 5, 60, 240, 30};
    // The number as the student marks it, right-aligned in five columns.
    SayfaPlanı plan = planla(b.g, 2, temizKarışım(), rng, QStringLiteral("0417"));
    Tarama::SayfaOkuması s = Tarama::SayfaOku(doldur(b.pdf, b.g, plan, 200, bz, rng));
    okunduğuGibi(s, plan);
    // A blank form's code has no student number; the number comes only from the marked digits.
    QVERIFY(s.kod.no.isEmpty());
    QCOMPARE(s.numara, "0417");
    QCOMPARE(Tarama::SayfaNumarası(s), "0417");
    // The matching key drops leading zeros, so "0417" becomes "417".
    QCOMPARE(Tarama::NumaraAnahtarı(s.numara), "417");

    struct Durumu {
        QString numara;
        QList<QPair<int, int>> ekler; // (digit place, digit) marked besides
        QString neden;
    };
    // Three faulty numbers. The first has none marked. The second has "51" in places 4 and 5 plus
    // a 3 in place 4. The third has "51" plus a 7 in place 2, which leaves place 3 empty between
    // marked places.
    const Durumu durumlar[] = {
        {QString(), {}, "öğrenci numarası işaretlenmemiş"},
        {"51", {{4, 3}}, "öğrenci numarasının 4. hanesinde birden çok işaret"},
        {"51", {{2, 7}}, "öğrenci numarasının hanelerinin arasında boş hane var"},
    };
    // These use blank-form pages 3, 4 and 5, one per case.
    int sayfa = 3;
    for (const Durumu &d : durumlar) {
        plan = planla(b.g, sayfa++, temizKarışım(), rng, d.numara);
        QImage resim = rasterle(b.pdf, plan.sayfa, 200);
        // The plan's marks go on first, then the extra digit marks in ballpoint at darkness 0.9,
        // before the image is degraded.
        işaretle(resim, b.g, plan, 200, rng);
        for (const auto &[h, r] : d.ekler)
            işaretKoy(resim, b.g.baloncuklar.at(b.g.numara(h, r)), İşaret{0, İz::Tükenmez, 0.9, 1}, 200, rng);
        // The page itself reads (corners and code are intact), but the number is empty with its
        // reason.
        s = Tarama::SayfaOku(boz(resim, bz, rng));
        QVERIFY(s.okundu);
        QCOMPARE(s.numaraNedeni, d.neden);
        QVERIFY(s.numara.isEmpty());
        // Such a page is set aside with its reason.
        const Tarama::TaramaSonucu t = Tarama::Ayıkla({{{"a.pdf", plan.sayfa}, s}}, {});
        QVERIFY(t.sayfalar.isEmpty());
        QCOMPARE(t.okunamayan.value(0).neden, d.neden);
    }
}

void FormReadTest::pagesThatAreNotThisExamsAreRefused()
{
    QTemporaryDir dir;
    // Three prints: this exam, one with another exam name, and one with this header but 25
    // questions.
    const Basılı bu = bas(dir, örnekSınav(3, 20, 0));
    Form::Bilgi başkaBilgi = örnekSınav(3, 20, 0);
    başkaBilgi.sınavAdı = QStringLiteral("2. Yazılı");
    const Basılı başka = bas(dir, başkaBilgi, QStringLiteral("baska.pdf"));
    Form::Bilgi uzunBilgi = örnekSınav(3, 25, 0);
    const Basılı uzun = bas(dir, uzunBilgi, QStringLiteral("uzun.pdf"));
    QRandomGenerator rng(9);
    Bozulma bz{-2, 1.0, 0, false, 0.5, 4, 70, 240, 30};
    // Fills page k of a print with clear marks, then degrades and reads it at 150 dpi.
    auto sayfa = [&](const Basılı &p, int k) {
        return Tarama::SayfaOku(doldur(p.pdf, p.g, planla(p.g, k, temizKarışım(), rng), 150, bz, rng));
    };
    // Not a page at all, and a page whose corner was cut off by the scanner.
    QImage boşKâğıt(1240, 1754, QImage::Format_Grayscale8);
    boşKâğıt.fill(240);
    QImage kesik = doldur(bu.pdf, bu.g, planla(bu.g, 3, temizKarışım(), rng), 150, Bozulma{}, rng);
    // Cutting 150 rows off the bottom removes the lower corner marks.
    kesik = kesik.copy(0, 0, kesik.width(), kesik.height() - 150);

    const QList<Tarama::OkunanSayfa> okunanlar{
        {{"tarama.pdf", 1}, sayfa(bu, 1)},
        {{"tarama.pdf", 2}, sayfa(başka, 1)},
        {{"tarama.pdf", 3}, sayfa(bu, 2)},
        {{"tarama.pdf", 4}, sayfa(bu, 1)},
        {{"tarama.pdf", 5}, Tarama::SayfaOku(boşKâğıt)},
        {{"tarama.pdf", 6}, Tarama::SayfaOku(kesik)},
        {{"tarama.pdf", 7}, sayfa(uzun, 2)},
    };
    const QString sınav = bu.bilgi.sınavKimliği();
    // Sorting is done against this exam's identity and its 20 questions.
    const Tarama::TaramaSonucu t = Tarama::Ayıkla(okunanlar, {sınav, 20});
    QCOMPARE(t.sınav, sınav);
    // Only pages 1 and 3 are kept. Page 4 repeats the first student, so the earlier page wins and
    // the later one is refused, naming the first.
    QCOMPARE(t.sayfalar.size(), 2);
    QCOMPARE(t.sayfalar[0].girdi.sayfa, 1);
    QCOMPARE(t.sayfalar[1].girdi.sayfa, 3);
    QStringList nedenler;
    for (const Tarama::Okunamayan &o : t.okunamayan)
        nedenler << QStringLiteral("%1: %2").arg(o.girdi.sayfa).arg(o.neden);
    QCOMPARE(nedenler, (QStringList{
                           "2: başka bir sınavın sayfası",
                           QStringLiteral("4: %1 numaralı öğrencinin ikinci sayfası (ilki: tarama.pdf, sayfa 1)")
                               .arg(bu.bilgi.öğrenciler.at(0).no),
                           "5: köşelerdeki dört kare işaret bulunamadı",
                           "6: köşelerdeki dört kare işaret bulunamadı",
                           // The same header with another question count: the teacher changed it.
                           "7: sayfa 25 soruluk, sınav 20 soruluk",
                       }));
    // Without the exam at hand, the exam is the one most pages carry.
    const Tarama::TaramaSonucu çoğu = Tarama::Ayıkla(okunanlar, {});
    QCOMPARE(çoğu.sınav, sınav);
    QCOMPARE(çoğu.okunamayan.first().neden, "başka bir sınavın sayfası");
}

void FormReadTest::everyKindOfInputIsWalked()
{
    QTemporaryDir dir;
    // Five student pages, numbered 1 to 5 in their codes.
    const Basılı b = bas(dir, örnekSınav(5, 20, 0));
    QRandomGenerator rng(11);
    Bozulma bz{1, 1.0, 0, false, 0.5, 4, 0, 240, 30};
    QList<QImage> sayfalar;
    for (int k = 1; k <= 5; ++k)
        sayfalar << doldur(b.pdf, b.g, planla(b.g, k, temizKarışım(), rng), 150, bz, rng);
    const QString klasör = dir.filePath("taramalar");
    QDir().mkpath(klasör);
    // A copier's PDF of JPEG pages, a PNG, a JPEG and a two-page TIFF; and a note beside them.
    yaz(klasör + "/tarama10.pdf", jpegPdf({jpeg(sayfalar[0], 60), jpeg(sayfalar[1], 60)},
                                         {sayfalar[0].size(), sayfalar[1].size()}, 150));
    QVERIFY(sayfalar[2].save(klasör + "/tarama2.png"));
    yaz(klasör + "/tarama3.JPG", jpeg(sayfalar[3], 70));
    QVERIFY(tiffYaz(klasör + "/tarama4.tif", {sayfalar[4], sayfalar[0]}));
    yaz(klasör + "/not.txt", "başka bir dosya");

    QString hata;
    const auto girdiler = Tarama::Girdiler({klasör}, &hata);
    QVERIFY2(girdiler, qPrintable(hata));
    QStringList adlar;
    for (const Tarama::Girdi &g : *girdiler)
        adlar << QStringLiteral("%1#%2").arg(QFileInfo(g.dosya).fileName()).arg(g.sayfa);
    // Files are ordered with numbers compared as numbers, so tarama10 comes after tarama4. The
    // upper-case .JPG is taken, the text file beside them is skipped, and pages keep their order
    // within a file.
    QCOMPARE(adlar, (QStringList{"tarama2.png#1", "tarama3.JPG#1", "tarama4.tif#1", "tarama4.tif#2",
                                 "tarama10.pdf#1", "tarama10.pdf#2"}));
    int çağrı = 0;
    const QList<Tarama::OkunanSayfa> okunan =
        Tarama::SayfalarıOku(*girdiler, [&](int, int toplam) { ++çağrı; return toplam == 6; }, 2);
    QVERIFY(çağrı > 0);
    QStringList sayfaNoları;
    for (const Tarama::OkunanSayfa &o : okunan) {
        QVERIFY2(o.okuma.okundu, qPrintable(o.okuma.neden));
        sayfaNoları << QString::number(o.okuma.kod.sayfa);
    }
    // Results follow input order, so the codes read 3, 4, 5, then the TIFF's copy of 1, then the
    // PDF's 1 and 2.
    QCOMPARE(sayfaNoları, (QStringList{"3", "4", "5", "1", "1", "2"}));
}

void FormReadTest::inputsThatCannotBeRead_data()
{
    // "@" stands for the temporary directory and is replaced before the call.
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("neden");
    QTest::newRow("missing") << "@/yok.pdf" << "Dosya ya da klasör bulunamadı:";
    QTest::newRow("another kind") << "@/not.txt" << "Bu dosya bir tarama değil";
    QTest::newRow("broken PDF") << "@/bozuk.pdf" << "PDF dosyası açılamadı:";
    QTest::newRow("folder without scans") << "@/boş" << "Klasörde okunacak tarama yok";
}

void FormReadTest::inputsThatCannotBeRead()
{
    QFETCH(QString, yol);
    QFETCH(QString, neden);
    QTemporaryDir dir;
    yaz(dir.filePath("not.txt"), "metin");
    yaz(dir.filePath("bozuk.pdf"), "%PDF-1.4\nbu bir PDF değil");
    QDir().mkpath(dir.filePath("boş"));
    QString hata;
    // Each input is refused as a whole, with a message starting with the row's reason.
    QVERIFY(!Tarama::Girdiler({yol.replace("@", dir.path())}, &hata));
    QVERIFY2(hata.startsWith(neden), qPrintable(hata));
}

void FormReadTest::readingsFillTheClass()
{
    // Readings as the reader gives them, applied to a class: the rule alone, without images.
    auto cevap = [](Durum d, int s = -1, const QString &neden = QString()) {
        Tarama::Cevap c;
        c.durum = d;
        c.seçenek = s;
        c.neden = neden;
        c.okunan = neden.isEmpty() ? QString() : QStringLiteral("B ve D işaretli");
        return c;
    };
    // Builds a readable page k whose code has exam "0A1B2C3D", 3 questions, 5 digits, page k and
    // the given number. Strips are added for doubtful readings, keyed 0 for the booklet and q for
    // question q.
    auto sayfa = [&](int k, const QString &kodNo, const QString &numara, QList<Tarama::Cevap> cevaplar,
                     Tarama::Cevap kitapçık) {
        Tarama::OkunanSayfa p;
        p.girdi = {"tarama.pdf", k};
        p.okuma.okundu = true;
        p.okuma.kod = {"0A1B2C3D", 3, 5, k, kodNo};
        p.okuma.numara = numara;
        p.okuma.cevaplar = cevaplar;
        p.okuma.kitapçık = kitapçık;
        for (int q = 0; q <= cevaplar.size(); ++q)
            if ((q == 0 ? kitapçık : cevaplar.at(q - 1)).durum == Durum::Şüpheli)
                p.okuma.şeritler.insert(q, jpeg(QImage(10, 5, QImage::Format_Grayscale8), 90));
        return p;
    };
    // Rows 0 to 3: Ali, an empty row, Ayşe marked as absent, and Ömer. Pages 1 and 3 carry numbers
    // 101 and 108.
    const QList<Öğrenci> sınıf{
        {"101", "9A", "Ali Çelik", "B", {"A", "A", "A"}, false},
        {"", "", "", "", {}, false}, // an empty row of the table
        {"108", "9A", "Ayşe Şahin", "", {}, true},
        {"115", "9A", "Ömer Yıldız", "C", {}, false},
    };
    Tarama::TaramaSonucu t;
    t.sayfalar = {
        sayfa(1, "101", "", {cevap(Durum::İşaretli, 2), cevap(Durum::Şüpheli, -1, "birden çok işaret"), cevap(Durum::Boş)},
              cevap(Durum::Boş)),
        sayfa(3, "108", "", {cevap(Durum::İşaretli, 0), cevap(Durum::İşaretli, 4), cevap(Durum::İşaretli, 1)},
              cevap(Durum::Şüpheli, -1, "silik işaret")),
        sayfa(9, "", "0555", {cevap(Durum::Boş), cevap(Durum::İşaretli, 3), cevap(Durum::Boş)},
              cevap(Durum::İşaretli, 3)),
    };
    // Applies the pages to the class for 3 questions, with new rows given class "9A".
    const Tarama::Uygulama u = Tarama::Uygula(sınıf, t, 3, "9A");
    // Three pages filled three rows. The fifth row is the one added for the blank form.
    QCOMPARE(u.doldurulan, 3);
    QCOMPARE(u.öğrenciler.size(), 5);
    // A doubtful answer stays empty; an empty booklet keeps the group the row had.
    QCOMPARE(u.öğrenciler[0].cevaplar, (QStringList{"C", "", ""}));
    QCOMPARE(u.öğrenciler[0].grup, "B");
    // A student with a page sat the exam.
    QCOMPARE(u.öğrenciler[2].cevaplar, (QStringList{"A", "E", "B"}));
    QVERIFY(!u.öğrenciler[2].girmedi);
    QCOMPARE(u.öğrenciler[2].grup, "");
    // No page: the row as it was.
    QCOMPARE(u.öğrenciler[3], sınıf[3]);
    // A blank form's number not in the class: a new row, said so.
    const Öğrenci &yeni = u.öğrenciler[4];
    QCOMPARE(yeni.no, "0555");
    QCOMPARE(yeni.sınıf, "9A");
    // The blank form's booklet option 3 gives group "D".
    QCOMPARE(yeni.grup, "D");
    QCOMPARE(yeni.cevaplar, (QStringList{"", "D", ""}));
    QCOMPARE(u.eklenenler, QStringList{"0555"});
    // Only Ömer is listed as unread: Ali and Ayşe had pages, and the empty row is not named.
    QCOMPARE(u.mesajlar, (QStringList{"0555 numaralı öğrenci sınıf listesinde yoktu; yeni satır olarak eklendi.",
                                      "Kâğıdı okunmayan öğrenciler: 115 Ömer Yıldız."}));
    // Every doubt goes to the teacher with its strip and its choices.
    QCOMPARE(u.incelemeler.size(), 2);
    const Tarama::İnceleme &i0 = u.incelemeler[0];
    QCOMPARE(i0.satır, 0);
    QCOMPARE(i0.soru, 2);
    QCOMPARE(i0.no, "101");
    QCOMPARE(i0.ad, "Ali Çelik");
    QCOMPARE(i0.neden, "birden çok işaret");
    // A question offers five option letters and "" to leave it empty. The booklet offers its
    // letters and "" as well.
    QCOMPARE(i0.seçenekler, (QStringList{"A", "B", "C", "D", "E", ""}));
    // The strip comes back decoded at the 10 by 5 size it was made.
    QCOMPARE(i0.şeritResmi().size(), QSize(10, 5));
    const Tarama::İnceleme &i1 = u.incelemeler[1];
    QCOMPARE(i1.satır, 2);
    QCOMPARE(i1.soru, 0);
    QCOMPARE(i1.seçenekler, (QStringList{"A", "B", "C", "D", ""}));

    // A number held twice by the class: the page printed for a row goes to that row.
    const QList<Öğrenci> çift{{"7", "9A", "Birinci", "", {}, false},
                                            {"7", "9A", "İkinci", "", {}, false}};
    Tarama::TaramaSonucu t2;
    t2.sayfalar = {sayfa(2, "7", "", {cevap(Durum::İşaretli, 0), cevap(Durum::Boş), cevap(Durum::Boş)},
                         cevap(Durum::Boş))};
    // In the first case page 1 went to row 0 and page 3 to row 2. Here page 2 with number 7 goes
    // to the second row, not the first holder of that number.
    const Tarama::Uygulama u2 = Tarama::Uygula(çift, t2, 3, "9A");
    QCOMPARE(u2.öğrenciler[0].cevaplar, QStringList());
    QCOMPARE(u2.öğrenciler[1].cevaplar, (QStringList{"A", "", ""}));
}

QTEST_MAIN(FormReadTest)
#include "test_formread.moc"
