-- Closed sales orders with their shipped boxes (one stock lot per box),
-- outbound and return notes, three occurrence reports marked for physical
-- reception and one open returns entry.

insert into norva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, refaturamento) values
    (1, 'VENDA NORMAL', 0), (2, 'REFATURAMENTO', 1);

insert into norva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_pedido, situacao) values
    (5001, 1, 1001, 1, localtimestamp(0) - interval '9 day', 'F'),
    (5002, 1, 1002, 1, localtimestamp(0) - interval '8 day', 'F'),
    (5003, 1, 1001, 1, localtimestamp(0) - interval '7 day', 'F');

insert into norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, valor_unitario) values
    (50011, 5001, 1, 3, 61.300, 89.9000),
    (50012, 5001, 2, 2, 37.500, 69.9000),
    (50013, 5001, 3, 3, 25.600, 29.9000),
    (50021, 5002, 1, 2, 41.500, 89.9000),
    (50022, 5002, 4, 1, 15.000, 59.9000),
    (50023, 5002, 5, 1, 10.000, 19.9000),
    (50031, 5003, 2, 1, 19.500, 69.9000);

insert into norva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, sequencial_pedido) values
    (6001, 1, 33001, '1', localtimestamp(0) - interval '8 day', 5001),
    (6002, 1, 33002, '1', localtimestamp(0) - interval '7 day', 5002),
    (6003, 1, 33003, '1', localtimestamp(0) - interval '6 day', 5003);

-- Boxes sold (weight sold) and their stock lots. Boxes 00010006 and
-- 00010007 left on shipping pallet 9002 (label P00000000009002); box
-- 00010010 was cancelled.
insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,
                              codigo_almoxarifado, codigo_cliente, tipo, origem, nome_terminal)
values (9002, 1, localtimestamp(0) - interval '8 day', 'norva', 'C', 1, 1002, 'N', 'E', 'EXPEDICAO');

insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso) values
    (1, 50011, '00010001', 20.350),
    (2, 50011, '00010002', 20.850),
    (3, 50012, '00010003', 18.400),
    (4, 50012, '00010004', 19.100),
    (5, 50013, '00010005', 25.600),
    (6, 50021, '00010006', 21.000),
    (7, 50021, '00010007', 20.500),
    (8, 50022, '00010008', 15.000),
    (9, 50031, '00010009', 19.500),
    (10, 50011, '00010010', 20.100);

insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem, tara_caixa,
     data_producao, data_validade, data_abate, data_impressa, codigo_sif, codigo_almoxarifado, id_idioma,
     especie_movimento, producao, cancelado, expedido, sequencial_pedido, id_pallet_expedicao, id_item_pedido_lote)
select 1000 + i.id_item_pedido_lote, i.numero_caixa, ip.sequencial_produto, i.peso,
       case when ip.sequencial_produto = 3 then 3 else 1 end,
       case when ip.sequencial_produto = 3 then 1.500 else 0.840 end,
       case when ip.sequencial_produto = 3 then 0.000 else 0.040 end,
       case when ip.sequencial_produto = 3 then 1.500 else 0.800 end,
       current_date - 10, current_date + 50, current_date - 12, current_date - 10, 1234, 1, 1,
       'PRD', 1,
       case when i.numero_caixa = '00010010' then 1 else 0 end,
       case when i.numero_caixa = '00010010' then 0 else 1 end,
       ip.sequencial_pedido,
       case when i.numero_caixa in ('00010006', '00010007') then 9002 end,
       i.id_item_pedido_lote
  from norva_ven.item_pedido_lote i
  join norva_ven.item_pedido ip on ip.sequencial_item_pedido = i.sequencial_item_pedido;

-- Return notes of the first two reports.
insert into norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, data_entrada, situacao) values
    (7001, 1, 45001, 'NFE', '1', localtimestamp(0) - interval '2 day', 'A'),
    (7002, 1, 45002, 'NFE', '1', localtimestamp(0) - interval '2 day', 'A');

insert into norva_mat.item_nota_entrada (sequencial_nota_entrada, codigo_material, quantidade, peso) values
    (7001, 101, 1, 20.350), (7001, 102, 1, 18.400), (7001, 103, 3, 25.600),
    (7002, 101, 1, 21.000), (7002, 104, 1, 15.000), (7002, 105, 1, 10.000);

-- Report 1: integral return of order 5001. Report 2: partial return of
-- order 5002 (its first item's reason must be confirmed; the kit is split
-- when weighed; the offal moves without bar code). Report 3: a weight
-- break only, never received physically.
insert into norva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, codigo_empresa, data, sequencial_pedido, codigo_cliente, sequencial_nota_entrada,
     operacao, gera_recepcao_fisica, tipo_refaturamento) values
    (1, 1, localtimestamp(0) - interval '3 day', 5001, 1001, 7001, 'I', 1, 'N'),
    (2, 1, localtimestamp(0) - interval '3 day', 5002, 1002, 7002, 'P', 1, 'N'),
    (3, 1, localtimestamp(0) - interval '2 day', 5003, 1001, null, 'P', 1, 'N');

insert into norva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, sequencial_pedido,
     sequencial_item_pedido, codigo_motivo_devolucao_venda, numero_caixa, codigo_sif, quantidade, peso,
     data_producao, data_abate, data_validade) values
    (1, 1, 1, 5001, 50011, 1, '00010001', 1234, 1, 20.350, current_date - 10, current_date - 12, current_date + 50),
    (2, 1, 2, 5001, 50012, 2, '00010003', 1234, 1, 18.400, current_date - 10, current_date - 12, current_date + 50),
    (3, 1, 3, 5001, 50013, 1, '00010005', 1234, 3, 25.600, current_date - 10, current_date - 12, current_date + 50),
    (4, 2, 1, 5002, 50021, 4, '00010006', 1234, 1, 21.000, current_date - 10, current_date - 12, current_date + 50),
    (5, 2, 4, 5002, 50022, 1, '00010008', 1234, 1, 15.000, current_date - 10, current_date - 12, current_date + 50),
    (6, 2, 5, 5002, 50023, 2, null,       1234, 1, 10.000, current_date - 10, null,              current_date + 170),
    (7, 3, 2, 5003, 50031, 3, '00010009', 1234, 1, 19.500, current_date - 10, current_date - 12, current_date + 50);

-- An open entry for report 1; reports 2 and 3 wait for theirs.
insert into norva_ven.lote_devolucao
    (id_lote_devolucao, data, id_boletim_ocorrencia_dev, codigo_cliente, sequencial_nota_entrada,
     codigo_motorista, sequencial_transportadora, codigo_veiculo, placa_veiculo, gerado_automaticamente)
values (1, date_trunc('day', localtimestamp(0)) - interval '1 day', 1, 1001, 7001, 1, 1, 1, 'ABC1D23', 0);
