// A whole school's exam: every class of one optical file analysed as its own class would be,
// the summary equal to the classes' own numbers, and the window and the command line writing
// the same files.
#include "app/CommandLine.h"
#include "core/LineFile.h"
#include "export/Json.h"
#include "import/Workbook.h"
#include "school/OkulFrm.h"
#include "school/School.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString düzenDosyası()
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/TAy.ayr");
}

// A school of `sınıf` classes (9A … 12H, shuffled in the file), `öğrenci` students each,
// 20 questions, all four booklets; `bozuk` lines that fit no layout among them.
QString okulDosyası(const QTemporaryDir &dir, int sınıf, int öğrenci, int bozuk)
{
    QRandomGenerator rng(20261215);
    QStringList adlar;
    // Names go 9A…9H, then 10A…10H, and so on, stopping once `sınıf` names exist, so at most 32
    // classes fit; for 30 the last is 12F and index 8 is 10A.
    for (int d = 9; d <= 12 && adlar.size() < sınıf; ++d)
        for (QChar h : QStringLiteral("ABCDEFGH"))
            if (adlar.size() < sınıf)
                adlar << QString::number(d) + h;
    QStringList satırlar;
    int no = 1000;
    for (int s = 0; s < adlar.size(); ++s) {
        // The chance that an answer matches the key rises with the class index, from 0.3 up to
        // 0.75 and back every ten classes, so the classes get different averages.
        const double yetenek = 0.3 + 0.05 * (s % 10);
        for (int i = 0; i < öğrenci; ++i) {
            ++no;
            // Each record is a five-digit number, a three-wide class name, a twenty-wide name and
            // then one booklet letter at offset 28 (5+3+20), followed by the twenty answers.
            QString line = QString::number(no).rightJustified(5, '0') +
                           adlar[s].leftJustified(3) +
                           QStringLiteral("Öğrenci %1").arg(no).leftJustified(20) +
                           QChar("ABCD"[i % 4]);
            for (int q = 0; q < 20; ++q)
                line += rng.generateDouble() < yetenek ? QChar("BDDEBCDEBBDBCEDECEBD"[q])
                                                      : QChar(" ABCDE"[rng.bounded(6)]);
            satırlar << line;
        }
    }
    // Inserting at 7, 14, 21… counts earlier insertions, so each broken line lands inside the
    // student lines; the position must not exceed the list's size.
    for (int i = 0; i < bozuk; ++i)
        satırlar.insert(7 * (i + 1), QStringLiteral("--- okunamayan satır ---"));
    // The reader's order is not the classes' order.
    std::reverse(satırlar.begin(), satırlar.end());
    const QString yol = dir.filePath("okul.txt");
    LineFile::write(yol, satırlar);
    // The key: group A as in the fixture; the other groups the same.
    const QString a = QStringLiteral("BDDEBCDEBBDBCEDECEBD");
    // One key row per booklet A–D, all four identical, so any question has the same right answer
    // in every group.
    LineFile::write(dir.filePath("anahtar.txt"), {a, a, a, a});
    return yol;
}

// Gives every file under the folder as a sorted path relative to it, so two output folders can be
// compared whatever order the iterator visits them in.
QStringList dosyalar(const QString &klasör)
{
    QStringList out;
    QDirIterator it(klasör, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(klasör).relativeFilePath(it.next());
    out.sort();
    return out;
}
} // namespace

// The fixture supplies the window helpers used below (startGui, openWindow, get, click and the
// script that records and answers message boxes).
class SchoolTest : public QObject, WindowFixture<OkulFrm>
{
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after every test function, so each test starts with
    // fresh window state and a fresh message log.
    void init() { startGui(); }
    void cleanup() { stopGui(); }
    void summaryEqualsEachClassOwnAnalysis();
    void windowAndCommandLineWriteTheSame();
    void classWithoutGroupsStillGetsItsScoreList();
    void windowRefusesWhatCannotBeRun_data();
    void windowRefusesWhatCannotBeRun();
    void windowAsksBeforeRunningOverAnEarlierFolder();
    void questionMapGivesOutcomesPerClass();
    void stoppingBetweenClassesWritesNothing();
    void questionTableKeepsShuffledBookletsApart();
    void jsonIsWrittenClassByClass();
};

void SchoolTest::summaryEqualsEachClassOwnAnalysis()
{
    QTemporaryDir dir;
    // Thirty classes of eight make 240 students, with three unreadable lines.
    const QString dosya = okulDosyası(dir, 30, 8, 3);
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY2(o.OptikOku(dosya, düzen, &hata), qPrintable(hata));
    QVERIFY(o.Hesapla());
    QCOMPARE(o.sınıflar().size(), 30);
    // Grades compare by number, so 10A follows 9H even though "10A" sorts before "9A" as text.
    QCOMPARE(o.sınıflar().mid(0, 3), (QStringList{"9A", "9B", "9C"}));
    QCOMPARE(o.sınıflar().at(8), "10A"); // numbers compared as numbers
    QCOMPARE(o.okunamayanSatır(), 3);

    const QList<ÖzetSatırı> özet = o.özet();
    // Thirty class rows plus the closing OKUL row.
    QCOMPARE(özet.size(), 31);
    QCOMPARE(özet.last().ad, "OKUL");
    QCOMPARE(özet.last().not_, "3 satır okunamadı");
    QCOMPARE(özet.last().öğrenci, 240);
    double toplam = 0;
    for (int i = 0; i < 30; ++i) {
        // The class on its own, read from the file with the class filter as the test window does.
        const QString sınıf = o.sınıflar().at(i);
        QTemporaryDir temiz;
        // Keeping only the lines that begin with a digit drops the unreadable lines; CevaplarıOku
        // then keeps only the class given as filter.
        QStringList satırlar = LineFile::read(dosya).lines.filter(QRegularExpression("^\\d"));
        LineFile::write(temiz.filePath("x.txt"), satırlar);
        TestSınavı tek;
        tek.AnahtarıOku(dir.filePath("anahtar.txt"), &hata);
        QVERIFY2(tek.CevaplarıOku(temiz.filePath("x.txt"), düzen, sınıf, &hata), qPrintable(hata));
        tek.Hesapla();
        QCOMPARE(özet[i].ad, sınıf);
        const Sınıfİstatistikleri &k = tek.sonuç().istatistik.kayıt;
        QCOMPARE(özet[i].öğrenci, k.ÖğrenciSayısı);
        QCOMPARE(özet[i].ortalama, k.Ortalama);
        QCOMPARE(özet[i].medyan, k.Medyan);
        QCOMPARE(özet[i].sapma, k.StandartSapma);
        QCOMPARE(özet[i].başarıOranı, k.BaşarıOranı);
        QCOMPARE(özet[i].zorluk, tek.sonuç().istatistik.zorluk);
        // Booklet B's item table, which every class has because two of its students sit that
        // booklet.
        QCOMPARE(o.sınıf(sınıf).sonuç().grup("B")->tablo, tek.sonuç().grup("B")->tablo);
        toplam += k.PuanToplamı;
        // Share right of a question: right answers over the class's students.
        int doğru = 0;
        for (const Öğrenci &ö : tek.sınav.öğrenciler)
            doğru += Cevap(ö, 5) == "B"; // question 5's key in every group
        // The share lies between 0 and 1, not a percentage: right answers divided by the class's
        // student count.
        QCOMPARE(*o.soruOranı(sınıf, 5), double(doğru) / k.ÖğrenciSayısı);
    }
    // The school mean is the sum of every class's score total divided by all 240 students; the
    // small tolerance allows for a different order of additions.
    QVERIFY(qAbs(özet.last().ortalama - toplam / 240) < 1e-9);

    // The workbook: one sheet per table, numbers as numbers. The questions' sheet says first
    // how its questions are matched; every booklet has the same key, so a class is a column.
    const QList<DışaTablo> tablolar = o.özetTabloları();
    QCOMPARE(tablolar.size(), 2);
    // One header row, thirty classes and OKUL.
    QCOMPARE(tablolar[0].satırlar.size(), 32);
    // A note row, the header row (given 1-based as 2) and twenty question rows. Row index 6 is
    // therefore question 5, and column 1, after the label column, is the first class, 9A.
    QCOMPARE(tablolar[1].satırlar.size(), 22);
    QCOMPARE(tablolar[1].başlıkSatırı, 2);
    QCOMPARE(tablolar[1].satırlar[0][0].toString(), o.SoruTablosuNotu());
    // The label column plus one column per class; the question table has no OKUL column.
    QCOMPARE(tablolar[1].satırlar[1].size(), 31);
    QCOMPARE(tablolar[1].satırlar[6][1].toDouble(), *o.soruOranı("9A", 5));
    const ReportDocument rapor = o.özetRaporu();
    QVERIFY(rapor.pages.size() >= 2);
    QCOMPARE(rapor.text(0, "Başlık"), "OKUL ÖZETİ");
}

void SchoolTest::windowAndCommandLineWriteTheSame()
{
    QTemporaryDir dir;
    const QString dosya = okulDosyası(dir, 4, 6, 1);
    const QString anahtar = dir.filePath("anahtar.txt");

    QString çıktı, hata;
    QTextStream o(&çıktı), h(&hata);
    // With "--json -" the JSON goes to the output stream, which is why it is parsed from çıktı.
    const int kod = CommandLine::run({"pusula", "okul", "--optik", dosya, "--duzen", düzenDosyası(),
                                      "--anahtar", anahtar, "--ders", "Fizik", "--cikti",
                                      dir.filePath("komut"), "--json", "-"},
                                     o, h);
    // QTextStream buffers, so both streams are flushed before the strings are read.
    o.flush();
    h.flush();
    QVERIFY2(kod == 0, qPrintable(hata));
    const QJsonObject j = QJsonDocument::fromJson(çıktı.toUtf8()).object();
    QCOMPARE(j["siniflar"].toObject().keys(), (QStringList{"9A", "9B", "9C", "9D"}));
    QCOMPARE(j["okul"].toObject()["istatistik"].toObject()["ogrenci_sayisi"].toInt(), 24);
    QCOMPARE(j["okul"].toObject()["okunamayan_satir"].toInt(), 1);

    openWindow();
    get<QLineEdit>("TxtOptik")->setText(dosya);
    get<QLineEdit>("TxtDüzen")->setText(düzenDosyası());
    get<QLineEdit>("TxtAnahtar")->setText(anahtar);
    get<QLineEdit>("TxtÇıktı")->setText(dir.filePath("pencere"));
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    click("BtnBaşlat");
    // The run ends with exactly the same information message the window shows on success.
    QCOMPARE(script->log().last().title, "BİLGİ");
    QVERIFY(script->log().last().text.startsWith("Okul analizi tamamlandı."));

    const QStringList komut = dosyalar(dir.filePath("komut")), pencere = dosyalar(dir.filePath("pencere"));
    QCOMPARE(pencere, komut);
    QVERIFY(komut.contains("Okul Özeti.pdf"));
    QVERIFY(komut.contains("Okul Özeti.xlsx"));
    QVERIFY(komut.contains("9A/9A-Fizik.txt"));
    QVERIFY(komut.contains("9B/9B-Fizik Test Analiz.pdf"));
    // The window lists every file it wrote, one entry each.
    QCOMPARE(get<QListWidget>("ListYazılanlar")->count(), komut.size());
    // The results files are the same bytes; the workbook reads back the same.
    QFile a(dir.filePath("komut/9C/9C-Fizik.txt")), b(dir.filePath("pencere/9C/9C-Fizik.txt"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    QString e;
    const std::unique_ptr<Workbook> wa = openWorkbook(dir.filePath("komut/Okul Özeti.xlsx"), &e);
    const std::unique_ptr<Workbook> wb = openWorkbook(dir.filePath("pencere/Okul Özeti.xlsx"), &e);
    QVERIFY2(wa && wb, qPrintable(e));
    QCOMPARE(wa->sheets().size(), 2);
    QCOMPARE(wa->sheets()[0].name, "Sınıflar");
    // The workbooks are compared cell by cell after reading back, not byte by byte. Rows are
    // 1-based and cover both sheets.
    for (int s = 0; s < 2; ++s)
        for (int r = 1; r <= wa->lastRow(s); ++r)
            QCOMPARE(wa->row(s, r), wb->row(s, r));
    // On the first sheet, row 1 is the header, rows 2–5 hold 9A–9D and row 6 holds OKUL.
    QCOMPARE(wa->cell(0, 2, 1), "9A");
    QCOMPARE(wa->cell(0, 6, 1), "OKUL");
}

void SchoolTest::classWithoutGroupsStillGetsItsScoreList()
{
    QTemporaryDir dir;
    // One class, 9A, with three students and no broken lines.
    okulDosyası(dir, 1, 3, 0);
    // A class whose students have no booklet group.
    QStringList satırlar = LineFile::read(dir.filePath("okul.txt")).lines;
    for (QString &s : satırlar)
        s[28] = ' ';
    LineFile::write(dir.filePath("okul.txt"), satırlar);
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    o.başlık.ders = "Fizik";
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY(o.OptikOku(dir.filePath("okul.txt"), düzen, &hata));
    QVERIFY(o.Hesapla());
    // Without a booklet A-D they are scored with A's key and analysed in A's group.
    QCOMPARE(o.özet().first().not_, "3 öğrencinin kitapçığı A–D dışında; A kitapçığının "
                                    "anahtarıyla puanlandı.");
    QCOMPARE(o.sınıf("9A").sonuç().grupHarfleri(), QStringList{"A"});
    // Yaz fills the output set and commit puts it in the folder; both must succeed before any file
    // is looked for.
    OutputSet çıktılar(o.girdiler());
    QVERIFY2(o.Yaz(çıktılar, dir.filePath("out"), &hata) && çıktılar.commit(&hata), qPrintable(hata));
    QVERIFY(dosyalar(dir.filePath("out")).contains("9A/9A-Fizik Puanlar.pdf"));
    QVERIFY(dosyalar(dir.filePath("out")).contains("9A/9A-Fizik Öğrenci Sonuç Belgeleri.pdf"));
    QVERIFY(dosyalar(dir.filePath("out")).contains("9A/9A-Fizik Madde Analizi - A Grubu.pdf"));
}

void SchoolTest::stoppingBetweenClassesWritesNothing()
{
    QTemporaryDir dir;
    // Three classes of four students.
    const QString dosya = okulDosyası(dir, 3, 4, 0);
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    o.başlık.ders = "Fizik";
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY(o.OptikOku(dosya, düzen, &hata));
    QVERIFY(o.Hesapla());
    // Last week's run is in the folder.
    QVERIFY(QDir().mkpath(dir.filePath("out/9A")));
    LineFile::write(dir.filePath("out/9A/9A-Fizik.txt"), {"eski"});
    const QStringList önce = dosyalar(dir.filePath("out"));
    QStringList sorulan;
    // "İptal" while the first class is being written: the second is never started, and the
    // folder stays as it was.
    OutputSet çıktılar(o.girdiler());
    const bool bitti = o.Yaz(çıktılar, dir.filePath("out"), &hata,
                             [&](int i, int, const QString &sınıf) {
                                 sorulan << sınıf;
                                 return i == 0;
                             });
    // Even 9A's files, which passed the callback, never reach the folder: the commit is skipped
    // and the old file keeps its single line.
    QVERIFY(!bitti);
    // A stop is told apart from a failure by the false result coming with an empty error text.
    QVERIFY(hata.isEmpty()); // a stop is no failure
    QCOMPARE(sorulan, (QStringList{"9A", "9B"}));
    QCOMPARE(dosyalar(dir.filePath("out")), önce);
    QCOMPARE(LineFile::read(dir.filePath("out/9A/9A-Fizik.txt")).lines, QStringList{"eski"});
}

void SchoolTest::windowRefusesWhatCannotBeRun_data()
{
    QTest::addColumn<QString>("düzen");
    QTest::addColumn<QString>("enFazla");
    QTest::addColumn<QString>("mesaj");
    // "@" stands for the temporary folder; "@" alone is a folder given where a file is expected.
    QTest::newRow("layout file missing") << "@/yok.ayr" << "100" << "Dosya bulunamadı:";
    QTest::newRow("layout file unreadable: a folder") << "@" << "100" << "Optik okuyucu ayarları okunamadı";
    QTest::newRow("layout reading fewer answers than the key")
        << "@/dar.ayr" << "100" << "Optik okuyucu ayarları 10 cevap okuyor, cevap anahtarında 20 soru var";
    // An empty layout path passes the layout checks, so only the maximum of 0 can be refused.
    QTest::newRow("maximum of 0") << "" << "0" << "En Fazla Puan 0'dan büyük olmalı: 0.";
}

void SchoolTest::windowRefusesWhatCannotBeRun()
{
    QFETCH(QString, düzen);
    QFETCH(QString, enFazla);
    QFETCH(QString, mesaj);
    QTemporaryDir dir;
    const QString dosya = okulDosyası(dir, 2, 3, 0);
    // The layout the third row points to; its expected message says it reads only 10 answers
    // against the key's 20.
    LineFile::write(dir.filePath("dar.ayr"), {"1", "5", "6", "3", "9", "20", "29", "1", "30", "10"});
    openWindow();
    get<QLineEdit>("TxtOptik")->setText(dosya);
    // Copied first because replace works in place.
    get<QLineEdit>("TxtDüzen")->setText(QString(düzen).replace("@", dir.path()));
    get<QLineEdit>("TxtAnahtar")->setText(dir.filePath("anahtar.txt"));
    get<QLineEdit>("TxtÇıktı")->setText(dir.filePath("out"));
    get<QLineEdit>("TxtEFpuan")->setText(enFazla);
    click("BtnBaşlat");
    // Exactly one warning and no other dialog; the missing output folder shows the check happens
    // before anything is written.
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().last().title, "UYARI");
    QVERIFY2(script->log().last().text.contains(mesaj), qPrintable(script->log().last().text));
    QVERIFY(!QFileInfo::exists(dir.filePath("out")));
}

void SchoolTest::windowAsksBeforeRunningOverAnEarlierFolder()
{
    QTemporaryDir dir;
    const QString dosya = okulDosyası(dir, 2, 3, 0);
    QVERIFY(QDir().mkpath(dir.filePath("out/9A")));
    LineFile::write(dir.filePath("out/9A/9A-Fizik.txt"), {"eski"});
    openWindow();
    // No layout file: the default positions, as many answers as the key has questions.
    get<QLineEdit>("TxtDüzen")->clear();
    get<QLineEdit>("TxtOptik")->setText(dosya);
    get<QLineEdit>("TxtAnahtar")->setText(dir.filePath("anahtar.txt"));
    get<QLineEdit>("TxtÇıktı")->setText(dir.filePath("out"));
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    // The answer is queued before the click because the question box is modal and is answered from
    // the queue.
    script->queueAnswer(Answer::No);
    click("BtnBaşlat");
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().last().icon, Icon::Question);
    QVERIFY2(script->log().last().text.startsWith("Çıktı klasöründe dosyalar var:"),
             qPrintable(script->log().last().text));
    // Answering No leaves the folder exactly as it was.
    QCOMPARE(dosyalar(dir.filePath("out")), QStringList{"9A/9A-Fizik.txt"});

    script->queueAnswer(Answer::Yes);
    click("BtnBaşlat");
    QCOMPARE(script->unexpected(), 0);
    QVERIFY2(script->log().last().text.startsWith("Okul analizi tamamlandı."),
             qPrintable(script->log().last().text));
    QVERIFY(dosyalar(dir.filePath("out")).contains("9B/9B-Fizik Test Analiz.pdf"));
    // The old one-line file now has three lines, so the run wrote over it.
    QVERIFY(LineFile::read(dir.filePath("out/9A/9A-Fizik.txt")).lines.size() == 3);
}

// With a question map every class is also analysed as one group, and the summary gets the
// outcomes × classes in its workbook and its report.
void SchoolTest::questionMapGivesOutcomesPerClass()
{
    QTemporaryDir dir;
    const QString dosya = okulDosyası(dir, 5, 12, 0);
    // Each row maps question q to the same number in booklets B, C and D, so all booklets line up.
    // Questions 1–10 get one outcome and 11–20 the other.
    QStringList harita{"SORU;B;C;D;KAZANIM"};
    for (int q = 1; q <= 20; ++q)
        harita << QString("%1;%1;%1;%1;%2").arg(q).arg(q <= 10 ? "F.9.1.1.1 Hareket" : "F.9.1.2.1 Kuvvet");
    LineFile::write(dir.filePath("harita.csv"), harita);
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY2(o.HaritayıOku(dir.filePath("harita.csv"), &hata), qPrintable(hata));
    QVERIFY2(o.OptikOku(dosya, düzen, &hata), qPrintable(hata));
    QVERIFY(o.Hesapla());
    const QString key = QStringLiteral("BDDEBCDEBBDBCEDECEBD");
    int okulDoğru = 0;
    for (const QString &sınıf : o.sınıflar()) {
        const SınavSonucu &r = o.sınıf(sınıf).sonuç();
        QVERIFY(r.tümKitapçıklar);
        // The whole-booklets table counts all twelve students of the class, whatever booklet they
        // sat.
        QCOMPARE(r.tümKitapçıklar->tablo.n, 12);
        QCOMPARE(r.kazanımlar.size(), size_t(2));
        // The first outcome's share: right answers on questions 1–10 of the class's twelve.
        int doğru = 0;
        for (const Öğrenci &ö : o.sınıf(sınıf).sınav.öğrenciler)
            for (int q = 1; q <= 10; ++q)
                doğru += Cevap(ö, q) == QString(key[q - 1]);
        okulDoğru += doğru;
        // The outcome share is a percentage over answers, not students: ten questions × twelve
        // students = 120 answers per class.
        QCOMPARE(*o.kazanımOranı(sınıf, 0), 100.0 * doğru / 120);
    }
    // Five classes × 120 answers = 600 for the school.
    QCOMPARE(*o.kazanımOranı("OKUL", 0), 100.0 * okulDoğru / 600);
    QCOMPARE(o.okul().sonuç().kazanımlar[1].öğrenciSayısı, 60);

    const QList<DışaTablo> tablolar = o.özetTabloları();
    QCOMPARE(tablolar.size(), 3);
    const DışaTablo &k = tablolar[2];
    QCOMPARE(k.ad, "Kazanımlar");
    // Code, outcome name, question list, one column per class and OKUL; one row for each of the
    // two outcomes.
    QCOMPARE(k.satırlar[0], (QList<QVariant>{"KOD", "KAZANIM", "SORULAR", "9A", "9B", "9C", "9D", "9E", "OKUL"}));
    QCOMPARE(k.satırlar.size(), 3);
    // The code column holds the text before the first space of the map's outcome field.
    QCOMPARE(k.satırlar[1][0].toString(), "F.9.1.1.1");
    QCOMPARE(k.satırlar[2][2].toString(), "11, 12, 13, 14, 15, 16, 17, 18, 19, 20");
    QCOMPARE(k.satırlar[1][3].toDouble(), *o.kazanımOranı("9A", 0));
    QCOMPARE(k.satırlar[1][8].toDouble(), *o.kazanımOranı("OKUL", 0));
    const ReportDocument rapor = o.özetRaporu();
    bool tablo = false;
    for (int p = 0; p < rapor.pages.size(); ++p)
        tablo = tablo || !rapor.find(p, "KazanımTablosu").isEmpty();
    QVERIFY(tablo);

    // The command line gives each class its whole class and outcomes too.
    const QString json = dir.filePath("okul.json");
    QString çıktı, hataMetni;
    QTextStream o1(&çıktı), h1(&hataMetni);
    const int kod = CommandLine::run({"pusula", "okul", "--optik", dosya, "--duzen", düzenDosyası(),
                                      "--anahtar", dir.filePath("anahtar.txt"), "--soru-haritasi",
                                      dir.filePath("harita.csv"), "--json", json},
                                     o1, h1);
    h1.flush();
    QVERIFY2(kod == 0, qPrintable(hataMetni));
    QFile f(json);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject j = QJsonDocument::fromJson(f.readAll()).object();
    // The JSON is written to a file here, and each class carries its whole-booklets table and
    // outcome list.
    QCOMPARE(j["siniflar"]["9B"]["tum_kitapciklar"]["ogrenci_sayisi"].toInt(), 12);
    QCOMPARE(j["siniflar"]["9B"]["kazanimlar"][0]["basari_orani"].toDouble(), *o.kazanımOranı("9B", 0));
    QCOMPARE(j["okul"]["kazanimlar"][1]["ogrenci_sayisi"].toInt(), 60);
}

void SchoolTest::questionTableKeepsShuffledBookletsApart()
{
    // Booklet B's questions in reverse order: its question 5 is booklet A's question 16. A
    // class's booklets with different keys are columns of their own, each share over its own
    // students.
    QTemporaryDir dir;
    // Two classes of eight, so two students per booklet per class.
    const QString dosya = okulDosyası(dir, 2, 8, 0);
    const QString a = QStringLiteral("BDDEBCDEBBDBCEDECEBD");
    QString b = a;
    std::reverse(b.begin(), b.end());
    LineFile::write(dir.filePath("anahtar.txt"), {a, b, a, a});
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY2(o.OptikOku(dosya, düzen, &hata), qPrintable(hata));
    QVERIFY(o.Hesapla());
    QStringList başlıklar;
    for (const OkulSınavı::SoruSütunu &s : o.soruSütunları())
        başlıklar << s.başlık;
    // Without a map, booklets with different keys cannot be matched, so every class/booklet pair
    // is a column, A to D in order.
    QCOMPARE(başlıklar, (QStringList{"9A (A)", "9A (B)", "9A (C)", "9A (D)", "9B (A)", "9B (B)",
                                     "9B (C)", "9B (D)"}));
    const QList<DışaTablo> tablolar = o.özetTabloları();
    QCOMPARE(tablolar[1].satırlar[1].mid(1, 2), (QList<QVariant>{"9A (A)", "9A (B)"}));
    // Question 5 of booklet B, over B's two students of 9A.
    const TestSınavı &s = o.sınıf("9A");
    int doğru = 0, öğrenci = 0;
    for (const Öğrenci &ö : s.sınav.öğrenciler)
        if (ö.grup == "B") {
            ++öğrenci;
            // b[4] is booklet B's own key for its question 5.
            doğru += Cevap(ö, 5) == QString(b[4]);
        }
    QCOMPARE(öğrenci, 2);
    // The third argument picks the booklet by index; 1 is B, the second column of 9A.
    QCOMPARE(*o.soruOranı("9A", 5, 1), double(doğru) / öğrenci);
    QCOMPARE(tablolar[1].satırlar[6][2].toDouble(), double(doğru) / öğrenci);
    const ReportDocument rapor = o.özetRaporu();
    bool not_ = false;
    for (int p = 0; p < rapor.pages.size(); ++p)
        not_ = not_ || rapor.text(p, "SoruTablosuNotu") == o.SoruTablosuNotu();
    QVERIFY(not_);
    // Without a map the question table carries the no-map note.
    QCOMPARE(o.SoruTablosuNotu(), OkulSınavı::HaritasızSoruTablosuNotu());

    // With the map B's reversed order is undone: one column a class, question 5 is A's question
    // 5 for every student, found at place 16 in booklet B.
    QStringList harita{"SORU;B;C;D;KAZANIM"};
    for (int q = 1; q <= 20; ++q)
        harita << QString("%1;%2;%1;%1;").arg(q).arg(21 - q);
    LineFile::write(dir.filePath("harita.csv"), harita);
    OkulSınavı m;
    QVERIFY(m.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY2(m.HaritayıOku(dir.filePath("harita.csv"), &hata), qPrintable(hata));
    QVERIFY(m.OptikOku(dosya, düzen, &hata));
    QVERIFY(m.Hesapla());
    QVERIFY(m.haritaylaKarşılaştırılır());
    QVERIFY(m.SoruTablosuNotu() != OkulSınavı::HaritasızSoruTablosuNotu());
    başlıklar.clear();
    for (const OkulSınavı::SoruSütunu &c : m.soruSütunları())
        başlıklar << c.başlık;
    QCOMPARE(başlıklar, (QStringList{"9A", "9B"}));
    int soru5 = 0, hepsi = 0;
    for (const Öğrenci &ö : m.sınıf("9A").sınav.öğrenciler) {
        ++hepsi;
        // b[15] equals a[4] because b is a reversed, so every student is checked against the same
        // right answer.
        soru5 += ö.grup == "B" ? Cevap(ö, 16) == QString(b[15]) : Cevap(ö, 5) == QString(a[4]);
    }
    QCOMPARE(*m.soruOranı("9A", 5), double(soru5) / hepsi);
    // The same share the class's whole-class item table gives.
    QCOMPARE(*m.soruOranı("9A", 5), *m.sınıf("9A").sonuç().tümKitapçıklar->tablo.maddeler[4].p);
    // With the map a class is one column, so column 1 is 9A for every booklet.
    QCOMPARE(m.özetTabloları()[1].satırlar[6][1].toDouble(), double(soru5) / hepsi);
}

void SchoolTest::jsonIsWrittenClassByClass()
{
    // The streamed JSON reads back as the document the whole school would make in memory;
    // compact unless asked, and then indented as Qt indents.
    QTemporaryDir dir;
    // Three classes of five and two unreadable lines, matching the okunamayan_satir value below.
    const QString dosya = okulDosyası(dir, 3, 5, 2);
    OptikDüzen düzen;
    TAyOku(düzenDosyası(), düzen);
    OkulSınavı o;
    QString hata;
    QVERIFY(o.AnahtarıOku(dir.filePath("anahtar.txt"), &hata));
    QVERIFY(o.OptikOku(dosya, düzen, &hata));
    QVERIFY(o.Hesapla());
    QJsonObject sınıflar;
    for (const QString &ad : o.sınıflar())
        sınıflar.insert(ad, QJsonObject{{"istatistik", İstatistikJson(o.sınıf(ad).sonuç().istatistik)},
                                        {"gruplar", GruplarJson(o.sınıf(ad).sonuç())},
                                        {"tum_kitapciklar", TümKitapçıklarJson(o.sınıf(ad).sonuç())},
                                        {"kazanimlar", KazanımlarJson(o.sınıf(ad).sonuç())}});
    const QJsonObject bütün{{"siniflar", sınıflar},
                            {"okul", QJsonObject{{"istatistik", İstatistikJson(o.okul().sonuç().istatistik)},
                                                 {"tum_kitapciklar", TümKitapçıklarJson(o.okul().sonuç())},
                                                 {"kazanimlar", KazanımlarJson(o.okul().sonuç())},
                                                 {"okunamayan_satir", 2}}}};
    for (bool girintili : {false, true}) {
        QByteArray akış;
        int parça = 0;
        // The writer receives the text in pieces and returns true to go on; counting them shows
        // the output really arrives in parts.
        QVERIFY(o.JsonYaz([&](const QByteArray &b) { akış += b; ++parça; return true; }, girintili));
        QVERIFY(parça >= 2 + 3); // the head, each class, the tail
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(akış, &e);
        QVERIFY2(e.error == QJsonParseError::NoError, qPrintable(e.errorString()));
        QCOMPARE(d.object(), bütün);
        if (!girintili)
            QVERIFY(!akış.contains('\n') && akış.contains("\"okul\":{") && !akış.contains("\": "));
        else // the same text Qt writes, but for the order of the keys of the classes
            QCOMPARE(akış.size(), QJsonDocument(bütün).toJson(QJsonDocument::Indented).size());
    }
    // A failing writer stops at once.
    int çağrı = 0;
    // The writer accepts the first piece and refuses the second; JsonYaz must then return false
    // without calling it a third time.
    QVERIFY(!o.JsonYaz([&](const QByteArray &) { return ++çağrı < 2; }, false));
    QCOMPARE(çağrı, 2);

    // The command line: compact by default, indented with --json-girintili.
    for (bool girintili : {false, true}) {
        QString çıktı, h;
        QTextStream os(&çıktı), hs(&h);
        QStringList args{"pusula", "okul", "--optik", dosya, "--duzen", düzenDosyası(),
                         "--anahtar", dir.filePath("anahtar.txt"), "--json", dir.filePath("o.json")};
        if (girintili)
            args << "--json-girintili";
        QCOMPARE(CommandLine::run(args, os, hs), 0);
        QFile f(dir.filePath("o.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(QJsonDocument::fromJson(bytes).object()["siniflar"].toObject().size(), 3);
        // More than ten line breaks mark indented output; compact output stays at or under ten.
        QCOMPARE(bytes.count('\n') > 10, girintili);
    }
}

// Builds the test program's main, which runs every private slot with init and cleanup around each.
QTEST_MAIN(SchoolTest)
#include "test_school.moc"
