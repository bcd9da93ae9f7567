-- Pallets in the cold chambers: an address kept for
-- one market, a ZPL label for mixed pallets, and pallets standing at or
-- waiting for addresses (labels "P" + the pallet number).

-- The markets are the slaughter destinations of the production demo (1 home market, 2 the EU).

insert into norva_mat.endereco_almoxarifado
    (id_endereco_almoxarifado, busca, descricao, id_camara, codigo_almoxarifado,
     tipo_endereco, numero_posicoes, situacao, permite_misturar_produtos, id_destino_abate) values
    (8, '202', 'C02 RUA 02 EXPORTAÇÃO UE', 2, 2, 'C', 4, 'L', 1, 2);

-- A ZPL label for mixed pallets, beside the record layout 4 the company uses.
insert into norva_ven.layout_exp
    (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo, novo_layout, sql,
     layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) values
(5, 'ETIQUETA PALLET MISTO (ZPL)', 'PLT', 'ZPL', 'PALLET', 1, 1, 1,
$sql$select 'P' || lpad(pa.id_pallet::text, 14, '0') as "CODBAR",
       pa.id_pallet::text as "ID_PALLET",
       count(distinct le.sequencial_produto)::text as "QTDE_PRODUTOS",
       count(le.id_lote_entrada)::text as "QTDE_CAIXAS",
       to_char(coalesce(sum(le.peso), 0), 'FM999990.000') as "PESO_TOTAL"
  from norva_pcp.pallet pa
  left join norva_pcp.lote_entrada le on le.id_pallet = pa.id_pallet
 where pa.id_pallet = :ID_PALLET
 group by pa.id_pallet$sql$,
$zpl$^XA
^CI28
^FO30,25^A0N,40,40^FDPALLET MISTO <<ID_PALLET>>^FS
^FO30,80^A0N,28,28^FDProdutos: <<QTDE_PRODUTOS>>   Caixas: <<QTDE_CAIXAS>>^FS
^FO30,120^A0N,28,28^FDPeso: <<PESO_TOTAL>> kg^FS
^FO30,170^BY2^BCN,110,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO45,38^A0N,60,60^FDPALLET MISTO <<ID_PALLET>>^FS
^FO45,120^A0N,42,42^FDProdutos: <<QTDE_PRODUTOS>>   Caixas: <<QTDE_CAIXAS>>^FS
^FO45,180^A0N,42,42^FDPeso: <<PESO_TOTAL>> kg^FS
^FO45,255^BY3^BCN,165,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO90,75^A0N,120,120^FDPALLET MISTO <<ID_PALLET>>^FS
^FO90,240^A0N,84,84^FDProdutos: <<QTDE_PRODUTOS>>   Caixas: <<QTDE_CAIXAS>>^FS
^FO90,360^A0N,84,84^FDPeso: <<PESO_TOTAL>> kg^FS
^FO90,510^BY6^BCN,330,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$);

-- 9010: a full pallet of returns entry 1, closed and standing in the
-- collective address 103. 9011: picanha from storage at the one-product
-- address 106. 9012: a mixed pallet on the floor area 104. 9013: contra
-- filé for export, closed and waiting for an address. 9014: a pallet
-- whose storage was finished ("E"), which cannot be addressed again.
insert into norva_pcp.pallet
    (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao, codigo_almoxarifado,
     id_camara, id_endereco_almoxarifado, id_destino_abate, desmontar_automatico, tipo,
     id_lote_devolucao, origem, nome_terminal) values
    (9010, 1,    localtimestamp(0) - interval '1 day',  'norva', 'C', 1, 1,    3,    null, 0, 'N', 1,    'R', 'DEMO'),
    (9011, 1,    localtimestamp(0) - interval '5 day',  'norva', 'C', 2, 1,    6,    1,    0, 'N', null, 'E', 'DEMO'),
    (9012, null, localtimestamp(0) - interval '4 day',  'norva', 'C', 2, 1,    4,    null, 0, 'M', null, 'E', 'DEMO'),
    (9013, 2,    localtimestamp(0) - interval '2 day',  'norva', 'C', 2, null, null, 2,    0, 'N', null, 'E', 'DEMO'),
    (9014, 2,    localtimestamp(0) - interval '20 day', 'norva', 'E', 2, null, null, null, 0, 'N', null, 'E', 'DEMO');

update norva_mat.endereco_almoxarifado set alocado = 1 where id_endereco_almoxarifado in (3, 4, 6);

insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado,
     especie_movimento, id_pallet) values
    (2001, '00030001', 1, 20.150, 1, 1, 'DEV', 9010),
    (2002, '00030002', 1, 19.800, 1, 1, 'DEV', 9010),
    (2003, '00030003', 1, 20.400, 1, 1, 'DEV', 9010),
    (2004, '00030004', 1, 21.050, 1, 1, 'DEV', 9010),
    (2005, '00030005', 1, 20.000, 1, 2, 'PRD', 9011),
    (2006, '00030006', 1, 19.950, 1, 2, 'PRD', 9011),
    (2007, '00030007', 1, 20.300, 1, 2, 'PRD', 9012),
    (2008, '00030008', 2, 18.200, 1, 2, 'PRD', 9012),
    (2009, '00030009', 5, 10.100, 1, 2, 'PRD', 9012),
    (2010, '00030010', 2, 18.750, 1, 2, 'PRD', 9013),
    (2011, '00030011', 2, 18.050, 1, 2, 'PRD', 9013);
