/*
 * Qt Test cases that drive the TestFrm window through WindowFixture and check how it scores
 * multiple-choice answer sheets. Each test calls build first, fills the key and student rows
 * directly with setKey and student, and then triggers scoring by leaving a row, pressing Enter,
 * clicking a button or choosing a combo entry. The answers sheet keeps the running number in
 * column 0, right, wrong and blank counts in columns 1 to 3, the score in 4, the student number in
 * 5, the group in 8 and question q in column 8 + q. Right answers are coloured (192,255,192),
 * wrong ones (255,255,192) and blanks (255,224,192).
 */
#include "support/GuiFixture.h"
#include "widgets/SheetView.h"
#include "core/Prompts.h"
#include "core/Sheet.h"
#include "stats/ScoreChart.h"
#include "testexam/TestFrm.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// Widgets are looked up by object name through the fixture's get, so these tests break if the form
// renames any of them.
class ScoringTest : public QObject, WindowFixture<TestFrm>
{
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test slot, so each test gets a freshly
    // opened window; each _data slot feeds rows to the slot of the same name.
    void init();
    void cleanup();
    void typedAnswersAreScoredOnLeavingTheRow();
    void scoresAreTheRightAnswersShareOfTheMaximum_data();
    void scoresAreTheRightAnswersShareOfTheMaximum();
    void groupsSelectTheirKey_data();
    void groupsSelectTheirKey();
    void rowWithoutNumberIsColouredButNotScored();
    void emptyKeyMakesAnswersWrong();
    void statisticsLabelsAndChartFollowEveryMove();
    void enterWalksTheSheetsAndAddsARow();
    void headerClickSortsAlternating();
    void copyKeyOfTheStudentsGroup();
    void copyWithoutGroupAsks();
    void groupListSetsEveryStudent();
    void checkAllScoresEveryRow();
    void commandsScoreTheRowTheyEndOn_data();
    void commandsScoreTheRowTheyEndOn();
    void chartStylesKeepTheData();

private:
    // Grid of student rows; row 0 is the header, so student rows start at 1.
    Sheet *answers() { return get<Sheet>("GridCevaplar"); }
    // Grid of keys, with one row per question and one column per group (1 is A, 3 is C).
    Sheet *key() { return get<Sheet>("GridCevapAnahtari"); }
    // Fills the class, subject, maximum score and question count fields, then presses the show
    // button.
    void build(int questions, const QString &max = "100");
    // Writes question q's key letter at row q, column `group`; '.' leaves the cell empty.
    void setKey(int group, const QString &letters);
    // Writes a student row directly; `answers` holds one letter per question, '.' = blank.
    void student(int row, const QString &no, const QString &group, const QString &letters);
    // Leaves `row` so the cell-leave handling scores it.
    void score(int row);
    // Collects rows 1 to the last row of one column, skipping the header, so sorted orders can be
    // compared as a whole.
    QStringList column(int col);
};

void ScoringTest::init()
{
    startGui();
    QVERIFY(QTest::qWaitForWindowExposed(openWindow()));
}

void ScoringTest::cleanup()
{
    stopGui();
}

void ScoringTest::build(int questions, const QString &max)
{
    get<QLineEdit>("CBoxSinif")->setText("9-A");
    get<QLineEdit>("CBoxDers")->setText("Fizik");
    get<QLineEdit>("TxtEFpuan")->setText(max);
    get<QLineEdit>("TxtSoruSayisi")->setText(QString::number(questions));
    get<QPushButton>("BtnGöster")->click();
}

void ScoringTest::setKey(int group, const QString &letters)
{
    for (int q = 1; q <= letters.size(); ++q)
        key()->setText(q, group, letters[q - 1] == '.' ? QString() : QString(letters[q - 1]));
}

void ScoringTest::student(int row, const QString &no, const QString &group, const QString &letters)
{
    Sheet *s = answers();
    // Grows the sheet only when the row does not exist yet, so later rows are never truncated.
    if (s->rows() <= row)
        s->setRows(row + 1);
    s->setText(row, 0, QString::number(row));
    s->setText(row, 5, no);
    s->setText(row, 8, group);
    for (int q = 1; q <= letters.size(); ++q)
        s->setText(row, 8 + q, letters[q - 1] == '.' ? QString() : QString(letters[q - 1]));
}

void ScoringTest::score(int row)
{
    // Entering a question cell and then moving to another row makes the sheet leave `row`. Row 1
    // moves to row 2 and any other row moves to row 1, which is why most tests create a second
    // student row.
    answers()->setCurrent(row, 9);
    answers()->setCurrent(row == 1 ? 2 : 1, 5);
}

QStringList ScoringTest::column(int col)
{
    QStringList out;
    for (int r = 1; r < answers()->rows(); ++r)
        out << answers()->text(r, col);
    return out;
}

void ScoringTest::typedAnswersAreScoredOnLeavingTheRow()
{
    build(20);
    setKey(1, "ABCDEABCDEABCDEABCDE");
    student(1, "", "", "");
    student(2, "", "", "");
    auto *view = get<SheetView>("GridCevaplarView");
    // The key clicks go to whatever widget has focus, so the view must own the focus first.
    view->setFocus();
    // The teacher types the number, skips to the group and types 15 right, 3 wrong, 2 blank.
    answers()->setCurrent(1, 5);
    QTest::keyClicks(view, "101");
    QTest::keyClick(view->focusWidget(), Qt::Key_Return);
    // Enter in the number column moves one column right, to column 6.
    QCOMPARE(answers()->col(), 6);
    answers()->setCol(8);
    QTest::keyClicks(view, "A");
    QTest::keyClick(view->focusWidget(), Qt::Key_Return);
    // Twenty keystrokes: the first 15 match the key, the next three type E where the key has A, B
    // and C, and the last two are left blank. That gives 15 right, 3 wrong and 2 blank, and 15/20
    // of 100 is 75.
    const QString typed = "ABCDEABCDEABCDEEEE..";
    for (QChar c : typed) {
        // A blank question gets Enter alone, which still moves on one column.
        if (c != '.')
            QTest::keyClicks(view, QString(c));
        QTest::keyClick(view->focusWidget(), Qt::Key_Return);
    }
    // Enter on the last question moved to the next student's number and scored the row.
    QCOMPARE(answers()->row(), 2);
    QCOMPARE(answers()->col(), 5);
    QCOMPARE(answers()->text(1, 1), "15");
    QCOMPARE(answers()->text(1, 2), "3");
    QCOMPARE(answers()->text(1, 3), "2");
    QCOMPARE(answers()->text(1, 4), "75");
    QCOMPARE(answers()->background(1, 9), QColor(192, 255, 192));
    // Column 24 is question 16, where E was typed against A; column 27 is question 19, which was
    // left blank.
    QCOMPARE(answers()->background(1, 24), QColor(255, 255, 192));
    QCOMPARE(answers()->background(1, 27), QColor(255, 224, 192));
}

void ScoringTest::scoresAreTheRightAnswersShareOfTheMaximum_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("puan");
    // Full marks are the maximum and half right is half of it, whatever the header shows as
    // the score per question (3,33 for 30 questions of 100).
    QTest::newRow("30 right of 30") << 30 << "100" << 30 << "100";
    QTest::newRow("none right") << 30 << "100" << 0 << "0";
    QTest::newRow("15 right of 30 is half") << 30 << "100" << 15 << "50";
    // 7 × 100 / 30 = 23.333…, shown with a decimal comma and two places; whole results show no
    // decimals.
    QTest::newRow("7 right of 30") << 30 << "100" << 7 << "23,33";
    QTest::newRow("6 of 6") << 6 << "100" << 6 << "100";
    QTest::newRow("32 of 32") << 32 << "100" << 32 << "100";
    // Checks that the maximum is not fixed at 100: 3 right of 3 with a maximum of 5000 gives 5000.
    QTest::newRow("3 of 3 for 5000") << 3 << "5000" << 3 << "5000";
}

void ScoringTest::scoresAreTheRightAnswersShareOfTheMaximum()
{
    QFETCH(int, questions);
    QFETCH(QString, max);
    QFETCH(int, correct);
    build(questions, max);
    setKey(1, QString(questions, 'A'));
    // The first `correct` answers are A and match the key; the rest are B and count as wrong.
    student(1, "1", "A", QString(correct, 'A') + QString(questions - correct, 'B'));
    student(2, "2", "A", "");
    score(1);
    QTEST(answers()->text(1, 4), "puan");
    QCOMPARE(answers()->text(1, 1), QString::number(correct));
}

void ScoringTest::groupsSelectTheirKey_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("right");
    // Key A is ABCDE and key B is EDCBA, so a student answering ABCDE under B matches only on
    // question 3.
    QTest::newRow("B uses the B key") << "B" << "1"; // only question 3 is the same in both
    QTest::newRow("A uses the A key") << "A" << "5";
    // Only an upper-case B selects the second key; lower-case b, E and an empty group all fall
    // back to key A and score 5.
    QTest::newRow("lower-case b is group A") << "b" << "5";
    QTest::newRow("E is group A") << "E" << "5";
    QTest::newRow("empty is group A") << "" << "5";
}

void ScoringTest::groupsSelectTheirKey()
{
    QFETCH(QString, group);
    build(5);
    setKey(1, "ABCDE");
    setKey(2, "EDCBA");
    student(1, "7", group, "ABCDE");
    student(2, "8", "A", "");
    score(1);
    QTEST(answers()->text(1, 1), "right");
}

void ScoringTest::rowWithoutNumberIsColouredButNotScored()
{
    build(3);
    setKey(1, "ABC");
    setKey(2, "CBA");
    student(1, "", "B", "Aa.");
    // A marker in the right count shows whether scoring touched the row.
    answers()->setText(1, 1, "eski");
    student(2, "5", "A", "");
    // Moving through questions 1 to 3 and then to another row leaves each cell, so each one gets
    // coloured.
    answers()->setCurrent(1, 9);
    answers()->setCol(10);
    answers()->setCol(11);
    answers()->setCurrent(2, 5);
    QCOMPARE(answers()->text(1, 1), "eski"); // counts keep their text
    QCOMPARE(answers()->text(1, 4), "");
    // Coloured against group A, although the row says B; lower-case a is wrong.
    QCOMPARE(answers()->background(1, 9), QColor(192, 255, 192));
    QCOMPARE(answers()->background(1, 10), QColor(255, 255, 192));
    QCOMPARE(answers()->background(1, 11), QColor(255, 224, 192));
    // No message box is raised for the missing number.
    QVERIFY(script->log().isEmpty());
}

void ScoringTest::emptyKeyMakesAnswersWrong()
{
    build(7);
    // Question 7 has no key letter.
    setKey(1, "ABCDEA.");
    student(1, "1", "A", "ABCDEAA");
    student(2, "2", "A", "ABCDEA.");
    score(1);
    score(2);
    // Student 1 answered A on question 7, so an empty key counts as wrong: 6 right and 1 wrong.
    QCOMPARE(answers()->text(1, 1), "6");
    QCOMPARE(answers()->text(1, 2), "1");
    // Student 2 left question 7 blank, so it counts as blank rather than wrong.
    QCOMPARE(answers()->text(2, 2), "0");
    QCOMPARE(answers()->text(2, 3), "1");
}

void ScoringTest::statisticsLabelsAndChartFollowEveryMove()
{
    build(10);
    setKey(1, "AAAAAAAAAA");
    // With a maximum of 100 these give scores of 40, 60, 70 and 90.
    const QStringList sheets{"AAAA......", "AAAAAA....", "AAAAAAA...", "AAAAAAAAA."};
    for (int i = 0; i < sheets.size(); ++i)
        student(i + 1, QString::number(i + 1), "A", sheets[i]);
    // Row 5 has full marks, but every expected figure below leaves it out.
    student(5, "", "A", "AAAAAAAAAA"); // no number: ignored everywhere
    for (int r = 1; r <= 5; ++r)
        score(r);
    Sheet *st = get<Sheet>("Gridistatistik");
    // Four scored students; the 3 and 1 that follow, and 75,00, fit three scores of 50 or more
    // against one below.
    QCOMPARE(st->text(0, 1), "4");
    QCOMPARE(st->text(1, 1), "3");
    QCOMPARE(st->text(2, 1), "1");
    QCOMPARE(st->text(3, 1), "75,00");
    // The mean is (40+60+70+90)/4 = 65, and the median of the two middle scores (60+70)/2 is also
    // 65.
    QCOMPARE(st->text(0, 3), "65,00");
    QCOMPARE(st->text(1, 3), "65,00");
    // 50 is the span 90 − 40. 18,03 is the population deviation: squared gaps 625+25+25+625 =
    // 1300, divided by 4 is 325, and √325 ≈ 18.03.
    QCOMPARE(st->text(2, 3), "50");
    QCOMPARE(st->text(3, 3), "18,03");
    QCOMPARE(get<QLabel>("Label13")->text(), "0,00");
    QCOMPARE(get<QLabel>("Label16")->text(), "TEST KOLAY");
    Sheet *table = get<Sheet>("GridPuanlar");
    // A header row plus the four scores, listed from highest to lowest.
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->text(1, 0), "90");
    QCOMPARE(table->text(4, 0), "40");
    auto *chart = get<ScoreChart>("MSChart1");
    QCOMPARE(chart->data().size(), 4);
    // Chart bars run from the lowest score to the highest, one student each.
    QCOMPARE(chart->data().first(), (DağılımSütunu{"40", 1}));
    QCOMPARE(chart->data().last(), (DağılımSütunu{"90", 1}));
}

void ScoringTest::enterWalksTheSheetsAndAddsARow()
{
    build(3);
    student(1, "1", "A", "");
    student(2, "2", "A", "");
    auto *view = get<SheetView>("GridCevaplarView");
    view->setFocus();
    answers()->setCurrent(1, 11);
    // Enter on the last question column (11 = 8 + 3) jumps to the next row's number column.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(answers()->row(), 2);
    QCOMPARE(answers()->col(), 5);
    answers()->setCol(11);
    // On the last row the same Enter appends a row, numbers it 3 and moves into it.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(answers()->rows(), 4);
    QCOMPARE(answers()->text(3, 0), "3");
    QCOMPARE(answers()->row(), 3);
    QCOMPARE(answers()->col(), 5);

    auto *keyView = get<SheetView>("GridCevapAnahtariView");
    keyView->setFocus();
    key()->setCurrent(1, 3);
    // In the key grid Enter moves right and wraps to column 1 of the next question's row.
    QTest::keyClick(keyView, Qt::Key_Return);
    QCOMPARE(key()->col(), 4);
    QTest::keyClick(keyView, Qt::Key_Return);
    QCOMPARE(key()->row(), 2);
    QCOMPARE(key()->col(), 1);
    key()->setCurrent(3, 4);
    // The key has 3 question rows and 4 group columns, so (3,4) is its last cell.
    QTest::keyClick(keyView, Qt::Key_Return); // last cell: stays
    QCOMPARE(key()->row(), 3);
    QCOMPARE(key()->col(), 4);
}

void ScoringTest::headerClickSortsAlternating()
{
    build(4);
    setKey(1, "AAAA");
    // Scores become 25, 75, 50 and 100 for the students numbered 10 to 13.
    const QStringList sheets{"A...", "AAA.", "AA..", "AAAA"};
    for (int i = 0; i < sheets.size(); ++i)
        student(i + 1, QString::number(10 + i), "A", sheets[i]);
    for (int r = 1; r <= 4; ++r)
        score(r);
    auto *view = get<SheetView>("GridCevaplarView");
    // The view may split the grid into panes, so the click must go to the pane that shows the
    // header cell.
    QTableView *pane = view->paneFor(answers()->index(0, 4));
    const QPoint puanHeader = pane->visualRect(answers()->index(0, 4)).center();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, puanHeader);
    const QStringList first = column(4);
    // The direction alternates program-wide, so find out which one this click took.
    const bool descending = first.first() == "100";
    QCOMPARE(first, descending ? (QStringList{"100", "75", "50", "25"})
                               : (QStringList{"25", "50", "75", "100"}));
    QVERIFY(answers()->isBold(0, 4));
    // A header click also moves the cursor onto the clicked header cell.
    QCOMPARE(answers()->row(), 0);
    QCOMPARE(answers()->col(), 4);
    // Running numbers travel with their rows.
    QCOMPARE(answers()->text(descending ? 1 : 4, 0), "4");
    const QPoint noHeader = view->paneFor(answers()->index(0, 5))
                                ->visualRect(answers()->index(0, 5))
                                .center();
    // The direction flips on the next click, so the number column sorts the opposite way to the
    // score column.
    QTest::mouseClick(view->paneFor(answers()->index(0, 5))->viewport(), Qt::LeftButton, {},
                      noHeader);
    QCOMPARE(column(5), descending ? (QStringList{"10", "11", "12", "13"})
                                   : (QStringList{"13", "12", "11", "10"}));
    // Only the header of the most recent sort stays bold.
    QVERIFY(!answers()->isBold(0, 4));
    QVERIFY(answers()->isBold(0, 5));
    // A click below the header sorts nothing.
    const QStringList before = column(5);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(answers()->index(2, 10)).center());
    QCOMPARE(column(5), before);
}

void ScoringTest::copyKeyOfTheStudentsGroup()
{
    build(5);
    // Only group C's key, in column 3, is filled.
    setKey(3, "EDCBA");
    student(1, "1", "C", "");
    student(2, "2", "Z", "");
    get<QPushButton>("BtnCevKopyala")->setEnabled(true);
    answers()->setCurrent(1, 6);
    get<QPushButton>("BtnCevKopyala")->click();
    // Copying leaves the cursor in the column where it was.
    QCOMPARE(answers()->col(), 6);
    QStringList got;
    for (int q = 1; q <= 5; ++q)
        got << answers()->text(1, 8 + q);
    QCOMPARE(got, (QStringList{"E", "D", "C", "B", "A"}));
    // The copied answers are scored at once: 5 right, none wrong or blank, and full marks.
    QCOMPARE(answers()->text(1, 1), "5");
    QCOMPARE(answers()->text(1, 2), "0");
    QCOMPARE(answers()->text(1, 3), "0");
    QCOMPARE(answers()->text(1, 4), "100");
    QCOMPARE(answers()->background(1, 13), QColor(192, 255, 192));
    // A group outside A to D takes group A's key.
    setKey(1, "ABABA");
    // Group Z falls outside A to D, so question 2 takes B from key A.
    answers()->setCurrent(2, 6);
    get<QPushButton>("BtnCevKopyala")->click();
    QCOMPARE(answers()->text(2, 10), "B");
}

void ScoringTest::copyWithoutGroupAsks()
{
    build(3);
    student(1, "1", "", "");
    answers()->setCurrent(1, 5);
    get<QPushButton>("BtnCevKopyala")->setEnabled(true);
    get<QPushButton>("BtnCevKopyala")->click();
    // The fixture's script records message boxes, so exactly one error box is expected.
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).icon, Icon::Error);
    QCOMPARE(script->log().at(0).title, "Uyarı");
    QCOMPARE(script->log().at(0).text, "Grup seçiniz.");
    // Without a group nothing is copied into the answers.
    QCOMPARE(answers()->text(1, 9), "");
}

void ScoringTest::groupListSetsEveryStudent()
{
    build(3);
    setKey(1, "AAA");
    setKey(2, "BBB");
    for (int r = 1; r <= 3; ++r)
        student(r, QString::number(r), "A", "BBB");
    answers()->setCurrent(2, 7);
    auto *combo = get<QComboBox>("ComboGrup");
    // Index 2 corresponds to group B here; activated is emitted by hand because setCurrentIndex
    // alone does not emit it.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(column(8), (QStringList{"B", "B", "B"}));
    // The command walks the rows and then puts the cursor back on row 2.
    QCOMPARE(answers()->row(), 2);
    // Every row left on the way was rescored with its new group.
    QCOMPARE(answers()->text(1, 1), "3");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    // Index 0 clears every group.
    QCOMPARE(column(8), (QStringList{"", "", ""}));
    QCOMPARE(answers()->text(1, 1), "0"); // scored against group A again
}

void ScoringTest::checkAllScoresEveryRow()
{
    build(4);
    setKey(1, "ABCD");
    student(1, "1", "A", "ABCD");
    student(2, "2", "A", "AB..");
    student(3, "3", "A", "DCBA");
    get<QPushButton>("BtnCevapKontrol")->click();
    QCOMPARE(column(4), (QStringList{"100", "50", "0"}));
    // Row 2 left question 3 blank; row 3 answered D where the key has A on question 1.
    QCOMPARE(answers()->background(2, 11), QColor(255, 224, 192));
    QCOMPARE(answers()->background(3, 9), QColor(255, 255, 192));
    // The progress bar is hidden when the check finishes but keeps its message format.
    QVERIFY(!get<QProgressBar>("Bar1")->isVisible());
    QCOMPARE(get<QProgressBar>("Bar1")->format(), "Cevaplar kontrol ediliyor.");
    // The check ends with one information box.
    QCOMPARE(script->log().size(), 1);
    QCOMPARE(script->log().at(0).title, "BİLGİ");
    QCOMPARE(script->log().at(0).text, "Cevaplar kontrol edildi.");
    QCOMPARE(get<QPushButton>("BtnCevapKontrol")->toolTip(), "Cevapları kontrol et");
}

void ScoringTest::commandsScoreTheRowTheyEndOn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("students");
    QTest::newRow("group list, cursor on the last row") << "group" << 3;
    QTest::newRow("group list, class of one") << "group" << 1;
    QTest::newRow("copy from the last question column") << "copy" << 2;
    QTest::newRow("check, last cell of the last row") << "check" << 2;
}

void ScoringTest::commandsScoreTheRowTheyEndOn()
{
    // No cell-leave event fires for the cell a command ends on; it must be scored and
    // coloured all the same, and the statistics must count it.
    QFETCH(QString, command);
    QFETCH(int, students);
    build(3);
    setKey(1, "AAA");
    setKey(2, "BBB");
    for (int r = 1; r <= students; ++r)
        student(r, QString::number(r), "A", "BBB");
    const int last = students;
    if (command == "group") {
        answers()->setCurrent(last, 7);
        auto *combo = get<QComboBox>("ComboGrup");
        combo->setCurrentIndex(2);
        // Every row switches to group B, whose key BBB matches the students' BBB.
        emit combo->activated(2);
        QCOMPARE(answers()->row(), last);
        QCOMPARE(answers()->text(last, 1), "3");
        QCOMPARE(answers()->text(last, 4), "100"); // all 3 right: full marks
        // The mean is 100,00 only if the last row's score is counted.
        QCOMPARE(get<Sheet>("Gridistatistik")->text(0, 3), "100,00"); // the mean counts it
    } else if (command == "copy") {
        // Column 11 is question 3, the last question column.
        answers()->setCurrent(last, 11);
        get<QPushButton>("BtnCevKopyala")->setEnabled(true);
        get<QPushButton>("BtnCevKopyala")->click();
        // Copying writes key A's letters, so BBB becomes AAA: 3 right, 0 wrong.
        QCOMPARE(answers()->text(last, 11), "A");
        QCOMPARE(answers()->text(last, 1), "3");
        QCOMPARE(answers()->text(last, 2), "0");
        QCOMPARE(answers()->background(last, 11), QColor(192, 255, 192));
    } else {
        // The key changes after the rows were written; under AAB only question 3 matches BBB,
        // giving 1 right.
        setKey(1, "AAB");
        get<QPushButton>("BtnCevapKontrol")->click();
        QCOMPARE(answers()->text(last, 1), "1");
        QCOMPARE(answers()->background(last, 11), QColor(192, 255, 192));
        QCOMPARE(answers()->background(last, 10), QColor(255, 255, 192));
    }
}

void ScoringTest::chartStylesKeepTheData()
{
    build(4);
    setKey(1, "AAAA");
    student(1, "1", "A", "AAAA");
    // The scores are 100 and 50, so the chart has two bars.
    student(2, "2", "A", "AA..");
    score(1);
    score(2);
    auto *chart = get<ScoreChart>("MSChart1");
    const auto data = chart->data();
    QCOMPARE(chart->style(), ScoreChart::Style::Bar);
    auto *combo = get<QComboBox>("ComboGrafik");
    // Combo indexes 0, 1 and 2 select bar, pie and line.
    combo->setCurrentIndex(1);
    QCOMPARE(chart->style(), ScoreChart::Style::Pie);
    // After flush the view's first series is expected to be a pie series.
    chart->flush();
    QVERIFY(!chart->view()->chart()->series().isEmpty());
    QVERIFY(qobject_cast<QPieSeries *>(chart->view()->chart()->series().first()));
    combo->setCurrentIndex(2);
    QCOMPARE(chart->style(), ScoreChart::Style::Line);
    combo->setCurrentIndex(0);
    QCOMPARE(chart->style(), ScoreChart::Style::Bar);
    // Switching styles back and forth does not change the chart's data.
    QCOMPARE(chart->data(), data);
    // A new maximum rescores the class, and the chart follows.
    get<QLineEdit>("TxtEFpuan")->setText("10");
    QCOMPARE(column(4), (QStringList{"10", "5"}));
    QCOMPARE(chart->data(), (QList<DağılımSütunu>{{"5", 1}, {"10", 1}}));
}

// QTEST_MAIN builds the application and runs the test slots; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(ScoringTest)
#include "test_scoring.moc"
