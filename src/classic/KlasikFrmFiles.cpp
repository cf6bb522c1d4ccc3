// The classic window's files: point values (.kls1), the class's points (.kls2), the auto-save
// and "Yeni".
#include "classic/ClassicExam.h"
#include "classic/ClassicFiles.h"
#include "classic/KlasikFrm.h"
#include "classic/PointValues.h"
#include "core/EventPump.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "model/Scoring.h"
#include "widgets/FileDrops.h"
#include "widgets/ResultSheets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace {
const QString puanFiltresi = QStringLiteral("Klasik Sınav Kayıtları(*.kls1);;Tüm Dosyalar(*)");
const QString sınıfFiltresi = QStringLiteral("Klasik Sınav Kayıtları(*.kls2);;Tüm Dosyalar(*)");
} // namespace

void KlasikFrm::kaydetmeUyarısı(bool replaced)
{
    if (!replaced)
        return;
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                      QStringLiteral("Bazı hücrelerdeki çift tırnak (\") işareti ” olarak, yıldız "
                                     "(*) işareti × olarak kaydedildi; bu işaretler dosyanın "
                                     "yeniden okunmasını bozardı."),
                      Buttons::Ok);
}

bool KlasikFrm::PuanDeğerleriniKaydet()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), puanFiltresi,
                     CBoxSinif->text() + QStringLiteral(" - ") + CBoxDers->text() +
                         QStringLiteral(" puan değerleri"));
    if (!path || path->isEmpty()) {
        // Cancelling is the teacher's choice, not a failure.
        prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                          QStringLiteral("Puan değerleri kaydedilmedi."), Buttons::Ok);
        return false;
    }
    bool replaced = false;
    const LineFile::WriteResult w =
        LineFile::write(*path, Klasik::PuanDeğerleriSatırları(sınav(), &replaced));
    if (!w.ok) {
        // A file that could not be written must be told.
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return false;
    }
    m_puanDeğeriİzi.markClean();
    kaydetmeUyarısı(replaced);
    return true;
}

void KlasikFrm::PuanDeğerleriniAç()
{
    const std::optional<QString> path =
        prompts().openFile(QStringLiteral("KAYITLI DOSYA AÇ"), puanFiltresi, QString());
    if (!path || path->isEmpty())
        return;
    PuanDeğerleriDosyasınıAç(*path);
}

void KlasikFrm::PuanDeğerleriDosyasınıAç(const QString &path)
{
    const std::optional<QStringList> lines = dosyaSatırları(path);
    if (!lines)
        return;
    WaitCursor wait;
    const Klasik::PuanDeğerleriDosyası dosya = Klasik::PuanDeğerleriOku(*lines);
    QLineEdit *alanlar[7] = {TxtOkulAdı, TxtOgretimYili, TxtDönem, TxtSinavAdi,
                             CBoxSinif,  CBoxDers,       TxtÖgretmen};
    for (qsizetype i = 0; i < std::min<qsizetype>(7, dosya.başlık.size()); ++i)
        alanlar[i]->setText(dosya.başlık[i]);
    // What was read so far is the saved state, wherever the reading stops.
    struct Temiz {
        DirtyTracker &iz;
        ~Temiz() { iz.markClean(); }
    } temiz{m_puanDeğeriİzi};
    if (dosya.başlık.size() < 8)
        return;
    TxtSoruSayisi->setText(dosya.başlık[7]);
    // The count rule of a typed count, which the file's count no longer passes through: an
    // empty count says nothing, a zero or a word is told.
    if (!dosya.başlık[7].isEmpty() && soruSayısıDeğeri(dosya.başlık[7]) <= 0)
        SoruSayısıUyarısı();
    GridleriHazırla(); // refuses, with its message, more questions than a class may have
    if (SoruSayısı > EnFazlaSoru || SoruSayısı <= 0) // no question rows to fill
        return;
    if (dosya.başlık.size() > 8)
        TxtEFpuan->setText(dosya.başlık[8]);
    if (dosya.başlık.size() > 9)
        TxtBSiniri->setText(dosya.başlık[9]);
    Sınav s = sınav();
    Klasik::SorularıYerleştir(dosya.sorular, s);
    for (int q = 1; q < GridKazanımlar->rows(); ++q) {
        GridKazanımlar->setText(q, 1, s.puanDeğerleri.value(q - 1));
        GridKazanımlar->setText(q, 2, s.kazanımlar.value(q - 1));
    }
    PuanDegeriTopla();
}

bool KlasikFrm::SınıfıKaydet()
{
    if (!AşanPuanlarıSor(QStringLiteral("kaydetme")))
        return false;
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                     CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                         QStringLiteral(" klasik"));
    if (!path || path->isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                          QStringLiteral("Sınıf puanları kaydedilmedi."), Buttons::Ok);
        return false;
    }
    bool replaced = false;
    const QStringList lines = Klasik::SınıfSatırları(sınav(), sonuçlar(), &replaced);
    const LineFile::WriteResult w = LineFile::write(*path, lines);
    if (!w.ok) {
        // The auto-save keeps its file rather than one it cannot write.
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return false;
    }
    m_sınıfİzi.markClean(lines);
    Datyolu = *path;
    m_sınavSonKayıt = false; // the class file is now what the auto-save keeps
    kaydetmeUyarısı(replaced);
    prompts().message(Icon::None, QStringLiteral("BİLGİ"),
                      QStringLiteral("Veriler; \r%1\r... Adıyla Dosyaya Kaydedildi. ...").arg(*path),
                      Buttons::Ok);
    return true;
}

void KlasikFrm::SınıfıAç()
{
    const std::optional<QString> path =
        prompts().openFile(QStringLiteral("KAYITLI DOSYA AÇ"), sınıfFiltresi, QString());
    if (!path || path->isEmpty())
        return;
    SınıfDosyasınıAç(*path);
}

void KlasikFrm::SınıfDosyasınıAç(const QString &path)
{
    const std::optional<QStringList> lines = dosyaSatırları(path);
    if (!lines || !KaydedilmemişİşiSor(ÖğrencilerDeğişmedenSorusu(), false))
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar);
    OlayPompası pompa;
    Datyolu = path;
    m_sınavYolu.clear(); // another class: its exam file is no longer what is saved
    CBotoKayıt->setChecked(false);
    const Klasik::SınıfOkuması okuma = Klasik::SınıfOku(*lines, EnFazlaSoru);
    if (okuma.soruSayısı)
        SoruSayısı = *okuma.soruSayısı;
    int sütunlar = 0;
    for (const Öğrenci &ö : okuma.öğrenciler)
        sütunlar = std::max(sütunlar, int(ö.cevaplar.size()));
    GridCevaplar->setCurrent(0, 0);
    GridCevaplar->setCols(Klasik::SütunİlkSoru);
    GridCevaplar->setCols(Klasik::SütunİlkSoru + sütunlar);
    for (int q = 1; q <= sütunlar; ++q)
        GridCevaplar->setText(0, Klasik::SütunİlkSoru - 1 + q, QString::number(q));
    ÖğrencileriYaz(*GridCevaplar, okuma.öğrenciler,
                   SınavSütunları{Klasik::SütunNo, Klasik::SütunSınıf, Klasik::SütunAd,
                                  Klasik::SütunGrup, Klasik::SütunİlkSoru});
    pompa.pompala(GridCevaplar);
    GridAyarlaCevaplar();
    satırlarıGöster();
    if (GridCevaplar->rows() > 1)
        GridCevaplar->setCurrent(GridCevaplar->rows() - 1, 1);
    m_sınıfİzi.markClean();
    if (okuma.fazlaSoruSatırı > 0)
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Dosyanın %1. satırında %2'den fazla soru var; okuma bu "
                                         "satırda durdu.")
                              .arg(okuma.fazlaSoruSatırı)
                              .arg(EnFazlaSoru),
                          Buttons::Ok);
}

void KlasikFrm::OtoKayıtİşaretlendi(bool açık)
{
    if (!açık || (m_sınavSonKayıt && !m_sınavYolu.isEmpty()) || !Datyolu.isEmpty())
        return;
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                     CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                         QStringLiteral(" klasik"));
    // Cancelled: the box goes back, as the teacher has just seen it ticked.
    if (!path || path->isEmpty()) {
        CBotoKayıt->setChecked(false);
        return;
    }
    Datyolu = *path;
    OtoKayıt();
}

void KlasikFrm::OtoKayıt()
{
    if (m_otoKayıtKapısı.defer())
        return;
    if (sınavaOtoKayıt())
        return;
    if (Datyolu.isEmpty()) {
        const std::optional<QString> path =
            kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                         CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                             QStringLiteral(" klasik"));
        if (!path || path->isEmpty()) {
            // Otherwise the dialog would come back at every cell the teacher leaves.
            CBotoKayıt->setChecked(false);
            prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                              QStringLiteral("Dosya adı seçilmediği için \"Otomatik Kayıt\" "
                                             "kapatıldı. Kaydetmek için \"Kaydet\" düğmesini "
                                             "kullanınız."),
                              Buttons::Ok);
            return;
        }
        Datyolu = *path;
    }
    const QStringList lines = Klasik::SınıfSatırları(sınav(), sonuçlar());
    const LineFile::WriteResult w = LineFile::write(Datyolu, lines);
    if (w.ok)
        m_sınıfİzi.markClean(lines);
    // Silent, as every move saves again; a failure is told once, not at every cell.
    if (!w.ok && w.error != m_sonOtoKayıtHatası)
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"),
                          QStringLiteral("Otomatik kayıt yapılamadı.\n") + w.error, Buttons::Ok);
    m_sonOtoKayıtHatası = w.ok ? QString() : w.error;
}

void KlasikFrm::Yeni()
{
    if (prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Tablo verileri Yeniden giriş için temizlenecek. EMİN "
                                         "MİSİNİZ?"),
                          Buttons::YesNo) != Answer::Yes)
        return;
    GridCevaplar->setRows(1);
    GridCevaplar->setCol(5);
    m_açıklama.clear();
    TxtAciklama->clear();
    for (int r = 0; r < 4; ++r) {
        Gridistatistik->setText(r, 1, QString());
        Gridistatistik->setText(r, 3, QString());
    }
    // The new class has no student yet.
    Gridistatistik->setText(0, 1, QStringLiteral("0"));
    Label13->clear();
    Label16->clear();
    LabelAlfa->clear();
    Datyolu.clear();
    m_sınavYolu.clear(); // the emptied table must not be auto-saved over the exam file
    // The teacher agreed to let the class go: nothing is left to ask about on closing.
    m_sınıfİzi.markClean();
}

void KlasikFrm::AktarımSonrası()
{
    Datyolu.clear(); // the next save asks for a new name
    m_sınavYolu.clear();
    // A new class: the last one's skewness must not stay beside its statistics.
    Label13->clear();
    Label16->clear();
    LabelAlfa->clear();
    İstatistikleriGöster();
}

void KlasikFrm::dragEnterEvent(QDragEnterEvent *e)
{
    FileDrops::acceptFiles(e);
}

void KlasikFrm::dropEvent(QDropEvent *e)
{
    QStringList files = FileDrops::files(e->mimeData());
    if (files.isEmpty())
        return;
    e->acceptProposedAction();
    // Point values first: they set the questions the class's points are read into. A file of
    // neither suffix goes where it was dropped: on the point values or on the class.
    const bool üzerindePuanDeğerleri =
        FrameKazanımlar->rect().contains(FrameKazanımlar->mapFrom(this, e->position().toPoint()));
    auto puanDeğeriMi = [&](const QString &f) {
        const QString suffix = QFileInfo(f).suffix().toLower();
        return suffix == QLatin1String("kls1") ||
               (suffix != QLatin1String("kls2") && üzerindePuanDeğerleri);
    };
    std::stable_partition(files.begin(), files.end(), puanDeğeriMi);
    for (const QString &f : std::as_const(files)) {
        if (QFileInfo(f).suffix().compare(QLatin1String(SınavDosyası::kUzantı),
                                          Qt::CaseInsensitive) == 0)
            SınavDosyasınıAç(f); // the whole exam
        else if (puanDeğeriMi(f))
            PuanDeğerleriDosyasınıAç(f);
        else
            SınıfDosyasınıAç(f);
    }
}
