/*
 * Adapts rows that live elsewhere to a Qt table model through callbacks for the row count, the
 * texts and the check mark. It stores only the column definitions, so views read the current data
 * at each request, but they must be told of changes through atualiza() or atualizaLinha(). What
 * the callbacks refer to must live as long as the model.
 */
#include "TabelaSelecao.h"

TabelaSelecao::TabelaSelecao(std::function<int()> linhas, std::optional<Selecao> selecao, QObject* parent)
    : QAbstractTableModel(parent), m_linhas(std::move(linhas)), m_selecao(std::move(selecao)) {}

void TabelaSelecao::defineColunas(const QList<Coluna>& colunas) {
    beginResetModel();
    m_colunas = colunas;
    endResetModel();
}

// The empty reset makes the views ask for the row count and contents again; they also drop their
// selection.
void TabelaSelecao::atualiza() {
    beginResetModel();
    endResetModel();
}

void TabelaSelecao::atualizaLinha(int linha) {
    Q_EMIT dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

int TabelaSelecao::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_linhas();
}

// The table is flat, so a valid parent has no children. Four text columns with a check box make
// five.
int TabelaSelecao::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_colunas.size()) + (m_selecao ? 1 : 0);
}

QVariant TabelaSelecao::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (ehSelecao(index.column()))
        return role == Qt::CheckStateRole
                   ? QVariant(m_selecao->marcada(index.row()) ? Qt::Checked : Qt::Unchecked)
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    // With a check box column, grid column 1 is text column 0.
    return m_colunas.at(colunaTexto(index.column())).texto(index.row());
}

QVariant TabelaSelecao::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range test protects the at() below. The check box column gets an empty title, since the
    // base class would show its number.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return ehSelecao(section) ? QString() : m_colunas.at(colunaTexto(section)).titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabelaSelecao::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && ehSelecao(index.column()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TabelaSelecao::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !ehSelecao(index.column()) || role != Qt::CheckStateRole)
        return false;
    // Writes straight to the owner of the rows; the signal after it makes the views repaint the
    // box.
    m_selecao->marca(index.row(), value.toInt() == Qt::Checked);
    Q_EMIT dataChanged(index, index);
    return true;
}
