/*
 * Runs a test exam without a window: each reader fills one part of sınav (key, students, whole
 * exam file, question map) and on failure puts a reason in hata and leaves sınav as it was.
 * Hesapla takes a const copy of sınav and computes its results from it; raporVerisi and the report
 * producers read only that copy and its results. Edits to sınav after Hesapla therefore reach the
 * reports only when Hesapla runs again.
 */
#include "testexam/TestExam.h"

#include "analysis/Analysis.h"
#include "import/QuestionMapFile.h"
#include "model/ExamFileModel.h"

void AnahtarıModeleYükle(Sınav &s, const AnahtarDosyası &anahtar)
{
    // The key file replaces every booklet's key and the question count together.
    s.anahtarlar = anahtar.gruplar;
    s.soruSayısı = anahtar.soruSayısı;
}

QList<Öğrenci> OptiktenÖğrenciler(const QList<OptikSatır> &satırlar)
{
    QList<Öğrenci> out;
    out.reserve(satırlar.size());
    for (const OptikSatır &ö : satırlar)
        out.append({ö.no, ö.sınıf, ö.ad, ö.grup, ö.cevaplar, false});
    return out;
}

bool TestSınavı::AnahtarıOku(const QString &yol, QString *hata)
{
    PromptRecord red;
    const std::optional<AnahtarDosyası> anahtar = AnahtarDosyasıOku(yol, &red);
    if (!anahtar) {
        *hata = red.text;
        return false;
    }
    AnahtarıModeleYükle(sınav, *anahtar);
    return true;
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
    // Replaces every student; the earlier list is not merged.
    sınav.öğrenciler = OptiktenÖğrenciler(okunan->öğrenciler);
    return true;
}

bool TestSınavı::SınavDosyasınıOku(const QString &yol, QString *hata)
{
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, hata);
    if (!d)
        return false;
    // An exam file that reads but is not a test exam is refused with its own message.
    if (d->tür != SınavDosyası::Tür::Test) {
        *hata = QStringLiteral("Bu bir klasik sınav dosyası, test sınavı değil.");
        return false;
    }
    sınav = SınavDosyasındanModel(*d);
    return true;
}

bool TestSınavı::HaritayıOku(const QString &yol, QString *hata)
{
    // The map is read against the exam as it stands, so the keys and question count loaded before
    // it shape the result.
    const std::optional<SoruHaritası> h = SınavİçinHaritaOku(yol, sınav, hata);
    if (!h)
        return false;
    sınav.harita = *h;
    return true;
}

void TestSınavı::Hesapla()
{
    // Results and reports share this snapshot, so later edits to sınav cannot put them out of
    // step.
    m_hesaplanan = std::make_shared<const Sınav>(sınav);
    m_sonuç = std::make_shared<const SınavSonucu>(SonuçlarıHesapla(*m_hesaplanan));
}

RaporVerisi TestSınavı::raporVerisi(const QString &grup) const
{
    return RaporVerisiHazırla(m_hesaplanan, m_sonuç, grup, sıraGöster);
}

QList<QPair<QString, ReportDocument>> TestSınavı::raporlar() const
{
    QList<QPair<QString, ReportDocument>> out;
    // Collects every report, result slips included.
    raporlarıÜret([&out](const QString &ad, ReportDocument belge) { out.append({ad, std::move(belge)}); });
    return out;
}

void TestSınavı::raporlarıÜret(const std::function<void(const QString &, ReportDocument)> &her,
                               bool belgeler) const
{
    // Each name begins with class and lesson: class "9-A" and lesson "Fizik" give "9-A-Fizik
    // Puanlar".
    const QString önek = m_hesaplanan->başlık.sınıf + QStringLiteral("-") + m_hesaplanan->başlık.ders;
    auto ekle = [&](RaporTürü tür, const QString &ad, const QString &grup) {
        her(önek + ad, RaporÜret(tür, raporVerisi(grup)));
    };
    ekle(RaporTürü::TestAnaliz, QStringLiteral(" Test Analiz"), QStringLiteral("A"));
    ekle(RaporTürü::TestPuanlar, QStringLiteral(" Puanlar"), QStringLiteral("A"));
    if (belgeler)
        ekle(RaporTürü::TestÖğrenciBelgesi, QStringLiteral(" Öğrenci Sonuç Belgeleri"), QStringLiteral("A"));
    // The outcome report is produced only when the results hold learning outcomes.
    if (!m_sonuç->kazanımlar.empty())
        ekle(RaporTürü::TestKazanımAnalizi, QStringLiteral(" Kazanım Analizi"), QStringLiteral("A"));
    for (const QString &g : m_sonuç->analizGrupları()) {
        // The all-booklets group keeps its own name; another group "B" gives " Madde Analizi - B
        // Grubu".
        const QString grup = g == TümKitapçıklarAdı() ? QStringLiteral(" - ") + g
                                                      : QStringLiteral(" - %1 Grubu").arg(g);
        ekle(RaporTürü::TestMaddeAnaliz, QStringLiteral(" Madde Analizi") + grup, g);
        ekle(RaporTürü::TestKonuAnalizi, QStringLiteral(" Konu Analizi") + grup, g);
        ekle(RaporTürü::TestÇeldiriciAnalizi, QStringLiteral(" Madde ve Çeldirici Analizi") + grup, g);
    }
}
