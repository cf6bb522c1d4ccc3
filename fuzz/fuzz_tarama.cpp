// Scans: a file (PDF, PNG, JPEG, TIFF) read as "Taranmış Kâğıtları Oku" and `pusula tara`
// read it, each page found and measured; the same bytes as the grey of a picture, for the page
// finder on anything; and the text of a page's code.
#include "FuzzInput.h"

#include "scan/FormCode.h"
#include "scan/PageReader.h"
#include "scan/ScanInput.h"

#include <QImage>
#include <cstdlib>

namespace {

void sayfaOku(const QImage &resim)
{
    const Tarama::SayfaOkuması s = Tarama::SayfaOku(resim);
    // A page read has an answer for every question of its code.
    if (s.okundu && s.cevaplar.size() != s.kod.soruSayısı)
        std::abort();
    if (!s.okundu && s.neden.isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::initialiseOnce();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // A code that reads writes itself back the same.
    if (const std::optional<Form::Kod> kod = Form::Kod::çöz(QString::fromUtf8(bytes)))
        if (Form::Kod::çöz(kod->metin()) != kod)
            std::abort();

    const char *uzantı = bytes.startsWith("%PDF")             ? ".pdf"
                         : bytes.startsWith("\x89PNG")        ? ".png"
                         : bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4)) ? ".tif"
                                                              : ".jpg";
    QString hata;
    if (const auto girdiler = Tarama::Girdiler({fuzz::scratchFile(data, size, uzantı)}, &hata)) {
        Tarama::SayfaKaynağı kaynak;
        for (const Tarama::Girdi &g : girdiler->mid(0, 3)) {
            const QImage resim = kaynak.resim(g, &hata);
            if (!resim.isNull())
                sayfaOku(resim);
            else if (hata.isEmpty())
                std::abort();
        }
    } else if (hata.isEmpty()) {
        std::abort();
    }

    if (size > 0) {
        QImage resim(240, 340, QImage::Format_Grayscale8);
        for (int y = 0; y < resim.height(); ++y) {
            uchar *satır = resim.scanLine(y);
            for (int x = 0; x < resim.width(); ++x)
                satır[x] = data[size_t(y * resim.width() + x) % size];
        }
        sayfaOku(resim);
    }
    return 0;
}
