/*
 * Builds the shared pieces of the exam windows: header fields with their labels, a one- or
 * two-column header layout, sheet views, the row menu, a scrolling content area and window sizing.
 * It also provides the unsaved-work question and a fingerprint-based change tracker. sınavBaşlığı
 * appends the fields to satırlar in screen order, and başlığıDiz relies on that order to split
 * names from numbers. scrollingContent names its scroll area so that fitToScreen can find it later
 * and size the window from the panels' hint. SınavAyarlarınıOku reads the header and the numbers
 * back into the model.
 */
#include "widgets/FormHelpers.h"

#include "core/Prompts.h"

#include "widgets/SheetView.h"
#include "core/NumberText.h"
#include "core/Sheet.h"

#include <QCryptographicHash>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// fitToScreen looks the scroll area up by this name, so both must use the same constant.
const char *const scrollAreaName = "İçerikKaydırma";

// The panels under a scroll area. Rows that wrap (FlowLayout) make the scroll area ask the
// panels' height for its width, and a layout answers with the height its widgets would like:
// the panels would scroll long before they are short of room. They ask for their minimum.
class ScrollContent : public QWidget
{
public:
    using QWidget::QWidget;
    int heightForWidth(int width) const override
    {
        const QLayout *l = layout();
        // At a given width, the content can shrink to its minimum height, so the scroll area
        // scrolls only when even that does not fit.
        return l && l->hasHeightForWidth() ? l->minimumHeightForWidth(width)
                                           : QWidget::heightForWidth(width);
    }
};

// Digits only, or digits with at most one decimal separator of the user's locale.
void sayıDoğrulayıcı(QLineEdit *e, bool ondalık)
{
    // The locale's decimal point is escaped because "." would otherwise match any character. With
    // a comma separator, "12,5" is accepted and "12,5,3" is rejected.
    const QString desen =
        ondalık ? QStringLiteral("[0-9]*(%1[0-9]*)?")
                      .arg(QRegularExpression::escape(QLocale().decimalPoint()))
                : QStringLiteral("[0-9]*");
    // The validator is parented to the field, so it is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(desen), e));
}
} // namespace

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *g = named(new QGroupBox(caption, parent), name);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

void plainFont(QWidget *w)
{
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

SheetView *viewFor(Sheet *sheet, QWidget *parent)
{
    auto *v = new SheetView(parent);
    v->setObjectName(sheet->objectName() + QStringLiteral("View"));
    v->setSheet(sheet);
    plainFont(v);
    return v;
}

SınavAlanları sınavBaşlığı(QWidget *parent, const QString &enFazlaPuanEtiketi, bool soruBaşınaPuan)
{
    SınavAlanları a{};
    auto field = [&](const char *name, const QString &label, bool right = false) {
        auto *e = named(new QLineEdit(parent), name);
        e->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        auto *l = new QLabel(label, parent);
        plainFont(l);
        plainFont(e);
        // Each field is appended with its label as it is made, so satırlar keeps screen order: the
        // seven name fields first, then the numbers.
        a.satırlar.append({l, e});
        return e;
    };
    a.okul = field("TxtOkulAdı", QStringLiteral("Okul Adı :"));
    a.öğretimYılı = field("TxtOgretimYili", QStringLiteral("Öğretim Yılı :"));
    a.dönem = field("TxtDönem", QStringLiteral("Dönem:"));
    a.sınavAdı = field("TxtSinavAdi", QStringLiteral("Sınav Adı:"));
    a.sınıf = field("CBoxSinif", QStringLiteral("Sınıf :"));
    a.ders = field("CBoxDers", QStringLiteral("Ders :"));
    a.öğretmen = field("TxtÖgretmen", QStringLiteral("Öğretmen :"));
    a.soruSayısı = field("TxtSoruSayisi", QStringLiteral("Soru Sayısı :"), true);
    a.enFazlaPuan = field("TxtEFpuan", enFazlaPuanEtiketi, true);
    // When soruBaşınaPuan is false, this field is neither made nor added to satırlar, so the
    // numbers take three rows instead of four.
    a.soruBaşınaPuan =
        soruBaşınaPuan ? field("TxtSBpuan", QStringLiteral("Soru Başına Puan :"), true) : nullptr;
    a.başarıSınırı = field("TxtBSiniri", QStringLiteral("Başarı Sınırı :"), true);
    // Letters typed into a number field would read as 0 ("elli" as pass mark passes everyone).
    sayıDoğrulayıcı(a.soruSayısı, false);
    sayıDoğrulayıcı(a.enFazlaPuan, true);
    sayıDoğrulayıcı(a.başarıSınırı, true);
    return a;
}

namespace {
QFormLayout *başlıkFormu()
{
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(4);
    return form;
}
} // namespace

SınavAlanları sınavBaşlığı(QFormLayout *form, QWidget *parent, const QString &enFazlaPuanEtiketi,
                           bool soruBaşınaPuan)
{
    // These are the same alignment and spacing başlıkFormu gives, applied here to a form the
    // caller supplies.
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(4);
    SınavAlanları a = sınavBaşlığı(parent, enFazlaPuanEtiketi, soruBaşınaPuan);
    for (const auto &[etiket, alan] : a.satırlar)
        form->addRow(etiket, alan);
    return a;
}

void başlığıDiz(QWidget *frame, const SınavAlanları &alanlar, QWidget *button, int sütunlar)
{
    // A widget holds only one layout, so the old one goes first; the fields survive it and move
    // into the new forms.
    delete frame->layout();
    constexpr int adlar = 7; // school to teacher; the numbers follow
    QFormLayout *sol = başlıkFormu();
    // With one column, both pointers name the same form, so every field and then the button go
    // into it in order.
    QFormLayout *sağ = sütunlar > 1 ? başlıkFormu() : sol;
    for (qsizetype i = 0; i < alanlar.satırlar.size(); ++i)
        (i < adlar ? sol : sağ)->addRow(alanlar.satırlar[i].first, alanlar.satırlar[i].second);
    if (button)
        sağ->addRow(button);
    if (sol == sağ) {
        frame->setLayout(sol);
        return;
    }
    // Constructing the QHBoxLayout with frame installs it as frame's layout; the two forms share
    // the width 3:2.
    auto *iki = new QHBoxLayout(frame);
    iki->setSpacing(12);
    iki->addLayout(sol, 3);
    iki->addLayout(sağ, 2);
}

int adSütunuGenişliği(const SheetView *view)
{
    // Thirty capitals as wide as an N, wider than most: a name of thirty letters and spaces
    // takes less.
    return view->widthTwipsFor(QString(30, QLatin1Char('N')), true);
}

void satırMenüsü(QMenu &menü, bool numaralı, bool girmedi,
                 const std::function<void()> &girmediDeğiştir, const QList<QPushButton *> &komutlar)
{
    QAction *a = menü.addAction(QStringLiteral("Girmedi"));
    a->setObjectName(QStringLiteral("GirmediKomutu"));
    a->setCheckable(true);
    a->setChecked(girmedi);
    // The action still shows its checked state on an unnumbered row, but it cannot be triggered
    // there.
    a->setEnabled(numaralı);
    // The menu is the connection's context, so the connection ends when the menu is destroyed; the
    // callback is captured by copy.
    QObject::connect(a, &QAction::triggered, &menü, [girmediDeğiştir] { girmediDeğiştir(); });
    menü.addSeparator();
    for (QPushButton *b : komutlar) {
        QAction *k = menü.addAction(b->text());
        k->setObjectName(b->objectName() + QStringLiteral("Komutu"));
        // The enabled state is read once, when the menu is built; a button changing later does not
        // update the action.
        k->setEnabled(b->isEnabled());
        // The button's own click, so the command runs exactly as from the button.
        QObject::connect(k, &QAction::triggered, b, &QPushButton::click);
    }
}

QByteArray DirtyTracker::fingerprint(const QStringList &lines)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &l : lines) {
        // Each line's UTF-16 code units are hashed as raw bytes, followed by the separator.
        h.addData(QByteArrayView(reinterpret_cast<const char *>(l.constData()),
                                 l.size() * qsizetype(sizeof(QChar))));
        h.addData(QByteArrayView("\n", 2)); // lines "a","b" differ from "ab"
    }
    return h.result();
}

void DirtyTracker::markClean()
{
    // The work is built now, and isDirty compares a fresh fingerprint against this one.
    m_clean = fingerprint(m_content());
}

void DirtyTracker::markClean(const QStringList &written)
{
    m_clean = fingerprint(written);
}

bool DirtyTracker::isDirty() const
{
    return fingerprint(m_content()) != m_clean;
}

QString KapanışSorusu()
{
    return QStringLiteral("Kaydedilmemiş değişiklikler var. Pencere kapanmadan önce kaydedilsin mi?");
}

QString ÖğrencilerDeğişmedenSorusu()
{
    return QStringLiteral("Kaydedilmemiş değişiklikler var. Tablodaki öğrencilerin yerine yenileri "
                          "gelmeden önce kaydedilsin mi?");
}

bool KaydedilmemişİşSorusu(bool değişti, const QString &soru, const std::function<bool()> &kaydet,
                           bool *sordu)
{
    // *sordu is set before the early return, so it is false whenever nothing changed.
    if (sordu)
        *sordu = değişti;
    if (!değişti)
        return true;
    switch (prompts().message(Icon::Question, QStringLiteral("UYARI"), soru, Buttons::YesNoCancel)) {
    case Answer::Yes: return kaydet();
    case Answer::No: return true;
    // Any answer other than Yes or No, such as cancelling or closing the box, returns false so the
    // caller stops.
    default: return false;
    }
}

bool KapanırkenKaydet(bool değişti, const std::function<bool()> &kaydet)
{
    return KaydedilmemişİşSorusu(değişti, KapanışSorusu(), kaydet);
}

QWidget *scrollingContent(QWidget *window)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(window);
    area->setObjectName(QString::fromUtf8(scrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    // A resizable widget grows with the area; below its minimum size, the area scrolls instead.
    area->setWidgetResizable(true);
    auto *content = new ScrollContent(area);
    area->setWidget(content);
    outer->addWidget(area);
    return content;
}

void fitToScreen(QWidget *window)
{
    // Before the window is on a screen, the primary screen is used; with no screen at all, nothing
    // changes.
    const QScreen *s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    QSize want = window->sizeHint();
    // A scroll area reports a small hint of its own; the panels' hint is what they would like.
    if (auto *area = window->findChild<QScrollArea *>(QString::fromUtf8(scrollAreaName)))
        if (area->widget())
            want = want.expandedTo(area->widget()->sizeHint());
    // Title bar and borders come on top of the client area, once the window has them.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    // The size is capped at the available area minus the frame, then raised to the window's
    // minimum hint, which wins on a smaller screen. For example, a wanted size of 1400×900, an
    // available area of 1366×728 and a 0×30 frame give 1366×698.
    window->resize(want.boundedTo(avail.size() - frame).expandedTo(window->minimumSizeHint()));
    // Placing the window at the area's top left keeps a window as large as the area wholly inside
    // it.
    window->move(avail.topLeft());
}

SınavBilgisi başlıkBilgisi(const SınavAlanları &a)
{
    return {a.okul->text(), a.öğretimYılı->text(), a.dönem->text(), a.sınavAdı->text(),
            a.sınıf->text(), a.ders->text(),        a.öğretmen->text()};
}

void başlığıGöster(const SınavAlanları &a, const SınavBilgisi &b)
{
    a.okul->setText(b.okul);
    a.öğretimYılı->setText(b.öğretimYılı);
    a.dönem->setText(b.dönem);
    a.sınavAdı->setText(b.sınavAdı);
    a.sınıf->setText(b.sınıf);
    a.ders->setText(b.ders);
    a.öğretmen->setText(b.öğretmen);
}

void SınavAyarlarınıOku(Sınav &s, const SınavAlanları &alanlar, int soruSayısı, const QString &grafik)
{
    s.başlık = başlıkBilgisi(alanlar);
    // A negative count is stored as 0.
    s.soruSayısı = std::max(0, soruSayısı);
    s.enFazlaPuan = NumberText::value(alanlar.enFazlaPuan->text());
    s.başarıSınırı = NumberText::value(alanlar.başarıSınırı->text());
    // A chart name GrafikStiliAdından does not recognise falls back to Bar.
    s.grafik = GrafikStiliAdından(grafik).value_or(GrafikStili::Bar);
}
