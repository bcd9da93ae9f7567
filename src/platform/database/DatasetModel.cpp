/*
 * Presents a Dataset as a Qt table: cell reads go straight to the dataset, and its signals become
 * the model's reset, change, insert and remove notices. The one mapping kept here is from column
 * to field number, rebuilt inside a model reset whenever the columns or the dataset's fields may
 * have changed. An edit goes the other way, through the dataset's own edit and post.
 */
#include "DatasetModel.h"

#include "platform/core/EventGuard.h"

namespace norva {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset) {
    connect(dataset, &Dataset::reset, this, &DatasetModel::datasetReset);
    connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        // With no columns the last index would be column -1, which is invalid, so nothing is
        // announced.
        if (!m_columns.isEmpty())
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // The dataset has already changed when it tells; nothing is read between begin and end.
    connect(dataset, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(dataset, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
    // Resolves the fields of a dataset that is already open; later resets arrive by signal.
    datasetReset();
}

void DatasetModel::setColumns(const QList<DatasetColumn>& columns) {
    beginResetModel();
    m_columns = columns;
    // From here on a dataset reset keeps these columns, even an empty list, instead of taking the
    // dataset's fields.
    m_allFields = false;
    resolveFields();
    endResetModel();
}

// Keeps m_fields parallel to m_columns. Columns on fields 2 and 0 give {2, 0}; one whose field is
// missing gets -1 and stays in the grid with blank cells. Callers wrap this in a model reset,
// since the column count may change.
void DatasetModel::resolveFields() {
    if (m_allFields && m_dataset) {
        m_columns.clear();
        for (const QString& name : m_dataset->fieldNames())
            m_columns.append({name, name});
    }
    m_fields.clear();
    for (const DatasetColumn& c : m_columns)
        m_fields.append(m_dataset ? m_dataset->fieldIndex(c.field) : -1);
}

void DatasetModel::datasetReset() {
    beginResetModel();
    resolveFields();
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children. A destroyed dataset clears
    // the QPointer and leaves zero rows.
    return parent.isValid() || !m_dataset ? 0 : m_dataset->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_dataset)
        return {};
    const int field = fieldOf(index.column());
    if (field < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataset->displayText(index.row(), field);
    case Qt::EditRole:
        return m_dataset->valueAt(index.row(), field);
    case Qt::TextAlignmentRole: {
        const bool number = m_dataset->fieldType(field).id() == QMetaType::Double;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        if (!m_colouring)
            return {};
        RowColours colours;
        // Runs anew for each cell and for each of the two colour roles, so the callback should be
        // cheap.
        m_colouring(*m_dataset, index.row(), colours);
        const QColor& colour = role == Qt::ForegroundRole ? colours.text : colours.background;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns.at(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

// Moves the dataset itself to the edited row before changing it. Emits no dataChanged of its own:
// views learn of the new value through the dataset's signals.
bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_dataset || fieldOf(index.column()) < 0)
        return false;
    bool done = false;
    norva::guarded([&] {
        Dataset& ds = *m_dataset;
        ds.moveTo(index.row());
        ds.edit();
        ds.setValue(fieldOf(index.column()), value);
        ds.post();
        // Reached once post has returned, so a step that throws leaves the result false.
        done = true;
    });
    return done;
}

} // namespace norva
