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
