-- The other server programs, called as the product calls them: the
-- product's login with its role, keys as double precision values.
\ir lib/fixture.sql

insert into norva_fis.bem (id_bem, codigo_empresa, descricao) values (990001, 99, 'CAMINHAO BAU TESTE');
insert into norva_fro.equipamento (codigo_equipamento, id_bem, numero_placa, ativo_inativo)
values (990001, 990001, 'TST1A23', 'A'), (990002, null, 'TST9Z99', 'I');
insert into norva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, percentual_peso)
values (990001, 990002, 1, 60), (990001, 990003, 2, 40), (990002, 990003, 1, 50);
insert into norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao)
values (990001, 99, 'A'), (990002, 99, 'A'), (990003, 99, 'A'), (990004, 99, 'E');
insert into norva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio, data_fim)
values (990002, localtimestamp(0) - interval '2 hour', localtimestamp(0) - interval '1 hour'),
       (990002, localtimestamp(0) - interval '30 minute', null),
       (990003, localtimestamp(0) - interval '2 hour', localtimestamp(0) - interval '1 hour');
insert into norva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) values (990001, 99, 'TESTE');
insert into norva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, porta)
values (990001, 990001, 'COM1');
insert into norva_ven.layout_exp (id_layout_exp, descricao) values (990001, 'LAYOUT TESTE');

\c - norva
set role norva_user;

-- Gross weight: boxes' tare plus, with plastic film, the film per piece.
do $$
declare
    caso record;
begin
    for caso in select * from (values
            (990001::float8, 0::float8, 1::float8, 1::float8, 1.270),   -- 1.250 + 0.020
            (990001, 10, 4, 2, 12.580),                                 -- 10 + 2 x 1.250 + 4 x 0.020
            (990002, 0, 1, 1, 0.000)) as v(produto, peso, pecas, caixas, esperado) loop
        if norva_ven.peso_bruto_produto(caso.produto, caso.peso, caso.pecas, caso.caixas) <> caso.esperado then
            raise exception 'peso_bruto_produto%: expected %, got %',
                caso, caso.esperado, norva_ven.peso_bruto_produto(caso.produto, caso.peso, caso.pecas, caso.caixas);
        end if;
    end loop;
    if norva_ven.peso_bruto_produto(999999, 0, 1, 1) is not null then
        raise exception 'peso_bruto_produto of an unknown product should be null';
    end if;
end
$$;

-- Vehicle description: the asset's, else the plate.
do $$
begin
    if norva_fro.descricao_equipamento(990001::float8) <> 'CAMINHAO BAU TESTE'
       or norva_fro.descricao_equipamento(990002) <> 'PLACA TST9Z99'
       or norva_fro.descricao_equipamento(999999) is not null then
        raise exception 'descricao_equipamento gives wrong descriptions';
    end if;
end
$$;

-- Components: first level only, or every level; weights by percentage.
do $$
declare
    v text;
begin
    select string_agg(sequencial_produto || ':' || nivel || ':' || peso_peca, ' ' order by nivel, sequencial_produto)
      into v from pkg_produto.ppl_composicao(990001::float8, 10::float8, 0::float8);
    if v is distinct from '990002:1:6.000 990003:1:4.000' then
        raise exception 'ppl_composicao one level: %', v;
    end if;
    select string_agg(sequencial_produto || ':' || nivel || ':' || peso_peca, ' ' order by nivel, sequencial_produto)
      into v from pkg_produto.ppl_composicao(990001, 0, 1);
    if v is distinct from '990002:1:0.000 990003:1:0.000 990003:2:0.000' then
        raise exception 'ppl_composicao every level: %', v;
    end if;
    if exists (select 1 from pkg_produto.ppl_composicao(990003, 0, 1)) then
        raise exception 'a product without components has components';
    end if;
end
$$;

-- Situation of a production table.
do $$
declare
    caso record;
begin
    for caso in select * from (values
            (990001::float8, 'Não Iniciada'), (990002, 'Iniciada'), (990003, 'Pausada'), (990004, 'Encerrada'))
            as v(id, esperado) loop
        if pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(caso.id) is distinct from caso.esperado then
            raise exception 'situacao_tabela_pcp(%): expected %, got %', caso.id, caso.esperado,
                pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(caso.id);
        end if;
    end loop;
end
$$;

-- Ledger movement with the 17 arguments in the product's order.
select pkg_conta_corrente_lote.incluir(990001, null, null, null, null, null, 990001, 990, '000000123',
                                       timestamp '2024-05-01 10:00:00', 12.5, 990001, 1, 'PRD', null, 'S', 0);
do $$
declare
    c norva_pcp.conta_corrente_lote%rowtype;
begin
    select * into c from norva_pcp.conta_corrente_lote where id_lote_entrada = 990001;
    if (c.sequencial_produto, c.codigo_almoxarifado, c.numero_caixa, c.data_producao, c.peso,
        c.entrada_saida, c.especie_movimento, c.usuario)
       is distinct from (990001::bigint, 990, '000000123'::varchar, date '2024-05-01', 12.5::numeric,
                         'S'::char(1), 'PRD'::varchar, 'norva'::varchar) then
        raise exception 'ledger row wrong: %', c;
    end if;
end
$$;

-- Deleting a stock lot while its print is being cancelled records the
-- reason; an ordinary delete records nothing.
insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso)
values (990101, 'CX990101', 990001, 1), (990102, 'CX990102', 990001, 2);
select pkg_lote_entrada.set_cancelando_impressao(1::float8), pkg_lote_entrada.set_motivo_nao_impressao('04-Falha na impressão');
delete from norva_pcp.lote_entrada where id_lote_entrada = 990101;
select pkg_lote_entrada.set_cancelando_impressao(0);
delete from norva_pcp.lote_entrada where id_lote_entrada = 990102;
do $$
begin
    if (select string_agg(numero_caixa || '=' || motivo, ',') from norva_pcp.lote_entrada_cancelamento
         where id_lote_entrada in (990101, 990102)) is distinct from 'CX990101=04-Falha na impressão' then
        raise exception 'cancelled prints recorded wrongly';
    end if;
end
$$;

-- Detected scale port, last use of a layout.
select pkg_parametro_balanca_item.setar_porta_serial_balanca(990001::float8, ' com5 ');
select pkg_parametro_balanca_item.setar_porta_serial_balanca(990001, '  ');
select pkg_parametro_balanca_item.setar_porta_serial_balanca(0, 'COM7');
select pkg_layout_exp.setar_data_utilizacao(990001::float8);
do $$
begin
    if (select porta from norva_pcp.parametro_balanca_item where id_parametro_balanca_item = 990001) <> 'COM5' then
        raise exception 'detected scale port not stored';
    end if;
    if (select data_utilizacao from norva_ven.layout_exp where id_layout_exp = 990001) is null then
        raise exception 'layout use date not stored';
    end if;
end
$$;

-- Traceability labels of a composition split: the items under key 2.
insert into norva_ven.item_lote_devolucao (id_item_lote_devolucao, id_lote_devolucao, sequencial_produto, peso, forma_entrada)
values (990201, 990001, 990002, 6, 'B'), (990202, 990001, 990003, 4, 'B'), (990203, 990001, 990003, 1, 'B');
insert into norva.clausula_in (chave, numero) values (2, 990201), (2, 990202), (1, 990203);
select pkg_item_lote_devolucao.setar_etiqueta_rastreabilidade();
do $$
begin
    if (select string_agg(i.id_item_lote_devolucao || ':' || i.etiqueta_rastreabilidade || l.etiqueta_rastreabilidade, ','
                          order by i.id_item_lote_devolucao)
          from norva_ven.item_lote_devolucao i
          join norva_pcp.lote_entrada l on l.id_item_lote_devolucao = i.id_item_lote_devolucao
         where i.id_item_lote_devolucao between 990201 and 990203) is distinct from '990201:11,990202:11,990203:00' then
        raise exception 'traceability labels marked wrongly';
    end if;
end
$$;

-- Accounting inconsistencies: recorded, listed for the session, cleared.
select pkg_inconsistencia_contabil.registrar(99, localtimestamp(0), 'CH1', 'NF', '123', 'Conta sem plano');
do $$
begin
    if exists (select 1 from norva_fis.inconsistencia_contabilizacao) then
        raise exception 'pending inconsistencies listed before grava_inconsistencia';
    end if;
    perform pkg_inconsistencia_contabil.grava_inconsistencia();
    if (select string_agg(chave || ' ' || descricao_erro, ',') from norva_fis.inconsistencia_contabilizacao)
       is distinct from 'CH1 Conta sem plano' then
        raise exception 'inconsistencies not listed';
    end if;
    perform pkg_inconsistencia_contabil.zera_inconsistencia();
    if exists (select 1 from norva_fis.inconsistencia_contabilizacao) then
        raise exception 'inconsistencies not cleared';
    end if;
end
$$;

-- Company of the session and date settings.
select pkg_norva.set_empresa(99::float8), norva.set_nls_parameters();
do $$
begin
    if pkg_norva.get_empresa() <> 99 then
        raise exception 'company of the session not kept';
    end if;
    if '01/02/2024'::date <> date '2024-02-01' then
        raise exception 'dates are not read day first';
    end if;
end
$$;
