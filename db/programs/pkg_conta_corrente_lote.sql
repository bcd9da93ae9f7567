-- Lot ledger.
create schema pkg_conta_corrente_lote;

-- Records one movement of a stock lot; p_entrada_saida "E" in, "S" out.
create function pkg_conta_corrente_lote.incluir(
    p_id_lote_entrada      numeric,
    p_id_item_nota_entrada numeric,
    p_id_item_nota_saida   numeric,
    p_id_item_pedido_lote  numeric,
    p_id_ordem_producao    numeric,
    p_id_inventario        numeric,
    p_sequencial_produto   numeric,
    p_codigo_almoxarifado  numeric,
    p_numero_caixa         text,
    p_data_producao        timestamp,
    p_peso                 numeric,
    p_id_lote_referencia   numeric,
    p_tipo_movimento       numeric,
    p_especie_movimento    text,
    p_observacao           text,
    p_entrada_saida        text,
    p_quantidade           numeric) returns void
    language sql
as $$
    insert into norva_pcp.conta_corrente_lote
        (id_lote_entrada, id_item_nota_entrada, id_item_nota_saida, id_item_pedido_lote,
         id_ordem_producao, id_inventario, sequencial_produto, codigo_almoxarifado,
         numero_caixa, data_producao, peso, id_lote_referencia, tipo_movimento,
         especie_movimento, observacao, entrada_saida, quantidade)
    values
        (p_id_lote_entrada, p_id_item_nota_entrada, p_id_item_nota_saida, p_id_item_pedido_lote,
         p_id_ordem_producao, p_id_inventario, p_sequencial_produto, p_codigo_almoxarifado,
         p_numero_caixa, p_data_producao::date, p_peso, p_id_lote_referencia, p_tipo_movimento,
         p_especie_movimento, p_observacao, upper(p_entrada_saida), p_quantidade);
$$;
