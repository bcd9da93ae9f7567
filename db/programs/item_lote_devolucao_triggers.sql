-- Every returned item has its own stock lot, created in the same
-- transaction and kept in step with the item. The lot goes with the item
-- (lote_entrada.id_item_lote_devolucao references the item on delete cascade).

create function norva_ven.item_lote_devolucao_cria_lote() returns trigger
    language plpgsql
as $$
begin
    insert into norva_pcp.lote_entrada
        (numero_caixa, sequencial_produto, peso, quantidade,
         tara_total, tara_embalagem, tara_caixa,
         data_producao, data_validade, data_abate, data_impressa,
         codigo_sif, codigo_almoxarifado, id_idioma, id_pallet,
         especie_movimento, producao, reimpressao, reprocessamento,
         id_item_lote_devolucao)
    values
        (new.numero_caixa, new.sequencial_produto, new.peso, new.quantidade,
         new.tara_total, new.tara_embalagem, new.tara_caixa,
         new.data_producao, new.data_validade, new.data_abate, current_date,
         new.codigo_sif, new.codigo_almoxarifado, new.id_idioma, new.id_pallet,
         'DEV', 0, 0, 0,
         new.id_item_lote_devolucao);
    return null;
end
$$;

create trigger item_lote_devolucao_cria_lote
    after insert on norva_ven.item_lote_devolucao
    for each row execute function norva_ven.item_lote_devolucao_cria_lote();

create function norva_ven.item_lote_devolucao_atualiza_lote() returns trigger
    language plpgsql
as $$
begin
    update norva_pcp.lote_entrada
       set numero_caixa        = new.numero_caixa,
           sequencial_produto  = new.sequencial_produto,
           peso                = new.peso,
           quantidade          = new.quantidade,
           tara_total          = new.tara_total,
           tara_embalagem      = new.tara_embalagem,
           tara_caixa          = new.tara_caixa,
           data_producao       = new.data_producao,
           data_validade       = new.data_validade,
           data_abate          = new.data_abate,
           codigo_sif          = new.codigo_sif,
           codigo_almoxarifado = new.codigo_almoxarifado,
           id_idioma           = new.id_idioma,
           id_pallet           = new.id_pallet
     where id_item_lote_devolucao = new.id_item_lote_devolucao;
    return null;
end
$$;

create trigger item_lote_devolucao_atualiza_lote
    after update on norva_ven.item_lote_devolucao
    for each row
    when (old.* is distinct from new.*)
    execute function norva_ven.item_lote_devolucao_atualiza_lote();
