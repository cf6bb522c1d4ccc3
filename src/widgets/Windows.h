#pragma once
// What every window needs of the main menu: hiding it while an exam window is open and
// taking its icon.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace Windows {
QWidget *mainMenu();
void setMainMenu(QWidget *);
QIcon programIcon();
// Hides the main menu and gives `w` its icon (an exam window's load).
void enterExamWindow(QWidget *w);
// Shows the main menu again (an exam window's unload).
void leaveExamWindow();
// Places a window at the top left of the screen it is on.
void placeTopLeft(QWidget *w);
// Loads Qt's own Turkish translation, so stock buttons read Evet, Hayır, Tamam, İptal.
bool installTurkishQtTranslation();
// Renders one of the program's SVG pictures at a size, crisp on high-DPI screens.
QPixmap picture(const QString &resource, const QSize &size, qreal devicePixelRatio);
} // namespace Windows
