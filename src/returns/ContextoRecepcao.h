#pragma once

#include "devices/ParametrizacaoPeriferico.h"
#include "platform/database/Query.h"

#include <QString>

// What the reception of one report item reads when it starts: the returns lot as the list shows it,
// the report item as the header shows it, the company, the workstation's device parameters and the
// sales, label-number and tare parameters that the registration needs. Every query stays open on its
// row, as the screen reads them.
class ContextoRecepcao {
public:
    // Reads everything for report item `idItemBoletim` of returns lot `idLoteDevolucao` of company
    // `codigoEmpresa` on workstation `nomeTerminal`.
    void Carrega(double codigoEmpresa, double idLoteDevolucao, double idItemBoletim,
                 const QString& nomeTerminal);

    double codigoEmpresa = 0;
    qlonglong codigoEmpresaBoletim = 0; // the company of the occurrence report
    QString nomeTerminal;
    norva::Query lote;             // the list's row of the returns lot (DevolucaoSql::ListaEntradas)
    norva::Query itemBoletim;      // the header's row of the report item (DevolucaoSql::ItensBoletimDetalhe)
    int versaoControleEstoque = 0; // VERSAO_CONTROLE_ESTOQUE of the installation
    TParametrizacaoPeriferico parametroPeriferico;
    norva::Query Q_ParametrosVenda;
    norva::Query Q_ParametroNumeroEtiqueta;
    QString v_tara_recepcao;         // "P": the product's tare
    int vArredondaPesoGancheira = 0; // 1: hook-rack piece weights rounded

    bool loteEncerrado() const { return !lote.isNull(QStringLiteral("DATA_ENCERRAMENTO")); }
    // A sales parameter of Q_ParametrosVenda equal to 1.
    bool parametroVendaAtivo(const QString& coluna) const { return Q_ParametrosVenda.asInteger(coluna) == 1; }

private:
    // Puts `q` on the row whose `chave` is `valor`; a missing row is an error of the caller.
    static void posiciona(norva::Query& q, const QString& chave, double valor);
};
