/*
 * Works out from a file dialog's title and filter which kind of file it asks for, and keeps, per
 * kind, the folder of the last file chosen in the user's settings. kind() is the shared key:
 * remember() writes under it, folder() reads it back, and proposal() uses folder() to start the
 * next dialog of that kind there.
 */
#include "core/LastFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Each call builds a fresh QSettings on the same organization and application names, so every
// function reads and writes the same store.
QSettings settings()
{
    return QSettings(QStringLiteral("Pusula"), QStringLiteral("Pusula"));
}

QString key(const QString &kind)
{
    return QStringLiteral("SonKlasor/") + kind;
}

} // namespace

QString LastFolders::kind(const QString &title, const QString &filter)
{
    // Only the first "*.ext" of the filter counts, lowered: "Metin (*.TXT *.csv)" gives "txt", and
    // a filter such as "Tüm Dosyalar (*)" matches nothing and gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QString suffix = pattern.match(filter).captured(1).toLower();
    if (suffix == QLatin1String("txt")) {
        // Keys and results are both .txt and both open under the results filter; only the
        // key's dialogs speak of the answers ("CEVAP ANAHTARI …", "Sınav Cevap Kayıtları").
        const bool anahtar = title.contains(QLatin1String("CEVAP"), Qt::CaseInsensitive) ||
                             filter.contains(QLatin1String("Cevap"), Qt::CaseInsensitive);
        return anahtar ? QStringLiteral("anahtar") : QStringLiteral("sonuc");
    }
    static const QStringList tablolar{QStringLiteral("xls"), QStringLiteral("xlsx"),
                                      QStringLiteral("ods"), QStringLiteral("csv")};
    if (tablolar.contains(suffix))
        return QStringLiteral("tablo");
    // Any other suffix is its own kind; the empty one is treated by folder() and remember() as
    // nothing to remember.
    return suffix;
}

QString LastFolders::folder(const QString &kind)
{
    if (kind.isEmpty())
        return QString();
    const QString dir = settings().value(key(kind)).toString();
    // A remembered folder that has since been deleted, or is now a file, reads as none.
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

QString LastFolders::proposal(const QString &title, const QString &filter,
                              const QString &proposedName)
{
    const QString dir = folder(kind(title, filter));
    // With "/home/a" remembered, "liste.txt" becomes "/home/a/liste.txt" and an empty name becomes
    // "/home/a"; "b/liste.txt" or an absolute path is returned unchanged.
    if (dir.isEmpty() || proposedName.contains(QLatin1Char('/')) ||
        QDir::isAbsolutePath(proposedName))
        return proposedName;
    return proposedName.isEmpty() ? dir : QDir(dir).filePath(proposedName);
}

void LastFolders::remember(const QString &title, const QString &filter, const QString &chosenPath)
{
    const QString k = kind(title, filter);
    if (k.isEmpty() || chosenPath.isEmpty())
        return;
    // Stores the chosen file's folder, not the file itself: "/home/a/b.pdf" stores "/home/a".
    settings().setValue(key(k), QFileInfo(chosenPath).absolutePath());
}
