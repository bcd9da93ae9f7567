#pragma once

#include "platform/database/Query.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class ContextoRecepcao;

// What a shipped box brings to the entry fields of a typed entry.
struct CaixaEncontrada {
    QString numeroCaixa;
    QVariant sif; // null: keep the field
    QDate dataProducao;
    QDate dataAbate; // null: keep the field
    QDate dataValidade;
    double peso = 0;
    double quantidade = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    double taraTotal = 0;
};

// The shipped box behind a typed entry, found by the number typed in the box-number field or by the
// SIF and production date typed, with the checks and messages of those fields' exits. A refusal is
// shown and gives nullopt; the caller then puts the operator back on the field.
class CaixaDigitada {
public:
    explicit CaixaDigitada(const ContextoRecepcao& contexto);

    // The box of the lot's order and the report item's order item with number `numero` (both filters
    // off when the lot has no order): it must hold the report item's product and be neither returned
    // in this lot already nor cancelled. The reading is logged when the plant logs label readings.
    std::optional<CaixaEncontrada> LocalizaPorNumero(const QString& numero);
    // The first box of the lot's customer in a closed and invoiced order (the lot's order, or any
    // when it has none) with SIF `sif` and production date `dataProducao`.
    std::optional<CaixaEncontrada> LocalizaPorSifEData(const QString& sif, const QDate& dataProducao);
    // The number of the box of the order typed as `texto`; the typed text when the order has none.
    QString NumeroDaCaixa(const QString& texto);

private:
    void abreCaixaDoPedido(const QString& numero);
    static CaixaEncontrada valores(const norva::Query& caixa);

    const ContextoRecepcao& m_contexto;
    norva::Query Q_LoteEntrada;
    norva::Query Q_LoteEntrada1;
};
