#include "widgets/Reflow.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

Reflow::Reflow(QWidget *content, QList<Arrangement> arrangements)
    : QObject(content), m_content(content), m_arrangements(std::move(arrangements)),
      m_minimumWidth(m_arrangements.size(), -1)
{
    // scrollingContent() puts the content in a scroll area's viewport.
    QWidget *viewport = content->parentWidget();
    m_area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    if (m_area)
        m_area->installEventFilter(this);
    if (!m_arrangements.isEmpty())
        apply(0);
}

bool Reflow::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_area && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        update();
    return QObject::eventFilter(o, e);
}

void Reflow::freeSize(QWidget *w)
{
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool Reflow::fits(int index) const
{
    // Room is left for a vertical scroll bar, so a window short of height never needs a
    // sideways one as well.
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    return m_minimumWidth[index] >= 0 && m_minimumWidth[index] + bar <= m_area->width();
}

void Reflow::apply(int index)
{
    m_busy = true;
    delete m_content->layout();
    m_arrangements[index](m_content);
    m_current = index;
    m_minimumWidth[index] = m_content->layout() ? m_content->layout()->minimumSize().width() : 0;
    m_busy = false;
}

void Reflow::update()
{
    if (m_busy || !m_area || m_current < 0)
        return;
    // The present arrangement's panels may have changed their minimum since it was measured.
    if (m_content->layout())
        m_minimumWidth[m_current] = m_content->layout()->minimumSize().width();
    // A wider arrangement that fits, measured when it was last in use.
    for (int i = 0; i < m_current; ++i) {
        if (fits(i)) {
            apply(i);
            break;
        }
    }
    // Narrower ones while this one does not fit; the last stays even when it does not.
    while (!fits(m_current) && m_current + 1 < m_arrangements.size())
        apply(m_current + 1);
}
