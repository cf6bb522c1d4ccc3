/*
 * Checks BüyükHarf, which raises letters to capitals under Turkish rules, in two forms. One form
 * takes an integer character code by reference, and its result is both returned and written back
 * into the argument. The other takes whole QString words, where dotted and dotless i must each
 * keep their dot when raised.
 */
#include "core/BuyukHarf.h"

#include <QTest>

class BuyukHarfTest : public QObject
{
    Q_OBJECT
private slots:
    void codePage_data();
    void codePage();
    void unicodeWords_data();
    void unicodeWords();
};

void BuyukHarfTest::codePage_data()
{
    // Both columns are integer character codes, and the row name shows the typed character.
    // Capitals, the digit, blank, hyphen, backspace and enter must come back unchanged, as must a
    // code outside the table, such as the â row.
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("ç") << 231 << 199;
    QTest::newRow("ş") << 254 << 222;
    QTest::newRow("ğ") << 240 << 208;
    QTest::newRow("ü") << 252 << 220;
    QTest::newRow("ı") << 253 << 73;
    QTest::newRow("i") << 105 << 221;
    QTest::newRow("ö") << 246 << 214;
    QTest::newRow("a") << 97 << 65;
    QTest::newRow("z") << 122 << 90;
    QTest::newRow("q") << 113 << 81;
    QTest::newRow("upper A stays") << 65 << 65;
    QTest::newRow("upper Ş stays") << 222 << 222;
    QTest::newRow("digit") << int('7') << int('7');
    QTest::newRow("blank") << 32 << 32;
    QTest::newRow("hyphen") << int('-') << int('-');
    QTest::newRow("backspace") << 8 << 8;
    QTest::newRow("enter") << 13 << 13;
    QTest::newRow("â is not in the table") << 226 << 226;
}

void BuyukHarfTest::codePage()
{
    QFETCH(int, typed);
    QFETCH(int, expected);
    int key = typed;
    QCOMPARE(BüyükHarf(key), expected);
    QCOMPARE(key, expected); // stored back into the argument
}

void BuyukHarfTest::unicodeWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Words mixing both i letters; digits, blanks and punctuation must pass through as typed.
    QTest::newRow("çağrı şişli") << "çağrı şişli" << "ÇAĞRI ŞİŞLİ";
    QTest::newRow("istanbul") << "istanbul" << "İSTANBUL";
    QTest::newRow("ılık") << "ılık" << "ILIK";
    QTest::newRow("gözlükçü") << "gözlükçü" << "GÖZLÜKÇÜ";
    QTest::newRow("digits and marks") << "9-a 12." << "9-A 12.";
    QTest::newRow("already upper") << "İZMİR" << "İZMİR";
}

void BuyukHarfTest::unicodeWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(BüyükHarf(typed), expected);
}

// No QApplication object is created, since these checks open no widgets.
QTEST_APPLESS_MAIN(BuyukHarfTest)
#include "test_buyukharf.moc"
