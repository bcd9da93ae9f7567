#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <functional>
#include <optional>

// Rows kept by a screen's rule object, shown in a grid: an optional first column with a check box
// that changes the row's choice at once, then read-only text columns.
class TabelaSelecao : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Coluna {
        QString titulo;
        std::function<QString(int linha)> texto;
    };
    struct Selecao {
        std::function<bool(int linha)> marcada;
        std::function<void(int linha, bool marcada)> marca;
    };

    // `linhas` counts the rows; without `selecao` there is no check box column.
    TabelaSelecao(std::function<int()> linhas, std::optional<Selecao> selecao, QObject* parent = nullptr);

    void defineColunas(const QList<Coluna>& colunas);
    // The rows changed behind the grid's back.
    void atualiza();
    void atualizaLinha(int linha);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool ehSelecao(int coluna) const { return m_selecao && coluna == 0; }
    int colunaTexto(int coluna) const { return m_selecao ? coluna - 1 : coluna; }

    std::function<int()> m_linhas;
    std::optional<Selecao> m_selecao;
    QList<Coluna> m_colunas;
};
