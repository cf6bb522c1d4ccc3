// The exam file: its format read back field for field, refused whole when damaged or from a
// newer version, and both exam windows saved, closed and reopened as they were.
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/ExamFile.h"
#include "core/Sheet.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"
#include "core/StudentRow.h"
#include "app/AnaFrm.h"
#include "app/RecentExams.h"
#include "stats/ScoreChart.h"
#include "support/GuiFixture.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Joins a file name onto the test-data directory that the build passes in as PUSULA_TEST_DATA. The
// macro is pasted next to a string literal, so it must expand to one. ad is given relative to that
// directory, as in "optik/TAy.ayr".
QString veri(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/") + ad;
}

// A test exam with every header field filled, so a round trip can fail on any of them. Its student
// rows cover a partly answered sheet, a student marked absent, and a row left wholly empty.
SınavDosyası örnekTest()
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.okul = "Atatürk Anadolu Lisesi";
    d.öğretimYılı = "2026-2027";
    d.dönem = "1. Dönem";
    d.sınavAdı = "1. Ortak Sınav";
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.öğretmen = "AYŞE YILMAZ";
    d.soruSayısı = "3";
    d.enFazlaPuan = "62,5"; // a decimal number under the Turkish locale
    d.başarıSınırı = "45";
    d.grafik = "Daire";
    d.otomatikKayıt = true;
    // Four key rows, one holding a blank answer and one all blank, so blanks inside keys must
    // survive writing and reading.
    d.anahtarlar = {QStringList{"A", "B", ""}, QStringList{"C", "D", "E"}, QStringList{"", "", ""},
                    QStringList{"A", "A", "A"}};
    d.düzen.setValue(4, 17);
    d.öğrenciler = {{"12", "9A", "ŞULE ÖZTÜRK", "A", {"A", "", "C"}, false},
                    {"7", "9A", "İLHAN ÇAĞLAR", "B", {"", "", ""}, true},
                    {"", "", "", "", {"", "", ""}, false}};
    return d;
}

// A classic exam that leaves school, teacher, pass mark and the other header texts empty;
// readsBackFieldForField relies on its empty pass mark. Its first student's second score is
// written with a decimal comma.
SınavDosyası örnekKlasik()
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Klasik;
    d.sınıf = "10B";
    d.ders = "Tarih";
    d.soruSayısı = "2";
    d.enFazlaPuan = "100";
    d.puanDeğerleri = {"40", "60"};
    d.kazanımlar = {"Osmanlı kuruluşu", "Tanzimat"};
    d.öğrenciler = {{"3", "10B", "ÜMİT GÜNEŞ", "", {"35", "7,5"}, false},
                    {"4", "10B", "EDA KIRAÇ", "", {"", ""}, true}};
    return d;
}

// Writes the sample test exam, parses it back as JSON, lets the caller change it, and writes it
// again. Each refused case below then differs from a readable file by that one change, so its
// error can be pinned to it.
QByteArray testMetni(const std::function<void(QJsonObject &)> &değiştir)
{
    QJsonObject o = QJsonDocument::fromJson(SınavDosyasıMetni(örnekTest())).object();
    değiştir(o);
    return QJsonDocument(o).toJson();
}

// `b` shows what `a` showed; with `kırpılmış`, its texts without the blanks at their ends (an
// optical reader's padded fields come back from an exam file trimmed).
void aynıTablo(const Sheet &a, const Sheet &b, const char *ad, bool kırpılmış = false)
{
    // Sizes are compared before any cell, so the loop never reads past the smaller sheet. A
    // QVERIFY2 failure returns from this helper only; the caller carries on with the test already
    // marked failed.
    QVERIFY2(a.rows() == b.rows() && a.cols() == b.cols(), ad);
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c) {
            const QString yer = QStringLiteral("%1 (%2, %3)").arg(ad).arg(r).arg(c);
            // Only the first sheet's text is trimmed. With kırpılmış, "9A " before and "9A" after
            // match, but padding left in the second sheet still fails.
            const QString beklenen = kırpılmış ? a.text(r, c).trimmed() : a.text(r, c);
            QVERIFY2(beklenen == b.text(r, c),
                     qPrintable(yer + ": " + a.text(r, c) + " | " + b.text(r, c)));
            // Colours and check marks are compared exactly, trimmed or not.
            QVERIFY2(a.background(r, c) == b.background(r, c), qPrintable(yer + " background"));
            QVERIFY2(a.foreground(r, c) == b.foreground(r, c), qPrintable(yer + " text colour"));
            QVERIFY2(a.isChecked(r, c) == b.isChecked(r, c), qPrintable(yer + " mark"));
        }
}

// An exam as a file gives it back: its texts without blanks at their ends.
SınavDosyası kırpılmış(SınavDosyası d)
{
    // Only header texts and the kazanımlar are trimmed; number fields and answer keys stay as
    // given, so they are still compared exactly.
    for (QString *t : {&d.okul, &d.öğretimYılı, &d.dönem, &d.sınavAdı, &d.sınıf, &d.ders, &d.öğretmen})
        *t = t->trimmed();
    for (QString &k : d.kazanımlar)
        k = k.trimmed();
    // Of each student only number, class, name and group are trimmed; answers and the absent mark
    // are compared as they stand.
    for (SınavDosyası::Öğrenci &ö : d.öğrenciler)
        for (QString *t : {&ö.no, &ö.sınıf, &ö.ad, &ö.grup})
            *t = t->trimmed();
    return d;
}

// Everything a teacher sees of an exam window, to compare before and after.
struct Görünüm {
    // Keyed by object name, so of two widgets sharing a name only the last one read is kept.
    QMap<QString, QString> alanlar;
    QString grafik, açıklama;
    bool otomatik = false;
    QList<DağılımSütunu> dağılım;
};

Görünüm görünüm(QWidget *w)
{
    Görünüm g;
    // Unnamed line edits are skipped, since they cannot be matched between two windows.
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            g.alanlar.insert(e->objectName(), e->text());
    // Only labels whose names start with "Label" count, such as Label16, whose difficulty text
    // testWindowReopensAsItWasLeft also checks against the engine.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->objectName().startsWith("Label"))
            g.alanlar.insert(l->objectName(), l->text());
    g.grafik = child<QComboBox>(w, "ComboGrafik")->currentText();
    g.açıklama = child<QPlainTextEdit>(w, "TxtAciklama")->toPlainText();
    g.otomatik = child<QCheckBox>(w, "CBotoKayıt")->isChecked();
    // The chart's bars are taken as data, so the distribution is compared without drawing.
    g.dağılım = child<ScoreChart>(w, "MSChart1")->data();
    return g;
}

void aynıGörünüm(const Görünüm &a, const Görünüm &b)
{
    // Walks a's fields only, so a field that b has and a lacks is never checked. QMap::value gives
    // an empty string for a missing key, so an empty field in a also matches its absence in b.
    for (auto it = a.alanlar.begin(); it != a.alanlar.end(); ++it)
        QVERIFY2(b.alanlar.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " + it.value() + " | " + b.alanlar.value(it.key())));
    QCOMPARE(b.grafik, a.grafik);
    QCOMPARE(b.açıklama, a.açıklama);
    QCOMPARE(b.otomatik, a.otomatik);
    QCOMPARE(b.dağılım, a.dağılım);
}
} // namespace

// Through GuiFixture each test gets a fresh GUI in init, torn down in cleanup. The tests set
// script's queued files and answers before each click that opens a dialog, and its log holds the
// message boxes shown.
class ExamFileTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    // Standard locations point to test folders, so anything saved under them goes there rather
    // than to the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { startGui(); }
    void cleanup()
    {
        // Runs after every test, pass or fail, so a settings path given by one test is replaced
        // before the next one starts.
        setAyarYoluForTests(QString());
        stopGui();
    }
    void readsBackFieldForField_data();
    void readsBackFieldForField();
    void numbersAreNumbersForOtherPrograms();
    void writtenByHandIsRead_data();
    void writtenByHandIsRead();
    void refusesWhatItCannotReadWhole_data();
    void refusesWhatItCannotReadWhole();
    void textsAreWrittenWithoutPadding();
    void holdsNoMoreThanItsLimits();
    void testWindowReopensAsItWasLeft();
    void classicWindowReopensAsItWasLeft();
    void badFileLeavesTheWindowAlone_data();
    void badFileLeavesTheWindowAlone();
    void autoSaveWritesTheExamFileLastOpened();
    void recentExamsLeaveOutMissingFiles();
    void mainMenuReopensARecentExam();
};

void ExamFileTest::readsBackFieldForField_data()
{
    QTest::addColumn<int>("tür");
    // The row value picks the sample: 0 for örnekTest, 1 for örnekKlasik.
    QTest::newRow("test") << 0;
    QTest::newRow("klasik") << 1;
}

void ExamFileTest::readsBackFieldForField()
{
    QFETCH(int, tür);
    const SınavDosyası d = tür == 0 ? örnekTest() : örnekKlasik();
    QString hata;
    // Decoded straight from the bytes SınavDosyasıMetni writes, with no file in between.
    const std::optional<SınavDosyası> geri = SınavDosyasıÇöz(SınavDosyasıMetni(d), &hata);
    QVERIFY2(geri, qPrintable(hata));
    // A pass mark left empty comes back as a new exam's.
    SınavDosyası beklenen = d;
    // Only the classic sample has an empty pass mark; the test sample's "45" is expected back
    // unchanged.
    if (beklenen.başarıSınırı.isEmpty())
        beklenen.başarıSınırı = "50";
    // SınavDosyası's own comparison is used, so any field it compares that is lost in the round
    // trip fails here.
    QVERIFY(*geri == beklenen);
    // And through a file, written atomically.
    QTemporaryDir dir;
    const QString yol = dir.filePath("sınav.pusula");
    // The same expected exam must come back through a real file as from the in-memory text.
    QVERIFY(SınavDosyasıYaz(yol, d, &hata));
    const std::optional<SınavDosyası> dosyadan = SınavDosyasıOku(yol, &hata);
    QVERIFY2(dosyadan, qPrintable(hata));
    QVERIFY(*dosyadan == beklenen);
}

void ExamFileTest::numbersAreNumbersForOtherPrograms()
{
    // JSON keys are written in plain ASCII, such as "ogretmen" and "sinav", while values keep
    // their Turkish letters, as the teacher's name shows.
    const QJsonObject o = QJsonDocument::fromJson(SınavDosyasıMetni(örnekTest())).object();
    QCOMPARE(o.value("bicim").toString(), QString("pusula-sinav"));
    QCOMPARE(o.value("surum").toInt(), 1);
    QCOMPARE(o.value("tur").toString(), QString("test"));
    const QJsonObject sınav = o.value("sinav").toObject();
    // The Turkish "62,5" is stored as the JSON number 62.5, not as text, so other programs read a
    // number.
    QVERIFY(sınav.value("enFazlaPuan").isDouble());
    QCOMPARE(sınav.value("enFazlaPuan").toDouble(), 62.5);
    QCOMPARE(sınav.value("ogretmen").toString(), QString("AYŞE YILMAZ"));
    // The same file opened under another locale gives the number in that locale's form.
    const QByteArray türkçe = SınavDosyasıMetni(örnekTest());
    // The default locale is English only for this one decode. It is set back to Turkish before any
    // check, so a failing check cannot leave English in force for the tests after it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::optional<SınavDosyası> d = SınavDosyasıÇöz(türkçe, nullptr);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QVERIFY(d);
    // The same number now comes out as "62.5": its text form follows the locale in force when the
    // file is read, not the one it was written in.
    QCOMPARE(d->enFazlaPuan, QString("62.5"));
}

void ExamFileTest::writtenByHandIsRead_data()
{
    // Files as another program would write them: compact, keys left out, numbers as text.
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<int>("tür");
    QTest::addColumn<QString>("başarıSınırı");
    QTest::addColumn<QString>("ikinciCevap");
    // Each row gives the expected pass mark and the first student's second answer: blank in the
    // test file, the comma decimal "7,5" in the classic one. In both files the first student sat
    // the exam and the second did not.
    QTest::newRow("test") << "exam/test-9a-girmedi.pusula" << 0 << "45" << "";
    QTest::newRow("klasik") << "exam/klasik-10b.pusula" << 1 << "50,5" << "7,5";
}

void ExamFileTest::writtenByHandIsRead()
{
    QFETCH(QString, dosya);
    QFETCH(int, tür);
    QFETCH(QString, başarıSınırı);
    QFETCH(QString, ikinciCevap);
    QString hata;
    const std::optional<SınavDosyası> d = SınavDosyasıOku(veri(dosya), &hata);
    QVERIFY2(d, qPrintable(hata));
    QCOMPARE(int(d->tür), tür);
    QCOMPARE(d->başarıSınırı, başarıSınırı);
    // at() needs each file to hold at least two students, the first with at least two answers.
    QCOMPARE(d->öğrenciler.at(0).cevaplar.at(1), ikinciCevap);
    QVERIFY(!d->öğrenciler.at(0).girmedi);
    QVERIFY(d->öğrenciler.at(1).girmedi);
}

// Each row is a damaged text and a fragment its error must contain; matching by contains lets the
// full message carry more wording.
void ExamFileTest::refusesWhatItCannotReadWhole_data()
{
    QTest::addColumn<QByteArray>("metin");
    QTest::addColumn<QString>("mesaj");
    // Cut off mid-object, so the JSON parse itself fails.
    QTest::newRow("not JSON") << QByteArray("{\"bicim\": \"pusula-sinav\", ") << "bozuk";
    // Valid JSON, but an array where the file must be an object.
    QTest::newRow("a list") << QByteArray("[1, 2]") << "sınav dosyası değil";
    QTest::newRow("another format")
        << testMetni([](QJsonObject &o) { o["bicim"] = "baska"; }) << "sınav dosyası değil";
    // Any version above SınavDosyası::kSürüm is refused as a whole.
    QTest::newRow("newer version")
        << testMetni([](QJsonObject &o) { o["surum"] = SınavDosyası::kSürüm + 1; })
        << "daha yeni bir sürümüyle";
    // A missing version gets its own message, apart from a newer one.
    QTest::newRow("no version")
        << testMetni([](QJsonObject &o) { o.remove("surum"); }) << "sürümü okunamadı";
    // A kind other than "test" or "klasik", the two the samples write.
    QTest::newRow("no kind") << testMetni([](QJsonObject &o) { o["tur"] = "sözlü"; }) << "türü";
    QTest::newRow("no header") << testMetni([](QJsonObject &o) { o.remove("sinav"); })
                               << "sınav bilgileri";
    // A string where the answer list belongs is refused, not split into letters.
    QTest::newRow("answers not a list") << testMetni([](QJsonObject &o) {
        QJsonArray ö = o["ogrenciler"].toArray();
        QJsonObject s = ö[0].toObject();
        s["cevaplar"] = "ABC";
        ö[0] = s;
        o["ogrenciler"] = ö;
    }) << "cevaplar";
    // The absent mark must be a JSON boolean; the word "evet" inside a string is refused.
    QTest::newRow("mark not yes or no") << testMetni([](QJsonObject &o) {
        QJsonArray ö = o["ogrenciler"].toArray();
        QJsonObject s = ö[1].toObject();
        s["girmedi"] = "evet";
        ö[1] = s;
        o["ogrenciler"] = ö;
    }) << "girmedi";
    // 5000 is over the 1000-question limit. The message writes both counts with the Turkish
    // thousands dot, as 1.000 and 5.000.
    QTest::newRow("too many questions") << testMetni([](QJsonObject &o) {
        QJsonObject s = o["sinav"].toObject();
        s["soruSayisi"] = 5000;
        o["sinav"] = s;
    }) << "en fazla 1.000 soru olabilir; bu dosyada 5.000 soru var.";
    // A layout array of three numbers is refused.
    QTest::newRow("layout cut short") << testMetni([](QJsonObject &o) {
        o["optikDuzen"] = QJsonArray{1, 5, 6};
    }) << "optik düzen";
    // A number where the school name's text belongs is refused, not turned into "5".
    QTest::newRow("name a number") << testMetni([](QJsonObject &o) {
        QJsonObject s = o["sinav"].toObject();
        s["okul"] = 5;
        o["sinav"] = s;
    }) << "okul";
}

void ExamFileTest::refusesWhatItCannotReadWhole()
{
    QFETCH(QByteArray, metin);
    QFETCH(QString, mesaj);
    QString hata;
    // A refused text gives no exam at all and fills hata.
    QVERIFY(!SınavDosyasıÇöz(metin, &hata));
    QVERIFY2(hata.contains(mesaj), qPrintable(hata));
}

void ExamFileTest::textsAreWrittenWithoutPadding()
{
    // An optical reader's fields come padded; the file holds the texts alone, one student a line.
    SınavDosyası d = örnekTest();
    d.okul = "Atatürk Anadolu Lisesi  ";
    d.öğrenciler[0].sınıf = "9A ";
    d.öğrenciler[0].ad = "ŞULE ÖZTÜRK         ";
    d.öğrenciler[0].no = " 12";
    // Padding is cut when writing: " 12" becomes "12", and the name loses its trailing blanks.
    const QByteArray metin = SınavDosyasıMetni(d);
    const QJsonObject o = QJsonDocument::fromJson(metin).object();
    QCOMPARE(o["sinav"].toObject()["okul"].toString(), QString("Atatürk Anadolu Lisesi"));
    const QJsonObject ilk = o["ogrenciler"].toArray()[0].toObject();
    QCOMPARE(ilk["sinif"].toString(), QString("9A"));
    QCOMPARE(ilk["ad"].toString(), QString("ŞULE ÖZTÜRK"));
    QCOMPARE(ilk["no"].toString(), QString("12"));
    // Pins the layout: each student sits on its own line, indented eight spaces, as a compact
    // object beginning with its name key.
    QVERIFY(metin.contains("\n        {\"ad\":\"ŞULE ÖZTÜRK\","));
    // Decoding the written text gives the trimmed name back.
    QCOMPARE(SınavDosyasıÇöz(metin, nullptr)->öğrenciler[0].ad, QString("ŞULE ÖZTÜRK"));

    // A file written before, with the padding in it, still opens, its texts trimmed.
    QJsonObject eski = o;
    // Puts the padding back into the JSON, as a file written before trimming held it, to check
    // that the reader trims as well.
    QJsonArray öğrenciler = eski["ogrenciler"].toArray();
    QJsonObject padli = öğrenciler[0].toObject();
    padli["sinif"] = "9A ";
    padli["ad"] = "ŞULE ÖZTÜRK         ";
    öğrenciler[0] = padli;
    eski["ogrenciler"] = öğrenciler;
    QString hata;
    const std::optional<SınavDosyası> okunan = SınavDosyasıÇöz(QJsonDocument(eski).toJson(), &hata);
    QVERIFY2(okunan, qPrintable(hata));
    QCOMPARE(okunan->öğrenciler[0].sınıf, QString("9A"));
    QCOMPARE(okunan->öğrenciler[0].ad, QString("ŞULE ÖZTÜRK"));
}

void ExamFileTest::holdsNoMoreThanItsLimits()
{
    // Far more students than a school has are refused, the limit named; the names hold what
    // could be taken for the list's own commas and brackets.
    auto dosya = [](int öğrenci) {
        // Built by hand rather than by the writer, so the student count is not held to what the
        // program would produce. The class text holds brackets, and each name holds a comma,
        // brackets, braces, an escaped quote and an escaped backslash, so a reader that split on
        // punctuation would miscount.
        QByteArray b = "{\"bicim\":\"pusula-sinav\",\"surum\":1,\"tur\":\"test\",\"sinav\":{\"sinif\":\"[9A]\"},"
                       "\"ogrenciler\": [\n";
        // A comma and newline go before every student but the first, so dosya(0) gives an empty
        // list. After C++ and JSON escaping, each name holds a single quote and a single
        // backslash, as the check on the last name expects. The null answer in each list must be
        // accepted.
        for (int i = 0; i < öğrenci; ++i)
            b += (i ? ",\n{\"no\":\"" : "{\"no\":\"") + QByteArray::number(i + 1) +
                 "\",\"ad\":\"A, [B] {C} \\\"D\\\\\",\"cevaplar\":[\"A\",null]}";
        return b + "]}";
    };
    QString hata;
    // One student over the limit is refused. The message names both counts with thousands dots:
    // 200.000 allowed, 200.001 found.
    QVERIFY(!SınavDosyasıÇöz(dosya(kSınavDosyasıEnFazlaÖğrenci + 1), &hata));
    QCOMPARE(hata, QString("Bir sınav dosyasında en fazla 200.000 öğrenci olabilir; bu dosyada "
                           "200.001 öğrenci var."));
    const std::optional<SınavDosyası> okul = SınavDosyasıÇöz(dosya(kSınavDosyasıEnFazlaÖğrenci), &hata);
    QVERIFY2(okul, qPrintable(hata));
    QCOMPARE(okul->öğrenciler.size(), kSınavDosyasıEnFazlaÖğrenci);
    QCOMPARE(okul->öğrenciler.last().ad, QString("A, [B] {C} \"D\\"));
    // An empty student list is still a readable file.
    QVERIFY(SınavDosyasıÇöz(dosya(0), &hata));
    // As the program writes it (a line a student), a file of the most students with 40
    // questions each stays under the size an exam file may have (64 MB).
    SınavDosyası d = örnekTest();
    d.öğrenciler.clear();
    // A thousand students with 40 answers each and long names, to measure the bytes each student
    // takes as the program writes them.
    for (int i = 0; i < 1000; ++i)
        d.öğrenciler.append({QString::number(10000 + i), "12F", "ABDULKADİR KARAMUSTAFAOĞLU", "D",
                             QStringList(40, "C"), false});
    // An integer average over 1000 students, with the header's share included, so it errs on the
    // large side.
    const qint64 öğrenciBaşına = SınavDosyasıMetni(d).size() / 1000;
    // 64 MB is 67,108,864 bytes; shared among 200,000 students that leaves at most 335 bytes for
    // each student's line.
    QVERIFY2(öğrenciBaşına * kSınavDosyasıEnFazlaÖğrenci < 64LL * 1024 * 1024,
             qPrintable(QString::number(öğrenciBaşına)));
}

void ExamFileTest::testWindowReopensAsItWasLeft()
{
    QTemporaryDir dir;
    // The first window takes its optical layout from this settings file. The second window opens
    // after the path is replaced, so it must take the layout from the exam file.
    setAyarYoluForTests(veri("optik/TAy.ayr"));
    auto *önce = new TestFrm;
    // Closing must not delete the window: it is compared after close and deleted by hand at the
    // end.
    önce->setAttribute(Qt::WA_DeleteOnClose, false);
    önce->show();
    const std::pair<const char *, QString> alanlar[] = {
        {"TxtOkulAdı", "Atatürk Anadolu Lisesi"}, {"TxtOgretimYili", "2026-2027"},
        {"TxtDönem", "1. Dönem"}, {"TxtSinavAdi", "1. Ortak Sınav"}, {"CBoxSinif", "9A"},
        {"CBoxDers", "Fizik"}, {"TxtÖgretmen", "AYŞE YILMAZ"}, {"TxtEFpuan", "100"},
        {"TxtBSiniri", "45"}};
    // Each header field is typed into the line edit with that object name; CBoxSinif and CBoxDers
    // are reached as QLineEdit too.
    for (const auto &[ad, metin] : alanlar)
        child<QLineEdit>(önce, ad)->setText(metin);
    // Each file is queued before the click whose dialog takes it, in the order the clicks happen.
    script->queueFile(veri("optik/cevap-anahtari-20.txt"));
    click(önce, "BtnCevapAnahtarıAl");
    script->queueFile(veri("optik/optik-uc-sinif.txt"));
    click(önce, "BtnÖgrenciCevapAl");
    // Marks the student on sheet row 2 as absent; the reopened sheet is checked for that mark.
    önce->GirmediDeğiştir(2);
    // This chart index is the one the engine later reads back as GrafikStili::Pie.
    child<QComboBox>(önce, "ComboGrafik")->setCurrentIndex(1);
    önce->AçıklamaEkle();
    const QString yol = dir.filePath("9A-Fizik.pusula");
    script->queueFile(yol);
    click(önce, "BtnSınavıKaydet");
    QVERIFY(QFile::exists(yol));
    // The view and the exam data are taken after saving and before closing, as what the reopened
    // window must match.
    const Görünüm a = görünüm(önce);
    const SınavDosyası kayıt = önce->sınavDosyası();
    QVERIFY(önce->close()); // saved: nothing to ask
    QCOMPARE(script->unexpected(), 0);

    // The settings file's layout differs: the exam's own comes back.
    setAyarYoluForTests(QString());
    auto *sonra = new TestFrm;
    sonra->setAttribute(Qt::WA_DeleteOnClose, false);
    sonra->show();
    script->queueFile(yol);
    click(sonra, "BtnSınavıAç");
    QCOMPARE(script->unexpected(), 0);
    // The file holds trimmed texts, while the first window may still show the reader's padding, so
    // the saved exam is trimmed before comparing.
    QVERIFY(sonra->sınavDosyası() == kırpılmış(kayıt));
    // The layouts match although the settings file was replaced, so the second window took its
    // layout from the exam file.
    QCOMPARE(sonra->Düzen, önce->Düzen);
    // Sheet texts are compared trimmed because of that padding.
    for (const char *ad : {"GridCevaplar", "GridCevapAnahtari", "Gridistatistik", "GridPuanlar"})
        aynıTablo(*child<Sheet>(önce, ad), *child<Sheet>(sonra, ad), ad, true);
    aynıGörünüm(a, görünüm(sonra));
    QVERIFY(StudentRows::Girmedi(*child<Sheet>(sonra, "GridCevaplar"), 2, 5));

    // The engine reads the same file to the same numbers, without a window.
    TestSınavı e;
    QString hata;
    QVERIFY2(e.SınavDosyasınıOku(yol, &hata), qPrintable(hata));
    e.Hesapla();
    QCOMPARE(e.sınav.başlık.okul, QString("Atatürk Anadolu Lisesi"));
    QCOMPARE(e.sınav.grafik, GrafikStili::Pie);
    const Sheet &pencere = *child<Sheet>(sonra, "Gridistatistik");
    const İstatistikHücreleri tablo = İstatistikTablosu(e.sonuç().istatistik);
    // Every statistics cell the window shows must equal the engine's table as built by
    // İstatistikTablosu.
    for (int r = 0; r < pencere.rows(); ++r)
        for (int c = 0; c < pencere.cols(); ++c)
            QCOMPARE(tablo[size_t(r)][size_t(c)], pencere.text(r, c));
    QCOMPARE(e.sonuç().dağılım, child<ScoreChart>(sonra, "MSChart1")->data());
    QCOMPARE(e.sonuç().istatistik.zorluk, child<QLabel>(sonra, "Label16")->text());
    const Sheet &cevaplar = *child<Sheet>(sonra, "GridCevaplar");
    // Sheet row 0 is a header, so student i sits on row i + 1. Column 4 shows the score, left
    // empty for a student who does not count.
    for (int r = 1; r < cevaplar.rows(); ++r)
        QCOMPARE(e.sonuç().öğrenciler[size_t(r - 1)].sayılır
                     ? PuanMetni(e.sonuç().öğrenciler[size_t(r - 1)].puan)
                     : QString(),
                 cevaplar.text(r, 4));
    // A path with no file makes the read fail.
    QVERIFY(!e.SınavDosyasınıOku(dir.filePath("yok.pusula"), &hata));
    delete önce;
    delete sonra;
}

void ExamFileTest::classicWindowReopensAsItWasLeft()
{
    QTemporaryDir dir;
    // No settings path is set here, unlike in the test window's case.
    auto *önce = new KlasikFrm;
    önce->setAttribute(Qt::WA_DeleteOnClose, false);
    önce->show();
    // Score values are loaded first, then the students' answers, each file queued for its own
    // button's dialog.
    script->queueFile(veri("classic/fizik-9a-puan-degerleri.kls1"));
    click(önce, "BtnAçPuanDegerleri");
    script->queueFile(veri("classic/fizik-9a-klasik.kls2"));
    click(önce, "BtnÖgrCevapAç");
    child<QLineEdit>(önce, "TxtBSiniri")->setText("50");
    // Sheet row 1 holds the first student, whom the engine must then not count.
    önce->GirmediDeğiştir(1);
    child<QComboBox>(önce, "ComboGrafik")->setCurrentIndex(2);
    const QString yol = dir.filePath("9A-Fizik klasik.pusula");
    script->queueFile(yol);
    click(önce, "BtnSınavıKaydet");
    const Görünüm a = görünüm(önce);
    const SınavDosyası kayıt = önce->sınavDosyası();
    QVERIFY(önce->close());
    QCOMPARE(script->unexpected(), 0);

    auto *sonra = new KlasikFrm;
    sonra->setAttribute(Qt::WA_DeleteOnClose, false);
    sonra->show();
    script->queueFile(yol);
    click(sonra, "BtnSınavıAç");
    QCOMPARE(script->unexpected(), 0);
    // Compared untrimmed, and the sheets too, so this window must show exactly what the file
    // holds.
    QVERIFY(sonra->sınavDosyası() == kayıt);
    for (const char *ad : {"GridCevaplar", "GridKazanımlar", "Gridistatistik", "GridPuanlar"})
        aynıTablo(*child<Sheet>(önce, ad), *child<Sheet>(sonra, ad), ad);
    aynıGörünüm(a, görünüm(sonra));

    // The engine reads the same file to the same numbers.
    KlasikSınavı e;
    // KlasikSınavı reports failure through hata() rather than an out-parameter, and its Hesapla
    // can fail as well.
    QVERIFY2(e.SınavDosyasınıOku(yol), qPrintable(e.hata()));
    QVERIFY2(e.Hesapla(), qPrintable(e.hata()));
    const Sheet &pencere = *child<Sheet>(sonra, "Gridistatistik");
    const İstatistikHücreleri tablo = İstatistikTablosu(e.sonuç().istatistik);
    for (int r = 0; r < pencere.rows(); ++r)
        for (int c = 0; c < pencere.cols(); ++c)
            QCOMPARE(tablo[size_t(r)][size_t(c)], pencere.text(r, c));
    QCOMPARE(e.sonuç().dağılım, child<ScoreChart>(sonra, "MSChart1")->data());
    // The explanation text the engine writes must equal the one the window shows.
    QCOMPARE(e.sonuç().açıklama, sonra->açıklama());
    QVERIFY(!e.sonuç().öğrenciler.at(0).sayılır); // marked "Girmedi"
    QVERIFY(!e.SınavDosyasınıOku(dir.filePath("yok.pusula")));
    delete önce;
    delete sonra;
}

void ExamFileTest::badFileLeavesTheWindowAlone_data()
{
    QTest::addColumn<QByteArray>("metin");
    QTest::addColumn<QString>("mesaj");
    // The first 300 bytes of a valid file, so the JSON ends early.
    QTest::newRow("damaged") << SınavDosyasıMetni(örnekTest()).left(300) << "bozuk";
    QTest::newRow("newer version")
        << testMetni([](QJsonObject &o) { o["surum"] = 7; }) << "daha yeni bir sürümüyle";
    // A readable classic exam opened in the test window, refused with its own message.
    QTest::newRow("a classic exam")
        << SınavDosyasıMetni(örnekKlasik()) << "klasik sınav dosyası";
}

void ExamFileTest::badFileLeavesTheWindowAlone()
{
    QFETCH(QByteArray, metin);
    QFETCH(QString, mesaj);
    QTemporaryDir dir;
    const QString yol = dir.filePath("bozuk.pusula");
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(metin);
    f.close();
    auto *w = new TestFrm;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    // Header fields are filled so that a failed open has something it could overwrite.
    child<QLineEdit>(w, "CBoxSinif")->setText("11C");
    child<QLineEdit>(w, "TxtSoruSayisi")->setText("5");
    const SınavDosyası önce = w->sınavDosyası();
    script->queueFile(yol);
    click(w, "BtnSınavıAç");
    // The window's exam is exactly as it was before the failed open.
    QVERIFY(w->sınavDosyası() == önce);
    QVERIFY(!script->log().isEmpty());
    // The last message box shown is an error naming the cause.
    QCOMPARE(script->log().last().icon, Icon::Error);
    QVERIFY2(script->log().last().text.contains(mesaj), qPrintable(script->log().last().text));
    delete w;
}

void ExamFileTest::autoSaveWritesTheExamFileLastOpened()
{
    QTemporaryDir dir;
    const QString yol = dir.filePath("otomatik.pusula");
    // The sample has automatic saving on, so opening the file must tick the box.
    QVERIFY(SınavDosyasıYaz(yol, örnekTest(), nullptr));
    auto *w = new TestFrm;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    script->queueFile(yol);
    click(w, "BtnSınavıAç");
    QVERIFY(child<QCheckBox>(w, "CBotoKayıt")->isChecked());
    // A typed answer is in the exam file as soon as the cell is left, with no dialog.
    Sheet *s = child<Sheet>(w, "GridCevaplar");
    // Row 1 is the first student, and column 10 is read back as their second answer, cevaplar[1];
    // answers therefore start at column 9.
    s->setCurrent(1, 10);
    s->setText(1, 10, "D");
    // Moving to the next cell is what triggers the save, and no unqueued dialog may come up.
    s->setCurrent(1, 11);
    QCOMPARE(script->unexpected(), 0);
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, nullptr);
    QVERIFY(d);
    QCOMPARE(d->öğrenciler[0].cevaplar[1], QString("D"));
    // The rest of the file survives the save: the second student is still marked absent.
    QVERIFY(d->öğrenciler[1].girmedi);

    // A table emptied for another class is never auto-saved over the exam file.
    script->queueAnswer(Answer::Yes);
    script->queueFile(std::nullopt); // the results file the auto-save then asks for
    click(w, "BtnYeni");
    QCOMPARE(script->unexpected(), 0);
    const std::optional<SınavDosyası> sonra = SınavDosyasıOku(yol, nullptr);
    QVERIFY(sonra);
    // The emptied table was not written, so the file keeps as many students as before.
    QCOMPARE(sonra->öğrenciler.size(), d->öğrenciler.size());
    delete w;
}

void ExamFileTest::recentExamsLeaveOutMissingFiles()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pusula"), b = dir.filePath("b.pusula");
    QVERIFY(SınavDosyasıYaz(a, örnekTest(), nullptr));
    QVERIFY(SınavDosyasıYaz(b, örnekKlasik(), nullptr));
    // Added oldest first; the list gives the newest first, so b comes before a.
    RecentExams::ekle(a, "9A", "Fizik");
    RecentExams::ekle(b, "10B", "Tarih");
    // A path whose file was never written, which liste must leave out.
    RecentExams::ekle(dir.filePath("silinen.pusula"), "9B", "Kimya");
    const QList<RecentExams::Kayıt> l = RecentExams::liste();
    // At least two rather than exactly two, so only the top two places and the missing file's
    // absence are pinned.
    QVERIFY(l.size() >= 2);
    QCOMPARE(l[0].yol, b);
    QCOMPARE(l[1].yol, a);
    // The menu text is the file name followed by class and subject in brackets.
    QCOMPARE(RecentExams::menüMetni(l[0]), QString("b.pusula (10B · Tarih)"));
    for (const RecentExams::Kayıt &k : l)
        QVERIFY(!k.yol.endsWith("silinen.pusula"));
}

void ExamFileTest::mainMenuReopensARecentExam()
{
    QTemporaryDir dir;
    const QString yol = dir.filePath("9A-Fizik.pusula");
    QVERIFY(SınavDosyasıYaz(yol, örnekTest(), nullptr));
    // The missing file is added first, so the real one is newest and heads the menu.
    RecentExams::ekle(dir.filePath("gitti.pusula"), "9B", "Kimya");
    RecentExams::ekle(yol, "9A", "Fizik");
    {
        AnaFrm ana;
        ana.show();
        QMenu *liste = child<QPushButton>(&ana, "BtnSonSınavlar")->menu();
        QVERIFY(liste);
        // Emitting aboutToShow fills the menu, as opening it would.
        emit liste->aboutToShow();
        const QList<QAction *> eylemler = liste->actions();
        QVERIFY(!eylemler.isEmpty());
        QCOMPARE(eylemler.first()->text(), QString("9A-Fizik.pusula (9A · Fizik)"));
        for (QAction *a : eylemler)
            QVERIFY(!a->text().contains("gitti"));
        // Triggering the first entry opens a TestFrm holding that exam.
        eylemler.first()->trigger();
        auto *w = shownWindow<TestFrm>("TestFrm");
        QVERIFY(w);
        QCOMPARE(child<QLineEdit>(w, "CBoxSinif")->text(), QString("9A"));
        // The sample has no padding, so it comes back equal without trimming.
        QVERIFY(w->sınavDosyası() == örnekTest());
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
    Windows::setMainMenu(menu);
    QCOMPARE(script->unexpected(), 0);
}

// Unlike the appless form, QTEST_MAIN creates the application object that the windows need.
QTEST_MAIN(ExamFileTest)
#include "test_examfile.moc"
