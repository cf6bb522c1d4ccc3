#include "core/SaveFlow.h"

#include "core/LineFile.h"
#include "core/Prompts.h"

#include <QFileInfo>

std::optional<QString> kayıtYoluSor(const QString &title, const QString &filter,
                                    const QString &proposed)
{
    for (;;) {
        const std::optional<QString> path = prompts().saveFile(title, filter, proposed);
        if (!path || path->isEmpty() || !QFileInfo::exists(*path))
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
