// .ods: the tables of an OpenDocument spreadsheet's content part. A row or cell written once
// with a repeat count stays one run here; only its value counts against the limits, so the
// million empty rows LibreOffice writes after the data cost nothing.
#include "import/ZipPackage.h"

#include "core/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace WorkbookLimits;

namespace
{

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kDrawing = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");

// Past any sheet, and far from overflowing when a count is added.
constexpr qint64 kBeyondSheet = qint64(1) << 40;

qint64 repeatCount(const QString &value)
{
    if (value.isEmpty()) return 1;
    bool ok = false;
    const qint64 n = value.trimmed().toLongLong(&ok);
    if (!ok || n < 1) return 1;
    return std::min(n, kBeyondSheet);
}

// A paragraph's text as shown: spans and links flattened, <text:s> as its count of blanks,
// tabs and line breaks as characters; notes, comments and drawings left out.
QString readParagraph(XmlScan &x)
{
    const int start = x.depth();
    QString text;
    while (x.next()) {
        if (x.isEndOf(start)) break;
        if (x.isCharacters()) {
            appendCellText(text, x.text());
        } else if (x.isStart(kText, u"s")) {
            const qint64 blanks = repeatCount(x.attribute(kText, u"c"));
            appendCellText(text, QString(int(std::min<qint64>(blanks, kMaxCellText)), u' '));
            x.skipElement();
        } else if (x.isStart(kText, u"tab")) {
            appendCellText(text, u"\t");
            x.skipElement();
        } else if (x.isStart(kText, u"line-break")) {
            appendCellText(text, u"\n");
            x.skipElement();
        } else if (x.isStart(kText, u"note") || x.isStart(kOffice, u"annotation") ||
                   (x.isStart() && x.namespaceUri() == kDrawing)) {
            x.skipElement();
        }
    }
    return text;
}

// The percentage format a cell's text shows ("%7.5" → "%" first, one decimal), so that the
// value is shown under the user's locale as the .xlsx and .xls readers show it. The decimals
// are those that give the text's digits; nullopt when none do (a text of another kind).
std::optional<NumberFormat> percentFormat(double fraction, const QString &shown)
{
    const QString text = shown.trimmed();
    const qsizetype percent = text.indexOf(u'%');
    if (percent < 0) return std::nullopt;
    QString digits;
    for (QChar c : text) {
        if (c.isDigit()) digits += c;
    }
    if (digits.isEmpty()) return std::nullopt;
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const qsizetype firstDigit = text.indexOf(digit);
    for (int decimals = 0; decimals <= 15; ++decimals) {
        const double v = NumberText::roundHalfAway(std::fabs(fraction) * 100, decimals);
        QString candidate = QString::number(v, 'f', decimals);
        candidate.remove(u'.');
        if (candidate == digits) {
            NumberFormat f;
            f.kind = NumberFormat::Kind::Percent;
            f.decimals = quint8(decimals);
            f.percentFirst = percent < firstDigit;
            return f;
        }
    }
    return std::nullopt;
}

// A cell, read to its end. Numbers keep their value; booleans show as Turkish Excel shows
// them; a date shows as day.month.year (its time too, when it has one); a percentage and
// everything else is the text the cell shows, paragraphs one per line.
CellValue readCell(XmlScan &x)
{
    const QString type = x.attribute(kOffice, u"value-type");
    const QString number = x.attribute(kOffice, u"value");
    const QString boolean = x.attribute(kOffice, u"boolean-value");
    const QString date = x.attribute(kOffice, u"date-value");
    const QString string = x.attribute(kOffice, u"string-value");

    QString shown;
    bool anyParagraph = false;
    const int start = x.depth();
    while (x.next()) {
        if (x.isEndOf(start)) break;
        if (x.isStart(kText, u"p") || x.isStart(kText, u"h")) {
            if (anyParagraph) appendCellText(shown, u"\n");
            appendCellText(shown, readParagraph(x));
            anyParagraph = true;
        } else if (x.isStart()) {
            x.skipElement(); // comments, drawings, sub-tables
        }
    }

    if (type == u"float" || type == u"percentage" || type == u"currency") {
        bool ok = false;
        const double v = number.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v) && type == u"percentage") {
            if (const std::optional<NumberFormat> f = percentFormat(v, shown))
                return CellValue::ofNumber(v, *f);
            return CellValue::ofText(shown.isEmpty() ? NumberText::plain(v * 100) + u'%' : shown);
        }
        if (ok && std::isfinite(v)) return CellValue::ofNumber(v);
    } else if (type == u"boolean") {
        const QString b = boolean.trimmed();
        if (b == u"true") return CellValue::ofBool(true);
        if (b == u"false") return CellValue::ofBool(false);
    } else if (type == u"date") {
        if (!date.isEmpty()) return CellValue::ofText(isoDateText(date.left(kMaxCellText)));
    }
    if (!anyParagraph && !string.isEmpty()) return CellValue::ofText(string.left(kMaxCellText));
    return CellValue::ofText(shown);
}

class TableReader
{
public:
    TableReader(XmlScan &x, CellBudget &budget, ReadFailure &failure)
        : x(x), budget(budget), failure(failure)
    {
    }

    // At <table:table>: the whole table.
    SheetData read()
    {
        SheetData sheet;
        sheet.name = x.attribute(kTable, u"name");
        const int start = x.depth();
        while (!failure.failed() && x.next()) {
            if (x.isEndOf(start)) break;
            if (x.isStart(kTable, u"table-row")) {
                readRow(sheet);
            } else if (x.isStart(kTable, u"table-row-group") ||
                       x.isStart(kTable, u"table-header-rows") ||
                       x.isStart(kTable, u"table-rows")) {
                continue; // rows inside are rows of the table
            } else if (x.isStart()) {
                x.skipElement(); // columns, forms, shapes, named ranges
            }
        }
        return sheet;
    }

private:
    void readRow(SheetData &sheet)
    {
        const qint64 rows = repeatCount(x.attribute(kTable, u"number-rows-repeated"));
        QList<CellSpan> cells;
        qint64 values = 0;
        qint64 column = 1;
        const int start = x.depth();
        while (x.next()) {
            if (x.isEndOf(start)) break;
            if (x.isStart(kTable, u"table-cell") || x.isStart(kTable, u"covered-table-cell")) {
                const qint64 columns = repeatCount(x.attribute(kTable, u"number-columns-repeated"));
                CellValue value = readCell(x);
                if (!value.isEmpty()) {
                    // Values past the last column or row are more than a spreadsheet holds;
                    // such a file is built to be big, not a class list.
                    if (column + columns - 1 > kMaxColumns) {
                        failure.kind = WorkbookError::TooLarge;
                        return;
                    }
                    cells.append({int(column), int(column + columns - 1), std::move(value)});
                    values += columns;
                }
                column = std::min(column + columns, kBeyondSheet);
            } else if (x.isStart()) {
                x.skipElement();
            }
        }
        if (!cells.isEmpty()) {
            if (nextRow + rows - 1 > kMaxRows || !budget.take(values * rows)) {
                failure.kind = WorkbookError::TooLarge;
                return;
            }
            sheet.appendRun(int(nextRow), int(nextRow + rows - 1), cells);
        }
        nextRow = std::min(nextRow + rows, kBeyondSheet);
    }

    XmlScan &x;
    CellBudget &budget;
    ReadFailure &failure;
    qint64 nextRow = 1;
};

// An encrypted package lists how each part was encrypted in its manifest; its content part is
// then not XML at all.
bool isEncrypted(ZipPackage &package, ReadFailure *failure)
{
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (!package.contains(manifest)) return false;
    XmlScan x(package.stream(manifest));
    while (x.next()) {
        if (x.isStart(u"encryption-data")) return true;
    }
    if (x.failed()) failure->kind = x.failure();
    return false;
}

} // namespace

std::unique_ptr<Workbook> readOds(ZipPackage &package, ReadFailure *failure)
{
    if (isEncrypted(package, failure)) {
        failure->kind = WorkbookError::Password;
        return nullptr;
    }
    if (failure->failed()) return nullptr;
    const QString contentPart = QStringLiteral("content.xml");
    if (!package.contains(contentPart)) {
        failure->kind = WorkbookError::Damaged;
        return nullptr;
    }
    XmlScan x(package.stream(contentPart));
    QList<SheetData> sheets;
    CellBudget budget;
    bool sawSpreadsheet = false;
    while (!failure->failed() && x.next()) {
        if (!x.isStart(kOffice, u"spreadsheet")) continue;
        sawSpreadsheet = true;
        const int start = x.depth();
        while (!failure->failed() && x.next()) {
            if (x.isEndOf(start)) break;
            if (x.isStart(kTable, u"table")) {
                if (sheets.size() == kMaxSheets) {
                    failure->kind = WorkbookError::TooLarge;
                    break;
                }
                sheets.append(TableReader(x, budget, *failure).read());
            } else if (x.isStart()) {
                x.skipElement();
            }
        }
        break; // one spreadsheet per document; the rest is of no interest
    }
    if (failure->failed()) return nullptr;
    if (x.failed()) {
        failure->kind = x.failure();
        return nullptr;
    }
    if (!sawSpreadsheet) {
        failure->kind = WorkbookError::NotWorkbook;
        return nullptr;
    }
    return std::make_unique<StoredWorkbook>(std::move(sheets));
}
