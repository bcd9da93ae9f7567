#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace norva {
class Query;
}

// Field-type codes of a label parameter, as the layouts' parameter lists have always numbered them.
enum TTipoDados { ftString = 1, ftInteger = 3, ftFloat = 6, ftDateTime = 11 };

// One named parameter offered to a layout's data query.
struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;
    TTipoDados tipoDados = ftString;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The parameters of one template print; owns its entries.
class TParametrosEtiquetaList {
public:
    int Add(std::unique_ptr<TParametrosEtiqueta> entrada);
    int Add(const QString& nome, const QVariant& valor, TTipoDados tipoDados);
    PParametrosEtiqueta Get(int indice) const { return m_entradas.at(indice).get(); }
    PParametrosEtiqueta Items(int indice) const { return Get(indice); }
    // The first entry whose name equals `nome` ignoring case; nullptr when none does.
    PParametrosEtiqueta GetParam(const QString& nome) const;
    PParametrosEtiqueta Params(const QString& nome) const { return GetParam(nome); }
    int Count() const { return int(m_entradas.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_entradas;
};

// Binds one parameter on `query` with its type; no value (null, an empty text, a date never set)
// binds null. Throws ErroImpressao
// "Atenção Problemas no parâmetro ..." when the value does not convert to the type.
void AtribuiParametro(norva::Query& query, const TParametrosEtiqueta& parametro);

// `nome` as the statement `sql` writes it (":Lote" gives "Lote" for "LOTE"), for the operator's
// messages; `nome` itself when the statement does not write it.
QString NomeNoLayout(const QString& sql, const QString& nome);
