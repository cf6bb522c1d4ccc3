#include "classic/ClassicExam.h"

#include "classic/ClassicFiles.h"
#include "classic/PointValues.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "stats/Interpretation.h"

namespace Klasik {

namespace {
const QColor boşRenk(255, 224, 192);
const QColor doluRenk(192, 255, 192);
const QColor aşımRengi(255, 192, 192);
} // namespace

void CevaplarHazırla(Sheet &s)
{
    s.setRows(1);
    s.setCols(6);
    s.setFixedRows(1);
    s.setFixedCols(2);
    s.setRowHeight(0, 480);
    struct Sütun {
        const char16_t *başlık;
        Sheet::Align hiza;
        int genişlik;
    };
    const Sütun sütunlar[6] = {
        {u"SIRA", Sheet::Align::Center, 500},  {u"PUAN", Sheet::Align::Center, 500},
        {u"NO", Sheet::Align::Right, 500},     {u"SINIF", Sheet::Align::Right, 500},
        {u"ADI SOYADI", Sheet::Align::Left, 1600}, {u"GRUP", Sheet::Align::Left, 600},
    };
    for (int c = 0; c < 6; ++c) {
        s.setText(0, c, QString::fromUtf16(sütunlar[c].başlık));
        s.setColAlignment(c, sütunlar[c].hiza);
        s.setColWidth(c, sütunlar[c].genişlik);
    }
    s.setComboList(SütunGrup, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")});
}

int SoruSütunuGenişliği(const Sheet &s, int soruSayısı, int genişlik)
{
    if (s.cols() > 16 || soruSayısı <= 0)
        return 300;
    int önceki = 0; // number, name and the rest before the first question
    for (int c = 0; c < SütunİlkSoru; ++c)
        önceki += s.colWidth(c);
    // A few twips spare for the rounding of every column to whole pixels.
    return std::max(300, (genişlik - önceki - 15 * soruSayısı) / soruSayısı);
}

void SoruSütunları(Sheet &s, int soruSayısı, int genişlik)
{
    const int n = std::max(0, soruSayısı);
    const int w = SoruSütunuGenişliği(s, n, genişlik);
    for (int q = 1; q <= n && 5 + q < s.cols(); ++q) {
        s.setText(0, 5 + q, QString::number(q));
        s.setColAlignment(5 + q, Sheet::Align::Center);
        s.setColWidth(5 + q, w);
    }
}

double SatırPuanı(const Sheet &s, int satır, int soruSayısı)
{
    double puan = 0;
    for (int q = 1; q <= soruSayısı; ++q)
        puan += s.number(satır, 5 + q); // "" outside the sheet reads as 0
    return puan;
}

std::optional<QString> PuanHücresi(const Sheet &s, int satır, int soruSayısı, double puan)
{
    if (!StudentRows::SınavaGirdi(s, satır, SütunNo) || s.textRef(satır, SütunAd).isEmpty())
        return QString();
    if (soruSayısı <= 0)
        return std::nullopt;
    return NumberText::plain(puan);
}

bool PuanAşımı(const Sheet &cevaplar, const Sheet &kazanımlar, int r, int c)
{
    if (r < 1 || c < SütunİlkSoru || r >= cevaplar.rows() || c >= cevaplar.cols())
        return false;
    const double v = kazanımlar.number(c - 5, 1);
    return v > 0 && cevaplar.number(r, c) > v;
}

HücreDurumu HücreDurumunuBul(const Sheet &cevaplar, const Sheet &kazanımlar, int r, int c)
{
    if (cevaplar.textRef(r, c).isEmpty())
        return HücreDurumu::Boş;
    return PuanAşımı(cevaplar, kazanımlar, r, c) ? HücreDurumu::Aşım : HücreDurumu::Dolu;
}

QColor HücreRengi(HücreDurumu d)
{
    switch (d) {
    case HücreDurumu::Boş:
        return boşRenk;
    case HücreDurumu::Aşım:
        return aşımRengi;
    case HücreDurumu::Dolu:
        break;
    }
    return doluRenk;
}

YenilemeSonucu İstatistikleriYenile(const Sheet &cevaplar, Sheet &istatistik, Sheet &puanlar,
                                     double başarıSınırı, double enFazlaPuan,
                                     Sınıfİstatistikleri &kayıt, StatsCache *cache)
{
    return ::İstatistikleriYenile(cevaplar, istatistik, puanlar, PuanlarGenişliği, başarıSınırı,
                                  enFazlaPuan, StatsParams::classic(), kayıt, cache);
}

QString Açıklama(const Sheet &istatistik, const QString &label16, double enFazlaPuan)
{
    AçıklamaGirdisi g;
    g.label16 = label16;
    g.ranj = istatistik.number(2, 3);
    g.sapma = istatistik.number(3, 3);
    g.enFazlaPuan = enFazlaPuan;
    return KlasikAçıklaması(g);
}

} // namespace Klasik

namespace {
// A hidden sheet has no view to take its width from: the widths the window's frames were
// designed with stand in (the sheets' own borders taken off).
constexpr int kazanımlarGenişliği = 4635, cevaplarGenişliği = 8535, istatistikGenişliği = 4635;

const QString varsayılanEnFazlaPuan = QStringLiteral("100");
const QString varsayılanBaşarıSınırı = QStringLiteral("50");
} // namespace

KlasikSınavı::KlasikSınavı()
    : m_kazanımlar(std::make_unique<Sheet>()), m_cevaplar(std::make_unique<Sheet>()),
      m_istatistikTablosu(std::make_unique<Sheet>()), m_puanlar(std::make_unique<Sheet>())
{
    İstatistikTablosuHazırla(*m_istatistikTablosu);
    İstatistikSütunları(*m_istatistikTablosu, istatistikGenişliği);
    PuanTablosuHazırla(*m_puanlar);
    GridAyarıPuanlar(*m_puanlar, Klasik::PuanlarGenişliği, StatsParams::classic());
    Klasik::KazanımlarHazırla(*m_kazanımlar, 0);
    Klasik::CevaplarHazırla(*m_cevaplar);
}

KlasikSınavı::~KlasikSınavı() = default;

bool KlasikSınavı::hataVer(const QString &mesaj)
{
    m_hata = mesaj;
    return false;
}

bool KlasikSınavı::PuanDeğerleriniOku(const QString &yol)
{
    const LineFile::ReadResult dosya = LineFile::read(yol);
    if (!dosya.ok) {
        m_puanDeğerleriOkundu = false;
        return hataVer(QStringLiteral("Puan değerleri dosyası okunamadı.\n") + dosya.error);
    }
    return PuanDeğerleriniYükle(dosya.lines);
}

bool KlasikSınavı::PuanDeğerleriniYükle(const QStringList &satırlar)
{
    m_puanDeğerleriOkundu = false;
    m_hesaplandı = false;
    const Klasik::PuanDeğerleriDosyası dosya = Klasik::PuanDeğerleriOku(satırlar);
    if (dosya.başlık.size() < 8)
        return hataVer(QStringLiteral("Puan değerleri dosyasında soru sayısı yok (%1 satır "
                                      "okundu; sınav bilgileri ve soru sayısı 8 satırdır).")
                           .arg(satırlar.size()));
    const int n = soruSayısıDeğeri(dosya.başlık[7]);
    if (n > Klasik::EnFazlaSoru)
        return hataVer(QStringLiteral("Soru sayısı en fazla %1 olabilir.").arg(Klasik::EnFazlaSoru));
    if (n <= 0)
        return hataVer(QStringLiteral("Puan değerleri dosyasında soru yok (soru sayısı: \"%1\").")
                           .arg(dosya.başlık[7]));
    m_başlık = dosya.başlık;
    Klasik::KazanımlarHazırla(*m_kazanımlar, n);
    Klasik::GridAyarıKazanımlar(*m_kazanımlar, kazanımlarGenişliği);
    Klasik::SorularıYerleştir(dosya.sorular, *m_kazanımlar);
    m_puanDeğerleriOkundu = true;
    m_hata.clear();
    return true;
}

bool KlasikSınavı::SınıfıOku(const QString &yol)
{
    const LineFile::ReadResult dosya = LineFile::read(yol);
    if (!dosya.ok) {
        m_sınıfOkundu = false;
        return hataVer(QStringLiteral("Sınıf dosyası okunamadı.\n") + dosya.error);
    }
    return SınıfıYükle(dosya.lines);
}

bool KlasikSınavı::SınıfıYükle(const QStringList &satırlar)
{
    m_sınıfOkundu = false;
    m_hesaplandı = false;
    Sheet &s = *m_cevaplar;
    Klasik::CevaplarHazırla(s);
    // The question columns are laid out after every line, as the window does while reading.
    const Klasik::SınıfOkuması okuma = Klasik::SınıfOku(
        satırlar, s, Klasik::EnFazlaSoru, [&s](std::optional<int> soruSayısı) {
            if (soruSayısı)
                Klasik::SoruSütunları(s, *soruSayısı, cevaplarGenişliği);
        });
    if (okuma.fazlaSoruSatırı > 0)
        return hataVer(QStringLiteral("Dosyanın %1. satırında %2'den fazla soru var; okuma bu "
                                      "satırda durdu.")
                           .arg(okuma.fazlaSoruSatırı)
                           .arg(Klasik::EnFazlaSoru));
    if (s.rows() <= 1)
        return hataVer(QStringLiteral("Sınıf dosyasında öğrenci yok."));
    if (!okuma.soruSayısı || *okuma.soruSayısı <= 0)
        return hataVer(QStringLiteral("Sınıf dosyasında soru puanı yok: her satırda öğrencinin "
                                      "altı bilgisinden sonra soruların puanları olmalı."));
    m_soruSayısı = *okuma.soruSayısı;
    m_sınıfOkundu = true;
    m_hata.clear();
    return true;
}

bool KlasikSınavı::SınavDosyasınıOku(const QString &yol)
{
    QString hata;
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, &hata);
    if (!d) {
        m_puanDeğerleriOkundu = m_sınıfOkundu = false;
        return hataVer(hata);
    }
    return SınavıYükle(*d);
}

bool KlasikSınavı::SınavıYükle(const SınavDosyası &d)
{
    m_puanDeğerleriOkundu = m_sınıfOkundu = m_hesaplandı = false;
    if (d.tür != SınavDosyası::Tür::Klasik)
        return hataVer(QStringLiteral("Bu bir test sınavı dosyası, klasik sınav değil."));
    int n = int(d.puanDeğerleri.size());
    for (const SınavDosyası::Öğrenci &ö : d.öğrenciler)
        n = std::max(n, int(ö.cevaplar.size()));
    if (n <= 0)
        return hataVer(QStringLiteral("Sınav dosyasında soru yok."));
    if (d.öğrenciler.isEmpty())
        return hataVer(QStringLiteral("Sınav dosyasında öğrenci yok."));
    m_başlık = {d.okul,     d.öğretimYılı, d.dönem,       d.sınavAdı,     d.sınıf,
                d.ders,     d.öğretmen,    d.soruSayısı,  d.enFazlaPuan,  d.başarıSınırı};
    Klasik::KazanımlarHazırla(*m_kazanımlar, n);
    Klasik::GridAyarıKazanımlar(*m_kazanımlar, kazanımlarGenişliği);
    for (int q = 1; q <= n; ++q) {
        m_kazanımlar->setText(q, 1, d.puanDeğerleri.value(q - 1));
        m_kazanımlar->setText(q, 2, d.kazanımlar.value(q - 1));
    }
    Sheet &s = *m_cevaplar;
    Klasik::CevaplarHazırla(s);
    s.setCols(Klasik::SütunİlkSoru + n);
    SınavSatırlarıYaz(s, d.öğrenciler, Klasik::SütunNo, Klasik::SütunSınıf, Klasik::SütunAd,
                      Klasik::SütunGrup, Klasik::SütunİlkSoru);
    Klasik::SoruSütunları(s, n, cevaplarGenişliği);
    m_soruSayısı = n;
    m_grafikStili = GrafikStiliAdından(d.grafik).value_or(GrafikStili::Bar);
    m_puanDeğerleriOkundu = m_sınıfOkundu = true;
    m_hata.clear();
    return true;
}

void KlasikSınavı::BaşarıSınırıBelirle(double başarıSınırı)
{
    m_başarıSınırı = başarıSınırı;
    m_hesaplandı = false;
}

namespace {
QString alan(const QStringList &başlık, int i)
{
    return i < başlık.size() ? başlık[i] : QString();
}
} // namespace

QString KlasikSınavı::okul() const { return alan(m_başlık, 0); }
QString KlasikSınavı::öğretimYılı() const { return alan(m_başlık, 1); }
QString KlasikSınavı::dönem() const { return alan(m_başlık, 2); }
QString KlasikSınavı::sınavAdı() const { return alan(m_başlık, 3); }
QString KlasikSınavı::sınıf() const { return alan(m_başlık, 4); }
QString KlasikSınavı::ders() const { return alan(m_başlık, 5); }
QString KlasikSınavı::öğretmen() const { return alan(m_başlık, 6); }

double KlasikSınavı::enFazlaPuan() const
{
    // As the window: the field keeps its default unless the file has it.
    return NumberText::value(m_başlık.size() > 8 ? m_başlık[8] : varsayılanEnFazlaPuan);
}

double KlasikSınavı::başarıSınırı() const
{
    if (m_başarıSınırı)
        return *m_başarıSınırı;
    return NumberText::value(m_başlık.size() > 9 ? m_başlık[9] : varsayılanBaşarıSınırı);
}

QList<KlasikSınavı::Soru> KlasikSınavı::sorular() const
{
    QList<Soru> out;
    for (int i = 1; i < m_kazanımlar->rows(); ++i)
        out.append({m_kazanımlar->text(i, 1), m_kazanımlar->number(i, 1), m_kazanımlar->text(i, 2)});
    return out;
}

double KlasikSınavı::puanDeğeriToplamı() const
{
    return Klasik::PuanDegeriTopla(*m_kazanımlar);
}

bool KlasikSınavı::Hesapla()
{
    m_hesaplandı = false;
    if (!m_puanDeğerleriOkundu)
        return hataVer(QStringLiteral("Önce puan değerleri dosyası (.kls1) okunmalı."));
    if (!m_sınıfOkundu)
        return hataVer(QStringLiteral("Önce sınıf dosyası (.kls2) okunmalı."));
    Sheet &s = *m_cevaplar;
    bool numaralı = false;
    for (int r = 1; r < s.rows(); ++r) {
        const double puan = Klasik::SatırPuanı(s, r, m_soruSayısı);
        if (const std::optional<QString> hücre = Klasik::PuanHücresi(s, r, m_soruSayısı, puan))
            s.setText(r, Klasik::SütunPuan, *hücre);
        numaralı = numaralı || !s.textRef(r, Klasik::SütunNo).isEmpty();
    }
    if (!numaralı)
        return hataVer(QStringLiteral("Sınıf dosyasında numarası yazılı öğrenci yok."));
    // The cursor rests on the last student, as after reading a class file in the window.
    s.setCurrent(s.rows() - 1, Klasik::SütunPuan);

    m_istatistik = Sınıfİstatistikleri{};
    m_label13.clear();
    m_label16.clear();
    const double ef = enFazlaPuan();
    const YenilemeSonucu sonuç = Klasik::İstatistikleriYenile(
        s, *m_istatistikTablosu, *m_puanlar, başarıSınırı(), ef, m_istatistik);
    if (sonuç.etiketler.etiketlerYazılır) {
        m_label13 = sonuç.etiketler.label13;
        m_label16 = sonuç.etiketler.label16;
    }
    m_dağılım = sonuç.grafikYenilenir ? sonuç.grafik : QList<DağılımSütunu>();
    m_açıklama = Klasik::Açıklama(*m_istatistikTablosu, m_label16, ef);
    m_hata.clear();
    m_hesaplandı = true;
    return true;
}

QList<KlasikSınavı::Öğrenci> KlasikSınavı::öğrenciler() const
{
    QList<Öğrenci> out;
    if (!m_hesaplandı)
        return out;
    const Sheet &s = *m_cevaplar;
    for (int r = 1; r < s.rows(); ++r) {
        Öğrenci ö;
        ö.satır = r;
        ö.no = s.text(r, Klasik::SütunNo);
        ö.sınıf = s.text(r, Klasik::SütunSınıf);
        ö.ad = s.text(r, Klasik::SütunAd);
        ö.grup = s.text(r, Klasik::SütunGrup);
        for (int q = 1; q <= m_soruSayısı; ++q) {
            ö.puanlar << s.text(r, 5 + q);
            if (Klasik::PuanAşımı(s, *m_kazanımlar, r, 5 + q))
                ö.aşanSorular << q;
        }
        ö.toplam = Klasik::SatırPuanı(s, r, m_soruSayısı);
        ö.toplamMetni = s.text(r, Klasik::SütunPuan);
        out << ö;
    }
    return out;
}

RaporVerisi KlasikSınavı::raporVerisi() const
{
    RaporVerisi v;
    v.okul = okul();
    v.öğretimYılı = öğretimYılı();
    v.dönem = dönem();
    v.sınavAdı = sınavAdı();
    v.sınıf = sınıf();
    v.ders = ders();
    v.öğretmen = öğretmen();
    v.istatistik = m_istatistikTablosu.get();
    v.öğrenciler = m_cevaplar.get();
    v.kazanımlar = m_kazanımlar.get();
    v.başarıSınırı = başarıSınırı();
    v.sıraGöster = m_sıraGöster;
    v.label7 = Klasik::ÇarpıklıkEtiketi();
    v.label8 = Klasik::ZorlukEtiketi();
    v.label13 = m_label13;
    v.label16 = m_label16;
    // At the size the window gives its chart for the report.
    v.grafik = GrafikResmi(m_dağılım, m_grafikStili, QSize(1800, 882));
    v.açıklama = m_açıklama;
    return v;
}

ReportDocument KlasikSınavı::raporBelgesi(RaporTürü tür) const
{
    if (tür != RaporTürü::KlasikAnaliz && tür != RaporTürü::KlasikKonuAnaliz &&
        tür != RaporTürü::KlasikPuanlar && tür != RaporTürü::KlasikÖğrenciBelgesi)
        return {};
    const RaporVerisi v = raporVerisi();
    ReportDocument belge = rapor(tür, [v] { return v; }).run();
    // The report object outlives this exam: it must not keep pointers into its sheets.
    rapor(tür, [] { return RaporVerisi(); });
    return belge;
}
