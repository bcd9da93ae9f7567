#pragma once

#include "Dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <functional>

namespace norva {

// One grid column: the field it shows, its caption and width (-1 keeps the grid's default).
struct DatasetColumn {
    QString field;
    QString caption;
    int width = -1;
    bool visible = true;
    bool editable = false;
};

// Colours a screen gives a row on top of the grid style; invalid colours keep the style's.
struct RowColours {
    QColor text;
    QColor background;
};

// A dataset's rows as a table for grids. Cells are read from the dataset when a view asks for them,
// so a repaint costs the visible cells only. Typing into an editable cell edits and posts the row.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return m_dataset; }
    // Without columns every field of the statement is shown, captioned by its name.
    void setColumns(const QList<DatasetColumn>& columns);
    const QList<DatasetColumn>& columns() const { return m_columns; }
    const DatasetColumn& column(int column) const { return m_columns.at(column); }
    // Dataset field shown by a grid column; -1 when the dataset does not have it.
    int fieldOf(int column) const { return m_fields.value(column, -1); }

    using RowColouring = std::function<void(const Dataset& dataset, int row, RowColours& colours)>;
    void setRowColouring(RowColouring colouring) { m_colouring = std::move(colouring); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void resolveFields();
    void datasetReset();

    QPointer<Dataset> m_dataset;
    QList<DatasetColumn> m_columns;
    bool m_allFields = true;
    QList<int> m_fields;
    RowColouring m_colouring;
};

} // namespace norva
