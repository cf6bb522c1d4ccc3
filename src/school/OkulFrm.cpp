/*
 * Collects the inputs for a whole-school analysis (the optical file, an optional layout, the
 * answer key, an optional question map, the exam header and an output folder) and runs it through
 * OkulSınavı when "Başlat" is pressed. Başlat reads the key, then the map, then the layout sized
 * by the key, then the optical file, and stops at the first failure. It then computes every class
 * and writes the results through an OutputSet, which commits only at the end. While a run is
 * going, m_çalışıyor holds Start and Close disabled and shows the progress bar. m_iptal, set by
 * İptal or by closing the window, is polled by the progress callback before each class.
 */
#include "school/OkulFrm.h"

#include "core/NumberText.h"
#include "core/OutputSet.h"
#include "core/Prompts.h"
#include "core/ScoreLimits.h"
#include "school/School.h"
#include "testexam/OptikDuzen.h"
#include "widgets/FormHelpers.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

OkulFrm::OkulFrm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("OkulFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("OKUL ANALİZİ"));

    auto *dosyalar = frame(this, "FrameDosyalar", QStringLiteral("Dosyalar"));
    auto *dosyaFormu = new QFormLayout(dosyalar);
    // Builds one labelled row: a line edit that stretches and a "Seç..." button, both given object
    // names, and returns the edit. A row with an empty dialog title gets no open-file connection;
    // the output folder row uses this and is wired by hand below.
    auto dosyaSatırı = [&](const char *ad, const char *düğme, const QString &etiket,
                           const QString &başlık, const QString &süzgeç) {
        auto *alan = named(new QLineEdit(dosyalar), ad);
        auto *seç = named(new QPushButton(QStringLiteral("Seç..."), dosyalar), düğme);
        plainFont(alan);
        plainFont(seç);
        auto *satır = new QHBoxLayout;
        satır->addWidget(alan, 1);
        satır->addWidget(seç);
        auto *l = new QLabel(etiket, dosyalar);
        plainFont(l);
        dosyaFormu->addRow(l, satır);
        if (!başlık.isEmpty())
            connect(seç, &QPushButton::clicked, this, [=, this] { dosyaSeç(alan, başlık, süzgeç); });
        return alan;
    };
    TxtOptik = dosyaSatırı("TxtOptik", "BtnOptikSeç", QStringLiteral("Optik okuyucu dosyası :"),
                           QStringLiteral("OKULUN OPTİK DOSYASINI AÇ"),
                           QStringLiteral("Sınav Kayıtları(*.txt);;Tüm Dosyalar(*)"));
    TxtDüzen = dosyaSatırı("TxtDüzen", "BtnDüzenSeç", QStringLiteral("Optik okuyucu ayarları :"),
                           QStringLiteral("OPTİK OKUYUCU AYARLARINI AÇ"),
                           QStringLiteral("Ayar Dosyası(*.ayr);;Tüm Dosyalar(*)"));
    TxtAnahtar = dosyaSatırı("TxtAnahtar", "BtnAnahtarSeç", QStringLiteral("Cevap anahtarı :"),
                             QStringLiteral("CEVAP ANAHTARI DOSYASI AÇ"),
                             QStringLiteral("Sınav Cevap Kayıtları (*.txt);;Tüm Dosyalar(*)"));
    TxtSoruHaritası = dosyaSatırı("TxtSoruHaritası", "BtnSoruHaritasıSeç",
                                  QStringLiteral("Soru haritası (isteğe bağlı) :"),
                                  QStringLiteral("SORU HARİTASI AÇ"),
                                  QStringLiteral("Soru Haritası (*.xlsx *.ods *.xls *.csv);;Tüm Dosyalar(*)"));
    TxtSoruHaritası->setToolTip(QStringLiteral("Kitapçıkları her sınıfta tek analizde birleştirir "
                                               "ve kazanımları verir; boş bırakılabilir."));
    TxtÇıktı = dosyaSatırı("TxtÇıktı", "BtnÇıktıSeç", QStringLiteral("Çıktı klasörü :"), QString(),
                           QString());
    // Found by the name handed to named() in dosyaSatırı. The folder row needs a save dialog, not
    // the open-file one.
    connect(findChild<QPushButton *>(QStringLiteral("BtnÇıktıSeç")), &QPushButton::clicked, this,
            &OkulFrm::klasörSeç);
    // The layout in force in the test window is the one proposed; without one, the default
    // positions read as many answers as the key has questions.
    if (QFileInfo::exists(ayarYolu()))
        TxtDüzen->setText(ayarYolu());
    // A blank field is allowed: Başlat passes the empty path on, and the default layout is used.
    TxtDüzen->setPlaceholderText(QStringLiteral("(boş: varsayılan düzen)"));

    auto *sınav = frame(this, "FrameSınav", QStringLiteral("Sınav Bilgileri"));
    auto *form = new QFormLayout(sınav);
    const SınavAlanları alanlar =
        sınavBaşlığı(form, sınav, QStringLiteral("En Fazla Puan :"), false);
    TxtOkulAdı = alanlar.okul;
    TxtOgretimYili = alanlar.öğretimYılı;
    TxtDönem = alanlar.dönem;
    TxtSinavAdi = alanlar.sınavAdı;
    CBoxDers = alanlar.ders;
    TxtÖgretmen = alanlar.öğretmen;
    TxtEFpuan = alanlar.enFazlaPuan;
    TxtBSiniri = alanlar.başarıSınırı;
    // Start values for a 100-point exam with a pass mark of 50; the user can change both.
    TxtEFpuan->setText(QStringLiteral("100"));
    TxtBSiniri->setText(QStringLiteral("50"));
    // Every class of the file is a class of its own; the count comes from the key.
    for (QLineEdit *gizli : {alanlar.sınıf, alanlar.soruSayısı})
        if (QWidget *etiket = form->labelForField(gizli)) {
            etiket->hide();
            gizli->hide();
        }

    BtnBaşlat = named(new QPushButton(QStringLiteral("Başlat"), this), "BtnBaşlat");
    BtnİptalOkul = named(new QPushButton(QStringLiteral("İptal"), this), "BtnİptalOkul");
    BtnKlasörüAç = named(new QPushButton(QStringLiteral("Klasörü Aç"), this), "BtnKlasörüAç");
    BtnKapat = named(new QPushButton(QStringLiteral("Kapat"), this), "BtnKapat");
    Bar1 = named(new QProgressBar(this), "Bar1");
    Bar1->setTextVisible(true);
    Bar1->setAlignment(Qt::AlignCenter);
    Bar1->hide();
    LabelDurum = named(new QLabel(this), "LabelDurum");
    LabelDurum->setWordWrap(true);
    ListYazılanlar = named(new QListWidget(this), "ListYazılanlar");
    // Nothing is running and nothing is written yet, so cancelling and opening the folder start
    // disabled.
    BtnİptalOkul->setEnabled(false);
    BtnKlasörüAç->setEnabled(false);

    auto *düğmeler = new QHBoxLayout;
    düğmeler->addWidget(BtnBaşlat);
    düğmeler->addWidget(BtnİptalOkul);
    düğmeler->addStretch(1);
    düğmeler->addWidget(BtnKlasörüAç);
    düğmeler->addWidget(BtnKapat);
    auto *sol = new QVBoxLayout;
    sol->addWidget(dosyalar);
    sol->addWidget(sınav);
    sol->addStretch(1);
    auto *sağ = new QVBoxLayout;
    auto *yazılanlarEtiketi = new QLabel(QStringLiteral("Yazılan dosyalar:"), this);
    sağ->addWidget(yazılanlarEtiketi);
    sağ->addWidget(ListYazılanlar, 1);
    auto *üst = new QHBoxLayout;
    üst->addLayout(sol, 3);
    üst->addLayout(sağ, 2);
    auto *dış = new QVBoxLayout(this);
    dış->addLayout(üst, 1);
    dış->addWidget(Bar1);
    dış->addWidget(LabelDurum);
    dış->addLayout(düğmeler);

    connect(BtnBaşlat, &QPushButton::clicked, this, &OkulFrm::Başlat);
    connect(BtnİptalOkul, &QPushButton::clicked, this, &OkulFrm::İptal);
    connect(BtnKlasörüAç, &QPushButton::clicked, this, &OkulFrm::KlasörüAç);
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);

    // Paired with leaveExamWindow in closeEvent, which runs only when the close is accepted.
    Windows::enterExamWindow(this);
    // At least 900 pixels wide, so the file paths have room; the height is what the layout asks
    // for.
    resize(std::max(900, sizeHint().width()), sizeHint().height());
    Windows::placeTopLeft(this);
}

void OkulFrm::dosyaSeç(QLineEdit *alan, const QString &başlık, const QString &süzgeç)
{
    // The dialog opens at the field's current text. A cancelled (empty optional) or empty answer
    // leaves the field as it was.
    const std::optional<QString> yol = prompts().openFile(başlık, süzgeç, alan->text());
    if (yol && !yol->isEmpty())
        alan->setText(*yol);
}

void OkulFrm::klasörSeç()
{
    // The prompts offer file dialogs: the folder is named like a file and made when needed.
    const std::optional<QString> yol =
        prompts().saveFile(QStringLiteral("ÇIKTI KLASÖRÜ"), QStringLiteral("Klasör (*)"),
                           TxtÇıktı->text().isEmpty() ? QStringLiteral("Okul Analizi") : TxtÇıktı->text());
    // Same rule as dosyaSeç: a cancelled or empty answer keeps the old folder.
    if (yol && !yol->isEmpty())
        TxtÇıktı->setText(*yol);
}

// The one switch for the run state. Start and Close are the opposite of Cancel, and the bar is
// shown only during a run. closeEvent reads m_çalışıyor.
void OkulFrm::çalışıyor(bool evet)
{
    m_çalışıyor = evet;
    BtnBaşlat->setEnabled(!evet);
    BtnİptalOkul->setEnabled(evet);
    BtnKapat->setEnabled(!evet);
    Bar1->setVisible(evet);
}

void OkulFrm::Başlat()
{
    auto uyar = [](const QString &metin) {
        prompts().message(Icon::Error, QStringLiteral("UYARI"), metin, Buttons::Ok);
    };
    const QList<std::pair<QLineEdit *, QString>> gerekli{
        {TxtOptik, QStringLiteral("Okulun optik okuyucu dosyasını seçiniz.")},
        {TxtAnahtar, QStringLiteral("Cevap anahtarı dosyasını seçiniz.")},
        {TxtÇıktı, QStringLiteral("Raporların yazılacağı klasörü seçiniz.")}};
    // The fields are checked in list order and the first blank one (spaces count as blank) stops
    // with its own message, so only one warning appears at a time.
    for (const auto &[alan, mesaj] : gerekli)
        if (alan->text().trimmed().isEmpty()) {
            uyar(mesaj);
            return;
        }
    OkulSınavı okul;
    okul.başlık = {TxtOkulAdı->text(), TxtOgretimYili->text(), TxtDönem->text(),
                   TxtSinavAdi->text(), QString(), CBoxDers->text(), TxtÖgretmen->text()};
    // Both numbers are parsed before the check, and PuanSınırları::Hata gives a non-empty message
    // when the pair is refused. Nothing has been read from disk yet.
    okul.enFazlaPuan = NumberText::value(TxtEFpuan->text());
    okul.başarıSınırı = NumberText::value(TxtBSiniri->text());
    QString hata = PuanSınırları::Hata(okul.enFazlaPuan, okul.başarıSınırı,
                                       QStringLiteral("En Fazla Puan"), QStringLiteral("Başarı Sınırı"));
    if (!hata.isEmpty()) {
        uyar(hata);
        return;
    }
    // The layout file named is read or refused; with none, the default positions read every
    // question of the key.
    std::optional<OptikDüzen> düzen;
    const QString harita = TxtSoruHaritası->text().trimmed();
    // The order matters. The key comes first because HaritayıOku loads it into a model and
    // AnahtarİçinDüzen needs okul.soruSayısı(). The layout must exist before the optical file can
    // be read with it. The chain stops at the first failure, and `hata` then holds that step's
    // message. düzen is assigned inside the condition.
    if (!okul.AnahtarıOku(TxtAnahtar->text(), &hata) ||
        (!harita.isEmpty() && !okul.HaritayıOku(harita, &hata)) ||
        !(düzen = AnahtarİçinDüzen(TxtDüzen->text().trimmed(), okul.soruSayısı(), &hata)) ||
        !okul.OptikOku(TxtOptik->text(), *düzen, &hata)) {
        uyar(hata);
        return;
    }
    const QString klasör = TxtÇıktı->text();
    const QDir önceki(klasör);
    // Asks only when the folder exists and holds any entry, hidden ones included. "No" returns
    // before any state changes.
    if (önceki.exists() && !önceki.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
        prompts().message(Icon::Question, QStringLiteral("UYARI"),
                          QStringLiteral("Çıktı klasöründe dosyalar var:\n%1\n\nAynı adlı dosyalar "
                                         "(önceki bir okul analizinin sınıf klasörleri ve okul "
                                         "özeti) yenileriyle değiştirilecek. Devam edilsin mi?")
                              .arg(QDir::toNativeSeparators(klasör)),
                          Buttons::YesNo) != Answer::Yes)
        return;
    ListYazılanlar->clear();
    m_yazılanlar.clear();
    m_iptal = false;
    çalışıyor(true);
    // Two passes over the classes: analysing, then writing. The window answers between steps.
    auto ilerleme = [this](const QString &ne) {
        return [this, ne](int i, int n, const QString &sınıf) {
            Bar1->setMaximum(std::max(1, 2 * n));
            Bar1->setValue(ne == QStringLiteral("yaz") ? n + i : i);
            Bar1->setFormat(ne == QStringLiteral("yaz")
                                ? QStringLiteral("%1 sınıfının raporları yazılıyor (%2/%3)").arg(sınıf).arg(i + 1).arg(n)
                                : QStringLiteral("%1 sınıfı analiz ediliyor (%2/%3)").arg(sınıf).arg(i + 1).arg(n));
            // Lets a click on "İptal" (or a close) be handled now, so m_iptal can change before
            // the callback returns.
            QCoreApplication::processEvents();
            return !m_iptal;
        };
    };
    // Everything is written beside the folder first and moved into place at the end: a stop or
    // a failure leaves the folder as it was.
    OutputSet çıktılar(okul.girdiler() + QStringList{TxtDüzen->text().trimmed()});
    const bool hesaplandı = okul.Hesapla(ilerleme(QStringLiteral("hesapla")));
    // Writing starts only after a full computation. m_iptal is checked again before commit because
    // a cancel that arrives during the last class's writing comes after its last progress call.
    const bool yazıldı = hesaplandı &&
                         okul.Yaz(çıktılar, klasör, &hata, ilerleme(QStringLiteral("yaz"))) &&
                         !m_iptal && çıktılar.commit(&hata);
    çalışıyor(false);
    // On any failure m_yazılanlar stays empty from the clear above, so the list stays empty and
    // "Klasörü Aç" stays disabled.
    if (yazıldı)
        m_yazılanlar = çıktılar.targets();
    for (const QString &yol : m_yazılanlar)
        ListYazılanlar->addItem(QDir(klasör).relativeFilePath(yol));
    BtnKlasörüAç->setEnabled(!m_yazılanlar.isEmpty());
    // A cancelled run is reported as such, not as an error, even when `hata` is empty.
    if (m_iptal && !yazıldı) {
        LabelDurum->setText(QStringLiteral("İptal edildi; hiçbir dosya yazılmadı."));
        prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                          QStringLiteral("Okul analizi iptal edildi. Çıktı klasörü olduğu gibi "
                                         "bırakıldı; hiçbir dosya yazılmadı."),
                          Buttons::Ok);
        return;
    }
    if (!yazıldı) {
        LabelDurum->setText(hata);
        uyar(hata);
        return;
    }
    QString durum = QStringLiteral("%1 sınıf, %2 öğrenci; %3 dosya yazıldı.")
                        .arg(okul.sınıflar().size())
                        .arg(okul.okul().öğrenciSayısı())
                        .arg(m_yazılanlar.size());
    // Lines the layout could not read are added to the status only when there are any.
    if (okul.okunamayanSatır() > 0)
        durum += QStringLiteral(" %1 satır okunamadı.").arg(okul.okunamayanSatır());
    LabelDurum->setText(durum);
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"),
                      QStringLiteral("Okul analizi tamamlandı.\n") + durum, Buttons::Ok);
}

void OkulFrm::İptal()
{
    // Only sets the flag. The running loop sees it at its next progress call, which comes before
    // the next class, so the current class finishes first.
    m_iptal = true;
    LabelDurum->setText(QStringLiteral("Bu sınıf bitince durulacak…"));
}

void OkulFrm::KlasörüAç()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(TxtÇıktı->text()));
}

void OkulFrm::closeEvent(QCloseEvent *e)
{
    // Closing during a run becomes a cancel. The close is refused, and the user can close once the
    // run has ended.
    if (m_çalışıyor) {
        // A run stops between classes, leaving the folder as it was; then the window may close.
        İptal();
        e->ignore();
        return;
    }
    e->accept();
    Windows::leaveExamWindow();
}
