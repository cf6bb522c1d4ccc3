#pragma once
// The main menu: choose the kind of exam, or end the program.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class AnaFrm : public QWidget
{
    Q_OBJECT
public:
    explicit AnaFrm(QWidget *parent = nullptr);

    // True once "PROGRAMI KAPAT" was confirmed and the program is ending.
    bool isEnding() const { return m_ending; }

    void Command1Click(); // KLASİK SINAV ANALİZİ
    void Command2Click(); // TEST SINAVI ANALİZİ
    void Command3Click(); // PROGRAMI KAPAT
    void Command4Click(); // OKUL ANALİZİ: a whole school's exam in one go
    // Opens an exam file in the window of its kind; a bad file is told and opens nothing.
    void SonSınavıAç(const QString &yol);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QLabel *Image1;
    QLabel *Label2;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *BtnSonSınavlar; // the last exam files, offered again
    QLabel *Image2;
    QLineEdit *Text1;
    bool m_ending = false;
};
