#pragma once
// The program's grid of text cells and its working store. A SheetView shows and edits it;
// a hidden sheet is simply a Sheet without a view.
#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

class Sheet : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Align { Left, Center, Right };
    enum class SortKind { Generic, Numeric }; // Generic: numbers as numbers, other text as text

    explicit Sheet(QObject *parent = nullptr);

    int rows() const { return int(m_cells.size()); }
    void setRows(int);
    int cols() const { return m_cols; }
    void setCols(int);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int);

    QString text(int row, int col) const;            // "" outside the sheet
    // The same without a copy, for loops over a whole class.
    const QString &textRef(int row, int col) const;
    void setText(int row, int col, const QString &); // moves nothing, emits no cell event
    // The leading number of a cell's text, cached until the cell is written.
    double number(int row, int col) const;
    // Grows whenever a cell of the column (its text or check box) changes or rows are added, removed or sorted, so a
    // computation over a column can tell that its input is unchanged.
    quint64 revision(int col) const;
    // Changes whenever a text or check box of the row changes; travels with the row when rows
    // are sorted or removed, and no two versions of any rows share it. What was read of a row
    // at one revision is still what the row holds while the revision is the same.
    quint64 rowRevision(int row) const;
    // Grows whenever anything the sheet holds changes (a cell, a check box, rows added, removed
    // or sorted, columns): one comparison tells that nothing of it needs reading again.
    quint64 contentRevision() const { return m_lastRowRevision + m_structureRevision; }

    // The current cell. Moving it emits currentCellChanging() first, while the cell being
    // left is still current; a move to the same place emits nothing.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int);
    void setCol(int);
    void setCurrent(int row, int col); // one move, one event
    QString currentText() const { return text(m_row, m_col); }
    void setCurrentText(const QString &t) { setText(m_row, m_col, t); }

    // Cell formats. An invalid QColor is the default.
    QColor background(int row, int col) const;
    void setBackground(int row, int col, const QColor &);
    QColor foreground(int row, int col) const;
    void setForeground(int row, int col, const QColor &);
    bool isBold(int row, int col) const;
    void setBold(int row, int col, bool);
    Align alignment(int row, int col) const; // the cell's own, else its column's
    void setAlignment(int row, int col, Align);

    // Column widths and row heights in twips (1/1440 inch); 0 means the view's default.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Align colAlignment(int col) const;
    void setColAlignment(int col, Align);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Sorts the non-fixed rows by a column, whole rows moving together; stable, so equal
    // keys keep their order.
    void sortRows(int col, bool ascending, SortKind kind = SortKind::Generic);
    void removeRow(int row);

    // A drop-down list of fixed choices for one column (empty: plain editing).
    QStringList comboList(int col) const;
    void setComboList(int col, const QStringList &);

    // Per-cell check box: a cell either has none or is ticked or not.
    bool hasCheckBox(int row, int col) const;
    bool isChecked(int row, int col) const;
    void setChecked(int row, int col, bool);
    void removeCheckBox(int row, int col);

    // Merging of adjacent fixed cells with equal text, by row and by column.
    void setMergeRow(int row, bool);
    void setMergeCol(int col, bool);
    bool mergeRow(int row) const;
    bool mergeCol(int col) const;
    // The merged block a fixed cell belongs to (the cell itself when it is not merged).
    QRect mergedBlock(int row, int col) const;

    // Whether the user may edit non-fixed cells through a view.
    bool isEditable() const { return m_editable; }
    void setEditable(bool e) { m_editable = e; }
    // Asked before text typed through a view goes into a cell: false refuses it, and the cell
    // keeps what it held (the check tells the user why).
    using EditCheck = std::function<bool(int row, int col, const QString &text)>;
    void setEditCheck(EditCheck check) { m_editCheck = std::move(check); }

    // Requests to the view, and what the view reports back.
    void showCell(int row, int col);   // scroll the cell into view
    void startEdit();                   // start editing the current cell
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    void setMouseCell(int row, int col) { m_mouseRow = row; m_mouseCol = col; }

    // Called by the view for the user's actions; they raise the events below.
    void userClick() { emit clicked(); }
    void userDoubleClick() { emit doubleClicked(); }
    // Returns the key after the handlers had their say (0: swallowed).
    int userKeyPress(int key);

    // While quiet, cell writes do not tell the views one by one; the views hear of them once,
    // at flushQuiet() or when the last quiet scope ends. Bulk commands write thousands of
    // cells, and a view update per cell would cost more than the work.
    void beginQuiet() { ++m_quiet; }
    void endQuiet();
    void flushQuiet();
    bool isQuiet() const { return m_quiet > 0; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentCellChanging();            // the cell being left is still current
    void currentCellChanged();             // after a move
    void clicked();
    void doubleClicked();
    void keyPressed(int &key);             // the handler may change or swallow (0) the key
    void cellEdited(int row, int col);     // the user changed a cell through a view
    void showCellRequested(int row, int col);
    void editRequested();
    void layoutChangedByProgram();         // fixed counts, merges or many sizes changed
    void columnWidthChanged(int col);
    void quietFlushed();                   // the views catch up with the current cell
    void rowHeightChanged(int row);

private:
    struct Cell {
        QString text;
        mutable double num = 0;
        QRgb bg = 0, fg = 0;
        mutable bool numValid = false;
        bool hasBg = false, hasFg = false, bold = false;
        signed char align = -1;  // -1: the column's
        signed char check = -1;  // -1: no check box, 0, 1
    };
    struct Column {
        int width = 0;
        Align align = Align::Left;
        bool merge = false;
        QStringList combo;
    };

    bool inside(int row, int col) const;
    Cell *cellAt(int row, int col);
    const Cell *cellAt(int row, int col) const;
    void cellChanged(int row, int col);
    void moveTo(int row, int col);
    void emitLayout();

    std::vector<std::vector<Cell>> m_cells;
    std::vector<Column> m_colInfo;
    std::vector<quint64> m_colRevisions;
    quint64 m_structureRevision = 0;
    std::vector<int> m_rowHeights;
    std::vector<quint64> m_rowRevisions;
    quint64 m_lastRowRevision = 0;
    std::vector<bool> m_rowMerge;
    int m_cols = 0;
    int m_fixedRows = 0, m_fixedCols = 0;
    int m_row = 0, m_col = 0;
    int m_mouseRow = -1, m_mouseCol = -1;
    bool m_editable = false;
    EditCheck m_editCheck;
    int m_quiet = 0;
    bool m_quietDirty = false;
};

// Keeps a sheet quiet for a scope.
class QuietSheet
{
public:
    explicit QuietSheet(Sheet &s) : m_s(s) { m_s.beginQuiet(); }
    ~QuietSheet() { m_s.endQuiet(); }
    QuietSheet(const QuietSheet &) = delete;
    QuietSheet &operator=(const QuietSheet &) = delete;

private:
    Sheet &m_s;
};
