#pragma once
// The classic (written) exam window: exam header, point values and outcomes, the students'
// points, statistics and chart.
#include "widgets/FormHelpers.h"
#include "core/ExamFile.h"
#include "core/SaveFlow.h"
#include "model/Results.h"
#include "reports/Reports.h"
#include "widgets/ExamSheet.h"
#include "widgets/ResultSheets.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class CommandPanel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ScoreChart;
class Sheet;
class SheetView;

class KlasikFrm : public QWidget
{
    Q_OBJECT
public:
    explicit KlasikFrm(QWidget *parent = nullptr);
    ~KlasikFrm() override;

    // Sheets and point values (KlasikFrm.cpp).
    void GridleriHazırla();
    void GridAyarlaCevaplar();
    void PuanDegeriTopla();
    void EşitPuanlama();
    void PuanDeğerleriniTemizle();
    void BtnGösterEnb();
    void TabloOluştur();

    // Scoring and commands (KlasikFrmScoring.cpp).
    void ÖğrenciPuanı();
    void Renk();
    void HücreDeğişimi(); // the score sheet's recomputation
    void İstatistikleriGöster(); // statistics, chart and interpretation of the sheet as it is
    void AçıklamaEkle();
    void PuanlarıKopyala();
    void PuanlarıSil();
    void SatırEkle();
    void SatırSil();
    void BaşlıkSırala();

    // Files (KlasikFrmFiles.cpp). The saves tell whether a file was written.
    bool PuanDeğerleriniKaydet();
    void PuanDeğerleriniAç();
    void PuanDeğerleriDosyasınıAç(const QString &path); // "Aç ..." once the file is chosen
    bool SınıfıKaydet();
    void SınıfıAç();
    void SınıfDosyasınıAç(const QString &path);
    void OtoKayıt();
    // "Otomatik Kayıt" ticked or unticked by the teacher.
    void OtoKayıtİşaretlendi(bool açık);
    void Yeni();

    // The exam as the window holds it now (header fields, point values and the students'
    // sheet), every row of it scored, and the whole analysis as it stands (KlasikFrmModel.cpp).
    const Sınav &sınav();
    const std::vector<ÖğrenciSonucu> &sonuçlar();
    using Anlık = SınavAnlığı;
    Anlık anlık() { return AnlığıAl(sınav()); }

    // The exam file and the "Girmedi" mark (KlasikFrmExam.cpp).
    SınavDosyası sınavDosyası(); // the window as an exam file holds it
    bool SınavıKaydet();                 // "Sınavı Kaydet"
    void SınavıAç();                     // "Sınavı Aç"
    bool SınavDosyasınıAç(const QString &yol);
    // The same with the exam already read (a double-click reads the file once).
    bool SınavDosyasınıYükle(const QString &yol, const SınavDosyası &d);
    // Before work would be lost (the window closing, another exam or class coming in): asks to
    // save what changed since it was last built, opened or saved, as KaydedilmemişİşSorusu
    // does. Without `puanDeğerleriDahil` the point values stay, so only the class counts.
    // true: go on.
    bool KaydedilmemişİşiSor(const QString &soru, bool puanDeğerleriDahil, bool *sordu = nullptr);
    bool SınavıYaz(const QString &yol);
    void GirmediDeğiştir(int row);       // marks or unmarks a student who did not sit the exam
    // What the spreadsheet import runs once the students are in the sheet.
    void AktarımSonrası();

    // Reports: what they read of this window.
    RaporVerisi raporVerisi();
    void RaporGöster(int index);
    void ÖğrenciBelgeleriRaporu();
    void KazanımAnaliziRaporu();

    // The interpretation text exactly as built, lines ended by CR LF.
    const QString &açıklama() const { return m_açıklama; }

    // Window values.
    int SoruSayısı = 0;
    double EnFazlaPuan = 0;
    double SoruBaşınaPuan = 0;
    double PuanDeğeriToplamı = 0;
    double Puan = 0;
    int SeçiliSatır = 0;
    QString Datyolu;
    Sınıfİstatistikleri İstatistik;

    static constexpr int EnFazlaSoru = 1000;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // A class or point-values file dropped on the window opens as its "Aç ..." would.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void buildControls();
    // The two arrangements of the panels: for a wide screen and for a narrow one.
    void genişDüzen(QWidget *içerik);
    void darDüzen(QWidget *içerik);
    // The statistics frame's width that shows its labels whole.
    static constexpr int istatistikGenişliği = 340;
    void Load();
    void TxtSoruSayisiChange();
    void SoruSayısıKontrol();
    bool SoruSayısıUyarısı();
    void CevaplarEnter(int &key);
    void KazanımlarEnter(int &key);
    void PuanAşımıUyarısı(int soru, const QString &puan);
    // Names the students with points over a question's value and asks whether `iş` (saving,
    // printing, exporting) goes on with them; true when there are none or the answer is yes.
    bool AşanPuanlarıSor(const QString &iş);
    void aşımRengi(const Sınav &s, int row, int col);
    void AşımlarıİşaretLe(); // every cell over its point value, after the values changed
    QColor hücreRengi(const Sınav &s, int row, int col) const;
    bool puanAşımı(const Sınav &s, int row, int col) const;
    QStringList puanDeğeriSatırları();
    // Shows every row's total and marks the points over their value.
    void satırlarıGöster();
    void fitColumnsToWidth();
    void SıraNumarala();
    void kaydetmeUyarısı(bool replaced);

    AutoSaveGate m_otoKayıtKapısı{[this] { OtoKayıt(); }};
    using TopluKomut = AutoSaveGate::Scope;
    std::unique_ptr<SayfaÖğrencileri> m_sayfa;
    Sınav m_sınav;
    std::array<quint64, 3> m_kazanımSürümü{};
    QString m_açıklama;
    QString m_sonOtoKayıtHatası;
    std::optional<QString> m_uyarılanSoruSayısı; // the count last told to be wrong: not again
    // Whether closing would lose work: the class's points and the point values.
    DirtyTracker m_sınıfİzi;
    // The exam file last saved or opened; the auto-save writes it while it is the last thing
    // saved or opened (a class file saved later takes over).
    QString m_sınavYolu;
    bool m_sınavSonKayıt = false;
    DirtyTracker m_sınavİzi{[this] {
        return QString::fromUtf8(SınavDosyasıMetni(sınavDosyası())).split(QLatin1Char('\n'));
    }};
    void SınavıYükle(const SınavDosyası &d);
    bool sınavaOtoKayıt();
    DirtyTracker m_puanDeğeriİzi;

    CommandPanel *m_komutlar;

    // Sınav Bilgileri
    QGroupBox *FrameSınav;
    SınavAlanları m_başlık;
    QLineEdit *TxtOkulAdı, *TxtOgretimYili, *TxtDönem, *TxtSinavAdi;
    QLineEdit *CBoxSinif, *CBoxDers, *TxtÖgretmen;
    QLineEdit *TxtSoruSayisi, *TxtEFpuan, *TxtBSiniri;
    QPushButton *BtnTabloOlustur;

    // İstatiksel Bilgiler
    QGroupBox *FrameIstatistik;
    Sheet *Gridistatistik;
    SheetView *GridistatistikView;
    QLabel *Label7, *Label8, *Label13, *Label16;
    QLabel *LabelAlfaBaşlığı, *LabelAlfa; // the exam's reliability (Cronbach's alpha)

    // Soruların Puan Değerleri - Konular ve Kazanımlar
    QGroupBox *FrameKazanımlar;
    Sheet *GridKazanımlar;
    SheetView *GridKazanımlarView;
    QPushButton *BtnAçPuanDegerleri, *BtnKaydetPuanDegerleri, *BtnTemizle, *BtnEsitPuanDegeri;
    QLineEdit *TxtToplamPuan;
    QLineEdit *TxtKazanımEşiği;

    // Frekans Dağılım Grafiği
    QGroupBox *FrameGrafik;
    QComboBox *ComboGrafik;
    ScoreChart *MSChart1;

    // Puanlar (never shown, still filled)
    Sheet *GridPuanlar;

    // Öğrenci Puanları
    QGroupBox *FrameCevaplar;
    Sheet *GridCevaplar;
    SheetView *GridCevaplarView;
    QPushButton *BtnÖgrCevapAç, *BtnKaydet, *BtnExcell, *BtnYeni;
    QPushButton *BtnSınavıKaydet, *BtnSınavıAç;
    QCheckBox *CBotoKayıt;
    QPushButton *BtnPuanKopyala, *BtnPuanlarıSil, *BtnSatırEkle, *BtnSatırSil;

    QPushButton *BtnRaporlar[3];
    QPushButton *BtnKazanımAnalizi;
    QPushButton *BtnÖğrenciBelgeleri;
    QCheckBox *CBoxSıra;
    QPushButton *BtnKapat;
    QPlainTextEdit *TxtAciklama;
};
