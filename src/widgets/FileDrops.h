#pragma once
// Files dragged onto a window from the desktop's file manager.
#include <QStringList>
#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QWidget;

namespace FileDrops {
// The local files a drag carries, in order; empty when it carries none (text, web links).
QStringList files(const QMimeData *data);
// Accepts a drag that carries local files, so the window may take the drop.
void acceptFiles(QDragEnterEvent *e);
// Files dropped on the window's text fields go to `drop` (the window's own drop handling, given
// the drop at the window's coordinates), as anywhere else on it; a text field would otherwise
// take the file's path as typed text. Other drags reach the fields as before. Call once the
// window's controls are built.
void passToWindow(QWidget *window, std::function<void(QDropEvent *)> drop);
} // namespace FileDrops
