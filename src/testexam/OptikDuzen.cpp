#include "OptikDuzen.h"

#include "core/LineFile.h"
#include "core/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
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

bool rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The start of each run of digits or of other characters.
qsizetype parçaSonu(const QString &s, qsizetype from)
{
    const bool digits = rakam(s.at(from));
    qsizetype to = from + 1;
    while (to < s.size() && rakam(s.at(to)) == digits)
        ++to;
    return to;
}

// Two runs of digits by their value: leading zeros dropped, then the longer is larger.
int sayıKarşılaştır(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// -1, 0 or 1 in natural order, letters without regard to case.
int doğalKarşılaştır(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const qsizetype iEnd = parçaSonu(a, i), jEnd = parçaSonu(b, j);
        const QStringView pa = QStringView(a).mid(i, iEnd - i),
                          pb = QStringView(b).mid(j, jEnd - j);
        int c;
        if (rakam(pa.front()) && rakam(pb.front()))
            c = sayıKarşılaştır(pa, pb);
        else
            c = pa.compare(pb, Qt::CaseInsensitive);
        if (c != 0) return c < 0 ? -1 : 1;
        i = iEnd;
        j = jEnd;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

QString satırAdı(qsizetype index)
{
    QString row = TAySatırBaşlıkları().value(1 + index / 2);
    if (row.endsWith(QStringLiteral(" :"))) row.chop(2);
    return QStringLiteral("%1 satırının %2").arg(row, TAySütunBaşlıkları().value(index % 2));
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

bool OptikDüzen::sonuçDosyasınıOkur() const
{
    if (!isValid()) return false;
    // A field of no characters is empty wherever it starts.
    const std::pair<int, int> fields[] = {{NoBaşlangıç, NoUzunluk},
                                          {SınıfBaşlangıç, SınıfUzunluk},
                                          {AdBaşlangıç, AdUzunluk},
                                          {GrupBaşlangıç, GrupUzunluk},
                                          {CevapBaşlangıç, CevapSayısı}};
    qint64 next = 1;
    for (const auto &[start, length] : fields) {
        if (length > 0 && start != next) return false;
        next += length;
    }
    return true;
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

bool TAyOku(const QString &path, OptikDüzen &layout, QString *error)
{
    if (!QFileInfo::exists(path)) {
        layout = OptikDüzen{};
        return true;
    }
    const LineFile::ReadResult file = LineFile::read(path);
    if (!file.ok) {
        if (error) *error = file.error;
        return false;
    }
    const qsizetype count = std::min<qsizetype>(file.lines.size(), kAlanSayısı);
    for (qsizetype k = 0; k < count; ++k)
        layout.setValue(int(k), alanDeğeri(NumberText::value(file.lines.at(k))));
    return true;
}

std::optional<OptikDüzen> AnahtarİçinDüzen(const QString &path, int soruSayısı, QString *error)
{
    auto red = [error](const QString &why) -> std::optional<OptikDüzen> {
        if (error) *error = why;
        return std::nullopt;
    };
    OptikDüzen layout;
    if (path.isEmpty()) {
        layout.CevapSayısı = std::max(soruSayısı, 0);
        return layout;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return red(QStringLiteral("Optik okuyucu ayarları okunamadı. Dosya bulunamadı: %1").arg(shown));
    QString why;
    if (QFileInfo(path).isDir() || !TAyOku(path, layout, &why))
        return red(QStringLiteral("Optik okuyucu ayarları okunamadı: %1. %2")
                       .arg(shown, why.isEmpty() ? QStringLiteral("Bu bir klasör.") : why)
                       .simplified());
    if (!layout.isValid())
        return red(QStringLiteral("Optik okuyucu ayarları geçersiz: %1. Ayarları düzeltip yeniden "
                                  "deneyiniz.")
                       .arg(shown));
    if (layout.CevapSayısı < soruSayısı)
        return red(QStringLiteral("Optik okuyucu ayarları %1 cevap okuyor, cevap anahtarında %2 soru "
                                  "var: son sorular her öğrencide boş kalırdı. Ayarlardaki cevap "
                                  "sayısını en az %2 yapınız.")
                       .arg(layout.CevapSayısı)
                       .arg(soruSayısı));
    return layout;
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

const QStringList &TAySatırBaşlıkları()
{
    static const QStringList captions = {QString(),
                                         QStringLiteral("ÖĞRENCİ NO :"),
                                         QStringLiteral("SINIF :"),
                                         QStringLiteral("AD SOYAD :"),
                                         QStringLiteral("GRUP (KİTAPÇIK TÜRÜ) :"),
                                         QStringLiteral("CEVAPLAR :")};
    return captions;
}

const QStringList &TAySütunBaşlıkları()
{
    static const QStringList captions = {QStringLiteral("Başlangıç Karakteri"),
                                         QStringLiteral("Veri Uzunluğu")};
    return captions;
}

QString TAyHücreHatası(const QStringList &cells)
{
    const QString tamSayıGiriniz = QStringLiteral(" Her hücreye bir tam sayı giriniz.");
    const QString kaydedilmedi = QStringLiteral(" Ayarlar kaydedilmedi.");
    for (qsizetype i = 0; i < std::min<qsizetype>(cells.size(), kAlanSayısı); ++i) {
        const QString text = cells.at(i).trimmed();
        if (text.isEmpty())
            return satırAdı(i) + QStringLiteral(" boş bırakılmış.") + tamSayıGiriniz + kaydedilmedi;
        if (!std::all_of(text.begin(), text.end(), rakam))
            return satırAdı(i) + QStringLiteral(" bir tam sayı değil: \"%1\".").arg(text) +
                   tamSayıGiriniz + kaydedilmedi;
        // Nine digits always fit an int; more are too large anyway.
        const int value = text.size() > 9 ? std::numeric_limits<int>::max() : text.toInt();
        if (value > kTAyEnBüyükDeğer)
            return satırAdı(i) + QStringLiteral(" en fazla %1 olabilir.").arg(kTAyEnBüyükDeğer) +
                   kaydedilmedi;
        if (i % 2 == 0 && value < 1)
            return satırAdı(i) +
                   QStringLiteral(" en az 1 olmalıdır: satırın ilk karakteri 1'dir.") +
                   kaydedilmedi;
    }
    return QString();
}

QString TAyHücresi(const QString &cell)
{
    if (cell.size() >= 3) return cell;
    return QString(3 - cell.size(), u'0') + cell;
}

bool TAyYaz(const QString &path, const QStringList &cells, QString *error)
{
    // A cell the readers would take as 0 (or as another number) is never written.
    const QString refusal = TAyHücreHatası(cells);
    if (!refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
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
    // A blank in front would end the number at once: " 5" would read back as 0.
    for (const QString &cell : cells)
        lines.append(TAyHücresi(cell.trimmed()));
    const LineFile::WriteResult written = LineFile::write(path, lines);
    if (!written.ok && error) *error = written.error;
    return written.ok;
}

std::optional<OptikSatır> OptikSatırOku(const QString &line, const OptikDüzen &layout)
{
    if (!layout.isValid()) return std::nullopt;

    OptikSatır satır;
    satır.no = alan(line, layout.NoBaşlangıç, layout.NoUzunluk);
    // A number field of blanks is no number: the row is no student.
    if (satır.no.trimmed().isEmpty()) satır.no.clear();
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

// The rule: a line fits when it reaches the first answer and its number field holds a digit.
// A reader may leave out the blanks at the end of a line, so the last answers may be missing,
// but a line that ends before the first one holds no answers at all (a key's line is 20
// characters, the answers start at 30). A student number is marked with the form's digits,
// while a key's letters, a blank line or a text of another kind have none there. A layout
// without answers or without a number field drops that half of the rule.
bool OptikSatırUyar(const QString &line, const OptikDüzen &layout)
{
    if (!layout.isValid()) return false;
    if (layout.CevapSayısı > 0 && line.size() < qsizetype(layout.CevapBaşlangıç)) return false;
    if (layout.NoUzunluk == 0) return true;
    const QString no = alan(line, layout.NoBaşlangıç, layout.NoUzunluk);
    return std::any_of(no.begin(), no.end(), rakam);
}

QString SınıfKırp(const QString &sınıf)
{
    qsizetype n = sınıf.size();
    while (n > 0 && sınıf.at(n - 1) == u' ')
        --n;
    return sınıf.left(n);
}

bool SınıfUyar(const QString &alan, const QString &sınıfAdı)
{
    return SınıfKırp(alan) == SınıfKırp(sınıfAdı);
}

bool DoğalSıradaÖnce(const QString &a, const QString &b)
{
    const int c = doğalKarşılaştır(a, b);
    // Names that differ only in case keep one order.
    return c != 0 ? c < 0 : a < b;
}

QStringList OptikSınıflar(const QStringList &lines, const OptikDüzen &layout)
{
    QStringList classes;
    if (!layout.isValid()) return classes;
    for (const QString &line : lines) {
        const QString sınıf = alan(line, layout.SınıfBaşlangıç, layout.SınıfUzunluk).trimmed();
        if (!sınıf.isEmpty()) classes.append(sınıf);
    }
    classes.removeDuplicates();
    std::sort(classes.begin(), classes.end(), DoğalSıradaÖnce);
    return classes;
}

std::optional<PromptRecord> OptikDosyaReddi(const QStringList &lines, const OptikDüzen &layout,
                                            const QString &sınıfAdı)
{
    if (lines.isEmpty() || !layout.isValid()) return std::nullopt;

    const auto fits = [&](const QString &line) { return OptikSatırUyar(line, layout); };
    if (std::none_of(lines.begin(), lines.end(), fits)) {
        const QString başı = QStringLiteral("Bu dosya optik okuyucu ayarlarına uymuyor: ");
        const QString sonu =
            QStringLiteral(" Seçilen dosya bir optik okuyucu dosyası değil (örneğin "
                           "bir cevap anahtarı) ya da ayarlar bu dosyaya göre "
                           "değil. Öğrenciler değiştirilmedi.");
        const auto reaches = [&](const QString &line) {
            return line.size() >= qsizetype(layout.CevapBaşlangıç);
        };
        QString neden;
        if (layout.CevapSayısı > 0 && std::none_of(lines.begin(), lines.end(), reaches)) {
            neden =
                QStringLiteral("hiçbir satır cevapların başladığı %1. karaktere kadar uzanmıyor.")
                    .arg(layout.CevapBaşlangıç);
        } else {
            const qint64 son = qint64(layout.NoBaşlangıç) + layout.NoUzunluk - 1;
            const QString yer =
                son == layout.NoBaşlangıç
                    ? QStringLiteral("%1. karakter").arg(layout.NoBaşlangıç)
                    : QStringLiteral("%1.–%2. karakterler").arg(layout.NoBaşlangıç).arg(son);
            neden =
                QStringLiteral("hiçbir satırın öğrenci numarası alanında (%1) rakam yok.").arg(yer);
        }
        return PromptRecord{Icon::Error, QStringLiteral("UYARI"), başı + neden + sonu};
    }

    if (sınıfAdı.isEmpty()) return std::nullopt;
    const auto inClass = [&](const QString &line) {
        return SınıfUyar(alan(line, layout.SınıfBaşlangıç, layout.SınıfUzunluk), sınıfAdı);
    };
    if (std::any_of(lines.begin(), lines.end(), inClass)) return std::nullopt;
    const QStringList classes = OptikSınıflar(lines, layout);
    QString text = QStringLiteral("Dosyada %1 sınıfı yok. ").arg(SınıfKırp(sınıfAdı));
    text += classes.isEmpty()
                ? QStringLiteral("Dosyadaki satırlarda sınıf yazılı değil.")
                : QStringLiteral("Dosyadaki sınıflar: %1.").arg(classes.join(QStringLiteral(", ")));
    return PromptRecord{Icon::Information, QStringLiteral("UYARI"), text};
}
