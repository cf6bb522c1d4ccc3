#pragma once
// The folder each kind of file was last opened from or saved to, where the next file dialog of
// that kind starts. Kept in the user's settings, so it outlives the program. The real dialogs
// use it; the scripted prompts of the tests never do.
#include <QString>

namespace LastFolders {

// The kind of file a dialog asks for, from its title and filter list: "sonuc" (results and
// optical reader files), "anahtar" (answer keys), "kls1", "kls2", "tablo" (workbooks), "pdf",
// or else the filter's first suffix; empty when the filter names none.
QString kind(const QString &title, const QString &filter);

// The remembered folder of a kind; empty when none is remembered or it is gone.
QString folder(const QString &kind);

// Where a dialog starts: the proposed name in the remembered folder of its kind. A name that
// already has a folder of its own, or a kind with nothing remembered, is left as it is.
QString proposal(const QString &title, const QString &filter, const QString &proposedName);

// Remembers the folder of the file the teacher chose in such a dialog.
void remember(const QString &title, const QString &filter, const QString &chosenPath);

} // namespace LastFolders
