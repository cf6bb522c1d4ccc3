/*
 * Builds the exam reports. Each layout function places labels, data fields, frames, an image and a
 * rich-text box, in twips, in the page-header, detail and page-footer sections of a Report, and
 * then installs callbacks. ReportStart fills the fixed texts from RaporVerisi, DataInitialize
 * declares the field names, and FetchData fills those fields for one row per call and returns
 * false after the last row. The row cursor lives in a Durum that the callbacks capture by
 * reference. RaporÜret creates the Durum, picks the layout by report type and runs the report.
 * RaporVerisiHazırla gathers the exam's texts, statistics and chart into RaporVerisi beforehand.
 */
#include "reports/Reports.h"

#include "reports/OutcomeReport.h"
#include "reports/QualityReport.h"
#include "reports/SlipReport.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "stats/ChartPicture.h"
#include "stats/Interpretation.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {
using Kind = ReportControl::Kind;
// Line breaks inside control texts are written as CR LF, the form ReportItem keeps them in.
// layoutReportText turns each CR LF into one line break, and any text that contains one skips
// drawText's single-line fast path.
const QString crlf = QStringLiteral("\r\n");
// These alignments are Qt flags. alignLeft and alignCenter also centre vertically, while
// alignTopLeft keeps multi-line text at the control's top.
constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int alignCenter = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int alignTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Every report font goes through this helper. The family is Liberation Sans unless a caller names
// another, as the rich-text boxes do.
QFont yazı(double pt, bool bold = false, const QString &family = QStringLiteral("Liberation Sans"))
{
    return reportFont(pt, bold, family);
}

// Adds one control to section s through Report::add, which hands back a reference to it, then sets
// its font, alignment, frame and bound data field. field stays empty for labels, shapes, images
// and rich text.
void kontrol(Report &r, ReportSection &s, Kind kind, const char *name, int x, int y, int w, int h,
             const QString &text, const QFont &font, int align, bool border = false,
             const QString &field = QString())
{
    ReportControl &c = r.add(s, kind, QString::fromUtf8(name), QRect(x, y, w, h), text);
    c.font = font;
    c.alignment = align;
    c.border = border;
    c.field = field;
}

// Adds a label with the defaults most layouts use: 9 pt, left and vertically centred, and no
// frame. A label added with no text is filled later by name in ReportStart.
void etiket(Report &r, ReportSection &s, const char *name, int x, int y, int w, int h,
            const QString &text = QString(), const QFont &font = yazı(9), int align = alignLeft,
            bool border = false)
{
    kontrol(r, s, Kind::Label, name, x, y, w, h, text, font, align, border);
}

// Adds a data field bound to field. By default it is 8 pt, centred and framed, so the detail rows
// form a ruled table; maddeAnaliz's header fields turn the frame off.
void alan(Report &r, ReportSection &s, const char *name, int x, int y, int w, int h,
          const char *field, const QFont &font = yazı(8), int align = alignCenter,
          bool border = true)
{
    kontrol(r, s, Kind::Field, name, x, y, w, h, QString(), font, align, border,
            QString::fromUtf8(field));
}

// Sets a control's text by name. A name the layout does not have is skipped silently, so a
// misspelt name leaves the label empty instead of failing.
void metinYaz(Report &r, const char *name, const QString &text)
{
    if (ReportControl *c = r.control(QString::fromUtf8(name)))
        c->text = text;
}

// Gives today's date in the form the footers' LBLTarih labels show it.
QString tarih()
{
    return RaporTarihi();
}

// A number as the report's 16-bit integers hold it: out-of-range values stop at the range's
// ends instead of reaching an undefined conversion (a typed 1e10 is simply "very large").
int onAltıBit(double v)
{
    // NaN has no place in the range and becomes 0. For other values, int() truncates toward zero
    // after the clamp: 12.7 gives 12, -3.9 gives -3, 1e10 gives 32767 and -40000 gives -32768.
    if (std::isnan(v))
        return 0;
    return int(std::clamp(v, -32768.0, 32767.0));
}

// A report's run: the data it prints and the record it delivers next (RaporSatırı).
struct Durum {
    // Refers to the caller's data, so a Durum must not outlive the RaporVerisi it was made from.
    const RaporVerisi &veri;
    // The row cursor. It is the next student index for score lists and the next item index for the
    // item and test topic tables; in klasikKonu it is the number of questions already printed.
    int satır = 0;
};

// One line of a score list, as the students' table shows the student.
struct PuanSatırı {
    // Texts ready for the fields. doğru, yanlış and boş stay empty for a student who did not sit
    // the exam or whose result does not count.
    QString sıra, no, adSoyad, doğru, yanlış, boş, puan;
};

// The next student row of the table from the run's record on (a list prints students only,
// wherever a sort left the empty rows); nothing after the last.
std::optional<PuanSatırı> sonrakiÖğrenci(Durum &k)
{
    // If either the exam or its result is missing, there are no rows at all.
    const Sınav *s = k.veri.sınav.get();
    const SınavSonucu *r = k.veri.sonuç.get();
    if (!s || !r)
        return std::nullopt;
    // Skips the rows that ÖğrenciSatırı rejects. The cursor stays past them, so the next call does
    // not examine them again.
    while (k.satır < s->öğrenciler.size() && !ÖğrenciSatırı(s->öğrenciler[k.satır]))
        ++k.satır;
    // The result list is checked too, since it may be shorter than the exam's student list.
    // Running off the end of either list ends the score list.
    if (k.satır >= s->öğrenciler.size() || size_t(k.satır) >= r->öğrenciler.size())
        return std::nullopt;
    // The cursor advances before the row is built, so the next call starts after this student.
    const int i = k.satır++;
    const Öğrenci &ö = s->öğrenciler[i];
    const ÖğrenciSonucu &sonuç = r->öğrenciler[size_t(i)];
    // sıra is the table's row number, not a running count. If rows 0 and 2 are students and row 1
    // is not, the list prints 1 and 3. The name column is the class, a space, then the name.
    PuanSatırı p{QString::number(i + 1), ö.no, ö.sınıf + QStringLiteral(" ") + ö.ad, {}, {}, {}, {}};
    // A student who did not sit gets only "Girmedi" in the score column. A student whose result
    // does not count gets empty result and score columns.
    if (ö.girmedi) {
        p.puan = QStringLiteral("Girmedi");
    } else if (sonuç.sayılır) {
        p.doğru = QString::number(sonuç.doğru);
        p.yanlış = QString::number(sonuç.yanlış);
        p.boş = QString::number(sonuç.boş);
        p.puan = PuanMetni(sonuç.puan);
    }
    return p;
}

// The exam header block shared by the analysis reports: "OKUL:" and its value, and so on.
struct BaşlıkYeri {
    const char *başlık;
    const char *değer;
    int x, y, w, h;
};

// A statistics cell as the report prints it: the class size says how many students did not
// sit the exam, when any did not, since the table counts only those who sat it.
QString istatistikHücresi(const RaporVerisi &v, int row, int col)
{
    // The table is indexed without a bounds check. Callers keep row and col within 0 to 3, so
    // istatistik must be at least 4 by 4.
    const QString t = v.istatistik[size_t(row)][size_t(col)];
    // Only the cell at row 0, column 1 changes, and only when there is a result to take the
    // absentee count from.
    if (row != 0 || col != 1 || !v.sonuç)
        return t;
    const int girmeyen = v.sonuç->istatistik.girmeyen;
    // With t "25" and three absentees this gives "25 (3 girmedi)". With no absentees, t is
    // returned as it is.
    return girmeyen > 0 ? QStringLiteral("%1 (%2 girmedi)").arg(t).arg(girmeyen) : t;
}

// Writes all 16 cells of the 4 by 4 statistics table into the labels named by names, where names[c
// * 4 + row] receives cell (row, c). For example, names[6] (column 1, row 2) gets cell (2, 1),
// which is Label16 in the arrays the layouts pass. That keeps the text matched to the grid they
// draw.
void istatistikEtiketleri(Report &r, const RaporVerisi &v, const char *const names[16])
{
    // Names in the order: column 0 rows 0-3, column 1, column 2, column 3.
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            metinYaz(r, names[c * 4 + row], istatistikHücresi(v, row, c));
}

void istatistikSatırları(Report &r, const RaporVerisi &v)
{
    // Eight name/value lines: names Label6..13, values Label14..21.
    static const char *names[8] = {"Label6", "Label7", "Label8", "Label9",
                                   "Label10", "Label11", "Label12", "Label13"};
    static const char *values[8] = {"Label14", "Label15", "Label16", "Label17",
                                    "Label18", "Label19", "Label20", "Label21"};
    // Each pair is {row, name column} for one line; the line's value is the cell one column to the
    // right.
    const int cells[8][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    for (int i = 0; i < 8; ++i) {
        // Names are written as the table holds them, while values go through istatistikHücresi so
        // the class-size cell can carry its absentees.
        metinYaz(r, names[i], v.istatistik[size_t(cells[i][0])][size_t(cells[i][1])]);
        metinYaz(r, values[i], istatistikHücresi(v, cells[i][0], cells[i][1] + 1));
    }
}

// ---- Test analysis (rprTestAnaliz) ------------------------------------------------------

void testAnaliz(Report &r, Durum &k)
{
    // Lays out the test analysis. The page header holds the exam details and statistics, the
    // detail holds the frequency chart and explanation, and the footer holds the signature and
    // date. ReportStart fills every text; this layout sets no DataInitialize or FetchData.
    auto &h = r.pageHeader;
    h.height = 4035;
    etiket(r, h, "Label1", 0, 0, 10417, 709, QString(), yazı(16, true), alignCenter);
    etiket(r, h, "Label35", 71, 780, 1842, 212, QStringLiteral("Sınav Bilgileri:"), yazı(8, true));
    // Shape1 frames the exam details from 992 to 2197. paintReportPage draws a Shape as a frame
    // only, so the text and alignment given here are never painted.
    kontrol(r, h, Kind::Shape, "Shape1", 0, 992, 10417, 1205, QString(), yazı(9), 0);
    const QFont b = yazı(8, true);
    // Each row pairs a bold caption with an empty value label to its right, which ReportStart
    // fills.
    etiket(r, h, "Label28", 71, 1063, 1275, 354, QStringLiteral("OKUL:"), b);
    etiket(r, h, "Label30", 1346, 1063, 9071, 354);
    etiket(r, h, "Label29", 71, 1417, 1275, 355, QStringLiteral("ÖĞRETİM YILI:"), b);
    etiket(r, h, "Label31", 1346, 1417, 3189, 355);
    etiket(r, h, "Label32", 4535, 1417, 1134, 355, QStringLiteral("DÖNEM:"), b);
    etiket(r, h, "Label33", 5669, 1417, 1701, 355);
    etiket(r, h, "Label26", 7370, 1417, 992, 355, QStringLiteral("SINAV ADI :"), b);
    etiket(r, h, "Label27", 8362, 1417, 2055, 355);
    etiket(r, h, "Label2", 71, 1772, 1275, 354, QStringLiteral("SINIF :"), b);
    etiket(r, h, "Label4", 1346, 1772, 3189, 354);
    etiket(r, h, "Label3", 4535, 1772, 1134, 354, QStringLiteral("DERS :"), b);
    etiket(r, h, "Label5", 5669, 1772, 4748, 354);
    etiket(r, h, "Label36", 71, 2339, 1842, 212, QStringLiteral("İstatistiksel Bilgiler:"),
           yazı(8, true));
    // Shape2 frames the statistics grid from 2551 to 3827 and is 7157 wide. Label22 sits just
    // right of it, at 7299.
    kontrol(r, h, Kind::Shape, "Shape2", 0, 2551, 7157, 1276, QString(), yazı(9), 0);
    // Four rows, each 283 or 284 twips tall, are stacked from 2622: 2622 + 284 = 2906, and so on
    // to 3472 + 284 = 3756, inside Shape2.
    const int tops[4] = {2622, 2906, 3189, 3472}, heights[4] = {284, 283, 283, 284};
    const char *cols[4][4] = {{"Label6", "Label7", "Label8", "Label9"},
                              {"Label14", "Label15", "Label16", "Label17"},
                              {"Label10", "Label11", "Label12", "Label13"},
                              {"Label18", "Label19", "Label20", "Label21"}};
    // Columns 0 and 2 hold names and are left-aligned; columns 1 and 3 hold values and are
    // centred, as c % 2 selects. Column 1 begins exactly where column 0 ends: 71 + 2055 = 2126.
    const int lefts[4] = {71, 2126, 3685, 5740}, widths[4] = {2055, 1346, 2055, 1347};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            etiket(r, h, cols[c][row], lefts[c], tops[row], widths[c], heights[row], QString(),
                   yazı(8.5), c % 2 ? alignCenter : alignLeft);
    // Label22 receives several lines from ReportStart, so it is top-aligned.
    etiket(r, h, "Label22", 7299, 2551, 3118, 1276, QString(), yazı(9, true), alignTopLeft);

    auto &d = r.detail;
    // The explanation box grows to the space the page has, as a rich-text box does.
    d.height = 9400;
    etiket(r, d, "Label23", 71, 71, 5669, 283,
           QStringLiteral("Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği) :"), yazı(9, true));
    // Image1 is 10394 by 5197, the 2:1 shape of the 1800 by 900 chart RaporVerisiHazırla draws for
    // tests. drawPicture's aspect-preserving scale therefore fills the box.
    kontrol(r, d, Kind::Image, "Image1", 0, 378, 10394, 5197, QString(), yazı(9), alignCenter);
    etiket(r, d, "Label37", 71, 5669, 1063, 284, QStringLiteral("Açıklama:"), yazı(9, true));
    // RTB ends at 5953 + 3440 = 9393, just inside the 9400-twip detail.
    kontrol(r, d, Kind::RichText, "RTB", 0, 5953, 10417, 3440, QString(), yazı(9), alignTopLeft);

    auto &f = r.pageFooter;
    f.height = 990;
    // Label25 receives İmzaBloğu's three lines, so it is top-aligned and 779 twips tall.
    etiket(r, f, "Label25", 6803, 142, 3543, 779, QString(), yazı(8.5), Qt::AlignHCenter | Qt::AlignTop);
    etiket(r, f, "LBLTarih", 0, 709, 1701, 283, QString(), yazı(8));

    // Runs against the finished layout and writes every label by name, so each name here must
    // match one added above. The lambda holds k by reference, so it is valid only while
    // RaporÜret's Durum lives.
    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label1", QStringLiteral("TEST SINAVI ANALİZİ"));
        metinYaz(rep, "Label30", v.okul);
        metinYaz(rep, "Label31", v.öğretimYılı);
        metinYaz(rep, "Label33", v.dönem);
        metinYaz(rep, "Label27", v.sınavAdı);
        metinYaz(rep, "Label4", v.sınıf);
        metinYaz(rep, "Label5", v.ders);
        static const char *names[16] = {"Label6",  "Label7",  "Label8",  "Label9",
                                        "Label14", "Label15", "Label16", "Label17",
                                        "Label10", "Label11", "Label12", "Label13",
                                        "Label18", "Label19", "Label20", "Label21"};
        istatistikEtiketleri(rep, v, names);
        // The two CR LF pairs leave an empty line between the skewness caption and the values that
        // follow.
        metinYaz(rep, "Label22", v.label12 + QStringLiteral(" ") + crlf + crlf + v.label13 +
                                     QStringLiteral(" ") + v.label16);
        // The chart and explanation are set on the controls directly, not through metinYaz: the
        // image is a picture rather than text, and the box also gets its own font.
        if (ReportControl *img = rep.control(QStringLiteral("Image1")))
            img->picture = v.grafik;
        if (ReportControl *rtb = rep.control(QStringLiteral("RTB"))) {
            rtb->text = v.açıklama;
            rtb->font = yazı(9, false, QStringLiteral("Ariel"));
        }
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
        metinYaz(rep, "LBLTarih", tarih());
    };
}

// ---- Score lists (rprTestPuanlar, rprKlasikPuanlar) -----------------------------------

void testPuanlar(Report &r, Durum &k)
{
    // Lays out the test score list: a framed heading row, then one framed row per student with
    // number, name, right, wrong, blank and score.
    auto &h = r.pageHeader;
    h.height = 1575;
    etiket(r, h, "Label1", 94, 0, 10016, 945, QString(), yazı(11, true), alignCenter);
    const QFont b = yazı(8, true);
    struct Col {
        const char *label, *text, *field, *fieldName;
        int x, w;
    };
    // Each entry ties a header label to its detail field and that field's data name, at the same x
    // and width, so headings and rows line up. The AÇIKLAMA column is bound to no data field.
    const Col cols[8] = {{"Label5", "SIRA", "Field1", "sırano", 94, 567},
                         {"Label6", "ÖGR. NO", "Field2", "ögrno", 661, 851},
                         {"Label8", "ADI SOYADI", "Field3", "adsoyad", 1512, 3212},
                         {"Label9", "DOĞRU", "Field4", "doğru", 4724, 756},
                         {"Label11", "YANLIŞ", "Field5", "yanlış", 5480, 662},
                         {"Label12", "BOŞ", "Field6", "boş", 6142, 756},
                         {"Label14", "ALDIĞI PUAN", "Field7", "puan", 6898, 1417},
                         {"Label26", "AÇIKLAMA", "Field8", "", 8315, 1795}};
    for (const Col &c : cols)
        etiket(r, h, c.label, c.x, 1039, c.w, 473, QString::fromUtf8(c.text), b, alignCenter, true);
    auto &d = r.detail;
    d.height = 285;
    // Detail fields sit at y 0 and are 283 tall inside the 285-twip detail. Only the name column
    // is left-aligned.
    for (const Col &c : cols)
        alan(r, d, c.field, c.x, 0, c.w, 283, c.fieldName, yazı(8),
             QByteArray(c.fieldName) == "adsoyad" ? alignLeft : alignCenter);
    auto &f = r.pageFooter;
    f.height = 765;
    etiket(r, f, "Label25", 6236, 0, 3874, 756, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);
    etiket(r, f, "LBLTarih", 142, 425, 1559, 284, QString(), yazı(8));

    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        // The CR LF splits the title into a school line and an exam line.
        metinYaz(rep, "Label1", v.okul + QStringLiteral(" MÜDÜRLÜĞÜ ") + crlf + v.öğretimYılı +
                                    QStringLiteral(" ÖĞRETİM YILI ") + v.ders +
                                    QStringLiteral(" DERSİ ") + v.dönem + QStringLiteral(" ") +
                                    v.sınavAdı + QStringLiteral(" SONUÇLARI"));
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
        metinYaz(rep, "LBLTarih", tarih());
        // Each start puts the student cursor back on the first row.
        k.satır = 0;
    };
    // Declares the data fields the detail controls bind to, before any row is fetched.
    r.DataInitialize = [](Report &rep) {
        for (const char *f : {"sırano", "ögrno", "adsoyad", "doğru", "yanlış", "boş", "puan",
                              "açıklama"})
            rep.addField(QString::fromUtf8(f));
    };
    // Each call takes the next student from the cursor. It returns false once sonrakiÖğrenci has
    // no more students, which ends the list.
    r.FetchData = [&k](Report &rep) {
        const std::optional<PuanSatırı> ö = sonrakiÖğrenci(k);
        if (!ö)
            return false;
        rep.setField(QStringLiteral("sırano"), ö->sıra);
        rep.setField(QStringLiteral("ögrno"), ö->no);
        rep.setField(QStringLiteral("adsoyad"), ö->adSoyad);
        rep.setField(QStringLiteral("doğru"), ö->doğru);
        rep.setField(QStringLiteral("yanlış"), ö->yanlış);
        rep.setField(QStringLiteral("boş"), ö->boş);
        rep.setField(QStringLiteral("puan"), ö->puan);
        return true;
    };
}

// Lays out the classic score list. It works like testPuanlar but shows only number, name and
// score, its title also names the class, and its footer has no date. It reads the same PuanSatırı
// and leaves the right, wrong and blank counts unused.
void klasikPuanlar(Report &r, Durum &k)
{
    auto &h = r.pageHeader;
    h.height = 1155;
    etiket(r, h, "Label1", 142, 0, 10063, 567, QString(), yazı(10, true), alignCenter);
    const QFont b = yazı(8, true);
    etiket(r, h, "Label5", 94, 661, 662, 473, QStringLiteral("SIRA"), b, alignCenter, true);
    etiket(r, h, "Label6", 750, 660, 765, 480, QStringLiteral("ÖGR. NO"), b, alignCenter, true);
    etiket(r, h, "Label8", 1512, 661, 3874, 473, QStringLiteral("ADI SOYADI"), b, alignCenter, true);
    etiket(r, h, "Label14", 5386, 661, 1417, 473, QStringLiteral("ALDIĞI PUAN"), b, alignCenter, true);
    etiket(r, h, "Label26", 6810, 660, 3390, 480, QStringLiteral("AÇIKLAMA"), b, alignCenter, true);
    auto &d = r.detail;
    d.height = 285;
    // The detail fields keep alan's defaults (8 pt, centred, framed) except the left-aligned name.
    // Field13, under AÇIKLAMA, is bound to no data field.
    alan(r, d, "Field9", 94, 0, 662, 283, "sırano");
    alan(r, d, "Field10", 709, 0, 850, 283, "ögrno");
    alan(r, d, "Field11", 1559, 0, 3543, 283, "adsoyad", yazı(8), alignLeft);
    alan(r, d, "Field12", 5102, 0, 1701, 283, "puan");
    alan(r, d, "Field13", 6803, 0, 3402, 283, "");
    auto &f = r.pageFooter;
    f.height = 675;
    etiket(r, f, "Label25", 6378, 0, 3827, 709, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);

    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label1", v.okul + QStringLiteral(" MÜDÜRLÜĞÜ ") + crlf + v.öğretimYılı +
                                    QStringLiteral(" ÖĞRETİM YILI ") + v.sınıf +
                                    QStringLiteral(" SINIFI ") + v.ders + QStringLiteral(" DERSİ ") +
                                    v.dönem + QStringLiteral(" ") + v.sınavAdı +
                                    QStringLiteral(" SONUÇLARI"));
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
        k.satır = 0;
    };
    r.DataInitialize = [](Report &rep) {
        for (const char *f : {"sırano", "ögrno", "adsoyad", "puan"})
            rep.addField(QString::fromUtf8(f));
    };
    r.FetchData = [&k](Report &rep) {
        const std::optional<PuanSatırı> ö = sonrakiÖğrenci(k);
        if (!ö)
            return false;
        rep.setField(QStringLiteral("sırano"), ö->sıra);
        rep.setField(QStringLiteral("ögrno"), ö->no);
        rep.setField(QStringLiteral("adsoyad"), ö->adSoyad);
        rep.setField(QStringLiteral("puan"), ö->puan);
        return true;
    };
}

// ---- Item analysis (rprTestMaddeAnaliz) ----------------------------------------------------

void maddeAnaliz(Report &r, Durum &k)
{
    // Lays out the item analysis on a landscape page. Each row covers one question: its group,
    // student count and correct answer, a count and percent for each option A to E and blank, then
    // the difficulty and discrimination values with their explanations.
    r.landscape = true;
    // The layout is wider than a landscape page less the usual margins.
    r.leftMargin = r.rightMargin = 520;
    auto &h = r.pageHeader;
    h.height = 2115;
    const QFont t = yazı(7), tb = yazı(7, true);
    // The title spans 15780 twips. A landscape A4 page of 16838 less 2 × 520 leaves 15798.
    etiket(r, h, "Label36", 0, 0, 15780, 283, QStringLiteral("MADDE ANALİZİ"), yazı(10, true), alignCenter);
    etiket(r, h, "Label37", 0, 283, 1134, 213, QStringLiteral("Okul Adı:"), tb);
    // Here the exam details are data fields, not labels, and başlık fills them through setField.
    // Their frames are turned off.
    alan(r, h, "Field21", 1134, 283, 9071, 213, "okuladı", t, alignLeft, false);
    etiket(r, h, "Label38", 0, 496, 1134, 213, QStringLiteral("Öğretim Yılı:"), tb);
    alan(r, h, "Field22", 1134, 496, 9071, 213, "ögretimyılı", t, alignLeft, false);
    etiket(r, h, "Label42", 0, 709, 1134, 212, QStringLiteral("Dönem:"), tb);
    alan(r, h, "Field26", 1134, 709, 9071, 212, "dönem", t, alignLeft, false);
    etiket(r, h, "Label39", 10772, 283, 1134, 213, QStringLiteral("Sınıfı:"), tb);
    alan(r, h, "Field23", 11906, 283, 3826, 213, "sınıfadı", t, alignLeft, false);
    etiket(r, h, "Label40", 10772, 496, 1134, 213, QStringLiteral("Dersi:"), tb);
    alan(r, h, "Field24", 11906, 496, 3826, 213, "dersadı", t, alignLeft, false);
    etiket(r, h, "Label41", 10772, 709, 1134, 212, QStringLiteral("Sınav Adı:"), tb);
    alan(r, h, "Field25", 11906, 709, 3826, 212, "sınavadı", t, alignLeft, false);
    // The column headings are framed boxes. Four tall boxes span both heading rows (992 to 2126),
    // and a two-row block sits over the option columns.
    etiket(r, h, "Label2", 0, 992, 567, 1134, QStringLiteral("SORU NO"), tb, alignCenter, true);
    etiket(r, h, "Label33", 567, 992, 921, 1134, QStringLiteral("GRUP (KİTAPÇIK TÜRÜ)"), tb, alignCenter, true);
    etiket(r, h, "Label3", 1488, 992, 709, 1134, QStringLiteral("ÖĞR SAYISI"), tb, alignCenter, true);
    etiket(r, h, "Label32", 2197, 992, 709, 1134, QStringLiteral("DOĞRU CEVAP"), tb, alignCenter, true);
    etiket(r, h, "Label28", 2906, 992, 5102, 425,
           QStringLiteral("MADDE SEÇENEKLERİNE CEVAP  VEREN ÖĞRENCİ SAYILARI VE YÜZDELERİ"), tb,
           alignCenter, true);
    // Each option has a letter box over two half boxes, for its count (ÖS) and its percent (%).
    // pLefts is lefts + 425, so each percent half starts where its count half ends, for example
    // 2906 + 425 = 3331.
    const char *letters[6] = {"Label4", "Label7", "Label10", "Label13", "Label16", "Label19"};
    const char *counts[6] = {"Label5", "Label8", "Label11", "Label14", "Label17", "Label20"};
    const char *percents[6] = {"Label6", "Label9", "Label12", "Label15", "Label18", "Label21"};
    const QString names[6] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("BOŞ")};
    const int lefts[6] = {2906, 3756, 4606, 5457, 6307, 7157};
    const int widths[6] = {850, 850, 851, 850, 850, 851};
    const int pLefts[6] = {3331, 4181, 5031, 5882, 6732, 7583};
    for (int i = 0; i < 6; ++i) {
        etiket(r, h, letters[i], lefts[i], 1417, widths[i], 284, names[i], tb, alignCenter, true);
        // Half widths of 425 or 426 add up to the letter box above: 426 + 425 = 851 for BOŞ, 425 +
        // 426 = 851 for C, and 425 + 425 = 850 for the others.
        etiket(r, h, counts[i], lefts[i], 1701, i == 5 ? 426 : 425, 425, QStringLiteral("ÖS"), tb,
               alignCenter, true);
        etiket(r, h, percents[i], pLefts[i], 1701, i == 2 ? 426 : 425, 425, QStringLiteral("%"), tb,
               alignCenter, true);
    }
    etiket(r, h, "Label22", 8008, 992, 3047, 567, QStringLiteral("MADDE GÜÇLÜK DERECESİ"), tb, alignCenter, true);
    etiket(r, h, "Label24", 8008, 1559, 1134, 567, QStringLiteral("DEĞER"), tb, alignCenter, true);
    etiket(r, h, "Label23", 9142, 1559, 1913, 567, QStringLiteral("AÇIKLAMA"), tb, alignCenter, true);
    etiket(r, h, "Label25", 11055, 992, 4748, 567, QStringLiteral("MADDE AYIRTEDİCİLİK GÜCÜ"), tb, alignCenter, true);
    etiket(r, h, "Label27", 11055, 1559, 851, 567, QStringLiteral("DEĞER"), tb, alignCenter, true);
    etiket(r, h, "Label26", 11906, 1559, 3897, 567, QStringLiteral("AÇIKLAMA"), tb, alignCenter, true);

    auto &d = r.detail;
    d.height = 213;
    struct F {
        const char *name, *field;
        int x, w;
    };
    // Twenty detail fields share the heading columns' x and width, listed in the order of the
    // cells SatırMetinleri returns.
    const F fields[20] = {{"Field1", "soruno", 0, 567},      {"Field19", "grup", 567, 921},
                          {"Field2", "topös", 1488, 709},     {"Field20", "cvp", 2197, 709},
                          {"Field3", "ösa", 2906, 425},       {"Field4", "yüza", 3331, 425},
                          {"Field5", "ösb", 3756, 425},       {"Field6", "yüzb", 4181, 425},
                          {"Field7", "ösc", 4606, 425},       {"Field8", "yüzc", 5031, 426},
                          {"Field9", "ösd", 5457, 425},       {"Field10", "yüzd", 5882, 425},
                          {"Field11", "öse", 6307, 425},      {"Field12", "yüze", 6732, 425},
                          {"Field13", "ösboş", 7157, 426},    {"Field14", "yüzboş", 7583, 425},
                          {"Field15", "değer1", 8008, 1134},  {"Field16", "aç1", 9142, 1913},
                          {"Field17", "değer2", 11055, 851},  {"Field18", "aç2", 11906, 3897}};
    // Only aç1 and aç2, the two explanation columns, are left-aligned.
    for (const F &f : fields)
        alan(r, d, f.name, f.x, 0, f.w, 213, f.field, t,
             QByteArray(f.field).startsWith("aç") ? alignLeft : alignCenter);

    auto &f = r.pageFooter;
    f.height = 1740;
    // The footer holds two legend headings with their legends side by side, the signature on the
    // right, and the date and small-group warning along the bottom.
    etiket(r, f, "Label34", 0, 0, 5669, 283, QString(), tb);
    etiket(r, f, "Label35", 5953, 0, 5669, 283, QString(), tb);
    etiket(r, f, "Label29", 0, 283, 5811, 1134, QString(), t, alignTopLeft);
    etiket(r, f, "Label30", 5953, 283, 5811, 1134, QString(), t, alignTopLeft);
    etiket(r, f, "Label31", 11906, 283, 3874, 1134, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);
    etiket(r, f, "LBLTarih", 0, 1488, 1630, 213, QString(), t);
    etiket(r, f, "LabelGrupUyarısı", 1700, 1488, 10000, 213, QString(), tb);

    // Writes the exam details into the header's data fields. ReportStart and FetchData both copy
    // this lambda, and it holds k by reference.
    auto başlık = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        rep.setField(QStringLiteral("okuladı"), v.okul);
        rep.setField(QStringLiteral("ögretimyılı"), v.öğretimYılı);
        rep.setField(QStringLiteral("dönem"), v.dönem);
        rep.setField(QStringLiteral("sınıfadı"), v.sınıf);
        rep.setField(QStringLiteral("dersadı"), v.ders);
        rep.setField(QStringLiteral("sınavadı"), v.sınavAdı);
    };
    r.ReportStart = [&k, başlık](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label34", v.lejantBaşlığı1);
        metinYaz(rep, "Label35", v.lejantBaşlığı2);
        metinYaz(rep, "Label29", v.lejant1);
        metinYaz(rep, "Label30", v.lejant2);
        metinYaz(rep, "Label31", İmzaBloğu(v.öğretmen, v.ders));
        metinYaz(rep, "LBLTarih", tarih());
        // Shows a warning based on the analysed group's student count when there is an analysis;
        // otherwise the label is empty.
        metinYaz(rep, "LabelGrupUyarısı",
                 v.analiz ? Madde::KüçükGrupUyarısı(v.analiz->tablo.n) : QString());
        başlık(rep); // the page header shows them from the first page on
        k.satır = 0;
    };
    r.DataInitialize = [](Report &rep) {
        for (const char *f : {"okuladı", "ögretimyılı", "dönem", "sınıfadı", "dersadı", "sınavadı",
                              "soruno", "grup", "topös", "cvp", "ösa", "yüza", "ösb", "yüzb", "ösc",
                              "yüzc", "ösd", "yüzd", "öse", "yüze", "ösboş", "yüzboş", "değer1",
                              "aç1", "değer2", "aç2"})
            rep.addField(QString::fromUtf8(f));
    };
    // Stops at once when there is no analysis, which RaporVerisiHazırla sets only for test exams,
    // and also after the last item.
    r.FetchData = [&k, başlık](Report &rep) {
        const Madde::MaddeTablosu *t = k.veri.analiz ? &k.veri.analiz->tablo : nullptr;
        if (!t || k.satır >= int(t->maddeler.size()))
            return false;
        // The header fields are written again with every row, alongside the row's own fields.
        başlık(rep);
        // hücreler must hold at least 20 cells. Cells 0 to 15 go straight to the option columns,
        // and cells 16 to 19 fill the two value and explanation pairs.
        const QStringList hücreler = Madde::SatırMetinleri(*t, k.satır);
        static const char *names[16] = {"soruno", "grup", "topös", "cvp", "ösa", "yüza",
                                        "ösb", "yüzb", "ösc", "yüzc", "ösd", "yüzd",
                                        "öse", "yüze", "ösboş", "yüzboş"};
        for (int c = 0; c < 16; ++c)
            rep.setField(QString::fromUtf8(names[c]), hücreler[c]);
        rep.setField(QStringLiteral("değer1"), hücreler[16]);
        // The explanations get a leading space, which moves their left-aligned text one space
        // further from the frame.
        rep.setField(QStringLiteral("aç1"), QStringLiteral(" ") + hücreler[17]);
        rep.setField(QStringLiteral("değer2"), hücreler[18]);
        rep.setField(QStringLiteral("aç2"), QStringLiteral(" ") + hücreler[19]);
        // The cursor advances only after the row is written. A return of false above leaves it
        // where it is.
        ++k.satır;
        return true;
    };
}

// ---- Test topic analysis (rprTestKonuAnalizi) ---------------------------------------------

// The exam header and statistics block of the two topic reports.
void konuBaşlığı(Report &r, ReportSection &h, int x0, int valueX, int valueW, int statX, int statW)
{
    // Lays out six caption/value rows on the left and eight statistics name/value rows on the
    // right. Each caption is valueX − x0 wide, so it ends where its value starts: 1417 − 142 =
    // 1275 in testKonu.
    const QFont b = yazı(8, true), n = yazı(8);
    const struct {
        const char *label, *text, *value;
        int y, height;
    } rows[6] = {{"Label28", "OKUL:", "Label30", 638, 283},
                 {"Label29", "ÖĞRETİM YILI:", "Label31", 921, 284},
                 {"Label32", "DÖNEM:", "Label33", 1205, 283},
                 {"Label2", "SINIF :", "Label4", 1488, 284},
                 {"Label3", "DERS :", "Label5", 1772, 283},
                 {"Label26", "SINAV ADI:", "Label27", 2055, 284}};
    for (const auto &row : rows) {
        etiket(r, h, row.label, x0, row.y, valueX - x0, row.height, QString::fromUtf8(row.text), b);
        etiket(r, h, row.value, valueX, row.y, valueW, row.height, QString(), n);
    }
    // Eight statistics rows run from 638 in steps of 283 or 284. Names start at statX and values
    // at a fixed 9425, and both callers meet that point: 7370 + 2055 and 7512 + 1913 both give
    // 9425.
    const int tops[8] = {638, 921, 1205, 1488, 1772, 2055, 2339, 2622};
    const char *names[8] = {"Label6", "Label7", "Label8", "Label9",
                            "Label10", "Label11", "Label12", "Label13"};
    const char *values[8] = {"Label14", "Label15", "Label16", "Label17",
                             "Label18", "Label19", "Label20", "Label21"};
    for (int i = 0; i < 8; ++i) {
        etiket(r, h, names[i], statX, tops[i], statW, 283, QString(), n);
        etiket(r, h, values[i], 9425, tops[i], 921, 283, QString(), n, alignCenter);
    }
}

void testKonu(Report &r, Durum &k)
{
    // Lays out the topic analysis for a test. The page header shows exam details, statistics and a
    // framed heading. Each detail row is one question, with its correct-answer count and percent
    // and a sentence judging that percent.
    auto &h = r.pageHeader;
    h.height = 4035;
    etiket(r, h, "Label1", 142, 0, 10204, 354, QStringLiteral("TEST KONU ANALİZİ"), yazı(12, true), alignCenter);
    etiket(r, h, "Label48", 142, 425, 2338, 213, QStringLiteral("Sınav Bilgileri"), yazı(8, true));
    etiket(r, h, "Label47", 7370, 425, 2339, 213, QStringLiteral("İstatiktiksel Bilgiler"), yazı(8, true));
    konuBaşlığı(r, h, 142, 1417, 5882, 7370, 2055);
    // Label22 receives two lines from ReportStart, so it is top-aligned.
    etiket(r, h, "Label22", 142, 2409, 7157, 497, QString(), yazı(8, true), alignTopLeft);
    const QFont b = yazı(8, true);
    etiket(r, h, "Label34", 142, 2976, 567, 993, QStringLiteral("Soru No"), b, alignCenter, true);
    etiket(r, h, "Label35", 709, 2976, 1063, 993, QStringLiteral("Grup (Kitapçık Türü)"), b, alignCenter, true);
    etiket(r, h, "Label42", 1772, 2976, 1134, 993, QStringLiteral("Toplam Öğrenci Sayısı"), b, alignCenter, true);
    // This is a two-level heading: "Doğru Cevap Veren Öğrenci" sits over its Sayısı and Yüzdesi
    // halves, and 921 + 1063 = 1984.
    etiket(r, h, "Label36", 2906, 2976, 1984, 567, QStringLiteral("Doğru Cevap Veren Öğrenci"), b, alignCenter, true);
    etiket(r, h, "Label37", 2906, 3543, 921, 426, QStringLiteral("Sayısı"), b, alignCenter, true);
    etiket(r, h, "Label38", 3827, 3543, 1063, 426, QStringLiteral("Yüzdesi (%)"), b, alignCenter, true);
    etiket(r, h, "Label45", 4890, 2976, 5456, 993, QStringLiteral("Açıklama"), b, alignCenter, true);

    auto &d = r.detail;
    d.height = 425;
    alan(r, d, "Field1", 142, 0, 567, 425, "soruno");
    alan(r, d, "Field2", 709, 0, 1063, 425, "konu");
    alan(r, d, "Field3", 1772, 0, 1134, 425, "topös");
    alan(r, d, "Field4", 2906, 0, 921, 425, "cvpsay");
    alan(r, d, "Field5", 3827, 0, 1063, 425, "cvpyüz");
    // The explanation is left-aligned at 7.5 pt. TestKonuAçıklaması can put a CR LF in it, and the
    // field wraps within its 425-twip row.
    alan(r, d, "Field10", 4890, 0, 5456, 425, "açıklama", yazı(7.5), alignLeft);

    auto &f = r.pageFooter;
    f.height = 705;
    etiket(r, f, "Label25", 6520, 0, 3874, 661, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);
    etiket(r, f, "LBLTarih", 71, 496, 1630, 213, QString(), yazı(8));

    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label30", v.okul);
        metinYaz(rep, "Label31", v.öğretimYılı);
        metinYaz(rep, "Label33", v.dönem);
        metinYaz(rep, "Label4", v.sınıf);
        metinYaz(rep, "Label5", v.ders);
        metinYaz(rep, "Label27", v.sınavAdı);
        istatistikSatırları(rep, v);
        // The CR LF puts the skewness caption on one line and the skewness value, with the
        // difficulty in parentheses, on the next.
        metinYaz(rep, "Label22", v.label12 + QStringLiteral(" ") + crlf + v.label13 +
                                     QStringLiteral(" (") + v.label16 + QStringLiteral(")"));
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
        metinYaz(rep, "LBLTarih", tarih());
        k.satır = 0;
    };
    r.DataInitialize = [](Report &rep) {
        for (const char *f : {"soruno", "konu", "topös", "cvpsay", "cvpyüz", "açıklama"})
            rep.addField(QString::fromUtf8(f));
    };
    // Fills one question per call while the cursor is below the item count, and returns false when
    // there is no analysis.
    r.FetchData = [&k](Report &rep) {
        const Madde::MaddeTablosu *t = k.veri.analiz ? &k.veri.analiz->tablo : nullptr;
        if (!t || k.satır >= int(t->maddeler.size()))
            return false;
        const int i = k.satır;
        rep.setField(QStringLiteral("soruno"), QString::number(t->maddeler[size_t(i)].soru));
        // konu shows the table's group on every row.
        rep.setField(QStringLiteral("konu"), t->grup);
        rep.setField(QStringLiteral("topös"), QString::number(t->n));
        // Takes the correct option's count and percent; the explanation uses the whole-number
        // percent.
        const KonuDoğrusu d = KonuDoğrusuAl(*t, i);
        rep.setField(QStringLiteral("cvpsay"), d.sayı);
        rep.setField(QStringLiteral("cvpyüz"), d.yüzde);
        rep.setField(QStringLiteral("açıklama"), TestKonuAçıklaması(d.yüzdeDeğeri));
        ++k.satır;
        return true;
    };
}

// ---- Classic analysis (rprKlasikAnaliz) --------------------------------------------------

void klasikAnaliz(Report &r, Durum &k)
{
    // Lays out the classic exam analysis. The header holds the exam details, the 4 by 4 statistics
    // grid and three caption/value lines beside it, and the detail holds the chart and the
    // explanation. This layout sets no FetchData.
    auto &h = r.pageHeader;
    h.height = 4110;
    etiket(r, h, "Label1", 142, 0, 10204, 567, QString(), yazı(16, true), alignCenter);
    const QFont b = yazı(9, true), n = yazı(9);
    const struct {
        const char *label, *text, *value;
        int y, height;
    } rows[6] = {{"Label28", "OKUL:", "Label30", 709, 283},
                 {"Label29", "ÖĞRETİM YILI:", "Label31", 992, 284},
                 {"Label32", "DÖNEM:", "Label33", 1276, 283},
                 {"Label2", "SINIF :", "Label4", 1559, 284},
                 {"Label3", "DERS :", "Label5", 1843, 283},
                 {"Label26", "SINAV NO:", "Label27", 2126, 283}};
    for (const auto &row : rows) {
        etiket(r, h, row.label, 142, row.y, 1630, row.height, QString::fromUtf8(row.text), b);
        etiket(r, h, row.value, 1772, row.y, 8574, row.height, QString(), n);
    }
    etiket(r, h, "Label34", 142, 2622, 10204, 284, QStringLiteral("İstatistiksel Bilgiler"), b);
    const int tops[4] = {2976, 3260, 3543, 3827}, heights[4] = {284, 283, 283, 284};
    const char *cols[4][4] = {{"Label6", "Label7", "Label8", "Label9"},
                              {"Label14", "Label15", "Label16", "Label17"},
                              {"Label10", "Label11", "Label12", "Label13"},
                              {"Label18", "Label19", "Label20", "Label21"}};
    const int lefts[4] = {142, 2055, 3047, 4961}, widths[4] = {1913, 992, 1914, 992};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            etiket(r, h, cols[c][row], lefts[c], tops[row], widths[c], heights[row], QString(),
                   yazı(8), c % 2 ? alignCenter : alignLeft);
    // Skewness, difficulty class and reliability, one line each beside the statistics.
    const QFont yan = yazı(8.25, true, QStringLiteral("DejaVu Sans"));
    // Captions go in the left column (label7, label8 and the alfa title) and values in the right.
    // Each row is 378 tall from 2976, and 2976 + 3 × 378 = 4110, the header's height.
    etiket(r, h, "Label36", 6024, 2976, 1984, 378, QString(), yan);
    etiket(r, h, "Label22", 8008, 2976, 2338, 378, QString(), yan);
    etiket(r, h, "Label37", 6024, 3354, 1984, 378, QString(), yan);
    etiket(r, h, "Label35", 8008, 3354, 2338, 378, QString(), yan);
    etiket(r, h, "LabelAlfaBaşlığı", 6024, 3732, 1984, 378, QString(), yan);
    etiket(r, h, "LabelAlfa", 8008, 3732, 2338, 378, QString(), yan);

    auto &d = r.detail;
    d.height = 9000;
    etiket(r, d, "Label23", 142, 0, 10204, 425, QString(), yazı(9, true));
    // Image1 is 10204 by 5000, which matches the 1800 by 882 chart drawn for classic exams (both
    // about 2.04:1), so the chart fills the box.
    kontrol(r, d, Kind::Image, "Image1", 142, 425, 10204, 5000, QString(), n, alignCenter);
    kontrol(r, d, Kind::RichText, "RTB", 142, 5528, 10204, 3440, QString(), n, alignTopLeft);

    auto &f = r.pageFooter;
    f.height = 855;
    etiket(r, f, "Label25", 6803, 142, 3543, 708, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);

    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label1", QStringLiteral("KLASİK SINAV ANALİZİ"));
        metinYaz(rep, "Label30", v.okul);
        metinYaz(rep, "Label31", v.öğretimYılı);
        metinYaz(rep, "Label33", v.dönem);
        metinYaz(rep, "Label4", v.sınıf);
        metinYaz(rep, "Label5", v.ders);
        metinYaz(rep, "Label27", v.sınavAdı);
        static const char *names[16] = {"Label6",  "Label7",  "Label8",  "Label9",
                                        "Label14", "Label15", "Label16", "Label17",
                                        "Label10", "Label11", "Label12", "Label13",
                                        "Label18", "Label19", "Label20", "Label21"};
        istatistikEtiketleri(rep, v, names);
        // RaporVerisiHazırla sets the captions label7 and label8 only for classic exams. label13
        // and label16 hold the skewness and difficulty values.
        metinYaz(rep, "Label36", v.label7);
        metinYaz(rep, "Label22", v.label13);
        metinYaz(rep, "Label37", v.label8);
        metinYaz(rep, "Label35", v.label16);
        metinYaz(rep, "LabelAlfaBaşlığı", v.alfaBaşlığı);
        metinYaz(rep, "LabelAlfa", v.alfa);
        metinYaz(rep, "Label23", QStringLiteral("Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği)"));
        if (ReportControl *img = rep.control(QStringLiteral("Image1")))
            img->picture = v.grafik;
        if (ReportControl *rtb = rep.control(QStringLiteral("RTB"))) {
            // The heading word and the explanation form one text, split by CR LF, in the box's own
            // 8 pt font.
            rtb->text = QStringLiteral("AÇIKLAMA: ") + crlf + v.açıklama;
            rtb->font = yazı(8, false, QStringLiteral("Tahoma"));
        }
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
    };
}

// ---- Classic topic analysis (rprKlasikKonuAnaliz) -----------------------------------------

void klasikKonu(Report &r, Durum &k)
{
    // Lays out the classic topic analysis. Each row gives a question's point value and topic, how
    // many students scored in each band, the total, and a sentence from KlasikKonuAçıklaması.
    auto &h = r.pageHeader;
    h.height = 4290;
    etiket(r, h, "Label1", 0, 0, 10276, 354, QString(), yazı(12, true), alignCenter);
    etiket(r, h, "Label48", 0, 425, 2480, 213, QStringLiteral("Sınav Bilgileri"), yazı(8, true));
    etiket(r, h, "Label47", 7512, 425, 2338, 213, QStringLiteral("İstatiktiksel Bilgiler"), yazı(8, true));
    konuBaşlığı(r, h, 0, 1417, 6024, 7512, 1913);
    const QFont b = yazı(8, true), t = yazı(7, true);
    // The skewness and difficulty captions and values take the two rows below the exam details.
    etiket(r, h, "Label50", 0, 2339, 3898, 283, QString(), b);
    etiket(r, h, "Label22", 3898, 2339, 3543, 283, QString(), b);
    etiket(r, h, "Label51", 0, 2622, 3898, 284, QString(), b);
    etiket(r, h, "Label49", 3898, 2622, 3543, 284, QString(), b);
    etiket(r, h, "Label34", 0, 2976, 425, 1347, QStringLiteral("Soru No"), t, alignCenter, true);
    etiket(r, h, "Label53", 425, 2976, 567, 1347, QStringLiteral("Soru Puan Değeri"), t, alignCenter, true);
    etiket(r, h, "Label35", 992, 2976, 2906, 1347, QStringLiteral("Konular ve Kazanımlar"), t, alignCenter, true);
    // This heading spans all eight band columns, including Toplam: 3898 + 2905 = 6803, where
    // Açıklama begins.
    etiket(r, h, "Label36", 3898, 2976, 2905, 496, QStringLiteral("Puan Aralığı ve Öğrenci Sayıları"), t, alignCenter, true);
    const struct {
        const char *name, *text;
        int x, w;
    } bands[8] = {{"Label42", "Boş", 3898, 354},          {"Label37", "0 - 4 Puan", 4252, 354},
                  {"Label38", "5 - 8 Puan", 4606, 355},   {"Label39", "9 - 10 Puan", 4961, 354},
                  {"Label40", "11 - 14 Puan", 5315, 354}, {"Label41", "15 - 18 Puan", 5669, 355},
                  {"Label52", "19 - 20 Puan", 6024, 354}, {"Label43", "Toplam", 6378, 425}};
    for (const auto &band : bands)
        etiket(r, h, band.name, band.x, 3472, band.w, 851, QString::fromUtf8(band.text),
               yazı(6.5, true), alignCenter, true);
    etiket(r, h, "Label45", 6803, 2976, 3543, 1347, QStringLiteral("Açıklama"), t, alignCenter, true);

    auto &d = r.detail;
    d.height = 855;
    const QFont n = yazı(7.5);
    // The detail fields match the heading columns. Rows are 850 tall within the 855-twip detail,
    // leaving room for several explanation lines.
    alan(r, d, "Field1", 0, 0, 425, 850, "soruno", n);
    alan(r, d, "Field12", 425, 0, 567, 850, "pmax", n);
    alan(r, d, "Field2", 992, 0, 2906, 850, "konu", n, alignLeft);
    const struct {
        const char *name, *field;
        int x, w;
    } counts[8] = {{"Field3", "pboş", 3898, 354},   {"Field4", "p04", 4252, 354},
                   {"Field5", "p58", 4606, 355},    {"Field6", "p910", 4961, 354},
                   {"Field7", "p1114", 5315, 354},  {"Field8", "p1518", 5669, 355},
                   {"Field11", "p1920", 6024, 354}, {"Field9", "ptop", 6378, 425}};
    for (const auto &c : counts)
        alan(r, d, c.name, c.x, 0, c.w, 850, c.field, n);
    alan(r, d, "Field10", 6803, 0, 3543, 850, "açıklama", yazı(7), alignLeft);

    auto &f = r.pageFooter;
    f.height = 705;
    etiket(r, f, "Label25", 6803, 0, 3543, 709, QString(), yazı(8), Qt::AlignHCenter | Qt::AlignTop);
    etiket(r, f, "LBLTarih", 71, 496, 1630, 213, QString(), yazı(8));

    r.ReportStart = [&k](Report &rep) {
        const RaporVerisi &v = k.veri;
        metinYaz(rep, "Label1", QStringLiteral("KLASİK SINAV KONU ANALİZİ"));
        metinYaz(rep, "Label30", v.okul);
        metinYaz(rep, "Label31", v.öğretimYılı);
        metinYaz(rep, "Label33", v.dönem);
        metinYaz(rep, "Label4", v.sınıf);
        metinYaz(rep, "Label5", v.ders);
        metinYaz(rep, "Label27", v.sınavAdı);
        istatistikSatırları(rep, v);
        metinYaz(rep, "Label50", v.label7);
        metinYaz(rep, "Label22", v.label13);
        metinYaz(rep, "Label51", v.label8);
        metinYaz(rep, "Label49", v.label16);
        metinYaz(rep, "Label25", İmzaBloğu(v.öğretmen, v.ders));
        metinYaz(rep, "LBLTarih", tarih());
        k.satır = 0;
    };
    r.DataInitialize = [](Report &rep) {
        for (const char *f : {"soruno", "pmax", "konu", "pboş", "p04", "p58", "p910", "p1114",
                              "p1518", "p1920", "ptop", "açıklama"})
            rep.addField(QString::fromUtf8(f));
    };
    r.FetchData = [&k](Report &rep) {
        const Sınav *s = k.veri.sınav.get();
        // Stops without an exam or result, or once every question of the exam has been printed.
        if (!s || !k.veri.sonuç || k.satır >= SoruSayısı(*s))
            return false;
        // The pre-increment makes q the 1-based question number, and the cursor then counts
        // questions done. With the cursor at 0, the first call prints question 1.
        const int q = ++k.satır;
        // QList::value gives an empty string past the end of the list, so a question without a
        // point value or topic prints those cells empty.
        const QString değer = s->puanDeğerleri.value(q - 1);
        rep.setField(QStringLiteral("soruno"), QString::number(q));
        rep.setField(QStringLiteral("pmax"), değer);
        rep.setField(QStringLiteral("konu"), s->kazanımlar.value(q - 1));
        // The point value text is read back, rounded half to even and kept in 16 bits. A value
        // read as 10.5 gives 10 and the narrow bands; 11.5 gives 12 and the wide ones.
        const int soruPuanı = onAltıBit(NumberText::roundHalfEven(NumberText::value(değer)));
        // Uses the band counts for question q, or a default-constructed set when the result holds
        // fewer entries.
        const PuanBantları b = k.veri.sonuç->bantlar.size() >= size_t(q) ? k.veri.sonuç->bantlar[size_t(q - 1)]
                                                                     : PuanBantları();
        // Zero counts print as empty cells.
        auto say = [](int n) { return n ? QString::number(n) : QString(); };
        rep.setField(QStringLiteral("pboş"), say(b.boş));
        rep.setField(QStringLiteral("p04"), say(b.p04));
        rep.setField(QStringLiteral("p58"), say(b.p58));
        rep.setField(QStringLiteral("p910"), say(b.p910));
        rep.setField(QStringLiteral("p1114"), say(b.p1114));
        rep.setField(QStringLiteral("p1518"), say(b.p1518));
        rep.setField(QStringLiteral("p1920"), say(b.p1920));
        rep.setField(QStringLiteral("ptop"), say(b.toplam()));
        rep.setField(QStringLiteral("açıklama"), KlasikKonuAçıklaması(b, soruPuanı));
        return true;
    };
}
} // namespace

QString İmzaBloğu(const QString &öğretmen, const QString &ders)
{
    // Returns three lines joined by CR LF: a blank date to fill in by hand, the teacher's name,
    // then the subject followed by "Dersi Öğretmeni".
    return QStringLiteral("...../...../20....") + crlf + öğretmen + crlf + ders +
           QStringLiteral(" Dersi Öğretmeni");
}

QString TestKonuAçıklaması(double x)
{
    // The percent is written in NumberText's plain form, and SayıEki adds the suffix it is read
    // with.
    const QString sayı = NumberText::plain(x);
    const QString yüzde = QStringLiteral("Konu, öğrencilerin %") + sayı + SayıEki(sayı);
    // The thresholds are 70 and above for well understood, 40 up to 70 for partly understood and
    // worth repeating, and below 40 for needing repetition. For example, 69 falls in the middle
    // band.
    if (x >= 70)
        return yüzde + QStringLiteral(" tarafından İYİ ANLAŞILMIŞ.");
    if (x >= 40)
        return yüzde + QStringLiteral(" tarafından kısmen de olsa anlaşılmış.") + crlf +
               QStringLiteral("TEKRAR EDİLMESİ YARARLI OLUR.");
    return yüzde + QStringLiteral(" tarafından anlaşılmış.") + crlf +
           QStringLiteral("TEKRAR EDİLMESİ GEREK.");
}

KonuDoğrusu KonuDoğrusuAl(const Madde::MaddeTablosu &t, int i)
{
    KonuDoğrusu d;
    const Madde::MaddeSatırı &m = t.maddeler[size_t(i)];
    // A key that names no option (k < 0) leaves the result as default-constructed.
    const int k = Madde::SeçenekNumarası(m.anahtar);
    if (k < 0)
        return d;
    const int adet = m.adet[size_t(k)];
    // A zero count prints as empty, but the percent text is still made from it.
    d.sayı = adet ? QString::number(adet) : QString();
    d.yüzde = Madde::YüzdeMetni(adet, t.n);
    // The percent is read back from its text and truncated, so a percent read back as 69.9 gives
    // 69, which TestKonuAçıklaması places below 70.
    d.yüzdeDeğeri = int(NumberText::value(d.yüzde));
    return d;
}

QString KlasikKonuAçıklaması(const PuanBantları &b, int soruPuanı)
{
    const int t = b.toplam();
    // With no students in any band there is no sentence.
    if (t == 0)
        return QString();
    double low, mid, high;
    // Questions worth up to 10 points use the narrow bands: blank with 0-4, then 5-8, then 9-10.
    // Questions worth more use pairs of the wider bands.
    if (soruPuanı <= 10) {
        low = b.boş + b.p04;
        mid = b.p58;
        high = b.p910;
    } else {
        low = b.boş + b.p04 + b.p58;
        mid = b.p910 + b.p1114;
        high = b.p1518 + b.p1920;
    }
    // Shares with at most two decimals and nothing after a whole number ("40", "66,67", "0,5"),
    // each with the suffix it is read with ("%40'ı", "%20'si").
    auto yüzde = [t](double sayı) {
        // Each share is rounded half away from zero to two decimals: 2 of 3 gives 66.67, and 1 of
        // 2 gives 50.
        const QString metin = NumberText::plain(NumberText::roundHalfAway(100.0 * sayı / t, 2));
        return metin + SayıEki(metin);
    };
    const QString yl = yüzde(low), ym = yüzde(mid), yh = yüzde(high);
    // A share reaches 50 when its written value, read back, is at least 50.
    auto reaches = [](const QString &written) { return NumberText::value(written) >= 50; };
    const QString önek = QStringLiteral("Konu, öğrencilerin %");
    QString metin;
    // Each share of 50 or more adds its sentence, in low, middle, high order. With 30 students of
    // whom 15 are in the middle group, only the middle sentence appears.
    if (reaches(yl))
        metin += önek + yl +
                 QStringLiteral(" tarafından anlaşılmamış yada soru seviyenin üzerinde kalmış.") +
                 crlf + QStringLiteral("KONU TEKRAR EDİLMELİ...");
    if (reaches(ym))
        metin += önek + ym + QStringLiteral(" tarafından kısmen de olsa anlaşılmış.") + crlf +
                 QStringLiteral("TEKRAR EDİLMESİ YARARLI OLUR.");
    if (reaches(yh))
        metin += önek + yh +
                 QStringLiteral(" tarafından iyi anlaşılmış yada soru seviyenin altında kalmış.");
    // When no share reaches 50, as with 40, 30 and 30, a single sentence gives all three shares.
    if (metin.isEmpty())
        metin = önek + yl + QStringLiteral(" tarafından anlaşılmamış; %") + ym +
                QStringLiteral(" tarafından kısmen; %") + yh +
                QStringLiteral(" tarafından iyi anlaşılmış.") + crlf +
                QStringLiteral("TEKRAR EDİLMESİ YARARLI OLUR.");
    return metin;
}

ReportDocument RaporÜret(RaporTürü tür, const RaporVerisi &v)
{
    // Each entry gives a report type's layout name, its window caption and the function that
    // builds its layout.
    struct Tür {
        RaporTürü tür;
        const char16_t *ad, *başlık;
        void (*kur)(Report &, Durum &);
    };
    // The first seven entries build their layouts in this file. The rest call builders from the
    // other report headers with the data alone, so they do not use Durum's row cursor.
    static const Tür türler[] = {
        {RaporTürü::TestAnaliz, u"rprTestAnaliz", u"TEST ANALİZ RAPORU", testAnaliz},
        {RaporTürü::TestPuanlar, u"rprTestPuanlar", u"ÖĞRENCİ PUAN RAPORU", testPuanlar},
        {RaporTürü::TestMaddeAnaliz, u"rprTestMaddeAnaliz", u"MADDE ANALİZ RAPORU", maddeAnaliz},
        {RaporTürü::TestKonuAnalizi, u"rprTestKonuAnalizi", u"RAPOR (KONU ANALİZİ)", testKonu},
        {RaporTürü::KlasikAnaliz, u"rprKlasikAnaliz", u"RAPOR (KLASİK SINAV ANALİZİ)", klasikAnaliz},
        {RaporTürü::KlasikPuanlar, u"rprKlasikPuanlar", u"RAPOR (KLASİK SINAV PUANLAR)", klasikPuanlar},
        {RaporTürü::KlasikKonuAnaliz, u"rprKlasikKonuAnaliz", u"BASKI ÖNİZLEME", klasikKonu},
        {RaporTürü::TestÇeldiriciAnalizi, u"rprTestÇeldiriciAnalizi", u"MADDE VE ÇELDİRİCİ ANALİZİ",
         [](Report &r, Durum &k) { KaliteRaporuKur(r, k.veri); }},
        {RaporTürü::TestÖğrenciBelgesi, u"rprTestÖğrenciBelgesi", u"ÖĞRENCİ SONUÇ BELGELERİ",
         [](Report &r, Durum &k) { TestBelgesiKur(r, k.veri); }},
        {RaporTürü::KlasikÖğrenciBelgesi, u"rprKlasikÖğrenciBelgesi", u"ÖĞRENCİ SONUÇ BELGELERİ",
         [](Report &r, Durum &k) { KlasikBelgesiKur(r, k.veri); }},
        {RaporTürü::TestKazanımAnalizi, u"rprTestKazanımAnalizi", u"KAZANIM ANALİZİ",
         [](Report &r, Durum &k) { KazanımRaporuKur(r, k.veri); }},
        {RaporTürü::KlasikKazanımAnalizi, u"rprKlasikKazanımAnalizi", u"KAZANIM ANALİZİ",
         [](Report &r, Durum &k) { KazanımRaporuKur(r, k.veri); }},
    };
    // The table is searched linearly by type. An unknown type gives an empty document with no
    // pages.
    for (const Tür &t : türler)
        if (t.tür == tür) {
            Report r(QString::fromUtf16(t.ad), QString::fromUtf16(t.başlık));
            // durum lives on this frame and the callbacks hold it by reference, so the Report is
            // run here, before durum goes out of scope.
            Durum durum{v};
            t.kur(r, durum);
            return r.run();
        }
    return ReportDocument();
}

RaporVerisi RaporVerisiHazırla(std::shared_ptr<const Sınav> sınav,
                               std::shared_ptr<const SınavSonucu> sonuç, const QString &grup,
                               bool sıraGöster)
{
    RaporVerisi v;
    v.sınav = std::move(sınav);
    v.sonuç = std::move(sonuç);
    v.grup = grup;
    v.sıraGöster = sıraGöster;
    // Without an exam or a result, only the pointers, grup and sıraGöster are set, and every text
    // stays empty.
    if (!v.sınav || !v.sonuç)
        return v;
    const Sınav &s = *v.sınav;
    const SınavSonucu &r = *v.sonuç;
    const SınavBilgisi &b = s.başlık;
    v.okul = b.okul;
    v.öğretimYılı = b.öğretimYılı;
    v.dönem = b.dönem;
    v.sınavAdı = b.sınavAdı;
    v.sınıf = b.sınıf;
    v.ders = b.ders;
    v.öğretmen = b.öğretmen;
    v.istatistik = İstatistikTablosu(r.istatistik);
    v.label13 = r.istatistik.çarpıklık;
    v.label16 = r.istatistik.zorluk;
    v.açıklama = r.açıklama;
    v.başarıSınırı = s.başarıSınırı;
    // Test and classic exams fill different fields. Tests get the skewness caption, the
    // item-analysis legends and the analysis for grup, which maddeAnaliz and testKonu read.
    // Classic exams get the label7 and label8 captions and the reliability line. The chart sizes
    // below match Image1 in each analysis layout.
    const bool test = s.tür == SınavTürü::Test;
    if (test) {
        v.label12 = TestÇarpıklıkEtiketi();
        v.lejantBaşlığı1 = Madde::GüçlükLejantBaşlığı();
        v.lejantBaşlığı2 = Madde::AyırtLejantBaşlığı();
        v.lejant1 = Madde::GüçlükLejantı();
        v.lejant2 = Madde::AyırtLejantı();
        v.analiz = r.grup(grup);
    } else {
        v.label7 = QStringLiteral("Çarpıklık Değeri :");
        v.label8 = QStringLiteral("Zorluk Derecesi :");
        v.alfaBaşlığı = AlfaEtiketi();
        v.alfa = GüvenirlikMetni(r.güvenirlik);
    }
    // The chart as the window draws it, in the exam's style.
    v.grafik = GrafikResmi(r.dağılım, s.grafik, test ? QSize(1800, 900) : QSize(1800, 882));
    return v;
}

void SınavBilgileriniYaz(Report &rep, const RaporVerisi &v)
{
    // Fills the exam details, signature and date by control name for the layouts that use these
    // names. A name the layout lacks is skipped.
    const std::pair<const char *, QString> değerler[] = {
        {"Okul", v.okul},   {"Yıl", v.öğretimYılı}, {"Dönem", v.dönem},
        {"Sınıf", v.sınıf}, {"Ders", v.ders},       {"Sınav", v.sınavAdı},
        {"Label25", İmzaBloğu(v.öğretmen, v.ders)}, {"LBLTarih", RaporTarihi()}};
    for (const auto &[ad, değer] : değerler)
        if (ReportControl *c = rep.control(QString::fromUtf8(ad)))
            c->text = değer;
}

QString RaporTarihi()
{
    // The date is formatted at each call, so a report shows the day it was run.
    return NumberText::date(QDate::currentDate());
}
