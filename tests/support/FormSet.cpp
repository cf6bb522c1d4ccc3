/*
 * Builds synthetic filled answer sheets for tests. planla draws a random set of marks for each
 * question from a weighted mix of mark kinds. doldur then runs three steps in order: rasterle
 * renders the blank page from a PDF, işaretle paints the planned marks on it, and boz degrades the
 * result the way a scanner or camera would. Every random choice comes from the one
 * QRandomGenerator passed in; boz also seeds OpenCV's generator from it. beklenen gives the
 * verdict a reader should reach for a question. Pages can be written as a multi-page TIFF or
 * wrapped by JpegPdf into a PDF, whose calls must go constructor, ekle once per page, then bitir.
 */
#include "support/FormSet.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <poppler-qt6.h>

#include <cmath>
#include <map>
#include <memory>

namespace FormSet {

namespace {

// Uniform value in [a, b), since generateDouble lies in [0, 1); for example, a=0.6, b=0.95 gives
// 0.6 + 0.35·u.
double aralık(QRandomGenerator &rng, double a, double b)
{
    return a + (b - a) * rng.generateDouble();
}

// Integer in [0, n); n must be positive.
int seç(QRandomGenerator &rng, int n)
{
    return int(rng.bounded(n));
}

// Picks a clearly made mark: about 60% pencil, 25% pen and 15% tick or cross, with its two
// intensity values drawn from the same ranges planla uses for those kinds.
İşaret açıkİşaret(QRandomGenerator &rng, int seçenek)
{
    const double r = rng.generateDouble();
    if (r < 0.6)
        return {seçenek, İz::Kurşun, aralık(rng, 0.6, 0.95), aralık(rng, 0.8, 1.0)};
    if (r < 0.85)
        return {seçenek, İz::Tükenmez, aralık(rng, 0.85, 0.97), 1};
    return {seçenek, rng.bounded(2) ? İz::Tik : İz::Çarpı, aralık(rng, 0.8, 0.95), 1};
}

// Copies row by row because QImage scanlines may be padded, so the buffer can't be taken as one
// block. It expects one byte per pixel, and every caller converts to Grayscale8 first.
cv::Mat mat(const QImage &gri)
{
    cv::Mat m(gri.height(), gri.width(), CV_8U);
    for (int y = 0; y < gri.height(); ++y)
        std::copy_n(gri.constScanLine(y), gri.width(), m.ptr<uchar>(y));
    return m;
}

// Reverse of mat. The copy lets the QImage own its pixels after m is freed.
QImage resim(const cv::Mat &m)
{
    QImage out(m.cols, m.rows, QImage::Format_Grayscale8);
    for (int y = 0; y < m.rows; ++y)
        std::copy_n(m.ptr<uchar>(y), m.cols, out.scanLine(y));
    return out;
}

} // namespace

// Faint and erased marks don't count as answers; every other kind does.
bool açıkİz(İz iz)
{
    return iz != İz::Silik && iz != İz::Silinmiş;
}

// The first faint or erased mark makes the question doubtful at once. Otherwise no marks means
// blank, one means that choice, and two or more means doubtful. A changed answer (erased mark,
// then an open mark) is therefore Şüpheli.
Beklenen beklenen(const QList<İşaret> &soru)
{
    int açık = 0, seçenek = -1;
    for (const İşaret &i : soru) {
        if (!açıkİz(i.iz))
            return {Beklenen::Şüpheli, -1};
        ++açık;
        seçenek = i.seçenek;
    }
    if (açık == 0)
        return {Beklenen::Boş, -1};
    if (açık == 1)
        return {Beklenen::Cevap, seçenek};
    return {Beklenen::Şüpheli, -1};
}

// Only clear pencil and pen marks, weighted 0.7 to 0.3, with 6% of questions left blank. boş is a
// probability, while the other fields are weights that planla scales by their sum.
Karışım temizKarışım()
{
    Karışım k;
    k.boş = 0.06;
    k.kurşun = 0.7;
    k.tükenmez = 0.3;
    k.tikÇarpı = k.silik = k.silinmiş = k.değiştirilmiş = k.çift = 0;
    return k;
}

SayfaPlanı planla(const Form::Geometri &g, int sayfa, const Karışım &k, QRandomGenerator &rng,
                  const QString &numara)
{
    SayfaPlanı p;
    p.sayfa = sayfa;
    p.numara = numara;
    // Roughly one page in ten gets no booklet mark (-1); otherwise the booklet is 0 to 3.
    p.kitapçık = rng.bounded(10) == 0 ? -1 : seç(rng, 4);
    // The weights need not sum to 1, because the draw below is scaled by their total. If they are
    // all zero, r is 0, no geç succeeds, and every non-blank question becomes a double mark.
    const double toplam = k.kurşun + k.tükenmez + k.tikÇarpı + k.silik + k.silinmiş +
                          k.değiştirilmiş + k.çift;
    for (int q = 1; q <= g.soruSayısı; ++q) {
        QList<İşaret> soru;
        if (rng.generateDouble() >= k.boş) {
            const int s = seç(rng, 5);
            double r = rng.generateDouble() * toplam;
            // Subtracts each kind's weight in turn, and the first one that takes r below zero
            // wins. With temizKarışım and r=0.75: 0.75−0.7=0.05 is not below zero, then
            // 0.05−0.3<0, so the mark is pen.
            auto geç = [&r](double pay) {
                r -= pay;
                return r < 0;
            };
            if (geç(k.kurşun)) {
                soru << İşaret{s, İz::Kurşun, aralık(rng, 0.6, 0.95), aralık(rng, 0.8, 1.0)};
            } else if (geç(k.tükenmez)) {
                soru << İşaret{s, İz::Tükenmez, aralık(rng, 0.85, 0.97), 1};
            } else if (geç(k.tikÇarpı)) {
                soru << İşaret{s, rng.bounded(2) ? İz::Tik : İz::Çarpı, aralık(rng, 0.8, 0.95), 1};
            } else if (geç(k.silik)) {
                soru << İşaret{s, İz::Silik, aralık(rng, 0.2, 0.3), 1};
            } else if (geç(k.silinmiş)) {
                soru << İşaret{s, İz::Silinmiş, aralık(rng, 0.18, 0.3), 1};
            } else if (geç(k.değiştirilmiş)) {
                // A changed answer is an erased mark on s plus an open mark elsewhere.
                // (s+1+0..3)%5 never equals s; for example, s=4 with seç=0 gives 0.
                soru << İşaret{s, İz::Silinmiş, aralık(rng, 0.18, 0.3), 1}
                     << açıkİşaret(rng, (s + 1 + seç(rng, 4)) % 5);
            } else {
                soru << açıkİşaret(rng, s) << açıkİşaret(rng, (s + 1 + seç(rng, 4)) % 5);
            }
        }
        // Blank questions still append an empty list, so sorular[q-1] always belongs to question
        // q.
        p.sorular << soru;
    }
    return p;
}

// Loaded documents are cached by path for the life of the process, so many pages of one PDF parse
// it once. A failed load leaves a null entry that is tried again on the next call. sayfa is
// 1-based, and failures return a null QImage.
QImage rasterle(const QString &pdf, int sayfa, double dpi)
{
    static std::map<QString, std::unique_ptr<Poppler::Document>> belgeler;
    auto &belge = belgeler[pdf];
    if (!belge) {
        belge = Poppler::Document::load(pdf);
        if (!belge)
            return {};
        belge->setRenderHint(Poppler::Document::Antialiasing);
        belge->setRenderHint(Poppler::Document::TextAntialiasing);
    }
    const std::unique_ptr<Poppler::Page> p = belge->page(sayfa - 1);
    if (!p)
        return {};
    return p->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
}

// Bubble centre and radius are in millimetres. mm is pixels per millimetre (300 dpi gives 11.81),
// and the centre is jittered by up to ±0.25 mm. The grey is 1−koyuluk, so koyuluk 0.9 draws at 10%
// grey.
void işaretKoy(QImage &sayfa, const Form::Baloncuk &b, const İşaret &i, double dpi,
               QRandomGenerator &rng)
{
    QPainter p(&sayfa);
    p.setRenderHint(QPainter::Antialiasing);
    const double mm = dpi / 25.4;
    {
        const QColor renk = QColor::fromRgbF(1 - i.koyuluk, 1 - i.koyuluk, 1 - i.koyuluk);
        const QPointF c = (b.merkez + QPointF(aralık(rng, -0.25, 0.25), aralık(rng, -0.25, 0.25))) * mm;
        const double r = b.r * mm;
        p.save();
        p.translate(c);
        switch (i.iz) {
        case İz::Kurşun: {
            // Strokes back and forth, as a pencil fills; their gaps leave the rest white.
            const double rr = r * aralık(rng, 0.92, 1.15);
            QPainterPath daire;
            daire.addEllipse(QPointF(0, 0), rr, rr * aralık(rng, 0.9, 1.05));
            p.setClipPath(daire);
            p.rotate(aralık(rng, -25, 25));
            // Line spacing is thickness divided by kaplama, so kaplama 0.8 leaves 20% gaps. At 300
            // dpi that is 6.5 px lines every 8.1 px. The 0.05 floor keeps the step finite when
            // kaplama is zero.
            const double kalınlık = 0.55 * mm, adım = kalınlık / std::max(0.05, i.kaplama);
            p.setPen(QPen(renk, kalınlık, Qt::SolidLine, Qt::FlatCap));
            // Lines reach 1.3 radii, so the clipped ellipse stays covered after the rotation of up
            // to 25°.
            for (double y = -rr * 1.3; y <= rr * 1.3; y += adım)
                p.drawLine(QPointF(-rr * 1.3, y), QPointF(rr * 1.3, y + aralık(rng, -0.2, 0.2) * mm));
            break;
        }
        case İz::Tükenmez:
        case İz::Silik:
        case İz::Silinmiş: {
            p.setPen(Qt::NoPen);
            p.setBrush(renk);
            // A solid fill. Faint and erased marks differ from pen only in their low darkness,
            // plus the streaks for erased ones.
            const double rr = r * aralık(rng, 0.9, 1.12);
            p.drawEllipse(QPointF(0, 0), rr, rr * aralık(rng, 0.9, 1.05));
            if (i.iz == İz::Silinmiş) {
                // The eraser leaves streaks a little darker than the grey.
                const double k = std::min(1.0, i.koyuluk + 0.06);
                p.setPen(QPen(QColor::fromRgbF(1 - k, 1 - k, 1 - k), 0.3 * mm));
                for (int s = 0; s < 3; ++s)
                    p.drawLine(QPointF(-rr * 0.7, aralık(rng, -0.6, 0.6) * rr),
                               QPointF(rr * 0.7, aralık(rng, -0.6, 0.6) * rr));
            }
            break;
        }
        case İz::Tik: {
            const double ö = r * aralık(rng, 0.9, 1.3);
            p.setPen(QPen(renk, aralık(rng, 0.45, 0.7) * mm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath yol(QPointF(-0.6 * ö, 0));
            yol.lineTo(-0.1 * ö, 0.6 * ö);
            yol.lineTo(0.8 * ö, -0.8 * ö);
            p.drawPath(yol);
            break;
        }
        case İz::Çarpı: {
            const double ö = r * aralık(rng, 0.75, 1.1);
            p.setPen(QPen(renk, aralık(rng, 0.45, 0.7) * mm, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-ö, -ö), QPointF(ö, ö));
            p.drawLine(QPointF(-ö, ö), QPointF(ö, -ö));
            break;
        }
        }
        p.restore();
    }
}

void işaretle(QImage &sayfa, const Form::Geometri &g, const SayfaPlanı &plan, double dpi,
              QRandomGenerator &rng)
{
    auto çiz = [&](const Form::Baloncuk &b, const İşaret &i) { işaretKoy(sayfa, b, i, dpi, rng); };
    // Erasures first: a new mark goes over the old one's grey.
    for (int q = 1; q <= plan.sorular.size(); ++q)
        for (bool önce : {true, false})
            for (const İşaret &i : plan.sorular.at(q - 1))
                if ((i.iz == İz::Silinmiş) == önce)
                    çiz(g.baloncuklar.at(g.cevap(q, i.seçenek)), i);
    // The booklet bubble uses the booklet index as the choice of an open mark.
    if (plan.kitapçık >= 0)
        çiz(g.baloncuklar.at(g.kitapçık(plan.kitapçık)), açıkİşaret(rng, plan.kitapçık));
    // The number is right-aligned in haneSayısı places and leading spaces stay unmarked. For
    // example, "108" in 5 places becomes "  108", and only places 3–5 are filled.
    if (!plan.numara.isEmpty()) {
        const QString sağa = plan.numara.rightJustified(g.haneSayısı, QLatin1Char(' '));
        for (int h = 1; h <= g.haneSayısı; ++h)
            if (sağa.at(h - 1) != QLatin1Char(' '))
                çiz(g.baloncuklar.at(g.numara(h, sağa.at(h - 1).digitValue())),
                    İşaret{0, İz::Kurşun, aralık(rng, 0.7, 0.95), aralık(rng, 0.85, 1.0)});
    }
}

// tersMi adds 180° to model an upside-down sheet, and only photos get a tilt. Paper and ink are
// grey levels, and JPEG quality is fixed at 60.
Bozulma rastgeleBozulma(QRandomGenerator &rng, bool fotoğraf, bool tersMi)
{
    Bozulma b;
    b.açı = aralık(rng, -5, 5) + (tersMi ? 180 : 0);
    b.ölçek = aralık(rng, 0.95, 1.05);
    b.fotoğraf = fotoğraf;
    b.eğim = fotoğraf ? aralık(rng, 0, 15) : 0;
    b.bulanıklık = aralık(rng, 0.3, 0.9);
    b.gürültü = aralık(rng, 3, 10);
    b.jpeg = 60;
    b.kâğıt = int(aralık(rng, 215, 250));
    b.mürekkep = int(aralık(rng, 15, 70));
    return b;
}

QImage boz(const QImage &sayfa, const Bozulma &b, QRandomGenerator &rng)
{
    cv::Mat g = mat(sayfa.convertToFormat(QImage::Format_Grayscale8));
    // Linearly maps 0..255 onto mürekkep..kâğıt. With kâğıt 240 and mürekkep 40, white becomes 240
    // and black becomes 40, so contrast drops before any blur or noise.
    g.convertTo(g, CV_8U, (b.kâğıt - b.mürekkep) / 255.0, b.mürekkep);

    // Where the page's corners land: tipped away from the camera, turned and scaled.
    const double W = g.cols, H = g.rows;
    // Tilts about a random axis lying in the page plane. Rodrigues turns the axis×angle vector
    // into the rotation matrix.
    const double eğim = b.eğim * M_PI / 180, yön = aralık(rng, 0, 2 * M_PI);
    const cv::Vec3d eksen(std::cos(yön), std::sin(yön), 0);
    cv::Matx33d R;
    cv::Rodrigues(eksen * eğim, R);
    // The camera sits 2.2 times the longer side away. Dividing by z+uzaklık shrinks the edge
    // tipped away from it.
    const double uzaklık = 2.2 * std::max(W, H);
    const double açı = b.açı * M_PI / 180;
    std::vector<cv::Point2f> kaynak{{0, 0}, {float(W), 0}, {float(W), float(H)}, {0, float(H)}};
    std::vector<cv::Point2f> hedef;
    for (const cv::Point2f &k : kaynak) {
        // Corners are centred first, so tilt, rotation and scale pivot about the page centre.
        cv::Vec3d v = R * cv::Vec3d(k.x - W / 2, k.y - H / 2, 0);
        const double x = v[0] * uzaklık / (v[2] + uzaklık), y = v[1] * uzaklık / (v[2] + uzaklık);
        hedef.emplace_back(float((x * std::cos(açı) - y * std::sin(açı)) * b.ölçek),
                           float((x * std::sin(açı) + y * std::cos(açı)) * b.ölçek));
    }
    // The scanner's glass or the photo's table round the page.
    const cv::Rect kutu = cv::boundingRect(hedef);
    // The margin is 12% of the longer side for a photo. For a scan it is 3 mm, with pixels per mm
    // taken from the page width over 8.27 inches (A4 width).
    const double pay = b.fotoğraf ? 0.12 * std::max(W, H) : 3 / 25.4 * (W / 8.27);
    const cv::Size tuval(int(kutu.width + 2 * pay), int(kutu.height + 2 * pay));
    // Shifts the corners so the bounding box starts at the margin, with none at negative
    // coordinates.
    for (cv::Point2f &h : hedef)
        h += cv::Point2f(float(pay - kutu.x), float(pay - kutu.y));
    // Photos get a dark tabletop; scans get a background slightly darker than the paper.
    const int zemin = b.fotoğraf ? int(aralık(rng, 60, 140)) : b.kâğıt - 5;
    cv::Mat out;
    cv::warpPerspective(g, out, cv::getPerspectiveTransform(kaynak, hedef), tuval, cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(zemin));

    if (b.fotoğraf) {
        // Light falling off across the picture.
        cv::Mat ışık(out.size(), CV_32F);
        const double a = aralık(rng, 0, 2 * M_PI), en = aralık(rng, 0.6, 0.8);
        for (int y = 0; y < out.rows; ++y) {
            float *s = ışık.ptr<float>(y);
            for (int x = 0; x < out.cols; ++x) {
                const double t = ((x - out.cols / 2.0) * std::cos(a) + (y - out.rows / 2.0) * std::sin(a)) /
                                 std::max(out.cols, out.rows);
                s[x] = float(std::clamp(1 - (1 - en) * (t + 0.5), en, 1.0));
            }
        }
        cv::Mat f;
        out.convertTo(f, CV_32F);
        f = f.mul(ışık);
        f.convertTo(out, CV_8U);
    }
    if (b.bulanıklık > 0)
        cv::GaussianBlur(out, out, cv::Size(0, 0), b.bulanıklık);
    if (b.gürültü > 0) {
        // Adds noise in signed 16 bits so negative values don't wrap. The conversion back to 8
        // bits saturates to 0–255.
        cv::Mat gürültü(out.size(), CV_16S), o16;
        // Seeding OpenCV's global generator from rng ties the noise to the same seed as everything
        // else.
        cv::theRNG().state = rng.generate64();
        cv::randn(gürültü, 0, b.gürültü);
        out.convertTo(o16, CV_16S);
        o16 += gürültü;
        o16.convertTo(out, CV_8U);
    }
    if (b.jpeg > 0) {
        std::vector<uchar> tampon;
        // A JPEG round trip at the chosen quality adds compression artefacts.
        cv::imencode(".jpg", out, tampon, {cv::IMWRITE_JPEG_QUALITY, b.jpeg});
        out = cv::imdecode(tampon, cv::IMREAD_GRAYSCALE);
    }
    return resim(out);
}

QImage doldur(const QString &pdf, const Form::Geometri &g, const SayfaPlanı &plan, double dpi,
              const Bozulma &b, QRandomGenerator &rng)
{
    // Marks go on after rendering and before degradation, so blur, noise and JPEG affect them like
    // the printed form.
    QImage sayfa = rasterle(pdf, plan.sayfa, dpi);
    işaretle(sayfa, g, plan, dpi, rng);
    return boz(sayfa, b, rng);
}

// Each page is stored as 8-bit grey, and the result of imwritemulti is returned. encodeName keeps
// non-ASCII paths usable.
bool tiffYaz(const QString &yol, const QList<QImage> &sayfalar)
{
    std::vector<cv::Mat> m;
    for (const QImage &s : sayfalar)
        m.push_back(mat(s.convertToFormat(QImage::Format_Grayscale8)));
    return cv::imwritemulti(QFile::encodeName(yol).toStdString(), m);
}

QByteArray jpeg(const QImage &resim, int kalite)
{
    const cv::Mat m = mat(resim.convertToFormat(QImage::Format_Grayscale8));
    std::vector<uchar> tampon;
    cv::imencode(".jpg", m, tampon, {cv::IMWRITE_JPEG_QUALITY, kalite});
    return QByteArray(reinterpret_cast<const char *>(tampon.data()), qsizetype(tampon.size()));
}

// Writes the header and the catalog (object 1), which points at the pages object 2 that bitir
// writes last. m_yer counts the bytes written so far, and the xref needs it.
JpegPdf::JpegPdf(QIODevice &çıkış, double dpi) : m_çıkış(çıkış), m_dpi(dpi)
{
    const QByteArray baş = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    m_çıkış.write(baş);
    m_yer = baş.size();
    nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
}

// Records where object no starts, counted from the first byte this writer produced, then advances
// the count by the object's length.
void JpegPdf::nesne(int no, const QByteArray &gövde)
{
    m_yerler[no] = m_yer;
    const QByteArray metin = QByteArray::number(no) + " 0 obj\n" + gövde + "\nendobj\n";
    m_çıkış.write(metin);
    m_yer += metin.size();
}

void JpegPdf::ekle(const QByteArray &jpeg, QSize boyut)
{
    const int ilk = 3 + 3 * m_sayfa++;
    const double w = boyut.width() * 72.0 / m_dpi, h = boyut.height() * 72.0 / m_dpi;
    nesne(ilk, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(w) + " " +
                   QByteArray::number(h) + "] /Resources << /XObject << /Im0 " +
                   QByteArray::number(ilk + 2) + " 0 R >> >> /Contents " +
                   QByteArray::number(ilk + 1) + " 0 R >>");
    // Scales the unit image square to the full page.
    const QByteArray içerik =
        "q " + QByteArray::number(w) + " 0 0 " + QByteArray::number(h) + " 0 0 cm /Im0 Do Q";
    nesne(ilk + 1, "<< /Length " + QByteArray::number(içerik.size()) + " >>\nstream\n" + içerik +
                       "\nendstream");
    // JPEG bytes are embedded unchanged under DCTDecode. /DeviceGray matches the grey JPEGs that
    // jpeg() produces.
    nesne(ilk + 2, "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(boyut.width()) +
                       " /Height " + QByteArray::number(boyut.height()) +
                       " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode /Length " +
                       QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg + "\nendstream");
}

// The pages object is written last, because only now is the page count known; the xref holds every
// object's offset, so object order in the file doesn't matter. Each xref entry is 10-digit offset,
// 5-digit generation and "n", and entry 0 is the free-list head.
void JpegPdf::bitir()
{
    QByteArray sayfalar;
    for (int i = 0; i < m_sayfa; ++i)
        sayfalar += QByteArray::number(3 + 3 * i) + " 0 R ";
    nesne(2, "<< /Type /Pages /Kids [" + sayfalar + "] /Count " + QByteArray::number(m_sayfa) + " >>");
    // Entries run 0 through 2+3·pages; for example, two pages give 9.
    const int adet = 3 + 3 * m_sayfa;
    QByteArray xref = "xref\n0 " + QByteArray::number(adet) + "\n0000000000 65535 f \n";
    for (int no = 1; no < adet; ++no)
        xref += QByteArray::number(m_yerler.value(no)).rightJustified(10, '0') + " 00000 n \n";
    xref += "trailer\n<< /Size " + QByteArray::number(adet) + " /Root 1 0 R >>\nstartxref\n" +
            QByteArray::number(m_yer) + "\n%%EOF\n";
    m_çıkış.write(xref);
}

// Builds the whole PDF in memory. boyutlar must have at least as many entries as jpegler, one size
// per image.
QByteArray jpegPdf(const QList<QByteArray> &jpegler, const QList<QSize> &boyutlar, double dpi)
{
    QByteArray out;
    QBuffer tampon(&out);
    tampon.open(QIODevice::WriteOnly);
    JpegPdf pdf(tampon, dpi);
    for (int i = 0; i < jpegler.size(); ++i)
        pdf.ekle(jpegler.at(i), boyutlar.at(i));
    pdf.bitir();
    return out;
}

// Fixed sample exam details. Student numbers are 101, 108, 115 and so on in steps of 7, and names
// cycle through the eight listed. Every student is in the same class as b.sınıf, and boş sets how
// many blank pages there are.
Form::Bilgi örnekSınav(int öğrenci, int soru, int boş)
{
    static const char *const adlar[] = {"Ali Çelik",    "Ayşe Şahin",   "Mehmet Öztürk",
                                        "Zeynep Güneş", "İbrahim Kılıç", "Şule Doğan",
                                        "Ömer Yıldız",  "Gülşen Aydın"};
    Form::Bilgi b;
    b.okul = QStringLiteral("Cumhuriyet Anadolu Lisesi");
    b.öğretimYılı = QStringLiteral("2025-2026");
    b.dönem = QStringLiteral("1. Dönem");
    b.sınavAdı = QStringLiteral("1. Yazılı");
    b.sınıf = QStringLiteral("9A");
    b.ders = QStringLiteral("Fizik");
    b.öğretmen = QStringLiteral("Hatice Er");
    b.soruSayısı = soru;
    b.haneSayısı = 5;
    for (int i = 0; i < öğrenci; ++i)
        b.öğrenciler.append({QString::number(101 + i * 7), QString::fromUtf8(adlar[i % 8]),
                             QStringLiteral("9A")});
    b.boşSayfa = boş;
    return b;
}

} // namespace FormSet
