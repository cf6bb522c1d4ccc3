#pragma once
// Reading a whole stack: every page of the inputs on every core, then the pages sorted out —
// those of this exam, one per student; another exam's page, an unreadable page or a student's
// second page listed with its reason and read into nothing.
#include "scan/PageReader.h"
#include "scan/ScanInput.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace Tarama {

struct OkunanSayfa {
    Girdi girdi;
    SayfaOkuması okuma;
};

// Reads every page, `iş` at a time (0: one per core). `ilerleme(okunan, toplam)` is called on
// the caller's thread while the pages are read; returning false stops the reading (the pages
// not yet read are then missing from the result). Pages come back in input order.
QList<OkunanSayfa> SayfalarıOku(const QList<Girdi> &girdiler,
                                const std::function<bool(int, int)> &ilerleme = {}, int iş = 0);

// What the pages must be to belong to the exam.
struct Beklenti {
    QString sınav;      // the exam's identity; empty: the one most pages carry
    int soruSayısı = 0; // 0: any
};

struct Okunamayan {
    Girdi girdi;
    QString neden; // Turkish
};

struct TaramaSonucu {
    QList<OkunanSayfa> sayfalar; // this exam's pages, one per student, in input order
    QList<Okunamayan> okunamayan;
    QString sınav;               // the exam the pages were taken for
};

// A student number as numbers are compared: blanks around it removed, and leading zeros
// dropped from a number of digits only (00123 on a blank form is student 123).
QString NumaraAnahtarı(const QString &no);

// The student's number a page was read for: its code's, or a blank form's marked one.
QString SayfaNumarası(const SayfaOkuması &);

TaramaSonucu Ayıkla(QList<OkunanSayfa> sayfalar, const Beklenti &beklenti);

// The command line's JSON of a reading.
QByteArray TaramaJson(const TaramaSonucu &);

} // namespace Tarama
