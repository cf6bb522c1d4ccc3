#include "scan/PageReader.h"

#include "scan/FormGeometry.h"

#include <QBuffer>
#include <QImageWriter>
#include <QStringList>

#include <ZXing/ReadBarcode.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Tarama {

namespace {

// A bubble is measured inside this share of its radius, away from its printed ring.
constexpr double kÖlçüOranı = 0.70;

// A bubble's darkness runs from 0 (the page's paper) to 1 (the page's printed ink), after the
// page's empty bubbles are taken as 0. Its ink share is the part of it darker than half-way
// from paper to ink: a tick or a cross is dark where it is drawn, an erasure is grey all over.
// Measured on the generated set (bench/scan_bench): empty bubbles stay below 0.03 in both;
// faint fills and erasures lie between 0.15 and 0.31 dark with no ink share; ticks, crosses
// and pencil fills have at least 0.22 of ink share, pen fills are 0.8 dark.
constexpr double kİşaretKoyuluğu = 0.42;  // marked: at least this dark …
constexpr double kÇizgiPayı = 0.14;       // … or this much of it drawn in ink
constexpr double kÇizgiKoyuluğu = 0.15;   //     and at least this dark on the whole
constexpr double kBoşKoyuluk = 0.10;      // empty: lighter than this …
constexpr double kBoşPay = 0.05;          // … with less ink than this

// Images larger than this (a 300 dpi scan, a phone's photo) are read at about 170 dpi: the
// marks are found and the bubbles measured just as well, in a third of the time.
constexpr int kEnUzunKenar = 2000;

struct İşaret {
    cv::Point2d merkez;
    double kenar = 0;
};

cv::Mat griResim(const QImage &resim, QImage &tutucu)
{
    switch (resim.format()) {
    case QImage::Format_Grayscale8:
        tutucu = resim;
        break;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        const cv::Mat renkli(resim.height(), resim.width(), CV_8UC4,
                             const_cast<uchar *>(resim.constBits()), size_t(resim.bytesPerLine()));
        cv::Mat gri;
        cv::cvtColor(renkli, gri, cv::COLOR_BGRA2GRAY);
        return gri;
    }
    default:
        tutucu = resim.convertToFormat(QImage::Format_Grayscale8);
        break;
    }
    return cv::Mat(tutucu.height(), tutucu.width(), CV_8U, const_cast<uchar *>(tutucu.constBits()),
                   size_t(tutucu.bytesPerLine()));
}

double uzaklık(cv::Point2d a, cv::Point2d b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Square, solid, dark blobs of a corner mark's size, in the small image.
std::vector<İşaret> işaretAdayları(const cv::Mat &küçük)
{
    const int L = std::max(küçük.cols, küçük.rows);
    int blok = int(L * 0.06) | 1;
    blok = std::max(blok, 15);
    cv::Mat ikili;
    cv::adaptiveThreshold(küçük, ikili, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                          blok, 12);
    // Every contour, not only the outermost: in a photo the table round the paper can close
    // a ring round the whole page.
    std::vector<std::vector<cv::Point>> konturlar;
    cv::findContours(ikili, konturlar, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    std::vector<İşaret> out;
    const double enKüçük = 0.007 * L, enBüyük = 0.05 * L;
    for (const auto &k : konturlar) {
        const double alan = cv::contourArea(k);
        if (alan < enKüçük * enKüçük || alan > enBüyük * enBüyük)
            continue;
        const cv::RotatedRect rr = cv::minAreaRect(k);
        const double w = rr.size.width, h = rr.size.height;
        if (w <= 0 || h <= 0 || std::min(w, h) / std::max(w, h) < 0.6)
            continue;
        // A filled circle fills 79 % of its square; a square nearly all of it.
        if (alan / (w * h) < 0.8)
            continue;
        std::vector<cv::Point> kabuk;
        cv::convexHull(k, kabuk);
        if (alan / std::max(1.0, cv::contourArea(kabuk)) < 0.85)
            continue;
        // Solid: a code's finder pattern is a square of the same size with white inside.
        const cv::Rect kutu = cv::boundingRect(k);
        cv::Mat maske = cv::Mat::zeros(kutu.size(), CV_8U);
        cv::drawContours(maske, std::vector<std::vector<cv::Point>>{k}, 0, cv::Scalar(255),
                         cv::FILLED, cv::LINE_8, cv::noArray(), 0, -kutu.tl());
        cv::Mat dolu;
        cv::bitwise_and(ikili(kutu), maske, dolu);
        if (cv::countNonZero(dolu) < 0.85 * cv::countNonZero(maske))
            continue;
        const cv::Moments m = cv::moments(k);
        if (m.m00 <= 0)
            continue;
        out.push_back({cv::Point2d(m.m10 / m.m00, m.m01 / m.m00), std::sqrt(alan)});
    }
    return out;
}

// The four points in clockwise order (on the image, y down), starting at the top-left one.
std::array<İşaret, 4> saatYönünde(std::array<İşaret, 4> q)
{
    cv::Point2d o(0, 0);
    for (const İşaret &i : q)
        o += i.merkez * 0.25;
    std::sort(q.begin(), q.end(), [o](const İşaret &a, const İşaret &b) {
        return std::atan2(a.merkez.y - o.y, a.merkez.x - o.x) <
               std::atan2(b.merkez.y - o.y, b.merkez.x - o.x);
    });
    // atan2 runs from −π: the first is the top-left or top-right one; start at the one with
    // the smallest x + y.
    int ilk = 0;
    for (int i = 1; i < 4; ++i)
        if (q[size_t(i)].merkez.x + q[size_t(i)].merkez.y < q[size_t(ilk)].merkez.x + q[size_t(ilk)].merkez.y)
            ilk = i;
    std::rotate(q.begin(), q.begin() + ilk, q.end());
    return q;
}

// Whether four marks can be the corners of the form: a convex quadrangle of about the
// page's proportions, marks of about the same size and of the right size for it.
double dörtgenPuanı(const std::array<İşaret, 4> &q)
{
    std::vector<cv::Point2f> p;
    for (const İşaret &i : q)
        p.emplace_back(cv::Point2f(float(i.merkez.x), float(i.merkez.y)));
    if (!cv::isContourConvex(p))
        return -1;
    const double a = uzaklık(q[0].merkez, q[1].merkez), b = uzaklık(q[1].merkez, q[2].merkez),
                 c = uzaklık(q[2].merkez, q[3].merkez), d = uzaklık(q[3].merkez, q[0].merkez);
    if (std::min(a, c) / std::max(a, c) < 0.7 || std::min(b, d) / std::max(b, d) < 0.7)
        return -1;
    const double yatay = (a + c) / 2, dikey = (b + d) / 2;
    const double oran = std::max(yatay, dikey) / std::min(yatay, dikey);
    const double sayfaOranı = (Form::kSayfaYüksekliği - 24) / (Form::kSayfaGenişliği - 24);
    if (oran < sayfaOranı * 0.75 || oran > sayfaOranı * 1.3)
        return -1;
    double enK = q[0].kenar, enB = q[0].kenar;
    for (const İşaret &i : q) {
        enK = std::min(enK, i.kenar);
        enB = std::max(enB, i.kenar);
    }
    if (enB / enK > 1.8)
        return -1;
    const double kısa = std::min(yatay, dikey) / (Form::kSayfaGenişliği - 24); // px per mm
    const double beklenen = 6.0 * kısa;
    const double ortalama = (enK + enB) / 2;
    if (ortalama < beklenen * 0.5 || ortalama > beklenen * 1.8)
        return -1;
    return cv::contourArea(p);
}

std::vector<std::array<İşaret, 4>> köşeAdayları(const std::vector<İşaret> &adaylar)
{
    std::vector<std::array<İşaret, 4>> out;
    if (adaylar.size() < 4)
        return out;
    // The marks stand at the page's extremes: first the candidates farthest out each way.
    auto uç = [&](auto ölçü) {
        size_t en = 0;
        for (size_t i = 1; i < adaylar.size(); ++i)
            if (ölçü(adaylar[i].merkez) > ölçü(adaylar[en].merkez))
                en = i;
        return en;
    };
    const size_t sol = uç([](cv::Point2d p) { return -(p.x + p.y); });
    const size_t sağ = uç([](cv::Point2d p) { return p.x - p.y; });
    const size_t alt = uç([](cv::Point2d p) { return p.x + p.y; });
    const size_t sol2 = uç([](cv::Point2d p) { return p.y - p.x; });
    std::array<İşaret, 4> ilk{adaylar[sol], adaylar[sağ], adaylar[alt], adaylar[sol2]};
    if (sol != sağ && sol != alt && sol != sol2 && sağ != alt && sağ != sol2 && alt != sol2) {
        ilk = saatYönünde(ilk);
        if (dörtgenPuanı(ilk) > 0)
            out.push_back(ilk);
    }
    // Otherwise (a dark square in the photo's background, a blot on the page) every four of
    // the candidates that make a page, the largest first.
    std::vector<İşaret> a = adaylar;
    if (a.size() > 14) {
        std::sort(a.begin(), a.end(), [](const İşaret &x, const İşaret &y) { return x.kenar > y.kenar; });
        a.resize(14);
    }
    std::vector<std::pair<double, std::array<İşaret, 4>>> puanlı;
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k)
                for (size_t l = k + 1; l < n; ++l) {
                    const auto q = saatYönünde({a[i], a[j], a[k], a[l]});
                    const double p = dörtgenPuanı(q);
                    if (p > 0)
                        puanlı.push_back({p, q});
                }
    std::sort(puanlı.begin(), puanlı.end(), [](const auto &x, const auto &y) { return x.first > y.first; });
    for (size_t i = 0; i < puanlı.size() && i < 6; ++i)
        out.push_back(puanlı[i].second);
    return out;
}

// The mark's centre found again on the full image, where it is drawn finer.
İşaret incele(const cv::Mat &gri, İşaret kaba)
{
    const double yarı = kaba.kenar * 1.3;
    const cv::Rect alan = cv::Rect(int(kaba.merkez.x - yarı), int(kaba.merkez.y - yarı),
                                   int(2 * yarı) + 1, int(2 * yarı) + 1) &
                          cv::Rect(0, 0, gri.cols, gri.rows);
    if (alan.width < 5 || alan.height < 5)
        return kaba;
    cv::Mat ikili;
    cv::threshold(gri(alan), ikili, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    std::vector<std::vector<cv::Point>> konturlar;
    cv::findContours(ikili, konturlar, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    const cv::Point2d yerel = kaba.merkez - cv::Point2d(alan.x, alan.y);
    double enYakın = kaba.kenar * 0.5;
    İşaret sonuç = kaba;
    for (const auto &k : konturlar) {
        const cv::Moments m = cv::moments(k);
        if (m.m00 < kaba.kenar * kaba.kenar * 0.4 || m.m00 > kaba.kenar * kaba.kenar * 2.5)
            continue;
        const cv::Point2d c(m.m10 / m.m00, m.m01 / m.m00);
        if (uzaklık(c, yerel) < enYakın) {
            enYakın = uzaklık(c, yerel);
            sonuç = {c + cv::Point2d(alan.x, alan.y), std::sqrt(m.m00)};
        }
    }
    return sonuç;
}

cv::Point2d eşle(const cv::Matx33d &H, double x, double y)
{
    const cv::Vec3d v = H * cv::Vec3d(x, y, 1);
    return {v[0] / v[2], v[1] / v[2]};
}

// The mean grey of a rectangle of the page (in millimetres), from points spread over it.
double ortalamaGri(const cv::Mat &gri, const cv::Matx33d &H, const QRectF &mm, int nx = 8, int ny = 4)
{
    double toplam = 0;
    int adet = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const cv::Point2d p = eşle(H, mm.left() + (i + 0.5) * mm.width() / nx,
                                       mm.top() + (j + 0.5) * mm.height() / ny);
            const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
            if (x < 0 || y < 0 || x >= gri.cols || y >= gri.rows)
                continue;
            toplam += gri.at<uchar>(y, x);
            ++adet;
        }
    return adet ? toplam / adet : 255.0;
}

QRectF yarımTur(const QRectF &r)
{
    return QRectF(Form::kSayfaGenişliği - r.right(), Form::kSayfaYüksekliği - r.bottom(), r.width(),
                  r.height());
}

// A part of the page straightened at `çözünürlük` pixels per millimetre.
cv::Mat düzDilim(const cv::Mat &gri, const cv::Matx33d &H, const QRectF &mm, double çözünürlük)
{
    const cv::Matx33d ölçek(1 / çözünürlük, 0, mm.left(), 0, 1 / çözünürlük, mm.top(), 0, 0, 1);
    cv::Mat out;
    cv::warpPerspective(gri, out, cv::Mat(H * ölçek),
                        cv::Size(int(mm.width() * çözünürlük), int(mm.height() * çözünürlük)),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return out;
}

QImage qResim(const cv::Mat &m)
{
    QImage out(m.cols, m.rows, QImage::Format_Grayscale8);
    for (int y = 0; y < m.rows; ++y)
        std::copy_n(m.ptr<uchar>(y), m.cols, out.scanLine(y));
    return out;
}

std::optional<QString> kodOku(const cv::Mat &dilim)
{
    ZXing::DecodeHints h;
    h.setFormats(ZXing::BarcodeFormat::QRCode);
    h.setTryRotate(false);
    h.setTryDownscale(false);
    auto oku = [&h](const cv::Mat &m) -> std::optional<QString> {
        const ZXing::Result r = ZXing::ReadBarcode(
            {m.data, m.cols, m.rows, ZXing::ImageFormat::Lum, int(m.step)}, h);
        if (!r.isValid())
            return std::nullopt;
        return QString::fromStdString(r.text());
    };
    if (auto k = oku(dilim))
        return k;
    // A blurred or noisy copy: twice the size gives the decoder's binarizer room.
    cv::Mat büyük;
    cv::resize(dilim, büyük, {}, 2, 2, cv::INTER_CUBIC);
    if (auto k = oku(büyük))
        return k;
    h.setBinarizer(ZXing::Binarizer::GlobalHistogram);
    return oku(dilim);
}

QString harf(int seçenek)
{
    return QString(QChar(u'A' + seçenek));
}

QString harfListesi(const QList<int> &seçenekler, bool rakam = false)
{
    QStringList l;
    for (int s : seçenekler)
        l << (rakam ? QString::number(s) : harf(s));
    if (l.size() <= 1)
        return l.join(QString());
    const QString son = l.takeLast();
    return l.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + son;
}

struct Ölçüm {
    double koyuluk = 0; // 0 paper … 1 ink
    double pay = 0;     // share of the disc darker than half-way
    bool görülmedi = false; // not in the image: never read as marked or empty
};

enum class Hal { Boş, İşaretli, Belirsiz };

Hal hal(const Ölçüm &m)
{
    if (m.görülmedi)
        return Hal::Belirsiz;
    if (m.koyuluk >= kİşaretKoyuluğu || (m.pay >= kÇizgiPayı && m.koyuluk >= kÇizgiKoyuluğu))
        return Hal::İşaretli;
    if (m.koyuluk < kBoşKoyuluk && m.pay < kBoşPay)
        return Hal::Boş;
    return Hal::Belirsiz;
}

double pay(const Ölçüm &m)
{
    switch (hal(m)) {
    case Hal::Boş:
        return std::min(kBoşKoyuluk - m.koyuluk, kBoşPay - m.pay);
    case Hal::İşaretli:
        return std::max(m.koyuluk - kİşaretKoyuluğu,
                        std::min(m.pay - kÇizgiPayı, m.koyuluk - kÇizgiKoyuluğu));
    case Hal::Belirsiz:
        break;
    }
    return 0;
}

// One question's (or the booklet's) bubbles decided together.
Cevap karar(const std::vector<Ölçüm> &ölçümler, bool rakam = false)
{
    Cevap c;
    double enAzPay = 1;
    for (int s = 0; s < int(ölçümler.size()); ++s) {
        c.koyuluklar << ölçümler[size_t(s)].koyuluk;
        c.paylar << ölçümler[size_t(s)].pay;
        switch (hal(ölçümler[size_t(s)])) {
        case Hal::İşaretli:
            c.işaretler << s;
            break;
        case Hal::Belirsiz:
            c.belirsiz << s;
            break;
        case Hal::Boş:
            break;
        }
        enAzPay = std::min(enAzPay, pay(ölçümler[size_t(s)]));
    }
    auto adlar = [rakam](const QList<int> &l) { return harfListesi(l, rakam); };
    if (c.işaretler.size() >= 2) {
        c.durum = Durum::Şüpheli;
        c.neden = QStringLiteral("birden çok işaret");
        c.okunan = adlar(c.işaretler) + QStringLiteral(" işaretli");
        if (!c.belirsiz.isEmpty())
            c.okunan += QStringLiteral("; ") + adlar(c.belirsiz) + QStringLiteral(" silik");
    } else if (!c.belirsiz.isEmpty()) {
        c.durum = Durum::Şüpheli;
        if (c.işaretler.size() == 1) {
            c.neden = QStringLiteral("silinmiş bir işaret");
            c.okunan = adlar(c.işaretler) + QStringLiteral(" işaretli; ") + adlar(c.belirsiz) +
                       QStringLiteral(" silinmiş ya da silik");
        } else {
            c.neden = QStringLiteral("silik işaret");
            c.okunan = adlar(c.belirsiz) + QStringLiteral(" silik");
        }
    } else if (c.işaretler.size() == 1) {
        c.durum = Durum::İşaretli;
        c.seçenek = c.işaretler.first();
    } else {
        c.durum = Durum::Boş;
    }
    c.güven = c.durum == Durum::Şüpheli ? 0 : std::clamp(enAzPay / 0.1, 0.0, 1.0);
    return c;
}

const Form::Geometri &geometri(int soru, int hane)
{
    // The same few forms come again and again; each is laid out once.
    static std::mutex kilit;
    static std::map<std::pair<int, int>, Form::Geometri> önbellek;
    const std::lock_guard<std::mutex> l(kilit);
    auto it = önbellek.find({soru, hane});
    if (it == önbellek.end())
        it = önbellek.emplace(std::make_pair(soru, hane), *Form::FormGeometrisi(soru, hane)).first;
    return it->second;
}

class Okuyucu
{
public:
    Okuyucu(const cv::Mat &gri, const cv::Mat &küçük, double oran, const cv::Matx33d &H)
        : m_gri(gri), m_H(H), m_oran(oran)
    {
        // The paper under the ink: every mark smaller than 5 mm closed over by the paper
        // around it, then smoothed. Shadows and a photo's uneven light stay in it.
        const double pxMm = ölçek(QPointF(105, 148)) * oran;
        cv::Mat yumuşak;
        cv::GaussianBlur(küçük, yumuşak, cv::Size(0, 0), std::max(0.5, 0.4 * pxMm));
        const int çekirdek = std::max(3, int(5.0 * pxMm) | 1);
        cv::morphologyEx(yumuşak, m_kâğıt, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(çekirdek, çekirdek)));
        cv::GaussianBlur(m_kâğıt, m_kâğıt, cv::Size(0, 0), std::max(1.0, 1.0 * pxMm));
    }

    // Pixels per millimetre around a point of the page.
    double ölçek(QPointF mm) const
    {
        const cv::Point2d o = eşle(m_H, mm.x(), mm.y());
        const cv::Point2d x = eşle(m_H, mm.x() + 1, mm.y()) - o;
        const cv::Point2d y = eşle(m_H, mm.x(), mm.y() + 1) - o;
        return std::sqrt(std::abs(x.x * y.y - x.y * y.x));
    }

    double kâğıt(cv::Point2d p) const
    {
        const double x = std::clamp(p.x * m_oran, 0.0, double(m_kâğıt.cols - 1));
        const double y = std::clamp(p.y * m_oran, 0.0, double(m_kâğıt.rows - 1));
        const int x0 = int(x), y0 = int(y);
        const int x1 = std::min(x0 + 1, m_kâğıt.cols - 1), y1 = std::min(y0 + 1, m_kâğıt.rows - 1);
        const double fx = x - x0, fy = y - y0;
        const auto at = [this](int yy, int xx) { return double(m_kâğıt.at<uchar>(yy, xx)); };
        return (at(y0, x0) * (1 - fx) + at(y0, x1) * fx) * (1 - fy) +
               (at(y1, x0) * (1 - fx) + at(y1, x1) * fx) * fy;
    }

    // The printed ink as a share of the paper's light, from the four corner marks.
    std::optional<double> mürekkep(const Form::Geometri &g)
    {
        std::vector<double> oranlar;
        for (int i = 0; i < 4; ++i) {
            const QRectF r = g.köşeler[size_t(i)];
            const double iç = ortalamaGri(m_gri, m_H, r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
            // The paper beside the mark, toward the page's middle.
            const double yön = i == 0 || i == 3 ? 1 : -1;
            const QRectF yan(r.center().x() + yön * 5.5 - 1, r.center().y() - 1.5, 2, 3);
            const double kâğıt = ortalamaGri(m_gri, m_H, yan, 3, 4);
            if (kâğıt < 1)
                return std::nullopt;
            oranlar.push_back(iç / kâğıt);
        }
        std::sort(oranlar.begin(), oranlar.end());
        m_mürekkep = (oranlar[1] + oranlar[2]) / 2;
        return m_mürekkep;
    }

    Ölçüm ölç(const Form::Baloncuk &b) const
    {
        const cv::Point2d c = eşle(m_H, b.merkez.x(), b.merkez.y());
        const double R = kÖlçüOranı * b.r * ölçek(b.merkez);
        const int kenar = int(std::ceil(R)) + 1;
        const cv::Rect alan = cv::Rect(int(std::floor(c.x)) - kenar, int(std::floor(c.y)) - kenar,
                                       2 * kenar + 2, 2 * kenar + 2);
        if ((alan & cv::Rect(0, 0, m_gri.cols, m_gri.rows)) != alan)
            return {0, 0, true}; // the bubbles lie between the marks found, so only a cut page
        constexpr int kKaydır = 4;
        cv::Mat maske = cv::Mat::zeros(alan.size(), CV_8U);
        cv::circle(maske,
                   cv::Point(int(std::lround((c.x - alan.x) * (1 << kKaydır))),
                             int(std::lround((c.y - alan.y) * (1 << kKaydır)))),
                   int(std::lround(R * (1 << kKaydır))), cv::Scalar(255), cv::FILLED, cv::LINE_8,
                   kKaydır);
        const cv::Mat parça = m_gri(alan);
        const double ortalama = cv::mean(parça, maske)[0];
        const double kâğıtDüzeyi = std::max(1.0, kâğıt(c));
        const double açıklık = std::max(0.05, 1 - m_mürekkep);
        const double eşik = kâğıtDüzeyi * (1 - 0.5 * açıklık);
        cv::Mat koyu;
        cv::compare(parça, cv::Scalar(eşik), koyu, cv::CMP_LT);
        cv::bitwise_and(koyu, maske, koyu);
        const double alanPx = std::max(1, cv::countNonZero(maske));
        return {(1 - ortalama / kâğıtDüzeyi) / açıklık, cv::countNonZero(koyu) / alanPx};
    }

    QByteArray şerit(const QRectF &mm) const
    {
        // Into memory: the writer opens the buffer itself.
        QByteArray out;
        QBuffer tampon(&out);
        QImageWriter yazıcı(&tampon, "JPEG");
        yazıcı.setQuality(90);
        yazıcı.write(qResim(düzDilim(m_gri, m_H, mm, 10)));
        return out;
    }

private:
    const cv::Mat &m_gri;
    cv::Matx33d m_H;
    double m_oran;
    cv::Mat m_kâğıt;
    double m_mürekkep = 0.1;
};

SayfaOkuması okunamadı(const QString &neden)
{
    SayfaOkuması s;
    s.neden = neden;
    return s;
}

SayfaOkuması oku(const cv::Mat &gri)
{
    if (std::min(gri.cols, gri.rows) < 200)
        return okunamadı(QStringLiteral("resim bir sayfa için çok küçük"));
    const double oran = 800.0 / std::max(gri.cols, gri.rows);
    cv::Mat küçük;
    cv::resize(gri, küçük, cv::Size(), oran, oran, cv::INTER_AREA);

    const Form::Geometri &g0 = geometri(1, 1); // the marks, bar and code stand alike on every form
    const std::vector<İşaret> adaylar = işaretAdayları(küçük);
    const auto dörtlüler = köşeAdayları(adaylar);
    if (dörtlüler.empty())
        return okunamadı(QStringLiteral("köşelerdeki dört kare işaret bulunamadı"));

    QPointF sayfaKöşeleri[4];
    for (int i = 0; i < 4; ++i)
        sayfaKöşeleri[i] = g0.köşeler[size_t(i)].center();

    for (const auto &dörtlü : dörtlüler) {
        std::array<İşaret, 4> q;
        for (int i = 0; i < 4; ++i)
            q[size_t(i)] = incele(gri, {dörtlü[size_t(i)].merkez / oran, dörtlü[size_t(i)].kenar / oran});
        const double yatay = uzaklık(q[0].merkez, q[1].merkez) + uzaklık(q[2].merkez, q[3].merkez);
        const double dikey = uzaklık(q[1].merkez, q[2].merkez) + uzaklık(q[3].merkez, q[0].merkez);
        // The page's short side runs along the first side when the page stands upright or upside
        // down in the image, along the second when it lies on its side.
        const int ilkKayma = yatay > dikey ? 1 : 0;
        struct Yön {
            cv::Matx33d H;
            double koyu = 0, açık = 0;
        };
        std::vector<Yön> yönler;
        for (int kayma : {ilkKayma, ilkKayma + 2}) {
            std::vector<cv::Point2f> kaynak, hedef;
            for (int i = 0; i < 4; ++i) {
                kaynak.emplace_back(float(sayfaKöşeleri[i].x()), float(sayfaKöşeleri[i].y()));
                const cv::Point2d p = q[size_t((kayma + i) % 4)].merkez;
                hedef.emplace_back(float(p.x), float(p.y));
            }
            Yön y;
            y.H = cv::Matx33d(cv::getPerspectiveTransform(kaynak, hedef));
            // Each place against the paper and the mark beside it: a photo's light can
            // differ from one end of the page to the other.
            auto koyuluk = [&](const QRectF &yer, const QRectF &işaret) {
                const QRectF yanı(yer.right() + 3, yer.top(), 12, yer.height());
                const double mürekkep = ortalamaGri(gri, y.H, işaret.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
                const double kâğıt = ortalamaGri(gri, y.H, yer.right() + 15 < Form::kSayfaGenişliği ? yanı : QRectF(yer.left() - 15, yer.top(), 12, yer.height()));
                return (kâğıt - ortalamaGri(gri, y.H, yer)) / std::max(1.0, kâğıt - mürekkep);
            };
            y.koyu = koyuluk(g0.yönÇubuğu, g0.köşeler[0]);
            y.açık = koyuluk(yarımTur(g0.yönÇubuğu), g0.köşeler[2]);
            yönler.push_back(y);
        }
        const Yön *doğru = nullptr;
        for (const Yön &y : yönler)
            if (y.koyu >= 0.5 && y.açık <= 0.35 && y.koyu - y.açık >= 0.35)
                doğru = &y;
        if (!doğru)
            continue;
        const cv::Matx33d H = doğru->H;

        SayfaOkuması s;
        const cv::Point2d sol = eşle(H, 0, 0), sağ = eşle(H, Form::kSayfaGenişliği, 0);
        s.açı = std::atan2(sağ.y - sol.y, sağ.x - sol.x) * 180 / M_PI;

        Okuyucu okuyucu(gri, küçük, oran, H);
        const double kodÖlçeği = std::clamp(okuyucu.ölçek(g0.kodAlanı.center()), 6.0, 10.0);
        const std::optional<QString> kodMetni =
            kodOku(düzDilim(gri, H, g0.kodAlanı.adjusted(-1.5, -1.5, 1.5, 1.5), kodÖlçeği));
        if (!kodMetni)
            return okunamadı(QStringLiteral("sayfanın kodu okunamadı"));
        const std::optional<Form::Kod> kod = Form::Kod::çöz(*kodMetni);
        if (!kod)
            return okunamadı(QStringLiteral("sayfanın kodu Pusula'nın cevap kâğıdına ait değil"));
        s.kod = *kod;
        const Form::Geometri &g = geometri(kod->soruSayısı, kod->haneSayısı);
        const std::optional<double> mürekkep = okuyucu.mürekkep(g);
        if (!mürekkep || *mürekkep > 0.65)
            return okunamadı(QStringLiteral("kâğıt ile baskı arasında okunacak kadar fark yok"));

        std::vector<Ölçüm> ölçümler(size_t(g.baloncuklar.size()));
        for (int i = 0; i < g.baloncuklar.size(); ++i) {
            const Form::Baloncuk &b = g.baloncuklar.at(i);
            // A printed page's number is in its code; its number bubbles are printed filled.
            if (b.tür == Form::Tür::Numara && !kod->no.isEmpty())
                continue;
            ölçümler[size_t(i)] = okuyucu.ölç(b);
        }
        // The page's own empty bubble is the zero: most answer bubbles of a page are empty.
        std::vector<double> koyuluklar, paylar;
        for (int q = 1; q <= g.soruSayısı; ++q)
            for (int o = 0; o < Form::kSeçenekSayısı; ++o) {
                koyuluklar.push_back(ölçümler[size_t(g.cevap(q, o))].koyuluk);
                paylar.push_back(ölçümler[size_t(g.cevap(q, o))].pay);
            }
        auto ortanca = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        const double sıfırKoyuluk = ortanca(koyuluklar), sıfırPay = ortanca(paylar);
        for (Ölçüm &m : ölçümler) {
            m.koyuluk -= sıfırKoyuluk;
            m.pay -= sıfırPay;
        }

        auto grup = [&](int ilk, int adet) {
            return std::vector<Ölçüm>(ölçümler.begin() + ilk, ölçümler.begin() + ilk + adet);
        };
        s.kitapçık = karar(grup(g.kitapçık(0), Form::kKitapçıkSayısı));
        if (s.kitapçık.durum == Durum::Şüpheli)
            s.şeritler.insert(0, okuyucu.şerit(g.kitapçıkAlanı));
        for (int q = 1; q <= g.soruSayısı; ++q) {
            s.cevaplar.append(karar(grup(g.cevap(q, 0), Form::kSeçenekSayısı)));
            if (s.cevaplar.last().durum == Durum::Şüpheli)
                s.şeritler.insert(q, okuyucu.şerit(g.soruŞeridi(q)));
        }
        if (kod->no.isEmpty()) {
            // A blank form: the number as marked, one digit per column; columns left empty
            // before or after it are allowed, not between its digits.
            QString numara;
            bool bitti = false;
            for (int h = 1; h <= g.haneSayısı && s.numaraNedeni.isEmpty(); ++h) {
                const Cevap c = karar(grup(g.numara(h, 0), 10), true);
                if (c.durum == Durum::Şüpheli)
                    s.numaraNedeni = QStringLiteral("öğrenci numarasının %1. hanesinde %2")
                                         .arg(h)
                                         .arg(c.neden);
                else if (c.durum == Durum::İşaretli && bitti)
                    s.numaraNedeni = QStringLiteral("öğrenci numarasının hanelerinin arasında boş hane var");
                else if (c.durum == Durum::İşaretli)
                    numara += QString::number(c.seçenek);
                else if (!numara.isEmpty())
                    bitti = true;
            }
            if (s.numaraNedeni.isEmpty() && numara.isEmpty())
                s.numaraNedeni = QStringLiteral("öğrenci numarası işaretlenmemiş");
            if (s.numaraNedeni.isEmpty())
                s.numara = numara;
        }
        s.okundu = true;
        return s;
    }
    // Four marks were found but none of them made a page the right way up: one of the real
    // marks is missing (cut off, covered) and others stood in for it.
    return okunamadı(QStringLiteral("köşelerdeki dört kare işaret bulunamadı"));
}

} // namespace

QString SayfaOkuması::cevapMetni() const
{
    QString out;
    out.reserve(cevaplar.size());
    for (const Cevap &c : cevaplar)
        out += c.durum == Durum::İşaretli ? QChar(u'A' + c.seçenek) : QChar(u' ');
    return out;
}

QString SayfaOkuması::kitapçıkHarfi() const
{
    return kitapçık.durum == Durum::İşaretli ? harf(kitapçık.seçenek) : QString();
}

SayfaOkuması SayfaOku(const QImage &resim)
{
    if (resim.isNull())
        return okunamadı(QStringLiteral("resim okunamadı"));
    // Pages are read side by side, one a thread; OpenCV splitting each small step of a page
    // over the same cores again only adds overhead.
    static const bool tekİş = (cv::setNumThreads(1), true);
    Q_UNUSED(tekİş);
    try {
        QImage tutucu;
        cv::Mat gri = griResim(resim, tutucu);
        if (std::max(gri.cols, gri.rows) > kEnUzunKenar) {
            const double o = double(kEnUzunKenar) / std::max(gri.cols, gri.rows);
            cv::Mat küçültülmüş;
            cv::resize(gri, küçültülmüş, cv::Size(), o, o, cv::INTER_AREA);
            gri = küçültülmüş;
        }
        return oku(gri);
    } catch (const cv::Exception &) {
        return okunamadı(QStringLiteral("resim okunamadı"));
    }
}

} // namespace Tarama
