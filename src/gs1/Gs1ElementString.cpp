#include "Gs1ElementString.h"

#include <QCoreApplication>
#include <chrono>

namespace {

constexpr char16_t kSeparadorGrupo = 0x1D;
constexpr const char* kContexto = "Gs1ElementString";
constexpr double kQuilosPorLibra = 0.45359237;

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool soDigitos(QStringView v) {
    for (QChar c : v)
        if (!ehDigito(c))
            return false;
    return true;
}

// The GS1 AI encodable character set 82.
bool caracteres82(QStringView v) {
    for (QChar c : v) {
        const char16_t u = c.unicode();
        const bool permitido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                               (u >= u'%' && u <= u'?') || u == u'!' || u == u'"' || u == u'_';
        if (!permitido)
            return false;
    }
    return true;
}

// The GS1 mod 10 check: weights 3 and 1 alternating from the digit left of the check digit.
bool digitoVerificadorConfere(QStringView v) {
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
    for (int i = 0; i < decimais; ++i)
        n /= 10;
    return n;
}

int anoCorrente() {
    using namespace std::chrono;
    return int(year_month_day(floor<days>(system_clock::now())).year());
}

// YYMMDD with the century the GS1 rule picks: up to 50 years ahead of this year, otherwise the past;
// day 00 is the month's last day.
QDate data(QStringView v) {
    const int agora = anoCorrente();
    int ano = agora / 100 * 100 + numero(v.first(2));
    if (ano - agora >= 51)
        ano -= 100;
    else if (ano - agora <= -50)
        ano += 100;
    const int mes = numero(v.sliced(2, 2));
    const int dia = numero(v.sliced(4, 2));
    if (mes < 1 || mes > 12)
        return {};
    return QDate(ano, mes, dia == 0 ? QDate(ano, mes, 1).daysInMonth() : dia);
}

bool simbologiaGs1(QStringView codigo) {
    if (codigo.size() < 3 || codigo[0] != u']')
        return false;
    const QStringView id = codigo.sliced(1, 2);
    return id == u"C1" || id == u"d2" || id == u"Q3" || id == u"e0";
}

// The bracketed form starts with "(" and an identifier of 2 to 4 digits.
bool formaLegivel(QStringView codigo) {
    qsizetype i = 1;
    while (i < codigo.size() && i <= 4 && ehDigito(codigo[i]))
        ++i;
    return codigo.startsWith(u'(') && i >= 3 && i < codigo.size() && codigo[i] == u')';
}

class Leitor {
public:
    explicit Leitor(const QString& codigo) { es.codigo = codigo; }

    Gs1Leitura le() {
        if (!ehCodigoGs1(es.codigo))
            return {std::nullopt, QCoreApplication::translate(kContexto, "O código não é um código GS1.")};
        const bool ok = formaLegivel(es.codigo) ? leFormaLegivel() : leSimbolo();
        if (ok && es.campos.isEmpty())
            erro = QCoreApplication::translate(kContexto, "Código GS1 sem dados.");
        if (!erro.isEmpty())
            return {std::nullopt, erro};
        return {std::move(es), {}};
    }

private:
    Gs1ElementString es;
    QString erro;

    QStringView codigo() const { return es.codigo; }

    bool desconhecido(QStringView ai) {
        erro = QCoreApplication::translate(kContexto, "Identificador de aplicação GS1 desconhecido: (%1).")
                   .arg(ai);
        return false;
    }

    bool recusa(const char* texto, const Gs1Campo& campo) {
        erro = QCoreApplication::translate(kContexto, texto)
                   .arg(es.identificador(campo), QLatin1String(campo.identificador->titulo), es.valor(campo));
        return false;
    }

    // After the symbology identifier: each field runs to its fixed length, or to the group separator
    // or the end when variable. A separator after a fixed-length field is allowed.
    bool leSimbolo() {
        const QStringView c = codigo();
        qsizetype pos = 3;
        while (pos < c.size()) {
            if (c[pos] == kSeparadorGrupo) {
                ++pos;
                continue;
            }
            int tamanhoCodigo = 0;
            const Gs1Identificador* id = identificadorGs1(c.sliced(pos), tamanhoCodigo);
            if (!id)
                return desconhecido(c.sliced(pos, std::min<qsizetype>(4, c.size() - pos)));
            const qsizetype inicio = pos + tamanhoCodigo;
            qsizetype fim = c.size();
            if (id->minimo == id->maximo)
                fim = std::min(fim, inicio + id->minimo);
            else if (const qsizetype gs = c.indexOf(QChar(kSeparadorGrupo), inicio); gs >= 0)
                fim = gs;
            const Gs1Campo campo{id, pos, tamanhoCodigo, inicio, fim - inicio, {}, 0};
            if (id->minimo != id->maximo && campo.tamanhoValor > id->maximo)
                return recusa(QT_TRANSLATE_NOOP("Gs1ElementString",
                                                "Falta o separador de grupo (GS) após o campo (%1) %2: %3."),
                              campo);
            if (!aceita(campo))
                return false;
            pos = fim;
        }
        return true;
    }

    // "(01)07891234567895(3102)001250": the brackets delimit identifiers and values.
    bool leFormaLegivel() {
        const QStringView c = codigo();
        qsizetype pos = 0;
        while (pos < c.size()) {
            const qsizetype fecha = c.indexOf(u')', pos);
            if (c[pos] != u'(' || fecha < 0)
                return desconhecido(c.sliced(pos));
            const QStringView ai = c.sliced(pos + 1, fecha - pos - 1);
            int tamanhoCodigo = 0;
            const Gs1Identificador* id = identificadorGs1(ai, tamanhoCodigo);
            if (!id || tamanhoCodigo != ai.size())
                return desconhecido(ai);
            qsizetype fim = c.indexOf(u'(', fecha + 1);
            if (fim < 0)
                fim = c.size();
            if (!aceita({id, pos + 1, tamanhoCodigo, fecha + 1, fim - fecha - 1, {}, 0}))
                return false;
            pos = fim;
        }
        return true;
    }

    // Checks a field's length and format and decodes its weight or date.
    bool aceita(Gs1Campo campo) {
        const Gs1Identificador& id = *campo.identificador;
        const QStringView v = es.valor(campo);
        if (v.size() < id.minimo || v.size() > id.maximo)
            return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "Tamanho inválido no campo (%1) %2: %3."),
                          campo);
        switch (id.formato) {
        case Gs1Formato::Numerico:
        case Gs1Formato::Valor:
            if (!soDigitos(v))
                return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "O campo (%1) %2 aceita só dígitos: %3."),
                              campo);
            if (id.digitoVerificador && !digitoVerificadorConfere(v))
                return recusa(QT_TRANSLATE_NOOP("Gs1ElementString",
                                                "Dígito verificador inválido no campo (%1) %2: %3."),
                              campo);
            break;
        case Gs1Formato::Alfanumerico:
            if (!caracteres82(v))
                return recusa(
                    QT_TRANSLATE_NOOP("Gs1ElementString", "Caractere não permitido no campo (%1) %2: %3."),
                    campo);
            break;
        case Gs1Formato::Data: {
            const QDate d = soDigitos(v) ? data(v) : QDate();
            if (!d.isValid())
                return recusa(QT_TRANSLATE_NOOP("Gs1ElementString", "Data inválida no campo (%1) %2: %3."),
                              campo);
            campo.data = d;
            guardaData(id, d);
            break;
        }
        case Gs1Formato::Peso:
            if (!soDigitos(v))
                return recusa(
                    QT_TRANSLATE_NOOP("Gs1ElementString", "Peso não numérico no campo (%1) %2: %3."), campo);
            campo.quilos = quilos(campo, v);
            (id.codigo == "310" || id.codigo == "320" ? es.pesoLiquidoKg : es.pesoBrutoKg) = campo.quilos;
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
        es.campos.append(campo);
        return true;
    }

    void guardaData(const Gs1Identificador& id, QDate d) {
        if (id.codigo == "11")
            es.producao = d;
        else if (id.codigo == "13")
            es.embalagem = d;
        else if (id.codigo == "15")
            es.consumirPreferencialmente = d;
        else if (id.codigo == "17")
            es.validade = d;
    }

    double quilos(const Gs1Campo& campo, QStringView v) const {
        const int decimais = es.identificador(campo).back().unicode() - u'0';
        return decimal(v, decimais) *
               (campo.identificador->unidade == Gs1Unidade::Libra ? kQuilosPorLibra : 1.0);
    }
};

} // namespace

QStringView Gs1ElementString::identificador(const Gs1Campo& campo) const {
    return QStringView(codigo).sliced(campo.inicioCodigo, campo.tamanhoCodigo);
}

QStringView Gs1ElementString::valor(const Gs1Campo& campo) const {
    return QStringView(codigo).sliced(campo.inicioValor, campo.tamanhoValor);
}

QStringView Gs1ElementString::valor(QStringView ai) const {
    for (const Gs1Campo& campo : campos)
        if (identificador(campo) == ai)
            return valor(campo);
    return {};
}

const Gs1Campo* Gs1ElementString::campo(QStringView ai) const {
    for (const Gs1Campo& campo : campos) {
        const std::string_view codigo = campo.identificador->codigo;
        const bool familia = campo.identificador->maxDecimais > 0 &&
                             ai == QLatin1String(codigo.data(), qsizetype(codigo.size()));
        if (familia || identificador(campo) == ai)
            return &campo;
    }
    return nullptr;
}

bool ehCodigoGs1(QStringView codigo) {
    return simbologiaGs1(codigo) || formaLegivel(codigo);
}

Gs1Leitura leGs1(const QString& codigo) {
    return Leitor(codigo).le();
}
