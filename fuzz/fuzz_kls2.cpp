// A classic exam's class file (.kls2), read into the class's sheet as the classic window does.
#include "FuzzInput.h"

#include "classic/ClassicFiles.h"
#include "core/Sheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::lines(data, size, ".kls2");
    constexpr int enFazlaSoru = 1000;
    Sheet cevaplar;
    const std::optional<int> soruSayısı =
        Klasik::SınıfOku(lines, cevaplar, enFazlaSoru).soruSayısı;
    if (cevaplar.rows() < 1 || cevaplar.rows() > lines.size() + 1 ||
        cevaplar.cols() > enFazlaSoru + 6 || (soruSayısı && *soruSayısı > enFazlaSoru))
        std::abort();
    (void)Klasik::SınıfSatırları(cevaplar);
    return 0;
}
