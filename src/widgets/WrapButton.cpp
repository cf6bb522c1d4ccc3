/*
 * A push button whose text wraps over several lines. It reports height-for-width, so a layout can
 * give it the height its wrapped text needs at the width it gets. It paints the stock button frame
 * without text, then draws the text itself inside a rectangle inset by the margin. widthForLines
 * finds the narrowest width at which the text fits in a given number of lines.
 */
#include "widgets/WrapButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int margin = 8;
}

WrapButton::WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

QRect WrapButton::textRect(const QRect &r) const
{
    return r.adjusted(margin, 4, -margin, -4);
}

int WrapButton::heightForWidth(int width) const
{
    // The 10000-pixel-high box lets the text wrap freely. The width is kept at 20 or more so very
    // narrow requests still measure, and the result is never shorter than a stock button.
    const QRect bound = fontMetrics().boundingRect(QRect(0, 0, std::max(20, width - 2 * margin), 10000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, text());
    return std::max(bound.height() + 14, QPushButton::sizeHint().height());
}

int WrapButton::widthForLines(int lines) const
{
    const QFontMetrics fm = fontMetrics();
    const int oneLine = fm.horizontalAdvance(text()) + 2 * margin + 2;
    auto fits = [&](int width) {
        const QRect bound = fm.boundingRect(QRect(0, 0, width - 2 * margin, 10000),
                                            Qt::AlignCenter | Qt::TextWordWrap, text());
        return bound.height() <= lines * fm.lineSpacing() && bound.width() <= width - 2 * margin;
    };
    // Wider is never more lines, so the narrowest fitting width is found by halving.
    int low = std::max(2 * margin + 1, oneLine / std::max(1, lines)), high = oneLine;
    if (fits(low))
        return low;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? high : low) = mid;
    }
    return high;
}

QSize WrapButton::sizeHint() const
{
    const int w = 150;
    return {w, heightForWidth(w)};
}

QSize WrapButton::minimumSizeHint() const
{
    return {80, heightForWidth(80)};
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the frame and not a second, unwrapped copy.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    p.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, text());
}
