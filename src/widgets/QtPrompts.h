#pragma once
#include "core/Prompts.h"

class QWidget;

// Real message boxes and file dialogs, parented to the active window. A file dialog starts in
// the folder its kind of file was last opened from or saved to (LastFolders).
class QtPrompts : public Prompts
{
public:
    Answer message(Icon, const QString &title, const QString &text, Buttons) override;
    std::optional<QString> openFile(const QString &title, const QString &filter,
                                    const QString &proposedName) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter,
                                    const QString &proposedName) override;
};
