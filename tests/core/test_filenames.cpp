// Names of files and folders made from typed texts: a class called ".." or "9/A" stays one
// folder inside the output folder, and two classes never share one.
#include "core/FileNames.h"

#include <QTest>

// Qt Test pairs each slot ending in _data with the slot of the same name: the data slot adds named
// columns and rows, and the test slot runs once per row and fetches the columns by name.
class FileNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void safe_data();
    void safe();
    void longNamesKeepBothEnds();
    void distinct_data();
    void distinct();
};

void FileNamesTest::safe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "9-A" << "9-A";
    QTest::newRow("Turkish letters") << "Şube Ğ İ ı ö" << "Şube Ğ İ ı ö";
    QTest::newRow("the folder itself") << "." << "_";
    QTest::newRow("its parent") << ".." << "__";
    // As the row expects, only the dots at the very start become underscores and each slash
    // becomes one, while the inner ".." stays, since no slash is left around it to make a path
    // step.
    QTest::newRow("a path up") << "../../etc" << "___.._etc";
    QTest::newRow("hidden") << ".9A" << "_9A";
    QTest::newRow("slash") << "9/A" << "9_A";
    QTest::newRow("backslash") << "9\\A" << "9_A";
    QTest::newRow("colon") << "9:A" << "9_A";
    QTest::newRow("the rest Windows refuses") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
    QTest::newRow("control characters") << "9\tA\n" << "9_A_";
    QTest::newRow("dot at the end") << "9A." << "9A_";
    QTest::newRow("blank at the end") << "9A " << "9A_";
    QTest::newRow("blank in front stays") << " 9A" << " 9A";
    QTest::newRow("empty") << "" << "_";
    QTest::newRow("device name") << "CON" << "CON_";
    // Device names are matched on the part before the suffix, in any case, and the underscore goes
    // right after that part, before ".txt".
    QTest::newRow("device name, any case, with a suffix") << "nul.txt" << "nul_.txt";
    QTest::newRow("not a device name") << "CONTA" << "CONTA";
}

void FileNamesTest::safe()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(FileNames::safe(text), name);
}

// Each 'Ş' takes two bytes in UTF-8, so this 310-character text is 610 bytes long; the result must
// fit in 200 bytes and still show its start, its end and an ellipsis where the middle was cut.
void FileNamesTest::longNamesKeepBothEnds()
{
    const QString uzun = QString(300, QChar(u'Ş')) + QStringLiteral(" - D Grubu");
    const QString ad = FileNames::safe(uzun);
    QVERIFY2(ad.toUtf8().size() <= 200, qPrintable(QString::number(ad.toUtf8().size())));
    QVERIFY(ad.startsWith(QStringLiteral("ŞŞŞ")));
    QVERIFY(ad.endsWith(QStringLiteral(" - D Grubu")));
    QVERIFY(ad.contains(QStringLiteral("…")));
    // Letters outside the first plane are never cut in half.
    const QString emoji = QString(200, QChar(u'x')).replace(u'x', QStringLiteral("😀")).left(300);
    const QString kısaltılmış = FileNames::safe(emoji);
    QVERIFY(kısaltılmış.toUtf8().size() <= 200);
    QCOMPARE(QString::fromUtf8(kısaltılmış.toUtf8()), kısaltılmış);
}

void FileNamesTest::distinct_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two classes that become one name")
        << QStringList{"9/A", "9:A", "9A"} << QStringList{"9_A", "9_A (2)", "9A"};
    // "9a" clashes with "9A" without regard to case, yet it keeps its own case; "9A." turns into
    // "9A_", which clashes with neither.
    QTest::newRow("case does not tell names apart")
        << QStringList{"9A", "9a", "9A."} << QStringList{"9A", "9a (2)", "9A_"};
    QTest::newRow("dots") << QStringList{".", "..", "_", "__"}
                          << QStringList{"_", "__", "_ (2)", "__ (2)"};
    // Traced: "9_A (2)" keeps its name, "9/A" becomes the still free "9_A", and "9:A" finds both
    // "9_A" and "9_A (2)" taken, so it gets "9_A (3)".
    QTest::newRow("a name already numbered")
        << QStringList{"9_A (2)", "9/A", "9:A"} << QStringList{"9_A (2)", "9_A", "9_A (3)"};
}

void FileNamesTest::distinct()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    QCOMPARE(FileNames::distinct(texts), names);
}

// Defines main, which creates a QCoreApplication and then runs every private slot.
QTEST_GUILESS_MAIN(FileNamesTest)
#include "test_filenames.moc"
