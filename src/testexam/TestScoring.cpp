#include "testexam/TestScoring.h"

#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"

namespace Puanlama {

namespace {
const QColor boşRenk(255, 224, 192);
const QColor doğruRenk(192, 255, 192);
const QColor yanlışRenk(255, 255, 192);
} // namespace

int GrupNumarası(const QString &grup)
{
    if (grup == QStringLiteral("B"))
        return 2;
    if (grup == QStringLiteral("C"))
        return 3;
    if (grup == QStringLiteral("D"))
        return 4;
    return 1;
}

double GösterilenSoruPuanı(double enFazlaPuan, int soruSayısı)
{
    if (soruSayısı <= 0)
        return 0;
    return NumberText::value(NumberText::grouped2(enFazlaPuan / soruSayısı));
}

Sonuç SatırPuanı(const Sheet &cevaplar, int row, const Sheet &anahtar, int soruSayısı,
                 double soruPuanı)
{
    Sonuç s;
    if (row < 1 || row >= cevaplar.rows() || !StudentRows::SınavaGirdi(cevaplar, row, sütunNo))
        return s;
    s.grupNo = GrupNumarası(cevaplar.textRef(row, sütunGrup));
    for (int q = 1; q <= soruSayısı; ++q) {
        const QString &cevap = cevaplar.textRef(row, sütunSoru1 - 1 + q);
        if (cevap.isEmpty())
            ++s.boş;
        else if (cevap == anahtar.textRef(q, s.grupNo))
            ++s.doğru;
        else
            ++s.yanlış;
    }
    s.puan = s.doğru * soruPuanı;
    return s;
}

void SonucuYaz(Sheet &cevaplar, int row, const Sonuç &s)
{
    cevaplar.setText(row, sütunD, QString::number(s.doğru));
    cevaplar.setText(row, sütunY, QString::number(s.yanlış));
    cevaplar.setText(row, sütunB, QString::number(s.boş));
    cevaplar.setText(row, sütunPuan, NumberText::plain(s.puan));
}

QColor CevapRengi(const QString &cevap, const QString &anahtar)
{
    if (cevap.isEmpty())
        return boşRenk;
    return cevap == anahtar ? doğruRenk : yanlışRenk;
}

Sonuç SatırıPuanlaVeBoya(Sheet &cevaplar, int row, const Sheet &anahtar, int soruSayısı,
                         double soruPuanı)
{
    const Sonuç s = SatırPuanı(cevaplar, row, anahtar, soruSayısı, soruPuanı);
    if (StudentRows::Girmedi(cevaplar, row, sütunNo)) {
        // Left out of scoring: no counts or score of a student who did not sit the exam.
        for (int c : {sütunD, sütunY, sütunB, sütunPuan})
            cevaplar.setText(row, c, QString());
        for (int c = sütunSoru1; c < cevaplar.cols(); ++c)
            cevaplar.setBackground(row, c, StudentRows::GirmediZeminRengi());
        return s;
    }
    if (!cevaplar.textRef(row, sütunNo).isEmpty())
        SonucuYaz(cevaplar, row, s);
    // A row without a number is coloured against group A's key, as the window always has.
    for (int c = sütunSoru1; c < cevaplar.cols(); ++c) {
        const int q = int(cevaplar.number(0, c));
        cevaplar.setBackground(row, c, CevapRengi(cevaplar.textRef(row, c), anahtar.text(q, s.grupNo)));
    }
    return s;
}

} // namespace Puanlama
