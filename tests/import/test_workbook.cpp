/*
 * Tests the workbook reader behind openWorkbook. The same class list saved as xlsx, xls and ods
 * must read alike, and each odd cell, position or repeat count must give the expected text. Each
 * damaged, encrypted, oversized or foreign file must give the expected WorkbookError. Most inputs
 * are built here: small XML texts go into zip packages through a libzip source callback that
 * streams repeated filler, compound files are laid out byte by byte, and records of the xlwt
 * fixture are patched in place. Every file is written into one temporary directory and opened by
 * path, and dump and checkCells read it back through sheets, cell and row.
 */
#include "import/Workbook.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <functional>

#include <zip.h>

// Lets WorkbookError serve as a QTest data column in refused_data and refused.
Q_DECLARE_METATYPE(WorkbookError)

namespace
{

QString fixture(const QString &name)
{
    return QStringLiteral(PUSULA_TEST_DATA "/import/") + name;
}

// Any open failure gives an empty array, so a missing fixture reads as an empty file rather than
// failing here.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// True only when every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Numbers show in the locale's form, so the tests that look at decimals pick one.
class LocaleGuard
{
public:
    // Saves the default locale in force at construction and restores it in the destructor, so a
    // guard scoped to a block changes number texts only inside that block.
    explicit LocaleGuard(const QLocale &locale) : previous(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(previous); }

private:
    QLocale previous;
};

// Turkish writes decimals with a comma, so 12.5 shows as 12,5 in the expected texts.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

// ---- zip packages built here from small XML texts ----

// A package part: `head`, then `unit` `count` times, then `tail`. The repeats are streamed into
// the archive, so a part of hundreds of megabytes never sits in the test's memory.
struct Part {
    // A plain part: all of its content is head, with no repeats.
    Part(const QByteArray &name, const QByteArray &content) : name(name), head(content) {}
    Part(const QByteArray &name, const QByteArray &head, const QByteArray &unit, qint64 count,
         const QByteArray &tail)
        : name(name), head(head), unit(unit), count(count), tail(tail)
    {
    }
    QByteArray name;
    QByteArray head;
    QByteArray unit;
    // How many times unit follows head; zero for a plain part.
    qint64 count = 0;
    QByteArray tail;
};
using Parts = QList<Part>;

// Read state for one part while libzip pulls its bytes. zipBytes creates it, and streamPart
// deletes it on ZIP_SOURCE_FREE.
struct PartStream {
    explicit PartStream(const Part &part) : part(part)
    {
        // Enough copies to fill 64 KiB, plus two; a 1024-byte unit gives 66 copies. The buffer is
        // a whole number of units long, so a copy that runs to its end stops on a unit boundary.
        if (!part.unit.isEmpty()) units = part.unit.repeated(64 * 1024 / part.unit.size() + 2);
    }
    // Refers into the caller's Parts list, which must stay alive until zip_close has read every
    // source.
    const Part &part;
    QByteArray units; // whole units, enough for any read to start at any offset in a unit
    // Offset of the next byte to hand out, counted from the start of head.
    qint64 at = 0;
};

// The libzip source callback that serves one Part as head, then unit count times, then tail,
// without ever building the whole part. For example, a 10-byte head, a 4-byte unit repeated 3
// times and a 5-byte tail give repeatsFrom 10, tailFrom 22 and total 27.
zip_int64_t streamPart(void *user, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *stream = static_cast<PartStream *>(user);
    const Part &part = stream->part;
    const qint64 unitSize = part.unit.size();
    const qint64 repeatsFrom = part.head.size();
    const qint64 tailFrom = repeatsFrom + unitSize * part.count;
    const qint64 total = tailFrom + part.tail.size();
    switch (command) {
    case ZIP_SOURCE_OPEN:
        stream->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        char *out = static_cast<char *>(data);
        // Never reads past total, so the last read may be short and a read at the end returns 0.
        const qint64 n = std::min<qint64>(qint64(length), total - stream->at);
        // Each pass copies one run from the region that holds offset at. With the numbers above, a
        // read of 8 bytes at offset 8 copies the last 2 bytes of head, then 6 bytes of repeats
        // from unit offset 0.
        for (qint64 i = 0; i < n;) {
            const qint64 at = stream->at + i;
            qint64 run;
            if (at < repeatsFrom) {
                run = std::min(n - i, repeatsFrom - at);
                memcpy(out + i, part.head.constData() + at, size_t(run));
            } else if (at < tailFrom) {
                // Position inside the current unit. unitSize is never 0 here: with an empty unit,
                // repeatsFrom equals tailFrom and this branch cannot be reached.
                const qint64 offset = (at - repeatsFrom) % unitSize;
                // A run stops at the end of the read, at the tail, or at the end of the prepared
                // copies; in the last case the next pass starts again at offset 0 of a unit.
                run = std::min({n - i, tailFrom - at, qint64(stream->units.size()) - offset});
                memcpy(out + i, stream->units.constData() + offset, size_t(run));
            } else {
                // The tail comes last, so whatever remains of n lies within it.
                run = n - i;
                memcpy(out + i, part.tail.constData() + (at - tailFrom), size_t(run));
            }
            i += run;
        }
        // Keeps the offset across calls; ZIP_SOURCE_OPEN resets it to 0.
        stream->at += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // Reports total as the size, the only stat field set.
        auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, nullptr);
        if (!st) return -1;
        zip_stat_init(st);
        st->size = zip_uint64_t(total);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        // Error query: two ints, both set to 0 for no error.
        if (length < 2 * sizeof(int)) return -1;
        int *codes = static_cast<int *>(data);
        codes[0] = codes[1] = 0;
        return 2 * sizeof(int);
    }
    case ZIP_SOURCE_FREE:
        // Frees the PartStream that zipBytes made for this source.
        delete stream;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Lists exactly the commands handled above; any other command gets -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        return -1;
    }
}

// Writes the parts into a new zip at path, reads the file back, deletes it and returns its bytes,
// or an empty array on any libzip failure. libzip reads the part data only when zip_close writes
// the archive, so parts must outlive that call.
QByteArray zipBytes(const QString &path, const Parts &parts)
{
    int error = 0;
    // ZIP_TRUNCATE lets every call reuse the same path.
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return {};
    for (const Part &part : parts) {
        zip_source_t *source = zip_source_function(archive, streamPart, new PartStream(part));
        // Part names are stored flagged as UTF-8.
        if (!source || zip_file_add(archive, part.name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
    }
    // The sources are read and compressed here; if that fails, the archive is discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    const QByteArray bytes = readBytes(path);
    QFile::remove(path);
    return bytes;
}

// Replaces the part that has the same name, keeping its place in the list, or appends the new part
// when no name matches.
void setPart(Parts &parts, const Part &replacement)
{
    for (Part &part : parts) {
        if (part.name == replacement.name) {
            part = replacement;
            return;
        }
    }
    parts.append(replacement);
}

void removePart(Parts &parts, const QByteArray &name)
{
    parts.removeIf([&](const Part &part) { return part.name == name; });
}

const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray kPackageRels = "http://schemas.openxmlformats.org/package/2006/relationships";
const QByteArray kRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Each entry is {Id, type suffix, Target}, with an optional TargetMode as a fourth item. The
// suffix is appended to kRelType, so "worksheet" yields the full worksheet relationship type.
QByteArray relationships(const QList<QByteArrayList> &rels)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + kPackageRels + "\">";
    for (const QByteArrayList &r : rels) {
        xml += "<Relationship Id=\"" + r[0] + "\" Type=\"" + kRelType + r[1] + "\" Target=\"" +
               r[2] + "\"" + (r.size() > 3 ? " TargetMode=\"" + r[3] + "\"" : QByteArray()) + "/>";
    }
    return xml + "</Relationships>";
}

// The dimension always says A1, whatever the rows hold.
QByteArray worksheet(const QByteArray &rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + kMain +
           "\"><dimension ref=\"A1\"/><sheetData>" + rows + "</sheetData></worksheet>";
}

// Shared strings 0, 1 and 2: a plain text; rich text in two runs followed by a phonetic run; and a
// text whose leading and trailing blanks are preserved. Index 3 lies past the end.
const QByteArray kStrings = "<si><t>Ad</t></si>"
                            "<si><r><t>Gök</t></r><r><rPr><b/></rPr><t>çe</t></r>"
                            "<rPh sb=\"0\" eb=\"1\"><t>ゴ</t></rPh></si>"
                            "<si><t xml:space=\"preserve\">  boşluk  </t></si>";

// One sheet "Sayfa1" with these <sheetData> rows and, unless null, these shared strings, this
// content of the styles part and these workbook properties (<workbookPr …/>).
Parts xlsxParts(const QByteArray &rows, const QByteArray &strings = kStrings,
                const QByteArray &styles = {}, const QByteArray &properties = {})
{
    // A null strings or styles array leaves that part and its relationship out, while an empty but
    // non-null one still writes the part. Both QByteArray() and {} are null.
    Parts parts;
    // The package relationships name xl/workbook.xml as the main document.
    parts.append({"_rels/.rels", relationships({{"rId1", "officeDocument", "xl/workbook.xml"}})});
    parts.append({"xl/workbook.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + kMain +
                      "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships\">" +
                      properties +
                      "<sheets><sheet name=\"Sayfa1\" sheetId=\"1\" "
                      "r:id=\"rId1\"/></sheets></workbook>"});
    // rId1 is the sheet, rId2 the shared strings and rId3 the styles; sheetKinds replaces this
    // list to add more.
    QList<QByteArrayList> rels{{"rId1", "worksheet", "worksheets/sheet1.xml"}};
    if (!strings.isNull()) {
        rels.append({"rId2", "sharedStrings", "sharedStrings.xml"});
        parts.append({"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                                              "xmlns=\"" +
                                                  kMain + "\">" + strings + "</sst>"});
    }
    if (!styles.isNull()) {
        rels.append({"rId3", "styles", "styles.xml"});
        parts.append({"xl/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
                                       "xmlns=\"" +
                                           kMain + "\">" + styles + "</styleSheet>"});
    }
    // The workbook's relationships are written only after the optional parts have added theirs.
    parts.append({"xl/_rels/workbook.xml.rels", relationships(rels)});
    parts.append({"xl/worksheets/sheet1.xml", worksheet(rows)});
    return parts;
}

const QByteArray kOdsNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

// An OpenDocument spreadsheet with these tables in its body.
Parts odsParts(const QByteArray &tables)
{
    // mimetype comes first and names a spreadsheet. The manifest lists content.xml, which wraps
    // the given tables in the spreadsheet body.
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest xmlns:manifest=\"urn:oasis:"
         "names:tc:opendocument:xmlns:manifest:1.0\"><manifest:file-entry manifest:full-path=\"/\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" "
         "manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
        {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content" +
                            kOdsNamespaces + "><office:body><office:spreadsheet>" + tables +
                            "</office:spreadsheet></office:body></office:document-content>"},
    };
}

// The default name Sayfa1 matches the sheet name the xlsx builder uses.
QByteArray odsTable(const QByteArray &rows, const QByteArray &name = "Sayfa1")
{
    return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}

// One row holding a single float cell of value 1. The attributes go on the row, e.g. a repeat
// count, or nothing.
QByteArray odsValueRow(const QByteArray &rowAttributes)
{
    return "<table:table-row " + rowAttributes +
           "><table:table-cell office:value-type=\"float\" office:value=\"1\"><text:p>1</text:p>"
           "</table:table-cell></table:table-row>";
}

// ---- compound (OLE) files ----

// A compound file whose root holds empty streams of these names (at most three): enough to
// say what kind of document it is.
QByteArray compoundFile(const QStringList &streams)
{
    // Markers used in the sector table and in directory links: free, end of chain, and a sector
    // that holds the table itself.
    constexpr quint32 kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kTableSector = 0xFFFFFFFD;
    // Three 512-byte blocks: the header, then sector 0 with the sector table at offset 512, then
    // sector 1 with the directory at offset 1024.
    QByteArray file(3 * 512, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, file.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, file.data() + at); };
    // The eight-byte signature of a compound file.
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(0x18, 0x3E);
    put16(0x1A, 3);
    put16(0x1C, 0xFFFE);
    put16(0x1E, 9);
    put16(0x20, 6);
    put32(0x2C, 1); // one sector-table sector …
    put32(0x30, 1); // … the directory after it
    put32(0x38, 4096);
    put32(0x3C, kEnd); // no mini stream table
    put32(0x44, kEnd); // no extra sector-table list
    // The header's list of sector-table sectors names sector 0; its other 108 slots are free.
    put32(0x4C, 0);
    for (int i = 1; i < 109; ++i)
        put32(0x4C + 4 * i, kFree);
    const int table = 512;
    // Sector 0 is marked as a table sector, and sector 1, the directory, as a chain of one sector;
    // the other 126 entries are free.
    put32(table, kTableSector);
    put32(table + 4, kEnd);
    for (int i = 2; i < 128; ++i)
        put32(table + 4 * i, kFree);
    const int directory = 1024;
    // Writes one 128-byte directory entry: the name as UTF-16 code units, its byte length with the
    // terminator (22 for "Root Entry"), the entry type, and the sibling and child links.
    auto entry = [&](int index, const QString &name, quint8 type, quint32 right, quint32 child) {
        const int at = directory + 128 * index;
        for (int i = 0; i < name.size(); ++i)
            put16(at + 2 * i, name.at(i).unicode());
        put16(at + 0x40, quint16((name.size() + 1) * 2));
        file[at + 0x42] = char(type);
        file[at + 0x43] = 1;
        put32(at + 0x44, kFree);
        put32(at + 0x48, right);
        put32(at + 0x4C, child);
        put32(at + 0x74, kEnd);
    };
    // The root's child is the first stream, or no child at all. Each stream links to the next as
    // its right sibling, so three streams chain as entries 1, 2 and 3.
    entry(0, QStringLiteral("Root Entry"), 5, kFree, streams.isEmpty() ? kFree : 1);
    for (int i = 0; i < streams.size(); ++i)
        entry(i + 1, streams.at(i), 2, i + 1 < streams.size() ? quint32(i + 2) : kFree, kFree);
    // Unused entries up to index 3 are blanked. Four 128-byte entries fill the one directory
    // sector, which is why at most three streams fit.
    for (int i = streams.size() + 1; i < 4; ++i)
        entry(i, QString(), 0, kFree, kFree);
    return file;
}

// The xlwt fixture keeps its Workbook stream in consecutive sectors, so its BIFF records can be
// patched where they lie in the file.
QByteArray xlwtWith(const std::function<void(QByteArray &)> &patch)
{
    // Each call starts from a fresh copy of the fixture, so patches never pile up across test
    // rows.
    QByteArray bytes = readBytes(fixture(QStringLiteral("sinif-listesi-xlwt.xls")));
    patch(bytes);
    return bytes;
}

// Every DIMENSIONS record claims rows × columns.
void claimDimensions(QByteArray &bytes, quint32 rows, quint16 columns)
{
    const QByteArray header("\x00\x02\x0E\x00", 4);
    // Searching again from at + 1 visits every match. Each match gets the row count at byte 8 and
    // the column count at byte 14, counted from the start of its header.
    for (qsizetype at = bytes.indexOf(header); at >= 0; at = bytes.indexOf(header, at + 1)) {
        qToLittleEndian(rows, bytes.data() + at + 8);
        qToLittleEndian(columns, bytes.data() + at + 14);
    }
}

// The fixture's first RK record (a number in cell A1): its 4 header bytes, then row, column,
// format and the packed number.
void patchFirstRk(QByteArray &bytes, const std::function<void(char *)> &patch)
{
    // Only the first match is patched; if the pattern is missing, the bytes stay unchanged.
    const qsizetype at = bytes.indexOf(QByteArray("\x7E\x02\x0A\x00\x00\x00\x00\x00", 8));
    if (at >= 0) patch(bytes.data() + at);
}

// The RK record turned into a BOOLERR record (a boolean or an error) of the same length.
QByteArray xlwtWithBoolErr(quint8 value, bool isError)
{
    // Bytes 0 and 1 get the new record type, while bytes 2 and 3 keep the 10-byte body length, so
    // nothing after the record moves. Bytes 10 and 11 take the value and the error flag.
    return xlwtWith([=](QByteArray &b) {
        patchFirstRk(b, [=](char *record) {
            record[0] = 0x05;
            record[1] = 0x02;
            record[10] = char(value);
            record[11] = char(isError);
        });
    });
}

// Writes rk as the packed number at bytes 10 to 13. As the expected texts in cellText show, the
// two low bits are flags. With 0x2, the upper bits are a whole number: 1401 << 2 | 0x2 shows 1401.
// Setting 0x1 as well divides by 100: 1250 << 2 | 0x3 shows 12,5. With both flags clear, the value
// is the top 32 bits of a double.
QByteArray xlwtWithRk(quint32 rk)
{
    return xlwtWith([=](QByteArray &b) {
        patchFirstRk(b, [=](char *record) { qToLittleEndian(rk, record + 10); });
    });
}

// ---- reading back ----

// Everything a workbook shows: its sheets and every cell up to the last row and column, with
// the per-row read checked against the per-cell one.
QStringList dump(const Workbook &book)
{
    // Sheets are counted from 0, rows and columns from 1.
    QStringList lines;
    const QList<Workbook::SheetInfo> sheets = book.sheets();
    for (int s = 0; s < sheets.size(); ++s) {
        // One header line per sheet, e.g. "[Sayfa1] value:true rows:1 columns:1". A sheet that is
        // not a worksheet gets " (not a worksheet)" after its name.
        lines << QStringLiteral("[%1]%2 value:%3 rows:%4 columns:%5")
                     .arg(sheets[s].name,
                          sheets[s].isWorksheet ? QString() : QStringLiteral(" (not a worksheet)"),
                          book.hasValue(s) ? QStringLiteral("true") : QStringLiteral("false"),
                          QString::number(book.lastRow(s)), QString::number(book.lastColumn(s)));
        for (int r = 1; r <= book.lastRow(s); ++r) {
            QStringList cells;
            for (int c = 1; c <= book.lastColumn(s); ++c)
                cells << book.cell(s, r, c);
            // Trailing empty cells are dropped, which is the shape row() must return. Any mismatch
            // adds its own line, so comparing two dumps also compares row() with cell().
            while (!cells.isEmpty() && cells.constLast().isEmpty())
                cells.removeLast();
            if (book.row(s, r) != cells) lines << QStringLiteral("row() differs at %1").arg(r);
            lines << QString::number(r) + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
        }
    }
    return lines;
}

// "3,2=x": row 3, column 2 shows "x".
void checkCells(const Workbook &book, int sheet, const QStringList &checks)
{
    for (const QString &check : checks) {
        // The first comma ends the row and the first '=' ends the column. The expected text may
        // therefore be empty, as in "2,2=", or contain commas and '='.
        const qsizetype comma = check.indexOf(u',');
        const qsizetype equals = check.indexOf(u'=');
        const int row = check.left(comma).toInt();
        const int col = check.mid(comma + 1, equals - comma - 1).toInt();
        const QString shown = book.cell(sheet, row, col);
        const QString expected = check.mid(equals + 1);
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1,%2: \"%3\", expected \"%4\"")
                                                   .arg(row)
                                                   .arg(col)
                                                   .arg(shown, expected)));
    }
}

// A workbook that has only cells, for the reads the interface builds on them.
class CellsOnly : public Workbook
{
public:
    // Only sheets, hasValue, lastRow, lastColumn and cell are overridden, so row() comes from
    // Workbook itself and must be built from cell().
    QList<SheetInfo> sheets() const override { return {{QStringLiteral("S"), true}}; }
    bool hasValue(int) const override { return true; }
    int lastRow(int) const override { return 2; }
    int lastColumn(int) const override { return 3; }
    QString cell(int, int row, int col) const override
    {
        // Row 1 shows "1,1" and "1,3" with column 2 empty; every other cell is empty.
        return row == 1 && col != 2 ? QStringLiteral("%1,%2").arg(row).arg(col) : QString();
    }
};

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sameWorkbookInEveryFormat_data();
    void sameWorkbookInEveryFormat();
    void xlwtWorkbook();
    void datesAndPercentagesInEveryFormat_data();
    void datesAndPercentagesInEveryFormat();
    void xlsLastRowIgnoresDeclaredSize();
    void readByContentNotName_data();
    void readByContentNotName();

    void cellText_data();
    void cellText();
    void numbersFollowTheLocale();
    void sharedStringsPartMissing();
    void sheetKinds();
    void xlsxCellPositions_data();
    void xlsxCellPositions();
    void odsRepeats_data();
    void odsRepeats();

    void refused_data();
    void refused();
    void missingFile();
    void rowFromCells();

private:
    QTemporaryDir dir;
    std::unique_ptr<Workbook> openBytes(const QByteArray &bytes, const QString &name,
                                        QString *error = nullptr, WorkbookError *kind = nullptr);
    // Every package is built at the same building.zip path, which zipBytes deletes after reading
    // it.
    QByteArray packed(const Parts &parts) { return zipBytes(dir.filePath("building.zip"), parts); }
};

void TestWorkbook::initTestCase()
{
    // Every file that any test opens is written into this one directory.
    QVERIFY(dir.isValid());
}

std::unique_ptr<Workbook> TestWorkbook::openBytes(const QByteArray &bytes, const QString &name,
                                                  QString *error, WorkbookError *kind)
{
    // Writes the bytes under name in the temporary directory and opens that path, so each test
    // chooses the file name and its extension.
    const QString path = dir.filePath(name);
    if (!writeBytes(path, bytes)) return nullptr;
    // openWorkbook always gets an error string to fill, even when the caller wants none; kind is
    // passed on as given and may be null.
    QString ignored;
    return openWorkbook(path, error ? error : &ignored, kind);
}

void TestWorkbook::sameWorkbookInEveryFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx by openpyxl") << "sinif-listesi-openpyxl.xlsx";
    QTest::newRow("xlsx by LibreOffice") << "sinif-listesi-libreoffice.xlsx";
    QTest::newRow("xls by LibreOffice") << "sinif-listesi-libreoffice.xls";
    QTest::newRow("ods by LibreOffice") << "sinif-listesi-libreoffice.ods";
}

void TestWorkbook::sameWorkbookInEveryFormat()
{
    QFETCH(QString, file);
    QString error;
    const auto book = openWorkbook(fixture(file), &error);
    QVERIFY2(book, qPrintable(error));
    QVERIFY(error.isEmpty());

    // All four sheets count as worksheets, the empty Boş included.
    const QList<Workbook::SheetInfo> sheets = book->sheets();
    QStringList names;
    for (const auto &sheet : sheets) {
        names << sheet.name;
        QVERIFY(sheet.isWorksheet);
    }
    QCOMPARE(names, QStringList({"9-A", "Boş", "Başlıklı", "Metin Numara"}));
    QCOMPARE(
        QList<bool>({book->hasValue(0), book->hasValue(1), book->hasValue(2), book->hasValue(3)}),
        QList<bool>({true, false, true, true}));
    // An empty sheet reports 0 rows and 0 columns.
    QCOMPARE(QList<int>({book->lastRow(0), book->lastRow(1), book->lastRow(2), book->lastRow(3)}),
             QList<int>({30, 0, 14, 8}));
    QCOMPARE(QList<int>({book->lastColumn(0), book->lastColumn(1), book->lastColumn(2),
                         book->lastColumn(3)}),
             QList<int>({4, 0, 5, 4}));

    QCOMPARE(book->row(0, 1), QStringList({"1101", "9-A", "Gökçe", "Çetin"}));
    QCOMPARE(book->row(2, 1), QStringList({"NO", "SINIF", "ADI", "SOYADI", "NOT"}));
    QCOMPARE(book->row(2, 8), QStringList()); // the blank row after the sixth student
    QCOMPARE(book->cell(2, 2, 5), QStringLiteral("49"));
    QCOMPARE(book->cell(3, 1, 1), QStringLiteral("01301"));
    // Reads outside the data come back empty: the empty sheet, row 31 past the last row 30, column
    // 5 past the last column 4, and row and column 0.
    QCOMPARE(book->cell(1, 1, 1), QString());
    QCOMPARE(book->cell(0, 31, 1), QString());
    QCOMPARE(book->cell(0, 1, 5), QString());
    QCOMPARE(book->cell(4, 1, 1), QString()); // no such sheet
    QCOMPARE(book->cell(0, 0, 0), QString());

    // Every cell of every sheet as the openpyxl file has it.
    const auto reference = openWorkbook(fixture("sinif-listesi-openpyxl.xlsx"), &error);
    QVERIFY(reference);
    // dump covers every cell and every row() of every sheet, so any difference between the formats
    // shows up as a differing line.
    QCOMPARE(dump(*book), dump(*reference));
}

void TestWorkbook::datesAndPercentagesInEveryFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx by LibreOffice") << "tarih-yuzde-libreoffice.xlsx";
    QTest::newRow("xls by LibreOffice") << "tarih-yuzde-libreoffice.xls";
    QTest::newRow("ods by LibreOffice") << "tarih-yuzde-libreoffice.ods";
}

// Dates in the formats "dd.mm.yyyy", "mm/dd/yy" and "dd.mm.yyyy hh:mm"; percentages in "0%"
// and "%0.0".
void TestWorkbook::datesAndPercentagesInEveryFormat()
{
    QFETCH(QString, file);
    // The Turkish locale supplies the decimal comma in %7,5. The dates come out as day.month.year
    // whichever format the file uses.
    LocaleGuard turkish(kTurkish);
    QString error;
    const auto book = openWorkbook(fixture(file), &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->row(0, 1), QStringList({"1101", "Gökçe", "01.09.2024", "15%"}));
    QCOMPARE(book->row(0, 2), QStringList({"1102", "Ali", "28.02.2009", "%7,5"}));
    QCOMPARE(book->row(0, 3), QStringList({"1103", "Zeynep", "15.03.2010 14:30", "100%"}));
}

void TestWorkbook::xlwtWorkbook()
{
    QString error;
    const auto book = openWorkbook(fixture("sinif-listesi-xlwt.xls"), &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->sheets().size(), 2);
    QCOMPARE(book->sheets().at(0).name, QStringLiteral("Öğrenciler"));
    QCOMPARE(book->sheets().at(1).name, QStringLiteral("Sayfa2"));
    // 25 students, numbered 1401 to 1425, which the loop below checks row by row.
    QCOMPARE(book->lastRow(0), 25);
    QCOMPARE(book->lastColumn(0), 4);
    // Sayfa2 has no value and no rows.
    QVERIFY(!book->hasValue(1));
    QCOMPARE(book->lastRow(1), 0);
    QCOMPARE(book->row(0, 1), QStringList({"1401", "11-F", "Özge", "Özdemir"}));
    for (int r = 1; r <= 25; ++r) {
        QCOMPARE(book->cell(0, r, 1), QString::number(1400 + r));
        QCOMPARE(book->cell(0, r, 2), QStringLiteral("11-F"));
        QVERIFY(!book->cell(0, r, 3).isEmpty());
        QVERIFY(!book->cell(0, r, 4).isEmpty());
    }
}

void TestWorkbook::xlsLastRowIgnoresDeclaredSize()
{
    // The declared size takes in formatted empty cells; they are not rows of the list.
    const QByteArray bytes = xlwtWith([](QByteArray &b) { claimDimensions(b, 200, 9); });
    QString error;
    const auto book = openBytes(bytes, "bicimli.xls", &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->lastRow(0), 25);
    QCOMPARE(book->lastColumn(0), 4);
    QCOMPARE(book->lastRow(1), 0);
}

void TestWorkbook::readByContentNotName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("ods named .xlsx") << "sinif-listesi-libreoffice.ods"
                                     << "liste.xlsx";
    QTest::newRow("xls named .txt") << "sinif-listesi-libreoffice.xls"
                                    << "liste.txt";
    QTest::newRow("xlsx without extension") << "sinif-listesi-libreoffice.xlsx"
                                            << "liste";
}

void TestWorkbook::readByContentNotName()
{
    QFETCH(QString, file);
    QFETCH(QString, savedAs);
    QString error;
    // The saved name never matches the content, so the format has to come from the bytes.
    const auto book = openBytes(readBytes(fixture(file)), savedAs, &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->cell(0, 1, 3), QStringLiteral("Gökçe"));
}

void TestWorkbook::cellText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");

    // A one-row sheet holding the given cell, packed together with the shared strings of kStrings.
    const auto xlsxCell = [this](const QByteArray &cell) {
        return packed(xlsxParts("<row r=\"1\">" + cell + "</row>"));
    };
    QTest::newRow("xlsx whole number") << xlsxCell("<c r=\"A1\"><v>1101</v></c>") << "1101";
    // A t="n" cell written as 1101.0 still shows no decimals.
    QTest::newRow("xlsx whole number written with a decimal")
        << xlsxCell("<c r=\"A1\" t=\"n\"><v>1101.0</v></c>") << "1101";
    QTest::newRow("xlsx decimal") << xlsxCell("<c r=\"A1\"><v>12.5</v></c>") << "12,5";
    // Binary noise is not shown: 0.30000000000000004 reads as 0,3.
    QTest::newRow("xlsx binary noise")
        << xlsxCell("<c r=\"A1\"><v>0.30000000000000004</v></c>") << "0,3";
    QTest::newRow("xlsx exponent") << xlsxCell("<c r=\"A1\"><v>1E-3</v></c>") << "0,001";
    // Formula cells show their stored result, not the formula.
    QTest::newRow("xlsx formula number")
        << xlsxCell("<c r=\"A1\"><f>1/4</f><v>0.25</v></c>") << "0,25";
    QTest::newRow("xlsx formula text")
        << xlsxCell("<c r=\"A1\" t=\"str\"><f>B1&amp;\"A\"</f><v>9-A</v></c>") << "9-A";
    QTest::newRow("xlsx shared string") << xlsxCell("<c r=\"A1\" t=\"s\"><v>0</v></c>") << "Ad";
    QTest::newRow("xlsx shared rich text without its phonetic guide")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>1</v></c>") << "Gökçe";
    QTest::newRow("xlsx shared string keeps its blanks")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>2</v></c>") << "  boşluk  ";
    // kStrings has indices 0 to 2, so 3 is past the end. The huge, negative and non-numeric
    // indices below also give an empty text rather than an error.
    QTest::newRow("xlsx shared string index past the end")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>3</v></c>") << "";
    QTest::newRow("xlsx shared string index huge")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>99999999999999999999</v></c>") << "";
    QTest::newRow("xlsx shared string index negative")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>-1</v></c>") << "";
    QTest::newRow("xlsx shared string index not a number")
        << xlsxCell("<c r=\"A1\" t=\"s\"><v>bir</v></c>") << "";
    QTest::newRow("xlsx inline text number keeps its leading zero")
        << xlsxCell("<c r=\"A1\" t=\"inlineStr\"><is><t>01301</t></is></c>") << "01301";
    QTest::newRow("xlsx inline rich text")
        << xlsxCell("<c r=\"A1\" t=\"inlineStr\"><is><r><t>Gökçe</t></r><r><t xml:space="
                    "\"preserve\"> Çetin</t></r></is></c>")
        << "Gökçe Çetin";
    QTest::newRow("xlsx predefined entity and character reference")
        << xlsxCell("<c r=\"A1\" t=\"inlineStr\"><is><t>&#304;smail &amp; Veli</t></is></c>")
        << "İsmail & Veli";
    // Booleans show as DOĞRU and YANLIŞ.
    QTest::newRow("xlsx true") << xlsxCell("<c r=\"A1\" t=\"b\"><v>1</v></c>") << "DOĞRU";
    QTest::newRow("xlsx false") << xlsxCell("<c r=\"A1\" t=\"b\"><v>0</v></c>") << "YANLIŞ";
    QTest::newRow("xlsx error") << xlsxCell("<c r=\"A1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>")
                                << "#DIV/0!";
    // A style index with no styles part has no format to follow, so the serial stays a number.
    QTest::newRow("xlsx date serial without a styles part")
        << xlsxCell("<c r=\"A1\" s=\"1\"><v>45536</v></c>") << "45536";
    // Cell formats 0..n of the styles part, each with its number format.
    const auto styled = [this](const QByteArray &value, int builtIn, const QByteArray &code = {},
                               const QByteArray &properties = {}) {
        // A custom code gets id 164, and the second cell format, the one A1 uses through s="1",
        // points at it; without a code it points at builtIn. properties go into the workbook part,
        // e.g. to choose the 1904 date system.
        const QByteArray custom =
            code.isNull() ? QByteArray()
                          : "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" + code +
                                "\"/></numFmts>";
        const QByteArray styles =
            custom + "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"" +
            QByteArray::number(code.isNull() ? builtIn : 164) + "\"/></cellXfs>";
        return packed(xlsxParts("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>" + value + "</v></c></row>",
                                kStrings, styles, properties));
    };
    // Serial 45536 is 01.09.2024 in the 1900 date system.
    QTest::newRow("xlsx built-in date") << styled("45536", 14) << "01.09.2024";
    QTest::newRow("xlsx own date format") << styled("45536", 0, "dd\\.mm\\.yyyy") << "01.09.2024";
    QTest::newRow("xlsx date format with a locale and month names")
        << styled("45536", 0, "[$-41F]d\\ mmmm\\ yyyy;@") << "01.09.2024";
    // The fraction .604166… of a day is 14.5 hours, so the time is 14:30.
    QTest::newRow("xlsx date and time") << styled("40252.604166666664", 22) << "15.03.2010 14:30";
    QTest::newRow("xlsx own date and time format")
        << styled("40252.604166666664", 0, "dd.mm.yyyy hh:mm:ss") << "15.03.2010 14:30";
    QTest::newRow("xlsx time") << styled("0.6041666666666666", 20) << "14:30";
    // 0.60421296296 × 86400 s is 52204 s, which is 14:30:04.
    QTest::newRow("xlsx time with seconds")
        << styled("0.60421296296", 0, "[h]:mm:ss") << "14:30:04";
    // Serial 60 is 29.02.1900, a day the 1900 system counts though the calendar has none; serials
    // 59 and 61 fall on either side of it.
    QTest::newRow("xlsx day before the missing leap day") << styled("59", 14) << "28.02.1900";
    QTest::newRow("xlsx the missing leap day") << styled("60", 14) << "29.02.1900";
    QTest::newRow("xlsx day after the missing leap day") << styled("61", 14) << "01.03.1900";
    // The 1904 system needs 1462 fewer days to reach the same date: 45536 − 44074 = 1462.
    QTest::newRow("xlsx 1904 date system")
        << styled("44074", 14, {}, "<workbookPr date1904=\"1\"/>") << "01.09.2024";
    // Serials outside the range of dates, below zero or past the year 9999, stay plain numbers.
    QTest::newRow("xlsx negative date shows the number") << styled("-3", 14) << "-3";
    QTest::newRow("xlsx date past the year 9999 shows the number")
        << styled("3000000", 14) << "3000000";
    QTest::newRow("xlsx built-in percentage") << styled("0.15", 9) << "15%";
    // Built-in format 10 keeps two decimals and gives 7,50%, while the own format %0.0 gives %7,5.
    QTest::newRow("xlsx built-in percentage with decimals") << styled("0.075", 10) << "7,50%";
    QTest::newRow("xlsx percentage sign first") << styled("0.15", 0, "%0") << "%15";
    QTest::newRow("xlsx percentage sign first with a decimal")
        << styled("0.075", 0, "%0.0") << "%7,5";
    QTest::newRow("xlsx negative percentage") << styled("-0.15", 0, "%0") << "-%15";
    // 0.125 is 12.5%, rounded away from zero to 13%.
    QTest::newRow("xlsx percentage rounds halves away from zero") << styled("0.125", 9) << "13%";
    // &quot; becomes a quote mark inside the attribute, and letters in quotes do not make a date
    // format.
    QTest::newRow("xlsx letters in quotes are no date")
        << styled("45536", 0, "0\\ &quot;gün&quot;") << "45536";
    QTest::newRow("xlsx General") << styled("45536", 0, "General") << "45536";
    // Grouping and fixed decimals are not applied, so 12.5 stays 12,5.
    QTest::newRow("xlsx decimals format shows the plain number")
        << styled("12.5", 0, "#,##0.00") << "12,5";
    // Index 7 lies past the two cell formats, so no format applies.
    QTest::newRow("xlsx style index past the formats")
        << xlsxCell("<c r=\"A1\" s=\"7\"><v>45536</v></c>") << "45536";
    // A t="d" cell holds an ISO date text, shown as day.month.year.
    QTest::newRow("xlsx date cell in ISO form")
        << xlsxCell("<c r=\"A1\" t=\"d\"><v>2024-09-01T00:00:00</v></c>") << "01.09.2024";
    // A text of 40000 letters is cut to 32767.
    QTest::newRow("xlsx text longer than a cell holds is cut")
        << xlsxCell("<c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray(40000, 'a') +
                    "</t></is></c>")
        << QString(32767, u'a');
    // A styled cell without a value is empty.
    QTest::newRow("xlsx formatted empty cell") << xlsxCell("<c r=\"A1\" s=\"1\"/>") << "";

    // The xlwt file with A1's RK record turned into a boolean or an error; error code 0x07 is
    // expected to show as #DIV/0!.
    QTest::newRow("xls true") << xlwtWithBoolErr(1, false) << "DOĞRU";
    QTest::newRow("xls false") << xlwtWithBoolErr(0, false) << "YANLIŞ";
    QTest::newRow("xls error") << xlwtWithBoolErr(0x07, true) << "#DIV/0!";
    QTest::newRow("xls packed whole number") << xlwtWithRk(1401 << 2 | 0x2) << "1401";
    QTest::newRow("xls packed hundredths") << xlwtWithRk(1250 << 2 | 0x3) << "12,5";
    QTest::newRow("xls packed double") << xlwtWithRk(0x3FE00000) << "0,5"; // top of 0.5

    // An ods file with one table whose single row holds the given cell.
    const auto odsCell = [this](const QByteArray &cell) {
        return packed(odsParts(odsTable("<table:table-row>" + cell + "</table:table-row>")));
    };
    // Float cells take office:value, not the grouped text the file displays.
    QTest::newRow("ods whole number shown with grouping in the file")
        << odsCell("<table:table-cell office:value-type=\"float\" office:value=\"1101\">"
                   "<text:p>1.101,00</text:p></table:table-cell>")
        << "1101";
    QTest::newRow("ods decimal")
        << odsCell("<table:table-cell office:value-type=\"float\" office:value=\"12.5\">"
                   "<text:p>12,50</text:p></table:table-cell>")
        << "12,5";
    // Percentage cells keep their displayed text, %50, but with the locale's decimal separator, so
    // 7.5% becomes 7,5%; without a text, the value gives 15%.
    QTest::newRow("ods percentage as its format shows it")
        << odsCell("<table:table-cell office:value-type=\"percentage\" office:value=\"0.5\">"
                   "<text:p>%50</text:p></table:table-cell>")
        << "%50";
    QTest::newRow("ods percentage with a decimal, under the user's separator")
        << odsCell("<table:table-cell office:value-type=\"percentage\" office:value=\"0.075\">"
                   "<text:p>7.5%</text:p></table:table-cell>")
        << "7,5%";
    QTest::newRow("ods percentage without its text")
        << odsCell("<table:table-cell office:value-type=\"percentage\" office:value=\"0.15\"/>")
        << "15%";
    // Currency cells show the value without their symbol.
    QTest::newRow("ods currency")
        << odsCell("<table:table-cell office:value-type=\"currency\" office:currency=\"TRY\" "
                   "office:value=\"12.5\"><text:p>₺12,50</text:p></table:table-cell>")
        << "12,5";
    QTest::newRow("ods text number keeps its leading zero")
        << odsCell("<table:table-cell office:value-type=\"string\"><text:p>01301</text:p>"
                   "</table:table-cell>")
        << "01301";
    // Paragraphs join with a line feed. text:s adds text:c blanks, or one blank without the
    // attribute; text:tab adds a tab and text:line-break a line feed, while spans add only their
    // text.
    QTest::newRow("ods paragraphs one per line")
        << odsCell("<table:table-cell office:value-type=\"string\"><text:p>Ali</text:p>"
                   "<text:p>Veli</text:p></table:table-cell>")
        << "Ali\nVeli";
    QTest::newRow("ods counted blanks")
        << odsCell("<table:table-cell office:value-type=\"string\"><text:p>a<text:s "
                   "text:c=\"3\"/>b<text:s/>c</text:p></table:table-cell>")
        << "a   b c";
    QTest::newRow("ods spans, tab and line break")
        << odsCell("<table:table-cell office:value-type=\"string\"><text:p>Gök<text:span "
                   "text:style-name=\"T1\">çe</text:span><text:tab/>Çetin<text:line-break/>"
                   "9-A</text:p></table:table-cell>")
        << "Gökçe\tÇetin\n9-A";
    // Paragraphs inside an annotation are left out of the cell text.
    QTest::newRow("ods comment left out")
        << odsCell("<table:table-cell office:value-type=\"string\"><office:annotation>"
                   "<text:p>not</text:p></office:annotation><text:p>Ali</text:p>"
                   "</table:table-cell>")
        << "Ali";
    QTest::newRow("ods true")
        << odsCell("<table:table-cell office:value-type=\"boolean\" office:boolean-value="
                   "\"true\"><text:p>DOĞRU</text:p></table:table-cell>")
        << "DOĞRU";
    // Booleans take office:boolean-value, not the text, so FALSE still shows YANLIŞ.
    QTest::newRow("ods false")
        << odsCell("<table:table-cell office:value-type=\"boolean\" office:boolean-value="
                   "\"false\"><text:p>FALSE</text:p></table:table-cell>")
        << "YANLIŞ";
    // Date cells follow office:date-value and show a time only when it has one; a date-value that
    // is no date falls back to the text.
    QTest::newRow("ods date as day.month.year")
        << odsCell("<table:table-cell office:value-type=\"date\" office:date-value="
                   "\"2024-09-01\"><text:p>09/01/24</text:p></table:table-cell>")
        << "01.09.2024";
    QTest::newRow("ods date and time")
        << odsCell("<table:table-cell office:value-type=\"date\" office:date-value="
                   "\"2010-03-15T14:30:00.000\"><text:p>15.03.10</text:p></table:table-cell>")
        << "15.03.2010 14:30";
    QTest::newRow("ods date that is no date stays as written")
        << odsCell("<table:table-cell office:value-type=\"date\" office:date-value="
                   "\"eylül\"><text:p>eylül</text:p></table:table-cell>")
        << "eylül";
    // An error result whose string value is empty shows the displayed text.
    QTest::newRow("ods error result as shown")
        << odsCell("<table:table-cell table:formula=\"of:=1/0\" office:value-type=\"string\" "
                   "office:string-value=\"\"><text:p>#DIV/0!</text:p></table:table-cell>")
        << "#DIV/0!";
    QTest::newRow("ods formatted empty cell")
        << odsCell("<table:table-cell table:style-name=\"ce1\"/>") << "";
}

void TestWorkbook::cellText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    // The expected texts use the Turkish decimal comma.
    LocaleGuard turkish(kTurkish);
    QString error;
    // The name has no extension, so the content alone decides the format.
    const auto book = openBytes(file, "hucre", &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->cell(0, 1, 1), shown);
    // An empty cell, however formatted, is no value.
    QCOMPARE(book->hasValue(0), !shown.isEmpty());
    // An empty cell must not count as a row either.
    if (shown.isEmpty()) QCOMPARE(book->lastRow(0), 0);
}

void TestWorkbook::numbersFollowTheLocale()
{
    // The book is opened once. The separator then follows the locale in force at each cell() call:
    // 72,5 under Turkish and 72.5 under C.
    const auto book = openBytes(packed(xlsxParts("<row r=\"1\"><c r=\"A1\"><v>72.5</v></c></row>")),
                                "ondalik.xlsx");
    QVERIFY(book);
    {
        LocaleGuard turkish(kTurkish);
        QCOMPARE(book->cell(0, 1, 1), QStringLiteral("72,5"));
    }
    {
        LocaleGuard c(QLocale::c());
        QCOMPARE(book->cell(0, 1, 1), QStringLiteral("72.5"));
    }
}

void TestWorkbook::sharedStringsPartMissing()
{
    // Cells that point into a missing shared-string part read as empty; the rest as usual.
    const auto book =
        openBytes(packed(xlsxParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\">"
                                   "<v>1101</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v>"
                                   "</c></row>",
                                   QByteArray())),
                  "dizgisiz.xlsx");
    QVERIFY(book);
    // A1 points at a missing string and reads empty, while B1 shows 1101. Row 2's only cell has
    // the same lack, so it holds no value and the last row is 1.
    QCOMPARE(book->row(0, 1), QStringList({"", "1101"}));
    QCOMPARE(book->lastRow(0), 1);
    QCOMPARE(book->lastColumn(0), 2);
}

void TestWorkbook::sheetKinds()
{
    // A chart sheet is listed where it stands, without cells; a hidden sheet is a sheet.
    Parts parts = xlsxParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // Three sheets: a chart sheet first, then a hidden sheet reached through a target starting
    // with /xl, then Sayfa1. The order follows the sheets list, not sheetId.
    setPart(parts,
            {"xl/workbook.xml",
             "<workbook xmlns=\"" + kMain +
                 "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships\"><sheets><sheet name=\"Grafik\" sheetId=\"2\" r:id=\"rId3\"/>"
                 "<sheet name=\"Gizli\" sheetId=\"3\" state=\"hidden\" r:id=\"rId4\"/>"
                 "<sheet name=\"Sayfa1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"});
    // The package has no part at chartsheets/sheet1.xml, yet the book still opens.
    setPart(parts, {"xl/_rels/workbook.xml.rels",
                    relationships({{"rId1", "worksheet", "worksheets/sheet1.xml"},
                                   {"rId3", "chartsheet", "chartsheets/sheet1.xml"},
                                   {"rId4", "worksheet", "/xl/worksheets/sheet2.xml"}})});
    setPart(
        parts,
        {"xl/worksheets/sheet2.xml",
         worksheet("<row r=\"4\"><c r=\"B4\" t=\"inlineStr\"><is><t>gizli</t></is></c></row>")});
    const auto book = openBytes(packed(parts), "turler.xlsx");
    QVERIFY(book);
    // The hidden sheet's only value is B4, so it has 4 rows and 2 columns, and rows 1 to 3 are
    // empty lines.
    QCOMPARE(dump(*book),
             QStringList({"[Grafik] (not a worksheet) value:false rows:0 columns:0",
                          "[Gizli] value:true rows:4 columns:2", "1: ", "2: ", "3: ", "4:  | gizli",
                          "[Sayfa1] value:true rows:1 columns:1", "1: 1"}));
}

void TestWorkbook::xlsxCellPositions_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QStringList>("cells");

    // A cell without r takes the column after the cell before it: first 1, then C2 at 3, then 4.
    QTest::newRow("cells without a reference follow the one before")
        << QByteArray("<row r=\"2\"><c><v>1</v></c><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row>")
        << 2 << 4 << QStringList({"2,1=1", "2,2=", "2,3=3", "2,4=4"});
    // A row without r takes the number after the row before it.
    QTest::newRow("rows without a number follow the one before")
        << QByteArray("<row r=\"3\"><c><v>3</v></c></row><row><c><v>4</v></c></row>") << 4 << 1
        << QStringList({"3,1=3", "4,1=4"});
    QTest::newRow("rows out of order") << QByteArray("<row r=\"5\"><c r=\"A5\"><v>5</v></c></row>"
                                                     "<row r=\"2\"><c r=\"B2\"><v>2</v></c></row>")
                                       << 5 << 2 << QStringList({"2,2=2", "5,1=5"});
    // B1 is written twice, and the later 2 replaces 1; A1 between the two writes does not change
    // that.
    QTest::newRow("a cell written twice keeps the later")
        << QByteArray("<row r=\"1\"><c r=\"B1\"><v>1</v></c><c r=\"A1\"><v>0</v></c>"
                      "<c r=\"B1\"><v>2</v></c></row>")
        << 1 << 2 << QStringList({"1,1=0", "1,2=2"});
    // Each reference that is malformed or out of range drops its cell without moving the position:
    // past XFD or the last row, digits first, empty, row 0, lower case, letters after digits, too
    // many letters. So the last cell, which has no r, lands in column 2 after A1.
    QTest::newRow("wild references are left out")
        << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFD9999999999\"><v>9</v></c>"
                      "<c r=\"1A\"><v>9</v></c><c r=\"\"><v>9</v></c><c r=\"XFE1\"><v>9</v></c>"
                      "<c r=\"A0\"><v>9</v></c><c r=\"a1\"><v>9</v></c><c r=\"A1B\"><v>9</v></c>"
                      "<c r=\"AAAAAAAAAAAAAAAAAAAAAAA1\"><v>9</v></c><c><v>2</v></c></row>")
        << 1 << 2 << QStringList({"1,1=1", "1,2=2"});
    // Row 1048577 is one past the last row and "x" is no number, so both rows are dropped.
    QTest::newRow("a row number beyond the sheet is left out")
        << QByteArray("<row r=\"1048577\"><c><v>9</v></c></row><row r=\"x\"><c><v>9</v></c></row>"
                      "<row r=\"2\"><c><v>2</v></c></row>")
        << 2 << 1 << QStringList({"2,1=2"});
    // XFD is column 16384 and 1048576 is the last row; the sheet's size comes from this one cell.
    QTest::newRow("the last cell of the sheet")
        << QByteArray("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>") << 1048576
        << 16384 << QStringList({"1048576,16384=1", "1048576,16383=", "1,1="});
    // A row style, a styled empty cell and an empty inline string give no value, so the data ends
    // at A1.
    QTest::newRow("formatting alone is not a value")
        << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                      "<row r=\"50\" s=\"2\" customFormat=\"1\"/>"
                      "<row r=\"60\"><c r=\"A60\" s=\"3\"/><c r=\"H60\" t=\"inlineStr\"><is><t>"
                      "</t></is></c></row>")
        << 1 << 1 << QStringList({"1,1=1"});
}

void TestWorkbook::xlsxCellPositions()
{
    QFETCH(QByteArray, rows);
    QFETCH(int, lastRow);
    QFETCH(int, lastColumn);
    QFETCH(QStringList, cells);
    QString error;
    const auto book = openBytes(packed(xlsxParts(rows)), "konum.xlsx", &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->lastRow(0), lastRow);
    QCOMPARE(book->lastColumn(0), lastColumn);
    checkCells(*book, 0, cells);
}

void TestWorkbook::odsRepeats_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QStringList>("cells");

    const QByteArray text = "<table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
                            "</table:table-cell>";
    const QByteArray empty = "<table:table-cell/>";
    // Three repeated columns, then one more cell: x in columns 1 to 4, and column 5 empty.
    QTest::newRow("a repeated cell fills its columns")
        << QByteArray("<table:table-row><table:table-cell table:number-columns-repeated=\"3\" "
                      "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>" +
                      text + "</table:table-row>")
        << 1 << 4 << QStringList({"1,1=x", "1,3=x", "1,4=x", "1,5="});
    // Empty cells move the column on without a value: x at 3 and at 5.
    QTest::newRow("empty cells only move on")
        << QByteArray("<table:table-row><table:table-cell table:number-columns-repeated=\"2\"/>" +
                      text + empty + text + "</table:table-row>")
        << 1 << 5 << QStringList({"1,1=", "1,3=x", "1,4=", "1,5=x"});
    // The spanned cell counts one column and the covered cell the next, so x is at 1 and at 3.
    QTest::newRow("covered cells take their columns")
        << QByteArray("<table:table-row><table:table-cell table:number-columns-spanned=\"2\" "
                      "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>"
                      "<table:covered-table-cell/>" +
                      text + "</table:table-row>")
        << 1 << 3 << QStringList({"1,1=x", "1,2=", "1,3=x"});
    // One row repeated 3 times fills rows 1 to 3.
    QTest::newRow("a repeated row with values")
        << QByteArray("<table:table-row table:number-rows-repeated=\"3\">" + text +
                      "</table:table-row>")
        << 3 << 1 << QStringList({"1,1=x", "3,1=x", "4,1="});
    // Five empty rows, then x at row 6.
    QTest::newRow("empty rows only move on")
        << QByteArray("<table:table-row table:number-rows-repeated=\"5\">" + empty +
                      "</table:table-row><table:table-row>" + text + "</table:table-row>")
        << 6 << 1 << QStringList({"5,1=", "6,1=x"});
    // 16384 declared columns and 1048000 empty rows after the data leave the sheet at 2 rows and 1
    // column.
    QTest::newRow("a million empty rows after the data")
        << QByteArray("<table:table-column table:number-columns-repeated=\"16384\"/>"
                      "<table:table-row>" +
                      text + "</table:table-row><table:table-row>" + text +
                      "</table:table-row><table:table-row table:number-rows-repeated=\"1048000\">"
                      "<table:table-cell table:number-columns-repeated=\"16384\"/>"
                      "</table:table-row>")
        << 2 << 1 << QStringList({"2,1=x", "3,1=", "1048000,1="});
    // Column 1, then 16382 empty columns, then one more reach column 16384. Row 1 plus 1048575
    // repeats of row 2 reach row 1048576.
    QTest::newRow("values in the last column and down to the last row")
        << QByteArray("<table:table-row>" + text +
                      "<table:table-cell table:number-columns-repeated=\"16382\"/>" + text +
                      "</table:table-row><table:table-row table:number-rows-repeated=\"1048575\">"
                      "<table:table-cell office:value-type=\"float\" office:value=\"7\"/>"
                      "</table:table-row>")
        << 1048576 << 16384
        << QStringList({"1,1=x", "1,2=", "1,16384=x", "2,1=7", "1048576,1=7", "1048576,2="});
    // Rows inside header-rows and row-group elements count like any other row.
    QTest::newRow("header rows and row groups")
        << QByteArray("<table:table-header-rows><table:table-row>" + text +
                      "</table:table-row></table:table-header-rows><table:table-row-group>"
                      "<table:table-row>" +
                      empty + text +
                      "</table:table-row>"
                      "</table:table-row-group>")
        << 2 << 2 << QStringList({"1,1=x", "2,2=x"});
    // A negative row repeat and a non-numeric column repeat each count once.
    QTest::newRow("a nonsense repeat count counts once")
        << QByteArray("<table:table-row table:number-rows-repeated=\"-4\"><table:table-cell "
                      "table:number-columns-repeated=\"iki\" office:value-type=\"string\">"
                      "<text:p>x</text:p></table:table-cell></table:table-row>" +
                      QByteArray("<table:table-row>") + text + "</table:table-row>")
        << 2 << 1 << QStringList({"1,1=x", "1,2=", "2,1=x"});
}

void TestWorkbook::odsRepeats()
{
    QFETCH(QByteArray, rows);
    QFETCH(int, lastRow);
    QFETCH(int, lastColumn);
    QFETCH(QStringList, cells);
    QString error;
    const auto book = openBytes(packed(odsParts(odsTable(rows))), "tekrar.ods", &error);
    QVERIFY2(book, qPrintable(error));
    QCOMPARE(book->lastRow(0), lastRow);
    QCOMPARE(book->lastColumn(0), lastColumn);
    checkCells(*book, 0, cells);
}

void TestWorkbook::refused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<WorkbookError>("kind");

    QTest::newRow("empty file") << QByteArray() << WorkbookError::Empty;
    QTest::newRow("text file") << QByteArray("1101;9-A;Gökçe;Çetin\r\n")
                               << WorkbookError::NotWorkbook;
    // A zip alone makes no workbook; what the package holds decides.
    QTest::newRow("zip of something else")
        << packed({{"notlar.txt", "1101 Gökçe Çetin"}}) << WorkbookError::NotWorkbook;
    // An office package whose main document is a text document.
    QTest::newRow("word-processing package")
        << packed(
               {{"_rels/.rels", relationships({{"rId1", "officeDocument", "word/document.xml"}})},
                {"word/document.xml",
                 "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                 "2006/main\"><w:body/></w:document>"}})
        << WorkbookError::NotWorkbook;
    QTest::newRow("OpenDocument text")
        << packed({{"mimetype", "application/vnd.oasis.opendocument.text"},
                   {"content.xml", "<office:document-content" + kOdsNamespaces +
                                       "><office:body><office:text/></office:body>"
                                       "</office:document-content>"}})
        << WorkbookError::NotWorkbook;
    // A compound file that holds Word streams rather than a workbook.
    QTest::newRow("compound file of a Word document")
        << compoundFile({"WordDocument", "1Table"}) << WorkbookError::NotWorkbook;

    // Each fixture, cut at 10, 50 and 90 percent of its size or short of its last byte, must count
    // as Damaged, not NotWorkbook, in every format.
    for (const char *name : {"sinif-listesi-openpyxl.xlsx", "sinif-listesi-libreoffice.xlsx",
                             "sinif-listesi-libreoffice.xls", "sinif-listesi-xlwt.xls",
                             "sinif-listesi-libreoffice.ods"}) {
        const QByteArray whole = readBytes(fixture(name));
        for (int percent : {10, 50, 90})
            QTest::addRow("%s cut at %d%%", name, percent)
                << whole.left(whole.size() * percent / 100) << WorkbookError::Damaged;
        QTest::addRow("%s without its last byte", name)
            << whole.chopped(1) << WorkbookError::Damaged;
    }

    const QByteArray row = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    {
        Parts parts = xlsxParts(row);
        // A target that climbs out of xl/ with a step up.
        setPart(parts, {"xl/_rels/workbook.xml.rels",
                        relationships({{"rId1", "worksheet", "../xl/worksheets/sheet1.xml"}})});
        QTest::newRow("sheet target with a step up") << packed(parts) << WorkbookError::Damaged;
        setPart(parts, {"xl/_rels/workbook.xml.rels",
                        relationships({{"rId1", "worksheet", "file:///etc/passwd", "External"}})});
        QTest::newRow("sheet target outside the package")
            << packed(parts) << WorkbookError::Damaged;
        // Part names compare case by case, so Worksheets/Sheet1.xml names no part in the package.
        setPart(parts, {"xl/_rels/workbook.xml.rels",
                        relationships({{"rId1", "worksheet", "Worksheets/Sheet1.xml"}})});
        QTest::newRow("sheet target in another case") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        removePart(parts, "xl/worksheets/sheet1.xml");
        QTest::newRow("sheet part missing") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        setPart(parts, {"xl/worksheets/sheet1.xml",
                        "<worksheet xmlns=\"" + kMain +
                            "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v>"});
        // The sheet part stops inside an open cell, with no closing tags.
        QTest::newRow("sheet part cut off mid-element") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        // Entities nested ten deep in the workbook part; the file must be refused rather than
        // expanded.
        setPart(
            parts,
            {"xl/workbook.xml",
             "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
             "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
             "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
             "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
             "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">"
             "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">"
             "<!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">"
             "<!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">"
             "<!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">"
             "<!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">"
             "]><workbook xmlns=\"" +
                 kMain +
                 "\" xmlns:r=\"http://schemas.openxmlformats.org/"
                 "officeDocument/2006/relationships\"><sheets><sheet name=\"&lol9;\" sheetId=\"1\" "
                 "r:id=\"rId1\"/></sheets></workbook>"});
        QTest::newRow("billion laughs") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        setPart(parts, {"xl/worksheets/sheet1.xml",
                        "<?xml version=\"1.0\"?><!DOCTYPE worksheet>" +
                            worksheet(row).mid(worksheet(row).indexOf("<worksheet"))});
        // Any DOCTYPE is refused, even one that declares no entities.
        QTest::newRow("any DTD, even a harmless one") << packed(parts) << WorkbookError::Damaged;
    }
    {
        // One entity of 100 KB named 100 000 times would be 10 GB of text.
        Parts parts = xlsxParts(row);
        QByteArray references;
        for (int i = 0; i < 100000; ++i)
            references += "&a;";
        setPart(parts, {"xl/worksheets/sheet1.xml",
                        "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"" +
                            QByteArray(100 * 1024, 'a') + "\">]><worksheet xmlns=\"" + kMain +
                            "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                            references + "</t></is></c></row></sheetData></worksheet>"});
        QTest::newRow("quadratic blowup") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        setPart(parts,
                {"xl/worksheets/sheet1.xml",
                 worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a&nbsp;b</t></is></c>"
                           "</row>")});
        // &nbsp; is not one of the entities XML predefines.
        QTest::newRow("undeclared entity") << packed(parts) << WorkbookError::Damaged;
    }
    {
        Parts parts = xlsxParts(row);
        setPart(parts, {"xl/worksheets/sheet1.xml",
                        worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                                  QByteArray("<x>").repeated(100000) +
                                  QByteArray("</x>").repeated(100000) + "</t></is></c></row>")});
        // 100000 nested elements inside one text.
        QTest::newRow("well-formed, nested a hundred thousand deep")
            << packed(parts) << WorkbookError::Damaged;
    }
    {
        // Flipped bits in the deflated sheet: the data or its checksum no longer match.
        Parts parts = xlsxParts("");
        // 2000 rows whose values r × 7919 mod 10007 differ from row to row, e.g. 7919 for row 1
        // and 5831 for row 2.
        QByteArray rows;
        for (int r = 1; r <= 2000; ++r)
            rows += "<row r=\"" + QByteArray::number(r) + "\"><c><v>" +
                    QByteArray::number(r * 7919 % 10007) + "</v></c></row>";
        setPart(parts, {"xl/worksheets/sheet1.xml", worksheet(rows)});
        QByteArray bytes = packed(parts);
        // Starting 30 bytes past the first copy of the part's name, eight bytes 40 apart are XORed
        // with 0x5A.
        const qsizetype sheetAt = bytes.indexOf("xl/worksheets/sheet1.xml") + 30;
        for (int i = 0; i < 8; ++i)
            bytes[sheetAt + 40 * i] = char(bytes[sheetAt + 40 * i] ^ 0x5A);
        QTest::newRow("deflated sheet with flipped bits") << bytes << WorkbookError::Damaged;
    }

    // Bombs: small files that inflate past the caps. Their filler is markup now and then, as a
    // real part has, so that the size caps are what stops them.
    const QByteArray kEmptyRowKiB = "<row/>" + QByteArray(1024 - 6, ' ');
    {
        Parts parts = xlsxParts(row);
        // kEmptyRowKiB is exactly 1024 bytes, "<row/>" and 1018 blanks, so 300 × 1024 repeats
        // stream to 300 MiB of sheet.
        setPart(parts,
                {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + kMain + "\"><sheetData>",
                 kEmptyRowKiB, 300 * 1024, "</sheetData></worksheet>"});
        QTest::newRow("xlsx sheet of 300 MB") << packed(parts) << WorkbookError::TooLarge;
    }
    {
        Parts parts = odsParts({});
        // 100 × 1024 one-KiB units make 100 MiB of content.
        setPart(parts, {"content.xml", "<office:document-content" + kOdsNamespaces + ">",
                        kEmptyRowKiB, 100 * 1024, "</office:document-content>"});
        // Under the cap for a whole file: the cap for one part stops it.
        QTest::newRow("ods content of 100 MB") << packed(parts) << WorkbookError::TooLarge;
    }
    {
        // Five sheets, each under the cap for one part, more than the cap for all together.
        Parts parts = xlsxParts(row);
        QByteArray sheets;
        QList<QByteArrayList> rels;
        // Five sheets of 60 × 1024 KiB each, 300 MiB in all.
        for (int i = 1; i <= 5; ++i) {
            const QByteArray n = QByteArray::number(i);
            sheets += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels.append({"rId" + n, "worksheet", "worksheets/sheet" + n + ".xml"});
            setPart(parts, {"xl/worksheets/sheet" + n + ".xml",
                            "<worksheet xmlns=\"" + kMain + "\"><sheetData>", kEmptyRowKiB,
                            60 * 1024, "</sheetData></worksheet>"});
        }
        setPart(parts, {"xl/workbook.xml", "<workbook xmlns=\"" + kMain +
                                               "\" xmlns:r=\"http://schemas.openxmlformats.org/"
                                               "officeDocument/2006/relationships\"><sheets>" +
                                               sheets + "</sheets></workbook>"});
        setPart(parts, {"xl/_rels/workbook.xml.rels", relationships(rels)});
        QTest::newRow("xlsx five sheets of 60 MB") << packed(parts) << WorkbookError::TooLarge;
    }
    {
        Parts parts = odsParts({});
        // 20 << 20 single letters, 20 MiB, in one paragraph of one cell.
        setPart(parts, {"content.xml",
                        "<office:document-content" + kOdsNamespaces +
                            "><office:body>"
                            "<office:spreadsheet><table:table table:name=\"S\"><table:table-row>"
                            "<table:table-cell office:value-type=\"string\"><text:p>",
                        "a", 20 << 20,
                        "</text:p></table:table-cell></table:table-row></table:table>"
                        "</office:spreadsheet></office:body></office:document-content>"});
        QTest::newRow("ods text of 20 MB without markup")
            << packed(parts) << WorkbookError::TooLarge;
    }
    // A single value row repeated 10,000,000 times.
    QTest::newRow("ods value row repeated ten million times")
        << packed(odsParts(odsTable(odsValueRow("table:number-rows-repeated=\"10000000\""))))
        << WorkbookError::TooLarge;
    // 20000 repeats run past the last column, 16384.
    QTest::newRow("ods value repeated past the last column")
        << packed(odsParts(odsTable("<table:table-row><table:table-cell "
                                    "table:number-columns-repeated=\"20000\" office:value-type="
                                    "\"float\" office:value=\"1\"/></table:table-row>")))
        << WorkbookError::TooLarge;
    // 400 rows × 16384 columns make 6,553,600 values.
    QTest::newRow("ods more values than a workbook may hold")
        << packed(odsParts(odsTable("<table:table-row table:number-rows-repeated=\"400\">"
                                    "<table:table-cell table:number-columns-repeated=\"16384\" "
                                    "office:value-type=\"float\" office:value=\"1\"/>"
                                    "</table:table-row>")))
        << WorkbookError::TooLarge;

    // Bytes 2 and 3 of the RK header become 0xFFFF, a length that runs beyond the stream.
    QTest::newRow("xls record running past its stream") << xlwtWith([](QByteArray &b) {
        patchFirstRk(b, [](char *rk) { rk[2] = rk[3] = '\xFF'; });
    }) << WorkbookError::Damaged;

    // Encryption.
    QTest::newRow("encrypted xlsx")
        << compoundFile({"EncryptionInfo", "EncryptedPackage"}) << WorkbookError::Password;
    // Only the first byte of the matched header changes, and a match at offset 0 is left alone.
    QTest::newRow("xls with a password") << xlwtWith([](QByteArray &b) {
        // The WRITEACCESS record becomes a FILEPASS record.
        const qsizetype at = b.indexOf(QByteArray("\x5C\x00\x70\x00", 4));
        if (at > 0) b[at] = 0x2F;
    }) << WorkbookError::Password;
    {
        // The manifest marks content.xml as encrypted, and content.xml holds 6 × 200 = 1200 bytes
        // of noise, matching manifest:size.
        Parts parts = odsParts(odsTable(odsValueRow({})));
        setPart(
            parts,
            {"META-INF/manifest.xml",
             "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:"
             "manifest:1.0\"><manifest:file-entry manifest:full-path=\"content.xml\" "
             "manifest:media-type=\"text/xml\" manifest:size=\"1200\"><manifest:encryption-data "
             "manifest:checksum-type=\"SHA1/1K\" manifest:checksum=\"AAAA\"><manifest:algorithm "
             "manifest:algorithm-name=\"Blowfish CFB\" manifest:initialisation-vector=\"AAAA\"/>"
             "</manifest:encryption-data></manifest:file-entry></manifest:manifest>"});
        setPart(parts, {"content.xml", QByteArray("\x8f\x02\xa7\x11\x00\xfe", 6).repeated(200)});
        QTest::newRow("ods with a password") << packed(parts) << WorkbookError::Password;
    }

    // What arrives by e-mail or on a stick in place of a workbook, or what is left of one.
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << WorkbookError::NotWorkbook;
    QTest::newRow("NUL and 0x1A") << QByteArray("\0\0\x1A\0", 4) << WorkbookError::NotWorkbook;
    QTest::newRow("UTF-8 text with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("1101;9-A;Gökçe\r\n").toUtf8() << WorkbookError::NotWorkbook;
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE" "1\0" "1\0" "0\0" "1\0", 10)
                                 << WorkbookError::NotWorkbook;
    // 50 MiB of one letter with no line end.
    QTest::newRow("50 MB single line") << QByteArray(50 * 1024 * 1024, 'A')
                                       << WorkbookError::NotWorkbook;
    // Each fixture is cut to half its size, to 512 bytes and to one byte short.
    for (const char *name : {"sinif-listesi-libreoffice.xls", "sinif-listesi-libreoffice.xlsx",
                             "sinif-listesi-libreoffice.ods", "sinif-listesi-xlwt.xls"}) {
        const QByteArray whole = readBytes(fixture(name));
        for (const qsizetype cut : {whole.size() / 2, qsizetype(512), whole.size() - 1})
            QTest::addRow("%s cut to %lld bytes", name, qlonglong(cut))
                << whole.left(cut) << WorkbookError::Damaged;
        QByteArray zeroed = whole;
        // From a quarter of the way in, half the file is set to zero, so only its head and tail
        // stay as they were.
        zeroed.replace(zeroed.size() / 4, zeroed.size() / 2, QByteArray(zeroed.size() / 2, '\0'));
        QTest::addRow("%s with its middle half zeroed", name) << zeroed << WorkbookError::Damaged;
    }
}

void TestWorkbook::refused()
{
    QFETCH(QByteArray, file);
    QFETCH(WorkbookError, kind);
    // An extension that names no format, so only the content can tell the kind.
    const QString name = QStringLiteral("sinif.dosya");
    QString error;
    WorkbookError got = WorkbookError::None;
    const auto book = openBytes(file, name, &error, &got);
    QVERIFY(!book);
    QCOMPARE(got, kind);
    // The message names the file by its native path.
    QVERIFY(error.contains(QDir::toNativeSeparators(dir.filePath(name))));
    // Reading never writes: the file is as it was.
    QVERIFY(readBytes(dir.filePath(name)) == file);
}

void TestWorkbook::missingFile()
{
    QString error;
    WorkbookError kind = WorkbookError::None;
    // A path that does not exist gives CannotRead, with a message that starts with "Dosya
    // açılamadı".
    QVERIFY(!openWorkbook(dir.filePath("yok.xlsx"), &error, &kind));
    QCOMPARE(kind, WorkbookError::CannotRead);
    QVERIFY(error.startsWith(QStringLiteral("Dosya açılamadı")));
}

void TestWorkbook::rowFromCells()
{
    // Up to the row's last value, empty cells before it kept.
    const CellsOnly book;
    // Row 1 stops at its last value and keeps the empty column 2 before it; row 2 has no value and
    // gives an empty list.
    QCOMPARE(book.row(0, 1), QStringList({"1,1", "", "1,3"}));
    QCOMPARE(book.row(0, 2), QStringList());
}

QTEST_GUILESS_MAIN(TestWorkbook)
#include "test_workbook.moc"
