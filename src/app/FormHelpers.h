#pragma once
// Small pieces both exam windows build their controls from.
#include <QString>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
class Sheet;
class SheetView;

template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// A framed area with a bold caption.
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption);
// Children of a bold group box would inherit its bold font.
void plainFont(QWidget *w);
// The view of a sheet, named after it ("GridCevaplar" → "GridCevaplarView").
SheetView *viewFor(Sheet *sheet, QWidget *parent);
// A labelled one-line field of an exam header.
QLineEdit *headerField(QFormLayout *form, QWidget *parent, const char *name, const QString &label,
                       bool rightAligned = false);

// The exam header fields both exam windows show, in screen order.
struct SınavAlanları {
    QLineEdit *okul, *öğretimYılı, *dönem, *sınavAdı, *sınıf, *ders, *öğretmen;
    QLineEdit *soruSayısı, *enFazlaPuan, *soruBaşınaPuan, *başarıSınırı;
};
// Fills `form` with the header fields; the maximum score's label differs between the windows,
// and only the test window has the derived score per question (nullptr otherwise).
SınavAlanları sınavBaşlığı(QFormLayout *form, QWidget *parent, const QString &enFazlaPuanEtiketi,
                           bool soruBaşınaPuan);
