/*
 * Serves a stored result to a read-only grid: row and column counts, cells and titles are all read
 * from m_result at the moment the view asks. Each displayed cell goes through displayText, which
 * picks the format from the value's type. A new result is put in place between the two model reset
 * calls, so an attached view drops its old indexes and selection with the old rows.
 */
#include "ResultTableModel.h"

#include "platform/database/SqlText.h"
#include "platform/database/DisplayFormat.h"

#include <QDate>
#include <QDateTime>

void ResultTableModel::setResult(const norva::Result& result) {
    beginResetModel();
    m_result = result;
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent, which is a cell, has no children.
    return parent.isValid() ? 0 : m_result.rowCount();
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_result.columnCount();
}

QString ResultTableModel::displayText(const QVariant& value) {
    if (value.isNull())
        return {};
    QLocale locale = norva::plantLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    switch (value.typeId()) {
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as 0.3 with the
        // locale's decimal separator.
        return locale.toString(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A moment at exactly midnight reads as a bare date.
        return moment.time() == QTime(0, 0) ? moment.date().toString(QStringLiteral("dd/MM/yyyy"))
                                            : moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default:
        return value.toString();
    }
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const QVariant value = m_result.value(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return displayText(value);
    // Alignment follows the column's type, not the cell's value.
    if (role == Qt::TextAlignmentRole && m_result.columnMetaType(index.column()).id() == QMetaType::Double)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(m_result.columnName(section),
                                norva::columnTitle(m_result.serverColumnName(section)));
    return QAbstractTableModel::headerData(section, orientation, role);
}
