-- Boxes to read on the reception of report 1 (order 5001), with the labels
-- the plant printed on them (the 43-character layout: box number, EAN-13,
-- net weight in grams, decimals "3", production date, pieces, validity):
--   00010011 7891234000011 0020150 3 261201 01 270131   picanha, 20.150 kg
--   00010012 7891234000011 0019900 3 261201 01 270131   picanha, 19.900 kg
--   00010013 7891234000028 0018750 3 261201 01 270131   contra filé, 18.750 kg
-- as one code each:
--   0001001178912340000110020150326120101270131
--   0001001278912340000110019900326120101270131
--   0001001378912340000280018750326120101270131
-- Shipping pallet 9003 (label P00000000009003) holds boxes 00010014 to
-- 00010016 of picanha.
-- tools/scanner-simulator/demo-codes.txt lists them for the simulator.
insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,
                              codigo_almoxarifado, codigo_cliente, tipo, origem, nome_terminal)
values (9003, 1, localtimestamp(0) - interval '9 day', 'norva', 'C', 1, 1001, 'N', 'E', 'EXPEDICAO');

-- Shipping pallet 9005 carries the GS1 SSCC 078912340000090058 and boxes
-- 00010024 and 00010025; boxes 00010021 to 00010023 carry GS1-128 labels
-- (22_gs1.sql lists their codes).
insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,
                              codigo_almoxarifado, codigo_cliente, tipo, origem, nome_terminal, sscc)
values (9005, 1, localtimestamp(0) - interval '9 day', 'norva', 'C', 1, 1001, 'N', 'E', 'EXPEDICAO',
        '078912340000090058');

insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso) values
    (11, 50011, '00010011', 20.150),
    (12, 50011, '00010012', 19.900),
    (13, 50012, '00010013', 18.750),
    (14, 50011, '00010014', 20.400),
    (15, 50011, '00010015', 20.600),
    (16, 50011, '00010016', 20.250),
    (21, 50011, '00010021', 20.300),
    (22, 50011, '00010022', 20.700),
    (23, 50011, '00010023', 20.150),
    (24, 50011, '00010024', 19.800),
    (25, 50011, '00010025', 20.050);

insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem, tara_caixa,
     data_producao, data_validade, data_abate, data_impressa, codigo_sif, codigo_almoxarifado, id_idioma,
     especie_movimento, producao, cancelado, expedido, sequencial_pedido, id_pallet_expedicao, id_item_pedido_lote)
select 1000 + i.id_item_pedido_lote, i.numero_caixa, ip.sequencial_produto, i.peso, 1, 0.840, 0.040, 0.800,
       current_date - 10, current_date + 50, current_date - 12, current_date - 10, 1234, 1, 1,
       'PRD', 1, 0, 1, ip.sequencial_pedido,
       case when i.id_item_pedido_lote between 14 and 16 then 9003
            when i.id_item_pedido_lote in (24, 25) then 9005 end,
       i.id_item_pedido_lote
  from norva_ven.item_pedido_lote i
  join norva_ven.item_pedido ip on ip.sequencial_item_pedido = i.sequencial_item_pedido
 where i.id_item_pedido_lote between 11 and 25;
