#pragma once
// Windows-1254 text files with CR LF line ends: the format of every file the program writes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace LineFile {

// The largest file read() takes: every file of the program is far smaller.
constexpr qint64 kEnBüyükDosya = 64 * 1024 * 1024;

struct ReadResult {
    bool ok = false;
    QStringList lines;   // without their line ends
    QString error;       // Turkish, for the user, when !ok
};

// Reads a whole file as Windows-1254, splitting at CR LF, LF or a lone CR. The file is
// opened in binary mode; a last line without a line end is still a line, and a file that
// ends with a line end has no empty line after it. A file that starts with a UTF-8 or UTF-16
// byte-order mark is read in that encoding instead, and so is a file without a mark that is
// valid UTF-8 holding at least one multi-byte sequence. Files over 64 MB are refused.
ReadResult read(const QString &path);

// Decodes / encodes Windows-1254 bytes. Every byte decodes; encode() writes a substitute byte
// for a character that Windows-1254 cannot hold, so check with firstUnencodable() first.
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
// The first character of `text` that Windows-1254 cannot hold, if any. A QString because the
// character may be a surrogate pair (an emoji); a lone surrogate comes back on its own.
std::optional<QString> firstUnencodable(const QString &text);

// One cell of a line to be written, composed (NFC): a letter typed or pasted as a base letter
// and a combining mark ("S" + U+0327) is one character in the file, so it must be one when
// the cell is measured, cut or padded, or every later field of a fixed-width line moves.
// Every writer of cells and fields goes through these.
QString composed(const QString &text);
// A fixed-width field of `length` characters from a composed cell: left-aligned text is padded
// with blanks on the right; right-aligned text is padded on the left. Text longer than the
// field keeps its first characters either way.
QString leftField(const QString &text, int length);
QString rightField(const QString &text, int length);

struct WriteResult {
    bool ok = false;
    QString error; // Turkish, for the user, when !ok
};

// Writes every line followed by CR LF, replacing the file atomically: a failed write (or a
// program killed while writing) leaves the old file as it was. Text is composed first (NFC),
// so a letter typed as a base letter and a combining mark is still one byte. Refuses, writing nothing, when a line holds a character that
// Windows-1254 cannot hold; the message names that character.
WriteResult write(const QString &path, const QStringList &lines);

} // namespace LineFile
