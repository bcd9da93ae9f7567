#pragma once

#include <QString>

namespace norva {
class Query;
}

// The fixed rules by which a workstation's row of NORVA_PCP.PARAMETRO_BALANCA reads the frames of
// the scale models the plant names (TOLEDO, LIDER, DIGITRON) without the frame parser.
struct ParametroLeituraFixa {
    int sleep = 0;        // milliseconds to wait before each frame
    QString balanca;      // the model
    int inicioString = 0; // character codes that start and end a frame
    int fimString = 0;
    QString caracterEstab; // the stability character
    int posicoesEstab = 0; // DIGITRON: position of the stability character, of the weight and its
    int posicoesPeso = 0;  // length
    int tamanhoString = 0;
    int numeroDecimais = 0;

    // From the open qryParametroBalancaLeitor row; the defaults when it is empty.
    static ParametroLeituraFixa De(const norva::Query& parametroBalanca);
};

// What a frame gave: nothing when it was not accepted, else the stability character and, when the
// weight text is a number (an overload display or a corrupted byte is not, nor is any frame of a
// model other than the three), the gross weight.
struct QuadroFixo {
    bool aceito = false;
    bool legivel = false; // the weight was read
    QString estabilizacao;
    double bruto = 0;
};

QuadroFixo LeQuadroFixo(const QString& quadro, const ParametroLeituraFixa& parametro);

// The last complete text between `inicio` and `fim` in `texto`; empty when there is none.
QString RetornaValor(QChar inicio, QChar fim, const QString& texto);
// Whether `linha` is a decimal number written with the plant's comma (blanks around it allowed).
bool TestaReal(const QString& linha);
// The fraction rounded to tenths, ties to even: 12.34 gives 12.3, 12.35 gives 12.4.
double Redonda(double valor);
// Rounded to grams, ties to even.
double ArredondaGramas(double valor);
