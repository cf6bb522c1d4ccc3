#pragma once
// What the three workbook readers share: the limits, the cell store they fill and the way they
// report failure. Not for use outside src/import.
#include "import/Workbook.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <map>

namespace WorkbookLimits
{
// The largest sheet Excel and LibreOffice Calc have.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
// Values in a whole workbook. A class list has a few hundred; a file with more than this is not
// one, and reading it would take memory and minutes.
inline constexpr qint64 kMaxCells = 5'000'000;
// Excel's own limit on a cell's text; longer texts are cut here.
inline constexpr int kMaxCellText = 32767;
inline constexpr int kMaxSheets = 4096;
inline constexpr int kMaxRelationships = 16 * kMaxSheets;
// File bytes read at all, and inflated bytes per package part and per file: a zip bomb stops
// here however small its declared sizes are.
inline constexpr qint64 kMaxFileBytes = 128LL << 20;
inline constexpr qint64 kMaxPartBytes = 64LL << 20;
inline constexpr qint64 kMaxInflatedBytes = 256LL << 20;
// No workbook part nests elements this deep; a file that does is built to hurt the reader.
inline constexpr int kMaxXmlDepth = 256;
// Nor has it this much text, or one tag this long, without markup: the XML reader holds a text
// whole, and no cell text comes near (Excel's 32767 characters as character references fit in
// a third of a megabyte).
inline constexpr qint64 kMaxMarkupGap = 8LL << 20;
// Cell formats (styles) kept per workbook: more than Excel allows; the rest show as General.
inline constexpr int kMaxCellFormats = 65536;
} // namespace WorkbookLimits

// What a number's format makes of it, as far as a class list needs: a date, a time or a
// percentage shows as the sheet shows it; any other format shows the plain number.
struct NumberFormat {
    enum class Kind : quint8 { General, Date, DateTime, Time, Percent };
    Kind kind = Kind::General;
    quint8 decimals = 0;       // a percentage's decimal places
    bool percentFirst = false; // "%15" rather than "15%"
    bool date1904 = false;     // the workbook counts days from 1904 (old Mac files)

    // An Excel format code ("dd.mm.yyyy", "0.00%", "%0", "[$-41F]d mmmm yyyy"): its first
    // section, quoted and escaped text left out.
    static NumberFormat ofCode(QStringView code);
    // One of Excel's built-in formats, by its number (9 "0%", 14 a date, 22 date and time …).
    static NumberFormat builtIn(int id);
};

// An ISO 8601 date or date and time ("2024-09-01", "2010-03-15T14:30:00") as the sheet shows a
// date: "01.09.2024", "15.03.2010 14:30". Text that is no such date comes back as it is.
QString isoDateText(const QString &iso);

// A cell value as the file stores it; numbers keep their value so that they are shown under
// the locale in force when they are read.
struct CellValue {
    enum class Kind : quint8 { Text, Number };
    Kind kind = Kind::Text;
    NumberFormat format; // for a number: how the sheet shows it
    double number = 0;
    QString text;

    static CellValue ofText(const QString &t) { return {Kind::Text, {}, 0, t}; }
    static CellValue ofNumber(double v, NumberFormat f = {}) { return {Kind::Number, f, v, {}}; }
    static CellValue ofBool(bool b);
    bool isEmpty() const { return kind == Kind::Text && text.isEmpty(); }
    QString shown() const;
};

// Columns firstColumn..lastColumn of a row, all holding one value (OpenDocument repeats a
// cell instead of writing it again).
struct CellSpan {
    int firstColumn;
    int lastColumn;
    CellValue value;
};

// Rows firstRow..lastRow, all alike; the spans are shared, so a repeated row costs one row.
struct RowRun {
    int firstRow;
    int lastRow;
    QList<CellSpan> cells; // ascending, not overlapping, no empty values
};

struct SheetData {
    QString name;
    bool isWorksheet = true;
    QList<RowRun> rows; // ascending, not overlapping, each with at least one value
    int lastColumn = 0;

    // Appends rows after every row already there.
    void appendRun(int firstRow, int lastRow, const QList<CellSpan> &cells);
    const RowRun *findRow(int row) const;
    int lastRow() const { return rows.isEmpty() ? 0 : rows.constLast().lastRow; }
};

// Cells that come one by one in any order (as .xlsx and .xls files may write them); a later cell
// at the same place replaces the earlier one.
class SheetCellsBuilder
{
public:
    void add(int row, int col, CellValue value);
    // Appends every row to `sheet`, which must have none yet.
    void finish(SheetData *sheet);

private:
    std::map<int, QList<CellSpan>> rows;
};

// Counts values against kMaxCells over a whole workbook.
class CellBudget
{
public:
    bool take(qint64 cells)
    {
        used += cells;
        return used <= WorkbookLimits::kMaxCells;
    }

private:
    qint64 used = 0;
};

struct ReadFailure {
    WorkbookError kind = WorkbookError::None;
    bool failed() const { return kind != WorkbookError::None; }
};

class StoredWorkbook final : public Workbook
{
public:
    explicit StoredWorkbook(QList<SheetData> sheets) : data(std::move(sheets)) {}

    QList<SheetInfo> sheets() const override;
    bool hasValue(int sheet) const override;
    int lastRow(int sheet) const override;
    int lastColumn(int sheet) const override;
    QString cell(int sheet, int row, int col) const override;
    QStringList row(int sheet, int row) const override;

private:
    const SheetData *sheetAt(int sheet) const;
    QList<SheetData> data;
};

// The readers. `bytes` is the whole file, already known to start with the format's magic.
// A nullptr result comes with failure->kind set.
std::unique_ptr<Workbook> readCompoundWorkbook(const QByteArray &bytes, ReadFailure *failure);
std::unique_ptr<Workbook> readZipWorkbook(const QByteArray &bytes, ReadFailure *failure);
