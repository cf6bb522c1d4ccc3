// A spreadsheet class list: opened by content, then every sheet read as the import wizard
// reads it. Built once per format (PUSULA_FUZZ_EXTENSION) so each has its own seeds.
#include "FuzzInput.h"

#include "import/Workbook.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::initialiseOnce();
    const QString path = fuzz::scratchFile(data, size, PUSULA_FUZZ_EXTENSION);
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
