#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace norva::test {

// Makes a fresh folder the current one while it lives: printer ports named like Windows devices and
// ".\PORT.INI" are files there.
class PastaAtual {
public:
    PastaAtual() : m_anterior(QDir::currentPath()) { QDir::setCurrent(m_pasta.path()); }
    ~PastaAtual() { QDir::setCurrent(m_anterior); }
    PastaAtual(const PastaAtual&) = delete;
    PastaAtual& operator=(const PastaAtual&) = delete;

    QString arquivo(const QString& nome) const { return m_pasta.filePath(nome); }

private:
    QTemporaryDir m_pasta;
    QString m_anterior;
};

} // namespace norva::test
