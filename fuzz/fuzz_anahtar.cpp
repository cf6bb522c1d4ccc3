// The answer-key file (four lines, groups A to D).
#include "FuzzInput.h"

#include "testexam/TestFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::lines(data, size, ".txt");
    // AnahtarOku is given a limit of 1000 questions. A file it refuses is a normal outcome, not a
    // failure.
    const std::optional<AnahtarDosyası> anahtar = AnahtarOku(lines, 1000);
    if (!anahtar)
        return 0;
    // Each abort marks a broken rule: a negative count, a count over 1000 with group A filled, or
    // a group longer than the count.
    if (anahtar->soruSayısı < 0 ||
        (anahtar->soruSayısı > 1000 && !anahtar->gruplar[0].isEmpty()))
        std::abort();
    for (const QStringList &grup : anahtar->gruplar)
        if (grup.size() > anahtar->soruSayısı)
            std::abort();
    return 0;
}
