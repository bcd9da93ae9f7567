-- A returned item gets its stock lot in the same transaction; the lot
-- follows the item's changes and goes with it.
\ir lib/fixture.sql

begin;
insert into norva_ven.item_lote_devolucao
    (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item, sequencial_produto,
     peso, quantidade, numero_caixa, codigo_sif, data_producao, data_abate, data_validade,
     forma_entrada, tara_embalagem, tara_caixa, tara_total, codigo_almoxarifado, id_idioma, id_pallet)
values (990001, 990001, 990001, 990001, 12.345, 3, '000012345', 9999, date '2024-05-01',
        date '2024-04-30', date '2024-08-01', 'L', 0.060, 1.250, 1.310, 990, 99, 990001);

-- Before the commit, in the same transaction, the lot is there with the
-- item's values.
do $$
declare
    l norva_pcp.lote_entrada%rowtype;
    n integer;
begin
    select count(*) into n from norva_pcp.lote_entrada where id_item_lote_devolucao = 990001;
    if n <> 1 then
        raise exception 'expected one stock lot for the item, found %', n;
    end if;
    select * into l from norva_pcp.lote_entrada where id_item_lote_devolucao = 990001;
    if (l.numero_caixa, l.sequencial_produto, l.peso, l.quantidade, l.codigo_sif,
        l.data_producao, l.data_abate, l.data_validade, l.tara_embalagem, l.tara_caixa,
        l.tara_total, l.codigo_almoxarifado, l.id_idioma, l.id_pallet)
       is distinct from
       ('000012345'::varchar, 990001::bigint, 12.345::numeric, 3::numeric, 9999,
        date '2024-05-01', date '2024-04-30', date '2024-08-01', 0.060::numeric, 1.250::numeric,
        1.310::numeric, 990, 99, 990001::bigint) then
        raise exception 'stock lot does not carry the item''s values: %', l;
    end if;
    if l.id_lote_entrada is null or l.cancelado <> 0 or l.expedido <> 0 then
        raise exception 'stock lot key or flags wrong: %', l;
    end if;
end
$$;
rollback;

-- A rollback leaves neither the item nor its lot.
do $$
begin
    if exists (select 1 from norva_ven.item_lote_devolucao where id_item_lote_devolucao = 990001)
       or exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990001) then
        raise exception 'rollback left the item or its lot behind';
    end if;
end
$$;

-- Committed, then changed and deleted.
insert into norva_ven.item_lote_devolucao
    (id_item_lote_devolucao, id_lote_devolucao, sequencial_produto, peso, numero_caixa, forma_entrada, codigo_almoxarifado)
values (990002, 990001, 990001, 5, '000000777', 'B', 990),
       (990003, 990001, 990001, 6, '000000778', 'M', 990);

update norva_ven.item_lote_devolucao set peso = 5.5, id_pallet = 990001 where id_item_lote_devolucao = 990002;

do $$
declare
    l norva_pcp.lote_entrada%rowtype;
begin
    select * into l from norva_pcp.lote_entrada where id_item_lote_devolucao = 990002;
    if l.peso <> 5.5 or l.id_pallet is distinct from 990001 then
        raise exception 'lot did not follow the item''s change: %', l;
    end if;
    -- An item outside the report is stored with report item 0.
    if (select id_boletim_ocorrencia_dev_item from norva_ven.item_lote_devolucao
         where id_item_lote_devolucao = 990002) <> 0 then
        raise exception 'item without report item should carry 0';
    end if;
end
$$;

-- A tag bound to the lot is released when the item goes.
insert into norva_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid, id_lote_entrada)
select 990001, 99, 'TAGTESTE', id_lote_entrada from norva_pcp.lote_entrada where id_item_lote_devolucao = 990002;

delete from norva_ven.item_lote_devolucao where id_item_lote_devolucao = 990002;

do $$
begin
    if exists (select 1 from norva_ven.item_lote_devolucao where id_item_lote_devolucao = 990002) then
        raise exception 'item still there';
    end if;
    if exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990002) then
        raise exception 'deleting the item left its stock lot';
    end if;
    if not exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990003) then
        raise exception 'deleting one item removed another item''s lot';
    end if;
    if (select id_lote_entrada from norva_pcp.tag_rfid where id_tag_rfid = 990001) is not null then
        raise exception 'tag still bound to a deleted lot';
    end if;
end
$$;

-- An entry with received items is not deleted: the server refuses, in the
-- operator's words, and keeps the items and their lots.
do $$
declare
    v_msg text;
begin
    begin
        delete from norva_ven.lote_devolucao where id_lote_devolucao = 990001;
        raise exception 'an entry with items was deleted';
    exception when foreign_key_violation then
        get stacked diagnostics v_msg = message_text;
    end;
    if pkg_erro.mensagem_erro('ERROR:  ' || v_msg) <>
       'Não é possível excluir a Entrada Física de Devolução, pois ela possui itens recepcionados. '
       || 'Exclua os itens primeiro!' then
        raise exception 'unexpected user message: %', pkg_erro.mensagem_erro('ERROR:  ' || v_msg);
    end if;
    if not exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990003) then
        raise exception 'the refused delete removed a stock lot';
    end if;
end
$$;

-- Once its items are deleted, the entry goes.
delete from norva_ven.item_lote_devolucao where id_lote_devolucao = 990001;
delete from norva_ven.lote_devolucao where id_lote_devolucao = 990001;
do $$
begin
    if exists (select 1 from norva_pcp.lote_entrada where id_item_lote_devolucao = 990003) then
        raise exception 'deleting the items left a stock lot';
    end if;
    if exists (select 1 from norva_ven.lote_devolucao where id_lote_devolucao = 990001) then
        raise exception 'the entry without items was not deleted';
    end if;
end
$$;
