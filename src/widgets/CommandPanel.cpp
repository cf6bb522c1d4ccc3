/*
 * Rebuilds the panel's whole layout whenever a command, the foot or the mode changes. setColumn
 * deletes the old layout, sizes each push button for the mode and lays the commands out again. In
 * the column, group gaps separate the commands and the foot sits below a stretch. In the rows, a
 * FlowLayout wraps the commands, with the foot last.
 */
#include "widgets/CommandPanel.h"

#include "widgets/FlowLayout.h"
#include "widgets/Reflow.h"
#include "widgets/WrapButton.h"

#include <QPushButton>
#include <QVBoxLayout>

CommandPanel::CommandPanel(QWidget *parent) : QWidget(parent)
{
    // Starts in rows; the column width stays 118 from the default argument.
    setColumn(false);
}

void CommandPanel::add(QWidget *command, bool gap)
{
    command->setParent(this);
    m_commands.append({command, gap});
    // Reapplies the current mode, so the new command gets its width and a place in a fresh layout.
    setColumn(m_column, m_columnWidth);
}

void CommandPanel::setFoot(QWidget *command)
{
    command->setParent(this);
    m_foot = command;
    setColumn(m_column, m_columnWidth);
}

void CommandPanel::setColumn(bool column, int columnWidth)
{
    m_column = column;
    m_columnWidth = columnWidth;
    // Deleting a layout leaves its widgets as children of the panel, so they can go into the new
    // layout.
    delete layout();
    QList<Command> commands = m_commands;
    if (m_foot)
        commands.append({m_foot, false});
    for (const Command &c : commands) {
        auto *button = qobject_cast<QPushButton *>(c.widget);
        if (!button)
            continue;
        Reflow::freeSize(button);
        // Rows: a caption in two lines keeps the row short.
        if (column)
            button->setFixedWidth(columnWidth);
        else if (auto *wrap = qobject_cast<WrapButton *>(button))
            wrap->setFixedWidth(std::max(wrap->widthForLines(2), 72));
    }
    if (column) {
        auto *v = new QVBoxLayout(this);
        // The first button lines up with the panels' frames, under their captions.
        v->setContentsMargins(0, 18, 0, 0);
        for (qsizetype i = 0; i < m_commands.size(); ++i) {
            // The i > 0 test means a gap flag on the first command adds no space above it.
            if (m_commands[i].gap && i > 0)
                v->addSpacing(12);
            v->addWidget(m_commands[i].widget);
        }
        v->addStretch(1);
        if (m_foot)
            v->addWidget(m_foot);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        auto *flow = new FlowLayout(this, 6, 4);
        for (const Command &c : commands)
            flow->addWidget(c.widget);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
}
