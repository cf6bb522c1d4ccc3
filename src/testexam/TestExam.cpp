#include "testexam/TestExam.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "stats/Interpretation.h"
#include "testexam/TestFiles.h"
#include "testexam/TestScoring.h"

namespace {
const QString grupHarfleri[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D")};
// The report's chart picture, as the windows pass it.
const QSize grafikBoyutu(1800, 900);
} // namespace

QString TestAçıklamasıHazırla(const Sheet *maddeTablosu, const QString &label16,
                              const Sheet &istatistik, double enFazlaPuan)
{
    QStringList sınıflar;
    if (maddeTablosu)
        for (int r = Madde::başlıkSatırı; r < maddeTablosu->rows(); ++r)
            sınıflar << maddeTablosu->text(r, Madde::sütunGüçlükSınıfı);
    AçıklamaGirdisi g;
    g.label16 = label16;
    g.ranj = istatistik.number(2, 3);
    g.sapma = istatistik.number(3, 3);
    g.enFazlaPuan = enFazlaPuan;
    return TestAçıklaması(sınıflar, g);
}

QString ÇarpıklıkEtiketi()
{
    return QStringLiteral("Testin Çarpıklık Değeri (Zorluk Derecesi) :");
}

TestSınavı::TestSınavı()
{
    m_anahtar.setCols(5);
    m_anahtar.setRows(1);
    m_cevaplar.setCols(Puanlama::sütunSoru1);
    m_cevaplar.setRows(1);
    İstatistikTablosuHazırla(m_istatistik);
    PuanTablosuHazırla(m_puanlar);
    for (auto &t : m_maddeTabloları) {
        t = std::make_unique<Sheet>();
        Madde::TabloHazırla(*t);
    }
}

int TestSınavı::grupSırası(const QString &grup)
{
    for (int i = 0; i < 4; ++i)
        if (grup == grupHarfleri[i])
            return i;
    return -1;
}

bool TestSınavı::AnahtarıOku(const QString &yol, QString *hata)
{
    PromptRecord red;
    const std::optional<AnahtarDosyası> anahtar = AnahtarDosyasıOku(yol, &red);
    if (!anahtar) {
        *hata = red.text;
        return false;
    }
    AnahtarıYükle(*anahtar);
    return true;
}

void TestSınavı::AnahtarıYükle(const AnahtarDosyası &anahtar)
{
    const int n = anahtar.soruSayısı;
    m_anahtar.setRows(1);
    m_anahtar.setRows(n + 1);
    for (int q = 1; q <= n; ++q) {
        m_anahtar.setText(q, 0, QString::number(q));
        for (int g = 0; g < 4; ++g)
            m_anahtar.setText(q, g + 1, anahtar.gruplar[size_t(g)].value(q - 1));
    }
}

bool TestSınavı::CevaplarıOku(const QString &yol, const OptikDüzen &düzen, const QString &sınıf,
                             QString *hata)
{
    PromptRecord red;
    const std::optional<OptikOkuma> okunan = OptikDosyasıOku(yol, düzen, sınıf, &red);
    if (!okunan) {
        *hata = red.text;
        return false;
    }
    ÖğrencileriYükle(okunan->öğrenciler, düzen.CevapSayısı);
    return true;
}

void TestSınavı::ÖğrencileriYükle(const QList<OptikSatır> &öğrenciler, int cevapSayısı)
{
    Sheet &s = m_cevaplar;
    s.setRows(1);
    s.setCols(Puanlama::sütunSoru1 + cevapSayısı);
    for (int q = 1; q <= cevapSayısı; ++q)
        s.setText(0, Puanlama::sütunSoru1 - 1 + q, QString::number(q));
    s.setRows(int(öğrenciler.size()) + 1);
    int row = 0;
    for (const OptikSatır &ö : öğrenciler) {
        ++row;
        s.setText(row, 0, QString::number(row));
        s.setText(row, Puanlama::sütunNo, ö.no);
        s.setText(row, Puanlama::sütunSınıf, ö.sınıf);
        s.setText(row, Puanlama::sütunAd, ö.ad);
        s.setText(row, Puanlama::sütunGrup, ö.grup);
        for (int q = 1; q <= cevapSayısı; ++q)
            s.setText(row, Puanlama::sütunSoru1 - 1 + q, ö.cevaplar.value(q - 1));
    }
}

bool TestSınavı::SınavDosyasınıOku(const QString &yol, QString *hata)
{
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, hata);
    if (!d)
        return false;
    if (d->tür != SınavDosyası::Tür::Test) {
        *hata = QStringLiteral("Bu bir klasik sınav dosyası, test sınavı değil.");
        return false;
    }
    SınavıYükle(*d);
    return true;
}

void TestSınavı::SınavıYükle(const SınavDosyası &d)
{
    başlık = {d.okul, d.öğretimYılı, d.dönem, d.sınavAdı, d.sınıf, d.ders, d.öğretmen};
    enFazlaPuan = NumberText::value(d.enFazlaPuan);
    başarıSınırı = NumberText::value(d.başarıSınırı);
    grafikStili = GrafikStiliAdından(d.grafik).value_or(GrafikStili::Bar);
    AnahtarDosyası anahtar;
    for (int g = 0; g < 4; ++g) {
        anahtar.gruplar[size_t(g)] = d.anahtarlar[size_t(g)];
        anahtar.soruSayısı = std::max(anahtar.soruSayısı, int(d.anahtarlar[size_t(g)].size()));
    }
    AnahtarıYükle(anahtar);
    int cevapSayısı = 0;
    for (const SınavDosyası::Öğrenci &ö : d.öğrenciler)
        cevapSayısı = std::max(cevapSayısı, int(ö.cevaplar.size()));
    m_cevaplar.setRows(1);
    m_cevaplar.setCols(Puanlama::sütunSoru1 + cevapSayısı);
    SınavSatırlarıYaz(m_cevaplar, d.öğrenciler, Puanlama::sütunNo, Puanlama::sütunSınıf,
                      Puanlama::sütunAd, Puanlama::sütunGrup, Puanlama::sütunSoru1);
}

void TestSınavı::Hesapla()
{
    // The sheet holds as many answers as the key has questions, as when the window builds its
    // sheets for the key's count.
    const int n = soruSayısı();
    m_cevaplar.setCols(Puanlama::sütunSoru1 + n);
    for (int q = 1; q <= n; ++q)
        m_cevaplar.setText(0, Puanlama::sütunSoru1 - 1 + q, QString::number(q));
    const double soruPuanı = Puanlama::GösterilenSoruPuanı(enFazlaPuan, n);
    for (int r = 1; r < m_cevaplar.rows(); ++r)
        Puanlama::SatırıPuanlaVeBoya(m_cevaplar, r, m_anahtar, n, soruPuanı);

    m_kayıt = Sınıfİstatistikleri();
    const YenilemeSonucu r = ::İstatistikleriYenile(m_cevaplar, m_istatistik, m_puanlar, 2000,
                                                    başarıSınırı, enFazlaPuan, StatsParams::test(),
                                                    m_kayıt, nullptr);
    m_label13 = r.etiketler.etiketlerYazılır ? r.etiketler.label13 : QString();
    m_label16 = r.etiketler.etiketlerYazılır ? r.etiketler.label16 : QString();
    m_dağılım = r.grafik;

    for (int g = 0; g < 4; ++g) {
        int grupSütunu = g + 1;
        const Madde::GrupCevapları cevaplar =
            Madde::GrupSeç(*m_maddeTabloları[size_t(g)], m_anahtar, m_cevaplar, grupHarfleri[g],
                           grupSütunu);
        m_kaliteler[size_t(g)] =
            std::make_shared<const Madde::KaliteSonucu>(Madde::KaliteHesapla(cevaplar));
    }
    // The window builds the interpretation from group A's table, the one it opens on.
    m_açıklama = TestAçıklamasıHazırla(m_maddeTabloları[0].get(), m_label16, m_istatistik,
                                       enFazlaPuan);
}

QStringList TestSınavı::gruplar() const
{
    QStringList out;
    for (const QString &g : grupHarfleri)
        if (Madde::GrupÖgrenciSayısıAl(m_cevaplar, g) > 0)
            out << g;
    return out;
}

const Sheet &TestSınavı::maddeTablosu(const QString &grup) const
{
    return *m_maddeTabloları[size_t(std::max(0, grupSırası(grup)))];
}

std::shared_ptr<const Madde::KaliteSonucu> TestSınavı::kalite(const QString &grup) const
{
    const int i = grupSırası(grup);
    return i < 0 ? nullptr : m_kaliteler[size_t(i)];
}

RaporVerisi TestSınavı::raporVerisi(const QString &grup) const
{
    RaporVerisi v;
    v.okul = başlık.okul;
    v.öğretimYılı = başlık.öğretimYılı;
    v.dönem = başlık.dönem;
    v.sınavAdı = başlık.sınavAdı;
    v.sınıf = başlık.sınıf;
    v.ders = başlık.ders;
    v.öğretmen = başlık.öğretmen;
    v.istatistik = &m_istatistik;
    v.öğrenciler = &m_cevaplar;
    v.anahtar = &m_anahtar;
    v.başarıSınırı = başarıSınırı;
    v.sıraGöster = sıraGöster;
    v.label12 = ÇarpıklıkEtiketi();
    v.label13 = m_label13;
    v.label16 = m_label16;
    v.grafik = GrafikResmi(m_dağılım, grafikStili, grafikBoyutu);
    v.açıklama = m_açıklama;
    v.maddeTablosu = &maddeTablosu(grup);
    v.lejantBaşlığı1 = Madde::GüçlükLejantBaşlığı();
    v.lejantBaşlığı2 = Madde::AyırtLejantBaşlığı();
    v.lejant1 = Madde::GüçlükLejantı();
    v.lejant2 = Madde::AyırtLejantı();
    v.kalite = kalite(grup);
    return v;
}

QList<QPair<QString, ReportDocument>> TestSınavı::raporlar() const
{
    QList<QPair<QString, ReportDocument>> out;
    raporlarıÜret([&out](const QString &ad, ReportDocument belge) { out.append({ad, std::move(belge)}); });
    return out;
}

void TestSınavı::raporlarıÜret(const std::function<void(const QString &, ReportDocument)> &her,
                               bool belgeler) const
{
    const QString önek = başlık.sınıf + QStringLiteral("-") + başlık.ders;
    auto ekle = [&](RaporTürü tür, const QString &ad, const QString &grup) {
        her(önek + ad, rapor(tür, [this, grup] { return raporVerisi(grup); }).run());
    };
    ekle(RaporTürü::TestAnaliz, QStringLiteral(" Test Analiz"), QStringLiteral("A"));
    ekle(RaporTürü::TestPuanlar, QStringLiteral(" Puanlar"), QStringLiteral("A"));
    if (belgeler)
        ekle(RaporTürü::TestÖğrenciBelgesi, QStringLiteral(" Öğrenci Sonuç Belgeleri"), QStringLiteral("A"));
    for (const QString &g : gruplar()) {
        const QString grup = QStringLiteral(" - %1 Grubu").arg(g);
        ekle(RaporTürü::TestMaddeAnaliz, QStringLiteral(" Madde Analizi") + grup, g);
        ekle(RaporTürü::TestKonuAnalizi, QStringLiteral(" Konu Analizi") + grup, g);
        ekle(RaporTürü::TestÇeldiriciAnalizi, QStringLiteral(" Madde ve Çeldirici Analizi") + grup, g);
    }
}
