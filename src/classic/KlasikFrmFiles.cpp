// The classic window's files: point values (.kls1), the class's points (.kls2), the auto-save
// and "Yeni".
#include "classic/ClassicFiles.h"
#include "classic/KlasikFrm.h"
#include "classic/PointValues.h"
#include "core/EventPump.h"
#include "core/LineFile.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString puanFiltresi = QStringLiteral("Klasik Sınav Kayıtları(*.kls1);;Tüm Dosyalar(*.*)");
const QString sınıfFiltresi = QStringLiteral("Klasik Sınav Kayıtları(*.kls2);;Tüm Dosyalar(*.*)");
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
    const LineFile::ReadResult file = LineFile::read(*path);
    if (!file.ok)
        return;
    WaitCursor wait;
    QLineEdit *alanlar[7] = {TxtOkulAdı, TxtOgretimYili, TxtDönem, TxtSinavAdi,
                             CBoxSinif,  CBoxDers,       TxtÖgretmen};
    int satır = 0; // the point-values row the next question line fills
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const QString alan = Klasik::AlanOku(file.lines[i]);
        const qsizetype n = i + 1;
        if (n <= 7) {
            alanlar[n - 1]->setText(alan);
        } else if (n == 8) {
            TxtSoruSayisi->setText(alan);
            if (SoruSayısı > EnFazlaSoru)
                return;
            GridleriHazırla();
            if (SoruSayısı == 0) // no question rows to fill: the reading ends here
                return;
        } else if (n == 9) {
            TxtEFpuan->setText(alan);
        } else if (n == 10) {
            TxtBSiniri->setText(alan);
        } else {
            ++satır;
            const QStringList hücreler = Klasik::Hücreler(alan);
            // More question lines than rows, or more than two cells: the reading stops here.
            if (satır >= GridKazanımlar->rows())
                return;
            for (qsizetype c = 0; c < hücreler.size(); ++c) {
                if (c >= 2)
                    return;
                GridKazanımlar->setText(satır, int(c) + 1, hücreler[c]);
                PuanDegeriTopla();
            }
            QCoreApplication::processEvents();
        }
    }
}

void KlasikFrm::SınıfıKaydet()
{
    const std::optional<QString> path =
        kayıtYoluSor(QStringLiteral("KAYDET"), sınıfFiltresi,
                     CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text() +
                         QStringLiteral(" klasik"));
    if (!path || path->isEmpty())
        return;
    Datyolu = *path;
    bool replaced = false;
    const LineFile::WriteResult w =
        LineFile::write(*path, Klasik::SınıfSatırları(*GridCevaplar, &replaced));
    if (!w.ok) {
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), w.error, Buttons::Ok);
        return;
    }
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
    const LineFile::ReadResult file = LineFile::read(*path);
    if (!file.ok)
        return;
    TopluKomut toplu(m_otoKayıtKapısı);
    WaitCursor wait;
    QuietSheet quiet(*GridCevaplar);
    OlayPompası pompa;
    Datyolu = *path;
    GridCevaplar->setRows(1);
    GridCevaplar->setCols(6);
    CBotoKayıt->setChecked(false);
    for (const QString &line : file.lines) {
        const int row = GridCevaplar->rows();
        GridCevaplar->setRows(row + 1);
        const QStringList hücreler = Klasik::Hücreler(Klasik::AlanOku(line));
        // The longest line decides the question columns; the count ends as the last line's.
        if (hücreler.size() > EnFazlaSoru + 6)
            return;
        for (qsizetype k = 0; k < hücreler.size(); ++k) {
            if (k >= GridCevaplar->cols()) {
                GridCevaplar->setCols(int(k) + 1);
                GridCevaplar->setText(0, int(k), QString::number(k - 5));
            }
            SoruSayısı = int(k) - 5;
            GridCevaplar->setText(row, int(k), hücreler[k]);
        }
        GridAyarlaCevaplar();
        GridCevaplar->setCurrent(GridCevaplar->rows() - 1, 1);
        pompa.pompala(GridCevaplar);
    }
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
