#pragma once

// What the window tests share: scripted prompts instead of dialogs, a stand-in main menu,
// the window under test kept alive when it closes, and lookups of its named controls.

#include "core/Prompts.h"
#include "widgets/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <initializer_list>

// The child of `parent` called `name`. A missing control is a broken test, not a failed
// check, so the run stops there and names it.
template <typename T> T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

template <typename T> T *child(const QObject *parent, const char *name)
{
    return child<T>(parent, QString::fromUtf8(name));
}

// Clicks the button `name` of `parent` as the program sees a click.
inline void click(const QObject *parent, const char *name)
{
    child<QAbstractButton>(parent, name)->click();
}

// The visible top-level window called `name` (the last one opened if there are several),
// or nullptr when none is showing or it is not a T.
template <typename T = QWidget> T *shownWindow(const QString &name)
{
    T *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found = qobject_cast<T *>(w);
    return found;
}

template <typename T = QWidget> T *shownWindow(const char *name)
{
    return shownWindow<T>(QString::fromUtf8(name));
}

// Prompts answered from a script the test fills, for a test class that makes its own windows.
class PromptsFixture
{
protected:
    // Answers the prompts from `prompts` (taken over) instead of the current script;
    // nullptr brings back the silent default.
    void usePrompts(ScriptedPrompts *prompts)
    {
        setPrompts(prompts);
        delete script;
        script = prompts;
    }

    ScriptedPrompts *script = nullptr;
};

// An exam window opens inside the screen's free area, and on a 1024 × 768 school laptop every
// one of `controls` can still be reached by scrolling its panels.
inline void fitsASmallScreen(QWidget *window, std::initializer_list<const char *> controls)
{
    const QRect avail = window->screen()->availableGeometry();
    window->setWindowState(Qt::WindowNoState);
    QVERIFY2(avail.contains(window->geometry()),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(avail.width())
                            .arg(avail.height())));
    QVERIFY(window->minimumSizeHint().width() <= 1024);
    QVERIFY(window->minimumSizeHint().height() <= 700);
    window->resize(1024, 700);
    QCOMPARE(window->size(), QSize(1024, 700));
    auto *area = window->findChild<QScrollArea *>();
    QVERIFY(area);
    for (const char *name : controls) {
        QWidget *w = child<QWidget>(window, name);
        area->ensureWidgetVisible(w);
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(window->rect().contains(r), name);
    }
}

// Base of a test class (beside QObject): init() calls startGui(), cleanup() stopGui().
class GuiFixture : public PromptsFixture
{
protected:
    // Turkish number formats, scripted prompts and a stand-in main menu that the exam
    // windows hide while they are open.
    void startGui()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        usePrompts(new ScriptedPrompts);
        menu = new QWidget;
        Windows::setMainMenu(menu);
    }

    void stopGui()
    {
        delete menu;
        menu = nullptr;
        usePrompts(nullptr);
    }

    QWidget *menu = nullptr;
};

// The same with one window of type W under test, `frm`.
template <typename W> class WindowFixture : public GuiFixture
{
protected:
    // A new W, kept when the user closes it so that the test can still look at it.
    W *newWindow()
    {
        frm = new W;
        frm->setAttribute(Qt::WA_DeleteOnClose, false);
        return frm;
    }

    // The same, shown.
    W *openWindow()
    {
        newWindow()->show();
        return frm;
    }

    void stopGui()
    {
        delete frm;
        frm = nullptr;
        GuiFixture::stopGui();
    }

    template <typename T> T *get(const char *name) const { return child<T>(frm, name); }
    template <typename T> T *get(const QString &name) const { return child<T>(frm, name); }
    // Clicks a button of the window, or (with a parent) of another one.
    void click(const char *name) const { ::click(frm, name); }
    static void click(const QObject *parent, const char *name) { ::click(parent, name); }

    W *frm = nullptr;
};
