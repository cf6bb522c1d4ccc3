/*
 * Turns lists of DışaTablo (a name, rows of QVariant cells and a count of header rows) into .xlsx,
 * .ods or .csv files. Each writer builds the whole file in memory or in a private folder, then
 * hands the bytes to SafeWrite::replace through dosyayaYaz. A failure comes back as a false result
 * with a Turkish message built by hataVer. In .xlsx and .ods, numeric cells stay numbers, header
 * rows are bold and repeat on printed pages, and columns are sized from their text. SınavTabloları
 * builds an exam's tables from a Sınav and its results, and TablolarıAktar asks for a path and
 * shows any error to the user.
 */
#include "export/Export.h"

#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/SafeWrite.h"
#include "core/SaveFlow.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <optional>

namespace {

// The most characters a spreadsheet cell holds.
constexpr int kEnUzunHücre = 32767;
// Column widths in characters: narrow numbers stay readable, long texts do not take a screen.
constexpr int kEnDarSütun = 4, kEnGenişSütun = 60;

// Only numeric QVariant types count, so a text such as "12" stays text here. NaN and infinities
// give nullopt, so those cells are written as their text instead of as a number.
std::optional<double> sayı(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double d = v.toDouble();
        if (std::isfinite(d))
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The text a cell shows: a number in plain form, a text cut to what a cell holds.
QString gösterilen(const QVariant &v)
{
    // An invalid or null variant gives an empty string, and that emptiness is what makes the
    // writers leave the cell out.
    if (const std::optional<double> d = sayı(v))
        return NumberText::plain(*d);
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString().left(kEnUzunHücre);
}

// Gives one width per column. Each cell counts its longest trimmed line plus two, and the column
// keeps the largest count, never below kEnDarSütun nor above kEnGenişSütun. For example, "NO" and
// "Ahmet Yılmaz" in one column give 4 and 14, so the column is 14 wide.
QList<int> sütunGenişlikleri(const DışaTablo &t)
{
    QList<int> out;
    for (const QList<QVariant> &satır : t.satırlar) {
        // Rows may differ in length; a longer row adds columns, which start at the narrowest
        // width.
        if (out.size() < satır.size())
            out.resize(satır.size(), kEnDarSütun);
        for (int c = 0; c < satır.size(); ++c) {
            int en = 0;
            for (const QStringView line : QStringView(gösterilen(satır[c])).split(u'\n'))
                en = std::max(en, int(line.trimmed().size()));
            out[c] = std::clamp(en + 2, out[c], kEnGenişSütun);
        }
    }
    return out;
}

// A table too wide for a portrait A4 page at a readable size is printed landscape.
bool yatay(const QList<int> &genişlikler)
{
    // Sums the character widths: columns of 30, 40 and 35 make 105, which is over 100, so the
    // sheet turns landscape. A total of 100 or less stays portrait.
    int toplam = 0;
    for (int g : genişlikler)
        toplam += g;
    return toplam > 100;
}

// Gives each table a distinct sheet name, compared without case. A repeat gets " (2)", " (3)" and
// so on, with its base cut so the whole stays within 31 characters. Two tables named "Kazanımlar"
// become "Kazanımlar" and "Kazanımlar (2)".
QList<QString> sayfaAdları(const QList<DışaTablo> &tablolar)
{
    QList<QString> out;
    QSet<QString> kullanılan;
    for (const DışaTablo &t : tablolar) {
        const QString ad = GeçerliSayfaAdı(t.ad);
        QString aday = ad;
        for (int n = 2; kullanılan.contains(aday.toCaseFolded()); ++n) {
            const QString ek = QStringLiteral(" (%1)").arg(n);
            aday = ad.left(31 - ek.size()) + ek;
        }
        kullanılan.insert(aday.toCaseFolded());
        out << aday;
    }
    return out;
}

// Always returns false, so a writer can fail with return hataVer(...). The message names only the
// file name and the reason, and is stored only when hata is given.
bool hataVer(QString *hata, const QString &yol, const QString &neden)
{
    if (hata)
        *hata = QStringLiteral("%1 dosyası yazılamadı: %2")
                    .arg(QFileInfo(yol).fileName(), neden);
    return false;
}

// True when SafeWrite::replace succeeds; otherwise its reason becomes the message and false is
// returned.
bool dosyayaYaz(const QString &yol, const QByteArray &bytes, QString *hata)
{
    const SafeWrite::Result w = SafeWrite::replace(yol, bytes);
    return w.ok || hataVer(hata, yol, w.reason);
}

// --- .csv -------------------------------------------------------------------------------

QString csvAlanı(const QString &s)
{
    // Semicolon is the separator, so a field is quoted only when it holds a semicolon, a quote or
    // a line break; commas pass bare. Inner quotes are doubled: a"b;c becomes "a""b;c".
    if (!s.contains(u';') && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    QString q = s;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Writes only the given table, one line per row ended by CRLF, each cell as gösterilen shows it.
// Rows keep their own field counts. The text is encoded as UTF-8 after a fixed three-byte prefix.
QByteArray csvBaytları(const DışaTablo &t)
{
    QString metin;
    for (const QList<QVariant> &satır : t.satırlar) {
        QStringList alanlar;
        for (const QVariant &v : satır)
            alanlar << csvAlanı(gösterilen(v));
        metin += alanlar.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + metin.toUtf8();
}

// --- .xlsx ------------------------------------------------------------------------------

// libxlsxwriter tells its errors in English; the teacher reads them in Turkish.
QString xlsxHatası(lxw_error e)
{
    // Errors not named here still reach the user, with their numeric code, through the default
    // case.
    switch (e) {
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("tablo bir çalışma sayfasına sığmıyor (en çok 1.048.576 satır, "
                              "16.384 sütun).");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("bellek yetmedi.");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        return QStringLiteral("geçici dosya oluşturulamadı.");
    default:
        return QStringLiteral("çalışma kitabı oluşturulamadı (libxlsxwriter hatası %1).")
            .arg(int(e));
    }
}

// libxlsxwriter formats its numbers with the C library, which follows LC_NUMERIC: under a
// Turkish locale "8,625" would make the workbook one a spreadsheet program refuses. The
// process keeps LC_NUMERIC at "C"; this holds it for the writer's thread even if something
// (a desktop's file dialog) set it from the environment since.
class CSayıYereli
{
public:
    // Copies the thread's current locale and derives from the copy one whose numeric category is
    // "C". newlocale takes over the copy when it succeeds, so the copy is freed here only on
    // failure. If either step fails, nothing is switched and the writer runs under the thread's
    // locale as it is.
    CSayıYereli()
    {
        // The thread's locale as it is, with C numbers.
        const locale_t şimdiki = duplocale(uselocale(locale_t(nullptr)));
        m_c = şimdiki ? newlocale(LC_NUMERIC_MASK, "C", şimdiki) : locale_t(nullptr);
        if (!m_c && şimdiki)
            freelocale(şimdiki);
        if (m_c)
            m_önceki = uselocale(m_c);
    }
    // Puts the thread's previous locale back before freeing the one switched to, since a locale
    // still in use by the thread must not be freed.
    ~CSayıYereli()
    {
        if (m_c) {
            uselocale(m_önceki);
            freelocale(m_c);
        }
    }
    CSayıYereli(const CSayıYereli &) = delete;
    CSayıYereli &operator=(const CSayıYereli &) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_önceki = nullptr;
};

// Builds the workbook in a QTemporaryDir, which also serves as libxlsxwriter's scratch folder. It
// then reads the file back and replaces the target through dosyayaYaz. The folder and its contents
// go when the function returns.
bool xlsxYaz(const QString &yol, const QList<DışaTablo> &tablolar, QString *hata)
{
    // Declared first so that C numbers hold for every libxlsxwriter call below, workbook_close
    // included.
    const CSayıYereli cSayıları;
    // libxlsxwriter writes to a path: the workbook is made in a private folder and then
    // replaces the teacher's file in one step.
    QTemporaryDir klasör;
    if (!klasör.isValid())
        return hataVer(hata, yol, QStringLiteral("geçici klasör açılamadı."));
    const QByteArray geçici = QFile::encodeName(klasör.filePath(QStringLiteral("kitap.xlsx")));
    QByteArray tmpdir = QFile::encodeName(klasör.path());
    lxw_workbook_options seçenekler{};
    seçenekler.tmpdir = tmpdir.data();
    lxw_workbook *kitap = workbook_new_opt(geçici.constData(), &seçenekler);
    if (!kitap)
        return hataVer(hata, yol, QStringLiteral("çalışma kitabı oluşturulamadı."));
    // One bold format serves the header cells of every sheet.
    lxw_format *kalın = workbook_add_format(kitap);
    format_set_bold(kalın);

    const QList<QString> adlar = sayfaAdları(tablolar);
    lxw_error hataKodu = LXW_NO_ERROR;
    // The loop stops at the first error code. The workbook is still closed below, so it is
    // released either way.
    for (int i = 0; i < tablolar.size() && hataKodu == LXW_NO_ERROR; ++i) {
        const DışaTablo &t = tablolar[i];
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, adlar[i].toUtf8().constData());
        if (!sayfa) {
            hataKodu = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        for (int r = 0; r < t.satırlar.size() && hataKodu == LXW_NO_ERROR; ++r) {
            // Rows before başlıkSatırı are the header and are bold. A cell with no number and
            // empty text is not written at all.
            lxw_format *biçim = r < t.başlıkSatırı ? kalın : nullptr;
            const QList<QVariant> &satır = t.satırlar[r];
            for (int c = 0; c < satır.size(); ++c) {
                if (const std::optional<double> d = sayı(satır[c])) {
                    hataKodu = worksheet_write_number(sayfa, lxw_row_t(r), lxw_col_t(c), *d, biçim);
                } else if (const QString s = gösterilen(satır[c]); !s.isEmpty()) {
                    hataKodu = worksheet_write_string(sayfa, lxw_row_t(r), lxw_col_t(c),
                                                      s.toUtf8().constData(), biçim);
                }
                if (hataKodu != LXW_NO_ERROR)
                    break;
            }
        }
        const QList<int> genişlikler = sütunGenişlikleri(t);
        for (int c = 0; c < genişlikler.size(); ++c)
            worksheet_set_column(sayfa, lxw_col_t(c), lxw_col_t(c), genişlikler[c], nullptr);
        // Panes freeze below the header only when data rows follow it; a table that is all header
        // is left unfrozen.
        if (t.başlıkSatırı > 0 && t.başlıkSatırı < t.satırlar.size())
            worksheet_freeze_panes(sayfa, lxw_row_t(t.başlıkSatırı), 0);
        // Printed on A4, one page wide, the headers on every page.
        worksheet_set_paper(sayfa, 9);
        if (yatay(genişlikler))
            worksheet_set_landscape(sayfa);
        // One page wide and height 0, so the sheet runs over as many pages as it needs downward,
        // with the header rows repeated at the top of each.
        worksheet_fit_to_pages(sayfa, 1, 0);
        if (t.başlıkSatırı > 0)
            worksheet_repeat_rows(sayfa, 0, lxw_row_t(t.başlıkSatırı - 1));
    }
    // A write error takes precedence over the close result, so the message names the first thing
    // that failed.
    const lxw_error kapanış = workbook_close(kitap);
    if (hataKodu == LXW_NO_ERROR)
        hataKodu = kapanış;
    if (hataKodu != LXW_NO_ERROR)
        return hataVer(hata, yol, xlsxHatası(hataKodu));

    // The finished file is read back whole, and those bytes replace the target file.
    QFile okunan(QFile::decodeName(geçici));
    if (!okunan.open(QIODevice::ReadOnly))
        return hataVer(hata, yol, okunan.errorString());
    return dosyayaYaz(yol, okunan.readAll(), hata);
}

// --- .ods -------------------------------------------------------------------------------

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kFo =
    QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString kOdsTürü = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

// One paragraph of a cell: runs of blanks, leading blanks and tabs as ODF keeps them (plain
// blanks in a paragraph collapse into one).
void paragrafYaz(QXmlStreamWriter &w, const QString &satır)
{
    // Tabs become text:tab, and kept blanks become text:s, with a count in text:c when there is
    // more than one. Tracing "  a   b ": the two leading blanks give text:s c=2. Next comes "a "
    // with one blank kept as a character and text:s c=2 for the other two. Then "b", and a single
    // text:s for the trailing blank.
    w.writeStartElement(kText, QStringLiteral("p"));
    QString parça;
    int i = 0;
    while (i < satır.size()) {
        const QChar ch = satır[i];
        if (ch == u'\t') {
            // Text gathered so far is flushed before each element, so characters and elements keep
            // their order.
            w.writeCharacters(parça);
            parça.clear();
            w.writeEmptyElement(kText, QStringLiteral("tab"));
            ++i;
        } else if (ch == u' ') {
            int n = 0;
            while (i + n < satır.size() && satır[i + n] == u' ')
                ++n;
            // One blank between words stays a character; the rest, and blanks at either
            // end of the paragraph, are counted.
            const bool kenarda = i == 0 || i + n == satır.size();
            int sayılan = n;
            if (!kenarda) {
                parça += u' ';
                --sayılan;
            }
            if (sayılan > 0) {
                w.writeCharacters(parça);
                parça.clear();
                w.writeEmptyElement(kText, QStringLiteral("s"));
                if (sayılan > 1)
                    w.writeAttribute(kText, QStringLiteral("c"), QString::number(sayılan));
            }
            i += n;
        } else {
            parça += ch;
            ++i;
        }
    }
    w.writeCharacters(parça);
    w.writeEndElement();
}

// Converts a width in characters at 0.21 cm each, to two decimals: 14 characters give "2.94cm".
QString cm(int karakter)
{
    return QString::number(0.21 * karakter, 'f', 2) + QStringLiteral("cm");
}

// Writes content.xml: automatic styles, then one table:table per DışaTablo. The table style names
// point to master pages Dikey and Yatay, which odsBiçemleri defines, so both functions must keep
// those names in step.
QByteArray odsİçeriği(const QList<DışaTablo> &tablolar)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(false);
    w.writeStartDocument();
    w.writeNamespace(kOffice, QStringLiteral("office"));
    w.writeNamespace(kStyle, QStringLiteral("style"));
    w.writeNamespace(kText, QStringLiteral("text"));
    w.writeNamespace(kTable, QStringLiteral("table"));
    w.writeNamespace(kFo, QStringLiteral("fo"));
    w.writeStartElement(kOffice, QStringLiteral("document-content"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.3"));

    // Column styles: one per distinct width.
    QList<QList<int>> genişlikler;
    // Widths are computed once per table and kept, because the column elements below use the same
    // lists. Each distinct width gets one style, such as co14, shared by all tables.
    QList<int> farklı;
    for (const DışaTablo &t : tablolar) {
        genişlikler << sütunGenişlikleri(t);
        for (int g : genişlikler.last())
            if (!farklı.contains(g))
                farklı << g;
    }
    w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    for (int g : farklı) {
        w.writeStartElement(kStyle, QStringLiteral("style"));
        w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("co%1").arg(g));
        w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-column"));
        w.writeEmptyElement(kStyle, QStringLiteral("table-column-properties"));
        w.writeAttribute(kFo, QStringLiteral("break-before"), QStringLiteral("auto"));
        w.writeAttribute(kStyle, QStringLiteral("column-width"), cm(g));
        w.writeEndElement();
    }
    // Each table prints on the master page of its orientation (styles.xml).
    for (const QString &yön : {QStringLiteral("Dikey"), QStringLiteral("Yatay")}) {
        w.writeStartElement(kStyle, QStringLiteral("style"));
        w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("ta") + yön);
        w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table"));
        w.writeAttribute(kStyle, QStringLiteral("master-page-name"), yön);
        w.writeEmptyElement(kStyle, QStringLiteral("table-properties"));
        w.writeAttribute(kTable, QStringLiteral("display"), QStringLiteral("true"));
        w.writeEndElement();
    }
    // kalin makes header cells bold for Western, Asian and complex scripts alike.
    w.writeStartElement(kStyle, QStringLiteral("style"));
    w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("kalin"));
    w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
    w.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
    w.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
    w.writeAttribute(kStyle, QStringLiteral("font-weight-asian"), QStringLiteral("bold"));
    w.writeAttribute(kStyle, QStringLiteral("font-weight-complex"), QStringLiteral("bold"));
    w.writeEndElement();
    w.writeEndElement(); // automatic-styles

    w.writeStartElement(kOffice, QStringLiteral("body"));
    w.writeStartElement(kOffice, QStringLiteral("spreadsheet"));
    const QList<QString> adlar = sayfaAdları(tablolar);
    for (int i = 0; i < tablolar.size(); ++i) {
        const DışaTablo &t = tablolar[i];
        w.writeStartElement(kTable, QStringLiteral("table"));
        w.writeAttribute(kTable, QStringLiteral("name"), adlar[i]);
        // Orientation follows the same yatay rule as the .xlsx writer.
        w.writeAttribute(kTable, QStringLiteral("style-name"),
                         yatay(genişlikler[i]) ? QStringLiteral("taYatay") : QStringLiteral("taDikey"));
        for (int g : genişlikler[i]) {
            w.writeEmptyElement(kTable, QStringLiteral("table-column"));
            w.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("co%1").arg(g));
        }
        // A table with no columns or no rows still gets one empty column, and one empty row, so no
        // table element is left without them.
        if (genişlikler[i].isEmpty())
            w.writeEmptyElement(kTable, QStringLiteral("table-column"));
        // Header rows are wrapped in table-header-rows. The wrapper closes just before row
        // başlıkSatırı, or after the last row when every row is header.
        const bool başlıkBloğu = t.başlıkSatırı > 0 && !t.satırlar.isEmpty();
        if (başlıkBloğu)
            w.writeStartElement(kTable, QStringLiteral("table-header-rows"));
        for (int r = 0; r < t.satırlar.size(); ++r) {
            if (başlıkBloğu && r == t.başlıkSatırı)
                w.writeEndElement(); // table-header-rows
            w.writeStartElement(kTable, QStringLiteral("table-row"));
            const QList<QVariant> &satır = t.satırlar[r];
            for (const QVariant &v : satır) {
                w.writeStartElement(kTable, QStringLiteral("table-cell"));
                if (r < t.başlıkSatırı)
                    w.writeAttribute(kTable, QStringLiteral("style-name"), QStringLiteral("kalin"));
                const QString s = gösterilen(v);
                // A number carries its value with 17 significant digits, so the double reads back
                // unchanged, next to its shown text. Text cells are typed as strings, and empty
                // cells carry no type.
                if (const std::optional<double> d = sayı(v)) {
                    w.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("float"));
                    w.writeAttribute(kOffice, QStringLiteral("value"), QString::number(*d, 'g', 17));
                } else if (!s.isEmpty()) {
                    w.writeAttribute(kOffice, QStringLiteral("value-type"), QStringLiteral("string"));
                }
                if (!s.isEmpty()) {
                    QString düz = s;
                    // Line ends are normalised to LF, so CRLF and a lone CR both start a new
                    // paragraph: "a\r\nb" becomes the paragraphs "a" and "b".
                    düz.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
                    for (const QString &paragraf : düz.split(u'\n'))
                        paragrafYaz(w, paragraf);
                }
                w.writeEndElement();
            }
            if (satır.isEmpty())
                w.writeEmptyElement(kTable, QStringLiteral("table-cell"));
            w.writeEndElement(); // table-row
        }
        if (başlıkBloğu && t.başlıkSatırı >= t.satırlar.size())
            w.writeEndElement(); // table-header-rows
        if (t.satırlar.isEmpty()) {
            w.writeStartElement(kTable, QStringLiteral("table-row"));
            w.writeEmptyElement(kTable, QStringLiteral("table-cell"));
            w.writeEndElement();
        }
        w.writeEndElement(); // table
    }
    w.writeEndElement(); // spreadsheet
    w.writeEndElement(); // body
    w.writeEndElement(); // document-content
    w.writeEndDocument();
    return out;
}

// Writes styles.xml: the A4 page layouts pmDikey and pmYatay, and the master pages Dikey and Yatay
// that content.xml's table styles name. Each master page is tied to the layout of its orientation.
QByteArray odsBiçemleri()
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kOffice, QStringLiteral("office"));
    w.writeNamespace(kStyle, QStringLiteral("style"));
    w.writeNamespace(kFo, QStringLiteral("fo"));
    w.writeStartElement(kOffice, QStringLiteral("document-styles"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.3"));
    w.writeEmptyElement(kOffice, QStringLiteral("styles"));
    // A4, portrait or landscape, scaled to one page wide.
    w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
    for (const bool yatayMı : {false, true}) {
        w.writeStartElement(kStyle, QStringLiteral("page-layout"));
        w.writeAttribute(kStyle, QStringLiteral("name"), yatayMı ? QStringLiteral("pmYatay")
                                                                 : QStringLiteral("pmDikey"));
        w.writeEmptyElement(kStyle, QStringLiteral("page-layout-properties"));
        w.writeAttribute(kFo, QStringLiteral("page-width"),
                         yatayMı ? QStringLiteral("29.7cm") : QStringLiteral("21cm"));
        w.writeAttribute(kFo, QStringLiteral("page-height"),
                         yatayMı ? QStringLiteral("21cm") : QStringLiteral("29.7cm"));
        w.writeAttribute(kStyle, QStringLiteral("print-orientation"),
                         yatayMı ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        // Scale to one page across and 0 down, which leaves the page count downward open.
        w.writeAttribute(kStyle, QStringLiteral("scale-to-X"), QStringLiteral("1"));
        w.writeAttribute(kStyle, QStringLiteral("scale-to-Y"), QStringLiteral("0"));
        w.writeEndElement();
    }
    w.writeEndElement(); // automatic-styles
    w.writeStartElement(kOffice, QStringLiteral("master-styles"));
    for (const QString &yön : {QStringLiteral("Dikey"), QStringLiteral("Yatay")}) {
        w.writeEmptyElement(kStyle, QStringLiteral("master-page"));
        w.writeAttribute(kStyle, QStringLiteral("name"), yön);
        w.writeAttribute(kStyle, QStringLiteral("page-layout-name"), QStringLiteral("pm") + yön);
    }
    w.writeEndElement(); // master-styles
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Writes META-INF/manifest.xml, listing the package root with the spreadsheet media type, then
// content.xml and styles.xml as XML.
QByteArray odsDizini()
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kManifest, QStringLiteral("manifest"));
    w.writeStartElement(kManifest, QStringLiteral("manifest"));
    w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.3"));
    auto girdi = [&](const QString &yol, const QString &tür) {
        w.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
        w.writeAttribute(kManifest, QStringLiteral("full-path"), yol);
        // Only the root entry carries the version attribute.
        if (yol == u"/")
            w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.3"));
        w.writeAttribute(kManifest, QStringLiteral("media-type"), tür);
    };
    girdi(QStringLiteral("/"), kOdsTürü);
    girdi(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    girdi(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The parts zipped in memory, the first one stored (an ODF package's "mimetype" must be the
// first entry, uncompressed, so that its type is readable at a fixed offset).
std::optional<QByteArray> zipla(const QList<std::pair<QString, QByteArray>> &parçalar)
{
    // Builds the archive in an empty, growable buffer source. The error structure is needed only
    // while that source is created.
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t *kaynak = zip_source_buffer_create(nullptr, 0, 0, &hata);
    zip_error_fini(&hata);
    if (!kaynak)
        return std::nullopt;
    zip_source_keep(kaynak); // zip_close must leave the written archive to us
    zip_t *arşiv = zip_open_from_source(kaynak, ZIP_TRUNCATE, nullptr);
    if (!arşiv) {
        zip_source_free(kaynak);
        zip_source_free(kaynak);
        return std::nullopt;
    }
    bool tamam = true;
    for (int i = 0; i < parçalar.size() && tamam; ++i) {
        const QByteArray &veri = parçalar[i].second;
        // Each part's buffer is handed over without ownership (freep 0). The QByteArray it points
        // into must therefore stay alive until zip_close, and the caller's list keeps it so.
        zip_source_t *parça = zip_source_buffer(arşiv, veri.constData(), zip_uint64_t(veri.size()), 0);
        const zip_int64_t sıra =
            parça ? zip_file_add(arşiv, parçalar[i].first.toUtf8().constData(), parça,
                                 ZIP_FL_ENC_UTF_8)
                  : -1;
        // A source that zip_file_add did not take is freed here; one already added belongs to the
        // archive.
        if (sıra < 0) {
            if (parça)
                zip_source_free(parça);
            tamam = false;
        } else if (zip_set_file_compression(arşiv, zip_uint64_t(sıra),
                                            i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) < 0) {
            tamam = false;
        }
    }
    // On any failure the archive is discarded without writing, and the kept source is released.
    if (!tamam || zip_close(arşiv) < 0) {
        zip_discard(arşiv);
        zip_source_free(kaynak);
        return std::nullopt;
    }
    std::optional<QByteArray> out;
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    // After zip_close, the buffer source holds the finished archive. Its size is read from stat
    // and the whole is read in one call; anything short of the full size gives nullopt.
    if (zip_source_stat(kaynak, &bilgi) == 0 && (bilgi.valid & ZIP_STAT_SIZE) &&
        zip_source_open(kaynak) == 0) {
        QByteArray bytes(qsizetype(bilgi.size), Qt::Uninitialized);
        if (zip_source_read(kaynak, bytes.data(), bilgi.size) == zip_int64_t(bilgi.size))
            out = bytes;
        zip_source_close(kaynak);
    }
    zip_source_free(kaynak);
    return out;
}

bool odsYaz(const QString &yol, const QList<DışaTablo> &tablolar, QString *hata)
{
    // The order matters: mimetype first, so that zipla stores it, then the manifest, styles and
    // content.
    const QList<std::pair<QString, QByteArray>> parçalar = {
        {QStringLiteral("mimetype"), kOdsTürü.toUtf8()},
        {QStringLiteral("META-INF/manifest.xml"), odsDizini()},
        {QStringLiteral("styles.xml"), odsBiçemleri()},
        {QStringLiteral("content.xml"), odsİçeriği(tablolar)},
    };
    const std::optional<QByteArray> bytes = zipla(parçalar);
    if (!bytes)
        return hataVer(hata, yol, QStringLiteral("paket oluşturulamadı."));
    return dosyayaYaz(yol, *bytes, hata);
}

// --- the exams' tables ----------------------------------------------------------------

// A sheet cell as a spreadsheet should hold it: a number as a number, a text as text without
// the blanks that pad the fixed-width fields of the optical files. A number written with a
// leading zero ("01301") is an identifier and keeps it.
QVariant hücre(const QString &metin)
{
    // The trimmed text decides the type. "" gives an invalid variant, which makes a blank cell.
    // "01301" stays text because a zero is followed by a digit. "0" or "12" become numbers when
    // NumberText::isNumber accepts them.
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return QVariant();
    const bool baştaSıfır = t.size() > 1 && t[0] == u'0' && t[1].isDigit();
    if (!baştaSıfır && NumberText::isNumber(t))
        return NumberText::value(t);
    return t;
}

// A missing value becomes the dash text; a present one is rounded to two places by
// NumberText::roundHalfAway.
QVariant değer(const std::optional<double> &v)
{
    if (!v)
        return QStringLiteral("—");
    return NumberText::roundHalfAway(*v, 2);
}

// Strips blanks and trailing colons from a label: "Ortalama :" becomes "Ortalama".
QString etiket(QString s)
{
    s = s.trimmed();
    while (s.endsWith(u':'))
        s.chop(1);
    return s.trimmed();
}

// The statistics table: its four label/value pairs per row read down the left half first,
// then the right, as the windows show them.
DışaTablo istatistikTablosu(const İstatistikler &i)
{
    // In İstatistikTablosu's grid, h[r][c] is a label and h[r][c+1] its value. Each label is
    // cleaned by etiket, and each value is typed by hücre.
    DışaTablo t;
    t.ad = QStringLiteral("İstatistikler");
    t.satırlar << QList<QVariant>{QStringLiteral("İSTATİSTİK"), QStringLiteral("DEĞER")};
    const İstatistikHücreleri h = İstatistikTablosu(i);
    for (int c = 0; c < 4; c += 2)
        for (int r = 0; r < 4; ++r)
            t.satırlar << QList<QVariant>{etiket(h[size_t(r)][size_t(c)]),
                                          hücre(h[size_t(r)][size_t(c) + 1])};
    // The skewness and difficulty rows are added only when i.etiketler is set. The difficulty goes
    // in as it is, not through hücre.
    if (i.etiketler) {
        t.satırlar << QList<QVariant>{QStringLiteral("Çarpıklık Değeri"), hücre(i.çarpıklık)};
        t.satırlar << QList<QVariant>{QStringLiteral("Zorluk Derecesi"), i.zorluk};
    }
    return t;
}

DışaTablo dağılımTablosu(const QList<DağılımSütunu> &dağılım)
{
    DışaTablo t;
    t.ad = QStringLiteral("Puan Dağılımı");
    t.satırlar << QList<QVariant>{QStringLiteral("PUAN"), QStringLiteral("ADET")};
    // Highest score first, as the windows' table shows it.
    for (qsizetype i = dağılım.size() - 1; i >= 0; --i)
        t.satırlar << QList<QVariant>{hücre(dağılım[i].puan), double(dağılım[i].adet)};
    return t;
}

// A table row is a student's when it has a number or a name.
bool öğrenciSatırı(const Öğrenci &ö)
{
    // A student whose number and name are both blank is left out of the exported tables.
    return !ö.no.trimmed().isEmpty() || !ö.ad.trimmed().isEmpty();
}

const QVariant kGirmedi = QStringLiteral("Girmedi");

QVariant puanDeğeri(const ÖğrenciSonucu &r)
{
    // A result that does not count gives an empty cell, not zero.
    return r.sayılır ? QVariant(NumberText::roundHalfAway(r.puan, 2)) : QVariant();
}

DışaTablo maddeTablosu(const Madde::MaddeTablosu &tablo)
{
    DışaTablo t;
    t.ad = QStringLiteral("Madde Analizi %1").arg(tablo.grup);
    // The header has four fixed columns, then a count column and a percent column for each of
    // Madde::seçenekSayısı options, then difficulty and discrimination, each with its comment.
    // Each item row comes from Madde::SatırMetinleri, typed cell by cell by hücre.
    QList<QVariant> başlık{QStringLiteral("SORU"), QStringLiteral("GRUP"), QStringLiteral("ÖS"),
                           QStringLiteral("CEVAP")};
    for (int k = 0; k < Madde::seçenekSayısı; ++k) {
        başlık << Madde::SeçenekAdı(k) + QStringLiteral(" ÖS");
        başlık << Madde::SeçenekAdı(k) + QStringLiteral(" %");
    }
    başlık << QStringLiteral("MADDE GÜÇLÜK DERECESİ") << QStringLiteral("AÇIKLAMA 1")
           << QStringLiteral("AYIRT EDİCİLİK GÜCÜ") << QStringLiteral("AÇIKLAMA 2");
    t.satırlar << başlık;
    for (int i = 0; i < int(tablo.maddeler.size()); ++i) {
        QList<QVariant> satır;
        for (const QString &metin : Madde::SatırMetinleri(tablo, i))
            satır << hücre(metin);
        t.satırlar << satır;
    }
    return t;
}

DışaTablo kaliteTablosu(const Madde::KaliteSonucu &k)
{
    DışaTablo t;
    t.ad = QStringLiteral("Madde Kalitesi %1").arg(k.grup);
    t.satırlar << QList<QVariant>{QStringLiteral("SORU"),
                                  QStringLiteral("ANAHTAR"),
                                  QStringLiteral("GÜÇLÜK (p)"),
                                  QStringLiteral("MADDE-TOPLAM KORELASYONU (r)"),
                                  QStringLiteral("SORU ÇIKARILIRSA KR-20"),
                                  QStringLiteral("UYARILAR"),
                                  QStringLiteral("NEDENLER")};
    // Question numbers go in as numbers. p, r and KR-20-if-removed go through değer, so a missing
    // one shows the dash. Reasons are joined with blanks.
    for (const Madde::MaddeKalitesi &m : k.maddeler)
        t.satırlar << QList<QVariant>{double(m.soru),       m.anahtar,
                                      değer(m.p),           değer(m.r),
                                      değer(m.kr20Çıkarılırsa), Madde::UyarıMetni(m),
                                      m.nedenler.join(u' ')};
    return t;
}

DışaTablo güvenirlikTablosu(const QList<Madde::KaliteSonucu> &kaliteler)
{
    DışaTablo t;
    t.ad = QStringLiteral("Güvenirlik");
    t.satırlar << QList<QVariant>{QStringLiteral("GRUP"),     QStringLiteral("ÖĞRENCİ"),
                                  QStringLiteral("SORU"),     QStringLiteral("ORTALAMA"),
                                  QStringLiteral("STANDART SAPMA"), QStringLiteral("KR-20"),
                                  QStringLiteral("KR-21"),    QStringLiteral("ÖLÇMENİN STANDART HATASI"),
                                  QStringLiteral("YORUM")};
    // One row per group, in the order given, with the student and question counts as numbers.
    for (const Madde::KaliteSonucu &k : kaliteler)
        t.satırlar << QList<QVariant>{k.grup,           double(k.test.n),   double(k.test.k),
                                      değer(k.test.ortalama), değer(k.test.sapma),
                                      değer(k.test.kr20), değer(k.test.kr21), değer(k.test.sem),
                                      k.test.yorum};
    return t;
}

DışaTablo kazanımTablosu(const SınavSonucu &r)
{
    DışaTablo t;
    t.ad = QStringLiteral("Kazanımlar");
    t.satırlar << QList<QVariant>{QStringLiteral("KOD"),          QStringLiteral("KAZANIM"),
                                  QStringLiteral("SORULAR"),      QStringLiteral("BAŞARI ORANI (%)"),
                                  QStringLiteral("ULAŞAN"),       QStringLiteral("ÖĞRENCİ SAYISI"),
                                  QStringLiteral("ULAŞMA EŞİĞİ (%)")};
    // Questions are listed as text such as "3, 7, 12". A missing success rate leaves the cell
    // empty, and the threshold repeats on every row.
    for (const KazanımSonucu &k : r.kazanımlar) {
        QStringList sorular;
        for (int q : k.sorular)
            sorular << QString::number(q);
        t.satırlar << QList<QVariant>{k.kod,
                                      k.metin,
                                      sorular.join(QStringLiteral(", ")),
                                      k.başarıOranı ? QVariant(*k.başarıOranı) : QVariant(),
                                      double(k.ulaşan),
                                      double(k.öğrenciSayısı),
                                      r.kazanımEşiği};
    }
    return t;
}

} // namespace

bool TablolarıYaz(const QString &yol, const QList<DışaTablo> &tablolar, QString *hata)
{
    if (tablolar.isEmpty())
        return hataVer(hata, yol, QStringLiteral("yazılacak tablo yok."));
    const QString ek = QFileInfo(yol).suffix().toLower();
    if (ek == u"xlsx")
        return xlsxYaz(yol, tablolar, hata);
    if (ek == u"ods")
        return odsYaz(yol, tablolar, hata);
    if (ek == u"csv")
        return dosyayaYaz(yol, csvBaytları(tablolar.first()), hata);
    return hataVer(hata, yol,
                   QStringLiteral("dosya türü .xlsx, .ods ya da .csv olmalı."));
}

// The filter's three patterns match the three suffixes TablolarıYaz accepts.
QString DışaAktarımSüzgeci()
{
    return QStringLiteral("Excel Çalışma Kitabı (*.xlsx);;OpenDocument Hesap Tablosu (*.ods);;"
                          "CSV, noktalı virgülle ayrılmış (*.csv)");
}

// A cancelled or empty path returns false with no message; a failed write shows the error to the
// user and returns false.
bool TablolarıAktar(const QList<DışaTablo> &tablolar, const QString &önerilenAd)
{
    const std::optional<QString> yol =
        kayıtYoluSor(QStringLiteral("TABLOYA AKTAR"), DışaAktarımSüzgeci(), önerilenAd);
    if (!yol || yol->isEmpty())
        return false;
    QString hata;
    if (!TablolarıYaz(*yol, tablolar, &hata)) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return false;
    }
    return true;
}

QString GeçerliSayfaAdı(const QString &ad)
{
    QString s;
    for (const QChar ch : ad) {
        if (QStringView(u"[]:*?/\\").contains(ch) || ch.category() == QChar::Other_Control)
            s += u' ';
        else
            s += ch;
    }
    s = s.simplified();
    while (s.startsWith(u'\''))
        s.remove(0, 1);
    while (s.endsWith(u'\''))
        s.chop(1);
    // Trimmed again after the cut, so a cut that falls on a blank leaves none at the end.
    s = s.left(31).trimmed();
    // "Geçmiş" (History) is reserved by Excel under every language.
    if (s.isEmpty() || s.compare(QStringLiteral("History"), Qt::CaseInsensitive) == 0)
        s = QStringLiteral("Sayfa");
    return s;
}

namespace {
// Builds the test exam's tables in this order: score chart, statistics, distribution, one
// item-analysis table per group with an analysis, the reliability table, the quality tables, and
// the outcome table when there are outcomes.
QList<DışaTablo> testTabloları(const Sınav &s, const SınavSonucu &r)
{
    DışaTablo çizelge;
    çizelge.ad = QStringLiteral("Puan Çizelgesi");
    çizelge.satırlar << QList<QVariant>{QStringLiteral("NO"),    QStringLiteral("ADI SOYADI"),
                                        QStringLiteral("SINIF"), QStringLiteral("GRUP"),
                                        QStringLiteral("DOĞRU"), QStringLiteral("YANLIŞ"),
                                        QStringLiteral("BOŞ"),   QStringLiteral("PUAN")};
    // Students and results are paired by index, and only as many as both lists hold are exported.
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        if (!öğrenciSatırı(ö))
            continue;
        // A student who did not sit the exam has no results, as the reports show it.
        const ÖğrenciSonucu &sonuç = r.öğrenciler[size_t(i)];
        // Counts are blank for a result that does not count. The score column shows "Girmedi" for
        // a student so marked, whatever the result holds.
        auto sayı = [&](int v) { return sonuç.sayılır ? QVariant(double(v)) : QVariant(); };
        çizelge.satırlar << QList<QVariant>{
            hücre(ö.no), ö.ad.trimmed(), hücre(ö.sınıf), hücre(ö.grup), sayı(sonuç.doğru),
            sayı(sonuç.yanlış), sayı(sonuç.boş), ö.girmedi ? kGirmedi : puanDeğeri(sonuç)};
    }
    QList<DışaTablo> out{çizelge, istatistikTablosu(r.istatistik), dağılımTablosu(r.dağılım)};

    QList<Madde::KaliteSonucu> kaliteler;
    QList<DışaTablo> kaliteTabloları;
    // The whole class first, as the item analysis window offers it.
    QList<const std::optional<GrupAnalizi> *> gruplar{&r.tümKitapçıklar};
    for (const std::optional<GrupAnalizi> &g : r.gruplar)
        gruplar << &g;
    for (const std::optional<GrupAnalizi> *grup : gruplar) {
        const std::optional<GrupAnalizi> &g = *grup;
        if (!g)
            continue;
        out << maddeTablosu(g->tablo);
        kaliteler << g->kalite;
        kaliteTabloları << kaliteTablosu(g->kalite);
    }
    // The reliability table gathers every group's quality result, then the per-group quality
    // tables follow it.
    if (!kaliteler.isEmpty())
        out << güvenirlikTablosu(kaliteler) << kaliteTabloları;
    if (!r.kazanımlar.empty())
        out << kazanımTablosu(r);
    return out;
}

// The written exam's chart has one column per question, up to SoruSayısı, holding each student's
// answer from Cevap, then the total score. Statistics, distribution and outcomes follow as for the
// test exam, without item analysis.
QList<DışaTablo> klasikTabloları(const Sınav &s, const SınavSonucu &r)
{
    const int soruSayısı = SoruSayısı(s);
    DışaTablo çizelge;
    çizelge.ad = QStringLiteral("Puan Çizelgesi");
    QList<QVariant> başlık{QStringLiteral("NO"), QStringLiteral("ADI SOYADI"),
                           QStringLiteral("SINIF"), QStringLiteral("GRUP")};
    for (int q = 1; q <= soruSayısı; ++q)
        başlık << QStringLiteral("%1. SORU").arg(q);
    başlık << QStringLiteral("TOPLAM PUAN");
    çizelge.satırlar << başlık;
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        if (!öğrenciSatırı(ö))
            continue;
        QList<QVariant> satır{hücre(ö.no), ö.ad.trimmed(), hücre(ö.sınıf), hücre(ö.grup)};
        for (int q = 1; q <= soruSayısı; ++q)
            satır << (ö.girmedi ? QVariant() : hücre(Cevap(ö, q)));
        satır << (ö.girmedi ? kGirmedi : puanDeğeri(r.öğrenciler[size_t(i)]));
        çizelge.satırlar << satır;
    }
    QList<DışaTablo> out{çizelge, istatistikTablosu(r.istatistik), dağılımTablosu(r.dağılım)};
    if (!r.kazanımlar.empty())
        out << kazanımTablosu(r);
    return out;
}
} // namespace

QList<DışaTablo> SınavTabloları(const Sınav &s, const SınavSonucu &r)
{
    // Test exams get the item-analysis tables; any other exam type takes the written exam's
    // layout.
    return s.tür == SınavTürü::Test ? testTabloları(s, r) : klasikTabloları(s, r);
}
