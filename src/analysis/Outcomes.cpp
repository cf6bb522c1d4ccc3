/*
 * Computes, for each learning outcome of the exam, what every counted student got of its questions
 * and whether that reaches the exam's threshold percentage. In a test exam each question is worth
 * one point; the student's answer is found at the question's place in his booklet through the map.
 * In a classic exam the points written for each question are added. The outcome's success rate is
 * the class total over what all counted students could have got.
 */
#include "analysis/Outcomes.h"

#include "core/NumberText.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"

#include <algorithm>

bool KazanımaUlaştı(double alınan, double olası, double eşik)
{
    // An outcome worth zero or less is never reached.
    if (olası <= 0)
        return false;
    // Points with decimals: 7,7 of 11 at 70 % is exactly the threshold, whatever the rounding.
    return alınan * 100 >= eşik * olası - 1e-9 * olası;
}

std::vector<KazanımSonucu> KazanımlarıHesapla(const Sınav &s,
                                              const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    std::vector<KazanımSonucu> out;
    const QList<Kazanım> kazanımlar = SınavKazanımları(s);
    const size_t satırlar = std::min(sonuçlar.size(), size_t(s.öğrenciler.size()));
    const bool test = s.tür == SınavTürü::Test;
    for (const Kazanım &k : kazanımlar) {
        KazanımSonucu r;
        r.kod = k.kod;
        r.metin = k.metin;
        r.sorular = k.sorular;
        for (int q : k.sorular)
            r.olası += test ? 1.0 : PuanDeğeri(s, q);
        // One slot per student. Uncounted students, and those beyond the results list, keep 0 and
        // false.
        r.alınan.resize(size_t(s.öğrenciler.size()));
        r.ulaştı.resize(size_t(s.öğrenciler.size()));
        double toplam = 0;
        for (size_t i = 0; i < satırlar; ++i) {
            const ÖğrenciSonucu &sonuç = sonuçlar[i];
            if (!sonuç.sayılır)
                continue;
            const Öğrenci &ö = s.öğrenciler[qsizetype(i)];
            double alınan = 0;
            if (test) {
                // A booklet the map does not place cannot be read in A's order.
                if (!KitapçıkHaritada(s.harita, sonuç.anahtar))
                    continue;
                for (int q : k.sorular) {
                    const int yer = HaritadakiYeri(s.harita, sonuç.anahtar, q);
                    alınan += CevapDurumuBul(Cevap(ö, yer), AnahtarCevabı(s, sonuç.anahtar, yer)) ==
                              CevapDurumu::Doğru;
                }
            } else {
                // A classic cell is read as a number, so text that is not a number adds 0.
                for (int q : k.sorular)
                    alınan += NumberText::value(Cevap(ö, q));
            }
            r.alınan[i] = alınan;
            r.ulaştı[i] = KazanımaUlaştı(alınan, r.olası, s.kazanımEşiği);
            r.ulaşan += r.ulaştı[i];
            ++r.öğrenciSayısı;
            toplam += alınan;
        }
        // For example, a total of 15 out of a possible 4 over 5 students gives 100 × 15 / 20 = 75.
        // With no counted student, or an outcome worth nothing, the rate stays at its default.
        if (r.öğrenciSayısı > 0 && r.olası > 0)
            r.başarıOranı = 100.0 * toplam / (r.olası * r.öğrenciSayısı);
        out.push_back(std::move(r));
    }
    return out;
}
