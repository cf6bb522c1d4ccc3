#include "widgets/FileDrops.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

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
