#pragma once

#include "platform/database/DatasetModel.h"

#include <QHash>
#include <QTableView>
#include <QWidget>
#include <optional>

namespace norva {

class GridFooter;

// A grid of a dataset's rows in the "Windows Standard" style, its current row kept in step with the
// dataset's cursor, with an optional footer of sums and counts under the columns.
class DBGrid : public QWidget {
    Q_OBJECT
public:
    enum class FooterKind { Sum, Count };

    explicit DBGrid(QWidget* parent = nullptr);

    void setModel(DatasetModel* model);
    DatasetModel* model() const { return m_model; }
    Dataset* dataset() const { return m_model ? m_model->dataset() : nullptr; }
    QTableView* view() const { return m_view; }

    // A footer cell under the column of `field`; `format` is a display format (",0.000").
    void setFooter(const QString& field, FooterKind kind, const QString& format = {});
    QString footerText(int column) const;

    // The direction the rows were last sorted by a title click on `column` (none before any).
    std::optional<Qt::SortOrder> sortOrder(int column) const;
    void setSortOrder(int column, Qt::SortOrder order);

Q_SIGNALS:
    void titleClicked(int column);
    void doubleClicked();

private:
    struct Footer {
        FooterKind kind;
        QString format;
    };
    void applyColumns();
    void followCursor();
    void recomputeFooters();
    // Adds rows `first` to `last` to the sums, and shows the footers.
    void addToFooters(int first, int last);

    QTableView* m_view;
    GridFooter* m_footer;
    DatasetModel* m_model = nullptr;
    QHash<QString, Footer> m_footers; // by upper-case field name
    QHash<int, QString> m_footerTexts;
    QHash<int, double> m_footerSums; // by column
    QHash<int, Qt::SortOrder> m_sortOrders;
    bool m_syncing = false;
};

} // namespace norva
