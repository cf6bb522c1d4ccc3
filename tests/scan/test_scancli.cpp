// The answer forms on the command line: `pusula form` prints them from an exam's files,
// `pusula tara` reads them back into JSON and a results file that `pusula analiz` takes; every
// bad input is one Turkish line with nothing written.
#include "app/CommandLine.h"
#include "scan/FormGeometry.h"
#include "support/FormSet.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace FormSet;

namespace {

// Joins the test data folder, given at build time as a string literal, with a relative name. For
// example, "exam/x.pusula" becomes "<data>/exam/x.pusula".
QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/") + ad;
}
// This is the exam file that the form and tara cases read. badInput checks it byte for byte
// afterwards, so no failing command may rewrite it.
const QString sınavDosyası = veri(QStringLiteral("exam/test-9a-girmedi.pusula"));

struct Sonuç {
    int kod;
    QString çıktı, hata;
};

// Runs the command line in-process with "pusula" as the program name, capturing standard output
// and standard error as strings instead of real streams.
Sonuç çalıştır(const QStringList &args)
{
    QString çıktı, hata;
    QTextStream o(&çıktı), h(&hata);
    const int kod = CommandLine::run(QStringList{"pusula"} + args, o, h);
    // Both QTextStreams buffer their writes, so without these flushes the returned strings could
    // miss the last message.
    o.flush();
    h.flush();
    return {kod, çıktı, hata};
}

// Lists every file under the folder, hidden ones and subfolders included, relative to it and
// sorted, so two listings compare equal regardless of directory order.
QStringList dosyalar(const QString &klasör)
{
    QStringList out;
    QDirIterator it(klasör, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(klasör).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A file that cannot be opened reads as an empty array, so a missing output fails the comparison
// instead of crashing the test.
QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short or failed write aborts the whole run, because every later step would otherwise read a
// broken scan or key.
void yaz(const QString &yol, const QByteArray &bytes)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(yol));
}

} // namespace

class ScanCliTest : public QObject
{
    Q_OBJECT
private slots:
    // The Turkish locale is the default for every case, so numbers and messages come out as a
    // Turkish user sees them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void formsThenScansThenAnalysis();
    void formsFromAnOpticalFile();
    void badInput_data();
    void badInput();
    void malformedCall();
    void helpIsTurkish();
};

// One pipeline: print the forms and their template, fill and scan them, read them back, then score
// the results file with the analiz command.
void ScanCliTest::formsThenScansThenAnalysis()
{
    QTemporaryDir dir;
    const Sonuç form = çalıştır({"form", "--sinav-dosyasi", sınavDosyası, "--bos", "1", "--pdf",
                                 dir.filePath("formlar.pdf"), "--sablon", dir.filePath("form.json")});
    QVERIFY2(form.kod == 0, qPrintable(form.hata));
    // Two students on the exam file plus one blank form (--bos 1) give 3 pages.
    QCOMPARE(form.çıktı, "2 öğrenci ve 1 boş form, 3 soru: 3 sayfa yazıldı.\n");
    const QJsonObject şablon = QJsonDocument::fromJson(oku(dir.filePath("form.json"))).object();
    // The template lists every bubble. With 3 questions of 5 options that is kKitapçıkSayısı + 10
    // × 5 + 5 × 3, that is kKitapçıkSayısı + 65.
    QCOMPARE(şablon["baloncuklar"].toArray().size(), Form::kKitapçıkSayısı + 10 * 5 + 5 * 3);
    QCOMPARE(şablon["sayfalar"].toArray().size(), 3);
    QCOMPARE(şablon["sayfalar"].toArray()[1].toObject()["no"].toString(), "7");

    // The class hands in: student 12, student 7 twice (scanned again), a blank form of a
    // student not on the list.
    const QString pdf = dir.filePath("formlar.pdf");
    // The geometry must match the printed forms, 3 questions with 5 options, or the filled marks
    // land outside the bubbles.
    const Form::Geometri g = *Form::FormGeometrisi(3, 5);
    // A fixed seed makes the noise and the marks the same on every run.
    QRandomGenerator rng(3);
    SayfaPlanı ilk = planla(g, 1, temizKarışım(), rng);
    // Question 1 gets one pencil mark on B, question 2 stays empty, and question 3 gets two pen
    // marks, which is what makes it doubtful.
    ilk.sorular = {{İşaret{1, İz::Kurşun, 0.8, 0.95}}, {}, {İşaret{2, İz::Tükenmez, 0.9, 1}, İşaret{3, İz::Tükenmez, 0.9, 1}}};
    ilk.kitapçık = 0;
    SayfaPlanı ikinci = planla(g, 2, temizKarışım(), rng);
    // Page 3 is the blank form, filled in by hand with number 99, who is not on the exam's list.
    SayfaPlanı boş = planla(g, 3, temizKarışım(), rng, QStringLiteral("99"));
    boş.kitapçık = 1;
    const Bozulma bz{2, 0.98, 0, false, 0.6, 6, 60, 235, 40};
    QList<QByteArray> jpegler;
    QList<QSize> boyutlar;
    // The second student's page goes in twice, so the fourth scanned page is a repeat, and the
    // reader must refuse it.
    for (const SayfaPlanı &p : {ilk, ikinci, boş, ikinci}) {
        const QImage s = doldur(pdf, g, p, 150, bz, rng);
        jpegler << jpeg(s, 60);
        boyutlar << s.size();
    }
    yaz(dir.filePath("tarama.pdf"), jpegPdf(jpegler, boyutlar, 150));

    const Sonuç tara = çalıştır({"tara", "--tarama", dir.filePath("tarama.pdf"), "--sinav-dosyasi",
                                 sınavDosyası, "--json", dir.filePath("okunan.json"), "--sonuc",
                                 dir.filePath("sonuc.txt")});
    QVERIFY2(tara.kod == 0, qPrintable(tara.hata));
    // Four pages go in, but the repeat is refused: 3 are read and 1 is unreadable.
    QCOMPARE(tara.çıktı, "3 sayfa okundu, 1 cevap şüpheli, 1 sayfa okunamadı.\n");
    const QJsonObject j = QJsonDocument::fromJson(oku(dir.filePath("okunan.json"))).object();
    const QJsonArray sayfalar = j["sayfalar"].toArray();
    QCOMPARE(sayfalar.size(), 3);
    const QJsonObject s1 = sayfalar[0].toObject();
    QCOMPARE(s1["dosya"].toString(), dir.filePath("tarama.pdf"));
    QCOMPARE(s1["sayfa"].toInt(), 1);
    QCOMPARE(s1["no"].toString(), "12");
    QCOMPARE(s1["kitapcik"].toString(), "A");
    // A doubtful answer is a blank in the text and listed with its reason.
    QCOMPARE(s1["cevaplar"].toString(), "B  ");
    QCOMPARE(s1["supheli"].toArray(),
             (QJsonArray{QJsonObject{{"soru", 3}, {"neden", "birden çok işaret"}}}));
    QCOMPARE(sayfalar[2].toObject()["no"].toString(), "99");
    QCOMPARE(sayfalar[2].toObject()["kitapcik"].toString(), "B");
    const QJsonArray okunamayan = j["okunamayan"].toArray();
    QCOMPARE(okunamayan.size(), 1);
    QCOMPARE(okunamayan[0].toObject()["sayfa"].toInt(), 4);
    QCOMPARE(okunamayan[0].toObject()["neden"].toString(),
             "7 numaralı öğrencinin ikinci sayfası (ilki: tarama.pdf, sayfa 2)");

    // The results file in the default layout: the class as in the exam file, then the new
    // student; an empty or doubtful answer is an X.
    const QStringList satırlar = QString::fromLatin1(oku(dir.filePath("sonuc.txt"))).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(satırlar.size(), 3);
    // Each row starts with the right-aligned student number followed by the class 9A. So 12 gives
    // "   129A ", 7 gives "    79A " and 99 gives "   999A ".
    QVERIFY2(satırlar[0].startsWith("   129A "), qPrintable(satırlar[0]));
    // Student 12's three answers B, empty and doubtful end the row as B, X, X.
    QVERIFY(satırlar[0].endsWith("ABXX"));
    QVERIFY(satırlar[1].startsWith("    79A "));
    QVERIFY(satırlar[2].startsWith("   999A "));
    QCOMPARE(satırlar[2].mid(28, 1), "B");

    // … and everything after it is the road the program already has.
    yaz(dir.filePath("anahtar.txt"), "ABC\r\nCDA\r\n");
    // Passing "-" for --json sends the analysis to standard output, where it is parsed straight
    // from the captured text.
    const Sonuç analiz = çalıştır({"analiz", "--sonuc", dir.filePath("sonuc.txt"), "--anahtar",
                                   dir.filePath("anahtar.txt"), "--json", "-"});
    QVERIFY2(analiz.kod == 0, qPrintable(analiz.hata));
    const QJsonArray öğrenciler = QJsonDocument::fromJson(analiz.çıktı.toUtf8()).object()["ogrenciler"].toArray();
    QCOMPARE(öğrenciler.size(), 3);
    QCOMPARE(öğrenciler[0].toObject()["dogru"].toInt(), 0); // B is wrong for A's key
    QCOMPARE(öğrenciler[0].toObject()["bos"].toInt(), 2);

    // Without the exam file: the pages alone, as JSON on standard output.
    const Sonuç yalın = çalıştır({"tara", "--tarama", dir.filePath("tarama.pdf"), "--json", "-"});
    QCOMPARE(yalın.kod, 0);
    QCOMPARE(QJsonDocument::fromJson(yalın.çıktı.toUtf8()).object()["sayfalar"].toArray().size(), 3);
}

// Builds the student list from an optical results file, its layout and a class filter. The
// question count comes from the answer key file.
void ScanCliTest::formsFromAnOpticalFile()
{
    QTemporaryDir dir;
    const Sonuç s = çalıştır({"form", "--optik", veri("optik/optik-uc-sinif.txt"), "--duzen",
                              veri("optik/TAy.ayr"), "--sinif", "9A", "--anahtar",
                              veri("optik/cevap-anahtari-20.txt"), "--ders", "Fizik", "--pdf",
                              dir.filePath("formlar.pdf")});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    // All 40 students of class 9A get a page. The key gives 20 questions and no blank forms are
    // asked for.
    QCOMPARE(s.çıktı, "40 öğrenci ve 0 boş form, 20 soru: 40 sayfa yazıldı.\n");
    // Blank forms alone, for a question count given by hand.
    const Sonuç boş = çalıştır({"form", "--soru-sayisi", "25", "--bos", "3", "--pdf", dir.filePath("bos.pdf")});
    QVERIFY2(boş.kod == 0, qPrintable(boş.hata));
    QCOMPARE(boş.çıktı, "0 öğrenci ve 3 boş form, 25 soru: 3 sayfa yazıldı.\n");
}

// In these rows "@" stands for an empty output folder and "&" for a folder holding one white
// picture. badInput swaps in the real paths, so each row can name outputs before those folders
// exist.
void ScanCliTest::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mesaj");
    const QString optik = veri("optik/optik-uc-sinif.txt");
    const QString anahtar = veri("optik/cevap-anahtari-20.txt");
    QTest::newRow("form: no PDF") << QStringList{"form", "--sinav-dosyasi", sınavDosyası}
                                  << "Cevap kâğıtları için --pdf DOSYA.pdf verilmeli.";
    QTest::newRow("form: no students, no blank forms")
        << QStringList{"form", "--soru-sayisi", "20", "--pdf", "@/f.pdf"} << "Öğrenci listesi için";
    QTest::newRow("form: key and count")
        << QStringList{"form", "--optik", optik, "--anahtar", anahtar, "--soru-sayisi", "20", "--pdf", "@/f.pdf"}
        << "--anahtar ile --soru-sayisi birlikte verilemez.";
    QTest::newRow("form: no question count")
        << QStringList{"form", "--optik", optik, "--pdf", "@/f.pdf"}
        << "Soru sayısı için --anahtar DOSYA ya da --soru-sayisi N verilmeli.";
    // The accepted question range is 1 to 200, so 201 is refused with the value quoted.
    QTest::newRow("form: 201 questions")
        << QStringList{"form", "--soru-sayisi", "201", "--bos", "1", "--pdf", "@/f.pdf"}
        << "--soru-sayisi 1 ile 200 arasında bir tam sayı olmalı: \"201\".";
    QTest::newRow("form: blank forms not a number")
        << QStringList{"form", "--soru-sayisi", "20", "--bos", "beş", "--pdf", "@/f.pdf"}
        << "--bos 0 ile 1000 arasında bir tam sayı olmalı";
    QTest::newRow("form: missing exam file")
        << QStringList{"form", "--sinav-dosyasi", "@/yok.pusula", "--pdf", "@/f.pdf"} << "Dosya bulunamadı:";
    QTest::newRow("form: a classic exam")
        << QStringList{"form", "--sinav-dosyasi", veri("exam/klasik-10b.pusula"), "--pdf", "@/f.pdf"}
        << "klasik";
    QTest::newRow("form: PDF onto a folder")
        << QStringList{"form", "--sinav-dosyasi", sınavDosyası, "--pdf", "@"} << "--pdf ile bir dosya verilmeli; bu bir klasör:";
    QTest::newRow("form: PDF over its input")
        << QStringList{"form", "--sinav-dosyasi", sınavDosyası, "--pdf", sınavDosyası}
        << "--pdf ile verilen dosya girdilerden biri; üzerine yazılmaz:";
    // The template's parent folder under /proc cannot be created, so the write is refused before
    // any PDF is made.
    QTest::newRow("form: template into a missing drive")
        << QStringList{"form", "--sinav-dosyasi", sınavDosyası, "--pdf", "@/f.pdf", "--sablon", "/proc/yok/f.json"}
        << "Bu klasöre yazılamıyor:";
    QTest::newRow("tara: no scans") << QStringList{"tara", "--json", "@/t.json"}
                                    << "Okunacak kâğıtlar için --tarama DOSYA|KLASÖR verilmeli.";
    QTest::newRow("tara: no output") << QStringList{"tara", "--tarama", "&"}
                                     << "Okunanlar için --json DOSYA|- ya da --sonuc DOSYA verilmeli.";
    QTest::newRow("tara: exam file and key")
        << QStringList{"tara", "--tarama", "&", "--sinav-dosyasi", sınavDosyası, "--anahtar", anahtar, "--json", "@/t.json"}
        << "--sinav-dosyasi ile --anahtar birlikte verilemez.";
    QTest::newRow("tara: missing scan")
        << QStringList{"tara", "--tarama", "&/yok.pdf", "--json", "@/t.json"} << "Dosya ya da klasör bulunamadı:";
    QTest::newRow("tara: not a scan")
        << QStringList{"tara", "--tarama", anahtar, "--json", "@/t.json"} << "Bu dosya bir tarama değil";
    // Every page fails, here for want of corner marks. The failure is reported with the file name
    // and page number, and neither output is written.
    QTest::newRow("tara: nothing readable")
        << QStringList{"tara", "--tarama", "&", "--json", "@/t.json", "--sonuc", "@/s.txt"}
        << "Hiçbir sayfa okunamadı (beyaz.png, sayfa 1: köşelerdeki dört kare işaret bulunamadı).";
    // A results path equal to one of the scanned inputs is refused rather than overwriting the
    // scan.
    QTest::newRow("tara: results over a scan")
        << QStringList{"tara", "--tarama", "&", "--sonuc", "&/beyaz.png"}
        << "--sonuc ile verilen dosya girdilerden biri";
    QTest::newRow("tara: JSON onto a folder")
        << QStringList{"tara", "--tarama", "&", "--json", "@"} << "--json ile bir dosya verilmeli; bu bir klasör:";
}

void ScanCliTest::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, mesaj);
    // Two separate folders are used, so the check that outputs stay empty is not confused by the
    // scan picture.
    QTemporaryDir dir, taramalar;
    // Outputs point into an empty folder that must stay empty; "&" is a folder of one white
    // picture that is no form.
    QImage beyaz(620, 877, QImage::Format_Grayscale8);
    // An evenly light grey page of 245 carries no corner marks, so it can never be read as a form.
    beyaz.fill(245);
    QVERIFY(beyaz.save(taramalar.filePath("beyaz.png")));
    for (QString &a : args)
        a.replace("@", dir.path()).replace("&", taramalar.path());
    // The exam file's bytes are recorded before the run, to prove afterwards that it was left
    // untouched.
    const QByteArray önce = oku(sınavDosyası);
    const Sonuç s = çalıştır(args);
    QCOMPARE(s.kod, 1);
    QVERIFY2(s.hata.contains(mesaj), qPrintable(s.hata));
    // The error must be a single line, so it contains exactly one newline.
    QCOMPARE(s.hata.count('\n'), 1); // one line
    QVERIFY(s.çıktı.isEmpty());
    // An empty output folder afterwards shows that a refused command wrote nothing, not even a
    // partial file.
    QCOMPARE(dosyalar(dir.path()), QStringList());
    QCOMPARE(dosyalar(taramalar.path()), QStringList{"beyaz.png"});
    QCOMPARE(oku(sınavDosyası), önce);
}

// An unknown option, an option missing its value and a stray argument are call errors with exit
// code 2. Bad input files give 1. Each call error points to the subcommand's help.
void ScanCliTest::malformedCall()
{
    for (const QStringList &args : {QStringList{"form", "--renk", "mavi"}, QStringList{"tara", "--json"},
                                    QStringList{"tara", "fazla", "--json", "-"}}) {
        const Sonuç s = çalıştır(args);
        QCOMPARE(s.kod, 2);
        QCOMPARE(s.hata.count('\n'), 1);
        QVERIFY(s.hata.contains("Seçenekler için: pusula " + args.first() + " --help"));
    }
}

void ScanCliTest::helpIsTurkish()
{
    QVERIFY(çalıştır({"--help"}).çıktı.contains("pusula tara …"));
    for (const QString &komut : {QStringLiteral("form"), QStringLiteral("tara")}) {
        const Sonuç s = çalıştır({komut, "--help"});
        QCOMPARE(s.kod, 0);
        QVERIFY(s.çıktı.startsWith("Kullanım: pusula " + komut));
        // One option a line, every text starting in the same column, clear of the option.
        const QStringList satırlar = s.çıktı.mid(s.çıktı.indexOf("Seçenekler:\n") + 12).split('\n', Qt::SkipEmptyParts);
        QVERIFY(satırlar.size() >= 6);
        // Returns the column where an option's text begins. It finds the first double space after
        // the leading "  --", then skips every space. For example, "  --pdf DOSYA   Cevap…" gives
        // the position of "C". It returns -1 if there is no gap.
        auto sütun = [](const QString &satır) {
            qsizetype i = satır.indexOf("  ", 4);
            while (i >= 0 && i < satır.size() && satır.at(i) == ' ')
                ++i;
            return i;
        };
        for (const QString &satır : satırlar) {
            QVERIFY2(satır.startsWith("  --"), qPrintable(satır));
            // Every option line must start its text at the same column as the first line, so the
            // descriptions form one aligned column.
            QCOMPARE(sütun(satır), sütun(satırlar.first()));
        }
    }
}

QTEST_MAIN(ScanCliTest)
#include "test_scancli.moc"
