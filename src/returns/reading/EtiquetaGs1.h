#pragma once

#include "ParametroCodigoBarras.h"
#include "gs1/Gs1ElementString.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

// The fields of the reading that a GS1 label carries; empty or unset when the code lacks them.
struct EtiquetaGs1 {
    QString numeroCaixa;
    QString gtin;
    QString sif;                // without its country code
    QString sscc;               // a pallet label's
    std::optional<double> peso; // kg
    std::optional<double> quantidade;
    std::optional<QDate> producao, validade, abate;
    // Without a box number: the variable-length field it most likely ran into for want of a group
    // separator, as "(10) BATCH/LOT: L26122100010021"; empty when none did.
    QString campoSemSeparador;
};

// Which application identifier carries each field of the reading for a company: its own rows of the
// server's GS1 parameters over the plant's defaults.
class MapeamentoGs1 {
public:
    void Carrega(double codigoEmpresa);
    // The identifier of field `coluna` (NUMERO_CAIXA, CODIGO_SIF, EAN13, PESO_LIQUIDO, QUANTIDADE,
    // DATA_PRODUCAO, DATA_VALIDADE, DATA_ABATE, SSCC); empty when no GS1 code carries it.
    QString identificador(const QString& coluna) const { return m_identificadores.value(coluna); }
    EtiquetaGs1 etiqueta(const Gs1ElementString& es) const;

private:
    QHash<QString, QString> m_identificadores;
};

// What workstation `estacao` of the company has its scanners send for the GS1 group separator, which a
// keyboard-type scanner cannot type (SUBSTITUTO_SEPARADOR_GS1 of its device row); empty when they send
// the separator itself.
QString SubstitutoSeparadorGs1(double codigoEmpresa, const QString& estacao);

// `codigo` as the GS1 code to read: as it is when it carries a GS1 symbology identifier, is in the
// bracketed form or is a Digital Link URI, after "]C1" when `layout` (the layout for its length) is
// marked as GS1, as scanners that send no symbology identifier hand those over; empty for a code of
// the plant's layouts. In an element string (after its symbology identifier) `substituto`, when given,
// is read as the group separator.
QString elementStringGs1(const QString& codigo, const ParametroCodigoBarras& layout,
                         const QString& substituto);
