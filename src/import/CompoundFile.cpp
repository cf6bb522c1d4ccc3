/*
 * Pulls the workbook stream out of an OLE compound file held in memory. workbookStream builds a
 * CompoundFile over the caller's bytes and calls scan. scan checks the header, loads the sector
 * table into fat, reads the directory into DirectoryEntry records, walks the root storage's
 * members and passes the chosen entry to readStream. The later reads need fat, sectorSize and
 * directory, so they only work after scan has filled them in that order. Each chain walk counts
 * its hops against a bound, so a looping chain ends as Damaged instead of running forever.
 */
#include "import/CompoundFile.h"

#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>

namespace
{

constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
constexpr quint32 kNoStream = 0xFFFFFFFFu;
constexpr quint32 kLastRegularSector = 0xFFFFFFF9u;

// One 128-byte directory record as entryAt decodes it: left and right link siblings, child links a
// storage's first member, and start and size locate the stream's data.
struct DirectoryEntry {
    QString name;
    quint8 type = 0; // 1 storage, 2 stream, 5 root
    quint32 left = kNoStream;
    quint32 right = kNoStream;
    quint32 child = kNoStream;
    quint32 start = kEndOfChain;
    quint64 size = 0;
};

class CompoundFile
{
public:
    // Holds a reference to the caller's bytes, so the object must not outlive them; workbookStream
    // keeps it to a single call.
    explicit CompoundFile(const QByteArray &bytes) : bytes(bytes) {}

    // Reads the header, the sector table and the directory; finds the workbook stream.
    CompoundContent scan(QByteArray *workbook)
    {
        // Every fixed header field read below lies inside the first 512 bytes: the last of the 109
        // table ids ends at 0x4C + 4 * 109 = 512, so u16 and u32 need no bounds check here.
        if (bytes.size() < 512) return CompoundContent::Damaged;
        if (u16(0x1C) != 0xFFFE) return CompoundContent::Damaged;
        const quint16 shift = u16(0x1E);
        if (shift != 9 && shift != 12) return CompoundContent::Damaged;
        // A shift of 9 gives 512-byte sectors and a shift of 12 gives 4096-byte sectors; any other
        // value is refused.
        sectorSize = 1 << shift;
        if (u16(0x20) != 6) return CompoundContent::Damaged;
        version = u16(0x1A);
        miniCutoff = u32(0x38);
        if (!readSectorTable()) return CompoundContent::Damaged;

        QByteArray directoryBytes;
        // The directory chain is read to its end and cut into 128-byte records; a trailing partial
        // record is dropped.
        if (!readChain(u32(0x30), -1, &directoryBytes)) return CompoundContent::Damaged;
        for (qsizetype at = 0; at + 128 <= directoryBytes.size(); at += 128)
            directory.append(entryAt(directoryBytes, at));
        if (directory.isEmpty() || directory.first().type != 5) return CompoundContent::Damaged;

        // Only the root storage's own streams count: a workbook embedded in some other
        // document sits deeper.
        const DirectoryEntry *book = nullptr;
        const DirectoryEntry *oldBook = nullptr;
        QList<bool> seen(directory.size(), false);
        // takeLast makes the walk depth-first. Only left and right are followed, never child, and
        // seen turns a repeated id into Damaged instead of a loop.
        QList<quint32> pending{directory.first().child};
        while (!pending.isEmpty()) {
            const quint32 id = pending.takeLast();
            if (id == kNoStream) continue;
            if (id >= quint32(directory.size()) || seen[id]) return CompoundContent::Damaged;
            seen[id] = true;
            const DirectoryEntry &entry = directory.at(id);
            pending.append(entry.left);
            pending.append(entry.right);
            if (entry.type != 2) continue;
            // An encryption stream among the root's members wins, even if a Workbook entry was
            // already found.
            if (entry.name.compare(u"EncryptedPackage", Qt::CaseInsensitive) == 0 ||
                entry.name.compare(u"EncryptionInfo", Qt::CaseInsensitive) == 0)
                return CompoundContent::Encrypted;
            // Of several entries with the same name, the last one visited is kept; the pointers
            // stay valid because directory does not change after this point.
            if (entry.name.compare(u"Workbook", Qt::CaseInsensitive) == 0) book = &entry;
            if (entry.name.compare(u"Book", Qt::CaseInsensitive) == 0) oldBook = &entry;
        }
        if (!book) book = oldBook; // Excel 5 and 95
        if (!book) return CompoundContent::NoWorkbook;
        return readStream(*book, workbook) ? CompoundContent::Workbook : CompoundContent::Damaged;
    }

private:
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }

    // A whole sector; false when the file ends before it does.
    bool sector(quint32 id, QByteArray *out) const
    {
        // Sector ids count from the block after the header: with 512-byte sectors, id 0 starts at
        // byte 512 and id 3 starts at byte 2048.
        const qint64 at = (qint64(id) + 1) * sectorSize;
        // Ids above kLastRegularSector, kEndOfChain among them, are refused, and so are sectors
        // that run past the end of the file.
        if (id > kLastRegularSector || at + sectorSize > bytes.size()) return false;
        out->append(bytes.constData() + at, sectorSize);
        return true;
    }

    bool readSectorTable()
    {
        const quint32 tableSectors = u32(0x2C);
        // A table count that the file could not hold is refused up front, which bounds how far
        // tableIds can grow.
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
            // Each extra sector holds ids in all but its last four bytes, which name the next
            // sector: 127 ids per 512-byte sector.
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
            // An id outside fat, or more hops than fat has entries, means a broken or looping
            // chain.
            if (id >= quint32(fat.size()) || ++hops > fat.size()) return false;
            if (!sector(id, out)) return false;
            id = fat[id];
        }
        if (size < 0) return true;
        // A chain that ends short fails; a longer one is cut. For example, 700 bytes over 512-byte
        // sectors reads two sectors (1024 bytes) and keeps 700.
        if (out->size() < size) return false;
        out->truncate(size);
        return true;
    }

    // Streams under the cutoff live in 64-byte pieces of the root's mini stream.
    bool readStream(const DirectoryEntry &entry, QByteArray *out) const
    {
        // A declared size larger than the whole file is refused before anything is read.
        if (entry.size > quint64(bytes.size())) return false;
        const qint64 size = qint64(entry.size);
        if (entry.size >= miniCutoff) return readChain(entry.start, size, out);

        const DirectoryEntry &root = directory.first();
        if (root.size > quint64(bytes.size())) return false;
        QByteArray miniStream;
        QByteArray miniTableBytes;
        // The mini stream is the root entry's own data. The mini table is a full chain that starts
        // at the header field at 0x3C, and each 4-byte entry in it names the next mini sector.
        if (!readChain(root.start, qint64(root.size), &miniStream)) return false;
        if (!readChain(u32(0x3C), -1, &miniTableBytes)) return false;
        const qsizetype miniSectors = miniTableBytes.size() / 4;
        quint32 id = entry.start;
        qint64 hops = 0;
        while (out->size() < size) {
            if (id >= quint32(miniSectors) || ++hops > miniSectors) return false;
            // Mini sector 3 covers bytes 192 to 255 of the mini stream.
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
        // Names are UTF-16 little-endian. The stored length is capped at the 64-byte field and
        // reading stops at the first zero, so a name has at most 32 characters.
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

} // namespace

// Results are appended to *stream as they are read, so after Damaged the stream can hold partial
// data.
CompoundContent workbookStream(const QByteArray &file, QByteArray *stream)
{
    return CompoundFile(file).scan(stream);
}
