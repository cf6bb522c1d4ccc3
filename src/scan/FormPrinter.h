#pragma once
// Printing the answer forms: one A4 page per student of the class, in the class's order, then
// the blank forms for students not on the list, as one PDF; and the template file that tells
// other programs where every bubble is.
#include "scan/FormCode.h"
#include "scan/FormGeometry.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QPainter;

namespace Form {

// What a form needs of the exam: its header, the question count, the width of the student
// number, and the students, each printed on a page of his own.
struct Bilgi {
    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
    int soruSayısı = 0;
    int haneSayısı = 5;
    struct Öğrenci {
        QString no, ad, sınıf;
    };
    QList<Öğrenci> öğrenciler;
    int boşSayfa = 0; // blank forms after the students' pages

    QString sınavKimliği() const;
    int sayfaSayısı() const { return int(öğrenciler.size()) + boşSayfa; }
    // The code printed on page k (from 1): the students' pages first, then the blank forms.
    Kod kod(int sayfa) const;
};

// The most blank forms one print makes.
constexpr int kEnFazlaBoşSayfa = 1000;

// Why these forms cannot be printed, as one Turkish sentence; empty when they can.
QString FormHatası(const Bilgi &);

// Draws page k (from 1) on a painter whose one unit is `birim` millimetres' worth of device
// pixels (the page's top-left corner at the origin). Black on white only.
void FormSayfasıÇiz(QPainter &p, const Bilgi &b, const Geometri &g, int sayfa, double birim);

// Writes every page to a PDF, replacing the file whole. false: `hata` says why in Turkish.
bool FormPdfYaz(const Bilgi &, const QString &yol, QString *hata);

// The template: the page's size, every bubble (centre and radius in millimetres from the
// page's top-left corner, the same on every page) and which student each page is for.
QByteArray ŞablonMetni(const Bilgi &);
bool ŞablonYaz(const Bilgi &, const QString &yol, QString *hata);

} // namespace Form
