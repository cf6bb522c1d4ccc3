/*
 * Builds the Qt controls that both exam windows share. frame makes bold group boxes, and plainFont
 * undoes that bold on their children. viewFor wraps a Sheet in a SheetView named after it, and
 * headerField adds one labelled row to a form. sınavBaşlığı calls headerField once for each header
 * field, in screen order. Every control is given an object name through named.
 */
#include "app/FormHelpers.h"

#include "app/SheetView.h"
#include "core/Sheet.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *g = named(new QGroupBox(caption, parent), name);
    // font() returns a copy, so it is changed and then set back.
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

void plainFont(QWidget *w)
{
    QFont f = w->font();
    // Setting the font explicitly stops it from following the bold font of the parent box.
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
    // The horizontal choice is combined with vertical centring, so the text stays centred in the
    // row's height.
    e->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    auto *l = new QLabel(label, parent);
    // Both the label and the field are set plain, since both sit inside a bold frame.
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
    // Captures form and parent so that each row names only its own parts; rows appear in the order
    // of the calls below.
    auto field = [&](const char *name, const QString &label, bool right = false) {
        return headerField(form, parent, name, label, right);
    };
    // Value-initialised so that every pointer starts as nullptr.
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
    // Callers must check for nullptr before using this field.
    a.soruBaşınaPuan =
        soruBaşınaPuan ? field("TxtSBpuan", QStringLiteral("Soru Başına Puan :"), true) : nullptr;
    a.başarıSınırı = field("TxtBSiniri", QStringLiteral("Başarı Sınırı :"), true);
    return a;
}
