/*
 * Computes an exam's whole result from its model alone. SonuçlarıHesapla scores every row, then
 * builds the statistics and distribution. A test exam then gets its four booklet group analyses
 * and the whole-class analysis; a classic exam gets point bands per question instead. After that
 * come the outcomes, the reliability and the interpretation. The order matters: the reliability
 * reads the group analyses, and the interpretation reads that reliability and one item table.
 * Students and their results are paired by index, and the sayılır flag of a result decides whether
 * that student enters the bands.
 */
#include "analysis/Analysis.h"

#include "analysis/Outcomes.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "model/Scoring.h"
#include "stats/Interpretation.h"
#include "stats/Statistics.h"

#include <algorithm>

// One slot per booklet group index 0 to 3. A classic exam returns all four empty; for a test exam
// each slot holds whatever GrupAnaliziHesapla gives for that index.
std::array<std::optional<GrupAnalizi>, 4> GrupAnalizleri(const Sınav &s,
                                                         const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    std::array<std::optional<GrupAnalizi>, 4> out;
    if (s.tür != SınavTürü::Test)
        return out;
    for (int k = 0; k < 4; ++k)
        out[size_t(k)] = Madde::GrupAnaliziHesapla(s, sonuçlar, k);
    return out;
}

// Walks students and results in step and stops at the shorter list. Uncounted students are
// skipped, and an empty cell counts as blank. Any other value goes to the first band whose upper
// edge holds it: for example 9,5 lands in p910 and 12 in p1114.
PuanBantları PuanBandı(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar, int soru)
{
    PuanBantları b;
    for (int i = 0; i < s.öğrenciler.size() && i < int(sonuçlar.size()); ++i) {
        if (!sonuçlar[size_t(i)].sayılır)
            continue;
        // QList::value gives an empty string past the end, so a student with fewer answers than
        // the question number counts as blank.
        const QString puan = s.öğrenciler[i].cevaplar.value(soru - 1);
        if (puan.isEmpty()) {
            ++b.boş;
            continue;
        }
        // Text that is not a number reads as 0, like every number the program reads.
        const double v = NumberText::value(puan);
        // The chain tests upper edges only, so negative points also land in p04.
        if (v <= 4)
            ++b.p04;
        else if (v <= 8)
            ++b.p58;
        else if (v <= 10)
            ++b.p910;
        else if (v <= 14)
            ++b.p1114;
        else if (v <= 18)
            ++b.p1518;
        else if (v >= 19)
            ++b.p1920;
    }
    return b;
}

Güvenirlik SınavGüvenirliği(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                            const std::array<std::optional<GrupAnalizi>, 4> &gruplar,
                            const GrupAnalizi *tümKitapçıklar)
{
    // Built once because both the classic path and the test path may give it as the reason.
    const QString azÖğrenci = QStringLiteral("en az %1 öğrenci olmalı.").arg(Madde::güvenilirGrupEnAz);
    if (s.tür == SınavTürü::Klasik) {
        // The classic path: Cronbach's alpha, kept only when enough students stand behind it.
        Güvenirlik g = CronbachAlfa(s, sonuçlar);
        if (g.değer && g.n < Madde::güvenilirGrupEnAz) {
            g.değer.reset();
            g.neden = azÖğrenci;
        }
        return g;
    }
    // The test path: always named KR-20, whichever source fills it below.
    Güvenirlik g;
    g.ad = QStringLiteral("KR-20");
    // Under the question map the whole class is one group of the same questions: its own KR-20.
    if (tümKitapçıklar) {
        const Madde::TestGüvenirliği &t = tümKitapçıklar->kalite.test;
        g.n = t.n;
        if (t.n < Madde::güvenilirGrupEnAz)
            g.neden = azÖğrenci;
        else if (t.kr20)
            g.değer = t.kr20;
        else
            g.neden = t.yorum.section(QStringLiteral(": "), 1);
        // A reliability without a value reports no student count either.
        if (!g.değer)
            g.n = 0;
        return g;
    }
    // A weighted mean. For example, group A with KR-20 0,8 over 20 students and group B with 0,6
    // over 30 give (16 + 18) / 50 = 0,68.
    double ağırlıklı = 0;
    int okunan = 0; // groups large enough to read
    QString neden;
    for (const std::optional<GrupAnalizi> &grup : gruplar) {
        if (!grup || grup->kalite.test.n < Madde::güvenilirGrupEnAz)
            continue;
        // A group counts as readable once it is large enough, even when its KR-20 could not be
        // computed.
        ++okunan;
        const Madde::TestGüvenirliği &t = grup->kalite.test;
        if (!t.kr20) {
            // "Güvenirlik hesaplanamadı: …" without its opening.
            neden = t.yorum.section(QStringLiteral(": "), 1);
            continue;
        }
        ağırlıklı += *t.kr20 * t.n;
        g.n += t.n;
    }
    // If a value exists it wins. With no group large enough, the reason asks for the minimum in
    // every booklet group, or is empty when no group exists at all. Otherwise the reason is that
    // of a large group whose KR-20 failed.
    if (g.n > 0)
        g.değer = ağırlıklı / g.n;
    else if (okunan == 0)
        g.neden = std::any_of(gruplar.begin(), gruplar.end(), [](const auto &x) { return x.has_value(); })
                      ? QStringLiteral("her kitapçık grubunda ") + azÖğrenci
                      : QString();
    else
        g.neden = neden;
    return g;
}

QString Açıklama(const Sınav &s, const İstatistikler &i, const Madde::MaddeTablosu *grupA,
                 const Güvenirlik &güvenirlik)
{
    // The statistics and the maximum score seed the input; the reliability is added so both kinds
    // of interpretation can speak of it.
    AçıklamaGirdisi g = AçıklamaGirdisiAl(i, s.enFazlaPuan);
    g.güvenirlik = güvenirlik;
    if (s.tür == SınavTürü::Klasik)
        // A class without a counted student has nothing to interpret yet.
        return i.kayıt.ÖğrenciSayısı > 0 ? KlasikAçıklaması(g) : QString();
    QStringList sınıflar;
    // Only keyed questions give a difficulty class. A small-group warning is prefixed with the
    // group's own name, for example "(A kitapçığı grubu) ".
    if (grupA) {
        for (const Madde::MaddeSatırı &m : grupA->maddeler)
            if (!m.anahtar.isEmpty())
                sınıflar << m.güçlükSınıfı;
        const QString uyarı = Madde::KüçükGrupUyarısı(grupA->n);
        if (!uyarı.isEmpty())
            g.maddeNotu = QStringLiteral("(%1 kitapçığı grubu) ").arg(grupA->grup) + uyarı;
    }
    return TestAçıklaması(sınıflar, g);
}

SınavSonucu SonuçlarıHesapla(const Sınav &s)
{
    SınavSonucu r;
    r.tür = s.tür;
    // Scoring comes first, because every later step reads r.öğrenciler.
    r.soruSayısı = SoruSayısı(s);
    r.öğrenciler = HepsiniPuanla(s);
    r.istatistik = İstatistikHesapla(s, r.öğrenciler);
    r.dağılım = PuanDağılımı(SayılanPuanlar(s, r.öğrenciler));
    if (s.tür == SınavTürü::Test) {
        r.gruplar = GrupAnalizleri(s, r.öğrenciler);
        r.tümKitapçıklar = Madde::TümKitapçıklarAnaliziHesapla(s, r.öğrenciler);
    } else {
        // One band per question, with questions numbered from 1.
        r.bantlar.reserve(size_t(r.soruSayısı));
        for (int q = 1; q <= r.soruSayısı; ++q)
            r.bantlar.push_back(PuanBandı(s, r.öğrenciler, q));
    }
    r.kazanımlar = KazanımlarıHesapla(s, r.öğrenciler);
    r.kazanımEşiği = s.kazanımEşiği;
    // The whole-class analysis, when present, replaces the per-group weighting inside
    // SınavGüvenirliği.
    r.güvenirlik = SınavGüvenirliği(s, r.öğrenciler, r.gruplar,
                                    r.tümKitapçıklar ? &*r.tümKitapçıklar : nullptr);
    // The whole class's table reads the class better than one booklet's few students.
    const GrupAnalizi *yorumlanan = r.tümKitapçıklar ? &*r.tümKitapçıklar
                                    : r.gruplar[0]  ? &*r.gruplar[0]
                                                    : nullptr;
    r.açıklama = Açıklama(s, r.istatistik, yorumlanan ? &yorumlanan->tablo : nullptr,
                          r.güvenirlik);
    return r;
}
