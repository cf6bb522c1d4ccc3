// .xls: a BIFF workbook inside an OLE compound file, read with FreeXL.
//
// FreeXL sets aside 16 bytes for every cell of a sheet's declared size (its DIMENSIONS record)
// before reading a value, up to 65536 × 256 cells a sheet: a few kilobytes of crafted file can
// claim gigabytes. So the compound file is walked here first, without FreeXL, to add up those
// declared sizes, to see whether the workbook is encrypted, and to refuse a file whose sectors
// are cut short. Encrypted .xlsx files are compound files too (an EncryptedPackage stream).
#include "import/WorkbookData.h"

#include <QFile>
#include <QtEndian>

#include <freexl.h>

using namespace WorkbookLimits;

namespace
{

constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kNoStream = 0xFFFFFFFFu;
constexpr quint32 kLastRegularSector = 0xFFFFFFF9u;

struct DirectoryEntry {
    QString name;
    quint8 type = 0; // 1 storage, 2 stream, 5 root
    quint32 left = kNoStream;
    quint32 right = kNoStream;
    quint32 child = kNoStream;
    quint32 start = kEndOfChain;
    quint64 size = 0;
};

enum class Compound { Workbook, Encrypted, NoWorkbook, Damaged };

class CompoundFile
{
public:
    explicit CompoundFile(const QByteArray &bytes) : bytes(bytes) {}

    // Reads the header, the sector table and the directory; finds the workbook stream.
    Compound scan(QByteArray *workbook)
    {
        if (bytes.size() < 512) return Compound::Damaged;
        if (u16(0x1C) != 0xFFFE) return Compound::Damaged;
        const quint16 shift = u16(0x1E);
        if (shift != 9 && shift != 12) return Compound::Damaged;
        sectorSize = 1 << shift;
        if (u16(0x20) != 6) return Compound::Damaged;
        version = u16(0x1A);
        miniCutoff = u32(0x38);
        if (!readSectorTable()) return Compound::Damaged;

        QByteArray directoryBytes;
        if (!readChain(u32(0x30), -1, &directoryBytes)) return Compound::Damaged;
        for (qsizetype at = 0; at + 128 <= directoryBytes.size(); at += 128)
            directory.append(entryAt(directoryBytes, at));
        if (directory.isEmpty() || directory.first().type != 5) return Compound::Damaged;

        // Only the root storage's own streams count: a workbook embedded in some other
        // document sits deeper.
        const DirectoryEntry *book = nullptr;
        const DirectoryEntry *oldBook = nullptr;
        QList<bool> seen(directory.size(), false);
        QList<quint32> pending{directory.first().child};
        while (!pending.isEmpty()) {
            const quint32 id = pending.takeLast();
            if (id == kNoStream) continue;
            if (id >= quint32(directory.size()) || seen[id]) return Compound::Damaged;
            seen[id] = true;
            const DirectoryEntry &entry = directory.at(id);
            pending.append(entry.left);
            pending.append(entry.right);
            if (entry.type != 2) continue;
            if (entry.name.compare(u"EncryptedPackage", Qt::CaseInsensitive) == 0 ||
                entry.name.compare(u"EncryptionInfo", Qt::CaseInsensitive) == 0)
                return Compound::Encrypted;
            if (entry.name.compare(u"Workbook", Qt::CaseInsensitive) == 0) book = &entry;
            if (entry.name.compare(u"Book", Qt::CaseInsensitive) == 0) oldBook = &entry;
        }
        if (!book) book = oldBook; // Excel 5 and 95
        if (!book) return Compound::NoWorkbook;
        return readStream(*book, workbook) ? Compound::Workbook : Compound::Damaged;
    }

private:
    quint16 u16(qsizetype at) const
    {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    }
    quint32 u32(qsizetype at) const
    {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    }

    // A whole sector; false when the file ends before it does.
    bool sector(quint32 id, QByteArray *out) const
    {
        const qint64 at = (qint64(id) + 1) * sectorSize;
        if (id > kLastRegularSector || at + sectorSize > bytes.size()) return false;
        out->append(bytes.constData() + at, sectorSize);
        return true;
    }

    bool readSectorTable()
    {
        const quint32 tableSectors = u32(0x2C);
        if (qint64(tableSectors) * sectorSize > bytes.size()) return false;
        QList<quint32> tableIds;
        for (int i = 0; i < 109 && quint32(tableIds.size()) < tableSectors; ++i)
            tableIds.append(u32(0x4C + 4 * i));
        // More table sectors are listed in a chain of their own.
        quint32 next = u32(0x44);
        qint64 hops = 0;
        while (quint32(tableIds.size()) < tableSectors) {
            QByteArray list;
            if (!sector(next, &list) || ++hops > bytes.size() / sectorSize) return false;
            const int perSector = sectorSize / 4 - 1;
            for (int i = 0; i < perSector && quint32(tableIds.size()) < tableSectors; ++i)
                tableIds.append(qFromLittleEndian<quint32>(list.constData() + 4 * i));
            next = qFromLittleEndian<quint32>(list.constData() + 4 * perSector);
        }
        QByteArray table;
        for (quint32 id : tableIds) {
            if (!sector(id, &table)) return false;
        }
        fat.resize(table.size() / 4);
        for (qsizetype i = 0; i < fat.size(); ++i)
            fat[i] = qFromLittleEndian<quint32>(table.constData() + 4 * i);
        return true;
    }

    // The sectors of a chain, joined; `size` bytes of them, or all of them when it is -1.
    bool readChain(quint32 id, qint64 size, QByteArray *out) const
    {
        qint64 hops = 0;
        while (id != kEndOfChain && (size < 0 || out->size() < size)) {
            if (id >= quint32(fat.size()) || ++hops > fat.size()) return false;
            if (!sector(id, out)) return false;
            id = fat[id];
        }
        if (size < 0) return true;
        if (out->size() < size) return false;
        out->truncate(size);
        return true;
    }

    // Streams under the cutoff live in 64-byte pieces of the root's mini stream.
    bool readStream(const DirectoryEntry &entry, QByteArray *out) const
    {
        if (entry.size > quint64(bytes.size())) return false;
        const qint64 size = qint64(entry.size);
        if (entry.size >= miniCutoff) return readChain(entry.start, size, out);

        const DirectoryEntry &root = directory.first();
        if (root.size > quint64(bytes.size())) return false;
        QByteArray miniStream;
        QByteArray miniTableBytes;
        if (!readChain(root.start, qint64(root.size), &miniStream)) return false;
        if (!readChain(u32(0x3C), -1, &miniTableBytes)) return false;
        const qsizetype miniSectors = miniTableBytes.size() / 4;
        quint32 id = entry.start;
        qint64 hops = 0;
        while (out->size() < size) {
            if (id >= quint32(miniSectors) || ++hops > miniSectors) return false;
            const qint64 at = qint64(id) * 64;
            if (at + 64 > miniStream.size()) return false;
            out->append(miniStream.constData() + at, 64);
            id = qFromLittleEndian<quint32>(miniTableBytes.constData() + 4 * qsizetype(id));
        }
        out->truncate(size);
        return true;
    }

    DirectoryEntry entryAt(const QByteArray &dir, qsizetype at) const
    {
        const char *p = dir.constData() + at;
        DirectoryEntry e;
        const int nameBytes = std::min<int>(qFromLittleEndian<quint16>(p + 0x40), 64);
        for (int i = 0; i + 1 < nameBytes; i += 2) {
            const char16_t c = qFromLittleEndian<quint16>(p + i);
            if (c == 0) break;
            e.name.append(QChar(c));
        }
        e.type = quint8(p[0x42]);
        e.left = qFromLittleEndian<quint32>(p + 0x44);
        e.right = qFromLittleEndian<quint32>(p + 0x48);
        e.child = qFromLittleEndian<quint32>(p + 0x4C);
        e.start = qFromLittleEndian<quint32>(p + 0x74);
        e.size = qFromLittleEndian<quint32>(p + 0x78);
        // Version 3 files may leave garbage in the high half.
        if (version >= 4) e.size |= quint64(qFromLittleEndian<quint32>(p + 0x7C)) << 32;
        return e;
    }

    const QByteArray &bytes;
    int sectorSize = 512;
    quint16 version = 3;
    quint32 miniCutoff = 4096;
    QList<quint32> fat;
    QList<DirectoryEntry> directory;
};

struct BiffSummary {
    bool encrypted = false;  // a FILEPASS record: the rest is RC4 or XOR encrypted
    qint64 declaredCells = 0; // rows × columns over every DIMENSIONS record
};

BiffSummary summarise(const QByteArray &stream)
{
    BiffSummary summary;
    const char *p = stream.constData();
    qsizetype at = 0;
    while (at + 4 <= stream.size()) {
        const quint16 type = qFromLittleEndian<quint16>(p + at);
        const quint16 length = qFromLittleEndian<quint16>(p + at + 2);
        at += 4;
        if (at + length > stream.size()) break;
        if (type == 0x002F) summary.encrypted = true;
        if (type == 0x0200) {
            if (length >= 14) { // BIFF8: 32-bit rows
                summary.declaredCells += qint64(qFromLittleEndian<quint32>(p + at + 4)) *
                                         qFromLittleEndian<quint16>(p + at + 10);
            } else if (length >= 10) {
                summary.declaredCells += qint64(qFromLittleEndian<quint16>(p + at + 2)) *
                                         qFromLittleEndian<quint16>(p + at + 6);
            }
        }
        at += length;
    }
    return summary;
}

class FreeXlHandle
{
public:
    ~FreeXlHandle() { freexl_close(handle); } // also after a failed open, as FreeXL asks
    const void *handle = nullptr;
};

CellValue valueOf(const FreeXL_CellValue &v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return CellValue::ofNumber(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return CellValue::ofNumber(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (v.value.text_value)
            return CellValue::ofText(QString::fromUtf8(v.value.text_value).left(kMaxCellText));
        return {};
    default:
        return {};
    }
}

WorkbookError freeXlFailure(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return WorkbookError::CannotRead;
    case FREEXL_INSUFFICIENT_MEMORY:
        return WorkbookError::TooLarge;
    default:
        return WorkbookError::Damaged;
    }
}

} // namespace

std::unique_ptr<Workbook> readCompoundWorkbook(const QString &path, const QByteArray &bytes,
                                               ReadFailure *failure)
{
    QByteArray stream;
    switch (CompoundFile(bytes).scan(&stream)) {
    case Compound::Workbook:
        break;
    case Compound::Encrypted:
        failure->kind = WorkbookError::Password;
        return nullptr;
    case Compound::NoWorkbook:
        failure->kind = WorkbookError::NotWorkbook; // a Word or PowerPoint 97-2003 file
        return nullptr;
    case Compound::Damaged:
        failure->kind = WorkbookError::Damaged;
        return nullptr;
    }
    const BiffSummary summary = summarise(stream);
    if (summary.encrypted) {
        failure->kind = WorkbookError::Password;
        return nullptr;
    }
    if (summary.declaredCells > kMaxCells) {
        failure->kind = WorkbookError::TooLarge;
        return nullptr;
    }

    FreeXlHandle xls;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    if (opened != FREEXL_OK) {
        failure->kind = freeXlFailure(opened);
        return nullptr;
    }
    unsigned int info = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED) {
        failure->kind = WorkbookError::Password;
        return nullptr;
    }
    unsigned int sheetCount = 0;
    // FreeXL drops every sheet, without an error, when it refuses a sheet's size.
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK ||
        sheetCount == 0) {
        failure->kind = WorkbookError::Damaged;
        return nullptr;
    }
    if (sheetCount > unsigned(kMaxSheets)) {
        failure->kind = WorkbookError::TooLarge;
        return nullptr;
    }

    QList<SheetData> sheets;
    CellBudget budget;
    qint64 visited = 0;
    for (unsigned short s = 0; s < sheetCount; ++s) {
        SheetData sheet;
        const char *name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_get_worksheet_name(xls.handle, s, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.handle, s) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK) {
            failure->kind = WorkbookError::Damaged;
            return nullptr;
        }
        sheet.name = QString::fromUtf8(name);
        // The declared size may take in formatted empty cells; only values make rows here.
        // Counts, not last indexes, whatever FreeXL's header says.
        rows = std::min<unsigned int>(rows, kMaxRows);
        visited += qint64(rows) * columns;
        if (visited > kMaxCells) {
            failure->kind = WorkbookError::TooLarge;
            return nullptr;
        }
        for (unsigned int r = 0; r < rows; ++r) {
            QList<CellSpan> cells;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xls.handle, r, c, &v) != FREEXL_OK) continue;
                CellValue value = valueOf(v);
                if (!value.isEmpty()) cells.append({c + 1, c + 1, std::move(value)});
            }
            if (cells.isEmpty()) continue;
            if (!budget.take(cells.size())) {
                failure->kind = WorkbookError::TooLarge;
                return nullptr;
            }
            sheet.appendRun(int(r) + 1, int(r) + 1, cells);
        }
        sheets.append(std::move(sheet));
    }
    return std::make_unique<StoredWorkbook>(std::move(sheets));
}
