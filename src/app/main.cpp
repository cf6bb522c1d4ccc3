#include "app/AnaFrm.h"
#include "widgets/QtPrompts.h"

#include "widgets/Windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pusula"));
    QApplication::setOrganizationName(QStringLiteral("Pusula"));
    // The program ends only through the main menu, never because its last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    Windows::installTurkishQtTranslation();

    QtPrompts dialogs;
    setPrompts(&dialogs);

    AnaFrm menu;
    menu.show();
    const int rc = QApplication::exec();
    setPrompts(nullptr);
    return rc;
}
