#pragma once
// The test exam window: exam header, answer key, students' answers, statistics and chart.
#include "widgets/FormHelpers.h"
#include "testexam/SoruHaritasiFrm.h"
#include "testexam/TestMaddeAnalizFrm.h"
#include "core/ExamFile.h"
#include "core/SaveFlow.h"
#include "model/Results.h"
#include "reports/Reports.h"
#include "scan/TaramaIncelemeFrm.h"
#include "testexam/OptikDuzen.h"
#include "testexam/TestFiles.h"
#include "widgets/ExamSheet.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class CommandPanel;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ScoreChart;
class Sheet;
class SheetView;

class TestFrm : public QWidget
{
    Q_OBJECT
public:
    explicit TestFrm(QWidget *parent = nullptr);
    ~TestFrm() override;

    // Builds the key and answer sheets for the current question count.
    void GridleriHazırla();
    // Fits the two lower frames and their sheets to the screen height.
    void FrameAyarla();
    // "Tabloyu Oluştur" only with both class and course given.
    void BtnGösterEnb();

    // Scoring (TestFrmScoring.cpp).
    void ÖğrenciPuanı();
    void Renk();
    void HücreDeğişimi(); // the answer sheet's cell-leave handling
    void CevapKontrol();  // "Kontrol Et"
    void CevapKopyala();  // "Cevapları Kopyala"
    void GrupSeç(int item);
    void BaşlıkSırala();  // header click of the answer sheet
    void İstatistikleriYenile();
    void ComboGrafikChange();

    // Files (TestFrmFiles.cpp).
    void TxtAyarYükle();
    void CevaplarıAl();      // "Aç..." of the answer area: the optical reader's file
    // The same once the file is chosen; `uyar`: tell first that an empty class takes them all.
    void CevaplarıDosyadanAl(const QString &path, bool uyar = true);
    void Kaydet();           // "Kaydet"
    bool SonuçKaydet();
    bool CevapKaydet();
    void CevapAnahtarıAl();  // "Aç ..." of the key area
    void CevapAnahtarıDosyadanAl(const QString &path);
    void CevapAnahtarıTemizle();
    void OtoKayıt();
    // "Otomatik Kayıt" ticked or unticked by the teacher.
    void OtoKayıtİşaretlendi(bool açık);

    // The exam as the window holds it now (header fields, key and students' sheet), every row
    // of it scored, and the whole analysis as it stands (TestFrmModel.cpp). The window shows
    // these; it never scores or counts on its own.
    const Sınav &sınav();
    const std::vector<ÖğrenciSonucu> &sonuçlar();
    using Anlık = SınavAnlığı;
    Anlık anlık() { return AnlığıAl(sınav()); }

    // The exam file and the "Girmedi" mark (TestFrmExam.cpp).
    SınavDosyası sınavDosyası(); // the window as an exam file holds it
    bool SınavıKaydet();                 // "Sınavı Kaydet"
    void SınavıAç();                     // "Sınavı Aç"
    bool SınavDosyasınıAç(const QString &yol);
    // The same with the exam already read (a double-click reads the file once).
    bool SınavDosyasınıYükle(const QString &yol, const SınavDosyası &d);
    bool SınavıYaz(const QString &yol);
    void GirmediDeğiştir(int row);       // marks or unmarks a student who did not sit the exam

    // Before work would be lost (the window closing, another exam or class coming in): asks to
    // save what changed since it was last built, opened or saved, as KaydedilmemişİşSorusu
    // does. Without `anahtarDahil` the key stays, so only the students count. true: go on.
    bool KaydedilmemişİşiSor(const QString &soru, bool anahtarDahil, bool *sordu = nullptr);

    // Row commands (TestFrmCommands.cpp).
    void SatırEkle();
    void SatırSil();
    void Yeni();
    void AyarlarıAç();

    // Answer forms and reading them back from scans (TestFrmTarama.cpp).
    void CevapKağıtları(); // "Cevap Kâğıtları"
    void TaramaOku();      // "Taranmış Kâğıtları Oku"
    // The same once the scans are chosen.
    void TaramalarıOku(const QStringList &yollar);
    // The teacher's decision on a doubtful answer, written into the student's row and scored;
    // false when the row is no longer in the sheet.
    bool TaramaKararı(const Tarama::İnceleme &inceleme, const QString &cevap);
    TaramaIncelemeFrm *taramaİncelemesi() const { return m_taramaİncelemesi; }
    // The question map (SoruHaritasiFrm): opened by "Soru Haritası ..."; its "Tamam" gives the
    // map and the outcome threshold to the exam.
    SoruHaritasıFrm *SoruHaritasıAç();
    SoruHaritasıFrm *soruHaritası() const { return m_soruHaritası; }
    void HaritayıBelirle(const SoruHaritası &harita, double kazanımEşiği);

    // Item analysis and its interpretation.
    TestMaddeAnalizFrm *MaddeAnaliziAç(bool göster); // loads the item analysis window
    TestMaddeAnalizFrm *maddeAnalizi() const { return m_maddeAnalizi; }
    void AçıklamaEkle();

    // Reports: what they read of this window, and the two print buttons.
    RaporVerisi raporVerisi(const QString &grup = QStringLiteral("A"));
    void TestAnalizRaporu();
    void PuanlarRaporu();
    void ÖğrenciBelgeleriRaporu();
    // The interpretation text exactly as built, lines ended by CR LF.
    const QString &açıklama() const { return m_açıklama; }

    // Window values.
    int SoruSayısı = 0;
    double EnFazlaPuan = 0;
    double SoruBaşınaPuan = 0;
    QString SınıfAdı, DersAdı;
    QString CvpYolu, CvpAnahYolu, AyarYolu;
    int DoğruSayısı = 0, YanlışSayısı = 0, BoşSayısı = 0;
    double Puan = 0;
    int GrupNo = 1;
    Sınıfİstatistikleri İstatistik;
    OptikDüzen Düzen;

    // The most questions a sheet is built for; more would only exhaust memory.
    static constexpr int EnFazlaSoru = kEnFazlaSoru;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // A file dropped on the window opens as the "Aç ..." of the area it was dropped on would.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // A command that moves the cursor over many cells. No cell-leave event scores the cell it
    // ends on, so its row is scored and the cell coloured when the command ends, before the
    // auto-save writes once.
    AutoSaveGate m_otoKayıtKapısı{[this] { OtoKayıt(); }};
    class TopluKomut
    {
    public:
        explicit TopluKomut(TestFrm &f) : m_f(f), m_kapı(f.m_otoKayıtKapısı) {}
        ~TopluKomut() { m_f.HücreDeğişimi(); }
        TopluKomut(const TopluKomut &) = delete;
        TopluKomut &operator=(const TopluKomut &) = delete;

    private:
        TestFrm &m_f;
        AutoSaveGate::Scope m_kapı;
    };
    // Scores every student row again, as after a change of key or of the score per question.
    void TümünüPuanla();
    // Shows every row's results and answer colours as scoring them one by one would.
    void satırlarıGöster();
    // After opening or importing: one message naming the students whose booklet is none of
    // A–D and saying that A's key scored them.
    void KitapçıkDışıUyarısı();
    // True when any student has an answer in a question column.
    bool cevapVar() const;
    QString m_sonOtoKayıtHatası;
    // The exam file last saved or opened; the auto-save writes it while it is the last thing
    // saved or opened (a results file saved later takes over).
    QString m_sınavYolu;
    bool m_sınavSonKayıt = false;
    // The layout came with an opened exam: it stays until the settings window is opened.
    bool m_sınavDüzeni = false;
    // Why the settings file could not be read, when it exists but cannot be: the optical
    // reader's file is then refused rather than read with a layout the teacher did not save.
    QString m_ayarHatası;
    DirtyTracker m_sınavİzi{[this] {
        return QString::fromUtf8(SınavDosyasıMetni(sınavDosyası())).split(QLatin1Char('\n'));
    }};
    void SınavıYükle(const SınavDosyası &d);
    bool sınavaOtoKayıt();
    // What "Kaydet" would write, as it was last built, opened or saved.
    StateDirtyTracker<std::pair<Sınav, OptikDüzen>> m_sonuçİzi{
        [this] { return std::pair<Sınav, OptikDüzen>(sınav(), Düzen); },
        [](const std::pair<Sınav, OptikDüzen> &d) { return SonuçSatırları(d.first, d.second); }};
    DirtyTracker m_anahtarİzi{[this] { return AnahtarSatırları(sınav()); }};
    QPointer<TestMaddeAnalizFrm> m_maddeAnalizi;
    QPointer<TaramaIncelemeFrm> m_taramaİncelemesi;
    QPointer<SoruHaritasıFrm> m_soruHaritası;
    std::unique_ptr<SayfaÖğrencileri> m_sayfa;
    Sınav m_sınav;
    std::array<quint64, 5> m_anahtarSürümü{};
    QString m_açıklama;
    QString m_label13, m_label16;
    bool m_bekleyenYenileme = false;
    void etiketleriGöster();
    void bekleyenYenileme();
    void istatistikleriHesapla();

    void soruSütunlarınıHazırla(int first, int count);
    void sınıfAdıUyarısı();
    void satırDüğmeleri(bool enabled);
    void SıraNumarala();

    void buildControls();
    // The two arrangements of the panels: for a wide screen and for a narrow one.
    void genişDüzen(QWidget *içerik);
    void darDüzen(QWidget *içerik);
    // The statistics frame's width that shows its labels whole.
    static constexpr int istatistikGenişliği = 340;
    void Load();
    void TxtSoruSayisiChange();
    int soruSayısıAlanı() const;
    void SoruSayısıUyarısı();
    void SoruBaşınaPuanıHesapla();
    void TxtEFpuanChange();
    void SınıfDersChange();
    void BtnGösterClick();
    void fitColumnsToWidth();
    void AnahtarEnter(int &key);
    void CevaplarEnter(int &key);
    int puanlarGenişliği() const;

    CommandPanel *m_komutlar;

    // Sınav Bilgileri
    QGroupBox *FrameSınav;
    SınavAlanları m_başlık;
    QLineEdit *TxtOkulAdı, *TxtOgretimYili, *TxtDönem, *TxtSinavAdi;
    QLineEdit *CBoxSinif, *CBoxDers, *TxtÖgretmen;
    QLineEdit *TxtSoruSayisi, *TxtEFpuan, *TxtSBpuan, *TxtBSiniri;
    QPushButton *BtnGöster;
    QPushButton *Command1;
    QPushButton *BtnMaddeAnalizi;
    QPushButton *BtnSoruHaritası;
    QPushButton *BtnRaporlar[2];
    QPushButton *BtnÖğrenciBelgeleri;
    QCheckBox *CBoxSıra;
    QPushButton *BtnKapat;
    QPushButton *BtnCevapKağıtları;
    QPushButton *BtnTaramaOku;
    QPlainTextEdit *TxtAciklama;

    // CEVAPLAR (Cevap Anahtarı)
    QGroupBox *FrameCevapAnahtari;
    Sheet *GridCevapAnahtari;
    SheetView *GridCevapAnahtariView;
    QPushButton *BtnCevapAnahtarıAl;
    QPushButton *BrnCevAnahTemizle;

    // İstatiksel Bilgiler
    QGroupBox *FrameIstatistik;
    Sheet *Gridistatistik;
    SheetView *GridistatistikView;
    QLabel *Label12, *Label13, *Label16;

    // Frekans Dağılım Grafiği
    QGroupBox *FrameGrafik;
    QComboBox *ComboGrafik;
    ScoreChart *MSChart1;

    // Puanlar
    QGroupBox *FramePuanlar;
    Sheet *GridPuanlar;
    SheetView *GridPuanlarView;

    // ÖĞRENCİLERİN CEVAPLARI
    QGroupBox *FrameCevaplar;
    Sheet *GridCevaplar;
    SheetView *GridCevaplarView;
    QPushButton *BtnÖgrenciCevapAl;
    QPushButton *BtnKaydet;
    QPushButton *BtnSınavıKaydet;
    QPushButton *BtnSınavıAç;
    QPushButton *BtnExcell;
    QCheckBox *CBotoKayıt;
    QPushButton *BtnYeni;
    QPushButton *BtnSatırEkle;
    QPushButton *BtnSatırSil;
    QComboBox *ComboGrup;
    QPushButton *BtnCevKopyala;
    QPushButton *BtnCevapKontrol;
    QProgressBar *Bar1;
};
