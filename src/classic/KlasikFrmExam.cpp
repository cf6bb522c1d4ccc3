// The classic window's exam file (.pusula) and the "Girmedi" mark of its student rows.
#include "widgets/SheetView.h"
#include "app/RecentExams.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "classic/PointValues.h"
#include "core/ExamFile.h"
#include "model/ExamFileModel.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
using namespace Klasik;
} // namespace

// Builds the file from the window's current model (header fields, point values and the students'
// sheet) together with the optical layout and the state of the auto-save tick.
SınavDosyası KlasikFrm::sınavDosyası()
{
    return ModeldenSınavDosyası(sınav(), OptikDüzen(), CBotoKayıt->isChecked());
}

// A failed write shows the error and returns false, leaving the path, the tracker and the recent
// list as they were. On success the path becomes the last thing saved, so sınavaOtoKayıt writes
// there from then on.
bool KlasikFrm::SınavıYaz(const QString &yol)
{
    const SınavDosyası d = sınavDosyası();
    QString hata;
    if (!SınavDosyasıYaz(yol, d, &hata)) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return false;
    }
    m_sınavYolu = yol;
    m_sınavSonKayıt = true;
    m_sınavİzi.markClean();
    RecentExams::ekle(yol, d.sınıf, d.ders);
    return true;
}

// Declining the over-value warning cancels before any dialog opens. The suggested name joins class
// and subject, e.g. "9A-Fizik klasik".
bool KlasikFrm::SınavıKaydet()
{
    if (!AşanPuanlarıSor(QStringLiteral("kaydetme")))
        return false;
    return ExamFileDialogs::Kaydet(CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() + QStringLiteral(" klasik"),
                                          [this](const QString &yol) { return SınavıYaz(yol); });
}

void KlasikFrm::SınavıAç()
{
    if (const std::optional<QString> yol = ExamFileDialogs::AçılacakDosya())
        SınavDosyasınıAç(*yol);
}

// An empty result from the read loads nothing and returns false.
bool KlasikFrm::SınavDosyasınıAç(const QString &yol)
{
    const std::optional<SınavDosyası> d =
        ExamFileDialogs::PencereİçinOku(yol, SınavDosyası::Tür::Klasik);
    return d && SınavDosyasınıYükle(yol, *d);
}

// Point values are included in the question because the file replaces them. Declining returns
// false with the window untouched.
bool KlasikFrm::SınavDosyasınıYükle(const QString &yol, const SınavDosyası &d)
{
    if (!KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), true))
        return false;
    SınavıYükle(d);
    m_sınavYolu = yol;
    m_sınavSonKayıt = true;
    m_sınavİzi.markClean();
    RecentExams::ekle(yol, d.sınıf, d.ders);
    return true;
}

// The model is converted before anything on screen changes.
void KlasikFrm::SınavıYükle(const SınavDosyası &d)
{
    const Sınav m = SınavDosyasındanModel(d);
    WaitCursor wait;
    {
        TopluKomut toplu(m_otoKayıtKapısı);
        // Nothing is saved while the exam comes in.
        CBotoKayıt->setChecked(false);
        QuietSheet quiet(*GridCevaplar);
        başlığıGöster(m_başlık, m.başlık);
        TxtKazanımEşiği->setText(NumberText::plain(m.kazanımEşiği));
        TxtEFpuan->setText(NumberText::plain(m.enFazlaPuan));
        TxtBSiniri->setText(NumberText::plain(m.başarıSınırı));
        TxtSoruSayisi->setText(d.soruSayısı);
        EnFazlaPuan = m.enFazlaPuan;
        const int grafik = ComboGrafik->findText(GrafikStiliAdı(m.grafik));
        ComboGrafik->setCurrentIndex(grafik >= 0 ? grafik : 0);

        // The sheets as they were, whatever the count field reads now.
        const int n = ::SoruSayısı(m);
        // The count comes from the model, not from the count field set just above.
        SoruSayısı = n;
        KazanımlarHazırla(*GridKazanımlar, n);
        GridAyarıKazanımlar(*GridKazanımlar, GridKazanımlarView->viewportWidthTwips());
        for (int q = 1; q <= n; ++q) {
            // QList::value gives an empty string past the end, so a file with fewer values than
            // questions leaves those cells blank.
            GridKazanımlar->setText(q, 1, m.puanDeğerleri.value(q - 1));
            GridKazanımlar->setText(q, 2, m.kazanımlar.value(q - 1));
        }
        GridCevaplar->setCurrent(0, 0);
        GridCevaplar->setCols(SütunİlkSoru);
        GridCevaplar->setCols(SütunİlkSoru + n);
        ÖğrencileriYaz(*GridCevaplar, m.öğrenciler,
                       SınavSütunları{SütunNo, SütunSınıf, SütunAd, SütunGrup, SütunİlkSoru});
        GridAyarlaCevaplar();
        // Colours as after opening the class file: only points over their value are marked.
        satırlarıGöster();
        PuanDegeriTopla();
        // Row 0 is the header; the cursor moves to the first student only if one exists.
        if (GridCevaplar->rows() > 1)
            GridCevaplar->setCurrent(1, SütunNo);
        // Clearing the class path means no class file is now the window's own.
        Datyolu.clear();
    }
    // Runs after the batch scope closes. The trackers are then marked clean, so the loaded content
    // counts as unchanged.
    İstatistikleriGöster();
    m_sınıfİzi.markClean();
    m_puanDeğeriİzi.markClean();
    // The file's own tick is restored last, once nothing else is left to load.
    CBotoKayıt->setChecked(d.otomatikKayıt);
}

// Returns true whenever the exam file is the auto-save target, even if writing failed. An error is
// shown only when it differs from the previous one: the same failure twice shows once, and a
// success in between lets it show again.
bool KlasikFrm::sınavaOtoKayıt()
{
    if (!m_sınavSonKayıt || m_sınavYolu.isEmpty())
        return false;
    QString hata;
    const bool iyi = SınavDosyasıYaz(m_sınavYolu, sınavDosyası(), &hata);
    if (iyi)
        m_sınavİzi.markClean();
    if (!iyi && hata != m_sonOtoKayıtHatası)
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("Otomatik kayıt yapılamadı.\n") + hata, Buttons::Ok);
    m_sonOtoKayıtHatası = iyi ? QString() : hata;
    return true;
}

void KlasikFrm::GirmediDeğiştir(int row)
{
    // The header row and rows with an empty number cell are ignored.
    if (row < 1 || row >= GridCevaplar->rows() || GridCevaplar->textRef(row, SütunNo).isEmpty())
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    const bool girmedi = !StudentRows::Girmedi(*GridCevaplar, row, SütunNo);
    StudentRows::GirmediYap(*GridCevaplar, row, SütunNo, girmedi);
    // Unmarking restores the over-value colours of each question cell in the row.
    if (!girmedi)
        for (int c = SütunİlkSoru; c < GridCevaplar->cols(); ++c)
            aşımRengi(sınav(), row, c);
    if (SoruSayısı > 0)
        GridCevaplar->setText(row, SütunPuan, PuanHücresi(sonuçlar()[size_t(row - 1)]));
    İstatistikleriGöster();
    if (CBotoKayıt->isChecked())
        OtoKayıt();
}
