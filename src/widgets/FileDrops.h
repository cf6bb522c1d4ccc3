#pragma once
// Files dragged onto a window from the desktop's file manager.
#include <QStringList>

class QDragEnterEvent;
class QMimeData;

namespace FileDrops {
// The local files a drag carries, in order; empty when it carries none (text, web links).
QStringList files(const QMimeData *data);
// Accepts a drag that carries local files, so the window may take the drop.
void acceptFiles(QDragEnterEvent *e);
} // namespace FileDrops
