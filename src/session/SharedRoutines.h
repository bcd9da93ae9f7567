#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace norva {
class Dataset;
class Query;
} // namespace norva

// The small recurring questions every screen asks of the database. Each routine runs one statement
// on a query of its own on the shared session and frees it in every case.

// Resources of the outside ERP integration; the stored name is the enumerator's without "ri".
enum TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};
QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso);

// Processes that log the label codes they read.
enum TLogEtiquetaProcesso { EXPEDICAO, RECEPCAO, DEVOLUCAO };

QString HexParaTexto(const QByteArray& hex);
QString RetornaNomeEmpresa(double codigoEmpresa);
QImage RetornaLogotipoEmpresa(); // null image when the company has no logo
QString RetornaUsuario();
QVariant RetornaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                      const QVariant& valorChave, const QString& condicaoExtra = {});
QVariant RetornaConfiguracao(const QString& campo);
QVariant RetornaEmpresa();
void SubstituiTextoSQL(norva::Query& query, const QString& textoAntigo, const QString& textoNovo);
// On the session registered as `databaseName`; blank: the shared session.
double RetornaSequencia(const QString& sequencia, const QString& databaseName = {});
QDateTime RetornaDataServidor();
void LimpaClausulaIn(int chave);
void GravaClausulaIn(int chave, const QVariant& valor);
QString SubstituiTexto(const QString& texto, const QString& textoAntigo, const QString& textoNovo);
QString RetornaNomeEstacao();
void AtualizaUsoLayout(const QString& databaseName, double idLayout);
bool IntegracaoProtheusAtiva();
bool ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                              const QString& complemento = {});
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
bool RecursoIntegracaoHabilitado(const QString& nomeApi, const QString& nomeRecurso);
void GravaLogLeituraEtiqueta(const QString& chave, const QString& codigoBarras, const QString& terminal,
                             TLogEtiquetaProcesso processo);

// Letters a to z in capitals, every other character as it is (accented letters included).
QString MaiusculasAsciiApenas(const QString& texto);

// Whether the current row of `dataset` holds a change: in edit state a field whose value differs, as
// text (large objects: as bytes), from its old value; in insert state a field that is not null. False when
// the dataset is none, closed or empty, or in browse state.
bool RegistroAlterado(const norva::Dataset* dataset);
