#include "core/BoundedRead.h"

#include <algorithm>

std::optional<QByteArray> readBounded(QIODevice &device, qint64 cap)
{
    QByteArray bytes;
    // One byte over the expected size tells a file that grew since size() apart.
    bytes.resize(qsizetype(std::clamp<qint64>(device.size(), 0, cap) + 1));
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > cap)
                return std::nullopt;
            bytes.resize(qsizetype(std::min<qint64>(qint64(used) * 2 + 4096, cap + 1)));
        }
        const qint64 n = device.read(bytes.data() + used, bytes.size() - used);
        if (n <= 0)
            break;
        used += qsizetype(n);
    }
    if (used > cap)
        return std::nullopt;
    bytes.truncate(used);
    return bytes;
}
