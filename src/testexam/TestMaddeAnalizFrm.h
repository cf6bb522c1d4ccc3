#pragma once
// The item analysis window: the item table of one booklet group of the open test exam.
#include "item/ItemQuality.h"
#include "reports/Reports.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Sheet;
class SheetView;

class TestMaddeAnalizFrm : public QWidget
{
    Q_OBJECT
public:
    // `test` is the test window whose sheets are analysed; it is disabled while this window
    // exists. The window is built hidden; show() it, or keep it hidden for a report.
    explicit TestMaddeAnalizFrm(QWidget *test);
    ~TestMaddeAnalizFrm() override;

    void GrupSeçimi();  // selecting a group in CBoxGrup
    void Renklendir();
    void RenkYok();
    Sheet *tablo() const { return Gridistatistik; }
    void MaddeAnaliziRaporu();
    void KonuAnaliziRaporu();
    void ÇeldiriciRaporu();
    void KazanımRaporu();

    // The second page: reliability, every question with its flags, and the options of the
    // question selected there with their plot.
    std::shared_ptr<const GrupAnalizi> analiz() const { return m_analiz; }
    void GüvenirlikGöster();
    void UyarılarıYerleştir();
    void ÇeldiriciGöster();

    // Window values.
    QString SeçiliGrup;
    // How many times the item table was computed since the window was built.
    int hesaplamaSayısı() const { return m_hesaplamaSayısı; }
    int GrupSütunu = 1;
    int GrupÖğrenciSayısı = 0;
    int ÜstGrupSayısı = 0;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *güvenirlikSayfası();
    QPointer<QWidget> m_test;
    bool m_seçimHesaplandı = false;
    int m_hesaplamaSayısı = 0;
    QLabel *Label1, *Label2, *Label3, *LabelGrupUyarısı;
    QComboBox *CBoxGrup;
    QCheckBox *Check1;
    Sheet *Gridistatistik;
    SheetView *GridistatistikView;
    QPlainTextEdit *Text1, *Text2;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QLabel *LabelAyrı;
    QTabWidget *Sekmeler;
    QLabel *LabelTest, *LabelKR20, *LabelSEM, *LabelNedenler, *LabelÇeldiriciGrafiği;
    Sheet *GridGüvenirlik, *GridÇeldiriciler;
    SheetView *GridGüvenirlikView, *GridÇeldiricilerView;
    QPushButton *BtnÇeldiriciRaporu;
    void raporAç(RaporTürü tür, const QString &ad);
    std::shared_ptr<const GrupAnalizi> m_analiz;
};
