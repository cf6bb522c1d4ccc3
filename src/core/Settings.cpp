/*
 * Reads the contact line from the user's QSettings and falls back to the built-in Turkish text
 * when the key is absent.
 */
#include "core/Settings.h"

#include <QSettings>

QString Settings::contactLine()
{
    const QString fallback =
        QStringLiteral("Pusula Sınav Analiz Programı • Görüş ve önerileriniz için okulunuzun "
                       "bilişim teknolojileri rehber öğretmenine başvurunuz.");
    QSettings s(QStringLiteral("Pusula"), QStringLiteral("Pusula"));
    return s.value(QStringLiteral("AnaFrm/ContactLine"), fallback).toString();
}
