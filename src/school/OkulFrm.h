#pragma once
// The whole-school window: a school's optical file, its layout and key, the exam header and an
// output folder in; every class analysed and written, with the school summary, on "Başlat".
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class OkulFrm : public QWidget
{
    Q_OBJECT
public:
    explicit OkulFrm(QWidget *parent = nullptr);

    void Başlat();   // "Başlat": analyse and write every class, then the summary
    void İptal();    // stops between classes
    void KlasörüAç();
    // The files the last run wrote.
    QStringList yazılanlar() const { return m_yazılanlar; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void dosyaSeç(QLineEdit *alan, const QString &başlık, const QString &süzgeç);
    void klasörSeç();
    void çalışıyor(bool evet);

    QLineEdit *TxtOptik, *TxtDüzen, *TxtAnahtar, *TxtSoruHaritası, *TxtÇıktı;
    QLineEdit *TxtOkulAdı, *TxtOgretimYili, *TxtDönem, *TxtSinavAdi, *CBoxDers, *TxtÖgretmen;
    QLineEdit *TxtEFpuan, *TxtBSiniri;
    QPushButton *BtnBaşlat, *BtnİptalOkul, *BtnKlasörüAç, *BtnKapat;
    QProgressBar *Bar1;
    QLabel *LabelDurum;
    QListWidget *ListYazılanlar;
    QStringList m_yazılanlar;
    bool m_çalışıyor = false, m_iptal = false;
};
