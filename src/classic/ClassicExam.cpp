/*
 * Lays out the score sheet, judges its cells, and runs a classic exam from files to scores without
 * a window. KlasikSınavı fills its public `sınav` from a point-values file and a class file, or
 * from one exam file, and sets one flag for each part it reads. Hesapla needs both flags and
 * scores a snapshot of `sınav` with any pass-mark override applied. The report calls read only
 * that snapshot.
 */
#include "classic/ClassicExam.h"

#include "analysis/Analysis.h"
#include "classic/ClassicFiles.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "model/ExamFileModel.h"
#include "model/Scoring.h"

#include <algorithm>

namespace Klasik {

namespace {
const QColor boşRenk(255, 224, 192);
const QColor doluRenk(192, 255, 192);
const QColor aşımRengi(255, 192, 192);
} // namespace

// Leaves only the header row and the six leading columns, dropping every student row and question
// column; SoruSütunları adds the questions afterwards.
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

// Above 16 columns (more than ten questions) or with no question, each column gets 300 twips.
// Otherwise the width left after the six leading columns, less 15 twips per question, is shared
// out and never goes below 300. With leading columns totalling 4200, a 10000-twip sheet and 10
// questions: (10000 − 4200 − 150) / 10 = 565.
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
    // The loop stops at the sheet's last column, so the caller must set count + 6 columns first.
    for (int q = 1; q <= n && 5 + q < s.cols(); ++q) {
        s.setText(0, 5 + q, QString::number(q));
        s.setColAlignment(5 + q, Sheet::Align::Center);
        s.setColWidth(5 + q, w);
    }
}

QString PuanHücresi(const ÖğrenciSonucu &sonuç)
{
    return sonuç.sayılır ? PuanMetni(sonuç.puan) : QString();
}

// An empty cell is Boş whatever the question's value; otherwise PuanAşar alone chooses between
// Aşım and Dolu.
HücreDurumu HücreDurumunuBul(const Sınav &s, int soru, const QString &puan)
{
    if (puan.isEmpty())
        return HücreDurumu::Boş;
    return PuanAşar(s, soru, puan) ? HücreDurumu::Aşım : HücreDurumu::Dolu;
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

} // namespace Klasik

// Always returns false, so a step can end with `return hataVer(...)`.
bool KlasikSınavı::hataVer(const QString &mesaj)
{
    m_hata = mesaj;
    return false;
}

bool KlasikSınavı::PuanDeğerleriniOku(const QString &yol)
{
    // Only an unreadable file clears the flag here; a readable one is judged by
    // PuanDeğerleriniYükle.
    const LineFile::ReadResult dosya = LineFile::read(yol);
    if (!dosya.ok) {
        m_puanDeğerleriOkundu = false;
        return hataVer(QStringLiteral("Puan değerleri dosyası okunamadı.\n") + dosya.error);
    }
    return PuanDeğerleriniYükle(dosya.lines);
}

bool KlasikSınavı::PuanDeğerleriniYükle(const QStringList &satırlar)
{
    // The flag drops before any check, so after a rejected file Hesapla refuses even though
    // `sınav` still holds the earlier values; `sınav` changes only once every check has passed.
    m_puanDeğerleriOkundu = false;
    const Klasik::PuanDeğerleriDosyası dosya = Klasik::PuanDeğerleriOku(satırlar);
    // Eight lines are the minimum: the seven exam fields and the count. Full marks and pass mark
    // may be missing.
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
    // As the window: a field the file does not have keeps a new exam's value.
    sınav.enFazlaPuan = 100;
    sınav.başarıSınırı = 50;
    // The header goes in first because SorularıYerleştir sizes its lists by the count set here.
    Klasik::PuanDeğerleriBaşlığı(dosya.başlık, sınav);
    Klasik::SorularıYerleştir(dosya.sorular, sınav);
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
    // Only the students are replaced; the question count stays the one from the point-values file.
    m_sınıfOkundu = false;
    const Klasik::SınıfOkuması okuma = Klasik::SınıfOku(satırlar, Klasik::EnFazlaSoru);
    // An over-long line refuses the whole file, even when earlier lines held students.
    if (okuma.fazlaSoruSatırı > 0)
        return hataVer(QStringLiteral("Dosyanın %1. satırında %2'den fazla soru var; okuma bu "
                                      "satırda durdu.")
                           .arg(okuma.fazlaSoruSatırı)
                           .arg(Klasik::EnFazlaSoru));
    if (okuma.öğrenciler.isEmpty())
        return hataVer(QStringLiteral("Sınıf dosyasında öğrenci yok."));
    // The count is taken from the last non-empty line. If that line has six cells or fewer, the
    // count is 0 or less and the file is refused, whatever earlier lines held.
    if (!okuma.soruSayısı || *okuma.soruSayısı <= 0)
        return hataVer(QStringLiteral("Sınıf dosyasında soru puanı yok: her satırda öğrencinin "
                                      "altı bilgisinden sonra soruların puanları olmalı."));
    sınav.öğrenciler = okuma.öğrenciler;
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
    // Both flags drop first, so a rejected exam file leaves Hesapla refusing.
    m_puanDeğerleriOkundu = m_sınıfOkundu = false;
    if (d.tür != SınavDosyası::Tür::Klasik)
        return hataVer(QStringLiteral("Bu bir test sınavı dosyası, klasik sınav değil."));
    Sınav s = SınavDosyasındanModel(d);
    // Without a stored count, the longest answer list supplies it: students with 8 and 10 answers
    // give 10.
    if (s.soruSayısı <= 0)
        for (const Öğrenci &ö : s.öğrenciler)
            s.soruSayısı = std::max(s.soruSayısı, int(ö.cevaplar.size()));
    if (SoruSayısı(s) <= 0)
        return hataVer(QStringLiteral("Sınav dosyasında soru yok."));
    if (s.öğrenciler.isEmpty())
        return hataVer(QStringLiteral("Sınav dosyasında öğrenci yok."));
    sınav = s;
    m_puanDeğerleriOkundu = m_sınıfOkundu = true;
    m_hata.clear();
    return true;
}

double KlasikSınavı::puanDeğeriToplamı() const
{
    // Rounded after every addition, as the window has always shown it: 2.5 + 2.5 is 4.
    double total = 0;
    for (int q = 1; q <= SoruSayısı(sınav); ++q)
        total = NumberText::roundHalfEven(total + PuanDeğeri(sınav, q));
    return total;
}

bool KlasikSınavı::Hesapla()
{
    // The checks run in this order: point values, then class, then at least one row that
    // ÖğrenciSatırı accepts.
    if (!m_puanDeğerleriOkundu)
        return hataVer(QStringLiteral("Önce puan değerleri dosyası (.kls1) okunmalı."));
    if (!m_sınıfOkundu)
        return hataVer(QStringLiteral("Önce sınıf dosyası (.kls2) okunmalı."));
    if (std::none_of(sınav.öğrenciler.begin(), sınav.öğrenciler.end(), ÖğrenciSatırı))
        return hataVer(QStringLiteral("Sınıf dosyasında numarası yazılı öğrenci yok."));
    // A copy is scored. The override changes only the copy, and later edits to `sınav` reach the
    // results and reports only through another Hesapla.
    auto s = std::make_shared<Sınav>(sınav);
    if (m_başarıSınırı)
        s->başarıSınırı = *m_başarıSınırı;
    m_hesaplanan = s;
    m_sonuç = std::make_shared<const SınavSonucu>(SonuçlarıHesapla(*s));
    m_hata.clear();
    return true;
}

RaporVerisi KlasikSınavı::raporVerisi() const
{
    return RaporVerisiHazırla(m_hesaplanan, m_sonuç, QString(), m_sıraGöster);
}

ReportDocument KlasikSınavı::raporBelgesi(RaporTürü tür) const
{
    // Only the five classic types run; any other type gives an empty document.
    if (tür != RaporTürü::KlasikAnaliz && tür != RaporTürü::KlasikKonuAnaliz &&
        tür != RaporTürü::KlasikPuanlar && tür != RaporTürü::KlasikÖğrenciBelgesi &&
        tür != RaporTürü::KlasikKazanımAnalizi)
        return {};
    return RaporÜret(tür, raporVerisi());
}
