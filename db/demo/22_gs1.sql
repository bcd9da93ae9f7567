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
--   (01)07891234000019(3103)020150(11)261205(21)00010023(7030)0761234
--       box 00010023 typed in the human-readable form
--   ]C100078912340000090058
--       the SSCC of shipping pallet 9005, boxes 00010024 and 00010025
--   https://rastreio.norva.example/caixa/01/07891234000019/10/L2612/21/00010026?3103=020450&11=261205&17=270131&7007=261203&7030=0761234
--       box 00010026's Data Matrix, a GS1 Digital Link URI (one code, no
--       blank): slaughtered (harvest date 7007) on 2026-12-03
-- The boxes and the pallet are with the other boxes to read, in 20_leitura.sql,
-- but for box 00010026, below.
insert into norva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave, tipo_layout)
values (4, 'GS1-128 SEM IDENTIFICADOR DE SIMBOLOGIA', 44, 'G');

-- The products' GTINs: the older EAN rows of the demo lack a valid check digit.
insert into norva_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean) values
    (1, 1, '7891234000019'),
    (2, 1, '7891234000026');

-- Box 00010026 of picanha, 20.450 kg, with its Digital Link label.
insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso)
values (26, 50011, '00010026', 20.450);
insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem, tara_caixa,
     data_producao, data_validade, data_abate, data_impressa, codigo_sif, codigo_almoxarifado, id_idioma,
     especie_movimento, producao, cancelado, expedido, sequencial_pedido, id_item_pedido_lote)
values (1026, '00010026', 1, 20.450, 1, 0.840, 0.040, 0.800,
        current_date - 10, current_date + 50, current_date - 12, current_date - 10, 1234, 1, 1,
        'PRD', 1, 0, 1, 5001, 26);

-- The demo workstation's keyboard-type scanner sends "|" for the group
-- separator: "]C1010789123400001931030203001126120517270131 10L2612|2100010021|70300761234"
-- (one code, no blank) is box 00010021's label as it types it.
update norva_pcp.parametro_balanca set substituto_separador_gs1 = '|' where estacao = 'DEMO';
