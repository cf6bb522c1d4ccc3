// An optical reader's file under any layout: the first 20 bytes are the ten layout values
// (16-bit, little-endian, as a settings file could hold them), the rest is the file.
#include "FuzzInput.h"

#include "testexam/OptikDuzen.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::initialiseOnce();
    constexpr size_t header = 20;
    if (size < header)
        return -1; // not kept in the corpus
    OptikDüzen layout;
    for (int k = 0; k < 10; ++k)
        layout.setValue(k, int16_t(uint16_t(data[2 * k]) | uint16_t(data[2 * k + 1]) << 8));

    // The test window refuses a layout of more than 1000 answers before reading.
    if (layout.CevapSayısı > 1000)
        return 0;
    for (const QString &line : fuzz::lines(data + header, size - header, ".txt")) {
        const std::optional<OptikSatır> satır = OptikSatırOku(line, layout);
        const std::optional<QString> sınıf = OptikSınıf(line, layout);
        if (satır.has_value() != layout.isValid() || sınıf.has_value() != layout.isValid())
            std::abort();
        if (!satır)
            break; // the window stops at the first line it cannot read
        // Every field is cut to its length and the answers are exactly the layout's count.
        if (satır->no.size() > layout.NoUzunluk || satır->ad.size() > layout.AdUzunluk ||
            satır->grup.size() > layout.GrupUzunluk || *sınıf != satır->sınıf ||
            satır->cevaplar.size() != layout.CevapSayısı)
            std::abort();
    }
    return 0;
}
