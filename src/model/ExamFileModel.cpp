/*
 * Copies an exam file into the exam model and back, field by field. Numbers that the file holds as
 * text are parsed on reading and written back as plain number text, and a test exam writes only
 * its keys, layout and map while a classic exam writes only its point values and outcomes. Reading
 * also recomputes a classic exam's question count from its table.
 */
#include "model/ExamFileModel.h"

#include "core/NumberText.h"

namespace {
// Text that is empty after trimming gives the default; anything else goes to NumberText::value as
// it is.
double sayıYaDa(const QString &metin, double varsayılan)
{
    return metin.trimmed().isEmpty() ? varsayılan : NumberText::value(metin);
}
} // namespace

Sınav SınavDosyasındanModel(const SınavDosyası &d)
{
    Sınav s;
    s.tür = d.tür == SınavDosyası::Tür::Test ? SınavTürü::Test : SınavTürü::Klasik;
    s.başlık = {d.okul, d.öğretimYılı, d.dönem, d.sınavAdı, d.sınıf, d.ders, d.öğretmen};
    // A negative count becomes 0, which the model reads as "take the count from the keys".
    s.soruSayısı = std::max(0, soruSayısıDeğeri(d.soruSayısı));
    s.enFazlaPuan = sayıYaDa(d.enFazlaPuan, 100);
    s.başarıSınırı = sayıYaDa(d.başarıSınırı, 50);
    // A chart name the style list does not hold falls back to Bar.
    s.grafik = GrafikStiliAdından(d.grafik).value_or(GrafikStili::Bar);
    s.anahtarlar = d.anahtarlar;
    s.puanDeğerleri = d.puanDeğerleri;
    s.kazanımlar = d.kazanımlar;
    for (const SınavDosyası::HaritaSatırı &h : d.harita)
        s.harita.sorular.append({h.yer, h.kazanım});
    s.kazanımEşiği = d.kazanımEşiği;
    s.öğrenciler.reserve(d.öğrenciler.size());
    for (const SınavDosyası::Öğrenci &ö : d.öğrenciler)
        s.öğrenciler.append({ö.no, ö.sınıf, ö.ad, ö.grup, ö.cevaplar, ö.girmedi});
    if (s.tür == SınavTürü::Klasik) {
        // A classic exam's questions are its table's: every point value and every column of
        // points, whatever the count field read when it was saved.
        qsizetype n = s.puanDeğerleri.size();
        for (const Öğrenci &ö : s.öğrenciler)
            n = std::max(n, ö.cevaplar.size());
        // Example: 10 point values and one student with 12 point columns give 12 questions, never
        // more than kSınavEnFazlaSoru.
        s.soruSayısı = int(std::min<qsizetype>(n, kSınavEnFazlaSoru));
    }
    return s;
}

SınavDosyası ModeldenSınavDosyası(const Sınav &s, const OptikDüzen &düzen, bool otomatikKayıt)
{
    SınavDosyası d;
    d.tür = s.tür == SınavTürü::Test ? SınavDosyası::Tür::Test : SınavDosyası::Tür::Klasik;
    const SınavBilgisi &b = s.başlık;
    d.okul = b.okul;
    d.öğretimYılı = b.öğretimYılı;
    d.dönem = b.dönem;
    d.sınavAdı = b.sınavAdı;
    d.sınıf = b.sınıf;
    d.ders = b.ders;
    d.öğretmen = b.öğretmen;
    // A count of 0 is written as empty text rather than "0".
    d.soruSayısı = s.soruSayısı > 0 ? QString::number(s.soruSayısı) : QString();
    d.enFazlaPuan = NumberText::plain(s.enFazlaPuan);
    d.başarıSınırı = NumberText::plain(s.başarıSınırı);
    d.grafik = GrafikStiliAdı(s.grafik);
    d.otomatikKayıt = otomatikKayıt;
    d.kazanımEşiği = s.kazanımEşiği;
    // Only the fields of the exam's own type are written; the other type's fields stay at their
    // defaults in the file.
    if (s.tür == SınavTürü::Test) {
        d.anahtarlar = s.anahtarlar;
        d.düzen = düzen;
        for (const SoruHaritası::Soru &h : s.harita.sorular)
            d.harita.append({h.yer, h.kazanım});
    } else {
        d.puanDeğerleri = s.puanDeğerleri;
        d.kazanımlar = s.kazanımlar;
    }
    d.öğrenciler.reserve(s.öğrenciler.size());
    for (const Öğrenci &ö : s.öğrenciler)
        d.öğrenciler.append({ö.no, ö.sınıf, ö.ad, ö.grup, ö.cevaplar, ö.girmedi});
    return d;
}
