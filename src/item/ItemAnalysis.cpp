#include "item/ItemAnalysis.h"

#include "core/NumberText.h"
#include "item/ItemQuality.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Madde {

namespace {
unsigned char cevapKodu(const QString &c)
{
    if (c.isEmpty())
        return boşSeçenek;
    const int o = SeçenekNumarası(c);
    return o >= 0 ? static_cast<unsigned char>(o) : başkaCevap;
}

} // namespace

int SeçenekNumarası(const QString &cevap)
{
    if (cevap.size() != 1)
        return -1;
    const char16_t c = cevap.at(0).unicode();
    return c >= u'A' && c <= u'E' ? int(c - u'A') : -1;
}

namespace {
// The value in hundredths as the table shows it (two decimals, halves away from zero), so a
// class always belongs to the printed number: 0,395 shows as 0,40 and is classed as 0,40.
long long gösterilenYüzdelik(double v)
{
    constexpr double sınır = 1e15; // far beyond any quotient; keeps the conversion defined
    return std::llround(std::clamp(NumberText::roundHalfAway(v, 2) * 100, -sınır, sınır));
}
} // namespace

QString GüçlükSınıfı(double değer)
{
    // The first test that holds wins, so a boundary value belongs to the lower class.
    const long long p = gösterilenYüzdelik(değer);
    if (p < 20)
        return QStringLiteral("ÇOK ZOR MADDE");
    if (p <= 35)
        return QStringLiteral("ZOR MADDE");
    if (p <= 65)
        return QStringLiteral("NORMAL MADDE");
    if (p <= 80)
        return QStringLiteral("KOLAY MADDE");
    if (p <= 100)
        return QStringLiteral("ÇOK KOLAY MADDE");
    return QString();
}

int ÜstGrupSayısı(int n)
{
    return int(NumberText::roundHalfEven(0.27 * n));
}

QString AyırtEdicilikSınıfı(double değer)
{
    // Decided on the shown two decimals, the bands 0,19 / 0,20-0,29 / 0,30-0,39 / 0,40 meet
    // without a gap.
    const long long d = gösterilenYüzdelik(değer);
    if (d >= 40)
        return QStringLiteral("Ayırt ediciliği oldukça iyi madde");
    if (d >= 30)
        return QStringLiteral("Ayırt ediciliği iyi madde");
    if (d >= 20)
        return QStringLiteral("Maddenin Düzeltilmesi gerek");
    return QStringLiteral("Madde kullanılamaz. Testten çıkartılmalı");
}

QString GüçlükLejantBaşlığı()
{
    return QStringLiteral("MADDE GÜÇLÜK DERECESİ:");
}

QString AyırtLejantBaşlığı()
{
    return QStringLiteral("MADDE AYIRTEDİCİLİK GÜCÜ: ");
}

QString GüçlükLejantı()
{
    return QStringList{
        QStringLiteral("Bu değer 0 ile +1 arasında değişir. Değer 0'a yaklaştıkça madde zordur. "),
        QStringLiteral("     0 - 0,20 arası:  ÇOK ZOR MADDE"),
        QStringLiteral("0,21 - 0,35 arası:  ZOR MADDE"),
        QStringLiteral("0,36 - 0,65 arası:  NORMAL MADDE"),
        QStringLiteral("0,66 - 0,80 arası:  KOLAY MADDE"),
        QStringLiteral("0,81 - 1,00 arası:  ÇOK KOLAY MADDE")}
        .join(QStringLiteral("\r\n"));
}

QString AyırtLejantı()
{
    return QStringList{
        QStringLiteral("Bu değer hesaplanırken %27 lik en üst grup ile %27 lik en alt grup dikkate "
                       "alınır. -1 ile +1 arasında değişir."),
        QStringLiteral("   0,19 ve küçük:  Madde kullanılamaz"),
        QStringLiteral("0,20 - 0,29 arası:  Maddenin düzeltilmesi gerek"),
        QStringLiteral("0,30 - 0,39 arası:  Ayırtediciliği iyi madde"),
        QStringLiteral("   0,40 ve büyük:  Ayırtediciliği çok iyi madde")}
        .join(QStringLiteral("\r\n"));
}
QColor SınıfRengi(const QString &sınıf)
{
    if (sınıf == QStringLiteral("ÇOK KOLAY MADDE"))
        return QColor(230, 255, 200);
    if (sınıf == QStringLiteral("KOLAY MADDE"))
        return QColor(183, 255, 111);
    if (sınıf == QStringLiteral("NORMAL MADDE"))
        return QColor(180, 210, 80);
    if (sınıf == QStringLiteral("ZOR MADDE"))
        return QColor(255, 150, 100);
    if (sınıf == QStringLiteral("ÇOK ZOR MADDE"))
        return QColor(240, 75, 110);
    return QColor();
}

GrupCevapları GrupCevaplarıAl(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar,
                              int kitapçık)
{
    GrupCevapları g;
    g.grup = KitapçıkHarfi(kitapçık);
    g.soruSayısı = SoruSayısı(s);
    const size_t k = size_t(g.soruSayısı);
    g.anahtar.resize(k);
    for (size_t q = 0; q < k; ++q)
        g.anahtar[q] = AnahtarCevabı(s, kitapçık, int(q) + 1);

    // The discrimination's order: by score, highest first, equal scores in table order.
    std::vector<int> satırlar;
    for (int i = 0; i < int(sonuçlar.size()) && i < s.öğrenciler.size(); ++i)
        if (sonuçlar[size_t(i)].sayılır && sonuçlar[size_t(i)].anahtar == kitapçık)
            satırlar.push_back(i);
    std::stable_sort(satırlar.begin(), satırlar.end(), [&](int a, int b) {
        return sonuçlar[size_t(a)].puan > sonuçlar[size_t(b)].puan;
    });

    g.cevap.resize(satırlar.size() * k);
    g.doğru.resize(satırlar.size() * k);
    g.puan.reserve(satırlar.size());
    for (size_t i = 0; i < satırlar.size(); ++i) {
        const Öğrenci &ö = s.öğrenciler[satırlar[i]];
        g.puan.push_back(sonuçlar[size_t(satırlar[i])].puan);
        for (size_t q = 0; q < k; ++q) {
            const QString c = ö.cevaplar.value(qsizetype(q));
            g.cevap[i * k + q] = cevapKodu(c);
            g.doğru[i * k + q] = CevapDurumuBul(c, g.anahtar[q]) == CevapDurumu::Doğru;
        }
    }
    return g;
}

MaddeTablosu MaddeTablosuHesapla(const GrupCevapları &g)
{
    MaddeTablosu t;
    t.grup = g.grup;
    t.n = g.öğrenciSayısı();
    const size_t k = size_t(g.soruSayısı);
    t.maddeler.resize(k);
    for (size_t q = 0; q < k; ++q) {
        t.maddeler[q].soru = int(q) + 1;
        t.maddeler[q].anahtar = g.anahtar[q];
    }
    for (size_t s = 0; s < size_t(t.n); ++s) {
        const unsigned char *satır = g.cevap.data() + s * k;
        for (size_t q = 0; q < k; ++q)
            if (satır[q] < seçenekSayısı)
                ++t.maddeler[q].adet[satır[q]];
    }
    const int üst = ÜstGrupSayısı(t.n);
    for (size_t q = 0; q < k; ++q) {
        MaddeSatırı &m = t.maddeler[q];
        if (t.n == 0)
            continue;
        const int a = SeçenekNumarası(m.anahtar);
        m.p = double(a >= 0 ? m.adet[size_t(a)] : 0) / t.n;
        m.güçlükSınıfı = GüçlükSınıfı(*m.p);
        if (üst == 0)
            continue;
        int u = 0, l = 0;
        for (int i = 0; i < üst; ++i) {
            u += g.doğru[size_t(i) * k + q];
            l += g.doğru[size_t(t.n - 1 - i) * k + q];
        }
        m.d = double(u - l) / üst;
        m.ayırtSınıfı = AyırtEdicilikSınıfı(*m.d);
    }
    return t;
}

std::optional<GrupAnalizi> GrupAnaliziHesapla(const Sınav &s,
                                               const std::vector<ÖğrenciSonucu> &sonuçlar,
                                               int kitapçık)
{
    const GrupCevapları g = GrupCevaplarıAl(s, sonuçlar, kitapçık);
    if (g.öğrenciSayısı() == 0)
        return std::nullopt;
    return GrupAnalizi{MaddeTablosuHesapla(g), KaliteHesapla(g)};
}

GrupCevapları TümKitapçıklarCevaplarıAl(const Sınav &s, const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    GrupCevapları g;
    g.grup = TümKitapçıklarAdı();
    if (!TümKitapçıklarVar(s))
        return g;
    g.soruSayısı = SoruSayısı(s);
    const size_t k = size_t(g.soruSayısı);
    g.anahtar.resize(k);
    g.seçeneklerAyrı.resize(k);
    std::vector<unsigned char> ayrı(k), ortakKod(k);
    for (size_t q = 0; q < k; ++q) {
        g.anahtar[q] = OrtakAnahtar(s, int(q) + 1);
        ayrı[q] = !AnahtarlarUyuşur(s, int(q) + 1);
        g.seçeneklerAyrı[q] = ayrı[q];
        ortakKod[q] = cevapKodu(g.anahtar[q]);
        if (ortakKod[q] == boşSeçenek)
            ortakKod[q] = başkaCevap;
    }
    // Per booklet, where each of A's questions stands in its answers, the key there, and the
    // key's option when it is one of A–E: an answer is then right exactly when its option is
    // the key's, which spares comparing a million texts.
    constexpr unsigned char harfDeğil = 255;
    std::array<std::vector<int>, 4> yer;
    std::array<std::vector<QString>, 4> anahtar;
    std::array<std::vector<unsigned char>, 4> anahtarKodu;
    for (int b = 0; b < 4; ++b) {
        if (!KitapçıkHaritada(s.harita, b))
            continue;
        yer[size_t(b)].resize(k);
        anahtar[size_t(b)].resize(k);
        anahtarKodu[size_t(b)].resize(k);
        for (size_t q = 0; q < k; ++q) {
            yer[size_t(b)][q] = HaritadakiYeri(s.harita, b, int(q) + 1) - 1;
            anahtar[size_t(b)][q] = AnahtarCevabı(s, b, yer[size_t(b)][q] + 1);
            const unsigned char kod = cevapKodu(anahtar[size_t(b)][q]);
            anahtarKodu[size_t(b)][q] = kod < boşSeçenek ? kod : harfDeğil;
        }
    }

    // The discrimination's order, as for one booklet: by score, equal scores in table order.
    std::vector<int> satırlar;
    for (int i = 0; i < int(sonuçlar.size()) && i < s.öğrenciler.size(); ++i)
        if (sonuçlar[size_t(i)].sayılır && !yer[size_t(sonuçlar[size_t(i)].anahtar)].empty())
            satırlar.push_back(i);
    std::stable_sort(satırlar.begin(), satırlar.end(), [&](int a, int b) {
        return sonuçlar[size_t(a)].puan > sonuçlar[size_t(b)].puan;
    });
    g.puan.reserve(satırlar.size());
    for (int satır : satırlar)
        g.puan.push_back(sonuçlar[size_t(satır)].puan);
    // The answers are read in table order, as they lie in memory, each into its ranked place:
    // read in ranked order, a large class would wait on memory for every student.
    std::vector<std::pair<int, size_t>> okuma(satırlar.size());
    for (size_t i = 0; i < satırlar.size(); ++i)
        okuma[i] = {satırlar[i], i};
    std::sort(okuma.begin(), okuma.end());

    g.cevap.resize(satırlar.size() * k);
    g.doğru.resize(satırlar.size() * k);
    static const QString boş;
    for (const auto &[satır, sıra] : okuma) {
        const int b = sonuçlar[size_t(satır)].anahtar;
        const QStringList &cevaplar = s.öğrenciler[satır].cevaplar;
        const qsizetype adet = cevaplar.size();
        const int *y = yer[size_t(b)].data();
        const QString *a = anahtar[size_t(b)].data();
        const unsigned char *ak = anahtarKodu[size_t(b)].data();
        unsigned char *cevap = g.cevap.data() + sıra * k;
        unsigned char *doğru = g.doğru.data() + sıra * k;
        for (size_t q = 0; q < k; ++q) {
            const QString &c = y[q] < adet ? cevaplar.at(y[q]) : boş;
            const unsigned char kod = cevapKodu(c);
            const bool d = ak[q] != harfDeğil ? kod == ak[q]
                                              : CevapDurumuBul(c, a[q]) == CevapDurumu::Doğru;
            doğru[q] = d;
            cevap[q] = !ayrı[q] || kod == boşSeçenek ? kod : d ? ortakKod[q] : başkaCevap;
        }
    }
    return g;
}

GrupAnalizi CevaplardanAnaliz(const GrupCevapları &g)
{
    GrupAnalizi a{MaddeTablosuHesapla(g), KaliteHesapla(g)};
    for (size_t q = 0; q < g.seçeneklerAyrı.size(); ++q) {
        if (!g.seçeneklerAyrı[q])
            continue;
        if (q < a.tablo.maddeler.size())
            a.tablo.maddeler[q].seçeneklerAyrı = true;
        if (q >= a.kalite.maddeler.size())
            continue;
        MaddeKalitesi &m = a.kalite.maddeler[q];
        m.seçeneklerAyrı = true;
        // A distractor nobody chose here is only a distractor chosen in another letter.
        for (qsizetype i = m.bayraklar.size() - 1; i >= 0; --i)
            if (m.bayraklar[i] == Bayrak::CalismayanCeldirici) {
                m.bayraklar.removeAt(i);
                if (i < m.nedenler.size())
                    m.nedenler.removeAt(i);
            }
    }
    return a;
}

std::optional<GrupAnalizi> TümKitapçıklarAnaliziHesapla(const Sınav &s,
                                                          const std::vector<ÖğrenciSonucu> &sonuçlar)
{
    const GrupCevapları g = TümKitapçıklarCevaplarıAl(s, sonuçlar);
    if (g.öğrenciSayısı() == 0)
        return std::nullopt;
    return CevaplardanAnaliz(g);
}

QString GrupSütunMetni(const QString &grup)
{
    return grup == TümKitapçıklarAdı() ? QStringLiteral("Tümü") : grup;
}

QString YüzdeMetni(int adet, int n)
{
    if (n <= 0)
        return QString();
    const QString yüzde = NumberText::whole(100.0 * adet / n);
    return yüzde == QStringLiteral("0") ? QString() : yüzde;
}

QStringList SatırMetinleri(const MaddeTablosu &t, int i)
{
    const MaddeSatırı &m = t.maddeler[size_t(i)];
    QStringList out{QString::number(m.soru), GrupSütunMetni(t.grup), QString::number(t.n), m.anahtar};
    const int anahtar = SeçenekNumarası(m.anahtar);
    for (int o = 0; o < seçenekSayısı; ++o) {
        const int c = m.adet[size_t(o)];
        // Options that are apart across the booklets have no count of the whole class.
        if (m.seçeneklerAyrı && o != anahtar && o != boşSeçenek)
            out << QStringLiteral("—") << QStringLiteral("—");
        else
            out << (c ? QString::number(c) : QString()) << YüzdeMetni(c, t.n);
    }
    out << (m.p ? NumberText::grouped2(*m.p) : QString()) << m.güçlükSınıfı
        << (m.d ? NumberText::grouped2(*m.d) : QString()) << m.ayırtSınıfı;
    return out;
}

} // namespace Madde
