#pragma once
// The optical reader's layout settings: where each field of a line starts and how long it is.
// The class name is ASCII because moc cannot read "ç"; the window's objectName and the alias
// below carry the program's name, TestFrmtxtAç.
#include <QPointer>
#include <QWidget>

class QPushButton;
class Sheet;
class SheetView;

class TestFrmtxtAc : public QWidget
{
    Q_OBJECT
public:
    // `owner` (the test window) is disabled while this window is open.
    explicit TestFrmtxtAc(QWidget *owner);

    void TxtAyarYükle();
    void BtnKaydetClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void GridClick();

    QPointer<QWidget> m_owner;
    Sheet *Grid;
    SheetView *GridView;
    QPushButton *BtnKaydet;
    QPushButton *Btniptal;
};

using TestFrmtxtAç = TestFrmtxtAc;
