/*
 * Process-wide startup settings: the offscreen Qt platform for commands, a C numeric locale and a
 * Turkish default QLocale.
 */
#include "core/ProcessSetup.h"

#include <QLocale>
#include <QtGlobal>

#include <clocale>

namespace ProcessSetup {

void offscreenForCommands()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void locale()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

} // namespace ProcessSetup
