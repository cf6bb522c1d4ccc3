/*
 * Runs Qt's pending events at most every 40 ms unless forced, flushing a quiet sheet first.
 */
#include "core/EventPump.h"

#include "core/Sheet.h"

#include <QCoreApplication>

bool OlayPompası::pompala(Sheet *quiet, bool hemen)
{
    if (!hemen && m_timer.elapsed() < 40)
        return false;
    if (quiet)
        quiet->flushQuiet();
    QCoreApplication::processEvents();
    m_timer.restart();
    return true;
}
