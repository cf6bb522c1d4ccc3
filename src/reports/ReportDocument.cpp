/*
 * Looks up a page's items by control name: find returns every match in page order, and text
 * returns only the first match's text.
 */
#include "reports/ReportDocument.h"

QList<ReportItem> ReportDocument::find(int page, const QString &control) const
{
    QList<ReportItem> found;
    // A page outside the document gives an empty result rather than an error.
    if (page < 0 || page >= pages.size())
        return found;
    for (const ReportItem &item : pages.at(page).items) {
        if (item.control == control)
            found.append(item);
    }
    return found;
}

QString ReportDocument::text(int page, const QString &control) const
{
    if (page < 0 || page >= pages.size())
        return QString();
    for (const ReportItem &item : pages.at(page).items) {
        if (item.control == control)
            return item.text;
    }
    return QString();
}
