// The command line: results as JSON and reports as PDF from an exam's files, and one Turkish
// line with nothing written for every kind of bad input.
#include "app/CommandLine.h"
#include "core/ExamFile.h"
#include "model/ExamFileModel.h"
#include "testexam/OptikDuzen.h"
#include "core/ExamFile.h"
#include "core/LineFile.h"
#include "testexam/TestExam.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
// Joins the bare file name `ad` to the optik folder of the test data. PUSULA_TEST_DATA is a string
// literal, so the folder part is fixed at compile time; `ad` must not start with a slash.
QString optik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}
// Same as optik, but for the classic folder of the test data.
QString klasik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/classic/") + ad;
}

// Holds what one in-process run returned: the exit code, and standard output and standard error
// kept apart. Keeping them apart lets the failure tests prove that errors leave the output stream
// empty.
struct Sonuç {
    int kod;
    QString çıktı, hata;
};

// Runs CommandLine::run inside this process with "pusula" put in front as the program name, so
// `args` begin at the command, as on a real command line. Both streams write into the local
// strings that are returned.
Sonuç çalıştır(const QStringList &args)
{
    QString çıktı, hata;
    QTextStream o(&çıktı), h(&hata);
    const int kod = CommandLine::run(QStringList{"pusula"} + args, o, h);
    // QTextStream buffers its writes. Without these flushes, the last text written by run could
    // still be missing from the strings copied into the result.
    o.flush();
    h.flush();
    return {kod, çıktı, hata};
}

// Writes `lines` (Windows-1254, CR LF) as a fixture of the test's own.
void yaz(const QString &yol, const QStringList &lines)
{
    // QVERIFY inside this void helper only returns from the helper. A failed open is recorded as a
    // failure, but the calling test goes on with a file that was not written.
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // LineFile::encode gives the bytes for each line, and CR LF is added before encoding, so every
    // line, the last included, ends in CR LF.
    for (const QString &l : lines)
        f.write(LineFile::encode(l + "\r\n"));
}

QByteArray baytlar(const QString &yol)
{
    // A file that cannot be opened reads as the marker "<yok>", not as empty bytes. A missing
    // output therefore never compares equal to an empty file.
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// An optical reader's line in the default layout: number (5), class (3), name (20), group,
// then the answers.
QString optikSatırı(int no, const QString &sınıf, const QString &grup, const QString &cevaplar)
{
    // Only the class field is cut to its width; the number and name are padded but never cut. For
    // example, no 7, class "9A" and group "A" give "00007", then "9A " and "ÖĞRENCİ 7" padded to
    // 20 characters, then "A", then the answers. A class like "..." stays as is, while "   " keeps
    // three blanks.
    return QString::number(no).rightJustified(5, '0') + sınıf.leftJustified(3).left(3) +
           QStringLiteral("ÖĞRENCİ %1").arg(no).leftJustified(20) + grup + cevaplar;
}

// Lists the files under `klasör` at any depth, hidden ones included, relative to it and sorted, so
// two listings compare equal whatever order the iterator used. Folders are not listed, so an empty
// folder left behind does not show, and a missing `klasör` gives an empty list.
QStringList dosyalar(const QString &klasör)
{
    QStringList out;
    QDirIterator it(klasör, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(klasör).relativeFilePath(it.next());
    out.sort();
    return out;
}
} // namespace

// Each slot drives the command line either in this process through çalıştır or as the built
// program PUSULA_PROGRAM under QProcess. Every slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class CliTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every other slot. The rows pass decimals such as "45,5" and expect them echoed
    // back as "25,5", which assumes a default locale with a decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void testExamToJsonAndPdf();
    void classicExamToJsonAndPdf();
    void examFileInPlaceOfFiles_data();
    void examFileInPlaceOfFiles();
    void questionMap_data();
    void questionMap();
    void badInput_data();
    void badInput();
    void helpIsTurkish();
    void helpTextsStartInOneColumn();
    void runsWithoutADisplay();
    void scoreLimits_data();
    void scoreLimits();
    void examFileHeaderGivenOnTheCommandLine();
    void layoutReadsEveryQuestionOfTheKey();
    void outputNeverReplacesAnInput();
    void classNamesStayInsideTheOutputFolder();
    void fullDiskLeavesOutputsAsTheyWere_data();
    void fullDiskLeavesOutputsAsTheyWere();
};

// Analyses class 9A of an optical reader file and checks the JSON against what the engine computes
// from the same three files. It then checks that every report was written as a PDF.
void CliTest::testExamToJsonAndPdf()
{
    QTemporaryDir dir;
    const Sonuç s = çalıştır({"analiz", "--optik", optik("optik-uc-sinif.txt"), "--duzen",
                              optik("TAy.ayr"), "--sinif", "9A", "--anahtar",
                              optik("cevap-anahtari-20.txt"), "--en-fazla-puan", "100",
                              "--basari-siniri", "45,5", "--ders", "Fizik", "--belgeler", "--pdf",
                              dir.filePath("raporlar"), "--json", dir.filePath("sonuc.json")});
    // The error text is printed on failure, so a non-zero exit shows why it happened.
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    QVERIFY(s.hata.isEmpty());
    QFile f(dir.filePath("sonuc.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();

    // The same exam through the engine: the JSON says what it computed, unrounded.
    TestSınavı e;
    // Matches "--basari-siniri 45,5" on the command line, so that the successful count compared
    // below uses the same pass mark on both sides.
    e.sınav.başarıSınırı = 45.5;
    QString hata;
    OptikDüzen düzen;
    // The same layout file as the run, so the engine cuts every line into fields exactly as the
    // command line did.
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata));
    QVERIFY(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata));
    e.Hesapla();
    // Without --sinif, the same file gives 120 students (see runsWithoutADisplay), so 40 shows
    // that only the class asked for was kept.
    const QJsonArray öğrenciler = j["ogrenciler"].toArray();
    QCOMPARE(öğrenciler.size(), 40);
    // The optical reader pads its fields ("9A "); the results carry the texts alone.
    for (const QJsonValue &ö : öğrenciler) {
        QCOMPARE(ö.toObject()["sinif"].toString(), QString("9A"));
        const QString ad = ö.toObject()["ad"].toString();
        QVERIFY2(!ad.isEmpty() && ad == ad.trimmed(), qPrintable(ad));
    }
    // The engine keeps the number as the reader wrote it, padded, so it is trimmed before the
    // comparison.
    QCOMPARE(öğrenciler[0].toObject()["no"].toString(), e.sınav.öğrenciler[0].no.trimmed());
    QCOMPARE(öğrenciler[0].toObject()["puan"].toDouble(), e.sonuç().öğrenciler[0].puan);
    const QJsonObject ist = j["istatistik"].toObject();
    QCOMPARE(ist["ogrenci_sayisi"].toInt(), 40);
    // QCOMPARE on doubles is a fuzzy compare with a very tight tolerance. A JSON value rounded to
    // a few decimals would therefore fail against the engine's full value.
    QCOMPARE(ist["ortalama"].toDouble(), e.sonuç().istatistik.kayıt.Ortalama);
    QCOMPARE(ist["basarili"].toInt(), e.sonuç().istatistik.kayıt.BaşarılıSayısı);
    QCOMPARE(ist["zorluk"].toString(), e.sonuç().istatistik.zorluk);
    QCOMPARE(j["aciklama"].toString(), e.sonuç().açıklama);
    // Every student falls into exactly one bucket of the distribution, so the bucket counts must
    // add up to all 40.
    int adet = 0;
    for (const QJsonValue &b : j["dagilim"].toArray())
        adet += b.toObject()["adet"].toInt();
    QCOMPARE(adet, 40);
    // Group A holds 15 of the 40 students, and each of its 20 items gets one entry in "maddeler".
    const QJsonObject a = j["gruplar"].toObject()["A"].toObject();
    QCOMPARE(a["ogrenci_sayisi"].toInt(), 15);
    const QJsonArray maddeler = a["maddeler"].toArray();
    QCOMPARE(maddeler.size(), 20);
    const QJsonObject m1 = maddeler[0].toObject();
    // The key letter comes from the engine's AnahtarCevabı, so the JSON and the engine must agree
    // on what counts as right.
    QCOMPARE(m1["anahtar"].toString(), AnahtarCevabı(e.sınav, 0, 1));
    const QJsonObject seç = m1["secenekler"].toObject();
    // The per-choice counts over A to E and blank can add up to at most group A's 15 students.
    // Marks outside these keys would make the sum smaller, never larger.
    int tüm = 0;
    for (const char *k : {"A", "B", "C", "D", "E", "bos"})
        tüm += seç[k].toObject()["tum"].toInt();
    QVERIFY(tüm <= 15);
    QVERIFY(m1["p"].isDouble());
    // "kr20" is either a number or null, and it is null exactly when the engine's optional holds
    // no value.
    QVERIFY(a["kr20"].isDouble() || a["kr20"].isNull());
    QCOMPARE(a["kr20"].isNull(), !e.sonuç().grup("A")->kalite.test.kr20.has_value());
    // p and D are the item table's, not computed again beside it.
    QCOMPARE(m1["p"].toDouble(), *e.sonuç().grup("A")->tablo.maddeler[0].p);

    // Every report, named as the save dialog proposes; four groups have students.
    const QStringList pdfler = dosyalar(dir.filePath("raporlar"));
    QVERIFY(pdfler.contains("9A-Fizik Test Analiz.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Puanlar.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Madde Analizi - D Grubu.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Konu Analizi - A Grubu.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Öğrenci Sonuç Belgeleri.pdf"));
    QCOMPARE(pdfler.size(), 3 + 4 * 3);
    // Each file must at least begin with the PDF header bytes "%PDF-".
    for (const QString &p : pdfler) {
        QFile pdf(dir.filePath("raporlar/" + p));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
}

void CliTest::classicExamToJsonAndPdf()
{
    QTemporaryDir dir;
    // entryList sorts by name by default, so first() picks the same fixture on every run.
    const QStringList kls1 = QDir(PUSULA_TEST_DATA "/classic").entryList({"*.kls1"});
    const QStringList kls2 = QDir(PUSULA_TEST_DATA "/classic").entryList({"*.kls2"});
    QVERIFY(!kls1.isEmpty() && !kls2.isEmpty());
    // "--json -" sends the JSON to standard output, which is parsed from s.çıktı below.
    const Sonuç s = çalıştır({"klasik", "--puan-degerleri", klasik(kls1.first()), "--sinif-dosyasi",
                              klasik(kls2.first()), "--pdf", dir.filePath("r"), "--json", "-"});
    // Without --belgeler: the three classic reports and the outcomes' (the questions have
    // outcomes), no slips.
    QCOMPARE(dosyalar(dir.filePath("r")).size(), 4);
    QVERIFY(dosyalar(dir.filePath("r")).contains("9A-Fizik Kazanım Analizi.pdf"));
    // The same exam again, into a second folder, with --belgeler. The four reports plus the slips
    // file give the five counted below.
    const Sonuç b = çalıştır({"klasik", "--puan-degerleri", klasik(kls1.first()), "--sinif-dosyasi",
                              klasik(kls2.first()), "--pdf", dir.filePath("r2"), "--belgeler"});
    QVERIFY2(b.kod == 0, qPrintable(b.hata));
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    // An empty object means the output was not valid JSON. fromJson then gives an empty document,
    // which is why the isEmpty check catches it.
    const QJsonObject j = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
    QVERIFY(!j.isEmpty());
    QVERIFY(j["ogrenciler"].toArray().size() > 0);
    const QJsonObject ö = j["ogrenciler"].toArray()[0].toObject();
    QVERIFY(ö["puanlar"].isArray());
    QVERIFY(ö["toplam"].isDouble());
    QVERIFY(j["istatistik"].toObject()["ogrenci_sayisi"].toInt() > 0);
    QCOMPARE(dosyalar(dir.filePath("r2")).size(), 5);
    QVERIFY(dosyalar(dir.filePath("r2")).contains("9A-Fizik Öğrenci Sonuç Belgeleri.pdf"));
}

// One row per kind of exam file: true builds a test exam run with "analiz", false a classic one
// run with "klasik".
void CliTest::examFileInPlaceOfFiles_data()
{
    QTest::addColumn<bool>("test");
    QTest::newRow("analiz") << true;
    QTest::newRow("klasik") << false;
}

void CliTest::examFileInPlaceOfFiles()
{
    // Three students, the second did not sit the exam: two count, the absent one has no score.
    QFETCH(bool, test);
    // The exam file is built in memory and written with SınavDosyasıYaz, so the run reads no
    // fixture from the test data.
    SınavDosyası d;
    d.tür = test ? SınavDosyası::Tür::Test : SınavDosyası::Tür::Klasik;
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.soruSayısı = "2";
    d.enFazlaPuan = "100";
    d.başarıSınırı = "50";
    // Worked numbers: with two questions and a maximum of 100, the first student scores 100 and
    // the third 50, in both kinds. The test student has one answer wrong; the classic one has
    // points 50 and blank. The absent student is left out, so (100 + 50) / 2 = 75.
    if (test) {
        // The same two-answer key for each of the four groups, so the students' group A is read
        // against "A", "B".
        d.anahtarlar = {QStringList{"A", "B"}, QStringList{"A", "B"}, QStringList{"A", "B"},
                        QStringList{"A", "B"}};
        // The last field of each student marks the one who did not sit the exam; that is the row
        // JSON reports with "girmedi".
        d.öğrenciler = {{"1", "9A", "ALİ", "A", {"A", "B"}, false},
                        {"2", "9A", "AYŞE", "A", {"", ""}, true},
                        {"3", "9A", "CAN", "A", {"A", "C"}, false}};
    } else {
        d.puanDeğerleri = {"50", "50"};
        d.kazanımlar = {"Hız", "Kuvvet"};
        d.öğrenciler = {{"1", "9A", "ALİ", "A", {"50", "50"}, false},
                        {"2", "9A", "AYŞE", "A", {"", ""}, true},
                        {"3", "9A", "CAN", "A", {"50", ""}, false}};
    }
    QTemporaryDir dir;
    const QString yol = dir.filePath("sinav.pusula");
    QVERIFY(SınavDosyasıYaz(yol, d, nullptr));
    const Sonuç s = çalıştır({test ? "analiz" : "klasik", "--sinav-dosyasi", yol, "--json", "-"});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    const QJsonObject j = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
    const QJsonObject ist = j["istatistik"].toObject();
    // The absent student is still listed, but is not counted in the statistics.
    QCOMPARE(ist["ogrenci_sayisi"].toInt(), 2);
    QCOMPARE(ist["ortalama"].toDouble(), 75.0);
    const QJsonArray öğrenciler = j["ogrenciler"].toArray();
    QCOMPARE(öğrenciler.size(), 3);
    QVERIFY(öğrenciler[1].toObject()["girmedi"].toBool());
    // The score key differs by kind: "puan" for a test exam, "toplam" for a classic one.
    QVERIFY(öğrenciler[1].toObject()[test ? "puan" : "toplam"].isNull());
    QCOMPARE(j["sinav"].toObject()["sinif"].toString(), QString("9A"));

    // The other kind of exam, or the files it replaces beside it, are refused.
    const Sonuç yanlış = çalıştır({test ? "klasik" : "analiz", "--sinav-dosyasi", yol});
    QVERIFY(yanlış.kod != 0);
    QVERIFY2(yanlış.hata.contains(test ? "test sınavı" : "klasik sınav"), qPrintable(yanlış.hata));
    // The exam file path simply fills the value of the option that the exam file replaces. The run
    // must fail because the two are given together.
    const Sonuç ikisi = çalıştır({test ? "analiz" : "klasik", "--sinav-dosyasi", yol,
                                 test ? "--anahtar" : "--puan-degerleri", yol});
    QVERIFY(ikisi.kod != 0);
    QVERIFY2(ikisi.hata.contains("birlikte verilemez"), qPrintable(ikisi.hata));
}

// Rows give the map text, whether the map is stored in the exam file rather than passed with
// --soru-haritasi, and the start of the expected error. An empty error means the run must succeed.
void CliTest::questionMap_data()
{
    QTest::addColumn<QString>("harita");
    QTest::addColumn<bool>("dosyada");
    QTest::addColumn<QString>("hata");
    // Each row gives a question of booklet A and its number in booklet B. 1→4, 2→3, 3→2 and 4→1 is
    // the reverse order, with an outcome text on every row.
    const QString iyi = "SORU;B;KAZANIM\n1;4;F.9.1.1.1 Birimler\n2;3;F.9.1.1.1\n3;2;Kuvvet\n4;1;Kuvvet\n";
    QTest::newRow("map file") << iyi << false << QString();
    QTest::newRow("map in the exam file") << iyi << true << QString();
    // Number 4 is given to questions 1 and 2. The header is row 1, so question 2 sits on row 3,
    // and the message names cell B3.
    QTest::newRow("a number used twice")
        << "SORU;B\n1;4\n2;4\n3;2\n4;1\n" << false
        << "Soru haritası kullanılamadı (harita.csv): B3 hücresi (B sütunu, 2. soru: 4 numarası iki "
           "kez yazılmış (1. soruda da var).)";
    // An empty map text means no file is written, so --soru-haritasi points at a path that does
    // not exist.
    QTest::newRow("no such file") << QString() << false << "Dosya bulunamadı:";
}

// Booklet B prints A's questions in reverse: with the map the class is read as one group, and
// its outcomes come out.
void CliTest::questionMap()
{
    QFETCH(QString, harita);
    QFETCH(bool, dosyada);
    QFETCH(QString, hata);
    QTemporaryDir dir;
    const QString haritaYolu = dir.filePath("harita.csv");
    // The map file is written only when the row has text, which leaves the "no such file" row with
    // a missing path.
    if (!harita.isEmpty()) {
        QFile f(haritaYolu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(harita.toUtf8());
    }
    TestSınavı e;
    e.sınav.başlık.sınıf = "9A";
    e.sınav.başlık.ders = "Fizik";
    e.sınav.soruSayısı = 4;
    // Four questions: group A's key is ABCD and group B's is its reverse. Groups C and D have no
    // key.
    e.sınav.anahtarlar = {QStringList{"A", "B", "C", "D"}, QStringList{"D", "C", "B", "A"},
                          QStringList(), QStringList()};
    // The first two students are in group A and the other four in B, one answer letter per
    // question. "X" is an answer that matches no key letter.
    const QStringList cevaplar{"ABCD", "ABXD", "DCBA", "DXBA", "AAAA", "BBBB"};
    for (int i = 0; i < cevaplar.size(); ++i) {
        Öğrenci ö{QString::number(i + 1), "9A", QString("Öğrenci %1").arg(i + 1), i < 2 ? "A" : "B", {}, false};
        for (QChar c : cevaplar[i])
            ö.cevaplar << QString(c);
        e.sınav.öğrenciler << ö;
    }
    if (dosyada) {
        QString neden;
        // Read into the model before the model is written, so the map goes into the exam file and
        // no --soru-haritasi is passed.
        QVERIFY2(e.HaritayıOku(haritaYolu, &neden), qPrintable(neden));
    }
    const QString sınavYolu = dir.filePath("sinav.pusula");
    QVERIFY(SınavDosyasıYaz(sınavYolu, ModeldenSınavDosyası(e.sınav, OptikDüzen(), false), nullptr));
    QStringList args{"analiz", "--sinav-dosyasi", sınavYolu, "--json", dir.filePath("sonuc.json"),
                     "--pdf", dir.filePath("pdf")};
    if (!dosyada)
        args << "--soru-haritasi" << haritaYolu;
    const Sonuç s = çalıştır(args);
    // A failing row must exit with exactly 1, print one line that starts with the expected text,
    // and leave no JSON behind.
    if (!hata.isEmpty()) {
        QCOMPARE(s.kod, 1);
        QVERIFY2(s.hata.startsWith(hata), qPrintable(s.hata));
        QCOMPARE(s.hata.count('\n'), 1);
        QVERIFY(!QFile::exists(dir.filePath("sonuc.json")));
        return;
    }
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    QFile f(dir.filePath("sonuc.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();
    // All six students, both booklets, are read as one group through the map, with A's question
    // order.
    const QJsonObject tüm = j["tum_kitapciklar"].toObject();
    QCOMPARE(tüm["ogrenci_sayisi"].toInt(), 6);
    const QJsonArray maddeler = tüm["maddeler"].toArray();
    QCOMPARE(maddeler.size(), 4);
    QCOMPARE(maddeler[1].toObject()["anahtar"].toString(), "B");
    // A's question 2 is B's third: right in ABCD, ABXD, DCBA, DXBA and BBBB, not in AAAA.
    QCOMPARE(maddeler[1].toObject()["p"].toDouble(), 5.0 / 6);
    // Outcomes are grouped by code. "F.9.1.1.1 Birimler" and "F.9.1.1.1" share the code and cover
    // questions 1 and 2. "Kuvvet" covers 3 and 4, which gives two outcomes in all.
    const QJsonArray k = j["kazanimlar"].toArray();
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].toObject()["kod"].toString(), "F.9.1.1.1");
    QCOMPARE(k[0].toObject()["sorular"].toArray(), (QJsonArray{1, 2}));
    QCOMPARE(k[1].toObject()["kazanim"].toString(), "Kuvvet");
    // Every outcome counts all six students, whichever booklet they wrote.
    QCOMPARE(k[1].toObject()["ogrenci_sayisi"].toInt(), 6);
    const QStringList pdfler = dosyalar(dir.filePath("pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Kazanım Analizi.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Madde Analizi - Tüm Kitapçıklar.pdf"));
    QVERIFY(pdfler.contains("9A-Fizik Madde ve Çeldirici Analizi - Tüm Kitapçıklar.pdf"));
}

// Each row gives arguments and a part of the one-line error expected. badInput replaces every "@"
// with its temporary folder's path, so outputs can be aimed at a folder that must stay empty.
void CliTest::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mesaj");
    const QString anahtar = optik("cevap-anahtari-20.txt");
    const QString dosya = optik("optik-uc-sinif.txt");
    // No --sonuc and no --optik, and also both of them, bring the same message about giving one of
    // the two.
    QTest::newRow("no answers file") << QStringList{"analiz", "--anahtar", anahtar}
                                     << "Öğrencilerin cevapları için --sonuc ya da --optik";
    QTest::newRow("both answer files")
        << QStringList{"analiz", "--sonuc", dosya, "--optik", dosya, "--anahtar", anahtar}
        << "Öğrencilerin cevapları için --sonuc ya da --optik";
    QTest::newRow("no key") << QStringList{"analiz", "--optik", dosya}
                            << "Cevap anahtarı için --anahtar DOSYA verilmeli.";
    QTest::newRow("missing file") << QStringList{"analiz", "--optik", optik("yok.txt"), "--anahtar", anahtar}
                                  << "Dosya bulunamadı:";
    QTest::newRow("missing layout")
        << QStringList{"analiz", "--optik", dosya, "--duzen", optik("yok.ayr"), "--anahtar", anahtar}
        << "Dosya bulunamadı:";
    // A folder given where a file is expected is reported like a file that does not exist.
    QTest::newRow("unreadable file: a folder")
        << QStringList{"analiz", "--optik", PUSULA_TEST_DATA, "--anahtar", anahtar}
        << "Dosya bulunamadı:";
    QTest::newRow("key that is no key")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", dosya} << "Bu dosya bir cevap anahtarı değil";
    QTest::newRow("no students of the class")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--sinif", "12F"}
        << "Dosyada 12F sınıfı yok.";
    QTest::newRow("maximum not a number")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--en-fazla-puan", "yüz"}
        << "--en-fazla-puan bir sayı olmalı: \"yüz\".";
    // The second character is a letter, so the value does not parse as a number.
    QTest::newRow("pass mark not a number")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--basari-siniri", "5O"}
        << "--basari-siniri bir sayı olmalı";
    QTest::newRow("unknown option") << QStringList{"analiz", "--renk", "mavi"} << "Bilinmeyen seçenek: --renk.";
    QTest::newRow("option without its value") << QStringList{"analiz", "--optik"} << "Değeri eksik";
    // An existing file, the key, is given as the PDF folder. The JSON path is added so that this
    // row also proves no JSON gets written.
    QTest::newRow("pdf folder is a file")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--pdf", anahtar,
                       "--json", "@/x.json"}
        << "--pdf ile bir klasör verilmeli; bu bir dosya:";
    // A folder under /proc that does not exist cannot be created, so the JSON's folder can never
    // be made.
    QTest::newRow("json into a missing drive")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--json",
                       "/proc/pusula-yok/sonuc.json"}
        << "Bu klasöre yazılamıyor:";
    // The temporary folder itself is given as the JSON file.
    QTest::newRow("json onto a folder")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--json", "@"}
        << "--json ile bir dosya verilmeli; bu bir klasör:";
    QTest::newRow("class with an exam file")
        << QStringList{"analiz", "--sinav-dosyasi", PUSULA_TEST_DATA "/exam/test-9a-girmedi.pusula",
                       "--sinif", "9A"}
        << "--sinav-dosyasi ile --sinif birlikte verilemez.";
    // The maximum must be above zero; -100 and 0 are both refused, with the value echoed as typed.
    QTest::newRow("negative maximum")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--en-fazla-puan", "-100"}
        << "--en-fazla-puan 0'dan büyük olmalı: -100.";
    QTest::newRow("maximum of 0")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--en-fazla-puan", "0"}
        << "--en-fazla-puan 0'dan büyük olmalı: 0.";
    // Without --en-fazla-puan, the bound in the message is 100. With "--en-fazla-puan 20", the
    // bound becomes 20, and "25,5" is echoed with its comma.
    QTest::newRow("pass mark over the maximum")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--basari-siniri", "150"}
        << "--basari-siniri 0 ile en fazla puan (100) arasında olmalı: 150.";
    QTest::newRow("pass mark over a maximum given")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--en-fazla-puan", "20",
                       "--basari-siniri", "25,5"}
        << "--basari-siniri 0 ile en fazla puan (20) arasında olmalı: 25,5.";
    QTest::newRow("negative pass mark")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--basari-siniri", "-1"}
        << "--basari-siniri 0 ile en fazla puan (100) arasında olmalı: -1.";
    // The same limits are checked by "okul" and "klasik", not only by "analiz".
    QTest::newRow("school: maximum of 0")
        << QStringList{"okul", "--optik", dosya, "--anahtar", anahtar, "--en-fazla-puan", "0",
                       "--cikti", "@/okul", "--json", "@/okul.json"}
        << "--en-fazla-puan 0'dan büyük olmalı: 0.";
    QTest::newRow("classic: pass mark over the maximum")
        << QStringList{"klasik", "--puan-degerleri", klasik("fizik-9a-puan-degerleri.kls1"),
                       "--sinif-dosyasi", klasik("fizik-9a-klasik.kls2"), "--basari-siniri", "150",
                       "--json", "@/sonuc.json"}
        << "--basari-siniri 0 ile en fazla puan (100) arasında olmalı: 150.";
    // The layout reads 20 answers but the key has 40 questions, and the message names both
    // numbers.
    QTest::newRow("layout reading fewer answers than the key")
        << QStringList{"analiz", "--optik", dosya, "--duzen", optik("TAy.ayr"), "--anahtar",
                       optik("answer-key-40-questions.txt")}
        << "Optik okuyucu ayarları 20 cevap okuyor, cevap anahtarında 40 soru var";
    QTest::newRow("school: layout reading fewer answers than the key")
        << QStringList{"okul", "--optik", dosya, "--duzen", optik("TAy.ayr"), "--anahtar",
                       optik("answer-key-40-questions.txt"), "--cikti", "@/okul"}
        << "Optik okuyucu ayarları 20 cevap okuyor, cevap anahtarında 40 soru var";
    QTest::newRow("school: missing layout")
        << QStringList{"okul", "--optik", dosya, "--duzen", optik("yok.ayr"), "--anahtar", anahtar,
                       "--cikti", "@/okul"}
        << "Dosya bulunamadı:";
    // The class file option is missing. That is reported even though the given kls1 path does not
    // exist either.
    QTest::newRow("classic: missing class file")
        << QStringList{"klasik", "--puan-degerleri", klasik("yok.kls1")} << "--sinif-dosyasi DOSYA verilmeli.";
    // A question's points above its value are refused. The message names the student and the
    // question, with both numbers.
    QTest::newRow("classic: points over a question's value")
        << QStringList{"klasik", "--puan-degerleri", klasik("fizik-9a-puan-degerleri.kls1"),
                       "--sinif-dosyasi", klasik("puan-degerini-asan.kls2"), "--pdf", "@/pdf",
                       "--json", "@/x.json"}
        << "Puan değerini aşan puanlar var; önce düzeltiniz: 101 Ali Can: 2. soru 35 (puan değeri "
           "30).";
    QTest::newRow("classic: file not found")
        << QStringList{"klasik", "--puan-degerleri", klasik("yok.kls1"), "--sinif-dosyasi", klasik("yok.kls2")}
        << "Dosya bulunamadı:";
}

void CliTest::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, mesaj);
    QTemporaryDir dir;
    // Outputs point into an empty folder that must stay empty.
    for (QString &a : args)
        a.replace("@", dir.path());
    // Every "analiz" row without outputs of its own gets --pdf and --json aimed into the temporary
    // folder. They go right after the command, so each failure is also checked to write neither.
    if (args.first() == "analiz") {
        if (!args.contains("--pdf"))
            args = QStringList{args.first(), "--pdf", dir.filePath("pdf")} + args.mid(1);
        if (!args.contains("--json"))
            args = QStringList{args.first(), "--json", dir.filePath("sonuc.json")} + args.mid(1);
    }
    const Sonuç s = çalıştır(args);
    // Each failure must exit non-zero, contain the row's text, print exactly one line, write
    // nothing to standard output, and leave no file in the folder.
    QVERIFY(s.kod != 0);
    QVERIFY2(s.hata.contains(mesaj), qPrintable(s.hata));
    QCOMPARE(s.hata.count('\n'), 1); // one line
    QVERIFY(s.çıktı.isEmpty());
    QCOMPARE(dosyalar(dir.path()), QStringList());
}

void CliTest::helpIsTurkish()
{
    // General help goes to standard output with exit 0 and names the "analiz" command.
    const Sonuç genel = çalıştır({"--help"});
    QCOMPARE(genel.kod, 0);
    QVERIFY(genel.çıktı.contains("pusula analiz"));
    for (const QString &komut : {QStringLiteral("analiz"), QStringLiteral("klasik")}) {
        const Sonuç s = çalıştır({komut, "--help"});
        QCOMPARE(s.kod, 0);
        // Each command's own help begins with the Turkish usage line, and the English "Usage"
        // heading must not appear anywhere in it.
        QVERIFY(s.çıktı.startsWith("Kullanım: pusula " + komut));
        QVERIFY(s.çıktı.contains("Seçenekler:"));
        QVERIFY(!s.çıktı.contains("Usage"));
    }
    QVERIFY(çalıştır({"analiz", "--help"}).çıktı.contains("--en-fazla-puan SAYI"));
}

void CliTest::helpTextsStartInOneColumn()
{
    // For each command's help, every line that starts with "  --" is an option line, and all of
    // their texts must begin in the same column.
    for (const QString &komut : {QStringLiteral("analiz"), QStringLiteral("klasik"), QStringLiteral("okul")}) {
        const QStringList satırlar = çalıştır({komut, "--help"}).çıktı.split('\n');
        qsizetype sütun = -1;
        int seçenek = 0;
        for (const QString &satır : satırlar) {
            if (!satır.startsWith("  --"))
                continue;
            ++seçenek;
            // The text starts after the option (and its value) and two blanks at least.
            const QRegularExpressionMatch m =
                QRegularExpression("^  --\\S+( \\S+)?(  +)\\S").match(satır);
            QVERIFY2(m.hasMatch(), qPrintable(komut + ": " + satır));
            const qsizetype burada = m.capturedEnd(2);
            // The first option line sets the column, and every later one must match it.
            if (sütun < 0)
                sütun = burada;
            QVERIFY2(burada == sütun, qPrintable(komut + ": " + satır));
        }
        // More than five option lines are needed, so an empty or badly cut help text cannot pass
        // with nothing to compare.
        QVERIFY(seçenek > 5);
    }
    // With an exam file, the header options replace the file's in the outputs.
    QVERIFY(çalıştır({"analiz", "--help"}).çıktı.contains("dosyadaki sınav bilgilerinin yerine geçer"));
}

void CliTest::runsWithoutADisplay()
{
    // The real program, with neither a display nor a platform given, and with the platform of
    // a desktop session that has no display.
    for (const char *platform : {"", "xcb"}) {
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (*platform)
            env.insert("QT_QPA_PLATFORM", platform);
        p.setProcessEnvironment(env);
        // Without --sinif, all 120 students of the file are analysed. The JSON goes to standard
        // output, and standard error must stay empty.
        p.start(PUSULA_PROGRAM, {"analiz", "--optik", optik("optik-uc-sinif.txt"), "--duzen",
                                 optik("TAy.ayr"), "--anahtar", optik("cevap-anahtari-20.txt"),
                                 "--json", "-", "--pdf", dir.filePath("pdf")});
        // The wait is long because the program builds the PDFs for every class.
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        const QJsonObject j = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(j["ogrenciler"].toArray().size(), 120);
        QVERIFY(!dosyalar(dir.filePath("pdf")).isEmpty());

        // A failure: one Turkish line on standard error, non-zero.
        p.start(PUSULA_PROGRAM, {"analiz", "--optik", optik("yok.txt"), "--anahtar", optik("cevap-anahtari-20.txt")});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(p.exitCode() != 0);
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(hata.startsWith("Dosya bulunamadı:") && hata.count('\n') == 1, qPrintable(hata));
    }
}

// Rows give the maximum and the pass mark as strings stored in the exam file. The expected numbers
// apply only when the message is empty; a non-empty message is the exact error expected.
void CliTest::scoreLimits_data()
{
    QTest::addColumn<QString>("enFazla");
    QTest::addColumn<QString>("sınır");
    QTest::addColumn<double>("beklenenEnFazla");
    QTest::addColumn<double>("beklenenSınır");
    QTest::addColumn<QString>("mesaj");
    // An empty value takes the default: 100 for the maximum and 50 for the pass mark, each on its
    // own.
    QTest::newRow("neither: a new exam's") << "" << "" << 100.0 << 50.0 << "";
    QTest::newRow("no pass mark") << "80" << "" << 80.0 << 50.0 << "";
    QTest::newRow("no maximum") << "" << "40" << 100.0 << 40.0 << "";
    QTest::newRow("maximum not a number") << "yüz" << "50" << 0.0 << 0.0
                                          << "Sınav dosyasındaki en fazla puan bir sayı değil: \"yüz\".";
    QTest::newRow("pass mark not a number") << "100" << "yarım" << 0.0 << 0.0
                                            << "Sınav dosyasındaki başarı sınırı bir sayı değil: \"yarım\".";
}

void CliTest::scoreLimits()
{
    QFETCH(QString, enFazla);
    QFETCH(QString, sınır);
    QFETCH(double, beklenenEnFazla);
    QFETCH(double, beklenenSınır);
    QFETCH(QString, mesaj);
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.enFazlaPuan = enFazla;
    d.başarıSınırı = sınır;
    d.anahtarlar = {QStringList{"A", "B"}, QStringList{"A", "B"}, QStringList{"A", "B"},
                    QStringList{"A", "B"}};
    // The first student answers both questions right, so that student's score equals the maximum
    // in force, for example 80 in the "no pass mark" row.
    d.öğrenciler = {{"1", "9A", "ALİ", "A", {"A", "B"}, false}, {"2", "9A", "CAN", "A", {"A", ""}, false}};
    QTemporaryDir dir;
    const QString yol = dir.filePath("sinav.pusula");
    QVERIFY(SınavDosyasıYaz(yol, d, nullptr));
    const Sonuç s = çalıştır({"analiz", "--sinav-dosyasi", yol, "--json", "-"});
    if (!mesaj.isEmpty()) {
        QVERIFY(s.kod != 0);
        // The message is compared whole after trimming, so its final newline does not count.
        QCOMPARE(s.hata.trimmed(), mesaj);
        return;
    }
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    const QJsonObject j = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
    QCOMPARE(j["sinav"].toObject()["en_fazla_puan"].toDouble(), beklenenEnFazla);
    QCOMPARE(j["sinav"].toObject()["basari_siniri"].toDouble(), beklenenSınır);
    QCOMPARE(j["ogrenciler"].toArray()[0].toObject()["puan"].toDouble(), beklenenEnFazla);
}

// Header options on the command line override the exam file's fields in the JSON and in the PDF
// names. Fields that are not given keep the file's values, and the file on disk keeps its bytes.
void CliTest::examFileHeaderGivenOnTheCommandLine()
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.okul = "Atatürk Lisesi";
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.öğretmen = "AYŞE YILMAZ";
    d.enFazlaPuan = "100";
    d.başarıSınırı = "50";
    d.anahtarlar = {QStringList{"A", "B"}, QStringList{"A", "B"}, QStringList{"A", "B"},
                    QStringList{"A", "B"}};
    d.öğrenciler = {{"1", "9A", "ALİ", "A", {"A", "B"}, false}, {"2", "9A", "CAN", "A", {"A", ""}, false}};
    QTemporaryDir dir;
    const QString yol = dir.filePath("sinav.pusula");
    QVERIFY(SınavDosyasıYaz(yol, d, nullptr));
    const QByteArray önce = baytlar(yol);
    const Sonuç s = çalıştır({"analiz", "--sinav-dosyasi", yol, "--okul-adi", "Fen Lisesi", "--ders",
                              "Kimya", "--en-fazla-puan", "20", "--basari-siniri", "10", "--pdf",
                              dir.filePath("pdf"), "--json", "-"});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    const QJsonObject sınav = QJsonDocument::fromJson(s.çıktı.toUtf8()).object()["sinav"].toObject();
    QCOMPARE(sınav["okul"].toString(), QString("Fen Lisesi"));
    QCOMPARE(sınav["ders"].toString(), QString("Kimya"));
    QCOMPARE(sınav["ogretmen"].toString(), QString("AYŞE YILMAZ")); // not given: the file's
    QCOMPARE(sınav["sinif"].toString(), QString("9A"));
    QCOMPARE(sınav["en_fazla_puan"].toDouble(), 20.0);
    // The PDF name is built from the subject given on the command line, not from the file's.
    QVERIFY(dosyalar(dir.filePath("pdf")).contains("9A-Kimya Test Analiz.pdf"));
    QCOMPARE(baytlar(yol), önce); // the file itself is not changed
}

void CliTest::layoutReadsEveryQuestionOfTheKey()
{
    // A key of 25 questions; the student of group A answers all 25 right.
    QTemporaryDir dir;
    // The key has four lines, one per group: group A's is `a`, and B, C and D are `a` with each
    // "A" replaced by that group's letter.
    const QString anahtar = dir.filePath("anahtar.txt"), cevaplar = dir.filePath("optik.txt");
    const QString a = "ABCDEABCDEABCDEABCDEABCDE";
    yaz(anahtar, {a, QString(a).replace('A', 'B'), QString(a).replace('A', 'C'), QString(a).replace('A', 'D')});
    // The second student has the first 20 answers right and "EEEEE" against "ABCDE" for the last
    // five, so only the last one matches: 21 right and 4 wrong.
    yaz(cevaplar, {optikSatırı(1, "9A", "A", a), optikSatırı(2, "9A", "A", a.left(20) + "EEEEE")});
    // Without --duzen, the default layout reads all 25 answers, as the counts below show.
    const Sonuç s = çalıştır({"analiz", "--optik", cevaplar, "--anahtar", anahtar, "--json", "-"});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    const QJsonArray öğrenciler = QJsonDocument::fromJson(s.çıktı.toUtf8()).object()["ogrenciler"].toArray();
    QCOMPARE(öğrenciler[0].toObject()["dogru"].toInt(), 25);
    QCOMPARE(öğrenciler[0].toObject()["bos"].toInt(), 0);
    QCOMPARE(öğrenciler[1].toObject()["dogru"].toInt(), 21); // E at question 25 is right
    QCOMPARE(öğrenciler[1].toObject()["yanlis"].toInt(), 4);

    // A layout reading 20 answers would leave 21–25 blank for everyone: refused, both numbers told.
    const Sonuç dar = çalıştır({"analiz", "--optik", cevaplar, "--duzen", optik("TAy.ayr"), "--anahtar",
                                anahtar, "--json", "-"});
    QVERIFY(dar.kod != 0);
    QVERIFY2(dar.hata.contains("20 cevap okuyor") && dar.hata.contains("25 soru"), qPrintable(dar.hata));
    QVERIFY(dar.çıktı.isEmpty());
    // A layout that reads them all is taken.
    const QString düzen = dir.filePath("TAy.ayr");
    // A layout file written with the same encoding and line ends as the others; the run with it
    // must succeed.
    yaz(düzen, {"001", "005", "006", "003", "009", "020", "029", "001", "030", "025"});
    const Sonuç geniş = çalıştır({"analiz", "--optik", cevaplar, "--duzen", düzen, "--anahtar", anahtar,
                                  "--json", "-"});
    QVERIFY2(geniş.kod == 0, qPrintable(geniş.hata));
}

void CliTest::outputNeverReplacesAnInput()
{
    // Three spellings of the exam file are given as the JSON path: the plain path, the same path
    // through "/./", and a symbolic link made by QFile::link. All three must be refused.
    QTemporaryDir dir;
    // The exam file given as the JSON, spelt another way or through a link.
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.sınıf = "9A";
    d.anahtarlar = {QStringList{"A"}, QStringList{"A"}, QStringList{"A"}, QStringList{"A"}};
    d.öğrenciler = {{"1", "9A", "ALİ", "A", {"A"}, false}};
    const QString yol = dir.filePath("sinav.pusula");
    QVERIFY(SınavDosyasıYaz(yol, d, nullptr));
    QVERIFY(QFile::link(yol, dir.filePath("bağ.pusula")));
    const QByteArray önce = baytlar(yol);
    for (const QString &json : {yol, dir.path() + "/./sinav.pusula", dir.filePath("bağ.pusula")}) {
        const Sonuç s = çalıştır({"analiz", "--sinav-dosyasi", yol, "--pdf", dir.filePath("pdf"),
                                  "--json", json});
        QVERIFY(s.kod != 0);
        QVERIFY2(s.hata.contains("üzerine yazılamaz") && s.hata.count('\n') == 1, qPrintable(s.hata));
        // The input keeps its bytes, and no PDF folder appears, so the refusal comes before any
        // output is written.
        QCOMPARE(baytlar(yol), önce);
        QVERIFY(!QFileInfo::exists(dir.filePath("pdf")));
    }

    // The school run again over last week's folder, reading the results files it wrote there.
    const QString çıktı = dir.filePath("okul");
    const QStringList ortak{"--anahtar", optik("cevap-anahtari-20.txt"), "--duzen", optik("TAy.ayr"),
                            "--ders", "Fizik", "--cikti", çıktı};
    // A first school run writes each class's results into its own folder. For class 9A that is 40
    // lines, each ending in CR LF.
    QCOMPARE(çalıştır(QStringList{"okul", "--optik", optik("optik-uc-sinif.txt")} + ortak).kod, 0);
    const QStringList yazılanlar = dosyalar(çıktı);
    const QByteArray sonuç9A = baytlar(çıktı + "/9A/9A-Fizik.txt");
    QCOMPARE(sonuç9A.count("\r\n"), 40);
    // The second run reads those results files with the same --cikti and --ders, so its outputs
    // would land on its own inputs. It must refuse, naming 9A's file, and leave the listing and
    // the bytes as they were.
    const Sonuç yeniden = çalıştır(QStringList{"okul", "--sonuc", çıktı + "/9A/9A-Fizik.txt", "--sonuc",
                                               çıktı + "/9B/9B-Fizik.txt"} + ortak);
    QVERIFY(yeniden.kod != 0);
    QVERIFY2(yeniden.hata.contains("üzerine yazılamaz") && yeniden.hata.contains("9A-Fizik.txt"),
             qPrintable(yeniden.hata));
    QCOMPARE(baytlar(çıktı + "/9A/9A-Fizik.txt"), sonuç9A);
    QCOMPARE(dosyalar(çıktı), yazılanlar);
}

void CliTest::classNamesStayInsideTheOutputFolder()
{
    QTemporaryDir girdi, dir;
    const QString cevaplar = girdi.filePath("optik.txt");
    const QString a = "BDDEBCDEBBDBCEDECEBD"; // group A of the key
    // Class names that are dots, a slash, a colon or blanks; "9/A" is used twice, by students 3
    // and 6. optikSatırı pads each of them to three characters.
    yaz(cevaplar, {optikSatırı(1, "..", "A", a), optikSatırı(2, ".", "A", a), optikSatırı(3, "9/A", "A", a),
                   optikSatırı(4, "9:A", "A", a), optikSatırı(5, "   ", "A", a), optikSatırı(6, "9/A", "A", a)});
    const QString çıktı = dir.filePath("okul/çıktı");
    const Sonuç s = çalıştır({"okul", "--optik", cevaplar, "--anahtar", optik("cevap-anahtari-20.txt"),
                              "--ders", "Fizik", "--cikti", çıktı, "--json", dir.filePath("okul.json")});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));

    // Nothing outside the output folder but the JSON asked for.
    QStringList dışarıda;
    // Every file under the parent folder, other than the output folder's own files and the JSON
    // asked for, is collected; the list must be empty.
    for (const QString &f : dosyalar(dir.path()))
        if (!f.startsWith("okul/çıktı/") && f != "okul.json")
            dışarıda << f;
    QCOMPARE(dışarıda, QStringList());
    // A folder of its own for every class.
    QStringList klasörler = QDir(çıktı).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    klasörler.sort();
    // None of the folders keeps ".", "..", a slash or a colon. "9/A" and "9:A" both come out as
    // "9_A", and " (2)" tells the second one apart, giving five folders for five classes.
    QCOMPARE(klasörler, QStringList({"9_A", "9_A (2)", "Sınıfsız", "_", "__"}));
    const QJsonObject sınıflar =
        QJsonDocument::fromJson(baytlar(dir.filePath("okul.json"))).object()["siniflar"].toObject();
    QCOMPARE(sınıflar.size(), 5);
    // The JSON keys classes by their text as read, so "9/A" holds both students 3 and 6.
    QCOMPARE(sınıflar["9/A"].toObject()["istatistik"].toObject()["ogrenci_sayisi"].toInt(), 2);
    QStringList söylenen;
    // The "klasor" reported for each class must name exactly the folders that were made.
    for (const QJsonValue &v : sınıflar)
        söylenen << v.toObject()["klasor"].toString();
    söylenen.sort();
    QCOMPARE(söylenen, klasörler);
    // Each folder holds its class's results file and reports, the summary stays beside them.
    for (const QString &k : klasörler)
        QVERIFY2(dosyalar(çıktı + "/" + k).size() > 1, qPrintable(k));
    QVERIFY(QFileInfo::exists(çıktı + "/Okul Özeti.xlsx"));
}

namespace {
// Files larger than `bytes` cannot be written by this process or the programs it starts while
// it lives: writes past it come back short, as on a full disk.
class DosyaSınırı
{
public:
    // The old limit is read first and copied, so only the soft limit changes and the hard limit
    // stays as it was.
    explicit DosyaSınırı(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_eski);
        m_eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_eski;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Restores the limit first and then the handler, so the process is back to its earlier state
    // before any later write.
    ~DosyaSınırı()
    {
        setrlimit(RLIMIT_FSIZE, &m_eski);
        std::signal(SIGXFSZ, m_eskiSinyal);
    }

private:
    // The limits as they were before construction, put back by the destructor.
    rlimit m_eski{};
    // The SIGXFSZ handler that was in place before construction, so the destructor can restore it.
    void (*m_eskiSinyal)(int) = nullptr;
};
} // namespace

// Each row gives a run and the files it would write that already exist before it starts.
// "okul/eski notlar.txt" is a file the run has no reason to touch. All of them must keep their
// bytes after the run fails.
void CliTest::fullDiskLeavesOutputsAsTheyWere_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("eskiler");
    const QStringList ortak{"--optik", optik("optik-uc-sinif.txt"), "--duzen", optik("TAy.ayr"),
                            "--anahtar", optik("cevap-anahtari-20.txt"), "--ders", "Fizik"};
    // The analysis writes several PDFs and the slips, some of them larger than the limit set
    // below.
    QTest::newRow("a class: PDFs and JSON")
        << QStringList{"analiz", "--sinif", "9A", "--belgeler", "--pdf", "@/pdf", "--json", "@/sonuc.json"} + ortak
        << QStringList{"pdf/9A-Fizik Puanlar.pdf", "sonuc.json"};
    QTest::newRow("a school")
        << QStringList{"okul", "--cikti", "@/okul", "--json", "@/okul.json"} + ortak
        << QStringList{"okul/9A/9A-Fizik.txt", "okul/Okul Özeti.xlsx", "okul/eski notlar.txt", "okul.json"};
}

void CliTest::fullDiskLeavesOutputsAsTheyWere()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, eskiler);
    QTemporaryDir dir;
    for (QString &a : args)
        a.replace("@", dir.path());
    // Each old file is made, with its folder, holding one line that names its own path, so that
    // any overwrite can be seen byte for byte.
    for (const QString &eski : eskiler) {
        QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(eski)).absolutePath()));
        yaz(dir.filePath(eski), {"eski: " + eski});
    }
    const QStringList önce = dosyalar(dir.path());
    QProcess p;
    {
        // Large enough for the program to start, too small for its larger reports.
        DosyaSınırı sınır(64 * 1024);
        p.start(PUSULA_PROGRAM, args);
        QVERIFY(p.waitForStarted());
    }
    // The wait is long because the school run writes reports for every class before a write fails.
    QVERIFY(p.waitForFinished(240000));
    const QString hata = QString::fromUtf8(p.readAllStandardError());
    // A normal exit with a non-zero code means the program saw the failed write and stopped by
    // itself. Being ended by a signal would not count.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() != 0, qPrintable(hata));
    QVERIFY2(hata.count('\n') == 1, qPrintable(hata));
    // The listing must equal the one taken before the run, so no partial file or leftover file may
    // remain.
    QCOMPARE(dosyalar(dir.path()), önce);
    for (const QString &eski : eskiler)
        QCOMPARE(baytlar(dir.filePath(eski)), LineFile::encode("eski: " + eski + "\r\n"));
}

// Creates the application object and runs the slots in the order they are declared, each _data
// slot feeding its test.
QTEST_MAIN(CliTest)
#include "test_cli.moc"
