#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

// A field of a bar-code layout: its 1-based position in the code and its number of characters.
struct CampoCodigoBarras {
    int posicao = 0; // 0: the field is absent
    int qtdDigitos = 0;
    bool existe = false; // the layout has a row for it
};

// The plant's bar-code layouts: one per code length, each the position and length of its fields
// (NUMERO_CAIXA, CODIGO_FABRICA, EAN13, NUMERO_DECIMAIS, PESO_LIQUIDO, QUANTIDADE, TARA_EMBALAGEM,
// TARA_CAIXA, DATA_PRODUCAO, DATA_VALIDADE, DATA_ABATE). A layout the plant marks as GS1 has no
// positions: its codes are GS1 element strings sent without their symbology identifier.
// A plant sets its layouts up before it reads with them: a layout found is kept for as long as the
// object lives (a reception's showing) and not read again; a length without one is asked for at
// every code, so a layout the plant adds is found at once.
class ParametroCodigoBarras {
public:
    // Reads the fields of the layout of codes of `campoChave` characters, or only `colunaRelacionada`
    // when it is given; true when the layout is GS1 or has at least one such field.
    bool LocalizaParametros(int campoChave, const QString& colunaRelacionada = {});
    // A field of the layout read last; a field without a row reads as position 0 and length 0.
    CampoCodigoBarras campo(const QString& colunaRelacionada) const;
    // The layout read last has every field for codes of `campoChave` characters.
    bool lido(int campoChave) const { return m_campoChave == campoChave && m_completo; }
    bool vazio() const { return m_campos.isEmpty(); }
    // The layout read last is marked as GS1.
    bool gs1() const { return m_gs1; }
    // The fields in the order the layout lists them.
    const QList<std::pair<QString, CampoCodigoBarras>>& campos() const { return m_campos; }

private:
    struct Layout {
        bool gs1 = false;
        QList<std::pair<QString, CampoCodigoBarras>> campos;
    };
    int m_campoChave = -1;
    bool m_completo = false;
    bool m_gs1 = false;
    QList<std::pair<QString, CampoCodigoBarras>> m_campos;
    QHash<int, Layout> m_encontrados; // the whole layouts found, by length
};
