-- Returned items.
create schema pkg_item_lote_devolucao;

-- Marks as traceability labels the items of a composition split, whose ids
-- the caller stored under key 2 of the session's key lists, together with
-- their stock lots.
create function pkg_item_lote_devolucao.setar_etiqueta_rastreabilidade() returns void
    language sql
as $$
    update norva_ven.item_lote_devolucao
       set etiqueta_rastreabilidade = 1
     where id_item_lote_devolucao in (select numero from norva.clausula_in where chave = 2);

    update norva_pcp.lote_entrada
       set etiqueta_rastreabilidade = 1
     where id_item_lote_devolucao in (select numero from norva.clausula_in where chave = 2);
$$;
