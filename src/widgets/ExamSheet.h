#pragma once
// The one boundary between an exam window's students' sheet and the exam model. The sheet is
// what the teacher sees and types into; what the window computes, saves or prints is the
// model read from it here. Nothing else reads the students' cells by column.
#include "model/Exam.h"
#include "model/Results.h"

#include <QList>
#include <memory>
#include <vector>

class Sheet;

// Where an exam window's students' sheet keeps a student: number, class, name, booklet (−1:
// none) and the first question; the "Girmedi" mark is the check box on the name cell.
struct SınavSütunları {
    int no, sınıf, ad, grup, ilkSoru;
};

// One row of the sheet as a student of the model, with the answers or points of every question
// column the sheet has.
Öğrenci SatırÖğrencisi(const Sheet &s, int satır, const SınavSütunları &c);

// Writes the students into rows 1.. of the sheet (which must already have its columns): its
// order number, identity, answers or points and the "Girmedi" mark.
void ÖğrencileriYaz(Sheet &s, const QList<Öğrenci> &öğrenciler, const SınavSütunları &c);

// An exam as it stands and its whole analysis, for what is printed, exported or analysed from
// a window: taken once, shared by everything built from it.
struct SınavAnlığı {
    std::shared_ptr<const Sınav> sınav;
    std::shared_ptr<const SınavSonucu> sonuç;
};
SınavAnlığı AnlığıAl(const Sınav &s);

// The model's students as the sheet holds them now, read again only where a row changed since
// the last call (a cell leave reads one row, not the class); and every row scored, again only
// where the row or what scores it changed.
class SayfaÖğrencileri
{
public:
    SayfaÖğrencileri(const Sheet &sheet, SınavSütunları sütunlar)
        : m_sheet(sheet), m_sütunlar(sütunlar) {}
    const QList<Öğrenci> &öğrenciler();
    // `s` is the exam with these students.
    const std::vector<ÖğrenciSonucu> &sonuçlar(const Sınav &s);

private:
    const Sheet &m_sheet;
    SınavSütunları m_sütunlar;
    int m_sütunSayısı = -1;
    quint64 m_içerikSürümü = ~quint64(0); // the sheet's content revision last read
    quint64 m_puanlananSürüm = ~quint64(0); // the one last scored
    std::vector<quint64> m_sürüm;
    QList<Öğrenci> m_öğrenciler;
    struct PuanBağlamı {
        SınavTürü tür = SınavTürü::Test;
        int soruSayısı = -1;
        double enFazlaPuan = 0;
        std::array<QStringList, 4> anahtarlar;
        QStringList puanDeğerleri;
        bool operator==(const PuanBağlamı &) const = default;
    };
    PuanBağlamı m_puanBağlamı;
    std::vector<quint64> m_puanSürümü;
    std::vector<ÖğrenciSonucu> m_sonuçlar;
};
