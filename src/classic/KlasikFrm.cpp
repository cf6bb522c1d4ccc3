/*
 * The classic exam window. It builds the exam-info, statistics, point-values, chart, student-score
 * and command frames, wires their controls, and keeps the point-values and student sheets shaped
 * by the question count. The count field sets SoruSayısı as it is typed, Load and Tablo Oluştur
 * rebuild both sheets through GridleriHazırla, and resizes refit the columns. Trackers on the
 * lines the point-values and class files would get, plus the exam-file tracker, tell
 * KaydedilmemişİşiSor what is unsaved. Most reports and the export first pass AşanPuanlarıSor,
 * which lets the teacher stop when scores exceed a question's value.
 */
#include "classic/KlasikFrm.h"

#include "widgets/CommandPanel.h"
#include "widgets/FlowLayout.h"
#include "widgets/FormHelpers.h"
#include "widgets/Reflow.h"
#include "widgets/ReportPreview.h"
#include "import/FrmExcel.h"
#include "export/Export.h"
#include "reports/Reports.h"
#include "widgets/SheetView.h"
#include "widgets/WrapButton.h"
#include "widgets/FileDrops.h"
#include "widgets/Windows.h"
#include "classic/ClassicExam.h"
#include "classic/ClassicFiles.h"
#include "classic/PointValues.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "core/WaitCursor.h"
#include "model/Scoring.h"
#include "stats/ScoreChart.h"
#include "stats/Statistics.h"
#include "export/Export.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The trackers receive functions rather than lines. The class lines come from sınav() and
// sonuçlar(), and the point-value lines from puanDeğeriSatırları, each time a tracker asks. Load's
// markClean later makes the freshly built sheets the clean state.
KlasikFrm::KlasikFrm(QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_sınıfİzi([this] { return Klasik::SınıfSatırları(sınav(), sonuçlar()); }),
      m_puanDeğeriİzi([this] { return puanDeğeriSatırları(); })
{
    setObjectName(QStringLiteral("KlasikFrm"));
    // The window is deleted once a close is accepted, so closeEvent is the last chance to keep
    // unsaved work.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("KLASİK SINAV ANALİZİ"));
    setAcceptDrops(true); // files dragged from the desktop open as "Aç ..." would open them
    buildControls();
    FileDrops::passToWindow(this, [this](QDropEvent *e) { dropEvent(e); });
    Load();
}

KlasikFrm::~KlasikFrm()
{
    // Destroying the window takes the focus from the count field, which would check it on
    // a window already half gone.
    disconnect(TxtSoruSayisi, nullptr, this, nullptr);
    // The viewport filters call fitColumnsToWidth, which reads the sheets. Removing them keeps a
    // late resize from reaching a window that is being torn down.
    for (SheetView *v : {GridistatistikView, GridKazanımlarView, GridCevaplarView})
        v->viewport()->removeEventFilter(this);
}

void KlasikFrm::buildControls()
{
    // Below the width of the narrowest arrangement the panels scroll rather than leave
    // "Kapat" off the screen.
    QWidget *içerik = scrollingContent(this);

    // Sınav Bilgileri
    FrameSınav = frame(içerik, "FrameSınav", QStringLiteral("Sınav Bilgileri"));
    m_başlık = sınavBaşlığı(FrameSınav, QStringLiteral("Max Puan :"), false);
    // The header builder's fields are copied into the window's own pointers, which the rest of the
    // code uses.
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
    TxtBSiniri = alanlar.başarıSınırı;
    // These are the starting values. Load reads the count and full marks from these fields, so the
    // first sheets are built for 10 questions.
    TxtSoruSayisi->setText(QStringLiteral("10"));
    TxtEFpuan->setText(QStringLiteral("100"));
    TxtBSiniri->setText(QStringLiteral("50"));
    BtnTabloOlustur =
        named(new QPushButton(QStringLiteral("Tablo Oluştur"), FrameSınav), "BtnTabloOlustur");
    BtnTabloOlustur->setToolTip(QStringLiteral("Soru sayısına göre tablo oluştur."));
    plainFont(BtnTabloOlustur);

    // İstatiksel Bilgiler
    FrameIstatistik = frame(içerik, "FrameIstatistik", QStringLiteral("İstatiksel Bilgiler"));
    Gridistatistik = named(new Sheet(this), "Gridistatistik");
    GridistatistikView = viewFor(Gridistatistik, FrameIstatistik);
    GridistatistikView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridistatistikView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridistatistikView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont tahoma(QStringLiteral("DejaVu Sans"));
    tahoma.setPointSizeF(8.25);
    tahoma.setBold(true);
    // Each caption is drawn bold in its own colour through the palette's WindowText, so a caption
    // and its value label (such as Label7 and Label13) match.
    auto coloured = [&](const char *name, const QString &text, const QColor &colour) {
        auto *l = named(new QLabel(text, FrameIstatistik), name);
        l->setFont(tahoma);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        return l;
    };
    const QColor blue(0, 0, 192), red(192, 0, 0);
    Label7 = coloured("Label7", Klasik::ÇarpıklıkEtiketi(), blue);
    Label13 = coloured("Label13", QString(), blue);
    Label8 = coloured("Label8", Klasik::ZorlukEtiketi(), red);
    Label16 = coloured("Label16", QString(), red);
    const QColor green(0, 112, 0);
    LabelAlfaBaşlığı = coloured("LabelAlfaBaşlığı", AlfaEtiketi(), green);
    LabelAlfa = coloured("LabelAlfa", QString(), green);
    // Alpha shares the skewness's line: the column keeps its height on a 700-line screen.
    auto *skew = new QGridLayout;
    skew->addWidget(Label7, 0, 0);
    skew->addWidget(Label13, 0, 1);
    skew->addWidget(LabelAlfaBaşlığı, 0, 2);
    skew->addWidget(LabelAlfa, 0, 3);
    skew->addWidget(Label8, 1, 0);
    // The difficulty text spans the three columns after its caption, running under alpha's caption
    // and value.
    skew->addWidget(Label16, 1, 1, 1, 3);
    skew->setColumnStretch(1, 1);
    auto *statLayout = new QVBoxLayout(FrameIstatistik);
    statLayout->addWidget(GridistatistikView);
    statLayout->addLayout(skew);
    statLayout->addStretch(1);

    // Soruların Puan Değerleri - Konular ve Kazanımlar
    FrameKazanımlar = frame(içerik, "FrameKazanımlar",
                            QStringLiteral("Soruların Puan Değerleri - Konular ve Kazanımlar "));
    GridKazanımlar = named(new Sheet(this), "GridKazanımlar");
    GridKazanımlarView = viewFor(GridKazanımlar, FrameKazanımlar);
    GridKazanımlar->setEditable(true);
    auto button = [](QWidget *parent, const char *name, const QString &text, const QString &tip) {
        auto *b = named(new QPushButton(text, parent), name);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        plainFont(b);
        return b;
    };
    BtnAçPuanDegerleri = button(FrameKazanımlar, "BtnAçPuanDegerleri", QStringLiteral("Aç ..."),
                                QStringLiteral("Kayıtlı puan değeri ve kazanım aç ..."));
    BtnKaydetPuanDegerleri = button(FrameKazanımlar, "BtnKaydetPuanDegerleri",
                                    QStringLiteral("Kaydet"),
                                    QStringLiteral("Puan değerlerini ve kazanımları kaydet"));
    BtnTemizle = button(FrameKazanımlar, "BtnTemizle", QStringLiteral("Temizle"),
                        QStringLiteral("Puan değerleri ve kazanımları temizle"));
    BtnEsitPuanDegeri = button(FrameKazanımlar, "BtnEsitPuanDegeri", QStringLiteral("Eşit Puanlama"),
                               QStringLiteral("Tüm soruların puanlamasını eşitle ..."));
    auto *totalLabel = new QLabel(QStringLiteral("Top Puan:"), FrameKazanımlar);
    plainFont(totalLabel);
    TxtToplamPuan = named(new QLineEdit(FrameKazanımlar), "TxtToplamPuan");
    TxtToplamPuan->setReadOnly(true);
    TxtToplamPuan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtToplamPuan->setMaximumWidth(70);
    plainFont(TxtToplamPuan);
    // The buttons, the total and the threshold share one FlowLayout, so they wrap onto further
    // lines in a narrow frame.
    auto *pvButtons = new FlowLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{BtnAçPuanDegerleri, BtnKaydetPuanDegerleri,
                                                      BtnTemizle, BtnEsitPuanDegeri})
        pvButtons->addWidget(w);
    auto *total = new QHBoxLayout;
    total->addWidget(totalLabel);
    total->addWidget(TxtToplamPuan);
    pvButtons->addLayout(total);
    // The share of an outcome's points a student must get to reach it.
    auto *eşikEtiketi = new QLabel(QStringLiteral("Kazanım eşiği (%):"), FrameKazanımlar);
    plainFont(eşikEtiketi);
    TxtKazanımEşiği = named(new QLineEdit(QStringLiteral("70"), FrameKazanımlar), "TxtKazanımEşiği");
    TxtKazanımEşiği->setMaximumWidth(50);
    TxtKazanımEşiği->setToolTip(QStringLiteral("Bir öğrenci, bir kazanımın sorularının puanının en az "
                                               "bu kadarını aldığında kazanıma ulaşmış sayılır."));
    plainFont(TxtKazanımEşiği);
    auto *eşik = new QHBoxLayout;
    eşik->addWidget(eşikEtiketi);
    eşik->addWidget(TxtKazanımEşiği);
    pvButtons->addLayout(eşik);
    auto *pvLayout = new QVBoxLayout(FrameKazanımlar);
    pvLayout->addLayout(pvButtons);
    pvLayout->addWidget(GridKazanımlarView, 1);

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
    chartLayout->addWidget(MSChart1, 1);

    // The distribution table lives on, unseen, because the chart and reports are fed from it.
    GridPuanlar = named(new Sheet(this), "GridPuanlar");

    // Öğrenci Puanları
    FrameCevaplar = frame(içerik, "FrameCevaplar", QStringLiteral("Öğrenci Puanları"));
    GridCevaplar = named(new Sheet(this), "GridCevaplar");
    GridCevaplarView = viewFor(GridCevaplar, FrameCevaplar);
    // SayfaÖğrencileri is told where number, class, name, group and the first question sit in
    // GridCevaplar.
    m_sayfa = std::make_unique<SayfaÖğrencileri>(
        *GridCevaplar, SınavSütunları{Klasik::SütunNo, Klasik::SütunSınıf, Klasik::SütunAd,
                                       Klasik::SütunGrup, Klasik::SütunİlkSoru});
    GridCevaplarView->setFrozenCols(6); // number, name and group stay in sight
    BtnÖgrCevapAç = button(FrameCevaplar, "BtnÖgrCevapAç", QStringLiteral("Aç ..."),
                           QStringLiteral("Kayıtlı sınıf puanları aç ..."));
    BtnKaydet = button(FrameCevaplar, "BtnKaydet", QStringLiteral("Kaydet"),
                       QStringLiteral("Sınıf puanlarını kaydet"));
    BtnExcell = button(FrameCevaplar, "BtnExcell", QStringLiteral("EXCEL ..."),
                       QStringLiteral("Excell' den öğrenci al..."));
    BtnYeni = button(FrameCevaplar, "BtnYeni", QStringLiteral("Yeni"),
                     QStringLiteral("Listeyi yeni sınıf için temizle"));
    CBotoKayıt = named(new QCheckBox(QStringLiteral("Otomatik Kayıt"), FrameCevaplar), "CBotoKayıt");
    plainFont(CBotoKayıt);
    BtnSınavıKaydet = button(FrameCevaplar, "BtnSınavıKaydet", QStringLiteral("Sınavı Kaydet"),
                             QStringLiteral("Sınavın tamamını tek dosyaya (.pusula) kaydeder."));
    BtnSınavıAç = button(FrameCevaplar, "BtnSınavıAç", QStringLiteral("Sınavı Aç"),
                         QStringLiteral("Kaydedilmiş bir sınavı (.pusula) olduğu gibi açar."));
    BtnPuanKopyala = button(FrameCevaplar, "BtnPuanKopyala", QStringLiteral("Puanları Kopyala"),
                            QStringLiteral("Puan değerlerini öğrenciye kopyala"));
    BtnPuanlarıSil = button(FrameCevaplar, "BtnPuanlarıSil", QStringLiteral("Puanları Sil"),
                            QStringLiteral("Öğrencinin puan değerlerini sil"));
    BtnSatırEkle = button(FrameCevaplar, "BtnSatırEkle", QStringLiteral("Satır Ekle"), QString());
    BtnSatırSil = button(FrameCevaplar, "BtnSatırSil", QStringLiteral("Satır Sil"), QString());
    // Files above; the row commands below, after the sorting hint. Each wraps onto a further
    // row where the frame is narrow.
    auto *row1 = new FlowLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{BtnÖgrCevapAç, BtnKaydet, CBotoKayıt, BtnExcell, BtnYeni})
        row1->addWidget(w);
    auto *row2 = new FlowLayout;
    auto *hint = new QLabel(QStringLiteral("(Sıralama için sütun başlıklarına tıklatınız.)"),
                            FrameCevaplar);
    plainFont(hint);
    row2->addWidget(hint);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnPuanKopyala, BtnPuanlarıSil, BtnSatırEkle, BtnSatırSil})
        row2->addWidget(w);
    auto *answerLayout = new QVBoxLayout(FrameCevaplar);
    answerLayout->addLayout(row1);
    answerLayout->addLayout(row2);
    answerLayout->addWidget(GridCevaplarView, 1);

    // Reports, the exam file, the export and closing: rows of buttons under the students, or
    // under everything on a narrow screen.
    m_komutlar = named(new CommandPanel(içerik), "Komutlar");
    BtnKazanımAnalizi = named(new WrapButton(QStringLiteral("Yazdır - (Kazanım Analizi)"), m_komutlar),
                              "BtnKazanımAnalizi");
    connect(BtnKazanımAnalizi, &QPushButton::clicked, this, &KlasikFrm::KazanımAnaliziRaporu);
    const QString reportNames[3] = {QStringLiteral("Yazdır - (Sınav Analizi)"),
                                    QStringLiteral("Yazdır - (Konu Analizi)"),
                                    QStringLiteral("Yazdır - (Puanlar)")};
    // Index i is the one RaporGöster looks up, so the order of reportNames must match its türler
    // and adlar.
    for (int i = 0; i < 3; ++i) {
        BtnRaporlar[i] = new WrapButton(reportNames[i], m_komutlar);
        BtnRaporlar[i]->setObjectName(QStringLiteral("BtnRaporlar%1").arg(i));
        connect(BtnRaporlar[i], &QPushButton::clicked, this, [this, i] { RaporGöster(i); });
    }
    BtnÖğrenciBelgeleri = named(new WrapButton(QStringLiteral("Yazdır - (Öğrenci Sonuç Belgeleri)"), m_komutlar),
                                "BtnÖğrenciBelgeleri");
    connect(BtnÖğrenciBelgeleri, &QPushButton::clicked, this, &KlasikFrm::ÖğrenciBelgeleriRaporu);
    // The rank is left off the slips unless the teacher asks for it.
    CBoxSıra = named(new QCheckBox(QStringLiteral("Sırayı göster"), m_komutlar), "CBoxSıra");
    // The class's tables as a spreadsheet; the save dialog's filter chooses the format.
    auto *BtnTabloyaAktar = named(new WrapButton(QStringLiteral("Tabloya Aktar"), m_komutlar), "BtnTabloyaAktar");
    connect(BtnTabloyaAktar, &QPushButton::clicked, this, [this] {
        if (!AşanPuanlarıSor(QStringLiteral("aktarma")))
            return;
        const Anlık a = anlık();
        TablolarıAktar(SınavTabloları(*a.sınav, *a.sonuç),
                       CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                           QStringLiteral(" Sonuçları"));
    });
    BtnKapat = named(new WrapButton(QStringLiteral("Kapat"), m_komutlar), "BtnKapat");
    // The panel's order differs from the creation order: Kazanım Analizi sits between Konu Analizi
    // and Puanlar, and Kapat alone goes to the panel's foot.
    for (QWidget *w : std::initializer_list<QWidget *>{BtnRaporlar[0], BtnRaporlar[1], BtnKazanımAnalizi,
                                                      BtnRaporlar[2], BtnÖğrenciBelgeleri, CBoxSıra, BtnSınavıKaydet,
                                                      BtnSınavıAç, BtnTabloyaAktar, BtnKapat}) {
        plainFont(w);
        if (w == BtnKapat)
            m_komutlar->setFoot(w);
        else
            m_komutlar->add(w);
    }

    TxtAciklama = named(new QPlainTextEdit(this), "TxtAciklama");
    TxtAciklama->hide();

    // Reflow receives both the wide and the narrow arrangement of the frames.
    new Reflow(içerik, {[this](QWidget *c) { genişDüzen(c); }, [this](QWidget *c) { darDüzen(c); }});

    // Resizes of the sheets' viewports reach eventFilter, which refits their columns.
    for (SheetView *v : {GridistatistikView, GridKazanımlarView, GridCevaplarView})
        v->viewport()->installEventFilter(this);
    // Each keystroke updates the count and the buttons; the warnings wait for editingFinished.
    connect(TxtSoruSayisi, &QLineEdit::textChanged, this, &KlasikFrm::TxtSoruSayisiChange);
    connect(TxtSoruSayisi, &QLineEdit::editingFinished, this, &KlasikFrm::SoruSayısıKontrol);
    // EnFazlaPuan follows the full-marks field at every keystroke.
    connect(TxtEFpuan, &QLineEdit::textChanged, this,
            [this] { EnFazlaPuan = NumberText::value(TxtEFpuan->text()); });
    // Tablo Oluştur depends on the class and lesson fields, which are rechecked on every text or
    // selection change.
    for (QLineEdit *e : {CBoxSinif, CBoxDers}) {
        connect(e, &QLineEdit::textChanged, this, &KlasikFrm::BtnGösterEnb);
        connect(e, &QLineEdit::selectionChanged, this, &KlasikFrm::BtnGösterEnb);
    }
    connect(BtnTabloOlustur, &QPushButton::clicked, this, &KlasikFrm::TabloOluştur);
    connect(BtnEsitPuanDegeri, &QPushButton::clicked, this, &KlasikFrm::EşitPuanlama);
    connect(BtnTemizle, &QPushButton::clicked, this, &KlasikFrm::PuanDeğerleriniTemizle);
    connect(BtnAçPuanDegerleri, &QPushButton::clicked, this, &KlasikFrm::PuanDeğerleriniAç);
    connect(BtnKaydetPuanDegerleri, &QPushButton::clicked, this, &KlasikFrm::PuanDeğerleriniKaydet);
    connect(BtnÖgrCevapAç, &QPushButton::clicked, this, &KlasikFrm::SınıfıAç);
    connect(BtnKaydet, &QPushButton::clicked, this, &KlasikFrm::SınıfıKaydet);
    connect(BtnSınavıKaydet, &QPushButton::clicked, this, &KlasikFrm::SınavıKaydet);
    connect(BtnSınavıAç, &QPushButton::clicked, this, &KlasikFrm::SınavıAç);
    // A student who did not sit the exam is marked from the row's context menu, which offers
    // the row commands too.
    GridCevaplarView->setRowMenu([this](QMenu &menü, int row) {
        // The menu's entries depend on whether the row has a number and is marked Girmedi. The
        // toggle goes to GirmediDeğiştir for this row.
        satırMenüsü(menü, StudentRows::NumaralıSatır(*GridCevaplar, row, Klasik::SütunNo),
                    StudentRows::Girmedi(*GridCevaplar, row, Klasik::SütunNo),
                    [this, row] { GirmediDeğiştir(row); },
                    {BtnPuanKopyala, BtnPuanlarıSil, BtnSatırEkle, BtnSatırSil});
    });
    // The file is asked for as the box is ticked, not at the next cell move, where the keys
    // typed next would go into the save dialog.
    connect(CBotoKayıt, &QCheckBox::clicked, this, &KlasikFrm::OtoKayıtİşaretlendi);
    connect(BtnYeni, &QPushButton::clicked, this, &KlasikFrm::Yeni);
    connect(BtnPuanKopyala, &QPushButton::clicked, this, &KlasikFrm::PuanlarıKopyala);
    connect(BtnPuanlarıSil, &QPushButton::clicked, this, &KlasikFrm::PuanlarıSil);
    connect(BtnSatırEkle, &QPushButton::clicked, this, &KlasikFrm::SatırEkle);
    connect(BtnSatırSil, &QPushButton::clicked, this, &KlasikFrm::SatırSil);
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnExcell, &QPushButton::clicked, this, [this] {
        // The import gets the student sheet, a callback to run afterwards, and a check that asks
        // about unsaved class work but not about point values (false). Through `sordu`, the check
        // reports whether it asked.
        auto *w = new FrmExcelKlasik(this, GridCevaplar, [this] { AktarımSonrası(); }, [this](bool *sordu) {
            return KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), false, sordu);
        });
        w->show();
    });
    connect(ComboGrafik, &QComboBox::currentTextChanged, MSChart1, &ScoreChart::setStyleByName);
    // activated fires even when the same style is picked again, which currentTextChanged does not,
    // so the chart is restyled either way.
    connect(ComboGrafik, &QComboBox::activated, this,
            [this] { MSChart1->setStyleByName(ComboGrafik->currentText()); });
    // Leaving a cell of the point values (its edit already committed) updates the total.
    connect(GridKazanımlar, &Sheet::currentCellChanging, this, [this] {
        PuanDegeriTopla();
        AşımlarıİşaretLe();
    });
    connect(GridKazanımlar, &Sheet::doubleClicked, GridKazanımlar, &Sheet::startEdit);
    connect(GridKazanımlar, &Sheet::keyPressed, this, &KlasikFrm::KazanımlarEnter);
    connect(GridCevaplar, &Sheet::currentCellChanging, this, &KlasikFrm::HücreDeğişimi);
    connect(GridCevaplar, &Sheet::keyPressed, this, &KlasikFrm::CevaplarEnter);
    connect(GridCevaplar, &Sheet::doubleClicked, GridCevaplar, &Sheet::startEdit);
    // More points than a question is worth are refused as they are typed: the cell keeps what
    // it held, and why is told once the editor has closed.
    GridCevaplar->setEditCheck([this](int r, int c, const QString &metin) {
        // Only score cells are checked: row 0 is the header and columns before 6 hold the student.
        // Column c is question c − 5, so column 8 is question 3. Returning false keeps the cell's
        // old text.
        if (r < 1 || c < Klasik::SütunİlkSoru || !PuanAşar(sınav(), c - 5, metin))
            return true;
        QMetaObject::invokeMethod(this, [this, c, metin] { PuanAşımıUyarısı(c - 5, metin); },
                                  Qt::QueuedConnection);
        return false;
    });
    // A click goes to BaşlıkSırala, which gives the header sorting the hint promises.
    connect(GridCevaplar, &Sheet::clicked, this, &KlasikFrm::BaşlıkSırala);
}

// Order matters here. SoruSayısı and EnFazlaPuan are read from the fields before GridleriHazırla
// builds the sheets for them. Both trackers are marked clean last, so the empty sheets just built
// are not taken for unsaved work.
void KlasikFrm::Load()
{
    WaitCursor wait;
    // This pairs with leaveExamWindow in closeEvent, which runs only when a close is accepted.
    Windows::enterExamWindow(this);
    fitToScreen(this);
    setWindowState(Qt::WindowMaximized);
    Datyolu.clear();
    PuanDeğeriToplamı = 0;
    TxtToplamPuan->setText(QStringLiteral("0"));
    ComboGrafik->clear();
    ComboGrafik->addItems(ScoreChart::styleNames());
    ComboGrafik->setCurrentIndex(0);
    TxtOkulAdı->clear();
    TxtOgretimYili->clear();
    TxtDönem->clear();
    SoruSayısı = soruSayısıDeğeri(TxtSoruSayisi->text());
    İstatistikTablosuHazırla(*Gridistatistik);
    GridistatistikView->fitHeightToRows();
    PuanTablosuHazırla(*GridPuanlar);
    DağılımıGöster(*GridPuanlar, {}, Klasik::PuanlarGenişliği, 6);
    // The point-values sheet starts with no questions; GridleriHazırla rebuilds it for the count
    // read below.
    Klasik::KazanımlarHazırla(*GridKazanımlar, 0);

    Klasik::CevaplarHazırla(*GridCevaplar);
    // The name column takes its width from the view, replacing the 1600 twips CevaplarHazırla set.
    GridCevaplar->setColWidth(Klasik::SütunAd, adSütunuGenişliği(GridCevaplarView));
    GridCevaplar->setEditable(true);

    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    GridleriHazırla();
    // The button stays disabled until both class and lesson are filled (BtnGösterEnb).
    BtnTabloOlustur->setEnabled(false);
    BtnEsitPuanDegeri->setEnabled(true);
    m_sınıfİzi.markClean();
    m_puanDeğeriİzi.markClean();
}

QStringList KlasikFrm::puanDeğeriSatırları()
{
    // The header is the window's, not the point values': only the question lines count here.
    // Empty question rows at the end are no work to lose: building the sheets for another
    // count alone changes nothing the teacher typed.
    QStringList lines = Klasik::PuanDeğerleriSatırları(sınav()).mid(10);
    // An empty question line reads `"**"`: two empty cells, each followed by "*".
    const QString boşSatır = Klasik::SatırYaz({QString(), QString()});
    while (!lines.isEmpty() && lines.last() == boşSatır)
        lines.removeLast();
    return lines;
}

void KlasikFrm::GridleriHazırla()
{
    // This guard uses the count held so far, not the field; the field is read, and clamped at 0,
    // just after.
    if (SoruSayısı > EnFazlaSoru) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Soru sayısı en fazla %1 olabilir.").arg(EnFazlaSoru),
                          Buttons::Ok);
        return;
    }
    TopluKomut toplu(m_otoKayıtKapısı);
    SoruSayısı = std::max(0, soruSayısıDeğeri(TxtSoruSayisi->text()));
    Klasik::KazanımlarHazırla(*GridKazanımlar, SoruSayısı);
    Klasik::GridAyarıKazanımlar(*GridKazanımlar, GridKazanımlarView->viewportWidthTwips());
    // The sheet is first cut to its six leading columns, then widened to the count's.
    // GridAyarlaCevaplar then labels and sizes the question columns.
    GridCevaplar->setCols(6);
    GridCevaplar->setCols(SoruSayısı + 6);
    GridAyarlaCevaplar();
    if (GridCevaplar->rows() > 1) {
        for (int i = 1; i < GridCevaplar->rows(); ++i) {
            GridCevaplar->setCol(3);
            GridCevaplar->setRow(i);
        }
    }
}

void KlasikFrm::GridAyarlaCevaplar()
{
    Klasik::SoruSütunları(*GridCevaplar, SoruSayısı, GridCevaplarView->viewportWidthTwips());
    // With students present, the current cell moves to the first student's NO column.
    if (GridCevaplar->rows() > 1)
        GridCevaplar->setCurrent(1, 2);
}

void KlasikFrm::fitColumnsToWidth()
{
    İstatistikSütunları(*Gridistatistik, GridistatistikView->viewportWidthTwips());
    Klasik::GridAyarıKazanımlar(*GridKazanımlar, GridKazanımlarView->viewportWidthTwips());
    // Question columns follow the width only up to 16 columns; beyond that they keep the 300 twips
    // SoruSütunları gave them. The statistics and point-values sheets refit at any size.
    if (GridCevaplar->cols() <= 16 && SoruSayısı > 0) {
        const int w = Klasik::SoruSütunuGenişliği(*GridCevaplar, SoruSayısı,
                                                  GridCevaplarView->viewportWidthTwips());
        for (int q = 1; q <= SoruSayısı && 5 + q < GridCevaplar->cols(); ++q)
            GridCevaplar->setColWidth(5 + q, w);
    }
}

void KlasikFrm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitColumnsToWidth();
}

bool KlasikFrm::eventFilter(QObject *o, QEvent *e)
{
    // The sheets sit in a scroll area, so they take their new size after the window's own
    // resize; their columns follow them.
    if (e->type() == QEvent::Resize)
        fitColumnsToWidth();
    // Every event continues on to the viewport; the filter only reacts to it.
    return QWidget::eventFilter(o, e);
}

void KlasikFrm::PuanDegeriTopla()
{
    // The total is recomputed from the sheet's values rather than built from edits. It is stored
    // in PuanDeğeriToplamı as well as shown.
    PuanDeğeriToplamı = Klasik::PuanDegeriTopla(*GridKazanımlar);
    TxtToplamPuan->setText(NumberText::plain(PuanDeğeriToplamı));
}

// Works from the fields as they read now. With 100 full marks and 4 questions, SoruBaşınaPuan
// becomes 25 and every question row's value cell gets EşitPuan's text; outcomes are left alone.
void KlasikFrm::EşitPuanlama()
{
    EnFazlaPuan = NumberText::value(TxtEFpuan->text());
    const int n = soruSayısıDeğeri(TxtSoruSayisi->text());
    if (n <= 0) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Soru sayısını giriniz."), Buttons::Ok);
        return;
    }
    SoruSayısı = n;
    SoruBaşınaPuan = EnFazlaPuan / SoruSayısı;
    const QString değer = Klasik::EşitPuan(EnFazlaPuan, SoruSayısı);
    // The total is refreshed after each row, so the last pass shows the full sum.
    for (int i = 1; i < GridKazanımlar->rows(); ++i) {
        GridKazanımlar->setText(i, 1, değer);
        PuanDegeriTopla();
    }
    AşımlarıİşaretLe();
}

void KlasikFrm::PuanDeğerleriniTemizle()
{
    // The total stays as shown until the next recomputation.
    for (int i = 1; i < GridKazanımlar->rows(); ++i) {
        // Column 1 holds the value and column 2 the outcome; both are emptied for every question
        // row.
        GridKazanımlar->setText(i, 1, QString());
        GridKazanımlar->setText(i, 2, QString());
    }
    // The over-limit marking is redone against the emptied values.
    AşımlarıİşaretLe();
}

void KlasikFrm::BtnGösterEnb()
{
    BtnTabloOlustur->setEnabled(false);
    if (!CBoxSinif->text().isEmpty() && !CBoxDers->text().isEmpty())
        BtnTabloOlustur->setEnabled(true);
}

void KlasikFrm::TxtSoruSayisiChange()
{
    // Every keystroke passes here: an empty or zero count only disables the buttons, and
    // is told when the field is left or used (SoruSayısıKontrol), not while it is typed.
    BtnTabloOlustur->setEnabled(false);
    BtnEsitPuanDegeri->setEnabled(false);
    if (TxtSoruSayisi->text().isEmpty())
        return;
    // A valid count such as "12" sets SoruSayısı to 12, enables both buttons and rereads the full
    // marks. "0" or "-3" sets it to 0 and leaves both buttons disabled. An empty field returns
    // earlier and keeps the last count.
    const int n = soruSayısıDeğeri(TxtSoruSayisi->text());
    // A negative count is no count either: the sheets could not be built for it.
    if (n > 0) {
        SoruSayısı = n;
        BtnTabloOlustur->setEnabled(true);
        BtnEsitPuanDegeri->setEnabled(true);
        EnFazlaPuan = NumberText::value(TxtEFpuan->text());
        return;
    }
    SoruSayısı = 0;
}

bool KlasikFrm::SoruSayısıUyarısı()
{
    const int n = soruSayısıDeğeri(TxtSoruSayisi->text());
    if (n > EnFazlaSoru) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Soru sayısı en fazla %1 olabilir.").arg(EnFazlaSoru),
                          Buttons::Ok);
        return true;
    }
    if (n <= 0) {
        prompts().message(Icon::Error, QStringLiteral("SORU SAYISINI GİRİNİZ."),
                          QStringLiteral("Lütfen soru sayısını giriniz. "), Buttons::Ok);
        return true;
    }
    return false;
}

void KlasikFrm::SoruSayısıKontrol()
{
    // Leaving the field again without changing it does not repeat the message, so the
    // teacher is never held in the field (the message box itself takes the focus away).
    const QString text = TxtSoruSayisi->text();
    // m_uyarılanSoruSayısı holds the text last warned about. Leaving with "0" shows the warning
    // and returns the focus; leaving again unchanged shows nothing. A valid value clears it, so
    // coming back to "0" later warns again.
    if (m_uyarılanSoruSayısı == text)
        return;
    m_uyarılanSoruSayısı = text;
    if (SoruSayısıUyarısı())
        TxtSoruSayisi->setFocus();
    else
        m_uyarılanSoruSayısı.reset();
}

void KlasikFrm::TabloOluştur()
{
    // An emptied field keeps the last count for scoring, but the sheets are built for the
    // field as it reads now.
    if (SoruSayısı == 0 || soruSayısıDeğeri(TxtSoruSayisi->text()) <= 0) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Soru sayısını giriniz."), Buttons::Ok);
        return;
    }
    GridleriHazırla();
}

bool KlasikFrm::KaydedilmemişİşiSor(const QString &soru, bool puanDeğerleriDahil, bool *sordu)
{
    // While the exam has its own path and m_sınavSonKayıt is set, the exam-file tracker alone
    // decides, and saving rewrites that file.
    if (!m_sınavYolu.isEmpty() && m_sınavSonKayıt) {
        // An exam kept in its own file is saved there, marks and all.
        return KaydedilmemişİşSorusu(m_sınavİzi.isDirty(), soru,
                                     [this] { return SınavıYaz(m_sınavYolu); }, sordu);
    }
    // Point values are weighed only when the caller asks: closing does, the EXCEL import does not.
    const bool puanDeğerleri = puanDeğerleriDahil && m_puanDeğeriİzi.isDirty();
    const bool sınıf = m_sınıfİzi.isDirty();
    // The "Girmedi" marks and the outcome threshold are kept by the exam file alone.
    const bool işaretler = (StudentRows::GirmeyenSayısı(*GridCevaplar, Klasik::SütunNo) > 0 ||
                            sınav().kazanımEşiği != Sınav().kazanımEşiği) &&
                           m_sınavİzi.isDirty();
    // The saves run in order, and && stops at the first one that fails, so later files are not
    // written and the save reports failure.
    return KaydedilmemişİşSorusu(
        puanDeğerleri || sınıf || işaretler, soru,
        [&] {
            return (!puanDeğerleri || PuanDeğerleriniKaydet()) && (!sınıf || SınıfıKaydet()) &&
                   (!işaretler || SınavıKaydet());
        },
        sordu);
}

void KlasikFrm::closeEvent(QCloseEvent *e)
{
    // A refused or failed save keeps the window open; leaveExamWindow runs only on an accepted
    // close.
    if (!KaydedilmemişİşiSor(KapanışSorusu(), true)) {
        e->ignore();
        return;
    }
    e->accept();
    Windows::leaveExamWindow();
}

bool KlasikFrm::AşanPuanlarıSor(const QString &iş)
{
    // With no over-limit score, nothing is asked. Otherwise only Yes lets the work go on, and `iş`
    // names the work in the question.
    const QStringList liste = PuanAşımıListesi(sınav());
    if (liste.isEmpty())
        return true;
    return prompts().message(Icon::Question, QStringLiteral("PUAN DEĞERİNİ AŞAN PUANLAR"),
                             QStringLiteral("Şu öğrencilerin puanları sorunun puan değerinden "
                                            "büyük (kırmızı hücreler):\n") +
                                 liste.join(QLatin1Char('\n')) +
                                 QStringLiteral("\n\nBu puanlarla %1 yine de sürsün mü?").arg(iş),
                             Buttons::YesNo) == Answer::Yes;
}

void KlasikFrm::ÖğrenciBelgeleriRaporu()
{
    if (!AşanPuanlarıSor(QStringLiteral("yazdırma")))
        return;
    ReportPreview::open(RaporÜret(RaporTürü::KlasikÖğrenciBelgesi, raporVerisi()), CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                               QStringLiteral(" Öğrenci Sonuç Belgeleri"),
                        this);
}

void KlasikFrm::KazanımAnaliziRaporu()
{
    ReportPreview::open(RaporÜret(RaporTürü::KlasikKazanımAnalizi, raporVerisi()),
                        CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                            QStringLiteral(" Kazanım Analizi"),
                        this);
}

void KlasikFrm::RaporGöster(int index)
{
    static const RaporTürü türler[3] = {RaporTürü::KlasikAnaliz, RaporTürü::KlasikKonuAnaliz,
                                        RaporTürü::KlasikPuanlar};
    static const char16_t *adlar[3] = {u" Sınav Analizi", u" Konu Analizi", u" Puanlar"};
    // An index outside 0..2 returns before any question is asked. The title joins class, "-" and
    // lesson with the report's name, for example "9A-Matematik Sınav Analizi".
    if (index < 0 || index > 2 || !AşanPuanlarıSor(QStringLiteral("yazdırma")))
        return;
    ReportPreview::open(RaporÜret(türler[index], raporVerisi()), CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                               QString::fromUtf16(adlar[index]),
                        this);
}
