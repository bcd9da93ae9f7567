-- A closed returns entry takes no item, whoever inserts it: the refusal
-- has a state of its own and the entry's number; the open entry takes it.
\ir lib/fixture.sql

insert into norva_ven.item_lote_devolucao
    (id_item_lote_devolucao, id_lote_devolucao, sequencial_produto, peso, numero_caixa, forma_entrada, codigo_almoxarifado)
values (990010, 990001, 990001, 5, '000000901', 'M', 990);

update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) where id_lote_devolucao = 990001;

do $$
declare
    v_estado text;
    v_msg text;
begin
    begin
        insert into norva_ven.item_lote_devolucao
            (id_item_lote_devolucao, id_lote_devolucao, sequencial_produto, peso, numero_caixa, forma_entrada,
             codigo_almoxarifado)
        values (990011, 990001, 990001, 5, '000000902', 'M', 990);
        raise exception 'a closed entry took an item';
    exception when sqlstate 'NV001' then
        get stacked diagnostics v_estado = returned_sqlstate, v_msg = message_text;
    end;
    if v_msg <> 'A entrada 990001 está encerrada: ela não recebe mais caixas.' then
        raise exception 'unexpected refusal: % %', v_estado, v_msg;
    end if;
    if exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990011) then
        raise exception 'the refused item left a stock lot';
    end if;
end
$$;

-- Opened again, it takes the item.
update norva_ven.lote_devolucao set data_encerramento = null where id_lote_devolucao = 990001;
insert into norva_ven.item_lote_devolucao
    (id_item_lote_devolucao, id_lote_devolucao, sequencial_produto, peso, numero_caixa, forma_entrada, codigo_almoxarifado)
values (990011, 990001, 990001, 5, '000000902', 'M', 990);
