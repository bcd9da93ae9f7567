/*
 * Builds small input controls with their shared settings applied, each named through nomeado and
 * owned by the parent passed in.
 */
#include "ControlesTela.h"

#include "framework/numedit/TNumEdit.h"
#include "platform/widgets/FieldControls.h"

#include <QToolButton>

QToolButton* botaoBusca(const QString& nome, QWidget* parent) {
    auto* botao = nomeado(new QToolButton(parent), nome);
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

TNumEdit* campoNumero(const QString& nome, int decimais, QWidget* parent) {
    auto* n = nomeado(new TNumEdit(parent), nome);
    n->SetDecimals(decimais);
    n->SetShowSeparator(decimais > 0);
    return n;
}

norva::DBDateEdit* campoData(const QString& nome, QWidget* parent) {
    auto* d = nomeado(new norva::DBDateEdit(parent), nome);
    // An invalid QDate stands for no date, so the field starts empty instead of showing some
    // default day.
    d->setDateOrNull(QDate());
    return d;
}

void semMenuDeContexto(QWidget* campo) {
    campo->setContextMenuPolicy(Qt::NoContextMenu);
}
