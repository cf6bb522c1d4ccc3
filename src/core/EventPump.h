#pragma once
// Lets the windows repaint and react during a long loop, but not after every row: painting a
// large sheet a thousand times would cost more than the work itself.
#include <QElapsedTimer>

class Sheet;

class OlayPompası
{
public:
    OlayPompası() { m_timer.start(); }
    // Runs pending events when the last run is 40 ms ago, or at once with `hemen`, flushing a
    // quiet sheet first so the views show what was written. True when it ran.
    bool pompala(Sheet *quiet = nullptr, bool hemen = false);

private:
    QElapsedTimer m_timer;
};
