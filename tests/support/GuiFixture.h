#pragma once

// What the window tests share: scripted prompts instead of dialogs, a stand-in main menu,
// the window under test kept alive when it closes, and lookups of its named controls.

#include "core/Prompts.h"
#include "widgets/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QWidget>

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
