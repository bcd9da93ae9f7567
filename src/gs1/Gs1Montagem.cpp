/*
 * Checks GS1 fields one at a time and gathers the accepted ones, decoding dates and weights on the
 * way. aceita tests the length, then the content by format, then any earlier field of the same
 * identifier, and only then appends. A refusal stores its message and returns false, which the
 * caller can pass straight on. resultado moves the element string out, so it comes last and once.
 * Fields hold positions in the code rather than views, so the text can grow between fields without
 * upsetting them.
 */
#include "Gs1Montagem.h"

#include <QCoreApplication>
#include <chrono>

namespace {

constexpr double kQuilosPorLibra = 0.45359237;

// An empty view passes, so the minimum length has to be checked elsewhere. Only ASCII digits
// count, which the arithmetic on u'0' needs.
bool soDigitos(QStringView v) {
    for (QChar c : v)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The GS1 AI encodable character set 82.
bool caracteres82(QStringView v) {
    for (QChar c : v) {
        const char16_t u = c.unicode();
        // The range from '%' to '?' takes in the ten digits and the punctuation around them.
        // Space, '#', '$' and the group separator fall outside and are refused.
        const bool permitido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                               (u >= u'%' && u <= u'?') || u == u'!' || u == u'"' || u == u'_';
        if (!permitido)
            return false;
    }
    return true;
}

// The GS1 mod 10 check: weights 3 and 1 alternating from the digit left of the check digit.
bool digitoVerificadorConfere(QStringView v) {
    // For 00012345678905 the digits before the last add up to 85 with their weights, and (10 - 5)
    // % 10 gives 5, the check digit. The outer % 10 turns 10 into 0 when the sum is a multiple of
    // ten.
    int soma = 0;
    int peso = 3;
    for (qsizetype i = v.size() - 2; i >= 0; --i) {
        soma += (v[i].unicode() - u'0') * peso;
        peso = 4 - peso;
    }
    return (10 - soma % 10) % 10 == v.back().unicode() - u'0';
}

int numero(QStringView v) {
    int n = 0;
    for (QChar c : v)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

double decimal(QStringView v, int decimais) {
    double n = 0;
    for (QChar c : v)
        n = n * 10 + (c.unicode() - u'0');
    // "001250" with 2 decimals goes from 1250 to 125 to 12.5.
    for (int i = 0; i < decimais; ++i)
        n /= 10;
    return n;
}

int anoCorrente() {
    using namespace std::chrono;
    // system_clock counts in UTC, so the year turns at midnight UTC, not local time.
    return int(year_month_day(floor<days>(system_clock::now())).year());
}

// YYMMDD with the century the GS1 rule picks: up to 50 years ahead of this year (`agora`), otherwise
// the past. Day 00, where the identifier allows it, is the month's last day.
QDate data(QStringView v, bool dia00, int agora) {
    if (!soDigitos(v))
        return {};
    // With agora at 2025, "75" stays 2075, 50 years ahead, while "76" would be 51 ahead and
    // becomes 1976. With agora at 2060, "10" is first 2010, 50 years back, and becomes 2110.
    int ano = agora / 100 * 100 + numero(v.first(2));
    if (ano - agora >= 51)
        ano -= 100;
    else if (ano - agora <= -50)
        ano += 100;
    const int mes = numero(v.sliced(2, 2));
    const int dia = numero(v.sliced(4, 2));
    if (mes < 1 || mes > 12)
        return {};
    if (dia == 0)
        return dia00 ? QDate(ano, mes, QDate(ano, mes, 1).daysInMonth()) : QDate();
    // A day the month lacks, such as 31 April, gives an invalid QDate, which aceita refuses.
    return QDate(ano, mes, dia);
}

// A harvest date, or the first of a range of two: both must be dates.
QDate periodo(QStringView v, int agora) {
    // The table's limits of 6 and 12 would let a length such as 8 through; only one whole date or
    // two may pass.
    if (v.size() != 6 && v.size() != 12)
        return {};
    const QDate inicio = data(v.first(6), false, agora);
    return v.size() == 6 || data(v.sliced(6), false, agora).isValid() ? inicio : QDate();
}

} // namespace

bool Gs1Montagem::desconhecido(QStringView ai) {
    return recusa(
        QCoreApplication::translate("Gs1ElementString", "Identificador de aplicação GS1 desconhecido: (%1).")
            .arg(ai));
}

bool Gs1Montagem::recusa(QString mensagem) {
    m_erro = std::move(mensagem);
    return false;
}

bool Gs1Montagem::recusa(const char* texto, const Gs1Campo& campo) {
    // The text arrives untranslated, marked by QT_TRANSLATE_NOOP where it is written so that the
    // translation tools find it. The three values go in with a single arg call, so a "%1" inside a
    // field's value, which the character set permits, is not replaced in turn.
    return recusa(
        QCoreApplication::translate("Gs1ElementString", texto)
            .arg(m_es.identificador(campo), QLatin1String(campo.identificador->titulo), m_es.valor(campo)));
}

Gs1Leitura Gs1Montagem::resultado() {
    if (m_erro.isEmpty() && m_es.campos.isEmpty())
        m_erro = QCoreApplication::translate("Gs1ElementString", "Código GS1 sem dados.");
    if (!m_erro.isEmpty())
        return {std::nullopt, m_erro};
    return {std::move(m_es), {}};
}

bool Gs1Montagem::aceita(const Gs1Identificador& id, qsizetype inicioCodigo, qsizetype tamanhoCodigo,
                         qsizetype inicioValor, qsizetype tamanhoValor) {
    Gs1Campo campo{&id, inicioCodigo, tamanhoCodigo, inicioValor, tamanhoValor, {}, 0};
    const QStringView v = m_es.valor(campo);
    const bool multiploDe3 = id.formato != Gs1Formato::Paises || v.size() % 3 == 0;
    // This must come before the switch, where first(3), sliced and the check digit's back() rely
    // on the minimum length.
    if (v.size() < id.minimo || v.size() > id.maximo || !multiploDe3)
        return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "Tamanho inválido no campo (%1) %2: %3."), campo);
    switch (id.formato) {
    case Gs1Formato::Numerico:
    case Gs1Formato::Valor:
    case Gs1Formato::Paises:
        if (!soDigitos(v))
            return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "O campo (%1) %2 aceita só dígitos: %3."),
                          campo);
        if (id.digitoVerificador && !digitoVerificadorConfere(v))
            return recusa(
                QT_TRANSLATE_NOOP("Gs1ElementString", "Dígito verificador inválido no campo (%1) %2: %3."),
                campo);
        break;
    case Gs1Formato::Alfanumerico:
        if (!caracteres82(v))
            return recusa(
                QT_TRANSLATE_NOOP("Gs1ElementString", "Caractere não permitido no campo (%1) %2: %3."),
                campo);
        break;
    case Gs1Formato::Data:
    case Gs1Formato::DataExata:
    case Gs1Formato::Periodo: {
        // Zero means not read yet. One reading serves the whole code, so its dates share the same
        // century window even if the year turns meanwhile.
        if (m_anoCorrente == 0)
            m_anoCorrente = anoCorrente();
        const QDate d = id.formato == Gs1Formato::Periodo
                            ? periodo(v, m_anoCorrente)
                            : data(v, id.formato == Gs1Formato::Data, m_anoCorrente);
        if (!d.isValid())
            return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "Data inválida no campo (%1) %2: %3."),
                          campo);
        campo.data = d;
        // Kept before the check for repeats below. If that check refuses the field, resultado
        // returns only the message and this date is dropped with the rest.
        guardaData(id, d);
        break;
    }
    case Gs1Formato::Peso:
        if (!soDigitos(v))
            return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "Peso não numérico no campo (%1) %2: %3."),
                          campo);
        campo.quilos = quilos(campo, v);
        (id.codigo == "310" || id.codigo == "320" ? m_es.pesoLiquidoKg : m_es.pesoBrutoKg) = campo.quilos;
        break;
    case Gs1Formato::PaisValor:
    case Gs1Formato::PaisTexto:
        if (!soDigitos(v.first(3)))
            return recusa(
                QT_TRANSLATE_NOOP("Gs1ElementString", "Código de país inválido no campo (%1) %2: %3."),
                campo);
        if (id.formato == Gs1Formato::PaisValor ? !soDigitos(v.sliced(3)) : !caracteres82(v.sliced(3)))
            return recusa(
                QT_TRANSLATE_NOOP("Gs1ElementString", "Caractere não permitido no campo (%1) %2: %3."),
                campo);
        break;
    }
    // Identifiers are compared with their decimals digit, so 3102 and 3103 do not count as the
    // same. A repeat with an equal value is accepted and appended again.
    for (const Gs1Campo& anterior : m_es.campos)
        if (m_es.identificador(anterior) == m_es.identificador(campo) && m_es.valor(anterior) != v)
            return recusa(
                QCoreApplication::translate(
                    "Gs1ElementString",
                    "O campo (%1) %2 aparece duas vezes no código, com valores diferentes: %3 e %4.")
                    .arg(m_es.identificador(campo), QLatin1String(id.titulo), m_es.valor(anterior), v));
    m_es.campos.append(campo);
    return true;
}

// Dates of other identifiers, such as 12, 16 or 7006, are kept only in their own field.
void Gs1Montagem::guardaData(const Gs1Identificador& id, QDate d) {
    if (id.codigo == "11")
        m_es.producao = d;
    else if (id.codigo == "13")
        m_es.embalagem = d;
    else if (id.codigo == "15")
        m_es.consumirPreferencialmente = d;
    else if (id.codigo == "17")
        m_es.validade = d;
}

double Gs1Montagem::quilos(const Gs1Campo& campo, QStringView v) const {
    // The identifier's last digit is the number of decimals: 3202 with "001000" is 10 lb, or
    // 4.5359237 kg.
    const int decimais = m_es.identificador(campo).back().unicode() - u'0';
    return decimal(v, decimais) * (campo.identificador->unidade == Gs1Unidade::Libra ? kQuilosPorLibra : 1.0);
}
