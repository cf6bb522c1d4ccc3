/*
 * The test-exam analysis window: it builds its panels and commands, then resets every field and
 * sheet to an empty exam. The question count drives the layout: GridleriHazırla gives the key one
 * row per question and the answer sheet one column per question after its nine fixed columns. The
 * per-question score is the maximum score divided by the count and is recomputed whenever either
 * field changes, rescoring the class when the share moves. Column widths follow the frames through
 * resize events on the window and on the sheet viewports. Closing, and replacing the class from a
 * spreadsheet, first ask about unsaved work: the exam file when one is in use, otherwise results,
 * key and marks separately.
 */
#include "testexam/TestFrm.h"

#include "testexam/TestExam.h"

#include "widgets/CommandPanel.h"
#include "widgets/FlowLayout.h"
#include "widgets/FormHelpers.h"
#include "widgets/KeyFilters.h"
#include "widgets/Reflow.h"
#include "widgets/SheetView.h"
#include "widgets/WrapButton.h"
#include "import/FrmExcel.h"
#include "export/Export.h"
#include "widgets/FileDrops.h"
#include "widgets/Windows.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "testexam/TestScoring.h"
#include "core/WaitCursor.h"
#include "stats/ScoreChart.h"
#include "stats/Statistics.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The distribution table scrolls beyond this many rows.
constexpr int puanlarDarSatır = 7;
} // namespace


// Qt::Window makes this a top-level window even with a parent, and WA_DeleteOnClose deletes it
// once a close is accepted. buildControls must come before Load, because Load writes into the
// widgets it creates.
TestFrm::TestFrm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TestFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("TEST SINAVI ANALİZİ..."));
    setAcceptDrops(true); // files dragged from the desktop open as "Aç ..." would open them
    buildControls();
    FileDrops::passToWindow(this, [this](QDropEvent *e) { dropEvent(e); });
    Load();
}

// Defined in this file, where SayfaÖğrencileri is a complete type, as the std::unique_ptr member's
// deleter needs.
TestFrm::~TestFrm() = default;

void TestFrm::buildControls()
{
    // Below the width of the narrowest arrangement the panels scroll rather than push "Kapat"
    // out of reach.
    QWidget *içerik = scrollingContent(this);

    // Sınav Bilgileri
    FrameSınav = frame(içerik, "FrameSınav", QStringLiteral("Sınav Bilgileri"));
    // The heading fields come back as one group and are copied into the window's named members,
    // which the rest of the window uses.
    m_başlık = sınavBaşlığı(FrameSınav, QStringLiteral("En Fazla Puan :"), true);
    const SınavAlanları &alanlar = m_başlık;
    TxtOkulAdı = alanlar.okul;
    TxtOgretimYili = alanlar.öğretimYılı;
    TxtDönem = alanlar.dönem;
    TxtSinavAdi = alanlar.sınavAdı;
    CBoxSinif = alanlar.sınıf;
    CBoxDers = alanlar.ders;
    TxtÖgretmen = alanlar.öğretmen;
    TxtSoruSayisi = alanlar.soruSayısı;
    TxtEFpuan = alanlar.enFazlaPuan;
    TxtSBpuan = alanlar.soruBaşınaPuan;
    TxtBSiniri = alanlar.başarıSınırı;
    // These defaults are written before the textChanged connections further down, so they trigger
    // neither TxtSoruSayisiChange nor TxtEFpuanChange; Load reads them afterwards.
    TxtSoruSayisi->setText(QStringLiteral("0"));
    TxtEFpuan->setText(QStringLiteral("100"));
    TxtBSiniri->setText(QStringLiteral("50"));
    TxtSBpuan->setEnabled(false); // derived: typed keys are discarded
    installBüyükHarf(TxtÖgretmen);
    BtnGöster = named(new QPushButton(QStringLiteral("Tabloyu Oluştur"), FrameSınav), "BtnGöster");
    plainFont(BtnGöster);

    // CEVAPLAR (Cevap Anahtarı)
    FrameCevapAnahtari =
        frame(içerik, "FrameCevapAnahtari", QStringLiteral("CEVAPLAR (Cevap Anahtarı)"));
    // The sheets are owned by the window; each is shown through a SheetView created inside its
    // frame.
    GridCevapAnahtari = named(new Sheet(this), "GridCevapAnahtari");
    GridCevapAnahtariView = viewFor(GridCevapAnahtari, FrameCevapAnahtari);
    BtnCevapAnahtarıAl = named(new QPushButton(QStringLiteral("Aç ..."), FrameCevapAnahtari),
                               "BtnCevapAnahtarıAl");
    BtnCevapAnahtarıAl->setToolTip(QStringLiteral("Cevap anahtarı aç ..."));
    BrnCevAnahTemizle = named(new QPushButton(QStringLiteral("Temizle"), FrameCevapAnahtari),
                              "BrnCevAnahTemizle");
    auto *keyButtons = new QHBoxLayout;
    for (QPushButton *b : {BtnCevapAnahtarıAl, BrnCevAnahTemizle}) {
        plainFont(b);
        keyButtons->addWidget(b);
    }
    auto *keyLayout = new QVBoxLayout(FrameCevapAnahtari);
    keyLayout->addLayout(keyButtons);
    keyLayout->addWidget(GridCevapAnahtariView);

    // İstatiksel Bilgiler
    FrameIstatistik = frame(içerik, "FrameIstatistik", QStringLiteral("İstatiksel Bilgiler"));
    Gridistatistik = named(new Sheet(this), "Gridistatistik");
    GridistatistikView = viewFor(Gridistatistik, FrameIstatistik);
    GridistatistikView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridistatistikView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridistatistikView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Label12 = named(new QLabel(TestÇarpıklıkEtiketi(), FrameIstatistik), "Label12");
    plainFont(Label12);
    auto resultLabel = [&](const char *name) {
        auto *l = named(new QLabel(FrameIstatistik), name);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        l->setPalette(p);
        l->setWordWrap(true);
        return l;
    };
    Label13 = resultLabel("Label13");
    Label16 = resultLabel("Label16");
    auto *statLayout = new QVBoxLayout(FrameIstatistik);
    statLayout->addWidget(GridistatistikView);
    statLayout->addSpacing(6);
    statLayout->addWidget(Label12);
    statLayout->addWidget(Label13);
    statLayout->addWidget(Label16);
    statLayout->addStretch(1);

    // Frekans Dağılım Grafiği
    FrameGrafik = frame(içerik, "FrameGrafik",
                        QStringLiteral("Frekans Dağılım Grafiği (Öğrenci Sayısı / Puan Grafiği)"));
    ComboGrafik = named(new QComboBox(FrameGrafik), "ComboGrafik");
    plainFont(ComboGrafik);
    auto *styleLabel = new QLabel(QStringLiteral("Grafik Stili:"), FrameGrafik);
    plainFont(styleLabel);
    MSChart1 = named(new ScoreChart(FrameGrafik), "MSChart1");
    plainFont(MSChart1);
    auto *chartLayout = new QVBoxLayout(FrameGrafik);
    auto *styleRow = new QHBoxLayout;
    styleRow->addStretch();
    styleRow->addWidget(styleLabel);
    styleRow->addWidget(ComboGrafik);
    chartLayout->addLayout(styleRow);
    chartLayout->setSpacing(2);
    chartLayout->addWidget(MSChart1, 1);

    // Puanlar
    FramePuanlar = frame(içerik, "FramePuanlar", QStringLiteral("Puanlar"));
    GridPuanlar = named(new Sheet(this), "GridPuanlar");
    GridPuanlarView = viewFor(GridPuanlar, FramePuanlar);
    auto *scoreLayout = new QVBoxLayout(FramePuanlar);
    scoreLayout->addWidget(GridPuanlarView);

    // ÖĞRENCİLERİN CEVAPLARI
    FrameCevaplar = frame(içerik, "FrameCevaplar", QStringLiteral("ÖĞRENCİLERİN CEVAPLARI"));
    GridCevaplar = named(new Sheet(this), "GridCevaplar");
    GridCevaplarView = viewFor(GridCevaplar, FrameCevaplar);
    // Binds the answer sheet to the scoring column indices so student rows can be read and written
    // by column role.
    m_sayfa = std::make_unique<SayfaÖğrencileri>(
        *GridCevaplar, SınavSütunları{Puanlama::sütunNo, Puanlama::sütunSınıf, Puanlama::sütunAd,
                                       Puanlama::sütunGrup, Puanlama::sütunSoru1});
    // The running number, counts, score, number, class, name and group stay in sight
    // while the question columns scroll.
    GridCevaplarView->setFrozenCols(9);
    auto *hint =
        new QLabel(QStringLiteral("(Sıralama için sütun başlıklarına tıklatınız.)"), FrameCevaplar);
    plainFont(hint);
    ComboGrup = named(new QComboBox(FrameCevaplar), "ComboGrup");
    plainFont(ComboGrup);
    ComboGrup->setMinimumContentsLength(12);
    BtnCevKopyala =
        named(new QPushButton(QStringLiteral("Cevapları Kopyala"), FrameCevaplar), "BtnCevKopyala");
    plainFont(BtnCevKopyala);
    BtnCevapKontrol =
        named(new QPushButton(QStringLiteral("Kontrol Et"), FrameCevaplar), "BtnCevapKontrol");
    BtnCevapKontrol->setToolTip(QStringLiteral("Cevapları kontrol et"));
    plainFont(BtnCevapKontrol);
    BtnÖgrenciCevapAl =
        named(new QPushButton(QStringLiteral("Aç..."), FrameCevaplar), "BtnÖgrenciCevapAl");
    BtnÖgrenciCevapAl->setToolTip(QStringLiteral("(*.txt dosyasından öğrenci cevaplarını al...)"));
    BtnKaydet = named(new QPushButton(QStringLiteral("Kaydet"), FrameCevaplar), "BtnKaydet");
    CBotoKayıt = named(new QCheckBox(QStringLiteral("Otomatik Kayıt"), FrameCevaplar), "CBotoKayıt");
    BtnSınavıKaydet = named(new QPushButton(QStringLiteral("Sınavı Kaydet"), FrameCevaplar), "BtnSınavıKaydet");
    BtnSınavıKaydet->setToolTip(QStringLiteral("Sınavın tamamını tek dosyaya (.pusula) kaydeder."));
    BtnSınavıAç = named(new QPushButton(QStringLiteral("Sınavı Aç"), FrameCevaplar), "BtnSınavıAç");
    BtnSınavıAç->setToolTip(QStringLiteral("Kaydedilmiş bir sınavı (.pusula) olduğu gibi açar."));
    BtnExcell = named(new QPushButton(QStringLiteral("EXCEL ..."), FrameCevaplar), "BtnExcell");
    BtnExcell->setToolTip(QStringLiteral("Excell' den öğrenci al..."));
    BtnYeni = named(new QPushButton(QStringLiteral("Yeni"), FrameCevaplar), "BtnYeni");
    BtnSatırEkle = named(new QPushButton(QStringLiteral("Satır Ekle"), FrameCevaplar), "BtnSatırEkle");
    BtnSatırSil = named(new QPushButton(QStringLiteral("Satır Sil"), FrameCevaplar), "BtnSatırSil");
    // Two groups of commands: files above; groups, rows and checking below, after the sorting
    // hint. Each wraps onto a further row where the frame is narrow.
    auto *commands = new FlowLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{BtnÖgrenciCevapAl, BtnKaydet, BtnSınavıKaydet, BtnSınavıAç, BtnExcell, CBotoKayıt, BtnYeni}) {
        plainFont(w);
        commands->addWidget(w);
    }
    auto *grupLabel = new QLabel(QStringLiteral("Grup:"), FrameCevaplar);
    plainFont(grupLabel);
    auto *grup = new QHBoxLayout;
    grup->addWidget(grupLabel);
    grup->addWidget(ComboGrup);
    auto *hintRow = new FlowLayout;
    hintRow->addWidget(hint);
    hintRow->addLayout(grup);
    for (QPushButton *b : {BtnCevKopyala, BtnSatırEkle, BtnSatırSil, BtnCevapKontrol}) {
        plainFont(b);
        hintRow->addWidget(b);
    }
    Bar1 = named(new QProgressBar(FrameCevaplar), "Bar1");
    Bar1->setTextVisible(true);
    Bar1->setAlignment(Qt::AlignCenter);
    plainFont(Bar1);
    Bar1->hide();
    auto *answerLayout = new QVBoxLayout(FrameCevaplar);
    answerLayout->addLayout(commands);
    answerLayout->addLayout(hintRow);
    answerLayout->addWidget(GridCevaplarView, 1);
    answerLayout->addWidget(Bar1);

    // The window's commands: a column down its right side, or rows under the panels.
    m_komutlar = named(new CommandPanel(içerik), "Komutlar");
    Command1 = named(new WrapButton(QStringLiteral("*.txt Dosyası Veri Alma ve Kaydetme Ayarları ..."), m_komutlar),
                     "Command1");
    BtnMaddeAnalizi = named(new WrapButton(QStringLiteral("Madde ve Konu Analizi ..."), m_komutlar),
                            "BtnMaddeAnalizi");
    BtnSoruHaritası = named(new WrapButton(QStringLiteral("Soru Haritası ..."), m_komutlar),
                            "BtnSoruHaritası");
    BtnSoruHaritası->setToolTip(QStringLiteral("Kitapçıkları tek analizde birleştirmek ve "
                                               "kazanımları görmek için her sorunun B, C, D "
                                               "kitapçıklarındaki numarası ve kazanımı."));
    // Index 0 is the test-analysis report and index 1 the scores report; the connections further
    // down rely on this order.
    const QString raporlar[2] = {QStringLiteral("Yazdır - Test Analiz"),
                                 QStringLiteral("Yazdır - Puanlar")};
    for (int i = 0; i < 2; ++i) {
        BtnRaporlar[i] = new WrapButton(raporlar[i], m_komutlar);
        BtnRaporlar[i]->setObjectName(QStringLiteral("BtnRaporlar%1").arg(i));
    }
    BtnÖğrenciBelgeleri = named(new WrapButton(QStringLiteral("Yazdır - Öğrenci Sonuç Belgeleri"), m_komutlar),
                                "BtnÖğrenciBelgeleri");
    // The rank is left off the slips unless the teacher asks for it.
    CBoxSıra = named(new QCheckBox(QStringLiteral("Sırayı göster"), m_komutlar), "CBoxSıra");
    // The class's tables as a spreadsheet; the save dialog's filter chooses the format.
    auto *BtnTabloyaAktar = named(new WrapButton(QStringLiteral("Tabloya Aktar"), m_komutlar), "BtnTabloyaAktar");
    connect(BtnTabloyaAktar, &QPushButton::clicked, this, [this] {
        // One snapshot of exam and results is taken for the export. The file title is class and
        // lesson joined by a dash, for example class "9A" and lesson "Fizik" give "9A-Fizik
        // Sonuçları".
        const Anlık a = anlık();
        TablolarıAktar(SınavTabloları(*a.sınav, *a.sonuç),
                       SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" Sonuçları"));
    });
    // Paper answer forms: printed for the class, read back from a copier's scans or photos.
    BtnCevapKağıtları = named(new WrapButton(QStringLiteral("Cevap Kâğıtları"), m_komutlar), "BtnCevapKağıtları");
    BtnCevapKağıtları->setToolTip(QStringLiteral("Sınıfın cevap kâğıtlarını basılacak PDF olarak hazırlar."));
    connect(BtnCevapKağıtları, &QPushButton::clicked, this, &TestFrm::CevapKağıtları);
    BtnTaramaOku = named(new WrapButton(QStringLiteral("Taranmış Kâğıtları Oku"), m_komutlar), "BtnTaramaOku");
    BtnTaramaOku->setToolTip(QStringLiteral("Doldurulmuş cevap kâğıtlarını taramalardan ve fotoğraflardan okur."));
    connect(BtnTaramaOku, &QPushButton::clicked, this, &TestFrm::TaramaOku);
    BtnKapat = named(new WrapButton(QStringLiteral("Kapat"), m_komutlar), "BtnKapat");
    // Holds the interpretation text for the analysis report; never shown.
    TxtAciklama = named(new QPlainTextEdit(this), "TxtAciklama");
    TxtAciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtAciklama->hide();
    m_komutlar->add(Command1);
    m_komutlar->add(BtnMaddeAnalizi, true);
    m_komutlar->add(BtnSoruHaritası);
    m_komutlar->add(BtnRaporlar[0], true);
    m_komutlar->add(BtnRaporlar[1]);
    m_komutlar->add(BtnÖğrenciBelgeleri);
    m_komutlar->add(CBoxSıra);
    m_komutlar->add(BtnTabloyaAktar, true);
    m_komutlar->add(BtnCevapKağıtları, true);
    m_komutlar->add(BtnTaramaOku);
    m_komutlar->setFoot(BtnKapat);

    // The sheets size their columns to their frames, which follow the arrangement.
    for (SheetView *v : {GridCevapAnahtariView, GridistatistikView, GridPuanlarView})
        v->viewport()->installEventFilter(this);
    // Reflow switches between the wide and the narrow arrangement of the panels, as the window
    // width allows.
    new Reflow(içerik, {[this](QWidget *c) { genişDüzen(c); }, [this](QWidget *c) { darDüzen(c); }});

    // Each edit of the count updates SoruSayısı at once; the filter reports an empty count only on
    // leaving the field or pressing Enter.
    connect(TxtSoruSayisi, &QLineEdit::textChanged, this, &TestFrm::TxtSoruSayisiChange);
    TxtSoruSayisi->installEventFilter(this);
    connect(TxtEFpuan, &QLineEdit::textChanged, this, &TestFrm::TxtEFpuanChange);
    connect(CBoxSinif, &QLineEdit::textChanged, this, &TestFrm::SınıfDersChange);
    connect(CBoxDers, &QLineEdit::textChanged, this, &TestFrm::SınıfDersChange);
    // Selection changes re-check the enabled state of "Tabloyu Oluştur" in addition to the text
    // changes handled by SınıfDersChange.
    connect(CBoxSinif, &QLineEdit::selectionChanged, this, &TestFrm::BtnGösterEnb);
    connect(CBoxDers, &QLineEdit::selectionChanged, this, &TestFrm::BtnGösterEnb);
    connect(BtnGöster, &QPushButton::clicked, this, &TestFrm::BtnGösterClick);
    // Both signals are connected because activated also fires when the same style is chosen again,
    // which currentIndexChanged does not.
    connect(ComboGrafik, &QComboBox::currentIndexChanged, this, &TestFrm::ComboGrafikChange);
    connect(ComboGrafik, &QComboBox::activated, this, &TestFrm::ComboGrafikChange);
    connect(ComboGrup, &QComboBox::activated, this, &TestFrm::GrupSeç);
    connect(BtnCevKopyala, &QPushButton::clicked, this, &TestFrm::CevapKopyala);
    connect(BtnCevapKontrol, &QPushButton::clicked, this, &TestFrm::CevapKontrol);
    connect(BtnÖgrenciCevapAl, &QPushButton::clicked, this, &TestFrm::CevaplarıAl);
    connect(BtnKaydet, &QPushButton::clicked, this, &TestFrm::Kaydet);
    connect(BtnSınavıKaydet, &QPushButton::clicked, this, &TestFrm::SınavıKaydet);
    connect(BtnSınavıAç, &QPushButton::clicked, this, &TestFrm::SınavıAç);
    // A student who did not sit the exam is marked from the row's context menu, which offers
    // the row commands too.
    GridCevaplarView->setRowMenu([this](QMenu &menü, int row) {
        // The menu is told whether the row is a numbered student row and whether it is marked
        // absent; the callback toggles the mark for that row.
        satırMenüsü(menü, StudentRows::NumaralıSatır(*GridCevaplar, row, Puanlama::sütunNo),
                    StudentRows::Girmedi(*GridCevaplar, row, Puanlama::sütunNo),
                    [this, row] { GirmediDeğiştir(row); },
                    {BtnCevKopyala, BtnSatırEkle, BtnSatırSil});
    });
    // The file is asked for as the box is ticked, not at the next cell move, where the keys
    // typed next would go into the save dialog.
    connect(CBotoKayıt, &QCheckBox::clicked, this, &TestFrm::OtoKayıtİşaretlendi);
    connect(BtnCevapAnahtarıAl, &QPushButton::clicked, this, &TestFrm::CevapAnahtarıAl);
    connect(BrnCevAnahTemizle, &QPushButton::clicked, this, &TestFrm::CevapAnahtarıTemizle);
    connect(BtnSatırEkle, &QPushButton::clicked, this, &TestFrm::SatırEkle);
    connect(BtnSatırSil, &QPushButton::clicked, this, &TestFrm::SatırSil);
    connect(BtnYeni, &QPushButton::clicked, this, &TestFrm::Yeni);
    connect(BtnExcell, &QPushButton::clicked, this, [this] {
        // The students replace the class: the next save asks for a new name.
        auto *w = new FrmExcelTest(
            this, GridCevaplar,
            [this] {
                CvpYolu.clear();
                m_sınavYolu.clear(); // another class: its exam file is no longer what is saved
                satırDüğmeleri(true);
            },
            [this](bool *sordu) { return KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), false, sordu); });
        w->show();
    });
    connect(Command1, &QPushButton::clicked, this, &TestFrm::AyarlarıAç);
    connect(BtnMaddeAnalizi, &QPushButton::clicked, this, [this] { MaddeAnaliziAç(true); });
    connect(BtnSoruHaritası, &QPushButton::clicked, this, &TestFrm::SoruHaritasıAç);
    connect(BtnRaporlar[0], &QPushButton::clicked, this, &TestFrm::TestAnalizRaporu);
    connect(BtnRaporlar[1], &QPushButton::clicked, this, &TestFrm::PuanlarRaporu);
    connect(BtnÖğrenciBelgeleri, &QPushButton::clicked, this, &TestFrm::ÖğrenciBelgeleriRaporu);
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);
    // Cell moves, quiet flushes, header clicks and key presses on the answer sheet drive
    // rescoring, pending refreshes, sorting and Enter handling respectively.
    connect(GridCevaplar, &Sheet::currentCellChanging, this, &TestFrm::HücreDeğişimi);
    connect(GridCevaplar, &Sheet::quietFlushed, this, &TestFrm::bekleyenYenileme);
    connect(GridCevaplar, &Sheet::clicked, this, &TestFrm::BaşlıkSırala);
    connect(GridCevaplar, &Sheet::keyPressed, this, &TestFrm::CevaplarEnter);
    connect(GridCevapAnahtari, &Sheet::keyPressed, this, &TestFrm::AnahtarEnter);
    // A double-click opens the cell editor, as typing would.
    connect(GridCevaplar, &Sheet::doubleClicked, GridCevaplar, &Sheet::startEdit);
    connect(GridCevapAnahtari, &Sheet::doubleClicked, GridCevapAnahtari, &Sheet::startEdit);
}

void TestFrm::Load()
{
    // The wait cursor stays until Load returns, because it is restored when the object is
    // destroyed.
    WaitCursor wait;
    Windows::enterExamWindow(this);
    fitToScreen(this);
    // The window is fitted to the screen first, so it has a sensible normal size when it is later
    // un-maximized.
    setWindowState(Qt::WindowMaximized);

    // Class, lesson and file paths start empty, so the first save asks for a file name; the row
    // buttons stay disabled until there is a class.
    SınıfAdı.clear();
    DersAdı.clear();
    CvpYolu.clear();
    CvpAnahYolu.clear();
    satırDüğmeleri(false);

    ComboGrafik->clear();
    ComboGrafik->addItems(ScoreChart::styleNames());
    ComboGrafik->setCurrentIndex(0);

    TxtOkulAdı->clear();
    TxtOgretimYili->clear();
    TxtDönem->clear();
    TxtSinavAdi->clear();
    ComboGrup->clear();
    // The first entry is a blank, so no group is chosen until the teacher picks one of the four.
    ComboGrup->addItems({QStringLiteral(" "), QStringLiteral("Tümü A Grubu"),
                         QStringLiteral("Tümü B Grubu"), QStringLiteral("Tümü C Grubu"),
                         QStringLiteral("Tümü D Grubu")});
    ComboGrup->setCurrentIndex(0);
    // buildControls set the field to "0", so a fresh window starts with no questions.
    SoruSayısı = soruSayısıAlanı();

    İstatistikTablosuHazırla(*Gridistatistik);
    GridistatistikView->fitHeightToRows();

    PuanTablosuHazırla(*GridPuanlar);
    // The distribution starts with no data, sized to the scores sheet's current width.
    DağılımıGöster(*GridPuanlar, {}, puanlarGenişliği(), puanlarDarSatır);

    // Answer key.
    GridCevapAnahtari->setRows(1);
    GridCevapAnahtari->setCols(5);
    GridCevapAnahtari->setFixedRows(1);
    GridCevapAnahtari->setFixedCols(1);
    const QString keyHeaders[5] = {QStringLiteral("Soru No"), QStringLiteral("A Grubu"),
                                   QStringLiteral("B Grubu"), QStringLiteral("C Grubu"),
                                   QStringLiteral("D Grubu")};
    for (int c = 0; c < 5; ++c) {
        GridCevapAnahtari->setText(0, c, keyHeaders[c]);
        GridCevapAnahtari->setAlignment(0, c, Sheet::Align::Center);
        GridCevapAnahtari->setColAlignment(c, Sheet::Align::Center);
    }
    GridCevapAnahtari->setRowHeight(0, 480);
    GridCevapAnahtari->setEditable(true);

    // Students' answers.
    GridCevaplar->setRows(1);
    GridCevaplar->setCols(9);
    GridCevaplar->setFixedRows(1);
    GridCevaplar->setFixedCols(5);
    struct Column {
        const char16_t *header;
        Sheet::Align align;
        int width;
    };
    const Column columns[9] = {
        {u"SIRA", Sheet::Align::Center, 500},   {u"D", Sheet::Align::Center, 350},
        {u"Y", Sheet::Align::Center, 350},      {u"B", Sheet::Align::Center, 350},
        {u"PUAN", Sheet::Align::Center, 500},   {u"NO", Sheet::Align::Right, 500},
        {u"SINIF", Sheet::Align::Right, 500},   {u"ADI SOYADI", Sheet::Align::Left, 1200},
        {u"GRUP", Sheet::Align::Left, 600},
    };
    for (int c = 0; c < 9; ++c) {
        GridCevaplar->setText(0, c, QString::fromUtf16(columns[c].header));
        GridCevaplar->setColAlignment(c, columns[c].align);
        GridCevaplar->setColWidth(c, columns[c].width);
    }
    // The name column is sized from the view, overriding the 1200 width from the table above.
    GridCevaplar->setColWidth(Puanlama::sütunAd, adSütunuGenişliği(GridCevaplarView));
    GridCevaplar->setRowHeight(0, 480);
    // Column 8 is GRUP, and its cells are chosen from the four booklets.
    GridCevaplar->setComboList(8, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("D")});
    GridCevaplar->setEditable(true);

    // With the count still 0 the per-question score is cleared instead of being divided by zero.
    // With a count of 20 and a maximum of 100 it would show 5.
    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    if (SoruSayısı > 0) {
        SoruBaşınaPuan = EnFazlaPuan / SoruSayısı;
        TxtSBpuan->setText(NumberText::grouped2(SoruBaşınaPuan));
    } else {
        TxtSBpuan->clear();
    }

    GridleriHazırla();
    FrameAyarla();
    BtnGösterEnb();
    TxtAyarYükle();
    // The reset just made is the clean state, so an untouched new window has no unsaved work to
    // ask about on close.
    m_sonuçİzi.markClean();
    m_anahtarİzi.markClean();
}

void TestFrm::GridleriHazırla()
{
    // A count above the limit is refused with a message, leaving both sheets as they were.
    if (SoruSayısı > EnFazlaSoru) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Soru sayısı en fazla %1 olabilir.").arg(EnFazlaSoru),
                          Buttons::Ok);
        return;
    }
    // For 20 questions the key gets 21 rows (header plus one per question). The answer sheet gets
    // 29 columns, with question q in column 8+q, so question 1 lands in column 9, right after
    // GRUP.
    const int n = std::max(0, SoruSayısı);
    GridCevapAnahtari->setRows(n + 1);
    for (int q = 1; q <= n; ++q)
        GridCevapAnahtari->setText(q, 0, QString::number(q));
    // With questions present, the cursor starts on question 1 of booklet A.
    if (n != 0)
        GridCevapAnahtari->setCurrent(1, 1);

    GridCevaplar->setCols(n + 9);
    for (int q = 1; q <= n; ++q) {
        GridCevaplar->setText(0, 8 + q, QString::number(q));
        GridCevaplar->setColAlignment(8 + q, Sheet::Align::Center);
        GridCevaplar->setColWidth(8 + q, 350);
    }
    // The cursor goes to column 5 (NO) of the first student, but only when a student row exists.
    if (GridCevaplar->rows() > 1)
        GridCevaplar->setCurrent(1, 5);
    fitColumnsToWidth();
}

void TestFrm::FrameAyarla()
{
    // The grid layout gives the key and answer frames the height below the upper frames, so
    // both lower frames reach the bottom of the screen whatever its size.
    if (layout())
        layout()->activate();
    fitColumnsToWidth();
}

void TestFrm::fitColumnsToWidth()
{
    // Key columns: a fifth each of the sheet width less 300 twips; statistics: 3w, w, 3w, w.
    const int keyWidth = GridCevapAnahtariView->viewportWidthTwips();
    // For a key viewport of 3300, each column gets (3300-300)/5 = 600. A narrow 1000 would give
    // 140, which is raised to the 300 floor.
    const int keyCol = std::max(300, (keyWidth - 300) / 5);
    for (int c = 0; c < 5; ++c)
        GridCevapAnahtari->setColWidth(c, keyCol);

    İstatistikSütunları(*Gridistatistik, GridistatistikView->viewportWidthTwips());
    // The distribution is redrawn with the chart's current data, so its width follows the scores
    // frame.
    DağılımıGöster(*GridPuanlar, MSChart1->data(), puanlarGenişliği(), puanlarDarSatır);
}

int TestFrm::puanlarGenişliği() const
{
    // The frame border on both sides is converted from pixels to twips at 1440 per inch. For
    // example, a 1-pixel frame at 96 dpi adds 2*1440/96 = 30.
    return GridPuanlarView->viewportWidthTwips() +
           int(2 * GridPuanlarView->frameWidth() * 1440.0 / GridPuanlarView->logicalDpiX());
}

void TestFrm::resizeEvent(QResizeEvent *e)
{
    // The base handler runs first, so the layout has the new size when the columns are refitted.
    QWidget::resizeEvent(e);
    fitColumnsToWidth();
}

void TestFrm::BtnGösterEnb()
{
    // Building the table needs both a class and a lesson; either one empty disables the button.
    BtnGöster->setEnabled(!CBoxSinif->text().isEmpty() && !CBoxDers->text().isEmpty());
}

void TestFrm::SınıfDersChange()
{
    // The names are kept apart from the fields for later use, for example in the export title.
    SınıfAdı = CBoxSinif->text();
    DersAdı = CBoxDers->text();
    BtnGösterEnb();
}

void TestFrm::BtnGösterClick()
{
    // A missing or zero count is reported and focus is returned to the field, instead of building
    // empty sheets.
    if (SoruSayısı <= 0) {
        SoruSayısıUyarısı();
        return;
    }
    GridleriHazırla();
}

int TestFrm::soruSayısıAlanı() const
{
    // Whatever soruSayısıDeğeri makes of the text, a negative result is clamped to 0, so
    // SoruSayısı is never negative.
    return std::max(0, soruSayısıDeğeri(TxtSoruSayisi->text()));
}

void TestFrm::TxtSoruSayisiChange()
{
    // An empty or zero count is told when the field is left or used, not at every keystroke
    // of a number being replaced.
    SoruSayısı = soruSayısıAlanı();
    // A count of 0 stops here, which also keeps SoruBaşınaPuanıHesapla from dividing by zero.
    if (SoruSayısı <= 0)
        return;
    SoruBaşınaPuanıHesapla();
}

void TestFrm::SoruSayısıUyarısı()
{
    // Returns silently for a positive count, so the event filter and BtnGösterClick can call it
    // unconditionally.
    if (SoruSayısı > 0)
        return;
    prompts().message(Icon::Error, QStringLiteral("SORU SAYISINI GİRİNİZ."),
                      QStringLiteral("Lütfen soru sayısını giriniz. "), Buttons::Ok);
    TxtSoruSayisi->setFocus();
}

void TestFrm::SoruBaşınaPuanıHesapla()
{
    // Precondition: SoruSayısı is positive; both callers check it. The maximum is re-read because
    // this can run from a change to the count alone.
    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    const double önceki = SoruBaşınaPuan;
    // For example, a maximum of 100 with 25 questions gives 4; changing the count to 20 gives 5,
    // and the class is rescored.
    SoruBaşınaPuan = EnFazlaPuan / SoruSayısı;
    TxtSBpuan->setText(NumberText::grouped2(SoruBaşınaPuan));
    // Every score is the right answers' share of the maximum: a new share rescores the class.
    if (SoruBaşınaPuan != önceki)
        TümünüPuanla();
}

void TestFrm::TxtEFpuanChange()
{
    // The maximum is kept even while the count is 0, so a count entered later uses it.
    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    // The score per question follows the maximum, or the scores would no longer add up to it.
    if (SoruSayısı > 0)
        SoruBaşınaPuanıHesapla();
}

bool TestFrm::eventFilter(QObject *o, QEvent *e)
{
    // The sheets sit in a scroll area, so they take their new size after the window's own
    // resize; their columns follow them.
    if (e->type() == QEvent::Resize && o != TxtSoruSayisi)
        fitColumnsToWidth();
    // Leaving the question count by the keyboard or the mouse, or confirming it with Enter,
    // tells an empty count. Focus taken by the message box itself is no leaving.
    if (o == TxtSoruSayisi) {
        bool söyle = false;
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason neden = static_cast<QFocusEvent *>(e)->reason();
            // Only Tab, Backtab and mouse moves count as leaving the field. Focus lost to the
            // message box, or because the window is deactivated, has another reason and does not
            // warn again.
            söyle = neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason ||
                    neden == Qt::MouseFocusReason;
        } else if (e->type() == QEvent::KeyPress) {
            const int tuş = static_cast<QKeyEvent *>(e)->key();
            söyle = tuş == Qt::Key_Return || tuş == Qt::Key_Enter;
        }
        if (söyle)
            SoruSayısıUyarısı();
    }
    // Events are never consumed, so the field still receives the Enter key and the focus change it
    // reports.
    return QWidget::eventFilter(o, e);
}

bool TestFrm::event(QEvent *e)
{
    // The layout saved in the settings window is in force as soon as the teacher comes back.
    if (e->type() == QEvent::WindowActivate)
        TxtAyarYükle();
    return QWidget::event(e);
}

bool TestFrm::KaydedilmemişİşiSor(const QString &soru, bool anahtarDahil, bool *sordu)
{
    // With an exam file in use that was saved last, a single dirty flag covers everything, and
    // saving writes that file again.
    if (!m_sınavYolu.isEmpty() && m_sınavSonKayıt) {
        // An exam kept in its own file is saved there, marks and all.
        return KaydedilmemişİşSorusu(m_sınavİzi.isDirty(), soru,
                                     [this] { return SınavıYaz(m_sınavYolu); }, sordu);
    }
    // An empty class or a key of blanks is no work to lose, whatever it was before.
    const Sınav &s = sınav();
    // Results count as work only when they changed and at least one numbered student row remains.
    const bool sonuçlar = m_sonuçİzi.isDirty() && !SonuçSatırları(s, Düzen).isEmpty();
    // The four key lines are joined and trimmed; a key of blanks only becomes empty and is not
    // worth asking about.
    const bool anahtar = anahtarDahil && m_anahtarİzi.isDirty() &&
                         AnahtarSatırları(s).join(QString()).trimmed().size() > 0;
    // The "Girmedi" marks, the question map and the outcome threshold are kept by the exam
    // file alone.
    const bool işaretler =
        (std::any_of(s.öğrenciler.begin(), s.öğrenciler.end(),
                     [](const Öğrenci &ö) { return ÖğrenciSatırı(ö) && ö.girmedi; }) ||
         s.harita.var() || s.kazanımEşiği != Sınav().kazanımEşiği) &&
        m_sınavİzi.isDirty();
    // The result is false when the teacher cancels or a save fails. The saves short-circuit in
    // order (results, key, exam), so a failed results save skips the other two.
    return KaydedilmemişİşSorusu(
        sonuçlar || anahtar || işaretler, soru,
        [&] {
            return (!sonuçlar || SonuçKaydet()) && (!anahtar || CevapKaydet()) &&
                   (!işaretler || SınavıKaydet());
        },
        sordu);
}

void TestFrm::closeEvent(QCloseEvent *e)
{
    // The key is included here, unlike before a spreadsheet import; a cancelled or failed save
    // keeps the window open.
    if (!KaydedilmemişİşiSor(KapanışSorusu(), true)) {
        e->ignore();
        return;
    }
    e->accept();
    // Runs only for an accepted close, after which WA_DeleteOnClose deletes the window.
    Windows::leaveExamWindow();
}
