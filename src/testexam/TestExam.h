#pragma once
// The test exam without a window: the answer key and the students' answers read from their
// files, scored, counted and analysed exactly as the test window does it, through the same
// functions, into sheets laid out as the window's. No window and no display are needed, so
// the command line (and anything past one class on one screen) runs on it.
#include "core/ExamFile.h"
#include "core/Sheet.h"
#include "item/ItemQuality.h"
#include "reports/Reports.h"
#include "stats/ChartPicture.h"
#include "stats/Statistics.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFiles.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>

// The interpretation text of a test exam from the statistics table, the exam's difficulty
// class and an item table (the window's and the engine's: group A's). `maddeTablosu` may be
// null: no item classes.
QString TestAçıklamasıHazırla(const Sheet *maddeTablosu, const QString &label16,
                              const Sheet &istatistik, double enFazlaPuan);
// The caption of the skewness line of the statistics block.
QString ÇarpıklıkEtiketi();

// The exam header, as the windows' header fields hold it.
struct SınavBilgisi {
    QString okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen;
};

class TestSınavı
{
public:
    TestSınavı();

    SınavBilgisi başlık;
    double enFazlaPuan = 100;
    double başarıSınırı = 50;
    GrafikStili grafikStili = GrafikStili::Bar;
    bool sıraGöster = false; // the result slips print each student's rank in class

    // The answer key file. false: `hata` says why, in Turkish, and nothing changed.
    bool AnahtarıOku(const QString &yol, QString *hata);
    // A results or optical reader's file under a layout; only the class `sınıf` when given.
    // false: `hata` says why, and nothing changed.
    bool CevaplarıOku(const QString &yol, const OptikDüzen &düzen, const QString &sınıf,
                      QString *hata);
    // The same from what was read elsewhere (a school's file read once for all its classes).
    void AnahtarıYükle(const AnahtarDosyası &anahtar);
    void ÖğrencileriYükle(const QList<OptikSatır> &öğrenciler, int cevapSayısı);
    // A test exam's exam file (.pusula): header, maximum and pass mark, chart style, keys and
    // students with their "Girmedi" marks. false: `hata` says why (a file not read, or a
    // classic exam), and nothing changed.
    bool SınavDosyasınıOku(const QString &yol, QString *hata);
    void SınavıYükle(const SınavDosyası &d);
    // Scores every student, then the statistics, the distribution, the item table and item
    // quality of every booklet group, and the interpretation text.
    void Hesapla();

    int soruSayısı() const { return m_anahtar.rows() - 1; }
    int öğrenciSayısı() const { return m_kayıt.ÖğrenciSayısı; }
    const Sheet &anahtar() const { return m_anahtar; }
    const Sheet &cevaplar() const { return m_cevaplar; }   // as the window's answer sheet
    const Sheet &istatistik() const { return m_istatistik; }
    const Sınıfİstatistikleri &kayıt() const { return m_kayıt; }
    const QList<DağılımSütunu> &dağılım() const { return m_dağılım; }
    const QString &label13() const { return m_label13; }
    const QString &label16() const { return m_label16; }
    const QString &açıklama() const { return m_açıklama; }
    // The booklet groups A–D that have students, in that order.
    QStringList gruplar() const;
    // A group's item table (as the item analysis window shows it) and its quality.
    const Sheet &maddeTablosu(const QString &grup) const;
    std::shared_ptr<const Madde::KaliteSonucu> kalite(const QString &grup) const;

    // What the reports read, as the windows give it; the item reports print `grup`.
    RaporVerisi raporVerisi(const QString &grup = QStringLiteral("A")) const;
    // Every report of the exam, each under the name its save dialog proposes (without ".pdf"):
    // the analysis and the score list, and the item, topic and item quality reports of each
    // group with students.
    QList<QPair<QString, ReportDocument>> raporlar() const;
    // The same, each handed to `her` as soon as it is built (so it can be written meanwhile);
    // the result slips only when `belgeler` asks for them.
    void raporlarıÜret(const std::function<void(const QString &, ReportDocument)> &her,
                       bool belgeler = true) const;

private:
    static int grupSırası(const QString &grup);

    Sheet m_anahtar, m_cevaplar, m_istatistik, m_puanlar;
    std::array<std::unique_ptr<Sheet>, 4> m_maddeTabloları;
    std::array<std::shared_ptr<const Madde::KaliteSonucu>, 4> m_kaliteler;
    Sınıfİstatistikleri m_kayıt;
    QList<DağılımSütunu> m_dağılım;
    QString m_label13, m_label16, m_açıklama;
};
