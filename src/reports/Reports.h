#pragma once
// The program's report layouts and their data: each report is built from an exam and its
// results, never from a window, so a window, the command line and the school run print the
// same pages. Every request builds a fresh report: two exams' reports can be built at the
// same time.
#include "model/Results.h"
#include "reports/Report.h"
#include "stats/Statistics.h"

#include <QImage>
#include <memory>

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
    TestKazanımAnalizi,   // rprTestKazanımAnalizi
    KlasikKazanımAnalizi, // rprKlasikKazanımAnalizi
};

// What a report prints: the exam and its results, and what the reports read of them, gathered
// once by RaporVerisiHazırla.
struct RaporVerisi {
    std::shared_ptr<const Sınav> sınav;
    std::shared_ptr<const SınavSonucu> sonuç;
    QString grup;                        // the booklet group of the item reports
    bool sıraGöster = false;             // result slips: print the student's rank in class

    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
    İstatistikHücreleri istatistik;      // the statistics table as the window shows it
    QString label7, label8, label12, label13, label16; // captions, skewness, difficulty class
    QString alfaBaşlığı, alfa;           // classic: the reliability's caption and value
    QImage grafik;                       // the distribution chart in the exam's style
    QString açıklama;                    // the interpretation text
    QString lejantBaşlığı1, lejantBaşlığı2, lejant1, lejant2; // item analysis legends
    const GrupAnalizi *analiz = nullptr; // the group's item table and quality, if it has students
    double başarıSınırı = 0;
};
RaporVerisi RaporVerisiHazırla(std::shared_ptr<const Sınav> sınav,
                               std::shared_ptr<const SınavSonucu> sonuç,
                               const QString &grup = QStringLiteral("A"), bool sıraGöster = false);

// One report built from its data.
ReportDocument RaporÜret(RaporTürü tür, const RaporVerisi &v);

// "...../...../20....", the teacher and "<course> Dersi Öğretmeni", lines ended by CR LF.
QString İmzaBloğu(const QString &öğretmen, const QString &ders);
// The date the reports print: "15.12.2026".
QString RaporTarihi();
// Fills the page header and footer controls of a report built in code: "Okul", "Yıl",
// "Dönem", "Sınıf", "Ders", "Sınav", the date "LBLTarih" and the signature "Label25", where
// the report has them.
void SınavBilgileriniYaz(Report &rep, const RaporVerisi &v);
// The test topic report's sentence for a correct percentage.
QString TestKonuAçıklaması(double doğruYüzdesi);
// What the topic reading takes of an item table row: the count and percentage of correct
// answers as the table shows them (empty for 0, or when the key is none of A–E) and the
// percentage as a number (0 then).
struct KonuDoğrusu {
    QString sayı, yüzde;
    int yüzdeDeğeri = 0;
};
KonuDoğrusu KonuDoğrusuAl(const Madde::MaddeTablosu &t, int i);
// The classic topic report's sentence for one question's bands.
QString KlasikKonuAçıklaması(const PuanBantları &b, int soruPuanı);
