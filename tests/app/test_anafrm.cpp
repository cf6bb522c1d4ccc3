/*
 * Checks the main menu window: its Turkish captions, bold 11.25 pt buttons, fixed size, the
 * refused close box, the question before ending, the read-only contact line, hiding while the test
 * window is open, and Qt's Turkish stock button texts. Each test gets a new, exposed menu with a
 * ScriptedPrompts installed first, so every message box the menu raises lands in the script's log
 * instead of on screen. Cleanup deletes leftover TestFrm windows before the menu and removes the
 * prompts last.
 */
#include "app/AnaFrm.h"
#include "support/GuiFixture.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class AnaFrmTest : public QObject, PromptsFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheMenuInTurkish();
    void closeBoxIsRefusedSilently();
    void endingAsksAndNoKeepsRunning();
    void contactLineCannotBeTyped();
    void testWindowHidesMenuUntilClosed();
    void stockButtonsAreTurkish();

private:
    AnaFrm *menu = nullptr;
};

void AnaFrmTest::init()
{
    // Installed before the menu exists so that even prompts raised while it is built go to the
    // script.
    usePrompts(new ScriptedPrompts);
    menu = new AnaFrm;
    menu->show();
    // Waiting for exposure makes the buttons' widths and the window's visibility real before any
    // test reads them.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void AnaFrmTest::cleanup()
{
    // QPointer turns to null if an earlier delete in the list already took that window with it;
    // qDeleteAll then deletes null, which does nothing.
    QList<QPointer<QWidget>> exam;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "TestFrm")
            exam << w;
    qDeleteAll(exam); // a deleted window takes its own top-level children with it
    delete menu;
    usePrompts(nullptr);
}

void AnaFrmTest::showsTheMenuInTurkish()
{
    QCOMPARE(menu->objectName(), "AnaFrm");
    QCOMPARE(menu->windowTitle(), "PUSULA PROGRAMI");
    QCOMPARE(child<QLabel>(menu, "Label2")->text(), "Analiz yapılacak sınav türünü seçiniz.");
    const QList<QPair<const char *, QString>> buttons{
        {"Command1", "KLASİK SINAV ANALİZİ"},
        {"Command2", "TEST SINAVI ANALİZİ"},
        {"Command3", "PROGRAMI KAPAT"}};
    for (const auto &[name, text] : buttons) {
        auto *b = menu->findChild<QPushButton *>(name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), text);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pointSizeF(), 11.25);
        // Every caption fits its button.
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < b->width());
    }
    QVERIFY(!child<QLabel>(menu, "Image1")->pixmap().isNull());
    QVERIFY(!child<QLabel>(menu, "Image2")->pixmap().isNull());
    QVERIFY(!menu->windowIcon().isNull());
    // Fixed size, no minimise or maximise button.
    QCOMPARE(menu->minimumSize(), menu->maximumSize());
    QVERIFY(!(menu->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void AnaFrmTest::closeBoxIsRefusedSilently()
{
    // close() returns false when the close event is ignored; the empty log below shows the refusal
    // asks nothing.
    QVERIFY(!menu->close());
    QVERIFY(menu->isVisible());
    QVERIFY(script->log().isEmpty());
}

void AnaFrmTest::endingAsksAndNoKeepsRunning()
{
    // The answer is queued before the click because the question is answered from the script while
    // the click is handled.
    script->queueAnswer(Answer::No);
    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Question);
    QCOMPARE(script->log().at(0).title, "UYARI");
    QCOMPARE(script->log().at(0).text, "Program kapatılacak. Emin misiniz?");
    QVERIFY(!menu->isEnding());
    QVERIFY(menu->isVisible());

    script->queueAnswer(Answer::Yes);
    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    QVERIFY(menu->isEnding());
    QCOMPARE(script->unexpected(), 0);
}

void AnaFrmTest::contactLineCannotBeTyped()
{
    auto *line = child<QLineEdit>(menu, "Text1");
    const QString before = line->text();
    // A non-empty start keeps the comparison below from passing trivially on an empty line.
    QVERIFY(!before.isEmpty());
    line->setFocus();
    QTest::keyClicks(line, "abc");
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Delete);
    QCOMPARE(line->text(), before);
    line->selectAll(); // still selectable for copying
    QCOMPARE(line->selectedText(), before);
}

void AnaFrmTest::testWindowHidesMenuUntilClosed()
{
    QTest::mouseClick(child<QPushButton>(menu, "Command2"), Qt::LeftButton);
    QWidget *test = shownWindow("TestFrm");
    QVERIFY(test);
    QVERIFY(test->isVisible());
    QVERIFY(!menu->isVisible());
    // Equal cache keys mean both windows hold the same icon data, not merely icons that look
    // alike.
    QCOMPARE(test->windowIcon().cacheKey(), menu->windowIcon().cacheKey());
    // Closing the test window must bring the hidden menu back.
    QVERIFY(test->close());
    QVERIFY(menu->isVisible());
}

void AnaFrmTest::stockButtonsAreTurkish()
{
    QVERIFY(Windows::installTurkishQtTranslation());
    // The '&' mnemonic is removed so the check holds wherever the translation places the
    // accelerator.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes").remove('&'), "Evet");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No").remove('&'), "Hayır");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK").remove('&'), "Tamam");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel").remove('&'), "İptal");
}

QTEST_MAIN(AnaFrmTest)
#include "test_anafrm.moc"
