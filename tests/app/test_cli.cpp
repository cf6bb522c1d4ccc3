// The command line: results as JSON and reports as PDF from an exam's files, and one Turkish
// line with nothing written for every kind of bad input.
#include "app/CommandLine.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString optik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}
QString klasik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/classic/") + ad;
}

struct Sonuç {
    int kod;
    QString çıktı, hata;
};

Sonuç çalıştır(const QStringList &args)
{
    QString çıktı, hata;
    QTextStream o(&çıktı), h(&hata);
    const int kod = CommandLine::run(QStringList{"pusula"} + args, o, h);
    o.flush();
    h.flush();
    return {kod, çıktı, hata};
}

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

class CliTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void testExamToJsonAndPdf();
    void classicExamToJsonAndPdf();
    void examFileInPlaceOfFiles_data();
    void examFileInPlaceOfFiles();
    void badInput_data();
    void badInput();
    void helpIsTurkish();
    void runsWithoutADisplay();
};

void CliTest::testExamToJsonAndPdf()
{
    QTemporaryDir dir;
    const Sonuç s = çalıştır({"analiz", "--optik", optik("optik-uc-sinif.txt"), "--duzen",
                              optik("TAy.ayr"), "--sinif", "9A", "--anahtar",
                              optik("cevap-anahtari-20.txt"), "--en-fazla-puan", "100",
                              "--basari-siniri", "45,5", "--ders", "Fizik", "--belgeler", "--pdf",
                              dir.filePath("raporlar"), "--json", dir.filePath("sonuc.json")});
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    QVERIFY(s.hata.isEmpty());
    QFile f(dir.filePath("sonuc.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();

    // The same exam through the engine: the JSON says what it computed, unrounded.
    TestSınavı e;
    e.sınav.başarıSınırı = 45.5;
    QString hata;
    OptikDüzen düzen;
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata));
    QVERIFY(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata));
    e.Hesapla();
    const QJsonArray öğrenciler = j["ogrenciler"].toArray();
    QCOMPARE(öğrenciler.size(), 40);
    QCOMPARE(öğrenciler[0].toObject()["no"].toString(), e.sınav.öğrenciler[0].no.trimmed());
    QCOMPARE(öğrenciler[0].toObject()["puan"].toDouble(), e.sonuç().öğrenciler[0].puan);
    const QJsonObject ist = j["istatistik"].toObject();
    QCOMPARE(ist["ogrenci_sayisi"].toInt(), 40);
    QCOMPARE(ist["ortalama"].toDouble(), e.sonuç().istatistik.kayıt.Ortalama);
    QCOMPARE(ist["basarili"].toInt(), e.sonuç().istatistik.kayıt.BaşarılıSayısı);
    QCOMPARE(ist["zorluk"].toString(), e.sonuç().istatistik.zorluk);
    QCOMPARE(j["aciklama"].toString(), e.sonuç().açıklama);
    int adet = 0;
    for (const QJsonValue &b : j["dagilim"].toArray())
        adet += b.toObject()["adet"].toInt();
    QCOMPARE(adet, 40);
    const QJsonObject a = j["gruplar"].toObject()["A"].toObject();
    QCOMPARE(a["ogrenci_sayisi"].toInt(), 15);
    const QJsonArray maddeler = a["maddeler"].toArray();
    QCOMPARE(maddeler.size(), 20);
    const QJsonObject m1 = maddeler[0].toObject();
    QCOMPARE(m1["anahtar"].toString(), AnahtarCevabı(e.sınav, 0, 1));
    const QJsonObject seç = m1["secenekler"].toObject();
    int tüm = 0;
    for (const char *k : {"A", "B", "C", "D", "E", "bos"})
        tüm += seç[k].toObject()["tum"].toInt();
    QVERIFY(tüm <= 15);
    QVERIFY(m1["p"].isDouble());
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
    for (const QString &p : pdfler) {
        QFile pdf(dir.filePath("raporlar/" + p));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
}

void CliTest::classicExamToJsonAndPdf()
{
    QTemporaryDir dir;
    const QStringList kls1 = QDir(PUSULA_TEST_DATA "/classic").entryList({"*.kls1"});
    const QStringList kls2 = QDir(PUSULA_TEST_DATA "/classic").entryList({"*.kls2"});
    QVERIFY(!kls1.isEmpty() && !kls2.isEmpty());
    const Sonuç s = çalıştır({"klasik", "--puan-degerleri", klasik(kls1.first()), "--sinif-dosyasi",
                              klasik(kls2.first()), "--pdf", dir.filePath("r"), "--json", "-"});
    // Without --belgeler: the three classic reports, no slips.
    QCOMPARE(dosyalar(dir.filePath("r")).size(), 3);
    const Sonuç b = çalıştır({"klasik", "--puan-degerleri", klasik(kls1.first()), "--sinif-dosyasi",
                              klasik(kls2.first()), "--pdf", dir.filePath("r2"), "--belgeler"});
    QVERIFY2(b.kod == 0, qPrintable(b.hata));
    QVERIFY2(s.kod == 0, qPrintable(s.hata));
    const QJsonObject j = QJsonDocument::fromJson(s.çıktı.toUtf8()).object();
    QVERIFY(!j.isEmpty());
    QVERIFY(j["ogrenciler"].toArray().size() > 0);
    const QJsonObject ö = j["ogrenciler"].toArray()[0].toObject();
    QVERIFY(ö["puanlar"].isArray());
    QVERIFY(ö["toplam"].isDouble());
    QVERIFY(j["istatistik"].toObject()["ogrenci_sayisi"].toInt() > 0);
    QCOMPARE(dosyalar(dir.filePath("r2")).size(), 4);
    QVERIFY(dosyalar(dir.filePath("r2")).contains("9A-Fizik Öğrenci Sonuç Belgeleri.pdf"));
}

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
    SınavDosyası d;
    d.tür = test ? SınavDosyası::Tür::Test : SınavDosyası::Tür::Klasik;
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.soruSayısı = "2";
    d.enFazlaPuan = "100";
    d.başarıSınırı = "50";
    if (test) {
        d.anahtarlar = {QStringList{"A", "B"}, QStringList{"A", "B"}, QStringList{"A", "B"},
                        QStringList{"A", "B"}};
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
    QCOMPARE(ist["ogrenci_sayisi"].toInt(), 2);
    QCOMPARE(ist["ortalama"].toDouble(), 75.0);
    const QJsonArray öğrenciler = j["ogrenciler"].toArray();
    QCOMPARE(öğrenciler.size(), 3);
    QVERIFY(öğrenciler[1].toObject()["girmedi"].toBool());
    QVERIFY(öğrenciler[1].toObject()[test ? "puan" : "toplam"].isNull());
    QCOMPARE(j["sinav"].toObject()["sinif"].toString(), QString("9A"));

    // The other kind of exam, or the files it replaces beside it, are refused.
    const Sonuç yanlış = çalıştır({test ? "klasik" : "analiz", "--sinav-dosyasi", yol});
    QVERIFY(yanlış.kod != 0);
    QVERIFY2(yanlış.hata.contains(test ? "test sınavı" : "klasik sınav"), qPrintable(yanlış.hata));
    const Sonuç ikisi = çalıştır({test ? "analiz" : "klasik", "--sinav-dosyasi", yol,
                                 test ? "--anahtar" : "--puan-degerleri", yol});
    QVERIFY(ikisi.kod != 0);
    QVERIFY2(ikisi.hata.contains("birlikte verilemez"), qPrintable(ikisi.hata));
}

void CliTest::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mesaj");
    const QString anahtar = optik("cevap-anahtari-20.txt");
    const QString dosya = optik("optik-uc-sinif.txt");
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
    QTest::newRow("pass mark not a number")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--basari-siniri", "5O"}
        << "--basari-siniri bir sayı olmalı";
    QTest::newRow("unknown option") << QStringList{"analiz", "--renk", "mavi"} << "Bilinmeyen seçenek: --renk.";
    QTest::newRow("option without its value") << QStringList{"analiz", "--optik"} << "Değeri eksik";
    QTest::newRow("pdf folder is a file")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--pdf", anahtar,
                       "--json", "@/x.json"}
        << "--pdf ile bir klasör verilmeli; bu bir dosya:";
    QTest::newRow("json into a missing drive")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--json",
                       "/proc/pusula-yok/sonuc.json"}
        << "Bu klasöre yazılamıyor:";
    QTest::newRow("json onto a folder")
        << QStringList{"analiz", "--optik", dosya, "--anahtar", anahtar, "--json", "@"}
        << "--json ile bir dosya verilmeli; bu bir klasör:";
    QTest::newRow("classic: missing class file")
        << QStringList{"klasik", "--puan-degerleri", klasik("yok.kls1")} << "--sinif-dosyasi DOSYA verilmeli.";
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
    if (args.first() == "analiz") {
        if (!args.contains("--pdf"))
            args = QStringList{args.first(), "--pdf", dir.filePath("pdf")} + args.mid(1);
        if (!args.contains("--json"))
            args = QStringList{args.first(), "--json", dir.filePath("sonuc.json")} + args.mid(1);
    }
    const Sonuç s = çalıştır(args);
    QVERIFY(s.kod != 0);
    QVERIFY2(s.hata.contains(mesaj), qPrintable(s.hata));
    QCOMPARE(s.hata.count('\n'), 1); // one line
    QVERIFY(s.çıktı.isEmpty());
    QCOMPARE(dosyalar(dir.path()), QStringList());
}

void CliTest::helpIsTurkish()
{
    const Sonuç genel = çalıştır({"--help"});
    QCOMPARE(genel.kod, 0);
    QVERIFY(genel.çıktı.contains("pusula analiz"));
    for (const QString &komut : {QStringLiteral("analiz"), QStringLiteral("klasik")}) {
        const Sonuç s = çalıştır({komut, "--help"});
        QCOMPARE(s.kod, 0);
        QVERIFY(s.çıktı.startsWith("Kullanım: pusula " + komut));
        QVERIFY(s.çıktı.contains("Seçenekler:"));
        QVERIFY(!s.çıktı.contains("Usage"));
    }
    QVERIFY(çalıştır({"analiz", "--help"}).çıktı.contains("--en-fazla-puan SAYI"));
}

void CliTest::runsWithoutADisplay()
{
    // The real program, with neither a display nor a platform given.
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(PUSULA_PROGRAM, {"analiz", "--optik", optik("optik-uc-sinif.txt"), "--duzen",
                             optik("TAy.ayr"), "--anahtar", optik("cevap-anahtari-20.txt"),
                             "--json", "-", "--pdf", dir.filePath("pdf")});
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

QTEST_MAIN(CliTest)
#include "test_cli.moc"
