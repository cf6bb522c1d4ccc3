// A classic exam's point-values file (.kls1), placed into a point-values sheet as the classic
// window does.
#include "FuzzInput.h"

#include "classic/ClassicFiles.h"
#include "classic/PointValues.h"
#include "core/NumberText.h"
#include "core/Sheet.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::lines(data, size, ".kls1");
    const Klasik::PuanDeğerleriDosyası dosya = Klasik::PuanDeğerleriOku(lines);
    if (dosya.başlık.size() > 10 || dosya.başlık.size() + dosya.sorular.size() != lines.size())
        std::abort();
    if (dosya.başlık.size() < 8)
        return 0;
    // The window refuses more than 1000 questions and treats a negative count as none.
    const double n = NumberText::roundHalfEven(NumberText::value(dosya.başlık[7]));
    if (!(n >= 1 && n <= 1000))
        return 0;
    Sheet kazanımlar;
    Klasik::KazanımlarHazırla(kazanımlar, int(n));
    Klasik::SorularıYerleştir(dosya.sorular, kazanımlar);
    if (kazanımlar.rows() != int(n) + 1)
        std::abort();
    (void)Klasik::PuanDegeriTopla(kazanımlar);
    // What is read is written back the same way.
    (void)Klasik::PuanDeğerleriSatırları(dosya.başlık, kazanımlar);
    return 0;
}
