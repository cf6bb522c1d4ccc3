/*
 * Builds the fixed-size main menu: a banner, a prompt, five buttons and a read-only contact line,
 * centred on its screen. Each exam button opens a new window of its kind and leaves the menu open.
 * The recent-exams button refills its menu every time the menu is shown, and opens a chosen file
 * through SonSınavıAç. The window closes only after Command3Click is confirmed and sets m_ending;
 * closeEvent refuses every other close.
 */
#include "app/AnaFrm.h"

#include "school/OkulFrm.h"

#include "app/RecentExams.h"
#include "core/ExamFile.h"
#include "widgets/Windows.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "classic/KlasikFrm.h"
#include "testexam/TestFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// CustomizeWindowHint with only these hints gives a title, a system menu and a close button, and
// no minimise or maximise button.
AnaFrm::AnaFrm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AnaFrm"));
    setWindowTitle(QStringLiteral("PUSULA PROGRAMI"));
    setWindowIcon(Windows::programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);

    // The pictures are drawn at the screen's pixel ratio so the SVGs stay sharp on dense screens.
    const qreal dpr = devicePixelRatioF();
    Image1 = new QLabel(frame);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Windows::picture(QStringLiteral(":/images/banner.svg"), {600, 140}, dpr));
    Image1->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(QStringLiteral("Analiz yapılacak sınav türünü seçiniz."), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont promptFont = Label2->font();
    promptFont.setPointSizeF(promptFont.pointSizeF() + 1.5);
    Label2->setFont(promptFont);

    QFont buttonFont(QStringLiteral("Liberation Serif"));
    buttonFont.setStyleHint(QFont::Serif);
    buttonFont.setPointSizeF(11.25);
    buttonFont.setBold(true);
    // Every button shares the bold serif font, a height of at least 46 and a pointing cursor.
    auto makeButton = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, frame);
        b->setObjectName(QLatin1String(name));
        b->setFont(buttonFont);
        b->setMinimumHeight(46);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    Command1 = makeButton("Command1", QStringLiteral("KLASİK SINAV ANALİZİ"));
    Command2 = makeButton("Command2", QStringLiteral("TEST SINAVI ANALİZİ"));
    Command3 = makeButton("Command3", QStringLiteral("PROGRAMI KAPAT"));
    Command4 = makeButton("Command4", QStringLiteral("OKUL ANALİZİ"));
    BtnSonSınavlar = makeButton("BtnSonSinavlar", QStringLiteral("SON SINAVLAR"));
    // The helper names the button through QLatin1String, which cannot carry "ı", so the name is
    // set again from a UTF-8 literal.
    BtnSonSınavlar->setObjectName(QStringLiteral("BtnSonSınavlar")); // not Latin-1
    // Built when it opens, so a file deleted meanwhile is not offered.
    auto *sonSınavlar = new QMenu(BtnSonSınavlar);
    sonSınavlar->setObjectName(QStringLiteral("MenuSonSınavlar"));
    BtnSonSınavlar->setMenu(sonSınavlar);
    // Each showing clears the menu and adds one action per RecentExams entry. Each action captures
    // its path by value, so it stays valid after the list is gone.
    connect(sonSınavlar, &QMenu::aboutToShow, this, [this, sonSınavlar] {
        sonSınavlar->clear();
        const QList<RecentExams::Kayıt> liste = RecentExams::liste();
        for (const RecentExams::Kayıt &k : liste) {
            QAction *a = sonSınavlar->addAction(RecentExams::menüMetni(k));
            a->setToolTip(k.yol);
            connect(a, &QAction::triggered, this, [this, yol = k.yol] { SonSınavıAç(yol); });
        }
        // With no saved exam, the menu still shows a disabled line instead of opening empty.
        if (liste.isEmpty())
            sonSınavlar->addAction(QStringLiteral("Kaydedilmiş sınav yok"))->setEnabled(false);
    });

    Image2 = new QLabel(frame);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Windows::picture(QStringLiteral(":/images/side.svg"), {128, 240}, dpr));
    Image2->setAlignment(Qt::AlignCenter);

    Text1 = new QLineEdit(Settings::contactLine(), frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setReadOnly(true); // typed keys are discarded; selecting and copying still work
    Text1->setCursorPosition(0);
    QPalette tp = Text1->palette();
    tp.setColor(QPalette::Base, Qt::white);
    tp.setColor(QPalette::Text, QColor(0x3A, 0x4A, 0x5E));
    Text1->setPalette(tp);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(Label2);
    buttons->addSpacing(6);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command4);
    buttons->addWidget(BtnSonSınavlar);
    buttons->addWidget(Command3);
    buttons->addStretch();

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 12, 16, 10);
    grid->setHorizontalSpacing(24);
    grid->addWidget(Image1, 0, 0, 1, 2);
    grid->addLayout(buttons, 1, 0);
    grid->addWidget(Image2, 1, 1);
    grid->addWidget(Text1, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(frame);

    connect(Command1, &QPushButton::clicked, this, &AnaFrm::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &AnaFrm::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &AnaFrm::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &AnaFrm::Command4Click);

    // The contact line is made wide enough for its whole text plus 24 pixels. Only then is the
    // window fixed to its size hint, so that width is part of the fixed size.
    Text1->setMinimumWidth(fontMetrics().horizontalAdvance(Text1->text()) + 24);
    setFixedSize(sizeHint());
    // screen() may be null; in that case the window stays where the system placed it.
    if (const QScreen *s = screen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    Windows::setMainMenu(this);
}

void AnaFrm::Command1Click()
{
    // The window has no parent, so it is a separate top-level window beside the menu.
    auto *w = new KlasikFrm;
    w->show();
}

void AnaFrm::Command2Click()
{
    auto *w = new TestFrm;
    w->show();
}

void AnaFrm::Command4Click()
{
    auto *w = new OkulFrm;
    w->show();
}

void AnaFrm::SonSınavıAç(const QString &yol)
{
    QString hata;
    // The file is read here only to choose the window's kind and to report a bad file. The window
    // then opens the path itself.
    const std::optional<SınavDosyası> d = SınavDosyasıOku(yol, &hata);
    if (!d) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return;
    }
    // Every kind other than Test opens in the classic window.
    if (d->tür == SınavDosyası::Tür::Test) {
        auto *w = new TestFrm;
        w->show();
        w->SınavDosyasınıAç(yol);
    } else {
        auto *w = new KlasikFrm;
        w->show();
        w->SınavDosyasınıAç(yol);
    }
}

void AnaFrm::Command3Click()
{
    if (prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Program kapatılacak. Emin misiniz?"),
                          Buttons::YesNo) != Answer::Yes)
        return;
    // Set before exit so that closeEvent accepts the close when the main window is torn down.
    m_ending = true;
    // Ends at once: no other window runs its closing steps.
    QCoreApplication::exit(0);
}

// A close from the title bar or the system menu is ignored unless m_ending is set.
void AnaFrm::closeEvent(QCloseEvent *e)
{
    // Only "PROGRAMI KAPAT" ends the program.
    if (m_ending)
        e->accept();
    else
        e->ignore();
}
