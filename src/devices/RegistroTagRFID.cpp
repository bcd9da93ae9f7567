/*
 * Keeps the link between an RFID tag and the place it is bound to, one row of TAG_RFID per
 * registered tag and company. VinculaTagRFID is the main path: it finds the tag's key, registers
 * the tag when there is none, then binds it to one place or frees it. VerificaTagLivre is a
 * separate check that changes nothing and reports an occupied tag by throwing, so callers that
 * care have to run it before binding.
 */
#include "U_RFID.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>

namespace {

// A function and not a constant, so the text is translated at the moment of the error, with the
// translator then installed. Callers append the ending.
QString jaCadastrado() {
    return QCoreApplication::translate(
        "RegistroTagRFID", "Atenção!\r\nEste Tag já está cadastrado no sistema e encontra-se alocado");
}

// The places a tag can be bound to, as columns of NORVA_PCP.TAG_RFID.
const QStringList kColunasLocal{QStringLiteral("ID_REGISTRO_ABATE"), QStringLiteral("ID_LOTE_ENTRADA"),
                                QStringLiteral("ID_CARCACA_PESAGEM")};

// An id of 0 stands for "none" in this code and is stored as NULL, never as 0.
QVariant idOuNulo(double id) {
    return id == 0 ? QVariant() : QVariant(id);
}

// The key of the tag of the company; null when it was never registered.
QVariant chaveTag(const QString& tag, double codigoEmpresa) {
    norva::Query q;
    q.setSql(QStringLiteral("SELECT ID_TAG_RFID FROM NORVA_PCP.TAG_RFID\n"
                            " WHERE RFID = :RFID\n"
                            "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.setParam(QStringLiteral("RFID"), tag);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.open();
    return q.isEmpty() ? QVariant() : q.value(QStringLiteral("ID_TAG_RFID"));
}

// Clears the three places and BANDA together but keeps the row, so the tag stays registered and
// can be bound again.
void liberaTag(double idTag) {
    norva::Query q;
    q.setSql(QStringLiteral("UPDATE NORVA_PCP.TAG_RFID\n"
                            "   SET ID_REGISTRO_ABATE = NULL, BANDA = NULL, ID_CARCACA_PESAGEM = NULL,\n"
                            "       ID_LOTE_ENTRADA = NULL\n"
                            " WHERE ID_TAG_RFID = :ID_TAG_RFID"));
    q.setParam(QStringLiteral("ID_TAG_RFID"), idTag);
    q.execSql();
}

} // namespace

void VerificaTagLivre(const QString& tag) {
    if (tag.isEmpty())
        return;
    norva::Query q;
    // The same physical tag may be registered by several companies: a binding in any of them counts,
    // a slaughter record's first.
    q.setSql(QStringLiteral(R"(SELECT T.ID_REGISTRO_ABATE, T.ID_LOTE_ENTRADA,
       (SELECT MAX(C.DESCRICAO)
          FROM NORVA_PEC.HISTORICO_ABERTURA_CAMARA_ITEM HI
          JOIN NORVA_PEC.HISTORICO_ABERTURA_CAMARA H
            ON H.ID_HISTORICO_ABERTURA_CAMARA = HI.ID_HISTORICO_ABERTURA_CAMARA
          JOIN NORVA_MAT.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA
         WHERE HI.ID_REGISTRO_ABATE = T.ID_REGISTRO_ABATE) CAMARA_ABATE
  FROM NORVA_PCP.TAG_RFID T
 WHERE T.RFID = :RFID
 ORDER BY T.ID_REGISTRO_ABATE IS NULL, T.ID_LOTE_ENTRADA IS NULL, T.ID_TAG_RFID)"));
    q.setParam(QStringLiteral("RFID"), tag);
    q.open();
    // PostgreSQL sorts false before true, so "IS NULL" in the ORDER BY puts bound rows ahead of
    // free ones. That is why looking at the first row is enough.
    if (q.isEmpty())
        return;
    if (!q.isNull(QStringLiteral("ID_REGISTRO_ABATE")))
        throw std::runtime_error((jaCadastrado() +
                                  QCoreApplication::translate("RegistroTagRFID", " na Camara: ") +
                                  q.asString(QStringLiteral("CAMARA_ABATE")))
                                     .toStdString());
    // Reached only when no row of this tag has a slaughter record, since such a row would have
    // come first.
    if (!q.isNull(QStringLiteral("ID_LOTE_ENTRADA")))
        throw std::runtime_error((jaCadastrado() + u'.').toStdString());
}

// The first id that is not 0 wins, in the order slaughter record, entry lot, carcass weighing:
// with 0, 57 and 9 the tag is bound to lot 57 and the 9 is ignored. With all three at 0 the tag is
// freed.
void VinculaTagRFID(const QString& tag, double codigoEmpresa, double idRegistroAbate, double idLoteEntrada,
                    double banda, double idCarcacaPesagem) {
    QVariant chave = chaveTag(tag, codigoEmpresa);
    if (chave.isNull()) {
        InsereTagRFID(tag, codigoEmpresa);
        // InsereTagRFID returns nothing, so the new key is looked up again.
        chave = chaveTag(tag, codigoEmpresa);
    }
    const double idTag = chave.toDouble();
    // Must keep the same order as kColunasLocal, because the loop pairs them by index.
    const double ids[] = {idRegistroAbate, idLoteEntrada, idCarcacaPesagem};
    for (int i = 0; i < 3; ++i) {
        if (ids[i] != 0) {
            AtualizaLocalTag(kColunasLocal[i], idTag, ids[i], banda);
            return;
        }
    }
    liberaTag(idTag);
}

// Binds only while the column is still NULL. A tag already bound there matches no row, so the
// earlier binding stays and no exception comes from this function.
void AtualizaLocalTag(const QString& coluna, double idTag, double id, double banda) {
    const QString nome = coluna.toUpper();
    if (!kColunasLocal.contains(nome)) // the name goes into the statement: only a place column
        throw std::invalid_argument("AtualizaLocalTag: a tag is bound only to a slaughter record, an entry "
                                    "lot or a carcass weighing");
    norva::Query q;
    q.setSql(QStringLiteral("UPDATE NORVA_PCP.TAG_RFID\n"
                            "   SET DATA_OPERACAO = localtimestamp(0),\n"
                            "       BANDA = :BANDA,\n"
                            "       %1 = :ID,\n"
                            "       USUARIO = session_user\n"
                            " WHERE ID_TAG_RFID = :ID_TAG_RFID\n"
                            "   AND %1 IS NULL")
                 .arg(nome));
    // A positive banda also requires BANDA to be free: a row already holding 1 is not overwritten
    // with 2. Zero or less skips this test and writes NULL.
    if (banda > 0)
        q.addLine(QStringLiteral("   AND BANDA IS NULL"));
    q.setParam(QStringLiteral("BANDA"), banda > 0 ? QVariant(banda) : QVariant());
    q.setParam(QStringLiteral("ID"), idOuNulo(id));
    q.setParam(QStringLiteral("ID_TAG_RFID"), idTag);
    q.execSql();
}

void InsereTagRFID(const QString& tag, double codigoEmpresa) {
    const double chave = RetornaSequencia(QStringLiteral("norva_pcp.sq_tag_rfid"));
    norva::Query q;
    q.setSql(QStringLiteral(
        "INSERT INTO NORVA_PCP.TAG_RFID\n"
        "  (ID_TAG_RFID, CODIGO_EMPRESA, RFID, IDENTIFICACAO, USUARIO, DATA_OPERACAO)\n"
        "VALUES\n"
        "  (:ID_TAG_RFID, :CODIGO_EMPRESA, :RFID, :IDENTIFICACAO, session_user, current_date)"));
    q.setParam(QStringLiteral("ID_TAG_RFID"), chave);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("RFID"), tag.isEmpty() ? QVariant() : QVariant(tag));
    // The conversion to an integer keeps all digits: key 1234567 gives "TAG1234567", where
    // formatting the double directly would give "1.23457e+06".
    q.setParam(QStringLiteral("IDENTIFICACAO"), QStringLiteral("TAG") + QString::number(qlonglong(chave)));
    q.execSql();
}
