// Every file the program writes on a full disk: the write fails with a message, the old file
// stays byte for byte and nothing is left beside it. A file size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored) makes writes past it come back short, as a full disk does, without root.
#include "core/ExamFile.h"
#include "core/LineFile.h"
#include "core/SafeWrite.h"
#include "export/Export.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Files larger than `bytes` cannot be written while it lives.
class FileSizeLimit
{
public:
    // The current limit and SIGXFSZ handler are saved first so the destructor can put both back;
    // ok() is false when setrlimit refuses the new soft limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // With SIGXFSZ ignored, a write past the limit fails or comes back short instead of ending
        // the test process.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        // Only the soft limit changes and the hard limit stays, so the destructor may raise the
        // soft limit back to m_old.
        l.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
    bool m_ok = false;
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives a marker instead of empty bytes, so it does not match the
    // old content or an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// A writer under test: writes something well over the limit to `path`; false and a message
// when it could not.
using Writer = std::function<bool(const QString &path, QString *error)>;

// Each writer's output is made several times larger than this, e.g. 3 * 4096 = 12288 bytes for the
// raw helper.
constexpr rlim_t kLimit = 4096;

SınavDosyası büyükSınav()
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
    d.sınıf = "9A";
    d.ders = "Fizik";
    d.soruSayısı = "20";
    d.enFazlaPuan = "100";
    d.başarıSınırı = "50";
    // 200 students with 20 answers each keep the file far over kLimit; every seventh student gets
    // true in the last field.
    for (int i = 1; i <= 200; ++i)
        d.öğrenciler.append({QString::number(i), "9A", "ŞULE ÖZTÜRK", "A",
                             QStringList(20, QStringLiteral("C")), i % 7 == 0});
    return d;
}

QList<DışaTablo> büyükTablo()
{
    DışaTablo t{QStringLiteral("Puanlar"), {}, 1};
    t.satırlar << QList<QVariant>{QStringLiteral("NO"), QStringLiteral("AD"), QStringLiteral("PUAN")};
    // 2000 data rows after one header row keep each export format over the limit.
    for (int i = 1; i <= 2000; ++i)
        t.satırlar << QList<QVariant>{i, QStringLiteral("Öğrenci %1").arg(i), 8.625 + i};
    return {t};
}

ReportDocument rapor()
{
    ReportDocument doc;
    doc.caption = QStringLiteral("Deneme");
    // 30 pages of 40 text fields each make the PDF grow well past kLimit.
    for (int p = 0; p < 30; ++p) {
        ReportPage page;
        for (int i = 0; i < 40; ++i) {
            ReportItem item;
            item.section = QStringLiteral("Detail");
            item.control = QStringLiteral("fld%1").arg(i);
            // Fields step down 300 twips and are 280 twips high, so fields on one page do not
            // overlap.
            item.twips = QRect(900, 900 + i * 300, 9000, 280);
            item.text = QStringLiteral("Sayfa %1, satır %2: Çağrı Şentürk").arg(p).arg(i);
            item.kind = ReportItem::Kind::Field;
            item.font = QFont(QStringLiteral("Liberation Sans"), 10);
            page.items << item;
        }
        doc.pages << page;
    }
    return doc;
}

} // namespace

class SafeWriteTest : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void writesWholeFiles();
};

void SafeWriteTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer>("write");
    QTest::newRow("the write helper") << "veri.bin" << Writer([](const QString &p, QString *e) {
        const SafeWrite::Result r = SafeWrite::replace(p, QByteArray(3 * kLimit, 'x'));
        *e = r.reason;
        return r.ok;
    });
    QTest::newRow("text file") << "9A-Fizik.txt" << Writer([](const QString &p, QString *e) {
        const LineFile::WriteResult r =
            LineFile::write(p, QStringList(500, QStringLiteral("12345 9A ŞULE ÖZTÜRK A ABCDE")));
        *e = r.error;
        return r.ok;
    });
    QTest::newRow("exam file") << "9A-Fizik.pusula" << Writer([](const QString &p, QString *e) {
        return SınavDosyasıYaz(p, büyükSınav(), e);
    });
    // The three export rows differ only in the file name's suffix; all go through TablolarıYaz.
    for (const char *ek : {"xlsx", "ods", "csv"})
        QTest::newRow(qPrintable(QStringLiteral("export .%1").arg(ek)))
            << QStringLiteral("tablo.%1").arg(ek) << Writer([](const QString &p, QString *e) {
                   return TablolarıYaz(p, büyükTablo(), e);
               });
    QTest::newRow("PDF") << "rapor.pdf" << Writer([](const QString &p, QString *e) {
        return writeReportPdf(rapor(), p, e);
    });
}

void SafeWriteTest::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(Writer, write);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // Known old content, compared byte for byte after the failed write.
    const QByteArray old("eski dosya: iyi ve bütün");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    bool ok = true;
    QString error;
    {
        // The limit lives only for this block, so it is lifted before the checks and before the
        // second write below.
        FileSizeLimit limit(kLimit);
        QVERIFY(limit.ok());
        ok = write(path, &error);
    }
    QVERIFY2(!ok, "a write past the limit was reported as done");
    QVERIFY2(!error.isEmpty(), "the user is not told");
    // Byte-for-byte equality: a truncated or partly replaced file fails here.
    QCOMPARE(bytesOf(path), old);
    // No half file left beside it under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});

    // Without the limit the same writer replaces the file.
    QVERIFY2(write(path, &error), qPrintable(error));
    // The writer really produces more than kLimit bytes, so the failure above came from the limit.
    QVERIFY(bytesOf(path).size() > qsizetype(kLimit));
}

void SafeWriteTest::writesWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("veri.bin");
    QByteArray bytes;
    // 300000 bytes that cycle through all 256 byte values, since 7 is odd and char(i * 7) wraps
    // modulo 256.
    for (int i = 0; i < 300000; ++i)
        bytes += char(i * 7);
    const SafeWrite::Result r = SafeWrite::replace(path, bytes);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(bytesOf(path), bytes);
    // An empty payload still replaces the file, leaving it zero bytes long.
    QVERIFY(SafeWrite::replace(path, QByteArray()).ok);
    QCOMPARE(bytesOf(path), QByteArray());

    // A missing parent folder makes the write fail, with a reason that starts with the folder
    // message.
    const SafeWrite::Result missing = SafeWrite::replace(dir.filePath("yok/veri.bin"), bytes);
    QVERIFY(!missing.ok);
    QVERIFY2(missing.reason.startsWith("Klasör bulunamadı:"), qPrintable(missing.reason));
}

QTEST_MAIN(SafeWriteTest)
#include "test_safewrite.moc"
