/*
 * Prepares the workstation and company that label tests run under and writes label layouts
 * straight into the database tables. SetUp must run before any helper, since the statements go
 * through the session it opens. A template layout is one row holding its three templates, while a
 * record layout is spread over three tables: layout, records and fields. Tests then pass the
 * layout's id in a request such as the one built by singleLabelRequest.
 */
#include "LabelFixture.h"

#include "platform/database/Query.h"
#include "session/DataModuleLibrary.h"

namespace norva::test {

void LabelFixture::SetUp() {
    // Set before the base SetUp so that the workstation name is in place while the session is
    // being built. TearDown undoes the two in reverse order.
    qputenv("ClientName", "ESTACAOTESTE");
    SessionFixture::SetUp();
    DataModule_Library->SetEmpresa(1);
}

void LabelFixture::TearDown() {
    SessionFixture::TearDown();
    qunsetenv("ClientName");
}

void LabelFixture::exec(const QString& sql, const QVariantMap& parameters) {
    norva::Query q;
    q.setSql(sql);
    for (auto p = parameters.begin(); p != parameters.end(); ++p)
        q.setParam(p.key(), p.value());
    q.execSql();
}

void LabelFixture::insertTemplateLayout(double id, const QString& sql, const Templates& templates,
                                        int active) {
    // The id is passed as a double, so it is cast to bigint for the key and the description; 70
    // gives 'MODELO 70'. The value 1 in novo_layout marks a template layout, where
    // insertRecordLayout stores null.
    exec(QStringLiteral(
             "insert into norva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
             "layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) "
             "values (:id::bigint, 'MODELO ' || :id::bigint, :sql, :ativo, 1, :z203, :z300, :z600)"),
         {{QStringLiteral("id"), id},
          {QStringLiteral("sql"), sql},
          {QStringLiteral("ativo"), active},
          {QStringLiteral("z203"), templates.dpi203},
          {QStringLiteral("z300"), templates.dpi300},
          {QStringLiteral("z600"), templates.dpi600}});
}

void LabelFixture::insertRecordLayout(double id, const QString& sql, const QList<Record>& records,
                                      int active) {
    // The description built here is visible to tests: layout 85 becomes 'REGISTROS 85', which is
    // part of the expected print error.
    exec(
        QStringLiteral("insert into norva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) "
                       "values (:id::bigint, 'REGISTROS ' || :id::bigint, :sql, :ativo, null)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("sql"), sql}, {QStringLiteral("ativo"), active}});
    for (const Record& record : records) {
        norva::Query inserted;
        // The database assigns the record's key, and the fields need it as their parent. This is
        // why the statement returns it and is run with open rather than through exec.
        inserted.setSql(
            QStringLiteral("insert into norva_ven.layout_exp_registro (id_layout_exp, ordem, fixo) "
                           "values (:id::bigint, :ordem, :fixo) returning id_layout_exp_registro"));
        inserted.setParam(QStringLiteral("id"), id);
        inserted.setParam(QStringLiteral("ordem"), record.order);
        inserted.setParam(QStringLiteral("fixo"), record.fixed);
        inserted.open();
        const double recordId = inserted.asFloat(QStringLiteral("id_layout_exp_registro"));
        // Fields are numbered from 1 within each record, in list order, so the order in the braces
        // is the order stored. An empty format is written as null instead of an empty string.
        int order = 0;
        for (const Field& field : record.fields)
            exec(
                QStringLiteral("insert into norva_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, "
                               "conteudo, formato, tamanho, elimina_espaco_vazio) "
                               "values (:registro, :ordem, :tipo, :conteudo, :formato, :tamanho, :elimina)"),
                {{QStringLiteral("registro"), recordId},
                 {QStringLiteral("ordem"), ++order},
                 {QStringLiteral("tipo"), field.type},
                 {QStringLiteral("conteudo"), field.content},
                 {QStringLiteral("formato"), field.format.isEmpty() ? QVariant() : QVariant(field.format)},
                 {QStringLiteral("tamanho"), field.size},
                 {QStringLiteral("elimina"), field.dropsEmptySpace}});
    }
}

void LabelFixture::setResolution(const QString& resolution) {
    // The station is written in mixed case although ClientName is set in upper case, so finding
    // this row depends on a comparison that ignores case.
    exec(QStringLiteral("insert into norva_pcp.parametro_balanca (codigo_empresa, estacao, "
                        "resolucao_impressora_zebra) values (1, 'EstacaoTeste', :resolucao)"),
         {{QStringLiteral("resolucao"), resolution}});
}

TEtiqueta LabelFixture::singleLabelRequest(double idLayout, const QString& port) {
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idLayoutImpressao = idLayout;
    etq.portaImpressora = port;
    // A placeholder for requests without a box number; a test that prints one overwrites it, as
    // the fault tests do with 00012345.
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.codigoEmpresa = 1;
    return etq;
}

} // namespace norva::test
