/*
 * Holds the code shared by the workbook readers: turning cell values into shown text, classifying
 * number formats, storing sheets as row runs, and opening a file. A number is shown under its
 * format as a percentage, a date or a time; booleans are stored as Turkish text. Readers fill
 * SheetData through appendRun, directly or through SheetCellsBuilder. StoredWorkbook answers cell
 * and row queries by binary search, first over row runs and then over column spans, which needs
 * both to be appended in ascending, non-overlapping order. openWorkbook reads the file under a
 * size limit, picks a reader by the leading bytes, and turns any failure into a Turkish message.
 */
#include "import/Workbook.h"

#include "core/BoundedRead.h"
#include "core/NumberText.h"
#include "import/WorkbookData.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace WorkbookLimits;

QStringList Workbook::row(int sheet, int row) const
{
    // The generic row asks cell() for every column up to lastColumn and then drops trailing empty
    // texts. For example, A="x", B="", C="" gives a single text.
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
    // Stored as text, so shown() returns the word unchanged and no number format applies.
    return ofText(b ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ"));
}

namespace
{

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Seconds are shown only when there are any, as a class list's times are whole minutes.
QString timeText(const QTime &time)
{
    // For example, 08:30:00 shows as "08:30" and 08:30:15 as "08:30:15".
    return time.toString(time.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

// A date serial number (days since the workbook's epoch, the time of day as the fraction) as
// the format shows it; nullopt for a number no date format can show.
std::optional<QString> serialText(double serial, const NumberFormat &f)
{
    // 9999-12-31, Excel's last day.
    if (!(serial >= 0 && serial < 2958466)) return std::nullopt;
    // The integer part counts days and the fraction counts seconds. Rounding can reach 86400, as
    // with a serial of 0.9999999, and that carries into the next day at 00:00.
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400);
    if (seconds >= 86400) {
        ++days;
        seconds = 0;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    // A Time format ignores the day count entirely.
    if (f.kind == NumberFormat::Kind::Time) return timeText(time);

    QString date;
    // In the 1904 system, serial 0 is 1 January 1904.
    if (f.date1904) {
        date = dateText(QDate(1904, 1, 1).addDays(days));
    } else if (days == 60) {
        // The day Lotus 1-2-3 believed in and Excel keeps: 29 February 1900.
        date = QStringLiteral("29.02.1900");
    } else {
        // Below day 60 the base is 31 Dec 1899, so serial 1 is 1 January 1900 and 59 is 28
        // February. From 61 on the base is 30 Dec, which skips the invented day, so 61 is 1 March.
        // Serial 0 shows as 31.12.1899.
        date = dateText(QDate(1899, 12, days < 60 ? 31 : 30).addDays(days));
    }
    if (f.kind == NumberFormat::Kind::DateTime) return date + u' ' + timeText(time);
    return date;
}

QString percentText(double v, const NumberFormat &f)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The default locale supplies the decimal separator, with no grouping. For example, −0.075
    // with one decimal and percentFirst gives "-%7.5", and the Turkish locale writes "7,5".
    const double percent = NumberText::roundHalfAway(v * 100, f.decimals);
    QString digits = locale.toString(std::fabs(percent), 'f', f.decimals);
    const QString sign = percent < 0 ? QStringLiteral("-") : QString();
    return f.percentFirst ? sign + u'%' + digits : sign + digits + u'%';
}

} // namespace

QString CellValue::shown() const
{
    // Non-number kinds return their stored text. General formats, and dates whose serial is out of
    // range, fall through to NumberText::plain.
    if (kind != Kind::Number) return text;
    switch (format.kind) {
    case NumberFormat::Kind::General:
        break;
    case NumberFormat::Kind::Percent:
        return percentText(number, format);
    case NumberFormat::Kind::Date:
    case NumberFormat::Kind::DateTime:
    case NumberFormat::Kind::Time:
        if (const std::optional<QString> t = serialText(number, format)) return *t;
        break;
    }
    return NumberText::plain(number);
}

NumberFormat NumberFormat::ofCode(QStringView code)
{
    // The letters that matter, lower-cased, without quoted text, escaped or padding characters
    // and bracketed parts (colours, locales, conditions), but with elapsed time ("[h]").
    QString kept;
    // At most 256 characters are kept. Scanning stops at the first ";", so only the first section
    // (positive numbers) decides the format. An unclosed quote or bracket also ends the scan.
    for (qsizetype i = 0; i < code.size() && kept.size() < 256; ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            if (end < 0) break;
            i = end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Skips the escaped character, or the character after "_" or "*", which is padding.
            ++i;
        } else if (c == u';') {
            break;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            if (end < 0) break;
            const QStringView inner = code.sliced(i + 1, end - i - 1);
            // A bracket holding only h, m or s letters counts as time. For example, "[mm]:ss"
            // keeps "h:ss" and is read as a time, not a month. Colours such as "[Red]" are
            // dropped.
            if (!inner.isEmpty() && std::all_of(inner.begin(), inner.end(), [](QChar k) {
                    const QChar l = k.toLower();
                    return l == u'h' || l == u'm' || l == u's';
                }))
                kept += u'h';
            i = end;
        } else {
            kept += c.toLower();
        }
    }
    NumberFormat f;
    if (kept.contains(QLatin1String("general"))) return f;
    // A percent sign decides the format before any date letters are looked at.
    const qsizetype percent = kept.indexOf(u'%');
    if (percent >= 0) {
        f.kind = Kind::Percent;
        const qsizetype digit = kept.indexOf(QRegularExpression(QStringLiteral("[0#?]")));
        f.percentFirst = digit >= 0 && percent < digit;
        const qsizetype point = kept.indexOf(u'.');
        if (point >= 0) {
            int decimals = 0;
            // Counts the placeholders right after the first ".". For example, "0.00%" gives 2
            // decimals with the sign last, and "%0.0" gives 1 decimal with percentFirst set. The
            // count is capped at 15.
            for (qsizetype i = point + 1; i < kept.size() && QStringView(u"0#?").contains(kept[i]);
                 ++i)
                ++decimals;
            f.decimals = quint8(std::min(decimals, 15));
        }
        return f;
    }
    const bool time = kept.contains(u'h') || kept.contains(u's');
    // "m" counts as a month only when there is no h or s. So "mm:ss" is a Time, "dd.mm.yyyy" is a
    // Date, and "hh:mm dd.mm" is a DateTime.
    const bool date = kept.contains(u'y') || kept.contains(u'd') || (kept.contains(u'm') && !time);
    if (date && time)
        f.kind = Kind::DateTime;
    else if (date)
        f.kind = Kind::Date;
    else if (time)
        f.kind = Kind::Time;
    return f;
}

NumberFormat NumberFormat::builtIn(int id)
{
    NumberFormat f;
    // Ids 9 and 10 are percentages with 0 and 2 decimals. Any id not listed, including an unknown
    // one, stays General.
    if (id == 9 || id == 10) {
        f.kind = Kind::Percent;
        f.decimals = id == 10 ? 2 : 0;
    } else if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
               (id >= 50 && id <= 58)) {
        f.kind = Kind::Date;
    } else if (id == 22) {
        f.kind = Kind::DateTime;
    } else if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47)) {
        f.kind = Kind::Time;
    }
    return f;
}

QString isoDateText(const QString &iso)
{
    const QString t = iso.trimmed();
    const QDate date = QDate::fromString(t.left(10), Qt::ISODate);
    // The first ten characters must be a valid ISO date, followed only by "T" if anything follows.
    // Otherwise the original, untrimmed text is returned.
    if (!date.isValid() || (t.size() > 10 && t.at(10) != u'T')) return iso;
    if (t.size() <= 10) return dateText(date);
    // Fractions of a second are dropped, as the sheet shows whole seconds at most.
    QString clock = t.mid(11);
    const qsizetype point = clock.indexOf(u'.');
    if (point >= 0) clock.truncate(point);
    const QTime time = QTime::fromString(clock, Qt::ISODate);
    if (!time.isValid()) return iso;
    // A time of T00:00:00 shows the date alone. For example, T14:30:00.250 adds "14:30", since
    // zero seconds are not shown.
    return time == QTime(0, 0) ? dateText(date) : dateText(date) + u' ' + timeText(time);
}

void SheetData::appendRun(int firstRow, int lastRow, const QList<CellSpan> &cells)
{
    // cells must not be empty, because its last span sets lastColumn. Runs must come in ascending
    // row order, as findRow's binary search requires.
    rows.append({firstRow, lastRow, cells});
    lastColumn = std::max(lastColumn, cells.constLast().lastColumn);
}

const RowRun *SheetData::findRow(int row) const
{
    // upper_bound finds the first run starting after row, so only the run before it can hold the
    // row. For example, with runs 1–1 and 3–1000, row 2 lands after the first run but past its
    // lastRow, so the result is null.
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
        // stable_sort keeps equal columns in the order they were added, so the loop below keeps
        // the last value written to a cell.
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
    // Clearing lets the builder be used again for another sheet.
    rows.clear();
}

const SheetData *StoredWorkbook::sheetAt(int sheet) const
{
    // Out-of-range sheets give null, which the accessors below turn into 0 or an empty text.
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
    // The same search as findRow, this time over the run's column spans; a column in a gap between
    // spans gives an empty text.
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
    // The list is as long as the last span's lastColumn. For example, spans 1–1 and 4–5 give five
    // texts, with 2 and 3 left empty. Each span's text is computed once and copied into all of its
    // columns.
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
    // The size is checked before reading, and readBounded also stops at the limit in case the file
    // grew since the check. A nullopt from it means the file is too large.
    if (!file.open(QIODevice::ReadOnly)) return fail(WorkbookError::CannotRead, file.errorString());
    if (file.size() > kMaxFileBytes) return fail(WorkbookError::TooLarge);
    const std::optional<QByteArray> read = readBounded(file, kMaxFileBytes);
    // A device error is checked before the size outcome, so a failed read is reported as
    // unreadable rather than too large.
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
    // The leading bytes choose the reader, so the file's extension plays no part.
    if (bytes.startsWith(compoundMagic))
        book = readCompoundWorkbook(bytes, &failure);
    else if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        book = readZipWorkbook(bytes, &failure);
    else
        failure.kind = WorkbookError::NotWorkbook;

    // A reader that returns nothing without setting a failure kind is reported as Damaged.
    if (!book) return fail(failure.failed() ? failure.kind : WorkbookError::Damaged);
    // On success, error and kind are cleared so a caller never sees stale values from an earlier
    // failure.
    if (error) error->clear();
    if (kind) *kind = WorkbookError::None;
    return book;
}
