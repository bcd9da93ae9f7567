#pragma once

#include "platform/database/Result.h"

#include <QAbstractTableModel>
#include <QHash>

// The rows of one statement for a read-only grid, kept until the next result replaces them, so a
// statement that fails leaves the rows of the last one on screen. Titles are the column names as the
// server reports them; values are shown as the workstation writes numbers and dates.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResult(const norva::Result& result);
    void clear() { setResult(norva::Result()); }
    const norva::Result& result() const { return m_result; }
    // A title of the screen's own for a column (by name, without case) instead of the column's name.
    void setCaption(const QString& column, const QString& caption) {
        m_captions.insert(column.toUpper(), caption);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // How a value reads in a grid cell.
    static QString displayText(const QVariant& value);

private:
    norva::Result m_result;
    QHash<QString, QString> m_captions;
};
