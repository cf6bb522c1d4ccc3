#pragma once
// Spreadsheet files a class list may come in: Excel 97-2003 (.xls), Excel 2007 and later
// (.xlsx) and OpenDocument (.ods). Each is read whole when it is opened, so that every failure
// shows up as one message before the teacher picks a sheet, and cell reads cannot fail.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Workbook
{
public:
    virtual ~Workbook() = default;

    struct SheetInfo {
        QString name;
        bool isWorksheet; // false for chart sheets and other sheets without cells
    };
    // In workbook order, hidden sheets included.
    virtual QList<SheetInfo> sheets() const = 0;

    // Whether any cell of the sheet holds a value.
    virtual bool hasValue(int sheet) const = 0;
    // The last row (1-based) holding a value; formatting alone does not count. 0 when none.
    virtual int lastRow(int sheet) const = 0;
    // The last column (1-based) holding a value in any row; 0 when none.
    virtual int lastColumn(int sheet) const = 0;

    // The text a spreadsheet shows for the cell in the General format (1-based row and
    // column; "" for an empty cell or one outside the sheet):
    // - a number in plain form under the user's locale (NumberText::plain: 1101, "12,5");
    // - a text as it is, a leading zero kept ("01301");
    // - a boolean as Turkish Excel shows it: "DOĞRU" / "YANLIŞ";
    // - an error as its code ("#DIV/0!");
    // - a formula as its saved result;
    // - a date as day.month.year ("01.09.2024"), with its time when the format shows one
    //   ("15.03.2010 14:30"); a time alone as "14:30";
    // - a percentage as its format shows it ("15%", "%7,5").
    virtual QString cell(int sheet, int row, int col) const = 0;

    // The texts of one row from column 1 to the row's last value (so an empty row is an empty
    // list); quicker than a cell() per column.
    virtual QStringList row(int sheet, int row) const;
};

enum class WorkbookError {
    None,
    CannotRead,  // the file could not be opened or read
    Empty,       // zero bytes
    NotWorkbook, // not one of the three formats (or a document of another kind)
    Damaged,     // truncated, corrupt or malformed
    Password,    // password-protected or encrypted
    TooLarge,    // beyond the limits the program reads
};

// Opens a .xls, .xlsx or .ods file by its content (the extension does not matter). On failure
// returns nullptr and sets *error to a Turkish message for the teacher naming the file, and
// *kind (when given) to what went wrong.
std::unique_ptr<Workbook> openWorkbook(const QString &path, QString *error,
                                       WorkbookError *kind = nullptr);
