#include "OptikDuzen.h"

#include "core/LineFile.h"
#include "core/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace
{

constexpr int kAlanSayısı = 10;

QString &testAyarYolu()
{
    static QString path;
    return path;
}

// A settings line's value as a field: whole, and held within int so that a line such as
// 99999999999999999999 cannot overflow.
int alanDeğeri(double v)
{
    if (std::isnan(v)) return 0;
    const double whole = NumberText::roundHalfEven(v);
    if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(whole);
}

// The field of `length` characters from `start` (1 = first). qsizetype arithmetic: a start or
// length near INT_MAX must not wrap round.
QString alan(const QString &line, int start, int length)
{
    const qsizetype from = qsizetype(start) - 1;
    if (from >= line.size() || length <= 0) return QString();
    return line.mid(from, std::min<qsizetype>(length, line.size() - from));
}

} // namespace

std::array<int, 10> OptikDüzen::values() const
{
    return {NoBaşlangıç, NoUzunluk,     SınıfBaşlangıç, SınıfUzunluk,   AdBaşlangıç,
            AdUzunluk,   GrupBaşlangıç, GrupUzunluk,    CevapBaşlangıç, CevapSayısı};
}

void OptikDüzen::setValue(int index, int value)
{
    int *const fields[kAlanSayısı] = {&NoBaşlangıç,    &NoUzunluk,  &SınıfBaşlangıç, &SınıfUzunluk,
                                      &AdBaşlangıç,    &AdUzunluk,  &GrupBaşlangıç,  &GrupUzunluk,
                                      &CevapBaşlangıç, &CevapSayısı};
    if (index >= 0 && index < kAlanSayısı) *fields[index] = value;
}

bool OptikDüzen::isValid() const
{
    const bool starts = NoBaşlangıç >= 1 && SınıfBaşlangıç >= 1 && AdBaşlangıç >= 1 &&
                        GrupBaşlangıç >= 1 && CevapBaşlangıç >= 1;
    const bool lengths = NoUzunluk >= 0 && SınıfUzunluk >= 0 && AdUzunluk >= 0 && GrupUzunluk >= 0;
    // The settings file holds CevapSayısı as a 16-bit number; a larger one is refused rather
    // than cut, since cutting would silently read a different number of questions.
    return starts && lengths && CevapSayısı >= 0 && CevapSayısı <= kEnÇokCevap;
}

QString ayarYolu(const QString &programFolder)
{
    if (QFileInfo(programFolder).isWritable()) return programFolder + QStringLiteral("/TAy.ayr");
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/TAy.ayr");
}

QString ayarYolu()
{
    if (!testAyarYolu().isEmpty()) return testAyarYolu();
    return ayarYolu(QCoreApplication::applicationDirPath());
}

void setAyarYoluForTests(const QString &path)
{
    testAyarYolu() = path;
}

bool TAyOku(const QString &path, OptikDüzen &layout)
{
    if (!QFileInfo::exists(path)) {
        layout = OptikDüzen{};
        return true;
    }
    const LineFile::ReadResult file = LineFile::read(path);
    if (!file.ok) return false;
    const qsizetype count = std::min<qsizetype>(file.lines.size(), kAlanSayısı);
    for (qsizetype k = 0; k < count; ++k)
        layout.setValue(int(k), alanDeğeri(NumberText::value(file.lines.at(k))));
    return true;
}

QList<std::optional<double>> TAySatırları(const QString &path)
{
    QList<std::optional<double>> values;
    if (!QFileInfo::exists(path)) return values;
    const LineFile::ReadResult file = LineFile::read(path);
    if (!file.ok) return values;
    values.reserve(kAlanSayısı);
    for (qsizetype k = 0; k < kAlanSayısı; ++k) {
        if (k < file.lines.size())
            values.append(NumberText::value(file.lines.at(k)));
        else
            values.append(std::nullopt);
    }
    return values;
}

QString TAyHücresi(const QString &cell)
{
    if (cell.size() >= 3) return cell;
    return QString(3 - cell.size(), u'0') + cell;
}

bool TAyYaz(const QString &path, const QStringList &cells, QString *error)
{
    // An installed program keeps its settings in a configuration folder that may not exist yet.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Ayar klasörü oluşturulamadı: %1")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QStringList lines;
    lines.reserve(cells.size());
    for (const QString &cell : cells)
        lines.append(TAyHücresi(cell));
    const LineFile::WriteResult written = LineFile::write(path, lines);
    if (!written.ok && error) *error = written.error;
    return written.ok;
}

std::optional<OptikSatır> OptikSatırOku(const QString &line, const OptikDüzen &layout)
{
    if (!layout.isValid()) return std::nullopt;

    OptikSatır satır;
    satır.no = alan(line, layout.NoBaşlangıç, layout.NoUzunluk);
    satır.sınıf = alan(line, layout.SınıfBaşlangıç, layout.SınıfUzunluk);
    satır.ad = alan(line, layout.AdBaşlangıç, layout.AdUzunluk);
    satır.grup = alan(line, layout.GrupBaşlangıç, layout.GrupUzunluk);

    // A school's file has thousands of lines of up to a hundred answers: the five letters are
    // shared strings, so an answer costs a reference, not an allocation.
    static const QString harfler[5] = {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("D"),
                                       QStringLiteral("E")};
    static const QString boş;
    satır.cevaplar.reserve(layout.CevapSayısı);
    const qsizetype first = qsizetype(layout.CevapBaşlangıç) - 1;
    for (qsizetype q = 0; q < layout.CevapSayısı; ++q) {
        const qsizetype at = first + q;
        const char16_t c = at < line.size() ? line.at(at).unicode() : u' ';
        satır.cevaplar.append(c >= u'A' && c <= u'E' ? harfler[c - u'A'] : boş);
    }
    return satır;
}

std::optional<QString> OptikSınıf(const QString &line, const OptikDüzen &layout)
{
    if (!layout.isValid()) return std::nullopt;
    return alan(line, layout.SınıfBaşlangıç, layout.SınıfUzunluk);
}
