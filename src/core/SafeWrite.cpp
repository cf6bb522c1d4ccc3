/*
 * Writes a file whole or not at all through QSaveFile. The producer hands bytes to a sink that
 * retries partial writes and tallies expected against written counts. A producer failure, a
 * shortfall or a device error cancels the save and keeps the old file; only a clean run commits.
 * folderProblem turns an open failure into a Turkish reason about the target's folder.
 */
#include "core/SafeWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeWrite {

QString folderProblem(const QString &path, const QString &systemReason)
{
    const QFileInfo info(path);
    // The parent folder is checked before the target itself, so a missing folder is reported
    // rather than a permission problem.
    const QFileInfo folder(info.absolutePath());
    const QString folderPath = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists())
        return QStringLiteral("Klasör bulunamadı: %1").arg(folderPath);
    if (!folder.isDir())
        return QStringLiteral("Klasör yolu bir dosyayı gösteriyor: %1").arg(folderPath);
    if (info.isDir())
        return QStringLiteral("Bu adla bir klasör var; başka bir ad seçiniz.");
    // Permission is tested only once the folder is known to be a real folder and the target not a
    // folder; past that, the system's reason is passed on unchanged.
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QStringLiteral("Bu klasöre yazma izni yok ya da dosya salt okunur (%1).")
            .arg(systemReason);
    return systemReason;
}

Result replace(const QString &path, const QByteArray &bytes)
{
    return replace(path, [&](const Sink &sink) { return sink(bytes); });
}

Result replace(const QString &path, const std::function<bool(const Sink &)> &produce)
{
    QSaveFile file(path);
    // Unbuffered: each write reaches the file at once, so a short one is seen here rather than
    // lost in a buffer flushed later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, folderProblem(path, file.errorString())};
    qint64 expected = 0, written = 0;
    const Sink sink = [&](const QByteArray &bytes) {
        expected += bytes.size();
        qint64 done = 0;
        // write may take fewer bytes than asked. The loop retries the rest and stops on 0 or -1,
        // so a 10-byte piece with 6 written leaves done at 6 and the sink answers false.
        while (done < bytes.size()) {
            const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        written += done;
        return done == bytes.size();
    };
    const bool produced = produce(sink);
    // The counts are checked as well as the producer's answer, so a shortfall is caught even when
    // the producer carries on after a false sink result.
    if (!produced || written != expected || file.error() != QFileDevice::NoError) {
        const QString system = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        file.cancelWriting();
        QString reason = QStringLiteral("Dosyanın tamamı diske yazılamadı (%1 bayttan %2 bayt); "
                                        "disk dolu olabilir. Eski dosya değiştirilmedi.")
                             .arg(expected)
                             .arg(written);
        if (!system.isEmpty())
            reason += QStringLiteral(" (%1)").arg(system);
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

} // namespace SafeWrite
