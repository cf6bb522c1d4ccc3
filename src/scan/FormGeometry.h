#pragma once
// The answer form's geometry, in millimetres from the top-left corner of an A4 page. One
// function lays out every bubble and every printed area for a question count and a number
// width, and the printer, the template file and the reader all take it from there, so a form
// is always read where it was printed.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

namespace Form {

constexpr double kSayfaGenişliği = 210.0; // A4 portrait
constexpr double kSayfaYüksekliği = 297.0;
constexpr int kEnFazlaSoru = 200;  // on one page
constexpr int kEnFazlaHane = 10;   // digits of the student number
constexpr int kSeçenekSayısı = 5;  // answers A–E
constexpr int kKitapçıkSayısı = 4; // booklets A–D

// moc (6.4) stops at some Turkish enumerators ("Kitapçık"); it never needs this one.
#ifndef Q_MOC_RUN
enum class Tür { Kitapçık, Cevap, Numara };
#endif

struct Baloncuk {
    Tür tür = Tür::Cevap;
    int soru = 0;    // answers: the question, from 1
    int hane = 0;    // number: the digit's place, 1 being the leftmost
    int seçenek = 0; // answers A–E and booklets A–D as 0…; digits as their value 0–9
    QPointF merkez;  // mm
    double r = 0;    // mm

    // "A"–"E" (answers, booklets) or "0"–"9" (digits).
    QString seçenekAdı() const;
};

struct Geometri {
    int soruSayısı = 0;
    int haneSayısı = 0;
    int sütunSayısı = 0; // answer columns
    int satırSayısı = 0; // questions per column (the last column may hold fewer)

    // Booklet bubbles first (A–D), then the number's (digit by digit, 0–9 each), then the
    // answers (question by question, A–E each): the index of each is fixed by the counts.
    QList<Baloncuk> baloncuklar;
    int kitapçık(int seçenek) const { return seçenek; }
    int numara(int hane, int rakam) const { return kKitapçıkSayısı + (hane - 1) * 10 + rakam; }
    int cevap(int soru, int seçenek) const
    {
        return kKitapçıkSayısı + haneSayısı * 10 + (soru - 1) * kSeçenekSayısı + seçenek;
    }

    // Solid squares at the corners, in page order: top-left, top-right, bottom-right,
    // bottom-left. The reader finds the page by them.
    std::array<QRectF, 4> köşeler;
    // A solid bar beside the top-left mark; the same place turned half round is white, so the
    // reader tells the top from the bottom.
    QRectF yönÇubuğu;
    QRectF kodAlanı; // the machine-readable code with its white margin

    QRectF başlıkAlanı;   // the exam header's lines
    QRectF kimlikAlanı;   // the student's number, name and class (or lines to write them on)
    QRectF kitapçıkAlanı; // caption, letters and bubbles of the booklet
    QRectF açıklamaAlanı; // how to mark
    QRectF numaraAlanı;   // caption, write-in boxes, digit labels and bubbles of the number
    QList<QRectF> haneKutuları; // one write-in box above each digit's column
    QRectF cevapAlanı;
    double ayırıcıY = 0; // the rule between the header and the answers
    QRectF altBilgi;     // footer line

    // The strip of a question as the teacher reviews it: its number and its five bubbles.
    QRectF soruŞeridi(int soru) const;
    // Where each answer column's letters are printed (one rectangle per column).
    QList<QRectF> sütunBaşlıkları() const;
    // Where a question's number is printed, to the left of its bubbles.
    QRectF soruNumarası(int soru) const;
    // Where each digit's label (0–9) stands, left of the number's first column.
    QRectF rakamEtiketi(int rakam) const;
    // Where each booklet letter stands, above its bubble.
    QRectF kitapçıkHarfi(int seçenek) const;
};

// The form for `soruSayısı` questions (1 to kEnFazlaSoru) and a number of `haneSayısı` digits
// (1 to kEnFazlaHane); nothing outside those ranges.
std::optional<Geometri> FormGeometrisi(int soruSayısı, int haneSayısı);

} // namespace Form
