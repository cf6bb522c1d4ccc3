// Opens the program's windows with sample data and saves a picture of each, for the README
// and for looking at what a teacher sees: screenshots OUTPUT_DIR
#include "app/AnaFrm.h"
#include "widgets/Windows.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "classic/KlasikFrm.h"
#include "import/FrmExcel.h"
#include "reports/ReportPainter.h"
#include "reports/Reports.h"
#include "school/OkulFrm.h"
#include "testexam/OptikDuzen.h"
#include "testexam/SoruHaritasiFrm.h"
#include "testexam/TestFrm.h"
#include "scan/FormGeometry.h"
#include "support/FormSet.h"
#include "widgets/ReportPreview.h"
#include "widgets/QtPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Waits 200 ms while handling events, so layout and painting after the last change reach the
// widget before grab(). The image format follows the file's extension, and a failed save only
// warns, so the run goes on.
void save(QWidget *w, const QString &dir, const QString &name)
{
    QTest::qWait(200);
    const QString path = QDir(dir).filePath(name);
    if (!w->grab().save(path))
        qWarning("could not save %s", qPrintable(path));
}

// Writes the report as a PDF named after the document itself, so two calls whose documents share a
// name write the same file, and the later one wins. Errors are printed and the run continues.
void pdf(RaporTürü tür, const RaporVerisi &veri, const QString &dir)
{
    const ReportDocument belge = RaporÜret(tür, veri);
    QString error;
    if (!writeReportPdf(belge, QDir(dir).filePath(belge.name + ".pdf"), &error))
        qWarning("%s", qPrintable(error));
}

// The same window as on a 1024 × 768 projector, where the panels move under each other.
void saveNarrow(QWidget *w, const QString &dir, const QString &name)
{
    // Keeps the top-left corner, shrinks the window to 1024 × 768 for one picture, then restores
    // the old geometry. The 100 ms wait lets the wide layout settle before the caller's next shot.
    const QRect wide = w->geometry();
    w->setGeometry(QRect(wide.topLeft(), QSize(1024, 768)));
    save(w, dir, name);
    w->setGeometry(wide);
    QTest::qWait(100);
}

// Only a shown window matches, so one with that object name that was closed earlier is passed
// over. It returns nullptr when none is open, and each caller then skips that window's pictures.
QWidget *visibleWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            return w;
    return nullptr;
}

void sampleTestExam(TestFrm *frm)
{
    auto field = [frm](const char *name, const QString &text) {
        frm->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(text);
    };
    field("TxtOkulAdı", "Atatürk Anadolu Lisesi");
    field("TxtOgretimYili", "2026-2027");
    field("TxtDönem", "1. Dönem");
    field("TxtSinavAdi", "1. Yazılı");
    field("CBoxSinif", "9-A");
    field("CBoxDers", "Fizik");
    field("TxtÖgretmen", "AYŞE YILMAZ");
    field("TxtSoruSayisi", "20");
    // Pressed once the header fields, the question count among them, are set and before either
    // sheet is written.
    frm->findChild<QPushButton *>("BtnGöster")->click();
    Sheet *key = frm->findChild<Sheet *>("GridCevapAnahtari");
    const QString letters = "ABCDE";
    // Row q, column g holds booklet g's key to question q: the letter at (q + g) mod 5 of "ABCDE".
    // Question 1 is C in booklet 1 and D in booklet 2, so each booklet's key is the previous one
    // shifted by a letter.
    for (int q = 1; q <= 20; ++q)
        for (int g = 1; g <= 4; ++g)
            key->setText(q, g, QString(letters[(q + g) % 5]));
    Sheet *answers = frm->findChild<Sheet *>("GridCevaplar");
    const QStringList first{"Gökçe", "Ali", "Zeynep", "Mehmet", "Ayşe", "Emre", "Elif", "Burak",
                            "Deniz", "Can"};
    const QStringList last{"Çetin", "Şahin", "Öztürk", "Yıldız", "Kılıç", "Doğan"};
    QStringList names;
    // Stepping by 7 mod 6 is the same as i mod 6. With 10 first and 6 last names, a pair repeats
    // only after 30, so all thirty names differ; student 11, for example, is "Ali Doğan".
    for (int i = 0; i < 30; ++i)
        names << first[i % first.size()] + " " + last[(i * 7) % last.size()];
    answers->setRows(names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        const int r = i + 1;
        // Column 0 holds the row number, 5 the student number from 1101, 6 the class, 7 the name
        // and 8 the booklet letter, A to D in turn. Columns 9 to 28 hold the answers to questions
        // 1 to 20.
        answers->setText(r, 0, QString::number(r));
        answers->setText(r, 5, QString::number(1101 + i));
        answers->setText(r, 6, "9-A");
        answers->setText(r, 7, names[i]);
        answers->setText(r, 8, QString(QChar('A' + i % 4)));
        for (int q = 1; q <= 20; ++q)
        {
            // Most answers right, some wrong, a few blank, varying by student.
            const int roll = (q * 37 + i * 11) % 10;
            const int group = 1 + i % 4;
            const QString right = key->text(q, group);
            answers->setText(r, 8 + q, roll < i % 5 ? QString()
                                       : roll < 6 + i % 4 ? right
                                       : QString(letters[(q + i + 1) % 5]));
        }
    }
}
void sampleClassicExam(KlasikFrm *frm)
{
    auto field = [frm](const char *name, const QString &text) {
        frm->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(text);
    };
    field("TxtOkulAdı", "Atatürk Anadolu Lisesi");
    field("TxtSinavAdi", "2. Yazılı");
    field("CBoxSinif", "10-B");
    field("CBoxDers", "Matematik");
    field("TxtÖgretmen", "MEHMET DEMİR");
    Sheet *values = frm->findChild<Sheet *>("GridKazanımlar");
    const QStringList outcomes{"Kümeler", "Kesirler", "Oran ve orantı", "Denklemler",
                               "Eşitsizlikler", "Mutlak değer", "Üslü sayılar", "Köklü sayılar",
                               "Çarpanlara ayırma", "Problemler"};
    const int points[10] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int q = 1; q <= 10; ++q) {
        // Row q gets the question's points in column 1 and its outcome in column 2; with all ten
        // at 10 the paper totals 100.
        values->setText(q, 1, QString::number(points[q - 1]));
        values->setText(q, 2, outcomes[q - 1]);
    }
    values->setCurrent(2, 1);
    Sheet *scores = frm->findChild<Sheet *>("GridCevaplar");
    const QStringList first{"Elif", "Mert", "Zehra", "Yusuf", "Ece", "Kerem", "Nehir", "Arda"};
    const QStringList last{"Aksoy", "Yılmaz", "Şen", "Güneş", "Çelik"};
    scores->setRows(26);
    for (int r = 1; r <= 25; ++r) {
        // Column 0 holds the row number, 2 the student number from 2201, 3 the class and 4 the
        // name. Columns 6 to 15 hold the scores of questions 1 to 10.
        scores->setText(r, 0, QString::number(r));
        scores->setText(r, 2, QString::number(2200 + r));
        scores->setText(r, 3, "10-B");
        scores->setText(r, 4, first[r % first.size()] + " " + last[(r * 3) % last.size()]);
        // A score is (7q + 3r) mod 11, from 0 to 10, so it never exceeds a question's points. It
        // is blank where q·r is a multiple of 11; with q ≤ 10 that happens only for students 11
        // and 22, whose score cells all stay empty. Student 1 scores 10 on question 1.
        for (int q = 1; q <= 10; ++q)
            scores->setText(r, 5 + q, (q * r) % 11 == 0 ? QString() : QString::number((q * 7 + r * 3) % 11));
    }
    // Visits every score cell in turn, as moving through them by keyboard would, then leaves the
    // cursor at row 1, column 2 for the picture.
    for (int r = 1; r <= 25; ++r)
        for (int c = 6; c <= 15; ++c)
            scores->setCurrent(r, c);
    scores->setCurrent(1, 2);
}
// A class that sat four booklets, each a permutation of booklet A's twenty questions, with its
// question map and learning outcomes: the map window, the whole class in the item analysis
// window, and the outcome report and slips.
void questionMapShots(const QString &dir)
{
    auto *frm = new TestFrm;
    frm->show();
    frm->setGeometry(frm->screen()->availableGeometry());
    auto field = [frm](const char *name, const QString &text) {
        frm->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(text);
    };
    field("TxtOkulAdı", "Atatürk Anadolu Lisesi");
    field("TxtOgretimYili", "2026-2027");
    field("TxtDönem", "1. Dönem");
    field("TxtSinavAdi", "1. Ortak Sınav");
    field("CBoxSinif", "9-B");
    field("CBoxDers", "Fizik");
    field("TxtÖgretmen", "AYŞE YILMAZ");
    field("TxtSoruSayisi", "20");
    frm->findChild<QPushButton *>("BtnGöster")->click();
    const QString letters = "ABCDE";
    QStringList keyA;
    // Booklet A's key gives question q (counted from 0) the letter (3q + 1) mod 5, so it starts B,
    // E, C, A, D.
    for (int q = 0; q < 20; ++q)
        keyA << QString(letters[(q * 3 + 1) % 5]);
    // Booklet b places A's question q at ((q − 1) × m + b) mod 20 + 1, m prime to 20: a
    // permutation.
    auto place = [](int b, int q) {
        // b runs from 0 to 3 for booklets A to D. Booklet A uses m = 1 with no offset, so place(0,
        // q) is q. In booklet C, question 7 sits at (6 × 7 + 2) mod 20 + 1 = 5.
        static const int m[4] = {1, 3, 7, 9};
        return ((q - 1) * m[b] + b) % 20 + 1;
    };
    SoruHaritası map;
    const QStringList outcomes{
        "F.9.1.1.1 Fiziğin uygulama alanlarını, alt dalları ve diğer disiplinlerle ilişkilendirir.",
        "F.9.1.2.1 Fiziksel nicelikleri sınıflandırır.",
        "F.9.2.1.1 Madde ve özkütle kavramlarını açıklar.",
        "F.9.2.2.1 Dayanıklılık kavramını açıklar.",
        "F.9.3.1.1 Cisimlerin hareketlerini sınıflandırır.",
        "F.9.3.2.1 Kuvvetin büyüklük ve yön özelliklerini açıklar."};
    // Each entry lists the question's place in booklets A to D, plus an outcome. (q − 1) × 6 / 20
    // spreads six outcomes over twenty questions: questions 1–4 get the first and 18–20 the last.
    for (int q = 1; q <= 20; ++q)
        map.sorular.append({{q, place(1, q), place(2, q), place(3, q)}, outcomes[(q - 1) * 6 / 20]});
    Sheet *key = frm->findChild<Sheet *>("GridCevapAnahtari");
    // At each question's place in booklet b, column b + 1 gets A's letter for that question, so
    // every booklet's key is A's key reordered.
    for (int b = 0; b < 4; ++b)
        for (int q = 1; q <= 20; ++q)
            key->setText(place(b, q), b + 1, keyA[q - 1]);
    // Booklet D's options of question 7 were shuffled too: its key there is another letter.
    key->setText(place(3, 7), 4, keyA[6] == "A" ? "C" : "A");
    Sheet *answers = frm->findChild<Sheet *>("GridCevaplar");
    const QStringList first{"Gökçe", "Ali", "Zeynep", "Mehmet", "Ayşe", "Emre", "Elif", "Burak"};
    const QStringList last{"Çetin", "Şahin", "Öztürk", "Yıldız", "Kılıç", "Doğan"};
    answers->setRows(33);
    for (int i = 0; i < 32; ++i) {
        const int r = i + 1, b = i % 4;
        answers->setText(r, 0, QString::number(r));
        answers->setText(r, 5, QString::number(2101 + i));
        answers->setText(r, 6, "9-B");
        answers->setText(r, 7, first[i % first.size()] + " " + last[(i * 5) % last.size()]);
        answers->setText(r, 8, QString(QChar('A' + b)));
        for (int q = 1; q <= 20; ++q) {
            // The answer is blank below (3i) mod 4 and the key below 5 + (7i) mod 5; that limit is
            // two higher for questions 1–8 and three lower for 15–20. Otherwise it is a letter
            // from q + i + 2, written at the question's place in the student's booklet. Student 0
            // rolls 9 on question 1, over the limit of 7, and marks D where the key says B.
            const int roll = (q * 29 + i * 13) % 10;
            const QString right = key->text(place(b, q), b + 1);
            answers->setText(r, 8 + place(b, q),
                             roll < (i * 3) % 4 ? QString()
                             : roll < 5 + (i * 7) % 5 + (q <= 8 ? 2 : 0) - (q > 14 ? 3 : 0) ? right
                                                                          : QString(letters[(q + i + 2) % 5]));
        }
    }
    frm->findChild<QPushButton *>("BtnCevapKontrol")->click();
    frm->HaritayıBelirle(map, 70);
    frm->findChild<QPushButton *>("BtnSoruHaritası")->click();
    if (QWidget *w = visibleWindow("SoruHaritasıFrm")) {
        // On the cell of the key that differs, its reason under the sheet.
        w->findChild<Sheet *>("GridSoruHaritası")->setCurrent(7, 3);
        save(w, dir, "soru-haritasi.png");
        w->close();
    }
    frm->findChild<QPushButton *>("BtnMaddeAnalizi")->click();
    if (QWidget *w = visibleWindow("TestMaddeAnalizFrm")) {
        save(w, dir, "madde-tum-kitapciklar.png");
        w->findChild<QTabWidget *>("Sekmeler")->setCurrentIndex(1);
        save(w, dir, "madde-tum-kitapciklar-guvenirlik.png");
        w->close();
    }
    // One set of all-booklet report data feeds the five PDFs below. The loop names its own files
    // rather than letting pdf() name them after their documents, so they sit beside the files main
    // writes for the same report types.
    const RaporVerisi veri = frm->raporVerisi(TümKitapçıklarAdı());
    pdf(RaporTürü::TestKazanımAnalizi, veri, dir);
    for (const auto &[tür, ad] : {std::pair{RaporTürü::TestÖğrenciBelgesi, "harita-belgeler.pdf"},
                                  std::pair{RaporTürü::TestÇeldiriciAnalizi, "harita-celdirici.pdf"},
                                  std::pair{RaporTürü::TestMaddeAnaliz, "harita-madde.pdf"},
                                  std::pair{RaporTürü::TestAnaliz, "harita-test-analiz.pdf"}}) {
        QString error;
        if (!writeReportPdf(RaporÜret(tür, veri), QDir(dir).filePath(QString::fromUtf8(ad)), &error))
            qWarning("%s", qPrintable(error));
    }
    frm->close();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Windows::installTurkishQtTranslation();
    // Turkish becomes the default locale, so numbers drawn in windows and reports use Turkish
    // formatting.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The output folder is the first argument, or the current folder when none is given; mkpath
    // also creates any missing parents.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(dir);
    // Dialogs go to these scripted prompts, which hand out the file names and answers queued with
    // queueFile and queueAnswer. Each queue call must therefore come before the action that asks.
    ScriptedPrompts quiet;
    setPrompts(&quiet);

    AnaFrm menu;
    menu.show();
    save(&menu, dir, "ana-menu.png");

    auto *frm = new TestFrm;
    frm->show();
    // No window manager under Xvfb: give the window the screen as maximising would.
    frm->setGeometry(frm->screen()->availableGeometry());
    sampleTestExam(frm);
    frm->findChild<QPushButton *>("BtnCevapKontrol")->click();
    // The chart style box is stepped to indexes 1 and 2, each saved under its own name, then set
    // back to 0 so later pictures of this window show the first style.
    auto *style = frm->findChild<QComboBox *>("ComboGrafik");
    save(frm, dir, "test-penceresi.png");
    saveNarrow(frm, dir, "test-penceresi-1024.png");
    style->setCurrentIndex(1);
    save(frm, dir, "test-penceresi-daire.png");
    style->setCurrentIndex(2);
    save(frm, dir, "test-penceresi-cizgi.png");
    style->setCurrentIndex(0);
    frm->findChild<QPushButton *>("Command1")->click();
    if (QWidget *w = visibleWindow("TestFrmtxtAç")) {
        save(w, dir, "optik-ayarlari.png");
        w->close();
    }
    frm->findChild<QPushButton *>("BtnMaddeAnalizi")->click();
    if (QWidget *w = visibleWindow("TestMaddeAnalizFrm")) {
        save(w, dir, "madde-analizi.png");
        pdf(RaporTürü::TestMaddeAnaliz, frm->raporVerisi(), dir);
        pdf(RaporTürü::TestKonuAnalizi, frm->raporVerisi(), dir);
        w->close();
    }
    frm->findChild<QPushButton *>("BtnRaporlar0")->click();
    if (QWidget *w = visibleWindow("rprTestAnaliz")) {
        save(w, dir, "rapor-onizleme.png");
        pdf(RaporTürü::TestAnaliz, frm->raporVerisi(), dir);
        // After "PDF Olarak Kaydet": the window and its buttons stay where they were.
        quiet.queueFile(QDir(dir).filePath("rapor-onizleme.pdf"));
        static_cast<ReportPreview *>(w)->savePdf();
        save(w, dir, "rapor-onizleme-pdf.png");
        w->close();
    }
    pdf(RaporTürü::TestPuanlar, frm->raporVerisi(), dir);
    pdf(RaporTürü::TestÖğrenciBelgesi, frm->raporVerisi(), dir);
    // The spreadsheet wizard, page by page, with a real class list.
    frm->findChild<QPushButton *>("BtnExcell")->click();
    if (QWidget *w = visibleWindow("FrmExcelTest")) {
        save(w, dir, "excel-1.png");
        // Page two needs a file, so the spreadsheet's path is queued before the button that asks
        // for it. The list's first row is chosen before the picture is taken.
        w->findChild<QPushButton *>("ileriButon")->click();
        quiet.queueFile(QStringLiteral(PUSULA_TEST_DATA "/import/sinif-listesi-libreoffice.xlsx"));
        w->findChild<QPushButton *>("OsenXPButton3")->click();
        w->findChild<QListWidget *>("List1")->setCurrentRow(0);
        save(w, dir, "excel-2.png");
        w->findChild<QPushButton *>("ileriButon")->click();
        w->findChild<QPushButton *>("OsenXPButton4")->click();
        save(w, dir, "excel-3.png");
        w->close();
    }
    // A student who did not sit the exam, with a name of thirty letters.
    {
        Sheet *answers = frm->findChild<Sheet *>("GridCevaplar");
        // Row 3 gets the long name and is marked by GirmediDeğiştir. The cursor then goes to
        // column 9, the row's first answer, before the narrow shot, where the name has least room.
        answers->setText(3, 7, "MUHAMMED MUSTAFA KARAOSMANOĞLU");
        frm->GirmediDeğiştir(3);
        answers->setCurrent(3, 9);
        saveNarrow(frm, dir, "girmedi-uzun-ad.png");
    }
    // The closing question over unsaved work, as the real message box shows it; Escape is İptal
    // and the window stays, then Hayır lets it close.
    {
        QtPrompts real;
        setPrompts(&real);
        // The message box runs its own event loop inside close(), so this timer fires while the
        // box waits. After 300 ms the active modal widget, if it is a QMessageBox, is saved and
        // sent Escape.
        QTimer::singleShot(300, [&dir] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                save(box, dir, "kapanis-sorusu.png");
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        // close() returns false when the window stays open; a true result is only reported as a
        // warning.
        if (frm->close())
            qWarning("the window closed on Escape");
        setPrompts(&quiet);
    }
    // The queued answer meets the same question this time, so this close needs no key press.
    quiet.queueAnswer(Answer::No);
    frm->close();

    // Paper forms: printed for the class, filled in as the sheet's answers say (with a few
    // doubtful marks), scanned by a copier and read back into the sheet.
    {
        auto *kâğıt = new TestFrm;
        kâğıt->show();
        kâğıt->setGeometry(kâğıt->screen()->availableGeometry());
        sampleTestExam(kâğıt);
        Sheet *cevaplar = kâğıt->findChild<Sheet *>("GridCevaplar");
        kâğıt->findChild<QPushButton *>("BtnCevapKağıtları")->click();
        const QString formlar = QDir(dir).filePath("cevap-kagitlari.pdf");
        if (QWidget *w = visibleWindow("CevapKağıtlarıFrm")) {
            // The form count is set and the output path queued before BtnOluştur, so the form PDF
            // lands in the output folder, where the filling below reads it.
            w->findChild<QSpinBox *>("TxtBoşForm")->setValue(2);
            save(w, dir, "cevap-kagitlari-penceresi.png");
            quiet.queueFile(formlar);
            w->findChild<QPushButton *>("BtnOluştur")->click();
        }
        QTemporaryDir tarama;
        const Form::Geometri g = *Form::FormGeometrisi(20, 5);
        // A fixed seed makes every page's mixture and distortion the same on each run, and so the
        // pictures too.
        QRandomGenerator rng(1101);
        QFile yığın(tarama.filePath("tarama.pdf"));
        if (yığın.open(QIODevice::WriteOnly)) {
            // One page is made per student row 1 to 30 and added at the image's own size; the same
            // 150 is given here and to doldur.
            FormSet::JpegPdf pdf(yığın, 150);
            for (int k = 1; k <= 30; ++k) {
                FormSet::SayfaPlanı plan = FormSet::planla(g, k, FormSet::temizKarışım(), rng);
                // The booklet letter in column 8 becomes an index, A → 0 through D → 3; an empty
                // cell becomes −1.
                plan.kitapçık = cevaplar->text(k, 8).isEmpty() ? -1 : cevaplar->text(k, 8).at(0).unicode() - u'A';
                for (int q = 1; q <= 20; ++q) {
                    const QString c = cevaplar->text(k, 8 + q);
                    // Whatever planla put on the question is cleared, then one pencil mark goes on
                    // the sheet's letter (A → 0 … E → 4). A blank answer leaves the question
                    // unmarked.
                    plan.sorular[q - 1].clear();
                    if (!c.isEmpty())
                        plan.sorular[q - 1] << FormSet::İşaret{c.at(0).unicode() - u'A', FormSet::İz::Kurşun, 0.85, 0.95};
                }
                // Page 2 gets a second pencil mark on question 5, two options past the first. Page
                // 5's question 12 holds only a faint mark on B, and page 9's question 3 has an
                // erased A beside a pencil D.
                if (k == 2)
                    plan.sorular[4] << FormSet::İşaret{(plan.sorular[4].value(0).seçenek + 2) % 5, FormSet::İz::Kurşun, 0.8, 0.9};
                if (k == 5)
                    plan.sorular[11] = {FormSet::İşaret{1, FormSet::İz::Silik, 0.25, 1}};
                if (k == 9)
                    plan.sorular[2] = {FormSet::İşaret{0, FormSet::İz::Silinmiş, 0.25, 1},
                                       FormSet::İşaret{3, FormSet::İz::Kurşun, 0.85, 0.95}};
                const FormSet::Bozulma bz = FormSet::rastgeleBozulma(rng, false, k == 7);
                const QImage sayfa = FormSet::doldur(formlar, g, plan, 150, bz, rng);
                pdf.ekle(FormSet::jpeg(sayfa, 60), sayfa.size());
            }
            // The PDF is finished and the file closed before its name is queued, so the reader
            // gets the whole document.
            pdf.bitir();
            yığın.close();
        }
        quiet.queueFile(yığın.fileName());
        kâğıt->findChild<QPushButton *>("BtnTaramaOku")->click();
        save(kâğıt, dir, "tarama-tablo.png");
        if (QWidget *w = visibleWindow("TaramaİncelemeFrm")) {
            save(w, dir, "tarama-inceleme.png");
            // The review list beside the sheet, as the teacher sees the screen.
            w->raise();
            QTest::qWait(200);
            // grabWindow(0) takes the whole screen, not one widget, so the sheet and the raised
            // review list appear together. Evet is queued for the question the review window asks
            // when it closes.
            kâğıt->screen()->grabWindow(0).save(QDir(dir).filePath("tarama-ekran.png"));
            quiet.queueAnswer(Answer::Yes);
            w->close();
        }
        kâğıt->close();
    }

    // One class of a school's optical file with its key: the item quality page and report.
    setAyarYoluForTests(QStringLiteral(PUSULA_TEST_DATA "/optik/TAy.ayr"));
    auto *okul = new TestFrm;
    okul->show();
    okul->setGeometry(okul->screen()->availableGeometry());
    for (const auto &[name, text] : std::initializer_list<std::pair<const char *, QString>>{
             {"TxtOkulAdı", "Atatürk Anadolu Lisesi"}, {"TxtOgretimYili", "2026-2027"},
             {"TxtDönem", "1. Dönem"}, {"TxtSinavAdi", "1. Ortak Sınav"}, {"CBoxSinif", "9A"},
             {"CBoxDers", "Fizik"}, {"TxtÖgretmen", "AYŞE YILMAZ"}})
        okul->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(text);
    quiet.queueFile(QStringLiteral(PUSULA_TEST_DATA "/optik/cevap-anahtari-20.txt"));
    okul->CevapAnahtarıAl();
    quiet.queueFile(QStringLiteral(PUSULA_TEST_DATA "/optik/optik-uc-sinif.txt"));
    okul->CevaplarıAl();
    okul->findChild<QPushButton *>("BtnCevapKontrol")->click();
    okul->findChild<QPushButton *>("BtnMaddeAnalizi")->click();
    if (QWidget *w = visibleWindow("TestMaddeAnalizFrm")) {
        w->findChild<QTabWidget *>("Sekmeler")->setCurrentIndex(1);
        save(w, dir, "madde-guvenirlik.png");
        pdf(RaporTürü::TestÇeldiriciAnalizi, okul->raporVerisi(), dir);
        w->close();
    }
    okul->close();
    setAyarYoluForTests(QString());

    questionMapShots(dir);

    // The whole school: the window after a run, and the summary.
    {
        // The school run writes into a temporary folder, and the summary is copied out before that
        // folder is removed at the end of the block. QFile::copy does not overwrite, so an
        // rprOkulÖzeti.pdf already in the output folder stays as it was.
        QTemporaryDir çıktı;
        auto *okulFrm = new OkulFrm;
        okulFrm->show();
        const std::pair<const char *, QString> alanlar[] = {
            {"TxtOptik", QStringLiteral(PUSULA_TEST_DATA "/optik/optik-uc-sinif.txt")},
            {"TxtDüzen", QStringLiteral(PUSULA_TEST_DATA "/optik/TAy.ayr")},
            {"TxtAnahtar", QStringLiteral(PUSULA_TEST_DATA "/optik/cevap-anahtari-20.txt")},
            {"TxtSoruHaritası", QStringLiteral(PUSULA_TEST_DATA "/map/okul-kazanimlar-20.csv")},
            {"TxtÇıktı", çıktı.filePath(QStringLiteral("Okul Analizi"))},
            {"TxtOkulAdı", QStringLiteral("Atatürk Anadolu Lisesi")},
            {"TxtOgretimYili", QStringLiteral("2026-2027")},
            {"TxtDönem", QStringLiteral("1. Dönem")},
            {"TxtSinavAdi", QStringLiteral("1. Ortak Sınav")},
            {"CBoxDers", QStringLiteral("Fizik")}};
        for (const auto &[ad, metin] : alanlar)
            okulFrm->findChild<QLineEdit *>(QString::fromUtf8(ad))->setText(metin);
        okulFrm->Başlat();
        save(okulFrm, dir, "okul-analizi.png");
        QFile::copy(çıktı.filePath(QStringLiteral("Okul Analizi/Okul Özeti.pdf")),
                    QDir(dir).filePath(QStringLiteral("rprOkulÖzeti.pdf")));
        okulFrm->close();
    }

    auto *klasik = new KlasikFrm;
    klasik->show();
    klasik->setGeometry(klasik->screen()->availableGeometry());
    sampleClassicExam(klasik);
    save(klasik, dir, "klasik-penceresi.png");
    saveNarrow(klasik, dir, "klasik-penceresi-1024.png");
    for (RaporTürü t : {RaporTürü::KlasikAnaliz, RaporTürü::KlasikKonuAnaliz, RaporTürü::KlasikPuanlar,
                        RaporTürü::KlasikÖğrenciBelgesi, RaporTürü::KlasikKazanımAnalizi})
        pdf(t, klasik->raporVerisi(), dir);
    klasik->close();
    // The prompts are unset while `quiet` still exists. main returns 0 whatever warnings were
    // printed.
    setPrompts(nullptr);
    return 0;
}
