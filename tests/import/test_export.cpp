// Exports: every table written as .xlsx and .ods reads back cell for cell through the
// program's own workbook readers; the .csv is the score sheet as Turkish spreadsheets read it;
// the windows' "Tabloya Aktar" writes what the engines build for the same class.
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "analysis/Analysis.h"
#include "item/ItemAnalysis.h"
#include "export/Export.h"
#include "import/Workbook.h"
#include "import/ZipPackage.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"
#include "widgets/QtPrompts.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// PUSULA_TEST_DATA must expand to a string literal, since it is joined to the folder name inside
// QStringLiteral at compile time.
QString optik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}

QString klasik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/classic/") + ad;
}

// What a reader shows for a written cell, under the locale of the reading.
QString gösterilen(const QVariant &v)
{
    // int and double values both go through NumberText::plain, so the expected text does not
    // depend on which type held the number. An empty QVariant gives an empty string and counts as
    // an empty cell.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
        return NumberText::plain(v.toDouble());
    return v.toString();
}

QStringList sayfaAdları(const Workbook &kitap)
{
    QStringList out;
    for (const Workbook::SheetInfo &s : kitap.sheets())
        out << s.name;
    return out;
}

// The workbook at `yol` holds exactly `tablolar`: sheet names, and every cell of every sheet
// (nothing beyond the tables' rows and columns).
void aynıKitap(const QString &yol, const QList<DışaTablo> &tablolar, const QStringList &adlar)
{
    // The expected extent comes from content, not from the row lists, so trailing empty rows and
    // cells don't count. For the first table of zorTablolar, the last row holds "\tsekme" in
    // column 4, so the reader must report 6 rows and 4 columns, and the empty table must read 0 ×
    // 0. Cells are then compared up to that width for every written row. value(c) pads short rows
    // as empty, and cell() counts rows and columns from 1.
    QString hata;
    const std::unique_ptr<Workbook> kitap = openWorkbook(yol, &hata);
    QVERIFY2(kitap, qPrintable(hata));
    QCOMPARE(sayfaAdları(*kitap), adlar);
    for (int s = 0; s < tablolar.size(); ++s) {
        const DışaTablo &t = tablolar[s];
        int enGeniş = 0, sonDolu = 0;
        for (int r = 0; r < t.satırlar.size(); ++r)
            for (int c = 0; c < t.satırlar[r].size(); ++c)
                if (!gösterilen(t.satırlar[r][c]).isEmpty()) {
                    enGeniş = std::max(enGeniş, c + 1);
                    sonDolu = r + 1;
                }
        QVERIFY2(kitap->lastRow(s) == sonDolu && kitap->lastColumn(s) == enGeniş,
                 qPrintable(QStringLiteral("%1: %2 × %3 written, %4 × %5 read")
                                .arg(adlar[s]).arg(sonDolu).arg(enGeniş)
                                .arg(kitap->lastRow(s)).arg(kitap->lastColumn(s))));
        for (int r = 0; r < t.satırlar.size(); ++r)
            for (int c = 0; c < enGeniş; ++c) {
                const QString beklenen = gösterilen(t.satırlar[r].value(c));
                const QString okunan = kitap->cell(s, r + 1, c + 1);
                QVERIFY2(okunan == beklenen,
                         qPrintable(QStringLiteral("%1, row %2, column %3: %4 | %5")
                                        .arg(adlar[s]).arg(r + 1).arg(c + 1).arg(okunan, beklenen)));
            }
    }
}

QStringList adlarıOf(const QList<DışaTablo> &tablolar)
{
    QStringList out;
    for (const DışaTablo &t : tablolar)
        out << t.ad;
    return out;
}

// Any failure, from opening the file to a missing entry, gives an empty array. The callers'
// contains() and QCOMPARE checks then fail instead of the test stopping here.
QByteArray parça(const QString &yol, const QString &ad)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    ReadFailure hata;
    const std::unique_ptr<ZipPackage> paket = ZipPackage::open(bytes, &hata);
    if (!paket)
        return {};
    return paket->read(ad, &hata).value_or(QByteArray());
}

// Tables with what trips writers up: numbers of every kind, numbers held as text, Turkish
// letters, blanks that must survive, several lines, separators, empty cells and rows.
QList<DışaTablo> zorTablolar()
{
    // The first table mixes doubles with numeric-looking text. "01302" must keep its leading zero,
    // "12,5" must stay text, and 1e15 + 1 and 1/3 show how many digits survive. Its fifth row is
    // empty and its last row starts with two empty cells. The third table has a name and no rows.
    DışaTablo a;
    a.ad = QStringLiteral("Puan Çizelgesi");
    a.satırlar = {
        {QStringLiteral("NO"), QStringLiteral("ADI SOYADI"), QStringLiteral("PUAN"),
         QStringLiteral("NOT")},
        {101.0, QStringLiteral("ÇAĞLA ÖZGÜR İŞCİ"), 72.5, QStringLiteral("iyi; \"çok\" iyi")},
        {QStringLiteral("01302"), QStringLiteral("  Ali   Veli "), -3.25, QVariant()},
        {1e15 + 1, QStringLiteral("satır 1\nsatır 2"), 1.0 / 3, QStringLiteral("12,5")},
        {},
        {QVariant(), QVariant(), 0.0, QStringLiteral("\tsekme")},
    };
    DışaTablo b;
    b.ad = QStringLiteral("İstatistikler");
    b.başlıkSatırı = 2;
    b.satırlar = {{QStringLiteral("BAŞLIK")},
                  {QStringLiteral("İSTATİSTİK"), QStringLiteral("DEĞER")},
                  {QStringLiteral("Ortalama"), 61.666666666666664}};
    DışaTablo boş;
    boş.ad = QStringLiteral("Boş");
    return {a, b, boş};
}

} // namespace

// Each slot runs with the GUI started by GuiFixture and a fresh temporary folder for written
// files. config is made once and holds the configuration folder for the whole run.
class ExportTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The real dialogs remember folders in the user's settings: not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Set before any test opens a dialog, so every settings write during the run lands in
        // config's folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void init()
    {
        startGui();
        // A new folder per test lets refusesWhatItCannotWrite require the folder to be empty
        // afterwards.
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The settings path and default locale are global, so they are reset after every test,
        // including one that fails midway. The folder and its files go before the GUI stops.
        setAyarYoluForTests(QString());
        QLocale::setDefault(QLocale::c());
        dir.reset();
        stopGui();
    }

    void everyCellReadsBack_data();
    void everyCellReadsBack();
    void headersBoldColumnsFitted_data();
    void headersBoldColumnsFitted();
    void csvIsTheFirstTableForTurkishSpreadsheets();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
    void sheetNamesSpreadsheetsAccept_data();
    void sheetNamesSpreadsheetsAccept();
    void testExamTables();
    void classicExamTables();
    void absentStudentsHaveNoResults();
    void testWindowExportsAsTheEngine_data();
    void testWindowExportsAsTheEngine();
    void classicWindowExportsAsTheEngine();
    void saveDialogFilterPicksTheFormat_data();
    void saveDialogFilterPicksTheFormat();

private:
    QTemporaryDir config;
    QString yol(const QString &ad) const { return dir->filePath(ad); }
    std::unique_ptr<QTemporaryDir> dir;
};

void ExportTest::everyCellReadsBack_data()
{
    QTest::addColumn<QString>("ek");
    QTest::newRow("xlsx") << "xlsx";
    QTest::newRow("ods") << "ods";
}

void ExportTest::everyCellReadsBack()
{
    QFETCH(QString, ek);
    // Written under Turkish number formats and read under English ones: a number comes back
    // with a decimal point, so it was written as a number; "12,5" stays the text it was.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString dosya = yol(QStringLiteral("sınıf.") + ek);
    QString hata;
    QVERIFY2(TablolarıYaz(dosya, zorTablolar(), &hata), qPrintable(hata));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    aynıKitap(dosya, zorTablolar(), adlarıOf(zorTablolar()));
    QString okunan;
    const std::unique_ptr<Workbook> kitap = openWorkbook(dosya, &okunan);
    QVERIFY(kitap);
    // Cells are addressed as sheet, row, column from 1, so (0, 2, 3) is the first student's PUAN,
    // written as 72.5. The leading zero of "01302" and the inner and outer spaces of the name must
    // also survive.
    QCOMPARE(kitap->cell(0, 2, 3), "72.5");
    QCOMPARE(kitap->cell(0, 4, 4), "12,5");
    QCOMPARE(kitap->cell(0, 3, 1), "01302");
    QCOMPARE(kitap->cell(0, 3, 2), "  Ali   Veli ");
}

// Each row names the part holding the first sheet and the XML fragments it must contain. These
// cover the bold header cell, the header row kept in place, 101 written as a number, and the page
// settings. Fragments are matched literally, so attribute order and spacing matter.
void ExportTest::headersBoldColumnsFitted_data()
{
    QTest::addColumn<QString>("ek");
    QTest::addColumn<QString>("içerik");
    QTest::addColumn<QStringList>("olmalı");
    QTest::newRow("xlsx") << "xlsx" << "xl/worksheets/sheet1.xml"
                          << QStringList{"<cols>", "<pane ", "<c r=\"A1\" s=\"1\" t=\"s\">",
                                         "<c r=\"A2\"><v>101</v></c>", "<pageSetUpPr fitToPage=\"1\"/>",
                                         "<pageSetup paperSize=\"9\" fitToHeight=\"0\""};
    QTest::newRow("ods") << "ods" << "content.xml"
                         << QStringList{"fo:font-weight=\"bold\"", "<table:table-header-rows>",
                                        "table:style-name=\"kalin\" office:value-type=\"string\"",
                                        "office:value-type=\"float\" office:value=\"101\"",
                                        "table:name=\"Puan Çizelgesi\" table:style-name=\"taDikey\"",
                                        "style:master-page-name=\"Dikey\""};
}

void ExportTest::headersBoldColumnsFitted()
{
    QFETCH(QString, ek);
    QFETCH(QString, içerik);
    QFETCH(QStringList, olmalı);
    const QString dosya = yol(QStringLiteral("sınıf.") + ek);
    QString hata;
    QVERIFY2(TablolarıYaz(dosya, zorTablolar(), &hata), qPrintable(hata));
    // A missing part gives an empty string here, and then every fragment fails with its own text
    // shown.
    const QString xml = QString::fromUtf8(parça(dosya, içerik));
    for (const QString &s : olmalı)
        QVERIFY2(xml.contains(s), qPrintable(s));
    if (ek == u"ods") {
        // An ODF package names its type first, uncompressed.
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A ZIP file opens with the first entry's local header, whose fixed part is 30 bytes, so
        // bytes 30 to 37 hold that entry's name. The entry must be "mimetype", and its content the
        // spreadsheet type.
        QCOMPARE(f.read(38).mid(30), "mimetype");
        QCOMPARE(parça(dosya, "mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    }
}

// Only the first table goes to the CSV, written under the Turkish locale with semicolons between
// fields, decimal commas and CRLF line ends. A field holding a semicolon, a quote or a line break
// is quoted, with inner quotes doubled, but a leading tab is not. The empty row becomes an empty
// line and empty cells become empty fields. Numbers keep 15 significant digits, so 1e15 + 1 reads
// 1000000000000000 and 1/3 reads 0,333333333333333.
void ExportTest::csvIsTheFirstTableForTurkishSpreadsheets()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString dosya = yol(QStringLiteral("sınıf.csv"));
    QString hata;
    QVERIFY2(TablolarıYaz(dosya, zorTablolar(), &hata), qPrintable(hata));
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray beklenen =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("NO;ADI SOYADI;PUAN;NOT\r\n"
                       "101;ÇAĞLA ÖZGÜR İŞCİ;72,5;\"iyi; \"\"çok\"\" iyi\"\r\n"
                       "01302;  Ali   Veli ;-3,25;\r\n"
                       "1000000000000000;\"satır 1\nsatır 2\";0,333333333333333;12,5\r\n"
                       "\r\n"
                       ";;0;\tsekme\r\n")
            .toUtf8();
    QCOMPARE(f.readAll(), beklenen);
}

// Each row gives the file name, whether tables are passed, and the start of the expected error.
// The wide table has 16385 columns, one more than the limit the message states. For a missing
// folder only the part naming the file is fixed, so the rest of the message goes unchecked.
void ExportTest::refusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("tablolu");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("other type") << "sınıf.txt" << true
                                << "sınıf.txt dosyası yazılamadı: dosya türü .xlsx, .ods ya da "
                                   ".csv olmalı.";
    QTest::newRow("no tables") << "sınıf.xlsx" << false
                               << "sınıf.xlsx dosyası yazılamadı: yazılacak tablo yok.";
    QTest::newRow("too wide for a worksheet")
        << "geniş.xlsx" << true
        << "geniş.xlsx dosyası yazılamadı: tablo bir çalışma sayfasına sığmıyor (en çok "
           "1.048.576 satır, 16.384 sütun).";
    for (const char *ek : {"xlsx", "ods", "csv"})
        QTest::newRow(qPrintable(QStringLiteral("missing folder, %1").arg(ek)))
            << QStringLiteral("yok/sınıf.%1").arg(ek) << true
            << QStringLiteral("sınıf.%1 dosyası yazılamadı: ").arg(ek);
}

// The wide table is a DışaTablo aggregate of a name, one row of 16385 numbers and 1. After each
// refusal, neither the named file nor anything else may remain in the folder init left empty.
void ExportTest::refusesWhatItCannotWrite()
{
    QFETCH(QString, ad);
    QFETCH(bool, tablolu);
    QFETCH(QString, mesaj);
    QString hata;
    QList<DışaTablo> tablolar;
    if (tablolu)
        tablolar = ad.startsWith(u"geniş")
                       ? QList<DışaTablo>{{QStringLiteral("Geniş"), {QList<QVariant>(16385, 1.0)}, 1}}
                       : zorTablolar();
    QVERIFY(!TablolarıYaz(yol(ad), tablolar, &hata));
    QVERIFY2(hata.startsWith(mesaj), qPrintable(hata));
    QVERIFY(!QFile::exists(yol(ad)));
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Each row pairs the names given with the sheet names a reader must find. "[" and "]" are dropped,
// "/", "\\", ":", "*" and "?" become spaces, and an empty name or "History" becomes "Sayfa". Outer
// single quotes go, and names are cut to 31 characters. A name repeated without regard to case
// gets " (n)" with n its count, cut first so it fits: the second run of X's becomes 27 X's and "
// (2)".
void ExportTest::sheetNamesSpreadsheetsAccept_data()
{
    QTest::addColumn<QStringList>("adlar");
    QTest::addColumn<QStringList>("yazılan");
    QTest::newRow("forbidden characters")
        << QStringList{"Madde [A]", "a/b\\c:d*e?f"} << QStringList{"Madde A", "a b c d e f"};
    QTest::newRow("empty and quoted") << QStringList{"", "'Puanlar'"}
                                      << QStringList{"Sayfa", "Puanlar"};
    QTest::newRow("too long") << QStringList{QString(40, u'Ş')} << QStringList{QString(31, u'Ş')};
    QTest::newRow("reserved") << QStringList{"History"} << QStringList{"Sayfa"};
    QTest::newRow("same names, any case")
        << QStringList{"Puanlar", "PUANLAR", "Puanlar", QString(31, u'x'), QString(31, u'X')}
        << QStringList{"Puanlar", "PUANLAR (2)", "Puanlar (3)", QString(31, u'x'),
                       QString(27, u'X') + " (2)"};
}

void ExportTest::sheetNamesSpreadsheetsAccept()
{
    QFETCH(QStringList, adlar);
    QFETCH(QStringList, yazılan);
    QList<DışaTablo> tablolar;
    for (const QString &ad : adlar)
        tablolar << DışaTablo{ad, {{QStringLiteral("x")}}, 1};
    for (const char *ek : {"xlsx", "ods"}) {
        const QString dosya = yol(QStringLiteral("adlar.") + ek);
        QString hata;
        QVERIFY2(TablolarıYaz(dosya, tablolar, &hata), qPrintable(hata));
        aynıKitap(dosya, tablolar, yazılan);
    }
}

// Builds the test exam from the answer key, the layout read by TAyOku and the answers of class 9A,
// then checks SınavTabloları's output. That is twelve sheets, with item analysis and item quality
// for each of groups A to D. Each score-sheet row must match its student, with the three counts
// and the score held as doubles. The score is rounded half away from zero to two places.
void ExportTest::testExamTables()
{
    TestSınavı e;
    e.sınav.başarıSınırı = 45;
    QString hata;
    QVERIFY2(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata), qPrintable(hata));
    OptikDüzen düzen;
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY2(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata), qPrintable(hata));
    e.Hesapla();
    const QList<DışaTablo> tablolar = SınavTabloları(e.sınav, e.sonuç());
    QCOMPARE(adlarıOf(tablolar),
             (QStringList{"Puan Çizelgesi", "İstatistikler", "Puan Dağılımı", "Madde Analizi A",
                          "Madde Analizi B", "Madde Analizi C", "Madde Analizi D", "Güvenirlik",
                          "Madde Kalitesi A", "Madde Kalitesi B", "Madde Kalitesi C",
                          "Madde Kalitesi D"}));

    // The score sheet: a row per student with the answer sheet's values, numbers as numbers.
    const DışaTablo &çizelge = tablolar[0];
    QCOMPARE(çizelge.satırlar[0],
             (QList<QVariant>{"NO", "ADI SOYADI", "SINIF", "GRUP", "DOĞRU", "YANLIŞ", "BOŞ", "PUAN"}));
    QCOMPARE(çizelge.satırlar.size(), e.öğrenciSayısı() + 1);
    for (int r = 1; r < çizelge.satırlar.size(); ++r) {
        const QList<QVariant> &s = çizelge.satırlar[r];
        const Öğrenci &ö = e.sınav.öğrenciler[r - 1];
        const ÖğrenciSonucu &sonuç = e.sonuç().öğrenciler[size_t(r - 1)];
        QCOMPARE(s[0].toDouble(), NumberText::value(ö.no));
        QCOMPARE(s[1].toString(), ö.ad.trimmed());
        // Texts without the padding of the optical file's fixed-width fields.
        QCOMPARE(s[2].toString(), ö.sınıf.trimmed());
        // Guards the comparison above, which an empty class field would pass trivially.
        QVERIFY(!ö.sınıf.trimmed().isEmpty());
        QCOMPARE(s[3].toString(), ö.grup);
        const double beklenen[4] = {double(sonuç.doğru), double(sonuç.yanlış), double(sonuç.boş),
                                    NumberText::roundHalfAway(sonuç.puan, 2)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s[4 + i].typeId(), QMetaType::Double);
            QCOMPARE(s[4 + i].toDouble(), beklenen[i]);
        }
    }
    // Statistics with the skewness and the difficulty class; the distribution adds up.
    const DışaTablo &ist = tablolar[1];
    QCOMPARE(ist.satırlar[1], (QList<QVariant>{"Öğrenci Sayısı", double(e.öğrenciSayısı())}));
    // The statistics table has 11 rows; row 1 holds the student count and row 10 the difficulty
    // class.
    QCOMPARE(ist.satırlar.size(), 11);
    QCOMPARE(ist.satırlar[10], (QList<QVariant>{"Zorluk Derecesi", e.sonuç().istatistik.zorluk}));
    double adet = 0;
    // Column 1 of the distribution holds each band's count, and the rows below the header must add
    // up to the number of students.
    for (int r = 1; r < tablolar[2].satırlar.size(); ++r)
        adet += tablolar[2].satırlar[r][1].toDouble();
    QCOMPARE(adet, double(e.öğrenciSayısı()));
    // Group A's item table is the engine's, row for row.
    const Madde::MaddeTablosu &madde = e.sonuç().grup("A")->tablo;
    QCOMPARE(tablolar[3].satırlar.size(), int(madde.maddeler.size()) + 1);
    for (int i = 0; i < int(madde.maddeler.size()); ++i) {
        const QStringList metinler = Madde::SatırMetinleri(madde, i);
        // Twenty columns are checked per item row. A double cell must equal the engine's text
        // parsed by NumberText::value, any other cell the engine's text without padding.
        for (int col = 0; col < 20; ++col) {
            const QVariant &v = tablolar[3].satırlar[i + 1][col];
            if (v.typeId() == QMetaType::Double)
                QCOMPARE(v.toDouble(), NumberText::value(metinler[col]));
            else
                QCOMPARE(v.toString(), metinler[col].trimmed());
        }
    }
    // Index 8 is Madde Kalitesi A: one row per item of group A's quality table, plus the header.
    QCOMPARE(tablolar[8].satırlar.size(), int(e.sonuç().grup("A")->kalite.maddeler.size()) + 1);

    for (const char *ek : {"xlsx", "ods"}) {
        const QString dosya = yol(QStringLiteral("test.") + ek);
        QVERIFY2(TablolarıYaz(dosya, tablolar, &hata), qPrintable(hata));
        aynıKitap(dosya, tablolar, adlarıOf(tablolar));
    }
}

// Reads the classic exam's point values and class file, then computes. The score-sheet header
// grows with the question count, and each question cell must show exactly what the student file
// held. The total is a double shown as Klasik::PuanHücresi gives it, 85 for the first student in
// this data.
void ExportTest::classicExamTables()
{
    KlasikSınavı s;
    QVERIFY2(s.PuanDeğerleriniOku(klasik("fizik-9a-puan-degerleri.kls1")), qPrintable(s.hata()));
    QVERIFY2(s.SınıfıOku(klasik("fizik-9a-klasik.kls2")), qPrintable(s.hata()));
    QVERIFY2(s.Hesapla(), qPrintable(s.hata()));
    const QList<DışaTablo> tablolar = SınavTabloları(s.sınav, s.sonuç());
    // The questions have outcomes: their table comes last.
    QCOMPARE(adlarıOf(tablolar),
             (QStringList{"Puan Çizelgesi", "İstatistikler", "Puan Dağılımı", "Kazanımlar"}));
    const DışaTablo &kazanımlar = tablolar[3];
    QCOMPARE(kazanımlar.satırlar.size(), int(s.sonuç().kazanımlar.size()) + 1);
    QCOMPARE(kazanımlar.satırlar[1][1].toString(), s.sonuç().kazanımlar[0].metin);
    // başarıOranı is dereferenced, so the first outcome must carry a rate in this data.
    QCOMPARE(kazanımlar.satırlar[1][3].toDouble(), *s.sonuç().kazanımlar[0].başarıOranı);
    const DışaTablo &çizelge = tablolar[0];
    QList<QVariant> başlık{"NO", "ADI SOYADI", "SINIF", "GRUP"};
    for (int q = 1; q <= s.soruSayısı(); ++q)
        başlık << QStringLiteral("%1. SORU").arg(q);
    başlık << "TOPLAM PUAN";
    QCOMPARE(çizelge.satırlar[0], başlık);
    const QList<Öğrenci> &öğrenciler = s.sınav.öğrenciler;
    QCOMPARE(çizelge.satırlar.size(), öğrenciler.size() + 1);
    for (int i = 0; i < öğrenciler.size(); ++i) {
        const QList<QVariant> &satır = çizelge.satırlar[i + 1];
        QCOMPARE(gösterilen(satır[0]), öğrenciler[i].no);
        QCOMPARE(satır[1].toString(), öğrenciler[i].ad);
        QCOMPARE(gösterilen(satır[3]), öğrenciler[i].grup);
        for (int q = 0; q < s.soruSayısı(); ++q)
            QCOMPARE(gösterilen(satır[4 + q]), öğrenciler[i].cevaplar[q]);
        QCOMPARE(satır.last().typeId(), QMetaType::Double);
        QCOMPARE(gösterilen(satır.last()), Klasik::PuanHücresi(s.sonuç().öğrenciler[size_t(i)]));
    }
    QCOMPARE(gösterilen(çizelge.satırlar[1].last()), "85");
    double adet = 0;
    for (int r = 1; r < tablolar[2].satırlar.size(); ++r)
        adet += tablolar[2].satırlar[r][1].toDouble();
    QCOMPARE(adet, double(öğrenciler.size()));

    for (const char *ek : {"xlsx", "ods"}) {
        const QString dosya = yol(QStringLiteral("klasik.") + ek);
        QString hata;
        QVERIFY2(TablolarıYaz(dosya, tablolar, &hata), qPrintable(hata));
        aynıKitap(dosya, tablolar, adlarıOf(tablolar));
    }
}

void ExportTest::absentStudentsHaveNoResults()
{
    // A classic exam of two students, the second marked as not having sat the exam (with
    // points left in its cells); and the same rows in a test exam.
    Sınav klasik;
    klasik.tür = SınavTürü::Klasik;
    klasik.soruSayısı = 2;
    klasik.öğrenciler = {{"101", "9A", "Ali Can", "A", {"10", "15"}, false},
                         {"102", "9A", "Can Ak", "A", {"5", "0"}, true}};
    const DışaTablo klasikTablo = SınavTabloları(klasik, SonuçlarıHesapla(klasik))[0];
    // The present student's total is 10 + 15 = 25. The absent student's points are ignored: both
    // question cells are empty and the total cell is the text "Girmedi". In the test exam, the
    // three counts are empty as well.
    QCOMPARE(klasikTablo.satırlar[1], (QList<QVariant>{101.0, "Ali Can", "9A", "A", 10.0, 15.0, 25.0}));
    QCOMPARE(klasikTablo.satırlar[2],
             (QList<QVariant>{102.0, "Can Ak", "9A", "A", QVariant(), QVariant(), "Girmedi"}));

    Sınav test;
    test.soruSayısı = 1;
    test.öğrenciler = {{"102", "9A", "Can Ak", "A", {"B"}, true}};
    const DışaTablo testTablo = SınavTabloları(test, SonuçlarıHesapla(test))[0];
    QCOMPARE(testTablo.satırlar[1], (QList<QVariant>{102.0, "Can Ak", "9A", "A", QVariant(),
                                                     QVariant(), QVariant(), "Girmedi"}));
}

// Each row gives the name typed into the scripted save dialog and the file expected; a name
// without a suffix is written as .xlsx.
void ExportTest::testWindowExportsAsTheEngine_data()
{
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("dosya");
    QTest::newRow("name without a suffix: xlsx") << "9A Fizik" << "9A Fizik.xlsx";
    QTest::newRow("ods") << "9A Fizik.ods" << "9A Fizik.ods";
}

// Drives the test exam window as a teacher would: class, lesson and pass mark are typed, then each
// button's file dialog is answered from the queue in click order. No prompt may go unanswered by
// the queue, and the last must be the export dialog with its title and suggested name. The engine
// then runs on the same files, and its tables must match the written workbook.
void ExportTest::testWindowExportsAsTheEngine()
{
    QFETCH(QString, yazılan);
    QFETCH(QString, dosya);
    // Points the window's settings at TAy.ayr, the file TAyOku reads for the engine below.
    setAyarYoluForTests(optik("TAy.ayr"));
    TestFrm frm;
    // The window lives on the stack, so it must not delete itself on close.
    frm.setAttribute(Qt::WA_DeleteOnClose, false);
    frm.show();
    child<QLineEdit>(&frm, "CBoxSinif")->setText("9A");
    child<QLineEdit>(&frm, "CBoxDers")->setText("Fizik");
    child<QLineEdit>(&frm, "TxtBSiniri")->setText("45");
    script->queueFile(optik("cevap-anahtari-20.txt"));
    click(&frm, "BtnCevapAnahtarıAl");
    script->queueFile(optik("optik-uc-sinif.txt"));
    click(&frm, "BtnÖgrenciCevapAl");
    script->queueFile(yol(yazılan));
    click(&frm, "BtnTabloyaAktar");
    QCOMPARE(script->unexpected(), 0);
    QCOMPARE(script->log().last().title, "TABLOYA AKTAR");
    QCOMPARE(script->log().last().text, "9A-Fizik Sonuçları");

    TestSınavı e;
    e.sınav.başarıSınırı = 45;
    QString hata;
    QVERIFY2(e.AnahtarıOku(optik("cevap-anahtari-20.txt"), &hata), qPrintable(hata));
    OptikDüzen düzen;
    TAyOku(optik("TAy.ayr"), düzen);
    QVERIFY2(e.CevaplarıOku(optik("optik-uc-sinif.txt"), düzen, "9A", &hata), qPrintable(hata));
    e.Hesapla();
    const QList<DışaTablo> tablolar = SınavTabloları(e.sınav, e.sonuç());
    aynıKitap(yol(dosya), tablolar, adlarıOf(tablolar));
}

void ExportTest::classicWindowExportsAsTheEngine()
{
    // The No answer and the cancelled second save dialog (nullopt) must leave "eski" in 9A.csv. A
    // later export to 9A.ods must match the engine's tables for the same files.
    KlasikFrm frm;
    frm.setAttribute(Qt::WA_DeleteOnClose, false);
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    script->queueFile(klasik("fizik-9a-puan-degerleri.kls1"));
    click(&frm, "BtnAçPuanDegerleri");
    script->queueFile(klasik("fizik-9a-klasik.kls2"));
    click(&frm, "BtnÖgrCevapAç");
    // An existing file is replaced only when the teacher says so.
    QFile eski(yol("9A.csv"));
    QVERIFY(eski.open(QIODevice::WriteOnly) && eski.write("eski") == 4);
    eski.close();
    script->queueFile(yol("9A.csv"));
    script->queueAnswer(Answer::No);
    script->queueFile(std::nullopt);
    click(&frm, "BtnTabloyaAktar");
    QVERIFY(eski.open(QIODevice::ReadOnly));
    QCOMPARE(eski.readAll(), "eski");
    eski.close();
    script->queueFile(yol("9A.ods"));
    click(&frm, "BtnTabloyaAktar");
    QCOMPARE(script->unexpected(), 0);

    KlasikSınavı s;
    QVERIFY2(s.PuanDeğerleriniOku(klasik("fizik-9a-puan-degerleri.kls1")), qPrintable(s.hata()));
    QVERIFY2(s.SınıfıOku(klasik("fizik-9a-klasik.kls2")), qPrintable(s.hata()));
    QVERIFY2(s.Hesapla(), qPrintable(s.hata()));
    const QList<DışaTablo> tablolar = SınavTabloları(s.sınav, s.sonuç());
    aynıKitap(yol("9A.ods"), tablolar, adlarıOf(tablolar));
}

// süzgeç indexes DışaAktarımSüzgeci split at ";;", where 0 gives .xlsx, 1 .ods and 2 .csv. The
// chosen filter's suffix is added unless the typed name already ends in one of these. So ".A" in
// "Fizik 9.A" is no suffix, and a typed ".csv" wins over the .ods filter.
void ExportTest::saveDialogFilterPicksTheFormat_data()
{
    QTest::addColumn<int>("süzgeç");
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("dosya");
    QTest::newRow("xlsx") << 0 << "9A Fizik" << "9A Fizik.xlsx";
    QTest::newRow("ods") << 1 << "9A Fizik" << "9A Fizik.ods";
    QTest::newRow("csv") << 2 << "9A Fizik" << "9A Fizik.csv";
    QTest::newRow("a class name is no suffix") << 1 << "Fizik 9.A" << "Fizik 9.A.ods";
    QTest::newRow("a typed suffix stays") << 1 << "9A Fizik.csv" << "9A Fizik.csv";
}

void ExportTest::saveDialogFilterPicksTheFormat()
{
    QFETCH(int, süzgeç);
    QFETCH(QString, yazılan);
    QFETCH(QString, dosya);
    // The real save dialog: the teacher picks a filter, types a name and saves.
    QTimer öğretmen;
    öğretmen.setInterval(10);
    // saveFile returns only once the dialog closes, so a timer polling every 10 ms finds the
    // visible QFileDialog among the top-level widgets and drives it. The timer stops first so the
    // dialog is handled once. The filter is chosen before the name is typed, and accept is invoked
    // by name.
    connect(&öğretmen, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) {
                öğretmen.stop();
                d->selectNameFilter(DışaAktarımSüzgeci().split(";;").at(süzgeç));
                d->setDirectory(dir->path());
                child<QLineEdit>(d, "fileNameEdit")->setText(yazılan);
                QMetaObject::invokeMethod(d, "accept");
            }
    });
    öğretmen.start();
    QtPrompts gerçek;
    const std::optional<QString> seçilen =
        gerçek.saveFile("TABLOYA AKTAR", DışaAktarımSüzgeci(), "9A-Fizik Sonuçları");
    QVERIFY(seçilen);
    QCOMPARE(*seçilen, yol(dosya));
}

// QTEST_MAIN creates a full QApplication, which the windows and the real file dialog need.
QTEST_MAIN(ExportTest)
#include "test_export.moc"
