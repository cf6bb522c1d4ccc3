// "Kazanım Analizi": every learning outcome of the exam with its questions, the class's share
// of it as a bar against the threshold, how many students reached it, and the outcomes to
// take up again first. Records differ in height, so each swaps in its own detail controls.
#include "reports/OutcomeReport.h"

#include "core/NumberText.h"
#include "reports/ReportPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {
using Kind = ReportControl::Kind;
const QString crlf = QStringLiteral("\r\n");
constexpr int sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int orta = Qt::AlignHCenter | Qt::AlignVCenter;
// 11906 less 720 on each side gives 10466 twips, the width every full-width box uses and exactly
// the sum of the six column widths.
constexpr int sayfaGenişliği = 11906 - 2 * 720;
constexpr int satırYüksekliği = 300;
// KOD, KAZANIM, SORULAR, BAŞARI, ULAŞAN and the bar.
const QList<int> sütunlar{1250, 3966, 1250, 950, 1050, 2000};

QFont yazı(double pt, bool bold = false)
{
    return reportFont(pt, bold);
}

ReportControl kutu(const QString &name, Kind kind, int x, int y, int w, int h, const QString &text,
                   const QFont &font, int align, bool border)
{
    return reportControl(name, kind, QRect(x, y, w, h), text, font, align, border);
}

// How tall a box `w` twips wide must be for the text, as the painter breaks it.
int yükseklik(const QString &metin, const QFont &font, int w, int enAz = satırYüksekliği)
{
    // The text is laid out as the painter would in a box w wide and 1000 tall; only the number of
    // lines it yields is used.
    ReportItem item;
    item.text = metin;
    item.font = font;
    item.twips = QRect(0, 0, w, 1000);
    const ReportTextLayout l = layoutReportText(item);
    const qreal satır = QFontMetricsF(l.font).lineSpacing();
    // Lines times line spacing, rounded up, plus 80 of padding, never under enAz; an empty text
    // still counts as one line. Example: 3 lines at a spacing of 12.5 give 38 + 80 = 118, raised
    // to the default 300.
    return std::max(enAz, int(std::ceil(std::max<qsizetype>(1, l.lines.size()) * satır)) + 80);
}

// The share as a bar over 0–100 %, green when it reaches the threshold, orange below it, with
// the threshold as a dashed line. Drawn at a tenth of the cell's twips, so it fills the cell.
QImage çubuk(const std::optional<double> &oran, double eşik, int w, int h)
{
    // One pixel per ten twips, at least 1 × 1: a 2000 × 300 cell gives a 200 × 30 image.
    QImage img(std::max(1, w / 10), std::max(1, h / 10), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The grey track is inset 4 pixels on each side and covers the middle half of the height.
    const QRectF alan(4, img.height() * 0.25, img.width() - 8, img.height() * 0.5);
    p.fillRect(alan, QColor(235, 235, 235));
    // With no rate, only the grey track and the threshold line are drawn.
    if (oran) {
        // The fill is clamped to 0–1 so it never leaves the track, but the colour uses the
        // unclamped rate. Example: 65 against a threshold of 70 fills 0.65 of the track in orange.
        const double pay = std::clamp(*oran / 100.0, 0.0, 1.0);
        p.fillRect(QRectF(alan.left(), alan.top(), alan.width() * pay, alan.height()),
                   *oran >= eşik ? QColor(90, 170, 90) : QColor(235, 140, 60));
    }
    const double x = alan.left() + alan.width() * std::clamp(eşik / 100.0, 0.0, 1.0);
    p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
    p.drawLine(QPointF(x, 1), QPointF(x, img.height() - 1));
    return img;
}

// One report record: the controls it swaps in and the height it takes on the page.
struct Kayıt {
    QList<ReportControl> kontroller;
    int yükseklik = satırYüksekliği;
};

QList<ReportControl> satır(const QString &önek, const QStringList &metinler, bool kalın, int h)
{
    QList<ReportControl> out;
    int x = 0;
    for (int i = 0; i < sütunlar.size(); ++i) {
        // Only a body row's outcome text is left-aligned; the header row and every other cell are
        // centred. Boxes are named by prefix and column index, as "Kazanım1".
        const bool metin = i == 1 && !kalın;
        out << kutu(QStringLiteral("%1%2").arg(önek).arg(i), Kind::Field, x, 0, sütunlar[i], h,
                    metinler.value(i), yazı(8, kalın), metin ? sol : orta, true);
        x += sütunlar[i];
    }
    return out;
}

// The outcome's text without the code the KOD column shows.
QString kodsuzMetin(const KazanımSonucu &k)
{
    QString t = k.metin.trimmed();
    // The code is cut only when the trimmed text starts with it; then spaces and the marks . : - –
    // are stripped. Example: "F.9.1.2.1. Fiziğin doğası" with the code "F.9.1.2.1" gives "Fiziğin
    // doğası".
    if (k.kod.isEmpty() || !t.startsWith(k.kod))
        return t;
    t.remove(0, k.kod.size());
    while (!t.isEmpty() && (t.front().isSpace() || QStringLiteral(".:-–").contains(t.front())))
        t.remove(0, 1);
    return t;
}

QString eşikMetni(double eşik)
{
    return NumberText::plain(eşik);
}

QList<Kayıt> kayıtlarıKur(const RaporVerisi &v)
{
    QList<Kayıt> out;
    // Without an exam or its result the report has no records at all.
    if (!v.sınav || !v.sonuç)
        return out;
    const SınavSonucu &r = *v.sonuç;
    const bool test = v.sınav->tür == SınavTürü::Test;
    const QString eşik = eşikMetni(r.kazanımEşiği);
    // With no outcomes the report is one explanatory label, worded for the exam's type.
    if (r.kazanımlar.empty()) {
        const QString neden =
            test ? QStringLiteral("Bu sınavda kazanım yok. Test sınavının kazanımları \"Soru "
                                  "Haritası\" penceresinde her sorunun yanına yazılır.")
                 : QStringLiteral("Bu sınavda kazanım yok. Kazanımlar soruların puan değerlerinin "
                                  "yanına yazılır.");
        out << Kayıt{{kutu(QStringLiteral("Bilgi"), Kind::Label, 0, 0, sayfaGenişliği, 500, neden,
                           yazı(9), sol, false)},
                     500};
        return out;
    }
    // The summary takes the student count from the first outcome alone.
    const int öğrenci = r.kazanımlar.front().öğrenciSayısı;
    const QString kural =
        test ? QStringLiteral("Bir öğrenci, bir kazanımın sorularının en az %%1'ini doğru "
                              "cevapladığında o kazanıma ulaşmış sayılır.")
                   .arg(eşik)
             : QStringLiteral("Bir öğrenci, bir kazanımın sorularından alınabilecek puanın en az "
                              "%%1'ini aldığında o kazanıma ulaşmış sayılır.")
                   .arg(eşik);
    const QString blok =
        QStringLiteral("Öğrenci sayısı: %1      Kazanım sayısı: %2      Ulaşma eşiği: %%3")
            .arg(öğrenci)
            .arg(r.kazanımlar.size())
            .arg(eşik) +
        crlf + kural + crlf +
        (test ? QStringLiteral("Başarı: kazanımın sorularına verilen doğru cevapların oranı. ")
              : QStringLiteral("Başarı: kazanımın sorularından alınan puanın alınabilecek puana "
                               "oranı. ")) +
        QStringLiteral("Çubuk bu oranı, kesikli çizgi eşiği gösterir.");
    // Measured 80 twips narrower than the label that shows it and then given 40 more, so the
    // painted lines fit; the frame adds 120 and the record 270, leaving a gap below the frame.
    const int blokYüksekliği = yükseklik(blok, yazı(9), sayfaGenişliği - 200, 500) + 40;
    // A frame with the text inset, so the lines do not touch it.
    out << Kayıt{{kutu(QStringLiteral("ÖzetÇerçevesi"), Kind::Shape, 0, 0, sayfaGenişliği,
                       blokYüksekliği + 120, QString(), yazı(9), sol, false),
                  kutu(QStringLiteral("ÖzetBloğu"), Kind::Label, 60, 60, sayfaGenişliği - 120,
                       blokYüksekliği, blok, yazı(9), Qt::AlignLeft | Qt::AlignTop, false)},
                 blokYüksekliği + 270};
    out << Kayıt{satır(QStringLiteral("KazanımBaşlık"),
                       {QStringLiteral("KOD"), QStringLiteral("KAZANIM"),
                        test ? QStringLiteral("SORULAR (A KİTAPÇIĞI)") : QStringLiteral("SORULAR"),
                        QStringLiteral("BAŞARI"), QStringLiteral("ULAŞAN"),
                        QStringLiteral("BAŞARI / EŞİK (%%1)").arg(eşik)},
                       true, 480),
                 480};
    for (size_t i = 0; i < r.kazanımlar.size(); ++i) {
        const KazanımSonucu &k = r.kazanımlar[i];
        QStringList sorular;
        for (int q : k.sorular)
            sorular << QString::number(q);
        const QString metin = kodsuzMetin(k);
        const QString soruMetni = sorular.join(QStringLiteral(", "));
        // The row is as tall as the taller of its wrapped outcome text and question list, each
        // measured 120 narrower than its column, and never under one line.
        const int h = std::max({satırYüksekliği, yükseklik(metin, yazı(8), sütunlar[1] - 120),
                                yükseklik(soruMetni, yazı(8), sütunlar[2] - 120)});
        Kayıt kayıt{satır(QStringLiteral("Kazanım"),
                          {k.kod.isEmpty() ? QStringLiteral("—") : k.kod, metin, soruMetni,
                           KazanımOranıMetni(k.başarıOranı),
                           QStringLiteral("%1 / %2").arg(k.ulaşan).arg(k.öğrenciSayısı), QString()},
                          false, h),
                    h};
        // The row's last cell, left empty, becomes the bar image, sized from that cell's width and
        // the row's height.
        ReportControl &bar = kayıt.kontroller.last();
        bar.kind = Kind::Image;
        bar.picture = çubuk(k.başarıOranı, r.kazanımEşiği, bar.twips.width(), h);
        out << kayıt;
    }

    // The outcomes to take up again first, the weakest first.
    Kayıt öncelik;
    öncelik.kontroller << kutu(QStringLiteral("ÖncelikBaşlığı"), Kind::Label, 0, 250, sayfaGenişliği,
                               330, QStringLiteral("ÖNCELİKLE TEKRAR EDİLMESİ GEREKEN KAZANIMLAR"),
                               yazı(10, true), sol, false);
    // The lines start below the title, which spans 250 to 580.
    int y = 650;
    const QList<int> sıra = ÖncelikliKazanımlar(r);
    if (sıra.isEmpty()) {
        const QString metin = QStringLiteral("Sınıf her kazanımda eşiğe (%%1) ulaştı; öncelikle "
                                             "tekrar edilmesi gereken kazanım yok.")
                                  .arg(eşik);
        öncelik.kontroller << kutu(QStringLiteral("Öncelik0"), Kind::Label, 0, y, sayfaGenişliği,
                                   satırYüksekliği, metin, yazı(9), sol, false);
        y += satırYüksekliği;
    }
    for (int i = 0; i < sıra.size(); ++i) {
        const KazanımSonucu &k = r.kazanımlar[size_t(sıra[i])];
        const QString metin = QStringLiteral("%1. %2 — başarı %3, ulaşan %4 / %5 öğrenci")
                                  .arg(i + 1)
                                  .arg(KazanımAdı(k), KazanımOranıMetni(k.başarıOranı))
                                  .arg(k.ulaşan)
                                  .arg(k.öğrenciSayısı);
        const int h = yükseklik(metin, yazı(9), sayfaGenişliği - 120, 280);
        öncelik.kontroller << kutu(QStringLiteral("Öncelik%1").arg(i), Kind::Label, 0, y,
                                   sayfaGenişliği, h, metin, yazı(9), sol, false);
        y += h;
    }
    // The record ends 100 below the last line, whether that is the no-priority sentence or the
    // last listed outcome.
    öncelik.yükseklik = y + 100;
    out << öncelik;
    return out;
}
} // namespace

// Outcomes without a rate are never listed, so the comparison below always has values. stable_sort
// keeps equal rates in table order. Example: rates 80, 50, 60 with a threshold of 70 give [1, 2].
QList<int> ÖncelikliKazanımlar(const SınavSonucu &r)
{
    QList<int> out;
    for (size_t i = 0; i < r.kazanımlar.size(); ++i) {
        const std::optional<double> &o = r.kazanımlar[i].başarıOranı;
        if (o && *o < r.kazanımEşiği)
            out << int(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return *r.kazanımlar[size_t(a)].başarıOranı < *r.kazanımlar[size_t(b)].başarıOranı;
    });
    return out;
}

QString KazanımOranıMetni(const std::optional<double> &oran)
{
    // The rate is rounded half away from zero to one decimal, so 66.66 shows as 66.7 after the
    // sign; no rate shows a dash.
    return oran ? QStringLiteral("%") + NumberText::plain(NumberText::roundHalfAway(*oran, 1))
                : QStringLiteral("—");
}

QString KazanımAdı(const KazanımSonucu &k)
{
    // The full text as typed, its code included, unlike the table's column.
    return k.metin;
}

void KazanımRaporuKur(Report &r, const RaporVerisi &veri)
{
    addExamPageHeader(r, QStringLiteral("KAZANIM ANALİZİ"));

    auto &f = r.pageFooter;
    f.height = 900;
    f.controls << kutu(QStringLiteral("Label25"), Kind::Label, 6600, 0, 3866, 800, QString(),
                       yazı(8), Qt::AlignHCenter | Qt::AlignTop, false)
               << kutu(QStringLiteral("LBLTarih"), Kind::Label, 0, 500, 3000, 250, QString(),
                       yazı(7), sol, false);

    // Both lambdas capture veri by reference, so veri must outlive every run of the report.
    r.ReportStart = [&veri](Report &rep) { SınavBilgileriniYaz(rep, veri); };
    kayıtlarıÇalıştır<Kayıt>(r, [&veri] { return kayıtlarıKur(veri); });
}
