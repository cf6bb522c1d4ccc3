#include "model/Results.h"

QStringList SınavSonucu::grupHarfleri() const
{
    QStringList out;
    for (int k = 0; k < 4; ++k)
        if (gruplar[size_t(k)])
            out << KitapçıkHarfi(k);
    return out;
}

const GrupAnalizi *SınavSonucu::grup(const QString &harf) const
{
    const std::optional<int> k = Kitapçık(harf);
    return k && gruplar[size_t(*k)] ? &*gruplar[size_t(*k)] : nullptr;
}
