/*
 * Builds the JSON form of an exam and its results. SınavJson picks the layout by exam type. The
 * test layout carries each student's right, wrong and blank counts, the item quality of every
 * booklet group and of the whole class, and the question map. The classic layout instead lists the
 * questions with their point values and each student's points per question. Both layouts share the
 * header, statistics, distribution, learning outcomes and reliability. The helpers turn a missing
 * or non-finite number, or an empty text, into JSON null, so absent data never shows up as 0 or
 * "".
 */
#include "export/Json.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "item/ItemQuality.h"
#include "model/Scoring.h"

#include <cmath>

namespace {
QJsonValue sayıYa(const std::optional<double> &v)
{
    // An empty optional, NaN or infinity becomes null, since JSON has no form for a non-finite
    // number; a value such as 0.42 passes through unchanged.
    return v && std::isfinite(*v) ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue metinYa(const QString &s)
{
    // A default QJsonValue is null, so an empty text is written as null rather than as "".
    return s.isEmpty() ? QJsonValue() : QJsonValue(s);
}

QJsonObject başlıkJson(const Sınav &s)
{
    const SınavBilgisi &b = s.başlık;
    // The texts are trimmed of padding, while the question count comes from SoruSayısı rather than
    // from any stored field.
    return QJsonObject{{"okul", b.okul.trimmed()},
                       {"yil", b.öğretimYılı.trimmed()},
                       {"donem", b.dönem.trimmed()},
                       {"sinav", b.sınavAdı.trimmed()},
                       {"sinif", b.sınıf.trimmed()},
                       {"ders", b.ders.trimmed()},
                       {"ogretmen", b.öğretmen.trimmed()},
                       {"soru_sayisi", SoruSayısı(s)},
                       {"en_fazla_puan", s.enFazlaPuan},
                       {"basari_siniri", s.başarıSınırı}};
}

// A student's identity as the JSON gives it: no padding from the optical file's fields.
QJsonObject kimlik(const Öğrenci &ö)
{
    return QJsonObject{{"no", ö.no.trimmed()},
                       {"ad", ö.ad.trimmed()},
                       {"sinif", ö.sınıf.trimmed()},
                       {"grup", ö.grup.trimmed()}};
}

QJsonArray testÖğrencileri(const Sınav &s, const SınavSonucu &r)
{
    QJsonArray out;
    // Students and results are paired by index, and the loop stops at the shorter list. A skipped
    // row still uses up its index, so later students keep their own results.
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        if (!ÖğrenciSatırı(ö))
            continue; // a row without a number is no student
        const ÖğrenciSonucu &sonuç = r.öğrenciler[size_t(i)];
        // A student the statistics do not count gets null for the score, just as for the right,
        // wrong and blank counts below.
        auto sayı = [&](double v) { return sonuç.sayılır ? QJsonValue(v) : QJsonValue(); };
        QJsonObject j = kimlik(ö);
        j.insert(QStringLiteral("dogru"), sonuç.sayılır ? QJsonValue(sonuç.doğru) : QJsonValue());
        j.insert(QStringLiteral("yanlis"), sonuç.sayılır ? QJsonValue(sonuç.yanlış) : QJsonValue());
        j.insert(QStringLiteral("bos"), sonuç.sayılır ? QJsonValue(sonuç.boş) : QJsonValue());
        j.insert(QStringLiteral("puan"), sayı(sonuç.puan));
        // The key appears only when it is true, so a student who sat the exam has no "girmedi"
        // field at all.
        if (ö.girmedi)
            j.insert(QStringLiteral("girmedi"), true);
        out.append(j);
    }
    return out;
}

QJsonArray klasikÖğrencileri(const Sınav &s, const SınavSonucu &r)
{
    const int n = SoruSayısı(s);
    QJsonArray out;
    for (int i = 0; i < s.öğrenciler.size() && size_t(i) < r.öğrenciler.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[i];
        if (!ÖğrenciSatırı(ö))
            continue;
        const ÖğrenciSonucu &sonuç = r.öğrenciler[size_t(i)];
        QJsonArray puanlar;
        // Questions are numbered from 1. Take three questions where the second is unanswered: the
        // answer texts "4", "" and "2.5" give [4, null, 2.5].
        for (int q = 1; q <= n; ++q) {
            const QString p = Cevap(ö, q);
            puanlar.append(p.isEmpty() ? QJsonValue() : QJsonValue(NumberText::value(p)));
        }
        QJsonObject j = kimlik(ö);
        j.insert(QStringLiteral("puanlar"), puanlar);
        // The total of a student the statistics count, and of nobody else.
        j.insert(QStringLiteral("toplam"), sonuç.sayılır ? QJsonValue(sonuç.puan) : QJsonValue());
        if (ö.girmedi)
            j.insert(QStringLiteral("girmedi"), true);
        out.append(j);
    }
    return out;
}

QJsonObject grupJson(const GrupAnalizi &g)
{
    const Madde::KaliteSonucu &k = g.kalite;
    QJsonArray maddeler;
    for (size_t i = 0; i < k.maddeler.size(); ++i) {
        const Madde::MaddeKalitesi &m = k.maddeler[i];
        // The item table can be shorter than the quality list. An item with no table row gets null
        // for p, d and both class texts.
        const Madde::MaddeSatırı *satır = i < g.tablo.maddeler.size() ? &g.tablo.maddeler[i] : nullptr;
        QJsonObject seçenekler;
        // This is the key's option index, which keeps the key's counts even when the options
        // differ between booklets.
        const int anahtar = Madde::SeçenekNumarası(m.anahtar);
        for (int o = 0; o < Madde::seçenekSayısı; ++o) {
            // Options apart across the booklets have no count of the whole class.
            const bool yok = m.seçeneklerAyrı && o != anahtar && o != Madde::boşSeçenek;
            auto sayı = [yok](int v) { return yok ? QJsonValue() : QJsonValue(v); };
            // The blank option is stored under "bos" and every other option under its own letter.
            seçenekler.insert(o == Madde::boşSeçenek ? QStringLiteral("bos") : Madde::SeçenekAdı(o),
                              QJsonObject{{"tum", sayı(m.adet[size_t(o)])},
                                          {"ust", sayı(m.üstAdet[size_t(o)])},
                                          {"alt", sayı(m.altAdet[size_t(o)])}});
        }
        QJsonArray işaretler;
        for (Madde::Bayrak b : m.bayraklar)
            işaretler.append(Madde::BayrakAdı(b));
        maddeler.append(QJsonObject{{"soru", m.soru},
                                    {"anahtar", m.anahtar},
                                    {"p", sayıYa(satır ? satır->p : std::nullopt)},
                                    {"d", sayıYa(satır ? satır->d : std::nullopt)},
                                    {"gucluk_sinifi", metinYa(satır ? satır->güçlükSınıfı : QString())},
                                    {"ayirt_edicilik_sinifi", metinYa(satır ? satır->ayırtSınıfı : QString())},
                                    {"r", sayıYa(m.r)},
                                    {"kr20_cikarilirsa", sayıYa(m.kr20Çıkarılırsa)},
                                    {"isaretler", işaretler},
                                    {"not", metinYa(m.not_)},
                                    {"secenekler", seçenekler}});
    }
    // The warning is null whenever KüçükGrupUyarısı gives empty text for this group size.
    return QJsonObject{{"ogrenci_sayisi", k.test.n},
                       {"kr20", sayıYa(k.test.kr20)},
                       {"kr21", sayıYa(k.test.kr21)},
                       {"sem", sayıYa(k.test.sem)},
                       {"uyari", metinYa(Madde::KüçükGrupUyarısı(k.test.n))},
                       {"guvenirlik", k.test.yorum},
                       {"maddeler", maddeler}};
}
} // namespace

QJsonObject İstatistikJson(const İstatistikler &i)
{
    const Sınıfİstatistikleri &k = i.kayıt;
    return QJsonObject{{"ogrenci_sayisi", k.ÖğrenciSayısı},
                       {"basarili", k.BaşarılıSayısı},
                       {"basarisiz", k.BaşarısızSayısı},
                       {"basari_orani", sayıYa(k.BaşarıOranı)},
                       {"ortalama", sayıYa(k.Ortalama)},
                       {"medyan", sayıYa(k.Medyan)},
                       {"en_yuksek", sayıYa(k.EnYüksekPuan)},
                       {"en_dusuk", sayıYa(k.EnDüşükPuan)},
                       {"ranj", sayıYa(k.Ranj)},
                       {"standart_sapma", sayıYa(k.StandartSapma)},
                       {"carpiklik", sayıYa(k.Çarpıklık)},
                       {"zorluk", metinYa(i.zorluk)}};
}

QJsonArray DağılımJson(const QList<DağılımSütunu> &bins)
{
    QJsonArray out;
    for (const DağılımSütunu &b : bins)
        out.append(QJsonObject{{"puan", NumberText::value(b.puan)}, {"adet", b.adet}});
    return out;
}

QJsonValue TümKitapçıklarJson(const SınavSonucu &r)
{
    // The whole-class analysis is optional, and its absence is written as null.
    return r.tümKitapçıklar ? QJsonValue(grupJson(*r.tümKitapçıklar)) : QJsonValue();
}

QJsonArray KazanımlarJson(const SınavSonucu &r)
{
    QJsonArray out;
    for (const KazanımSonucu &k : r.kazanımlar) {
        QJsonArray sorular;
        for (int q : k.sorular)
            sorular.append(q);
        // An empty outcome code becomes null, while the outcome text is always written as a
        // string.
        out.append(QJsonObject{{"kod", metinYa(k.kod)},
                               {"kazanim", k.metin},
                               {"sorular", sorular},
                               {"basari_orani", sayıYa(k.başarıOranı)},
                               {"ulasan", k.ulaşan},
                               {"ogrenci_sayisi", k.öğrenciSayısı}});
    }
    return out;
}

QJsonValue SoruHaritasıJson(const Sınav &s)
{
    // An exam without a question map gets null instead of an empty array.
    if (!s.harita.var())
        return QJsonValue();
    QJsonArray out;
    for (int i = 0; i < s.harita.sorular.size(); ++i) {
        const SoruHaritası::Soru &q = s.harita.sorular[i];
        QJsonObject satır{{"soru", i + 1}};
        // For each of the four booklets, a positive value is the question's place in that booklet.
        // Zero or less means no place and is written as null.
        for (int k = 0; k < 4; ++k)
            satır.insert(KitapçıkHarfi(k), q.yer[size_t(k)] > 0 ? QJsonValue(q.yer[size_t(k)]) : QJsonValue());
        satır.insert(QStringLiteral("kazanim"), q.kazanım);
        out.append(satır);
    }
    return out;
}

QJsonObject GruplarJson(const SınavSonucu &r)
{
    QJsonObject gruplar;
    // Only booklet groups that have an analysis appear, each keyed by its booklet letter. With
    // groups A and C alone, the object has just the keys for A and C.
    for (int k = 0; k < 4; ++k)
        if (r.gruplar[size_t(k)])
            gruplar.insert(KitapçıkHarfi(k), grupJson(*r.gruplar[size_t(k)]));
    return gruplar;
}

QJsonObject GüvenirlikJson(const Güvenirlik &g)
{
    return QJsonObject{{"katsayi", metinYa(g.ad)},
                       {"deger", sayıYa(g.değer)},
                       {"ogrenci_sayisi", g.n},
                       {"neden", metinYa(g.neden)}};
}

QJsonObject SınavJson(const Sınav &s, const SınavSonucu &r)
{
    // Any exam type other than Test takes the classic layout below.
    if (s.tür == SınavTürü::Test)
        return QJsonObject{{"sinav", başlıkJson(s)},
                           {"ogrenciler", testÖğrencileri(s, r)},
                           {"istatistik", İstatistikJson(r.istatistik)},
                           {"dagilim", DağılımJson(r.dağılım)},
                           {"gruplar", GruplarJson(r)},
                           {"tum_kitapciklar", TümKitapçıklarJson(r)},
                           {"soru_haritasi", SoruHaritasıJson(s)},
                           {"kazanim_esigi", r.kazanımEşiği},
                           {"kazanimlar", KazanımlarJson(r)},
                           {"guvenirlik", GüvenirlikJson(r.güvenirlik)},
                           {"aciklama", r.açıklama}};
    QJsonArray sorular;
    // value(q - 1) returns a default value when the outcomes list is shorter than the question
    // count, so a question beyond the list still gets a "kazanim" entry.
    for (int q = 1; q <= SoruSayısı(s); ++q)
        sorular.append(QJsonObject{{"soru", q},
                                   {"puan_degeri", PuanDeğeri(s, q)},
                                   {"kazanim", s.kazanımlar.value(q - 1)}});
    return QJsonObject{{"sinav", başlıkJson(s)},
                       {"sorular", sorular},
                       {"ogrenciler", klasikÖğrencileri(s, r)},
                       {"istatistik", İstatistikJson(r.istatistik)},
                       {"dagilim", DağılımJson(r.dağılım)},
                       {"kazanim_esigi", r.kazanımEşiği},
                       {"kazanimlar", KazanımlarJson(r)},
                       {"guvenirlik", GüvenirlikJson(r.güvenirlik)},
                       {"aciklama", r.açıklama}};
}
