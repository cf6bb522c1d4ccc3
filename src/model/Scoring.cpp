#include "model/Scoring.h"

#include "core/NumberText.h"

double SoruPuanı(const Sınav &s)
{
    const int n = SoruSayısı(s);
    return n > 0 ? s.enFazlaPuan / n : 0;
}

QString PuanMetni(double puan)
{
    return NumberText::plain(NumberText::roundHalfAway(puan, 2));
}

CevapDurumu CevapDurumuBul(const QString &cevap, const QString &anahtar)
{
    if (cevap.isEmpty())
        return CevapDurumu::Boş;
    return cevap == anahtar ? CevapDurumu::Doğru : CevapDurumu::Yanlış;
}

QColor CevapRengi(CevapDurumu durum)
{
    switch (durum) {
    case CevapDurumu::Boş:
        return QColor(255, 224, 192);
    case CevapDurumu::Doğru:
        return QColor(192, 255, 192);
    case CevapDurumu::Yanlış:
        break;
    }
    return QColor(255, 255, 192);
}

double PuanDeğeri(const Sınav &s, int soru)
{
    return NumberText::value(s.puanDeğerleri.value(soru - 1));
}

bool PuanAşar(const Sınav &s, int soru, const QString &puan)
{
    const double değer = PuanDeğeri(s, soru);
    return değer > 0 && NumberText::value(puan) > değer;
}

ÖğrenciSonucu Puanla(const Sınav &s, const Öğrenci &ö)
{
    ÖğrenciSonucu r;
    const int n = SoruSayısı(s);
    // A row without a number is nobody's: it has no booklet, and shows against A's key.
    if (s.tür == SınavTürü::Test && ÖğrenciSatırı(ö)) {
        r.anahtar = KitapçıkAnahtarı(ö.grup);
        r.kitapçıkDışı = !Kitapçık(ö.grup);
    }
    if (!Sayılır(s, ö))
        return r;
    r.sayılır = true;
    if (s.tür == SınavTürü::Test) {
        const QStringList &anahtar = s.anahtarlar[size_t(r.anahtar)];
        for (int q = 0; q < n; ++q) {
            switch (CevapDurumuBul(ö.cevaplar.value(q), anahtar.value(q))) {
            case CevapDurumu::Boş:
                ++r.boş;
                break;
            case CevapDurumu::Doğru:
                ++r.doğru;
                break;
            case CevapDurumu::Yanlış:
                ++r.yanlış;
                break;
            }
        }
        // The right answers' share of the maximum, unrounded: full marks are the maximum and
        // half right is half of it, whatever the question count.
        r.puan = n > 0 ? r.doğru * s.enFazlaPuan / n : 0;
    } else {
        for (int q = 1; q <= n; ++q) {
            const QString puan = ö.cevaplar.value(q - 1);
            r.puan += NumberText::value(puan);
            if (PuanAşar(s, q, puan))
                r.aşanSorular.append(q);
        }
    }
    return r;
}

std::vector<ÖğrenciSonucu> HepsiniPuanla(const Sınav &s)
{
    std::vector<ÖğrenciSonucu> out;
    out.reserve(size_t(s.öğrenciler.size()));
    for (const Öğrenci &ö : s.öğrenciler)
        out.push_back(Puanla(s, ö));
    return out;
}
