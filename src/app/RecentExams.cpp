/*
 * Keeps a short list of recent exam files in an INI file under the user's generic configuration
 * folder. hepsi reads the whole stored array. ekle rewrites the array with the new entry first.
 * liste drops files that no longer exist, and menüMetni formats one entry for the menu.
 */
#include "app/RecentExams.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace RecentExams {

namespace {

QSettings ayarlar()
{
    // A new QSettings is made for each call, so no settings object is shared between calls.
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Pusula/son-sinavlar.ini"),
                     QSettings::IniFormat);
}

QList<Kayıt> hepsi()
{
    QSettings s = ayarlar();
    QList<Kayıt> l;
    // With no stored array, n is 0 and the list is empty.
    const int n = s.beginReadArray(QStringLiteral("sinavlar"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        l.append({s.value(QStringLiteral("yol")).toString(), s.value(QStringLiteral("sinif")).toString(),
                  s.value(QStringLiteral("ders")).toString()});
    }
    s.endArray();
    return l;
}

} // namespace

void ekle(const QString &yol, const QString &sınıf, const QString &ders)
{
    const QString tam = QFileInfo(yol).absoluteFilePath();
    QList<Kayıt> l = hepsi();
    // Paths are compared as absolute paths, so a relative and an absolute spelling of one file
    // leave a single entry.
    l.removeIf([&](const Kayıt &k) { return QFileInfo(k.yol).absoluteFilePath() == tam; });
    l.prepend({tam, sınıf, ders});
    // The oldest entries are dropped beyond kEnFazla.
    while (l.size() > kEnFazla)
        l.removeLast();
    QSettings s = ayarlar();
    s.beginWriteArray(QStringLiteral("sinavlar"), int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("yol"), l[i].yol);
        s.setValue(QStringLiteral("sinif"), l[i].sınıf);
        s.setValue(QStringLiteral("ders"), l[i].ders);
    }
    s.endArray();
}

QList<Kayıt> liste()
{
    QList<Kayıt> l = hepsi();
    // Only the returned list is filtered; the stored entries are kept.
    l.removeIf([](const Kayıt &k) { return !QFileInfo::exists(k.yol); });
    return l;
}

QString menüMetni(const Kayıt &k)
{
    QString t = QFileInfo(k.yol).fileName();
    // Keeps only the class and course that hold a non-space character. "9A" with "Fizik" gives
    // "x.pusula (9A · Fizik)"; with both blank, no parentheses are added.
    const QString sınıfDers = QStringList{k.sınıf, k.ders}.filter(QRegularExpression(QStringLiteral("\\S"))).join(QStringLiteral(" · "));
    if (!sınıfDers.isEmpty())
        t += QStringLiteral(" (") + sınıfDers + QStringLiteral(")");
    return t;
}

} // namespace RecentExams
