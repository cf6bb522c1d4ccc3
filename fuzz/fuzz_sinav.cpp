// The exam file (.pusula): read whole or refused, what is read is written back and read again
// the same, and both exam engines take it and score it.
#include "FuzzInput.h"

#include "classic/ClassicExam.h"
#include "core/ExamFile.h"
#include "model/ExamFileModel.h"
#include "testexam/TestExam.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString hata;
    const std::optional<SınavDosyası> d =
        SınavDosyasıOku(fuzz::scratchFile(data, size, ".pusula"), &hata);
    if (!d) {
        if (hata.isEmpty()) // a refusal always says why
            std::abort();
        return 0;
    }
    const std::optional<SınavDosyası> yine = SınavDosyasıÇöz(SınavDosyasıMetni(*d), &hata);
    if (!yine || yine->tür != d->tür || yine->öğrenciler.size() != d->öğrenciler.size())
        std::abort();
    if (d->tür == SınavDosyası::Tür::Test) {
        TestSınavı e;
        e.sınav = SınavDosyasındanModel(*d);
        e.Hesapla();
    } else {
        KlasikSınavı k;
        if (k.SınavıYükle(*d))
            (void)k.Hesapla();
    }
    return 0;
}
