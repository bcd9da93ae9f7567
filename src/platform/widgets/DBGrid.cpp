/*
 * Wraps a QTableView and a footer strip around a DatasetModel, keeping the selected row and the
 * dataset's cursor the same. Model signals lead to recomputeFooters() or addToFooters(), which
 * fill m_footerTexts for GridFooter to paint. A row selected in the view moves the dataset, a move
 * of the dataset selects the row, and m_syncing stops one from setting off the other. setFooter()
 * may be called before or after setModel(), as both recompute the footers.
 */
#include "DBGrid.h"

#include "CachedScrollBar.h"
#include "GridHeaders.h"
#include "GridStyle.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace norva {

// The strip under the grid: each footer text painted under its column, following scrolls and resizes.
class GridFooter : public QWidget {
public:
    GridFooter(QTableView* view, const DBGrid* grid)
        : QWidget(view->parentWidget()), m_view(view), m_grid(grid) {
        WindowsStandard::applyToFooter(this);
        setFixedHeight(fontMetrics().height() + 6);
        QHeaderView* header = view->horizontalHeader();
        // The strip works out its cells at paint time and keeps no positions, so whatever shifts a
        // column has to ask for a repaint.
        connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
        connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
        connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), WindowsStandard::footer);
        const QHeaderView* header = m_view->horizontalHeader();
        // Section positions count from the viewport, which starts right of the row numbers: with
        // the viewport at 40 and a section at 100, the cell starts at 140.
        const int offset = m_view->viewport()->x();
        for (int c = 0; c < header->count(); ++c) {
            const QString text = m_grid->footerText(c);
            if (text.isEmpty() || header->isSectionHidden(c))
                continue;
            QRect cell(offset + header->sectionViewportPosition(c), 0, header->sectionSize(c), height());
            painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight, text);
        }
    }

private:
    QTableView* m_view;
    const DBGrid* m_grid;
};

DBGrid::DBGrid(QWidget* parent) : QWidget(parent) {
    m_view = new QTableView(this);
    m_view->setHorizontalHeader(new ColumnTitlesHeader(m_view));
    m_view->setVerticalHeader(new RowNumbersHeader(m_view));
    m_view->setHorizontalScrollBar(new CachedScrollBar(Qt::Horizontal));
    m_view->setVerticalScrollBar(new CachedScrollBar(Qt::Vertical));
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->setDefaultSectionSize(18);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    WindowsStandard::apply(m_view);
    m_footer = new GridFooter(m_view, this);
    m_footer->hide();
    setFocusProxy(m_view);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &DBGrid::doubleClicked);
}

void DBGrid::setModel(DatasetModel* model) {
    m_model = model;
    // The view makes a new selection model here, so the connection to it below has to come after.
    m_view->setModel(model);
    applyColumns();
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        recomputeFooters();
        followCursor();
    });
    // The old value of a changed or removed row is no longer known, so the sums cannot be adjusted
    // and are built anew.
    connect(model, &QAbstractItemModel::dataChanged, this, &DBGrid::recomputeFooters);
    // Rows added are added to the sums: a grid that grows by a row at a time never sums it all again.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { addToFooters(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &DBGrid::recomputeFooters);
    connect(model->dataset(), &Dataset::currentChanged, this, &DBGrid::followCursor);
    // A row the user selects becomes the dataset's current row.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The flag is set while followCursor() selects a row, so that selection is not
                // sent back to the dataset.
                if (m_syncing || !current.isValid() || !dataset())
                    return;
                m_syncing = true;
                norva::guarded([&] { dataset()->moveTo(current.row()); });
                m_syncing = false;
                // If the dataset stayed where it was or landed elsewhere, this brings the
                // selection back to its current row.
                followCursor();
            });
    recomputeFooters();
}

void DBGrid::applyColumns() {
    if (!m_model)
        return;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const DatasetColumn& column = m_model->column(c);
        m_view->setColumnHidden(c, !column.visible);
        if (column.width >= 0)
            m_view->setColumnWidth(c, column.width);
    }
}

void DBGrid::followCursor() {
    Dataset* ds = dataset();
    if (m_syncing || !ds)
        return;
    const int row = ds->recNo();
    const QModelIndex current = m_view->currentIndex();
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    m_syncing = true;
    // The column is kept, so a move of the cursor does not throw the user back to the first
    // column.
    const int column = current.isValid() ? current.column() : 0;
    m_view->setCurrentIndex(m_model->index(row, column));
    m_syncing = false;
}

void DBGrid::setFooter(const QString& field, FooterKind kind, const QString& format) {
    // Keyed in upper case, as addToFooters() looks fields up, so the case of the name does not
    // matter; a second call for a field replaces its footer.
    m_footers.insert(field.toUpper(), {kind, format});
    m_footer->show();
    recomputeFooters();
}

QString DBGrid::footerText(int column) const {
    return m_footerTexts.value(column);
}

void DBGrid::recomputeFooters() {
    m_footerSums.clear();
    // Without a dataset or records the last row is -1, and the summing loop runs zero times.
    addToFooters(0, dataset() ? dataset()->recordCount() - 1 : -1);
}

void DBGrid::addToFooters(int first, int last) {
    // The texts are rebuilt on each call, while m_footerSums carries over: a sum of 10.5 and a new
    // row of 2 make 12.5. Callers must therefore pass rows not yet summed, or clear the sums
    // first.
    m_footerTexts.clear();
    Dataset* ds = dataset();
    if (!ds || m_footers.isEmpty())
        return;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const auto it = m_footers.constFind(m_model->column(c).field.toUpper());
        const int field = m_model->fieldOf(c);
        if (it == m_footers.constEnd() || field < 0)
            continue;
        // A count comes from the whole dataset and ignores the row range.
        if (it->kind == FooterKind::Count) {
            m_footerTexts.insert(c, QString::number(ds->recordCount()));
            continue;
        }
        double& sum = m_footerSums[c];
        for (int row = first; row <= last; ++row)
            sum += ds->valueAt(row, field).toDouble();
        m_footerTexts.insert(c, displayTextOf(sum, it->format));
    }
    m_footer->update();
}

std::optional<Qt::SortOrder> DBGrid::sortOrder(int column) const {
    const auto it = m_sortOrders.constFind(column);
    return it == m_sortOrders.constEnd() ? std::nullopt : std::optional<Qt::SortOrder>(*it);
}

void DBGrid::setSortOrder(int column, Qt::SortOrder order) {
    // One column at a time carries a sort direction, so the earlier one is forgotten.
    m_sortOrders.clear();
    m_sortOrders.insert(column, order);
}

} // namespace norva
