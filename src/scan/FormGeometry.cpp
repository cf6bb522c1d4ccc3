#include "scan/FormGeometry.h"

#include <algorithm>

namespace Form {

namespace {

// Everything printed stays inside these margins (a printer cannot print to the edge).
constexpr double kSol = 16.0, kSağ = 194.0;

// The corner marks: 6 mm squares centred 12 mm from the edges.
constexpr double kİşaretKenarı = 6.0, kİşaretUzaklığı = 12.0;

// Bubbles: 3.5 mm across; 5 mm apart in a row, 4.4 mm between rows with a little more after
// every fifth row, so the eye keeps its place down a long column.
constexpr double kYarıçap = 1.75;
constexpr double kYatayAralık = 5.0;
constexpr double kDikeyAralık = 4.4;
constexpr double kBeşliAralık = 1.6;

// The header band.
constexpr double kÜst = 17.0;
constexpr double kKodKenarı = 26.0;
constexpr double kRakamEtiketi = 5.0; // width of the 0–9 labels left of the number's columns
constexpr double kİlkRakamY = 31.5;

// The answer block.
constexpr double kCevapÜst = 77.0;
constexpr double kİlkSatırY = 84.5;
constexpr double kSütunGenişliği = (kSağ - kSol) / 5;
constexpr double kNumaraGenişliği = 6.5; // question number left of bubble A
constexpr double kİlkSeçenek = 9.5;      // bubble A's centre from the column's left edge
constexpr int kEnFazlaSatır = 40;        // 5 columns of 40: the 200 questions of one page
constexpr int kRahatSatır = 25;          // shorter columns while the page has room

double satırY(int satır)
{
    return kİlkSatırY + satır * kDikeyAralık + (satır / 5) * kBeşliAralık;
}

} // namespace

QString Baloncuk::seçenekAdı() const
{
    if (tür == Tür::Numara)
        return QString::number(seçenek);
    return QString(QChar(u'A' + seçenek));
}

std::optional<Geometri> FormGeometrisi(int soruSayısı, int haneSayısı)
{
    if (soruSayısı < 1 || soruSayısı > kEnFazlaSoru || haneSayısı < 1 ||
        haneSayısı > kEnFazlaHane)
        return std::nullopt;
    Geometri g;
    g.soruSayısı = soruSayısı;
    g.haneSayısı = haneSayısı;

    const double m = kİşaretUzaklığı, k = kİşaretKenarı;
    const QPointF merkezler[4] = {{m, m},
                                  {kSayfaGenişliği - m, m},
                                  {kSayfaGenişliği - m, kSayfaYüksekliği - m},
                                  {m, kSayfaYüksekliği - m}};
    for (int i = 0; i < 4; ++i)
        g.köşeler[size_t(i)] = QRectF(merkezler[i] - QPointF(k / 2, k / 2), QSizeF(k, k));
    g.yönÇubuğu = QRectF(20, 10, 24, 4);
    // A little in from the corner: 3 mm of white round the top-left mark.
    g.kodAlanı = QRectF(kSol + 1, kÜst + 1.5, kKodKenarı, kKodKenarı);

    // The number's block stands at the right of the header, as wide as its digits, well
    // clear of the top-right mark.
    const double numaraSağ = kSağ - 4;
    const double numaraSol = numaraSağ - kRakamEtiketi - haneSayısı * kYatayAralık;
    g.numaraAlanı = QRectF(numaraSol, kÜst, numaraSağ - numaraSol, 57);
    const double metinSağ = numaraSol - 3;
    g.başlıkAlanı = QRectF(kSol + kKodKenarı + 3, kÜst, metinSağ - (kSol + kKodKenarı + 3), 27);
    g.kimlikAlanı = QRectF(kSol, 46, metinSağ - kSol, 10);
    g.kitapçıkAlanı = QRectF(kSol, 58, kKodKenarı, 16);
    g.açıklamaAlanı = QRectF(g.başlıkAlanı.left(), 58, g.başlıkAlanı.width(), 16);
    g.ayırıcıY = 76;
    g.altBilgi = QRectF(22, 276, kSayfaGenişliği - 44, 4);

    auto ekle = [&g](Tür tür, int soru, int hane, int seçenek, QPointF merkez) {
        Baloncuk b;
        b.tür = tür;
        b.soru = soru;
        b.hane = hane;
        b.seçenek = seçenek;
        b.merkez = merkez;
        b.r = kYarıçap;
        g.baloncuklar.append(b);
    };

    for (int s = 0; s < kKitapçıkSayısı; ++s)
        ekle(Tür::Kitapçık, 0, 0, s, QPointF(kSol + 2.5 + s * 5.5, 69.5));

    for (int h = 1; h <= haneSayısı; ++h) {
        const double x = numaraSol + kRakamEtiketi + (h - 0.5) * kYatayAralık;
        g.haneKutuları.append(QRectF(x - 2.2, 21.5, 4.4, 6));
        for (int r = 0; r <= 9; ++r)
            ekle(Tür::Numara, 0, h, r, QPointF(x, kİlkRakamY + r * kDikeyAralık));
    }

    // As few columns as the rows allow, but columns of no more than 25 while five columns
    // are not yet full; rows shared out evenly between the columns.
    const int sütun = std::max((soruSayısı + kEnFazlaSatır - 1) / kEnFazlaSatır,
                               std::min(5, (soruSayısı + kRahatSatır - 1) / kRahatSatır));
    g.sütunSayısı = sütun;
    g.satırSayısı = (soruSayısı + sütun - 1) / sütun;
    g.cevapAlanı = QRectF(kSol, kCevapÜst, kSağ - kSol,
                          satırY(g.satırSayısı - 1) + kYarıçap + 1 - kCevapÜst);
    for (int q = 1; q <= soruSayısı; ++q) {
        const int c = (q - 1) / g.satırSayısı, satır = (q - 1) % g.satırSayısı;
        const double sol = kSol + c * kSütunGenişliği;
        for (int s = 0; s < kSeçenekSayısı; ++s)
            ekle(Tür::Cevap, q, 0, s, QPointF(sol + kİlkSeçenek + s * kYatayAralık, satırY(satır)));
    }
    return g;
}

QRectF Geometri::soruŞeridi(int soru) const
{
    const Baloncuk &a = baloncuklar.at(cevap(soru, 0));
    const double sol = a.merkez.x() - kİlkSeçenek;
    return QRectF(sol - 0.5, a.merkez.y() - 2.6,
                  kİlkSeçenek + (kSeçenekSayısı - 1) * kYatayAralık + kYarıçap + 2, 5.2);
}

QList<QRectF> Geometri::sütunBaşlıkları() const
{
    QList<QRectF> out;
    for (int c = 0; c < sütunSayısı; ++c) {
        const double sol = kSol + c * kSütunGenişliği;
        out.append(QRectF(sol + kİlkSeçenek - kYatayAralık / 2, kCevapÜst,
                          kSeçenekSayısı * kYatayAralık, 4));
    }
    return out;
}

QRectF Geometri::soruNumarası(int soru) const
{
    const Baloncuk &a = baloncuklar.at(cevap(soru, 0));
    const double sol = a.merkez.x() - kİlkSeçenek;
    return QRectF(sol, a.merkez.y() - 2, kNumaraGenişliği, 4);
}

QRectF Geometri::rakamEtiketi(int rakam) const
{
    return QRectF(numaraAlanı.left(), kİlkRakamY + rakam * kDikeyAralık - 2, kRakamEtiketi - 1, 4);
}

QRectF Geometri::kitapçıkHarfi(int seçenek) const
{
    const Baloncuk &b = baloncuklar.at(kitapçık(seçenek));
    return QRectF(b.merkez.x() - 2.5, b.merkez.y() - 6.5, 5, 3.5);
}

} // namespace Form
