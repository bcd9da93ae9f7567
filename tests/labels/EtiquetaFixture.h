#pragma once

#include "SessionFixture.h"

#include <QString>
#include <QVariant>

namespace norva::test {

// A session on a fresh database, company 1, on the workstation "ESTACAOTESTE", with helpers that
// store label layouts.
class EtiquetaFixture : public SessionFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Modelos {
        QString dpi203, dpi300, dpi600;
    };
    // A template layout with the given data query and templates.
    void insereLayoutModelo(double id, const QString& sql, const Modelos& modelos, int ativo = 1);
    // A record layout: `registros` lists, per record, its order, FIXO and fields.
    struct Campo {
        QString tipo, conteudo, formato;
        QVariant tamanho;
        int eliminaEspacoVazio = 0;
    };
    struct Registro {
        int ordem = 1;
        int fixo = 0;
        QList<Campo> campos;
    };
    void insereLayoutRegistro(double id, const QString& sql, const QList<Registro>& registros, int ativo = 1);
    // The workstation's printer resolution ("1", "2", "3").
    void defineResolucao(const QString& resolucao);
    // Runs a statement on the session with named parameters.
    void executa(const QString& sql, const QVariantMap& parametros = {});
    QString valor(const QString& sql) const { return db->scalar(sql); }
};

} // namespace norva::test
