#pragma once
// The spreadsheet import wizard: three pages that replace an exam window's class list with
// students read from a worksheet (.xls, .xlsx, .ods).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Sheet;
class SheetView;
class Workbook;

class FrmExcel : public QWidget
{
    Q_OBJECT
public:
    // Where the students go in the exam window's sheet.
    struct Hedef {
        int sıra, no, sınıf, ad;
    };
    // `owner` is disabled while the wizard is open; `sonra` runs after a transfer (it resets
    // the window's file path, so the next save asks for a name). `önce` runs before one: the
    // window asks about its unsaved work (false: stop; `sordu`: it asked, so the wizard does
    // not ask again).
    using Önce = std::function<bool(bool *sordu)>;
    FrmExcel(QWidget *owner, Sheet *hedefSheet, Hedef hedef, bool klasik, std::function<void()> sonra,
             Önce önce = {});
    ~FrmExcel() override;

    void İleri();
    void Geri();
    void DosyaAç();       // "Aç ..."
    void SayfaSeç(const QString &ad);
    void Göster();
    void TümünüSeç(bool on);
    void SeçimKontrol();
    void Aktar();          // "AKTAR ..."

    QString SayfaAdı;
    int SonSatır = 0;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Grid1Click();
    void fitColumns();

    QPointer<QWidget> m_owner;
    QPointer<Sheet> m_hedefSheet;
    Hedef m_hedef;
    std::function<void()> m_sonra;
    Önce m_önce;
    std::unique_ptr<Workbook> m_workbook;

    QStackedWidget *m_pages;
    QPushButton *GeriButon, *ileriButon, *OsenXPButton6, *KapatButon;
    QLineEdit *Text1, *Text2;
    QPushButton *OsenXPButton3, *OsenXPButton4;
    QListWidget *List1;
    Sheet *Grid1;
    SheetView *Grid1View;
    QCheckBox *CBoxTümü;
    QProgressBar *Bar;
};

// The two variants, one per exam window.
class FrmExcelTest : public FrmExcel
{
    Q_OBJECT
public:
    FrmExcelTest(QWidget *owner, Sheet *cevaplar, std::function<void()> sonra, Önce önce = {});
};

class FrmExcelKlasik : public FrmExcel
{
    Q_OBJECT
public:
    FrmExcelKlasik(QWidget *owner, Sheet *cevaplar, std::function<void()> sonra, Önce önce = {});
};
