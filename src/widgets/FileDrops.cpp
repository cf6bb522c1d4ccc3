/*
 * Sends file drops on a window's line edits and text-box viewports to the window's own drop
 * handler. passToWindow installs one Relay filter, owned by the window, on those fields. The Relay
 * accepts drags that carry local files. On the drop, it rebuilds the event in window coordinates
 * and hands it on. files() is the single test of what counts as a file drag.
 */
#include "widgets/FileDrops.h"

#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

class Relay : public QObject
{
public:
    Relay(QWidget *window, std::function<void(QDropEvent *)> drop)
        : QObject(window), m_window(window), m_drop(std::move(drop))
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop)
            return false;
        // QDragEnterEvent and QDragMoveEvent are drop events too.
        auto *d = static_cast<QDropEvent *>(e);
        // A drag without local files returns false, so the field handles it as usual (dropped
        // text, for instance).
        if (FileDrops::files(d->mimeData()).isEmpty())
            return false;
        if (t != QEvent::Drop) {
            d->acceptProposedAction();
            return true;
        }
        auto *field = static_cast<QWidget *>(o);
        // The copy carries the drop point mapped into the window's coordinates, as if it had
        // landed on the window itself.
        QDropEvent drop(QPointF(field->mapTo(m_window, d->position().toPoint())),
                        d->possibleActions(), d->mimeData(), d->buttons(), d->modifiers());
        // Starting ignored makes the handler's own accept the only thing that decides whether the
        // original drop is accepted.
        drop.ignore();
        m_drop(&drop);
        if (drop.isAccepted())
            d->acceptProposedAction();
        // This returns true even when the handler declined, so the field never inserts the file's
        // path as text.
        return true;
    }

private:
    QWidget *m_window;
    std::function<void(QDropEvent *)> m_drop;
};

} // namespace

QStringList FileDrops::files(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

void FileDrops::acceptFiles(QDragEnterEvent *e)
{
    if (!files(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void FileDrops::passToWindow(QWidget *window, std::function<void(QDropEvent *)> drop)
{
    auto *relay = new Relay(window, std::move(drop));
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        field->installEventFilter(relay);
    // A text box takes drops on its viewport.
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        box->viewport()->installEventFilter(relay);
}
