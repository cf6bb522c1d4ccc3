// The test window's paper answer forms: printing them for the class, and reading the filled
// forms back from scans into the answer sheet, with the doubtful answers left to the teacher.
#include "core/EventPump.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/WaitCursor.h"
#include "model/Exam.h"
#include "scan/CevapKagitlariFrm.h"
#include "scan/FormCode.h"
#include "scan/FormPrinter.h"
#include "scan/ScanApply.h"
#include "scan/ScanRun.h"
#include "scan/TaramaIncelemeFrm.h"
#include "testexam/TestFrm.h"
#include "testexam/TestScoring.h"
#include "widgets/ExamSheet.h"
#include "widgets/SheetView.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

using namespace Puanlama;

void TestFrm::CevapKağıtları()
{
    // The answer-form data is built from the exam's header; only the students that ÖğrenciSatırı
    // accepts are listed.
    const Sınav &s = sınav();
    Form::Bilgi b;
    b.okul = s.başlık.okul;
    b.öğretimYılı = s.başlık.öğretimYılı;
    b.dönem = s.başlık.dönem;
    b.sınavAdı = s.başlık.sınavAdı;
    b.sınıf = s.başlık.sınıf;
    b.ders = s.başlık.ders;
    b.öğretmen = s.başlık.öğretmen;
    b.soruSayısı = soruSayısıAlanı();
    // The digit count is kept between 1 and Form::kEnFazlaHane; a NoUzunluk of 0 becomes 1.
    b.haneSayısı = std::clamp(Düzen.NoUzunluk, 1, Form::kEnFazlaHane);
    for (const Öğrenci &ö : s.öğrenciler)
        if (ÖğrenciSatırı(ö))
            b.öğrenciler.append({ö.no, ö.ad, ö.sınıf});
    if (b.soruSayısı <= 0) {
        prompts().message(Icon::Information, QStringLiteral("UYARI"),
                          QStringLiteral("Cevap kâğıtları için önce soru sayısını giriniz."), Buttons::Ok);
        return;
    }
    // Validation runs on a copy, so the window receives b with its page count unchanged.
    Form::Bilgi deneme = b;
    deneme.boşSayfa = 1; // the page count is asked in the next window
    if (const QString neden = Form::FormHatası(deneme); !neden.isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("UYARI"), neden, Buttons::Ok);
        return;
    }
    // The form window opens non-modally, titled with the class and the course joined by a dash.
    auto *w = new CevapKagitlariFrm(this, b, CBoxSinif->text() + QStringLiteral("-") + CBoxDers->text());
    w->show();
}

void TestFrm::TaramaOku()
{
    // A new reading replaces the review list: doubts still open there would be lost.
    if (m_taramaİncelemesi && m_taramaİncelemesi->bekleyen() > 0 &&
        prompts().message(Icon::Question, QStringLiteral("Onayla"),
                          QStringLiteral("Önceki okumada karar vermediğiniz %1 cevap var; yeni "
                                         "okuma bu listeyi kapatır ve o cevaplar tabloda boş "
                                         "kalır. Devam edilsin mi?")
                              .arg(m_taramaİncelemesi->bekleyen()),
                          Buttons::YesNo) != Answer::Yes)
        return;
    // The sheet must already hold every question column. With the first question at column 5, 20
    // questions need at least 25 columns.
    if (SoruSayısı <= 0 || GridCevaplar->cols() < sütunSoru1 + SoruSayısı) {
        prompts().message(Icon::Information, QStringLiteral("UYARI"),
                          QStringLiteral("Taranmış kâğıtları okumak için önce soru sayısını giriniz "
                                         "ve \"Tabloyu Oluştur\" ile tabloyu hazırlayınız."),
                          Buttons::Ok);
        return;
    }
    const std::optional<QString> yol = prompts().openFile(
        QStringLiteral("TARANMIŞ KÂĞITLARI AÇ"),
        QStringLiteral("Taranmış Kâğıtlar (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Tüm Dosyalar (*)"),
        QString());
    // A cancelled dialog and an empty path both stop here.
    if (!yol || yol->isEmpty())
        return;
    QStringList yollar{*yol};
    // Photos come one file each: the others of their folder are offered with them.
    if (QFileInfo(*yol).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0 &&
        Tarama::TaramaDosyasıMı(*yol)) {
        const QString klasör = QFileInfo(*yol).absolutePath();
        // The chosen file is subtracted from the folder's count of scans, so only the others are
        // offered.
        const qsizetype diğer = Tarama::KlasördekiTaramalar(klasör).size() - 1;
        if (diğer > 0 &&
            prompts().message(Icon::Question, QStringLiteral("Onayla"),
                              QStringLiteral("Bu klasörde %1 tarama daha var. Klasördeki bütün "
                                             "taramalar okunsun mu?")
                                  .arg(diğer),
                              Buttons::YesNo) == Answer::Yes)
            yollar = {klasör};
    }
    TaramalarıOku(yollar);
}

void TestFrm::TaramalarıOku(const QStringList &yollar)
{
    QString hata;
    // The paths are expanded into the inputs to read; on failure hata holds the message shown.
    const std::optional<QList<Tarama::Girdi>> girdiler = Tarama::Girdiler(yollar, &hata);
    if (!girdiler) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), hata, Buttons::Ok);
        return;
    }
    QList<Tarama::OkunanSayfa> okunan;
    {
        WaitCursor bekle;
        OlayPompası pompa;
        Bar1->setMaximum(int(girdiler->size()));
        Bar1->setValue(0);
        Bar1->setFormat(QStringLiteral("Kâğıtlar okunuyor. %v / %m"));
        Bar1->show();
        // The callback moves the bar to the number of pages finished and pumps events. It always
        // returns true.
        okunan = Tarama::SayfalarıOku(*girdiler, [&](int biten, int) {
            Bar1->setValue(biten);
            pompa.pompala();
            return true;
        });
        Bar1->hide();
    }

    const Sınav &s = sınav();
    const SınavBilgisi &b = s.başlık;
    // Pages are matched against this exam's identity, built from its header fields, and its
    // question count.
    const Tarama::Beklenti beklenti{
        Form::SınavKimliği(b.okul, b.öğretimYılı, b.dönem, b.sınavAdı, b.sınıf, b.ders), SoruSayısı};
    const Tarama::TaramaSonucu sonuç = Tarama::Ayıkla(std::move(okunan), beklenti);
    if (sonuç.sayfalar.isEmpty()) {
        QStringList nedenler;
        // At most six reasons are listed. With 9 unreadable pages, six lines are shown followed by
        // "… ve 3 sayfa daha."
        for (const Tarama::Okunamayan &o : sonuç.okunamayan.mid(0, 6))
            nedenler << QStringLiteral("%1, sayfa %2: %3")
                            .arg(QFileInfo(o.girdi.dosya).fileName())
                            .arg(o.girdi.sayfa)
                            .arg(o.neden);
        if (sonuç.okunamayan.size() > 6)
            nedenler << QStringLiteral("… ve %1 sayfa daha.").arg(sonuç.okunamayan.size() - 6);
        prompts().message(Icon::Error, QStringLiteral("UYARI"),
                          QStringLiteral("Bu sınavın hiçbir sayfası okunamadı.\n\n") +
                              nedenler.join(QLatin1Char('\n')),
                          Buttons::Ok);
        return;
    }
    // The read answers are merged into the exam's student list, with the class field's text passed
    // along.
    const Tarama::Uygulama u = Tarama::Uygula(s.öğrenciler, sonuç, SoruSayısı, CBoxSinif->text());
    {
        // Every row shown scored and coloured as an opened exam's are; the statistics and the
        // auto-save follow once, when the command ends.
        TopluKomut toplu(*this);
        QuietSheet quiet(*GridCevaplar);
        GridCevaplar->setCurrent(0, 0);
        ÖğrencileriYaz(*GridCevaplar, u.öğrenciler,
                       SınavSütunları{sütunNo, sütunSınıf, sütunAd, sütunGrup, sütunSoru1});
        // The sheet always keeps at least the header and one student row.
        if (GridCevaplar->rows() < 2)
            GridCevaplar->setRows(2);
        satırlarıGöster();
        satırDüğmeleri(true);
        GridCevaplar->setCurrent(1, sütunSoru1);
    }
    AçıklamaEkle();

    // A new reading replaces the last one's list: its rows were just written again.
    if (m_taramaİncelemesi)
        m_taramaİncelemesi->deleteLater();
    // When nothing is doubtful, unread or reported, only a count of pages is shown and no review
    // window is opened.
    if (u.incelemeler.isEmpty() && sonuç.okunamayan.isEmpty() && u.mesajlar.isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                          QStringLiteral("%1 sayfa okundu; bütün cevaplar okundu.").arg(sonuç.sayfalar.size()),
                          Buttons::Ok);
        return;
    }
    m_taramaİncelemesi = new TaramaIncelemeFrm(
        this, u.incelemeler, sonuç.okunamayan, u.mesajlar, int(sonuç.sayfalar.size()),
        [this](const Tarama::İnceleme &i, const QString &cevap) { return TaramaKararı(i, cevap); });
    m_taramaİncelemesi->show();
}

bool TestFrm::TaramaKararı(const Tarama::İnceleme &inceleme, const QString &cevap)
{
    // The row the reading filled, unless the teacher has sorted or removed rows since.
    int satır = inceleme.satır + 1;
    if (GridCevaplar->text(satır, sütunNo) != inceleme.no) {
        satır = -1;
        // If the number no longer matches, the first row whose number gives the same
        // NumaraAnahtarı is used.
        for (int r = 1; r < GridCevaplar->rows() && satır < 0; ++r)
            if (Tarama::NumaraAnahtarı(GridCevaplar->text(r, sütunNo)) == Tarama::NumaraAnahtarı(inceleme.no))
                satır = r;
    }
    // Question 0 stands for the booklet group; question 3 goes to column sütunSoru1 + 2.
    const int sütun = inceleme.soru == 0 ? sütunGrup : sütunSoru1 - 1 + inceleme.soru;
    if (satır < 1 || sütun >= GridCevaplar->cols()) {
        prompts().message(Icon::Information, QStringLiteral("UYARI"),
                          QStringLiteral("%1 numaralı öğrenci tabloda bulunamadı.").arg(inceleme.no),
                          Buttons::Ok);
        return false;
    }
    {
        // The write runs as a bulk command on the decided cell, which is then scrolled into view.
        // Returning true reports to the review window that the answer was placed.
        TopluKomut toplu(*this);
        GridCevaplar->setCurrent(satır, sütun);
        GridCevaplar->setText(satır, sütun, cevap);
        GridCevaplar->showCell(satır, sütun);
    }
    return true;
}
