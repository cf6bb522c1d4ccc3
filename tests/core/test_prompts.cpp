#include "core/Prompts.h"
#include "core/SaveFlow.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

class PromptsTest : public QObject
{
    Q_OBJECT
private slots:
    void scriptedAnswersInOrderAndRecordsEverything();
    void unqueuedQuestionsAndDialogsAreCountedAndRefused();
    void installedInstanceIsTheOneUsed();
    void savedNameGetsTheFiltersSuffix_data();
    void savedNameGetsTheFiltersSuffix();
    void overwriteQuestionIsForTheSuffixedName();
    void messageLineBreaks_data();
    void messageLineBreaks();
};

void PromptsTest::scriptedAnswersInOrderAndRecordsEverything()
{
    ScriptedPrompts p;
    // Answers and file names sit in separate queues. The Ok-only message below takes nothing from
    // the answer queue, so Yes goes to the first YesNo question.
    p.queueAnswer(Answer::Yes);
    p.queueAnswer(Answer::No);
    p.queueFile(QStringLiteral("sonuclar/a.txt"));
    // A queued nullopt is a scripted cancel, so the openFile call that takes it is not counted as
    // unexpected.
    p.queueFile(std::nullopt);
    QCOMPARE(p.message(Icon::Information, "BİLGİ", "tamam", Buttons::Ok), Answer::Ok);
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::Yes);
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::No);
    // The dialog returns the queued name, not the default name passed third; that default is what
    // the log keeps as the record's text.
    QCOMPARE(p.saveFile("Kaydet", "*.txt", "9-A Fizik.txt"), std::optional<QString>("sonuclar/a.txt"));
    QCOMPARE(p.openFile("Aç", "*.txt", ""), std::nullopt);
    QCOMPARE(p.unexpected(), 0);
    // Five records: three messages and two file dialogs, each logged whether or not it took a
    // queued value.
    QCOMPARE(p.log().size(), 5);
    QCOMPARE(p.log().at(0).icon, Icon::Information);
    QCOMPARE(p.log().at(0).title, "BİLGİ");
    // File dialogs carry no icon, so their records hold Icon::None.
    QCOMPARE(p.log().at(3).icon, Icon::None);
    QCOMPARE(p.log().at(3).title, "Kaydet");
    QCOMPARE(p.log().at(3).text, "9-A Fizik.txt");
}

void PromptsTest::unqueuedQuestionsAndDialogsAreCountedAndRefused()
{
    ScriptedPrompts p;
    // With empty queues a question falls back to No and each dialog to a cancel, and all three
    // calls raise the unexpected count.
    QCOMPARE(p.message(Icon::Question, "UYARI", "emin?", Buttons::YesNo), Answer::No);
    QCOMPARE(p.saveFile("Kaydet", "", ""), std::nullopt);
    QCOMPARE(p.openFile("Aç", "", ""), std::nullopt);
    QCOMPARE(p.unexpected(), 3);
}

void PromptsTest::installedInstanceIsTheOneUsed()
{
    ScriptedPrompts p;
    setPrompts(&p);
    // Reaches p through prompts(), so it lands in p's log.
    prompts().message(Icon::Error, "Uyarı", "Grup seçiniz.", Buttons::Ok);
    setPrompts(nullptr);
    // The silent default answers like a cancelled dialog.
    QCOMPARE(prompts().message(Icon::Question, "UYARI", "?", Buttons::YesNo), Answer::No);
    QCOMPARE(prompts().openFile("Aç", "", ""), std::nullopt);
    // Only the call made while p was installed is logged; the two after setPrompts(nullptr) went
    // to the default.
    QCOMPARE(p.log().size(), 1);
    QCOMPARE(p.log().at(0).text, "Grup seçiniz.");
}

void PromptsTest::savedNameGetsTheFiltersSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");

    // Only the first filter's pattern supplies the suffix; the all-files entry after ';;' is not
    // used.
    const QString txt = QStringLiteral("Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)");
    const QString kls2 = QStringLiteral("Klasik Sınav Kayıtları(*.kls2);;Tüm Dosyalar(*)");
    QTest::newRow("no suffix") << "/k/9A-Fizik" << txt << "/k/9A-Fizik.txt";
    QTest::newRow("classic file") << "/k/9A-Fizik klasik" << kls2 << "/k/9A-Fizik klasik.kls2";
    QTest::newRow("own suffix kept") << "/k/9A-Fizik.txt" << txt << "/k/9A-Fizik.txt";
    QTest::newRow("own suffix in capitals") << "/k/9A-FIZIK.TXT" << txt << "/k/9A-FIZIK.TXT";
    QTest::newRow("another suffix kept") << "/k/yedek.dat" << txt << "/k/yedek.dat";
    // '.A' in 'Fizik 9.A' and '.FEN-Kimya' are not taken as suffixes, so the filter's suffix is
    // still added, while '.dat' on the row above is kept.
    QTest::newRow("class name with a dot") << "/k/Fizik 9.A" << txt << "/k/Fizik 9.A.txt";
    QTest::newRow("class name with a dot first")
        << "/k/10.FEN-Kimya" << kls2 << "/k/10.FEN-Kimya.kls2";
    // Only the last path part is checked for a dot, so a dotted folder name does not stop the
    // suffix.
    QTest::newRow("dot in a folder only") << "/k/2024.eylul/9A" << txt << "/k/2024.eylul/9A.txt";
    // A trailing dot is dropped before the suffix is added: '9A.' becomes '9A.txt', not '9A..txt'.
    QTest::newRow("trailing dot") << "/k/9A." << txt << "/k/9A.txt";
    // '(*)' gives no suffix, so the typed name comes back unchanged; on the next row '(*.*)'
    // stands second, and the first filter's '.pdf' is used.
    QTest::newRow("filter without a suffix") << "/k/9A"
                                             << "Tüm Dosyalar(*)"
                                             << "/k/9A";
    QTest::newRow("old all-files pattern") << "/k/9A"
                                           << "PDF Belgeleri (*.pdf);;Tüm Dosyalar(*.*)"
                                           << "/k/9A.pdf";
}

void PromptsTest::savedNameGetsTheFiltersSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QCOMPARE(kayıtAdı(typed, filter), saved);
}

void PromptsTest::overwriteQuestionIsForTheSuffixedName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the suffixed name exists on disk, so the overwrite question can come only if
    // kayıtYoluSor adds '.txt' before it checks for the file.
    const QString existing = dir.filePath("9A-Fizik.txt");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString filter = QStringLiteral("Sınav Sonuçları Kayıtları (*.txt);;Tüm Dosyalar(*)");

    ScriptedPrompts p;
    setPrompts(&p);
    // Typed without its suffix, the name is the existing file's: the question comes, and
    // No shows the dialog again.
    p.queueFile(dir.filePath("9A-Fizik"));
    // No to the overwrite question reopens the dialog, which takes the second queued name; Yes
    // then returns the suffixed path.
    p.queueAnswer(Answer::No);
    p.queueFile(dir.filePath("9A-Fizik"));
    p.queueAnswer(Answer::Yes);
    QCOMPARE(kayıtYoluSor("SONUÇLARI KAYDET", filter, "9A-Fizik"), existing);
    // A new name is taken with its suffix and asks nothing.
    p.queueFile(dir.filePath("9B-Fizik"));
    QCOMPARE(kayıtYoluSor("SONUÇLARI KAYDET", filter, "9B-Fizik"), dir.filePath("9B-Fizik.txt"));
    // Cancel and an empty name come back as they were.
    p.queueFile(std::nullopt);
    QCOMPARE(kayıtYoluSor("SONUÇLARI KAYDET", filter, ""), std::nullopt);
    // An empty but non-null name is handed back as an empty string, with no suffix and no
    // question.
    p.queueFile(QString());
    QCOMPARE(kayıtYoluSor("SONUÇLARI KAYDET", filter, ""), QString());
    setPrompts(nullptr);

    QCOMPARE(p.unexpected(), 0);
    QStringList titles;
    for (const PromptRecord &r : p.log())
        titles << r.title;
    // The first call logs dialog, question, dialog, question; the new name, the cancel and the
    // empty name log one dialog each.
    QCOMPARE(titles, (QStringList{"SONUÇLARI KAYDET", "UYARI", "SONUÇLARI KAYDET", "UYARI",
                                  "SONUÇLARI KAYDET", "SONUÇLARI KAYDET", "SONUÇLARI KAYDET"}));
}

void PromptsTest::messageLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Grup seçiniz."
                              << "Grup seçiniz.";
    QTest::newRow("lone CR") << "Kaydedildi.\rDosya: 9A.kls2"
                             << "Kaydedildi.\nDosya: 9A.kls2";
    QTest::newRow("LF") << "a\nb"
                        << "a\nb";
    QTest::newRow("CR LF is one break") << "a\r\nb"
                                        << "a\nb";
    QTest::newRow("two CR LF, an empty line") << "a\r\n\r\nb"
                                              << "a\n\nb";
    QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                         << "a\n\nb";
    QTest::newRow("CR at the end") << "a\r"
                                   << "a\n";
}

void PromptsTest::messageLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownMessageText(text), shown);
}

QTEST_APPLESS_MAIN(PromptsTest)
#include "test_prompts.moc"
