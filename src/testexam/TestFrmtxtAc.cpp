/*
 * A settings window for where each field sits in an optical reader's text file: a sheet lists five
 * fields, each with a start and a length. It is filled on opening from the settings file, with
 * defaults for any missing value, and Kaydet checks the ten cells and writes them back. While it
 * is open the owner window is disabled; closing it enables and activates the owner again, and
 * destroying the owner closes it.
 */
#include "testexam/TestFrmtxtAc.h"

#include "widgets/SheetView.h"
#include "widgets/Windows.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "testexam/OptikDuzen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TestFrmtxtAc::TestFrmtxtAc(QWidget *owner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    // A top-level window of its own: a child of the disabled test window would be disabled too.
    setObjectName(QStringLiteral("TestFrmtxtAç"));
    // Closing deletes the window, so each opening builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("*.txt DOSYASI VERİ OKUMA AYARLARI"));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    auto *frame = new QGroupBox(QStringLiteral("Ayarlar ... "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *text = new QLabel(
        QStringLiteral("Optik okuyucudan aldığınız txt dosyasında öğrencilerin numarası, sınıfı, "
                       "adı soyadı, kitapçık türü (Grup No) ve cevapları gibi bilgiler bulunur. Bu "
                       "bilgilerin başlangıç karakteri ile uzunluklarını aşağıdaki tabloya giriniz."),
        frame);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    auto *line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // The sheet belongs to the window, while its view sits inside the group box.
    Grid = new Sheet(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    GridView = new SheetView(frame);
    GridView->setObjectName(QStringLiteral("GridView"));
    GridView->setSheet(Grid);
    GridView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    BtnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    Btniptal = new QPushButton(QStringLiteral("Kapat"), this);
    Btniptal->setObjectName(QStringLiteral("Btniptal"));

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(text);
    frameLayout->addWidget(line);
    frameLayout->addWidget(GridView);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnKaydet);
    buttons->addWidget(Btniptal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The settings sheet: field names down the left, start and length across.
    Grid->setRows(6);
    Grid->setCols(3);
    Grid->setFixedRows(1);
    Grid->setFixedCols(1);
    // Rows 1 to 5 are the fields; row 0 and column 0 stay fixed as headings.
    Grid->setRowHeight(0, 630);
    Grid->setEditable(true);
    for (int r = 0; r < 6; ++r)
        Grid->setText(r, 0, TAySatırBaşlıkları().value(r));
    Grid->setText(0, 1, TAySütunBaşlıkları().value(0));
    Grid->setText(0, 2, TAySütunBaşlıkları().value(1));
    Grid->setColAlignment(1, Sheet::Align::Center);
    Grid->setColAlignment(2, Sheet::Align::Center);
    const int width = 6400; // twips
    // Half of the width goes to the names and a quarter to each value column: 3200, 1600 and 1600
    // twips.
    Grid->setColWidth(0, width / 2);
    Grid->setColWidth(1, width / 4);
    Grid->setColWidth(2, width / 4);
    // With both scroll bars off, the view is sized to the whole sheet plus its frame on both
    // sides.
    GridView->setFixedWidth(GridView->twipsToPixelsX(width) + 2 * GridView->frameWidth());
    GridView->fitHeightToRows();
    // The label gets the same width, so its wrapped text cannot widen the window.
    text->setFixedWidth(GridView->width());

    connect(Grid, &Sheet::clicked, this, &TestFrmtxtAc::GridClick);
    connect(BtnKaydet, &QPushButton::clicked, this, &TestFrmtxtAc::BtnKaydetClick);
    connect(Btniptal, &QPushButton::clicked, this, &QWidget::close);
    if (m_owner)
        connect(m_owner, &QObject::destroyed, this, &QWidget::close);

    // Values are loaded before the size is fixed.
    TxtAyarYükle();
    setFixedSize(sizeHint());
    Windows::placeTopLeft(this);
    // The owner is disabled last; closeEvent enables it again.
    if (m_owner)
        m_owner->setEnabled(false);
}

void TestFrmtxtAc::TxtAyarYükle()
{
    // Without the file (or without some of its lines) the test window reads with the default
    // values, so those are what the teacher sees and edits.
    const QList<std::optional<double>> lines = TAySatırları(ayarYolu());
    // Defaults share the file's order: index i fills row 1 + i / 2 and column 1 + i % 2, so i = 5
    // fills row 3, column 2.
    const std::array<int, 10> defaults = OptikDüzen{}.values();
    // A file that is there but cannot be read is told: the values shown are then not the file's.
    OptikDüzen denenen;
    QString neden;
    if (!TAyOku(ayarYolu(), denenen, &neden))
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Optik okuyucu ayarları okunamadı; varsayılan değerler "
                                         "gösteriliyor. \"Kaydet\" ile ayarlar yeniden yazılır.\n%1")
                              .arg(neden.isEmpty() ? ayarYolu() : neden),
                          Buttons::Ok);
    for (int i = 0; i < 10; ++i) {
        const int row = 1 + i / 2, col = 1 + i % 2;
        Grid->setText(row, col,
                      i < lines.size() && lines[i] ? NumberText::plain(*lines[i])
                                                   : QString::number(defaults[size_t(i)]));
    }
}

void TestFrmtxtAc::GridClick()
{
    const int r = Grid->mouseRow(), c = Grid->mouseCol();
    // Clicks on the heading row or the name column are ignored; any other click starts editing the
    // cell.
    if (r < 1 || c < 1)
        return;
    Grid->setCurrent(r, c);
    Grid->startEdit();
}

void TestFrmtxtAc::BtnKaydetClick()
{
    QStringList cells;
    // The cells are read in the same order TxtAyarYükle fills them.
    for (int i = 0; i < 10; ++i)
        cells << Grid->text(1 + i / 2, 1 + i % 2);
    // A cell that is not a whole number would be saved as 0 or as another number.
    const QString refusal = TAyHücreHatası(cells);
    if (!refusal.isEmpty()) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), refusal, Buttons::Ok);
        return;
    }
    QString error;
    // Nothing is written when any cell is refused; a failed write shows the error text.
    if (!TAyYaz(ayarYolu(), cells, &error)) {
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("Hata oluştu...\n") + error, Buttons::Ok);
        return;
    }
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                      QStringLiteral("Ayarlar kaydedildi. ..."), Buttons::Ok);
}

void TestFrmtxtAc::closeEvent(QCloseEvent *e)
{
    // The close is always accepted; giving control back to the owner is the only extra step.
    e->accept();
    if (m_owner) {
        m_owner->setEnabled(true);
        m_owner->activateWindow();
    }
}
