/*
 * Turns one raw text frame of a fixed-layout scale into a gross weight and a stability character.
 * The parameters come from a database row and name the scale model, the delimiters and the
 * positions; the frame is located by its delimiters, and the model decides where the weight and
 * the stability mark are cut from. The text must then pass the number check before it is scaled by
 * the configured decimals. Two rounding helpers, to tenths and to grams, serve the weights.
 */
#include "LeituraFixaBalanca.h"

#include "devices/RotinasTexto.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/Query.h"

#include <cmath>
#include <cstdint>

// An empty query gives the default parameters. The model name is trimmed and put in upper case to
// match the literals LeQuadroFixo compares; the stability character is left untrimmed, so a blank
// survives.
ParametroLeituraFixa ParametroLeituraFixa::De(const norva::Query& q) {
    ParametroLeituraFixa p;
    if (q.isEmpty())
        return p;
    const auto inteiro = [&q](const char* campo) { return int(q.asInteger(QLatin1String(campo))); };
    p.sleep = inteiro("SLEEP");
    p.balanca = q.asString(QStringLiteral("BALANCA")).trimmed().toUpper();
    p.inicioString = inteiro("INICIO_STRING");
    p.fimString = inteiro("FIM_STRING");
    p.caracterEstab = q.asString(QStringLiteral("CARACTER_ESTAB"));
    p.posicoesEstab = inteiro("POSICOES_ESTAB");
    p.posicoesPeso = inteiro("POSICOES_PESO");
    p.tamanhoString = inteiro("TAMANHO_STRING");
    p.numeroDecimais = inteiro("NUMERO_DECIMAIS");
    return p;
}

namespace {

// `count` characters from the 1-based `index`, clipped to the text.
QString copia(const QString& s, int index, int count) {
    // Moving the index up to 1 does not shorten the count.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return {};
    return s.mid(index - 1, count);
}

QString caractere(const QString& s, int posicao) {
    return copia(s, posicao, 1);
}

} // namespace

// The result has two levels: aceito means the delimiters were found in order, legivel that a
// number was read as well. bruto is set only when the frame is legible.
QuadroFixo LeQuadroFixo(const QString& quadro, const ParametroLeituraFixa& p) {
    QuadroFixo lido;
    const QChar inicio(char16_t(p.inicioString));
    const QChar fim(char16_t(p.fimString));
    const int st = int(quadro.indexOf(inicio)) + 1; // 0: absent
    const int en = int(quadro.indexOf(fim)) + 1;
    const bool digitron = p.balanca == u"DIGITRON";
    // With both positions 1-based and 0 for absent, DIGITRON passes without a start character as
    // long as the end is there; the others need both, start first.
    if (!(st < en && (caractere(quadro, st) == QString(inicio) || digitron)))
        return lido;
    lido.aceito = true;
    QString peso;
    if (p.balanca == u"TOLEDO") {
        // With the start at position 1, the status is character 3 and the weight characters 5 to
        // 10.
        lido.estabilizacao = caractere(quadro, st + 2);
        peso = copia(copia(quadro, st + 4, en - st - 2), 1, 6).trimmed();
    } else if (p.balanca == u"LIDER") {
        const QString s = RetornaValor(inicio, fim, quadro);
        // The last character is the status and the weight is all before its first occurrence:
        // "12.50E" gives "E" and "12,50". The comma is needed because TestaReal refuses a point.
        lido.estabilizacao = s.right(1);
        peso = s.left(lido.estabilizacao.isEmpty() ? 0 : s.indexOf(lido.estabilizacao));
        peso = SubstituiCaractere(peso, u'.', u',').trimmed();
    } else if (digitron) {
        // The status position counts from the beginning of the frame, the weight position from the
        // start character.
        lido.estabilizacao = caractere(quadro, p.posicoesEstab);
        const QString s = copia(quadro, st, en - 1);
        peso = SomenteNumeros(copia(s, p.posicoesPeso, p.tamanhoString).trimmed());
    } else {
        return lido;
    }
    lido.legivel = !peso.isEmpty() && TestaReal(peso);
    // The digits carry no decimal mark of their own when decimals are configured: "001250" with 2
    // decimals is 12.5 kg.
    if (lido.legivel)
        lido.bruto =
            norva::plantLocale().toDouble(peso.trimmed()) / double(std::pow(10.0f, float(p.numeroDecimais)));
    return lido;
}

// Returns the last complete segment, without its delimiters: "[12][34]" between brackets gives
// "34". Without one the result is empty.
QString RetornaValor(QChar inicio, QChar fim, const QString& texto) {
    QString resto = texto;
    QString resultado;
    for (;;) {
        const qsizetype st = resto.indexOf(inicio);
        const qsizetype en = resto.indexOf(fim);
        if (st < 0 || en < 0)
            return resultado;
        // An end that comes before its start closes no segment: the search goes on after it.
        if (en > st)
            resultado = resto.mid(st + 1, en - st - 1);
        resto = resto.mid(en + 1);
    }
}

bool TestaReal(const QString& linha) {
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.contains(u'.'))
        return false;
    bool ok = false;
    norva::plantLocale().toDouble(t, &ok);
    return ok;
}

// Rounds to tenths. The small addition lifts a positive half that nearbyint would send to the even
// digit: 2.25 becomes 2.3, not 2.2.
double Redonda(double valor) {
    const double inteiro = std::trunc(valor);
    const double fracao = valor - inteiro;
    return inteiro + double(std::int16_t(std::nearbyint(fracao * 10 + 0.0001))) / 10;
}

// Rounds kilos to whole grams: 1.2346 becomes 1.235.
double ArredondaGramas(double valor) {
    return std::nearbyint(valor * 1000) / 1000;
}
