// .xls: the BIFF records of a workbook stream (BIFF8 from Excel 97 to 2003, BIFF5/7 from Excel 5
// and 95). Read here rather than with FreeXL: FreeXL 1.0.6 crashes on some damaged files and sets
// aside memory for the size a file merely declares. Every length is checked against the record
// it is in, so a damaged file is refused, never read past.
#include "import/CompoundFile.h"
#include "import/WorkbookData.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

using namespace WorkbookLimits;

namespace
{

enum RecordType : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kDateMode = 0x0022,
    kXf = 0x00E0,
    kFormat = 0x041E,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kBof = 0x0809,
};

struct Record {
    quint16 type = 0;
    qsizetype at = 0; // of the record's data in the stream
    qsizetype size = 0;
    qsizetype next = 0; // the following record
};

// The records of a stream, walked by offset. A record that runs past the stream's end is damage.
class Records
{
public:
    explicit Records(const QByteArray &stream) : stream(stream) {}

    // The record at `offset`; false at the end of the stream or when the record is cut off.
    bool at(qsizetype offset, Record *record) const
    {
        if (offset < 0 || offset + 4 > stream.size()) return false;
        record->type = u16(offset);
        record->size = u16(offset + 2);
        record->at = offset + 4;
        record->next = record->at + record->size;
        return record->next <= stream.size();
    }

    qsizetype size() const { return stream.size(); }

    QByteArrayView data(const Record &r) const
    {
        return QByteArrayView(stream.constData() + r.at, r.size);
    }
    // The record and the CONTINUE records that carry on its data.
    QList<QByteArrayView> withContinues(const Record &r) const
    {
        QList<QByteArrayView> parts{data(r)};
        Record next;
        for (qsizetype at = r.next; this->at(at, &next) && next.type == kContinue; at = next.next)
            parts.append(data(next));
        return parts;
    }

private:
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(stream.constData() + at); }
    const QByteArray &stream;
};

// Reads through a record and its CONTINUE records as one run of bytes, except that characters
// split between two records restart, in the next one, with a byte saying how wide they are.
class Cursor
{
public:
    explicit Cursor(QList<QByteArrayView> parts) : parts(std::move(parts)) {}
    explicit Cursor(QByteArrayView data) : parts{data} {}

    bool atEnd() { return !ensure(); }
    bool bytes(void *out, qsizetype n)
    {
        char *to = static_cast<char *>(out);
        while (n > 0) {
            if (!ensure()) return false;
            const qsizetype run = std::min(n, parts[part].size() - at);
            memcpy(to, parts[part].data() + at, size_t(run));
            to += run;
            at += run;
            n -= run;
        }
        return true;
    }
    bool skip(qint64 n)
    {
        while (n > 0) {
            if (!ensure()) return false;
            const qint64 run = std::min<qint64>(n, parts[part].size() - at);
            at += run;
            n -= run;
        }
        return true;
    }
    template <typename T> bool read(T *value)
    {
        char raw[sizeof(T)];
        if (!bytes(raw, sizeof raw)) return false;
        *value = qFromLittleEndian<T>(raw);
        return true;
    }

    // `count` characters of one byte (the low byte of UTF-16: Latin-1) or two bytes each.
    bool characters(qint64 count, bool wide, QString *out)
    {
        while (count > 0) {
            if (at == parts[part].size()) {
                if (part + 1 == parts.size()) return false;
                ++part;
                at = 0;
                quint8 flags = 0;
                if (!read(&flags)) return false;
                wide = flags & 0x01;
            }
            const qsizetype width = wide ? 2 : 1;
            const qsizetype n = std::min<qint64>(count, (parts[part].size() - at) / width);
            if (n == 0) return false; // half a character before the record ends
            const char *p = parts[part].data() + at;
            for (qsizetype i = 0; i < n; ++i) {
                if (out->size() < kMaxCellText)
                    out->append(wide ? QChar(qFromLittleEndian<quint16>(p + 2 * i))
                                     : QChar(uchar(p[i])));
            }
            at += n * width;
            count -= n;
        }
        return true;
    }

private:
    // Moves to the next part once this one is used up; false at the very end.
    bool ensure()
    {
        while (at == parts[part].size()) {
            if (part + 1 == parts.size()) return false;
            ++part;
            at = 0;
        }
        return true;
    }

    QList<QByteArrayView> parts;
    qsizetype part = 0;
    qsizetype at = 0;
};

// An Excel 97 string: a character count (8 or 16 bits), option flags, then the characters and
// whatever formatting runs and phonetic data the flags announce, which are skipped.
bool unicodeString(Cursor &c, bool longCount, QString *out)
{
    quint16 count = 0;
    if (longCount) {
        if (!c.read(&count)) return false;
    } else {
        quint8 shortCount = 0;
        if (!c.read(&shortCount)) return false;
        count = shortCount;
    }
    quint8 flags = 0;
    if (!c.read(&flags)) return false;
    quint16 runs = 0;
    quint32 phonetic = 0;
    if ((flags & 0x08) && !c.read(&runs)) return false;
    if ((flags & 0x04) && !c.read(&phonetic)) return false;
    return c.characters(count, flags & 0x01, out) && c.skip(4 * qint64(runs)) && c.skip(phonetic);
}

// An Excel 5 string: a count, then bytes in the workbook's code page.
bool byteString(Cursor &c, bool longCount, QStringDecoder &decode, QString *out)
{
    quint16 count = 0;
    if (longCount) {
        if (!c.read(&count)) return false;
    } else {
        quint8 shortCount = 0;
        if (!c.read(&shortCount)) return false;
        count = shortCount;
    }
    QByteArray raw(count, Qt::Uninitialized);
    if (!c.bytes(raw.data(), count)) return false;
    *out = decode(raw);
    out->truncate(kMaxCellText);
    return true;
}

// The text codec of an Excel 5 workbook's CODEPAGE record.
QStringDecoder decoderFor(quint16 codePage)
{
    QByteArray name;
    switch (codePage) {
    case 367:
        name = "US-ASCII";
        break;
    case 932:
        name = "Shift_JIS";
        break;
    case 936:
        name = "GBK";
        break;
    case 949:
        name = "windows-949";
        break;
    case 950:
        name = "Big5";
        break;
    case 1200:
        name = "UTF-16LE";
        break;
    case 10000:
    case 32768:
        name = "macintosh";
        break;
    case 32769:
    case 0:
        name = "windows-1252";
        break;
    default:
        name = (codePage == 874 || (codePage >= 1250 && codePage <= 1258) ? "windows-" : "IBM") +
               QByteArray::number(codePage);
    }
    QStringDecoder decoder(name.constData());
    return decoder.isValid() ? std::move(decoder) : QStringDecoder("windows-1252");
}

// A number packed in 30 bits: an integer or the top of a double, perhaps times 100.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#N/A");
    }
}

CellValue numberValue(double v, const NumberFormat &format = {})
{
    return std::isfinite(v) ? CellValue::ofNumber(v, format) : CellValue{};
}

struct SheetEntry {
    quint32 offset;     // of the sheet's BOF record in the stream
    quint8 kind;        // 0 worksheet, 1 macro sheet, 2 chart, 6 Visual Basic module
    QByteArray rawName; // Excel 5: decoded once the code page is known
    QString name;
};

class BiffReader
{
public:
    BiffReader(const QByteArray &stream, ReadFailure &failure) : records(stream), failure(failure)
    {
    }

    std::unique_ptr<Workbook> read()
    {
        if (!readGlobals()) return nullptr;
        QList<SheetData> sheets;
        for (SheetEntry &entry : entries) {
            if (entry.kind == 6) continue; // program code, not a sheet
            SheetData sheet;
            sheet.name = biff8 ? entry.name : decoder.decode(entry.rawName);
            sheet.isWorksheet = entry.kind == 0;
            if (sheet.isWorksheet && !readSheet(entry.offset, &sheet)) return nullptr;
            sheets.append(std::move(sheet));
        }
        return std::make_unique<StoredWorkbook>(std::move(sheets));
    }

private:
    bool fail(WorkbookError kind)
    {
        failure.kind = kind;
        return false;
    }

    // The workbook's own records: its sheets, its shared strings, its code page.
    bool readGlobals()
    {
        Record r;
        if (!records.at(0, &r) || r.type != kBof || r.size < 4) return fail(WorkbookError::Damaged);
        quint16 version = 0;
        quint16 kind = 0;
        Cursor bof(records.data(r));
        bof.read(&version);
        bof.read(&kind);
        if (kind != 0x0005) return fail(WorkbookError::Damaged);
        biff8 = version == 0x0600;
        quint16 codePage = 1252;

        for (qsizetype at = r.next;;) {
            if (!records.at(at, &r)) return fail(WorkbookError::Damaged);
            at = r.next;
            Cursor c(records.data(r));
            switch (r.type) {
            case kEof:
                if (!biff8) decoder = decoderFor(codePage);
                resolveFormats();
                return true;
            case kDateMode: {
                quint16 mode = 0;
                if (!c.read(&mode)) return fail(WorkbookError::Damaged);
                date1904 = mode == 1;
                break;
            }
            case kFormat: {
                // The number, then the format code: an Excel 97 string, or Excel 5 bytes.
                // Only its ASCII letters matter, so Excel 5's bytes are taken as Latin-1.
                quint16 id = 0;
                QString code;
                Cursor f(records.withContinues(r));
                if (!f.read(&id)) return fail(WorkbookError::Damaged);
                bool read = false;
                if (biff8) {
                    read = unicodeString(f, true, &code);
                } else {
                    quint8 count = 0;
                    QByteArray raw;
                    read = f.read(&count);
                    if (read) {
                        raw.resize(count);
                        read = f.bytes(raw.data(), count);
                    }
                    code = QString::fromLatin1(raw);
                }
                // A code that cannot be read leaves its cells General, not the workbook unread.
                if (read && formatCodes.size() < kMaxCellFormats)
                    formatCodes.insert(id, NumberFormat::ofCode(code));
                break;
            }
            case kXf: {
                quint16 font = 0;
                quint16 format = 0;
                if (!c.read(&font) || !c.read(&format)) return fail(WorkbookError::Damaged);
                if (xfFormats.size() < kMaxCellFormats) xfFormats.append(format);
                break;
            }
            case kFilePass:
                return fail(WorkbookError::Password);
            case kCodePage:
                if (!c.read(&codePage)) return fail(WorkbookError::Damaged);
                break;
            case kBoundSheet: {
                SheetEntry entry{0, 0, {}, {}};
                quint8 state = 0;
                if (!c.read(&entry.offset) || !c.read(&state) || !c.read(&entry.kind))
                    return fail(WorkbookError::Damaged);
                if (biff8) {
                    if (!unicodeString(c, false, &entry.name)) return fail(WorkbookError::Damaged);
                } else {
                    quint8 length = 0;
                    if (!c.read(&length)) return fail(WorkbookError::Damaged);
                    entry.rawName.resize(length);
                    if (!c.bytes(entry.rawName.data(), length)) return fail(WorkbookError::Damaged);
                }
                if (entries.size() == kMaxSheets) return fail(WorkbookError::TooLarge);
                entries.append(entry);
                break;
            }
            case kSst: {
                Cursor strings(records.withContinues(r));
                quint32 total = 0;
                quint32 unique = 0;
                if (!strings.read(&total) || !strings.read(&unique))
                    return fail(WorkbookError::Damaged);
                // The count is the file's word; the strings themselves are what there is.
                for (quint32 i = 0; i < unique && !strings.atEnd(); ++i) {
                    QString text;
                    if (!unicodeString(strings, true, &text)) return fail(WorkbookError::Damaged);
                    if (sharedStrings.size() == kMaxCells) return fail(WorkbookError::TooLarge);
                    sharedStrings.append(text);
                }
                break;
            }
            default:
                break;
            }
        }
    }

    // One worksheet's cells, from its BOF record to the matching EOF; charts embedded in the
    // sheet bring BOF and EOF pairs of their own, and nothing of theirs is a cell.
    bool readSheet(quint32 offset, SheetData *sheet)
    {
        Record r;
        if (!records.at(offset, &r) || r.type != kBof) return fail(WorkbookError::Damaged);
        SheetCellsBuilder cells;
        int depth = 1;
        std::optional<std::pair<int, int>> pendingString; // a formula whose text comes next
        for (qsizetype at = r.next; depth > 0;) {
            if (!records.at(at, &r)) return fail(WorkbookError::Damaged);
            at = r.next;
            // Sheets do not share records; sheets that overlap would be read over and over.
            sheetBytes += 4 + r.size;
            if (sheetBytes > records.size()) return fail(WorkbookError::Damaged);
            if (r.type == kBof) {
                ++depth;
                continue;
            }
            if (r.type == kEof) {
                --depth;
                continue;
            }
            if (depth > 1) continue;

            Cursor c(records.data(r));
            quint16 row = 0;
            quint16 col = 0;
            quint16 format = 0;
            const bool isCell = r.type == kNumber || r.type == kRk || r.type == kLabelSst ||
                                r.type == kLabel || r.type == kRString || r.type == kBoolErr ||
                                r.type == kFormula || r.type == kMulRk;
            if (isCell) {
                pendingString.reset();
                if (!c.read(&row) || !c.read(&col)) return fail(WorkbookError::Damaged);
                if (r.type != kMulRk && !c.read(&format)) return fail(WorkbookError::Damaged);
            }
            CellValue value;
            switch (r.type) {
            case kNumber: {
                double v = 0;
                if (!c.bytes(&v, sizeof v)) return fail(WorkbookError::Damaged);
                value = numberValue(qFromLittleEndian(v), formatOf(format));
                break;
            }
            case kRk: {
                quint32 rk = 0;
                if (!c.read(&rk)) return fail(WorkbookError::Damaged);
                value = numberValue(rkValue(rk), formatOf(format));
                break;
            }
            case kMulRk: {
                // Column of the first cell, then format and number pairs, then the last column.
                const qsizetype pairs = (r.size - 6) / 6;
                if (r.size < 12 || (r.size - 6) % 6 != 0) return fail(WorkbookError::Damaged);
                for (qsizetype i = 0; i < pairs; ++i) {
                    quint32 rk = 0;
                    if (!c.read(&format) || !c.read(&rk)) return fail(WorkbookError::Damaged);
                    if (!put(cells, row, col + int(i), numberValue(rkValue(rk), formatOf(format))))
                        return false;
                }
                continue;
            }
            case kLabelSst: {
                quint32 index = 0;
                if (!c.read(&index)) return fail(WorkbookError::Damaged);
                if (index < quint32(sharedStrings.size()))
                    value = CellValue::ofText(sharedStrings.at(qsizetype(index)));
                break;
            }
            case kLabel:
            case kRString: {
                Cursor text(records.withContinues(r));
                text.skip(6);
                QString s;
                if (!(biff8 ? unicodeString(text, true, &s) : byteString(text, true, decoder, &s)))
                    return fail(WorkbookError::Damaged);
                value = CellValue::ofText(s);
                break;
            }
            case kBoolErr: {
                quint8 v = 0;
                quint8 isError = 0;
                if (!c.read(&v) || !c.read(&isError)) return fail(WorkbookError::Damaged);
                value = isError ? CellValue::ofText(errorText(v)) : CellValue::ofBool(v != 0);
                break;
            }
            case kFormula: {
                // The saved result: a number, or a marker (0xFFFF in the top bytes) saying what
                // else it is.
                char result[8];
                if (!c.bytes(result, sizeof result)) return fail(WorkbookError::Damaged);
                if (qFromLittleEndian<quint16>(result + 6) != 0xFFFF) {
                    double v = 0;
                    memcpy(&v, result, sizeof v);
                    value = numberValue(qFromLittleEndian(v), formatOf(format));
                } else if (result[0] == 0) {
                    pendingString = std::make_pair(int(row), int(col));
                } else if (result[0] == 1) {
                    value = CellValue::ofBool(result[2] != 0);
                } else if (result[0] == 2) {
                    value = CellValue::ofText(errorText(quint8(result[2])));
                }
                break;
            }
            case kString: {
                if (!pendingString) continue;
                Cursor text(records.withContinues(r));
                QString s;
                if (!(biff8 ? unicodeString(text, true, &s) : byteString(text, true, decoder, &s)))
                    return fail(WorkbookError::Damaged);
                const auto [formulaRow, formulaCol] = *pendingString;
                pendingString.reset();
                if (!put(cells, formulaRow, formulaCol, CellValue::ofText(s))) return false;
                continue;
            }
            default:
                continue;
            }
            if (!put(cells, row, col, std::move(value))) return false;
        }
        cells.finish(sheet);
        return true;
    }

    // The number format of every XF record, by its index (what a cell record names).
    void resolveFormats()
    {
        cellFormats.reserve(xfFormats.size());
        for (quint16 id : xfFormats) {
            NumberFormat f =
                formatCodes.contains(id) ? formatCodes.value(id) : NumberFormat::builtIn(id);
            f.date1904 = date1904;
            cellFormats.append(f);
        }
    }

    NumberFormat formatOf(quint16 xf) const { return cellFormats.value(xf); }

    bool put(SheetCellsBuilder &cells, int row, int col, CellValue value)
    {
        if (value.isEmpty() || col + 1 > kMaxColumns) return true;
        if (!budget.take(1)) return fail(WorkbookError::TooLarge);
        cells.add(row + 1, col + 1, std::move(value));
        return true;
    }

    Records records;
    ReadFailure &failure;
    bool biff8 = true;
    QStringDecoder decoder;
    QList<SheetEntry> entries;
    QStringList sharedStrings;
    bool date1904 = false;
    QHash<quint16, NumberFormat> formatCodes; // the workbook's own FORMAT records
    QList<quint16> xfFormats;                 // each XF record's format number
    QList<NumberFormat> cellFormats;
    CellBudget budget;
    qint64 sheetBytes = 0; // records read for all sheets so far
};

} // namespace

std::unique_ptr<Workbook> readCompoundWorkbook(const QByteArray &bytes, ReadFailure *failure)
{
    QByteArray stream;
    switch (workbookStream(bytes, &stream)) {
    case CompoundContent::Workbook:
        return BiffReader(stream, *failure).read();
    case CompoundContent::Encrypted:
        failure->kind = WorkbookError::Password;
        return nullptr;
    case CompoundContent::NoWorkbook:
        failure->kind = WorkbookError::NotWorkbook;
        return nullptr;
    case CompoundContent::Damaged:
        break;
    }
    failure->kind = WorkbookError::Damaged;
    return nullptr;
}
