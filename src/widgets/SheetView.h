#pragma once
// Shows and edits a Sheet. The sheet's fixed rows and columns (and any further frozen
// columns) stay in place while the rest scrolls, like a spreadsheet's frozen panes: three
// panes laid over the view's edges show them, sharing the model and the current cell.
#include <QPointer>
#include <QTableView>

#include <functional>

#include "core/Sheet.h"
class QMenu;
class SheetPane;

class SheetView : public QTableView
{
    Q_OBJECT
public:
    explicit SheetView(QWidget *parent = nullptr);
    ~SheetView() override;

    void setSheet(Sheet *sheet);
    Sheet *sheet() const { return m_sheet; }

    // Columns that stay in sight besides the fixed ones (e.g. a student's number and name).
    void setFrozenCols(int n);
    int frozenCols() const;
    int frozenRows() const;

    // Makes the view exactly as tall as its rows (small tables that never scroll).
    void fitHeightToRows();

    int twipsToPixelsX(int twips) const;
    // The width the cells can use, in twips (what a window sizes its columns from).
    int viewportWidthTwips() const;
    int twipsToPixelsY(int twips) const;
    // The column width in twips that shows `text` whole in one line, beside a check box when
    // `checkBox` (as the cells draw them).
    int widthTwipsFor(const QString &text, bool checkBox) const;

    // Offers a row's commands on a right click on any of its cells, the frozen ones included,
    // and on the Menu key for the current row. The clicked row becomes the current one first,
    // so the commands act on it. `fill` adds the commands of `row`; a menu left empty is not
    // shown. Header rows have none.
    void setRowMenu(std::function<void(QMenu &menu, int row)> fill);

    // The pane that shows a cell (this view, or one of the frozen panes).
    QTableView *paneFor(const QModelIndex &index) const;

    // Entry points shared with the frozen panes.
    void paneMousePress(QTableView *pane, QMouseEvent *e);
    void paneDoubleClick(QTableView *pane, QMouseEvent *e);
    bool paneKeyPress(QKeyEvent *e); // true: handled here
    void enterAfterEdit();
    void paneContextMenu(QTableView *pane, QContextMenuEvent *e);

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // A view with frozen columns is no use narrower than they are: it asks for their width
    // and room for a few of the columns that scroll.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void applyLayout();
    void applyColumnWidth(int col);
    void applyRowHeight(int row);
    void applySpans();
    void placePanes();
    void syncFromSheet();
    void viewCurrentChanged(const QModelIndex &current);
    bool isFixed(int row, int col) const;
    int frozenWidth() const;
    int frozenHeight() const;

    QPointer<Sheet> m_sheet;
    SheetPane *m_left = nullptr;
    SheetPane *m_top = nullptr;
    SheetPane *m_corner = nullptr;
    int m_extraFrozenCols = 0;
    int m_userInput = 0;   // > 0 while a user action may move the current cell
    bool m_syncing = false;
    bool m_hasSpans = false;
    QList<QMetaObject::Connection> m_sheetConnections;
    std::function<void(QMenu &, int)> m_rowMenu;
};
