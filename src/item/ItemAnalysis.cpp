#include "item/ItemAnalysis.h"

#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"

#include <QHash>
#include <array>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Madde {

namespace {
// Answer-sheet columns.
constexpr int cevapPuan = 4, cevapNo = 5, cevapGrup = 8, ilkCevap = 9;

quint8 cevapKodu(const QString &c)
{
    if (c.isEmpty())
        return boşSeçenek;
    const int o = SeçenekNumarası(c);
    return o >= 0 ? quint8(o) : başkaCevap;
}

const QString seçenekler[5] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("E")};


const QColor mavi(0, 0, 255);
} // namespace

void TabloHazırla(Sheet &t)
{
    t.setCols(sütunSayısı);
    t.setRows(başlıkSatırı);
    t.setFixedRows(başlıkSatırı);
    t.setFixedCols(0);
    const QString crlf = QStringLiteral("\r\n");
    auto down = [&](int col, const QString &text) {
        for (int r = 0; r < 3; ++r)
            t.setText(r, col, text);
    };
    down(0, QStringLiteral("SORU"));
    down(1, QStringLiteral("GRUP") + crlf + QStringLiteral(" (Kitapçık") + crlf +
                QStringLiteral(" Türü)"));
    down(2, QStringLiteral("ÖS"));
    down(3, QStringLiteral("CVP") + crlf);
    const QString harfler[6] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("BOŞ")};
    for (int k = 0; k < 6; ++k) {
        for (int c : {seçenekSütunu(k), seçenekSütunu(k) + 1}) {
            t.setText(0, c, QStringLiteral("CEVAPLAR"));
            t.setText(1, c, harfler[k]);
        }
        t.setText(2, seçenekSütunu(k), QStringLiteral("ÖS"));
        t.setText(2, seçenekSütunu(k) + 1, QStringLiteral("%"));
    }
    down(16, QStringLiteral("MADDE") + crlf + QStringLiteral("GÜÇLÜK") + crlf +
                 QStringLiteral("DERECESİ") + crlf);
    down(17, QStringLiteral("MADDE GÜÇLÜK") + crlf + QStringLiteral("DERECESİ") + crlf +
                 QStringLiteral("(AÇIKLAMA 1)") + crlf);
    down(18, QStringLiteral("AYIRT") + crlf + QStringLiteral("EDİCİLİK") + crlf +
                 QStringLiteral("GÜCÜ") + crlf);
    down(19, QStringLiteral("AYIRT EDİCİLİK GÜCÜ") + crlf + QStringLiteral("(AÇIKLAMA 2)") + crlf);

    const int widths[sütunSayısı] = {600, 1000, 350, 450, 350, 450, 350,  450,  350,  450,
                                     350, 450,  350, 450, 350, 450, 1000, 1700, 1000, 3500};
    for (int c = 0; c < sütunSayısı; ++c) {
        t.setColWidth(c, widths[c]);
        t.setColAlignment(c, Sheet::Align::Center);
        for (int r = 0; r < 3; ++r)
            t.setBold(r, c, true);
    }
    t.setMergeRow(0, true);
    t.setMergeRow(1, true);
    for (int c : {0, 1, 2, 3, 16, 17, 18, 19})
        t.setMergeCol(c, true);
}

int SeçenekNumarası(const QString &cevap)
{
    if (cevap.size() != 1)
        return -1;
    const char16_t c = cevap.at(0).unicode();
    return c >= u'A' && c <= u'E' ? int(c - u'A') : -1;
}

int GrupSütunu(const QString &grup)
{
    const int k = SeçenekNumarası(grup);
    return k >= 0 && k < 4 ? k + 1 : 0;
}

int GrupÖgrenciSayısıAl(const Sheet &cevaplar, const QString &grup)
{
    int n = 0;
    for (int r = 1; r < cevaplar.rows(); ++r)
        n += cevaplar.textRef(r, cevapGrup) == grup && !StudentRows::Girmedi(cevaplar, r, cevapNo);
    return n;
}

void GrupCevapAl(Sheet &t, const Sheet &anahtar, const Sheet &cevaplar, const QString &grup,
                 int grupSütunu)
{
    t.setRows(başlıkSatırı); // drops every question row with its colours and fonts
    t.setRows(anahtar.rows() + 2);
    const QString n = QString::number(GrupÖgrenciSayısıAl(cevaplar, grup));
    // The first key row carrying each question number (with numbers 1 to n, the row itself).
    QHash<QString, int> first;
    for (int i = 1; i < anahtar.rows(); ++i)
        if (!first.contains(anahtar.textRef(i, 0)))
            first.insert(anahtar.textRef(i, 0), i);
    for (int i = 1; i < anahtar.rows(); ++i) {
        const int j = first.value(anahtar.textRef(i, 0), i);
        const int r = i + 2;
        t.setText(r, sütunSoru, anahtar.textRef(j, 0));
        t.setText(r, sütunGrup, grup);
        t.setText(r, sütunÖS, n);
        t.setText(r, sütunCevap, anahtar.textRef(j, grupSütunu));
    }
}

GrupCevapları GrupCevaplarıAl(const Sheet &anahtar, const Sheet &cevaplar, const QString &grup,
                              int anahtarSütunu)
{
    GrupCevapları g;
    g.grup = grup;
    g.soruSayısı = std::max(0, std::min(anahtar.rows() - 1, cevaplar.cols() - ilkCevap));
    if (anahtarSütunu <= 0)
        anahtarSütunu = GrupSütunu(grup);
    g.anahtar.resize(size_t(g.soruSayısı));
    if (anahtarSütunu > 0)
        for (int q = 0; q < g.soruSayısı; ++q)
            g.anahtar[size_t(q)] = anahtar.text(q + 1, anahtarSütunu);

    // The discrimination column's order: scored rows by score, highest first, equal scores in
    // answer-sheet order; rows without a score after them.
    struct Satır {
        int satır;
        std::optional<double> puan;
    };
    std::vector<Satır> satırlar;
    for (int r = 1; r < cevaplar.rows(); ++r) {
        // A student who did not sit the exam gave no answers to analyse.
        if (cevaplar.textRef(r, cevapGrup) != grup || StudentRows::Girmedi(cevaplar, r, cevapNo))
            continue;
        const QString &puan = cevaplar.textRef(r, cevapPuan);
        satırlar.push_back({r, NumberText::isNumber(puan) ? std::optional(cevaplar.number(r, cevapPuan))
                                                          : std::nullopt});
    }
    std::stable_sort(satırlar.begin(), satırlar.end(), [](const Satır &a, const Satır &b) {
        if (a.puan.has_value() != b.puan.has_value())
            return a.puan.has_value();
        return a.puan && *a.puan > *b.puan;
    });

    const size_t k = size_t(g.soruSayısı);
    g.cevap.resize(satırlar.size() * k);
    g.doğru.resize(satırlar.size() * k);
    g.puan.reserve(satırlar.size());
    g.numaralı.reserve(satırlar.size());
    for (size_t s = 0; s < satırlar.size(); ++s) {
        g.puan.push_back(satırlar[s].puan);
        g.numaralı.push_back(!cevaplar.textRef(satırlar[s].satır, cevapNo).isEmpty());
        for (size_t q = 0; q < k; ++q) {
            const QString &c = cevaplar.textRef(satırlar[s].satır, ilkCevap + int(q));
            g.cevap[s * k + q] = cevapKodu(c);
            g.doğru[s * k + q] = !c.isEmpty() && c == g.anahtar[q];
        }
    }
    return g;
}

void MadAnalizAl(Sheet &t, const GrupCevapları &g)
{
    const size_t k = size_t(g.soruSayısı);
    std::vector<std::array<int, seçenekSayısı>> sayılar(k);
    for (size_t s = 0; s < g.numaralı.size(); ++s) {
        if (!g.numaralı[s])
            continue; // counts are of the numbered students only
        const quint8 *satır = g.cevap.data() + s * k;
        for (size_t q = 0; q < k; ++q)
            if (satır[q] < seçenekSayısı)
                ++sayılar[q][satır[q]];
    }
    for (int q = 1; q <= g.soruSayısı && q + 2 < t.rows(); ++q) {
        const int r = q + 2;
        // The percentage is of N, every row of the group, numbered or not.
        const double n = t.number(r, sütunÖS);
        for (int o = 0; o < seçenekSayısı; ++o) {
            const int c = sayılar[size_t(q - 1)][size_t(o)];
            t.setText(r, seçenekSütunu(o), c ? QString::number(c) : QString());
            t.setBold(r, seçenekSütunu(o) + 1, true);
            if (n == 0)
                continue; // no percentage of an empty group
            const QString yüzde = NumberText::whole(100.0 * c / n);
            t.setText(r, seçenekSütunu(o) + 1, yüzde == QStringLiteral("0") ? QString() : yüzde);
        }
    }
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

void MaddeGüçlüğü(Sheet &t)
{
    for (int r = başlıkSatırı; r < t.rows(); ++r) {
        const double n = t.number(r, sütunÖS);
        if (n == 0)
            continue;
        const int k = SeçenekNumarası(t.textRef(r, sütunCevap));
        const double doğru = k >= 0 ? t.number(r, seçenekSütunu(k)) : 0;
        const double p = doğru / n;
        t.setText(r, sütunGüçlük, NumberText::grouped2(p));
        t.setBold(r, sütunGüçlük, true);
        t.setText(r, sütunGüçlükSınıfı, GüçlükSınıfı(p));
        t.setAlignment(r, sütunGüçlükSınıfı, Sheet::Align::Left);
    }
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

void MaddeAyırtedicilik(Sheet &t, const GrupCevapları &g)
{
    const int grupN = g.satırSayısı();
    const int n = ÜstGrupSayısı(grupN);
    if (n == 0)
        return;
    const size_t k = size_t(g.soruSayısı);
    for (int r = başlıkSatırı; r < t.rows(); ++r) {
        const int q = int(t.number(r, sütunSoru));
        auto doğrular = [&](int from, int to) {
            int count = 0;
            if (q >= 1 && q <= g.soruSayısı)
                for (int i = from; i <= to; ++i)
                    count += g.doğru[size_t(i) * k + size_t(q - 1)];
            return count;
        };
        const int u = doğrular(0, n - 1);
        const int l = doğrular(grupN - n, grupN - 1);
        const double d = double(u - l) / n;
        t.setText(r, sütunAyırt, NumberText::grouped2(d));
        t.setBold(r, sütunAyırt, true);
        t.setForeground(r, sütunAyırt, mavi);
        t.setText(r, sütunAyırtSınıfı, AyırtEdicilikSınıfı(d));
        t.setForeground(r, sütunAyırtSınıfı, mavi);
        t.setAlignment(r, sütunAyırtSınıfı, Sheet::Align::Left);
    }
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

void Renklendir(Sheet &t)
{
    for (int r = başlıkSatırı; r < t.rows(); ++r) {
        const QColor renk = SınıfRengi(t.textRef(r, sütunGüçlükSınıfı));
        if (!renk.isValid())
            continue;
        for (int c = 0; c < sütunSayısı; ++c)
            t.setBackground(r, c, renk);
    }
}

void RenkYok(Sheet &t)
{
    for (int r = başlıkSatırı; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            t.setBackground(r, c, QColor());
}

GrupCevapları GrupSeç(Sheet &t, const Sheet &anahtar, const Sheet &cevaplar,
                      const QString &grup, int &grupSütunu)
{
    if (const int g = GrupSütunu(grup); g > 0)
        grupSütunu = g;
    GrupCevapAl(t, anahtar, cevaplar, grup, grupSütunu);
    GrupCevapları g = GrupCevaplarıAl(anahtar, cevaplar, grup, grupSütunu);
    MadAnalizAl(t, g);
    MaddeGüçlüğü(t);
    MaddeAyırtedicilik(t, g);
    return g;
}

} // namespace Madde
