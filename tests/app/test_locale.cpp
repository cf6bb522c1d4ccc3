// What the program writes does not depend on the machine's locale: the real program runs one
// class's analysis and one whole school under a Turkish, an English and the C locale, and every
// output (JSON, workbook, results files, the PDFs' text) is the same, Turkish, and readable.
#include "core/NumberText.h"
#include "import/Workbook.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <clocale>

namespace {

QString optik(const QString &ad)
{
    return QStringLiteral(PUSULA_TEST_DATA "/optik/") + ad;
}

const QStringList yereller{"tr_TR.UTF-8", "en_US.UTF-8", "C"};

struct Çalışma {
    int kod = -1;
    QByteArray çıktı, hata;
};

Çalışma çalıştır(const QString &yerel, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", yerel);
    env.insert("LC_ALL", yerel);
    env.remove("LANGUAGE");
    p.setProcessEnvironment(env);
    p.start(PUSULA_PROGRAM, args);
    if (!p.waitForFinished(240000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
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

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a PDF says, as a second program reads it.
QByteArray pdfMetni(const QString &yol)
{
    QProcess p;
    p.start("pdftotext", {"-layout", yol, "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// A part of a workbook, as a second program reads it.
QByteArray parça(const QString &kitap, const QString &ad)
{
    QProcess p;
    p.start("unzip", {"-p", kitap, ad});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

QStringList parçalar(const QString &kitap)
{
    QProcess p;
    p.start("unzip", {"-Z1", kitap});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool cSayısı(const QString &t)
{
    static const QRegularExpression sayı(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    return sayı.match(t).hasMatch();
}

// Every number of a worksheet's XML as a spreadsheet program wants it: a cell's value and the
// sizes (column widths, margins, row heights) with a dot, whatever the locale.
QStringList bozukSayılar(const QByteArray &xml)
{
    QStringList bozuk;
    QXmlStreamReader r(xml);
    QString hücreTürü;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString ad = r.name().toString();
        if (ad == "c")
            hücreTürü = r.attributes().value("t").toString();
        for (const QXmlStreamAttribute &a : r.attributes()) {
            const QString n = a.name().toString();
            if ((n == "width" || n == "left" || n == "right" || n == "top" || n == "bottom" ||
                 n == "header" || n == "footer" || n == "ht" || n == "defaultRowHeight") &&
                !cSayısı(a.value().toString()))
                bozuk << QStringLiteral("%1 %2=\"%3\"").arg(ad, n, a.value().toString());
        }
        if (ad == "v" && (hücreTürü.isEmpty() || hücreTürü == "n")) {
            const QString v = r.readElementText();
            if (!cSayısı(v))
                bozuk << QStringLiteral("<v>%1</v>").arg(v);
        }
    }
    if (r.hasError())
        bozuk << r.errorString();
    return bozuk;
}

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT
private slots:
    // Without the locales the runs below would all fall back to C and prove nothing.
    void initTestCase()
    {
        for (const char *yerel : {"tr_TR.UTF-8", "en_US.UTF-8"})
            QVERIFY2(std::setlocale(LC_ALL, yerel), "scripts/setup generates the locales the tests need");
        std::setlocale(LC_ALL, "");
    }
    void outputsAreTheSameUnderEveryLocale();
    void summaryLineIsTurkish();
};

void LocaleTest::outputsAreTheSameUnderEveryLocale()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The three classes' students of booklet A: every report, and few of them to draw.
    QFile tüm(optik("optik-uc-sinif.txt"));
    QVERIFY(tüm.open(QIODevice::ReadOnly));
    const QString girdi = dir.filePath("optik-a.txt");
    QFile a(girdi);
    QVERIFY(a.open(QIODevice::WriteOnly));
    while (!tüm.atEnd()) {
        const QByteArray satır = tüm.readLine();
        if (satır.mid(28, 1) == "A")
            a.write(satır);
    }
    a.close();
    for (const QString &yerel : yereller) {
        const QString kök = dir.filePath(yerel);
        const Çalışma analiz = çalıştır(
            yerel, {"analiz", "--optik", girdi, "--duzen", optik("TAy.ayr"),
                    "--sinif", "9A", "--anahtar", optik("cevap-anahtari-20.txt"), "--ders", "Fizik",
                    "--basari-siniri", "45,5", "--pdf", kök + "/analiz", "--json",
                    kök + "/analiz.json"});
        QVERIFY2(analiz.kod == 0, analiz.hata.constData());
        const Çalışma okul = çalıştır(
            yerel, {"okul", "--optik", girdi, "--duzen", optik("TAy.ayr"),
                    "--anahtar", optik("cevap-anahtari-20.txt"), "--ders", "Fizik", "--cikti",
                    kök + "/okul", "--json", kök + "/okul.json"});
        QVERIFY2(okul.kod == 0, okul.hata.constData());
    }

    const QString ilk = dir.filePath(yereller.first());
    const QStringList çıktılar = dosyalar(ilk);
    QVERIFY(çıktılar.contains("okul/Okul Özeti.xlsx"));
    QVERIFY(çıktılar.contains("analiz/9A-Fizik Test Analiz.pdf"));
    const QString bugün = QDate::currentDate().toString("dd.MM.yyyy");
    QVERIFY(bugün.contains(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}$")));
    for (const QString &yerel : yereller.mid(1)) {
        const QString kök = dir.filePath(yerel);
        QCOMPARE(dosyalar(kök), çıktılar);
        for (const QString &ad : çıktılar) {
            const QString a = ilk + "/" + ad, b = kök + "/" + ad;
            if (ad.endsWith(".pdf")) {
                const QByteArray metin = pdfMetni(a);
                QVERIFY2(!metin.isEmpty(), qPrintable(ad));
                QVERIFY2(metin == pdfMetni(b), qPrintable(yerel + ": " + ad));
                if (ad.endsWith("Test Analiz.pdf") || ad.endsWith("Okul Özeti.pdf"))
                    QVERIFY2(QString::fromUtf8(metin).contains(bugün), qPrintable(ad));
            } else if (ad.endsWith(".xlsx")) {
                for (const QString &p : parçalar(a))
                    if (p != "docProps/core.xml") // the time it was made
                        QVERIFY2(parça(a, p) == parça(b, p), qPrintable(yerel + ": " + ad + " " + p));
            } else {
                QVERIFY2(oku(a) == oku(b), qPrintable(yerel + ": " + ad));
            }
        }
    }

    // The workbook, as a spreadsheet program reads it: every number with a dot.
    const QString kitap = ilk + "/okul/Okul Özeti.xlsx";
    int sayfalar = 0;
    for (const QString &p : parçalar(kitap))
        if (p.startsWith("xl/worksheets/")) {
            ++sayfalar;
            const QStringList bozuk = bozukSayılar(parça(kitap, p));
            QVERIFY2(bozuk.isEmpty(), qPrintable(p + ": " + bozuk.join(", ")));
        }
    QCOMPARE(sayfalar, 2);

    // And as the program itself reads it back: each class's mean is the number the JSON says.
    QLocale::setDefault(QLocale::c());
    QString hata;
    const std::unique_ptr<Workbook> wb = openWorkbook(kitap, &hata);
    QVERIFY2(wb, qPrintable(hata));
    const QJsonObject json = QJsonDocument::fromJson(oku(ilk + "/okul.json")).object();
    const QJsonObject sınıflar = json["siniflar"].toObject();
    QCOMPARE(wb->cell(0, 1, 3), QString("ORTALAMA"));
    int satır = 2;
    for (const QString &sınıf : {QStringLiteral("9A"), QStringLiteral("9B"), QStringLiteral("10A")}) {
        QCOMPARE(wb->cell(0, satır, 1), sınıf);
        const double ortalama = sınıflar[sınıf].toObject()["istatistik"].toObject()["ortalama"].toDouble();
        QCOMPARE(wb->cell(0, satır, 3), NumberText::plain(ortalama, QLocale::c()));
        ++satır;
    }
}

void LocaleTest::summaryLineIsTurkish()
{
    // Without outputs the command prints its summary: a decimal comma under every locale.
    QByteArray ilk;
    for (const QString &yerel : yereller) {
        const Çalışma s = çalıştır(yerel, {"analiz", "--optik", optik("optik-uc-sinif.txt"), "--duzen",
                                           optik("TAy.ayr"), "--anahtar", optik("cevap-anahtari-20.txt")});
        QVERIFY2(s.kod == 0, s.hata.constData());
        QVERIFY2(QString::fromUtf8(s.çıktı).contains(QRegularExpression("Ortalama \\d+,\\d\\d,")),
                 s.çıktı.constData());
        if (ilk.isEmpty())
            ilk = s.çıktı;
        QCOMPARE(s.çıktı, ilk);
    }
}

QTEST_GUILESS_MAIN(LocaleTest)
#include "test_locale.moc"
