/*
 * A top-level window where the teacher decides each doubtful answer from Uygula. It shows the page
 * strip and what was read, takes a letter or "Boş" by button or key, and also lists unread pages
 * and messages. Decisions are kept in a list parallel to the items, and each choice first goes
 * through the `Karar` callback, which can refuse it. An accepted choice marks its row, updates the
 * summary and moves on to the next undecided item. Closing the window with undecided items asks
 * for confirmation.
 */
#include "scan/TaramaIncelemeFrm.h"

#include "core/Prompts.h"
#include "scan/ScanApply.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString boşYazısı(const QString &cevap)
{
    // An empty answer is shown as "Boş".
    return cevap.isEmpty() ? QStringLiteral("Boş") : cevap;
}

} // namespace

struct TaramaIncelemeFrm::Liste {
    QList<Tarama::İnceleme> incelemeler;
    // Same length as `incelemeler`; an empty optional means the item is not decided yet.
    QList<std::optional<QString>> kararlar;
};

TaramaIncelemeFrm::TaramaIncelemeFrm(QWidget *sahibi, const QList<Tarama::İnceleme> &incelemeler,
                                     const QList<Tarama::Okunamayan> &okunamayan,
                                     const QStringList &mesajlar, int okunanSayfa, Karar karar)
    : QWidget(sahibi, Qt::Window),
      m_liste(std::make_unique<Liste>(Liste{incelemeler, QList<std::optional<QString>>(incelemeler.size())})),
      m_karar(std::move(karar)), m_okunan(okunanSayfa)
{
    // A window of its own beside the sheet, closed with the window it reads into; the sheet
    // stays usable, so the teacher sees each row as it is decided.
    setObjectName(QStringLiteral("TaramaİncelemeFrm"));
    // The window is destroyed when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Taranan Kâğıtlar - Şüpheli Cevaplar"));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    LabelÖzet = new QLabel(this);
    LabelÖzet->setObjectName(QStringLiteral("LabelÖzet"));
    LabelÖzet->setWordWrap(true);
    QFont kalın = LabelÖzet->font();
    kalın.setBold(true);
    LabelÖzet->setFont(kalın);

    auto *başlıkŞüpheli = new QLabel(QStringLiteral("Şüpheli cevaplar (programın emin olamadığı işaretler):"), this);
    ListŞüpheliler = new QListWidget(this);
    ListŞüpheliler->setObjectName(QStringLiteral("ListŞüpheliler"));
    for (int i = 0; i < m_liste->incelemeler.size(); ++i)
        ListŞüpheliler->addItem(satırMetni(i));

    ImgŞerit = new QLabel(this);
    ImgŞerit->setObjectName(QStringLiteral("ImgŞerit"));
    ImgŞerit->setFrameShape(QFrame::Box);
    ImgŞerit->setAlignment(Qt::AlignCenter);
    ImgŞerit->setMinimumHeight(90);
    ImgŞerit->setStyleSheet(QStringLiteral("background: white;"));
    LabelOkuma = new QLabel(this);
    LabelOkuma->setObjectName(QStringLiteral("LabelOkuma"));
    LabelOkuma->setWordWrap(true);

    auto *seçenekler = new QHBoxLayout;
    seçenekler->addWidget(new QLabel(QStringLiteral("Cevap:"), this));
    // Six buttons, A to E and then "Boş". The last one sends an empty answer, which matches the
    // empty string at the end of each item's `seçenekler`.
    const QString adlar[6] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("Boş")};
    for (int i = 0; i < 6; ++i) {
        BtnSeçenek[i] = new QPushButton(adlar[i], this);
        BtnSeçenek[i]->setObjectName(QStringLiteral("BtnSeçenek%1").arg(i));
        BtnSeçenek[i]->setMinimumWidth(i < 5 ? 40 : 56);
        // A letter key chooses its letter, the space bar an empty answer.
        BtnSeçenek[i]->setShortcut(i < 5 ? QKeySequence(adlar[i]) : QKeySequence(Qt::Key_Space));
        BtnSeçenek[i]->setToolTip(i < 5 ? QStringLiteral("Cevap %1 (%1 tuşu)").arg(adlar[i])
                                        : QStringLiteral("Cevap boş (boşluk tuşu)"));
        const QString cevap = i < 5 ? adlar[i] : QString();
        // Clicks act on the item shown (`m_gösterilen`), not on any row index held by the button.
        connect(BtnSeçenek[i], &QPushButton::clicked, this, [this, cevap] { Seç(cevap); });
        seçenekler->addWidget(BtnSeçenek[i]);
    }
    seçenekler->addStretch(1);

    auto *başlıkOkunamayan = new QLabel(QStringLiteral("Okunmayan sayfalar:"), this);
    ListOkunamayan = new QListWidget(this);
    ListOkunamayan->setObjectName(QStringLiteral("ListOkunamayan"));
    for (const Tarama::Okunamayan &o : okunamayan)
        ListOkunamayan->addItem(QStringLiteral("%1, sayfa %2: %3")
                                    .arg(QFileInfo(o.girdi.dosya).fileName())
                                    .arg(o.girdi.sayfa)
                                    .arg(o.neden));
    ListOkunamayan->setMaximumHeight(110);
    // The unread-pages heading and list appear only when some page was not read.
    başlıkOkunamayan->setVisible(!okunamayan.isEmpty());
    ListOkunamayan->setVisible(!okunamayan.isEmpty());

    TxtMesajlar = new QPlainTextEdit(this);
    TxtMesajlar->setObjectName(QStringLiteral("TxtMesajlar"));
    TxtMesajlar->setReadOnly(true);
    TxtMesajlar->setPlainText(mesajlar.join(QLatin1Char('\n')));
    TxtMesajlar->setMaximumHeight(80);
    TxtMesajlar->setVisible(!mesajlar.isEmpty());

    BtnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BtnKapat);

    auto *düzen = new QVBoxLayout(this);
    düzen->addWidget(LabelÖzet);
    düzen->addWidget(başlıkŞüpheli);
    düzen->addWidget(ListŞüpheliler, 1);
    düzen->addWidget(ImgŞerit);
    düzen->addWidget(LabelOkuma);
    düzen->addLayout(seçenekler);
    düzen->addWidget(başlıkOkunamayan);
    düzen->addWidget(ListOkunamayan);
    düzen->addWidget(TxtMesajlar);
    düzen->addLayout(alt);
    // With no items, the doubtful list, strip, reading text and all answer buttons stay hidden.
    // Otherwise Göster later shows or hides the letter buttons for each item.
    for (QWidget *w : {static_cast<QWidget *>(başlıkŞüpheli), static_cast<QWidget *>(ListŞüpheliler),
                       static_cast<QWidget *>(ImgŞerit), static_cast<QWidget *>(LabelOkuma)})
        w->setVisible(!m_liste->incelemeler.isEmpty());
    for (QPushButton *b : BtnSeçenek)
        b->setVisible(!m_liste->incelemeler.isEmpty());

    // Moving through the list shows the selected item.
    connect(ListŞüpheliler, &QListWidget::currentRowChanged, this, [this](int i) { Göster(i); });

    // Beside the sheet: at the right of the screen, over the statistics.
    resize(460, m_liste->incelemeler.isEmpty() ? 320 : 620);
    // Placed at the top right of the owner's screen, 10 pixels in from the edge and 40 down.
    if (sahibi && sahibi->screen()) {
        const QRect alan = sahibi->screen()->availableGeometry();
        move(alan.right() - width() - 10, alan.top() + 40);
    }
    özetiYaz();
    // Selecting row 0 emits `currentRowChanged`, which shows the first item.
    if (!m_liste->incelemeler.isEmpty())
        ListŞüpheliler->setCurrentRow(0);
}

TaramaIncelemeFrm::~TaramaIncelemeFrm() = default;

int TaramaIncelemeFrm::incelemeSayısı() const
{
    return int(m_liste->incelemeler.size());
}

const Tarama::İnceleme &TaramaIncelemeFrm::inceleme(int i) const
{
    return m_liste->incelemeler.at(i);
}

std::optional<QString> TaramaIncelemeFrm::karar(int i) const
{
    // `value` gives an empty optional for an index out of range.
    return m_liste->kararlar.value(i);
}

int TaramaIncelemeFrm::bekleyen() const
{
    int n = 0;
    for (const std::optional<QString> &k : m_liste->kararlar)
        n += !k.has_value();
    return n;
}

QString TaramaIncelemeFrm::satırMetni(int i) const
{
    const Tarama::İnceleme &ö = m_liste->incelemeler.at(i);
    const QString kim = (ö.no.trimmed() + QLatin1Char(' ') + ö.ad.trimmed()).trimmed();
    const QString ne = ö.soru == 0 ? QStringLiteral("kitapçık türü") : QStringLiteral("%1. soru").arg(ö.soru);
    QString metin = QStringLiteral("%1 · %2 · %3").arg(kim, ne, ö.neden);
    // A decided row is prefixed with a check mark and the chosen answer.
    if (const std::optional<QString> &k = m_liste->kararlar.at(i))
        metin = QStringLiteral("✓ %1 — ").arg(boşYazısı(*k)) + metin;
    return metin;
}

void TaramaIncelemeFrm::özetiYaz()
{
    QString metin = QStringLiteral("%1 sayfa okundu.").arg(m_okunan);
    if (!m_liste->incelemeler.isEmpty()) {
        const int b = bekleyen();
        metin += b == 0 ? QStringLiteral(" Bütün şüpheli cevaplara karar verildi.")
                        : QStringLiteral(" %1 cevap kararınızı bekliyor; karar verilene kadar "
                                         "tabloda boş durur.")
                              .arg(b);
    } else {
        metin += QStringLiteral(" Şüpheli cevap yok.");
    }
    LabelÖzet->setText(metin);
}

void TaramaIncelemeFrm::Göster(int i)
{
    // Out-of-range indexes are ignored, including the -1 that a cleared list reports.
    if (i < 0 || i >= m_liste->incelemeler.size())
        return;
    m_gösterilen = i;
    // Only moves the selection when it differs. The signal this emits calls back with the same
    // index, and this test stops the loop there.
    if (ListŞüpheliler->currentRow() != i)
        ListŞüpheliler->setCurrentRow(i);
    const Tarama::İnceleme &ö = m_liste->incelemeler.at(i);
    const QImage şerit = ö.şeritResmi();
    if (şerit.isNull())
        ImgŞerit->setText(QStringLiteral("(görüntü yok)"));
    else
        ImgŞerit->setPixmap(QPixmap::fromImage(şerit.scaled(şerit.size() * 1.2, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation)));
    // Reason and reading are HTML-escaped because the label renders the bold tags as rich text.
    QString metin = QStringLiteral("<b>%1</b> — %2. Programın gördüğü: %3.")
                        .arg(ö.soru == 0 ? QStringLiteral("Kitapçık türü")
                                         : QStringLiteral("%1. soru").arg(ö.soru),
                             ö.neden.toHtmlEscaped(), ö.okunan.toHtmlEscaped());
    if (const std::optional<QString> &k = m_liste->kararlar.at(i))
        metin += QStringLiteral(" Kararınız: <b>%1</b>.").arg(boşYazısı(*k));
    LabelOkuma->setText(metin);
    // Only the letters in the item's options are shown, and the "Boş" button is not touched. For
    // options A, B, "" the buttons C to E are hidden.
    for (int b = 0; b < 5; ++b)
        BtnSeçenek[b]->setVisible(ö.seçenekler.contains(QString(QChar(u'A' + b))));
}

void TaramaIncelemeFrm::Seç(const QString &cevap)
{
    const int i = m_gösterilen;
    if (i < 0 || i >= m_liste->incelemeler.size())
        return;
    // A choice outside the item's options is dropped.
    if (!m_liste->incelemeler.at(i).seçenekler.contains(cevap))
        return;
    // If the callback refuses, nothing is recorded and the same item stays shown.
    if (m_karar && !m_karar(m_liste->incelemeler.at(i), cevap))
        return;
    m_liste->kararlar[i] = cevap;
    ListŞüpheliler->item(i)->setText(satırMetni(i));
    özetiYaz();
    // On to the next one still open, after this one and then from the top.
    for (int k = 1; k <= m_liste->incelemeler.size(); ++k) {
        const int j = (i + k) % int(m_liste->incelemeler.size());
        if (!m_liste->kararlar.at(j)) {
            Göster(j);
            return;
        }
    }
    Göster(i);
}

void TaramaIncelemeFrm::closeEvent(QCloseEvent *e)
{
    const int b = bekleyen();
    // With undecided items, any answer except Yes keeps the window open.
    if (b > 0 &&
        prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Karar vermediğiniz %1 cevap tabloda boş kalacak. "
                                         "Pencere kapatılsın mı?")
                              .arg(b),
                          Buttons::YesNo) != Answer::Yes) {
        e->ignore();
        return;
    }
    e->accept();
}
