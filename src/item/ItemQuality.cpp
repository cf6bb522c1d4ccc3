#include "item/ItemQuality.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "stats/Interpretation.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Madde {

namespace {

// A variance below this is a constant: the sums are of whole numbers, so a true variance is
// either 0 or far above it.
constexpr double sıfırVaryans = 1e-12;
// Quotients of sums that are equal in whole numbers can differ in their last bits (a KR-20 of
// exactly 0 comes out as −3·10⁻¹⁶): comparisons behind a flag allow this much.
constexpr double tolerans = 1e-9;

std::optional<double> pearson(double kovaryans, double varyans1, double varyans2)
{
    if (varyans1 <= sıfırVaryans || varyans2 <= sıfırVaryans)
        return std::nullopt;
    const double r = kovaryans / std::sqrt(varyans1 * varyans2);
    // A covariance that is zero in whole numbers can come out as −1e-17: no sign to read.
    if (std::abs(r) < tolerans)
        return 0.0;
    return std::clamp(r, -1.0, 1.0);
}

std::optional<double> kr20(int k, double pqToplamı, double varyans)
{
    if (k < 2 || varyans <= sıfırVaryans)
        return std::nullopt;
    const double v = double(k) / (k - 1) * (1 - pqToplamı / varyans);
    return std::abs(v) < tolerans ? 0.0 : v;
}

// What a flag's rule sees besides the question itself.
struct Bağlam {
    const TestGüvenirliği &test;
    const std::array<bool, seçenekSayısı> &kullanılan;
};

// How many of the group answered the question right and how many did not.
int doğruSayısı(const MaddeKalitesi &m, int n)
{
    return m.p ? int(std::lround(*m.p * n)) : 0;
}

// Both sides of the question are read from enough students to tell anything.
bool ikiYanıDaYeterli(const MaddeKalitesi &m, int n)
{
    const int doğru = doğruSayısı(m, n);
    return doğru >= kanıtEnAz && n - doğru >= kanıtEnAz;
}

QString adetMetni(double adet)
{
    return NumberText::plain(NumberText::roundHalfAway(adet, 2));
}

// Each rule gives the reason when the question breaks it, nothing otherwise.
struct Kural {
    Bayrak bayrak;
    const char16_t *ad;
    bool küçükGruptaDa; // a fact of the key, not a statistic: read in a group of any size
    std::optional<QString> (*neden)(const MaddeKalitesi &, const Bağlam &);
};

const Kural kurallar[] = {
    {Bayrak::AnahtarHarfDisi, u"Anahtar A–E dışında", true,
     [](const MaddeKalitesi &m, const Bağlam &) -> std::optional<QString> {
         if (SeçenekNumarası(m.anahtar) >= 0)
             return std::nullopt;
         return QStringLiteral("Anahtar (%1) A–E seçeneklerinden biri değil; optik okuyucunun "
                               "okuduğu cevaplar onunla hiç eşleşmez.")
             .arg(m.anahtar);
     }},
    {Bayrak::YanlisAnahtar, u"Anahtar yanlış olabilir", false,
     [](const MaddeKalitesi &m, const Bağlam &b) -> std::optional<QString> {
         const int a = SeçenekNumarası(m.anahtar);
         if (a < 0)
             return std::nullopt;
         // A distractor chosen by enough students, whose choosers do better on the rest of the
         // test than the key's by as much as a correlation needs at this size to be told from
         // chance. A key nobody chose correlates with nothing: 0.
         const double eşik = AnlamlıKorelasyon(b.test.n);
         const double rAnahtar = m.seçenekR[size_t(a)].value_or(0.0);
         int enGüçlü = -1;
         for (int o = 0; o < 5; ++o) {
             const std::optional<double> r = m.seçenekR[size_t(o)];
             if (o == a || m.adet[size_t(o)] < kanıtEnAz || !r || *r <= tolerans ||
                 *r - rAnahtar < eşik - tolerans)
                 continue;
             if (enGüçlü < 0 || *r > *m.seçenekR[size_t(enGüçlü)])
                 enGüçlü = o;
         }
         if (enGüçlü < 0)
             return std::nullopt;
         const size_t o = size_t(enGüçlü);
         return QStringLiteral("%1 seçeneğini seçen %2 öğrencinin testin geri kalanındaki başarısı "
                               "anahtarı (%3) seçenlerinkinden belirgin biçimde yüksek (r = %4, "
                               "anahtarın r = %5); üst gruptan %6 öğrenci %1 seçeneğini, %7 "
                               "öğrenci anahtarı seçti.")
             .arg(SeçenekAdı(enGüçlü))
             .arg(m.adet[o])
             .arg(m.anahtar, Değer(m.seçenekR[o]), Değer(m.seçenekR[size_t(a)]), adetMetni(m.üstAdet[o]),
                  adetMetni(m.üstAdet[size_t(a)]));
     }},
    {Bayrak::TersCalisiyor, u"Ters çalışıyor", false,
     [](const MaddeKalitesi &m, const Bağlam &b) -> std::optional<QString> {
         if (!m.r || !ikiYanıDaYeterli(m, b.test.n) ||
             *m.r > -AnlamlıKorelasyon(b.test.n) + tolerans)
             return std::nullopt;
         return QStringLiteral("Testin geri kalanında başarılı olanlar bu soruyu belirgin biçimde "
                               "daha az doğru yaptı (r = %1).")
             .arg(Değer(m.r));
     }},
    {Bayrak::GuvenirligiDusuruyor, u"Güvenirliği düşürüyor", false,
     [](const MaddeKalitesi &m, const Bağlam &b) -> std::optional<QString> {
         // A rise too small to show in two decimals is no rise; a question everybody or nobody
         // answered right raises KR-20 through k ÷ (k − 1) alone, so it needs both sides.
         if (!m.kr20Çıkarılırsa || !b.test.kr20 || !ikiYanıDaYeterli(m, b.test.n) ||
             *m.kr20Çıkarılırsa < *b.test.kr20 + anlamlıKR20Artışı - tolerans)
             return std::nullopt;
         return QStringLiteral("Soru çıkarılırsa KR-20 = %1 olur (şimdi %2).")
             .arg(Değer(m.kr20Çıkarılırsa), Değer(b.test.kr20));
     }},
    {Bayrak::CalismayanCeldirici, u"Çeldirici çalışmıyor", false,
     [](const MaddeKalitesi &m, const Bağlam &b) -> std::optional<QString> {
         const int a = SeçenekNumarası(m.anahtar);
         if (a < 0 || b.test.n == 0)
             return std::nullopt;
         QStringList kimse, az;
         for (int o = 0; o < 5; ++o) {
             if (o == a || !b.kullanılan[o])
                 continue;
             if (m.adet[o] == 0)
                 kimse << SeçenekAdı(o);
             else if (b.test.n >= 20 && m.adet[o] * 20 < b.test.n)
                 az << SeçenekAdı(o);
         }
         QStringList parçalar;
         if (!kimse.isEmpty())
             parçalar << QStringLiteral("%1 seçeneğini kimse seçmedi").arg(kimse.join(QStringLiteral(", ")));
         if (!az.isEmpty())
             parçalar << az.join(QStringLiteral(", ")) +
                             QStringLiteral(" seçeneğini öğrencilerin %5'inden azı seçti");
         if (parçalar.isEmpty())
             return std::nullopt;
         return parçalar.join(QStringLiteral("; ")) + QStringLiteral(".");
     }},
};

} // namespace

double AnlamlıKorelasyon(int n)
{
    if (n <= 3)
        return 1;
    return std::tanh(1.6448536269514722 / std::sqrt(double(n - 3)));
}

QString KR20Yorumu(double değer)
{
    QString out = GüvenirlikOkuması(değer);
    if (GüvenirlikGözdenGeçirilmeli(değer))
        out.replace(out.size() - 1, 1, QStringLiteral("; işaretli soruları gözden geçiriniz."));
    return out;
}

QString BayrakAdı(Bayrak b)
{
    for (const Kural &k : kurallar)
        if (k.bayrak == b)
            return QString::fromUtf16(k.ad);
    return QString();
}

QString Değer(const std::optional<double> &v)
{
    return v ? NumberText::grouped2(*v) : QStringLiteral("—");
}

QString SEMMetni(const TestGüvenirliği &t)
{
    if (t.sem)
        return Değer(t.sem) + QStringLiteral(" puan");
    if (t.kr20 && *t.kr20 < 0)
        return QStringLiteral("— (KR-20 sıfırdan küçük olduğundan tanımsız)");
    return QStringLiteral("—");
}

QString UyarıMetni(const MaddeKalitesi &m)
{
    QStringList parçalar;
    if (!m.not_.isEmpty())
        parçalar << m.not_;
    QStringList adlar;
    for (Bayrak b : m.bayraklar)
        adlar << BayrakAdı(b);
    if (!adlar.isEmpty())
        parçalar << adlar.join(QStringLiteral(", "));
    if (m.seçeneklerAyrı)
        parçalar << QStringLiteral("Anahtarı kitapçıklarda farklı (seçenekler birleştirilmedi)");
    return parçalar.join(QStringLiteral("; "));
}

QString SeçenekAdı(int k)
{
    static const QString adlar[seçenekSayısı] = {QStringLiteral("A"), QStringLiteral("B"),
                                                 QStringLiteral("C"), QStringLiteral("D"),
                                                 QStringLiteral("E"), QStringLiteral("BOŞ")};
    return k >= 0 && k < seçenekSayısı ? adlar[k] : QString();
}

QString SeçenekAdetMetni(double adet)
{
    return adetMetni(adet);
}

QColor BayrakRengi(const MaddeKalitesi &m)
{
    if (m.bayraklar.isEmpty())
        return QColor();
    switch (m.bayraklar.first()) {
    case Bayrak::YanlisAnahtar:
    case Bayrak::AnahtarHarfDisi:
        return QColor(255, 190, 190);
    case Bayrak::TersCalisiyor:
        return QColor(255, 215, 170);
    default:
        return QColor(255, 245, 180);
    }
}

KaliteSonucu KaliteHesapla(const GrupCevapları &g)
{
    KaliteSonucu out;
    out.grup = g.grup;
    const int n = g.öğrenciSayısı();
    const int K = g.soruSayısı;
    const size_t k = size_t(K);
    TestGüvenirliği &test = out.test;
    test.n = n;

    std::vector<bool> anahtarlı(k);
    for (size_t q = 0; q < k; ++q) {
        anahtarlı[q] = !g.anahtar[q].isEmpty();
        test.k += anahtarlı[q];
        const int a = SeçenekNumarası(g.anahtar[q]);
        if (a >= 0)
            out.kullanılanSeçenek[size_t(a)] = true;
    }

    // The number right of every student, over the questions with a key.
    std::vector<int> toplam(size_t(n), 0);
    for (size_t s = 0; s < size_t(n); ++s)
        for (size_t q = 0; q < k; ++q)
            toplam[s] += anahtarlı[q] && g.doğru[s * k + q];
    double ortalama = 0, varyans = 0;
    if (n > 0) {
        ortalama = std::accumulate(toplam.begin(), toplam.end(), 0.0) / n;
        for (int t : toplam)
            varyans += (t - ortalama) * (t - ortalama);
        varyans /= n;
        test.ortalama = ortalama;
        test.sapma = std::sqrt(varyans);
    }

    // One pass over the answers: per question and option, how many chose it, the sum of their
    // totals and how many of them were right; per question the sum of right × total.
    struct Toplamlar {
        std::array<int, seçenekSayısı> adet{};
        std::array<double, seçenekSayısı> toplamT{}, doğruSayısı{};
        double x = 0, xT = 0;
    };
    std::vector<Toplamlar> t(k);
    for (size_t s = 0; s < size_t(n); ++s) {
        const double T = toplam[s];
        const size_t satır = s * k;
        for (size_t q = 0; q < k; ++q) {
            const unsigned char c = g.cevap[satır + q];
            const bool x = anahtarlı[q] && g.doğru[satır + q];
            Toplamlar &tq = t[q];
            if (c < seçenekSayısı) {
                ++tq.adet[c];
                tq.toplamT[c] += T;
                tq.doğruSayısı[c] += x;
                out.kullanılanSeçenek[c] = true;
            }
            tq.x += x;
            tq.xT += x * T;
        }
    }
    out.kullanılanSeçenek[boşSeçenek] = true; // a blank is always possible

    double pqToplamı = 0;
    for (size_t q = 0; q < k; ++q)
        if (anahtarlı[q] && n > 0) {
            const double p = t[q].x / n;
            pqToplamı += p * (1 - p);
        }
    if (n >= 2) {
        test.kr20 = kr20(test.k, pqToplamı, varyans);
        if (test.k >= 2 && varyans > sıfırVaryans)
            test.kr21 = double(test.k) / (test.k - 1) *
                        (1 - ortalama * (test.k - ortalama) / (test.k * varyans));
    }
    // Why KR-20 has no value comes first; a value from too few students is not read.
    const bool küçükGrup = n < güvenilirGrupEnAz;
    if (n < 2)
        test.yorum = QStringLiteral("Güvenirlik hesaplanamadı: grupta en az iki öğrenci olmalı.");
    else if (test.k < 2)
        test.yorum = QStringLiteral("Güvenirlik hesaplanamadı: en az iki sorunun anahtarı olmalı.");
    else if (!test.kr20)
        test.yorum = QStringLiteral("Güvenirlik hesaplanamadı: bütün öğrencilerin doğru sayısı aynı.");
    else if (küçükGrup)
        test.yorum = KüçükGrupUyarısı(n);
    else
        test.yorum = KR20Yorumu(*test.kr20);

    // The error of measurement in the exam's own points: the spread of the group's scores.
    // Below a KR-20 of 0 it would exceed the spread itself: it is not defined there.
    if (test.kr20 && *test.kr20 >= 0 && n >= 2) {
        const double m = std::accumulate(g.puan.begin(), g.puan.end(), 0.0) / n;
        double v = 0;
        for (double p : g.puan)
            v += (p - m) * (p - m);
        test.sem = std::sqrt(v / n) * std::sqrt(1 - *test.kr20);
    }

    // The 27 % groups of the discrimination column (ties at their edges shared), and five
    // groups of the students by the number right.
    const UçGrupAğırlıkları uç = UçGruplar(g.puan);
    out.üstGrup = uç.boy;
    std::vector<int> sıra(static_cast<size_t>(n));
    std::iota(sıra.begin(), sıra.end(), 0);
    std::stable_sort(sıra.begin(), sıra.end(),
                     [&](int a, int b) { return toplam[size_t(a)] < toplam[size_t(b)]; });
    std::vector<int> puanGrubu(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        puanGrubu[size_t(sıra[size_t(i)])] = int(qint64(i) * puanGrubuSayısı / n);

    out.maddeler.resize(k);
    for (size_t q = 0; q < k; ++q) {
        MaddeKalitesi &m = out.maddeler[q];
        const Toplamlar &tq = t[q];
        m.soru = int(q) + 1;
        m.anahtar = g.anahtar[q];
        m.anahtarlı = anahtarlı[q];
        m.adet = tq.adet;
        for (size_t i = 0; i < size_t(n); ++i) {
            const unsigned char c = g.cevap[i * k + q];
            if (c >= seçenekSayısı)
                continue;
            m.üstAdet[c] += uç.üst[i];
            m.altAdet[c] += uç.alt[i];
        }
        for (int s = 0; s < n; ++s) {
            const unsigned char c = g.cevap[size_t(s) * k + q];
            if (c < seçenekSayısı)
                m.grupOranı[size_t(puanGrubu[size_t(s)])][c] += 1;
        }
        for (int s = 0; s < n; ++s)
            ++m.grupBoyu[size_t(puanGrubu[size_t(s)])];
        for (int gr = 0; gr < puanGrubuSayısı; ++gr)
            if (m.grupBoyu[size_t(gr)] > 0)
                for (double &o : m.grupOranı[size_t(gr)])
                    o /= m.grupBoyu[size_t(gr)];
        if (!anahtarlı[q])
            m.not_ = AnahtarsızMetni();
        if (n == 0)
            continue;

        // The rest score R = total − this question's 0/1, and its spread.
        const double x = tq.x, p = x / n;
        const double ortR = ortalama - p;
        const double toplamT2 = varyans * n + n * ortalama * ortalama;
        const double varR = (toplamT2 - 2 * tq.xT + x) / n - ortR * ortR;
        for (int o = 0; o < seçenekSayısı; ++o) {
            const double po = double(tq.adet[size_t(o)]) / n;
            const double ortOR = (tq.toplamT[size_t(o)] - tq.doğruSayısı[size_t(o)]) / n;
            m.seçenekR[size_t(o)] = pearson(ortOR - po * ortR, po * (1 - po), varR);
        }
        if (!anahtarlı[q])
            continue;
        m.p = p;
        m.r = pearson((tq.xT - x) / n - p * ortR, p * (1 - p), varR);
        if (n >= 2)
            m.kr20Çıkarılırsa = kr20(test.k - 1, pqToplamı - p * (1 - p), varR);
        // Everybody or nobody right: the question tells the students apart in nothing.
        if (x == n)
            m.not_ = QStringLiteral("Herkes doğru yanıtladı: ayırt etmiyor");
        else if (x == 0)
            m.not_ = QStringLiteral("Kimse doğru yanıtlamadı: ayırt etmiyor");
    }

    const Bağlam bağlam{test, out.kullanılanSeçenek};
    for (MaddeKalitesi &m : out.maddeler) {
        if (!m.anahtarlı)
            continue;
        for (const Kural &kural : kurallar) {
            if (küçükGrup && !kural.küçükGruptaDa)
                continue;
            if (const std::optional<QString> neden = kural.neden(m, bağlam)) {
                m.bayraklar << kural.bayrak;
                m.nedenler << *neden;
            }
        }
    }
    return out;
}

QImage ÇeldiriciGrafiği(const MaddeKalitesi &m, const std::array<bool, seçenekSayısı> &seçenekler,
                        QSize boyut)
{
    QImage img(boyut, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(10, boyut.height() / 24));
    pt.setFont(font);
    const QFontMetrics fm(font);
    const int solBoşluk = fm.horizontalAdvance(QStringLiteral("100 %")) + 10;
    const int altBoşluk = 2 * fm.height() + 10;
    const int göstergeGenişliği = fm.horizontalAdvance(QStringLiteral("BOŞ (anahtar)")) + 40;
    const QRect alan(solBoşluk, fm.height(), boyut.width() - solBoşluk - göstergeGenişliği - 10,
                     boyut.height() - fm.height() - altBoşluk);
    if (alan.width() < 20 || alan.height() < 20)
        return img;

    // Grid and axes: shares 0–100 %, the five score groups from the lowest to the highest.
    pt.setPen(QPen(QColor(220, 220, 220), 1));
    for (int y = 0; y <= 100; y += 25) {
        const int py = alan.bottom() - alan.height() * y / 100;
        pt.drawLine(alan.left(), py, alan.right(), py);
        pt.setPen(Qt::black);
        pt.drawText(QRect(0, py - fm.height() / 2, solBoşluk - 6, fm.height()),
                    Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(y));
        pt.setPen(QPen(QColor(220, 220, 220), 1));
    }
    auto xKonumu = [&](int gr) {
        return alan.left() + alan.width() * (2 * gr + 1) / (2 * puanGrubuSayısı);
    };
    pt.setPen(Qt::black);
    pt.drawLine(alan.bottomLeft(), alan.bottomRight());
    pt.drawLine(alan.bottomLeft(), alan.topLeft());
    const QString grupAdları[puanGrubuSayısı] = {QStringLiteral("Alt"), QStringLiteral("2"),
                                                 QStringLiteral("3"), QStringLiteral("4"),
                                                 QStringLiteral("Üst")};
    for (int gr = 0; gr < puanGrubuSayısı; ++gr)
        pt.drawText(QRect(xKonumu(gr) - alan.width() / 10, alan.bottom() + 4, alan.width() / 5,
                          fm.height()),
                    Qt::AlignCenter, grupAdları[gr]);
    pt.drawText(QRect(alan.left(), alan.bottom() + 4 + fm.height(), alan.width(), fm.height()),
                Qt::AlignCenter, QStringLiteral("Puan grupları, alttan üste (doğru sayısına göre)"));

    static const QColor renkler[seçenekSayısı] = {QColor(31, 119, 180), QColor(214, 39, 40),
                                                  QColor(44, 160, 44),  QColor(148, 103, 189),
                                                  QColor(255, 127, 14), QColor(127, 127, 127)};
    const int anahtar = SeçenekNumarası(m.anahtar);
    int göstergeSatırı = 0;
    // The key last, so its line is drawn over the others.
    std::vector<int> sıra;
    for (int o = 0; o < seçenekSayısı; ++o)
        if (seçenekler[size_t(o)] && o != anahtar)
            sıra.push_back(o);
    if (anahtar >= 0)
        sıra.push_back(anahtar);
    for (int o : sıra) {
        const bool anahtarMı = o == anahtar;
        QPen kalem(renkler[o], anahtarMı ? 4 : 1.5);
        if (o == boşSeçenek)
            kalem.setStyle(Qt::DashLine);
        pt.setPen(kalem);
        QPainterPath yol;
        bool ilk = true;
        for (int gr = 0; gr < puanGrubuSayısı; ++gr) {
            if (m.grupBoyu[size_t(gr)] == 0)
                continue;
            const QPointF nokta(xKonumu(gr),
                                alan.bottom() - alan.height() * m.grupOranı[size_t(gr)][size_t(o)]);
            if (ilk)
                yol.moveTo(nokta);
            else
                yol.lineTo(nokta);
            ilk = false;
            pt.drawEllipse(nokta, anahtarMı ? 4 : 2.5, anahtarMı ? 4 : 2.5);
        }
        pt.drawPath(yol);
        const int gy = alan.top() + göstergeSatırı++ * (fm.height() + 4);
        pt.drawLine(alan.right() + 14, gy + fm.height() / 2, alan.right() + 34, gy + fm.height() / 2);
        QFont f = font;
        f.setBold(anahtarMı);
        pt.setFont(f);
        pt.setPen(Qt::black);
        pt.drawText(QPoint(alan.right() + 40, gy + fm.ascent()),
                    anahtarMı ? SeçenekAdı(o) + QStringLiteral(" (anahtar)") : SeçenekAdı(o));
        pt.setFont(font);
    }
    return img;
}

} // namespace Madde
