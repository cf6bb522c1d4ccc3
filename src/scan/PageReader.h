#pragma once
// Reading one scanned or photographed answer form: the page is found by its corner marks
// (turned, upside down, scaled, skewed or in perspective), its code tells whose form it is and
// where its bubbles are, and every bubble is measured against the page's own paper and ink.
// An answer is read only when every bubble of its question is clearly marked or clearly
// empty; anything else is doubtful and says why.
#include "scan/FormCode.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <array>

namespace Tarama {

// moc (6.4) stops at some Turkish enumerators; it never needs this one.
#ifndef Q_MOC_RUN
enum class Durum {
    Boş,      // every bubble clearly empty
    İşaretli, // exactly one bubble clearly marked, the others clearly empty
    Şüpheli,  // anything else: the teacher decides
};
#endif

struct Cevap {
    Durum durum = Durum::Boş;
    int seçenek = -1;     // İşaretli: the marked bubble (0 = A)
    QString neden;        // Şüpheli: why, in Turkish
    QString okunan;       // Şüpheli: what the program saw, in Turkish ("B ve D işaretli")
    QList<int> işaretler; // the bubbles clearly marked
    QList<int> belirsiz;  // the bubbles neither clearly marked nor clearly empty
    double güven = 0;     // 0 (at a threshold) to 1 (far from every threshold)
    // Each bubble as measured: its darkness (0 the page's empty bubble, 1 its printed ink)
    // and the share of it drawn in ink.
    QList<double> koyuluklar, paylar;
};

struct SayfaOkuması {
    bool okundu = false;
    QString neden; // not read: why, in Turkish

    Form::Kod kod;
    // A blank form's number as marked in its bubbles (a printed page's comes from its code).
    QString numara;
    QString numaraNedeni; // the number could not be read: why
    Cevap kitapçık;       // seçenek 0–3 for A–D
    QList<Cevap> cevaplar; // question by question
    // The question's strip of the page, straightened, for each doubtful answer (question 0:
    // the booklet), as JPEG: a thousand pages' doubts must not hold a thousand pictures.
    QHash<int, QByteArray> şeritler;
    double açı = 0; // how far the page was turned in the image, in degrees

    // The answers as one character each: the letter, or a blank for an empty or doubtful one.
    QString cevapMetni() const;
    // The booklet letter, or "" when empty or doubtful.
    QString kitapçıkHarfi() const;
};

// Reads one page. Any image: a scan at any resolution, a photo, grey or colour.
SayfaOkuması SayfaOku(const QImage &resim);

} // namespace Tarama
