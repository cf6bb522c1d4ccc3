#pragma once
// Every message box and file dialog goes through Prompts, so tests can answer them.
#include <QList>
#include <QString>
#include <optional>

enum class Icon { None, Information, Question, Error };
// YesNoCancel: "Evet", "Hayır", "İptal"; Escape and the box's close button are İptal.
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// A file dialog is recorded with icon None, its title, and the proposed name as text.
struct PromptRecord {
    Icon icon;
    QString title;
    QString text;
};

class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual Answer message(Icon, const QString &title, const QString &text, Buttons) = 0;
    virtual std::optional<QString> openFile(const QString &title, const QString &filter,
                                            const QString &proposedName) = 0;
    // Never asks its own overwrite question: the program asks its own.
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter,
                                            const QString &proposedName) = 0;
};

// A message's text as a message box shows it: CR LF, a lone CR and LF each end a line. The
// program's texts keep the CR of their old line ends, which a box would draw as a space.
QString shownMessageText(const QString &text);

Prompts &prompts();
void setPrompts(Prompts *); // not owned; nullptr restores the silent default

// Records every prompt and answers from queues that a test fills. A question or a file dialog
// with nothing queued counts as unexpected and gets No (Cancel where the question offers it)
// or a cancelled dialog.
class ScriptedPrompts : public Prompts
{
public:
    void queueAnswer(Answer);
    void queueFile(std::optional<QString>);
    const QList<PromptRecord> &log() const { return m_log; }
    int unexpected() const { return m_unexpected; }
    void clear();

    Answer message(Icon, const QString &title, const QString &text, Buttons) override;
    std::optional<QString> openFile(const QString &title, const QString &filter,
                                    const QString &proposedName) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter,
                                    const QString &proposedName) override;

private:
    std::optional<QString> nextFile(const QString &title, const QString &proposedName);

    QList<Answer> m_answers;
    QList<std::optional<QString>> m_files;
    QList<PromptRecord> m_log;
    int m_unexpected = 0;
};
