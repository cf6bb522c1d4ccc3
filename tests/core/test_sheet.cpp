/*
 * Unit tests for Sheet, a grid model that is resized, written and read by row and column, sorted
 * below its fixed rows, merged where header texts repeat, and formatted per cell, row or column.
 * Each slot builds its own Sheet, either on the stack or through filled(). filled() puts a key
 * column and a column of original positions below the fixed rows, so columnOf() can read back
 * where a sort moved each row. Signals are watched with QSignalSpy or with lambdas connected to
 * the Sheet. The default locale is global, and the sort test puts it back before comparing.
 */
#include "core/Sheet.h"

#include <QSignalSpy>
#include <QTest>

// Each private slot is one QTest case; sortStableBothDirections_data feeds its rows to
// sortStableBothDirections.
class SheetTest : public QObject
{
    Q_OBJECT
private slots:
    void growAndShrinkKeepSurvivingCells();
    void textOutsideIsEmptyAndWritesAreIgnored();
    void cellEventFiresBeforeTheMoveOnly();
    void handlerSeesTheCellBeingLeft();
    void numberCacheDropsOnWrite();
    void editCheckCanRefuseATypedValue();
    void sortStableBothDirections_data();
    void sortStableBothDirections();
    void sortKeepsFixedRowsAndMovesFormats();
    void removeRowKeepsCurrentInside();
    void mergedBlocks();
    void formatsAndDefaults();
    void userKeyCanBeChangedOrSwallowed();
};

namespace {
// Builds a two-column Sheet whose fixedRows header rows are left empty, then adds one body row per
// entry: column 0 holds the entry and column 1 its index as text. With {"b","a"} and one fixed
// row, rows 1 and 2 hold ("b","0") and ("a","1"). After an ascending sort, column 1 reads
// {"1","0"}, which shows where each row came from. The parent owns the Sheet.
Sheet *filled(QObject *parent, const QStringList &column, int fixedRows = 1)
{
    auto *s = new Sheet(parent);
    s->setCols(2);
    s->setRows(column.size() + fixedRows);
    s->setFixedRows(fixedRows);
    for (int i = 0; i < column.size(); ++i) {
        s->setText(i + fixedRows, 0, column[i]);
        s->setText(i + fixedRows, 1, QString::number(i)); // original position
    }
    return s;
}

// Reads the body only, from the first row below the fixed rows to the last, so header rows never
// enter a comparison.
QStringList columnOf(const Sheet &s, int col)
{
    QStringList out;
    for (int r = s.fixedRows(); r < s.rows(); ++r)
        out << s.text(r, col);
    return out;
}
} // namespace

// Grows a 3×3 sheet to 6×5, then shrinks it to 2×2. Cells inside the new bounds keep their text
// and new cells read empty. A cell cut off by shrinking does not come back when the grid grows
// again.
void SheetTest::growAndShrinkKeepSurvivingCells()
{
    Sheet s;
    s.setRows(3);
    s.setCols(3);
    s.setText(1, 1, "x");
    s.setText(2, 2, "y");
    s.setCols(5);
    s.setRows(6);
    QCOMPARE(s.text(1, 1), "x");
    QCOMPARE(s.text(2, 2), "y");
    QCOMPARE(s.text(5, 4), "");
    s.setCols(2);
    s.setRows(2);
    QCOMPARE(s.text(1, 1), "x");
    s.setCols(3);
    s.setRows(3);
    QCOMPARE(s.text(2, 2), ""); // dropped cells come back empty
    QCOMPARE(s.rowCount(), 3);
    QCOMPARE(s.columnCount(), 3);
}

// Coordinates that are negative or past the last row or column read as empty text and as 0.0 from
// number(), and setText there changes nothing. (1, 2) is one column past the end of a 2×2 grid.
void SheetTest::textOutsideIsEmptyAndWritesAreIgnored()
{
    Sheet s;
    s.setRows(2);
    s.setCols(2);
    s.setText(5, 5, "lost");
    s.setText(-1, 0, "lost");
    QCOMPARE(s.text(5, 5), "");
    QCOMPARE(s.text(-1, 0), "");
    QCOMPARE(s.text(1, 2), "");
    QCOMPARE(s.number(9, 9), 0.0);
}

// currentCellChanging counts real moves only. setRow, setCol or setCurrent to the current position
// emit nothing, and neither do writes to the current cell. A setCurrent that changes row and
// column at once emits a single event.
void SheetTest::cellEventFiresBeforeTheMoveOnly()
{
    Sheet s;
    s.setRows(5);
    s.setCols(5);
    QSignalSpy spy(&s, &Sheet::currentCellChanging);
    s.setRow(2);
    s.setCol(3);
    QCOMPARE(spy.count(), 2);
    s.setRow(2);   // same place
    s.setCol(3);
    s.setCurrent(2, 3);
    s.setText(2, 3, "A"); // writing moves nothing
    s.setCurrentText("B");
    QCOMPARE(spy.count(), 2);
    s.setCurrent(4, 4); // one move, one event
    QCOMPARE(spy.count(), 3);
    QCOMPARE(s.row(), 4);
    QCOMPARE(s.col(), 4);
}

// currentCellChanging is emitted before the position changes, so a handler still reads the cell
// being left through row(), col() and currentText(). Moving from (1, 1) to (2, 2) shows the
// handler (1, 1) and its text.
void SheetTest::handlerSeesTheCellBeingLeft()
{
    Sheet s;
    s.setRows(3);
    s.setCols(3);
    s.setText(1, 1, "left");
    s.setCurrent(1, 1);
    QList<QPair<int, int>> seen;
    QStringList texts;
    connect(&s, &Sheet::currentCellChanging, &s, [&] {
        seen.append({s.row(), s.col()});
        texts << s.currentText();
    });
    s.setCurrent(2, 2);
    QCOMPARE(seen, (QList<QPair<int, int>>{{1, 1}}));
    QCOMPARE(texts, QStringList{"left"});
}

// Each write, whether by setText or by a user edit through setData with Qt::EditRole, must make
// number() give the new text's value. The reads go 12, then 7 for "7abc", whose leading digits are
// read, then 3.
void SheetTest::numberCacheDropsOnWrite()
{
    Sheet s;
    s.setRows(1);
    s.setCols(1);
    s.setText(0, 0, "12");
    QCOMPARE(s.number(0, 0), 12.0);
    s.setText(0, 0, "7abc");
    QCOMPARE(s.number(0, 0), 7.0);
    s.setData(s.index(0, 0), "3", Qt::EditRole); // a user edit too
    QCOMPARE(s.number(0, 0), 3.0);
}

void SheetTest::editCheckCanRefuseATypedValue()
{
    Sheet s;
    s.setRows(1);
    s.setCols(2);
    s.setText(0, 0, "8");
    QList<QPair<int, int>> edited;
    connect(&s, &Sheet::cellEdited, &s, [&](int r, int c) { edited.append({r, c}); });
    // The check gets row, column and typed text and returns whether to accept. This one refuses
    // values over 10 in column 0 only, so "12" there is refused, while "10" there and "99" in
    // column 1 pass.
    s.setEditCheck([](int, int col, const QString &t) { return col != 0 || t.toInt() <= 10; });
    // Refused: the cell keeps what it held and no edit is reported.
    QVERIFY(!s.setData(s.index(0, 0), "12", Qt::EditRole));
    QCOMPARE(s.text(0, 0), "8");
    QVERIFY(edited.isEmpty());
    // Accepted as before; the program's own writes are never asked.
    QVERIFY(s.setData(s.index(0, 0), "10", Qt::EditRole));
    QVERIFY(s.setData(s.index(0, 1), "99", Qt::EditRole));
    s.setText(0, 0, "50");
    QCOMPARE(s.text(0, 0), "50");
    // Only the two accepted setData calls reached cellEdited; the setText write emitted nothing
    // there.
    QCOMPARE(edited, (QList<QPair<int, int>>{{0, 0}, {0, 1}}));
}

// Each row gives the key column before sorting, the direction, the SortKind as an int, then the
// expected key column and original positions. Ties keep input order in both directions, so
// descending is not ascending reversed: the two "75"s at positions 0 and 3 come out as 0 then 3
// either way.
void SheetTest::sortStableBothDirections_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("origin");

    const int generic = int(Sheet::SortKind::Generic);
    const int numeric = int(Sheet::SortKind::Numeric);
    // Numbers compare as numbers, not as text: 9 < 10 < 75.
    QTest::newRow("numbers descending")
        << QStringList{"75", "9", "10", "75"} << false << generic
        << QStringList{"75", "75", "10", "9"} << QStringList{"0", "3", "2", "1"};
    QTest::newRow("numbers ascending, equal keys keep order")
        << QStringList{"75", "9", "10", "75"} << true << generic
        << QStringList{"9", "10", "75", "75"} << QStringList{"1", "2", "0", "3"};
    QTest::newRow("numbers before text, text in order")
        << QStringList{"Zeynep", "12", "Ali", "3"} << true << generic
        << QStringList{"3", "12", "Ali", "Zeynep"} << QStringList{"3", "1", "2", "0"};
    // With Numeric, "abc" sorts as 0, ahead of 2, while the empty cell still goes last.
    QTest::newRow("numeric only: text reads as 0, empty goes last")
        << QStringList{"5", "abc", "", "2"} << true << numeric
        << QStringList{"abc", "2", "5", ""} << QStringList{"1", "3", "0", "2"};
    // Rows without a score go last in both directions, as a spreadsheet sorts blanks.
    QTest::newRow("blanks last, descending")
        << QStringList{"", "40", " ", "75", "", "9"} << false << generic
        << QStringList{"75", "40", "9", "", " ", ""} << QStringList{"3", "1", "5", "0", "2", "4"};
    // Both "" and " " count as blank, and the blanks keep input order 0, 2, 4 in both directions.
    QTest::newRow("blanks last, ascending")
        << QStringList{"", "40", " ", "75", "", "9"} << true << generic
        << QStringList{"9", "40", "75", "", " ", ""} << QStringList{"5", "1", "3", "0", "2", "4"};
    // Descending puts text above numbers, the mirror of ascending, and the blank at position 0
    // still stays last.
    QTest::newRow("blanks last after text, descending")
        << QStringList{"", "Ali", "12", "Zeynep"} << false << generic
        << QStringList{"Zeynep", "Ali", "12", ""} << QStringList{"3", "1", "2", "0"};
    QTest::newRow("numeric only: blanks last, descending")
        << QStringList{"", "5", "abc", "2"} << false << numeric
        << QStringList{"5", "2", "abc", ""} << QStringList{"1", "3", "2", "0"};
    // Read under the Turkish locale the test sets, "99,9" and "99.9" both land between 100 and 5,
    // in input order.
    QTest::newRow("decimals")
        << QStringList{"99,9", "99.9", "5", "100"} << false << generic
        << QStringList{"100", "99,9", "99.9", "5"} << QStringList{"3", "0", "1", "2"};
}

void SheetTest::sortStableBothDirections()
{
    QFETCH(QStringList, input);
    QFETCH(bool, ascending);
    QFETCH(int, kind);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, origin);
    // The Turkish default locale lets the decimals row use a decimal comma. It is in force only
    // while the sheet is built and sorted.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QObject owner;
    Sheet *s = filled(&owner, input);
    s->sortRows(0, ascending, Sheet::SortKind(kind));
    // Restored before comparing, because a failing QCOMPARE returns from the slot and would
    // otherwise leave the Turkish locale for later tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(columnOf(*s, 0), keys);
    QCOMPARE(columnOf(*s, 1), origin);
}

// Sorting leaves the fixed header row alone and moves a row's background, bold flags and height
// with it. Row 1 held "2", so its formats end up on row 2 once "1" sorts ahead. Row 1 is left with
// no background.
void SheetTest::sortKeepsFixedRowsAndMovesFormats()
{
    QObject owner;
    Sheet *s = filled(&owner, {"2", "1"});
    s->setText(0, 0, "HEADER");
    s->setBackground(1, 0, QColor(192, 255, 192));
    s->setBold(1, 1, true);
    s->setRowHeight(1, 600);
    s->sortRows(0, true);
    QCOMPARE(s->text(0, 0), "HEADER");
    QCOMPARE(columnOf(*s, 0), (QStringList{"1", "2"}));
    QCOMPARE(s->background(2, 0), QColor(192, 255, 192));
    QVERIFY(!s->background(1, 0).isValid());
    QVERIFY(s->isBold(2, 1));
    QCOMPARE(s->rowHeight(2), 600);
}

// Removing the current last row moves the current row up to the new last row, 2, without emitting
// currentCellChanging. Removing row 1 drops "a", and row 7 is out of range and changes nothing, so
// four rows become three, then two.
void SheetTest::removeRowKeepsCurrentInside()
{
    QObject owner;
    Sheet *s = filled(&owner, {"a", "b", "c"});
    s->setCurrent(3, 1);
    QSignalSpy changing(s, &Sheet::currentCellChanging);
    s->removeRow(3);
    QCOMPARE(s->rows(), 3);
    QCOMPARE(s->row(), 2);
    QCOMPARE(columnOf(*s, 0), (QStringList{"a", "b"}));
    s->removeRow(1);
    QCOMPARE(columnOf(*s, 0), QStringList{"b"});
    s->removeRow(7); // nothing there
    QCOMPARE(s->rows(), 2);
    QCOMPARE(changing.count(), 0);
}

void SheetTest::mergedBlocks()
{
    // Three header rows like the item table: a title across columns, then sub-headers
    // that repeat down the column where they stand alone.
    Sheet s;
    s.setRows(4);
    s.setCols(5);
    s.setFixedRows(3);
    s.setFixedCols(1);
    const QStringList r0{"Soru", "A", "A", "B", "B"};
    const QStringList r1{"Soru", "Sayı", "%", "Sayı", "%"};
    const QStringList r2{"Soru", "Sayı", "%", "Sayı", "%"};
    for (int c = 0; c < 5; ++c) {
        s.setText(0, c, r0[c]);
        s.setText(1, c, r1[c]);
        s.setText(2, c, r2[c]);
    }
    s.setText(3, 1, "A"); // a value cell equal to a header is never merged
    s.setText(3, 2, "A");
    // mergedBlock returns a QRect as column, row, width, height; a single cell is a 1×1 block at
    // its own place.
    QCOMPARE(s.mergedBlock(0, 1), QRect(1, 0, 1, 1)); // nothing merges until asked
    for (int r = 0; r < 3; ++r)
        s.setMergeRow(r, true);
    for (int c = 0; c < 5; ++c)
        s.setMergeCol(c, true);
    s.setMergeRow(3, true);
    // Row 0's equal "A" cells in columns 1 and 2 form one block two columns wide, and both cells
    // report that same block.
    QCOMPARE(s.mergedBlock(0, 1), QRect(1, 0, 2, 1));
    QCOMPARE(s.mergedBlock(0, 2), QRect(1, 0, 2, 1));
    QCOMPARE(s.mergedBlock(0, 0), QRect(0, 0, 1, 3)); // "Soru" down three rows
    QCOMPARE(s.mergedBlock(1, 1), QRect(1, 1, 1, 2));
    QCOMPARE(s.mergedBlock(3, 1), QRect(1, 3, 1, 1));
    // Turning merging off for column 1 leaves the two "Sayı" cells of rows 1 and 2 as separate
    // cells.
    s.setMergeCol(1, false);
    QCOMPARE(s.mergedBlock(1, 1), QRect(1, 1, 1, 1));
}

// Alignment set on a cell wins over the column's: column 1's Right applies at (1, 1), but (0, 1)
// shows its own Center. An invalid QColor clears a background, so that body cell has no
// BackgroundRole, while the fixed row still has one. With setEditable on, only body cells get
// Qt::ItemIsEditable. A cell gains a check box through setChecked, and combo lists belong to
// columns.
void SheetTest::formatsAndDefaults()
{
    Sheet s;
    s.setRows(2);
    s.setCols(3);
    s.setFixedRows(1);
    s.setColAlignment(1, Sheet::Align::Right);
    QCOMPARE(s.alignment(1, 1), Sheet::Align::Right);
    s.setAlignment(0, 1, Sheet::Align::Center);
    QCOMPARE(s.alignment(0, 1), Sheet::Align::Center);
    QCOMPARE(s.alignment(1, 1), Sheet::Align::Right);
    s.setBackground(1, 1, QColor(255, 224, 192));
    QCOMPARE(s.background(1, 1), QColor(255, 224, 192));
    s.setBackground(1, 1, QColor()); // back to the default
    QVERIFY(!s.background(1, 1).isValid());
    QVERIFY(!s.data(s.index(1, 1), Qt::BackgroundRole).isValid());
    QVERIFY(s.data(s.index(0, 1), Qt::BackgroundRole).isValid()); // headers look like headers
    s.setEditable(true);
    QVERIFY(s.flags(s.index(1, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(s.flags(s.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!s.hasCheckBox(1, 0));
    s.setChecked(1, 0, true);
    QVERIFY(s.hasCheckBox(1, 0) && s.isChecked(1, 0));
    QCOMPARE(s.data(s.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    s.setComboList(2, {"A", "B"});
    QCOMPARE(s.comboList(2), (QStringList{"A", "B"}));
    QVERIFY(s.comboList(1).isEmpty());
}

// keyPressed passes the key by reference, so a handler can rewrite it, and userKeyPress returns
// what the handlers left. Here that is 0 for a swallowed key, 'A' for a rewritten 'a', and an
// untouched key as given.
void SheetTest::userKeyCanBeChangedOrSwallowed()
{
    Sheet s;
    connect(&s, &Sheet::keyPressed, &s, [](int &key) {
        if (key == 13)
            key = 0;
        else if (key == 'a')
            key = 'A';
    });
    QCOMPARE(s.userKeyPress(13), 0);
    QCOMPARE(s.userKeyPress('a'), int('A'));
    QCOMPARE(s.userKeyPress('7'), int('7'));
}

// A Sheet needs no widgets, so the tests run under QCoreApplication.
QTEST_GUILESS_MAIN(SheetTest)
#include "test_sheet.moc"
