#pragma once
// The one way the program writes a file. Text files, exam files, exports, JSON and PDFs all
// come here, so a full disk or a crash in the middle of a save can never leave a half file
// under a good file's name.
#include <QByteArray>
#include <QString>

#include <functional>

namespace SafeWrite {

struct Result {
    bool ok = false;
    QString reason; // Turkish, for the user, when !ok: why the file was not written
};

// Replaces the file at `path` with `bytes`, whole or not at all: the bytes go to a temporary
// file beside it, every one of them accounted for (a full disk gives short writes, not
// errors), are flushed to the disk, and only then is the temporary file renamed over the old
// one. On any failure the old file stays as it was.
Result replace(const QString &path, const QByteArray &bytes);

// The same for a file made piece by piece, never whole in memory: `produce` hands each piece to
// the sink it is given, which answers false once a piece could not be written whole.
using Sink = std::function<bool(const QByteArray &)>;
Result replace(const QString &path, const std::function<bool(const Sink &)> &produce);

// Why a file cannot be created at `path`, in Turkish: a missing folder, a folder in the way,
// no permission; otherwise `systemReason`.
QString folderProblem(const QString &path, const QString &systemReason);

} // namespace SafeWrite
