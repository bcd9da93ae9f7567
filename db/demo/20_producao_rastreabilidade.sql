-- Production of the demo plant, for the production labels' lot and
-- traceability steps: a deboning line and a slaughter line (factory code 7),
-- today's production order with two items (picanha for stock, striploin
-- for an export sales order), the heads that entered it (ten deboning
-- weighings and today's slaughter), product and loose shelves, and a
-- traced reception of bone-in ribs with 500 kg received.

insert into norva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, codigo_fabrica, tipo_processo) values
    (1, 1, 'DESOSSA 01',           7, 'D'),
    (2, 1, 'ABATE 01',             7, 'M'),
    (3, 1, 'TESTEIRA EXPEDIÇÃO',   7, 'T');

insert into norva_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa, data) values
    (1, 1, 1, current_date);

-- Carcass classification results and slaughter destinations.
insert into norva_pec.resultado_classificacao (resultado_classificacao, descricao) values
    ('EX', 'APTO EXPORTAÇÃO'),
    ('NR', 'NÃO RASTREADO'),
    ('MI', 'MERCADO INTERNO');

insert into norva_pec.destino_abate (id_destino_abate, descricao, modelo_rastreabilidade, mercado_interno, tipo_destino) values
    (1, 'MERCADO INTERNO',       'N', 1, 'D'),
    (2, 'UNIÃO EUROPEIA (COTA)', 'S', 0, 'E'),
    (3, 'CHINA',                 'B', 0, 'E');

insert into norva_ven.ordem_venda (id_ordem_venda, codigo_empresa, codigo_cliente, data_emissao, id_destino_abate) values
    (1, 1, 1001, current_date - 7, 2);

-- Today's order, started (an open hours row); bone-in ribs are the raw
-- material of the cuts group. Picanha: two pieces a head; striploin: one.
insert into norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programada, situacao) values
    (1, 1, current_date, 'A');
insert into norva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio, data_fim, usuario) values
    (1, current_date + time '06:00', null, 'norva');
insert into norva_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, quantidade_produzir, quantidade_produzida,
     tolerancia, fator_rastreabilidade_desossa, id_ordem_venda) values
    (1, 1, 1, 'A', 100.000, 0, 5, 2, null),
    (2, 1, 2, 'A',  80.000, 0, 5, 1, 1);
insert into norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao, data) values
    (1, 1, 1, current_date + time '06:00'),
    (2, 1, 2, current_date + time '05:00');
insert into norva_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (1, 3);
insert into norva_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, peso, data_pesagem)
select 1, 3, 28.500 + g * 0.250, current_date + time '06:30' + g * interval '1 minute'
  from generate_series(1, 10) g;

-- Today's slaughter: twenty heads in two lots; four carcasses classified,
-- weighed on the slaughter line.
insert into norva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade, data_compra, data_abate, quantidade_cabecas) values
    (1, 1, 2, current_date - 3, current_date, 20);
insert into norva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, quantidade_cabecas) values
    (1, 1, 1, 10),
    (2, 1, 2, 10);
insert into norva_pec.registro_abate (id_registro_abate, codigo_empresa, data_abate, cracha, id_lote_abate, resultado_classificacao) values
    (1, 1, current_date, '00010001', 1, 'EX'),
    (2, 1, current_date, '00010002', 1, 'EX'),
    (3, 1, current_date, '00010003', 1, 'NR'),
    (4, 1, current_date, '00020001', 2, 'MI');
insert into norva_pec.carcaca_pesagem (id_registro_abate, banda, peso, data_pesagem, id_linha_producao)
select r, 1, 135.000, current_date + time '05:30' + r * interval '1 minute', 2
  from generate_series(1, 4) r;

-- Shelves of picanha (two shelves in aisle 1) and a loose shelf, three
-- slots each.
insert into norva_pcp.prateleira (id_prateleira, numero_prateleira, corredor, sequencial_produto) values
    (1, 1, 1, 1),
    (2, 2, 1, 1),
    (3, 1, 2, null);
insert into norva_pcp.item_prateleira (id_prateleira, ordem)
select p, o from generate_series(1, 3) p, generate_series(1, 3) o order by p, o;

-- A traced reception of bone-in ribs: 500 kg received, nothing produced yet.
insert into norva_ven.recepcao_produto
    (id_recepcao_produto, codigo_empresa, id_entidade, tipo_recepcao, tipo_documento, numero_nota_entrada, serie, data_recepcao) values
    (501, 1, 2, 'COMPRA', 'N', 4567, '1', current_date + time '07:00');
insert into norva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso) values
    (501, 501, 3, 20, 500.000);
insert into norva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, ignorar_recepcao) values
    (1, 501, 3, 0);
-- Twenty boxes of 25 kg.
insert into norva_pcp.lote_entrada
    (numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade, codigo_almoxarifado,
     id_rastreio_origem, id_item_recepcao_produto, id_recepcao_origem)
select to_char(9000 + b, 'FM00000000'), 3, 25.000, 1, current_date, current_date + 30, 1, 1, 501, 501
  from generate_series(1, 20) b;
