// A save killed half-way must never leave a mixed or missing file: this program runs itself as
// a child that writes a large class file over an old one, and kills it at different moments.
#include "core/LineFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

namespace {

// About 40 MB: long enough to be caught while it is written.
constexpr int kSatır = 400000;

QStringList yeniSatırlar()
{
    QStringList lines;
    lines.reserve(kSatır);
    const QString satır = QStringLiteral("\"%1*9A*Gökçe Çetin Şahinoğlu*A*ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDE*\"");
    for (int i = 0; i < kSatır; ++i)
        lines << satır.arg(i);
    return lines;
}

int kaydedenÇocuk(const char *path)
{
    const LineFile::WriteResult w = LineFile::write(QString::fromLocal8Bit(path), yeniSatırlar());
    std::printf("%s\n", w.ok ? "bitti" : "hata");
    std::fflush(stdout);
    // Stay alive so that the parent decides when this process ends.
    QThread::sleep(60);
    return 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<okunamadı>");
}

} // namespace

class TestSaveSafety : public QObject
{
    Q_OBJECT
private slots:
    void killedSaveLeavesOldOrNewWhole_data();
    void killedSaveLeavesOldOrNewWhole();
};

void TestSaveSafety::killedSaveLeavesOldOrNewWhole_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("mustBeNew");
    QTest::newRow("as the child starts") << "start" << false;
    QTest::newRow("as soon as the temporary file appears") << "temporary" << false;
    QTest::newRow("after 150 ms") << "150" << false;
    QTest::newRow("after 400 ms") << "400" << false;
    QTest::newRow("after the save returned") << "done" << true;
}

void TestSaveSafety::killedSaveLeavesOldOrNewWhole()
{
    QFETCH(QString, moment);
    QFETCH(bool, mustBeNew);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("9A-Fizik klasik.kls2"));
    const QByteArray old = LineFile::encode(QStringLiteral("\"1*85*101*9A*Ali Can*A*\"\r\n"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    const QByteArray yeni =
        LineFile::encode(yeniSatırlar().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kaydet"), path});
    QVERIFY(child.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    if (moment == "temporary") {
        // QSaveFile writes beside the file under a longer name first.
        while (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() < 2 &&
               clock.elapsed() < 30000 && child.state() == QProcess::Running)
            QThread::usleep(200);
    } else if (moment == "done") {
        QVERIFY(child.waitForReadyRead(120000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("bitti"));
    } else if (moment != "start") {
        QThread::msleep(moment.toULong());
    }
    child.kill();
    QVERIFY(child.waitForFinished(30000));

    const QByteArray now = bytesOf(path);
    QVERIFY2(now == old || now == yeni,
             qPrintable(QStringLiteral("a mixed file of %1 bytes").arg(now.size())));
    if (mustBeNew)
        QVERIFY(now == yeni);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--kaydet") == 0) {
        QCoreApplication app(argc, argv);
        return kaydedenÇocuk(argv[2]);
    }
    QCoreApplication app(argc, argv);
    TestSaveSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_savesafety.moc"
