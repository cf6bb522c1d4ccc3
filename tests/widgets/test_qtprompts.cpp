// The real message boxes: a question that offers İptal keeps things as they are on Escape and on
// the box's close button, and its buttons read in Turkish.
#include "widgets/QtPrompts.h"
#include "widgets/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Does `what` to the message box once it is shown, and records the buttons' texts.
void sonra(const std::function<void(QMessageBox *)> &what)
{
    // A zero-delay single shot runs only once control reaches an event loop, so it must be queued
    // before prompts.message is called; QTRY_VERIFY then polls until a message box is the active
    // modal widget.
    QTimer::singleShot(0, [what] {
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
        what(box);
    });
}

// Removes the '&' shortcut markers and sorts the texts, so the comparison ignores both button
// order and shortcut letters; for example "&Evet" becomes "Evet".
QStringList düğmeler(QMessageBox *box)
{
    QStringList out;
    for (QAbstractButton *b : box->buttons())
        out << b->text().remove('&');
    out.sort();
    return out;
}
} // namespace

class QtPromptsTest : public QObject
{
    Q_OBJECT
private slots:
    // Installed once for the whole test case; without it the buttons would not carry the Turkish
    // texts the test compares against.
    void initTestCase() { QVERIFY(Windows::installTurkishQtTranslation()); }
    void yesNoCancel_data();
    void yesNoCancel();
};

void QtPromptsTest::yesNoCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    // Each row pairs one way of ending the box with the Answer it must yield, stored as int so
    // QFETCH can read it.
    QTest::newRow("Escape") << "escape" << int(Answer::Cancel);
    QTest::newRow("the close button") << "close" << int(Answer::Cancel);
    QTest::newRow("İptal") << "İptal" << int(Answer::Cancel);
    QTest::newRow("Hayır") << "Hayır" << int(Answer::No);
    QTest::newRow("Evet") << "Evet" << int(Answer::Yes);
    QTest::newRow("Enter: Evet is the default") << "enter" << int(Answer::Yes);
}

void QtPromptsTest::yesNoCancel()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QStringList texts;
    // Captures by reference; texts is read only after message returns, while this lambda is still
    // in scope.
    sonra([&](QMessageBox *box) {
        texts = düğmeler(box);
        // Any value other than "escape", "enter" or "close" is taken as a button text, and the
        // button whose text matches it is clicked.
        if (how == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "close")
            box->close();
        else
            for (QAbstractButton *b : box->buttons())
                if (b->text().remove('&') == how)
                    b->click();
    });
    QtPrompts prompts;
    const Answer a = prompts.message(Icon::Question, "UYARI",
                                     "Kaydedilmemiş değişiklikler var. Pencere kapanmadan önce "
                                     "kaydedilsin mi?",
                                     Buttons::YesNoCancel);
    // Sorted, as düğmeler returns them, so this list does not fix the buttons' order.
    QCOMPARE(texts, (QStringList{"Evet", "Hayır", "İptal"}));
    QCOMPARE(int(a), answer);
}

QTEST_MAIN(QtPromptsTest)
#include "test_qtprompts.moc"
