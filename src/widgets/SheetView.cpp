/*
 * Shows a Sheet in a QTableView whose frozen header rows and columns are drawn by three SheetPane
 * views (left, top, corner) laid over the edges of the viewport. All four views share the model
 * and the selection model. The Sheet owns the current cell: user moves go into it while
 * m_userInput is raised, and its cursor changes come back through syncFromSheet, guarded by
 * m_syncing. Sizes kept in twips on the Sheet become pixels in all four views, and merges become
 * spans. SheetDelegate frames the current cell, offers combo editors and turns Enter in an editor
 * into the sheet's Enter key.
 */
#include "widgets/SheetView.h"

#include "core/Sheet.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
// Cells keep a one-pixel text margin, as a spreadsheet's do; the style's roomier margin
// would cut "SINIF" and "PUAN" off in their 500-twip columns.
class CompactCellStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // A zero focus-frame margin; cut() and widthTwipsFor add 1 to it, which gives the
        // one-pixel text margin.
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Marks the current cell with a frame instead of a selection fill, so the cell's own
// background (the answer colours) stays visible.
class SheetDelegate : public QStyledItemDelegate
{
public:
    SheetDelegate(SheetView *owner, QObject *parent) : QStyledItemDelegate(parent), m_owner(owner)
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        // With both flags cleared the base paint draws no highlight, and the frame below is the
        // only mark of the current cell.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(p, opt, index);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (view && view->currentIndex() == index) {
            p->save();
            // Dark blue while the view or its owner has focus, grey otherwise. Panes never take
            // focus, so the owner's focus is what counts for cells in the panes.
            QPen pen(view->hasFocus() || m_owner->hasFocus() ? QColor(0x1F, 0x4E, 0x9A)
                                                            : QColor(0x80, 0x90, 0xA8));
            pen.setWidth(2);
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            // Inset by one pixel so the 2-pixel pen stays within the cell's rectangle.
            p->drawRect(option.rect.adjusted(1, 1, -1, -1));
            p->restore();
        }
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const auto *sheet = qobject_cast<const Sheet *>(index.model());
        // A column with no combo list, or a model that is not a Sheet, gets the default editor.
        const QStringList items = sheet ? sheet->comboList(index.column()) : QStringList();
        if (items.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *combo = new QComboBox(parent);
        combo->addItems(items);
        // A pick in the list is the whole edit.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // createEditor is const, but emitting the signals is not.
            auto *self = const_cast<SheetDelegate *>(this);
            emit self->commitData(combo);
            emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A text not in the list makes findText return -1, which leaves the combo with no item
            // chosen.
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // With no item chosen nothing is written, so the cell keeps its old value.
            if (combo->currentIndex() >= 0)
                model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // A text the cell cuts (a long name) shows whole in the cell's tooltip.
    bool helpEvent(QHelpEvent *e, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (e->type() == QEvent::ToolTip && index.isValid()) {
            QStyleOptionViewItem opt(option);
            initStyleOption(&opt, index);
            // Empty cells and texts that fit fall through to the base tooltip handling.
            if (!opt.text.isEmpty() && cut(opt, view)) {
                QToolTip::showText(e->globalPos(), opt.text, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(e, view, option, index);
    }

protected:
    // Enter ends the edit at once and then acts as the sheet's Enter key, so a teacher can
    // type an answer and press Enter to go on to the next one.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                auto *editor = qobject_cast<QWidget *>(object);
                // While a combo's list is open, Enter belongs to the list and chooses an item, so
                // it is left to the base filter.
                if (auto *combo = qobject_cast<QComboBox *>(editor); combo && combo->view()->isVisible())
                    return QStyledItemDelegate::eventFilter(object, event);
                // Commit first, then close, then send Enter to the sheet, so the sheet already
                // holds the new value when it moves on.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_owner->enterAfterEdit();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static bool cut(const QStyleOptionViewItem &opt, const QWidget *view)
    {
        const QStyle *style = view->style();
        // The same margin the cell text gets on each side, taken off the style's text rectangle.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view)
                               .adjusted(margin, 0, -margin, 0);
        const bool wrap = opt.features & QStyleOptionViewItem::WrapText;
        // Measured with the cell's alignment and word wrap, as it would be drawn; a result wider
        // or taller than the room means part of the text is hidden.
        const QRect need = opt.fontMetrics.boundingRect(
            room, int(opt.displayAlignment) | (wrap ? Qt::TextWordWrap : 0), opt.text);
        return need.width() > room.width() || need.height() > room.height();
    }

    SheetView *m_owner;
};
} // namespace

// A frozen pane: shows part of the same sheet and hands the user's actions to its owner.
class SheetPane : public QTableView
{
public:
    explicit SheetPane(SheetView *owner) : QTableView(owner), m_owner(owner)
    {
        // Panes never take focus: keys go to the owner, and the owner's focus decides how the
        // current cell is framed.
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        setSelectionMode(NoSelection);
        setAutoScroll(false);
        setEditTriggers(AnyKeyPressed | EditKeyPressed);
        setItemDelegate(new SheetDelegate(owner, this));
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
    }

    // The owner decides what scrolls; a pane only follows along its free direction.
    void scrollTo(const QModelIndex &, ScrollHint = EnsureVisible) override {}

    // Lets SheetView::edit open an editor in this pane, where the frozen cell is actually shown.
    bool editHere(const QModelIndex &index, EditTrigger trigger, QEvent *event)
    {
        return QTableView::edit(index, trigger, event);
    }

protected:
    // Mouse, key and context-menu events go to the owner, which decides what happens and may call
    // back into baseMousePress or baseDoubleClick.
    void mousePressEvent(QMouseEvent *e) override { m_owner->paneMousePress(this, e); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { m_owner->paneDoubleClick(this, e); }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!m_owner->paneKeyPress(e))
            QTableView::keyPressEvent(e);
    }
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Once the editor closes, focus goes back to the owner, since the pane cannot hold it.
        QTableView::closeEditor(editor, hint);
        m_owner->setFocus();
    }
    // Wheel turns are sent to the owner's viewport, so scrolling over a frozen pane scrolls the
    // sheet and the pane follows.
    void wheelEvent(QWheelEvent *e) override { QCoreApplication::sendEvent(m_owner->viewport(), e); }
    void contextMenuEvent(QContextMenuEvent *e) override { m_owner->paneContextMenu(this, e); }

public:
    // Lets the owner forward a press it received to the base handling of this pane.
    void baseMousePress(QMouseEvent *e) { QTableView::mousePressEvent(e); }
    void baseDoubleClick(QMouseEvent *e) { QTableView::mouseDoubleClickEvent(e); }

private:
    SheetView *m_owner;
};

SheetView::SheetView(QWidget *parent) : QTableView(parent)
{
    // Column widths are given in twips for a compact Windows font; a sans of the same
    // metrics keeps headers and numbers from being cut off.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    setFont(f);
    // The style is parented to the view so it is deleted with it; setStyle does not take
    // ownership.
    auto *style = new CompactCellStyle;
    style->setParent(this);
    setStyle(style);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setItemDelegate(new SheetDelegate(this, this));
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone); // a grid clips long text at the cell edge
    setTabKeyNavigation(true);
    // A minimum section size of 4 allows rows as low as 4 pixels, the floor that applyLayout and
    // applyRowHeight use.
    verticalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setMinimumSectionSize(4);
    // The default row height is one text line plus 8 pixels; rows whose height in the sheet is 0
    // use it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    m_left = new SheetPane(this);
    m_top = new SheetPane(this);
    m_corner = new SheetPane(this);
    // Panes start hidden; placePanes shows each one only when there are frozen rows or columns for
    // it.
    for (SheetPane *pane : {m_left, m_top, m_corner}) {
        pane->setStyle(style); // a widget's own style is not passed on to its children
        pane->verticalHeader()->setMinimumSectionSize(4);
        pane->horizontalHeader()->setMinimumSectionSize(4);
        pane->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        pane->hide();
    }

    // The panes scroll with the view along their free direction, the view leading. A pane lays
    // its rows out later than the view: when rows are added at the bottom its range is still
    // the old one and would clamp the position, leaving the frozen cells a row or more away
    // from the cells beside them. So a pane takes the view's position again whenever its own
    // range or position changes, and never pushes its clamped position back to the view.
    const auto follow = [](QScrollBar *leader, QScrollBar *pane) {
        const auto sync = [leader, pane] {
            if (pane->value() != leader->value())
                pane->setValue(leader->value());
        };
        connect(leader, &QScrollBar::valueChanged, pane, sync);
        connect(leader, &QScrollBar::rangeChanged, pane, sync);
        connect(pane, &QScrollBar::rangeChanged, pane, sync);
        connect(pane, &QScrollBar::valueChanged, pane, sync);
    };
    follow(verticalScrollBar(), m_left->verticalScrollBar());
    follow(horizontalScrollBar(), m_top->horizontalScrollBar());
}

SheetView::~SheetView() = default;

void SheetView::setSheet(Sheet *sheet)
{
    // Connections to the previous sheet are dropped first, so an old sheet's signals no longer
    // reach this view.
    for (const auto &c : m_sheetConnections)
        disconnect(c);
    m_sheetConnections.clear();
    m_sheet = sheet;
    setModel(sheet);
    for (SheetPane *pane : {m_left, m_top, m_corner}) {
        pane->setModel(sheet);
        // One selection model for all four views, so the current cell is the same in every pane.
        pane->setSelectionModel(selectionModel());
    }
    if (!sheet)
        return;
    // Connected after every pane, so editors have committed before the sheet hears of a move.
    m_sheetConnections << connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                                  [this](const QModelIndex &cur) { viewCurrentChanged(cur); });
    m_sheetConnections << connect(sheet, &Sheet::currentCellChanged, this, [this] {
        // A quiet sheet moves its cursor thousands of times; the view follows at the flush.
        if (m_sheet && !m_sheet->isQuiet())
            syncFromSheet();
    });
    m_sheetConnections << connect(sheet, &Sheet::quietFlushed, this, &SheetView::syncFromSheet);
    m_sheetConnections << connect(sheet, &Sheet::layoutChangedByProgram, this,
                                  &SheetView::applyLayout);
    m_sheetConnections << connect(sheet, &Sheet::columnWidthChanged, this,
                                  &SheetView::applyColumnWidth);
    m_sheetConnections << connect(sheet, &Sheet::rowHeightChanged, this,
                                  &SheetView::applyRowHeight);
    m_sheetConnections << connect(sheet, &Sheet::rowsInserted, this, [this] {
        // New rows take the default height; only spans and the panes need a look.
        if (m_hasSpans)
            applySpans();
        placePanes();
    });
    m_sheetConnections << connect(sheet, &Sheet::showCellRequested, this, [this](int r, int c) {
        if (m_sheet && !m_sheet->isQuiet())
            scrollTo(m_sheet->index(r, c));
    });
    // Opens an editor on the sheet's current cell when that cell is editable, allowing every
    // trigger so the view's own trigger settings do not block it.
    m_sheetConnections << connect(sheet, &Sheet::editRequested, this, [this] {
        if (!m_sheet)
            return;
        const QModelIndex i = m_sheet->index(m_sheet->row(), m_sheet->col());
        if (i.isValid() && (i.flags() & Qt::ItemIsEditable))
            edit(i, AllEditTriggers, nullptr);
    });
    applyLayout();
    syncFromSheet();
}

void SheetView::setFrozenCols(int n)
{
    // Negative counts become 0. The frozen columns are the larger of this count and the sheet's
    // fixed columns.
    m_extraFrozenCols = std::max(0, n);
    placePanes();
    updateGeometry();
}

int SheetView::frozenCols() const
{
    // With 2 fixed columns and 3 extra, 3 columns are frozen, and never more than the sheet has.
    return m_sheet ? std::min(m_sheet->cols(), std::max(m_sheet->fixedCols(), m_extraFrozenCols))
                   : 0;
}

int SheetView::frozenRows() const
{
    return m_sheet ? std::min(m_sheet->rows(), m_sheet->fixedRows()) : 0;
}

void SheetView::fitHeightToRows()
{
    // Both frames plus every row's pixel height, fixed so the whole sheet shows with no space left
    // over.
    int h = 2 * frameWidth();
    for (int r = 0; m_sheet && r < m_sheet->rows(); ++r)
        h += rowHeight(r);
    setFixedHeight(h);
}

int SheetView::twipsToPixelsX(int twips) const
{
    // There are 1440 twips to the inch, so at 96 dpi 960 twips become 64 pixels.
    return qRound(twips * logicalDpiX() / 1440.0);
}

int SheetView::viewportWidthTwips() const
{
    // Truncated, unlike the rounding into pixels; 640 pixels at 96 dpi give 9600 twips.
    return int(viewport()->width() * 1440.0 / logicalDpiX());
}

int SheetView::twipsToPixelsY(int twips) const
{
    return qRound(twips * logicalDpiY() / 1440.0);
}

int SheetView::widthTwipsFor(const QString &text, bool checkBox) const
{
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.features = QStyleOptionViewItem::HasDisplay;
    if (checkBox) {
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = Qt::Checked;
    }
    opt.text = text;
    // A wide cell, so the style's text rectangle is not squeezed; its height is a default row.
    opt.rect = QRect(0, 0, 10000, verticalHeader()->defaultSectionSize());
    // What the cell's indicator and margins take besides the text, as the cells are drawn.
    const int besides = opt.rect.width() -
                        style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, this).width();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    const int px = fontMetrics().horizontalAdvance(text) + 2 * margin + besides + gridLine;
    // At 96 dpi, 101 pixels give (145440 + 95) / 96 = 1515 twips, which twipsToPixelsX turns back
    // into 101.
    const int dpi = logicalDpiX();
    return (px * 1440 + dpi - 1) / dpi; // rounded up, so the pixels come back whole
}

void SheetView::setRowMenu(std::function<void(QMenu &, int)> fill)
{
    m_rowMenu = std::move(fill);
}

void SheetView::contextMenuEvent(QContextMenuEvent *e)
{
    paneContextMenu(this, e);
}

void SheetView::paneContextMenu(QTableView *pane, QContextMenuEvent *e)
{
    // With no menu filler or no sheet, the event is ignored and passes on to the parent.
    if (!m_rowMenu || !m_sheet) {
        e->ignore();
        return;
    }
    // The Menu key opens the menu of the current cell, where the teacher is.
    const bool key = e->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex cell = key ? m_sheet->index(m_sheet->row(), m_sheet->col())
                                 : pane->indexAt(e->pos());
    // Header rows have no menu, and neither does a point outside any cell.
    if (!cell.isValid() || cell.row() < m_sheet->fixedRows()) {
        e->ignore();
        return;
    }
    e->accept();
    if (!key) {
        // A click on a fixed cell (a score) picks the row and keeps the column.
        const int col = cell.column() >= m_sheet->fixedCols()
                            ? cell.column()
                            : std::max(m_sheet->col(), m_sheet->fixedCols());
        // A right-click on fixed column 0 of row 7, with the cursor in column 5, moves the cursor
        // to (7, 5).
        m_sheet->setCurrent(cell.row(), std::min(col, m_sheet->cols() - 1));
    }
    QMenu menu(this);
    m_rowMenu(menu, cell.row());
    // The filler may add nothing for this row, and then no menu shows.
    if (menu.isEmpty())
        return;
    QPoint at = e->globalPos();
    if (key) {
        // From the keyboard the menu opens at the cell's bottom-left corner, taken from the pane
        // that actually draws the cell.
        QTableView *shown = paneFor(cell);
        at = shown->viewport()->mapToGlobal(shown->visualRect(cell).bottomLeft());
    }
    menu.exec(at);
}

QSize SheetView::minimumSizeHint() const
{
    QSize s = QTableView::minimumSizeHint();
    // With extra frozen columns the view asks for room for them, plus four 350-twip columns, both
    // frames and a vertical scroll bar.
    if (m_extraFrozenCols > 0 && m_sheet)
        s.setWidth(std::max(s.width(), frozenWidth() + 4 * twipsToPixelsX(350) + 2 * frameWidth() +
                                           style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                nullptr, this)));
    return s;
}

bool SheetView::isFixed(int row, int col) const
{
    return m_sheet && (row < m_sheet->fixedRows() || col < m_sheet->fixedCols());
}

int SheetView::frozenWidth() const
{
    int w = 0;
    for (int c = 0; c < frozenCols(); ++c)
        w += columnWidth(c);
    return w;
}

int SheetView::frozenHeight() const
{
    int h = 0;
    for (int r = 0; r < frozenRows(); ++r)
        h += rowHeight(r);
    return h;
}

void SheetView::applyLayout()
{
    if (!m_sheet)
        return;
    // Columns whose width in the sheet is 0 take 960 twips.
    const int defaultWidth = twipsToPixelsX(960);
    for (int c = 0; c < m_sheet->cols(); ++c) {
        const int tw = m_sheet->colWidth(c);
        const int px = tw > 0 ? twipsToPixelsX(tw) : defaultWidth;
        // The same width goes to all four views, so frozen cells line up with the cells beside
        // them; sizes that have not changed are not set again.
        for (QTableView *v : {static_cast<QTableView *>(this), static_cast<QTableView *>(m_left),
                              static_cast<QTableView *>(m_top), static_cast<QTableView *>(m_corner)})
            if (v->columnWidth(c) != px)
                v->setColumnWidth(c, px);
    }
    const int defaultHeight = verticalHeader()->defaultSectionSize();
    for (int r = 0; r < m_sheet->rows(); ++r) {
        const int th = m_sheet->rowHeight(r);
        // Row heights are floored at 4 pixels, the headers' minimum section size.
        const int px = th > 0 ? std::max(twipsToPixelsY(th), 4) : defaultHeight;
        for (QTableView *v : {static_cast<QTableView *>(this), static_cast<QTableView *>(m_left),
                              static_cast<QTableView *>(m_top), static_cast<QTableView *>(m_corner)})
            if (v->rowHeight(r) != px)
                v->setRowHeight(r, px);
    }
    applySpans();
    placePanes();
    // minimumSizeHint depends on the frozen width only when there are extra frozen columns.
    if (m_extraFrozenCols > 0)
        updateGeometry();
}

void SheetView::applyColumnWidth(int c)
{
    if (!m_sheet)
        return;
    const int tw = m_sheet->colWidth(c);
    const int px = tw > 0 ? twipsToPixelsX(tw) : twipsToPixelsX(960);
    for (QTableView *v : {static_cast<QTableView *>(this), static_cast<QTableView *>(m_left),
                          static_cast<QTableView *>(m_top), static_cast<QTableView *>(m_corner)})
        if (v->columnWidth(c) != px)
            v->setColumnWidth(c, px);
    // Only a frozen column's width moves the panes' edges.
    if (c < frozenCols()) {
        placePanes();
        if (m_extraFrozenCols > 0)
            updateGeometry();
    }
}

void SheetView::applyRowHeight(int r)
{
    if (!m_sheet)
        return;
    const int th = m_sheet->rowHeight(r);
    const int px = th > 0 ? std::max(twipsToPixelsY(th), 4) : verticalHeader()->defaultSectionSize();
    for (QTableView *v : {static_cast<QTableView *>(this), static_cast<QTableView *>(m_left),
                          static_cast<QTableView *>(m_top), static_cast<QTableView *>(m_corner)})
        if (v->rowHeight(r) != px)
            v->setRowHeight(r, px);
    if (r < frozenRows())
        placePanes();
}

void SheetView::applySpans()
{
    if (!m_sheet)
        return;
    bool anyMerge = false;
    // Merges are looked for in the fixed rows' flags and in every column's flag. With none now and
    // no spans left from before, nothing is done.
    for (int r = 0; r < m_sheet->fixedRows() && !anyMerge; ++r)
        anyMerge = m_sheet->mergeRow(r);
    for (int c = 0; c < m_sheet->cols() && !anyMerge; ++c)
        anyMerge = m_sheet->mergeCol(c);
    if (!anyMerge && !m_hasSpans)
        return;
    QList<QTableView *> views{this, m_left, m_top, m_corner};
    // Old spans are cleared from all four views before any are set again.
    for (QTableView *v : views)
        v->clearSpans();
    m_hasSpans = false;
    if (!anyMerge)
        return;
    QSet<QPair<int, int>> done;
    auto visit = [&](int r, int c) {
        const QRect b = m_sheet->mergedBlock(r, c);
        // Single cells, and blocks already spanned (keyed by their top-left corner), are skipped,
        // so a merge reached from several of its cells is set only once.
        if (b.width() * b.height() <= 1 || done.contains({b.top(), b.left()}))
            return;
        done.insert({b.top(), b.left()});
        for (QTableView *v : views)
            v->setSpan(b.top(), b.left(), b.height(), b.width());
        m_hasSpans = true;
    };
    // Spans are looked for only in the fixed rows, across every column, and in the fixed columns
    // below them.
    for (int r = 0; r < m_sheet->fixedRows(); ++r)
        for (int c = 0; c < m_sheet->cols(); ++c)
            visit(r, c);
    for (int r = m_sheet->fixedRows(); r < m_sheet->rows(); ++r)
        for (int c = 0; c < m_sheet->fixedCols(); ++c)
            visit(r, c);
}

void SheetView::placePanes()
{
    if (!m_left) // geometry updates arrive while the view is still being built
        return;
    const int fw = m_sheet ? frozenWidth() : 0;
    const int fh = m_sheet ? frozenHeight() : 0;
    const QRect vp = viewport()->geometry();
    auto place = [](SheetPane *pane, bool show, const QRect &r) {
        pane->setVisible(show);
        if (show) {
            pane->setGeometry(r);
            pane->raise();
        }
    };
    // The left pane covers the frozen columns at full height, the top pane the frozen rows at full
    // width, and the corner their overlap, each clipped to the viewport. The corner is raised
    // last, so it ends on top.
    place(m_left, fw > 0, QRect(vp.left(), vp.top(), std::min(fw, vp.width()), vp.height()));
    place(m_top, fh > 0, QRect(vp.left(), vp.top(), vp.width(), std::min(fh, vp.height())));
    place(m_corner, fw > 0 && fh > 0,
          QRect(vp.left(), vp.top(), std::min(fw, vp.width()), std::min(fh, vp.height())));
    // The panes take the view's scroll position at once, since a placement may follow a layout
    // change.
    m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void SheetView::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    placePanes();
}

void SheetView::updateGeometries()
{
    QTableView::updateGeometries();
    // The base update can change the viewport's geometry, for instance when scroll bars appear, so
    // the panes are placed again after it.
    placePanes();
}

QTableView *SheetView::paneFor(const QModelIndex &index) const
{
    // Frozen rows and columns pick the pane that covers the cell; every other cell is drawn by the
    // view itself.
    const bool r = index.row() < frozenRows();
    const bool c = index.column() < frozenCols();
    if (r && c)
        return m_corner;
    if (r)
        return m_top;
    if (c)
        return m_left;
    return const_cast<SheetView *>(this);
}

void SheetView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || !m_sheet)
        return;
    Q_UNUSED(hint);
    // Only the free directions scroll, and a cell counts as visible once it is clear of the
    // frozen panes.
    const QRect vp = viewport()->rect();
    if (index.column() >= frozenCols()) {
        const int fw = frozenWidth();
        const int x = columnViewportPosition(index.column());
        const int w = columnWidth(index.column());
        QScrollBar *sb = horizontalScrollBar();
        // A cell left of the frozen edge scrolls back by its overlap. One past the right edge
        // scrolls forward by its overrun, but never so far that its left edge passes the frozen
        // edge: with a frozen width of 100, a viewport of 500 and a cell at x 450 and 80 wide, the
        // scroll is min(30, 350) = 30.
        if (x < fw)
            sb->setValue(sb->value() - (fw - x));
        else if (x + w > vp.width())
            sb->setValue(sb->value() + std::min(x + w - vp.width(), x - fw));
    }
    if (index.row() >= frozenRows()) {
        const int fh = frozenHeight();
        const int y = rowViewportPosition(index.row());
        const int h = rowHeight(index.row());
        QScrollBar *sb = verticalScrollBar();
        // Rows follow the same rule, using the frozen height.
        if (y < fh)
            sb->setValue(sb->value() - (fh - y));
        else if (y + h > vp.height())
            sb->setValue(sb->value() + std::min(y + h - vp.height(), y - fh));
    }
}

QModelIndex SheetView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cur = currentIndex();
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!m_sheet || !next.isValid())
        return next;
    // The user never walks into the fixed header cells.
    const int r = std::max(next.row(), m_sheet->fixedRows());
    const int c = std::max(next.column(), m_sheet->fixedCols());
    // A move that the header clamp pushes past the last row or column keeps the cursor where it
    // was.
    if (r >= m_sheet->rows() || c >= m_sheet->cols())
        return cur;
    return m_sheet->index(r, c);
}

bool SheetView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    QTableView *pane = paneFor(index);
    // A frozen cell is edited in the pane that shows it, because the view's own copy of that cell
    // lies under the pane.
    if (pane != this)
        return static_cast<SheetPane *>(pane)->editHere(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

void SheetView::viewCurrentChanged(const QModelIndex &current)
{
    if (m_syncing || !m_sheet)
        return;
    // Only moves made while m_userInput is raised reach the sheet; any other move is put back to
    // the sheet's cursor by syncFromSheet.
    if (m_userInput > 0 && current.isValid())
        m_sheet->setCurrent(current.row(), current.column());
    syncFromSheet();
}

void SheetView::syncFromSheet()
{
    if (!m_sheet || !selectionModel())
        return;
    // When the sheet's cursor gives no valid index, the view's current cell is cleared.
    const QModelIndex want = m_sheet->index(m_sheet->row(), m_sheet->col());
    if (selectionModel()->currentIndex() == want)
        return;
    // m_syncing keeps viewCurrentChanged from sending this move back to the sheet.
    m_syncing = true;
    if (want.isValid())
        selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    m_syncing = false;
    // All four viewports repaint, since the old and new current-cell frames may lie in any of
    // them.
    viewport()->update();
    for (SheetPane *pane : {m_left, m_top, m_corner})
        pane->viewport()->update();
}

void SheetView::paneMousePress(QTableView *pane, QMouseEvent *e)
{
    if (!m_sheet)
        return;
    const QModelIndex i = pane->indexAt(e->position().toPoint());
    // The sheet hears of every press, header cells included, and gets -1, -1 for a press outside
    // any cell.
    m_sheet->setMouseCell(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
    if (pane != this)
        setFocus(Qt::MouseFocusReason);
    // A click on a header cell does not move the current cell; it only raises the click.
    if (i.isValid() && !isFixed(i.row(), i.column()) && e->button() == Qt::LeftButton) {
        ++m_userInput;
        if (pane == this)
            QTableView::mousePressEvent(e);
        else
            static_cast<SheetPane *>(pane)->baseMousePress(e);
        --m_userInput;
    }
    // Every left press raises the sheet's click, including presses on header cells and outside any
    // cell.
    if (e->button() == Qt::LeftButton)
        m_sheet->userClick();
}

void SheetView::paneDoubleClick(QTableView *pane, QMouseEvent *e)
{
    if (!m_sheet)
        return;
    const QModelIndex i = pane->indexAt(e->position().toPoint());
    m_sheet->setMouseCell(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
    if (i.isValid() && !isFixed(i.row(), i.column())) {
        ++m_userInput;
        if (pane == this)
            QTableView::mouseDoubleClickEvent(e);
        else
            static_cast<SheetPane *>(pane)->baseDoubleClick(e);
        --m_userInput;
    }
    // The double click is raised for any button.
    m_sheet->userDoubleClick();
}

void SheetView::mousePressEvent(QMouseEvent *e)
{
    paneMousePress(this, e);
}

void SheetView::mouseDoubleClickEvent(QMouseEvent *e)
{
    paneDoubleClick(this, e);
}

bool SheetView::paneKeyPress(QKeyEvent *e)
{
    if (!m_sheet)
        return false;
    // Enter goes to the sheet as key 13 and never reaches the view's own handling.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ++m_userInput;
        m_sheet->userKeyPress(13);
        --m_userInput;
        return true;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).isPrint()) {
        // A printable character goes to the sheet first. When userKeyPress returns 0 the key
        // counts as used; otherwise the view handles it, for example by starting an edit.
        const int key = m_sheet->userKeyPress(t.at(0).unicode());
        if (key == 0)
            return true;
    }
    return false;
}

void SheetView::keyPressEvent(QKeyEvent *e)
{
    if (paneKeyPress(e))
        return;
    // Arrow and Tab moves made by the base handling count as user input, so they reach the sheet.
    ++m_userInput;
    QTableView::keyPressEvent(e);
    --m_userInput;
}

void SheetView::enterAfterEdit()
{
    // Focus comes back to the view before the sheet handles Enter, since the editor has just
    // closed.
    setFocus();
    if (!m_sheet)
        return;
    ++m_userInput;
    m_sheet->userKeyPress(13);
    --m_userInput;
}
