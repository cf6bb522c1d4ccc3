#pragma once
// A window whose panels can be laid out in more than one way: the widest arrangement whose
// minimum width fits the window is used, so on a narrow screen the panels move under each
// other instead of behind a sideways scroll bar. Both exam windows arrange themselves so.
#include <QList>
#include <QObject>
#include <functional>

class QScrollArea;
class QWidget;

class Reflow : public QObject
{
public:
    // Gives `content` a new layout of the window's panels, and any size the arrangement wants
    // of them. The old layout is gone by then; the widgets stay where they belong.
    using Arrangement = std::function<void(QWidget *content)>;

    // `content` is what scrollingContent() gave; the arrangements come widest first.
    Reflow(QWidget *content, QList<Arrangement> arrangements);

    int current() const { return m_current; }
    // Chooses again for the window's present width.
    void update();

    // Takes back the fixed or minimum sizes an arrangement gave a widget.
    static void freeSize(QWidget *w);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void apply(int index);
    bool fits(int index) const;

    QWidget *m_content;
    QScrollArea *m_area;
    QList<Arrangement> m_arrangements;
    QList<int> m_minimumWidth; // as measured when last in use; -1: never used
    int m_current = -1;
    bool m_busy = false;
};
