/*
 * Fills Sheet objects with the result tables the windows show. Each table has a Hazırla function
 * that sets its size, captions and alignment once, and a Göster function that later writes its
 * values. The statistics come as a 4 × 4 grid of strings from İstatistikTablosu. The distribution
 * comes as score bins, and the item table row by row from SatırMetinleri, with bold, colour and
 * alignment set for each question.
 */
#include "widgets/ResultSheets.h"

#include "core/NumberText.h"
#include "core/Sheet.h"
#include "item/ItemAnalysis.h"
#include "stats/Statistics.h"

#include <algorithm>

void İstatistikTablosuHazırla(Sheet &t)
{
    t.setFixedRows(0);
    t.setFixedCols(0);
    t.setRows(4);
    t.setCols(4);
    // The captions alone: the values come with the first student.
    const İstatistikHücreleri h = İstatistikTablosu(İstatistikler());
    // Only columns 0 and 2 are written here; columns 1 and 3 stay empty until İstatistikleriGöster
    // fills them.
    for (int r = 0; r < 4; ++r) {
        t.setText(r, 0, h[size_t(r)][0]);
        t.setText(r, 2, h[size_t(r)][2]);
    }
    t.setColAlignment(0, Sheet::Align::Left);
    t.setColAlignment(1, Sheet::Align::Center);
    t.setColAlignment(2, Sheet::Align::Left);
    t.setColAlignment(3, Sheet::Align::Center);
}

void İstatistikSütunları(Sheet &t, int genişlik)
{
    // w is an eighth of the width but never less than 150 twips. A width of 2000 gives w = 250 and
    // columns of 750, 250, 750 and 250; a width of 800 gives w = 150.
    const int w = std::max(150, genişlik / 8);
    const int widths[4] = {3 * w, w, 3 * w, w};
    for (int c = 0; c < 4; ++c)
        t.setColWidth(c, widths[c]);
}

void İstatistikleriGöster(Sheet &t, const İstatistikler &i)
{
    const İstatistikHücreleri h = İstatistikTablosu(i);
    // A cell is written only when its text differs, so values that have not changed cause no write
    // to the sheet.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (t.textRef(r, c) != h[size_t(r)][size_t(c)])
                t.setText(r, c, h[size_t(r)][size_t(c)]);
}

void PuanTablosuHazırla(Sheet &t)
{
    t.setRows(1);
    t.setCols(2);
    t.setFixedRows(1);
    t.setFixedCols(0);
    t.setText(0, 0, QStringLiteral("PUAN"));
    t.setText(0, 1, QStringLiteral("ADET"));
    t.setColAlignment(0, Sheet::Align::Center);
    t.setColAlignment(1, Sheet::Align::Center);
}

void DağılımıGöster(Sheet &puanlar, const QList<DağılımSütunu> &bins, int genişlik, int darSatır)
{
    // One header row plus one row per bin. With 3 bins there are 4 rows: bin 2 goes in row 1 and
    // bin 0 in row 3.
    puanlar.setRows(int(bins.size()) + 1);
    for (int i = 0; i < bins.size(); ++i) {
        const DağılımSütunu &b = bins[bins.size() - 1 - i]; // highest score first
        puanlar.setText(i + 1, 0, b.puan);
        puanlar.setText(i + 1, 1, QString::number(b.adet));
    }
    // Narrower columns once the table scrolls, to leave room for the scroll bar.
    const int w = puanlar.rows() > darSatır ? (genişlik - 300) / 2 : (genişlik - 30) / 2;
    // A 2030-twip table gives 1000 per column while it fits and 865 once it scrolls. A negative
    // result is clamped to 0.
    puanlar.setColWidth(0, std::max(w, 0));
    puanlar.setColWidth(1, std::max(w, 0));
}

namespace Madde {

namespace {
const QColor mavi(0, 0, 255);
} // namespace

void TabloHazırla(Sheet &t)
{
    t.setCols(sütunSayısı);
    t.setRows(başlıkSatırı);
    t.setFixedRows(başlıkSatırı);
    t.setFixedCols(0);
    const QString crlf = QStringLiteral("\r\n");
    // down writes the same caption into all three header rows of a column, so that the column's
    // merge can join them into one cell.
    auto down = [&](int col, const QString &text) {
        for (int r = 0; r < 3; ++r)
            t.setText(r, col, text);
    };
    down(0, QStringLiteral("SORU"));
    down(1, QStringLiteral("GRUP") + crlf + QStringLiteral(" (Kitapçık") + crlf +
                QStringLiteral(" Türü)"));
    down(2, QStringLiteral("ÖS"));
    down(3, QStringLiteral("CVP") + crlf);
    const QString harfler[6] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("BOŞ")};
    // Each option takes two columns. Row 0 reads CEVAPLAR across both, row 1 the letter, and row 2
    // "ÖS" over the count and "%" over the percentage; option C (k = 2) fills columns 8 and 9.
    for (int k = 0; k < 6; ++k) {
        for (int c : {seçenekSütunu(k), seçenekSütunu(k) + 1}) {
            t.setText(0, c, QStringLiteral("CEVAPLAR"));
            t.setText(1, c, harfler[k]);
        }
        t.setText(2, seçenekSütunu(k), QStringLiteral("ÖS"));
        t.setText(2, seçenekSütunu(k) + 1, QStringLiteral("%"));
    }
    down(16, QStringLiteral("MADDE") + crlf + QStringLiteral("GÜÇLÜK") + crlf +
                 QStringLiteral("DERECESİ") + crlf);
    down(17, QStringLiteral("MADDE GÜÇLÜK") + crlf + QStringLiteral("DERECESİ") + crlf +
                 QStringLiteral("(AÇIKLAMA 1)") + crlf);
    down(18, QStringLiteral("AYIRT") + crlf + QStringLiteral("EDİCİLİK") + crlf +
                 QStringLiteral("GÜCÜ") + crlf);
    down(19, QStringLiteral("AYIRT EDİCİLİK GÜCÜ") + crlf + QStringLiteral("(AÇIKLAMA 2)") + crlf);

    // Widths are in twips, one per column. Columns 4 to 15 alternate 350 for counts and 450 for
    // percentages.
    const int widths[sütunSayısı] = {600, 1000, 350, 450, 350, 450, 350,  450,  350,  450,
                                     350, 450,  350, 450, 350, 450, 1000, 1700, 1000, 3500};
    for (int c = 0; c < sütunSayısı; ++c) {
        t.setColWidth(c, widths[c]);
        t.setColAlignment(c, Sheet::Align::Center);
        for (int r = 0; r < 3; ++r)
            t.setBold(r, c, true);
    }
    // Rows 0 and 1 merge across, so equal neighbouring captions such as CEVAPLAR or an option's
    // letter pair can join; the single-caption columns merge downwards.
    t.setMergeRow(0, true);
    t.setMergeRow(1, true);
    for (int c : {0, 1, 2, 3, 16, 17, 18, 19})
        t.setMergeCol(c, true);
}

void TabloyuGöster(Sheet &t, const MaddeTablosu &tablo, bool renkli)
{
    t.setRows(başlıkSatırı); // drops every question row with its colours and fonts
    t.setRows(başlıkSatırı + int(tablo.maddeler.size()));
    for (int i = 0; i < int(tablo.maddeler.size()); ++i) {
        const MaddeSatırı &m = tablo.maddeler[size_t(i)];
        const int r = başlıkSatırı + i;
        const QStringList hücreler = SatırMetinleri(tablo, i);
        for (int c = 0; c < sütunSayısı; ++c)
            t.setText(r, c, hücreler[c]);
        // Every option's percentage column is bold.
        for (int o = 0; o < seçenekSayısı; ++o)
            t.setBold(r, seçenekSütunu(o) + 1, true);
        if (m.p) {
            t.setBold(r, sütunGüçlük, true);
            t.setAlignment(r, sütunGüçlükSınıfı, Sheet::Align::Left);
        }
        if (m.d) {
            t.setBold(r, sütunAyırt, true);
            t.setForeground(r, sütunAyırt, mavi);
            t.setForeground(r, sütunAyırtSınıfı, mavi);
            t.setAlignment(r, sütunAyırtSınıfı, Sheet::Align::Left);
        }
        // Without renkli, or when SınıfRengi gives an invalid colour, the row keeps the sheet's
        // default background.
        const QColor renk = renkli ? SınıfRengi(m.güçlükSınıfı) : QColor();
        if (renk.isValid())
            for (int c = 0; c < sütunSayısı; ++c)
                t.setBackground(r, c, renk);
    }
}

} // namespace Madde
