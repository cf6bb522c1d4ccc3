// The test window's exam file (.pusula) and the "Girmedi" mark of its student rows.
#include "core/ExamFile.h"
#include "model/ExamFileModel.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"
#include "app/RecentExams.h"
#include "testexam/TestFrm.h"
#include "testexam/TestScoring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
using namespace Puanlama;
} // namespace

SınavDosyası TestFrm::sınavDosyası()
{
    // The file is built from the scored exam, the current layout and the state of the auto-save
    // box, so reopening restores all three.
    return ModeldenSınavDosyası(sınav(), Düzen, CBotoKayıt->isChecked());
}

bool TestFrm::SınavıYaz(const QString &yol)
{
    const SınavDosyası d = sınavDosyası();
    QString hata;
    // On failure only the message is shown: the saved path, the last-saved flag and the tracker
    // keep their old values.
    if (!SınavDosyasıYaz(yol, d, &hata)) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return false;
    }
    // From here the auto-save writes this exam file instead of a results file, until a results
    // file is saved.
    m_sınavYolu = yol;
    m_sınavSonKayıt = true;
    m_sınavİzi.markClean();
    RecentExams::ekle(yol, d.sınıf, d.ders);
    return true;
}

bool TestFrm::SınavıKaydet()
{
    // The suggested name comes from the class and course fields as typed, not from SınıfAdı and
    // DersAdı.
    return ExamFileDialogs::Kaydet(CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text(),
                                          [this](const QString &yol) { return SınavıYaz(yol); });
}

void TestFrm::SınavıAç()
{
    if (const std::optional<QString> yol = ExamFileDialogs::AçılacakDosya())
        SınavDosyasınıAç(*yol);
}

bool TestFrm::SınavDosyasınıAç(const QString &yol)
{
    // Only test exam files are read; an empty result stops before anything is asked or replaced.
    const std::optional<SınavDosyası> d =
        ExamFileDialogs::PencereİçinOku(yol, SınavDosyası::Tür::Test);
    return d && SınavDosyasınıYükle(yol, *d);
}

bool TestFrm::SınavDosyasınıYükle(const QString &yol, const SınavDosyası &d)
{
    // The key is included in the question because loading replaces it too; a refusal leaves the
    // window as it was.
    if (!KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), true))
        return false;
    SınavıYükle(d);
    m_sınavYolu = yol;
    m_sınavSonKayıt = true;
    m_sınavİzi.markClean();
    RecentExams::ekle(yol, d.sınıf, d.ders);
    return true;
}

void TestFrm::SınavıYükle(const SınavDosyası &d)
{
    const Sınav m = SınavDosyasındanModel(d);
    WaitCursor wait;
    {
        // The auto-save stays held while the new exam is written into the window; the inner block
        // ends the hold before the columns are fitted and the statistics counted.
        AutoSaveGate::Scope kapı(m_otoKayıtKapısı);
        // Nothing is saved while the exam comes in: the auto-save of the old exam must not
        // write over a file with half of the new one.
        CBotoKayıt->setChecked(false);
        QuietSheet quiet(*GridCevaplar), quietStats(*Gridistatistik), quietScores(*GridPuanlar);
        başlığıGöster(m_başlık, m.başlık);
        TxtBSiniri->setText(NumberText::plain(m.başarıSınırı));
        TxtEFpuan->setText(NumberText::plain(m.enFazlaPuan));
        TxtSoruSayisi->setText(m.soruSayısı > 0 ? QString::number(m.soruSayısı) : QString());
        // The count is read back through the field, so an exam with no count leaves the field
        // empty and SoruSayısı follows it.
        SoruSayısı = soruSayısıAlanı();
        EnFazlaPuan = NumberText::value(TxtEFpuan->text());
        // With a maximum of 100 and 20 questions each question is worth 5; with no count the
        // per-question value and its field are not touched.
        if (SoruSayısı > 0) {
            SoruBaşınaPuan = EnFazlaPuan / SoruSayısı;
            TxtSBpuan->setText(NumberText::grouped2(SoruBaşınaPuan));
        }
        const int grafik = ComboGrafik->findText(GrafikStiliAdı(m.grafik));
        // A chart style not in the list falls back to the first entry.
        ComboGrafik->setCurrentIndex(grafik >= 0 ? grafik : 0);
        Düzen = d.düzen;
        // This flag makes TxtAyarYükle keep the exam's layout instead of rereading the settings
        // file, until AyarlarıAç clears it.
        m_sınavDüzeni = true;
        m_sınav.harita = m.harita;
        m_sınav.kazanımEşiği = m.kazanımEşiği;

        // The key has as many rows as the longest of the four group keys; a shorter group gets
        // empty cells, so keys of 20 and 18 answers give 20 rows, with rows 19 and 20 blank for
        // the shorter one.
        int anahtarSayısı = 0;
        for (const QStringList &a : m.anahtarlar)
            anahtarSayısı = std::max(anahtarSayısı, int(a.size()));
        // Cutting to the header first drops the old key rows so none of their answers remain.
        GridCevapAnahtari->setRows(1);
        GridCevapAnahtari->setRows(anahtarSayısı + 1);
        for (int q = 1; q <= anahtarSayısı; ++q) {
            GridCevapAnahtari->setText(q, 0, QString::number(q));
            for (int g = 0; g < 4; ++g)
                GridCevapAnahtari->setText(q, g + 1, m.anahtarlar[size_t(g)].value(q - 1));
        }
        int sütunlar = 0;
        for (const Öğrenci &ö : m.öğrenciler)
            sütunlar = std::max(sütunlar, int(ö.cevaplar.size()));
        // The cursor moves to the header before the answer columns are dropped, so it does not
        // rest in one being removed.
        GridCevaplar->setCurrent(0, 0);
        GridCevaplar->setCols(sütunSoru1);
        GridCevaplar->setCols(sütunSoru1 + sütunlar);
        soruSütunlarınıHazırla(1, sütunlar);
        ÖğrencileriYaz(*GridCevaplar, m.öğrenciler,
                       SınavSütunları{sütunNo, sütunSınıf, sütunAd, sütunGrup, sütunSoru1});
        // An exam with no students still gets one numbered empty row.
        if (GridCevaplar->rows() < 2) {
            GridCevaplar->setRows(2);
            GridCevaplar->setText(1, 0, QStringLiteral("1"));
        }
        satırlarıGöster();
        satırDüğmeleri(m.öğrenciler.size() > 0);
        GridCevaplar->setCurrent(1, sütunNo);
        // Clearing both paths means an older results or key file from before this exam is not what
        // later saves write to.
        CvpYolu.clear();
        CvpAnahYolu.clear();
    }
    fitColumnsToWidth();
    istatistikleriHesapla();
    etiketleriGöster();
    AçıklamaEkle();
    // Marked clean only after everything is shown, so a freshly opened exam counts as unchanged.
    m_sonuçİzi.markClean();
    m_anahtarİzi.markClean();
    CBotoKayıt->setChecked(d.otomatikKayıt);
    KitapçıkDışıUyarısı();
}

bool TestFrm::sınavaOtoKayıt()
{
    // Returning false only when no exam file is the auto-save target lets OtoKayıt fall back to
    // the results file.
    if (!m_sınavSonKayıt || m_sınavYolu.isEmpty())
        return false;
    QString hata;
    const bool iyi = SınavDosyasıYaz(m_sınavYolu, sınavDosyası(), &hata);
    if (iyi)
        m_sınavİzi.markClean();
    // A failure is reported once per distinct error: the same error again stays silent, and a
    // success clears it so the next failure is shown.
    if (!iyi && hata != m_sonOtoKayıtHatası)
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("Otomatik kayıt yapılamadı.\n") + hata, Buttons::Ok);
    m_sonOtoKayıtHatası = iyi ? QString() : hata;
    // true even on failure, so the auto-save never switches to the results file on its own.
    return true;
}

void TestFrm::GirmediDeğiştir(int row)
{
    // The header row, rows outside the sheet and rows without a student number are ignored.
    if (row < 1 || row >= GridCevaplar->rows() || GridCevaplar->textRef(row, sütunNo).isEmpty())
        return;
    TopluKomut toplu(*this);
    const bool girmedi = !StudentRows::Girmedi(*GridCevaplar, row, sütunNo);
    StudentRows::GirmediYap(*GridCevaplar, row, sütunNo, girmedi);
    // The row is scored again (or its score cleared) and the statistics follow.
    Puanlama::SatırıGöster(*GridCevaplar, row, sınav(), sonuçlar()[size_t(row - 1)]);
    İstatistikleriYenile();
}
