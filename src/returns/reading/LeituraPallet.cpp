// A pallet label read on the reception screen, the plant's "P" label or a GS1 SSCC:
// LeituraEtiqueta::LerEtiquetaPallet.
#include "LeituraEtiqueta.h"
#include "LeituraSql.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "returns/reception/ContextoRecepcao.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <QScopeGuard>

void LeituraEtiqueta::LerEtiquetaPallet() {
    if (DadosEntrada.isEmpty())
        return;
    const auto recusa = [this](const QString& texto) {
        norva::Dialogs::instance().warning(texto);
        throw norva::Abort();
    };
    // The pallet number is the 14 characters after the "P", or the pallet the shipping printed the
    // GS1 label's SSCC on.
    bool numero = false;
    double idPallet = 0;
    if (m_gs1) {
        norva::Query sscc;
        sscc.setSql(LeituraSql::PalletPorSscc());
        sscc.setParam(QStringLiteral("SSCC"), m_gs1->sscc);
        sscc.open();
        numero = !sscc.isEmpty();
        idPallet = sscc.asFloat(QStringLiteral("ID_PALLET"));
    } else {
        idPallet = DadosEntrada.trimmed().mid(1, 14).toDouble(&numero);
    }
    norva::Query pallet;
    pallet.setSql(LeituraSql::Pallet());
    pallet.setParam(QStringLiteral("ID_PALLET"), idPallet);
    if (numero)
        pallet.open();
    if (!numero || pallet.isEmpty())
        recusa(QCoreApplication::translate("LeituraEtiqueta", "Atenção! Pallet Inválido!"));

    norva::Query qryEtiquetasPallet;
    qryEtiquetasPallet.setSql(LeituraSql::EtiquetasPallet());
    qryEtiquetasPallet.setParam(QStringLiteral("ID_PALLET"), idPallet);
    qryEtiquetasPallet.setParam(QStringLiteral("CODIGO_EMPRESA"), m_contexto.codigoEmpresa);
    qryEtiquetasPallet.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                                m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    qryEtiquetasPallet.open();
    if (qryEtiquetasPallet.isEmpty())
        recusa(QCoreApplication::translate("LeituraEtiqueta", "Atenção! Pallet Vazio!"));
    // A pallet whose reading was cut short (a lost connection, a refused box) is read again for the
    // boxes it still lacks; one whose every box is in was read.
    int jaLidas = 0;
    for (; !qryEtiquetasPallet.eof(); qryEtiquetasPallet.next())
        jaLidas += int(qryEtiquetasPallet.asInteger(QStringLiteral("JA_LIDA")));
    qryEtiquetasPallet.first();
    const int total = qryEtiquetasPallet.rowCount();
    if (jaLidas == total)
        recusa(QCoreApplication::translate("LeituraEtiqueta", "Atenção! O Pallet informado já foi lido!"));

    paraLeituraPallet = false;
    LimpaClausulaIn(1);
    const auto fimDoPallet = qScopeGuard([this] {
        m_palletExpedicao.clear();
        m_conferidasComPallet = false;
    });
    // Every box still to read checked in one statement; registering a box changes none of the
    // others' checks (a box read twice is refused by the database all the same).
    QStringList caixas;
    for (; !qryEtiquetasPallet.eof(); qryEtiquetasPallet.next())
        if (qryEtiquetasPallet.asInteger(QStringLiteral("JA_LIDA")) == 0)
            caixas.append(qryEtiquetasPallet.asString(QStringLiteral("CODIGO_BARRA")).trimmed());
    confereJuntas(caixas, campos ? campos() : CamposLeitura());
    m_conferidasComPallet = true;
    for (qryEtiquetasPallet.first(); !qryEtiquetasPallet.eof() && !paraLeituraPallet;
         qryEtiquetasPallet.next()) {
        if (qryEtiquetasPallet.asInteger(QStringLiteral("JA_LIDA")) == 1)
            continue;
        DadosEntrada = qryEtiquetasPallet.asString(QStringLiteral("CODIGO_BARRA"));
        m_palletExpedicao = qryEtiquetasPallet.value(QStringLiteral("ID_PALLET_EXPEDICAO"));
        try {
            LerDispositivoEntrada();
        } catch (const norva::Abort&) {
            // Shown already; only a pallet stop ends the pallet.
        }
    }
    if (jaLidas > 0)
        norva::Dialogs::instance().information(
            QCoreApplication::translate("LeituraEtiqueta",
                                        "Pallet lido de novo: %1 de suas %2 caixas já estavam recebidas e "
                                        "não foram registradas outra vez.")
                .arg(jaLidas)
                .arg(total));
}
