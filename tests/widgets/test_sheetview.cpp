#include "widgets/SheetView.h"
#include "core/Sheet.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class SheetViewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void userMoveRaisesEventWhileOldCellIsCurrent();
    void programMoveIsShownByTheView();
    void headerClickRaisesClickWithoutMoving();
    void typingEditsAndEnterCommitsThenActsAsEnter();
    void editCommitsBeforeTheSheetHearsOfTheMove();
    void keysCanBeSwallowedByTheSheet();
    void arrowKeysStayOutOfFixedCells();
    void frozenColumnsStayInSight();
    void widthsInTwipsFollowTheScreen();
    void doubleClickRaisesEvent();
    void frozenPaneShowsTheSameRows_data();
    void frozenPaneShowsTheSameRows();

private:
    Sheet *sheet = nullptr;
    SheetView *view = nullptr;
};

void SheetViewTest::init()
{
    sheet = new Sheet;
    sheet->setRows(6);
    sheet->setCols(40);
    sheet->setFixedRows(1);
    sheet->setFixedCols(2);
    sheet->setEditable(true);
    for (int c = 0; c < 40; ++c) {
        sheet->setText(0, c, QString::number(c));
        sheet->setColWidth(c, 600);
    }
    view = new SheetView;
    view->setSheet(sheet);
    view->resize(400, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->setFocus();
    sheet->setCurrent(1, 2);
}

void SheetViewTest::cleanup()
{
    delete view;
    delete sheet;
}

namespace {
QPoint centreOf(QTableView *v, int row, int col)
{
    return v->visualRect(v->model()->index(row, col)).center();
}
} // namespace

void SheetViewTest::userMoveRaisesEventWhileOldCellIsCurrent()
{
    QList<QPair<int, int>> left;
    connect(sheet, &Sheet::currentCellChanging, this,
            [&] { left.append({sheet->row(), sheet->col()}); });
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(left, (QList<QPair<int, int>>{{1, 2}, {1, 3}}));
    QCOMPARE(sheet->row(), 2);
    QCOMPARE(sheet->col(), 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, 4, 4));
    QCOMPARE(left.last(), qMakePair(2, 3));
    QCOMPARE(sheet->row(), 4);
    QCOMPARE(sheet->col(), 4);
}

void SheetViewTest::programMoveIsShownByTheView()
{
    QSignalSpy spy(sheet, &Sheet::currentCellChanging);
    sheet->setCurrent(3, 5);
    QCOMPARE(view->currentIndex(), sheet->index(3, 5));
    QCOMPARE(spy.count(), 1); // the view's follow-up raised nothing more
    sheet->setRow(0);         // programs may put the cursor on a header
    QCOMPARE(view->currentIndex(), sheet->index(0, 5));
}

void SheetViewTest::headerClickRaisesClickWithoutMoving()
{
    QSignalSpy clicks(sheet, &Sheet::clicked);
    QSignalSpy moves(sheet, &Sheet::currentCellChanging);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, 0, 3));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(sheet->mouseRow(), 0);
    QCOMPARE(sheet->mouseCol(), 3);
    QCOMPARE(sheet->row(), 1);
    // Outside every cell: -1.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(395, 195));
    QCOMPARE(sheet->mouseRow(), -1);
    QCOMPARE(sheet->mouseCol(), -1);
}

void SheetViewTest::typingEditsAndEnterCommitsThenActsAsEnter()
{
    QList<int> keys;
    connect(sheet, &Sheet::keyPressed, this, [&](int &key) {
        keys << key;
        if (key == 13)
            sheet->setCol(sheet->col() + 1);
    });
    QTest::keyClicks(view, "B");
    auto *editor = view->findChild<QLineEdit *>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(sheet->text(1, 2), "B");
    QCOMPARE(sheet->col(), 3);
    QVERIFY(keys.contains(13));
    // Enter with no editor open acts at once.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(sheet->col(), 4);
}

void SheetViewTest::editCommitsBeforeTheSheetHearsOfTheMove()
{
    QString seen;
    connect(sheet, &Sheet::currentCellChanging, this, [&] { seen = sheet->currentText(); });
    QTest::keyClicks(view, "C");
    QTest::keyClick(view->focusWidget(), Qt::Key_Right); // still inside the editor
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, 3, 3));
    QCOMPARE(sheet->text(1, 2), "C");
    QCOMPARE(seen, "C");
}

void SheetViewTest::keysCanBeSwallowedByTheSheet()
{
    connect(sheet, &Sheet::keyPressed, this, [](int &key) {
        if (key == 'x')
            key = 0;
    });
    QTest::keyClicks(view, "x");
    QVERIFY(!view->findChild<QLineEdit *>() || !view->findChild<QLineEdit *>()->isVisible());
    QCOMPARE(sheet->text(1, 2), "");
}

void SheetViewTest::arrowKeysStayOutOfFixedCells()
{
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(sheet->row(), 1);
    QCOMPARE(sheet->col(), 2);
}

void SheetViewTest::frozenColumnsStayInSight()
{
    view->setFrozenCols(3);
    sheet->setCurrent(1, 39);
    sheet->showCell(1, 39);
    QVERIFY(view->horizontalScrollBar()->value() > 0);
    // The frozen pane still shows columns 0..2 at the left edge.
    QTableView *pane = view->paneFor(sheet->index(1, 1));
    QVERIFY(pane != view);
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->visualRect(sheet->index(1, 0)).left(), 0);
    QCOMPARE(pane->geometry().left(), view->viewport()->geometry().left());
    // The header row stays on top while rows scroll: its pane is at the top.
    QTableView *top = view->paneFor(sheet->index(0, 20));
    QVERIFY(top != view && top->isVisible());
    QCOMPARE(top->geometry().top(), view->viewport()->geometry().top());
    // The target cell is clear of the frozen pane and inside the viewport.
    const QRect target = view->visualRect(sheet->index(1, 39));
    QVERIFY(target.left() >= pane->width());
    QVERIFY(target.right() <= view->viewport()->width());
    // Scrolling back to a column hidden behind the frozen pane brings it out.
    sheet->showCell(1, 3);
    QVERIFY(view->visualRect(sheet->index(1, 3)).left() >= pane->width());
    // A click on a frozen cell lands in the pane and moves the sheet there.
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, centreOf(pane, 2, 2));
    QCOMPARE(sheet->row(), 2);
    QCOMPARE(sheet->col(), 2);
}

void SheetViewTest::widthsInTwipsFollowTheScreen()
{
    const int expected = qRound(600 * view->logicalDpiX() / 1440.0);
    QCOMPARE(view->columnWidth(5), expected);
    sheet->setColWidth(5, 1440);
    QCOMPARE(view->columnWidth(5), view->logicalDpiX());
    sheet->setRowHeight(0, 480);
    QCOMPARE(view->rowHeight(0), qRound(480 * view->logicalDpiY() / 1440.0));
}

void SheetViewTest::doubleClickRaisesEvent()
{
    QSignalSpy spy(sheet, &Sheet::doubleClicked);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, 2, 4));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sheet->row(), 2);
    QCOMPARE(sheet->col(), 4);
}

void SheetViewTest::frozenPaneShowsTheSameRows_data()
{
    QTest::addColumn<int>("change"); // rows added (> 0) or removed from the end (< 0)
    QTest::newRow("one row added") << 1;
    QTest::newRow("three rows added") << 3;
    QTest::newRow("one row removed") << -1;
    QTest::newRow("ten rows removed") << -10;
}

void SheetViewTest::frozenPaneShowsTheSameRows()
{
    QFETCH(int, change);
    sheet->setRows(40);
    for (int r = 1; r < sheet->rows(); ++r)
        sheet->setText(r, 0, QString::number(r));
    QCoreApplication::processEvents();
    // Scrolled to the bottom, as a teacher is after typing a long class.
    sheet->setCurrent(39, 5);
    sheet->showCell(39, 5);
    QCoreApplication::processEvents();
    QVERIFY(view->verticalScrollBar()->value() > 0);

    // As "Satır Ekle" and "Satır Sil" do: change the rows, go to the last one, show it.
    if (change > 0) {
        sheet->setRows(sheet->rows() + change);
    } else {
        for (int i = 0; i < -change; ++i)
            sheet->removeRow(sheet->rows() - 1);
    }
    const int last = sheet->rows() - 1;
    sheet->setCurrent(last, 5);
    sheet->showCell(last, 5);
    QCoreApplication::processEvents();

    QTableView *left = view->paneFor(sheet->index(last, 0));
    QVERIFY(left != view && left->isVisible());
    QCOMPARE(left->verticalScrollBar()->value(), view->verticalScrollBar()->value());
    // At every height the frozen columns and the answers beside them are of one row: the
    // first row under the header, the last one, and one between.
    const int header = view->rowHeight(0);
    const int bottom = view->viewport()->height() - 2;
    for (int y : {header + 1, (header + bottom) / 2, bottom}) {
        const QModelIndex frozen = left->indexAt(QPoint(5, y));
        const QModelIndex free = view->indexAt(QPoint(view->viewport()->width() - 5, y));
        QVERIFY2(frozen.isValid() && free.isValid(), qPrintable(QString::number(y)));
        QCOMPARE(frozen.row(), free.row());
        QCOMPARE(left->rowAt(y), view->rowAt(y));
    }
    QCOMPARE(view->rowAt(bottom), last);
}

QTEST_MAIN(SheetViewTest)
#include "test_sheetview.moc"
