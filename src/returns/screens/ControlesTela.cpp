#include "BotaoBusca.h"

#include <QToolButton>

QToolButton* botaoBusca(const QString& nome, QWidget* parent) {
    auto* botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}
