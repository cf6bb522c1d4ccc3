#include "import/Workbook.h"

#include "core/BoundedRead.h"
#include "core/NumberText.h"
#include "import/WorkbookData.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace WorkbookLimits;

QStringList Workbook::row(int sheet, int row) const
{
    QStringList texts;
    const int columns = lastColumn(sheet);
    for (int col = 1; col <= columns; ++col)
        texts.append(cell(sheet, row, col));
    while (!texts.isEmpty() && texts.constLast().isEmpty())
        texts.removeLast();
    return texts;
}

CellValue CellValue::ofBool(bool b)
{
    return ofText(b ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ"));
}

QString CellValue::shown() const
{
    return kind == Kind::Number ? NumberText::plain(number) : text;
}

void SheetData::appendRun(int firstRow, int lastRow, const QList<CellSpan> &cells)
{
    rows.append({firstRow, lastRow, cells});
    lastColumn = std::max(lastColumn, cells.constLast().lastColumn);
}

const RowRun *SheetData::findRow(int row) const
{
    auto after = std::upper_bound(rows.cbegin(), rows.cend(), row,
                                  [](int r, const RowRun &run) { return r < run.firstRow; });
    if (after == rows.cbegin()) return nullptr;
    const RowRun &run = *(after - 1);
    return row <= run.lastRow ? &run : nullptr;
}

void SheetCellsBuilder::add(int row, int col, CellValue value)
{
    rows[row].append({col, col, std::move(value)});
}

void SheetCellsBuilder::finish(SheetData *sheet)
{
    for (auto &[row, cells] : rows) {
        std::stable_sort(cells.begin(), cells.end(), [](const CellSpan &a, const CellSpan &b) {
            return a.firstColumn < b.firstColumn;
        });
        QList<CellSpan> unique;
        unique.reserve(cells.size());
        for (CellSpan &cell : cells) {
            if (!unique.isEmpty() && unique.constLast().firstColumn == cell.firstColumn)
                unique.last() = std::move(cell);
            else
                unique.append(std::move(cell));
        }
        sheet->appendRun(row, row, unique);
    }
    rows.clear();
}

const SheetData *StoredWorkbook::sheetAt(int sheet) const
{
    return sheet >= 0 && sheet < data.size() ? &data.at(sheet) : nullptr;
}

QList<Workbook::SheetInfo> StoredWorkbook::sheets() const
{
    QList<SheetInfo> infos;
    for (const SheetData &sheet : data)
        infos.append({sheet.name, sheet.isWorksheet});
    return infos;
}

bool StoredWorkbook::hasValue(int sheet) const
{
    return lastRow(sheet) > 0;
}

int StoredWorkbook::lastRow(int sheet) const
{
    const SheetData *s = sheetAt(sheet);
    return s ? s->lastRow() : 0;
}

int StoredWorkbook::lastColumn(int sheet) const
{
    const SheetData *s = sheetAt(sheet);
    return s ? s->lastColumn : 0;
}

QString StoredWorkbook::cell(int sheet, int row, int col) const
{
    const SheetData *s = sheetAt(sheet);
    const RowRun *run = s ? s->findRow(row) : nullptr;
    if (!run) return {};
    auto after = std::upper_bound(run->cells.cbegin(), run->cells.cend(), col,
                                  [](int c, const CellSpan &span) { return c < span.firstColumn; });
    if (after == run->cells.cbegin()) return {};
    const CellSpan &span = *(after - 1);
    return col <= span.lastColumn ? span.value.shown() : QString();
}

QStringList StoredWorkbook::row(int sheet, int row) const
{
    const SheetData *s = sheetAt(sheet);
    const RowRun *run = s ? s->findRow(row) : nullptr;
    if (!run) return {};
    QStringList texts(run->cells.constLast().lastColumn);
    for (const CellSpan &span : run->cells) {
        const QString shown = span.value.shown();
        for (int col = span.firstColumn; col <= span.lastColumn; ++col)
            texts[col - 1] = shown;
    }
    return texts;
}

namespace
{

QString message(WorkbookError kind, const QString &path, const QString &reason)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (kind) {
    case WorkbookError::None:
        break;
    case WorkbookError::CannotRead:
        return QStringLiteral("Dosya açılamadı: %1\n%2").arg(file, reason);
    case WorkbookError::Empty:
        return QStringLiteral("Dosya boş: %1").arg(file);
    case WorkbookError::NotWorkbook:
        return QStringLiteral("Bu dosya bir hesap tablosu değil: %1\n"
                              "Excel (.xls, .xlsx) ya da LibreOffice Calc (.ods) dosyası seçin.")
            .arg(file);
    case WorkbookError::Damaged:
        return QStringLiteral("Dosya bozuk ya da eksik olduğu için okunamadı: %1\n"
                              "Dosyayı Excel ya da LibreOffice Calc ile açıp yeniden kaydetmeyi "
                              "deneyin.")
            .arg(file);
    case WorkbookError::Password:
        return QStringLiteral("Dosya parolayla korunduğu (şifreli olduğu) için okunamadı: %1\n"
                              "Dosyayı Excel ya da LibreOffice Calc ile açıp parolasını "
                              "kaldırarak yeniden kaydedin.")
            .arg(file);
    case WorkbookError::TooLarge:
        return QStringLiteral("Dosya okunamayacak kadar büyük: %1\n"
                              "Yalnızca öğrenci listesini içeren bir dosya kaydedip onu seçin.")
            .arg(file);
    }
    return {};
}

} // namespace

std::unique_ptr<Workbook> openWorkbook(const QString &path, QString *error, WorkbookError *kind)
{
    auto fail = [&](WorkbookError k, const QString &reason = {}) {
        if (error) *error = message(k, path, reason);
        if (kind) *kind = k;
        return nullptr;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(WorkbookError::CannotRead, file.errorString());
    if (file.size() > kMaxFileBytes) return fail(WorkbookError::TooLarge);
    const std::optional<QByteArray> read = readBounded(file, kMaxFileBytes);
    if (file.error() != QFileDevice::NoError)
        return fail(WorkbookError::CannotRead, file.errorString());
    file.close();
    if (!read) return fail(WorkbookError::TooLarge);
    const QByteArray &bytes = *read;
    if (bytes.isEmpty()) return fail(WorkbookError::Empty);

    // By content: a renamed file is read for what it is.
    static const QByteArray compoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    ReadFailure failure;
    std::unique_ptr<Workbook> book;
    if (bytes.startsWith(compoundMagic))
        book = readCompoundWorkbook(bytes, &failure);
    else if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        book = readZipWorkbook(bytes, &failure);
    else
        failure.kind = WorkbookError::NotWorkbook;

    if (!book) return fail(failure.failed() ? failure.kind : WorkbookError::Damaged);
    if (error) error->clear();
    if (kind) *kind = WorkbookError::None;
    return book;
}
