#include "scan/ScanInput.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <poppler-qt6.h>

#include <algorithm>
#include <mutex>

namespace Tarama {

namespace {

// A copier's page is rendered at about this many pixels down its long side (150 dpi on A4):
// enough for every bubble and for the code, and the rendering stays fast.
constexpr double kUzunKenar = 1754;

// Larger images are decoded at a half or a quarter of their size (a phone's photo).
constexpr qint64 kYarımPiksel = 12'000'000;
constexpr qint64 kÇeyrekPiksel = 40'000'000;
constexpr qint64 kEnÇokPiksel = 250'000'000; // a 200-megapixel phone's photo still reads

enum class Tür { Pdf, Resim, Tiff, Başka };

Tür tür(const QString &yol)
{
    const QString uzantı = QFileInfo(yol).suffix().toLower();
    if (uzantı == QLatin1String("pdf"))
        return Tür::Pdf;
    if (uzantı == QLatin1String("tif") || uzantı == QLatin1String("tiff"))
        return Tür::Tiff;
    if (uzantı == QLatin1String("png") || uzantı == QLatin1String("jpg") ||
        uzantı == QLatin1String("jpeg"))
        return Tür::Resim;
    return Tür::Başka;
}

// Poppler's own notes on a damaged file are not the teacher's business: the program says
// in Turkish what could not be read.
void hazırla()
{
    static std::once_flag bir;
    std::call_once(bir, [] { Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, {}); });
}

// Image files are decoded by Qt's own readers (TIFF by its image formats plugin): OpenCV's
// decoders would bring GDAL and a hundred libraries into a teacher's program.
void okuyucuHazırla(QImageReader &r)
{
    r.setAutoTransform(true); // a phone's photo turned as it was taken
    r.setDecideFormatFromContent(true);
}

// A page of an image file, decoded at a half or a quarter of its size when it is large (a
// JPEG is scaled while it is decoded); an image claiming more pixels than any camera takes (a
// damaged header) is not decoded at all.
QImage resimSayfası(const QString &yol, int sayfa, QString *hata)
{
    QImageReader r(yol);
    okuyucuHazırla(r);
    if (sayfa > 1 && !r.jumpToImage(sayfa - 1)) {
        *hata = QStringLiteral("resim dosyasının %1. sayfası okunamadı").arg(sayfa);
        return {};
    }
    const QSize boyut = r.size();
    const qint64 piksel = qint64(boyut.width()) * boyut.height();
    if (piksel > kEnÇokPiksel) {
        *hata = QStringLiteral("resim bir sayfa için çok büyük");
        return {};
    }
    if (piksel > kÇeyrekPiksel)
        r.setScaledSize(boyut / 4);
    else if (piksel > kYarımPiksel)
        r.setScaledSize(boyut / 2);
    QImage resim = r.read();
    if (resim.isNull()) {
        *hata = QStringLiteral("resim dosyası okunamadı");
        return {};
    }
    return resim.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

bool TaramaDosyasıMı(const QString &yol)
{
    return tür(yol) != Tür::Başka;
}

QStringList KlasördekiTaramalar(const QString &klasör)
{
    QStringList out;
    const QFileInfoList dosyalar = QDir(klasör).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo &f : dosyalar)
        if (TaramaDosyasıMı(f.fileName()))
            out << f.absoluteFilePath();
    // A copier numbers its files: "tarama2" before "tarama10".
    // (The C locale's collator would compare code points.)
    QCollator doğal(QLocale(QLocale::Turkish, QLocale::Turkey));
    doğal.setNumericMode(true);
    doğal.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(out.begin(), out.end(), [&doğal](const QString &a, const QString &b) {
        return doğal.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return out;
}

std::optional<QList<Girdi>> Girdiler(const QStringList &yollar, QString *hata)
{
    auto ret = [&](const QString &metin) -> std::optional<QList<Girdi>> {
        if (hata)
            *hata = metin;
        return std::nullopt;
    };
    hazırla();
    QList<Girdi> out;
    for (const QString &yol : yollar) {
        const QFileInfo bilgi(yol);
        if (!bilgi.exists())
            return ret(QStringLiteral("Dosya ya da klasör bulunamadı: %1").arg(yol));
        QStringList dosyalar;
        if (bilgi.isDir()) {
            dosyalar = KlasördekiTaramalar(yol);
            if (dosyalar.isEmpty())
                return ret(QStringLiteral("Klasörde okunacak tarama yok (PDF, PNG, JPEG, TIFF): %1").arg(yol));
        } else if (!TaramaDosyasıMı(yol)) {
            return ret(QStringLiteral("Bu dosya bir tarama değil (PDF, PNG, JPEG ya da TIFF olmalı): %1").arg(yol));
        } else {
            dosyalar << yol;
        }
        for (const QString &dosya : dosyalar) {
            if (!QFileInfo(dosya).isReadable())
                return ret(QStringLiteral("Dosya okunamıyor: %1").arg(dosya));
            int sayfalar = 1;
            if (tür(dosya) == Tür::Pdf) {
                const std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(dosya);
                if (!belge)
                    return ret(QStringLiteral("PDF dosyası açılamadı: %1").arg(dosya));
                if (belge->isLocked())
                    return ret(QStringLiteral("PDF dosyası parolalı; açılamadı: %1").arg(dosya));
                sayfalar = belge->numPages();
            } else if (tür(dosya) == Tür::Tiff) {
                QImageReader r(dosya);
                okuyucuHazırla(r);
                sayfalar = r.canRead() ? std::max(1, r.imageCount()) : 0;
                if (sayfalar <= 0)
                    return ret(QStringLiteral("TIFF dosyası açılamadı: %1").arg(dosya));
            }
            for (int s = 1; s <= sayfalar; ++s)
                out.append({dosya, s});
        }
    }
    if (out.isEmpty())
        return ret(QStringLiteral("Okunacak sayfa yok."));
    return out;
}

SayfaKaynağı::SayfaKaynağı() = default;
SayfaKaynağı::~SayfaKaynağı() = default;

QImage SayfaKaynağı::resim(const Girdi &g, QString *hata)
{
    auto hataVer = [&](const QString &metin) {
        if (hata)
            *hata = metin;
        return QImage();
    };
    hazırla();
    {
        switch (tür(g.dosya)) {
        case Tür::Pdf: {
            if (m_pdfYolu != g.dosya || !m_pdf) {
                m_pdf = Poppler::Document::load(g.dosya);
                m_pdfYolu = g.dosya;
                if (m_pdf) {
                    // Qt's own painter scales a copier's page image several times faster
                    // than Poppler's Splash.
                    m_pdf->setRenderBackend(Poppler::Document::QPainterBackend);
                    m_pdf->setRenderHint(Poppler::Document::Antialiasing);
                    m_pdf->setRenderHint(Poppler::Document::TextAntialiasing);
                }
            }
            if (!m_pdf)
                return hataVer(QStringLiteral("PDF dosyası açılamadı"));
            const std::unique_ptr<Poppler::Page> sayfa(m_pdf->page(g.sayfa - 1));
            if (!sayfa)
                return hataVer(QStringLiteral("PDF sayfası okunamadı"));
            // Whatever size the page claims, its picture stays about 1754 pixels long.
            const QSizeF boyut = sayfa->pageSizeF(); // points
            const double uzun = std::max(boyut.width(), boyut.height());
            const double dpi = uzun > 0 ? std::clamp(kUzunKenar * 72.0 / uzun, 1.0, 200.0) : 150.0;
            QImage r = sayfa->renderToImage(dpi, dpi);
            if (r.isNull())
                return hataVer(QStringLiteral("PDF sayfası çizilemedi"));
            return r;
        }
        case Tür::Resim:
        case Tür::Tiff: {
            QString neden;
            const QImage r = resimSayfası(g.dosya, g.sayfa, &neden);
            return r.isNull() ? hataVer(neden) : r;
        }
        case Tür::Başka:
            break;
        }
    }
    return hataVer(QStringLiteral("bu dosya bir tarama değil"));
}

} // namespace Tarama
