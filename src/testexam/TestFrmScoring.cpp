// Scoring the answer sheet and everything that runs when its current cell moves.
#include "widgets/SheetView.h"
#include "core/EventPump.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"
#include "stats/ScoreChart.h"
#include "testexam/TestFrm.h"
#include "model/Scoring.h"
#include "stats/Statistics.h"
#include "testexam/TestScoring.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {
using namespace Puanlama;
// Short local names for the answer sheet's column indices; every loop below treats the columns
// from colSoru1 up to cols() - 1 as question answers.
constexpr int colB = sütunB, colNo = sütunNo, colGrup = sütunGrup, colSoru1 = sütunSoru1;

// The direction of the next header sort lives as long as the program: the first click
// sorts descending.
bool sonrakiSıralamaAzalan = true;
} // namespace

// Scores the student on the current row from the shared results: grid row r reads result r - 1, so
// row 3 reads sonuç[2]. GrupNo is stored one-based, so a key index of 1 gives GrupNo 2, and Renk
// reads it back as GrupNo - 1.
void TestFrm::ÖğrenciPuanı()
{
    // Reset before any early return, so the header row, a sheet with no students and a row past
    // the results all leave zero counts and group 1.
    DoğruSayısı = YanlışSayısı = BoşSayısı = 0;
    Puan = 0;
    GrupNo = 1;
    const int row = GridCevaplar->row();
    if (row == 0 || GridCevaplar->rows() <= 1)
        return;
    const std::vector<ÖğrenciSonucu> &sonuç = sonuçlar();
    // The sheet can have more rows than there are results; such rows keep the reset values.
    if (size_t(row) > sonuç.size())
        return;
    const ÖğrenciSonucu &s = sonuç[size_t(row - 1)];
    GrupNo = s.anahtar + 1;
    Puanlama::KitapçığıGöster(*GridCevaplar, row, s);
    // A row that does not count still shows its booklet, but it keeps zero counts and no result is
    // written to it.
    if (!s.sayılır)
        return;
    DoğruSayısı = s.doğru;
    YanlışSayısı = s.yanlış;
    BoşSayısı = s.boş;
    Puan = s.puan;
    SonucuYaz(*GridCevaplar, row, s);
}

// Colours the current answer cell against the key of group GrupNo - 1, so it relies on
// ÖğrenciPuanı having set GrupNo for this row first.
void TestFrm::Renk()
{
    const int row = GridCevaplar->row();
    const int col = GridCevaplar->col();
    if (row == 0 || col < colSoru1)
        return;
    // A student marked as absent gets the absent background whatever the cell holds.
    if (StudentRows::Girmedi(*GridCevaplar, row, colNo)) {
        GridCevaplar->setBackground(row, col, StudentRows::GirmediZeminRengi());
        return;
    }
    // The question number is read from the header cell above the answer, not worked out from the
    // column index.
    const int q = int(GridCevaplar->number(0, col));
    GridCevaplar->setBackground(
        row, col,
        CevapRengi(CevapDurumuBul(GridCevaplar->text(row, col), AnahtarCevabı(sınav(), GrupNo - 1, q))));
}

void TestFrm::İstatistikleriYenile()
{
    // Inside a bulk command nobody sees the statistics until the sheet is flushed, and each
    // refresh depends only on the sheet as it stands: one refresh at the flush gives the same.
    if (GridCevaplar->isQuiet()) {
        // bekleyenYenileme runs the deferred computation once, when the sheet is flushed.
        m_bekleyenYenileme = true;
        return;
    }
    istatistikleriHesapla();
}

void TestFrm::istatistikleriHesapla()
{
    const Sınav &s = sınav();
    const std::vector<ÖğrenciSonucu> &r = sonuçlar();
    const İstatistikler ist = İstatistikHesapla(s, r);
    // The computed record is kept in İstatistik as well as being shown in the grid.
    İstatistik = ist.kayıt;
    İstatistikleriGöster(*Gridistatistik, ist);
    const QList<DağılımSütunu> dağılım = PuanDağılımı(SayılanPuanlar(s, r));
    // The table is rebuilt unless the cursor stands on the header row.
    if (GridCevaplar->row() != 0)
        DağılımıGöster(*GridPuanlar, dağılım, puanlarGenişliği(), 7);
    // During a bulk command the labels are laid out once, when the sheet is flushed.
    m_label13 = ist.çarpıklık;
    m_label16 = ist.zorluk;
    etiketleriGöster();
    // The chart gets new data only when the distribution differs from what it already shows.
    if (dağılım != MSChart1->data())
        MSChart1->setData(dağılım);
}

void TestFrm::bekleyenYenileme()
{
    // The flag is cleared before computing, so each deferred request gives exactly one
    // computation; the labels are shown again either way.
    if (m_bekleyenYenileme) {
        m_bekleyenYenileme = false;
        istatistikleriHesapla();
    }
    etiketleriGöster();
}

void TestFrm::etiketleriGöster()
{
    Label13->setText(m_label13);
    Label16->setText(m_label16);
}

// The order matters: scoring the row sets GrupNo, and Renk then colours with it. Auto-save runs
// last, after the sheet is up to date.
void TestFrm::HücreDeğişimi()
{
    if (GridCevaplar->rows() <= 1)
        return;
    ÖğrenciPuanı();
    İstatistikleriYenile();
    Renk();
    if (CBotoKayıt->isChecked())
        OtoKayıt();
}

void TestFrm::TümünüPuanla()
{
    if (GridCevaplar->rows() <= 1)
        return;
    // The bulk-command and quiet-sheet guards last to the end of the method, so statistics are
    // computed once for the whole pass rather than once per row.
    TopluKomut toplu(*this);
    QuietSheet quiet(*GridCevaplar);
    const int satır = GridCevaplar->row(), sütun = GridCevaplar->col();
    // Leaving each row scores it; the row the cursor comes back to is scored at the end.
    for (int r = 1; r < GridCevaplar->rows(); ++r)
        GridCevaplar->setCurrent(r, colB);
    // The saved position is clamped into the sheet's current bounds before the cursor is put back.
    GridCevaplar->setCurrent(std::clamp(satır, 0, GridCevaplar->rows() - 1),
                             std::clamp(sütun, 0, GridCevaplar->cols() - 1));
}

// Returns true at the first non-empty answer cell in any student row. A sheet with only the
// header, or with no question columns, gives false.
bool TestFrm::cevapVar() const
{
    for (int r = 1; r < GridCevaplar->rows(); ++r)
        for (int c = colSoru1; c < GridCevaplar->cols(); ++c)
            if (!GridCevaplar->textRef(r, c).isEmpty())
                return true;
    return false;
}

void TestFrm::CevapKontrol()
{
    {
        // This block ends before the message, so the guards are released and the bar is hidden
        // before the message appears.
        TopluKomut toplu(*this);
        WaitCursor wait;
        QuietSheet quiet(*GridCevaplar);
        OlayPompası pompa;
        // The bar starts at 1, goes up once per student row and is capped at its maximum.
        Bar1->setMaximum(GridCevaplar->rows());
        Bar1->setValue(1);
        Bar1->setFormat(QStringLiteral("Cevaplar kontrol ediliyor."));
        Bar1->show();
        for (int r = 1; r < GridCevaplar->rows(); ++r) {
            pompa.pompala(GridCevaplar, r == 1);
            // Each answer cell of the row becomes the current cell in turn, one row at a time.
            for (int c = colSoru1; c < GridCevaplar->cols(); ++c) {
                GridCevaplar->setRow(r);
                GridCevaplar->setCol(c);
            }
            Bar1->setValue(std::min(Bar1->value() + 1, Bar1->maximum()));
        }
        Bar1->hide();
    }
    prompts().message(Icon::None, QStringLiteral("BİLGİ"), QStringLiteral("Cevaplar kontrol edildi."),
                      Buttons::Ok);
}

void TestFrm::CevapKopyala()
{
    const int row = GridCevaplar->row();
    // At least 10 columns are needed; a header-row cursor or a narrower sheet does nothing.
    if (row == 0 || GridCevaplar->cols() < 10)
        return;
    const QString grup = GridCevaplar->text(row, colGrup);
    if (grup.isEmpty()) {
        prompts().message(Icon::Error, QStringLiteral("Uyarı"), QStringLiteral("Grup seçiniz."),
                          Buttons::Ok);
        return;
    }
    TopluKomut toplu(*this);
    WaitCursor wait;
    // A group other than A to D copies group A's key, as scoring uses it.
    GrupNo = KitapçıkAnahtarı(grup) + 1;
    const QStringList anahtar = sınav().anahtarlar[size_t(GrupNo - 1)];
    const int kalınan = GridCevaplar->col();
    // Question q goes to column colSoru1 + q - 1; a key longer than the sheet stops at the last
    // column. Each cell is made current before it is written, and the column is restored at the
    // end.
    for (int q = 1; q <= anahtar.size(); ++q) {
        const int col = colSoru1 - 1 + q;
        if (col >= GridCevaplar->cols())
            break;
        GridCevaplar->setCol(col);
        GridCevaplar->setText(row, col, anahtar.at(q - 1));
    }
    GridCevaplar->setCol(kalınan);
}

void TestFrm::GrupSeç(int item)
{
    // Index 0 clears the group; indices 1 to 4 write A to D. Any other index is ignored.
    static const QString gruplar[5] = {QString(), QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("D")};
    if (item < 0 || item > 4)
        return;
    TopluKomut toplu(*this);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar);
    const int kalınan = GridCevaplar->row();
    QCoreApplication::processEvents();
    // Each student row is made current while its group cell is written; the original row is
    // restored after the loop.
    for (int i = 1; i < GridCevaplar->rows(); ++i) {
        GridCevaplar->setRow(i);
        GridCevaplar->setText(i, colGrup, gruplar[item]);
    }
    GridCevaplar->setRow(kalınan);
    GridCevaplarView->setFocus();
}

void TestFrm::BaşlıkSırala()
{
    // Only a click on the header row over a real column sorts.
    if (GridCevaplar->mouseRow() != 0 || GridCevaplar->mouseCol() < 0)
        return;
    TopluKomut toplu(*this);
    WaitCursor wait;
    GridCevaplar->setRow(0);
    const int tıklanan = GridCevaplar->mouseCol();
    for (int c = 0; c < GridCevaplar->cols(); ++c) {
        GridCevaplar->setCol(c);
        GridCevaplar->setBold(0, c, false);
    }
    GridCevaplar->setCol(tıklanan);
    // One direction is shared by all columns and it flips on every sort, so clicking column 3 and
    // then column 5 sorts column 5 in the other direction.
    const bool azalan = sonrakiSıralamaAzalan;
    sonrakiSıralamaAzalan = !sonrakiSıralamaAzalan;
    GridCevaplar->sortRows(tıklanan, !azalan, Sheet::SortKind::Generic);
    GridCevaplar->setBold(0, tıklanan, true);
}

void TestFrm::AnahtarEnter(int &key)
{
    // Only Enter (character code 13) is handled; setting key to 0 consumes it. The cursor moves
    // right, then wraps to column 1 of the next row, and stays put on the last cell.
    if (key != 13)
        return;
    key = 0;
    Sheet *s = GridCevapAnahtari;
    if (s->col() < s->cols() - 1)
        s->setCol(s->col() + 1);
    else if (s->row() < s->rows() - 1)
        s->setCurrent(s->row() + 1, 1);
}

void TestFrm::CevaplarEnter(int &key)
{
    if (key != 13)
        return;
    key = 0;
    Sheet *s = GridCevaplar;
    if (s->col() < s->cols() - 1) {
        s->setCol(s->col() + 1);
    } else if (s->row() < s->rows() - 1) {
        // Wrapping goes to the number column. On the last cell of the last row a new row is added
        // and labelled with its own index: a sheet of 31 rows grows to 32 and the new row 31 gets
        // "31".
        s->setCurrent(s->row() + 1, colNo);
    } else {
        s->setRows(s->rows() + 1);
        const int yeni = s->rows() - 1;
        s->setText(yeni, 0, QString::number(yeni));
        s->setCurrent(yeni, colNo);
    }
    s->showCell(s->row(), s->col());
}

void TestFrm::ComboGrafikChange()
{
    MSChart1->setStyleByName(ComboGrafik->currentText());
}
