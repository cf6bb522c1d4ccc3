/*
 * Helpers shared by saves. kayıtYoluSor repeats the save dialog until the user cancels, gives an
 * empty name, picks a name that does not exist yet, or confirms replacing an existing file.
 * kayıtAdı appends the filter's first suffix to a name that has no recognised suffix.
 * dosyaSatırları reads a line file and reports a failure through an error prompt.
 */
#include "core/SaveFlow.h"

#include "core/LineFile.h"
#include "core/Prompts.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The suffixes a filter list names, in order: "*.txt" gives "txt"; "*" and "*.*" give none.
QStringList filtreUzantıları(const QString &filter)
{
    // The pattern is compiled once; the first capture of each match is one suffix, taken in the
    // filter's order.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList suffixes;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(filter); it.hasNext();)
        suffixes << it.next().captured(1);
    return suffixes;
}

bool kendiUzantısı(const QString &suffix)
{
    // "docx" passes; "5mb" fails because it starts with a digit, and "jpeg2" fails at five
    // characters.
    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9]{1,3}$"));
    return pattern.match(suffix).hasMatch();
}

} // namespace

QString kayıtAdı(const QString &path, const QString &filter)
{
    const QStringList suffixes = filtreUzantıları(filter);
    if (path.isEmpty() || suffixes.isEmpty())
        return path;
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty() &&
        (suffixes.contains(suffix, Qt::CaseInsensitive) || kendiUzantısı(suffix)))
        return path;
    // Without its suffix a file would not show under its own filter when it is opened again.
    QString base = path;
    // A name typed with a trailing dot, "rapor.", has an empty suffix and becomes "rapor.txt"
    // rather than "rapor..txt".
    if (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return base + QLatin1Char('.') + suffixes.first();
}

std::optional<QString> kayıtYoluSor(const QString &title, const QString &filter,
                                    const QString &proposed)
{
    for (;;) {
        const std::optional<QString> answer = prompts().saveFile(title, filter, proposed);
        // A cancelled dialog (nullopt) and an empty answer go back to the caller as they are.
        if (!answer || answer->isEmpty())
            return answer;
        const QString path = kayıtAdı(*answer, filter);
        // Existence is checked on the suffixed name, because that is the file a save would
        // replace.
        if (!QFileInfo::exists(path))
            return path;
        if (prompts().message(Icon::Question, QStringLiteral("UYARI"),
                              QStringLiteral("Aynı isimde bir dosya var. değiştirilsin mi?"),
                              Buttons::YesNo) == Answer::Yes)
            return path;
    }
}

std::optional<QStringList> dosyaSatırları(const QString &path)
{
    LineFile::ReadResult file = LineFile::read(path);
    if (!file.ok) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), file.error, Buttons::Ok);
        return std::nullopt;
    }
    return std::move(file.lines);
}
