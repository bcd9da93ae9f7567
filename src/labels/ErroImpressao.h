#pragma once

#include <QString>
#include <stdexcept>

// A printing failure whose text is the operator's message.
class ErroImpressao : public std::runtime_error {
public:
    explicit ErroImpressao(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};
