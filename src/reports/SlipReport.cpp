// "Öğrenci Sonuç Belgeleri": a slip per student that the teacher cuts and hands out. Every
// slip is one record of its own shape (its controls are built when it is fetched), exactly
// half the page body high when it fits there, so two share a page and the second carries the
// cut line on its top edge; a taller slip takes a whole page.
#include "reports/SlipReport.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"
#include "reports/ReportPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <map>
#include <memory>

namespace {
using Kind = ReportControl::Kind;
constexpr int sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kenar = 720;                              // every margin
constexpr int genişlik = 11906 - 2 * kenar;             // the page body's width
constexpr int gövde = 16838 - 2 * kenar;                // the page body's height
constexpr int üstBoşluk = 200;                          // above a slip's title: room for the cut
constexpr int satırY = 220;                             // a question row
constexpr int sütunSayısı = 4;                          // question columns side by side
constexpr int blokGenişliği = genişlik / sütunSayısı;
// Where the test slip's question rows start, and the space under them, so that 22 rows
// (88 questions) fill half a page exactly.
constexpr int testTabloÜst = 2699;
constexpr int altBoşluk = 160;

QFont yazı(double pt, bool bold = false)
{
    return reportFont(pt, bold);
}

ReportControl kutu(const QString &ad, Kind kind, int x, int y, int w, int h, const QString &metin,
                   const QFont &font, int hiza = sol, bool çerçeve = false)
{
    return reportControl(ad, kind, QRect(x, y, w, h), metin, font, hiza, çerçeve);
}

// A plain colour that fills a cell of that shape (a picture keeps its aspect ratio when it is
// drawn). Copies share one image, so a PDF holds each colour once.
QImage renkResmi(const QColor &renk, int w, int h)
{
    static std::map<std::tuple<QRgb, int, int>, QImage> önbellek;
    const auto anahtar = std::make_tuple(renk.rgb(), w, h);
    auto it = önbellek.find(anahtar);
    if (it == önbellek.end()) {
        QImage img(std::max(1, w / 10), std::max(1, h / 10), QImage::Format_RGB32);
        img.fill(renk);
        it = önbellek.emplace(anahtar, img).first;
    }
    return it->second;
}

// The dashed line the slips are cut along.
QImage kesmeÇizgisi()
{
    static const QImage img = [] {
        QImage i(genişlik / 6, 6, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(0, 3), QPointF(i.width(), 3));
        return i;
    }();
    return img;
}

struct Fiş {
    QList<ReportControl> kontroller;
    int yükseklik = 0;
};

void ekle(Fiş &b, ReportControl c)
{
    b.kontroller.append(std::move(c));
}

// The title, the exam header block and the student line shared by both slips. Returns the
// top of what follows.
int başlıkKur(Fiş &b, const RaporVerisi &v, const QString &başlık, const QStringList &öğrenci)
{
    ekle(b, kutu(QStringLiteral("Başlık"), Kind::Label, 0, üstBoşluk, genişlik, 330, başlık,
                 yazı(11, true), orta));
    ekle(b, kutu(QStringLiteral("SınavÇerçevesi"), Kind::Shape, 0, 580, genişlik, 560, QString(),
                 yazı(8)));
    const QFont k = yazı(8, true), n = yazı(8);
    struct Yer {
        const char *ad, *başlık;
        QString değer;
        int x, y, w, dw;
    };
    const Yer yerler[] = {{"Okul", "Okul:", v.okul, 60, 610, 900, 4300},
                          {"Yıl", "Öğretim Yılı:", v.öğretimYılı, 5300, 610, 1200, 1300},
                          {"Dönem", "Dönem:", v.dönem, 7850, 610, 800, 1550},
                          {"Sınav", "Sınav:", v.sınavAdı, 60, 860, 900, 2400},
                          {"Ders", "Ders:", v.ders, 3400, 860, 650, 2200},
                          {"Öğretmen", "Öğretmen:", v.öğretmen, 6300, 860, 1000, 3100}};
    for (const Yer &y : yerler) {
        const QString ad = QString::fromUtf8(y.ad);
        ekle(b, kutu(QStringLiteral("Label") + ad, Kind::Label, y.x, y.y, y.w, 250,
                     QString::fromUtf8(y.başlık), k));
        ekle(b, kutu(ad, Kind::Field, y.x + y.w, y.y, y.dw, 250, y.değer, n));
    }
    // Number, name, class and (test) booklet: caption and value pairs across the line.
    static const char *adlar[] = {"ÖğrNo", "AdSoyad", "ÖğrSınıf", "Kitapçık"};
    static const char *başlıklar[] = {"Öğrenci No:", "Adı Soyadı:", "Sınıfı:", "Kitapçık:"};
    const int xler[] = {0, 2100, 6850, 8600}, bler[] = {1150, 1100, 700, 900},
              dler[] = {950, 3550, 1000, 966};
    for (int i = 0; i < öğrenci.size() && i < 4; ++i) {
        ekle(b, kutu(QStringLiteral("Label") + QString::fromUtf8(adlar[i]), Kind::Label, xler[i],
                     1220, bler[i], 280, QString::fromUtf8(başlıklar[i]), yazı(9, true)));
        ekle(b, kutu(QString::fromUtf8(adlar[i]), Kind::Field, xler[i] + bler[i], 1220, dler[i],
                     280, öğrenci[i].trimmed(), yazı(9.5, true)));
    }
    return 1560;
}

// The results table: one header row of captions over one row of values, sharing the width.
int sonuçTablosu(Fiş &b, int y, const QList<std::pair<QString, QString>> &hücreler,
                 const QStringList &adlar)
{
    const int n = int(hücreler.size());
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const int w = i == n - 1 ? genişlik - x : genişlik / n;
        ekle(b, kutu(QStringLiteral("Label") + adlar[i], Kind::Label, x, y, w, 260,
                     hücreler[i].first, yazı(7, true), orta, true));
        ekle(b, kutu(adlar[i], Kind::Field, x, y + 260, w, 320, hücreler[i].second,
                     yazı(10, true), orta, true));
        x += w;
    }
    return y + 580;
}

QString yüzdeMetni(double pay, double payda)
{
    if (payda <= 0)
        return QStringLiteral("—");
    return QStringLiteral("%") + NumberText::whole(100.0 * pay / payda);
}

// The rows of a question table laid out in `sütunSayısı` columns, filled top to bottom.
int soruSatırı(int i, int satırlar) { return i % satırlar; }
int soruSütunu(int i, int satırlar) { return i / satırlar; }

int kazanımTablosu(Fiş &b, int y, const SınavSonucu &r, int satır, bool test,
                   const std::function<QString(int)> &soruNumarası);

// ---- The test slip ----------------------------------------------------------------------

// The class's share of right answers to a question, read as the topic analysis reads it: from
// the item table of the group whose key scored the student. The table leaves a 0 empty; on a
// slip 0 is an answer.
QString sınıfYüzdesi(const SınavSonucu &r, int anahtar, int soru)
{
    const std::optional<GrupAnalizi> &g = r.gruplar[size_t(anahtar)];
    if (!g || soru < 1 || soru > int(g->tablo.maddeler.size()))
        return QString();
    const KonuDoğrusu d = KonuDoğrusuAl(g->tablo, soru - 1);
    if (d.yüzde.isEmpty())
        return g->tablo.maddeler[size_t(soru - 1)].anahtar.isEmpty() ? QString() : QStringLiteral("%0");
    return QStringLiteral("%") + d.yüzde;
}

struct Durum {
    const RaporVerisi *v = nullptr;
    QList<int> satırlar;
    int sıra = 0;
    bool üstYarıDolu = false; // the last slip took a page's upper half
};

Fiş testBelgesi(Durum &d, int satır)
{
    const RaporVerisi &v = *d.v;
    const Sınav &s = *v.sınav;
    const Öğrenci &ö = s.öğrenciler[satır];
    const ÖğrenciSonucu &sonuç = v.sonuç->öğrenciler[size_t(satır)];
    Fiş b;
    int y = başlıkKur(b, v, QStringLiteral("TEST SINAVI ÖĞRENCİ SONUÇ BELGESİ"),
                      {ö.no, ö.ad, ö.sınıf, ö.grup});
    QList<std::pair<QString, QString>> hücreler{
        {QStringLiteral("DOĞRU"), QString::number(sonuç.doğru)},
        {QStringLiteral("YANLIŞ"), QString::number(sonuç.yanlış)},
        {QStringLiteral("BOŞ"), QString::number(sonuç.boş)},
        {QStringLiteral("PUAN"), PuanMetni(sonuç.puan)},
        {QStringLiteral("SONUÇ (GEÇME: %1)").arg(NumberText::plain(v.başarıSınırı)),
         Belge::SonuçMetni(sonuç.puan, v.başarıSınırı)},
        {QStringLiteral("SINIF ORTALAMASI"), v.istatistik[0][3]},
        {QStringLiteral("SINIF MEDYANI"), v.istatistik[1][3]}};
    QStringList adlar{QStringLiteral("Doğru"),    QStringLiteral("Yanlış"),
                      QStringLiteral("Boş"),      QStringLiteral("Puan"),
                      QStringLiteral("Sonuç"),    QStringLiteral("Ortalama"),
                      QStringLiteral("Medyan")};
    if (v.sıraGöster) {
        hücreler.append({QStringLiteral("SINIFTAKİ SIRASI"), Belge::SıraMetni(*v.sonuç, satır)});
        adlar.append(QStringLiteral("Sıra"));
    }
    y = sonuçTablosu(b, y, hücreler, adlar);

    ekle(b, kutu(QStringLiteral("SorularBaşlığı"), Kind::Label, 0, y + 80, genişlik, 230,
                 QStringLiteral("Sorular:  ✓ doğru   ✗ yanlış   – boş      Sınıf %: aynı kitapçıkta "
                                "soruyu doğru cevaplayanların oranı"),
                 yazı(7.5, true)));
    // Column widths inside one question column: number, key, answer, class share.
    const int w[4] = {480, 620, 900, blokGenişliği - 480 - 620 - 900};
    const int başlıkY = testTabloÜst - satırY;
    static const char *başlıklar[4] = {"Soru", "Anahtar", "Cevabı", "Sınıf %"};
    QList<int> sorular;
    for (int q = 1; q <= SoruSayısı(s); ++q)
        sorular.append(q);
    const int satırlar = Belge::TestSoruSatırları(int(sorular.size()));
    const int bloklar = satırlar ? (int(sorular.size()) + satırlar - 1) / satırlar : 0;
    for (int bl = 0; bl < bloklar; ++bl) {
        int x = bl * blokGenişliği;
        for (int i = 0; i < 4; ++i) {
            ekle(b, kutu(QStringLiteral("SoruBaşlık%1_%2").arg(bl).arg(i), Kind::Label, x, başlıkY,
                         w[i], satırY, QString::fromUtf8(başlıklar[i]), yazı(7, true), orta, true));
            x += w[i];
        }
    }
    const QFont n = yazı(8), k = yazı(8, true);
    for (int i = 0; i < sorular.size(); ++i) {
        const int q = sorular[i];
        const QString cevap = Cevap(ö, q);
        const QString doğru = AnahtarCevabı(s, sonuç.anahtar, q);
        const int x = soruSütunu(i, satırlar) * blokGenişliği;
        const int yy = testTabloÜst + soruSatırı(i, satırlar) * satırY;
        QString işaret;
        if (cevap.isEmpty())
            işaret = QStringLiteral("–");
        else if (cevap == doğru)
            işaret = cevap + QStringLiteral("  ✓");
        else
            işaret = cevap + QStringLiteral("  ✗");
        const QString no = QString::number(q);
        ekle(b, kutu(QStringLiteral("Soru") + no, Kind::Field, x, yy, w[0], satırY, no, n, orta, true));
        ekle(b, kutu(QStringLiteral("Anahtar") + no, Kind::Field, x + w[0], yy, w[1], satırY, doğru,
                     n, orta, true));
        ReportControl zemin = kutu(QStringLiteral("CevapZemini") + no, Kind::Image, x + w[0] + w[1],
                                   yy, w[2], satırY, QString(), n);
        zemin.picture = renkResmi(CevapRengi(CevapDurumuBul(cevap, doğru)), w[2], satırY);
        ekle(b, std::move(zemin));
        ekle(b, kutu(QStringLiteral("Cevap") + no, Kind::Field, x + w[0] + w[1], yy, w[2], satırY,
                     işaret, cevap.isEmpty() || cevap == doğru ? n : k, orta, true));
        ekle(b, kutu(QStringLiteral("SınıfYüzde") + no, Kind::Field, x + w[0] + w[1] + w[2], yy,
                     w[3], satırY, sınıfYüzdesi(*v.sonuç, sonuç.anahtar, q), n, orta, true));
    }
    b.yükseklik = Belge::TestBelgesiYüksekliği(int(sorular.size()));
    // The outcomes' questions as the student's own booklet numbers them.
    const int sonrası = kazanımTablosu(b, testTabloÜst + satırlar * satırY, *v.sonuç, satır, true,
                                       [&](int q) {
                                           return QString::number(
                                               HaritadakiYeri(s.harita, sonuç.anahtar, q));
                                       });
    if (sonrası > testTabloÜst + satırlar * satırY)
        b.yükseklik = sonrası + altBoşluk;
    return b;
}

// ---- The classic slip -------------------------------------------------------------------

// How tall a text box must be for `metin` in `font` at `w` twips wide, as the painter breaks it.
int metinYüksekliği(const QString &metin, const QFont &font, int w)
{
    ReportItem item;
    item.text = metin;
    item.font = font;
    item.twips = QRect(0, 0, w, 1000);
    const ReportTextLayout l = layoutReportText(item);
    const qreal satır = QFontMetricsF(l.font).lineSpacing();
    return std::max(satırY, int(std::ceil(std::max<qsizetype>(1, l.lines.size()) * satır)) + 60);
}

// The student's learning outcomes: one row each with its questions, what he got of it and
// whether he reached it. Nothing when the exam has no outcomes or the student is in none (a
// booklet the question map does not place). Returns the top of what follows.
int kazanımTablosu(Fiş &b, int y, const SınavSonucu &r, int satır, bool test,
                   const std::function<QString(int)> &soruNumarası)
{
    const bool var = std::any_of(r.kazanımlar.begin(), r.kazanımlar.end(), [&](const KazanımSonucu &k) {
        return size_t(satır) < k.alınan.size() && k.alınan[size_t(satır)];
    });
    if (!var)
        return y;
    y += 120;
    const QString eşik = NumberText::plain(r.kazanımEşiği);
    ekle(b, kutu(QStringLiteral("KazanımlarBaşlığı"), Kind::Label, 0, y, genişlik, 230,
                 test ? QStringLiteral("Kazanımlar: sorularının en az %%1'ini doğru cevaplayan "
                                       "kazanıma ulaşmış sayılır.")
                            .arg(eşik)
                      : QStringLiteral("Kazanımlar: sorularının puanının en az %%1'ini alan "
                                       "kazanıma ulaşmış sayılır.")
                            .arg(eşik),
                 yazı(7.5, true)));
    y += 250;
    const int kw[5] = {genişlik - 1300 - 1300 - 800 - 1100, 1300, 1300, 800, 1100};
    const char *kb[5] = {"Kazanım / Konu", "Sorular", test ? "Doğru / Soru" : "Aldığı / Olası",
                         "Oran", "Durum"};
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        ekle(b, kutu(QStringLiteral("KazanımBaşlık%1").arg(i), Kind::Label, x, y, kw[i], satırY,
                     QString::fromUtf8(kb[i]), yazı(7, true), orta, true));
        x += kw[i];
    }
    y += satırY;
    const QFont n = yazı(8);
    int sıra = 0;
    for (const KazanımSonucu &k : r.kazanımlar) {
        if (size_t(satır) >= k.alınan.size() || !k.alınan[size_t(satır)])
            continue;
        const double alınan = *k.alınan[size_t(satır)];
        QStringList sorular;
        for (int q : k.sorular)
            sorular << soruNumarası(q);
        const QString soruMetni = sorular.join(QStringLiteral(", "));
        const int h = std::max(metinYüksekliği(k.metin, n, kw[0]), metinYüksekliği(soruMetni, n, kw[1]));
        const QString no = QString::number(++sıra);
        const bool ulaştı = k.ulaştı[size_t(satır)];
        x = 0;
        const QString hücreler[5] = {
            k.metin, soruMetni,
            NumberText::plain(alınan) + QStringLiteral(" / ") + NumberText::plain(k.olası),
            yüzdeMetni(alınan, k.olası),
            ulaştı ? QStringLiteral("Ulaştı") : QStringLiteral("Ulaşmadı")};
        const char *adlar[5] = {"Kazanım", "KazanımSoruları", "KazanımPuanı", "KazanımOranı",
                                "KazanımDurumu"};
        for (int i = 0; i < 5; ++i) {
            ekle(b, kutu(QString::fromUtf8(adlar[i]) + no, Kind::Field, x, y, kw[i], h, hücreler[i],
                         i >= 3 ? yazı(8, true) : n, i == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : orta,
                         true));
            x += kw[i];
        }
        y += h;
    }
    return y;
}

Fiş klasikBelgesi(Durum &d, int satır)
{
    const RaporVerisi &v = *d.v;
    const Sınav &s = *v.sınav;
    const Öğrenci &ö = s.öğrenciler[satır];
    const ÖğrenciSonucu &sonuç = v.sonuç->öğrenciler[size_t(satır)];
    Fiş b;
    int y = başlıkKur(b, v, QStringLiteral("KLASİK SINAV ÖĞRENCİ SONUÇ BELGESİ"),
                      {ö.no, ö.ad, ö.sınıf});
    const int soruSayısı = SoruSayısı(s);
    double enFazla = 0;
    for (int q = 1; q <= soruSayısı; ++q)
        enFazla += PuanDeğeri(s, q);
    QList<std::pair<QString, QString>> hücreler{
        {QStringLiteral("TOPLAM PUAN"), PuanMetni(sonuç.puan)},
        {QStringLiteral("SORULARIN TOPLAMI"), NumberText::plain(enFazla)},
        {QStringLiteral("SONUÇ (GEÇME: %1)").arg(NumberText::plain(v.başarıSınırı)),
         Belge::SonuçMetni(sonuç.puan, v.başarıSınırı)},
        {QStringLiteral("SINIF ORTALAMASI"), v.istatistik[0][3]},
        {QStringLiteral("SINIF MEDYANI"), v.istatistik[1][3]}};
    QStringList adlar{QStringLiteral("Puan"), QStringLiteral("EnFazla"), QStringLiteral("Sonuç"),
                      QStringLiteral("Ortalama"), QStringLiteral("Medyan")};
    if (v.sıraGöster) {
        hücreler.append({QStringLiteral("SINIFTAKİ SIRASI"),
                         Belge::SıraMetni(*v.sonuç, satır)});
        adlar.append(QStringLiteral("Sıra"));
    }
    y = sonuçTablosu(b, y, hücreler, adlar);

    ekle(b, kutu(QStringLiteral("SorularBaşlığı"), Kind::Label, 0, y + 80, genişlik, 230,
                 QStringLiteral("Soruların puanları (aldığı puan / soru puanı):"), yazı(7.5, true)));
    y += 80 + 230 + 20;
    const int w[3] = {600, 1000, blokGenişliği - 1600};
    static const char *başlıklar[3] = {"Soru", "Puan Değeri", "Aldığı Puan"};
    const int satırlar = Belge::TestSoruSatırları(soruSayısı);
    const int bloklar = satırlar ? (soruSayısı + satırlar - 1) / satırlar : 0;
    for (int bl = 0; bl < bloklar; ++bl) {
        int x = bl * blokGenişliği;
        for (int i = 0; i < 3; ++i) {
            ekle(b, kutu(QStringLiteral("SoruBaşlık%1_%2").arg(bl).arg(i), Kind::Label, x, y, w[i],
                         satırY, QString::fromUtf8(başlıklar[i]), yazı(7, true), orta, true));
            x += w[i];
        }
    }
    y += satırY;
    const QFont n = yazı(8);
    for (int q = 1; q <= soruSayısı; ++q) {
        const QString no = QString::number(q);
        const QString puan = Cevap(ö, q);
        const int x = soruSütunu(q - 1, satırlar) * blokGenişliği;
        const int yy = y + soruSatırı(q - 1, satırlar) * satırY;
        ekle(b, kutu(QStringLiteral("Soru") + no, Kind::Field, x, yy, w[0], satırY, no, n, orta, true));
        ekle(b, kutu(QStringLiteral("Değer") + no, Kind::Field, x + w[0], yy, w[1], satırY,
                     s.puanDeğerleri.value(q - 1), n, orta, true));
        ekle(b, kutu(QStringLiteral("Aldığı") + no, Kind::Field, x + w[0] + w[1], yy, w[2], satırY,
                     puan.isEmpty() ? QStringLiteral("–") : puan, yazı(8, true), orta, true));
    }
    y += satırlar * satırY;
    y = kazanımTablosu(b, y, *v.sonuç, satır, false, [&](int q) { return QString::number(q); });
    b.yükseklik = y + altBoşluk;
    return b;
}

// A slip as the page takes it: half the body when it fits there, with the cut line on its top
// edge when it is the lower one; else the whole body, alone on its page.
void yerleştir(Report &rep, Fiş b, bool &üstYarıDolu)
{
    if (b.yükseklik <= Belge::YarımSayfa()) {
        if (üstYarıDolu) {
            // The line sits on the edge between the two halves.
            ReportControl çizgi = kutu(QStringLiteral("KesmeÇizgisi"), Kind::Image, 0, -60, genişlik,
                                       120, QString(), yazı(8));
            çizgi.picture = kesmeÇizgisi();
            b.kontroller.prepend(std::move(çizgi));
        }
        üstYarıDolu = !üstYarıDolu;
        b.yükseklik = Belge::YarımSayfa();
    } else {
        üstYarıDolu = false;
        b.yükseklik = gövde;
    }
    rep.detail.controls = std::move(b.kontroller);
    rep.detail.height = b.yükseklik;
}

void sayfaKur(Report &r)
{
    r.leftMargin = r.rightMargin = r.topMargin = r.bottomMargin = kenar;
    r.pageHeader.height = 0;
    r.pageFooter.height = 0;
}
} // namespace

namespace Belge {

int YarımSayfa() { return gövde / 2; }

int TestSoruSatırları(int soruSayısı)
{
    return soruSayısı <= 0 ? 0 : (soruSayısı + sütunSayısı - 1) / sütunSayısı;
}

int TestBelgesiYüksekliği(int soruSayısı)
{
    return testTabloÜst + TestSoruSatırları(soruSayısı) * satırY + altBoşluk;
}

QList<int> ÖğrenciSatırları(const SınavSonucu &r)
{
    QList<int> out;
    for (int i = 0; i < int(r.öğrenciler.size()); ++i)
        if (r.öğrenciler[size_t(i)].sayılır)
            out.append(i);
    return out;
}

QString SıraMetni(const SınavSonucu &r, int satır)
{
    const double puan = r.öğrenciler[size_t(satır)].puan;
    int önde = 0, n = 0;
    for (const ÖğrenciSonucu &ö : r.öğrenciler) {
        if (!ö.sayılır)
            continue;
        ++n;
        if (ö.puan > puan)
            ++önde;
    }
    return QStringLiteral("%1 / %2").arg(önde + 1).arg(n);
}

QString SonuçMetni(double puan, double başarıSınırı)
{
    return puan >= başarıSınırı ? QStringLiteral("BAŞARILI") : QStringLiteral("BAŞARISIZ");
}

} // namespace Belge

namespace {
void belgeleriKur(Report &r, const RaporVerisi &veri, Fiş (*belge)(Durum &, int))
{
    sayfaKur(r);
    auto d = std::make_shared<Durum>();
    r.ReportStart = [&veri, d](Report &) {
        d->v = &veri;
        d->satırlar = veri.sınav && veri.sonuç ? Belge::ÖğrenciSatırları(*veri.sonuç) : QList<int>();
        d->sıra = 0;
        d->üstYarıDolu = false;
    };
    r.FetchData = [d, belge](Report &rep) {
        if (d->sıra >= d->satırlar.size())
            return false;
        yerleştir(rep, belge(*d, d->satırlar[d->sıra++]), d->üstYarıDolu);
        return true;
    };
}
} // namespace

void TestBelgesiKur(Report &r, const RaporVerisi &veri)
{
    belgeleriKur(r, veri, testBelgesi);
}

void KlasikBelgesiKur(Report &r, const RaporVerisi &veri)
{
    belgeleriKur(r, veri, klasikBelgesi);
}
