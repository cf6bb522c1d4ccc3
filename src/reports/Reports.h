#pragma once
// The program's seven report layouts and their data feeds. Each report type has one report
// object for the program's lifetime; a request runs it again, reading its window anew.
#include "reports/Report.h"

#include <QImage>
#include <functional>
#include <memory>

namespace Madde {
struct KaliteSonucu;
}

class Sheet;

// What a report reads of the window that asked for it, gathered when the report starts.
struct RaporVerisi {
    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
    const Sheet *istatistik = nullptr;   // the window's statistics table, as displayed
    const Sheet *öğrenciler = nullptr;   // the answer or score sheet
    const Sheet *kazanımlar = nullptr;   // classic: point values and outcomes
    const Sheet *maddeTablosu = nullptr; // the item analysis window's table
    QString label7, label8, label12, label13, label16;
    QImage grafik;                       // the window's chart as drawn now
    QString açıklama;                    // the interpretation text
    QString lejantBaşlığı1, lejantBaşlığı2, lejant1, lejant2; // item analysis legends
    std::shared_ptr<const Madde::KaliteSonucu> kalite;         // the shown group's item quality
    const Sheet *anahtar = nullptr;      // test: the answer key (question q in row q, group g in column g)
    double başarıSınırı = 0;             // the pass mark as the window holds it
    bool sıraGöster = false;             // result slips: print the student's rank in class
};
using RaporKaynağı = std::function<RaporVerisi()>;

enum class RaporTürü {
    TestAnaliz,        // rprTestAnaliz
    TestPuanlar,       // rprTestPuanlar
    TestMaddeAnaliz,   // rprTestMaddeAnaliz
    TestKonuAnalizi,   // rprTestKonuAnalizi
    KlasikAnaliz,      // rprKlasikAnaliz
    KlasikPuanlar,     // rprKlasikPuanlar
    KlasikKonuAnaliz,  // rprKlasikKonuAnaliz
    TestÇeldiriciAnalizi, // rprTestÇeldiriciAnalizi
    TestÖğrenciBelgesi,   // rprTestÖğrenciBelgesi
    KlasikÖğrenciBelgesi, // rprKlasikÖğrenciBelgesi
};

// The one report object of a type, reading from `kaynak` when it next runs.
Report &rapor(RaporTürü tür, RaporKaynağı kaynak);

// "...../...../20....", the teacher and "<course> Dersi Öğretmeni", lines ended by CR LF.
QString İmzaBloğu(const QString &öğretmen, const QString &ders);
// The test topic report's sentence for a correct percentage.
QString TestKonuAçıklaması(double doğruYüzdesi);
// What the topic reading takes of an item table row: the count and percentage of correct
// answers as the table shows them (empty for 0, or when the key is none of A–E) and the
// percentage as a number (0 then).
struct KonuDoğrusu {
    QString sayı, yüzde;
    int yüzdeDeğeri = 0;
};
KonuDoğrusu KonuDoğrusuAl(const Sheet &maddeTablosu, int satır);
// The classic topic report: counts per band of one question and its sentence.
struct PuanBantları {
    int boş = 0, p04 = 0, p58 = 0, p910 = 0, p1114 = 0, p1518 = 0, p1920 = 0;
    int toplam() const { return boş + p04 + p58 + p910 + p1114 + p1518 + p1920; }
};
PuanBantları PuanSay(const Sheet &öğrenciler, int sütun);
QString KlasikKonuAçıklaması(const PuanBantları &b, int soruPuanı);
