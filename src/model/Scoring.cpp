/*
 * Scores rows of the exam model: a test row's answers are compared one by one with its booklet's
 * key and counted, and a classic row's typed points are summed and checked against each question's
 * value. Puanla scores one row, HepsiniPuanla every row in table order, and the two student lists
 * read only numbered rows.
 */
#include "model/Scoring.h"

#include "core/NumberText.h"

double SoruPuanı(const Sınav &s)
{
    const int n = SoruSayısı(s);
    // Example: a maximum of 100 over 30 questions gives 3.333…; with no questions the result is 0
    // instead of a division by zero.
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
    // The comparison is exact text, so "a" against the key "A" is wrong; with an empty key every
    // non-blank answer is wrong.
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
    // Example: with a value of 10, typed "12" gives true and typed "10" false; a value of 0 or
    // below refuses nothing.
    return değer > 0 && NumberText::value(puan) > değer;
}

QString PuanAşımıMesajı(const Sınav &s, int soru, const QString &puan)
{
    return QStringLiteral("%1. soru PUAN DEĞERİ HATALI: sorunun puan değeri %2, %3 puan "
                          "verilemez. Hücre eski değerini korudu.")
        .arg(soru)
        .arg(NumberText::plain(PuanDeğeri(s, soru)), puan);
}

QStringList PuanAşımıListesi(const Sınav &s, int enÇok)
{
    QStringList out;
    int fazla = 0;
    const int n = SoruSayısı(s);
    for (const Öğrenci &ö : s.öğrenciler) {
        if (!ÖğrenciSatırı(ö))
            continue;
        QStringList sorular;
        for (int q = 1; q <= n; ++q)
            if (PuanAşar(s, q, Cevap(ö, q)))
                sorular << QStringLiteral("%1. soru %2 (puan değeri %3)")
                               .arg(q)
                               .arg(Cevap(ö, q), NumberText::plain(PuanDeğeri(s, q)));
        if (sorular.isEmpty())
            continue;
        // Once enÇok students are listed, any further offending students are only counted, and one
        // closing line tells how many were left out.
        if (out.size() >= enÇok) {
            ++fazla;
            continue;
        }
        const QString kim = (ö.no + QStringLiteral(" ") + ö.ad).trimmed();
        out << kim + QStringLiteral(": ") + sorular.join(QStringLiteral(", "));
    }
    if (fazla > 0)
        out << QStringLiteral("… ve %1 öğrenci daha").arg(fazla);
    return out;
}

ÖğrenciSonucu Puanla(const Sınav &s, const Öğrenci &ö)
{
    ÖğrenciSonucu r;
    const int n = SoruSayısı(s);
    // A row without a number is nobody's: it has no booklet, and shows against A's key.
    if (s.tür == SınavTürü::Test && ÖğrenciSatırı(ö)) {
        r.anahtar = KitapçıkAnahtarı(ö.grup);
        // Only a non-blank letter that Kitapçık cannot read is flagged; a blank booklet is scored
        // with A's key without a flag.
        r.kitapçıkDışı = !ö.grup.trimmed().isEmpty() && !Kitapçık(ö.grup);
    }
    // The key is set before this check, so a row that does not count still carries it while every
    // count and the score stay zero.
    if (!Sayılır(s, ö))
        return r;
    r.sayılır = true;
    if (s.tür == SınavTürü::Test) {
        const QStringList &anahtar = s.anahtarlar[size_t(r.anahtar)];
        for (int q = 0; q < n; ++q) {
            // value() gives an empty string past the end of either list, so a missing answer
            // counts as blank and a missing key makes any answer wrong.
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
            // A point over the question's value is still added; it is only listed in aşanSorular.
            r.puan += NumberText::value(puan);
            if (PuanAşar(s, q, puan))
                r.aşanSorular.append(q);
        }
    }
    return r;
}

QStringList KitapçıkDışıÖğrenciler(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    QStringList out;
    // Stops at the shorter of the rows and the results, so differing lengths never index past
    // either.
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < sonuçlar.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        if (ÖğrenciSatırı(ö) && sonuçlar[size_t(i)].kitapçıkDışı)
            out << QStringLiteral("%1 (%2)").arg((ö.no + QStringLiteral(" ") + ö.ad).trimmed(), ö.grup);
    }
    return out;
}

std::vector<ÖğrenciSonucu> HepsiniPuanla(const Sınav &s)
{
    std::vector<ÖğrenciSonucu> out;
    out.reserve(size_t(s.öğrenciler.size()));
    for (const Öğrenci &ö : s.öğrenciler)
        out.push_back(Puanla(s, ö));
    return out;
}
