// A classic exam's class file (.kls2), read into the exam as the classic window and the engine
// read it.
#include "FuzzInput.h"

#include "classic/ClassicFiles.h"
#include "analysis/Analysis.h"

#include <algorithm>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::lines(data, size, ".kls2");
    constexpr int enFazlaSoru = 1000;
    const Klasik::SınıfOkuması okuma = Klasik::SınıfOku(lines, enFazlaSoru);
    if (okuma.öğrenciler.size() > lines.size() ||
        (okuma.soruSayısı && *okuma.soruSayısı > enFazlaSoru))
        std::abort();
    for (const Öğrenci &ö : okuma.öğrenciler)
        if (ö.cevaplar.size() > enFazlaSoru)
            std::abort();
    // Scored and written back as the window and the engine do.
    Sınav s;
    s.tür = SınavTürü::Klasik;
    s.soruSayısı = std::max(0, okuma.soruSayısı.value_or(0));
    s.öğrenciler = okuma.öğrenciler;
    (void)Klasik::SınıfSatırları(s, SonuçlarıHesapla(s).öğrenciler);
    return 0;
}
