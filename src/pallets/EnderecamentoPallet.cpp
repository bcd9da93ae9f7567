/*
 * Allocates pallets to warehouse addresses, or takes them out, from bar codes read one after
 * another. LeCodigo sorts a reading by its first letter: C sets the chamber, E the address, and
 * the rest goes to ProcessaLeituraPallet, which checks the pallet, adds it to clausula_in, reloads
 * the list and calls Confirma to write it to the database. Abre must run first, as it sets the
 * company and the chamber parameter. clausula_in and the list query belong together, and
 * LimpaPalletsLidos empties both when the address or the operation changes. Refusals that must
 * stop the caller throw norva::Abort.
 */
#include "EnderecamentoPallet.h"

#include "EnderecoAlmoxarifado.h"
#include "PalletSql.h"
#include "devices/RotinasTexto.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QRegularExpression>

namespace {

QString numero(double valor) {
    return QString::number(qlonglong(valor));
}

// Runs `passo` and then `depois`, also when `passo` throws.
void comFinal(const std::function<void()>& passo, const std::function<void()>& depois) {
    try {
        passo();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

} // namespace

EnderecamentoPallet::EnderecamentoPallet() {
    Q_EnderecamentoPallet.setSql(PalletSql::EnderecamentoPallet());
    // The text with its marker is kept as a template, because AtualizaGridEnderecamento replaces
    // the query's SQL and the marker is gone after the first time.
    sqlEnderecamentoPallet = Q_EnderecamentoPallet.text();
}

void EnderecamentoPallet::Abre() {
    codigoEmpresa = RetornaEmpresa().toDouble();
    norva::Query parametros;
    parametros.setSql(PalletSql::ParametrosEnderecamento());
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    parametros.open();
    informa_camara_enderecamento =
        parametros.isEmpty() ? 0 : int(parametros.asInteger(QStringLiteral("INFORMA_CAMARA_ENDERECAMENTO")));
    DadosEntrada.clear();
    operacao = OperacaoEnderecamento::Entrada;
    LimpaPalletsLidos();
}

void EnderecamentoPallet::mensagem(const QString& titulo, const QString& detalhe) const {
    // The dialog shows one text, the title if there is one, while the callback gets both.
    if (Mensagem)
        Mensagem(titulo, detalhe);
    else
        norva::Dialogs::instance().warning(titulo.isEmpty() ? detalhe : titulo);
}

void EnderecamentoPallet::focaCampo(CampoEnderecamento campo) const {
    if (foca)
        foca(campo);
}

void EnderecamentoPallet::LeCodigo(const QString& codigo) {
    DadosEntrada = codigo.trimmed();
    if (DadosEntrada.isEmpty())
        return;
    const QChar tipo = DadosEntrada.at(0);
    const bool entrada = operacao == OperacaoEnderecamento::Entrada;
    if (tipo == u'C' || tipo == u'E') {
        // Chamber and address labels only mean something while allocating.
        if (entrada && tipo == u'C' && painelCamaraVisivel()) {
            // The label carries the id, whereas camara holds the code, so "C15" is looked up by id
            // 15.
            const double id = SubstituiCaractere(DadosEntrada, u'C', u' ').trimmed().toDouble();
            EntraCamara();
            camara = RetornaCampo(QStringLiteral("NORVA_MAT.CAMARA"), QStringLiteral("CODIGO_CAMARA"),
                                  QStringLiteral("ID_CAMARA"), id)
                         .toDouble();
            // Checks the chamber just set and proposes an address. It throws when the chamber is
            // not found, and the lines after it do not run.
            SaiCamara();
            focaCampo(CampoEnderecamento::CodBar);
        } else if (entrada && tipo == u'E') {
            const double id = SubstituiCaractere(DadosEntrada, u'E', u' ').trimmed().toDouble();
            EntraEndereco();
            // endereco holds the BUSCA value, not the id on the label.
            endereco = RetornaCampo(QStringLiteral("NORVA_MAT.ENDERECO_ALMOXARIFADO"),
                                    QStringLiteral("BUSCA"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), id)
                           .toDouble();
            SaiEndereco();
            focaCampo(CampoEnderecamento::CodBar);
        }
        // C and E labels end here; one that does not apply to the operation is dropped without a
        // message.
        DadosEntrada.clear();
        return;
    }
    if (SuspendeLeitor)
        SuspendeLeitor();
    // The reader is suspended while the pallet is processed, and comFinal resumes it even when a
    // step throws; otherwise it would stay suspended.
    comFinal(
        [&] {
            if (!entrada || endereco != 0)
                ProcessaLeituraPallet(DadosEntrada);
            else
                mensagem(
                    QStringLiteral("Atenção!\rÉ necessário informar o Endereço antes de realizar a leitura "
                                   "do Pallet."),
                    {});
        },
        [&] {
            DadosEntrada.clear();
            if (RetomaLeitor)
                RetomaLeitor();
        });
}

void EnderecamentoPallet::SaiCamara() {
    if (camara == 0) {
        descricaoCamara.clear();
        return;
    }
    const std::optional<CamaraEncontrada> encontrada = BuscaCamara(codigoEmpresa, camara);
    if (!encontrada) {
        norva::Dialogs::instance().error(QStringLiteral(
            "Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!"));
        descricaoCamara.clear();
        focaCampo(CampoEnderecamento::Camara);
        throw norva::Abort();
    }
    // Pallets read for another chamber must not be allocated in this one.
    if (camara != v_old_camara) {
        v_old_camara = camara;
        clausula_in.clear();
    }
    descricaoCamara = encontrada->descricao;
    // The proposed address is filled in complete, ids included, without going through SaiEndereco.
    if (const auto proposto = PrimeiroEnderecoDisponivel(codigoEmpresa, camara)) {
        const double anterior = endereco;
        endereco = proposto->busca.toDouble();
        descricaoEndereco = proposto->descricao;
        V_ID_ENDERECO = proposto->idEndereco;
        V_ID_DESTINO_ABATE_ENDERECO = proposto->idDestinoAbate;
        // The pallets read so far were read for the address before.
        if (endereco != anterior)
            LimpaPalletsLidos();
    }
}

// Never returns: it zeroes the address and its ids, so that LeCodigo refuses pallets until a new
// address comes, and then throws. Callers rely on this and go on without an else.
void EnderecamentoPallet::recusaEndereco() {
    endereco = 0;
    V_ID_ENDERECO = 0;
    V_ID_DESTINO_ABATE_ENDERECO = 0;
    descricaoEndereco.clear();
    focaCampo(CampoEnderecamento::Endereco);
    throw norva::Abort();
}

void EnderecamentoPallet::SaiEndereco() {
    if (endereco != 0) {
        // Without a chamber field, the chamber left from the address before must not go into the
        // search, so it is cleared here and taken from the address found further down.
        if (!informaCamara())
            camara = 0;
        const std::optional<EnderecoEncontrado> e = BuscaEndereco(codigoEmpresa, numero(endereco), camara);
        if (!e) {
            mensagem({}, QStringLiteral("Endereço não encontrado ou não disponível!"));
            V_ID_ENDERECO = 0;
            V_ID_DESTINO_ABATE_ENDERECO = 0;
            descricaoEndereco.clear();
        } else {
            // The ids are stored only after the occupancy and the blocking check, both of which
            // leave by a throw when they refuse.
            const QString recusa = RecusaOcupacao(*e);
            if (!recusa.isEmpty()) {
                mensagem(recusa, {});
                recusaEndereco();
            }
            VerificaEnderecoBloqueado(e->idEndereco);
            V_ID_ENDERECO = e->idEndereco;
            V_ID_DESTINO_ABATE_ENDERECO = e->idDestinoAbate;
            descricaoEndereco = e->descricao;
            if (!informaCamara())
                camara = e->codigoCamara;
        }
    } else {
        descricaoEndereco.clear();
    }
    v_new_endereco = endereco;
    if (v_new_endereco != v_old_endereco)
        LimpaPalletsLidos();
}

void EnderecamentoPallet::EnderecoPesquisado(const QString& busca) {
    const double anterior = endereco;
    endereco = busca.toDouble();
    if (endereco != anterior)
        LimpaPalletsLidos(); // they were read for the address before
    const std::optional<EnderecoEncontrado> e = BuscaEndereco(codigoEmpresa, busca, 0);
    V_ID_ENDERECO = e ? e->idEndereco : 0;
    V_ID_DESTINO_ABATE_ENDERECO = e ? e->idDestinoAbate : 0;
    // When blocked this throws, after recusaEndereco has cleared the values set above.
    VerificaEnderecoBloqueado(V_ID_ENDERECO);
    descricaoEndereco = e ? e->descricao : QString();
}

// Returns only when MotivoBloqueio finds no reason; otherwise recusaEndereco throws after the
// message.
void EnderecamentoPallet::VerificaEnderecoBloqueado(double idEndereco) {
    if (const std::optional<QString> motivo = MotivoBloqueio(idEndereco)) {
        norva::Dialogs::instance().error(
            QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                .arg(*motivo));
        recusaEndereco();
    }
}

void EnderecamentoPallet::MudaOperacao(OperacaoEnderecamento nova) {
    operacao = nova;
    if (operacao == OperacaoEnderecamento::Saida)
        focaCampo(CampoEnderecamento::CodBar);
    else
        focaCampo(informaCamara() ? CampoEnderecamento::Camara : CampoEnderecamento::Endereco);
    // A list read for one operation must not be confirmed under the other.
    LimpaPalletsLidos();
}

bool EnderecamentoPallet::mercadoAceito(double idDestinoAbatePallet) const {
    // 0 on either side accepts the pair: a pallet with 3 fits an address with 0 or 3, but not one
    // with 5.
    return idDestinoAbatePallet == 0 || V_ID_DESTINO_ABATE_ENDERECO == 0 ||
           idDestinoAbatePallet == V_ID_DESTINO_ABATE_ENDERECO;
}

// Checks the label's format, then the pallet's existence and status, then, when allocating,
// product mixture and market. A refusal returns before the list is touched, so the pallets read
// earlier stay in it.
void EnderecamentoPallet::ProcessaLeituraPallet(const QString& codigo) {
    codBar = codigo;
    const QString lido = codigo.trimmed();
    const QString primeiro = lido.left(1);
    if (primeiro != u"P") {
        mensagem(QStringLiteral(
                     "Etiqueta fora do Padrão de Pallet!\rA 1° posição deve ser \"P\" e foi lido \"%1\"")
                     .arg(primeiro),
                 {});
        return;
    }
    const QString resto = lido.mid(1).trimmed();
    bool numerico = false;
    // "P 123" gives 123; an empty rest fails the conversion and is refused as letters are.
    const qlonglong idPallet = resto.toLongLong(&numerico);
    if (!numerico) {
        mensagem(QStringLiteral(
                     "Etiqueta fora do Padrão de Pallet!\rO N° do Pallet lido \"%1\" deve ser numérico!")
                     .arg(resto),
                 {});
        return;
    }
    norva::Query Q_BuscaPallet;
    Q_BuscaPallet.setSql(PalletSql::BuscaPallet());
    Q_BuscaPallet.setParam(QStringLiteral("ID_PALLET"), double(idPallet));
    bool encontrado = false;
    try {
        Q_BuscaPallet.open();
        encontrado = !Q_BuscaPallet.isEmpty();
    } catch (const norva::DatabaseError&) {
        // A failed lookup is treated as a pallet that does not exist.
        encontrado = false;
    }
    if (!encontrado) {
        mensagem({}, QStringLiteral("Pallet \"%1\" não encontrado!").arg(idPallet));
        return;
    }
    const QString situacao = Q_BuscaPallet.asString(QStringLiteral("SITUACAO"));
    if (situacao != u"C" && situacao != u"I") {
        mensagem({}, QStringLiteral("Operação não permitida! O Pallet \"%1\" está \"%2\" !")
                         .arg(idPallet)
                         .arg(Q_BuscaPallet.asString(QStringLiteral("SITUACAO_DESCRICAO"))));
        return;
    }
    if (operacao == OperacaoEnderecamento::Entrada) {
        // Confirma hands this id to the server together with V_ID_ENDERECO, so it is refreshed at
        // each allocating reading.
        V_ID_CAMARA = RetornaCampo(QStringLiteral("norva_mat.camara"), QStringLiteral("id_camara"),
                                   QStringLiteral("codigo_camara"), camara)
                          .toDouble();
        const auto titulo = [this](const QString& texto) { mensagem(texto, {}); };
        if (!ValidaMisturaProdutos(double(idPallet), V_ID_ENDERECO, V_ID_CAMARA, titulo))
            return;
        if (!mercadoAceito(Q_BuscaPallet.asFloat(QStringLiteral("ID_DESTINO_ABATE")))) {
            mensagem(
                {}, QStringLiteral("Mercado de Destino do Pallet difere do Mercado de Destino do Endereço."));
            return;
        }
    }
    // After pallets 101 and 102 the text is "101, 102". Reading 101 again repeats the number, but
    // a repeated number in an IN list adds no row.
    if (!clausula_in.isEmpty())
        clausula_in += QStringLiteral(", ");
    clausula_in += QString::number(idPallet);
    ultimo_pallet_lido = QString::number(idPallet);
    AtualizaGridEnderecamento();
    // Confirms at once. The list is not emptied after success, so each reading processes the
    // earlier pallets again with the new one.
    Confirma();
}

// Writes the whole list in one transaction: either every pallet goes through or none does.
void EnderecamentoPallet::Confirma() {
    if (clausula_in.isEmpty()) {
        mensagem({}, QStringLiteral("Pallet não informado!"));
        return;
    }
    QList<std::pair<double, double>> pallets; // number and market, one per row of the list
    const int colPallet = Q_EnderecamentoPallet.fieldIndex(QStringLiteral("ID_PALLET"));
    const int colMercado = Q_EnderecamentoPallet.fieldIndex(QStringLiteral("ID_DESTINO_ABATE"));
    for (int linha = 0; linha < Q_EnderecamentoPallet.recordCount(); ++linha)
        pallets.append({Q_EnderecamentoPallet.valueAt(linha, colPallet).toDouble(),
                        Q_EnderecamentoPallet.valueAt(linha, colMercado).toDouble()});

    norva::Database& db = Q_EnderecamentoPallet.database();
    const bool entrada = operacao == OperacaoEnderecamento::Entrada;
    // A transaction already open is joined, and the commit or rollback below ends it too.
    if (!db.inTransaction())
        db.startTransaction();
    const auto desfaz = [&db] {
        if (db.inTransaction()) {
            try {
                db.rollback();
            } catch (const std::exception&) {
                // The session is lost; the server ends the transaction with it.
            }
        }
    };
    try {
        bool recusado = false;
        norva::Query servidor;
        for (const auto& [idPallet, mercado] : pallets) {
            if (!entrada) {
                servidor.setSql(PalletSql::DesalocaPallet());
                servidor.setParam(QStringLiteral("P_ID_PALLET"), idPallet);
                servidor.execSql();
                continue;
            }
            // Checked again for each pallet, since the list was reloaded from the database after
            // the reading was checked.
            if (!mercadoAceito(mercado)) {
                mensagem({},
                         QStringLiteral("Mercado de Destino do Pallet: %1 difere do Mercado de Destino do "
                                        "Endereço.")
                             .arg(numero(idPallet)));
                recusado = true;
                break;
            }
            const auto titulo = [this](const QString& texto) { mensagem(texto, {}); };
            if (!ValidaMisturaProdutos(idPallet, V_ID_ENDERECO, V_ID_CAMARA, titulo)) {
                recusado = true;
                break;
            }
            servidor.setSql(PalletSql::AlocaPallet());
            servidor.setParam(QStringLiteral("P_ID_PALLET"), idPallet);
            servidor.setParam(QStringLiteral("P_ID_ENDERECO_ALMOXARIFADO"), V_ID_ENDERECO);
            servidor.setParam(QStringLiteral("P_ID_CAMARA"), V_ID_CAMARA);
            servidor.execSql();
        }
        // One refused pallet undoes those already allocated in this loop, and the list starts
        // afresh.
        if (recusado) {
            desfaz();
            LimpaPalletsLidos();
        } else {
            db.commit();
            AtualizaGridEnderecamento();
        }
        codBar.clear();
    } catch (const norva::Abort&) {
        // An Abort goes on as it is, without the text added to other errors below.
        desfaz();
        throw;
    } catch (const std::exception& e) {
        // Rolled back first, because LimpaPalletsLidos runs a query and should not do so inside
        // the failed transaction.
        desfaz();
        // When taking pallets out, the list and the code stay as they are after an error.
        if (entrada) {
            LimpaPalletsLidos();
            codBar.clear();
        }
        const auto* erroBanco = dynamic_cast<const norva::DatabaseError*>(&e);
        // Another station put another product at the address after this one's checks: the server's
        // refusal is the same refusal, told the same way.
        if (erroBanco && erroBanco->sqlState() == QLatin1String(PalletSql::kMisturaRecusada)) {
            mensagem(erroBanco->message(), {});
            return;
        }
        // The SQL state goes along so that a caller can still tell the errors apart; it is empty
        // when the error did not come from the database.
        throw norva::DatabaseError(norva::messageOf(e) + QStringLiteral("\r\rOperação cancelada!"),
                                   erroBanco ? erroBanco->sqlState() : QString());
    }
}

void EnderecamentoPallet::AtualizaGridEnderecamento() {
    static const QRegularExpression inicioNaoNumerico(QStringLiteral("^[^0-9]+"));
    // Strips a separator left in front: ", 12, 13" becomes "12, 13".
    clausula_in.remove(inicioNaoNumerico);
    // An empty IN () is not valid SQL, so an empty list asks for pallet 0.
    const QString lista = clausula_in.isEmpty() ? QStringLiteral("0") : clausula_in;
    QString texto = sqlEnderecamentoPallet;
    texto.replace(QLatin1String(PalletSql::kMarcadorClausulaIn),
                  QStringLiteral(" AND PA.ID_PALLET IN (%1)").arg(lista));
    Q_EnderecamentoPallet.close();
    Q_EnderecamentoPallet.setSql(texto);
    Q_EnderecamentoPallet.open();
}

void EnderecamentoPallet::LimpaPalletsLidos() {
    clausula_in.clear();
    AtualizaGridEnderecamento();
}
