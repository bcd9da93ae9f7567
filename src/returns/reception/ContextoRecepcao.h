#pragma once

#include "CamposRecepcao.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "platform/database/Query.h"

#include <QList>
#include <QString>

// What the reception of one report item reads when it starts: the returns lot as the list shows it,
// the report item as the header shows it, the company, the workstation's device parameters and what
// it decides, the sales, label-number and tare parameters, the destinations, the default warehouse,
// the pallet layouts and their graphics packages, and the operator's bar-code permission. Every query
// stays open on its row, as the screen reads them.
class ContextoRecepcao {
public:
    // Reads everything for report item `idItemBoletim` of returns lot `idLoteDevolucao` of company
    // `codigoEmpresa` on workstation `nomeTerminal`.
    void Carrega(double codigoEmpresa, double idLoteDevolucao, double idItemBoletim,
                 const QString& nomeTerminal);

    double codigoEmpresa = 0;
    qlonglong codigoEmpresaBoletim = 0; // the company of the occurrence report
    QString nomeTerminal;
    norva::Query lote;        // the list's row of the returns lot (DevolucaoSql::ListaEntradas)
    norva::Query itemBoletim; // the header's row of the report item (DevolucaoSql::ItensBoletimDetalhe)
    // The product received: the report item's, or the bone-in meat product typed over it
    // (recebeProduto). The reading, the weighing and the registration read these, never the report
    // item's row, which keeps the product as loaded.
    QVariant sequencialProduto;
    QString codigoProduto;
    QString descricaoProduto;
    bool produtoPorRfid = false; // FORMA_MOVIMENTACAO "R"
    // "code - description", as the refusals name the product.
    QString produtoNaMensagem() const { return codigoProduto + QStringLiteral(" - ") + descricaoProduto; }
    void recebeProduto(const ProdutoCarneComOsso& produto);
    int versaoControleEstoque = 0; // VERSAO_CONTROLE_ESTOQUE of the installation
    TParametrizacaoPeriferico parametroPeriferico;
    norva::Query Q_ParametrosVenda;
    norva::Query Q_ParametroNumeroEtiqueta;
    QString v_tara_recepcao;                // "P": the product's tare
    int vArredondaPesoGancheira = 0;        // 1: hook-rack piece weights rounded
    norva::Query qryParametroBalancaLeitor; // the workstation's device row; empty when it has none
    int permite_enderecar_camara = 0;       // 1: the destinations with a chamber are offered
    norva::Query Q_Destino;                 // the destinations offered, "Descrição" and "Código"
    QVariant v_produtoCarneComOsso;         // the report item's product description when bone-in meat
    QString almoxarifadoPadrao;             // code and name of the company's returns warehouse, when
    QString nomeAlmoxarifadoPadrao;         // it is active
    norva::Query Q_Layout;
    norva::Query Q_GRF; // graphics packages of the receiving and homogeneous-pallet layouts
    bool permissaoCodigoBarrasManual = false;

    // The scale frame readers act only on a workstation with a device row.
    bool EstacaoParametrizada() const { return !qryParametroBalancaLeitor.isEmpty(); }
    // The warehouse row moves up on the screen when neither slaughter nor validity dates are used.
    bool almoxarifadoSobe() const {
        return !parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_ABATE_RECEPCAO")) &&
               !parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO"));
    }
    // The box label and homogeneous pallet label layouts the plant set, whose graphics packages the
    // screen's labels use.
    QList<double> layoutsEtiquetas() const;
    // Whether the session's database user may type bar codes by hand.
    static bool PermiteCodigoBarrasManual();

    bool loteEncerrado() const { return !lote.isNull(QStringLiteral("DATA_ENCERRAMENTO")); }
    // A sales parameter of Q_ParametrosVenda equal to 1.
    bool parametroVendaAtivo(const QString& coluna) const { return Q_ParametrosVenda.asInteger(coluna) == 1; }

private:
    // Puts `q` on the row whose `chave` is `valor`; a missing row is an error of the caller.
    static void posiciona(norva::Query& q, const QString& chave, double valor);
};
