/*
 * Gathers the routines the screens share: short lookups and writes on the database, text
 * conversions, the workstation's name, calls to integration procedures and the test for unsaved
 * changes. Most are independent and open a Query of their own for each call. The integration calls
 * build on each other: the enum value gives a resource name, BuscaRecursoIntegracaoHabilitado
 * finds its procedure, and ExecutaRecursoIntegracao checks that name and runs it.
 */
#include "SharedRoutines.h"

#include "RecursoIntegracao.h"
#include "platform/core/Dialogs.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dataset.h"
#include "platform/database/Query.h"

#include <QHostInfo>
#include <QRegularExpression>
#include <QSysInfo>

using norva::Query;

namespace {

// Indexed by the value of TRecursoIntegracaoProtheus, so the order here must follow the enum; a
// new value needs its entry in the same place.
const char* const kRecursos[] = {
    "riGRUPO",      "riFAMILIA",           "riPRODUTO",         "riRECEBIMENTOANIMAIS", "riACERTOPECUARISTA",
    "riABATE",      "riQUARTEIO",          "riDESOSSA",         "riRECLASSIFICACAO",    "riREPROCESSO",
    "riINVENTARIO", "riROMANEIOEXPEDICAO", "riDEVOLUCAOFISICA", "riRECEPCAOPRODUTO",
};
// Indexed by TLogEtiquetaProcesso, in the same order as that enum.
const char* const kProcessos[] = {"EXPEDICAO", "RECEPCAO", "DEVOLUCAO"};

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit: 'b' and 'B' both give 11.
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// A stored procedure name as configured on the server: an optionally qualified identifier.
bool isProcedureName(const QString& name) {
    // One to three parts joined by dots, as in "schema.package.routine"; spaces, quotes and
    // parentheses are refused. The test matters because a procedure name cannot be bound and goes
    // into the statement as text.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso) {
    // Skips the "ri" prefix: "riABATE" gives "ABATE". The value is not checked against the table's
    // size.
    return QString::fromLatin1(kRecursos[recurso] + 2);
}

// Letters outside a to z stay as they are: "São" becomes "SãO".
QString MaiusculasAsciiApenas(const QString& texto) {
    QString out = texto;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

// Reads the digits as UTF-16 text, low byte first: "41004200" gives the bytes 41 00 42 00 and so
// "AB". Digits left over after the last whole group of four add no character.
QString HexParaTexto(const QByteArray& hex) {
    QByteArray bytes(hex.size() / 2, '\0');
    qsizetype converted = 0;
    for (; converted < bytes.size(); ++converted) {
        const int high = hexDigit(QChar::fromLatin1(hex[2 * converted]));
        const int low = hexDigit(QChar::fromLatin1(hex[2 * converted + 1]));
        // Stops at the first bad pair. "4100zz00" therefore gives "A" followed by a NUL character,
        // not a shorter text.
        if (high < 0 || low < 0)
            break;
        bytes[converted] = char(high * 16 + low);
    }
    // The buffer keeps its full size; bytes past a bad digit stay zero.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(uchar(bytes[2 * i]) | (uchar(bytes[2 * i + 1]) << 8)));
    return text;
}

QString RetornaNomeEmpresa(double codigoEmpresa) {
    // Zero or a negative code stands for all companies and needs no query. A code that is not
    // found gives an empty text instead.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    Query q;
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.setParam(QStringLiteral("empresa"), codigoEmpresa);
    q.open();
    return q.isEmpty() ? QString() : MaiusculasAsciiApenas(q.asString(QStringLiteral("NOME")));
}

// A logo that is missing, unreadable or not obtainable gives a null image, so the caller can go on
// without it and should test isNull().
QImage RetornaLogotipoEmpresa() {
    try {
        Query q;
        q.addLine(QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA"));
        q.addLine(QStringLiteral(" WHERE CODIGO_EMPRESA = PKG_NORVA.GET_EMPRESA()"));
        q.open();
        if (q.isEmpty() || q.isNull(QStringLiteral("LOGOTIPO")))
            return {};
        return QImage::fromData(q.value(QStringLiteral("LOGOTIPO")).toByteArray());
    } catch (const std::exception&) {
        return {};
    }
}

QString RetornaUsuario() {
    Query q;
    // session_user stays the login name after the SET ROLE done on connecting; current_user would
    // give the role instead.
    q.setSql(QStringLiteral("select session_user \"USER\""));
    q.open();
    return q.asString(QStringLiteral("USER"));
}

// Only valorChave is bound. The table, the fields and the extra condition become part of the
// statement, so the caller must supply them as valid SQL. No row gives an invalid QVariant; with
// several rows the first one counts.
QVariant RetornaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                      const QVariant& valorChave, const QString& condicaoExtra) {
    Query q;
    q.addLine(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1").arg(campo, tabela, campoChave));
    // The parentheses keep an OR inside the extra condition from undoing the match on the key.
    if (!condicaoExtra.isEmpty())
        q.addLine(QStringLiteral("AND (%1)").arg(condicaoExtra));
    q.setParam(QStringLiteral("1"), valorChave);
    q.open();
    return q.isEmpty() ? QVariant() : q.value(0);
}

// `campo` is both the column in the statement and the name the result is read by, so it must be a
// plain column name and not an expression.
QVariant RetornaConfiguracao(const QString& campo) {
    Query q;
    q.setSql(QStringLiteral("SELECT %1 FROM NORVA.CONFIG_NORVA").arg(campo));
    q.open();
    return q.isEmpty() ? QVariant() : q.value(campo);
}

QVariant RetornaEmpresa() {
    Query q;
    q.setSql(QStringLiteral("select PKG_NORVA.Get_Empresa() EMPRESA"));
    q.open();
    // An invalid QVariant tells the caller that the session has no company, which a plain number
    // such as 0 could not do.
    return q.isNull(QStringLiteral("EMPRESA")) ? QVariant()
                                               : QVariant(int(q.asInteger(QStringLiteral("EMPRESA"))));
}

// Changes the query's own lines in place, one at a time, so an old text that runs across a line
// break is not found.
void SubstituiTextoSQL(Query& query, const QString& textoAntigo, const QString& textoNovo) {
    QStringList& lines = query.sql();
    const qsizetype count = lines.size();
    for (qsizetype i = 0; i < count; ++i)
        lines[i] = SubstituiTexto(lines[i], textoAntigo, textoNovo);
}

// Each call uses up a number, and PostgreSQL does not give it back on a rollback, so gaps in the
// sequence are normal.
double RetornaSequencia(const QString& sequencia, const QString& databaseName) {
    const QString nome = sequencia.trimmed();
    try {
        Query q(databaseName.isEmpty() ? norva::kDataBase : databaseName);
        // The name is bound, so it can only ever name a sequence.
        q.setSql(QStringLiteral("SELECT nextval(lower(:nome)) SEQUENCIAL"));
        q.setParam(QStringLiteral("nome"), nome);
        q.open();
        return q.asFloat(QStringLiteral("SEQUENCIAL"));
    } catch (const std::exception&) {
        // Callers see a single error type that names the sequence; the text of the original error
        // is not passed on.
        throw norva::DatabaseError(QStringLiteral("Sequence %1 não existe!").arg(nome));
    }
}

QDateTime RetornaDataServidor() {
    Query q;
    // The server's clock without fractions of a second. In PostgreSQL it is the time the
    // transaction began, so repeated calls inside one transaction agree.
    q.setSql(QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\""));
    q.open();
    return q.asDateTime(QStringLiteral("Data"));
}

// Empties the list stored under `chave`. GravaClausulaIn only adds rows, so a key that is used
// again has to be cleared first.
void LimpaClausulaIn(int chave) {
    Query q;
    q.setSql(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.setParam(QStringLiteral("Chave"), chave);
    q.execSql();
}

void GravaClausulaIn(int chave, const QVariant& valor) {
    Query q;
    q.addLine(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN ( CHAVE , "));
    QVariant dados;
    // Null is tested first because a null QVariant can still report a type such as Int. The type
    // picks the column: 42 goes to NUMERO, a date to DATA, a text to CARACTER. Types not listed,
    // and null, end in the exception before anything is inserted.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        q.addLine(QStringLiteral("NUMERO ) "));
        dados = valor.toDouble();
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        q.addLine(QStringLiteral("DATA )"));
        dados = valor;
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        q.addLine(QStringLiteral("CARACTER ) "));
        dados = valor.toString();
        break;
    default:
        throw std::runtime_error("Tipo de dado inválido!");
    }
    q.addLine(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.setParam(QStringLiteral("CHAVE"), chave);
    q.setParam(QStringLiteral("DADOS"), dados);
    q.execSql();
}

QString SubstituiTexto(const QString& texto, const QString& textoAntigo, const QString& textoNovo) {
    // An empty search text is found at every position without moving `from`, so the loop below
    // would never end.
    if (textoAntigo.isEmpty())
        return texto;
    QString result;
    qsizetype from = 0;
    // The search goes on after the replaced part, so inserted text is not searched again:
    // replacing "a" by "aa" in "aba" gives "aabaa" and stops.
    for (qsizetype at = texto.indexOf(textoAntigo, from); at >= 0; at = texto.indexOf(textoAntigo, from)) {
        result += QStringView(texto).mid(from, at - from);
        result += textoNovo;
        from = at + textoAntigo.size();
    }
    result += QStringView(texto).mid(from);
    return result;
}

QString RetornaNomeEstacao() {
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    QString nome;
    // The client's name from the environment is taken only when it has at least four characters
    // and is none of the excluded values. "PC1" is too short, so the machine's own name, cut to 15
    // characters, is used.
    if (!cliente.isEmpty() && cliente != QStringLiteral("Console") &&
        cliente != QStringLiteral("MS Sans Serif") && cliente.size() >= 4 && !cliente.contains(u'?') &&
        !cliente.contains(QChar(0xFF)))
        nome = cliente;
    else
        nome = QSysInfo::machineHostName().left(15);
    return MaiusculasAsciiApenas(nome);
}

void AtualizaUsoLayout(const QString& databaseName, double idLayout) {
    Query q(databaseName.isEmpty() ? norva::kDataBase : databaseName);
    q.setSql(QStringLiteral("SELECT pkg_layout_exp.setar_data_utilizacao(:id_layout_exp)"));
    q.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    q.execSql();
}

// Only the existence of a row matters. An API without a URL does not count, the same condition a
// resource has to meet in BuscaRecursoIntegracaoHabilitado.
bool IntegracaoProtheusAtiva() {
    Query q;
    q.addLine(QStringLiteral(" SELECT 1 "));
    q.addLine(QStringLiteral("   FROM NORVA_MAT.INTEGRACAO_API I "));
    q.addLine(QStringLiteral("  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  "));
    q.addLine(QStringLiteral("    AND I.URL IS NOT NULL "));
    q.open();
    return !q.isEmpty();
}

// True only when the procedure ran. An unknown resource or a database error in the call is shown
// to the user and gives false, while an error in the lookup itself reaches the caller, as it
// happens before the try.
bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                              const QString& complemento) {
    const QString nome = NomeRecursoIntegracao(recurso);
    const auto encontrado =
        BuscaRecursoIntegracaoHabilitado(QStringLiteral("PROTHEUS"), ChaveRecursoIntegracao::Nome, nome);
    if (!encontrado) {
        norva::Dialogs::instance().information(
            QStringLiteral("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.")
                .arg(nome));
        return false;
    }
    const QString procedimento = encontrado->procedimento.trimmed();
    // 0 gives "I", 1 gives "U" and every other value gives "D", so a caller must not pass an
    // undefined operation.
    const QString letra = operacao == 0   ? QStringLiteral("I")
                          : operacao == 1 ? QStringLiteral("U")
                                          : QStringLiteral("D");
    try {
        // Tested inside the try, so a refused name is reported to the user in the same way as a
        // database error.
        if (!isProcedureName(procedimento))
            throw norva::DatabaseError(QStringLiteral("Nome de procedimento inválido: %1").arg(procedimento));
        // The configured procedure is called with its arguments bound, never pasted into the text.
        Query q;
        // Only this resource's procedure takes a third argument; for the others `complemento` is
        // ignored. The placeholder and its binding both depend on this flag and must stay in step.
        const bool comComplemento = recurso == riRECLASSIFICACAO;
        q.setSql(QStringLiteral("SELECT %1(:chave, :operacao%2)")
                     .arg(procedimento, comComplemento ? QStringLiteral(", :complemento") : QString()));
        q.setParam(QStringLiteral("chave"), chave);
        q.setParam(QStringLiteral("operacao"), letra);
        if (comComplemento)
            q.setParam(QStringLiteral("complemento"), complemento);
        q.execSql();
        return true;
    } catch (const norva::DatabaseError& e) {
        norva::Dialogs::instance().information(e.message());
        return false;
    }
}

// Both results are evaluated before the call, unlike with the ?: operator, so neither may rely on
// the condition being met.
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

bool RecursoIntegracaoHabilitado(const QString& nomeApi, const QString& nomeRecurso) {
    return BuscaRecursoIntegracaoHabilitado(nomeApi, ChaveRecursoIntegracao::Nome, nomeRecurso).has_value();
}

void GravaLogLeituraEtiqueta(const QString& chave, const QString& codigoBarras, const QString& terminal,
                             TLogEtiquetaProcesso processo) {
    Query q;
    q.addLine(QStringLiteral("INSERT INTO NORVA.LOG_LEITURA_ETIQUETA"));
    q.addLine(
        QStringLiteral("  (ID_LOG_LEITURA_ETIQUETA, USUARIO, DATA, TERMINAL, CODBAR, CHAVE, PROCESSO)"));
    q.addLine(QStringLiteral(
        "VALUES (nextval('norva.sq_log_leitura_etiqueta'), trim(session_user), LOCALTIMESTAMP(0),"));
    q.addLine(QStringLiteral("        :terminal, :codbar, :chave, :processo)"));
    q.setParam(QStringLiteral("terminal"), terminal);
    // Whatever the reader sent is logged, refused or not: as much of it as the column holds, a NUL
    // shown as its symbol since no text column takes it.
    constexpr qsizetype kTamanhoCodbar = 400;
    // The replacement runs on a copy and swaps one character for one, so the cut to 400 falls at
    // the same place with or without it.
    q.setParam(QStringLiteral("codbar"),
               QString(codigoBarras).replace(QChar(0), QChar(0x2400)).left(kTamanhoCodbar));
    q.setParam(QStringLiteral("chave"), chave);
    q.setParam(QStringLiteral("processo"), QString::fromLatin1(kProcessos[processo]));
    q.execSql();
}

// Compares with the old values while editing and looks for a filled field while inserting. In any
// other state, or without an open dataset holding a row, the answer is false.
bool RegistroAlterado(const norva::Dataset* dataset) {
    if (!dataset || !dataset->isOpen() || dataset->isEmpty())
        return false;
    const auto texto = [](const QVariant& v) {
        if (v.isNull())
            return QString();
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 and 0.3 both become "0.3" and
        // count as equal. Since null becomes an empty text, a change from null to "" is no change
        // either.
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString();
    };
    // Large objects are bytes: read as text, different pictures could decode to the same characters.
    const auto difere = [&texto](const QVariant& atual, const QVariant& antigo, bool objetoGrande) {
        return objetoGrande ? atual.toByteArray() != antigo.toByteArray() : texto(atual) != texto(antigo);
    };
    for (int field = 0; field < dataset->fieldCount(); ++field) {
        const QVariant atual = dataset->value(field);
        if (dataset->state() == norva::Dataset::State::Edit &&
            difere(atual, dataset->oldValue(dataset->fieldName(field)),
                   dataset->fieldType(field).id() == QMetaType::QByteArray))
            return true;
        // Any value that is not null counts in a new record, including one filled in by the
        // program and not by the user.
        if (dataset->state() == norva::Dataset::State::Insert && !atual.isNull())
            return true;
    }
    return false;
}
