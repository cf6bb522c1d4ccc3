#pragma once
// File and folder names made from what the teacher typed (a class, a course, a report's
// title), so that a name never becomes a path: "..", "/" or a name the disk cannot hold.
#include <QString>
#include <QStringList>

namespace FileNames {

// A name that stays one entry inside its folder: characters a file name cannot hold on any
// disk a teacher uses (/ \ : * ? " < > | and control characters) become "_", as do dots at
// its start ("." and ".." would be the folder itself or its parent; ".9A" would be hidden)
// and dots and blanks at its end (Windows drops them); a device name of Windows (CON, NUL,
// COM1, …) gets a "_"; an empty name is "_". A name longer than a disk takes is cut in the
// middle ("…"), so its start and its end (" - D Grubu") both stay.
QString safe(const QString &text);

// Names for several texts, one each, in order: each made safe, and one that would share its
// name with an earlier one (in any case: many disks ignore it) gets " (2)", " (3)", … So
// "9/A" and "9:A" become "9_A" and "9_A (2)".
QStringList distinct(const QStringList &texts);

} // namespace FileNames
