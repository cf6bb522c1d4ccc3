// The optical reader's settings file, TAy.ayr, as the test window and the settings window
// read it.
#include "FuzzInput.h"

#include "testexam/OptikDuzen.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::initialiseOnce();
    const QString path = fuzz::scratchFile(data, size, ".ayr");
    OptikDüzen layout;
    if (!TAyOku(path, layout))
        std::abort();
    const QList<std::optional<double>> satırlar = TAySatırları(path);
    if (satırlar.size() != 10)
        std::abort();
    // What the test window does with a layout before an import.
    if (layout.isValid()) {
        const QString line(64, QLatin1Char('A'));
        if (!OptikSatırOku(line, layout))
            std::abort();
    }
    return 0;
}
