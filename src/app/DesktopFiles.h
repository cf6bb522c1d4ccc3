#pragma once
// What the program does with files given to it by the desktop (a double-click, "Birlikte aç",
// `pusula DOSYA`): which window opens them, and with which files. The decision needs no window.
#include "core/ExamFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace DesktopFiles {

enum class Window { Menu, Classic, Test };

struct Plan {
    Window window = Window::Menu;
    QString pointValues; // the classic window's .kls1, opened first: it sets the questions
    QString classFile;   // the classic window's .kls2
    QString results;     // the test window's results or optical reader file
    QString examFile;    // a whole exam (.pusula) of either window, opened alone
    std::optional<SınavDosyası> exam; // that exam as it was read to choose its window: read once
    QString message;     // told over the main menu or the opened window; empty: nothing to tell
};

// The plan for the program's arguments (its name first, the command line's commands already
// taken out). The first file that can be opened chooses the window; further files of the same
// window take their places; an exam file (.pusula) chooses the window its exam belongs to and
// stands alone. A class file brings the point-values file beside it when their names match. A
// file that is missing, unreadable as an exam or of another kind is told, and without any file
// to open the main menu stays.
Plan plan(const QStringList &arguments);

// The point-values file (.kls1) that belongs with a class file (.kls2): the same name in the same
// folder, or the name the program proposes for the same class and course ("9A-Fizik klasik" and
// "9A - Fizik puan değerleri"). Empty when there is none.
QString pointValuesBeside(const QString &classFile);

} // namespace DesktopFiles
