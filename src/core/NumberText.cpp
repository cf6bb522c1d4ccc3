#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace NumberText
{

namespace
{

// The locale's number signs, looked up once: QLocale hands them out as new QStrings on every
// call, and value() runs for every cell of a class.
struct Signs {
    explicit Signs(const QLocale &l)
        : locale(l), decimalText(l.decimalPoint()), groupText(l.groupSeparator())
    {
        decimal = decimalText.size() == 1 ? decimalText.at(0).unicode() : u'.';
        group = groupText.size() == 1 ? groupText.at(0).unicode() : u'\0';
        const QString minusText = l.negativeSign();
        const QString plusText = l.positiveSign();
        minus = minusText.size() == 1 ? minusText.at(0).unicode() : u'-';
        plus = plusText.size() == 1 ? plusText.at(0).unicode() : u'+';
    }

    QLocale locale;
    QString decimalText;
    QString groupText;
    char16_t decimal;
    char16_t group;
    char16_t minus;
    char16_t plus;
};

const Signs &signsOf(const QLocale &locale)
{
    // QLocale equality is a pointer and flag comparison, so the cache check is cheap.
    thread_local std::optional<Signs> cache;
    if (!cache || !(cache->locale == locale)) cache.emplace(locale);
    return *cache;
}

inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the significant digits of a number as it is read, with a power of ten, so the
// conversion to double is a single correctly rounded std::from_chars call.
class DigitReader
{
public:
    void integerDigit(char16_t c)
    {
        seen = true;
        if (len == 0 && c == u'0') return;
        if (len < kMaxDigits) {
            buf[len++] = char(c);
        } else {
            ++exponent;
            sticky = sticky || c != u'0';
        }
    }

    void fractionDigit(char16_t c)
    {
        seen = true;
        if (len == 0 && c == u'0') {
            --exponent;
            return;
        }
        if (len < kMaxDigits) {
            buf[len++] = char(c);
            --exponent;
        } else {
            sticky = sticky || c != u'0';
        }
    }

    bool sawDigits() const { return seen; }

    double result(bool negative)
    {
        if (len == 0) return 0.0;
        if (sticky) {
            // Digits beyond the buffer only matter for which way a tie goes; a trailing 1
            // keeps "more than the tie" without carrying every digit.
            buf[len++] = '1';
            --exponent;
        }
        char *p = buf + len;
        *p++ = 'e';
        p = std::to_chars(p, std::end(buf), exponent).ptr;
        double v = 0.0;
        if (std::from_chars(buf, p, v).ec == std::errc::result_out_of_range)
            v = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -v : v;
    }

private:
    static constexpr int kMaxDigits = 64;
    char buf[kMaxDigits + 1 + 24];
    int len = 0;
    long long exponent = 0;
    bool sticky = false;
    bool seen = false;
};

// A locale group separator counts only where the locale itself would write one: after a
// leading group of one to three digits that does not start with 0 (or after an earlier
// group), and followed by exactly three digits.
bool groupFollows(const QChar *p, const QChar *end)
{
    if (end - p < 4) return false;
    if (!isDigit(p[1].unicode()) || !isDigit(p[2].unicode()) || !isDigit(p[3].unicode()))
        return false;
    return end - p == 4 || !isDigit(p[4].unicode());
}

// A number as the 15 significant digits the program shows: value = 0.d1d2… × 10^point.
struct Decimal {
    bool negative = false;
    char digits[20] = {};
    int len = 0; // no leading or trailing zeros; 0 means the number is zero
    int point = 0;

    bool isZero() const { return len == 0; }

    void trimTrailingZeros()
    {
        while (len > 0 && digits[len - 1] == '0')
            --len;
        if (len == 0) *this = Decimal{}; // a zero has neither sign nor position
    }
};

Decimal decimalOf(double v)
{
    Decimal d;
    if (v == 0.0) return d;
    // Scientific with 14 decimals is "d.dddddddddddddde±x": exactly 15 significant digits,
    // correctly rounded, so 99.89999999999999 becomes 9.99000000000000e+01.
    char buf[40];
    const char *end =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.len++] = *p;
    }
    ++p; // 'e'
    if (p < end && *p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);
    d.point = exponent + 1;
    d.trimTrailingZeros();
    return d;
}

enum class Ties { AwayFromZero, ToEven };

void roundTo(Decimal &d, int decimals, Ties ties)
{
    const int keep = d.point + decimals;
    if (keep >= d.len) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const char first = d.digits[keep];
    bool up = first >= '5';
    if (ties == Ties::ToEven && first == '5' && keep + 1 == d.len) {
        // An exact half: go to the even neighbour.
        const int last = keep > 0 ? d.digits[keep - 1] - '0' : 0;
        up = last % 2 == 1;
    }
    d.len = keep;
    if (up) {
        int i = d.len - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All nines (or nothing kept): the number gains a digit in front.
            d.digits[0] = '1';
            d.len = 1;
            ++d.point;
        }
    }
    d.trimTrailingZeros();
}

double toDouble(const Decimal &d)
{
    if (d.isZero()) return 0.0;
    char buf[48];
    char *p = buf;
    if (d.negative) *p++ = '-';
    for (int i = 0; i < d.len; ++i)
        *p++ = d.digits[i];
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, d.point - d.len).ptr;
    double v = 0.0;
    std::from_chars(buf, p, v);
    return v;
}

struct Layout {
    bool grouping = false;
    int minDecimals = 0;
    bool leadingZero = true;
    bool alwaysDecimalPoint = false;
};

QString write(const Decimal &d, const Signs &signs, const Layout &layout)
{
    const int integerDigits = std::max(d.point, 0);
    const int leadingFractionZeros = std::max(-d.point, 0);
    const int fractionDigits = leadingFractionZeros + std::max(d.len - integerDigits, 0);
    const int decimals = std::max(fractionDigits, layout.minDecimals);

    QString out;
    out.reserve(integerDigits + integerDigits / 3 * signs.groupText.size() + decimals + 4);
    if (d.negative && !d.isZero()) out += u'-';

    if (integerDigits == 0) {
        if (layout.leadingZero) out += u'0';
    } else {
        for (int i = 0; i < integerDigits; ++i) {
            if (layout.grouping && i > 0 && (integerDigits - i) % 3 == 0) out += signs.groupText;
            out += QLatin1Char(i < d.len ? d.digits[i] : '0');
        }
    }

    if (decimals > 0 || layout.alwaysDecimalPoint) out += signs.decimalText;
    for (int i = 0; i < decimals; ++i) {
        const int index = i - leadingFractionZeros + integerDigits;
        const bool inDigits = i >= leadingFractionZeros && index < d.len;
        out += QLatin1Char(inDigits ? d.digits[index] : '0');
    }
    return out;
}

QString writeRounded(double v, const QLocale &locale, int decimals, const Layout &layout)
{
    if (!std::isfinite(v)) return locale.toString(v);
    Decimal d = decimalOf(v);
    roundTo(d, decimals, Ties::AwayFromZero);
    return write(d, signsOf(locale), layout);
}

} // namespace

namespace
{
// Reads the leading number; `rest` is left at the first character after it, and `any` tells
// whether there were digits at all.
double parse(const QString &text, const QLocale &locale, const QChar **rest, bool *any)
{
    const Signs &signs = signsOf(locale);
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();

    while (p < end && p->isSpace())
        ++p;
    bool negative = false;
    if (p < end) {
        const char16_t c = p->unicode();
        if (c == u'-' || c == signs.minus) {
            negative = true;
            ++p;
        } else if (c == u'+' || c == signs.plus) {
            ++p;
        }
    }

    DigitReader reader;
    int leadingGroup = 0; // digits before the first group separator
    bool grouped = false;
    const QChar *const firstDigit = p;
    while (p < end) {
        const char16_t c = p->unicode();
        if (isDigit(c)) {
            reader.integerDigit(c);
            if (!grouped) ++leadingGroup;
            ++p;
            continue;
        }
        const bool groupAllowed =
            grouped || (leadingGroup >= 1 && leadingGroup <= 3 && firstDigit->unicode() != u'0');
        if (c == signs.group && groupAllowed && groupFollows(p, end)) {
            grouped = true;
            reader.integerDigit(p[1].unicode());
            reader.integerDigit(p[2].unicode());
            reader.integerDigit(p[3].unicode());
            p += 4;
            continue;
        }
        break;
    }

    if (p < end) {
        // Whatever '.' or ',' is not grouping is the decimal point, whichever of the two the
        // locale uses: teachers type "72.5" under a Turkish locale too.
        const char16_t c = p->unicode();
        if (c == signs.decimal || c == u'.' || c == u',') {
            ++p;
            while (p < end && isDigit(p->unicode())) {
                reader.fractionDigit(p->unicode());
                ++p;
            }
        }
    }

    *rest = p;
    *any = reader.sawDigits();
    if (!reader.sawDigits()) return 0.0;
    return reader.result(negative);
}
} // namespace

double value(const QString &text, const QLocale &locale)
{
    const QChar *rest = nullptr;
    bool any = false;
    return parse(text, locale, &rest, &any);
}

bool isNumber(const QString &text, const QLocale &locale)
{
    const QChar *rest = nullptr;
    bool any = false;
    parse(text, locale, &rest, &any);
    if (!any)
        return false;
    for (const QChar *end = text.constData() + text.size(); rest < end; ++rest)
        if (!rest->isSpace())
            return false;
    return true;
}

QString plain(double v, const QLocale &locale)
{
    if (!std::isfinite(v)) return locale.toString(v);
    // Whole numbers (most scores and every count) need no digit-by-digit writing.
    if (v == std::floor(v) && std::abs(v) < 1e15) {
        const qint64 n = qint64(v);
        if (n >= 0) return QString::number(n);
        return QChar(signsOf(locale).minus) + QString::number(-n);
    }
    return write(decimalOf(v), signsOf(locale), Layout{});
}

QString grouped2(double v, const QLocale &locale)
{
    return writeRounded(v, locale, 2, Layout{.grouping = true, .minDecimals = 2});
}

QString whole(double v, const QLocale &locale)
{
    return writeRounded(v, locale, 0, Layout{});
}

QString hashes2(double v, const QLocale &locale)
{
    return writeRounded(v, locale, 2, Layout{.leadingZero = false, .alwaysDecimalPoint = true});
}

double roundHalfAway(double v, int decimals)
{
    if (!std::isfinite(v)) return v;
    Decimal d = decimalOf(v);
    roundTo(d, decimals, Ties::AwayFromZero);
    return toDouble(d);
}

QString date(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v)) return v;
    Decimal d = decimalOf(v);
    roundTo(d, 0, Ties::ToEven);
    return toDouble(d);
}

} // namespace NumberText

int soruSayısıDeğeri(const QString &text)
{
    const double v = NumberText::roundHalfEven(NumberText::value(text));
    // Far beyond any exam and far inside int: the windows' own limits judge the rest.
    constexpr double sınır = 1e9;
    if (std::isnan(v))
        return 0;
    return int(std::clamp(v, -sınır, sınır));
}
