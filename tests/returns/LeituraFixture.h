#pragma once

#include "ReturnsData.h"
#include "platform/core/EventGuard.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/RegistroItemDevolucao.h"

#include <memory>

// The label reading of report item 1 of the demo's open lot 1 (order 5001's picanha, product 101,
// SIF 1234), with the screen's fields as an operator leaves them in label mode.
class LeituraFixture : public ReturnsData {
protected:
    void SetUp() override {
        ReturnsData::SetUp();
        campos.item.formaEntrada = u'L';
        campos.item.sif = QStringLiteral("1234");
        campos.item.motivo = QStringLiteral("1");
        campos.item.destino = 1;
        campos.item.almoxarifado = QStringLiteral("1");
        campos.codigoProduto = QStringLiteral("101");
        carrega();
    }
    void TearDown() override {
        leitura.reset();
        registro.reset();
        contexto.reset();
        ReturnsData::TearDown();
    }
    // Reads the context again, after a test changed the plant's rows.
    void carrega(double itemBoletim = 1) {
        leitura.reset();
        registro.reset();
        contexto = std::make_unique<ContextoRecepcao>();
        contexto->Carrega(1, 1, itemBoletim, QStringLiteral("DEMO"));
        registro = std::make_unique<RegistroItemDevolucao>(*contexto);
        registro->focaCampo = [this](CampoRecepcao campo) { focos.append(campo); };
        registro->itemRegistrado = [this](const ItemRegistrado& item) { registrados.append(item); };
        leitura = std::make_unique<LeituraEtiqueta>(*contexto, *registro);
        leitura->campos = [this] { return campos; };
        leitura->esvaziaProduto = [this] { campos.codigoProduto.clear(); };
        leitura->setaFocoAposLeitura = [this] { ++focosCodBar; };
    }
    // Hands a code to the reading as a scanner would; true when it was refused.
    bool le(const QString& codigo) {
        try {
            leitura->ComDataPacket1Packet(codigo);
            return false;
        } catch (const norva::Abort&) {
            return true;
        }
    }
    // The items of lot 1 (the demo's closed lot 2 holds one of its own).
    QString itens() const {
        return db->scalar(
            QStringLiteral("select count(*) from norva_ven.item_lote_devolucao where id_lote_devolucao = 1"));
    }
    // Columns of the items of lot 1, one item a line, oldest first.
    QString lidos(const QString& colunas) const {
        return db->scalar(QStringLiteral("select string_agg(concat_ws('|', %1), E'\\n' order by "
                                         "id_item_lote_devolucao) from norva_ven.item_lote_devolucao "
                                         "where id_lote_devolucao = 1")
                              .arg(colunas));
    }

    CamposLeitura campos;
    std::unique_ptr<ContextoRecepcao> contexto;
    std::unique_ptr<RegistroItemDevolucao> registro;
    std::unique_ptr<LeituraEtiqueta> leitura;
    QList<CampoRecepcao> focos;
    QList<ItemRegistrado> registrados;
    int focosCodBar = 0;
};
