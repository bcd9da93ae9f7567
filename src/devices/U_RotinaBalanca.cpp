#include "U_RotinaBalanca.h"

#include "platform/database/DisplayFormat.h"

#include <QVarLengthArray>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The frame with every carriage return and line feed removed.
QString semQuebras(const QString& s) {
    QString r = s;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

// The same, written into `buffer` (whose memory is reused from frame to frame).
QStringView semQuebras(QStringView s, QString& buffer) {
    buffer.resize(0);
    for (const QChar c : s) {
        if (c != u'\r' && c != u'\n')
            buffer.append(c);
    }
    return buffer;
}

// `count` characters from the 1-based `index`, clipped to the text as the plant's code cut them.
QStringView copia(QStringView s, int index, int count) {
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return {};
    return s.mid(index - 1, qMin<qsizetype>(count, s.size() - index + 1));
}

void removePrimeiro(QString& s, QChar c) {
    const qsizetype at = s.indexOf(c);
    if (at >= 0)
        s.remove(at, 1);
}

// The field is valid when, without one more dot and without its blanks, it is only its digits
// (what SomenteNumeros keeps): so blanks and one dot pass, signs, letters and further dots do not.
bool campoValido(QStringView campo) {
    int pontos = 0;
    for (const QChar c : campo) {
        if (c == u'.')
            ++pontos;
        else if (c != u' ' && (c < u'0' || c > u'9'))
            return false;
    }
    return pontos <= 1;
}

// A decimal number written with `separador`, blanks around it allowed, as the user's number format
// reads it; nullopt when the text is not one.
std::optional<double> converte(QStringView texto, QChar separador) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    std::string numero;
    numero.reserve(std::size_t(fim - inicio));
    qsizetype i = inicio;
    const auto digitos = [&] {
        int n = 0;
        while (i < fim && texto[i] >= u'0' && texto[i] <= u'9') {
            numero.push_back(char(texto[i].unicode()));
            ++i;
            ++n;
        }
        return n;
    };
    if (i < fim && (texto[i] == u'+' || texto[i] == u'-'))
        numero.push_back(char(texto[i++].unicode()));
    int mantissa = digitos();
    if (i < fim && texto[i] == separador) {
        numero.push_back('.');
        ++i;
        mantissa += digitos();
    }
    // A weight is digits and at most one decimal separator: no exponent.
    if (mantissa == 0 || i != fim)
        return std::nullopt;
    const double valor = std::strtod(numero.c_str(), nullptr);
    if (!std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// The number in a fixed-position field: first comma and first dot dropped, then validated.
std::optional<double> numeroDoCampo(QStringView campo, QChar separador) {
    QVarLengthArray<QChar, 32> limpo;
    const qsizetype virgula = campo.indexOf(u',');
    const qsizetype ponto = campo.indexOf(u'.');
    for (qsizetype i = 0; i < campo.size(); ++i) {
        if (i != virgula && i != ponto)
            limpo.append(campo[i]);
    }
    const QStringView semSeparadores(limpo.data(), limpo.size());
    if (!campoValido(semSeparadores))
        return std::nullopt;
    return converte(semSeparadores, separador);
}

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

TBalanca::TBalanca() {
    const QString ponto = norva::plantLocale().decimalPoint();
    separadorDecimal = ponto.isEmpty() ? QChar(u'.') : ponto.at(0);
}

QStringView TBalanca::retornaCaracterEstabilizacao(QStringView frame) const {
    return copia(frame, FPosicaoCaracterEstabilizacao, 1);
}

double TBalanca::retornaFatorDecimais() const {
    return std::pow(10.0, FCasasDecimaisPeso);
}

double TBalanca::retornaPeso(QStringView frame) const {
    const auto numero = numeroDoCampo(copia(frame, FPosicaoInicioPeso, FTamanhoPeso), separadorDecimal);
    return numero ? *numero / retornaFatorDecimais() : FPesoAnterior;
}

double TBalanca::retornaSequenciaPesagem(QStringView s) {
    const QStringView cauda = copia(s, FPosicaoInicioIndicadorPesagem, int(s.size()));
    FTamanhoIndicadorPesagem = std::int16_t(cauda.indexOf(u' ') + 1);
    FPosicaoInicioPeso = std::int16_t(FPosicaoInicioIndicadorPesagem + FTamanhoIndicadorPesagem);
    const auto numero =
        numeroDoCampo(copia(s, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem), separadorDecimal);
    return numero ? *numero : vSeqPesagemAnterior;
}

std::optional<double> TBalanca::retornaPesoProtocolo2(const QString& frame) {
    QString t = semQuebras(frame);
    removePrimeiro(t, u'[');
    removePrimeiro(t, u']');
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u'.', separadorDecimal);
    FPesoEstavel = t[0] == u'-' || digito(t[0]);
    if (t[0] == u'U')
        t.remove(0, 1);
    const auto numero = converte(t, separadorDecimal);
    if (!numero) // not a number: the frame gives no reading
        return std::nullopt;
    if (*numero == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return *numero;
}

bool TBalanca::leitura(const QString& s) {
    if (FProtocoloCapturaPeso == 2) {
        const auto peso = retornaPesoProtocolo2(s);
        if (!peso)
            return false;
        FPeso = *peso;
        return true;
    }
    const QStringView limpo = semQuebras(s, bufferSemQuebras);
    FPeso = retornaPeso(limpo);
    if (FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    if (FFormaEnvioPeso == 1) {
        FPesoEstavel = true;
    } else if (FUtilizaEstabilizacaoBalanca == 1) {
        const QStringView caracter = retornaCaracterEstabilizacao(limpo);
        if (caracter.isEmpty()) // the frame ends before the stability character
            return false;
        FPesoEstavel = caracter == FCaracterPesoEstavel;
    } else if (FUtilizaEstabilizacaoBalanca == 0) {
        FPesoEstavel = QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    } else {
        FPesoEstavel = false;
    }
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    return true;
}

void TBalanca::processarString(const QVariant& stringBalanca) {
    FStringProcessada = false;
    QString s = stringBalanca.toString();
    // A frame that gives no reading leaves the caller with the reading it already had. (The weight
    // kept for comparisons lags one frame behind in the bracket protocol and after a new weighing,
    // so it is not what the caller last saw.)
    const double pesoLido = FPeso;
    const bool estavelLido = FPesoEstavel;
    const auto mantemLeituraAnterior = [&] {
        FPeso = pesoLido;
        FPesoEstavel = estavelLido;
        FStringProcessada = false;
    };

    if (FTamanhoBuffer > 0) {
        if (s.size() < FTamanhoBuffer) {
            mantemLeituraAnterior();
            return;
        }
        s.truncate(FTamanhoBuffer);
    }

    if (FFormaEnvioPeso == 1) {
        const double sequencia = retornaSequenciaPesagem(semQuebras(s, bufferSemQuebras));
        if (sequencia != vSeqPesagemAnterior) {
            // A new weighing began: the caller sees a stable zero first.
            FPesoAnterior = FPeso;
            FPeso = 0;
            FPesoEstavel = true;
            QuantidadeVezesPesoVerificado = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = sequencia;
            return;
        }
    }

    if (FProtocoloCapturaPeso == 2) {
        QString t = s;
        removePrimeiro(t, u'[');
        removePrimeiro(t, u']');
        bool aceita = !t.contains(u'[') && !t.contains(u']');
        removePrimeiro(t, u'.');
        aceita = aceita && !t.contains(u'.');
        const qsizetype u = t.indexOf(u'U');
        aceita = aceita && u <= 0;
        removePrimeiro(t, u'U');
        aceita = aceita && !t.contains(u'U');
        if (!aceita) {
            mantemLeituraAnterior();
            return;
        }
        FStringProcessada = true;
    }

    if (!leitura(s)) {
        mantemLeituraAnterior();
        return;
    }

    if (FProtocoloCapturaPeso == 2) {
        // A new value is published on its third identical reading in a row.
        if (FPeso == FPesoAnteriorChecagem)
            ++QuantidadeChecagemPeso;
        else
            QuantidadeChecagemPeso = 0;
        FPesoAnteriorChecagem = FPeso;
        if (QuantidadeChecagemPeso >= 2) {
            FStringProcessada = true;
        } else {
            FPeso = FPesoAnterior;
            FPesoEstavelAnterior = FPesoEstavel;
            FStringProcessada = false;
        }
    } else {
        FStringProcessada = true;
    }
}

QString TBalanca::geraStringLeitura(const QString& str) {
    const int n = FTamanhoBuffer > 0 ? FTamanhoBuffer : 25;
    FStringSerial += str;
    if (FStringSerial.size() < n)
        return {};
    const qsizetype inicio = FCaracterInicioString >= 0 && FCaracterInicioString <= 0xFFFF
                                 ? FStringSerial.indexOf(QChar(char16_t(FCaracterInicioString)))
                                 : -1;
    if (inicio >= 0) {
        if (FStringSerial.size() - inicio - 1 < n) {
            FStringSerial.remove(0, inicio);
            return {};
        }
        const QString frame = FStringSerial.mid(inicio + 1, n);
        FStringSerial.remove(0, inicio + 1 + n);
        return frame;
    }
    if (FStringSerial.size() > 200)
        FStringSerial.remove(0, FStringSerial.size() - 200);
    return {};
}
