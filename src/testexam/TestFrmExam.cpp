// The test window's exam file (.pusula) and the "Girmedi" mark of its student rows.
#include "widgets/SheetView.h"
#include "core/ExamFile.h"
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
#include <QMenu>

namespace {
using namespace Puanlama;
} // namespace

SınavDosyası TestFrm::sınavDosyası() const
{
    SınavDosyası d;
    d.tür = SınavDosyası::Tür::Test;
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
    for (int g = 0; g < 4; ++g)
        for (int q = 1; q < GridCevapAnahtari->rows(); ++q)
            d.anahtarlar[size_t(g)].append(GridCevapAnahtari->text(q, g + 1));
    d.düzen = Düzen;
    d.öğrenciler = SınavSatırlarıAl(*GridCevaplar, sütunNo, sütunSınıf, sütunAd, sütunGrup,
                                    sütunSoru1, std::max(0, GridCevaplar->cols() - sütunSoru1));
    return d;
}

bool TestFrm::SınavıYaz(const QString &yol)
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

bool TestFrm::SınavıKaydet()
{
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
    const std::optional<SınavDosyası> d =
        ExamFileDialogs::PencereİçinOku(yol, SınavDosyası::Tür::Test);
    return d && SınavDosyasınıYükle(yol, *d);
}

bool TestFrm::SınavDosyasınıYükle(const QString &yol, const SınavDosyası &d)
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

void TestFrm::SınavıYükle(const SınavDosyası &d)
{
    WaitCursor wait;
    {
        AutoSaveGate::Scope kapı(m_otoKayıtKapısı);
        // Nothing is saved while the exam comes in: the auto-save of the old exam must not
        // write over a file with half of the new one.
        CBotoKayıt->setChecked(false);
        QuietSheet quiet(*GridCevaplar), quietStats(*Gridistatistik), quietScores(*GridPuanlar);
        TxtOkulAdı->setText(d.okul);
        TxtOgretimYili->setText(d.öğretimYılı);
        TxtDönem->setText(d.dönem);
        TxtSinavAdi->setText(d.sınavAdı);
        CBoxSinif->setText(d.sınıf);
        CBoxDers->setText(d.ders);
        TxtÖgretmen->setText(d.öğretmen);
        TxtBSiniri->setText(d.başarıSınırı);
        TxtEFpuan->setText(d.enFazlaPuan);
        TxtSoruSayisi->setText(d.soruSayısı);
        SoruSayısı = soruSayısıAlanı();
        EnFazlaPuan = NumberText::value(TxtEFpuan->text());
        if (SoruSayısı > 0) {
            SoruBaşınaPuan = EnFazlaPuan / SoruSayısı;
            TxtSBpuan->setText(NumberText::grouped2(SoruBaşınaPuan));
        }
        const int grafik = ComboGrafik->findText(d.grafik);
        ComboGrafik->setCurrentIndex(grafik >= 0 ? grafik : 0);
        Düzen = d.düzen;
        m_sınavDüzeni = true;

        int anahtarSayısı = 0;
        for (const QStringList &a : d.anahtarlar)
            anahtarSayısı = std::max(anahtarSayısı, int(a.size()));
        GridCevapAnahtari->setRows(1);
        GridCevapAnahtari->setRows(anahtarSayısı + 1);
        for (int q = 1; q <= anahtarSayısı; ++q) {
            GridCevapAnahtari->setText(q, 0, QString::number(q));
            for (int g = 0; g < 4; ++g)
                GridCevapAnahtari->setText(q, g + 1, d.anahtarlar[size_t(g)].value(q - 1));
        }
        int sütunlar = 0;
        for (const SınavDosyası::Öğrenci &ö : d.öğrenciler)
            sütunlar = std::max(sütunlar, int(ö.cevaplar.size()));
        GridCevaplar->setCurrent(0, 0);
        GridCevaplar->setCols(sütunSoru1);
        GridCevaplar->setCols(sütunSoru1 + sütunlar);
        soruSütunlarınıHazırla(1, sütunlar);
        SınavSatırlarıYaz(*GridCevaplar, d.öğrenciler, sütunNo, sütunSınıf, sütunAd, sütunGrup,
                          sütunSoru1);
        if (GridCevaplar->rows() < 2) {
            GridCevaplar->setRows(2);
            GridCevaplar->setText(1, 0, QStringLiteral("1"));
        }
        const double soruPuanı = NumberText::value(TxtSBpuan->text());
        for (int r = 1; r < GridCevaplar->rows(); ++r)
            SatırıPuanlaVeBoya(*GridCevaplar, r, *GridCevapAnahtari, SoruSayısı, soruPuanı);
        satırDüğmeleri(d.öğrenciler.size() > 0);
        m_istatistikÖnbelleği = StatsCache{};
        GridCevaplar->setCurrent(1, sütunNo);
        CvpYolu.clear();
        CvpAnahYolu.clear();
    }
    fitColumnsToWidth();
    istatistikleriHesapla();
    etiketleriGöster();
    AçıklamaEkle();
    m_sonuçİzi.markClean();
    m_anahtarİzi.markClean();
    CBotoKayıt->setChecked(d.otomatikKayıt);
}

bool TestFrm::sınavaOtoKayıt()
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

void TestFrm::GirmediDeğiştir(int row)
{
    if (row < 1 || row >= GridCevaplar->rows() || GridCevaplar->textRef(row, sütunNo).isEmpty())
        return;
    TopluKomut toplu(*this);
    const bool girmedi = !StudentRows::Girmedi(*GridCevaplar, row, sütunNo);
    StudentRows::GirmediYap(*GridCevaplar, row, sütunNo, girmedi);
    // The row is scored again (or its score cleared) and the statistics follow.
    SatırıPuanlaVeBoya(*GridCevaplar, row, *GridCevapAnahtari, SoruSayısı,
                       NumberText::value(TxtSBpuan->text()));
    İstatistikleriYenile();
}

void TestFrm::GirmediMenüsü(const QPoint &yer)
{
    const QModelIndex i = GridCevaplarView->indexAt(yer);
    const int row = i.isValid() ? i.row() : GridCevaplar->row();
    if (row < 1 || GridCevaplar->textRef(row, sütunNo).isEmpty())
        return;
    QMenu menü(this);
    QAction *a = menü.addAction(QStringLiteral("Girmedi"));
    a->setObjectName(QStringLiteral("GirmediKomutu"));
    a->setCheckable(true);
    a->setChecked(StudentRows::Girmedi(*GridCevaplar, row, sütunNo));
    if (menü.exec(GridCevaplarView->viewport()->mapToGlobal(yer)) == a)
        GirmediDeğiştir(row);
}
