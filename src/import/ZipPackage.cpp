#include "import/ZipPackage.h"

#include <zip.h>

using namespace WorkbookLimits;

std::unique_ptr<ZipPackage> ZipPackage::open(const QByteArray &bytes, ReadFailure *failure)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()),
                                                    0, &error);
    if (!source) {
        zip_error_fini(&error);
        failure->kind = WorkbookError::TooLarge;
        return nullptr;
    }
    // The stricter checks catch a package cut short or pieced together wrongly before any of
    // it is trusted.
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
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
    zip_discard(archive);
}

bool ZipPackage::contains(const QString &part) const
{
    return zip_name_locate(archive, part.toUtf8().constData(), 0) >= 0;
}

std::optional<QByteArray> ZipPackage::read(const QString &part, ReadFailure *failure)
{
    const zip_int64_t index = zip_name_locate(archive, part.toUtf8().constData(), 0);
    if (index < 0) {
        failure->kind = WorkbookError::Damaged;
        return std::nullopt;
    }
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file) {
        switch (zip_error_code_zip(zip_get_error(archive))) {
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
        case ZIP_ER_ENCRNOTSUPP:
            failure->kind = WorkbookError::Password;
            break;
        case ZIP_ER_MEMORY:
            failure->kind = WorkbookError::TooLarge;
            break;
        default:
            failure->kind = WorkbookError::Damaged;
        }
        return std::nullopt;
    }
    // Inflated in chunks and counted as it comes: the sizes in the zip headers are whatever the
    // file says they are.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            failure->kind = WorkbookError::Damaged; // a CRC mismatch or broken deflate data
            break;
        }
        if (n == 0) break;
        if (bytes.size() + n > kMaxPartBytes || inflated + n > kMaxInflatedBytes) {
            failure->kind = WorkbookError::TooLarge;
            break;
        }
        inflated += n;
        bytes.append(chunk, qsizetype(n));
    }
    zip_fclose(file);
    if (failure->failed()) return std::nullopt;
    return bytes;
}

bool XmlScan::next()
{
    if (refused || reader.atEnd()) return false;
    switch (reader.readNext()) {
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        refused = true;
        return false;
    case QXmlStreamReader::StartElement:
        if (++depthNow > kMaxXmlDepth) {
            refused = true;
            return false;
        }
        return true;
    case QXmlStreamReader::EndElement:
        --depthNow;
        return true;
    case QXmlStreamReader::Invalid:
    case QXmlStreamReader::EndDocument:
        return false;
    default:
        return true;
    }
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
        if (reader.isCharacters()) appendCellText(text, reader.text());
    }
    return text;
}

void appendCellText(QString &text, QStringView more)
{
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
        const QByteArray type = mime->trimmed();
        if (type == "application/vnd.oasis.opendocument.spreadsheet" ||
            type == "application/vnd.oasis.opendocument.spreadsheet-template")
            return readOds(*package, failure);
        if (type.startsWith("application/vnd.oasis.opendocument")) {
            failure->kind = WorkbookError::NotWorkbook;
            return nullptr;
        }
    }
    if (package->contains(QStringLiteral("content.xml")) &&
        !package->contains(QStringLiteral("_rels/.rels")))
        return readOds(*package, failure);
    return readXlsx(*package, failure);
}
