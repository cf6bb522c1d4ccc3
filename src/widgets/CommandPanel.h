#pragma once
// A window's commands beside or under its panels: a column of buttons of one width down the
// window's side, or, where the window is narrow, rows of buttons whose captions take two
// lines, wrapping to a further row when they run out of width. Commands added later take
// their place in both.
#include <QList>
#include <QWidget>

class CommandPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CommandPanel(QWidget *parent);

    // Adds a command after the others; `gap`: a new group begins with it (a space in the
    // column).
    void add(QWidget *command, bool gap = false);
    // The command kept at the column's foot and last in the rows ("Kapat").
    void setFoot(QWidget *command);
    // The column or the rows; the column's buttons are `columnWidth` wide.
    void setColumn(bool column, int columnWidth = 118);
    bool isColumn() const { return m_column; }

private:
    struct Command {
        QWidget *widget;
        bool gap;
    };
    QList<Command> m_commands;
    QWidget *m_foot = nullptr;
    bool m_column = false;
    int m_columnWidth = 118;
};
