// Commands on the student rows, and opening the settings window.
#include "widgets/ReportPreview.h"
#include "widgets/SheetView.h"
#include "reports/Reports.h"
#include "stats/ScoreChart.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/TestExam.h"
#include "testexam/TestFrm.h"
#include "testexam/SoruHaritasiFrm.h"
#include "testexam/TestFrmtxtAc.h"

#include "core/NumberText.h"
#include "item/ItemAnalysis.h"
#include "testexam/TestMaddeAnalizFrm.h"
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
    // The guard holds back the auto-save until it ends, then scores the cell the cursor rests on,
    // so the new row's setup saves once rather than at each step.
    TopluKomut toplu(*this);
    GridCevaplar->setRows(GridCevaplar->rows() + 1);
    satırDüğmeleri(true);
    const int row = GridCevaplar->rows() - 1;
    // Column 5 holds the student number, so typing starts there on the new row.
    GridCevaplar->setCurrent(row, 5);
    SıraNumarala();
    GridCevaplar->showCell(row, 5);
    // What the teacher types next belongs in the new row, not on the button.
    GridCevaplarView->setFocus();
}

void TestFrm::SatırSil()
{
    // Row 0 is the header row, so a cursor on it has no student to delete.
    const int row = GridCevaplar->row();
    if (row < 1)
        return;
    // A row with no number and no class in columns 5 and 6 is deleted without asking; any text in
    // either asks first.
    if (!GridCevaplar->text(row, 5).isEmpty() || !GridCevaplar->text(row, 6).isEmpty()) {
        if (prompts().message(Icon::Question, QStringLiteral("SATIR SİLMEYİ ONAYLA"),
                              QStringLiteral("%1. satır silinecek. Emin misiniz?").arg(row),
                              Buttons::YesNo) != Answer::Yes)
            return;
    }
    TopluKomut toplu(*this);
    // The column is kept because setCurrent(0, 5) below moves the cursor to the header.
    const int col = GridCevaplar->col();
    GridCevaplar->removeRow(row);
    // Deleting the only student row leaves just the header, so the sheet is grown back to one
    // empty row.
    if (GridCevaplar->rows() <= 1)
        GridCevaplar->setRows(2); // the sheet always keeps one student row
    HücreDeğişimi();
    SıraNumarala();
    GridCevaplar->setCurrent(0, 5);
    GridCevaplar->setCol(col);
    // The cursor stays at the deleted row's position, clamped to the last row: deleting row 3 of a
    // header plus 3 rows leaves rows() at 3, so the cursor lands on row 2.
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
    // Shrinking to the header first drops every student row, so the row grown back does not keep
    // the old first student's answers.
    GridCevaplar->setRows(1);
    GridCevaplar->setRows(2);
    GridCevaplar->setRow(1);
    GridCevaplar->setText(1, 0, QStringLiteral("1"));
    GridCevaplar->setCol(5);
    m_label13.clear();
    m_label16.clear();
    etiketleriGöster();
    m_açıklama.clear();
    TxtAciklama->clear();
    CvpYolu.clear();
    m_sınavYolu.clear(); // the emptied table must not be auto-saved over the exam file
}

void TestFrm::AyarlarıAç()
{
    m_sınavDüzeni = false; // the settings file's layout is in force again
    // Each call makes a new settings window parented to this one.
    auto *w = new TestFrmtxtAc(this);
    w->show();
}

SoruHaritasıFrm *TestFrm::SoruHaritasıAç()
{
    // The map has a row per question: without a count there is nothing to map.
    if (SoruSayısı <= 0) {
        // Callers get nullptr here and must check before using the window.
        SoruSayısıUyarısı();
        return nullptr;
    }
    // The QPointer turns null once the map window is destroyed, so a new one is made; otherwise
    // the open one is shown again.
    if (!m_soruHaritası)
        m_soruHaritası = new SoruHaritasıFrm(this);
    m_soruHaritası->show();
    return m_soruHaritası;
}

void TestFrm::HaritayıBelirle(const SoruHaritası &harita, double kazanımEşiği)
{
    m_sınav.harita = harita;
    m_sınav.kazanımEşiği = kazanımEşiği;
    // The map is written at once only while "Otomatik Kayıt" is ticked; otherwise it waits for a
    // save.
    if (CBotoKayıt->isChecked())
        OtoKayıt();
}

TestMaddeAnalizFrm *TestFrm::MaddeAnaliziAç(bool göster)
{
    if (!m_maddeAnalizi)
        m_maddeAnalizi = new TestMaddeAnalizFrm(this);
    // TestAnalizRaporu passes false to load the analysis without showing it.
    if (göster)
        m_maddeAnalizi->show();
    return m_maddeAnalizi;
}

void TestFrm::AçıklamaEkle()
{
    // anlık() scores the current exam, and its interpretation text goes both into the stored copy
    // and the text box, so açıklama() returns what is shown.
    const Anlık a = anlık();
    m_açıklama = a.sonuç->açıklama;
    TxtAciklama->setPlainText(m_açıklama);
}

void TestFrm::TestAnalizRaporu()
{
    // The item analysis of group A feeds the interpretation; it stays loaded, hidden, until
    // the preview closes.
    QPointer<TestMaddeAnalizFrm> madde = MaddeAnaliziAç(false);
    AçıklamaEkle();
    ReportPreview::open(RaporÜret(RaporTürü::TestAnaliz, raporVerisi()),
                        SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Test Analiz"), this,
                        [madde] {
                            if (madde)
                                madde->close();
                        });
}

void TestFrm::PuanlarRaporu()
{
    ReportPreview::open(RaporÜret(RaporTürü::TestPuanlar, raporVerisi()),
                        SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Puanlar"), this);
}

void TestFrm::ÖğrenciBelgeleriRaporu()
{
    ReportPreview::open(RaporÜret(RaporTürü::TestÖğrenciBelgesi, raporVerisi()),
                        SınıfAdı + QStringLiteral("-") + DersAdı +
                            QStringLiteral(" Öğrenci Sonuç Belgeleri"),
                        this);
}
