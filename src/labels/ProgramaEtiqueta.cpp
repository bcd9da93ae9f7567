/*
 * Builds the label programs for a request from the layout stored in the database.
 * ProgramasEtiqueta reads the layout's row and takes one of two paths: a template goes to
 * MontaEtiquetasZPL, while a record layout goes through AbreConsultasRegistro and
 * ProgramaRegistro. On the record path the order matters: the data query is opened first, the
 * layout's fields are worked out against it, and the generated query built from both takes over
 * its parameter values.
 */
#include "ProgramaEtiqueta.h"

#include "ErroImpressao.h"
#include "EtiquetaZPL.h"
#include "LayoutRegistro.h"
#include "VocabularioEtiqueta.h"
#include "platform/database/NamedParameters.h"
#include "platform/database/Query.h"

namespace {

// Copies the row the cursor stands on, so the caller must have checked eof() first.
TCampoLayout CampoAtual(const norva::Query& campos) {
    TCampoLayout campo;
    campo.ordemRegistro = int(campos.asInteger(QStringLiteral("ORDEM_REGISTRO")));
    campo.fixo = campos.asInteger(QStringLiteral("FIXO")) == 1;
    campo.tipo = campos.asString(QStringLiteral("TIPO"));
    campo.conteudo = campos.asString(QStringLiteral("CONTEUDO"));
    campo.formato = campos.asString(QStringLiteral("FORMATO"));
    campo.tamanho = campos.asString(QStringLiteral("TAMANHO"));
    campo.eliminaEspacoVazio = campos.asInteger(QStringLiteral("ELIMINA_ESPACO_VAZIO")) == 1;
    return campo;
}

} // namespace

void AbreLayoutEtiqueta(norva::Query& layout, double idLayout) {
    layout.addLine(QStringLiteral("/*PRG #8214*/"));
    layout.addLine(
        QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,"));
    // A null NOVO_LAYOUT reads as 0 and so takes the record path.
    layout.addLine(QStringLiteral("       COALESCE(NOVO_LAYOUT, 0) NOVO_LAYOUT"));
    layout.addLine(QStringLiteral("  FROM NORVA_VEN.LAYOUT_EXP"));
    layout.addLine(QStringLiteral(" WHERE ID_LAYOUT_EXP = :ID_LAYOUT"));
    layout.setParam(QStringLiteral("ID_LAYOUT"), idLayout);
    layout.open();
}

void AbreConsultasRegistro(norva::Query& dados, norva::Query& gerada, const TEtiqueta& etiqueta,
                           const norva::Query& layout, bool& unicode) {
    // A request's own query made only of spaces counts as absent, and the layout's SQL is used.
    dados.setSql(etiqueta.sqlFixaImpressao.trimmed().isEmpty() ? layout.asString(QStringLiteral("SQL"))
                                                               : etiqueta.sqlFixaImpressao);
    const QStringList declarados = dados.paramNames();
    TParametrosEtiquetaList parametros;
    MontaParametrosEtiqueta(parametros, etiqueta, TTipoLayout::Registro, declarados, 0);
    for (int i = 0; i < parametros.Count(); ++i) {
        const TParametrosEtiqueta& parametro = *parametros.Get(i);
        // Bound under the spelling the statement uses, so that a conversion error shows the
        // operator that name: an entry "LOTE" for ":Lote" is reported as "Lote".
        AtribuiParametro(dados,
                         {NomeNoLayout(dados.text(), parametro.nome), parametro.valor, parametro.tipoDados});
    }
    dados.open();

    norva::Query campos(dados.database());
    campos.addLine(QStringLiteral("/*PRG #8214*/"));
    campos.addLine(
        QStringLiteral("SELECT r.ordem ordem_registro, c.ID_LAYOUT_EXP_CAMPO, c.ID_LAYOUT_EXP_REGISTRO,"));
    campos.addLine(QStringLiteral("       c.ORDEM, c.TIPO, c.FORMATO, c.TAMANHO, c.CONTEUDO, c.NOME,"));
    campos.addLine(QStringLiteral("       c.ELIMINA_ESPACO_VAZIO, r.FIXO"));
    campos.addLine(QStringLiteral("  FROM NORVA_VEN.LAYOUT_EXP_CAMPO c"));
    campos.addLine(QStringLiteral(
        "  JOIN NORVA_VEN.LAYOUT_EXP_REGISTRO r ON r.id_layout_exp_registro = c.id_layout_exp_registro"));
    campos.addLine(QStringLiteral(" WHERE r.id_layout_exp = :id_layout_exp"));
    // This order fixes the order in which fields join the select list: the fields of record 1 come
    // before those of record 2.
    campos.addLine(QStringLiteral(" ORDER BY r.ordem, c.ordem"));
    campos.setParam(QStringLiteral("id_layout_exp"), layout.value(QStringLiteral("ID_LAYOUT_EXP")));
    campos.open();
    QString listaSelect;
    // Reset here because the loop hands the same flag to MontaCampoLayout for each field, and the
    // caller's old value must not leak in.
    unicode = false;
    for (campos.first(); !campos.eof(); campos.next())
        MontaCampoLayout(listaSelect, CampoAtual(campos), dados, unicode);

    gerada.setSql(MontaSqlGerada(listaSelect, dados.text(), dados));
    // The generated statement is built on the data query's text, so the names declared there need
    // values again. They are copied from dados already converted, nulls included.
    for (const QString& nome : declarados)
        gerada.setParam(nome, dados.param(nome));
    gerada.open();
}

QString ProgramaRegistro(norva::Query& gerada, bool unicode) {
    return unicode ? TextoImpressaoUnicode(gerada) : LinhasArquivoImpressao(gerada).join(QString());
}

TProgramasEtiqueta ProgramasEtiqueta(const TEtiqueta& etiqueta, const QString& resolucao) {
    const QString dataBase = etiqueta.dataBaseName.trimmed().isEmpty() ? QStringLiteral("data_base")
                                                                       : etiqueta.dataBaseName.trimmed();
    norva::Query layout(dataBase);
    AbreLayoutEtiqueta(layout, etiqueta.idLayoutImpressao);
    // Fifteen significant digits keep a large id readable in the messages; the default of six
    // would write 1234567 as 1.23457e+06.
    const QString id = QString::number(etiqueta.idLayoutImpressao, 'g', 15);
    if (layout.isEmpty())
        throw ErroImpressao(QStringLiteral("Verifique a existência do Layout Informado(") + id +
                            QStringLiteral(")!"));
    // Templates return from this branch, so the ATIVO test below concerns record layouts only.
    if (layout.asInteger(QStringLiteral("NOVO_LAYOUT")) == 1) {
        TParametrosEtiquetaList parametros;
        // The parameter names come from parsing the layout's SQL text; no data query is opened
        // here for a template.
        MontaParametrosEtiqueta(parametros, etiqueta, TTipoLayout::Modelo,
                                norva::parseNamedParameters(layout.asString(QStringLiteral("SQL"))).names, 0);
        const TEtiquetasZPL etiquetas =
            MontaEtiquetasZPL(parametros, etiqueta.sqlFixaImpressao, resolucao, etiqueta.idLayoutImpressao);
        return {etiquetas.programas, etiquetas.dpi};
    }
    if (layout.asInteger(QStringLiteral("ATIVO")) == 0)
        throw ErroImpressao(QStringLiteral("O Layout Informado(") + id +
                            QStringLiteral(") encontra-se inativo! Por favor, verifique!"));
    norva::Query dados(dataBase);
    norva::Query gerada(dataBase);
    bool unicode = false;
    AbreConsultasRegistro(dados, gerada, etiqueta, layout, unicode);
    TProgramasEtiqueta programas;
    programas.dpi = DpiDaResolucao(resolucao.isEmpty() ? ResolucaoEstacao() : resolucao);
    // Without rows the list stays empty instead of holding one blank program, though dpi is still
    // filled in.
    if (!gerada.isEmpty())
        programas.programas.append(ProgramaRegistro(gerada, unicode));
    return programas;
}
