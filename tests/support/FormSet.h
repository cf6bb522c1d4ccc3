#pragma once
// A seeded set of filled-in answer forms, as a class hands them back: the program's own forms
// rasterised by Poppler, marked as students mark (pencil and pen fills of every darkness and
// coverage, ticks, crosses, faint marks, erasures that leave grey, two marks), then passed
// through a copier or a phone (turned, upside down, scaled, in perspective, blurred, noisy,
// JPEG-compressed). Shared by the tests and the benchmark; every plan says what a careful
// reader must make of each question.
#include "scan/FormGeometry.h"
#include "scan/FormPrinter.h"

#include <QByteArray>
#include <QImage>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

namespace FormSet {

// moc (6.4) stops at some Turkish enumerators; it never needs these.
#ifndef Q_MOC_RUN
enum class İz {
    Kurşun,   // pencil fill, dark enough and covering most of the bubble
    Tükenmez, // pen fill
    Tik,      // a tick through the bubble
    Çarpı,    // a cross through the bubble
    Silik,    // a faint fill
    Silinmiş, // an erased mark: grey left behind
};
#endif
// Clear marks are read as answers; the others are left to the teacher.
bool açıkİz(İz);

struct İşaret {
    int seçenek = 0; // 0 = A
    İz iz = İz::Kurşun;
    double koyuluk = 0.8; // 0 paper … 1 ink
    double kaplama = 1.0; // share of the bubble filled (fills only)
};

// What the reader must make of a question.
struct Beklenen {
#ifndef Q_MOC_RUN
    enum Tür { Boş, Cevap, Şüpheli } tür = Boş;
#endif
    int seçenek = -1;
};
Beklenen beklenen(const QList<İşaret> &soru);

struct SayfaPlanı {
    int sayfa = 0;                 // the page of the forms PDF, from 1
    QList<QList<İşaret>> sorular;  // per question, its marks
    int kitapçık = -1;             // the booklet marked (−1: none)
    QString numara;                // a blank form: the number marked in its bubbles
};

// How much of the messy part a plan holds.
struct Karışım {
    double boş = 0.06;      // share of questions left empty
    double kurşun = 0.55;   // of the rest: pencil fills
    double tükenmez = 0.2;  // pen fills
    double tikÇarpı = 0.05; // ticks and crosses
    double silik = 0.05;    // faint fills
    double silinmiş = 0.05; // erasures alone
    double değiştirilmiş = 0.05; // an erasure beside a clear mark
    double çift = 0.05;     // two clear marks
};
Karışım temizKarışım(); // only clear marks and blanks: what a clean class hands in

SayfaPlanı planla(const Form::Geometri &g, int sayfa, const Karışım &k, QRandomGenerator &rng,
                  const QString &numara = QString());

// Page k of a PDF at `dpi`, grey (Poppler).
QImage rasterle(const QString &pdf, int sayfa, double dpi);
// Draws the plan's marks on a rasterised page.
void işaretle(QImage &sayfa, const Form::Geometri &g, const SayfaPlanı &plan, double dpi,
              QRandomGenerator &rng);
// Draws one mark in one bubble.
void işaretKoy(QImage &sayfa, const Form::Baloncuk &b, const İşaret &i, double dpi,
               QRandomGenerator &rng);

struct Bozulma {
    double açı = 0;        // degrees; 180 ± a few for upside down
    double ölçek = 1;
    double eğim = 0;       // perspective: degrees the paper is tipped from the camera
    bool fotoğraf = false; // a phone's photo: background round the paper, uneven light
    double bulanıklık = 0; // Gaussian sigma in pixels
    double gürültü = 0;    // Gaussian noise sigma in grey levels
    int jpeg = 0;          // JPEG quality (0: none)
    int kâğıt = 245, mürekkep = 25; // grey of white paper and of black ink as the copier gives them
};
// A copier's or phone's way of seeing the page.
Bozulma rastgeleBozulma(QRandomGenerator &rng, bool fotoğraf, bool tersMi);
QImage boz(const QImage &sayfa, const Bozulma &b, QRandomGenerator &rng);

// A page of the forms PDF as it comes back: rasterised at `dpi`, marked by the plan, then
// through the copier or phone.
QImage doldur(const QString &pdf, const Form::Geometri &g, const SayfaPlanı &plan, double dpi,
              const Bozulma &b, QRandomGenerator &rng);

QByteArray jpeg(const QImage &resim, int kalite);
// A multi-page TIFF of grey pages.
bool tiffYaz(const QString &yol, const QList<QImage> &sayfalar);
// A PDF whose every page is one JPEG, as a copier writes it, at `dpi`.
QByteArray jpegPdf(const QList<QByteArray> &jpegler, const QList<QSize> &boyutlar, double dpi);
// The same written page by page, for stacks too large to hold.
class JpegPdf
{
public:
    JpegPdf(QIODevice &çıkış, double dpi);
    void ekle(const QByteArray &jpeg, QSize boyut);
    void bitir();

private:
    void nesne(int no, const QByteArray &gövde);
    QIODevice &m_çıkış;
    double m_dpi;
    qint64 m_yer = 0;
    QMap<int, qint64> m_yerler;
    int m_sayfa = 0;
};

// A small class's forms for the tests: header, students and blank forms.
Form::Bilgi örnekSınav(int öğrenci, int soru, int boş);

} // namespace FormSet
