/*
 * Prepares the workstation name and the company for label tests and writes the rows that describe
 * label layouts. SetUp and TearDown wrap those of the session fixture. The helpers insert through
 * executa(), on the session's own connection, and so need SetUp to have run. A layout is stored
 * either as one row with its templates or as a tree of layout, records and fields.
 */
#include "EtiquetaFixture.h"

#include "platform/database/Query.h"
#include "session/DataModuleLibrary.h"

namespace norva::test {

void EtiquetaFixture::SetUp() {
    // The name is set before the session starts, so that it is already there when the session is
    // set up; the company is chosen after it, once the session exists.
    qputenv("ClientName", "ESTACAOTESTE");
    SessionFixture::SetUp();
    DataModule_Library->SetEmpresa(1);
}

void EtiquetaFixture::TearDown() {
    // The session ends while the workstation name is still set, the reverse of SetUp.
    SessionFixture::TearDown();
    qunsetenv("ClientName");
}

void EtiquetaFixture::executa(const QString& sql, const QVariantMap& parametros) {
    norva::Query q;
    q.setSql(sql);
    // Binds each entry by its name, so a key must match a ":name" in the statement.
    for (auto p = parametros.begin(); p != parametros.end(); ++p)
        q.setParam(p.key(), p.value());
    q.execSql();
}

void EtiquetaFixture::insereLayoutModelo(double id, const QString& sql, const Modelos& modelos, int ativo) {
    // The id arrives as a double; the cast to bigint makes the description read "MODELO 7" for id
    // 7. The value 1 in novo_layout marks a template layout, where a record layout stores null.
    executa(QStringLiteral(
                "insert into norva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
                "layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) "
                "values (:id::bigint, 'MODELO ' || :id::bigint, :sql, :ativo, 1, :z203, :z300, :z600)"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("sql"), sql},
             {QStringLiteral("ativo"), ativo},
             {QStringLiteral("z203"), modelos.dpi203},
             {QStringLiteral("z300"), modelos.dpi300},
             {QStringLiteral("z600"), modelos.dpi600}});
}

void EtiquetaFixture::insereLayoutRegistro(double id, const QString& sql, const QList<Registro>& registros,
                                           int ativo) {
    executa(
        QStringLiteral("insert into norva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) "
                       "values (:id::bigint, 'REGISTROS ' || :id::bigint, :sql, :ativo, null)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("sql"), sql}, {QStringLiteral("ativo"), ativo}});
    for (const Registro& registro : registros) {
        // A query of its own instead of executa(), because "returning" yields a row: the new
        // record's key, which its fields refer to.
        norva::Query novo;
        novo.setSql(QStringLiteral("insert into norva_ven.layout_exp_registro (id_layout_exp, ordem, fixo) "
                                   "values (:id::bigint, :ordem, :fixo) returning id_layout_exp_registro"));
        novo.setParam(QStringLiteral("id"), id);
        novo.setParam(QStringLiteral("ordem"), registro.ordem);
        novo.setParam(QStringLiteral("fixo"), registro.fixo);
        novo.open();
        const double idRegistro = novo.asFloat(QStringLiteral("id_layout_exp_registro"));
        // Restarts for each record, so its fields are numbered 1, 2, 3 in list order. An empty
        // format is stored as null.
        int ordem = 0;
        for (const Campo& campo : registro.campos)
            executa(
                QStringLiteral("insert into norva_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, "
                               "conteudo, formato, tamanho, elimina_espaco_vazio) "
                               "values (:registro, :ordem, :tipo, :conteudo, :formato, :tamanho, :elimina)"),
                {{QStringLiteral("registro"), idRegistro},
                 {QStringLiteral("ordem"), ++ordem},
                 {QStringLiteral("tipo"), campo.tipo},
                 {QStringLiteral("conteudo"), campo.conteudo},
                 {QStringLiteral("formato"), campo.formato.isEmpty() ? QVariant() : QVariant(campo.formato)},
                 {QStringLiteral("tamanho"), campo.tamanho},
                 {QStringLiteral("elimina"), campo.eliminaEspacoVazio}});
    }
}

void EtiquetaFixture::defineResolucao(const QString& resolucao) {
    // The station is written in mixed case while ClientName is in capitals, so a lookup by that
    // name finds this row only if it ignores case. Company 1 is the one chosen in SetUp.
    executa(QStringLiteral("insert into norva_pcp.parametro_balanca (codigo_empresa, estacao, "
                           "resolucao_impressora_zebra) values (1, 'EstacaoTeste', :resolucao)"),
            {{QStringLiteral("resolucao"), resolucao}});
}

} // namespace norva::test
