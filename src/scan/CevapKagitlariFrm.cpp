/*
 * Shows a small dialog for printing a class's answer forms to PDF, and optionally saving the
 * bubble-position template as .json. The constructor keeps its own copy of the exam and student
 * data and builds the controls. Pressing "PDF Oluştur" runs Oluştur, which reads the blank-form
 * count from the spin box, checks the data and asks for one or two paths. It then writes the files
 * and reports the outcome. The window closes only when Oluştur reports success, and because it
 * deletes itself on close, nothing touches it afterwards.
 */
#include "scan/CevapKagitlariFrm.h"

#include "core/Prompts.h"
#include "scan/FormPrinter.h"
#include "core/SaveFlow.h"
#include "core/WaitCursor.h"
#include "widgets/Windows.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The data is copied into m_bilgi, so later changes in the calling window do not reach forms
// printed from this dialog.
CevapKagitlariFrm::CevapKagitlariFrm(QWidget *sahibi, const Form::Bilgi &bilgi, const QString &ad)
    : QWidget(sahibi, Qt::Dialog), m_bilgi(std::make_unique<Form::Bilgi>(bilgi)), m_ad(ad)
{
    // Blocks the test window while it is open, as its other small windows do.
    setObjectName(QStringLiteral("CevapKağıtlarıFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("CEVAP KÂĞITLARI"));
    setWindowIcon(Windows::mainMenu() ? Windows::mainMenu()->windowIcon() : Windows::programIcon());

    LabelÖzet = new QLabel(this);
    LabelÖzet->setObjectName(QStringLiteral("LabelÖzet"));
    LabelÖzet->setWordWrap(true);
    LabelÖzet->setText(
        QStringLiteral("Listedeki %1 öğrencinin her birine numarası, adı ve sınıfı basılmış bir "
                       "sayfa; her sayfada %2 soru için A–E cevap yuvarlakları. Kâğıtlar "
                       "doldurulduktan sonra taranıp \"Taranmış Kâğıtları Oku\" ile okunur.")
            .arg(bilgi.öğrenciler.size())
            .arg(bilgi.soruSayısı));

    // The spin box runs from 0 to Form::kEnFazlaBoşSayfa; the value is only read when Oluştur
    // runs.
    TxtBoşForm = new QSpinBox(this);
    TxtBoşForm->setObjectName(QStringLiteral("TxtBoşForm"));
    TxtBoşForm->setRange(0, Form::kEnFazlaBoşSayfa);
    TxtBoşForm->setValue(0);
    TxtBoşForm->setToolTip(QStringLiteral("Numarasını öğrencinin kendisinin işaretleyeceği boş formlar"));
    CBoxŞablon = new QCheckBox(QStringLiteral("Şablonu kaydet (yuvarlakların yerleri, başka programlar için .json)"), this);
    CBoxŞablon->setObjectName(QStringLiteral("CBoxŞablon"));

    BtnOluştur = new QPushButton(QStringLiteral("PDF Oluştur"), this);
    BtnOluştur->setObjectName(QStringLiteral("BtnOluştur"));
    BtnOluştur->setDefault(true);
    BtnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    // close() runs only after Oluştur has returned, so WA_DeleteOnClose never destroys the widget
    // while Oluştur is still using it.
    connect(BtnOluştur, &QPushButton::clicked, this, [this] {
        if (Oluştur())
            close();
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QWidget::close);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Listede olmayanlar için boş form:"), TxtBoşForm);
    auto *düğmeler = new QHBoxLayout;
    düğmeler->addStretch(1);
    düğmeler->addWidget(BtnOluştur);
    düğmeler->addWidget(BtnKapat);
    auto *düzen = new QVBoxLayout(this);
    düzen->addWidget(LabelÖzet);
    düzen->addLayout(form);
    düzen->addWidget(CBoxŞablon);
    düzen->addStretch(1);
    düzen->addLayout(düğmeler);
    setMinimumWidth(480);
}

CevapKagitlariFrm::~CevapKagitlariFrm() = default;

bool CevapKagitlariFrm::Oluştur()
{
    // Oluştur works on a copy, so the spin box value is never stored in m_bilgi and each press
    // starts from the data the dialog was opened with.
    Form::Bilgi b = *m_bilgi;
    b.boşSayfa = TxtBoşForm->value();
    // An empty reason from Form::FormHatası means the data may be printed; any text is shown as a
    // warning and the dialog stays open.
    if (const QString neden = Form::FormHatası(b); !neden.isEmpty()) {
        prompts().message(Icon::Information, QStringLiteral("UYARI"), neden, Buttons::Ok);
        return false;
    }
    const std::optional<QString> pdf =
        kayıtYoluSor(QStringLiteral("CEVAP KÂĞITLARINI KAYDET"),
                     QStringLiteral("PDF Dosyaları (*.pdf);;Tüm Dosyalar (*)"),
                     m_ad + QStringLiteral(" Cevap Kâğıtları"));
    // A cancelled or empty path returns false before anything is written.
    if (!pdf || pdf->isEmpty())
        return false;
    std::optional<QString> şablon;
    // If the template box is ticked and its save dialog is cancelled, the PDF is not written
    // either, so a press writes both files or neither.
    if (CBoxŞablon->isChecked()) {
        şablon = kayıtYoluSor(QStringLiteral("ŞABLONU KAYDET"),
                              QStringLiteral("Şablon Dosyaları (*.json);;Tüm Dosyalar (*)"),
                              m_ad + QStringLiteral(" Cevap Kâğıdı Şablonu"));
        if (!şablon || şablon->isEmpty())
            return false;
    }
    QString hata;
    {
        // The inner block ends the WaitCursor's scope before any message box appears.
        WaitCursor bekle;
        // The template is written only after the PDF writer reports success, and both writers
        // share one error string.
        if (Form::FormPdfYaz(b, *pdf, &hata) && şablon)
            Form::ŞablonYaz(b, *şablon, &hata);
    }
    if (!hata.isEmpty()) {
        prompts().message(Icon::Error, QStringLiteral("BİLGİ"), hata, Buttons::Ok);
        return false;
    }
    // The page count comes from the local copy, so it includes the blank forms chosen in the spin
    // box.
    QString metin = QStringLiteral("Cevap kâğıtları (%1 sayfa); \n%2\n... Adıyla Dosyaya Kaydedildi. ...")
                        .arg(b.sayfaSayısı())
                        .arg(QDir::toNativeSeparators(*pdf));
    if (şablon)
        metin += QStringLiteral("\n\nŞablon; \n%1\n... Adıyla Dosyaya Kaydedildi. ...")
                     .arg(QDir::toNativeSeparators(*şablon));
    prompts().message(Icon::Information, QStringLiteral("BİLGİ"), metin, Buttons::Ok);
    return true;
}
