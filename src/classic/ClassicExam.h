#pragma once
// The classic (written) exam without a window: the score sheet's rules that the window
// KlasikFrm runs on its own sheets, and KlasikSınavı, which reads a point-values file (.kls1)
// and a class file (.kls2), scores every student and gives the statistics, distribution,
// interpretation and the data of the three classic reports, as the window shows them.
#include "core/ExamFile.h"
#include "model/Results.h"
#include "reports/ReportDocument.h"
#include "reports/Reports.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Sheet;

namespace Klasik {

// The score sheet's columns (GridCevaplar): SIRA, PUAN, NO, SINIF, ADI SOYADI, GRUP, and the
// questions from column 6 on (question q in column 5 + q).
constexpr int SütunSıra = 0, SütunPuan = 1, SütunNo = 2, SütunSınıf = 3, SütunAd = 4,
              SütunGrup = 5, SütunİlkSoru = 6;
// More questions than this are refused: the sheets would be too large to work with.
constexpr int EnFazlaSoru = 1000;

// The score sheet's header row, fixed rows and columns, alignments, widths and the GRUP
// choices; one header row and six columns (the students and questions are removed).
void CevaplarHazırla(Sheet &cevaplar);
// The question columns' headers ("1", "2", …), alignment and width for `soruSayısı`
// questions in a sheet `genişlik` twips wide (the question columns share the width left by
// the fixed ones while there are at most ten, else 300 twips each).
void SoruSütunları(Sheet &cevaplar, int soruSayısı, int genişlik);
int SoruSütunuGenişliği(const Sheet &cevaplar, int soruSayısı, int genişlik);

// What a row's PUAN cell shows: the total of a student who counts, "" for any other row.
QString PuanHücresi(const ÖğrenciSonucu &sonuç);

// A question cell as the sheet colours it.
enum class HücreDurumu { Boş, Dolu, Aşım };
HücreDurumu HücreDurumunuBul(const Sınav &s, int soru, const QString &puan);
// The captions beside the skewness and the difficulty class (Label7, Label8).
inline QString ÇarpıklıkEtiketi() { return QStringLiteral("Çarpıklık Değeri :"); }
inline QString ZorlukEtiketi() { return QStringLiteral("Zorluk Derecesi :"); }

// Light orange for an empty cell, light green for a filled one, light red for too many points.
QColor HücreRengi(HücreDurumu durum);

// The distribution table's width in twips: the table is never shown, its size never changes.
constexpr int PuanlarGenişliği = 1600;

} // namespace Klasik

// One classic exam analysed without a window, as KlasikFrm analyses it when the same two
// files are opened in it. Usage:
//
//     KlasikSınavı s;
//     if (!s.PuanDeğerleriniOku("9A puan değerleri.kls1") || !s.SınıfıOku("9A klasik.kls2")
//         || !s.Hesapla())
//         print(s.hata());
//     s.sonuç(); s.raporBelgesi(RaporTürü::KlasikAnaliz);
//
// The point-values file gives the exam header, the question count, the maximum score, the
// pass mark and every question's value and learning outcome; the class file gives the students
// and their points. The two may be read in either order; reading one again replaces what it
// gave. Every failing step returns false and leaves its reason, in Turkish, in hata().
class KlasikSınavı
{
public:
    KlasikSınavı() { sınav.tür = SınavTürü::Klasik; }

    Sınav sınav;

    // Files. A missing or unreadable file, a point-values file without a question count or
    // with a count out of 1 .. EnFazlaSoru, a class file without a student or a question:
    // false, with the reason in hata().
    bool PuanDeğerleriniOku(const QString &yol);
    bool SınıfıOku(const QString &yol);
    // The same from lines already read.
    bool PuanDeğerleriniYükle(const QStringList &satırlar);
    bool SınıfıYükle(const QStringList &satırlar);

    // A classic exam's exam file (.pusula) in place of both files. false, with hata(): a file
    // not read, a test exam, no question or no student.
    bool SınavDosyasınıOku(const QString &yol);
    bool SınavıYükle(const SınavDosyası &d);

    // The pass mark instead of the point-values file's (the window's "Başarı Sınırı :").
    void BaşarıSınırıBelirle(double başarıSınırı) { m_başarıSınırı = başarıSınırı; }
    // The chart style of the analysis report's picture; "Çubuk" (bars) unless set.
    void GrafikStiliBelirle(GrafikStili stil) { sınav.grafik = stil; }
    // Whether the result slips print each student's rank in class (the window's tick).
    void SıraGösterBelirle(bool göster) { m_sıraGöster = göster; }

    // The whole analysis. False, with hata(), unless both files were read and a student row
    // has a number.
    bool Hesapla();
    QString hata() const { return m_hata; }
    const SınavSonucu &sonuç() const { return *m_sonuç; }
    int soruSayısı() const { return SoruSayısı(sınav); }
    // The total of the point values, rounded as the window's "Top Puan:" shows it.
    double puanDeğeriToplamı() const;

    // What the classic reports read, and one classic report run on this exam (an empty
    // document for any other report type).
    RaporVerisi raporVerisi() const;
    ReportDocument raporBelgesi(RaporTürü tür) const;

private:
    bool hataVer(const QString &mesaj);

    bool m_puanDeğerleriOkundu = false, m_sınıfOkundu = false;
    bool m_sıraGöster = false;
    std::optional<double> m_başarıSınırı;
    std::shared_ptr<const Sınav> m_hesaplanan = std::make_shared<Sınav>();
    std::shared_ptr<const SınavSonucu> m_sonuç = std::make_shared<SınavSonucu>();
    QString m_hata;
};
