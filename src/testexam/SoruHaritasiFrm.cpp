/*
 * Edits the exam's question map in a sheet: one row per question, with its number in booklets B, C
 * and D and its learning outcome, plus the outcome threshold. The constructor copies the test
 * window's map and threshold into the sheet and disables that window until this one closes. Every
 * edit, threshold change, file import or clear ends in Denetle, which rebuilds m_harita and
 * m_sorunlar, colours the problem cells and sets the status; hücreyiAnlat then reads m_sorunlar
 * for the current cell. Tamam runs Denetle again and hands the map and threshold to the test
 * window only when no blocking problem is left.
 */
#include "testexam/SoruHaritasiFrm.h"

#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "import/QuestionMapFile.h"
#include "testexam/TestFrm.h"
#include "widgets/FormHelpers.h"
#include "widgets/SheetView.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Denetle compares a cell's background with this colour to keep warnings from covering blocking
// problems, so it must differ from uyarıRengi.
const QColor engelRengi(255, 190, 190);
const QColor uyarıRengi(255, 245, 180);
} // namespace

SoruHaritasıFrm::SoruHaritasıFrm(TestFrm *test)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_test(test)
{
    // Top-level: a child of the disabled test window would be disabled with it.
    setObjectName(QStringLiteral("SoruHaritasıFrm"));
    // Closing destroys the window, so the destructor also runs and re-enables the test window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SORU HARİTASI"));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    LabelAçıklama = named(new QLabel(this), "LabelAçıklama");
    LabelAçıklama->setWordWrap(true);
    LabelAçıklama->setText(QStringLiteral(
        "Her satır A kitapçığındaki bir sorudur. B, C ve D sütunlarına aynı sorunun o kitapçıktaki "
        "numarasını, KAZANIM sütununa sorunun kazanımını yazınız (başında kodu ile, ör. "
        "\"F.9.1.2.1 Fiziğin doğasını açıklar.\"). Kullanılmayan kitapçığın sütununu boş "
        "bırakınız. Harita boş bırakılırsa her kitapçık ayrı analiz edilir."));

    GridSoruHaritası = named(new Sheet(this), "GridSoruHaritası");
    GridSoruHaritasıView = viewFor(GridSoruHaritası, this);
    Sheet &g = *GridSoruHaritası;
    g.setCols(5);
    g.setRows(1);
    // Row 0 holds the headers and column 0 the question number, both fixed.
    g.setFixedRows(1);
    g.setFixedCols(1);
    const QString başlıklar[5] = {QStringLiteral("SORU"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("D"), QStringLiteral("KAZANIM")};
    // Widths are in the unit eventFilter compares with viewportWidthTwips; the outcome column's
    // width is replaced there on every viewport resize.
    const int genişlikler[5] = {700, 700, 700, 700, 6400};
    for (int c = 0; c < 5; ++c) {
        g.setText(0, c, başlıklar[c]);
        g.setBold(0, c, true);
        g.setAlignment(0, c, Sheet::Align::Center);
        g.setColWidth(c, genişlikler[c]);
        g.setColAlignment(c, c == sütunKazanım ? Sheet::Align::Left : Sheet::Align::Center);
    }
    g.setEditable(true);

    auto *eşikEtiketi = new QLabel(QStringLiteral("Kazanıma ulaşma eşiği (%):"), this);
    TxtKazanımEşiği = named(new QLineEdit(this), "TxtKazanımEşiği");
    TxtKazanımEşiği->setMaximumWidth(70);
    TxtKazanımEşiği->setToolTip(
        QStringLiteral("Bir öğrenci, kazanımın sorularının en az bu kadarını doğru cevapladığında "
                       "kazanıma ulaşmış sayılır."));
    LabelHücre = named(new QLabel(this), "LabelHücre");
    LabelHücre->setWordWrap(true);
    LabelDurum = named(new QLabel(this), "LabelDurum");
    LabelDurum->setWordWrap(true);
    QFont kalın = LabelDurum->font();
    kalın.setBold(true);
    LabelDurum->setFont(kalın);
    TxtSorunlar = named(new QPlainTextEdit(this), "TxtSorunlar");
    TxtSorunlar->setReadOnly(true);
    TxtSorunlar->setFixedHeight(TxtSorunlar->fontMetrics().lineSpacing() * 6 + 12);

    BtnHaritaAç = named(new QPushButton(QStringLiteral("Aç..."), this), "BtnHaritaAç");
    BtnHaritaAç->setToolTip(QStringLiteral("Soru haritasını bir Excel, LibreOffice ya da CSV "
                                           "dosyasından al (başlık satırı: SORU, A, B, C, D, "
                                           "KAZANIM)."));
    BtnHaritaTemizle = named(new QPushButton(QStringLiteral("Temizle"), this), "BtnHaritaTemizle");
    BtnTamam = named(new QPushButton(QStringLiteral("Tamam"), this), "BtnTamam");
    BtnİptalHarita = named(new QPushButton(QStringLiteral("İptal"), this), "BtnİptalHarita");

    auto *eşikSatırı = new QHBoxLayout;
    eşikSatırı->addWidget(eşikEtiketi);
    eşikSatırı->addWidget(TxtKazanımEşiği);
    eşikSatırı->addSpacing(16);
    eşikSatırı->addWidget(LabelDurum, 1);
    auto *düğmeler = new QHBoxLayout;
    düğmeler->addWidget(BtnHaritaAç);
    düğmeler->addWidget(BtnHaritaTemizle);
    düğmeler->addStretch(1);
    düğmeler->addWidget(BtnTamam);
    düğmeler->addWidget(BtnİptalHarita);
    auto *düzen = new QVBoxLayout(this);
    düzen->addWidget(LabelAçıklama);
    düzen->addWidget(GridSoruHaritasıView, 1);
    düzen->addWidget(LabelHücre);
    düzen->addLayout(eşikSatırı);
    düzen->addWidget(TxtSorunlar);
    düzen->addLayout(düğmeler);

    // Lets eventFilter see the viewport's resizes and stretch the outcome column.
    GridSoruHaritasıView->viewport()->installEventFilter(this);
    // Edits and threshold changes are checked as they happen, so the colours and status always
    // match the sheet.
    connect(GridSoruHaritası, &Sheet::cellEdited, this, &SoruHaritasıFrm::Denetle);
    connect(GridSoruHaritası, &Sheet::currentCellChanged, this, &SoruHaritasıFrm::hücreyiAnlat);
    connect(TxtKazanımEşiği, &QLineEdit::textChanged, this, &SoruHaritasıFrm::Denetle);
    connect(BtnHaritaAç, &QPushButton::clicked, this, &SoruHaritasıFrm::HaritaAç);
    connect(BtnHaritaTemizle, &QPushButton::clicked, this, &SoruHaritasıFrm::Temizle);
    connect(BtnTamam, &QPushButton::clicked, this, &SoruHaritasıFrm::Tamam);
    // Cancel sends nothing to the test window; closing only re-enables it.
    connect(BtnİptalHarita, &QPushButton::clicked, this, &QWidget::close);
    connect(GridSoruHaritası, &Sheet::doubleClicked, GridSoruHaritası, &Sheet::startEdit);
    if (m_test)
        // The exam window is half destroyed when it says so: let go of it before closing, so
        // nothing here reads it as a test window any more.
        connect(m_test, &QObject::destroyed, this, [this] {
            m_test = nullptr;
            close();
        });

    // Load: the exam's map as it stands, one row per question.
    const Sınav &s = m_test ? m_test->sınav() : Sınav();
    m_soruSayısı = SoruSayısı(s);
    TxtKazanımEşiği->setText(NumberText::plain(s.kazanımEşiği));
    // fazla counts map rows beyond the exam's questions: a 25-row map on a 20-question exam gives
    // 5 hidden rows, which Tamam drops; it never goes below 0.
    göster(s.harita, std::max(0, int(s.harita.sorular.size()) - m_soruSayısı));
    resize(760, 600);
    Windows::placeTopLeft(this);
    // Re-enabled by closeEvent and the destructor.
    if (m_test)
        m_test->setEnabled(false);
}

SoruHaritasıFrm::~SoruHaritasıFrm()
{
    if (m_test)
        m_test->setEnabled(true);
}

void SoruHaritasıFrm::closeEvent(QCloseEvent *e)
{
    // Also re-enables here so the test window is usable as soon as this one starts closing; m_test
    // is null if that window is gone.
    e->accept();
    if (m_test)
        m_test->setEnabled(true);
}

bool SoruHaritasıFrm::eventFilter(QObject *o, QEvent *e)
{
    // The outcome takes what the numbers leave of the sheet's width, whenever it changes.
    if (o == GridSoruHaritasıView->viewport() && e->type() == QEvent::Resize) {
        // Example: four number columns of 700 sum to 2800; a viewport 9000 wide gives the outcome
        // 9000 − 2800 − 30 = 6170, and a narrow one never less than 4000.
        int sayılar = 0;
        for (int c = 0; c < sütunKazanım; ++c)
            sayılar += GridSoruHaritası->colWidth(c);
        GridSoruHaritası->setColWidth(
            sütunKazanım, std::max(4000, GridSoruHaritasıView->viewportWidthTwips() - sayılar - 30));
    }
    return QWidget::eventFilter(o, e);
}

void SoruHaritasıFrm::göster(const SoruHaritası &h, int fazla)
{
    Sheet &g = *GridSoruHaritası;
    {
        // The sheet is filled under QuietSheet, and Denetle runs once at the end.
        QuietSheet quiet(g);
        // Shrinking to the header row before growing drops every earlier data row, leaving exactly
        // one row per question.
        g.setRows(1);
        g.setRows(m_soruSayısı + 1);
        for (int q = 1; q <= m_soruSayısı; ++q) {
            g.setText(q, sütunSoru, QString::number(q));
            // A map shorter than the exam leaves its later questions empty.
            const bool var = q <= h.sorular.size();
            for (int k = 1; k < 4; ++k) {
                // k 1 to 3 are booklets B to D; a position of 0 or less is shown as an empty cell.
                const int yer = var ? h.sorular[q - 1].yer[size_t(k)] : 0;
                g.setText(q, k, yer > 0 ? QString::number(yer) : QString());
            }
            g.setText(q, sütunKazanım, var ? h.sorular[q - 1].kazanım : QString());
        }
    }
    m_not = fazla > 0 ? QStringLiteral("Haritada %1 soru vardı; sınavda %2 soru olduğu için son %3 "
                                       "satır gösterilmiyor ve \"Tamam\" ile silinir.")
                            .arg(m_soruSayısı + fazla)
                            .arg(m_soruSayısı)
                            .arg(fazla)
                      : QString();
    // Selects the first data cell only when the exam has questions.
    if (g.rows() > 1)
        g.setCurrent(1, 1);
    Denetle();
}

std::optional<double> SoruHaritasıFrm::eşik() const
{
    const QString t = TxtKazanımEşiği->text().trimmed();
    if (!NumberText::isNumber(t))
        return std::nullopt;
    const double v = NumberText::value(t);
    // Both ends count: "0" and "100" pass, "101", "-1" or text that is not a number give no
    // threshold.
    if (v < 0 || v > 100)
        return std::nullopt;
    return v;
}

void SoruHaritasıFrm::Denetle()
{
    // Keeps Denetle from running inside itself while it changes the sheet.
    if (m_denetleniyor)
        return;
    m_denetleniyor = true;
    Sheet &g = *GridSoruHaritası;
    QList<HaritaSatırı> satırlar;
    for (int q = 1; q < g.rows(); ++q) {
        HaritaSatırı h;
        for (int k = 1; k < 4; ++k)
            h.yer[size_t(k)] = g.text(q, k);
        h.kazanım = g.text(q, sütunKazanım);
        satırlar.append(h);
    }
    m_sorunlar.clear();
    m_harita = HaritaOku(satırlar, &m_sorunlar);
    // Checked against a copy of the exam holding this map; the test window's exam is not changed.
    if (m_test) {
        Sınav s = m_test->sınav();
        s.harita = m_harita;
        m_sorunlar += HaritaDenetle(s);
    }
    // This problem has no cell: row and column -1 keep it out of the colouring but count it as
    // blocking.
    if (!eşik())
        m_sorunlar.append({-1, -1, true,
                           QStringLiteral("Kazanıma ulaşma eşiği 0 ile 100 arasında bir sayı olmalı.")});

    {
        QuietSheet quiet(g);
        // Every colour is cleared first, so a cell fixed since the last check loses its mark.
        for (int q = 1; q < g.rows(); ++q)
            for (int c = 1; c < g.cols(); ++c)
                g.setBackground(q, c, QColor());
        for (const HaritaSorunu &s : m_sorunlar) {
            // Problem rows are 0-based questions, sheet rows 1-based: question index 2 colours
            // sheet row 3; column 0 and cells outside the sheet are never coloured.
            if (s.satır < 0 || s.sütun < 1 || s.satır + 1 >= g.rows())
                continue;
            // A warning never hides a problem that stops the map on the same cell.
            if (s.engel || g.background(s.satır + 1, s.sütun) != engelRengi)
                g.setBackground(s.satır + 1, s.sütun, s.engel ? engelRengi : uyarıRengi);
        }
    }
    int engel = 0, uyarı = 0;
    QStringList satır;
    if (!m_not.isEmpty())
        satır << m_not;
    // Blocking problems are listed as they are, warnings with "Uyarı: " in front; the note about
    // hidden rows comes first.
    for (const HaritaSorunu &s : m_sorunlar) {
        (s.engel ? engel : uyarı)++;
        satır << (s.engel ? QString() : QStringLiteral("Uyarı: ")) + SorunMetni(s);
    }
    TxtSorunlar->setPlainText(satır.join(QLatin1Char('\n')));
    QString durum;
    QColor renk(0, 110, 0);
    // Blocking problems decide the status before an empty map, and an empty map before warnings;
    // only with none of these is it green.
    if (engel > 0) {
        durum = QStringLiteral("Harita kullanılamaz: %1 sorun (kırmızı hücreler).").arg(engel);
        renk = QColor(170, 0, 0);
    } else if (!m_harita.var()) {
        durum = QStringLiteral("Harita boş: her kitapçık ayrı analiz edilir.");
        renk = QColor(60, 60, 60);
    } else if (uyarı > 0) {
        durum = QStringLiteral("Harita kullanılabilir; %1 uyarı (sarı hücreler).").arg(uyarı);
        renk = QColor(150, 100, 0);
    } else {
        durum = QStringLiteral("Harita kullanılabilir.");
    }
    LabelDurum->setText(durum);
    QPalette p = LabelDurum->palette();
    p.setColor(QPalette::WindowText, renk);
    LabelDurum->setPalette(p);
    // m_sorunlar has just been replaced, so the current cell's reasons are read again.
    hücreyiAnlat();
    m_denetleniyor = false;
}

void SoruHaritasıFrm::hücreyiAnlat()
{
    const Sheet &g = *GridSoruHaritası;
    QStringList nedenler;
    for (const HaritaSorunu &s : m_sorunlar)
        if (s.satır == g.row() - 1 && s.sütun == g.col())
            nedenler << s.neden;
    LabelHücre->setText(nedenler.isEmpty()
                            ? QString()
                            : QStringLiteral("%1 sütunu, %2. soru: %3")
                                  .arg(HaritaSütunAdı(g.col()))
                                  .arg(g.row())
                                  .arg(nedenler.join(QLatin1Char(' '))));
    LabelHücre->setVisible(!nedenler.isEmpty());
}

void SoruHaritasıFrm::HaritaAç()
{
    const std::optional<QString> yol = prompts().openFile(
        QStringLiteral("SORU HARİTASI AÇ"),
        QStringLiteral("Soru Haritası (*.xlsx *.ods *.xls *.csv);;Tüm Dosyalar(*)"), QString());
    // A cancelled dialog changes nothing.
    if (yol && !yol->isEmpty())
        HaritaDosyasındanAl(*yol);
}

bool SoruHaritasıFrm::HaritaDosyasındanAl(const QString &yol)
{
    QString hata;
    const std::optional<HaritaDosyası> d = HaritaDosyasıOku(yol, &hata);
    if (!d) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return false;
    }
    // Unlike a stored map, a file with more rows than questions is refused outright and the sheet
    // stays as it was.
    if (d->satırlar.size() > m_soruSayısı) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Dosyadaki haritada %1 soru var, sınavda %2 soru var. "
                                         "Harita alınmadı.")
                              .arg(d->satırlar.size())
                              .arg(m_soruSayısı),
                          Buttons::Ok);
        return false;
    }
    // Cells the file leaves empty are shown empty, so the check names them; nothing is lost.
    Sheet &g = *GridSoruHaritası;
    {
        QuietSheet quiet(g);
        for (int q = 1; q < g.rows(); ++q) {
            // Questions the file has no row for are emptied, so no earlier entry survives the
            // import.
            const bool var = q <= d->satırlar.size();
            for (int k = 1; k < 4; ++k)
                g.setText(q, k, var ? d->satırlar[q - 1].yer[size_t(k)].trimmed() : QString());
            g.setText(q, sütunKazanım, var ? d->satırlar[q - 1].kazanım.trimmed() : QString());
        }
    }
    // The note on hidden rows concerned the map just replaced.
    m_not.clear();
    Denetle();
    return true;
}

void SoruHaritasıFrm::Temizle()
{
    m_not.clear();
    // An empty map with no extra rows: every cell is emptied and Denetle reports the map as empty.
    göster(SoruHaritası(), 0);
}

bool SoruHaritasıFrm::Tamam()
{
    // Checked again so the decision rests on the sheet as it stands now.
    Denetle();
    QStringList engeller;
    for (const HaritaSorunu &s : m_sorunlar)
        if (s.engel)
            engeller << SorunMetni(s);
    if (!engeller.isEmpty()) {
        // At most 6 are listed: 9 problems show 6 lines and "… ve 3 sorun daha.".
        const qsizetype gösterilen = std::min<qsizetype>(engeller.size(), 6);
        QString metin = QStringLiteral("Soru haritasında düzeltilmesi gereken %1 sorun var; harita "
                                       "kaydedilmedi:\n\n")
                            .arg(engeller.size()) +
                        engeller.mid(0, gösterilen).join(QLatin1Char('\n'));
        if (engeller.size() > gösterilen)
            metin += QStringLiteral("\n… ve %1 sorun daha.").arg(engeller.size() - gösterilen);
        prompts().message(Icon::Error, QStringLiteral("UYARI"), metin, Buttons::Ok);
        return false;
    }
    if (m_test)
        m_test->HaritayıBelirle(m_harita, *eşik());
    close();
    return true;
}
