// "Madde ve Çeldirici Analizi": the group's reliability block, every question with its flags,
// and for each flagged question its options in the whole group and the 27 % groups with the
// distractor plot. Records differ in shape, so each one swaps in its own detail controls.
#include "reports/QualityReport.h"

#include "core/NumberText.h"
#include "item/ItemQuality.h"

#include <QDate>
#include <QFontMetricsF>
#include <algorithm>

namespace {
using Kind = ReportControl::Kind;
const QString crlf = QStringLiteral("\r\n");
constexpr int sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int orta = Qt::AlignHCenter | Qt::AlignVCenter;
// A4 width in twips less two 720-twip margins: 11906 − 1440 = 10466, the width every full-page box
// takes.
constexpr int sayfaGenişliği = 11906 - 2 * 720;
constexpr int satırYüksekliği = 260;

QFont yazı(double pt, bool bold = false)
{
    return reportFont(pt, bold);
}

ReportControl kutu(const QString &name, Kind kind, int x, int y, int w, int h, const QString &text,
                   const QFont &font, int align, bool border)
{
    return reportControl(name, kind, QRect(x, y, w, h), text, font, align, border);
}

// A row of bordered cells across the given widths.
QList<ReportControl> satır(const QString &önek, const QList<int> &genişlikler, const QStringList &metinler,
                           bool kalın, int yükseklik = satırYüksekliği, int y = 0)
{
    QList<ReportControl> out;
    int x = 0;
    for (int i = 0; i < genişlikler.size(); ++i) {
        // Only the body rows of the question table (prefix "Madde", not bold) get a left-aligned,
        // word-wrapped last column for the warnings; every other cell is centred.
        const bool solaYaslı = önek == QStringLiteral("Madde") && i == genişlikler.size() - 1 && !kalın;
        // Names are the prefix plus the column index, such as Madde5, so the same names repeat in
        // every row built from one prefix.
        out << kutu(QStringLiteral("%1%2").arg(önek).arg(i), Kind::Field, x, y, genişlikler[i],
                    yükseklik, metinler.value(i), yazı(8, kalın),
                    solaYaslı ? int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap) : orta, true);
        x += genişlikler[i];
    }
    return out;
}

// How many lines a text takes in a box `genişlik` twips wide: measured at 1440 dots per inch,
// so the font's advances come in twips.
int satırSayısı(const QString &metin, const QFont &font, int genişlik)
{
    // 1440 / 0.0254 dots per metre is 1440 dots per inch, so one font pixel is one twip; the image
    // is built on the first call and shared by later ones.
    static const QImage ölçek = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(qRound(1440 / 0.0254));
        img.setDotsPerMeterY(qRound(1440 / 0.0254));
        return img;
    }();
    const QFontMetricsF fm(font, &ölçek);
    int satırlar = 0;
    // Each CRLF-separated part starts a new line. Words are laid greedily: a word that would pass
    // the width wraps unless it is first on its line, so an overlong word still counts as one
    // line. Empty text counts as 1.
    for (const QString &parça : metin.split(crlf)) {
        double x = 0;
        int bu = 1;
        for (const QString &sözcük : parça.split(QLatin1Char(' '))) {
            // The space is added after every word, the last included, so a line that would just
            // fit may count as wrapped.
            const double w = fm.horizontalAdvance(sözcük + QLatin1Char(' '));
            if (x > 0 && x + w > genişlik) {
                ++bu;
                x = 0;
            }
            x += w;
        }
        satırlar += bu;
    }
    return satırlar;
}

// The question columns add up to 10466, the full page width; the option columns add up to 7600,
// the width the distractor plot gets.
const QList<int> maddeSütunları{800, 1000, 800, 800, 1500, 5566};
const QList<int> seçenekSütunları{1300, 1300, 1000, 1500, 1500, 1000};

// One printed record: its controls and height.
struct Kayıt {
    QList<ReportControl> kontroller;
    int yükseklik = satırYüksekliği;
};

QList<Kayıt> kayıtlarıKur(const RaporVerisi &v)
{
    QList<Kayıt> out;
    const Madde::KaliteSonucu *k = v.analiz ? &v.analiz->kalite : nullptr;
    // Without an analysis the report prints one notice record rather than an empty body.
    if (!k) {
        out << Kayıt{{kutu(QStringLiteral("Bilgi"), Kind::Label, 0, 0, sayfaGenişliği, 400,
                           QStringLiteral("Madde analizi penceresinde bir grup seçiniz."), yazı(9), sol,
                           false)},
                     400};
        return out;
    }
    const Madde::TestGüvenirliği &t = k->test;
    const QString blok =
        QStringLiteral("Grup (kitapçık türü): %1      Öğrenci sayısı: %2      Anahtarı olan soru: %3")
            .arg(k->grup == TümKitapçıklarAdı() ? QStringLiteral("Tüm Kitapçıklar (A kitapçığının sırasıyla)")
                                                 : k->grup)
            .arg(t.n)
            .arg(t.k) +
        crlf +
        QStringLiteral("Ortalama doğru sayısı: %1      Standart sapma: %2")
            .arg(Madde::Değer(t.ortalama), Madde::Değer(t.sapma)) +
        crlf +
        QStringLiteral("KR-20: %1      KR-21: %2      Ölçmenin standart hatası: %3")
            .arg(Madde::Değer(t.kr20), Madde::Değer(t.kr21), Madde::SEMMetni(t)) +
        crlf + t.yorum;
    // A 1100-tall box in a 1250-tall record leaves 150 twips above the question table's header.
    out << Kayıt{{kutu(QStringLiteral("TestBloğu"), Kind::Label, 0, 0, sayfaGenişliği, 1100, blok,
                       yazı(9), Qt::AlignLeft | Qt::AlignTop, true)},
                 1250};
    out << Kayıt{satır(QStringLiteral("MaddeBaşlık"), maddeSütunları,
                       {QStringLiteral("SORU"), QStringLiteral("ANAHTAR"), QStringLiteral("p"),
                        QStringLiteral("r"), QStringLiteral("KR-20 (ÇIKARILIRSA)"),
                        QStringLiteral("UYARILAR")},
                       true, 420),
                 420};
    for (const Madde::MaddeKalitesi &m : k->maddeler) {
        const QString uyarılar = Madde::UyarıMetni(m);
        // A row grows with its warnings rather than squeezing them.
        const int yükseklik =
            std::max(satırYüksekliği,
                     satırSayısı(uyarılar, yazı(8), maddeSütunları.last() - 120) * 200 + 60);
        out << Kayıt{satır(QStringLiteral("Madde"), maddeSütunları,
                           {QString::number(m.soru), m.anahtarlı ? m.anahtar : QStringLiteral("—"),
                            Madde::Değer(m.p), Madde::Değer(m.r), Madde::Değer(m.kr20Çıkarılırsa),
                            uyarılar},
                           false, yükseklik),
                     yükseklik};
    }

    bool başlıkVar = false;
    for (const Madde::MaddeKalitesi &m : k->maddeler) {
        if (m.bayraklar.isEmpty())
            continue;
        // One record per flagged question, so its reasons, options and plot stay on one page;
        // the section's heading travels with the first.
        Kayıt blok;
        if (!başlıkVar) {
            blok.kontroller << kutu(QStringLiteral("ÇeldiriciBaşlık"), Kind::Label, 0, 200,
                                    sayfaGenişliği, 350,
                                    QStringLiteral("UYARI ALAN SORULARIN SEÇENEKLERİ"), yazı(10, true),
                                    sol, false);
            başlıkVar = true;
        }
        // The 600-twip margin applies only to the record that carries the section heading. It
        // pushes that question below the heading, which stays at y 200 because the shift below
        // skips it.
        const int başlıkPayı = blok.kontroller.isEmpty() ? 0 : 600;
        blok.kontroller << kutu(QStringLiteral("SoruBaşlığı"), Kind::Label, 0, 100, sayfaGenişliği, 260,
                                QStringLiteral("Soru %1 (anahtar %2)").arg(m.soru).arg(m.anahtar),
                                yazı(9, true), sol, false);
        QString neden;
        for (int i = 0; i < m.bayraklar.size(); ++i)
            neden += (i ? crlf : QString()) + QStringLiteral("• ") + Madde::BayrakAdı(m.bayraklar[i]) +
                     QStringLiteral(": ") + m.nedenler.value(i);
        // Measured the same way as the warnings, at 8.5 pt and 215 twips a line: two reasons of
        // one line each give 2 × 215 + 60 = 490.
        const int nedenYüksekliği = satırSayısı(neden, yazı(8.5), sayfaGenişliği - 120) * 215 + 60;
        blok.kontroller << kutu(QStringLiteral("SoruNedenleri"), Kind::Label, 0, 380, sayfaGenişliği,
                                nedenYüksekliği, neden, yazı(8.5), Qt::AlignLeft | Qt::AlignTop, false);
        // The options table starts 80 twips below the reasons, whatever their height.
        int y = 380 + nedenYüksekliği + 80;
        blok.kontroller << satır(QStringLiteral("SeçenekBaşlık"), seçenekSütunları,
                                 {QStringLiteral("SEÇENEK"), QStringLiteral("GRUP ÖS"), QStringLiteral("%"),
                                  QStringLiteral("ÜST %27 ÖS"), QStringLiteral("ALT %27 ÖS"),
                                  QStringLiteral("r")},
                                 true, satırYüksekliği, y);
        y += satırYüksekliği;
        for (int o = 0; o < Madde::seçenekSayısı; ++o) {
            // Options not marked in kullanılanSeçenek get no row for any question.
            if (!k->kullanılanSeçenek[size_t(o)])
                continue;
            QString ad = Madde::SeçenekAdı(o);
            const bool anahtar = ad == m.anahtar;
            // Options apart across the booklets have no count of the whole class.
            if (m.seçeneklerAyrı && !anahtar && o != Madde::boşSeçenek)
                continue;
            if (anahtar)
                ad += QStringLiteral(" (anahtar)");
            // With no students the share is a dash rather than a division by zero; 12 of 40
            // students gives 30 for NumberText::whole to format after "%".
            const QString oran = t.n ? QStringLiteral("%") + NumberText::whole(100.0 * m.adet[size_t(o)] / t.n)
                                     : QStringLiteral("—");
            blok.kontroller << satır(QStringLiteral("Seçenek"), seçenekSütunları,
                                     {ad, QString::number(m.adet[size_t(o)]), oran,
                                      Madde::SeçenekAdetMetni(m.üstAdet[size_t(o)]),
                                      Madde::SeçenekAdetMetni(m.altAdet[size_t(o)]),
                                      Madde::Değer(m.seçenekR[size_t(o)])},
                                     anahtar, satırYüksekliği, y);
            y += satırYüksekliği;
        }
        // The plot shows a wrong key at a glance; the other flags read from the table. Only
        // for those questions, so a report of a hundred flagged questions stays small and quick.
        int grafikYüksekliği = 0;
        if (m.bayraklar.contains(Madde::Bayrak::YanlisAnahtar)) {
            grafikYüksekliği = 2128;
            // The box is as wide as the options table; the 760 × 213 image is drawn into a 7600 ×
            // 2128 box, about ten twips a pixel both ways.
            ReportControl grafik = kutu(QStringLiteral("ÇeldiriciGrafiği"), Kind::Image, 0, y + 120,
                                        7600, grafikYüksekliği, QString(), yazı(8), orta, false);
            grafik.picture = Madde::ÇeldiriciGrafiği(m, k->kullanılanSeçenek, QSize(760, 213))
                                 .convertToFormat(QImage::Format_RGB32);
            blok.kontroller << grafik;
        }
        // The height is the table's end, a 120 gap, the plot, 150 below, and the heading margin.
        // With no plot and no heading, a table ending at y 1500 gives 1770.
        blok.yükseklik = y + 120 + grafikYüksekliği + 150 + başlıkPayı;
        // Every control except the section heading moves down by başlıkPayı, so on the first
        // flagged record the question's title, reasons and table start below the heading.
        for (ReportControl &c : blok.kontroller)
            if (c.name != QStringLiteral("ÇeldiriciBaşlık"))
                c.twips.translate(0, başlıkPayı);
        out << blok;
    }
    return out;
}
} // namespace

void KaliteRaporuKur(Report &r, const RaporVerisi &veri)
{
    addExamPageHeader(r, QStringLiteral("MADDE VE ÇELDİRİCİ ANALİZİ"));

    auto &f = r.pageFooter;
    f.height = 300;
    // The date label starts with no text; nothing in this function fills it.
    f.controls << kutu(QStringLiteral("LBLTarih"), Kind::Label, 0, 0, 3000, 250, QString(), yazı(7),
                       sol, false);

    // Both events keep a reference to veri, which must therefore outlive every run of r.
    r.ReportStart = [&veri](Report &rep) { SınavBilgileriniYaz(rep, veri); };
    // kayıtlarıKur runs again at each run's DataInitialize, so the records show the analysis as it
    // stands when the report runs.
    kayıtlarıÇalıştır<Kayıt>(r, [&veri] { return kayıtlarıKur(veri); });
}
