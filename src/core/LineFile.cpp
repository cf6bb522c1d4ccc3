#include "LineFile.h"

#include "core/BoundedRead.h"
#include "core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace LineFile
{

namespace
{

// Qt reaches this code page through ICU; without ICU the converters are invalid and every
// read or write must say so instead of silently producing an empty text.
constexpr const char *kCodec = "windows-1254";

QString codecMissingError()
{
    return QStringLiteral("Windows-1254 (Türkçe) kodlaması bu sistemde kullanılamıyor.");
}

bool codecAvailable()
{
    static const bool available =
        QStringEncoder(kCodec).isValid() && QStringDecoder(kCodec).isValid();
    return available;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    const QChar *lineStart = begin;
    for (const QChar *p = begin; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c != u'\n' && c != u'\r') continue;
        lines.append(QString(lineStart, p - lineStart));
        if (c == u'\r' && p + 1 < end && p[1] == u'\n') ++p;
        lineStart = p + 1;
    }
    if (lineStart < end) lines.append(QString(lineStart, end - lineStart));
    return lines;
}

bool encodes(QStringView character)
{
    // A fresh encoder per check: its error flag stays set once raised, even across
    // resetState().
    QStringEncoder encoder(kCodec);
    const QByteArray bytes = encoder.encode(character);
    return !encoder.hasError() && !bytes.isEmpty();
}

// How a character appears in a message: itself, or its code when it would not show.
QString shownCharacter(const QString &character)
{
    const char32_t code = character.size() == 2 && character.at(0).isHighSurrogate()
                              ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                              : character.at(0).unicode();
    const QChar::Category category = QChar::category(code);
    const bool invisible = !QChar::isPrint(code) || QChar::isSpace(code) ||
                           category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
    if (invisible) return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return character;
}

// Today's Notepad and most Linux editors save UTF-8 without a mark. Turkish text in
// Windows-1254 is practically never valid UTF-8 (its letters are lone bytes of 0x80 and over,
// followed by plain letters), so a file that decodes as UTF-8 without an error and holds at
// least one multi-byte sequence is taken as UTF-8; pure ASCII reads the same either way.
std::optional<QString> utf8WithoutMark(const QByteArray &bytes)
{
    const bool multiByte = std::any_of(
        bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!multiByte) return std::nullopt;
    // Stateless: a sequence cut off at the end of the file is an error, not a pending state.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// A file saved by Notepad or a spreadsheet as Unicode says so in its first bytes: it is read as
// such, the mark dropped; UTF-8 without a mark is recognised by its bytes. Everything else is
// Windows-1254, the program's own format.
QString decodeFile(const QByteArray &bytes)
{
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    static const QByteArray utf16LeBom("\xFF\xFE");
    static const QByteArray utf16BeBom("\xFE\xFF");
    if (bytes.startsWith(utf8Bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    const bool le = bytes.startsWith(utf16LeBom), be = bytes.startsWith(utf16BeBom);
    if (le || be) {
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    if (std::optional<QString> text = utf8WithoutMark(bytes)) return *std::move(text);
    return decode(bytes);
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodec);
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text)
{
    QStringEncoder encoder(kCodec);
    return encoder.encode(text);
}

QString composed(const QString &text)
{
    // Nothing below U+0300 composes with what precedes it: most cells (digits, answers,
    // Turkish letters typed whole) are returned as they are, without a copy.
    const bool plain =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
    return plain ? text : text.normalized(QString::NormalizationForm_C);
}

QString leftField(const QString &text, int length)
{
    return composed(text).leftJustified(std::max(length, 0), u' ', true);
}

QString rightField(const QString &text, int length)
{
    const QString t = composed(text);
    const qsizetype n = std::max(length, 0);
    if (t.size() >= n) return t.left(n);
    return QString(n - t.size(), u' ') + t;
}

std::optional<QString> firstUnencodable(const QString &text)
{
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();

    // The common case is a clean text: one pass through the encoder settles it. A lone
    // surrogate at the very end raises no error (the encoder waits for its pair), so
    // surrogates are looked at by hand below either way.
    bool hasSurrogate = false;
    for (const QChar *p = begin; p < end && !hasSurrogate; ++p)
        hasSurrogate = p->isSurrogate();
    if (!hasSurrogate) {
        QStringEncoder encoder(kCodec);
        const QByteArray bytes = encoder.encode(text); // encode() is lazy until converted
        if (!encoder.hasError()) return std::nullopt;
    }

    for (const QChar *p = begin; p < end; ++p) {
        if (p->isHighSurrogate() && p + 1 < end && p[1].isLowSurrogate()) {
            // No character outside the Basic Multilingual Plane is in Windows-1254.
            return QString(p, 2);
        }
        if (p->isSurrogate()) return QString(*p);
        if (p->unicode() < 0x80) continue;
        if (!encodes(QStringView(p, 1))) return QString(*p);
    }
    return std::nullopt;
}

ReadResult read(const QString &path)
{
    ReadResult result;
    if (!codecAvailable()) {
        result.error = codecMissingError();
        return result;
    }
    // Binary mode: the line ends are split here, so a lone CR is seen as one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error =
            QStringLiteral("Dosya açılamadı: %1\n%2").arg(nativePath(path), file.errorString());
        return result;
    }
    // Every file of the program is far smaller; a larger one was picked by mistake (a video
    // under "Tüm Dosyalar") and would take the memory of the whole machine.
    const std::optional<QByteArray> bytes =
        file.size() > kEnBüyükDosya ? std::nullopt : readBounded(file, kEnBüyükDosya);
    if (file.error() != QFileDevice::NoError) {
        result.error =
            QStringLiteral("Dosya okunamadı: %1\n%2").arg(nativePath(path), file.errorString());
        return result;
    }
    if (!bytes) {
        result.error = QStringLiteral("Dosya çok büyük (%1 MB'tan büyük); okunmadı: %2")
                           .arg(kEnBüyükDosya / (1024 * 1024))
                           .arg(nativePath(path));
        return result;
    }
    result.lines = splitLines(decodeFile(*bytes));
    result.ok = true;
    return result;
}

WriteResult write(const QString &path, const QStringList &lines)
{
    WriteResult result;
    if (!codecAvailable()) {
        result.error = codecMissingError();
        return result;
    }

    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    // A letter typed or pasted as a base letter and a combining mark ("s" + U+0327) is the
    // same letter to the teacher; composed, it is the one Windows-1254 byte it should be.
    text = text.normalized(QString::NormalizationForm_C);

    // Checked before the disk is touched, so a refusal leaves the old file alone.
    if (const std::optional<QString> bad = firstUnencodable(text)) {
        result.error = QStringLiteral("Dosya kaydedilemedi: \"%1\" karakteri Windows-1254 (Türkçe) "
                                      "kodlamasında yazılamaz. Bu karakteri değiştirip yeniden "
                                      "deneyin.")
                           .arg(shownCharacter(*bad));
        return result;
    }
    const QByteArray bytes = encode(text);

    const auto failure = [&path](const QString &reason) {
        return WriteResult{
            false, QStringLiteral("Dosya kaydedilemedi: %1\n%2").arg(nativePath(path), reason)};
    };
    const SafeWrite::Result written = SafeWrite::replace(path, bytes);
    if (!written.ok) return failure(written.reason);
    result.ok = true;
    return result;
}

} // namespace LineFile
