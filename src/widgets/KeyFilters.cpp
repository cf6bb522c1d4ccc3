/*
 * Installs on a line edit an event filter that takes each key press bringing one printable
 * character which BüyükHarf changes, and inserts the changed character at the cursor in its place;
 * every other event passes on.
 */
#include "widgets/KeyFilters.h"

#include "core/BuyukHarf.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
class UpperCaseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        auto *edit = qobject_cast<QLineEdit *>(o);
        const QString t = ke->text();
        if (!edit || t.size() != 1 || !t.at(0).isPrint())
            return false;
        const QChar up = BüyükHarf(t.at(0));
        if (up == t.at(0))
            return false;
        edit->insert(QString(up));
        return true;
    }
};

} // namespace

void installBüyükHarf(QLineEdit *edit)
{
    // Parented to the edit, the filter is deleted along with it.
    edit->installEventFilter(new UpperCaseFilter(edit));
}
