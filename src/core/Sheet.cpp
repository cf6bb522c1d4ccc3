/*
 * A table model that stores cells row by row, with per-column info, per-row heights and merge
 * flags, and revision counters that let callers detect changes. Setters find cells through cellAt,
 * change them, bump revisions where text or check marks change, then report through cellChanged.
 * During a quiet period cellChanged only marks the sheet dirty, and endQuiet emits one whole-sheet
 * dataChanged. Structural changes use the model's begin/end calls plus emitLayout, so views
 * re-measure fixed headers and merged blocks. Fixed rows and columns are shaded, never editable,
 * and the only cells that merge.
 */
#include "core/Sheet.h"

#include "core/NumberText.h"

#include <QFont>
#include <QRect>
#include <algorithm>

namespace {
// The shade given to fixed cells that have no background of their own.
const QColor fixedBackground(0xE8, 0xEC, 0xF2);

// Left is handled after the switch, so any value outside the enum also falls back to left
// alignment.
Qt::Alignment toQt(Sheet::Align a)
{
    switch (a) {
    case Sheet::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Sheet::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Sheet::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

Sheet::Sheet(QObject *parent) : QAbstractTableModel(parent) {}

bool Sheet::inside(int row, int col) const
{
    // cellAt relies on this check, so out-of-range coordinates give nullptr: reads return empty
    // values and writes are ignored.
    return row >= 0 && col >= 0 && row < rows() && col < m_cols;
}

Sheet::Cell *Sheet::cellAt(int row, int col)
{
    return inside(row, col) ? &m_cells[size_t(row)][size_t(col)] : nullptr;
}

const Sheet::Cell *Sheet::cellAt(int row, int col) const
{
    return inside(row, col) ? &m_cells[size_t(row)][size_t(col)] : nullptr;
}

void Sheet::cellChanged(int row, int col)
{
    // While a quiet period is open, per-cell signals are dropped and recorded as one pending
    // whole-sheet repaint.
    if (m_quiet > 0) {
        m_quietDirty = true;
        return;
    }
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void Sheet::flushQuiet()
{
    if (m_quietDirty) {
        m_quietDirty = false;
        // An empty sheet has no valid index, so dataChanged is skipped there, but quietFlushed is
        // still emitted.
        if (rows() > 0 && m_cols > 0)
            emit dataChanged(index(0, 0), index(rows() - 1, m_cols - 1));
    }
    emit quietFlushed();
}

void Sheet::endQuiet()
{
    // An endQuiet with no open period does nothing instead of going negative; only the outermost
    // end flushes.
    if (m_quiet > 0 && --m_quiet == 0)
        flushQuiet();
}

void Sheet::emitLayout()
{
    emit layoutChangedByProgram();
}

void Sheet::setRows(int n)
{
    n = std::max(0, n);
    const int old = rows();
    if (n == old)
        return;
    // Any change in the row count moves every column's revision through the shared structure
    // counter.
    ++m_structureRevision;
    if (n > old) {
        beginInsertRows({}, old, n - 1);
        m_cells.resize(size_t(n), std::vector<Cell>(size_t(m_cols)));
        m_rowHeights.resize(size_t(n), 0);
        m_rowMerge.resize(size_t(n), false);
        // Each appended row takes a new value from the ever-increasing counter, so no two rows
        // share a revision.
        while (m_rowRevisions.size() < size_t(n))
            m_rowRevisions.push_back(++m_lastRowRevision);
        endInsertRows();
    } else {
        beginRemoveRows({}, n, old - 1);
        m_cells.resize(size_t(n));
        m_rowHeights.resize(size_t(n));
        m_rowMerge.resize(size_t(n));
        m_rowRevisions.resize(size_t(n));
        endRemoveRows();
        // Shrinking past the current row clamps it to the new last row (0 when empty) and notifies
        // listeners; growing leaves the current cell alone.
        if (m_row >= n) {
            m_row = std::max(0, n - 1);
            emit currentCellChanged();
        }
    }
    // Relayout only when the fixed header band gained or lost rows: with 3 fixed rows, going from
    // 2 to 5 rows relayouts, and 10 to 12 does not.
    if (m_fixedRows > 0 && std::min(old, n) < m_fixedRows)
        emitLayout();
}

void Sheet::setCols(int n)
{
    n = std::max(0, n);
    const int old = m_cols;
    if (n == old)
        return;
    // The begin/end calls bracket the resize of every row vector and of the column tables, so
    // views never see a half-resized model.
    if (n > old)
        beginInsertColumns({}, old, n - 1);
    else
        beginRemoveColumns({}, n, old - 1);
    m_cols = n;
    for (auto &r : m_cells)
        r.resize(size_t(n));
    m_colInfo.resize(size_t(n));
    m_colRevisions.resize(size_t(n), 0);
    ++m_structureRevision;
    if (n > old)
        endInsertColumns();
    else
        endRemoveColumns();
    // The current column is clamped only when the sheet shrank past it; layout is re-emitted for
    // every column change.
    if (m_col >= n && n < old) {
        m_col = std::max(0, n - 1);
        emit currentCellChanged();
    }
    emitLayout();
}

void Sheet::setFixedRows(int n)
{
    // Fixed status decides shading, editability and merging for every cell, so the whole sheet is
    // repainted.
    m_fixedRows = std::max(0, n);
    emitLayout();
    if (rows() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rows() - 1, m_cols - 1));
}

void Sheet::setFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    emitLayout();
    if (rows() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rows() - 1, m_cols - 1));
}

QString Sheet::text(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c ? c->text : QString();
}

const QString &Sheet::textRef(int row, int col) const
{
    // A static empty string backs out-of-range reads, so the returned reference stays valid after
    // the call.
    static const QString empty;
    const Cell *c = cellAt(row, col);
    return c ? c->text : empty;
}

quint64 Sheet::rowRevision(int row) const
{
    return row >= 0 && row < rows() ? m_rowRevisions[size_t(row)] : 0;
}

quint64 Sheet::revision(int col) const
{
    // An out-of-range column still reports the structure counter, so its revision still moves when
    // rows or columns change.
    const quint64 own = col >= 0 && col < m_cols ? m_colRevisions[size_t(col)] : 0;
    return m_structureRevision + own;
}

void Sheet::setText(int row, int col, const QString &t)
{
    Cell *c = cellAt(row, col);
    // Setting the same text does nothing: no revision bump, no signal, and the cached number stays
    // valid.
    if (!c || c->text == t)
        return;
    c->text = t;
    // Drops the number that number() caches lazily for this cell.
    c->numValid = false;
    ++m_colRevisions[size_t(col)];
    m_rowRevisions[size_t(row)] = ++m_lastRowRevision;
    cellChanged(row, col);
    // Merged header blocks depend on neighbouring texts.
    if ((row < m_fixedRows || col < m_fixedCols) && (mergeRow(row) || mergeCol(col)))
        emitLayout();
}

double Sheet::number(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    if (!c)
        return 0;
    // The parsed value is kept in the cell until its text changes, so repeated reads parse each
    // cell only once; out-of-range cells read as 0.
    if (!c->numValid) {
        c->num = NumberText::value(c->text);
        c->numValid = true;
    }
    return c->num;
}

void Sheet::moveTo(int row, int col)
{
    // Moving to the current cell emits nothing. Otherwise listeners get currentCellChanging before
    // the coordinates change and currentCellChanged after; coordinates are not range-checked.
    if (row == m_row && col == m_col)
        return;
    emit currentCellChanging();
    m_row = row;
    m_col = col;
    emit currentCellChanged();
}

void Sheet::setRow(int r)
{
    moveTo(r, m_col);
}

void Sheet::setCol(int c)
{
    moveTo(m_row, c);
}

void Sheet::setCurrent(int row, int col)
{
    moveTo(row, col);
}

QColor Sheet::background(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    // An invalid QColor means the cell has no colour of its own.
    return c && c->hasBg ? QColor::fromRgb(c->bg) : QColor();
}

void Sheet::setBackground(int row, int col, const QColor &color)
{
    Cell *c = cellAt(row, col);
    if (!c)
        return;
    const bool has = color.isValid();
    // A cleared colour is stored as 0 with hasBg false, so clearing a cell twice compares equal
    // and emits nothing.
    const QRgb v = has ? color.rgb() : 0;
    if (c->hasBg == has && c->bg == v)
        return;
    c->hasBg = has;
    c->bg = v;
    cellChanged(row, col);
}

QColor Sheet::foreground(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->hasFg ? QColor::fromRgb(c->fg) : QColor();
}

void Sheet::setForeground(int row, int col, const QColor &color)
{
    Cell *c = cellAt(row, col);
    if (!c)
        return;
    // An invalid colour clears the cell's own text colour.
    c->hasFg = color.isValid();
    c->fg = c->hasFg ? color.rgb() : 0;
    cellChanged(row, col);
}

bool Sheet::isBold(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->bold;
}

void Sheet::setBold(int row, int col, bool b)
{
    Cell *c = cellAt(row, col);
    if (!c || c->bold == b)
        return;
    c->bold = b;
    cellChanged(row, col);
}

Sheet::Align Sheet::alignment(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    // A negative align means the cell has none of its own, and the column's alignment applies.
    if (c && c->align >= 0)
        return Align(c->align);
    return colAlignment(col);
}

void Sheet::setAlignment(int row, int col, Align a)
{
    Cell *c = cellAt(row, col);
    if (!c)
        return;
    c->align = static_cast<signed char>(a);
    cellChanged(row, col);
}

int Sheet::colWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[size_t(col)].width : 0;
}

void Sheet::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    // Widths are in twips and clamped at 0: -50 stores 0, and setting 0 again emits nothing.
    if (m_colInfo[size_t(col)].width == std::max(0, twips))
        return;
    m_colInfo[size_t(col)].width = std::max(0, twips);
    emit columnWidthChanged(col);
}

Sheet::Align Sheet::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[size_t(col)].align : Align::Left;
}

void Sheet::setColAlignment(int col, Align a)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[size_t(col)].align = a;
    // Only the alignment role of that one column is reported, and nothing is reported on a sheet
    // without rows.
    if (rows() > 0)
        emit dataChanged(index(0, col), index(rows() - 1, col), {Qt::TextAlignmentRole});
}

int Sheet::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? m_rowHeights[size_t(row)] : 0;
}

void Sheet::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows())
        return;
    if (m_rowHeights[size_t(row)] == std::max(0, twips))
        return;
    m_rowHeights[size_t(row)] = std::max(0, twips);
    emit rowHeightChanged(row);
}

void Sheet::sortRows(int col, bool ascending, SortKind kind)
{
    // Needs a valid column and at least two rows below the fixed band; fixed rows never move.
    if (col < 0 || col >= m_cols || rows() - m_fixedRows < 2)
        return;
    // Keys are computed once; a row index travels with them so heights move with rows.
    struct Key {
        bool blank;
        bool isNumber;
        double num;
        QString text;
        int index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(rows() - m_fixedRows));
    for (int r = m_fixedRows; r < rows(); ++r) {
        const QString &t = m_cells[size_t(r)][size_t(col)].text;
        const QString trimmed = t.trimmed();
        bool ok = false;
        double v = 0;
        // In numeric mode every row counts as a number, using the cached value from number().
        if (kind == SortKind::Numeric) {
            v = number(r, col);
            ok = true;
        } else if (!trimmed.isEmpty()) {
            // Only text that is a whole number reads as a number here: "12abc" is text.
            v = NumberText::value(trimmed);
            ok = NumberText::isNumber(trimmed);
        }
        // Blankness is judged on the trimmed text, so a cell of spaces counts as blank, while the
        // untrimmed text is kept for comparison.
        keys.push_back({trimmed.isEmpty(), ok, v, t, r});
    }
    // Blank cells (a student without a score yet) go last in either direction, as a
    // spreadsheet sorts them; the others keep their order among themselves.
    const auto filled =
        std::stable_partition(keys.begin(), keys.end(), [](const Key &k) { return !k.blank; });
    // Numbers sort before text, as a spreadsheet does.
    auto less = [](const Key &a, const Key &b) {
        // Across kinds a number is less than text, so 7 sorts before "absent" when ascending.
        if (a.isNumber != b.isNumber)
            return a.isNumber;
        if (a.isNumber)
            return a.num < b.num;
        // Text is ordered by locale-aware collation rather than by code points.
        return QString::localeAwareCompare(a.text, b.text) < 0;
    };
    // Only the filled part is sorted. Descending swaps the comparison's arguments, which keeps
    // equal keys in their order and leaves blanks last.
    if (ascending)
        std::stable_sort(keys.begin(), filled, less);
    else
        std::stable_sort(keys.begin(), filled,
                         [&](const Key &a, const Key &b) { return less(b, a); });

    // Rows are permuted in place, so the layout-change signals are used rather than row removal
    // and insertion.
    ++m_structureRevision;
    emit layoutAboutToBeChanged();
    std::vector<std::vector<Cell>> sorted;
    std::vector<int> heights;
    std::vector<quint64> revisions;
    sorted.reserve(keys.size());
    heights.reserve(keys.size());
    revisions.reserve(keys.size());
    for (const Key &k : keys) {
        // Rows are moved out in key order, then written back after the fixed rows; heights and row
        // revisions travel with them, while merge flags stay with positions.
        sorted.push_back(std::move(m_cells[size_t(k.index)]));
        heights.push_back(m_rowHeights[size_t(k.index)]);
        revisions.push_back(m_rowRevisions[size_t(k.index)]);
    }
    for (size_t i = 0; i < sorted.size(); ++i) {
        m_cells[size_t(m_fixedRows) + i] = std::move(sorted[i]);
        m_rowHeights[size_t(m_fixedRows) + i] = heights[i];
        m_rowRevisions[size_t(m_fixedRows) + i] = revisions[i];
    }
    emit layoutChanged();
    emitLayout();
}

void Sheet::removeRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    // Later rows shift up; the current row is clamped only if it fell off the end.
    ++m_structureRevision;
    beginRemoveRows({}, row, row);
    m_cells.erase(m_cells.begin() + row);
    m_rowHeights.erase(m_rowHeights.begin() + row);
    m_rowMerge.erase(m_rowMerge.begin() + row);
    m_rowRevisions.erase(m_rowRevisions.begin() + row);
    endRemoveRows();
    if (m_row >= rows()) {
        m_row = std::max(0, rows() - 1);
        emit currentCellChanged();
    }
    emitLayout();
}

QStringList Sheet::comboList(int col) const
{
    return col >= 0 && col < m_cols ? m_colInfo[size_t(col)].combo : QStringList();
}

void Sheet::setComboList(int col, const QStringList &items)
{
    if (col >= 0 && col < m_cols)
        m_colInfo[size_t(col)].combo = items;
}

bool Sheet::hasCheckBox(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->check >= 0;
}

bool Sheet::isChecked(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->check == 1;
}

void Sheet::setChecked(int row, int col, bool on)
{
    Cell *c = cellAt(row, col);
    if (!c)
        return;
    // Revisions move only when the mark really changes, while the cell is reported changed either
    // way.
    const signed char v = on ? 1 : 0;
    if (c->check != v) {
        ++m_colRevisions[size_t(col)]; // a column's computations may read its marks
        m_rowRevisions[size_t(row)] = ++m_lastRowRevision;
    }
    c->check = v;
    cellChanged(row, col);
}

void Sheet::removeCheckBox(int row, int col)
{
    Cell *c = cellAt(row, col);
    if (!c)
        return;
    // check is -1 for no box, 0 for unchecked and 1 for checked.
    if (c->check != -1) {
        ++m_colRevisions[size_t(col)];
        m_rowRevisions[size_t(row)] = ++m_lastRowRevision;
    }
    c->check = -1;
    cellChanged(row, col);
}

void Sheet::setMergeRow(int row, bool on)
{
    if (row < 0 || row >= rows())
        return;
    // Layout is re-emitted even when the flag already had this value.
    m_rowMerge[size_t(row)] = on;
    emitLayout();
}

void Sheet::setMergeCol(int col, bool on)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colInfo[size_t(col)].merge = on;
    emitLayout();
}

bool Sheet::mergeRow(int row) const
{
    return row >= 0 && row < rows() && m_rowMerge[size_t(row)];
}

bool Sheet::mergeCol(int col) const
{
    return col >= 0 && col < m_cols && m_colInfo[size_t(col)].merge;
}

QRect Sheet::mergedBlock(int row, int col) const
{
    QRect block(col, row, 1, 1);
    // Cells outside the sheet, or outside both fixed bands, never merge and give a 1×1 block with
    // x = col and y = row.
    if (!inside(row, col) || (row >= m_fixedRows && col >= m_fixedCols))
        return block;
    const QString &t = m_cells[size_t(row)][size_t(col)].text;
    auto isFixed = [this](int r, int c) { return r < m_fixedRows || c < m_fixedCols; };
    // Equal neighbours along a merged row join first, then the run grows down a merged
    // column while every cell of the next row's run holds the same text.
    int left = col, right = col;
    // Empty header text never merges, so blank header cells stay separate.
    if (mergeRow(row) && !t.isEmpty()) {
        while (left > 0 && isFixed(row, left - 1) && text(row, left - 1) == t)
            --left;
        while (right + 1 < m_cols && isFixed(row, right + 1) && text(row, right + 1) == t)
            ++right;
    }
    auto runMatches = [&](int r) {
        // A neighbouring row joins only if every column of the horizontal run is a merge column,
        // lies in a fixed band and holds the same text.
        for (int c = left; c <= right; ++c)
            if (!mergeCol(c) || !isFixed(r, c) || text(r, c) != t)
                return false;
        return true;
    };
    int top = row, bottom = row;
    if (!t.isEmpty()) {
        // With two fixed rows, row 0 merged and "Math" in columns 2 and 3, (0,2) gives left 2 and
        // right 3; if both are merge columns and row 1 also reads "Math" there, bottom becomes 1,
        // giving QRect(2,0,2,2).
        while (top > 0 && runMatches(top - 1))
            --top;
        while (bottom + 1 < rows() && runMatches(bottom + 1))
            ++bottom;
    }
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

void Sheet::showCell(int row, int col)
{
    // Only emits the request; whatever connects to the signal does the scrolling.
    emit showCellRequested(row, col);
}

void Sheet::startEdit()
{
    emit editRequested();
}

int Sheet::userKeyPress(int key)
{
    // Returns the key unchanged after emitting it.
    emit keyPressed(key);
    return key;
}

int Sheet::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : rows();
}

int Sheet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant Sheet::data(const QModelIndex &index, int role) const
{
    const Cell *c = cellAt(index.row(), index.column());
    if (!c)
        return {};
    const bool fixed = index.row() < m_fixedRows || index.column() < m_fixedCols;
    switch (role) {
    case Qt::DisplayRole:
        // Header texts carry CR LF line breaks; the view breaks lines at LF only.
        if (c->text.contains(u'\r')) {
            QString shown = c->text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            return shown;
        }
        return c->text;
    case Qt::EditRole:
        return c->text;
    case Qt::BackgroundRole:
        // A cell's own background wins; otherwise fixed cells get the header shade and other cells
        // the view's default.
        if (c->hasBg)
            return QColor::fromRgb(c->bg);
        return fixed ? QVariant(fixedBackground) : QVariant();
    case Qt::ForegroundRole:
        return c->hasFg ? QVariant(QColor::fromRgb(c->fg)) : QVariant();
    case Qt::FontRole:
        if (c->bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Alignment falls back from the cell to its column through alignment().
        return QVariant::fromValue(toQt(alignment(index.row(), index.column())));
    case Qt::CheckStateRole:
        // Cells without a box return no check state, so the view draws none.
        if (c->check >= 0)
            return c->check ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool Sheet::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Cell *c = cellAt(index.row(), index.column());
    if (!c)
        return false;
    // A check-state edit always succeeds and always reports cellEdited.
    if (role == Qt::CheckStateRole) {
        setChecked(index.row(), index.column(), value.toInt() == Qt::Checked);
        emit cellEdited(index.row(), index.column());
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    const QString t = value.toString();
    // Unchanged text is accepted without running m_editCheck or emitting cellEdited; m_editCheck
    // may veto a changed text, leaving the cell as it was.
    if (t != c->text) {
        if (m_editCheck && !m_editCheck(index.row(), index.column(), t))
            return false;
        setText(index.row(), index.column(), t);
        emit cellEdited(index.row(), index.column());
    }
    return true;
}

Qt::ItemFlags Sheet::flags(const QModelIndex &index) const
{
    const Cell *c = cellAt(index.row(), index.column());
    if (!c)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool fixed = index.row() < m_fixedRows || index.column() < m_fixedCols;
    // Only cells outside the fixed bands become editable, and only while m_editable is set.
    if (!fixed && m_editable)
        f |= Qt::ItemIsEditable;
    // Check boxes are toggled by the windows' click handlers, not by the view itself.
    return f;
}
