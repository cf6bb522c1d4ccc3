#pragma once
// The pages read into the class: each page fills its student's row (found by the printed
// identity, or by a blank form's marked number; a number not in the class becomes a new row,
// and it is said so). A doubtful answer is left empty in the row and listed for the teacher,
// with the strip of the page it stands on; nothing doubtful is ever written as read.
#include "model/Exam.h"
#include "scan/ScanRun.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace Tarama {

// A doubtful answer waiting for the teacher's decision.
struct İnceleme {
    int satır = 0; // the student's index in Uygulama::öğrenciler
    QString no, ad;
    int soru = 0; // 0: the booklet
    QString neden, okunan;
    QStringList seçenekler; // what the teacher can choose: the letters, then "" for empty
    QByteArray şerit; // JPEG
    QImage şeritResmi() const { return QImage::fromData(şerit, "JPEG"); }
    Girdi girdi;
};

struct Uygulama {
    QList<Öğrenci> öğrenciler;
    QList<İnceleme> incelemeler;
    QStringList eklenenler;  // numbers added as new rows
    QStringList mesajlar;    // what the teacher is told, in Turkish, one sentence each
    int doldurulan = 0;      // rows filled from a page
};

// `öğrenciler`: the class as it stands; `soruSayısı`: the answers a row holds; `sınıf`: the
// class a new row gets.
Uygulama Uygula(const QList<Öğrenci> &öğrenciler, const TaramaSonucu &sonuç,
                int soruSayısı, const QString &sınıf);

} // namespace Tarama
