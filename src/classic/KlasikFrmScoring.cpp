// Scoring the students' points and the commands on the score sheet.
#include "widgets/SheetView.h"
#include "classic/ClassicExam.h"
#include "classic/KlasikFrm.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"
#include "model/Scoring.h"
#include "analysis/Analysis.h"
#include "stats/ScoreChart.h"
#include "stats/Statistics.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
constexpr int colPuan = Klasik::SütunPuan, colNo = Klasik::SütunNo, colAd = Klasik::SütunAd,
              colSoru1 = Klasik::SütunİlkSoru;
const QColor hataRenk = Klasik::HücreRengi(Klasik::HücreDurumu::Aşım);

// The direction of the header sort lives as long as the program.
bool sıralamaAzalan = false;
} // namespace

// Puan is reset to 0 first, so every early return leaves no score from a previous row. The student
// of sheet row r is results entry r - 1 because row 0 is the header. For example, row 3 reads
// sonuç[2].
void KlasikFrm::ÖğrenciPuanı()
{
    Puan = 0;
    const int r = GridCevaplar->row();
    // With fewer than 7 columns there is no column 6, where question 1 sits (5 + 1).
    if (r == 0 || GridCevaplar->rows() <= 1 || GridCevaplar->cols() < 7)
        return;
    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    const std::vector<ÖğrenciSonucu> &sonuç = sonuçlar();
    const Sınav &s = m_sınav;
    for (int q = 1; q <= SoruSayısı; ++q)
        aşımRengi(s, r, 5 + q);
    // The results can hold fewer entries than the sheet has rows, and reading entry r - 1 would
    // then run past their end.
    if (size_t(r) > sonuç.size())
        return;
    Puan = sonuç[size_t(r - 1)].puan;
    // Without questions there is no total to show: the cell keeps its text.
    if (SoruSayısı > 0)
        GridCevaplar->setText(r, colPuan, Klasik::PuanHücresi(sonuç[size_t(r - 1)]));
}

// Header cells and the columns before the questions never count as too many points. Column c is
// passed as question c - 5, so column 8 is question 3.
bool KlasikFrm::puanAşımı(const Sınav &s, int r, int c) const
{
    return r >= 1 && c >= colSoru1 && PuanAşar(s, c - 5, GridCevaplar->textRef(r, c));
}

QColor KlasikFrm::hücreRengi(const Sınav &s, int r, int c) const
{
    return Klasik::HücreRengi(Klasik::HücreDurumunuBul(s, c - 5, GridCevaplar->textRef(r, c)));
}

// Only a background equal to hataRenk is recomputed, so any other colour a cell carries is left as
// it is.
void KlasikFrm::aşımRengi(const Sınav &s, int r, int c)
{
    // Too many points were told when they were typed; here they stay marked until mended,
    // whichever of the two (points or point value) is changed.
    if (puanAşımı(s, r, c))
        GridCevaplar->setBackground(r, c, hataRenk);
    else if (GridCevaplar->background(r, c) == hataRenk)
        GridCevaplar->setBackground(r, c, hücreRengi(s, r, c));
}

void KlasikFrm::AşımlarıİşaretLe()
{
    const Sınav &s = sınav();
    for (int r = 1; r < GridCevaplar->rows(); ++r)
        for (int c = colSoru1; c < GridCevaplar->cols(); ++c)
            aşımRengi(s, r, c);
}

// An absent student's background takes precedence over the colour worked out from the cell's
// points.
void KlasikFrm::Renk()
{
    const int r = GridCevaplar->row(), c = GridCevaplar->col();
    if (r < 1 || c < colSoru1)
        return;
    GridCevaplar->setBackground(r, c, StudentRows::Girmedi(*GridCevaplar, r, colNo)
                                          ? StudentRows::GirmediZeminRengi()
                                          : hücreRengi(sınav(), r, c));
}

void KlasikFrm::PuanAşımıUyarısı(int soru, const QString &puan)
{
    prompts().message(Icon::Error, QStringLiteral("UYARI"), PuanAşımıMesajı(sınav(), soru, puan),
                      Buttons::Ok);
}

void KlasikFrm::AçıklamaEkle()
{
    const Sınav &s = sınav();
    m_açıklama = Açıklama(s, İstatistikHesapla(s, sonuçlar()), nullptr,
                          SınavGüvenirliği(s, sonuçlar(), {}));
    TxtAciklama->setPlainText(m_açıklama);
}

// The current row is scored first, so the statistics and the auto-save both see its new total.
void KlasikFrm::HücreDeğişimi()
{
    if (GridCevaplar->rows() <= 1)
        return;
    ÖğrenciPuanı();
    İstatistikleriGöster();
    if (CBotoKayıt->isChecked())
        OtoKayıt();
}

void KlasikFrm::İstatistikleriGöster()
{
    if (GridCevaplar->rows() <= 1)
        return;
    const Sınav &s = sınav();
    const std::vector<ÖğrenciSonucu> &r = sonuçlar();
    const İstatistikler ist = İstatistikHesapla(s, r);
    İstatistik = ist.kayıt;
    ::İstatistikleriGöster(*Gridistatistik, ist);
    const QList<DağılımSütunu> dağılım = PuanDağılımı(SayılanPuanlar(s, r));
    // The distribution sheet is refreshed only while the cursor is off the header row.
    if (GridCevaplar->row() != 0)
        DağılımıGöster(*GridPuanlar, dağılım, Klasik::PuanlarGenişliği, 6);
    // A class without a spread keeps the labels it had; an empty one shows none.
    if (ist.etiketler || ist.kayıt.ÖğrenciSayısı == 0) {
        Label13->setText(ist.çarpıklık);
        Label16->setText(ist.zorluk);
    }
    // The chart is given new data only when the distribution differs, so an unchanged one is not
    // set again.
    if (dağılım != MSChart1->data())
        MSChart1->setData(dağılım);
    Renk();
    const Güvenirlik güvenirlik = SınavGüvenirliği(s, r, {});
    LabelAlfa->setText(GüvenirlikMetni(güvenirlik));
    LabelAlfa->setToolTip(güvenirlik.neden);
    m_açıklama = Açıklama(s, ist, nullptr, güvenirlik);
    TxtAciklama->setPlainText(m_açıklama);
}

// Key 13 (Enter) is zeroed so the sheet does not handle it as well. The cursor moves right, and
// from the last column it wraps to the first question column of the next row. On the last row it
// only returns to the first question column, without starting an edit.
void KlasikFrm::CevaplarEnter(int &key)
{
    if (key != 13)
        return;
    key = 0;
    Sheet *s = GridCevaplar;
    if (s->col() == s->cols() - 1) {
        if (s->row() == s->rows() - 1) {
            s->setCol(colSoru1);
            return;
        }
        s->setCol(colSoru1);
        s->setRow(s->row() + 1);
    } else {
        s->setCol(s->col() + 1);
    }
    s->showCell(s->row(), s->col());
    s->startEdit();
}

// On the last row the key is still swallowed and the cursor stays where it is.
void KlasikFrm::KazanımlarEnter(int &key)
{
    if (key != 13)
        return;
    key = 0;
    // Down the column, as values are typed one question after another.
    Sheet *s = GridKazanımlar;
    if (s->row() < s->rows() - 1) {
        s->setRow(s->row() + 1);
        s->showCell(s->row(), s->col());
        s->startEdit();
    }
}

void KlasikFrm::BaşlıkSırala()
{
    if (GridCevaplar->mouseRow() != 0 || GridCevaplar->mouseCol() < 0)
        return;
    // While toplu lives, OtoKayıt returns early because the gate defers, so a batch of cell
    // changes does not save at every cell.
    TopluKomut toplu(m_otoKayıtKapısı);
    WaitCursor wait;
    const int tıklanan = GridCevaplar->mouseCol();
    GridCevaplar->setRow(0);
    for (int c = 0; c < GridCevaplar->cols(); ++c)
        GridCevaplar->setBold(0, c, false);
    GridCevaplar->setBold(0, tıklanan, true);
    // The direction flips after each sort whichever column is clicked. The first click sorts
    // ascending and the next one, even on another column, sorts descending.
    GridCevaplar->sortRows(tıklanan, sıralamaAzalan, Sheet::SortKind::Generic);
    sıralamaAzalan = !sıralamaAzalan;
    GridCevaplar->setCurrent(0, tıklanan);
}

// The row's question cells are cleared first, so any column beyond the point values ends up empty.
// If there are 10 values but 12 columns, the bound 5 + i < 12 stops at i = 6.
void KlasikFrm::PuanlarıKopyala()
{
    const int r = GridCevaplar->row();
    if (r < 1) // never over the header row
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    WaitCursor wait;
    for (int c = colSoru1; c < GridCevaplar->cols(); ++c)
        GridCevaplar->setText(r, c, QString());
    // Only the questions the score sheet has columns for are copied.
    const QStringList değerler = sınav().puanDeğerleri;
    for (int i = 1; i <= değerler.size() && 5 + i < GridCevaplar->cols(); ++i) {
        GridCevaplar->setText(r, 5 + i, değerler.at(i - 1));
        GridCevaplar->setCol(5 + i);
        // Each filled cell and cursor move is processed as it happens, so the row is seen filling
        // up.
        QCoreApplication::processEvents();
    }
}

void KlasikFrm::PuanlarıSil()
{
    const int r = GridCevaplar->row();
    if (r < 1)
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    for (int c = colSoru1; c < GridCevaplar->cols(); ++c) {
        GridCevaplar->setCol(c);
        GridCevaplar->setText(r, c, QString());
    }
    if (GridCevaplar->cols() > colSoru1)
        GridCevaplar->setCol(colSoru1);
}

void KlasikFrm::SıraNumarala()
{
    for (int i = 1; i < GridCevaplar->rows(); ++i)
        GridCevaplar->setText(i, 0, QString::number(i));
}

void KlasikFrm::SatırEkle()
{
    TopluKomut toplu(m_otoKayıtKapısı);
    GridCevaplar->setRows(GridCevaplar->rows() + 1);
    const int row = GridCevaplar->rows() - 1;
    GridCevaplar->setCurrent(row, colNo);
    SıraNumarala();
    GridCevaplar->showCell(row, colNo);
    // What the teacher types next is the new student's number, not lost on the button.
    GridCevaplarView->setFocus();
}

void KlasikFrm::SatırSil()
{
    const int r = GridCevaplar->row();
    if (r < 1) // the header row stays, whatever the cursor rests on
        return;
    // Only a row with a name or a number asks for confirmation; a blank row goes at once.
    if (!GridCevaplar->textRef(r, colAd).isEmpty() || !GridCevaplar->textRef(r, colNo).isEmpty()) {
        if (prompts().message(Icon::Question, QStringLiteral("SATIR SİLMEYİ ONAYLA"),
                              QStringLiteral("%1. satır silinecek. Emin misiniz?").arg(r),
                              Buttons::YesNo) != Answer::Yes)
            return;
    }
    TopluKomut toplu(m_otoKayıtKapısı);
    SeçiliSatır = r;
    const int col = GridCevaplar->col();
    GridCevaplar->removeRow(r);
    // Deleting the only student leaves just the header, so one empty student row is put back.
    if (GridCevaplar->rows() <= 2)
        GridCevaplar->setRows(2);
    HücreDeğişimi();
    SıraNumarala();
    GridCevaplar->setRow(0);
    GridCevaplar->setCol(col);
    // The row is clamped to the new last row. For example, deleting row 4 of five rows (0–4)
    // leaves the cursor on row 3.
    GridCevaplar->setRow(std::min(SeçiliSatır, GridCevaplar->rows() - 1));
}
