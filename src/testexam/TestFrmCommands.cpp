// Commands on the student rows, and opening the settings window.
#include "widgets/ReportPreview.h"
#include "widgets/SheetView.h"
#include "reports/Reports.h"
#include "stats/ScoreChart.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"
#include "testexam/TestFrmtxtAc.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "item/TestMaddeAnalizFrm.h"
#include "stats/Interpretation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void TestFrm::satırDüğmeleri(bool enabled)
{
    BtnCevKopyala->setEnabled(enabled);
    BtnSatırSil->setEnabled(enabled);
}

void TestFrm::SıraNumarala()
{
    for (int r = 1; r < GridCevaplar->rows(); ++r)
        GridCevaplar->setText(r, 0, QString::number(r));
}

void TestFrm::SatırEkle()
{
    TopluKomut toplu(*this);
    GridCevaplar->setRows(GridCevaplar->rows() + 1);
    satırDüğmeleri(true);
    const int row = GridCevaplar->rows() - 1;
    GridCevaplar->setCurrent(row, 5);
    SıraNumarala();
    GridCevaplar->showCell(row, 5);
    // What the teacher types next belongs in the new row, not on the button.
    GridCevaplarView->setFocus();
}

void TestFrm::SatırSil()
{
    const int row = GridCevaplar->row();
    if (row < 1)
        return;
    if (!GridCevaplar->text(row, 5).isEmpty() || !GridCevaplar->text(row, 6).isEmpty()) {
        if (prompts().message(Icon::Question, QStringLiteral("SATIR SİLMEYİ ONAYLA"),
                              QStringLiteral("%1. satır silinecek. Emin misiniz?").arg(row),
                              Buttons::YesNo) != Answer::Yes)
            return;
    }
    TopluKomut toplu(*this);
    const int col = GridCevaplar->col();
    GridCevaplar->removeRow(row);
    if (GridCevaplar->rows() <= 1)
        GridCevaplar->setRows(2); // the sheet always keeps one student row
    HücreDeğişimi();
    SıraNumarala();
    GridCevaplar->setCurrent(0, 5);
    GridCevaplar->setCol(col);
    GridCevaplar->setRow(std::min(row, GridCevaplar->rows() - 1));
    satırDüğmeleri(false);
    if (GridCevaplar->rows() > 1)
        satırDüğmeleri(true);
}

void TestFrm::Yeni()
{
    if (prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Tablo verileri Yeniden giriş için temizlenecek. EMİN "
                                         "MİSİNİZ?"),
                          Buttons::YesNo) != Answer::Yes)
        return;
    TopluKomut toplu(*this);
    satırDüğmeleri(false);
    GridCevaplar->setRows(1);
    GridCevaplar->setRows(2);
    GridCevaplar->setRow(1);
    GridCevaplar->setText(1, 0, QStringLiteral("1"));
    GridCevaplar->setCol(5);
    for (int r = 0; r < 4; ++r) {
        Gridistatistik->setText(r, 1, QString());
        Gridistatistik->setText(r, 3, QString());
    }
    m_label13.clear();
    m_label16.clear();
    etiketleriGöster();
    // The table was blanked behind the cache's back: the refresh at the end of the command
    // must write the empty class's figures rather than trust the cache.
    m_istatistikÖnbelleği = StatsCache{};
    m_açıklama.clear();
    TxtAciklama->clear();
    CvpYolu.clear();
    m_sınavYolu.clear(); // the emptied table must not be auto-saved over the exam file
}

void TestFrm::AyarlarıAç()
{
    m_sınavDüzeni = false; // the settings file's layout is in force again
    auto *w = new TestFrmtxtAc(this);
    w->show();
}

TestMaddeAnalizFrm *TestFrm::MaddeAnaliziAç(bool göster)
{
    if (!m_maddeAnalizi)
        m_maddeAnalizi = new TestMaddeAnalizFrm(this);
    if (göster)
        m_maddeAnalizi->show();
    return m_maddeAnalizi;
}

void TestFrm::AçıklamaEkle()
{
    m_açıklama = TestAçıklamasıHazırla(m_maddeAnalizi ? m_maddeAnalizi->tablo() : nullptr,
                                       Label16->text(), *Gridistatistik,
                                       NumberText::value(TxtEFpuan->text()));
    TxtAciklama->setPlainText(m_açıklama);
}

RaporVerisi TestFrm::raporVerisi() const
{
    RaporVerisi v;
    v.okul = TxtOkulAdı->text();
    v.öğretimYılı = TxtOgretimYili->text();
    v.dönem = TxtDönem->text();
    v.sınavAdı = TxtSinavAdi->text();
    v.sınıf = CBoxSinif->text();
    v.ders = CBoxDers->text();
    v.öğretmen = TxtÖgretmen->text();
    v.istatistik = Gridistatistik;
    v.öğrenciler = GridCevaplar;
    v.anahtar = GridCevapAnahtari;
    v.başarıSınırı = NumberText::value(TxtBSiniri->text());
    v.sıraGöster = CBoxSıra->isChecked();
    v.label12 = Label12->text();
    v.label13 = Label13->text();
    v.label16 = Label16->text();
    // The chart as it is drawn now, in the style chosen; no clipboard is involved.
    v.grafik = GrafikResmi(MSChart1->data(), MSChart1->style(), QSize(1800, 900));
    v.açıklama = m_açıklama;
    if (m_maddeAnalizi)
        m_maddeAnalizi->raporaEkle(v);
    return v;
}

void TestFrm::TestAnalizRaporu()
{
    // The item analysis of group A feeds the interpretation; it stays loaded, hidden, until
    // the preview closes.
    QPointer<TestMaddeAnalizFrm> madde = MaddeAnaliziAç(false);
    AçıklamaEkle();
    Report &r = rapor(RaporTürü::TestAnaliz, [this] { return raporVerisi(); });
    r.QueryClose = [madde](Report &) {
        if (madde)
            madde->close();
    };
    ReportPreview::open(r, SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Test Analiz"), this);
}

void TestFrm::PuanlarRaporu()
{
    Report &r = rapor(RaporTürü::TestPuanlar, [this] { return raporVerisi(); });
    r.QueryClose = nullptr;
    ReportPreview::open(r, SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Puanlar"), this);
}

void TestFrm::ÖğrenciBelgeleriRaporu()
{
    Report &r = rapor(RaporTürü::TestÖğrenciBelgesi, [this] { return raporVerisi(); });
    r.QueryClose = nullptr;
    ReportPreview::open(r, SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Öğrenci Sonuç Belgeleri"),
                        this);
}
