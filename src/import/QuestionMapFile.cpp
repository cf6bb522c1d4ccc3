/*
 * Reads a question map from a CSV file or a workbook and records, for each map cell, the
 * spreadsheet name of the file cell it came from. tabloOku turns either source into one list of
 * (file row, cell texts). HaritaDosyasıOku then finds the header row by column names and places
 * each question row by its booklet A number, checking that the numbers run 1 to n with each used
 * once. SınavİçinHaritaOku passes those rows to HaritaOku, adds HaritaDenetle's checks against the
 * exam, and stops at the first blocking problem, naming the file cell through sorunMetni.
 */
#include "import/QuestionMapFile.h"

#include "core/BuyukHarf.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "import/Workbook.h"

#include <QFileInfo>
#include <cmath>
#include <map>

namespace {
// "C" for column 3, "AA" for 27: a spreadsheet's column letters.
QString sütunHarfi(int sütun)
{
    QString out;
    // Bijective base 26: subtracting one before the remainder and the division makes 26 give "Z"
    // and 27 give "AA". For 27, (27−1)%26 = 0 gives "A", then n = (27−1)/26 = 1 gives another "A".
    // A column of 0 or less gives an empty string.
    for (int n = sütun; n > 0; n = (n - 1) / 26)
        out.prepend(QChar(u'A' + (n - 1) % 26));
    return out;
}

QString hücreAdı(int satır, int sütun)
{
    // Takes a 1-based column, so callers add one to their 0-based file columns.
    return sütunHarfi(sütun) + QString::number(satır);
}

// One CSV line into its cells: quotes keep separators and doubled quotes inside a cell.
QStringList csvHücreleri(const QString &satır, QChar ayraç)
{
    QStringList out;
    QString hücre;
    bool tırnak = false;
    for (int i = 0; i < satır.size(); ++i) {
        const QChar c = satır.at(i);
        if (tırnak) {
            // Inside quotes, a doubled quote stands for one quote and consumes its partner. A
            // single quote closes the quotes, and any characters after it still go into the same
            // cell.
            if (c == u'"' && i + 1 < satır.size() && satır.at(i + 1) == u'"') {
                hücre += c;
                ++i;
            } else if (c == u'"') {
                tırnak = false;
            } else {
                hücre += c;
            }
        } else if (c == u'"' && hücre.trimmed().isEmpty()) {
            // A quote opens quoting only while the cell holds nothing but blanks; those blanks are
            // dropped. A quote anywhere else is kept as a plain character.
            hücre.clear();
            tırnak = true;
        } else if (c == ayraç) {
            out << hücre;
            hücre.clear();
        } else {
            hücre += c;
        }
    }
    // The last cell is always added, so a line with n separators gives n+1 cells and an empty line
    // gives one empty cell. An unclosed quote keeps the rest of the line, separators included, in
    // its cell.
    out << hücre;
    return out;
}

// The file's rows as cell texts, each with its 1-based row number in the file.
struct Tablo {
    // Blank rows are kept, so a position in this list is not a file row; the stored number is what
    // cell names are built from.
    QList<std::pair<int, QStringList>> satırlar;
};

std::optional<Tablo> tabloOku(const QString &yol, QString *hata)
{
    Tablo t;
    // Only the ".csv" suffix (any case) selects the CSV path; every other file goes to
    // openWorkbook, which picks its reader by content.
    if (QFileInfo(yol).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        const LineFile::ReadResult r = LineFile::read(yol);
        if (!r.ok) {
            *hata = r.error;
            return std::nullopt;
        }
        // The header decides the separator: a Turkish spreadsheet writes ";", others ",".
        QChar ayraç = u',';
        for (const QString &l : r.lines)
            if (!l.trimmed().isEmpty()) {
                // For example, a header of "SORU;A;B" makes every line split at ";". A file whose
                // lines are all blank keeps ",".
                ayraç = l.contains(u';') ? u';' : u',';
                break;
            }
        for (int i = 0; i < r.lines.size(); ++i)
            t.satırlar.append({i + 1, csvHücreleri(r.lines[i], ayraç)});
        return t;
    }
    // openWorkbook fills tür with the failure's kind. Only NotWorkbook and Empty get the
    // map-specific text below; other failures keep openWorkbook's message.
    WorkbookError tür = WorkbookError::None;
    const std::unique_ptr<Workbook> w = openWorkbook(yol, hata, &tür);
    if (!w) {
        // The workbook reader speaks of class lists; a map may be a CSV file too.
        if (tür == WorkbookError::NotWorkbook || tür == WorkbookError::Empty)
            *hata = QStringLiteral("Soru haritası okunamadı (%1): dosya bir Excel (.xlsx, .xls), "
                                   "LibreOffice (.ods) ya da CSV (.csv) dosyası değil.")
                        .arg(QFileInfo(yol).fileName());
        return std::nullopt;
    }
    const QList<Workbook::SheetInfo> sayfalar = w->sheets();
    for (int s = 0; s < sayfalar.size(); ++s) {
        // Sheets that are not worksheets or hold no value are skipped. If none qualifies, the
        // table is returned empty without an error, and HaritaDosyasıOku then reports an empty
        // file.
        if (!sayfalar[s].isWorksheet || !w->hasValue(s))
            continue;
        // The first sheet with anything on it is the map.
        for (int r = 1; r <= w->lastRow(s); ++r)
            t.satırlar.append({r, w->row(s, r)});
        break;
    }
    return t;
}

bool boşSatır(const QStringList &hücreler)
{
    // An empty list also counts as blank.
    return std::all_of(hücreler.begin(), hücreler.end(),
                       [](const QString &h) { return h.trimmed().isEmpty(); });
}
} // namespace

QString HaritaDosyası::sorunMetni(const HaritaSorunu &s) const
{
    // s.satır indexes the map rows, not the file rows. An index out of range, or a map column with
    // no file cell (an empty name), falls back to SorunMetni alone.
    const QString hücre = s.satır >= 0 && s.satır < hücreler.size() && s.sütun >= 0 && s.sütun < 5
                              ? hücreler[s.satır][size_t(s.sütun)]
                              : QString();
    if (hücre.isEmpty())
        return SorunMetni(s);
    return QStringLiteral("%1 hücresi (%2)").arg(hücre, SorunMetni(s));
}

std::optional<HaritaDosyası> HaritaDosyasıOku(const QString &yol, QString *hata)
{
    const QString dosya = QFileInfo(yol).fileName();
    auto red = [&](const QString &neden) -> std::optional<HaritaDosyası> {
        *hata = QStringLiteral("Soru haritası okunamadı (%1): %2").arg(dosya, neden);
        return std::nullopt;
    };
    // Read errors come already worded with the file name, so they are passed on as they are
    // instead of being wrapped by red.
    QString okumaHatası;
    const std::optional<Tablo> t = tabloOku(yol, &okumaHatası);
    if (!t) {
        *hata = okumaHatası;
        return std::nullopt;
    }
    // The header: the first row with anything in it.
    int başlık = 0;
    while (başlık < t->satırlar.size() && boşSatır(t->satırlar[başlık].second))
        ++başlık;
    if (başlık == t->satırlar.size())
        return red(QStringLiteral("dosya boş."));
    // Soru is 5, one past the five map columns 0–4, so the SORU column can share the sütun map
    // without clashing with a booklet or KAZANIM.
    enum { Soru = 5 };
    std::map<int, int> sütun; // SORU (5), A–D (0–3), KAZANIM (4) → the file's column (0-based)
    const QStringList &adlar = t->satırlar[başlık].second;
    for (int c = 0; c < adlar.size(); ++c) {
        const QString ad = BüyükHarf(adlar[c].trimmed());
        int hangi = -1;
        if (ad == QStringLiteral("SORU"))
            hangi = Soru;
        else if (ad == QStringLiteral("KAZANIM"))
            hangi = kHaritaKazanımSütunu;
        else if (ad.size() == 1 && Kitapçık(ad))
            hangi = *Kitapçık(ad);
        // Headers are compared after BüyükHarf. Unknown headers are ignored, and when a name
        // repeats, the leftmost column wins.
        if (hangi >= 0 && !sütun.count(hangi))
            sütun[hangi] = c;
    }
    // A header with only SORU and A can place rows but carries nothing into the map, so it is
    // refused. The message gives the header's file row number.
    const bool işe = sütun.count(1) || sütun.count(2) || sütun.count(3) ||
                     sütun.count(kHaritaKazanımSütunu);
    if (!işe)
        return red(QStringLiteral("%1. satırda sütun başlıkları yok. İlk satır \"SORU\", \"A\", "
                                  "\"B\", \"C\", \"D\" ve \"KAZANIM\" başlıklarından B, C, D ya da "
                                  "KAZANIM'ı içermeli.")
                       .arg(t->satırlar[başlık].first));

    // Each question's row goes where its A number puts it.
    std::map<int, std::pair<QStringList, int>> yerler; // A number → (cells, file row)
    // sıra counts the non-blank rows below the header. It becomes a row's number when neither its
    // A cell nor its SORU cell holds text.
    int sıra = 0;
    for (int i = başlık + 1; i < t->satırlar.size(); ++i) {
        const auto &[dosyaSatırı, hücreler] = t->satırlar[i];
        if (boşSatır(hücreler))
            continue;
        ++sıra;
        int numaraSütunu = -1;
        // Column A is tried first; a blank A cell falls back to SORU.
        for (int ad : {0, int(Soru)})
            if (sütun.count(ad) && !hücreler.value(sütun[ad]).trimmed().isEmpty()) {
                numaraSütunu = sütun[ad];
                break;
            }
        int numara = sıra;
        if (numaraSütunu >= 0) {
            const QString metin = hücreler.value(numaraSütunu).trimmed();
            // Non-numbers become −1 so they fail the range test. The value must be whole and
            // between 1 and kSınavEnFazlaSoru; a NaN fails because every comparison with it is
            // false.
            const double v = NumberText::isNumber(metin) ? NumberText::value(metin) : -1;
            if (!(v >= 1 && v <= kSınavEnFazlaSoru && v == std::floor(v)))
                return red(QStringLiteral("%1 hücresi: \"%2\" bir soru numarası değil.")
                               .arg(hücreAdı(dosyaSatırı, numaraSütunu + 1), metin));
            numara = int(v);
        }
        // If some rows give numbers and others fall back to sıra, the two can collide and are
        // reported here. Without a number column, the cell named is the file's first column.
        if (yerler.count(numara))
            return red(QStringLiteral("%1 hücresi: A kitapçığının %2 numaralı sorusu iki kez "
                                      "yazılmış (%3. satırda da var).")
                           .arg(hücreAdı(dosyaSatırı, (numaraSütunu >= 0 ? numaraSütunu : 0) + 1))
                           .arg(numara)
                           .arg(yerler[numara].second));
        yerler[numara] = {hücreler, dosyaSatırı};
    }
    if (yerler.empty())
        return red(QStringLiteral("başlık satırının altında soru yok."));
    // std::map keeps its keys sorted, so the last key is the largest number. For rows numbered 1,
    // 2 and 4, n is 4 and question 3 is reported missing.
    const int n = yerler.rbegin()->first;
    for (int q = 1; q <= n; ++q)
        if (!yerler.count(q))
            return red(QStringLiteral("A kitapçığının %1 numaralı sorusu dosyada yok (en büyük "
                                      "numara %2); her soru bir kez yazılmalı.")
                           .arg(q)
                           .arg(n));
    HaritaDosyası d;
    // Iteration runs in ascending A number, so satırlar and hücreler stay parallel and in booklet
    // A order.
    for (const auto &[numara, satır] : yerler) {
        const auto &[hücreler, dosyaSatırı] = satır;
        HaritaSatırı h;
        std::array<QString, 5> adlar;
        // Only columns 1–3 go into h.yer. Column A's number only decides the row's place, but its
        // cell name is still recorded below so problems in that column can point at it.
        for (int k = 1; k < 4; ++k)
            if (sütun.count(k)) {
                h.yer[size_t(k)] = hücreler.value(sütun[k]);
                adlar[size_t(k)] = hücreAdı(dosyaSatırı, sütun[k] + 1);
            }
        if (sütun.count(kHaritaKazanımSütunu)) {
            h.kazanım = hücreler.value(sütun[kHaritaKazanımSütunu]);
            adlar[kHaritaKazanımSütunu] = hücreAdı(dosyaSatırı, sütun[kHaritaKazanımSütunu] + 1);
        }
        if (sütun.count(0))
            adlar[0] = hücreAdı(dosyaSatırı, sütun[0] + 1);
        d.satırlar.append(h);
        d.hücreler.append(adlar);
    }
    return d;
}

std::optional<SoruHaritası> SınavİçinHaritaOku(const QString &yol, const Sınav &s, QString *hata)
{
    const std::optional<HaritaDosyası> d = HaritaDosyasıOku(yol, hata);
    if (!d)
        return std::nullopt;
    QList<HaritaSorunu> sorunlar;
    // The copy lets HaritaDenetle check the new map together with the exam; the caller's exam is
    // left unchanged.
    Sınav sınav = s;
    sınav.harita = HaritaOku(d->satırlar, &sorunlar);
    if (!sınav.harita.var()) {
        *hata = QStringLiteral("Soru haritası boş (%1): B, C, D ve KAZANIM sütunlarında hiçbir şey "
                               "yazılı değil.")
                    .arg(QFileInfo(yol).fileName());
        return std::nullopt;
    }
    sorunlar += HaritaDenetle(sınav);
    // Problems from reading and from checking are scanned together. The first one marked engel
    // stops the import; any others are ignored here.
    for (const HaritaSorunu &x : sorunlar)
        if (x.engel) {
            *hata = QStringLiteral("Soru haritası kullanılamadı (%1): %2")
                        .arg(QFileInfo(yol).fileName(), d->sorunMetni(x));
            return std::nullopt;
        }
    return sınav.harita;
}
