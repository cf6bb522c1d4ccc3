// The classic exam without a window must give exactly what the window shows for the same
// files: every total, statistics cell, distribution bin, label, the interpretation and every
// item of the three classic reports.
#include "support/GuiFixture.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "model/Scoring.h"
#include "stats/ChartPicture.h"
#include "stats/Statistics.h"
#include "reports/ReportDocument.h"
#include "reports/Reports.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks that KlasikSınavı, the classic exam computed without a window, gives the same results as
// a KlasikFrm window fed the same files. Each test function gets a started GUI and its own
// temporary folder, and its input files are either fixtures from the test data folder or bytes
// written into that folder. The engine is driven in the order point values, class, optional pass
// mark, then Hesapla; each step returns false and leaves its reason in hata(). The window is
// driven by queued file answers and button clicks. Students, totals, statistics cells,
// distribution rows, labels, the interpretation and report items are then compared between the
// two.
QString fixture(const char *name)
{
    return QStringLiteral(PUSULA_TEST_DATA "/classic/") + QString::fromUtf8(name);
}

// The first line of a message: a file's own reading error follows on the next.
QString firstLine(const QString &text)
{
    // QString::section with start and end 0 gives the text before the first newline, or the whole
    // text when there is none, so badInput compares only the engine's own first line.
    return text.section(u'\n', 0, 0);
}
} // namespace

// startGui, stopGui, openWindow, click, get, script and frm are not declared here; they come from
// WindowFixture<KlasikFrm>.
class ClassicExamTest : public QObject, WindowFixture<KlasikFrm>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowRules_data();
    void rowRules();
    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void badInput_data();
    void badInput();
    void readingAgainReplaces();
    void chartStyleOfTheReport();

private:
    QString write(const QString &name, const QByteArray &bytes);
    static void sameDocument(const ReportDocument &window, const ReportDocument &engine);

    // Made in init and deleted in cleanup, so every test function and every data row writes into a
    // fresh folder, which QTemporaryDir removes when it is deleted.
    QTemporaryDir *dir = nullptr;
};

// Qt Test runs this before each test function and before each of its data rows.
void ClassicExamTest::init()
{
    startGui();
    dir = new QTemporaryDir;
}

void ClassicExamTest::cleanup()
{
    stopGui();
    delete dir;
}

// Overwrites any file of the same name in the current folder and returns its full path; dir exists
// only between init and cleanup. A file that cannot be opened stops the whole run with qFatal
// instead of failing one row.
QString ClassicExamTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write");
    f.write(bytes);
    return path;
}

void ClassicExamTest::rowRules_data()
{
    // One student row of a 3-question sheet worth 10, 0 (no check) and 5 points.
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("states"); // per question: empty, filled, over
    QTest::newRow("plain") << "1" << "Ali" << QStringList{"4", "7", "5"} << "16" << "fff";
    // 12 is over question 1's 10 and 6 is over question 3's 5, so both are marked 'o', yet the
    // total still takes them: 12 + 6 = 18.
    QTest::newRow("over the value still counts")
        << "1" << "Ali" << QStringList{"12", "", "6"} << "18" << "oeo";
    // Question 2 is worth 0, so 99 there is never over; -2 is below 10 and is filled, not over;
    // the total is -2 + 99 = 97.
    QTest::newRow("no value checks nothing; negative passes")
        << "1" << "Ali" << QStringList{"-2", "99", ""} << "97" << "ffe";
    // Decimal commas are read: 2,5 + 0,25 = 2,75. The text "x" adds nothing but is still marked
    // filled because the cell is not empty.
    QTest::newRow("fractions") << "1" << "Ali" << QStringList{"2,5", "0,25", "x"} << "2,75"
                               << "fff";
    // With an empty number the row does not count, so the total cell is empty, while the cell
    // states are still worked out.
    QTest::newRow("no number, no total") << "" << "Ali" << QStringList{"4", "", ""} << ""
                                         << "fee";
    // A total is shown for a student who counts, and only one with a name counts.
    QTest::newRow("no name, no total") << "1" << "" << QStringList{"4", "", ""} << "" << "fee";
}

void ClassicExamTest::rowRules()
{
    QFETCH(QString, no);
    QFETCH(QString, name);
    QFETCH(QStringList, points);
    QFETCH(QString, cell);
    QFETCH(QString, states);
    Sınav sınav;
    sınav.tür = SınavTürü::Klasik;
    sınav.soruSayısı = 3;
    sınav.puanDeğerleri = {"10", "0", "5"};
    sınav.öğrenciler = {{no, "9A", name, "A", points, false}};
    // Puanla scores the student against the exam, and PuanHücresi turns the result into the total
    // column's text, which is empty for a student who does not count.
    QCOMPARE(Klasik::PuanHücresi(Puanla(sınav, sınav.öğrenciler.first())), cell);
    // These are the backgrounds test_klasikfrm expects on the window's point cells; (255, 192,
    // 192) is its errorColour.
    const QHash<QChar, QColor> colours{{u'e', QColor(255, 224, 192)},
                                       {u'f', QColor(192, 255, 192)},
                                       {u'o', QColor(255, 192, 192)}};
    for (int q = 0; q < 3; ++q) {
        // HücreDurumunuBul and PuanAşar number questions from 1, while the points list is indexed
        // from 0, hence q + 1.
        const Klasik::HücreDurumu d = Klasik::HücreDurumunuBul(sınav, q + 1, points[q]);
        QCOMPARE(Klasik::HücreRengi(d), colours.value(states[q]));
        // PuanAşar must agree with the colour: it is true exactly for the questions marked 'o'.
        QCOMPARE(PuanAşar(sınav, q + 1, points[q]), states[q] == u'o');
    }
}

// QCOMPARE inside this helper returns only from the helper, so its caller must check
// QTest::currentTestFailed afterwards. Items are compared in page order and in item order.
void ClassicExamTest::sameDocument(const ReportDocument &window, const ReportDocument &engine)
{
    QCOMPARE(engine.caption, window.caption);
    QCOMPARE(engine.landscape, window.landscape);
    QCOMPARE(engine.pages.size(), window.pages.size());
    for (int p = 0; p < window.pages.size(); ++p) {
        const QList<ReportItem> &a = window.pages[p].items, &b = engine.pages[p].items;
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].control, a[i].control);
            QCOMPARE(b[i].section, a[i].section);
            QCOMPARE(int(b[i].kind), int(a[i].kind));
            QCOMPARE(b[i].twips, a[i].twips);
            // The picture's pixels are the chart's own test; here it must be there, as large.
            QCOMPARE(b[i].picture.size(), a[i].picture.size());
            // Only the text of these items is skipped; their control, section, kind, position and
            // picture size were already compared above.
            if (a[i].control.contains(QStringLiteral("Tarih"))) // the date of the run
                continue;
            QCOMPARE(b[i].text, a[i].text);
        }
    }
}

void ClassicExamTest::sameAsTheWindow_data()
{
    QTest::addColumn<QString>("classFile");
    QTest::addColumn<QString>("passMark"); // "" keeps the point-values file's
    QTest::addColumn<QStringList>("totals"); // empty: not checked against known values
    QTest::addColumn<QString>("mean");

    // Three counted students: (85 + 62 + 40) / 3 = 62,333..., shown with two decimals as 62,33.
    QTest::newRow("fixture") << fixture("fizik-9a-klasik.kls2") << "" << QStringList{"85", "62", "40"}
                             << "62,33";
    // The pass mark leaves the totals and the mean as they were, so the same expectations hold;
    // everything else is compared against the window only.
    QTest::newRow("fixture, pass mark 70") << fixture("fizik-9a-klasik.kls2") << "70"
                                           << QStringList{"85", "62", "40"} << "62,33";
    // Totals in the file are stale (0) and are scored again; a point above its question's
    // value counts; a row without a name shows no total and is not counted.
    QTest::newRow("points over the value, a nameless row, a fraction")
        << "varied" << "" << QStringList{"105", "", "42,5", "50"} << "65,83";
    // The score list runs over several pages.
    QTest::newRow("a large class") << "large" << "" << QStringList() << "";
}

void ClassicExamTest::sameAsTheWindow()
{
    QFETCH(QString, classFile);
    QFETCH(QString, passMark);
    QFETCH(QStringList, totals);
    QFETCH(QString, mean);
    // Each line holds the row number, the stored total, the number, class, name and group, then
    // four points. The stored totals are scored again: 20 + 35 + 25 + 25 = 105, 12,5 + 30 = 42,5
    // and 20 + 10 + 10 + 10 = 50. Row 2 has no name, so the mean covers three rows: 197,5 / 3 =
    // 65,83.
    if (classFile == "varied")
        classFile = write("varied.kls2", "\"1*0*101*9A*Ali*A*20*35*25*25*\"\r\n"
                                         "\"2**102*9A**B*10*10*10*10*\"\r\n"
                                         "\"3*0*103*9A*Can*A*12,5*30*0*0*\"\r\n"
                                         "\"4*50*104*9A*Deniz*B*20*10*10*10*\"\r\n");
    // Ninety students whose points are remainders: question 1 runs from 0 to 20, question 2 from 0
    // to 30, and questions 3 and 4 from 0 to 25. For i = 5 the points are 5, 4, 5 and 15, the
    // stored total is 29 and the number is 1005.
    if (classFile == "large") {
        QByteArray lines;
        for (int i = 1; i <= 90; ++i) {
            const int p[4] = {i % 21, (i * 7) % 31, i % 26, (i * 3) % 26};
            // Every character written is ASCII, so the Latin-1 bytes are the text as it stands.
            lines += QStringLiteral("\"%1*%2*%3*9A*Ogrenci %1*A*%4*%5*%6*%7*\"\r\n")
                         .arg(i)
                         .arg(p[0] + p[1] + p[2] + p[3])
                         .arg(1000 + i)
                         .arg(p[0])
                         .arg(p[1])
                         .arg(p[2])
                         .arg(p[3])
                         .toLatin1();
        }
        classFile = write("large.kls2", lines);
    }
    // One point-values fixture serves every row, including the class files written above.
    const QString values = fixture("fizik-9a-puan-degerleri.kls1");

    // The window, as the teacher opens the two files.
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
    // The scripted prompts answer the next file dialog with the queued path, so each path must be
    // queued before the click that opens that dialog.
    script->queueFile(values);
    click("BtnAçPuanDegerleri");
    script->queueFile(classFile);
    click("BtnÖgrCevapAç");
    // İstatistikleriGöster is called directly after the pass mark is set, so the window's
    // statistics are drawn with the new mark before they are compared.
    if (!passMark.isEmpty()) {
        get<QLineEdit>("TxtBSiniri")->setText(passMark);
        frm->İstatistikleriGöster();
    }
    QCOMPARE(script->unexpected(), 0);

    // The engine, on the same files.
    KlasikSınavı s;
    // Hesapla refuses to run until both files have been read, so the engine reads them in the same
    // order as the window.
    QVERIFY2(s.PuanDeğerleriniOku(values), qPrintable(s.hata()));
    QVERIFY2(s.SınıfıOku(classFile), qPrintable(s.hata()));
    if (!passMark.isEmpty())
        s.BaşarıSınırıBelirle(passMark.toDouble());
    QVERIFY2(s.Hesapla(), qPrintable(s.hata()));

    // The students and their totals.
    const SınavSonucu &r = s.sonuç();
    const Sheet &scores = *get<Sheet>("GridCevaplar");
    // Both sides hold the same student records, field for field.
    QCOMPARE(frm->sınav().öğrenciler, s.sınav.öğrenciler);
    // With known totals every row of the file is a result, even the nameless one in "varied";
    // without them, each score-sheet row below the header must be one.
    QCOMPARE(int(r.öğrenciler.size()), totals.isEmpty() ? scores.rows() - 1 : totals.size());
    QCOMPARE(s.soruSayısı(), frm->SoruSayısı);
    for (int i = 0; i < int(r.öğrenciler.size()); ++i) {
        const QString total = Klasik::PuanHücresi(r.öğrenciler[size_t(i)]);
        if (!totals.isEmpty())
            QCOMPARE(total, totals[i]);
        // Row 0 of the score sheet is its header, and column 1 holds the total.
        QCOMPARE(total, scores.text(i + 1, 1));
    }
    if (classFile.endsWith("varied.kls2")) {
        // aşanSorular numbers questions from 1. In "varied", only question 2 of the first student
        // (35 points) is expected over its value.
        QCOMPARE(r.öğrenciler[0].aşanSorular, QList<int>{2});
        // The stored 0 is not used: 12,5 + 30 gives 42.5.
        QCOMPARE(r.öğrenciler[2].puan, 42.5);
    }

    // The point values, the statistics table and the distribution as the window shows them.
    const Sheet &kazanımlar = *get<Sheet>("GridKazanımlar");
    // The point-values sheet also has a header row; column 1 holds the values and column 2 the
    // outcomes.
    QCOMPARE(kazanımlar.rows() - 1, s.soruSayısı());
    for (int q = 1; q <= s.soruSayısı(); ++q) {
        // QStringList::value gives an empty string past the end, so a list shorter than the
        // question count matches empty cells instead of failing on an index.
        QCOMPARE(kazanımlar.text(q, 1), s.sınav.puanDeğerleri.value(q - 1));
        QCOMPARE(kazanımlar.text(q, 2), s.sınav.kazanımlar.value(q - 1));
    }
    // İstatistikTablosu lays out the statistics as the 4 by 4 texts of the window's
    // Gridistatistik, labels included. Cell [0][3] is the mean, for example 62,33 for the fixture.
    const İstatistikHücreleri tablo = İstatistikTablosu(r.istatistik);
    const Sheet &istatistik = *get<Sheet>("Gridistatistik");
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            QCOMPARE(istatistik.text(i, j), tablo[size_t(i)][size_t(j)]);
    if (!mean.isEmpty())
        QCOMPARE(tablo[0][3], mean);
    // The statistics record the window keeps must equal the engine's.
    QCOMPARE(r.istatistik.kayıt, frm->İstatistik);

    // The distribution, highest score first in the table.
    const Sheet &bins = *get<Sheet>("GridPuanlar");
    // The sheet has one header row plus one row per bin. The engine keeps bins lowest first and
    // the sheet lists them highest first, so sheet row i + 1 takes bin size − 1 − i; with 5 bins,
    // row 1 shows bin 4.
    QCOMPARE(bins.rows(), int(r.dağılım.size()) + 1);
    for (int i = 0; i < r.dağılım.size(); ++i) {
        const DağılımSütunu &b = r.dağılım[r.dağılım.size() - 1 - i];
        QCOMPARE(bins.text(i + 1, 0), b.puan);
        QCOMPARE(bins.text(i + 1, 1), QString::number(b.adet));
    }

    // Labels and the interpretation.
    QVERIFY(!r.istatistik.zorluk.isEmpty());
    // Because zorluk was checked as not empty, two empty labels cannot pass these comparisons.
    QCOMPARE(r.istatistik.çarpıklık, get<QLabel>("Label13")->text());
    QCOMPARE(r.istatistik.zorluk, get<QLabel>("Label16")->text());
    QVERIFY(!r.açıklama.isEmpty());
    QCOMPARE(r.açıklama, frm->açıklama());
    QCOMPARE(s.puanDeğeriToplamı(), frm->PuanDeğeriToplamı);

    // The three reports, item by item.
    for (RaporTürü tür : {RaporTürü::KlasikAnaliz, RaporTürü::KlasikKonuAnaliz,
                          RaporTürü::KlasikPuanlar, RaporTürü::KlasikÖğrenciBelgesi}) {
        // RaporÜret builds the window's report from the window's report data, while the engine
        // builds its own.
        const ReportDocument window = RaporÜret(tür, frm->raporVerisi());
        const ReportDocument engine = s.raporBelgesi(tür);
        QVERIFY(!window.pages.isEmpty());
        // Only the large class must spread its score list over more than one page.
        if (classFile.endsWith("large.kls2") && tür == RaporTürü::KlasikPuanlar)
            QVERIFY(window.pages.size() > 1);
        sameDocument(window, engine);
        // A failure in sameDocument ends only that helper, so the loop stops here at the first
        // differing report instead of comparing the rest.
        if (QTest::currentTestFailed())
            return;
    }
    // The classic engine gives a document with no pages for a report kind of the other exam type.
    QCOMPARE(s.raporBelgesi(RaporTürü::TestAnaliz).pages.size(), 0);
}

void ClassicExamTest::badInput_data()
{
    // Files as written into the test's folder; "-" is a file that does not exist, "0" an
    // empty file, "" one that is not read at all.
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QByteArray>("scores");
    QTest::addColumn<QString>("message");

    // Seven quoted header lines. A point-values file then needs the question count, the maximum
    // and the pass mark, and one value*outcome line per question.
    const QByteArray head = "\"O\"\r\n\"Y\"\r\n\"D\"\r\n\"S\"\r\n\"9A\"\r\n\"F\"\r\n\"T\"\r\n";
    // Two questions worth 40 and 60, a maximum of 100 and a pass mark of 50.
    const QByteArray good = head + "\"2\"\r\n\"100\"\r\n\"50\"\r\n\"40*a*\"\r\n\"60*b*\"\r\n";
    // One student with the points 20 and 30 after the six student fields.
    const QByteArray students = "\"1*0*101*9A*Ali*A*20*30*\"\r\n";
    QTest::newRow("no point-values file")
        << QByteArray("-") << students << "Puan değerleri dosyası okunamadı.";
    QTest::newRow("no class file") << good << QByteArray("-") << "Sınıf dosyası okunamadı.";
    // A file holding one space gives one line and no count, while the header and the count take 8
    // lines.
    QTest::newRow("empty point-values file")
        << QByteArray(" ") << students
        << "Puan değerleri dosyasında soru sayısı yok (1 satır okundu; sınav bilgileri ve soru "
           "sayısı 8 satırdır).";
    // The count is quoted as it was read, whether it is "0" or a word.
    QTest::newRow("question count 0") << head + "\"0\"\r\n" << students
                                      << "Puan değerleri dosyasında soru yok (soru sayısı: \"0\").";
    QTest::newRow("question count a word")
        << head + "\"on\"\r\n" << students
        << "Puan değerleri dosyasında soru yok (soru sayısı: \"on\").";
    QTest::newRow("too many questions") << head + "\"1001\"\r\n" << students
                                        << "Soru sayısı en fazla 1000 olabilir.";
    // Two empty lines count as lines without points, which gives a different message from the
    // zero-byte file of the next row.
    QTest::newRow("empty class file") << good << QByteArray("\r\n\r\n")
                                      << "Sınıf dosyasında soru puanı yok: her satırda öğrencinin "
                                         "altı bilgisinden sonra soruların puanları olmalı.";
    QTest::newRow("class file of no lines") << good << QByteArray("0")
                                            << "Sınıf dosyasında öğrenci yok.";
    QTest::newRow("students without points")
        << good << QByteArray("\"1*0*101*9A*Ali*A*\"\r\n")
        << "Sınıf dosyasında soru puanı yok: her satırda öğrencinin altı bilgisinden sonra "
           "soruların puanları olmalı.";
    QTest::newRow("a line of too many questions")
        << good << students + "\"" + QByteArray("*").repeated(1008) + "\"\r\n"
        << "Dosyanın 2. satırında 1000'den fazla soru var; okuma bu satırda durdu.";
    // The point-values fixture offered as a class file is refused with the same message as a class
    // file without points.
    QFile pointValues(fixture("fizik-9a-puan-degerleri.kls1"));
    if (!pointValues.open(QIODevice::ReadOnly))
        qFatal("no fixture");
    QTest::newRow("the point-values file opened as the class")
        << good << pointValues.readAll()
        << "Sınıf dosyasında soru puanı yok: her satırda öğrencinin altı bilgisinden sonra "
           "soruların puanları olmalı.";
    // The only student has an empty number field.
    QTest::newRow("no student has a number")
        << good << QByteArray("\"1*0**9A*Ali*A*20*30*\"\r\n")
        << "Sınıf dosyasında numarası yazılı öğrenci yok.";
    // An empty QByteArray means that file is never read, so Hesapla is the step that fails.
    QTest::newRow("computed without point values")
        << QByteArray() << students << "Önce puan değerleri dosyası (.kls1) okunmalı.";
    QTest::newRow("computed without a class") << good << QByteArray()
                                              << "Önce sınıf dosyası (.kls2) okunmalı.";
}

void ClassicExamTest::badInput()
{
    QFETCH(QByteArray, values);
    QFETCH(QByteArray, scores);
    QFETCH(QString, message);
    // "-" gives a path in the folder that is never written, "0" writes a zero-byte file, and any
    // other bytes are written as they are.
    auto path = [this](const char *name, const QByteArray &bytes) {
        if (bytes == "-")
            return dir->filePath(QStringLiteral("yok.kls"));
        return write(name, bytes == "0" ? QByteArray() : bytes);
    };
    KlasikSınavı s;
    bool ok = true;
    // Each step runs only while the earlier ones succeeded, so hata() holds the message of the
    // first step to fail.
    if (!values.isEmpty())
        ok = s.PuanDeğerleriniOku(path("p.kls1", values));
    if (ok && !scores.isEmpty())
        ok = s.SınıfıOku(path("s.kls2", scores));
    if (ok)
        ok = s.Hesapla();
    QVERIFY(!ok);
    QCOMPARE(firstLine(s.hata()), message);
    // Nothing half-computed is given out, and the reports still run.
    QVERIFY(s.sonuç().öğrenciler.empty());
    // After any failure sonuç() holds no students from partial work, and the analysis report still
    // builds pages with nothing computed.
    QVERIFY(!s.raporBelgesi(RaporTürü::KlasikAnaliz).pages.isEmpty());
    QCOMPARE(script->log().size(), 0); // no message box without a window
}

void ClassicExamTest::readingAgainReplaces()
{
    // A failed reading leaves nothing to compute on; a good one after it works again.
    KlasikSınavı s;
    QVERIFY(s.PuanDeğerleriniOku(fixture("fizik-9a-puan-degerleri.kls1")));
    QVERIFY(s.SınıfıOku(fixture("fizik-9a-klasik.kls2")));
    QVERIFY(s.Hesapla());
    QCOMPARE(s.sonuç().istatistik.kayıt.ÖğrenciSayısı, 3);
    // A class file that cannot be read drops the class read before, so Hesapla has no class to
    // compute on.
    QVERIFY(!s.SınıfıOku(dir->filePath("yok.kls2")));
    QVERIFY(!s.Hesapla());
    QCOMPARE(s.hata(), "Önce sınıf dosyası (.kls2) okunmalı.");
    QVERIFY(s.SınıfıOku(write("iki.kls2", "\"1*0*101*9A*Ali*A*20*30*25*25*\"\r\n"
                                          "\"2*0*102*9A*Can*A*10*10*10*10*\"\r\n")));
    QCOMPARE(s.hata(), QString()); // the last failure is no longer told
    QVERIFY(s.Hesapla());
    QCOMPARE(s.sonuç().istatistik.kayıt.ÖğrenciSayısı, 2);
    // The first student of the new file scores 20 + 30 + 25 + 25 = 100.
    QCOMPARE(Klasik::PuanHücresi(s.sonuç().öğrenciler.at(0)), "100");
    // The new class replaces the three students instead of being added to them.
    QCOMPARE(s.sınav.öğrenciler.size(), 2);
}

void ClassicExamTest::chartStyleOfTheReport()
{
    KlasikSınavı s;
    QVERIFY(s.PuanDeğerleriniOku(fixture("fizik-9a-puan-degerleri.kls1")));
    QVERIFY(s.SınıfıOku(fixture("fizik-9a-klasik.kls2")));
    QVERIFY(s.Hesapla());
    const QImage bars = s.raporVerisi().grafik;
    // With no style set, the report's picture is the distribution drawn by GrafikResmi in bar
    // style at 1800 by 882 pixels.
    QCOMPARE(bars, GrafikResmi(s.sonuç().dağılım, GrafikStili::Bar, QSize(1800, 882)));
    s.GrafikStiliBelirle(GrafikStili::Pie);
    // Hesapla is run again after the style changes, and the report picture then follows the pie
    // style.
    QVERIFY(s.Hesapla());
    const QImage pie = s.raporVerisi().grafik;
    QCOMPARE(pie, GrafikResmi(s.sonuç().dağılım, GrafikStili::Pie, QSize(1800, 882)));
    // The two pictures must differ, so the comparisons above cannot both pass on one shared image.
    QVERIFY(pie != bars);
}

// QTEST_MAIN builds a QApplication, which the window opened by these tests needs.
QTEST_MAIN(ClassicExamTest)
#include "test_classicexam.moc"
