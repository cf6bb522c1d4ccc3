#pragma once
// Number text: every number the program shows lives in a cell or field as text, so reading
// and writing it must round-trip under the user's number format (QLocale()).
#include <QDate>
#include <QLocale>
#include <QString>

namespace NumberText {

// The leading number of a text; empty or non-numeric text reads as 0. Accepts leading
// blanks, a sign, digit grouping as the locale writes it ("1.234,50" under Turkish), the
// locale's decimal separator and a leading separator (",5" is 0.5).
double value(const QString &text, const QLocale &locale = QLocale());

// Whether the whole text (blanks around it aside) is one number as value() reads it.
bool isNumber(const QString &text, const QLocale &locale = QLocale());

// Plain number text: no grouping, at most 15 significant digits, no trailing zeros,
// the locale's decimal separator ("72,5" under Turkish, "50" for a whole number).
QString plain(double v, const QLocale &locale = QLocale());

// "#,##0.00": grouping and exactly two decimals, halves away from zero ("1.234,50").
QString grouped2(double v, const QLocale &locale = QLocale());

// "#0": a whole number without grouping, halves away from zero.
QString whole(double v, const QLocale &locale = QLocale());

// "###.##": at most two decimals, trailing decimal zeros dropped, no leading zero, and the
// decimal separator always present (66.666… → "66,67", 0.5 → ",5", 75 → "75,").
QString hashes2(double v, const QLocale &locale = QLocale());

// A date as the program prints it, Turkish on any machine: "15.12.2026".
QString date(const QDate &d);

// Rounding as shown values round: to `decimals` places on the decimal value the number
// shows (so 1.005 → 1.01, 2.675 → 2.68), halves away from zero.
double roundHalfAway(double v, int decimals = 0);

// Halves to the even neighbour (0.27 × 50 = 13.5 → 14, 10.5 → 10).
double roundHalfEven(double v);

} // namespace NumberText

// The question count a field's text holds, as a whole number (halves to even). A count far
// beyond any exam is held at a bound instead of overflowing, so "99999999999" stays too large
// and a negative text stays below 1.
int soruSayısıDeğeri(const QString &text);
