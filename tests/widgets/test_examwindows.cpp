// What both exam windows offer alike on a classroom's screen: every command in sight at
// 1024 × 768 and 1366 × 768, a row's commands from any of its cells, whole names, and an
// auto-save that asks for its file when it is ticked.
#include "classic/KlasikFrm.h"
#include "core/Sheet.h"
#include "core/StudentRow.h"
#include "support/GuiFixture.h"
#include "testexam/TestFrm.h"
#include "widgets/CommandPanel.h"
#include "widgets/SheetView.h"
#include "widgets/WrapButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {
// Where the students' sheet of each window keeps a student's cells.
struct Sütunlar {
    int sıra, puan, no, ad, grup, ilkSoru;
};

Sütunlar sütunlar(const QString &pencere)
{
    return pencere == "TestFrm" ? Sütunlar{0, 4, 5, 7, 8, 9} : Sütunlar{0, 1, 2, 4, 5, 6};
}

// Lets the window's posted events (layouts, resizes) run out.
void yerleşsin()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Every control the teacher works the window with (buttons, check boxes, choice lists and
// fields), wherever it is shown, lies whole inside the visible part of the window's panels,
// and inside each frame around it, with nothing scrolled; no two overlap.
void herKomutGörünür(QWidget *window, QSize size)
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(size);
    yerleşsin();
    QCOMPARE(window->size(), size);
    auto *area = window->findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QWidget *viewport = area->viewport();
    QList<std::pair<QWidget *, QRect>> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QLineEdit *>(w);
        if (!control || !w->isVisibleTo(window) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const QString ad = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        for (QWidget *frame = w->parentWidget(); frame != viewport; frame = frame->parentWidget()) {
            const QRect inFrame(w->mapTo(frame, QPoint(0, 0)), w->size());
            QVERIFY2(frame->rect().contains(inFrame),
                     qPrintable(QString("%1 at %2x%3: %4 of %5 (%6 × %7)")
                                    .arg(ad)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(QString("%1,%2 %3x%4")
                                             .arg(inFrame.x())
                                             .arg(inFrame.y())
                                             .arg(inFrame.width())
                                             .arg(inFrame.height()),
                                         frame->objectName())
                                    .arg(frame->width())
                                    .arg(frame->height())));
        }
        const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
        QVERIFY2(viewport->rect().contains(r), qPrintable(ad));
        for (const auto &[other, otherRect] : controls)
            QVERIFY2(!otherRect.intersects(r), qPrintable(ad + " / " + other->objectName()));
        controls.append({w, r});
    }
    QVERIFY(!controls.isEmpty());
}

QWidget *yeniPencere(const QString &ad)
{
    QWidget *w = ad == "TestFrm" ? static_cast<QWidget *>(new TestFrm) : new KlasikFrm;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    return w;
}

// A class of `n` students with answers or points, as the teacher would have typed it.
void sınıfYaz(QWidget *w, int n, const QString &uzunAd = QString())
{
    child<QLineEdit>(w, "CBoxSinif")->setText("9-A");
    child<QLineEdit>(w, "CBoxDers")->setText("Fizik");
    const bool test = w->objectName() == "TestFrm";
    child<QLineEdit>(w, "TxtSoruSayisi")->setText("5");
    click(w, test ? "BtnGöster" : "BtnTabloOlustur");
    const Sütunlar s = sütunlar(w->objectName());
    Sheet *sheet = child<Sheet>(w, "GridCevaplar");
    while (sheet->rows() <= n)
        click(w, "BtnSatırEkle");
    for (int r = 1; r <= n; ++r) {
        sheet->setText(r, s.no, QString::number(100 + r));
        sheet->setText(r, s.ad, r == 2 && !uzunAd.isEmpty() ? uzunAd : QString("Öğrenci %1").arg(r));
        sheet->setText(r, s.grup, "A");
        for (int q = 0; q < 5; ++q)
            sheet->setText(r, s.ilkSoru + q, test ? "A" : "5");
    }
}

// Right-clicks the cell (row, col) of the students' sheet where the teacher sees it, and hands
// the menu that opens to `seç` (which picks a command or closes it). The texts of its commands,
// empty when no menu opened.
QStringList sağTıkla(SheetView *view, int row, int col, const std::function<void(QMenu *)> &seç,
                     QContextMenuEvent::Reason neden = QContextMenuEvent::Mouse)
{
    const QModelIndex cell = view->sheet()->index(row, col);
    view->scrollTo(cell);
    QTableView *pane = view->paneFor(cell);
    const QPoint at = pane->visualRect(cell).center();
    QStringList komutlar;
    bool açıldı = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        açıldı = true;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                komutlar << a->text();
        seç(menu);
        if (menu->isVisible())
            menu->close();
    });
    if (neden == QContextMenuEvent::Keyboard) {
        view->sheet()->setCurrent(row, col);
        QContextMenuEvent e(neden, QPoint(0, 0), view->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(view, &e);
    } else {
        QContextMenuEvent e(neden, at, pane->viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane->viewport(), &e);
    }
    QCoreApplication::processEvents();
    return açıldı ? komutlar : QStringList();
}

// Picks the command called `text` of an open menu as the teacher would, with the keyboard.
std::function<void(QMenu *)> seç(const QString &text)
{
    return [text](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (a->text() == text) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        QFAIL(qPrintable("no command " + text));
    };
}

const std::function<void(QMenu *)> kapat = [](QMenu *menu) { menu->close(); };

// The tooltip a cell of the students' sheet shows when the pointer rests on it ("" for none).
QString ipucu(SheetView *view, int row, int col)
{
    const QModelIndex cell = view->sheet()->index(row, col);
    QTableView *pane = view->paneFor(cell);
    const QPoint at = pane->visualRect(cell).center();
    QHelpEvent e(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

class ExamWindowsTest : public QObject, GuiFixture
{
    Q_OBJECT
private slots:
    void init() { startGui(); }
    void cleanup()
    {
        QToolTip::hideText();
        delete pencere;
        pencere = nullptr;
        stopGui();
    }
    void everyCommandInSight_data();
    void everyCommandInSight();
    void addedCommandsStayInSight_data();
    void addedCommandsStayInSight();
    void everyCellOffersTheRowCommands_data();
    void everyCellOffersTheRowCommands();
    void rowCommandsActOnTheClickedRow_data();
    void rowCommandsActOnTheClickedRow();
    void namesShowWhole_data();
    void namesShowWhole();
    void autoSaveAsksForItsFileWhenTicked_data();
    void autoSaveAsksForItsFileWhenTicked();

private:
    QWidget *pencere = nullptr;
};

void ExamWindowsTest::everyCommandInSight_data()
{
    QTest::addColumn<QString>("ad");
    QTest::newRow("test") << "TestFrm";
    QTest::newRow("klasik") << "KlasikFrm";
}

void ExamWindowsTest::everyCommandInSight()
{
    QFETCH(QString, ad);
    pencere = yeniPencere(ad);
    sınıfYaz(pencere, 30);
    // A projector's and a laptop's 768 lines, less a title bar and a task bar; and back, as a
    // window is made smaller and larger again.
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(1366, 700), QSize(1024, 700),
                             QSize(1366, 700)}) {
        herKomutGörünür(pencere, size);
        if (QTest::currentTestFailed())
            return;
    }
}

void ExamWindowsTest::addedCommandsStayInSight_data()
{
    everyCommandInSight_data();
}

void ExamWindowsTest::addedCommandsStayInSight()
{
    // Commands added to a window later find their place in its column or rows. The test
    // window has its answer-form commands now (everyCommandInSight sees them); the classic
    // window is given two.
    QFETCH(QString, ad);
    pencere = yeniPencere(ad);
    auto *komutlar = child<CommandPanel>(pencere, "Komutlar");
    if (!pencere->findChild<QAbstractButton *>(QStringLiteral("BtnTaramaOku"))) {
        komutlar->add(new WrapButton(QStringLiteral("Cevap Kâğıtları ...")), true);
        komutlar->add(new WrapButton(QStringLiteral("Taranmış Kâğıtları Oku ...")));
    }
    for (const QSize size : {QSize(1366, 700), QSize(1024, 700)}) {
        herKomutGörünür(pencere, size);
        if (QTest::currentTestFailed())
            return;
    }
}

void ExamWindowsTest::everyCellOffersTheRowCommands_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("sütun");
    QTest::addColumn<QStringList>("komutlar");
    const QStringList test{"Girmedi", "Cevapları Kopyala", "Satır Ekle", "Satır Sil"};
    const QStringList klasik{"Girmedi", "Puanları Kopyala", "Puanları Sil", "Satır Ekle",
                             "Satır Sil"};
    for (const auto &[ad, komutlar] : {std::pair{QString("TestFrm"), test},
                                       std::pair{QString("KlasikFrm"), klasik}}) {
        const Sütunlar s = sütunlar(ad);
        const std::pair<const char *, int> hücreler[] = {
            {"sıra", s.sıra}, {"puan", s.puan}, {"no", s.no},
            {"ad", s.ad},     {"grup", s.grup}, {"ilk soru", s.ilkSoru}};
        for (const auto &[hücre, sütun] : hücreler)
            QTest::addRow("%s, %s", qPrintable(ad), hücre) << ad << sütun << komutlar;
    }
}

void ExamWindowsTest::everyCellOffersTheRowCommands()
{
    QFETCH(QString, ad);
    QFETCH(int, sütun);
    pencere = yeniPencere(ad);
    sınıfYaz(pencere, 4);
    auto *view = child<SheetView>(pencere, "GridCevaplarView");
    Sheet *sheet = view->sheet();
    const int no = sütunlar(ad).no;

    QTEST(sağTıkla(view, 3, sütun, seç("Girmedi")), "komutlar");
    QVERIFY(StudentRows::Girmedi(*sheet, 3, no));
    QCOMPARE(sheet->row(), 3); // the clicked row is the current one
    // Ticked on a marked row; choosing it again takes the mark off.
    sağTıkla(view, 3, sütun, [](QMenu *menu) {
        QVERIFY(menu->findChild<QAction *>("GirmediKomutu")->isChecked());
        seç("Girmedi")(menu);
    });
    QVERIFY(!StudentRows::Girmedi(*sheet, 3, no));
    // The Menu key opens the current row's menu.
    QTEST(sağTıkla(view, 2, sütun, seç("Girmedi"), QContextMenuEvent::Keyboard), "komutlar");
    QVERIFY(StudentRows::Girmedi(*sheet, 2, no));
    // The header row has no row commands.
    QVERIFY(sağTıkla(view, 0, sütun, kapat).isEmpty());
    QCOMPARE(script->unexpected(), 0);
}

void ExamWindowsTest::rowCommandsActOnTheClickedRow_data()
{
    everyCommandInSight_data();
}

void ExamWindowsTest::rowCommandsActOnTheClickedRow()
{
    QFETCH(QString, ad);
    pencere = yeniPencere(ad);
    sınıfYaz(pencere, 4);
    auto *view = child<SheetView>(pencere, "GridCevaplarView");
    Sheet *sheet = view->sheet();
    const Sütunlar s = sütunlar(ad);
    sheet->setCurrent(1, s.ilkSoru);
    // "Satır Sil" from the name of the third student deletes that student, after asking.
    script->queueAnswer(Answer::Yes);
    sağTıkla(view, 3, s.ad, seç("Satır Sil"));
    QCOMPARE(sheet->rows(), 4);
    QCOMPARE(script->log().last().title, "SATIR SİLMEYİ ONAYLA");
    for (int r = 1; r < sheet->rows(); ++r)
        QVERIFY2(sheet->text(r, s.ad) != "Öğrenci 3", qPrintable(sheet->text(r, s.ad)));
    // A command whose button is off is offered off.
    QCOMPARE(script->unexpected(), 0);
    auto *sil = child<QPushButton>(pencere, "BtnSatırSil");
    sil->setEnabled(false);
    sağTıkla(view, 2, s.no, [](QMenu *menu) {
        QVERIFY(!menu->findChild<QAction *>("BtnSatırSilKomutu")->isEnabled());
    });
}

void ExamWindowsTest::namesShowWhole_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("isim");
    QTest::addColumn<bool>("sığar");
    for (const QString ad : {"TestFrm", "KlasikFrm"}) {
        for (const QString isim : {"MUHAMMED MUSTAFA KARAOSMANOĞLU", "GÜLŞEN ŞÜKRİYE ÖZDOĞANOĞULLARI",
                                  "Ayşegül Şükriye Karaosmanoğulu"}) {
            QCOMPARE(isim.size(), 30);
            QTest::addRow("%s, %s", qPrintable(ad), qPrintable(isim)) << ad << isim << true;
        }
        QTest::addRow("%s, forty letters", qPrintable(ad))
            << ad << "MEHMET ALİ ABDURRAHMAN KARAOSMANOĞULLARI" << false;
    }
}

void ExamWindowsTest::namesShowWhole()
{
    // Thirty letters fit the name column beside the "Girmedi" mark; a longer name is cut and
    // shows whole in its tooltip.
    QFETCH(QString, ad);
    QFETCH(QString, isim);
    QFETCH(bool, sığar);
    pencere = yeniPencere(ad);
    sınıfYaz(pencere, 3, isim);
    auto *view = child<SheetView>(pencere, "GridCevaplarView");
    const int adSütunu = sütunlar(ad).ad;
    StudentRows::GirmediYap(*view->sheet(), 2, sütunlar(ad).no, true);
    yerleşsin();
    const int mark = view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
    const int need = view->fontMetrics().horizontalAdvance(isim) + mark + 6;
    QCOMPARE(view->columnWidth(adSütunu) >= need, sığar);
    // A short name needs no tooltip.
    QCOMPARE(ipucu(view, 1, adSütunu), QString());
    QCOMPARE(ipucu(view, 2, adSütunu), sığar ? QString() : isim);
}

void ExamWindowsTest::autoSaveAsksForItsFileWhenTicked_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("başlık");
    QTest::addColumn<bool>("seçilir");
    for (const bool seçilir : {true, false}) {
        const char *hal = seçilir ? "named" : "cancelled";
        QTest::addRow("test, %s", hal) << "TestFrm" << "SONUÇLARI KAYDET" << seçilir;
        QTest::addRow("klasik, %s", hal) << "KlasikFrm" << "KAYDET" << seçilir;
    }
}

void ExamWindowsTest::autoSaveAsksForItsFileWhenTicked()
{
    QFETCH(QString, ad);
    QFETCH(bool, seçilir);
    QTemporaryDir dir;
    pencere = yeniPencere(ad);
    sınıfYaz(pencere, 3);
    const QString yol = dir.filePath("sinif.txt");
    const qsizetype önce = script->log().size();
    script->queueFile(seçilir ? std::optional<QString>(yol) : std::nullopt);
    auto *kutu = child<QCheckBox>(pencere, "CBotoKayıt");
    kutu->click();
    // The dialog comes as the box is ticked, before any key could go into it.
    QCOMPARE(script->log().size(), önce + 1);
    QTEST(script->log().last().title, "başlık");
    QCOMPARE(kutu->isChecked(), seçilir);
    QCOMPARE(QFile::exists(yol), seçilir);
    // Moving on in the sheet asks nothing more: saved to the file, or not at all.
    Sheet *sheet = child<Sheet>(pencere, "GridCevaplar");
    const Sütunlar s = sütunlar(ad);
    sheet->setCurrent(1, s.ilkSoru);
    sheet->setText(1, s.ilkSoru, ad == "TestFrm" ? "B" : "3");
    sheet->setCurrent(2, s.ilkSoru);
    QCOMPARE(script->log().size(), önce + 1);
    QCOMPARE(script->unexpected(), 0);
    if (seçilir) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("101"));
    }
}

QTEST_MAIN(ExamWindowsTest)
#include "test_examwindows.moc"
