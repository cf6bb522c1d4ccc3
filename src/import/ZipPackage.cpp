/*
 * Opens a zip held in memory with libzip and hands out its parts as streams that inflate 64 KiB at
 * a time. Each byte is counted against a cap for the part and a cap for the package, which all
 * streams share through the package's `inflated` counter. XmlScan parses those chunks as they
 * come, refusing DTDs, entity references, deep nesting and long runs of text without markup.
 * readZipWorkbook chooses the OpenDocument or SpreadsheetML reader. Errors travel as a
 * WorkbookError kind: written into ReadFailure, or held by a Stream or XmlScan until failure() is
 * asked.
 */
#include "import/ZipPackage.h"

#include <zip.h>

using namespace WorkbookLimits;

std::unique_ptr<ZipPackage> ZipPackage::open(const QByteArray &bytes, ReadFailure *failure)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    // Any failure to create the source is reported as TooLarge, whatever libzip's reason.
    if (!source) {
        zip_error_fini(&error);
        failure->kind = WorkbookError::TooLarge;
        return nullptr;
    }
    // The stricter checks catch a package cut short or pieced together wrongly before any of
    // it is trusted.
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // When opening fails, the source still belongs to the caller, so it is freed here; only a
        // memory error counts as TooLarge, and every other error counts as Damaged.
        zip_source_free(source);
        failure->kind = zip_error_code_zip(&error) == ZIP_ER_MEMORY ? WorkbookError::TooLarge
                                                                    : WorkbookError::Damaged;
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return std::unique_ptr<ZipPackage>(new ZipPackage(archive));
}

ZipPackage::~ZipPackage()
{
    // zip_discard closes the archive without writing anything, as fits a read-only opening.
    zip_discard(archive);
}

bool ZipPackage::contains(const QString &part) const
{
    return zip_name_locate(archive, part.toUtf8().constData(), 0) >= 0;
}

std::unique_ptr<ZipPackage::Stream> ZipPackage::stream(const QString &part)
{
    auto failed = [&](WorkbookError kind) {
        // A failed stream has no file and already has its error set, so its next() returns empty
        // at once and failure() gives the kind.
        return std::unique_ptr<Stream>(new Stream(nullptr, &inflated, kind));
    };
    const zip_int64_t index = zip_name_locate(archive, part.toUtf8().constData(), 0);
    if (index < 0) return failed(WorkbookError::Damaged);
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file) {
        switch (zip_error_code_zip(zip_get_error(archive))) {
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
        case ZIP_ER_ENCRNOTSUPP:
            return failed(WorkbookError::Password);
        case ZIP_ER_MEMORY:
            return failed(WorkbookError::TooLarge);
        default:
            return failed(WorkbookError::Damaged);
        }
    }
    return std::unique_ptr<Stream>(new Stream(file, &inflated, WorkbookError::None));
}

ZipPackage::Stream::~Stream()
{
    if (file) zip_fclose(file);
}

QByteArray ZipPackage::Stream::next()
{
    if (!file || error != WorkbookError::None) return {};
    // Counted as it comes: the sizes in the zip headers are whatever the file says they are.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    const zip_int64_t n = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
    if (n < 0) {
        error = WorkbookError::Damaged; // a CRC mismatch or broken deflate data
        return {};
    }
    // Bytes are counted before the caps are checked, so the chunk that crosses a cap fails even
    // when it is the last one. The package counter keeps growing across parts, including streams
    // that are dropped halfway.
    partInflated += n;
    *packageInflated += n;
    if (partInflated > kMaxPartBytes || *packageInflated > kMaxInflatedBytes) {
        error = WorkbookError::TooLarge;
        return {};
    }
    // A read of zero bytes leaves an empty chunk, which marks the end of the part.
    chunk.truncate(qsizetype(n));
    return chunk;
}

std::optional<QByteArray> ZipPackage::read(const QString &part, ReadFailure *failure)
{
    const std::unique_ptr<Stream> s = stream(part);
    QByteArray bytes;
    for (QByteArray chunk = s->next(); !chunk.isEmpty(); chunk = s->next())
        bytes += chunk;
    // An empty chunk can mean the end of the part or a failure; only the stream's failure() tells
    // the two apart.
    if (s->failure() != WorkbookError::None) {
        failure->kind = s->failure();
        return std::nullopt;
    }
    return bytes;
}

bool XmlScan::feed()
{
    if (!source) return false;
    const QByteArray chunk = source->next();
    if (chunk.isEmpty()) return false;
    const qsizetype first = chunk.indexOf('<');
    // sinceMarkup carries the gap left over from earlier chunks. For example, with a gap of 10 and
    // a 100-byte chunk whose first '<' is at 30 and last at 80, the value 40 is checked against
    // the cap and then reset to 19, the bytes after the last '<'. A chunk with no '<' adds all
    // 100.
    sinceMarkup += first < 0 ? chunk.size() : first;
    if (sinceMarkup <= kMaxMarkupGap && first >= 0)
        sinceMarkup = chunk.size() - 1 - chunk.lastIndexOf('<');
    if (sinceMarkup > kMaxMarkupGap) {
        refusal = WorkbookError::TooLarge;
        return false;
    }
    reader.addData(chunk);
    return true;
}

WorkbookError XmlScan::failure() const
{
    if (refusal != WorkbookError::None) return refusal;
    if (source && source->failure() != WorkbookError::None) return source->failure();
    return reader.hasError() ? WorkbookError::Damaged : WorkbookError::None;
}

bool XmlScan::next()
{
    for (;;) {
        // Once a refusal is set or the document has ended, every later call returns false without
        // reading.
        if (refusal != WorkbookError::None || reader.tokenType() == QXmlStreamReader::EndDocument)
            return false;
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            refusal = WorkbookError::Damaged;
            return false;
        case QXmlStreamReader::StartElement:
            // The depth rises before the check, so the element that would go past kMaxXmlDepth is
            // refused.
            if (++depthNow > kMaxXmlDepth) {
                refusal = WorkbookError::Damaged;
                return false;
            }
            return true;
        case QXmlStreamReader::EndElement:
            --depthNow;
            return true;
        case QXmlStreamReader::Invalid:
            // Out of data: more of the part, or the end of a document that stopped short.
            if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed()) continue;
            return false;
        case QXmlStreamReader::EndDocument:
            return false;
        default:
            return true;
        }
    }
}

QString XmlScan::attribute(QStringView name) const
{
    for (const QXmlStreamAttribute &a : reader.attributes()) {
        // The qualified name is compared, so a prefixed attribute such as r:id is found only under
        // its prefixed spelling.
        if (a.qualifiedName() == name) return a.value().toString();
    }
    return {};
}

QString XmlScan::attribute(QStringView namespaceUri, QStringView localName) const
{
    for (const QXmlStreamAttribute &a : reader.attributes()) {
        if (a.name() == localName && a.namespaceUri() == namespaceUri) return a.value().toString();
    }
    return {};
}

void XmlScan::skipElement()
{
    const int start = depthNow;
    while (next()) {
        if (isEndOf(start)) return;
    }
}

QString XmlScan::elementText()
{
    const int start = depthNow;
    QString text;
    while (next()) {
        if (isEndOf(start)) break;
        // Text inside nested elements counts as well.
        if (reader.isCharacters()) appendCellText(text, reader.text());
    }
    return text;
}

void appendCellText(QString &text, QStringView more)
{
    // Once the text is full, room is zero or negative and nothing is added. With three characters
    // of room, only the first three of `more` are kept.
    const qsizetype room = kMaxCellText - text.size();
    if (room > 0) text.append(more.left(room));
}

std::unique_ptr<Workbook> readZipWorkbook(const QByteArray &bytes, ReadFailure *failure)
{
    std::unique_ptr<ZipPackage> package = ZipPackage::open(bytes, failure);
    if (!package) return nullptr;

    // OpenDocument names its kind in a first, stored part; other OpenDocument files (a text, a
    // presentation) are not workbooks.
    if (package->contains(QStringLiteral("mimetype"))) {
        const std::optional<QByteArray> mime = package->read(QStringLiteral("mimetype"), failure);
        if (!mime) return nullptr;
        // Other mimetype values fall through to the checks below.
        const QByteArray type = mime->trimmed();
        if (type == "application/vnd.oasis.opendocument.spreadsheet" ||
            type == "application/vnd.oasis.opendocument.spreadsheet-template")
            return readOds(*package, failure);
        if (type.startsWith("application/vnd.oasis.opendocument")) {
            failure->kind = WorkbookError::NotWorkbook;
            return nullptr;
        }
    }
    // content.xml without a root relationship part is read as OpenDocument. Anything else goes to
    // readXlsx, which reports NotWorkbook itself when it finds no workbook part.
    if (package->contains(QStringLiteral("content.xml")) &&
        !package->contains(QStringLiteral("_rels/.rels")))
        return readOds(*package, failure);
    return readXlsx(*package, failure);
}
