/*
 * A top-level window that shows the item analysis of the test window it was opened from, one
 * booklet group (A–D) at a time. The constructor builds two sheets and the controls at fixed twip
 * positions, disables the test window, fills the two legend boxes and then the group list, whose
 * first item selects itself and so runs GrupSeçimi. GrupSeçimi finds the key and answer sheets
 * among the test window's children by object name, fills the statistics sheet through the Madde
 * functions and colours or uncolours it as the checkbox says. Closing or destroying this window
 * enables the test window again, and destroying the test window closes this one. The print buttons
 * open a preview of a report built from the test window's report data.
 */
#include "item/TestMaddeAnalizFrm.h"

#include "app/SheetView.h"
#include "app/Windows.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "app/ReportPreview.h"
#include "item/ItemAnalysis.h"
#include "reports/Reports.h"
#include "test/TestFrm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

namespace {
const QString crlf = QStringLiteral("\r\n");

// The difficulty legend: five bands over 0 to 1, where a value nearer 0 means a harder question;
// lines are joined with CR LF.
QString güçlükAçıklaması()
{
    return QStringList{
        QStringLiteral("Bu değer 0 ile +1 arasında değişir. Değer 0'a yaklaştıkça madde zordur. "),
        QStringLiteral("     0 - 0,20 arası:  ÇOK ZOR MADDE"),
        QStringLiteral("0,21 - 0,35 arası:  ZOR MADDE"),
        QStringLiteral("0,36 - 0,65 arası:  NORMAL MADDE"),
        QStringLiteral("0,66 - 0,80 arası:  KOLAY MADDE"),
        QStringLiteral("0,81 - 1,00 arası:  ÇOK KOLAY MADDE")}
        .join(crlf);
}

// The discrimination legend: computed from the top and bottom 27 % groups, ranging from −1 to +1,
// in four bands.
QString ayırtAçıklaması()
{
    return QStringList{
        QStringLiteral("Bu değer hesaplanırken %27 lik en üst grup ile %27 lik en alt grup dikkate "
                       "alınır. -1 ile +1 arasında değişir."),
        QStringLiteral("   0,19 ve küçük:  Madde kullanılamaz"),
        QStringLiteral("0,20 - 0,29 arası:  Maddenin düzeltilmesi gerek"),
        QStringLiteral("0,30 - 0,39 arası:  Ayırtediciliği iyi madde"),
        QStringLiteral("   0,40 ve büyük:  Ayırtediciliği çok iyi madde")}
        .join(crlf);
}
} // namespace

// m_test is the test window and may be null; every use below checks it first.
TestMaddeAnalizFrm::TestMaddeAnalizFrm(QWidget *test)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_test(test)
{
    // Top-level: a child of the disabled test window would be disabled with it.
    setObjectName(QStringLiteral("TestMaddeAnalizFrm"));
    // Closing deletes the window, so the destructor runs right after closeEvent and enables the
    // test window a second time, which does no harm.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MADDE ANALİZİ"));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);

    // Both sheets belong to this window. Only Gridistatistik has a view; VSFlex is only handed to
    // GrupSeç.
    Gridistatistik = new Sheet(this);
    Gridistatistik->setObjectName(QStringLiteral("Gridistatistik"));
    VSFlex = new Sheet(this);
    VSFlex->setObjectName(QStringLiteral("VSFlex"));

    GridistatistikView = new SheetView(frame);
    GridistatistikView->setObjectName(QStringLiteral("GridistatistikView"));
    GridistatistikView->setSheet(Gridistatistik);

    // Places a control at its position in twips from the frame's corner.
    auto at = [&](QWidget *w, int x, int y, int width = 0, int height = 0) {
        // The view converts twips, so it must be created before any control is placed. A zero
        // width keeps the control's own size through adjustSize.
        const int px = GridistatistikView->twipsToPixelsX(x);
        const int py = GridistatistikView->twipsToPixelsY(y);
        w->move(px, py);
        if (width > 0)
            w->resize(GridistatistikView->twipsToPixelsX(width),
                      GridistatistikView->twipsToPixelsY(height));
        else
            w->adjustSize();
    };
    Label1 = new QLabel(QStringLiteral("Grup (Kitapçık Türü) :"), frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    CBoxGrup = new QComboBox(frame);
    CBoxGrup->setObjectName(QStringLiteral("CBoxGrup"));
    Check1 = new QCheckBox(QStringLiteral("Renklendir"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    QFont bold = font();
    bold.setBold(true);
    Label2 = new QLabel(QStringLiteral("MADDE GÜÇLÜK DERECESİ:"), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Label3 = new QLabel(QStringLiteral("MADDE AYIRTEDİCİLİK GÜCÜ: "), frame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(bold);
    Text1 = new QPlainTextEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(frame);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Both legend boxes get the same setup: read-only, a scroll bar always shown, and a font one
    // point smaller than the window's.
    for (QPlainTextEdit *t : {Text1, Text2}) {
        t->setReadOnly(true); // typed keys are discarded; the text can still be copied
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont small = t->font();
        small.setPointSizeF(small.pointSizeF() - 1);
        t->setFont(small);
    }
    Command1 = new QPushButton(QStringLiteral("Yazdır - Madde Analizi"), frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("Yazdır - Konu Analizi"), frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("Kapat"), frame);
    Command2->setObjectName(QStringLiteral("Command2"));

    at(Label1, 225, 315);
    at(CBoxGrup, 1875, 278, 1290, 330);
    at(Check1, 13200, 300);
    at(GridistatistikView, 75, 720, 14430, 6795);
    at(Label2, 150, 7575);
    at(Label3, 6000, 7575);
    at(Text1, 75, 7875, 5625, 1515);
    at(Text2, 5925, 7875, 5700, 1515);
    at(Command1, 12150, 7875, 1815, 390);
    at(Command3, 12150, 8325, 1815, 390);
    at(Command2, 12150, 8775, 1815, 390);
    // The group list lines up with its caption, and the buttons take the width their captions
    // need, whatever the font.
    CBoxGrup->move(std::max(CBoxGrup->x(), Label1->geometry().right() + 8), CBoxGrup->y());
    // The frame is 14700 twips wide; the table spans 75 to 14505 twips within it.
    const int frameWidth = GridistatistikView->twipsToPixelsX(14700);
    int buttonWidth = Command1->width();
    // The buttons share one width: the largest of Command1's placed width and the size hints of
    // all three, so no caption is cut off.
    for (QPushButton *b : {Command1, Command2, Command3})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    // Each button is placed 10 px in from the frame's right edge, keeping its own top and height.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setGeometry(frameWidth - buttonWidth - 10, b->y(), buttonWidth, b->height());
    // The discrimination legend may only shrink, so that it ends 10 px before the buttons when
    // they have grown wider.
    Text2->resize(std::min(Text2->width(), Command1->x() - Text2->x() - 10), Text2->height());
    // The frame ends 10 px below the Close button, and the window is 8 px larger than the frame: a
    // 4 px margin on each side.
    const int frameHeight = Command2->geometry().bottom() + 10;
    frame->setGeometry(4, 4, frameWidth, frameHeight);
    setFixedSize(frameWidth + 8, frameHeight + 8);

    // Picking another item changes the text and then reports the pick: the table is computed
    // at the change, and a pick runs it only when it changed nothing (the same item again).
    connect(CBoxGrup, &QComboBox::currentTextChanged, this, [this] {
        m_seçimHesaplandı = true;
        GrupSeçimi();
    });
    connect(CBoxGrup, &QComboBox::activated, this, [this] {
        // std::exchange returns the flag and clears it in one step. Picking B while A is shown
        // changes the text, which sets the flag and computes; the activation that follows finds
        // the flag set and does nothing. Picking A again changes no text, so the activation finds
        // the flag clear and computes.
        if (!std::exchange(m_seçimHesaplandı, false))
            GrupSeçimi();
    });
    // clicked comes only from the user, not from setChecked, so the start-up check below applies
    // its colours by a direct call.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { on ? Renklendir() : RenkYok(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &TestMaddeAnalizFrm::MaddeAnaliziRaporu);
    connect(Command3, &QPushButton::clicked, this, &TestMaddeAnalizFrm::KonuAnaliziRaporu);
    // When the test window is destroyed, this window closes too.
    if (m_test)
        connect(m_test, &QObject::destroyed, this, &QWidget::close);

    // Load.
    Windows::placeTopLeft(this);
    // The test window stays disabled while this one is open; closeEvent and the destructor enable
    // it again.
    if (m_test)
        m_test->setEnabled(false);
    Madde::TabloHazırla(*Gridistatistik);
    Text1->setPlainText(güçlükAçıklaması());
    Text2->setPlainText(ayırtAçıklaması());
    // The list is empty before this call, so "A" becomes the current text, and the change signal
    // fills the table for group A while the checkbox is still unchecked.
    CBoxGrup->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                        QStringLiteral("D")}); // selecting "A" runs the group selection
    // The table was coloured off during the first computation, because the box was unchecked then,
    // so the colours are applied here once the box is checked.
    Check1->setChecked(true);
    Renklendir();
}

// The window also goes away without a close event when its parent object is destroyed, so the test
// window is enabled here as well.
TestMaddeAnalizFrm::~TestMaddeAnalizFrm()
{
    if (m_test)
        m_test->setEnabled(true);
}

void TestMaddeAnalizFrm::GrupSeçimi()
{
    if (!m_test)
        return;
    // Both sheets are looked up by object name among the test window's descendants. If either one
    // is missing, the table keeps whatever it showed before.
    const Sheet *anahtar = m_test->findChild<Sheet *>(QStringLiteral("GridCevapAnahtari"));
    const Sheet *cevaplar = m_test->findChild<Sheet *>(QStringLiteral("GridCevaplar"));
    if (!anahtar || !cevaplar)
        return;
    WaitCursor wait;
    // Counts only the runs that reach the computation, not those that returned early.
    ++m_hesaplamaSayısı;
    SeçiliGrup = CBoxGrup->currentText();
    Madde::GrupSeç(*Gridistatistik, *VSFlex, *anahtar, *cevaplar, SeçiliGrup, GrupSütunu);
    // The group's student count is read from the answer sheet, and the upper-group size is derived
    // from that count.
    GrupÖğrenciSayısı = Madde::GrupÖgrenciSayısıAl(*cevaplar, SeçiliGrup);
    ÜstGrupSayısı = Madde::ÜstGrupSayısı(GrupÖğrenciSayısı);
    // The table has just been rebuilt, so the colouring chosen by the checkbox is applied again.
    if (Check1->isChecked())
        Renklendir();
    else
        RenkYok();
}

void TestMaddeAnalizFrm::Renklendir()
{
    Madde::Renklendir(*Gridistatistik);
}

void TestMaddeAnalizFrm::RenkYok()
{
    Madde::RenkYok(*Gridistatistik);
}

// Closing is always accepted; the test window is enabled before the deletion that WA_DeleteOnClose
// causes.
void TestMaddeAnalizFrm::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (m_test)
        m_test->setEnabled(true);
}

// Gives the report this window's statistics sheet and both legends with their captions, so they
// print as they are shown.
void TestMaddeAnalizFrm::raporaEkle(RaporVerisi &v) const
{
    v.maddeTablosu = Gridistatistik;
    v.lejantBaşlığı1 = Label2->text();
    v.lejantBaşlığı2 = Label3->text();
    // The legends print as the boxes hold them, CR LF line breaks included.
    v.lejant1 = Text1->toPlainText().replace(QStringLiteral("\n"), crlf);
    v.lejant2 = Text2->toPlainText().replace(QStringLiteral("\n"), crlf);
}

// Works only when the opening window is a TestFrm. The report's data is produced by the test
// window's raporVerisi, and the preview is titled with the class and lesson names, then "Madde
// Analizi".
void TestMaddeAnalizFrm::MaddeAnaliziRaporu()
{
    auto *test = qobject_cast<TestFrm *>(m_test.data());
    if (!test)
        return;
    Report &r = rapor(RaporTürü::TestMaddeAnaliz, [test] { return test->raporVerisi(); });
    // QueryClose is cleared, so the report's own close callback plays no part in this preview.
    r.QueryClose = nullptr;
    ReportPreview::open(r, test->SınıfAdı + QStringLiteral("-") + test->DersAdı +
                               QStringLiteral(" Madde Analizi"),
                        this);
}

// The same steps as the item analysis report, with the topic analysis report type and a title
// ending in "Konu Analizi".
void TestMaddeAnalizFrm::KonuAnaliziRaporu()
{
    auto *test = qobject_cast<TestFrm *>(m_test.data());
    if (!test)
        return;
    Report &r = rapor(RaporTürü::TestKonuAnalizi, [test] { return test->raporVerisi(); });
    r.QueryClose = nullptr;
    ReportPreview::open(r, test->SınıfAdı + QStringLiteral("-") + test->DersAdı +
                               QStringLiteral(" Konu Analizi"),
                        this);
}
