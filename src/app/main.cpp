#include "app/AnaFrm.h"
#include "app/CommandLine.h"
#include "app/DesktopFiles.h"
#include "app/OpenFiles.h"
#include "core/ProcessSetup.h"
#include "widgets/QtPrompts.h"

#include "widgets/Windows.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QStringList argümanlar;
    for (int i = 0; i < argc; ++i)
        argümanlar << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::isCommand(argümanlar)) {
        // The command line draws its reports off screen: no display is needed.
        ProcessSetup::offscreenForCommands();
        // Standard error carries the command's own Turkish line, not the toolkit's notes.
        qInstallMessageHandler([](QtMsgType tür, const QMessageLogContext &, const QString &m) {
            if (tür == QtFatalMsg)
                QTextStream(stderr) << m << Qt::endl;
        });
        QGuiApplication app(argc, argv);
        ProcessSetup::locale();
        QTextStream çıktı(stdout), hata(stderr);
        return CommandLine::run(QGuiApplication::arguments(), çıktı, hata);
    }

    QApplication app(argc, argv);
    ProcessSetup::locale();
    QApplication::setApplicationName(QStringLiteral("Pusula"));
    QApplication::setOrganizationName(QStringLiteral("Pusula"));
    // The program ends only through the main menu, never because its last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    Windows::installTurkishQtTranslation();

    QtPrompts dialogs;
    setPrompts(&dialogs);

    AnaFrm menu;
    menu.show();
    // Files given by the desktop (a double-click, `pusula DOSYA`) open once the menu is up.
    QTimer::singleShot(0, &menu, [] {
        OpenFiles::open(DesktopFiles::plan(QApplication::arguments()));
    });
    const int rc = QApplication::exec();
    setPrompts(nullptr);
    return rc;
}
