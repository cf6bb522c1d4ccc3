#pragma once
// What the teacher hands in to be read: PDF files (every page, as a copier writes them), PNG,
// JPEG and TIFF images (every page of a TIFF), or folders of them, each page one input.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace Poppler {
class Document;
}

namespace Tarama {

struct Girdi {
    QString dosya;
    int sayfa = 1; // the page within its file, from 1
};

// The files of a folder that can be read, in natural order of their names.
QStringList KlasördekiTaramalar(const QString &klasör);
// Whether a file's name says it is a scan the program reads.
bool TaramaDosyasıMı(const QString &yol);

// Every page of the given files and folders, in order. Refused (nothing, and `hata` says why
// in Turkish): a path that does not exist, a file of another kind, a PDF that cannot be opened
// or is locked, a folder without scans, no pages at all.
std::optional<QList<Girdi>> Girdiler(const QStringList &yollar, QString *hata);

// Gives the image of an input page. Each thread keeps its own: an open PDF is reused for its
// next pages, and closed when another file comes.
class SayfaKaynağı
{
public:
    SayfaKaynağı();
    ~SayfaKaynağı();
    SayfaKaynağı(const SayfaKaynağı &) = delete;
    SayfaKaynağı &operator=(const SayfaKaynağı &) = delete;

    // The page's image (grey, about 150 dpi for a PDF page); a null image when it cannot be
    // read, and `hata` says why.
    QImage resim(const Girdi &g, QString *hata);

private:
    QString m_pdfYolu;
    std::unique_ptr<Poppler::Document> m_pdf;
};

} // namespace Tarama
