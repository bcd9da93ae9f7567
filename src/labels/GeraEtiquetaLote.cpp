// Box numbering and the lot and traceability steps of the label generator.
#include "FormatoNumero.h"
#include "GeraEtiquetaTesteira.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

QString TGeraEtiquetaTesteira::GeraNumeroCaixaEtiqueta() {
    try {
        norva::Query fabrica(dataBaseNameThread);
        fabrica.setSql(QStringLiteral("SELECT codigo_fabrica FROM norva_pcp.linha_producao WHERE "
                                      "id_linha_producao = :id_linha_producao"));
        fabrica.setParam(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao);
        fabrica.open();
        etiqueta.codigoFabricaCodBar = fabrica.isNull(QStringLiteral("codigo_fabrica"))
                                           ? QString()
                                           : fabrica.asString(QStringLiteral("codigo_fabrica"));
    } catch (const std::exception&) {
        // The factory code keeps the value the request brought.
    }
    try {
        const QVariant empresa =
            RetornaCampo(QStringLiteral("NORVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                         QStringLiteral("ID_LINHA_PRODUCAO"), etiqueta.idLinhaProducao);
        norva::Query parametros(dataBaseNameThread);
        parametros.addLine(QStringLiteral("SELECT p.*, e.sif, p.imprime_empresa"));
        parametros.addLine(QStringLiteral("  FROM norva_pcp.parametro_numero_etiqueta p"));
        parametros.addLine(
            QStringLiteral("  JOIN norva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"));
        parametros.addLine(QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"));
        parametros.setParam(QStringLiteral("codigo_empresa"), empresa);
        parametros.open();
        const double sequencia = RetornaSequencia(QStringLiteral("NORVA_PCP.SQ_NUMERO_CAIXA"));
        const QString formato = parametros.asString(QStringLiteral("formato_numero_caixa"));
        QString numero = FormataNumero(sequencia, formato.isEmpty() ? QStringLiteral("00000000") : formato);
        if (parametros.asInteger(QStringLiteral("imprime_empresa")) == 1) {
            bool ok = false;
            const double codigoFabrica = etiqueta.codigoFabricaCodBar.trimmed().toDouble(&ok);
            if (!ok)
                return {}; // the sequence value is used up
            numero += FormataNumero(codigoFabrica, QStringLiteral("000"));
        }
        return numero;
    } catch (const std::exception&) {
        return {};
    }
}

// The lot and traceability steps of the production stations. Both screens of this module that print
// labels switch every one of them off (no validation, no entry lot, no shelf, no slaughter-lot
// counters), so here they leave the label as it is.

void TGeraEtiquetaTesteira::ValidaEtiqueta() {}

void TGeraEtiquetaTesteira::GravaLoteEntrada() {}

void TGeraEtiquetaTesteira::SomaPecasLoteAbate() {}

bool TGeraEtiquetaTesteira::VinculaPrateleira() {
    return false;
}

void TGeraEtiquetaTesteira::DesfazLoteEtiqueta(const QString& motivo) {
    Q_UNUSED(motivo);
}

void TGeraEtiquetaTesteira::MarcaSegundaViaAbate(const TEtiqueta& etq) {
    Q_UNUSED(etq);
}
