// A classic exam's point-values file (.kls1), read into the exam as the classic window and the
// engine read it.
#include "FuzzInput.h"

#include "classic/ClassicFiles.h"
#include "analysis/Analysis.h"
#include "core/NumberText.h"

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
    Sınav s;
    s.tür = SınavTürü::Klasik;
    Klasik::PuanDeğerleriBaşlığı(dosya.başlık, s);
    Klasik::SorularıYerleştir(dosya.sorular, s);
    if (SoruSayısı(s) != int(n) || s.puanDeğerleri.size() != int(n) || s.kazanımlar.size() != int(n))
        std::abort();
    // What is read is written back the same way, and scores an empty class.
    (void)Klasik::PuanDeğerleriSatırları(s);
    (void)SonuçlarıHesapla(s);
    return 0;
}
