/*
 * Writes a set of output files all together or not at all. stage() checks each target and hands
 * back a path inside a hidden temporary folder created in the target's nearest existing folder;
 * the caller writes there. commit() then renames each staged file onto its target, creating
 * missing folders and keeping any old target aside, and on the first failure puts back every file
 * and folder it already changed. Targets that are one of the inputs are refused, so reading and
 * writing never meet on one file.
 */
#include "core/OutputSet.h"

#include "core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The nearest folder at or above `path` that exists.
QString existingAncestor(const QString &path)
{
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(p)) {
        const QString up = QFileInfo(p).absolutePath();
        // At the root absolutePath() returns the same path, which ends the climb even when nothing
        // on the path exists.
        if (up == p)
            break;
        p = up;
    }
    return p;
}

bool renamed(const QString &from, const QString &to)
{
    // On POSIX, rename() replaces an existing target in one step but fails across file systems,
    // which is why staging folders sit under the target's own existing folder.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

OutputSet::OutputSet(QStringList inputs) : m_inputs(std::move(inputs)) {}

OutputSet::~OutputSet() = default;

void OutputSet::addInput(const QString &path)
{
    m_inputs << path;
}

bool OutputSet::sameFile(const QString &a, const QString &b)
{
    // Comparing device and inode catches an input reached through another spelling, a symbolic
    // link or a hard link; a target that does not exist yet fails stat() and is never the same
    // file.
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

OutputSet::Staging *OutputSet::stagingFor(const QString &existingFolder, QString *error)
{
    // One staging folder per existing root, shared by every target beneath it.
    for (Staging &s : m_stagings)
        if (s.root == existingFolder)
            return &s;
    auto dir = std::make_unique<QTemporaryDir>(QDir(existingFolder).filePath(QStringLiteral(".pusula-XXXXXX")));
    if (!dir->isValid()) {
        if (error)
            *error = QStringLiteral("Bu klasöre yazılamıyor: %1").arg(native(existingFolder));
        return nullptr;
    }
    m_stagings.push_back({existingFolder, std::move(dir)});
    return &m_stagings.back();
}

std::optional<QString> OutputSet::stage(const QString &target, QString *error)
{
    auto red = [error](const QString &why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString absolute = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    for (const QString &input : std::as_const(m_inputs))
        if (sameFile(absolute, input))
            return red(QStringLiteral("Çıktı, okunan dosyalardan birinin üzerine yazılamaz: %1. "
                                      "Başka bir ad ya da klasör seçiniz.")
                           .arg(native(absolute)));
    if (QFileInfo(absolute).isDir())
        return red(QStringLiteral("Bu adla bir klasör var: %1").arg(native(absolute)));
    const QString root = existingAncestor(QFileInfo(absolute).absolutePath());
    if (!QFileInfo(root).isDir())
        return red(QStringLiteral("Klasör yolu bir dosyayı gösteriyor: %1").arg(native(root)));
    for (const Entry &e : m_entries)
        if (e.target == absolute)
            return e.staged; // written twice: the last one wins, as it would in place
    Staging *s = stagingFor(root, error);
    if (!s)
        return std::nullopt;
    // With root "/home/a" and target "/home/a/sinif/x.txt", the file is staged at
    // "<staging>/yeni/sinif/x.txt"; the same relative layout is used for backups under "eski/".
    const QString staged = QDir(s->dir->path()).filePath(QStringLiteral("yeni/") +
                                                         QDir(root).relativeFilePath(absolute));
    if (!QDir().mkpath(QFileInfo(staged).absolutePath()))
        return red(QStringLiteral("Bu klasöre yazılamıyor: %1").arg(native(root)));
    m_entries.push_back({absolute, staged});
    return staged;
}

bool OutputSet::commit(QString *error)
{
    struct Done {
        QString target, backup; // backup empty: the target did not exist before
    };
    std::vector<Done> done;
    QStringList madeFolders;
    QString why;
    // Walks back in reverse: new targets are removed, old ones renamed back from their backups,
    // then created folders are removed innermost first; rmdir() only removes a folder that is
    // empty.
    auto undo = [&] {
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            if (it->backup.isEmpty())
                QFile::remove(it->target);
            else
                renamed(it->backup, it->target);
        }
        for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
            QDir().rmdir(*it);
    };

    for (const Entry &e : m_entries) {
        if (!QFileInfo::exists(e.staged)) {
            why = QStringLiteral("%1 yazılmadı.").arg(native(e.target));
            break;
        }
        // The folders the target needs, from the outermost missing one in.
        const QString folder = QFileInfo(e.target).absolutePath();
        QStringList missing;
        // Collected before mkpath() so undo knows exactly which folders this commit created.
        for (QString f = folder; !QFileInfo::exists(f); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        if (!QDir().mkpath(folder)) {
            why = QStringLiteral("Klasör oluşturulamadı: %1").arg(native(folder));
            break;
        }
        madeFolders += missing;
        QString backup;
        if (QFileInfo::exists(e.target)) {
            // Kept aside (a second name for the same file, or a copy where the disk has no
            // links) until every output is in place.
            const Staging *s = nullptr;
            // Finds the staging folder that holds this staged file, so the backup lands in the
            // same folder tree and on the same file system.
            for (const Staging &st : m_stagings)
                if (e.staged.startsWith(st.dir->path() + QLatin1Char('/')))
                    s = &st;
            backup = QDir(s->dir->path()).filePath(QStringLiteral("eski/") +
                                                   QDir(s->root).relativeFilePath(e.target));
            QDir().mkpath(QFileInfo(backup).absolutePath());
            // A hard link keeps the old file at no cost; where links fail, a copy is made instead,
            // and only if both fail is the commit stopped.
            if (::link(QFile::encodeName(e.target).constData(), QFile::encodeName(backup).constData()) != 0 &&
                !QFile::copy(e.target, backup)) {
                why = SafeWrite::folderProblem(e.target, QStringLiteral("eski dosya korunamadı"));
                break;
            }
        }
        if (!renamed(e.staged, e.target)) {
            why = SafeWrite::folderProblem(e.target, QStringLiteral("dosya yerine konamadı"));
            break;
        }
        done.push_back({e.target, backup});
    }
    // Any break leaves fewer done entries than staged ones, which is the sign to roll back.
    if (done.size() != m_entries.size()) {
        undo();
        if (error)
            *error = QStringLiteral("Dosyalar yazılamadı; klasör olduğu gibi bırakıldı. %1").arg(why);
        return false;
    }
    return true;
}

QStringList OutputSet::targets() const
{
    // Absolute, cleaned paths in staging order, each target once since stage() reuses an existing
    // entry.
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.target;
    return out;
}
