#pragma once
// The classic (written) exam without a window: the score sheet's rules that the window
// KlasikFrm runs on its own sheets, and KlasikSınavı, which reads a point-values file (.kls1)
// and a class file (.kls2), scores every student and gives the statistics, distribution,
// interpretation and the data of the three classic reports, as the window shows them.
#include "core/ExamFile.h"
#include "reports/ReportDocument.h"
#include "reports/Reports.h"
#include "stats/ChartPicture.h"
#include "stats/Statistics.h"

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

// A student row's points: questions 1 .. soruSayısı added as numbers. Points above the
// question's value count too; a question without a column adds nothing.
double SatırPuanı(const Sheet &cevaplar, int satır, int soruSayısı);
// What the row's PUAN cell shows for that total: "" when the row has no number or no name or
// is marked "Girmedi",
// else the plain number text. Nothing (the cell keeps its text) when there is no question.
std::optional<QString> PuanHücresi(const Sheet &cevaplar, int satır, int soruSayısı,
                                   double puan);

// A question cell as the sheet colours it.
enum class HücreDurumu { Boş, Dolu, Aşım };
// Whether cell (satır, sütun) holds more points than its question is worth. A point value of
// 0, empty or not a number checks nothing; negative points pass.
bool PuanAşımı(const Sheet &cevaplar, const Sheet &kazanımlar, int satır, int sütun);
HücreDurumu HücreDurumunuBul(const Sheet &cevaplar, const Sheet &kazanımlar, int satır,
                             int sütun);
// The captions beside the skewness and the difficulty class (Label7, Label8).
inline QString ÇarpıklıkEtiketi() { return QStringLiteral("Çarpıklık Değeri :"); }
inline QString ZorlukEtiketi() { return QStringLiteral("Zorluk Derecesi :"); }

// Light orange for an empty cell, light green for a filled one, light red for too many points.
QColor HücreRengi(HücreDurumu durum);

// The distribution table's width in twips: the table is never shown, its size never changes.
constexpr int PuanlarGenişliği = 1600;
// The class statistics, the distribution table and the chart's bins of the score sheet as
// the classic window refreshes them (scores in PUAN, a student counted by a NO).
YenilemeSonucu İstatistikleriYenile(const Sheet &cevaplar, Sheet &istatistik, Sheet &puanlar,
                                     double başarıSınırı, double enFazlaPuan,
                                     Sınıfİstatistikleri &kayıt, StatsCache *cache = nullptr);

// The interpretation text of the classic analysis report, from the statistics table as shown
// (range and deviation), the difficulty class (Label16) and the maximum score.
QString Açıklama(const Sheet &istatistik, const QString &label16, double enFazlaPuan);

} // namespace Klasik

// One classic exam analysed without a window, the way KlasikFrm analyses it when the same
// two files are opened in it. Usage:
//
//     KlasikSınavı s;
//     if (!s.PuanDeğerleriniOku("9A puan değerleri.kls1") || !s.SınıfıOku("9A klasik.kls2")
//         || !s.Hesapla())
//         print(s.hata());
//     s.öğrenciler(); s.istatistik(); s.dağılım(); s.açıklama();
//     s.raporBelgesi(RaporTürü::KlasikAnaliz);
//
// The point-values file gives the exam header (school, year, term, exam, class, course,
// teacher), the question count, the maximum score, the pass mark and every question's value
// and learning outcome; the class file gives the students and their points. The two may be
// read in either order; reading one again replaces what it gave. Every failing step returns
// false and leaves its reason, in Turkish, in hata().
//
// Every student row is scored (the window rescores a row when the cursor leaves it, so the
// last row read from a class file keeps its file's total there until it is left). The
// statistics are those of the window's last refresh; the labels of a class without spread
// (standard deviation 0) stay empty, as a window that never showed another class.
class KlasikSınavı
{
public:
    KlasikSınavı();
    ~KlasikSınavı();
    KlasikSınavı(const KlasikSınavı &) = delete;
    KlasikSınavı &operator=(const KlasikSınavı &) = delete;

    // Files. A missing or unreadable file, a point-values file without a question count or
    // with a count out of 1 .. EnFazlaSoru, a class file without a student or a question:
    // false, with the reason in hata().
    bool PuanDeğerleriniOku(const QString &yol);
    bool SınıfıOku(const QString &yol);
    // The same from lines already read.
    bool PuanDeğerleriniYükle(const QStringList &satırlar);
    bool SınıfıYükle(const QStringList &satırlar);

    // A classic exam's exam file (.pusula) in place of both files: header, point values and
    // outcomes, the students' points with their "Girmedi" marks, the chart style. false, with
    // hata(): a file not read, a test exam, no question or no student.
    bool SınavDosyasınıOku(const QString &yol);
    bool SınavıYükle(const SınavDosyası &d);

    // The pass mark instead of the point-values file's (the window's "Başarı Sınırı :").
    void BaşarıSınırıBelirle(double başarıSınırı);

    // The chart style of the analysis report's picture; "Çubuk" (bars) unless set.
    void GrafikStiliBelirle(GrafikStili stil) { m_grafikStili = stil; }
    // Whether the result slips print each student's rank in class (the window's tick).
    void SıraGösterBelirle(bool göster) { m_sıraGöster = göster; }

    // Scores every student and computes the statistics, distribution, labels and text.
    // False, with hata(), unless both files were read and a student row has a number.
    bool Hesapla();
    QString hata() const { return m_hata; }

    // The exam header as read: okul, öğretimYılı, dönem, sınavAdı, sınıf, ders, öğretmen.
    QString okul() const, öğretimYılı() const, dönem() const, sınavAdı() const;
    QString sınıf() const, ders() const, öğretmen() const;
    int soruSayısı() const { return m_soruSayısı; }
    double enFazlaPuan() const;
    double başarıSınırı() const;

    struct Soru {
        QString puanDeğeri; // as written in the file
        double değer = 0;   // its number value
        QString kazanım;
    };
    QList<Soru> sorular() const;
    // The total of the point values, rounded as the window's "Top Puan:" shows it.
    double puanDeğeriToplamı() const;

    struct Öğrenci {
        int satır = 0;      // the score sheet's row
        QString no, sınıf, ad, grup;
        QStringList puanlar;  // per question, as written ("" for none)
        double toplam = 0;    // the points added
        QString toplamMetni;  // the PUAN cell: "" for a row without number or name
        QList<int> aşanSorular; // questions with more points than they are worth
    };
    // After Hesapla: every student row, in file order.
    QList<Öğrenci> öğrenciler() const;

    // After Hesapla.
    const Sınıfİstatistikleri &istatistik() const { return m_istatistik; }
    const QList<DağılımSütunu> &dağılım() const { return m_dağılım; } // ascending scores
    QString label13() const { return m_label13; } // skewness, "0,36"
    QString label16() const { return m_label16; } // difficulty class, "SINAV ORTA ZOR"
    const QString &açıklama() const { return m_açıklama; }

    // The hidden sheets, laid out as the window's: GridKazanımlar, GridCevaplar,
    // Gridistatistik and GridPuanlar (distribution, highest score first).
    const Sheet &kazanımlar() const { return *m_kazanımlar; }
    const Sheet &cevaplar() const { return *m_cevaplar; }
    const Sheet &istatistikTablosu() const { return *m_istatistikTablosu; }
    const Sheet &puanlarTablosu() const { return *m_puanlar; }

    // What the classic reports (KlasikAnaliz, KlasikKonuAnaliz, KlasikPuanlar) read, as
    // KlasikFrm gives it; its sheets point into this object, so it lives no longer.
    RaporVerisi raporVerisi() const;
    // One classic report run on this exam; an empty document for any other report type.
    ReportDocument raporBelgesi(RaporTürü tür) const;

private:
    bool hataVer(const QString &mesaj);

    std::unique_ptr<Sheet> m_kazanımlar, m_cevaplar, m_istatistikTablosu, m_puanlar;
    QStringList m_başlık; // the point-values file's ten header fields (as many as it had)
    bool m_puanDeğerleriOkundu = false, m_sınıfOkundu = false, m_hesaplandı = false;
    int m_soruSayısı = 0;
    std::optional<double> m_başarıSınırı;
    GrafikStili m_grafikStili = GrafikStili::Bar;
    bool m_sıraGöster = false;
    Sınıfİstatistikleri m_istatistik;
    QList<DağılımSütunu> m_dağılım;
    QString m_label13, m_label16, m_açıklama, m_hata;
};
