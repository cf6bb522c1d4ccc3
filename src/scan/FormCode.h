#pragma once
// What each printed page says of itself in its machine-readable code: which exam, which page
// of the print, whose form, and the two counts that give the form's geometry. The reader needs
// nothing else to find every bubble of the page.
#include <QImage>
#include <QString>
#include <optional>

namespace Form {

struct Kod {
    QString sınav;      // the exam's identity: 8 upper-case hexadecimal digits
    int soruSayısı = 0; // 1 to kEnFazlaSoru
    int haneSayısı = 0; // digits of the number, 1 to kEnFazlaHane
    int sayfa = 0;      // the page in its PDF, from 1
    QString no;         // the student's number; empty on a blank form

    // The code's text: "PSL1/<sınav>/<soru>/<hane>/<sayfa>/<no>", the number written with
    // %XX for every byte of its UTF-8 outside 0–9 and A–Z, so the whole text stays in the
    // QR code's compact alphanumeric set.
    QString metin() const;
    // Reads a code's text; nothing for any text this program did not print.
    static std::optional<Kod> çöz(const QString &metin);
    bool operator==(const Kod &) const = default;
};

// The exam's identity from its header: the same school, year, term, exam, class and course
// give the same identity, so a page is known as this exam's whichever file the exam is read
// from; a page of another class or another exam is not.
QString SınavKimliği(const QString &okul, const QString &öğretimYılı, const QString &dönem,
                     const QString &sınavAdı, const QString &sınıf, const QString &ders);

// The QR code of a text, one pixel per module, black on white, without a margin.
QImage KodResmi(const QString &metin);

} // namespace Form
