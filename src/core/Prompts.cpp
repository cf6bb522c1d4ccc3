/*
 * Every prompt goes through one replaceable Prompts object. A process-wide pointer starts at a
 * silent fallback that answers as a dismissed dialog would. setPrompts swaps that object and
 * prompts() dereferences it. ScriptedPrompts logs each message or file dialog first, then answers
 * from first-in, first-out queues, and counts an unexpected prompt whenever the queue it needs is
 * empty.
 */
#include "core/Prompts.h"

namespace {
// Before the program installs its dialogs (and in tools without a window), prompts are
// answered like a cancelled dialog rather than crashing.
class SilentPrompts : public Prompts
{
public:
    Answer message(Icon, const QString &, const QString &, Buttons b) override
    {
        // Ok boxes answer Ok, YesNoCancel answers Cancel, and YesNo answers No.
        return b == Buttons::Ok ? Answer::Ok : b == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

SilentPrompts silent;
// Never null: setPrompts maps nullptr back to the silent instance, so prompts() can always
// dereference it.
Prompts *current = &silent;
} // namespace

QString shownMessageText(const QString &text)
{
    QString shown = text;
    // CR LF is replaced before lone CRs; otherwise "\r\n" would become two line ends.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

Prompts &prompts()
{
    return *current;
}

void setPrompts(Prompts *p)
{
    current = p ? p : &silent;
}

void ScriptedPrompts::queueAnswer(Answer a)
{
    m_answers.append(a);
}

void ScriptedPrompts::queueFile(std::optional<QString> f)
{
    m_files.append(std::move(f));
}

void ScriptedPrompts::clear()
{
    m_answers.clear();
    m_files.clear();
    m_log.clear();
    m_unexpected = 0;
}

Answer ScriptedPrompts::message(Icon icon, const QString &title, const QString &text, Buttons b)
{
    m_log.append({icon, title, text});
    // An Ok box is logged but takes no queued answer and is never counted as unexpected.
    if (b == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        return b == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    return m_answers.takeFirst();
}

// Both file dialogs share one queue, so a test queues open and save answers in the order they will
// be asked.
std::optional<QString> ScriptedPrompts::nextFile(const QString &title, const QString &proposedName)
{
    m_log.append({Icon::None, title, proposedName});
    if (m_files.isEmpty()) {
        ++m_unexpected;
        return std::nullopt;
    }
    return m_files.takeFirst();
}

std::optional<QString> ScriptedPrompts::openFile(const QString &title, const QString &,
                                                 const QString &proposedName)
{
    return nextFile(title, proposedName);
}

std::optional<QString> ScriptedPrompts::saveFile(const QString &title, const QString &,
                                                 const QString &proposedName)
{
    return nextFile(title, proposedName);
}
