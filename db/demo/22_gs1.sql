-- GS1-128 labels on boxes and a pallet shipped in order 5001 (report 1),
-- read by the company's identifiers (the plant's defaults: box number 21,
-- SIF 7030 without the country code, GTIN 01, net weight 310n, dates 11
-- and 17, the pallet's SSCC 00). "<GS>" stands for the group separator
-- (0x1D) the scanner sends, as tools/scanner-simulator writes it:
--   ]C1010789123400001931030203001126120517270131 10L2612<GS>2100010021<GS>70300761234
--       box 00010021 of picanha, 20.300 kg, SIF 1234 (one code, no blank)
--   0107891234000019310302070011261205 2100010022
--       box 00010022, sent without the symbology identifier: layout 4 reads
--       the codes of its 44 characters as GS1 (one code, no blank)
--   (01)07891234000019(3103)020150(11)261205(21)00010023
--       box 00010023 typed in the human-readable form
--   ]C100078912340000090058
--       the SSCC of shipping pallet 9005, boxes 00010024 and 00010025
insert into norva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave, tipo_layout)
values (4, 'GS1-128 SEM IDENTIFICADOR DE SIMBOLOGIA', 44, 'G');

-- The products' GTINs: the older EAN rows of the demo lack a valid check digit.
insert into norva_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean) values
    (1, 1, '7891234000019'),
    (2, 1, '7891234000026');

insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,
                              codigo_almoxarifado, codigo_cliente, tipo, origem, nome_terminal, sscc)
values (9005, 1, localtimestamp(0) - interval '9 day', 'norva', 'C', 1, 1001, 'N', 'E', 'EXPEDICAO',
        '078912340000090058');

insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso) values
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
       case when i.id_item_pedido_lote in (24, 25) then 9005 end,
       i.id_item_pedido_lote
  from norva_ven.item_pedido_lote i
  join norva_ven.item_pedido ip on ip.sequencial_item_pedido = i.sequencial_item_pedido
 where i.id_item_pedido_lote between 21 and 25;
