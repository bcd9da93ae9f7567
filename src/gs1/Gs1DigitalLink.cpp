#include "Gs1DigitalLink.h"

#include "Gs1Montagem.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <string_view>

namespace {

// The primary key's qualifiers, in the order the path gives them.
constexpr std::u16string_view kQualificadores[] = {u"22", u"10", u"21"};

QStringView semSimbologia(QStringView codigo) {
    if (codigo.size() >= 3 && codigo[0] == u']' &&
        (codigo.sliced(1, 2) == u"d1" || codigo.sliced(1, 2) == u"Q1"))
        return codigo.sliced(3);
    return codigo;
}

// Whether `uri` starts with `prefixo` (lower case ASCII), in any case.
bool comecaSemCaixa(QStringView uri, std::string_view prefixo) {
    if (uri.size() < qsizetype(prefixo.size()))
        return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i) {
        char16_t u = uri[qsizetype(i)].unicode();
        if (u >= u'A' && u <= u'Z')
            u += u'a' - u'A';
        if (u != char16_t(prefixo[i]))
            return false;
    }
    return true;
}

// The length of the URI's scheme with its "://", 0 when it is neither http nor https.
qsizetype tamanhoEsquema(QStringView uri) {
    if (comecaSemCaixa(uri, "http://"))
        return 7;
    if (comecaSemCaixa(uri, "https://"))
        return 8;
    return 0;
}

// The identifier the path or query segment `ai` names, as a whole: "3103", not "310" with a rest.
const Gs1Identificador* identificadorExato(QStringView ai) {
    int tamanho = 0;
    const Gs1Identificador* id = identificadorGs1(ai, tamanho);
    return id && tamanho == ai.size() ? id : nullptr;
}

// The qualifier's place in the path (0 to 2), -1 when `ai` is none.
int ordemQualificador(QStringView ai) {
    for (int i = 0; i < int(std::size(kQualificadores)); ++i)
        if (ai == QStringView(kQualificadores[i]))
            return i;
    return -1;
}

bool soDigitos(QStringView v) {
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int valorHexa(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

class LeitorUri {
public:
    LeitorUri() : m(QString()) {}

    Gs1Leitura le(QStringView codigo) {
        const QStringView uri = semSimbologia(codigo);
        // The bracketed form is written in place: "(ai)value" takes the room of "/ai/value" or
        // "&ai=value" and percent-decoding shortens it; it grows if need be (a short GTIN's zeros).
        m.codigo().resize(uri.size() + 8);
        leUri(uri);
        m.codigo().truncate(m_tamanho);
        return m.resultado();
    }

private:
    Gs1Montagem m;
    qsizetype m_tamanho = 0; // of the bracketed form written

    // Room for `n` more characters.
    QChar* saida(qsizetype n) {
        QString& c = m.codigo();
        if (m_tamanho + n > c.size())
            c.resize(std::max(2 * c.size(), m_tamanho + n));
        return c.data() + m_tamanho;
    }
    void escreve(QStringView texto) {
        std::copy(texto.begin(), texto.end(), saida(texto.size()));
        m_tamanho += texto.size();
    }
    void escreve(QChar c) {
        *saida(1) = c;
        ++m_tamanho;
    }

    static QString titulo(const Gs1Identificador& id) { return QLatin1String(id.titulo); }

    bool leUri(QStringView uri) {
        QStringView resto = uri.sliced(tamanhoEsquema(uri));
        if (const qsizetype fragmento = resto.indexOf(u'#'); fragmento >= 0)
            resto.truncate(fragmento);
        QStringView consulta;
        if (const qsizetype q = resto.indexOf(u'?'); q >= 0) {
            consulta = resto.sliced(q + 1);
            resto.truncate(q);
        }
        // The domain runs to the path's first "/".
        const qsizetype barra = resto.indexOf(u'/');
        QVarLengthArray<QStringView, 16> segmentos;
        if (barra >= 0)
            for (QStringView s : resto.sliced(barra + 1).tokenize(u'/'))
                segmentos.append(s);
        if (!segmentos.isEmpty() && segmentos.back().isEmpty())
            segmentos.removeLast();
        return leCaminho(segmentos) && leConsulta(consulta);
    }

    // The path ends with the primary key and its qualifiers, identifier and value in turn; whatever
    // comes before them is the resolver's prefix.
    bool leCaminho(const QVarLengthArray<QStringView, 16>& s) {
        const qsizetype n = s.size();
        qsizetype chave = n - 2;
        while (chave >= 0 && s[chave] != u"01")
            chave -= 2;
        if (chave < 0) {
            if (n > 0)
                if (const Gs1Identificador* id = identificadorExato(s.back()))
                    return m.recusa(QCoreApplication::translate("Gs1DigitalLink",
                                                                "Falta o valor do campo (%1) %2 no URI.")
                                        .arg(s.back(), titulo(*id)));
            return m.recusa(QCoreApplication::translate(
                "Gs1DigitalLink", "O URI não traz a chave primária (01) GTIN no caminho."));
        }
        if (!anexa(*identificadorExato(u"01"), u"01", s[chave + 1], true))
            return false;
        int ultimo = -1;
        for (qsizetype i = chave + 2; i < n; i += 2) {
            const QStringView ai = s[i];
            const Gs1Identificador* id = identificadorExato(ai);
            if (!id)
                return m.desconhecido(ai);
            const int ordem = ordemQualificador(ai);
            if (ordem < 0)
                return m.recusa(
                    QCoreApplication::translate(
                        "Gs1DigitalLink",
                        "O identificador (%1) %2 não qualifica a chave (01) GTIN: vai na consulta do URI.")
                        .arg(ai, titulo(*id)));
            if (ordem == ultimo)
                return repetido(ai, *id);
            if (ordem < ultimo) {
                const QStringView anterior = s[i - 2];
                return m.recusa(
                    QCoreApplication::translate(
                        "Gs1DigitalLink", "Qualificador fora de ordem no URI: (%1) %2 depois de (%3) %4.")
                        .arg(ai, titulo(*id), anterior, titulo(*identificadorExato(anterior))));
            }
            ultimo = ordem;
            if (!anexa(*id, ai, s[i + 1], false))
                return false;
        }
        return true;
    }

    // Data attributes: the parameters named by an identifier; the others (linkType, a campaign's) are
    // not GS1 data.
    bool leConsulta(QStringView consulta) {
        for (QStringView parametro : consulta.tokenize(u'&')) {
            const qsizetype igual = parametro.indexOf(u'=');
            const QStringView ai = igual >= 0 ? parametro.first(igual) : parametro;
            if (ai.isEmpty() || !soDigitos(ai))
                continue;
            const Gs1Identificador* id = identificadorExato(ai);
            if (!id)
                return m.desconhecido(ai);
            if (!m.elementString().valor(ai).isNull())
                return repetido(ai, *id);
            if (ai == u"01" || ordemQualificador(ai) >= 0)
                return m.recusa(
                    QCoreApplication::translate(
                        "Gs1DigitalLink", "O identificador (%1) %2 vai no caminho do URI, não na consulta.")
                        .arg(ai, titulo(*id)));
            if (!anexa(*id, ai, igual >= 0 ? parametro.sliced(igual + 1) : QStringView(), false))
                return false;
        }
        return true;
    }

    bool repetido(QStringView ai, const Gs1Identificador& id) {
        return m.recusa(
            QCoreApplication::translate("Gs1DigitalLink", "Identificador repetido no URI: (%1) %2.")
                .arg(ai, titulo(id)));
    }

    // Appends "(ai)value" to the element string, the value percent-decoded (a GTIN made GTIN-14), and
    // checks the field.
    bool anexa(const Gs1Identificador& id, QStringView ai, QStringView valor, bool gtin) {
        escreve(u'(');
        const qsizetype inicioCodigo = m_tamanho;
        escreve(ai);
        escreve(u')');
        const qsizetype inicioValor = m_tamanho;
        qsizetype trecho = 0; // the start of the characters not yet copied
        for (qsizetype i = valor.indexOf(u'%'); i >= 0; i = valor.indexOf(u'%', trecho)) {
            const int alto = i + 2 < valor.size() ? valorHexa(valor[i + 1]) : -1;
            const int baixo = alto >= 0 ? valorHexa(valor[i + 2]) : -1;
            if (baixo < 0)
                return m.recusa(QCoreApplication::translate("Gs1DigitalLink",
                                                            "Codificação percentual inválida no URI: %1.")
                                    .arg(valor.sliced(i, std::min<qsizetype>(3, valor.size() - i))));
            escreve(valor.sliced(trecho, i - trecho));
            escreve(QChar(alto * 16 + baixo));
            trecho = i + 3;
        }
        escreve(valor.sliced(trecho));
        const qsizetype tamanho = m_tamanho - inicioValor;
        if (gtin && (tamanho == 8 || tamanho == 12 || tamanho == 13) &&
            soDigitos(QStringView(m.codigo()).sliced(inicioValor, tamanho))) {
            saida(14 - tamanho);
            QChar* const inicio = m.codigo().data() + inicioValor;
            std::copy_backward(inicio, inicio + tamanho, inicio + 14);
            std::fill(inicio, inicio + 14 - tamanho, QChar(u'0'));
            m_tamanho = inicioValor + 14;
        }
        return m.aceita(id, inicioCodigo, ai.size(), inicioValor, m_tamanho - inicioValor);
    }
};

} // namespace

bool ehDigitalLink(QStringView codigo) {
    return tamanhoEsquema(semSimbologia(codigo)) > 0;
}

Gs1Leitura leDigitalLink(QStringView codigo) {
    return LeitorUri().le(codigo);
}
