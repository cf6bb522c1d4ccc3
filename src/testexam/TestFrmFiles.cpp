// The test window's files: the optical reader's file, the results file and the answer key.
#include "widgets/SheetView.h"
#include "core/EventPump.h"
#include "core/LineFile.h"
#include "core/NumberText.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "widgets/FileDrops.h"
#include "testexam/TestFiles.h"
#include "testexam/TestFrm.h"
#include "testexam/TestScoring.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {
const QString sonuçFiltresi =
    QStringLiteral("Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)");
const QString anahtarFiltresi = QStringLiteral("Sınav Cevap Kayıtları (*.txt);;Tüm Dosyalar(*)");
} // namespace

void TestFrm::TxtAyarYükle()
{
    AyarYolu = ayarYolu();
    if (m_sınavDüzeni)
        return;
    m_ayarHatası.clear();
    QString neden;
    if (!TAyOku(AyarYolu, Düzen, &neden))
        m_ayarHatası = neden.isEmpty() ? QStringLiteral("Dosya okunamadı: %1").arg(AyarYolu) : neden;
}

void TestFrm::soruSütunlarınıHazırla(int first, int count)
{
    for (int q = first; q < first + count; ++q) {
        const int col = 8 + q;
        GridCevaplar->setText(0, col, QString::number(q));
        GridCevaplar->setColAlignment(col, Sheet::Align::Center);
        GridCevaplar->setColWidth(col, 350);
        GridCevaplar->setBold(0, col, true);
    }
}

void TestFrm::CevaplarıAl()
{
    sınıfAdıUyarısı();
    const std::optional<QString> path = prompts().openFile(
        QStringLiteral("txt DOSYASI AÇ"), QStringLiteral("Sınav Kayıtları(*.txt);;Tüm Dosyalar(*)"),
        QString());
    if (!path || path->isEmpty())
        return;
    CevaplarıDosyadanAl(*path, false);
}

void TestFrm::sınıfAdıUyarısı()
{
    if (SınıfAdı.isEmpty())
        prompts().message(Icon::Information, QStringLiteral("UYARI"),
                          QStringLiteral("Sınıf adını boş bıraktınız. Eğer txt dosyasında birden "
                                         "fazla sınıf varsa tüm sınıflar alınacak. Sınıf "
                                         "girerseniz sadece o sınıf öğrencileri alınacak."),
                          Buttons::Ok);
}

void TestFrm::CevaplarıDosyadanAl(const QString &path, bool uyar)
{
    if (uyar)
        sınıfAdıUyarısı();

    if (!m_sınavDüzeni && !m_ayarHatası.isEmpty()) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Optik okuyucu ayarları okunamadı; cevaplar alınmadı.\n%1\n"
                                         "Ayarları \"*.txt Dosyası Veri Alma ve Kaydetme Ayarları "
                                         "...\" ile yeniden kaydediniz.")
                              .arg(m_ayarHatası),
                          Buttons::Ok);
        return;
    }
    const OptikDüzen düzen = Düzen;
    PromptRecord red;
    const std::optional<OptikOkuma> okunan = OptikDosyasıOku(path, düzen, SınıfAdı, &red);
    if (!okunan) {
        prompts().message(red.icon, red.title, red.text, Buttons::Ok);
        return;
    }
    if (!KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), false))
        return;

    TopluKomut toplu(*this);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar), quietStats(*Gridistatistik), quietScores(*GridPuanlar);
    CvpYolu = path;
    m_sınavYolu.clear(); // another class: its exam file is no longer what is saved
    Bar1->setMaximum(50);
    Bar1->setValue(1);
    Bar1->setFormat(QStringLiteral("Öğrenciler alınıyor."));
    Bar1->show();
    satırDüğmeleri(false);
    GridCevaplar->setRows(1);
    GridCevaplar->setCols(düzen.CevapSayısı + 9);
    soruSütunlarınıHazırla(1, düzen.CevapSayısı);

    const int toplam = std::max<int>(1, int(okunan->öğrenciler.size()));
    Bar1->setMaximum(toplam);
    OlayPompası pompa;
    for (const OptikSatır &ö : okunan->öğrenciler) {
        const OptikSatır *öğrenci = &ö;
        const int row = GridCevaplar->rows();
        GridCevaplar->setRows(row + 1);
        pompa.pompala(GridCevaplar);
        GridCevaplar->setText(row, 0, QString::number(row));
        GridCevaplar->setText(row, 5, öğrenci->no);
        GridCevaplar->setText(row, 6, öğrenci->sınıf);
        GridCevaplar->setText(row, 7, öğrenci->ad);
        GridCevaplar->setText(row, 8, öğrenci->grup);
        satırDüğmeleri(true);
        for (int q = 1; q <= düzen.CevapSayısı; ++q)
            GridCevaplar->setText(row, 8 + q, öğrenci->cevaplar.value(q - 1));
        // The file's students are known: the bar moves a hundredth at a time, drawn only then.
        if (row * 100 / toplam != (row - 1) * 100 / toplam)
            Bar1->setValue(row);
    }
    // With other classes left out the file is not this class's file, and a layout that cannot
    // read back the results file would lose the reader's marks: the auto-save must then ask for
    // a name rather than overwrite the optical reader's file.
    if (okunan->atlanan || !düzen.sonuçDosyasınıOkur())
        CvpYolu.clear();
    // Each student is scored and coloured once, as leaving every cell would have done.
    satırlarıGöster();
    if (GridCevaplar->rows() > 1)
        GridCevaplar->setCurrent(1, 9);
    Bar1->hide();
    // The statistics count the new class before the teacher is told it is in.
    GridCevaplar->flushQuiet();
    Gridistatistik->flushQuiet();
    GridPuanlar->flushQuiet();
    İstatistikleriYenile();
    m_sonuçİzi.markClean(); // the class as it was read is what a save would keep
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"), QStringLiteral("Cevaplar alındı."),
                      Buttons::Ok);
    KitapçıkDışıUyarısı();
}

void TestFrm::Kaydet()
{
    SınıfAdı = CBoxSinif->text();
    DersAdı = CBoxDers->text();
    if (SınıfAdı.isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("Bilgi"),
                          QStringLiteral("Sınıf adını giriniz."), Buttons::Ok);
        return;
    }
    if (DersAdı.isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("Bilgi"),
                          QStringLiteral("Ders adını seçmediniz. Ders adını giriniz."), Buttons::Ok);
        return;
    }
    SonuçKaydet();
    if (prompts().message(Icon::Question, QStringLiteral("Onayla"),
                          QStringLiteral("Cevap anahtarı kaydedilsin mi?"),
                          Buttons::YesNo) == Answer::Yes)
        CevapKaydet();
}

bool TestFrm::SonuçKaydet()
{
    auto fail = [](const QString &why) {
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("İşlem iptal edildi...\n") + why, Buttons::Ok);
        return false;
    };
    const std::optional<QString> path = kayıtYoluSor(QStringLiteral("SONUÇLARI KAYDET"), sonuçFiltresi,
                                                  SınıfAdı + QStringLiteral("-") + DersAdı);
    if (!path) {
        // Cancelling is the teacher's choice, not a failure.
        prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                          QStringLiteral("Sonuçlar kaydedilmedi."), Buttons::Ok);
        return false;
    }
    if (path->isEmpty())
        return false;
    const QStringList lines = SonuçSatırları(sınav(), Düzen);
    const LineFile::WriteResult w = LineFile::write(*path, lines);
    if (!w.ok)
        return fail(w.error); // the auto-save keeps its file rather than one it cannot write
    CvpYolu = *path;
    m_sınavSonKayıt = false; // the results file is now what the auto-save keeps
    m_sonuçİzi.markClean(lines);
    prompts().message(Icon::None, QStringLiteral("BİLGİ"),
                      QStringLiteral("Veriler; \n%1\n... Adıyla Dosyaya Kaydedildi. ...").arg(*path),
                      Buttons::Ok);
    return true;
}

bool TestFrm::CevapKaydet()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("CEVAP ANAHTARI KAYDET"), anahtarFiltresi,
                  SınıfAdı + QStringLiteral("-") + DersAdı + QStringLiteral(" - Test Cevap Anahtarı"));
    if (!path || path->isEmpty())
        return false;
    const QStringList lines = AnahtarSatırları(sınav());
    const LineFile::WriteResult w = LineFile::write(*path, lines);
    if (w.ok) {
        CvpAnahYolu = *path;
        m_anahtarİzi.markClean(lines);
    }
    if (!w.ok) {
        // The key's own save is silent on failure, but a character the file cannot hold is
        // worth telling: the teacher would otherwise believe the key was saved.
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return false;
    }
    prompts().message(Icon::None, QStringLiteral("BİLGİ"),
                      QStringLiteral("Cevaplar; \n%1\n... Adıyla Dosyaya Kaydedildi. ...").arg(*path),
                      Buttons::Ok);
    return true;
}

void TestFrm::CevapAnahtarıAl()
{
    const std::optional<QString> path = prompts().openFile(
        QStringLiteral("CEVAP ANAHTARI DOSYASI AÇ"), sonuçFiltresi, QString());
    if (!path || path->isEmpty())
        return;
    CevapAnahtarıDosyadanAl(*path);
}

void TestFrm::CevapAnahtarıDosyadanAl(const QString &path)
{
    PromptRecord red;
    const std::optional<AnahtarDosyası> anahtar = AnahtarDosyasıOku(path, &red);
    if (!anahtar) {
        prompts().message(red.icon, red.title, red.text, Buttons::Ok);
        return;
    }
    const int n = anahtar->soruSayısı;
    // The students' answers stay when the key fits them; a key of another length rebuilds the
    // answer columns, so the teacher decides before anything is lost.
    const bool sütunlarAynı = GridCevaplar->cols() == n + 9;
    if (!sütunlarAynı && cevapVar() &&
        prompts().message(Icon::Question, QStringLiteral("Onayla"),
                          QStringLiteral("Cevap anahtarında %1 soru var, tabloda %2 soru var. "
                                         "Anahtar alınırsa öğrencilerin cevapları silinecek. "
                                         "Devam edilsin mi?")
                              .arg(n)
                              .arg(GridCevaplar->cols() - 9),
                          Buttons::YesNo) != Answer::Yes)
        return;

    TopluKomut toplu(*this);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar);
    CvpAnahYolu = path;
    GridCevapAnahtari->setRows(n + 1);
    for (int q = 1; q <= n; ++q) {
        GridCevapAnahtari->setText(q, 0, QString::number(q));
        for (int g = 0; g < 4; ++g)
            GridCevapAnahtari->setText(q, g + 1, anahtar->gruplar[size_t(g)].value(q - 1));
    }
    QCoreApplication::processEvents();
    TxtSoruSayisi->setText(QString::number(n));
    SoruSayısıUyarısı();

    if (!sütunlarAynı) {
        GridCevaplar->setCols(9);
        GridCevaplar->setCols(n + 9);
        soruSütunlarınıHazırla(1, n);
    }
    TümünüPuanla();
    if (GridCevaplar->rows() > 1)
        GridCevaplar->setRow(1);
    m_anahtarİzi.markClean();
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                      QStringLiteral("Cevap Anahtarı alındı."), Buttons::Ok);
}

void TestFrm::CevapAnahtarıTemizle()
{
    if (prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Cevap Anahtarı temizlenecek. EMİN MİSİNİZ?"),
                          Buttons::YesNo) != Answer::Yes)
        return;
    for (int r = 1; r < GridCevapAnahtari->rows(); ++r)
        for (int c = 1; c <= 4; ++c)
            GridCevapAnahtari->setText(r, c, QString());
}

void TestFrm::OtoKayıtİşaretlendi(bool açık)
{
    if (!açık || (m_sınavSonKayıt && !m_sınavYolu.isEmpty()) || !CvpYolu.isEmpty())
        return;
    const std::optional<QString> path = kayıtYoluSor(QStringLiteral("SONUÇLARI KAYDET"),
                                                  sonuçFiltresi,
                                                  SınıfAdı + QStringLiteral("-") + DersAdı);
    // Cancelled: the box goes back, as the teacher has just seen it ticked.
    if (!path || path->isEmpty()) {
        CBotoKayıt->setChecked(false);
        return;
    }
    CvpYolu = *path;
    OtoKayıt();
}

void TestFrm::OtoKayıt()
{
    if (m_otoKayıtKapısı.defer())
        return;
    if (sınavaOtoKayıt())
        return;
    if (CvpYolu.isEmpty()) {
        const std::optional<QString> path = kayıtYoluSor(QStringLiteral("SONUÇLARI KAYDET"),
                                                      sonuçFiltresi,
                                                      SınıfAdı + QStringLiteral("-") + DersAdı);
        if (!path) {
            // Otherwise the dialog would open again at every cell move.
            CBotoKayıt->setChecked(false);
            prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                              QStringLiteral("Dosya adı seçilmediği için \"Otomatik Kayıt\" "
                                             "kapatıldı. Kaydetmek için \"Kaydet\" düğmesini "
                                             "kullanınız."),
                              Buttons::Ok);
            return;
        }
        if (path->isEmpty())
            return;
        CvpYolu = *path;
    }
    // Silent on failure, as every cell move saves again; but a teacher must learn once that
    // the file is not being written, or the work of a lesson could be lost unnoticed.
    const QStringList lines = SonuçSatırları(sınav(), Düzen);
    const LineFile::WriteResult w = LineFile::write(CvpYolu, lines);
    if (w.ok)
        m_sonuçİzi.markClean(lines);
    if (!w.ok && w.error != m_sonOtoKayıtHatası)
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("Otomatik kayıt yapılamadı.\n") + w.error, Buttons::Ok);
    m_sonOtoKayıtHatası = w.ok ? QString() : w.error;
}

void TestFrm::dragEnterEvent(QDragEnterEvent *e)
{
    FileDrops::acceptFiles(e);
}

void TestFrm::dropEvent(QDropEvent *e)
{
    const QStringList files = FileDrops::files(e->mimeData());
    if (files.isEmpty())
        return;
    e->acceptProposedAction();
    // An exam file is the whole exam. Otherwise, dropped on the key, the file is a key; anywhere
    // else it is the students' answers, as the two "Aç ..." buttons of those areas read it. One
    // file, as each dialog takes one.
    const QPoint at = FrameCevapAnahtari->mapFrom(this, e->position().toPoint());
    if (QFileInfo(files.first()).suffix().compare(QLatin1String(SınavDosyası::kUzantı),
                                                  Qt::CaseInsensitive) == 0)
        SınavDosyasınıAç(files.first());
    else if (FrameCevapAnahtari->rect().contains(at))
        CevapAnahtarıDosyadanAl(files.first());
    else
        CevaplarıDosyadanAl(files.first());
}
