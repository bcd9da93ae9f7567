#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

// Turns the text frames a scale sends into a weight and a stability flag. One parser per weighing
// screen: acceptance and stability depend on the frames that came before. Three frame grammars:
// fixed positions (default), fixed positions with a weighing sequence number (FormaEnvioPeso 1) and
// the bracket protocol (ProtocoloCapturaPeso 2). A malformed frame never raises and never yields a
// weight that was not read: it keeps the previous reading.
class TBalanca {
public:
    TBalanca();

    // Processes one frame (the value is taken as text); then read Peso, PesoEstavel, StringProcessada.
    void processarString(const QVariant& stringBalanca);
    // Appends received characters to the stream buffer; returns one frame when a complete one is
    // there, else an empty text.
    QString geraStringLeitura(const QString& str);

    std::int16_t PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(std::int16_t v) { FPosicaoCaracterEstabilizacao = v; }
    const QString& CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString& v) { FCaracterPesoEstavel = v; }
    std::int16_t PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(std::int16_t v) { FPosicaoInicioPeso = v; }
    std::int16_t TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(std::int16_t v) { FTamanhoPeso = v; }
    std::int16_t CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(std::int16_t v) { FCasasDecimaisPeso = v; }
    std::int16_t UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(std::int16_t v) { FUtilizaEstabilizacaoBalanca = v; }
    std::int16_t QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(std::int16_t v) { FQuantidadeVerificacoesPeso = v; }
    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    void setStringProcessada(bool v) { FStringProcessada = v; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool v) { FUtilizaProtocoloPrt1 = v; }
    std::int16_t ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(std::int16_t v) { FProtocoloCapturaPeso = v; }
    std::int32_t CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(std::int32_t v) { FCaracterInicioString = v; }
    const QDateTime& UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime& v) { FUltimaLeituraBalanca = v; }
    std::int16_t TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(std::int16_t v) { FTamanhoBuffer = v; }
    std::int16_t FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(std::int16_t v) { FFormaEnvioPeso = v; }
    std::int16_t PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(std::int16_t v) { FPosicaoInicioIndicadorPesagem = v; }
    std::int16_t TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(std::int16_t v) { FTamanhoIndicadorPesagem = v; }

protected:
    std::int16_t FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    std::int16_t FPosicaoInicioPeso = 0;
    std::int16_t FTamanhoPeso = 0;
    std::int16_t FCasasDecimaisPeso = 0;
    std::int16_t FUtilizaEstabilizacaoBalanca = 0;
    std::int16_t FQuantidadeVerificacoesPeso = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FUtilizaProtocoloPrt1 = false;
    std::int16_t FProtocoloCapturaPeso = 0;
    std::int32_t FCaracterInicioString = 0;
    QDateTime FUltimaLeituraBalanca;
    std::int16_t FTamanhoBuffer = 0;
    std::int16_t FFormaEnvioPeso = 0;
    std::int16_t FPosicaoInicioIndicadorPesagem = 0;
    std::int16_t FTamanhoIndicadorPesagem = 0;
    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    bool FPesoEstavelAnterior = false;
    QString FStringSerial;

private:
    // These take the frame without line ends.
    QStringView retornaCaracterEstabilizacao(QStringView frame) const;
    double retornaFatorDecimais() const;
    double retornaPeso(QStringView frame) const;
    double retornaSequenciaPesagem(QStringView frame);
    std::optional<double> retornaPesoProtocolo2(const QString& frame); // nullopt: no number in it
    bool leitura(const QString& s); // steps of reading a frame; false when it gave no reading

    std::int32_t QuantidadeVezesPesoVerificado = 0;
    std::int32_t QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    QChar separadorDecimal;   // the user's decimal separator
    QString bufferSemQuebras; // scratch space for the frame without line ends
};
