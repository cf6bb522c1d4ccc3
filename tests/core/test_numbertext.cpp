/*
 * Exercises NumberText, which writes doubles with a locale's separators and reads typed numbers
 * back. value reads a number at the start of the text, accepts the locale's grouping and decimal
 * marks, and gives 0 when no digit can be read. The four writers differ in digits: plain shows up
 * to 15 significant digits without grouping, grouped2 always two decimals with groups, whole no
 * decimals, and hashes2 up to two decimals with no leading zero. Writers round half away from
 * zero, as roundHalfAway does, and the round-trip tests tie reading and writing together;
 * roundHalfEven is checked on its own.
 */
#include "core/NumberText.h"

#include <QTest>

#include <cmath>
#include <cstdio>

namespace
{

// Turkish and US English use comma and point in opposite roles, so each format row is checked in
// both locales.
QLocale turkish()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Maps the locale column; any other name, "c" included, gives the C locale.
QLocale localeNamed(const QString &name)
{
    if (name == u"tr") return turkish();
    if (name == u"en") return english();
    return QLocale::c();
}

// QCOMPARE on doubles is fuzzy; these tests are about exact values (and the sign of zero),
// so compare the shortest text that tells two doubles apart.
QByteArray exact(double v)
{
    // %.17g always prints enough digits for distinct doubles to differ in text, and -0 keeps its
    // sign; 40 bytes are room for a sign, 17 digits, the point and an exponent.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The test data carries the writer as an int column, and writeWith turns it back into a call.
enum Writer { Plain, Grouped2, Whole, Hashes2 };

QString writeWith(int writer, double v, const QLocale &locale)
{
    switch (writer) {
    case Plain:
        return NumberText::plain(v, locale);
    case Grouped2:
        return NumberText::grouped2(v, locale);
    case Whole:
        return NumberText::whole(v, locale);
    case Hashes2:
        return NumberText::hashes2(v, locale);
    }
    // Reached only for an int outside the enum; the empty text then fails the comparison.
    return {};
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void format_data();
    void format();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfHundredths_data();
    void roundTripOfHundredths();
    void roundHalfAway_data();
    void roundHalfAway();
    void roundHalfEven_data();
    void roundHalfEven();
    void defaultLocaleIsFollowed();
};

// The rows follow the reading rules: leading blanks and tabs are skipped, at most one sign may
// stand directly before the digits or the separator, and reading stops at the first character that
// cannot continue the number; when no digit is read the result is 0.
void TestNumberText::value_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Nothing to read.
    QTest::newRow("empty") << "tr"
                           << "" << 0.0;
    QTest::newRow("blanks") << "tr"
                            << "   " << 0.0;
    QTest::newRow("letters") << "tr"
                             << "abc" << 0.0;
    QTest::newRow("sign only") << "tr"
                               << "-" << 0.0;
    QTest::newRow("separator only") << "tr"
                                    << "," << 0.0;
    QTest::newRow("sign and separator") << "en"
                                        << "-." << 0.0;
    QTest::newRow("double sign") << "tr"
                                 << "--5" << 0.0;
    QTest::newRow("blank after sign") << "tr"
                                      << "- 5" << 0.0;
    QTest::newRow("group separator first") << "tr"
                                           << ".abc" << 0.0;

    // Leading blanks, signs and trailing text.
    QTest::newRow("blanks before") << "tr"
                                   << " \t 7" << 7.0;
    QTest::newRow("plus") << "tr"
                          << "+5" << 5.0;
    QTest::newRow("minus") << "tr"
                           << "-3,5" << -3.5;
    // Compared through exact(), the 0.0 expectation means "-0" must give positive zero, not
    // negative zero.
    QTest::newRow("minus zero") << "tr"
                                << "-0" << 0.0;
    QTest::newRow("text after") << "tr"
                                << "12abc" << 12.0;
    QTest::newRow("word after") << "tr"
                                << "5 puan" << 5.0;
    // A blank is not a group separator, so reading stops after the 1.
    QTest::newRow("blank inside") << "tr"
                                  << "1 234" << 1.0;
    // Traced: the blanks are skipped, the minus is taken, "1.234" is grouped in Turkish, ",5" is
    // the decimal part, and the blank before "puan" ends the number at -1234.5.
    QTest::newRow("everything") << "tr"
                                << "  -1.234,5 puan" << -1234.5;

    // The locale's own forms.
    QTest::newRow("tr decimal") << "tr"
                                << "72,5" << 72.5;
    QTest::newRow("en decimal") << "en"
                                << "72.5" << 72.5;
    QTest::newRow("tr grouped") << "tr"
                                << "1.234,50" << 1234.5;
    QTest::newRow("en grouped") << "en"
                                << "1,234.50" << 1234.5;
    QTest::newRow("tr groups") << "tr"
                               << "1.234.567,89" << 1234567.89;
    QTest::newRow("en groups") << "en"
                               << "12,345,678" << 12345678.0;
    QTest::newRow("tr grouped whole") << "tr"
                                      << "1.234" << 1234.0;
    QTest::newRow("en grouped whole") << "en"
                                      << "1,234" << 1234.0;
    // The decimal separator may come first or last: ",5" reads as 0.5 and "75," as 75.
    QTest::newRow("tr leading separator") << "tr"
                                          << ",5" << 0.5;
    QTest::newRow("en leading separator") << "en"
                                          << ".5" << 0.5;
    QTest::newRow("tr negative leading separator") << "tr"
                                                   << "-,25" << -0.25;
    QTest::newRow("tr trailing separator") << "tr"
                                           << "75," << 75.0;
    QTest::newRow("en trailing separator") << "en"
                                           << "75." << 75.0;
    QTest::newRow("c grouped") << "c"
                               << "1,234.5" << 1234.5;

    // The other separator taken as the decimal point where it cannot be grouping.
    QTest::newRow("tr point") << "tr"
                              << "72.5" << 72.5;
    QTest::newRow("en comma") << "en"
                              << "72,5" << 72.5;
    QTest::newRow("tr point two decimals") << "tr"
                                           << "72.50" << 72.5;
    QTest::newRow("tr point leading") << "tr"
                                      << ".5" << 0.5;
    QTest::newRow("en comma leading") << "en"
                                      << ",5" << 0.5;
    // As these rows expect in Turkish, a point followed by one, two, or four or more digits cannot
    // close a group of three, so "72.5", "72.50" and "1.2345" are decimals; after four digits or
    // after a lone 0 it cannot be grouping either, as "1234.567" and "0.500" show.
    QTest::newRow("tr point after zero") << "tr"
                                         << "0.500" << 0.5;
    QTest::newRow("tr point after four digits") << "tr"
                                                << "1234.567" << 1234.567;
    QTest::newRow("en comma after four digits") << "en"
                                                << "1234,567" << 1234.567;
    QTest::newRow("tr point four digits after") << "tr"
                                                << "1.2345" << 1.2345;
    // In "12.34.567" two digits follow the first point, so it is the decimal point, and the second
    // point ends the number at 12.34.
    QTest::newRow("tr short group") << "tr"
                                    << "12.34.567" << 12.34;
    // In "1.234.5" the first point groups three digits and the second has one digit after it, so
    // it is the decimal point, giving 1234.5.
    QTest::newRow("tr group then point") << "tr"
                                         << "1.234.5" << 1234.5;
    // The locale's own decimal separator comes first here, so the other mark after it can only end
    // the number.
    QTest::newRow("tr comma then point") << "tr"
                                         << "1,234.5" << 1.234;
    QTest::newRow("en point then comma") << "en"
                                         << "1.234,5" << 1.234;

    // Digits.
    QTest::newRow("leading zeros") << "tr"
                                   << "007" << 7.0;
    QTest::newRow("small") << "tr"
                           << "0,000123" << 0.000123;
    QTest::newRow("tenth") << "tr"
                           << "0,1" << 0.1;
    QTest::newRow("fifteen digits") << "tr"
                                    << "99,9000000000000" << 99.9;
    // A 30-digit integer must land on the same double the compiler makes of the literal, which
    // needs every digit taken into account.
    QTest::newRow("long") << "en"
                          << "123456789012345678901234567890" << 123456789012345678901234567890.0;
    // A fraction with far more digits than a double holds must still land exactly on the double of
    // 0.1.
    QTest::newRow("long fraction")
        << "en"
        << "0.1000000000000000055511151231257827021181583404541015625" << 0.1;
    // The grouped value, 1e21, lies beyond the 64-bit integer range.
    QTest::newRow("long grouped") << "en"
                                  << "1,000,000,000,000,000,000,000" << 1e21;
}

void TestNumberText::value()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);

    const double actual = NumberText::value(text, localeNamed(locale));
    QCOMPARE(exact(actual), exact(expected));
}

void TestNumberText::format_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("tr");
    QTest::addColumn<QString>("en");

    QTest::newRow("plain decimal") << int(Plain) << 72.5 << "72,5"
                                   << "72.5";
    QTest::newRow("plain whole") << int(Plain) << 50.0 << "50"
                                 << "50";
    // Whatever binary error the product 30 × 3.33 carries, plain shows at most 15 significant
    // digits, so it prints as 99,9; 0.1 + 0.2 likewise prints as 0,3.
    QTest::newRow("plain binary noise") << int(Plain) << 30 * 3.33 << "99,9"
                                        << "99.9";
    QTest::newRow("plain sum noise") << int(Plain) << 0.1 + 0.2 << "0,3"
                                     << "0.3";
    // Negative zero prints without its sign.
    QTest::newRow("plain negative zero") << int(Plain) << -0.0 << "0"
                                         << "0";
    QTest::newRow("plain zero") << int(Plain) << 0.0 << "0"
                                << "0";
    QTest::newRow("plain negative") << int(Plain) << -72.25 << "-72,25"
                                    << "-72.25";
    QTest::newRow("plain no grouping") << int(Plain) << 1234567.5 << "1234567,5"
                                       << "1234567.5";
    // 1/3 shows 15 significant digits, and 200/3 rounds its last shown digit up.
    QTest::newRow("plain third") << int(Plain) << 1.0 / 3 << "0,333333333333333"
                                 << "0.333333333333333";
    QTest::newRow("plain two thirds") << int(Plain) << 200.0 / 3 << "66,6666666666667"
                                      << "66.6666666666667";
    QTest::newRow("plain small") << int(Plain) << 1e-7 << "0,0000001"
                                 << "0.0000001";
    QTest::newRow("plain 1e15") << int(Plain) << 1e15 << "1000000000000000"
                                << "1000000000000000";
    // Digits past the 15th become zeros, not an exponent, and 999999999999999.9 rounds up into a
    // sixteenth digit, 1000000000000000.
    QTest::newRow("plain sixteen digits")
        << int(Plain) << 123456789012345678.0 << "123456789012346000"
        << "123456789012346000";
    QTest::newRow("plain rounds up to a new digit")
        << int(Plain) << 999999999999999.9 << "1000000000000000"
        << "1000000000000000";

    QTest::newRow("grouped2 grouping") << int(Grouped2) << 1234.5 << "1.234,50"
                                       << "1,234.50";
    QTest::newRow("grouped2 whole") << int(Grouped2) << 5.0 << "5,00"
                                    << "5.00";
    QTest::newRow("grouped2 zero") << int(Grouped2) << 0.0 << "0,00"
                                   << "0.00";
    QTest::newRow("grouped2 hundred") << int(Grouped2) << 100.0 << "100,00"
                                      << "100.00";
    QTest::newRow("grouped2 thousand") << int(Grouped2) << 1000.0 << "1.000,00"
                                       << "1,000.00";
    QTest::newRow("grouped2 millions") << int(Grouped2) << 1234567.891 << "1.234.567,89"
                                       << "1,234,567.89";
    QTest::newRow("grouped2 cut") << int(Grouped2) << 3.3333 << "3,33"
                                  << "3.33";
    // 1.005 and 2.675 are stored a hair below the half in binary, a well-known case where rounding
    // the stored value gives 1.00 and 2.67; the rows demand the rounding of the decimal as
    // written.
    QTest::newRow("grouped2 1.005") << int(Grouped2) << 1.005 << "1,01"
                                    << "1.01";
    QTest::newRow("grouped2 2.675") << int(Grouped2) << 2.675 << "2,68"
                                    << "2.68";
    // 0.125 is exact in binary and a true tie; rounding half away from zero gives 0,13, where half
    // to even would give 0,12.
    QTest::newRow("grouped2 0.125") << int(Grouped2) << 0.125 << "0,13"
                                    << "0.13";
    // 999.995 rounds to 1000, and the carry adds a group separator.
    QTest::newRow("grouped2 carry into group") << int(Grouped2) << 999.995 << "1.000,00"
                                               << "1,000.00";
    // A negative value that rounds to zero loses its minus, while -0.005 rounds away from zero to
    // -0,01.
    QTest::newRow("grouped2 tiny negative") << int(Grouped2) << -0.004 << "0,00"
                                            << "0.00";
    QTest::newRow("grouped2 negative half") << int(Grouped2) << -0.005 << "-0,01"
                                            << "-0.01";
    QTest::newRow("grouped2 negative") << int(Grouped2) << -0.25 << "-0,25"
                                       << "-0.25";
    QTest::newRow("grouped2 negative grouped") << int(Grouped2) << -1234.5 << "-1.234,50"
                                               << "-1,234.50";

    QTest::newRow("whole half") << int(Whole) << 12.5 << "13"
                                << "13";
    QTest::newRow("whole negative half") << int(Whole) << -12.5 << "-13"
                                         << "-13";
    QTest::newRow("whole below half") << int(Whole) << 12.4999 << "12"
                                      << "12";
    QTest::newRow("whole small") << int(Whole) << 0.4 << "0"
                                 << "0";
    QTest::newRow("whole small negative") << int(Whole) << -0.4 << "0"
                                          << "0";
    QTest::newRow("whole tiny") << int(Whole) << 0.004 << "0"
                                << "0";
    QTest::newRow("whole zero half") << int(Whole) << 0.5 << "1"
                                     << "1";
    // 2.5 gives 3, not the even 2, because whole rounds half away from zero.
    QTest::newRow("whole even half") << int(Whole) << 2.5 << "3"
                                     << "3";
    QTest::newRow("whole binary noise") << int(Whole) << 99.89999999999999 << "100"
                                        << "100";
    QTest::newRow("whole no grouping") << int(Whole) << 1234567.0 << "1234567"
                                       << "1234567";

    // hashes2 rounds to two decimals, drops trailing zeros and a leading zero, and always writes
    // the separator: 0.5 is ",5", 75 is "75," and 0 is a bare ",".
    QTest::newRow("hashes2 two thirds") << int(Hashes2) << 200.0 / 3 << "66,67"
                                        << "66.67";
    QTest::newRow("hashes2 half") << int(Hashes2) << 0.5 << ",5"
                                  << ".5";
    QTest::newRow("hashes2 whole") << int(Hashes2) << 75.0 << "75,"
                                   << "75.";
    QTest::newRow("hashes2 zero") << int(Hashes2) << 0.0 << ","
                                  << ".";
    QTest::newRow("hashes2 tiny") << int(Hashes2) << 0.001 << ","
                                  << ".";
    // -0.001 rounds to zero and, like zero, is written as the bare separator with no minus.
    QTest::newRow("hashes2 tiny negative") << int(Hashes2) << -0.001 << ","
                                           << ".";
    QTest::newRow("hashes2 negative") << int(Hashes2) << -0.5 << "-,5"
                                      << "-.5";
    QTest::newRow("hashes2 half up") << int(Hashes2) << 12.345 << "12,35"
                                     << "12.35";
    QTest::newRow("hashes2 small half up") << int(Hashes2) << 0.105 << ",11"
                                           << ".11";
    // 99.999 rounds up into the whole part, leaving no decimals: "100,".
    QTest::newRow("hashes2 carry to whole") << int(Hashes2) << 99.999 << "100,"
                                            << "100.";
    QTest::newRow("hashes2 no grouping") << int(Hashes2) << 1234.5 << "1234,5"
                                         << "1234.5";
}

void TestNumberText::format()
{
    QFETCH(int, writer);
    QFETCH(double, v);
    QFETCH(QString, tr);
    QFETCH(QString, en);

    QCOMPARE(writeWith(writer, v, turkish()), tr);
    QCOMPARE(writeWith(writer, v, english()), en);
}

// Each case gives the value read back from plain, from the two-decimal writers and from whole; the
// table is added once for each locale, with the row name built from the locale and the case name.
void TestNumberText::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("plainShown");
    QTest::addColumn<double>("twoShown"); // grouped2 and hashes2
    QTest::addColumn<double>("wholeShown");

    struct Case {
        const char *name;
        double v, plainShown, twoShown, wholeShown;
    };
    // For 0.1 + 0.2, plain writes 0.3, so reading back gives the double of 0.3, not the stored
    // sum; 200/3 comes back as its 15 shown digits, and -0.25 rounds to positive zero as a whole
    // number.
    const Case cases[] = {
        {"zero", 0.0, 0.0, 0.0, 0.0},
        {"negative zero", -0.0, 0.0, 0.0, 0.0},
        {"half", 0.5, 0.5, 0.5, 1.0},
        {"whole", 75.0, 75.0, 75.0, 75.0},
        {"decimal", 72.5, 72.5, 72.5, 73.0},
        {"binary noise", 30 * 3.33, 99.9, 99.9, 100.0},
        {"sum noise", 0.1 + 0.2, 0.3, 0.3, 0.0},
        {"1.005", 1.005, 1.005, 1.01, 1.0},
        {"2.675", 2.675, 2.675, 2.68, 3.0},
        {"two thirds", 200.0 / 3, 66.6666666666667, 66.67, 67.0},
        {"grouped", 1234.5, 1234.5, 1234.5, 1235.0},
        {"negative grouped", -1234567.891, -1234567.891, -1234567.89, -1234568.0},
        {"negative half", -12.5, -12.5, -12.5, -13.0},
        {"negative small", -0.25, -0.25, -0.25, 0.0},
        {"carry", 999.995, 999.995, 1000.0, 1000.0},
        {"tiny", 1e-7, 1e-7, 0.0, 0.0},
        {"1e15", 1e15, 1e15, 1e15, 1e15},
        {"sixteen digits", 123456789012345678.0, 123456789012346000.0, 123456789012346000.0,
         123456789012346000.0},
    };
    for (const char *locale : {"tr", "en"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s %s", locale, c.name)
                << QString::fromLatin1(locale) << c.v << c.plainShown << c.twoShown << c.wholeShown;
        }
    }
}

// Ties the writers to the reader: the text each writer makes must read back as the double given,
// and roundHalfAway to 2 and to 0 decimals must produce the same doubles as the two-decimal and
// whole writers.
void TestNumberText::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(double, v);
    QFETCH(double, plainShown);
    QFETCH(double, twoShown);
    QFETCH(double, wholeShown);

    const QLocale l = localeNamed(locale);
    QCOMPARE(exact(NumberText::value(NumberText::plain(v, l), l)), exact(plainShown));
    QCOMPARE(exact(NumberText::value(NumberText::grouped2(v, l), l)), exact(twoShown));
    QCOMPARE(exact(NumberText::value(NumberText::hashes2(v, l), l)), exact(twoShown));
    QCOMPARE(exact(NumberText::value(NumberText::whole(v, l), l)), exact(wholeShown));
    QCOMPARE(exact(NumberText::roundHalfAway(v, 2)), exact(twoShown));
    QCOMPARE(exact(NumberText::roundHalfAway(v, 0)), exact(wholeShown));
}

void TestNumberText::roundTripOfHundredths_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("tr") << "tr";
    QTest::newRow("en") << "en";
}

// Every score with two decimals a teacher can type must come back as the same double from
// each writer that shows two decimals, and from plain().
void TestNumberText::roundTripOfHundredths()
{
    QFETCH(QString, locale);
    const QLocale l = localeNamed(locale);

    // 400001 values from -2000.00 to 2000.00; because division rounds to the nearest double, i /
    // 100.0 is the double nearest to each two-decimal score, which is what reading that score must
    // give.
    for (int i = -200000; i <= 200000; ++i) {
        const double v = i / 100.0;
        const QString texts[] = {NumberText::plain(v, l), NumberText::grouped2(v, l),
                                 NumberText::hashes2(v, l)};
        for (const QString &text : texts) {
            const double back = NumberText::value(text, l);
            // QFAIL ends the test at the first mismatch and prints the value, the text and what it
            // read back as.
            if (back != v) {
                QFAIL(qPrintable(QStringLiteral("%1 written as \"%2\" reads back as %3")
                                     .arg(QString::fromLatin1(exact(v)), text,
                                          QString::fromLatin1(exact(back)))));
            }
        }
        // Rounding a value that already has two decimals must return the very same double.
        if (NumberText::roundHalfAway(v, 2) != v)
            QFAIL(qPrintable(QStringLiteral("roundHalfAway changed %1").arg(exact(v).data())));
    }
}

// decimals counts the places after the point; a negative count rounds to the left of it, so 125
// with -1 rounds its tie up to 130.
void TestNumberText::roundHalfAway_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    QTest::newRow("1.005") << 1.005 << 2 << 1.01;
    QTest::newRow("2.675") << 2.675 << 2 << 2.68;
    QTest::newRow("0.125") << 0.125 << 2 << 0.13;
    QTest::newRow("-0.125") << -0.125 << 2 << -0.13;
    QTest::newRow("below half") << 0.1249 << 2 << 0.12;
    QTest::newRow("binary noise") << 30 * 3.33 << 1 << 99.9;
    QTest::newRow("whole half") << 12.5 << 0 << 13.0;
    QTest::newRow("whole negative half") << -12.5 << 0 << -13.0;
    QTest::newRow("small to zero") << 0.4 << 0 << 0.0;
    QTest::newRow("small negative to zero") << -0.004 << 2 << 0.0;
    QTest::newRow("carry") << 9.995 << 2 << 10.0;
    QTest::newRow("all nines") << 99.96 << 1 << 100.0;
    QTest::newRow("tens") << 125.0 << -1 << 130.0;
    // Asking for more decimals than a double can show still brings 0.1 + 0.2 to the double of 0.3.
    QTest::newRow("more decimals than digits") << 0.1 + 0.2 << 20 << 0.3;
    QTest::newRow("large") << 123456789.125 << 2 << 123456789.13;
    // Infinity passes through unchanged.
    QTest::newRow("infinity") << qInf() << 2 << qInf();
}

void TestNumberText::roundHalfAway()
{
    QFETCH(double, v);
    QFETCH(int, decimals);
    QFETCH(double, expected);

    QCOMPARE(exact(NumberText::roundHalfAway(v, decimals)), exact(expected));
}

// roundHalfEven rounds to a whole number and sends exact ties to the even neighbour: 10.5 to 10,
// 11.5 to 12, -2.5 to -2 and -3.5 to -4. The products 0.27 × 50 and 0.21 × 50 are treated as the
// ties 13.5 and 10.5 whatever their binary error, and 10.500000000000002 also counts as a tie.
void TestNumberText::roundHalfEven_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("expected");

    QTest::newRow("13.5") << 13.5 << 14.0;
    QTest::newRow("0.27 x 50") << 0.27 * 50 << 14.0;
    QTest::newRow("10.5") << 10.5 << 10.0;
    QTest::newRow("0.21 x 50") << 0.21 * 50 << 10.0;
    QTest::newRow("11.5") << 11.5 << 12.0;
    QTest::newRow("40.5") << 40.5 << 40.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("4.5") << 4.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("9.5 carries") << 9.5 << 10.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("above half") << 10.51 << 11.0;
    QTest::newRow("below half") << 11.49 << 11.0;
    QTest::newRow("half in shown digits") << 10.500000000000002 << 10.0;
    QTest::newRow("small") << 0.04 << 0.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void TestNumberText::roundHalfEven()
{
    QFETCH(double, v);
    QFETCH(double, expected);

    QCOMPARE(exact(NumberText::roundHalfEven(v)), exact(expected));
}

// The default argument is QLocale(), which follows QLocale::setDefault; the separators the
// module remembers between calls must follow it too.
void TestNumberText::defaultLocaleIsFollowed()
{
    // Copies the default locale so it can be put back; QLocale::setDefault acts on the whole
    // process and would otherwise outlast this test.
    const QLocale saved;
    QLocale::setDefault(turkish());
    const double trValue = NumberText::value(QStringLiteral("1.234,5"));
    const QString trText = NumberText::grouped2(1234.5);
    QLocale::setDefault(english());
    const double enValue = NumberText::value(QStringLiteral("1,234.5"));
    const QString enText = NumberText::grouped2(1234.5);
    // Both values and both texts are captured and the default restored before any comparison, so a
    // failing QCOMPARE, which returns early, cannot leave the English default in place.
    QLocale::setDefault(saved);

    QCOMPARE(exact(trValue), exact(1234.5));
    QCOMPARE(trText, QStringLiteral("1.234,50"));
    QCOMPARE(exact(enValue), exact(1234.5));
    QCOMPARE(enText, QStringLiteral("1,234.50"));
}

// Defines main, which runs the private slots without creating an application object.
QTEST_APPLESS_MAIN(TestNumberText)
#include "test_numbertext.moc"
