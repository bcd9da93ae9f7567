#pragma once

#include "platform/database/Dataset.h"

#include <QString>
#include <functional>

enum class OperacaoEnderecamento { Entrada, Saida };
// The entries of the addressing screen that the rules send the focus to.
enum class CampoEnderecamento { CodBar, Camara, Endereco };

// The rules of the pallet addressing, without widgets: chamber, address and pallet labels read (or
// typed), the checks of each, and the list of pallets read in this run, which every accepted pallet
// label allocates ("Entrada") or releases ("Saída") again as a whole, in one transaction, through the
// server package. The screen writes the chamber and address entries into `camara` and `endereco`
// before calling their exit rules and shows the fields back after every call.
class EnderecamentoPallet {
public:
    EnderecamentoPallet();

    // Reads the company's parameters and starts in "Entrada" with an empty list.
    void Abre();
    bool informaCamara() const { return informa_camara_enderecamento != 0; }
    bool painelCamaraVisivel() const { return informaCamara() && operacao == OperacaoEnderecamento::Entrada; }
    bool painelEnderecoVisivel() const { return operacao == OperacaoEnderecamento::Entrada; }

    // The reading dispatcher: a chamber ("C"), address ("E") or pallet label from any source.
    void LeCodigo(const QString& codigo);
    void EntraCamara() { v_old_camara = camara; }
    void SaiCamara();
    void EntraEndereco() { v_old_endereco = endereco; }
    void SaiEndereco();
    // The address chosen in its search: its id and description, after the block check.
    void EnderecoPesquisado(const QString& busca);
    void MudaOperacao(OperacaoEnderecamento nova);
    void ProcessaLeituraPallet(const QString& codigo);
    void Confirma();
    void AtualizaGridEnderecamento();
    void LimpaPalletsLidos();
    // Refuses a blocked address with its reason.
    void VerificaEnderecoBloqueado(double idEndereco);

    // The operator message window: heading and detail.
    std::function<void(const QString& titulo, const QString& detalhe)> Mensagem;
    std::function<void(CampoEnderecamento)> foca;
    // A serial reader pauses while a pallet is processed.
    std::function<void()> SuspendeLeitor;
    std::function<void()> RetomaLeitor;

    OperacaoEnderecamento operacao = OperacaoEnderecamento::Entrada;
    double codigoEmpresa = 0;
    int informa_camara_enderecamento = 0;
    double camara = 0; // the chamber entry: CODIGO_CAMARA
    QString descricaoCamara;
    double endereco = 0; // the address entry: BUSCA
    QString descricaoEndereco;
    QString codBar; // the bar-code field
    QString DadosEntrada;
    QString clausula_in;
    QString ultimo_pallet_lido;
    double V_ID_CAMARA = 0;
    double V_ID_ENDERECO = 0;
    double V_ID_DESTINO_ABATE_ENDERECO = 0;
    norva::Dataset Q_EnderecamentoPallet;

private:
    void mensagem(const QString& titulo, const QString& detalhe) const;
    void focaCampo(CampoEnderecamento campo) const;
    // Refuses the address: empties the entry and ends the event.
    [[noreturn]] void recusaEndereco();
    // Whether the pallet's market may stand at the current address.
    bool mercadoAceito(double idDestinoAbatePallet) const;

    QString sqlEnderecamentoPallet;
    double v_old_camara = 0;
    double v_old_endereco = 0;
    double v_new_endereco = 0;
};
