#pragma once
// A push button whose caption wraps onto several lines when the button is narrow; text()
// stays the caption as given.
#include <QPushButton>

class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The narrowest width at which the caption takes no more than `lines` lines.
    int widthForLines(int lines) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QRect textRect(const QRect &r) const;
};
