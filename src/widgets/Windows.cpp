/*
 * Keeps one guarded pointer to the main menu window and lets other windows hide it and borrow its
 * icon. Entering an exam window copies the menu's icon and hides the menu, and leaving shows it
 * again. With no menu set, the program icon is used instead. The other helpers place windows,
 * render SVG pictures at a device pixel ratio and install Qt's Turkish translation.
 */
#include "widgets/Windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

namespace {
// A QPointer turns null when the menu widget is destroyed, so the checks below skip a deleted
// menu.
QPointer<QWidget> menu;
}

QWidget *Windows::mainMenu()
{
    return menu;
}

void Windows::setMainMenu(QWidget *w)
{
    menu = w;
}

QIcon Windows::programIcon()
{
    static const QIcon icon(QStringLiteral(":/images/pusula.svg"));
    return icon;
}

void Windows::enterExamWindow(QWidget *w)
{
    if (menu) {
        w->setWindowIcon(menu->windowIcon());
        menu->hide();
    } else {
        w->setWindowIcon(programIcon());
    }
}

void Windows::leaveExamWindow()
{
    if (menu)
        menu->show();
}

void Windows::placeTopLeft(QWidget *w)
{
    // A widget not yet on any screen falls back to the primary screen; with no screen at all the
    // window stays where it is.
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (s)
        w->move(s->availableGeometry().topLeft());
}

QPixmap Windows::picture(const QString &resource, const QSize &size, qreal dpr)
{
    QSvgRenderer renderer(resource);
    // The pixmap is sized in device pixels and then tagged with the ratio, so a 32x32 picture at
    // ratio 2.0 is drawn into 64x64 pixels but laid out as 32x32.
    QPixmap pm(size * dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    return pm;
}

bool Windows::installTurkishQtTranslation()
{
    // Parented to the application object so it lives as long as the program; deleted here only
    // when loading fails.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
