/*
 * Builds a stand-alone window that previews a ReportDocument. A QPrintPreviewWidget draws the
 * pages through paint() on a printer the window owns, and a button bar pages through them and
 * zooms. Printing uses a fresh printer, and saving a PDF goes through kayıtYoluSor and
 * writeReportPdf. Page numbers shown are 1-based. The window runs its optional close callback and
 * then deletes itself on close.
 */
#include "widgets/ReportPreview.h"

#include "widgets/Windows.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "reports/ReportPainter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The window has no parent and is shown at once; since it deletes itself on close, the returned
// pointer is valid only until the window closes.
ReportPreview *ReportPreview::open(ReportDocument doc, const QString &pdfName, QWidget *,
                                   std::function<void()> kapanınca)
{
    auto *w = new ReportPreview(std::move(doc), pdfName, std::move(kapanınca));
    w->show();
    return w;
}

ReportPreview::ReportPreview(ReportDocument doc, const QString &pdfName, std::function<void()> kapanınca)
    : QWidget(nullptr, Qt::Window), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_kapanınca(std::move(kapanınca)), m_doc(std::move(doc)), m_pdfName(pdfName)
{
    setObjectName(m_doc.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_doc.caption);
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    QPrinter *printer = m_printer.get();
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(m_doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Full page puts the origin at the paper's corner, so paint() positions everything from the
    // paper edge rather than from the printer's margins.
    printer->setFullPage(true);
    printer->setDocName(m_doc.caption);
    m_preview = new QPrintPreviewWidget(printer, this);
    m_preview->setObjectName(QStringLiteral("Önizleme"));
    // The preview asks for its pages through paintRequested whenever it regenerates them;
    // previewChanged keeps the page label right when the user moves through pages inside the
    // preview itself.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paint);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    QPushButton *first = button("BtnİlkSayfa", QStringLiteral("|◀"));
    QPushButton *prev = button("BtnÖncekiSayfa", QStringLiteral("◀ Önceki"));
    QPushButton *next = button("BtnSonrakiSayfa", QStringLiteral("Sonraki ▶"));
    QPushButton *last = button("BtnSonSayfa", QStringLiteral("▶|"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("LabelSayfa"));
    auto *zoom = new QComboBox(this);
    zoom->setObjectName(QStringLiteral("ComboYakınlaştır"));
    zoom->addItems({QStringLiteral("Sayfaya sığdır"), QStringLiteral("Genişliğe sığdır"),
                    QStringLiteral("%50"), QStringLiteral("%75"), QStringLiteral("%100"),
                    QStringLiteral("%150"), QStringLiteral("%200")});
    QPushButton *print = button("BtnYazdır", QStringLiteral("Yazdır ..."));
    QPushButton *pdf = button("BtnPdf", QStringLiteral("PDF Olarak Kaydet ..."));
    QPushButton *close = button("BtnKapat", QStringLiteral("Kapat"));

    auto *bar = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{first, prev, m_pageLabel, next, last})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("Yakınlaştır:"), this));
    bar->addWidget(zoom);
    bar->addStretch(1);
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);
    // What the last PDF save did, on a line of its own under the pages: its text never widens
    // the window or moves a button, and the line is there, empty, before the first save.
    m_durum = new QLabel(this);
    m_durum->setObjectName(QStringLiteral("LabelDurum"));
    m_durum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // One text line plus a little padding, fixed, so the window's height does not jump when a
    // status text appears.
    m_durum->setFixedHeight(m_durum->fontMetrics().height() + 4);
    layout->addWidget(m_durum);

    connect(first, &QPushButton::clicked, this, [this] { showPage(1); });
    // Previous and next may ask for a page past either end; showPage clamps it, so next on page 3
    // of 3 asks for 4 and stays on 3.
    connect(prev, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showPage(int(m_doc.pages.size())); });
    // Indices 0 and 1 are the two fit modes. From index 2 on, index i takes factors[i - 2], so
    // "%75" at index 3 gives 0.75.
    connect(zoom, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == 0) {
            m_preview->fitInView();
        } else if (i == 1) {
            m_preview->fitToWidth();
        } else {
            static const double factors[] = {0.5, 0.75, 1.0, 1.5, 2.0};
            m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
            m_preview->setZoomFactor(factors[i - 2]);
        }
    });
    connect(print, &QPushButton::clicked, this, &ReportPreview::printDocument);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_preview->fitInView();
    // The window takes at most 1000 pixels of width and the screen's available height less 40, and
    // starts at the top-left of that area.
    if (const QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        resize(std::min(avail.width(), 1000), avail.height() - 40);
        move(avail.topLeft());
    }
    updatePageLabel();
}

ReportPreview::~ReportPreview()
{
    delete m_preview; // before the printer it paints on
}

void ReportPreview::paint(QPrinter *printer)
{
    QPainter p(printer);
    // paintReportPage draws in units of 1/1440 inch, so dpi / 1440 maps them to device pixels; at
    // 1200 dpi, 1440 units become 1200 pixels.
    const double sx = printer->logicalDpiX() / 1440.0, sy = printer->logicalDpiY() / 1440.0;
    for (int i = 0; i < m_doc.pages.size(); ++i) {
        // A new page is started only between pages; starting one before the first would leave the
        // first sheet blank.
        if (i > 0)
            printer->newPage();
        // save/restore stops each page's scale from compounding onto the next.
        p.save();
        p.scale(sx, sy);
        paintReportPage(p, m_doc, i);
        p.restore();
    }
}

void ReportPreview::showPage(int page)
{
    // Clamped to the range from 1 to the page count, and an empty document still clamps to 1: 0
    // becomes 1, and 5 out of 3 pages becomes 3.
    page = std::clamp(page, 1, std::max(1, int(m_doc.pages.size())));
    m_preview->setCurrentPage(page);
    updatePageLabel();
}

int ReportPreview::currentPage() const
{
    return m_preview->currentPage();
}

void ReportPreview::updatePageLabel()
{
    // Both numbers are floored at 1, so an empty report reads "Sayfa 1 / 1".
    m_pageLabel->setText(QStringLiteral("Sayfa %1 / %2")
                             .arg(std::max(1, m_preview->currentPage()))
                             .arg(std::max<qsizetype>(1, m_doc.pages.size())));
}

void ReportPreview::printDocument()
{
    // A separate printer with the same setup, so choices made in the print dialog leave the
    // preview's printer as it was.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(m_doc.caption);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Yazdır"));
    if (dialog.exec() == QDialog::Accepted)
        paint(&printer);
}

bool ReportPreview::savePdf()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("PDF OLARAK KAYDET"),
                     QStringLiteral("PDF Belgeleri (*.pdf);;Tüm Dosyalar(*.*)"), m_pdfName);
    // An empty path counts as a cancel, the same as no path.
    if (!path || path->isEmpty()) {
        // A cancel is the user's choice, not a failure: a quiet line says nothing was saved.
        m_durum->setText(QStringLiteral("PDF kaydedilmedi."));
        return false;
    }
    QString error;
    // On failure the status line is emptied and writeReportPdf's error text is shown in an error
    // box.
    if (!writeReportPdf(m_doc, *path, &error)) {
        m_durum->clear();
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), error, Buttons::Ok);
        return false;
    }
    m_durum->setText(QStringLiteral("PDF kaydedildi."));
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                      QStringLiteral("PDF dosyası kaydedildi:\r\n") + QDir::toNativeSeparators(*path),
                      Buttons::Ok);
    return true;
}

void ReportPreview::closeEvent(QCloseEvent *e)
{
    // The callback runs after the close is accepted; with WA_DeleteOnClose the window is deleted
    // only after this returns, so the callback still sees it alive.
    e->accept();
    if (m_kapanınca)
        m_kapanınca();
}
