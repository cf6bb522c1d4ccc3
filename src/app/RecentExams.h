#pragma once
// The exam files opened or saved last, newest first, for the main menu to offer again. Kept in
// the user's configuration folder (a test's own folder under QStandardPaths' test mode).
#include <QList>
#include <QString>

namespace RecentExams {

struct Kayıt {
    QString yol, sınıf, ders;
};

constexpr int kEnFazla = 6;

// Puts the file first (once), with the class and course it holds.
void ekle(const QString &yol, const QString &sınıf, const QString &ders);
// The files that still exist, newest first.
QList<Kayıt> liste();
// What the menu shows for a file: its name, the class and the course.
QString menüMetni(const Kayıt &k);

} // namespace RecentExams
