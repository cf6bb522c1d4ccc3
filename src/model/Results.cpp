/*
 * Lists and finds the item-analysis groups of a result: the letters A–D of booklets whose group
 * exists, the whole-class name placed first when its analysis exists, and one group looked up by
 * either name.
 */
#include "model/Results.h"

QStringList SınavSonucu::grupHarfleri() const
{
    QStringList out;
    for (int k = 0; k < 4; ++k)
        if (gruplar[size_t(k)])
            out << KitapçıkHarfi(k);
    return out;
}

QString TümKitapçıklarAdı()
{
    return QStringLiteral("Tüm Kitapçıklar");
}

QStringList SınavSonucu::analizGrupları() const
{
    QStringList out;
    if (tümKitapçıklar)
        out << TümKitapçıklarAdı();
    return out + grupHarfleri();
}

const GrupAnalizi *SınavSonucu::grup(const QString &harf) const
{
    if (harf == TümKitapçıklarAdı())
        return tümKitapçıklar ? &*tümKitapçıklar : nullptr;
    const std::optional<int> k = Kitapçık(harf);
    return k && gruplar[size_t(*k)] ? &*gruplar[size_t(*k)] : nullptr;
}
