#pragma once
// The question map window: where each question of booklet A stands in booklets B, C and D,
// and its learning outcome; typed or read from a file, checked as it is entered, and given to
// the test window's exam with "Tamam".
#include "model/QuestionMap.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Sheet;
class SheetView;
class TestFrm;

// No Q_OBJECT: moc cannot read the class's name; it needs no signals or slots of its own
// (everything connects by function pointer) and is found through TestFrm::soruHaritası().
class SoruHaritasıFrm : public QWidget
{
public:
    // `test` is disabled while this window exists; the map and threshold shown are its exam's.
    explicit SoruHaritasıFrm(TestFrm *test);
    ~SoruHaritasıFrm() override;

    // The sheet's columns: the question (A's number), B, C, D, the outcome.
    static constexpr int sütunSoru = 0, sütunKazanım = 4;

    // Reads the sheet and the threshold, checks them against the exam and marks each problem's
    // cell: red where it stops the map, yellow for a warning.
    void Denetle();
    // "Aç...": a map file into the sheet.
    void HaritaAç();
    bool HaritaDosyasındanAl(const QString &yol);
    // "Temizle": no map.
    void Temizle();
    // "Tamam": the map and threshold to the test window, unless a problem stops the map.
    bool Tamam();

    // The map as the sheet holds it, and what is wrong with it (after Denetle).
    const SoruHaritası &harita() const { return m_harita; }
    const QList<HaritaSorunu> &sorunlar() const { return m_sorunlar; }

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void göster(const SoruHaritası &h, int fazla);
    std::optional<double> eşik() const;
    // The reasons of the current cell's problems, under the sheet.
    void hücreyiAnlat();
    QPointer<TestFrm> m_test;
    SoruHaritası m_harita;
    QList<HaritaSorunu> m_sorunlar;
    QString m_not; // said above the problems, such as rows a file had beyond the exam
    int m_soruSayısı = 0;
    bool m_denetleniyor = false;

    QLabel *LabelAçıklama, *LabelDurum, *LabelHücre;
    Sheet *GridSoruHaritası;
    SheetView *GridSoruHaritasıView;
    QLineEdit *TxtKazanımEşiği;
    QPlainTextEdit *TxtSorunlar;
    QPushButton *BtnHaritaAç, *BtnHaritaTemizle, *BtnTamam, *BtnİptalHarita;
};
