// The classic window's files: point values (.kls1), the class's points (.kls2), the auto-save
// and "Yeni".
#include "classic/ClassicFiles.h"
#include "classic/KlasikFrm.h"
#include "classic/PointValues.h"
#include "core/EventPump.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/SaveFlow.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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

void KlasikFrm::PuanDeğerleriniKaydet()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), puanFiltresi,
                     CBoxSinif->text() + QStringLiteral(" - ") + CBoxDers->text() +
                         QStringLiteral(" puan değerleri"));
    if (!path || path->isEmpty())
        return;
    bool replaced = false;
    const QStringList header{TxtOkulAdı->text(), TxtOgretimYili->text(), TxtDönem->text(),
                             TxtSinavAdi->text(), CBoxSinif->text(),     CBoxDers->text(),
                             TxtÖgretmen->text(), TxtSoruSayisi->text(), TxtEFpuan->text(),
                             TxtBSiniri->text()};
    const LineFile::WriteResult w =
        LineFile::write(*path, Klasik::PuanDeğerleriSatırları(header, *GridKazanımlar, &replaced));
    if (!w.ok) {
        // Silent for a cancelled dialog, but a file that could not be written must be told.
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return;
    }
    kaydetmeUyarısı(replaced);
}

void KlasikFrm::PuanDeğerleriniAç()
{
    const std::optional<QString> path =
        prompts().openFile(QStringLiteral("KAYITLI DOSYA AÇ"), puanFiltresi, QString());
    if (!path || path->isEmpty())
        return;
    const std::optional<QStringList> lines = dosyaSatırları(*path);
    if (!lines)
        return;
    WaitCursor wait;
    const Klasik::PuanDeğerleriDosyası dosya = Klasik::PuanDeğerleriOku(*lines);
    QLineEdit *alanlar[7] = {TxtOkulAdı, TxtOgretimYili, TxtDönem, TxtSinavAdi,
                             CBoxSinif,  CBoxDers,       TxtÖgretmen};
    for (qsizetype i = 0; i < std::min<qsizetype>(7, dosya.başlık.size()); ++i)
        alanlar[i]->setText(dosya.başlık[i]);
    if (dosya.başlık.size() < 8)
        return;
    TxtSoruSayisi->setText(dosya.başlık[7]);
    GridleriHazırla(); // refuses, with its message, more questions than a class may have
    if (SoruSayısı > EnFazlaSoru || SoruSayısı <= 0) // no question rows to fill
        return;
    if (dosya.başlık.size() > 8)
        TxtEFpuan->setText(dosya.başlık[8]);
    if (dosya.başlık.size() > 9)
        TxtBSiniri->setText(dosya.başlık[9]);
    Klasik::SorularıYerleştir(dosya.sorular, *GridKazanımlar);
    PuanDegeriTopla();
}

void KlasikFrm::SınıfıKaydet()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                     CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                         QStringLiteral(" klasik"));
    if (!path || path->isEmpty())
        return;
    bool replaced = false;
    const LineFile::WriteResult w =
        LineFile::write(*path, Klasik::SınıfSatırları(*GridCevaplar, &replaced));
    if (!w.ok) {
        // The auto-save keeps its file rather than one it cannot write.
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return;
    }
    Datyolu = *path;
    kaydetmeUyarısı(replaced);
    prompts().message(Icon::None, QStringLiteral("BİLGİ"),
                      QStringLiteral("Veriler; \r%1\r... Adıyla Dosyaya Kaydedildi. ...").arg(*path),
                      Buttons::Ok);
}

void KlasikFrm::SınıfıAç()
{
    const std::optional<QString> path =
        prompts().openFile(QStringLiteral("KAYITLI DOSYA AÇ"), sınıfFiltresi, QString());
    if (!path || path->isEmpty())
        return;
    const std::optional<QStringList> lines = dosyaSatırları(*path);
    if (!lines)
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar);
    OlayPompası pompa;
    Datyolu = *path;
    CBotoKayıt->setChecked(false);
    const Klasik::SınıfOkuması okuma = Klasik::SınıfOku(
        *lines, *GridCevaplar, EnFazlaSoru, [&](std::optional<int> soruSayısı) {
            if (soruSayısı)
                SoruSayısı = *soruSayısı;
            GridAyarlaCevaplar();
            GridCevaplar->setCurrent(GridCevaplar->rows() - 1, 1);
            pompa.pompala(GridCevaplar);
        });
    if (okuma.fazlaSoruSatırı > 0)
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Dosyanın %1. satırında %2'den fazla soru var; okuma bu "
                                         "satırda durdu.")
                              .arg(okuma.fazlaSoruSatırı)
                              .arg(EnFazlaSoru),
                          Buttons::Ok);
}

void KlasikFrm::OtoKayıt()
{
    if (m_otoKayıtKapısı.defer())
        return;
    if (Datyolu.isEmpty()) {
        const std::optional<QString> path =
            kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                         CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                             QStringLiteral(" klasik"));
        if (!path || path->isEmpty())
            return;
        Datyolu = *path;
    }
    const LineFile::WriteResult w = LineFile::write(Datyolu, Klasik::SınıfSatırları(*GridCevaplar));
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
    Label13->clear();
    Label16->clear();
    Datyolu.clear();
}
