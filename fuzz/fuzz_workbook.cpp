// A spreadsheet class list: opened by content, then every sheet read as the import wizard
// reads it. Built once per format (PUSULA_FUZZ_EXTENSION) so each has its own seeds.
//
// Mutating a zip package mostly breaks its checksums, which stops the reading before any XML;
// so an input may also be the package's parts as text, each after a line "--- name", which
// is packed (stored, not deflated) before it is opened: the fuzzer then reaches the XML.
#include "FuzzInput.h"

#include "import/Workbook.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

bool packParts(const uint8_t *data, size_t size, const QString &path)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                    qsizetype(size));
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE,
                              &error);
    if (!archive)
        return false;
    qsizetype at = 0;
    while (at >= 0 && at < text.size()) {
        const qsizetype nameEnd = text.indexOf('\n', at);
        if (nameEnd < 0)
            break;
        const QByteArray name = text.mid(at + 4, nameEnd - at - 4);
        const qsizetype next = text.indexOf("\n--- ", nameEnd + 1);
        const qsizetype end = next < 0 ? text.size() : next;
        const QByteArray content = text.mid(nameEnd + 1, end - nameEnd - 1);
        at = next < 0 ? -1 : next + 1;
        // libzip keeps the buffer until zip_close and then frees it; an empty part has none.
        void *copy = nullptr;
        if (!content.isEmpty()) {
            copy = std::malloc(size_t(content.size()));
            std::memcpy(copy, content.constData(), size_t(content.size()));
        }
        zip_source_t *source =
            zip_source_buffer(archive, copy, zip_uint64_t(content.size()), copy ? 1 : 0);
        if (!source) {
            std::free(copy);
            continue;
        }
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::initialiseOnce();
    QString path = fuzz::scratchFile(data, size, PUSULA_FUZZ_EXTENSION);
    if (size >= 4 && std::memcmp(data, "--- ", 4) == 0 && !packParts(data, size, path))
        return 0; // parts that make no package (a name libzip refuses)
    QString error;
    WorkbookError kind = WorkbookError::None;
    const std::unique_ptr<Workbook> book = openWorkbook(path, &error, &kind);
    if (!book) {
        if (error.isEmpty() || kind == WorkbookError::None)
            std::abort(); // every failure must be told
        return 0;
    }
    const QList<Workbook::SheetInfo> sheets = book->sheets();
    for (int s = 0; s < sheets.size(); ++s) {
        if (!book->hasValue(s))
            continue;
        const int rows = book->lastRow(s), cols = book->lastColumn(s);
        if (rows < 1 || cols < 1)
            std::abort(); // a sheet with a value has a last row and column
        for (int r = 1; r <= rows; ++r) {
            const QStringList row = book->row(s, r);
            if (row.size() > cols)
                std::abort();
        }
        (void)book->cell(s, rows, cols);
        (void)book->cell(s, rows + 1, cols + 1);
        (void)book->cell(s, 0, 0);
    }
    return 0;
}
