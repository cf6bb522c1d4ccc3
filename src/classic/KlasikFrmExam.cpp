// The classic window's exam file (.pusula) and the "Girmedi" mark of its student rows.
#include "widgets/SheetView.h"
#include "app/RecentExams.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "classic/PointValues.h"
#include "core/ExamFile.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {
using namespace Klasik;
} // namespace

SınavDosyası KlasikFrm::sınavDosyası() const
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Klasik;
    d.okul = TxtOkulAdı->text();
    d.öğretimYılı = TxtOgretimYili->text();
    d.dönem = TxtDönem->text();
    d.sınavAdı = TxtSinavAdi->text();
    d.sınıf = CBoxSinif->text();
    d.ders = CBoxDers->text();
    d.öğretmen = TxtÖgretmen->text();
    d.soruSayısı = TxtSoruSayisi->text();
    d.enFazlaPuan = TxtEFpuan->text();
    d.başarıSınırı = TxtBSiniri->text();
    d.grafik = ComboGrafik->currentText();
    d.otomatikKayıt = CBotoKayıt->isChecked();
    for (int q = 1; q < GridKazanımlar->rows(); ++q) {
        d.puanDeğerleri.append(GridKazanımlar->text(q, 1));
        d.kazanımlar.append(GridKazanımlar->text(q, 2));
    }
    d.öğrenciler = SınavSatırlarıAl(*GridCevaplar, SütunNo, SütunSınıf, SütunAd, SütunGrup,
                                    SütunİlkSoru, std::max(0, GridCevaplar->cols() - SütunİlkSoru));
    return d;
}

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

bool KlasikFrm::SınavıKaydet()
{
    return ExamFileDialogs::Kaydet(CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() + QStringLiteral(" klasik"),
                                          [this](const QString &yol) { return SınavıYaz(yol); });
}

void KlasikFrm::SınavıAç()
{
    if (const std::optional<QString> yol = ExamFileDialogs::AçılacakDosya())
        SınavDosyasınıAç(*yol);
}

bool KlasikFrm::SınavDosyasınıAç(const QString &yol)
{
    const std::optional<SınavDosyası> d =
        ExamFileDialogs::PencereİçinOku(yol, SınavDosyası::Tür::Klasik);
    return d && SınavDosyasınıYükle(yol, *d);
}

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

void KlasikFrm::SınavıYükle(const SınavDosyası &d)
{
    WaitCursor wait;
    {
        TopluKomut toplu(m_otoKayıtKapısı);
        // Nothing is saved while the exam comes in.
        CBotoKayıt->setChecked(false);
        QuietSheet quiet(*GridCevaplar);
        TxtOkulAdı->setText(d.okul);
        TxtOgretimYili->setText(d.öğretimYılı);
        TxtDönem->setText(d.dönem);
        TxtSinavAdi->setText(d.sınavAdı);
        CBoxSinif->setText(d.sınıf);
        CBoxDers->setText(d.ders);
        TxtÖgretmen->setText(d.öğretmen);
        TxtEFpuan->setText(d.enFazlaPuan);
        TxtBSiniri->setText(d.başarıSınırı);
        TxtSoruSayisi->setText(d.soruSayısı);
        EnFazlaPuan = NumberText::value(TxtEFpuan->text());
        const int grafik = ComboGrafik->findText(d.grafik);
        ComboGrafik->setCurrentIndex(grafik >= 0 ? grafik : 0);

        // The sheets as they were, whatever the count field reads now.
        int n = int(d.puanDeğerleri.size());
        for (const SınavDosyası::Öğrenci &ö : d.öğrenciler)
            n = std::max(n, int(ö.cevaplar.size()));
        SoruSayısı = n;
        KazanımlarHazırla(*GridKazanımlar, n);
        GridAyarıKazanımlar(*GridKazanımlar, GridKazanımlarView->viewportWidthTwips());
        for (int q = 1; q <= n; ++q) {
            GridKazanımlar->setText(q, 1, d.puanDeğerleri.value(q - 1));
            GridKazanımlar->setText(q, 2, d.kazanımlar.value(q - 1));
        }
        GridCevaplar->setCurrent(0, 0);
        GridCevaplar->setCols(SütunİlkSoru);
        GridCevaplar->setCols(SütunİlkSoru + n);
        SınavSatırlarıYaz(*GridCevaplar, d.öğrenciler, SütunNo, SütunSınıf, SütunAd, SütunGrup,
                          SütunİlkSoru);
        GridAyarlaCevaplar();
        for (int r = 1; r < GridCevaplar->rows(); ++r) {
            const double puan = SatırPuanı(*GridCevaplar, r, SoruSayısı);
            if (const std::optional<QString> hücre = PuanHücresi(*GridCevaplar, r, SoruSayısı, puan))
                GridCevaplar->setText(r, SütunPuan, *hücre);
        }
        // Colours as after opening the class file: only points over their value are marked.
        PuanDegeriTopla();
        AşımlarıİşaretLe();
        m_istatistikÖnbelleği = StatsCache{};
        if (GridCevaplar->rows() > 1)
            GridCevaplar->setCurrent(1, SütunNo);
        Datyolu.clear();
    }
    İstatistikleriGöster();
    m_sınıfİzi.markClean();
    m_puanDeğeriİzi.markClean();
    CBotoKayıt->setChecked(d.otomatikKayıt);
}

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
    if (row < 1 || row >= GridCevaplar->rows() || GridCevaplar->textRef(row, SütunNo).isEmpty())
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    const bool girmedi = !StudentRows::Girmedi(*GridCevaplar, row, SütunNo);
    StudentRows::GirmediYap(*GridCevaplar, row, SütunNo, girmedi);
    if (!girmedi)
        for (int c = SütunİlkSoru; c < GridCevaplar->cols(); ++c)
            aşımRengi(row, c);
    const double puan = SatırPuanı(*GridCevaplar, row, SoruSayısı);
    if (const std::optional<QString> hücre = PuanHücresi(*GridCevaplar, row, SoruSayısı, puan))
        GridCevaplar->setText(row, SütunPuan, *hücre);
    İstatistikleriGöster();
    if (CBotoKayıt->isChecked())
        OtoKayıt();
}

void KlasikFrm::GirmediMenüsü(const QPoint &yer)
{
    const QModelIndex i = GridCevaplarView->indexAt(yer);
    const int row = i.isValid() ? i.row() : GridCevaplar->row();
    if (row < 1 || GridCevaplar->textRef(row, SütunNo).isEmpty())
        return;
    QMenu menü(this);
    QAction *a = menü.addAction(QStringLiteral("Girmedi"));
    a->setObjectName(QStringLiteral("GirmediKomutu"));
    a->setCheckable(true);
    a->setChecked(StudentRows::Girmedi(*GridCevaplar, row, SütunNo));
    if (menü.exec(GridCevaplarView->viewport()->mapToGlobal(yer)) == a)
        GirmediDeğiştir(row);
}
