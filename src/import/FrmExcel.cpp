/*
 * Runs a three-page wizard that replaces an exam window's student rows with rows read from a
 * spreadsheet. DosyaAç opens the file and lists its non-empty worksheets. SayfaSeç records the
 * chosen name in SayfaAdı and the hidden Text2, and İleri will not reach the last page without it.
 * Göster fills Grid1 with the sheet's columns A to D, every row checked. Aktar then writes the
 * checked rows into m_hedefSheet through the Hedef column map. The owner window stays disabled
 * from construction until closeEvent.
 */
#include "import/FrmExcel.h"

#include "widgets/SheetView.h"
#include "widgets/Windows.h"
#include "core/EventPump.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "import/Workbook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Every label wraps, so long instructions stay inside the fixed-size window.
QLabel *label(QWidget *parent, const char *name, const QString &text, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A title is a bold label two points larger than the base font.
QLabel *title(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = label(parent, name, text, true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    l->setFont(f);
    return l;
}

// The expected columns, drawn as the sheet would show them. What each column holds is told
// in the column letters' header, never in a row: the first row of the sheet is already a
// student, and a teacher who copies the picture must not import a heading as one.
QString sütunTablosu()
{
    return QStringLiteral(
        "<table border='1' cellspacing='0' cellpadding='4' style='border-color:#8090a8'>"
        "<tr style='background:#e8ecf2'><th></th><th>A<br><small>Öğrenci No</small></th>"
        "<th>B<br><small>Sınıfı</small></th><th>C<br><small>Adı</small></th>"
        "<th>D<br><small>Soyadı</small></th></tr>"
        "<tr><td style='background:#e8ecf2'><b>1</b></td><td>1101</td><td>9-A</td>"
        "<td>Gökçe</td><td>Çetin</td></tr>"
        "<tr><td style='background:#e8ecf2'><b>2</b></td><td>1102</td><td>9-A</td>"
        "<td>Ali</td><td>Şahin</td></tr>"
        "<tr><td style='background:#e8ecf2'><b>3</b></td><td>1103</td><td>9-A</td>"
        "<td>Zeynep</td><td>Yılmaz</td></tr></table>");
}
} // namespace

FrmExcel::FrmExcel(QWidget *owner, Sheet *hedefSheet, Hedef hedef, bool klasik,
                   std::function<void()> sonra, Önce önce)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner), m_hedefSheet(hedefSheet), m_hedef(hedef), m_sonra(std::move(sonra)),
      m_önce(std::move(önce))
{
    // A window of its own: a child of the disabled exam window would be disabled with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("EXCELL'DEN VERİ AL ..."));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    m_pages = new QStackedWidget(this);

    // Page 1: what the sheet must look like.
    auto *frame1 = new QFrame(m_pages);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *p1 = new QVBoxLayout(frame1);
    p1->addWidget(title(frame1, "Label8", QStringLiteral("Açıklama ...")));
    p1->addWidget(label(frame1, "Label1",
                        QStringLiteral("Excell sayfasındaki verilerin sütun dizilişi aşağıdaki gibi "
                                       "olmalıdır.")));
    p1->addWidget(label(frame1, "Label2", QStringLiteral("Eğer öyleyse \"İLERİ\" tuşuna basınız. ")));
    p1->addWidget(label(frame1, "Label3",
                        QStringLiteral("Değilse Excell sayfasının sütunlarını aşağıdaki sırada "
                                       "ayarlayınız. ")));
    p1->addWidget(label(frame1, "Label4",
                        QStringLiteral("Sütunlara başlık vermeyiniz. Yani 1. sıradaki veri 1. "
                                       "satırda olacak şekilde ayarlayınız."),
                        true));
    auto *picture = new QFrame(frame1);
    picture->setFrameShape(QFrame::StyledPanel);
    auto *pic = new QVBoxLayout(picture);
    pic->addWidget(label(picture, "Label6",
                         QStringLiteral("Excell sayfasındaki sütunların dizilişi aşağıdaki gibi "
                                        "olmalıdır.")));
    pic->addWidget(label(picture, "Picture1", sütunTablosu()));
    p1->addWidget(picture);
    p1->addStretch(1);

    // Page 2: the file and the sheet.
    auto *frame2 = new QFrame(m_pages);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *p2 = new QVBoxLayout(frame2);
    p2->addWidget(title(frame2, "Label10", QStringLiteral("Excel dosyasının bulunduğu yolu belirleme ...")));
    p2->addWidget(label(frame2, "Label5",
                        klasik ? QStringLiteral("Excell dosyası...") : QStringLiteral("Excell dosyası ...")));
    // Text1 only displays the opened path; it is read-only and set by DosyaAç.
    Text1 = new QLineEdit(frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    OsenXPButton3 = new QPushButton(QStringLiteral("Aç ..."), frame2);
    OsenXPButton3->setObjectName(QStringLiteral("OsenXPButton3"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(Text1, 1);
    fileRow->addWidget(OsenXPButton3);
    p2->addLayout(fileRow);
    p2->addWidget(label(frame2, "Label7",
                        klasik ? QStringLiteral("Excell sayfa adını seçiniz.")
                               : QStringLiteral("Excell sayfa adı :")));
    List1 = new QListWidget(frame2);
    List1->setObjectName(QStringLiteral("List1"));
    p2->addWidget(List1, 1);
    // Text2 is never shown. It holds the chosen sheet name, and İleri refuses to leave page 2
    // while it is empty.
    Text2 = new QLineEdit(frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    // Page 3: the rows read, to be ticked and transferred.
    auto *frame3 = new QFrame(m_pages);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto *p3 = new QVBoxLayout(frame3);
    p3->addWidget(title(frame3, "Label11", QStringLiteral("Verileri Veritabanına aktarma ...")));
    p3->addWidget(label(frame3, "Label9",
                        QStringLiteral("Excell sayfasındaki verileri görmek için \"Göster\" butonuna "
                                       "tıklatınız.")));
    // Grid1 holds the data and belongs to the window; Grid1View on page 3 only displays it.
    Grid1 = new Sheet(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1View = new SheetView(frame3);
    Grid1View->setObjectName(QStringLiteral("Grid1View"));
    Grid1View->setSheet(Grid1);
    p3->addWidget(Grid1View, 1);
    CBoxTümü = new QCheckBox(QStringLiteral("Tümünü Seç ..."), frame3);
    CBoxTümü->setObjectName(QStringLiteral("CBoxTümü"));
    // The select-all box stays disabled until Göster has read at least one row.
    CBoxTümü->setEnabled(false);
    OsenXPButton4 = new QPushButton(QStringLiteral("Göster"), frame3);
    OsenXPButton4->setObjectName(QStringLiteral("OsenXPButton4"));
    Bar = new QProgressBar(frame3);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->hide();
    auto *row3 = new QHBoxLayout;
    row3->addWidget(CBoxTümü);
    row3->addWidget(Bar, 1);
    row3->addWidget(OsenXPButton4);
    p3->addLayout(row3);

    // The pages are added as indices 0, 1 and 2, which İleri and Geri use to navigate.
    m_pages->addWidget(frame1);
    m_pages->addWidget(frame2);
    m_pages->addWidget(frame3);

    GeriButon = new QPushButton(QStringLiteral("< Geri"), this);
    GeriButon->setObjectName(QStringLiteral("GeriButon"));
    ileriButon = new QPushButton(QStringLiteral("İleri >"), this);
    ileriButon->setObjectName(QStringLiteral("ileriButon"));
    OsenXPButton6 = new QPushButton(QStringLiteral("AKTAR ..."), this);
    OsenXPButton6->setObjectName(QStringLiteral("OsenXPButton6"));
    KapatButon = new QPushButton(QStringLiteral("İptal"), this);
    KapatButon->setObjectName(QStringLiteral("KapatButon"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {GeriButon, ileriButon, OsenXPButton6, KapatButon})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // The preview table: a check box and the sheet row number, then columns A to D.
    Grid1->setCols(5);
    Grid1->setRows(1);
    Grid1->setFixedRows(1);
    Grid1->setRowHeight(0, 480);
    const QString headers[5] = {QString(), QStringLiteral("NO"), QStringLiteral("SINIF"),
                                QStringLiteral("ÖĞRENCİ AD"), QStringLiteral("ÖĞRENCİ SOYAD")};
    for (int c = 0; c < 5; ++c) {
        Grid1->setText(0, c, headers[c]);
        Grid1->setAlignment(0, c, Sheet::Align::Center);
    }

    connect(ileriButon, &QPushButton::clicked, this, &FrmExcel::İleri);
    connect(GeriButon, &QPushButton::clicked, this, &FrmExcel::Geri);
    connect(KapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(OsenXPButton3, &QPushButton::clicked, this, &FrmExcel::DosyaAç);
    connect(OsenXPButton4, &QPushButton::clicked, this, &FrmExcel::Göster);
    connect(OsenXPButton6, &QPushButton::clicked, this, &FrmExcel::Aktar);
    // Both signals go to SayfaSeç. itemClicked catches a click on the item that is already
    // current, which changes no text, and currentTextChanged catches keyboard moves. The empty
    // text sent when the list is cleared is ignored by SayfaSeç.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { SayfaSeç(item->text()); });
    connect(List1, &QListWidget::currentTextChanged, this, &FrmExcel::SayfaSeç);
    // clicked fires only on a user's click, so Göster calls TümünüSeç itself after checking the
    // box.
    connect(CBoxTümü, &QCheckBox::clicked, this, &FrmExcel::TümünüSeç);
    connect(Grid1, &Sheet::clicked, this, &FrmExcel::Grid1Click);
    // If the owner is destroyed, the wizard closes. m_owner is a QPointer, so closeEvent then sees
    // null and skips re-enabling it.
    if (m_owner)
        connect(m_owner, &QObject::destroyed, this, &QWidget::close);

    // Loading.
    if (m_owner)
        m_owner->setEnabled(false);
    // AKTAR waits for SeçimKontrol to find a checked row, and Geri waits for the user to leave
    // page 0.
    OsenXPButton6->setEnabled(false);
    GeriButon->setEnabled(false);
    m_pages->setCurrentIndex(0);
    resize(660, 480);
    fitColumns();
    // The window is centred on its screen's available area, and then its size is fixed.
    if (const QScreen *s = screen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    setFixedSize(size());
}

FrmExcel::~FrmExcel() = default;

void FrmExcel::fitColumns()
{
    // Converts the view's width in pixels to 1/1440-inch units. For example, 600 px at 96 dpi
    // gives (600 − 4) × 15 = 8940.
    const int width = int((Grid1View->width() - 4) * 1440.0 / Grid1View->logicalDpiX());
    // The factors 2+3+5+7+7 sum to 24, so the columns share the width minus 300. With 8940, w =
    // 8640 / 24 = 360, giving widths 720, 1080, 1800, 2520 and 2520; w is never below 60.
    const int w = std::max(60, (width - 300) / 24);
    const int widths[5] = {2 * w, 3 * w, 5 * w, 7 * w, 7 * w};
    for (int c = 0; c < 5; ++c)
        Grid1->setColWidth(c, widths[c]);
}

void FrmExcel::İleri()
{
    const int page = m_pages->currentIndex();
    if (page == 0) {
        m_pages->setCurrentIndex(1);
        GeriButon->setEnabled(true);
    } else if (page == 1) {
        if (Text2->text().isEmpty()) {
            prompts().message(Icon::None, QString(), QStringLiteral("Excell sayfa adını seçiniz."),
                              Buttons::Ok);
            return;
        }
        m_pages->setCurrentIndex(2);
        GeriButon->setEnabled(true);
        // On page 3 İleri is disabled; Geri enables it again.
        ileriButon->setEnabled(false);
        // Widths are recomputed from the view's current width now that page 3 is showing.
        fitColumns();
    }
}

void FrmExcel::Geri()
{
    const int page = m_pages->currentIndex();
    if (page == 2) {
        m_pages->setCurrentIndex(1);
    } else if (page == 1) {
        m_pages->setCurrentIndex(0);
        GeriButon->setEnabled(false);
    }
    // Any step back leaves a later page behind, so İleri is enabled again in every case.
    ileriButon->setEnabled(true);
}

void FrmExcel::DosyaAç()
{
    const std::optional<QString> path = prompts().openFile(
        QStringLiteral("EXCEL DOSYASI AÇ"),
        QStringLiteral("Excel Dosyası (*.xls *.xlsx);;OpenDocument Hesap Tablosu (*.ods)"), QString());
    // A cancelled or empty choice leaves everything as it was.
    if (!path || path->isEmpty())
        return;
    QString error;
    std::unique_ptr<Workbook> book;
    {
        WaitCursor wait;
        book = openWorkbook(*path, &error);
    }
    // A file that cannot be read leaves the page as it was.
    if (!book) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), error, Buttons::Ok);
        return;
    }
    // Only a successful open replaces the workbook. The list, Text2 and SayfaAdı are reset so that
    // no sheet name from the previous file carries over.
    m_workbook = std::move(book);
    List1->clear();
    Text2->clear();
    SayfaAdı.clear();
    Text1->setText(*path);
    const QList<Workbook::SheetInfo> sheets = m_workbook->sheets();
    // Only worksheets holding some value are offered, so List1's rows are not sheet indices;
    // Göster finds the sheet again by name.
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets[i].isWorksheet && m_workbook->hasValue(i))
            List1->addItem(sheets[i].name);
}

void FrmExcel::SayfaSeç(const QString &ad)
{
    if (ad.isEmpty())
        return;
    SayfaAdı = ad;
    Text2->setText(ad);
}

void FrmExcel::Göster()
{
    if (!m_workbook)
        return;
    int sheet = -1;
    const QList<Workbook::SheetInfo> sheets = m_workbook->sheets();
    // The first sheet with the chosen name is used; if none matches, nothing is read.
    for (int i = 0; i < sheets.size() && sheet < 0; ++i)
        if (sheets[i].name == SayfaAdı)
            sheet = i;
    if (sheet < 0)
        return;
    {
        WaitCursor wait;
        // The whole window is disabled while it fills, so no button can be pressed mid-read.
        setEnabled(false);
        SonSatır = m_workbook->lastRow(sheet);
        // The range is at least 1, so a sheet with no rows still gives a valid bar.
        Bar->setRange(0, std::max(1, SonSatır));
        Bar->setValue(0);
        Bar->show();
        // The grid is cut back to its header row, so a second Göster replaces the rows instead of
        // adding more.
        Grid1->setRows(1);
        OlayPompası pompa;
        // Sheet rows and columns count from 1. Grid column 0 holds the check box and the sheet row
        // number r, and grid columns 1 to 4 get sheet columns A to D.
        for (int r = 1; r <= SonSatır; ++r) {
            const int row = Grid1->rows();
            Grid1->setRows(row + 1);
            Grid1->setChecked(row, 0, true);
            Grid1->setText(row, 0, QString::number(r));
            for (int c = 1; c <= 4; ++c)
                Grid1->setText(row, c, m_workbook->cell(sheet, r, c));
            // The bar is set to r + 1, clamped to its maximum: with SonSatır 10, row 10 would give
            // 11 and is held at 10.
            Bar->setValue(r + 1 > Bar->maximum() ? Bar->maximum() : r + 1);
            // pompala is passed true on the last row; when it returns true, the new row is
            // scrolled into view.
            if (pompa.pompala(nullptr, r == SonSatır))
                Grid1->showCell(row, 1);
        }
        // Only when rows were read is the select-all box enabled, and all rows are checked through
        // TümünüSeç.
        if (Grid1->rows() > 1) {
            CBoxTümü->setEnabled(true);
            CBoxTümü->setChecked(true);
            TümünüSeç(true);
        }
        SeçimKontrol();
        Bar->hide();
        setEnabled(true);
    }
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"), QStringLiteral("Veriler alındı..."),
                      Buttons::Ok);
}

void FrmExcel::Grid1Click()
{
    const int r = Grid1->mouseRow();
    // Only clicks in column 0 of a data row toggle a check; the header row and other columns are
    // ignored.
    if (r < 1 || Grid1->mouseCol() != 0)
        return;
    Grid1->setChecked(r, 0, !Grid1->isChecked(r, 0));
    SeçimKontrol();
}

void FrmExcel::TümünüSeç(bool on)
{
    for (int r = 1; r < Grid1->rows(); ++r)
        Grid1->setChecked(r, 0, on);
    SeçimKontrol();
}

void FrmExcel::SeçimKontrol()
{
    bool any = false;
    // The search stops at the first checked row; with none checked, AKTAR is disabled.
    for (int r = 1; r < Grid1->rows() && !any; ++r)
        any = Grid1->isChecked(r, 0);
    OsenXPButton6->setEnabled(any);
}

void FrmExcel::Aktar()
{
    if (!m_hedefSheet)
        return;
    // The transfer replaces the class: students already in the sheet are asked about first.
    int mevcut = 0;
    // A row counts as an existing student when its number cell or its name cell has text.
    for (int r = 1; r < m_hedefSheet->rows(); ++r)
        mevcut += !m_hedefSheet->textRef(r, m_hedef.no).isEmpty() ||
                  !m_hedefSheet->textRef(r, m_hedef.ad).isEmpty();
    bool sordu = false;
    // önce may refuse the transfer, or ask its own question and report that through sordu.
    if (m_önce && !m_önce(&sordu))
        return;
    // The wizard asks only when önce did not, and only when the sheet already has students.
    if (!sordu && mevcut > 0 &&
        prompts().message(Icon::Question, QStringLiteral("Onayla"),
                          QStringLiteral("Tabloda %1 öğrenci var. Aktarılan öğrenciler onların "
                                         "yerine geçecek ve bu öğrencilerin bilgileri silinecek. "
                                         "Devam edilsin mi?")
                              .arg(mevcut),
                          Buttons::YesNo) != Answer::Yes)
        return;
    {
        WaitCursor wait;
        Sheet &s = *m_hedefSheet;
        // The sheet is cut back to its header row, which drops every existing student before the
        // checked rows are appended.
        s.setRows(1);
        for (int r = 1; r < Grid1->rows(); ++r) {
            if (!Grid1->isChecked(r, 0))
                continue;
            const int row = s.rows();
            s.setRows(row + 1);
            // Because row is the new row's index, sıra numbers the transferred students 1, 2, 3 in
            // order, skipping unchecked rows.
            s.setText(row, m_hedef.sıra, QString::number(row));
            s.setText(row, m_hedef.no, Grid1->text(r, 1));
            s.setText(row, m_hedef.sınıf, Grid1->text(r, 2));
            // Name and surname are joined with one space: Ali and Şahin give "Ali Şahin", and an
            // empty surname leaves a trailing space.
            s.setText(row, m_hedef.ad, Grid1->text(r, 3) + QStringLiteral(" ") + Grid1->text(r, 4));
        }
        // After the fill, so the window's statistics count the new class before the message.
        if (m_sonra)
            m_sonra();
    }
    prompts().message(Icon::None, QString(),
                      QStringLiteral("Aktarma işlemi başarıyla tamamlandı..."), Buttons::Ok);
    // Closing runs closeEvent, which re-enables the owner; WA_DeleteOnClose then deletes the
    // wizard.
    close();
}

void FrmExcel::closeEvent(QCloseEvent *e)
{
    // Closing is always accepted; it releases the workbook and re-enables the owner if the owner
    // still exists.
    e->accept();
    m_workbook.reset();
    if (m_owner)
        m_owner->setEnabled(true);
}

// The test window's sheet takes the row number in column 0, the student number in column 5, the
// class in column 6 and the full name in column 7.
FrmExcelTest::FrmExcelTest(QWidget *owner, Sheet *cevaplar, std::function<void()> sonra, Önce önce)
    : FrmExcel(owner, cevaplar, {0, 5, 6, 7}, false, std::move(sonra), std::move(önce))
{
    setObjectName(QStringLiteral("FrmExcelTest"));
}

// The classic window's sheet uses columns 2, 3 and 4. klasik only chooses between the page 2 label
// texts.
FrmExcelKlasik::FrmExcelKlasik(QWidget *owner, Sheet *cevaplar, std::function<void()> sonra,
                               Önce önce)
    : FrmExcel(owner, cevaplar, {0, 2, 3, 4}, true, std::move(sonra), std::move(önce))
{
    setObjectName(QStringLiteral("FrmExcelKlasik"));
}
