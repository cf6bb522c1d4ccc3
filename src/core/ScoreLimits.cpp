/*
 * Checks an exam's maximum score and pass mark. A non-finite or non-positive maximum is reported
 * first, then a non-finite, negative or too-high pass mark; an empty result means both can be
 * used.
 */
#include "core/ScoreLimits.h"

#include "core/NumberText.h"

#include <cmath>

namespace PuanSınırları {

QString Hata(double enFazla, double sınır, const QString &enFazlaAdı, const QString &sınırAdı)
{
    if (!std::isfinite(enFazla) || enFazla <= 0)
        return QStringLiteral("%1 0'dan büyük olmalı: %2.").arg(enFazlaAdı, NumberText::plain(enFazla));
    if (!std::isfinite(sınır) || sınır < 0 || sınır > enFazla)
        return QStringLiteral("%1 0 ile en fazla puan (%2) arasında olmalı: %3.")
            .arg(sınırAdı, NumberText::plain(enFazla), NumberText::plain(sınır));
    return QString();
}

} // namespace PuanSınırları
