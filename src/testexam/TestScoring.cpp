#include "testexam/TestScoring.h"

#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "model/Scoring.h"

namespace Puanlama {

void SonucuYaz(Sheet &cevaplar, int row, const ÖğrenciSonucu &s)
{
    cevaplar.setText(row, sütunD, QString::number(s.doğru));
    cevaplar.setText(row, sütunY, QString::number(s.yanlış));
    cevaplar.setText(row, sütunB, QString::number(s.boş));
    cevaplar.setText(row, sütunPuan, PuanMetni(s.puan));
}

QColor KitapçıkDışıRengi()
{
    return QColor(255, 192, 192);
}

void KitapçığıGöster(Sheet &cevaplar, int row, const ÖğrenciSonucu &sonuç)
{
    if (sonuç.kitapçıkDışı)
        cevaplar.setBackground(row, sütunGrup, KitapçıkDışıRengi());
    else if (cevaplar.background(row, sütunGrup) == KitapçıkDışıRengi())
        cevaplar.setBackground(row, sütunGrup, QColor());
}

void SatırıGöster(Sheet &cevaplar, int row, const Sınav &s, const ÖğrenciSonucu &sonuç)
{
    KitapçığıGöster(cevaplar, row, sonuç);
    if (StudentRows::Girmedi(cevaplar, row, sütunNo)) {
        // Left out of scoring: no counts or score of a student who did not sit the exam.
        for (int c : {sütunD, sütunY, sütunB, sütunPuan})
            cevaplar.setText(row, c, QString());
        for (int c = sütunSoru1; c < cevaplar.cols(); ++c)
            cevaplar.setBackground(row, c, StudentRows::GirmediZeminRengi());
        return;
    }
    if (sonuç.sayılır)
        SonucuYaz(cevaplar, row, sonuç);
    // A row without a number is coloured against group A's key, as the window always has.
    for (int c = sütunSoru1; c < cevaplar.cols(); ++c) {
        const int q = int(cevaplar.number(0, c));
        cevaplar.setBackground(
            row, c,
            CevapRengi(CevapDurumuBul(cevaplar.textRef(row, c), AnahtarCevabı(s, sonuç.anahtar, q))));
    }
}

} // namespace Puanlama
