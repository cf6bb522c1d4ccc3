// .xlsx: a zip package of SpreadsheetML parts found through relationship parts. Elements are
// matched by local name, so the strict variant's namespaces read as well.
#include "import/ZipPackage.h"

#include <QHash>

#include <cmath>

using namespace WorkbookLimits;

namespace
{

struct Relationship {
    QString type; // the last segment of the type URI: "worksheet", "sharedStrings", …
    QString part; // the package part it points to; "" when the target was refused
};

QString directoryOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The part a relationship points to. Only plain paths inside the package are followed: an
// external target, a URI with a scheme, a backslash, an empty segment or a step up ("..")
// is refused, and the name found is looked up as it is.
QString resolveTarget(const QString &sourceDirectory, const QString &target, const QString &mode)
{
    if (mode.compare(u"External", Qt::CaseInsensitive) == 0) return {};
    if (target.isEmpty() || target.contains(u'\\') || target.contains(u':')) return {};
    const bool fromRoot = target.startsWith(u'/');
    const QString path = fromRoot ? target.mid(1) : sourceDirectory + target;
    QStringList kept;
    for (const QString &segment : path.split(u'/')) {
        if (segment == u".") continue;
        if (segment.isEmpty() || segment == u"..") return {};
        kept.append(segment);
    }
    return kept.join(u'/');
}

// The relationships of `part`, by id; a missing relationship part means none.
std::optional<QHash<QString, Relationship>>
readRelationships(ZipPackage &package, const QString &part, ReadFailure *failure)
{
    const QString directory = directoryOf(part);
    const QString relsPart =
        directory + QStringLiteral("_rels/") + part.mid(directory.size()) + QStringLiteral(".rels");
    QHash<QString, Relationship> relationships;
    if (!package.contains(relsPart)) return relationships;
    XmlScan x(package.stream(relsPart));
    while (x.next()) {
        if (!x.isStart(u"Relationship")) continue;
        if (relationships.size() == kMaxRelationships) {
            failure->kind = WorkbookError::TooLarge;
            return std::nullopt;
        }
        const QString type = x.attribute(u"Type");
        relationships.insert(x.attribute(u"Id"), {type.mid(type.lastIndexOf(u'/') + 1),
                                                  resolveTarget(directory, x.attribute(u"Target"),
                                                                x.attribute(u"TargetMode"))});
    }
    if (x.failed()) {
        failure->kind = x.failure();
        return std::nullopt;
    }
    return relationships;
}

// The text of a shared string or an inline string: its own <t>, or the <t> of each rich text
// run, without the phonetic guide East Asian files add.
QString readRichText(XmlScan &x)
{
    const int start = x.depth();
    QString text;
    while (x.next()) {
        if (x.isEndOf(start)) break;
        if (x.isStart(u"t")) {
            appendCellText(text, x.elementText());
        } else if (x.isStart(u"rPh") || x.isStart(u"phoneticPr")) {
            x.skipElement();
        }
    }
    return text;
}

std::optional<QStringList> readSharedStrings(ZipPackage &package, const QString &part,
                                             ReadFailure *failure)
{
    QStringList strings;
    XmlScan x(package.stream(part));
    while (x.next()) {
        if (!x.isStart(u"si")) continue;
        if (strings.size() == kMaxCells) {
            failure->kind = WorkbookError::TooLarge;
            return std::nullopt;
        }
        strings.append(readRichText(x));
    }
    if (x.failed()) {
        failure->kind = x.failure();
        return std::nullopt;
    }
    return strings;
}

// "B3" → row 3, column 2. Anything else (no letters, no digits, lower-case, trailing text, a
// row or column beyond the sheet) is not a reference.
bool parseReference(QStringView ref, int *row, int *col)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z') {
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
        if (c > kMaxColumns) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < u'0' || ref[i] > u'9') return false;
        r = r * 10 + (ref[i].unicode() - u'0');
        if (r > kMaxRows) return false;
    }
    if (r < 1) return false;
    *row = int(r);
    *col = int(c);
    return true;
}

CellValue cellValue(QStringView type, const QString &v, const QString &inlineText,
                    const QStringList &sharedStrings, const NumberFormat &format)
{
    if (type == u"s") {
        bool ok = false;
        const qint64 index = v.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= sharedStrings.size()) return {};
        return CellValue::ofText(sharedStrings.at(qsizetype(index)));
    }
    if (type == u"inlineStr") return CellValue::ofText(inlineText.isEmpty() ? v : inlineText);
    if (type == u"b") {
        const QString b = v.trimmed();
        if (b == u"1" || b == u"true") return CellValue::ofBool(true);
        if (b == u"0" || b == u"false") return CellValue::ofBool(false);
        return CellValue::ofText(v);
    }
    if (type.isEmpty() || type == u"n") {
        bool ok = false;
        const double number = v.trimmed().toDouble(&ok);
        if (ok && std::isfinite(number)) return CellValue::ofNumber(number, format);
    }
    if (type == u"d") return CellValue::ofText(isoDateText(v));
    // "str" (a formula's text), "e" (an error code) and anything unknown.
    return CellValue::ofText(v);
}

// One worksheet part into `sheet`. Rows and cells may come in any order and repeat (the last
// one wins); a cell without a reference follows the one before it, a row without a number
// follows the row before it, and a cell whose reference is malformed or beyond the sheet is
// left out.
bool readWorksheet(XmlScan &x, const QStringList &sharedStrings,
                   const QList<NumberFormat> &cellFormats, SheetData *sheet, CellBudget *budget,
                   ReadFailure *failure)
{
    SheetCellsBuilder rows;
    int rowNumber = 0;  // the current <row>'s, 0 when it has none that is usable
    int lastRow = 0;    // for a <row> without a number
    int lastColumn = 0; // of the previous cell in this row
    bool inSheetData = false;
    while (x.next()) {
        if (!x.isStart()) {
            if (x.isEnd(u"sheetData")) inSheetData = false;
            continue;
        }
        if (x.isStart(u"sheetData")) {
            inSheetData = true;
            continue;
        }
        if (!inSheetData) continue;
        if (x.isStart(u"row")) {
            const QString r = x.attribute(u"r");
            if (r.isNull()) {
                rowNumber = lastRow < kMaxRows ? lastRow + 1 : 0;
            } else {
                bool ok = false;
                const qint64 n = r.trimmed().toLongLong(&ok);
                rowNumber = ok && n >= 1 && n <= kMaxRows ? int(n) : 0;
            }
            if (rowNumber > 0) lastRow = rowNumber;
            lastColumn = 0;
            continue;
        }
        if (!x.isStart(u"c")) continue;

        int row = rowNumber;
        int col = 0;
        const QString ref = x.attribute(u"r");
        bool placed = false;
        if (ref.isNull()) {
            col = lastColumn + 1;
            placed = row > 0 && col <= kMaxColumns;
        } else {
            placed = parseReference(ref, &row, &col);
        }
        if (placed) lastColumn = col;

        const QString type = x.attribute(u"t");
        // The cell's style: an index into the workbook's cell formats; none is the first.
        NumberFormat format = cellFormats.value(0);
        const QString style = x.attribute(u"s");
        if (!style.isNull()) {
            bool ok = false;
            const qint64 index = style.trimmed().toLongLong(&ok);
            format = ok && index >= 0 && index < cellFormats.size() ? cellFormats.at(index)
                                                                    : NumberFormat{};
        }
        QString v;
        QString inlineText;
        const int start = x.depth();
        while (x.next()) {
            if (x.isEndOf(start)) break;
            if (x.isStart(u"v")) {
                v = x.elementText();
            } else if (x.isStart(u"is")) {
                inlineText = readRichText(x);
            } else if (x.isStart()) {
                x.skipElement(); // <f> (the formula) and extensions
            }
        }
        if (!placed) continue;
        CellValue value = cellValue(type, v, inlineText, sharedStrings, format);
        if (value.isEmpty()) continue;
        if (!budget->take(1)) {
            failure->kind = WorkbookError::TooLarge;
            return false;
        }
        rows.add(row, col, std::move(value));
    }
    if (x.failed()) {
        failure->kind = x.failure();
        return false;
    }
    rows.finish(sheet);
    return true;
}

// The number format of each cell format (<cellXfs>) of the styles part, in order: what a
// cell's "s" attribute points to. A format code of the file's own (<numFmts>) wins over the
// built-in one of the same number. Past kMaxCellFormats the formats are not kept, and their
// cells show as General.
std::optional<QList<NumberFormat>> readCellFormats(ZipPackage &package, const QString &part,
                                                   bool date1904, ReadFailure *failure)
{
    QHash<int, NumberFormat> codes;
    QList<int> formatIds;
    bool inCellFormats = false;
    XmlScan x(package.stream(part));
    while (x.next()) {
        if (x.isEnd(u"cellXfs")) inCellFormats = false;
        if (!x.isStart()) continue;
        if (x.isStart(u"numFmt")) {
            bool ok = false;
            const int id = x.attribute(u"numFmtId").trimmed().toInt(&ok);
            if (ok && codes.size() < kMaxCellFormats)
                codes.insert(id, NumberFormat::ofCode(x.attribute(u"formatCode")));
        } else if (x.isStart(u"cellXfs")) {
            inCellFormats = true;
        } else if (inCellFormats && x.isStart(u"xf") && formatIds.size() < kMaxCellFormats) {
            bool ok = false;
            const int id = x.attribute(u"numFmtId").trimmed().toInt(&ok);
            formatIds.append(ok ? id : 0);
        }
    }
    if (x.failed()) {
        failure->kind = x.failure();
        return std::nullopt;
    }
    QList<NumberFormat> formats;
    formats.reserve(formatIds.size());
    for (int id : formatIds) {
        NumberFormat f = codes.contains(id) ? codes.value(id) : NumberFormat::builtIn(id);
        f.date1904 = date1904;
        formats.append(f);
    }
    return formats;
}

// The workbook part: named by the package's officeDocument relationship, or where every
// producer puts it.
QString workbookPart(ZipPackage &package, ReadFailure *failure)
{
    const std::optional<QHash<QString, Relationship>> root =
        readRelationships(package, QString(), failure);
    if (!root) return {};
    for (const Relationship &relationship : *root) {
        if (relationship.type != u"officeDocument") continue;
        if (relationship.part.isEmpty() || !package.contains(relationship.part)) {
            failure->kind = WorkbookError::Damaged;
            return {};
        }
        return relationship.part;
    }
    const QString usual = QStringLiteral("xl/workbook.xml");
    if (package.contains(usual)) return usual;
    failure->kind = WorkbookError::NotWorkbook;
    return {};
}

struct SheetEntry {
    QString name;
    QString relationshipId;
};

} // namespace

std::unique_ptr<Workbook> readXlsx(ZipPackage &package, ReadFailure *failure)
{
    const QString bookPart = workbookPart(package, failure);
    if (bookPart.isEmpty()) return nullptr;

    QList<SheetEntry> entries;
    bool date1904 = false;
    {
        XmlScan x(package.stream(bookPart));
        bool sawWorkbook = false;
        while (x.next()) {
            if (x.depth() == 1 && x.isStart()) {
                // A word-processing or presentation package has another root.
                if (!x.isStart(u"workbook")) {
                    failure->kind = WorkbookError::NotWorkbook;
                    return nullptr;
                }
                sawWorkbook = true;
            } else if (x.isStart(u"workbookPr")) {
                const QString system = x.attribute(u"date1904").trimmed();
                date1904 = system == u"1" || system == u"true";
            } else if (x.isStart(u"sheet")) {
                SheetEntry entry{x.attribute(u"name"), {}};
                for (const QXmlStreamAttribute &a : x.attributes()) {
                    if (a.name() == u"id" && a.namespaceUri().endsWith(u"relationships"))
                        entry.relationshipId = a.value().toString();
                }
                entries.append(entry);
                if (entries.size() > kMaxSheets) {
                    failure->kind = WorkbookError::TooLarge;
                    return nullptr;
                }
            }
        }
        if (x.failed() || !sawWorkbook) {
            failure->kind = x.failed() ? x.failure() : WorkbookError::Damaged;
            return nullptr;
        }
    }

    const std::optional<QHash<QString, Relationship>> relationships =
        readRelationships(package, bookPart, failure);
    if (!relationships) return nullptr;

    // Without a shared-string part the cells that refer to one read as empty.
    QStringList sharedStrings;
    QString stringsPart;
    for (const Relationship &relationship : *relationships) {
        if (relationship.type == u"sharedStrings") stringsPart = relationship.part;
    }
    if (stringsPart.isEmpty())
        stringsPart = directoryOf(bookPart) + QStringLiteral("sharedStrings.xml");
    if (package.contains(stringsPart)) {
        std::optional<QStringList> strings = readSharedStrings(package, stringsPart, failure);
        if (!strings) return nullptr;
        sharedStrings = std::move(*strings);
    }

    // Without a styles part every cell is General.
    QList<NumberFormat> cellFormats;
    QString stylesPart;
    for (const Relationship &relationship : *relationships) {
        if (relationship.type == u"styles") stylesPart = relationship.part;
    }
    if (stylesPart.isEmpty()) stylesPart = directoryOf(bookPart) + QStringLiteral("styles.xml");
    if (package.contains(stylesPart)) {
        std::optional<QList<NumberFormat>> formats =
            readCellFormats(package, stylesPart, date1904, failure);
        if (!formats) return nullptr;
        cellFormats = std::move(*formats);
    }

    QList<SheetData> sheets;
    CellBudget budget;
    for (const SheetEntry &entry : entries) {
        SheetData sheet;
        sheet.name = entry.name;
        const auto found = relationships->constFind(entry.relationshipId);
        if (found == relationships->constEnd()) {
            failure->kind = WorkbookError::Damaged;
            return nullptr;
        }
        sheet.isWorksheet = found->type == u"worksheet";
        if (sheet.isWorksheet) {
            if (found->part.isEmpty() || !package.contains(found->part)) {
                failure->kind = WorkbookError::Damaged;
                return nullptr;
            }
            XmlScan x(package.stream(found->part));
            if (!readWorksheet(x, sharedStrings, cellFormats, &sheet, &budget, failure))
                return nullptr;
        }
        sheets.append(std::move(sheet));
    }
    return std::make_unique<StoredWorkbook>(std::move(sheets));
}
