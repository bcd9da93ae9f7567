#pragma once

#include <QChar>
#include <QString>

class ContextoRecepcao;

// The three ways goods arrive at the reception, as the radio group offers them, and what each one
// means for the screen's panels and entry fields.
namespace ModoRecepcao {

inline constexpr char16_t Etiqueta = u'L';
inline constexpr char16_t Balanca = u'B';
inline constexpr char16_t Manual = u'M';

// The state of the screen's controls that follows the mode.
struct Estado {
    bool painelBalanca = false;
    const char* tituloGrade = ""; // untranslated; the screen translates it
    bool desmarcaPesagemAutomatica = false;
    bool pesagemAutomaticaHabilitada = false;
    bool gancheiraHabilitada = false; // label mode also unchecks it and resets the count to 1
    bool painelCodigoBarras = false;  // a keyboard-type scanner types into the "CodBar" field
    bool leitorAberto = false;        // the serial reader listens; otherwise it and the scale are closed
    bool pesoEntrada = false;         // weight entry shown and enabled
    bool quantidadeEntrada = false;   // quantity entry shown and enabled
    bool quantidadeInicialUm = false; // the quantity entry starts at 1
    bool totais = false;              // the weight and quantity totals shown instead of the entries
    bool caixaHabilitada = false;
    bool limpaCaixa = false;
    bool etiquetaPallet = false; // "Etiq. Pallet" shown (always unchecked by a change)
};

Estado EstadoDoModo(QChar modo, const ContextoRecepcao& contexto);

// The mode the report item opens in: scale for a product moved without bar codes, else label.
QChar ModoInicial(const ContextoRecepcao& contexto);

// The mode the radio group must show when the operator picks `pedido`: the same, or the one the
// report item or the stock-control version forces, after telling the operator why.
QChar RestringeModo(QChar pedido, const ContextoRecepcao& contexto);

// Whether "Paletizar" may be checked: the workstation must have a pallet printer; otherwise the
// operator is told and norva::Abort is thrown.
void ConfirmaImpressoraPaletizacao(const ContextoRecepcao& contexto);

} // namespace ModoRecepcao
