#pragma once
// "Cevap Kâğıtları": how many blank forms to add for students not on the list, whether to keep
// the template for other programs, and the PDF of the class's answer forms.
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
namespace Form {
struct Bilgi;
}

class CevapKagitlariFrm : public QWidget
{
    Q_OBJECT
public:
    // `bilgi`: the exam and its students as the window holds them; `ad`: the start of the
    // names the save dialogs propose ("9A-Fizik").
    CevapKagitlariFrm(QWidget *sahibi, const Form::Bilgi &bilgi, const QString &ad);
    ~CevapKagitlariFrm() override;

    // "PDF Oluştur": asks where, writes the forms (and the template when ticked), says so and
    // closes. false: nothing was written.
    bool Oluştur();

private:
    std::unique_ptr<Form::Bilgi> m_bilgi;
    QString m_ad;
    QLabel *LabelÖzet;
    QSpinBox *TxtBoşForm;
    QCheckBox *CBoxŞablon;
    QPushButton *BtnOluştur;
    QPushButton *BtnKapat;
};
