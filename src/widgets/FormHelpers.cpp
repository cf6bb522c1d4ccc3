#include "widgets/FormHelpers.h"

#include "core/Prompts.h"

#include "widgets/SheetView.h"
#include "core/NumberText.h"
#include "core/Sheet.h"

#include <QCryptographicHash>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const char *const scrollAreaName = "İçerikKaydırma";

// Digits only, or digits with at most one decimal separator of the user's locale.
void sayıDoğrulayıcı(QLineEdit *e, bool ondalık)
{
    const QString desen =
        ondalık ? QStringLiteral("[0-9]*(%1[0-9]*)?")
                      .arg(QRegularExpression::escape(QLocale().decimalPoint()))
                : QStringLiteral("[0-9]*");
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

QLineEdit *headerField(QFormLayout *form, QWidget *parent, const char *name, const QString &label,
                       bool rightAligned)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    auto *l = new QLabel(label, parent);
    plainFont(l);
    plainFont(e);
    form->addRow(l, e);
    return e;
}

SınavAlanları sınavBaşlığı(QFormLayout *form, QWidget *parent, const QString &enFazlaPuanEtiketi,
                           bool soruBaşınaPuan)
{
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(4);
    auto field = [&](const char *name, const QString &label, bool right = false) {
        return headerField(form, parent, name, label, right);
    };
    SınavAlanları a{};
    a.okul = field("TxtOkulAdı", QStringLiteral("Okul Adı :"));
    a.öğretimYılı = field("TxtOgretimYili", QStringLiteral("Öğretim Yılı :"));
    a.dönem = field("TxtDönem", QStringLiteral("Dönem:"));
    a.sınavAdı = field("TxtSinavAdi", QStringLiteral("Sınav Adı:"));
    a.sınıf = field("CBoxSinif", QStringLiteral("Sınıf :"));
    a.ders = field("CBoxDers", QStringLiteral("Ders :"));
    a.öğretmen = field("TxtÖgretmen", QStringLiteral("Öğretmen :"));
    a.soruSayısı = field("TxtSoruSayisi", QStringLiteral("Soru Sayısı :"), true);
    a.enFazlaPuan = field("TxtEFpuan", enFazlaPuanEtiketi, true);
    a.soruBaşınaPuan =
        soruBaşınaPuan ? field("TxtSBpuan", QStringLiteral("Soru Başına Puan :"), true) : nullptr;
    a.başarıSınırı = field("TxtBSiniri", QStringLiteral("Başarı Sınırı :"), true);
    // Letters typed into a number field would read as 0 ("elli" as pass mark passes everyone).
    sayıDoğrulayıcı(a.soruSayısı, false);
    sayıDoğrulayıcı(a.enFazlaPuan, true);
    sayıDoğrulayıcı(a.başarıSınırı, true);
    return a;
}

QByteArray DirtyTracker::fingerprint(const QStringList &lines)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &l : lines) {
        h.addData(QByteArrayView(reinterpret_cast<const char *>(l.constData()),
                                 l.size() * qsizetype(sizeof(QChar))));
        h.addData(QByteArrayView("\n", 2)); // lines "a","b" differ from "ab"
    }
    return h.result();
}

void DirtyTracker::markClean()
{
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
    if (sordu)
        *sordu = değişti;
    if (!değişti)
        return true;
    switch (prompts().message(Icon::Question, QStringLiteral("UYARI"), soru, Buttons::YesNoCancel)) {
    case Answer::Yes: return kaydet();
    case Answer::No: return true;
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
    area->setWidgetResizable(true);
    auto *content = new QWidget(area);
    area->setWidget(content);
    outer->addWidget(area);
    return content;
}

void fitToScreen(QWidget *window)
{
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
    window->resize(want.boundedTo(avail.size() - frame).expandedTo(window->minimumSizeHint()));
    window->move(avail.topLeft());
}
