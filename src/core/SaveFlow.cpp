#include "core/SaveFlow.h"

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
