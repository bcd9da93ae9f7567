#pragma once

#include <QString>
#include <QVariant>

// The refusal of a box that entry `entrada` received already, in the operator's language: the plant's
// text, then the box, its product and when it was read. The item is read here, once the second reading
// is found, so a box read the first time costs no statement more.
QString MensagemCaixaJaLida(const QVariant& entrada, const QString& numeroCaixa);
