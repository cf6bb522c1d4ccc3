/*
 * Shows the item analysis of the open test exam on two tabbed pages: the item table, placed in
 * twips, and a reliability page built with Qt layouts. Choosing a group in CBoxGrup runs
 * GrupSeçimi. It takes the test window's scored answers for one booklet group, or for the whole
 * class, and builds one shared GrupAnalizi. That analysis then feeds the item table through
 * Renklendir or RenkYok, and the reliability page through GüvenirlikGöster and ÇeldiriciGöster.
 * The test window stays disabled while this window exists, and this window closes if the test
 * window is destroyed. Each report button sends the chosen group to the test window's report data
 * and opens a preview.
 */
#include "testexam/TestMaddeAnalizFrm.h"

#include "widgets/SheetView.h"
#include "widgets/Windows.h"
#include "core/NumberText.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "widgets/ReportPreview.h"
#include "item/ItemAnalysis.h"
#include "reports/Reports.h"
#include "model/QuestionMap.h"
#include "testexam/TestFrm.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace {
const QString crlf = QStringLiteral("\r\n");

} // namespace

// The constructor has to call güvenirlikSayfası (through addTab) before the connects that use
// BtnÇeldiriciRaporu and GridGüvenirlik, because those pointers are only set there.
TestMaddeAnalizFrm::TestMaddeAnalizFrm(QWidget *test)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_test(test)
{
    // Top-level: a child of the disabled test window would be disabled with it.
    setObjectName(QStringLiteral("TestMaddeAnalizFrm"));
    // Closing deletes the window, so the destructor runs after every close and re-enables the test
    // window a second time, which does no harm.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MADDE ANALİZİ"));
    // Without a main menu window the program icon is used instead.
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);

    // The sheet is parented to the window and the view to the frame; tablo() hands out this sheet,
    // and the view only displays it.
    Gridistatistik = new Sheet(this);
    Gridistatistik->setObjectName(QStringLiteral("Gridistatistik"));

    GridistatistikView = new SheetView(frame);
    GridistatistikView->setObjectName(QStringLiteral("GridistatistikView"));
    GridistatistikView->setSheet(Gridistatistik);

    // Places a control at its position in twips from the frame's corner.
    auto at = [&](QWidget *w, int x, int y, int width = 0, int height = 0) {
        // Every position goes through this view's twips conversion, which is why the view is
        // created before any control is placed.
        const int px = GridistatistikView->twipsToPixelsX(x);
        const int py = GridistatistikView->twipsToPixelsY(y);
        w->move(px, py);
        // A zero width means the control keeps its own content size; for example, at(Label1, 225,
        // 315) moves the label and then calls adjustSize.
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
    // A group too small to read says so beside its name.
    LabelGrupUyarısı = new QLabel(frame);
    LabelGrupUyarısı->setObjectName(QStringLiteral("LabelGrupUyarısı"));
    {
        QFont f = LabelGrupUyarısı->font();
        f.setBold(true);
        LabelGrupUyarısı->setFont(f);
        QPalette p = LabelGrupUyarısı->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        LabelGrupUyarısı->setPalette(p);
    }
    QFont bold = font();
    bold.setBold(true);
    Label2 = new QLabel(Madde::GüçlükLejantBaşlığı(), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(bold);
    Label3 = new QLabel(Madde::AyırtLejantBaşlığı(), frame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(bold);
    Text1 = new QPlainTextEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(frame);
    Text2->setObjectName(QStringLiteral("Text2"));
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
    Command4 = new QPushButton(QStringLiteral("Yazdır - Madde ve Çeldirici Analizi"), frame);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5 = new QPushButton(QStringLiteral("Yazdır - Kazanım Analizi"), frame);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command2 = new QPushButton(QStringLiteral("Kapat"), frame);
    Command2->setObjectName(QStringLiteral("Command2"));

    // Under the whole class: which questions' options could not be counted together.
    LabelAyrı = new QLabel(frame);
    LabelAyrı->setObjectName(QStringLiteral("LabelAyrı"));
    {
        QPalette p = LabelAyrı->palette();
        p.setColor(QPalette::WindowText, QColor(150, 70, 0));
        LabelAyrı->setPalette(p);
    }
    // All coordinates are in twips from the frame's corner, so the design keeps its proportions
    // whatever pixel scale the view converts to.
    at(Label1, 225, 315);
    at(CBoxGrup, 1875, 278, 1290, 330);
    at(Check1, 13200, 300);
    at(LabelGrupUyarısı, 3400, 315, 9600, 280);
    at(GridistatistikView, 75, 720, 14430, 6795);
    at(Label2, 150, 7575);
    at(Label3, 6000, 7575);
    at(Text1, 75, 7875, 5625, 1515);
    at(Text2, 5925, 7875, 5700, 1515);
    at(Command1, 12150, 7875, 1815, 390);
    at(Command3, 12150, 8325, 1815, 390);
    at(Command4, 12150, 8775, 1815, 390);
    at(Command5, 12150, 9225, 1815, 390);
    at(Command2, 12150, 9675, 1815, 390);
    // The group list lines up with its caption, and the buttons take the width their captions
    // need, whatever the font.
    CBoxGrup->move(std::max(CBoxGrup->x(), Label1->geometry().right() + 8), CBoxGrup->y());
    // Wide enough for the whole class's name.
    CBoxGrup->setMinimumContentsLength(int(TümKitapçıklarAdı().size()));
    // The combo takes the larger of its 1290-twip width and its size hint, which the minimum
    // contents length has just made wide enough for the whole-class name.
    CBoxGrup->resize(std::max(CBoxGrup->width(), CBoxGrup->sizeHint().width()), CBoxGrup->height());
    // This must run after CBoxGrup has its final geometry, because both notes are placed from its
    // right edge up to Check1.
    UyarılarıYerleştir();
    // The buttons are right-aligned to a 14700-twip frame. Their width is the widest caption's
    // size hint, or Command1's 1815-twip width if that is larger, and x = frameWidth − width − 10.
    const int frameWidth = GridistatistikView->twipsToPixelsX(14700);
    int buttonWidth = Command1->width();
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        b->setGeometry(frameWidth - buttonWidth - 10, b->y(), buttonWidth, b->height());
    // Widened buttons move left, so Text2 is cut back to end 10 px before them; it never grows.
    Text2->resize(std::min(Text2->width(), Command1->x() - Text2->x() - 10), Text2->height());
    // The frame is exactly tall enough for the last button, Kapat, plus a 10 px margin.
    const int frameHeight = Command2->geometry().bottom() + 10;
    frame->setMinimumSize(frameWidth, frameHeight);

    // Two pages of the same size: the item table, and reliability with the distractors.
    Sekmeler = new QTabWidget(this);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    Sekmeler->addTab(frame, QStringLiteral("Madde Analizi"));
    Sekmeler->addTab(güvenirlikSayfası(), QStringLiteral("Güvenirlik ve Çeldiriciler"));
    Sekmeler->move(4, 4);
    // The first page is placed in twips and has no layout to ask: the tabs take its size plus
    // their own bar and frame, or what the second page needs if that is more.
    const int çerçeve = 2 * (Sekmeler->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
    const QSize sayfaİçin(frameWidth + çerçeve,
                          frameHeight + Sekmeler->tabBar()->sizeHint().height() + çerçeve);
    // expandedTo compares each dimension separately, so the width can come from the first page and
    // the height from the second.
    Sekmeler->setFixedSize(sayfaİçin.expandedTo(Sekmeler->sizeHint()));
    // A 4 px margin is added on every side, matching the tabs' move to (4, 4).
    setFixedSize(Sekmeler->width() + 8, Sekmeler->height() + 8);

    // Picking another item changes the text and then reports the pick: the table is computed
    // at the change, and a pick runs it only when it changed nothing (the same item again).
    connect(CBoxGrup, &QComboBox::currentTextChanged, this, [this] {
        m_seçimHesaplandı = true;
        GrupSeçimi();
    });
    connect(CBoxGrup, &QComboBox::activated, this, [this] {
        // std::exchange returns the flag and clears it. After a text change the flag is true, so
        // this pick only resets it; picking the unchanged item finds it false and recomputes.
        if (!std::exchange(m_seçimHesaplandı, false))
            GrupSeçimi();
    });
    // clicked fires only for user clicks, so the later setChecked(true) does not reach this lambda
    // and is followed by an explicit Renklendir.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { on ? Renklendir() : RenkYok(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &TestMaddeAnalizFrm::MaddeAnaliziRaporu);
    connect(Command3, &QPushButton::clicked, this, &TestMaddeAnalizFrm::KonuAnaliziRaporu);
    connect(Command4, &QPushButton::clicked, this, &TestMaddeAnalizFrm::ÇeldiriciRaporu);
    connect(Command5, &QPushButton::clicked, this, &TestMaddeAnalizFrm::KazanımRaporu);
    // The second page's button opens the same report as Command4.
    connect(BtnÇeldiriciRaporu, &QPushButton::clicked, this, &TestMaddeAnalizFrm::ÇeldiriciRaporu);
    connect(GridGüvenirlik, &Sheet::currentCellChanged, this, &TestMaddeAnalizFrm::ÇeldiriciGöster);
    // If the test window goes away first, this window closes as well, so it never outlives the
    // data it analyses.
    if (m_test)
        connect(m_test, &QObject::destroyed, this, &QWidget::close);

    // Load.
    Windows::placeTopLeft(this);
    if (m_test)
        m_test->setEnabled(false);
    // The item table's headings are prepared before the combo is filled, because filling it
    // already computes the first analysis.
    Madde::TabloHazırla(*Gridistatistik);
    Text1->setPlainText(Madde::GüçlükLejantı());
    Text2->setPlainText(Madde::AyırtLejantı());
    // With a question map in force the whole class comes first, so the window opens on it.
    auto *testFrm = qobject_cast<TestFrm *>(m_test.data());
    // If the window is not a TestFrm, a default Sınav is used; GrupSeçimi then returns early, and
    // the table keeps only its headings.
    const Sınav sınav = testFrm ? testFrm->sınav() : Sınav();
    QStringList gruplar{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                        QStringLiteral("D")};
    // The whole-class entry exists only when TümKitapçıklarVar allows it; otherwise the list holds
    // only A to D.
    if (TümKitapçıklarVar(sınav))
        gruplar.prepend(TümKitapçıklarAdı());
    CBoxGrup->addItems(gruplar); // selecting the first runs the group selection
    // The outcomes report needs outcomes from the exam; without them the button is disabled and
    // its tooltip says where they come from.
    Command5->setEnabled(!SınavKazanımları(sınav).isEmpty());
    if (!Command5->isEnabled())
        Command5->setToolTip(QStringLiteral("Kazanımlar soru haritasından gelir (\"Soru Haritası "
                                            "...\")."));
    Check1->setChecked(true);
    Renklendir();
}

// This covers deletion without a close event; re-enabling an already enabled window changes
// nothing.
TestMaddeAnalizFrm::~TestMaddeAnalizFrm()
{
    if (m_test)
        m_test->setEnabled(true);
}

// Without a TestFrm this returns before anything changes: the counter, SeçiliGrup and m_analiz all
// keep their values.
void TestMaddeAnalizFrm::GrupSeçimi()
{
    if (!m_test)
        return;
    auto *test = qobject_cast<TestFrm *>(m_test.data());
    if (!test)
        return;
    WaitCursor wait;
    // Counted before the analysis, once for each call that gets past the guards.
    ++m_hesaplamaSayısı;
    SeçiliGrup = CBoxGrup->currentText();
    // When Kitapçık yields no booklet, GrupSütunu keeps its previous value, which starts at 1.
    if (const std::optional<int> k = Kitapçık(SeçiliGrup))
        GrupSütunu = *k + 1;
    // The test window's rows are already scored; only the chosen group is analysed.
    const bool tümü = SeçiliGrup == TümKitapçıklarAdı();
    // A single group is read by its zero-based index, so GrupSütunu 2 reads booklet index 1.
    const Madde::GrupCevapları g =
        tümü ? Madde::TümKitapçıklarCevaplarıAl(test->sınav(), test->sonuçlar())
             : Madde::GrupCevaplarıAl(test->sınav(), test->sonuçlar(), GrupSütunu - 1);
    // A new object replaces the old one. Callers that took analiz() earlier still hold the
    // previous result through their shared pointer.
    m_analiz = std::make_shared<const GrupAnalizi>(Madde::CevaplardanAnaliz(g));
    // Collects the numbers of questions whose options were merged across booklets, e.g. "3, 7",
    // for the note under the group list.
    QStringList ayrı;
    for (const Madde::MaddeSatırı &m : m_analiz->tablo.maddeler)
        if (m.seçeneklerAyrı)
            ayrı << QString::number(m.soru);
    LabelAyrı->setText(ayrı.isEmpty() ? QString()
                                      : QStringLiteral("Anahtarı kitapçıklarda farklı sorular (%1): "
                                                       "yalnız doğru/yanlış birleştirildi.")
                                            .arg(ayrı.join(QStringLiteral(", "))));
    LabelAyrı->setToolTip(LabelAyrı->text());
    // The reliability page is refilled from the same analysis before the item table, so both pages
    // show the same group.
    GüvenirlikGöster();
    GrupÖğrenciSayısı = m_analiz->tablo.n;
    LabelGrupUyarısı->setText(Madde::KüçükGrupUyarısı(GrupÖğrenciSayısı));
    LabelGrupUyarısı->setToolTip(LabelGrupUyarısı->text());
    // The group note may have gained or lost text, which decides whether the two notes split the
    // row.
    UyarılarıYerleştir();
    ÜstGrupSayısı = Madde::ÜstGrupSayısı(GrupÖğrenciSayısı);
    // The colouring follows the checkbox, so switching groups keeps the chosen display.
    if (Check1->isChecked())
        Renklendir();
    else
        RenkYok();
}

void TestMaddeAnalizFrm::Renklendir()
{
    // Does nothing before the first analysis exists.
    if (m_analiz)
        Madde::TabloyuGöster(*Gridistatistik, m_analiz->tablo, true);
}

void TestMaddeAnalizFrm::RenkYok()
{
    if (m_analiz)
        Madde::TabloyuGöster(*Gridistatistik, m_analiz->tablo, false);
}

// The test window is re-enabled as soon as the close is accepted, before the deferred delete runs.
void TestMaddeAnalizFrm::closeEvent(QCloseEvent *e)
{
    e->accept();
    if (m_test)
        m_test->setEnabled(true);
}

// The title is "SınıfAdı-DersAdı" followed by ad, e.g. "…-… Madde Analizi"; each ad starts with a
// space. The report is built for SeçiliGrup, and nothing opens without a TestFrm.
void TestMaddeAnalizFrm::raporAç(RaporTürü tür, const QString &ad)
{
    auto *test = qobject_cast<TestFrm *>(m_test.data());
    if (!test)
        return;
    ReportPreview::open(RaporÜret(tür, test->raporVerisi(SeçiliGrup)),
                        test->SınıfAdı + QStringLiteral("-") + test->DersAdı + ad, this);
}

void TestMaddeAnalizFrm::MaddeAnaliziRaporu()
{
    raporAç(RaporTürü::TestMaddeAnaliz, QStringLiteral(" Madde Analizi"));
}

void TestMaddeAnalizFrm::KonuAnaliziRaporu()
{
    raporAç(RaporTürü::TestKonuAnalizi, QStringLiteral(" Konu Analizi"));
}

// Built once by the constructor. Unlike the first page it uses layouts, and its two sheets are
// owned by the window while their views sit on the page.
QWidget *TestMaddeAnalizFrm::güvenirlikSayfası()
{
    auto *sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("GüvenirlikSayfası"));
    auto label = [&](const char *name, bool bold = false) {
        auto *l = new QLabel(sayfa);
        l->setObjectName(QString::fromUtf8(name));
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    LabelTest = label("LabelTest");
    LabelKR20 = label("LabelKR20", true);
    LabelSEM = label("LabelSEM");
    LabelNedenler = label("LabelNedenler");
    LabelNedenler->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Leaves room for three lines of flags, so the page does not jump as questions change.
    LabelNedenler->setMinimumHeight(LabelNedenler->fontMetrics().lineSpacing() * 3);
    LabelÇeldiriciGrafiği = label("LabelÇeldiriciGrafiği");
    // ÇeldiriciGöster draws the plot at this label's size, so the image is always 380×190.
    LabelÇeldiriciGrafiği->setFixedSize(380, 190);
    LabelÇeldiriciGrafiği->setAlignment(Qt::AlignCenter);

    auto sheet = [&](const char *name, SheetView *&view) {
        auto *s = new Sheet(this);
        s->setObjectName(QString::fromUtf8(name));
        view = new SheetView(sayfa);
        view->setObjectName(QString::fromUtf8(name) + QStringLiteral("View"));
        view->setSheet(s);
        return s;
    };
    GridGüvenirlik = sheet("GridGüvenirlik", GridGüvenirlikView);
    GridÇeldiriciler = sheet("GridÇeldiriciler", GridÇeldiricilerView);
    const QStringList maddeBaşlıkları{QStringLiteral("SORU"), QStringLiteral("ANAHTAR"),
                                      QStringLiteral("p"), QStringLiteral("r"),
                                      QStringLiteral("KR-20\r\n(ÇIKARILIRSA)"),
                                      QStringLiteral("UYARILAR")};
    // Column widths in twips; the warnings column takes most of the page's width.
    const int maddeGenişlikleri[6] = {600, 900, 700, 700, 1300, 9000};
    const QStringList seçenekBaşlıkları{QStringLiteral("SEÇENEK"), QStringLiteral("ÖS"),
                                        QStringLiteral("%"), QStringLiteral("ÜST %27"),
                                        QStringLiteral("ALT %27"), QStringLiteral("r")};
    const int seçenekGenişlikleri[6] = {1250, 600, 600, 900, 900, 650};
    // Sets up a sheet as a single bold, centred header row with no fixed column; data rows are
    // added below it later.
    auto başlık = [](Sheet *s, const QStringList &başlıklar, const int *genişlikler) {
        s->setCols(int(başlıklar.size()));
        s->setRows(1);
        s->setFixedRows(1);
        s->setFixedCols(0);
        for (int c = 0; c < başlıklar.size(); ++c) {
            s->setText(0, c, başlıklar[c]);
            s->setBold(0, c, true);
            s->setColWidth(c, genişlikler[c]);
            s->setColAlignment(c, Sheet::Align::Center);
        }
        s->setRowHeight(0, 480);
    };
    başlık(GridGüvenirlik, maddeBaşlıkları, maddeGenişlikleri);
    // Warnings are free text, so they are left-aligned after every column was centred.
    GridGüvenirlik->setColAlignment(5, Sheet::Align::Left);
    başlık(GridÇeldiriciler, seçenekBaşlıkları, seçenekGenişlikleri);
    GridÇeldiriciler->setColAlignment(0, Sheet::Align::Left);
    // Room for every option without a scroll bar.
    GridÇeldiriciler->setRows(Madde::seçenekSayısı + 1);
    GridÇeldiricilerView->fitHeightToRows();
    GridÇeldiriciler->setRows(1);

    BtnÇeldiriciRaporu = new QPushButton(QStringLiteral("Yazdır - Madde ve Çeldirici Analizi"), sayfa);
    BtnÇeldiriciRaporu->setObjectName(QStringLiteral("BtnÇeldiriciRaporu"));
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), sayfa);
    kapat->setObjectName(QStringLiteral("BtnKapat2"));
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);

    // Every question across the page; below it the selected question: its reasons, then its
    // options beside its distractor plot.
    auto *seçenekBaşlığı = new QLabel(QStringLiteral("Seçilen soru:"), sayfa);
    QFont kalın = seçenekBaşlığı->font();
    kalın.setBold(true);
    seçenekBaşlığı->setFont(kalın);
    // 4900 twips is the sum of the six option column widths (1250+600+600+900+900+650), plus both
    // frames and 2 px.
    GridÇeldiricilerView->setFixedWidth(GridÇeldiricilerView->twipsToPixelsX(4900) +
                                        2 * GridÇeldiricilerView->frameWidth() + 2);
    // Leaves room for the 480-twip header and nine 255-twip rows.
    GridGüvenirlikView->setMinimumHeight(GridGüvenirlikView->twipsToPixelsY(480 + 9 * 255));
    auto *alt = new QHBoxLayout;
    alt->addWidget(GridÇeldiricilerView, 0, Qt::AlignTop);
    alt->addWidget(LabelÇeldiriciGrafiği);
    alt->addStretch(1);
    auto *düğmeler = new QHBoxLayout;
    düğmeler->addStretch(1);
    düğmeler->addWidget(BtnÇeldiriciRaporu);
    düğmeler->addWidget(kapat);
    auto *düzen = new QVBoxLayout(sayfa);
    düzen->addWidget(LabelTest);
    düzen->addWidget(LabelKR20);
    düzen->addWidget(LabelSEM);
    düzen->addWidget(GridGüvenirlikView, 1);
    düzen->addWidget(seçenekBaşlığı);
    düzen->addWidget(LabelNedenler);
    düzen->addLayout(alt);
    düzen->addLayout(düğmeler);
    return sayfa;
}

// The two notes beside the group list share its row: each takes the whole of it alone, half
// of it when both speak.
void TestMaddeAnalizFrm::UyarılarıYerleştir()
{
    // The notes start 16 px right of the combo and stop 16 px before Check1. With both notes
    // present, a 600 px span gives two notes of 296 px, the second at x+304.
    const int x = CBoxGrup->geometry().right() + 16;
    const int genişlik = Check1->x() - CBoxGrup->geometry().right() - 32;
    const bool ikisi = !LabelGrupUyarısı->text().isEmpty() && !LabelAyrı->text().isEmpty();
    const int yarım = ikisi ? (genişlik - 8) / 2 : genişlik;
    LabelGrupUyarısı->setGeometry(x, CBoxGrup->y(), yarım, CBoxGrup->height());
    LabelAyrı->setGeometry(ikisi ? x + yarım + 8 : x, CBoxGrup->y(), yarım, CBoxGrup->height());
}

// Fills the summary labels and one sheet row per question from the current analysis; nothing
// happens before one exists.
void TestMaddeAnalizFrm::GüvenirlikGöster()
{
    if (!m_analiz)
        return;
    const Madde::KaliteSonucu &k = m_analiz->kalite;
    const Madde::TestGüvenirliği &t = k.test;
    LabelTest->setText(QStringLiteral("%1:  öğrenci sayısı %2,  anahtarı olan soru %3,  "
                                      "ortalama doğru sayısı %4,  standart sapma %5")
                           .arg(k.grup == TümKitapçıklarAdı() ? k.grup
                                                              : QStringLiteral("Grup ") + k.grup)
                           .arg(t.n)
                           .arg(t.k)
                           .arg(Madde::Değer(t.ortalama), Madde::Değer(t.sapma)));
    LabelKR20->setText(QStringLiteral("Güvenirlik (KR-20): %1    KR-21: %2    %3")
                           .arg(Madde::Değer(t.kr20), Madde::Değer(t.kr21), t.yorum));
    LabelSEM->setText(QStringLiteral("Ölçmenin standart hatası: %1").arg(Madde::SEMMetni(t)));

    Sheet &s = *GridGüvenirlik;
    QuietSheet quiet(s);
    // Setting the rows to the header and then to one row per question rebuilds the table from the
    // current analysis only.
    s.setRows(1);
    s.setRows(int(k.maddeler.size()) + 1);
    for (size_t i = 0; i < k.maddeler.size(); ++i) {
        const Madde::MaddeKalitesi &m = k.maddeler[i];
        // Row r holds question i = r − 1, because row 0 is the header.
        const int r = int(i) + 1;
        s.setText(r, 0, QString::number(m.soru));
        s.setText(r, 1, m.anahtarlı ? m.anahtar : QStringLiteral("—"));
        s.setText(r, 2, Madde::Değer(m.p));
        s.setText(r, 3, Madde::Değer(m.r));
        s.setText(r, 4, Madde::Değer(m.kr20Çıkarılırsa));
        s.setText(r, 5, Madde::UyarıMetni(m));
        const QColor renk = Madde::BayrakRengi(m);
        for (int c = 0; c < s.cols(); ++c)
            s.setBackground(r, c, renk);
    }
    // The first flagged question is the one a teacher wants to see first.
    int seçili = 1;
    // Row 1 stays selected when no question has a flag.
    for (size_t i = 0; i < k.maddeler.size(); ++i)
        if (!k.maddeler[i].bayraklar.isEmpty()) {
            seçili = int(i) + 1;
            break;
        }
    // Only sheets with at least one question row get a selection. ÇeldiriciGöster is also called
    // directly, so the lower part is refreshed even if the selection does not move.
    if (s.rows() > 1)
        s.setCurrent(seçili, 0);
    ÇeldiriciGöster();
}

// Shows the flags and options of the question selected on GridGüvenirlik; it runs again each time
// that sheet's current cell changes.
void TestMaddeAnalizFrm::ÇeldiriciGöster()
{
    Sheet &s = *GridÇeldiriciler;
    s.setRows(1);
    const int satır = GridGüvenirlik->row();
    // The header row, an empty table or no analysis clears the reasons and the plot, leaving only
    // the options header.
    if (!m_analiz || satır < 1 || satır > int(m_analiz->kalite.maddeler.size())) {
        LabelNedenler->clear();
        LabelÇeldiriciGrafiği->clear();
        return;
    }
    const Madde::KaliteSonucu &k = m_analiz->kalite;
    // Table row r maps to maddeler[r − 1], the same mapping GüvenirlikGöster used to fill it.
    const Madde::MaddeKalitesi &m = k.maddeler[size_t(satır - 1)];
    QStringList satırlar{QStringLiteral("Soru %1, anahtar %2").arg(m.soru).arg(m.anahtarlı ? m.anahtar : QStringLiteral("yok"))};
    // The note is shown only for a question that has a key.
    if (!m.not_.isEmpty() && m.anahtarlı)
        satırlar << QStringLiteral("• ") + m.not_;
    for (int i = 0; i < m.bayraklar.size(); ++i)
        satırlar << QStringLiteral("• %1: %2").arg(Madde::BayrakAdı(m.bayraklar[i]), m.nedenler.value(i));
    if (m.seçeneklerAyrı)
        satırlar << QStringLiteral("• Anahtarı kitapçıklarda farklı: yalnız doğru, yanlış ve boş "
                                   "birleştirildi; seçenekleri her kitapçığın kendi analizindedir.");
    LabelNedenler->setText(satırlar.join(QLatin1Char('\n')));
    for (int o = 0; o < Madde::seçenekSayısı; ++o) {
        // Options that no question of the exam uses get no row.
        if (!k.kullanılanSeçenek[size_t(o)])
            continue;
        // For a question whose key differs between booklets, only the key's row and the blank row
        // are shown.
        if (m.seçeneklerAyrı && Madde::SeçenekAdı(o) != m.anahtar && o != Madde::boşSeçenek)
            continue;
        const int r = s.rows();
        s.setRows(r + 1);
        const bool anahtar = Madde::SeçenekAdı(o) == m.anahtar;
        s.setText(r, 0, anahtar ? Madde::SeçenekAdı(o) + QStringLiteral(" (anahtar)") : Madde::SeçenekAdı(o));
        s.setText(r, 1, QString::number(m.adet[size_t(o)]));
        // The percentage is taken over all students; for example, 12 of 30 gives 40. With no
        // students it shows a dash instead of dividing by zero.
        s.setText(r, 2, k.test.n ? NumberText::whole(100.0 * m.adet[size_t(o)] / k.test.n) : QStringLiteral("—"));
        s.setText(r, 3, Madde::SeçenekAdetMetni(m.üstAdet[size_t(o)]));
        s.setText(r, 4, Madde::SeçenekAdetMetni(m.altAdet[size_t(o)]));
        s.setText(r, 5, Madde::Değer(m.seçenekR[size_t(o)]));
        for (int c = 0; c < s.cols(); ++c)
            s.setBold(r, c, anahtar);
    }
    // The plot is drawn at the label's fixed size and uses the same set of used options as the
    // table above it.
    const QSize boyut = LabelÇeldiriciGrafiği->size();
    LabelÇeldiriciGrafiği->setPixmap(
        QPixmap::fromImage(Madde::ÇeldiriciGrafiği(m, k.kullanılanSeçenek, boyut)));
}

void TestMaddeAnalizFrm::KazanımRaporu()
{
    raporAç(RaporTürü::TestKazanımAnalizi, QStringLiteral(" Kazanım Analizi"));
}

// Reached from both Command4 and the second page's button.
void TestMaddeAnalizFrm::ÇeldiriciRaporu()
{
    raporAç(RaporTürü::TestÇeldiriciAnalizi, QStringLiteral(" Madde ve Çeldirici Analizi"));
}
