/*
 * Turns typed text into a single entry inside a folder, and gives several texts distinct names.
 * The names are distinct even where case is ignored, and each is cut by UTF-8 byte count, not by
 * characters.
 */
#include "core/FileNames.h"

#include <QRegularExpression>
#include <QSet>

namespace FileNames {

namespace {

// Well under the 255 bytes of a file name, leaving room for a suffix and a " (2)".
constexpr qsizetype kEnÇokBayt = 180;

bool yasak(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(c);
}

// The first `n` characters of `s` without splitting a surrogate pair.
QString baş(const QString &s, qsizetype n)
{
    // Cutting right after a high surrogate would leave half a pair, so one character fewer is
    // kept.
    if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate())
        --n;
    return s.left(n);
}

QString son(const QString &s, qsizetype n)
{
    // Likewise, a tail that would begin on a low surrogate drops that character.
    if (n > 0 && n < s.size() && s.at(s.size() - n).isLowSurrogate())
        --n;
    return s.right(n);
}

qsizetype bayt(const QString &s)
{
    return s.toUtf8().size();
}

} // namespace

QString safe(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (yasak(c))
            c = QLatin1Char('_');
    // Both loops replace and never remove, so "9A. " becomes "9A__" and ".." becomes "__"; only
    // empty input is empty below.
    for (qsizetype i = 0; i < out.size() && out.at(i) == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');
    for (qsizetype i = out.size() - 1;
         i >= 0 && (out.at(i) == QLatin1Char('.') || out.at(i) == QLatin1Char(' ')); --i)
        out[i] = QLatin1Char('_');
    if (out.isEmpty())
        return QStringLiteral("_");
    static const QRegularExpression aygıt(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (aygıt.match(out).hasMatch())
        out.insert(out.indexOf(QLatin1Char('.')) < 0 ? out.size() : out.indexOf(QLatin1Char('.')),
                   QLatin1Char('_'));
    // Example, 300 ASCII characters: the tail keeps 40 (40 bytes, under 60) and the head shrinks
    // to 137, since 137 + 3 bytes of "…" + 40 = 180.
    if (bayt(out) > kEnÇokBayt) {
        const QString ara = QStringLiteral("…");
        QString sonu = son(out, 40);
        while (bayt(sonu) > kEnÇokBayt / 3)
            sonu = son(sonu, sonu.size() - 1);
        qsizetype n = out.size() - sonu.size();
        QString başı = baş(out, n);
        while (bayt(başı) + bayt(ara) + bayt(sonu) > kEnÇokBayt)
            başı = baş(başı, başı.size() - 1);
        out = başı + ara + sonu;
    }
    return out;
}

QStringList distinct(const QStringList &texts)
{
    QStringList out;
    QSet<QString> used;
    for (const QString &text : texts) {
        const QString base = safe(text);
        QString name = base;
        // Numbered candidates are checked too, so "a", "A", "a (2)" give "a", "A (2)", "a (2)
        // (2)".
        for (int n = 2; used.contains(name.toCaseFolded()); ++n)
            name = base + QStringLiteral(" (%1)").arg(n);
        used.insert(name.toCaseFolded());
        out << name;
    }
    return out;
}

} // namespace FileNames
