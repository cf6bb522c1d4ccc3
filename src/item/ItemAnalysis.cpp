#include "item/ItemAnalysis.h"

#include "core/NumberText.h"
#include "item/ItemQuality.h"
#include "model/QuestionMap.h"
#include "model/Scoring.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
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

// The classes of the two value columns, each from the lowest shown value (in hundredths) it
// takes; the first row has no lower end. The classes are decided and the legends printed
// from these same rows, so a legend can never say other than a cell.
struct SınıfSatırı {
    long long enAz;
    const char16_t *ad;
};
constexpr long long altıYok = std::numeric_limits<long long>::min();
const SınıfSatırı güçlükSınıfları[] = {{altıYok, u"ÇOK ZOR MADDE"},
                                       {20, u"ZOR MADDE"},
                                       {36, u"NORMAL MADDE"},
                                       {66, u"KOLAY MADDE"},
                                       {81, u"ÇOK KOLAY MADDE"}};
constexpr long long güçlükEnFazla = 100; // p is a share: nothing above 1,00 has a class
const SınıfSatırı ayırtSınıfları[] = {{altıYok, u"Madde kullanılamaz. Testten çıkartılmalı"},
                                      {20, u"Maddenin Düzeltilmesi gerek"},
                                      {30, u"Ayırt ediciliği iyi madde"},
                                      {40, u"Ayırt ediciliği oldukça iyi madde"}};

template <size_t N> QString sınıfBul(const SınıfSatırı (&tablo)[N], long long v)
{
    QString ad;
    for (const SınıfSatırı &s : tablo)
        if (v >= s.enAz)
            ad = QString::fromUtf16(s.ad);
    return ad;
}

QString yüzdelikMetni(long long v)
{
    return NumberText::grouped2(double(v) / 100);
}

// One legend line per class, lowest first: "0,20 - 0,35 arası:  ZOR MADDE"; the lowest class
// reads from `altUç` when given, else "… ve küçük", and the highest to `üstUç` when given,
// else "… ve büyük".
template <size_t N>
QStringList lejantSatırları(const SınıfSatırı (&tablo)[N], std::optional<long long> altUç,
                            std::optional<long long> üstUç)
{
    QStringList out;
    for (size_t i = 0; i < N; ++i) {
        const bool ilk = i == 0, son = i + 1 == N;
        const std::optional<long long> alt = ilk ? altUç : std::optional<long long>(tablo[i].enAz);
        const std::optional<long long> üst =
            son ? üstUç : std::optional<long long>(tablo[i + 1].enAz - 1);
        QString aralık;
        if (alt && üst)
            aralık = yüzdelikMetni(*alt) + QStringLiteral(" - ") + yüzdelikMetni(*üst) +
                     QStringLiteral(" arası");
        else if (üst)
            aralık = yüzdelikMetni(*üst) + QStringLiteral(" ve küçük");
        else
            aralık = yüzdelikMetni(*alt) + QStringLiteral(" ve büyük");
        out << aralık + QStringLiteral(":  ") + QString::fromUtf16(tablo[i].ad);
    }
    return out;
}
} // namespace

QString GüçlükSınıfı(double değer)
{
    // A boundary value belongs to the class that starts there: 0,20 is "ZOR MADDE".
    const long long p = gösterilenYüzdelik(değer);
    return p > güçlükEnFazla ? QString() : sınıfBul(güçlükSınıfları, p);
}

int ÜstGrupSayısı(int n)
{
    return int(NumberText::roundHalfEven(0.27 * n));
}

QString AyırtEdicilikSınıfı(double değer)
{
    // Decided on the shown two decimals, the classes meet without a gap.
    return sınıfBul(ayırtSınıfları, gösterilenYüzdelik(değer));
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
    return (QStringList{QStringLiteral(
                "Bu değer 0 ile +1 arasında değişir. Değer 0'a yaklaştıkça madde zordur. ")} +
            lejantSatırları(güçlükSınıfları, 0, güçlükEnFazla))
        .join(QStringLiteral("\r\n"));
}

QString AyırtLejantı()
{
    return (QStringList{QStringLiteral("Bu değer hesaplanırken %27 lik en üst grup ile %27 lik en "
                                       "alt grup dikkate alınır. -1 ile +1 arasında değişir.")} +
            lejantSatırları(ayırtSınıfları, std::nullopt, std::nullopt))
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

UçGrupAğırlıkları UçGruplar(const std::vector<double> &puanlar)
{
    UçGrupAğırlıkları w;
    const size_t n = puanlar.size();
    w.boy = ÜstGrupSayısı(int(n));
    w.üst.assign(n, 0.0);
    w.alt.assign(n, 0.0);
    // Equal numbers right give equal scores to the last bit; the tolerance only guards the
    // comparison of two computed quotients.
    auto eşit = [&](size_t a, size_t b) {
        return std::abs(puanlar[a] - puanlar[b]) <= 1e-9 * std::max(1.0, std::abs(puanlar[a]));
    };
    // Walks the blocks of equal scores from one end, filling the group's places.
    auto doldur = [&](std::vector<double> &ağırlık, bool baştan) {
        auto yer = [&](size_t i) { return baştan ? i : n - 1 - i; };
        size_t dolu = 0, i = 0;
        while (i < n && dolu < size_t(w.boy)) {
            size_t j = i + 1;
            while (j < n && eşit(yer(i), yer(j)))
                ++j;
            const size_t bağ = j - i;
            const double pay = dolu + bağ <= size_t(w.boy) ? 1.0 : double(size_t(w.boy) - dolu) / double(bağ);
            for (size_t k = i; k < j; ++k)
                ağırlık[yer(k)] = pay;
            dolu = std::min(size_t(w.boy), dolu + bağ);
            i = j;
        }
    };
    doldur(w.üst, true);
    doldur(w.alt, false);
    return w;
}

QString KüçükGrupUyarısı(int n)
{
    if (n <= 0 || n >= güvenilirGrupEnAz)
        return QString();
    return QStringLiteral("Bu grupta %1 öğrenci var: madde istatistikleri güvenilir değildir.").arg(n);
}

QString AnahtarsızMetni()
{
    return QStringLiteral("Anahtarı yok");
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
    const UçGrupAğırlıkları uç = UçGruplar(g.puan);
    // Only the two ends weigh anything: the upper group's rows lead, the lower group's close.
    size_t üstSon = 0, altBaş = size_t(t.n);
    while (üstSon < size_t(t.n) && uç.üst[üstSon] > 0)
        ++üstSon;
    while (altBaş > 0 && uç.alt[altBaş - 1] > 0)
        --altBaş;
    for (size_t q = 0; q < k; ++q) {
        MaddeSatırı &m = t.maddeler[q];
        if (t.n == 0)
            continue;
        if (m.anahtar.isEmpty()) {
            // Scored as wrong for everyone, but no item: nothing to class.
            m.güçlükSınıfı = m.ayırtSınıfı = AnahtarsızMetni();
            continue;
        }
        const int a = SeçenekNumarası(m.anahtar);
        m.p = double(a >= 0 ? m.adet[size_t(a)] : 0) / t.n;
        m.güçlükSınıfı = GüçlükSınıfı(*m.p);
        if (uç.boy == 0)
            continue;
        double u = 0, l = 0;
        for (size_t i = 0; i < üstSon; ++i)
            u += uç.üst[i] * g.doğru[i * k + q];
        for (size_t i = altBaş; i < size_t(t.n); ++i)
            l += uç.alt[i] * g.doğru[i * k + q];
        m.d = (u - l) / uç.boy;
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
    // A question without a key has no value; one of a group without students has none yet.
    const QString yok = t.n > 0 && m.anahtar.isEmpty() ? QStringLiteral("—") : QString();
    out << (m.p ? NumberText::grouped2(*m.p) : yok) << m.güçlükSınıfı
        << (m.d ? NumberText::grouped2(*m.d) : yok) << m.ayırtSınıfı;
    return out;
}

} // namespace Madde
