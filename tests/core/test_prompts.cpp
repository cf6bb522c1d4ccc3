#include "core/Prompts.h"

#include <QTest>

class PromptsTest : public QObject
{
    Q_OBJECT
private slots:
    void scriptedAnswersInOrderAndRecordsEverything();
    void unqueuedQuestionsAndDialogsAreCountedAndRefused();
    void installedInstanceIsTheOneUsed();
};

void PromptsTest::scriptedAnswersInOrderAndRecordsEverything()
{
    ScriptedPrompts p;
    p.queueAnswer(Answer::Yes);
    p.queueAnswer(Answer::No);
    p.queueFile(QStringLiteral("sonuclar/a.txt"));
    p.queueFile(std::nullopt);
    QCOMPARE(p.message(Icon::Information, "BİLGİ", "tamam", Buttons::Ok), Answer::Ok);
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::Yes);
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::No);
    QCOMPARE(p.saveFile("Kaydet", "*.txt", "9-A Fizik.txt"), std::optional<QString>("sonuclar/a.txt"));
    QCOMPARE(p.openFile("Aç", "*.txt", ""), std::nullopt);
    QCOMPARE(p.unexpected(), 0);
    QCOMPARE(p.log().size(), 5);
    QCOMPARE(p.log().at(0).icon, Icon::Information);
    QCOMPARE(p.log().at(0).title, "BİLGİ");
    QCOMPARE(p.log().at(3).icon, Icon::None);
    QCOMPARE(p.log().at(3).title, "Kaydet");
    QCOMPARE(p.log().at(3).text, "9-A Fizik.txt");
}

void PromptsTest::unqueuedQuestionsAndDialogsAreCountedAndRefused()
{
    ScriptedPrompts p;
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::No);
    QCOMPARE(p.saveFile("Kaydet", "", ""), std::nullopt);
    QCOMPARE(p.openFile("Aç", "", ""), std::nullopt);
    QCOMPARE(p.unexpected(), 3);
}

void PromptsTest::installedInstanceIsTheOneUsed()
{
    ScriptedPrompts p;
    setPrompts(&p);
    prompts().message(Icon::Error, "Uyarı", "Grup seçiniz.", Buttons::Ok);
    setPrompts(nullptr);
    // The silent default answers like a cancelled dialog.
    QCOMPARE(prompts().message(Icon::Question, "UYARI", "?", Buttons::YesNo), Answer::No);
    QCOMPARE(prompts().openFile("Aç", "", ""), std::nullopt);
    QCOMPARE(p.log().size(), 1);
    QCOMPARE(p.log().at(0).text, "Grup seçiniz.");
}

QTEST_APPLESS_MAIN(PromptsTest)
#include "test_prompts.moc"
