#pragma once
// What every save of the program shares: choosing a name without losing an existing file by
// accident, and auto-saving once at the end of a command that moves over many cells.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Shows the save dialog; a name typed without a suffix gets the first suffix of the filter
// (see kayıtAdı). For an existing file (by the suffixed name) asks "Aynı isimde bir dosya var.
// değiştirilsin mi?" and shows the dialog again on No. nullopt: cancelled; "": no name.
// The old file is never deleted here: it is replaced whole once the new one is written.
std::optional<QString> kayıtYoluSor(const QString &title, const QString &filter,
                                    const QString &proposed);

// The path a save dialog's answer is saved under: with the first suffix of the filter list
// ("Sınav Kayıtları (*.txt);;Tüm Dosyalar(*)" → ".txt") appended unless the name already ends
// in one of the filter's suffixes or in a suffix of its own (2 to 4 lower-case ASCII letters
// and digits, starting with a letter: ".dat", ".csv"). A class name such as "9.A" or
// "10.FEN" is not a suffix, so "Fizik 9.A" becomes "Fizik 9.A.txt".
QString kayıtAdı(const QString &path, const QString &filter);

// Reads one of the program's line files for a window; a file that cannot be read (missing,
// unreadable, far too large) is told to the teacher and gives nothing.
std::optional<QStringList> dosyaSatırları(const QString &path);

// Holds back the auto-save while a bulk command runs, and lets it write once at the end.
class AutoSaveGate
{
public:
    explicit AutoSaveGate(std::function<void()> save) : m_save(std::move(save)) {}

    // True when the caller must not save now: the save runs when the command ends.
    bool defer()
    {
        if (m_depth == 0)
            return false;
        m_pending = true;
        return true;
    }

    class Scope
    {
    public:
        explicit Scope(AutoSaveGate &g) : m_g(g) { ++m_g.m_depth; }
        ~Scope()
        {
            if (--m_g.m_depth == 0 && m_g.m_pending) {
                m_g.m_pending = false;
                m_g.m_save();
            }
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        AutoSaveGate &m_g;
    };

private:
    std::function<void()> m_save;
    int m_depth = 0;
    bool m_pending = false;
};
