-- Label layouts (a ZPL template and a record layout for box labels and for
-- pallet labels), bar-code layouts, printer graphics, and the sales, plant
-- and label-number parameters that choose them.
--
-- The layouts' queries name their columns in upper case (quoted) because
-- templates and record fields refer to them that way. The box label's bar
-- code is the plant's 43-character box code (layout below), so a printed
-- label can be read back. Its Code 128 is in automatic mode (",A"): without
-- it a printer starts in subset B, and the 43 digits would be twice as wide
-- as the label.

insert into norva_ven.layout_exp
    (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo, novo_layout, sql,
     layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) values
(1, 'ETIQUETA CAIXA DEVOLUÇÃO (ZPL)', 'ETQ', 'ZPL', 'CAIXA', 1, 1, 1,
$sql$select le.numero_caixa as "NUMERO_CAIXA",
       to_char(p.codigo_produto, 'FM00000') as "CODIGO_PRODUTO",
       coalesce(pp.descricao, p.descricao) as "DESCRICAO",
       to_char(le.peso, 'FM99990.000') as "PESO",
       to_char(coalesce(le.quantidade, 1), 'FM9990') as "QUANTIDADE",
       to_char(coalesce(le.data_producao, current_date), 'DD/MM/YYYY') as "DATA_PRODUCAO",
       coalesce(to_char(le.data_validade, 'DD/MM/YYYY'), '') as "DATA_VALIDADE",
       coalesce(le.codigo_sif, e.sif)::text as "SIF",
       e.razao_social as "RAZAO_SOCIAL",
       le.numero_caixa
       || lpad(coalesce(ean.codigo_ean, ''), 13, '0')
       || lpad(round(le.peso * 1000)::text, 7, '0')
       || '3'
       || to_char(coalesce(le.data_producao, current_date), 'YYMMDD')
       || lpad(least(coalesce(le.quantidade, 1), 99)::integer::text, 2, '0')
       || coalesce(to_char(le.data_validade, 'YYMMDD'), '000000') as "CODBAR"
  from norva_pcp.lote_entrada le
  join norva_ven.produto p on p.sequencial_produto = le.sequencial_produto
  left join norva_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  left join norva_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  left join lateral (select pe.codigo_ean from norva_ven.produto_ean pe
                      where pe.sequencial_produto = p.sequencial_produto
                        and pe.codigo_empresa = a.codigo_empresa
                      order by pe.id_produto_ean limit 1) ean on true
  left join norva_ven.produto_pcp pp on pp.sequencial_produto = p.sequencial_produto
                                    and pp.id_idioma = le.id_idioma
 where le.id_lote_entrada = :ID_LOTE_ENTRADA$sql$,
$zpl$^XA
^CI28
^FO30,25^A0N,22,22^FD<<RAZAO_SOCIAL>> - SIF <<SIF>>^FS
^FO30,60^A0N,34,34^FD<<DESCRICAO>>^FS
^FO30,105^A0N,26,26^FDProduto: <<CODIGO_PRODUTO>>   Caixa: <<NUMERO_CAIXA>>^FS
^FO30,140^A0N,26,26^FDPeso líquido: <<PESO>> kg   Peças: <<QUANTIDADE>>^FS
^FO30,175^A0N,26,26^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO30,215^BY2^BCN,100,Y,N,N,A^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO45,38^A0N,33,33^FD<<RAZAO_SOCIAL>> - SIF <<SIF>>^FS
^FO45,90^A0N,51,51^FD<<DESCRICAO>>^FS
^FO45,158^A0N,39,39^FDProduto: <<CODIGO_PRODUTO>>   Caixa: <<NUMERO_CAIXA>>^FS
^FO45,210^A0N,39,39^FDPeso líquido: <<PESO>> kg   Peças: <<QUANTIDADE>>^FS
^FO45,263^A0N,39,39^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO45,323^BY3^BCN,150,Y,N,N,A^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO90,75^A0N,66,66^FD<<RAZAO_SOCIAL>> - SIF <<SIF>>^FS
^FO90,180^A0N,102,102^FD<<DESCRICAO>>^FS
^FO90,315^A0N,78,78^FDProduto: <<CODIGO_PRODUTO>>   Caixa: <<NUMERO_CAIXA>>^FS
^FO90,420^A0N,78,78^FDPeso líquido: <<PESO>> kg   Peças: <<QUANTIDADE>>^FS
^FO90,525^A0N,78,78^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO90,645^BY6^BCN,300,Y,N,N,A^FD<<CODBAR>>^FS
^XZ$zpl$),

(2, 'ETIQUETA CAIXA DEVOLUÇÃO (REGISTROS)', 'ETQ', 'TXT', 'CAIXA', 1, 1, 0,
$sql$select le.numero_caixa as "NUMERO_CAIXA",
       coalesce(pp.descricao, p.descricao) as "DESCRICAO",
       to_char(le.peso, 'FM99990.000') as "PESO",
       to_char(coalesce(le.data_producao, current_date), 'DD/MM/YYYY') as "DATA_PRODUCAO",
       coalesce(to_char(le.data_validade, 'DD/MM/YYYY'), '') as "DATA_VALIDADE",
       coalesce(le.codigo_sif, e.sif)::text as "SIF",
       le.numero_caixa
       || lpad(coalesce(ean.codigo_ean, ''), 13, '0')
       || lpad(round(le.peso * 1000)::text, 7, '0')
       || '3'
       || to_char(coalesce(le.data_producao, current_date), 'YYMMDD')
       || lpad(least(coalesce(le.quantidade, 1), 99)::integer::text, 2, '0')
       || coalesce(to_char(le.data_validade, 'YYMMDD'), '000000') as "CODBAR"
  from norva_pcp.lote_entrada le
  join norva_ven.produto p on p.sequencial_produto = le.sequencial_produto
  left join norva_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  left join norva_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  left join lateral (select pe.codigo_ean from norva_ven.produto_ean pe
                      where pe.sequencial_produto = p.sequencial_produto
                        and pe.codigo_empresa = a.codigo_empresa
                      order by pe.id_produto_ean limit 1) ean on true
  left join norva_ven.produto_pcp pp on pp.sequencial_produto = p.sequencial_produto
                                    and pp.id_idioma = le.id_idioma
 where le.id_lote_entrada = :ID_LOTE_ENTRADA$sql$,
null, null, null),

(3, 'ETIQUETA PALLET HOMOGÊNEO (ZPL)', 'PLT', 'ZPL', 'PALLET', 1, 1, 1,
$sql$select 'P' || lpad(pa.id_pallet::text, 14, '0') as "CODBAR",
       pa.id_pallet::text as "ID_PALLET",
       coalesce(to_char(p.codigo_produto, 'FM00000') || ' - ' || p.descricao, 'MISTO') as "PRODUTO",
       count(le.id_lote_entrada)::text as "QTDE_CAIXAS",
       to_char(coalesce(sum(le.peso), 0), 'FM999990.000') as "PESO_TOTAL",
       to_char(pa.data_abertura, 'DD/MM/YYYY HH24:MI') as "DATA_ABERTURA",
       coalesce(c.descricao || ' / ' || ea.descricao, 'NÃO ENDEREÇADO') as "ENDERECO"
  from norva_pcp.pallet pa
  left join norva_ven.produto p on p.sequencial_produto = pa.sequencial_produto
  left join norva_pcp.lote_entrada le on le.id_pallet = pa.id_pallet
  left join norva_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = pa.id_endereco_almoxarifado
  left join norva_mat.camara c on c.id_camara = ea.id_camara
 where pa.id_pallet = :ID_PALLET
 group by pa.id_pallet, p.codigo_produto, p.descricao, pa.data_abertura, c.descricao, ea.descricao$sql$,
$zpl$^XA
^CI28
^FO30,25^A0N,40,40^FDPALLET <<ID_PALLET>>^FS
^FO30,80^A0N,28,28^FD<<PRODUTO>>^FS
^FO30,120^A0N,28,28^FDCaixas: <<QTDE_CAIXAS>>   Peso: <<PESO_TOTAL>> kg^FS
^FO30,160^A0N,24,24^FDAberto em <<DATA_ABERTURA>> - <<ENDERECO>>^FS
^FO30,205^BY2^BCN,110,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO45,38^A0N,60,60^FDPALLET <<ID_PALLET>>^FS
^FO45,120^A0N,42,42^FD<<PRODUTO>>^FS
^FO45,180^A0N,42,42^FDCaixas: <<QTDE_CAIXAS>>   Peso: <<PESO_TOTAL>> kg^FS
^FO45,240^A0N,36,36^FDAberto em <<DATA_ABERTURA>> - <<ENDERECO>>^FS
^FO45,308^BY3^BCN,165,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO90,75^A0N,120,120^FDPALLET <<ID_PALLET>>^FS
^FO90,240^A0N,84,84^FD<<PRODUTO>>^FS
^FO90,360^A0N,84,84^FDCaixas: <<QTDE_CAIXAS>>   Peso: <<PESO_TOTAL>> kg^FS
^FO90,480^A0N,72,72^FDAberto em <<DATA_ABERTURA>> - <<ENDERECO>>^FS
^FO90,615^BY6^BCN,330,Y,N,N^FD<<CODBAR>>^FS
^XZ$zpl$),

(4, 'ETIQUETA PALLET (REGISTROS)', 'PLT', 'TXT', 'PALLET', 1, 1, 0,
$sql$select 'P' || lpad(pa.id_pallet::text, 14, '0') as "CODBAR",
       pa.id_pallet::text as "ID_PALLET",
       coalesce(to_char(p.codigo_produto, 'FM00000') || ' - ' || p.descricao, 'MISTO') as "PRODUTO",
       count(le.id_lote_entrada)::text as "QTDE_CAIXAS",
       to_char(coalesce(sum(le.peso), 0), 'FM999990.000') as "PESO_TOTAL"
  from norva_pcp.pallet pa
  left join norva_ven.produto p on p.sequencial_produto = pa.sequencial_produto
  left join norva_pcp.lote_entrada le on le.id_pallet = pa.id_pallet
 where pa.id_pallet = :ID_PALLET
 group by pa.id_pallet, p.codigo_produto, p.descricao$sql$,
null, null, null);

-- Record layouts: one ZPL command line per record; fields of tipo "V" are
-- columns of the layout's query, the others constant text.
insert into norva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values
    (21, 2, 1, 0), (22, 2, 2, 0), (23, 2, 3, 0), (24, 2, 4, 0), (25, 2, 5, 0), (26, 2, 6, 0),
    (41, 4, 1, 0), (42, 4, 2, 0), (43, 4, 3, 0), (44, 4, 4, 0), (45, 4, 5, 0), (46, 4, 6, 0);

insert into norva_ven.layout_exp_campo (id_layout_exp_registro, ordem, tipo, conteudo, nome) values
    (21, 1, 'C', '^XA^CI28', 'INICIO'),
    (22, 1, 'C', '^FO30,40^A0N,32,32^FD', null), (22, 2, 'V', 'DESCRICAO', 'DESCRICAO'), (22, 3, 'C', '^FS', null),
    (23, 1, 'C', '^FO30,85^A0N,26,26^FDCaixa: ', null), (23, 2, 'V', 'NUMERO_CAIXA', 'CAIXA'),
    (23, 3, 'C', '   Peso: ', null), (23, 4, 'V', 'PESO', 'PESO'), (23, 5, 'C', ' kg^FS', null),
    (24, 1, 'C', '^FO30,125^A0N,26,26^FDProd.: ', null), (24, 2, 'V', 'DATA_PRODUCAO', 'PRODUCAO'),
    (24, 3, 'C', '   Val.: ', null), (24, 4, 'V', 'DATA_VALIDADE', 'VALIDADE'),
    (24, 5, 'C', '   SIF: ', null), (24, 6, 'V', 'SIF', 'SIF'), (24, 7, 'C', '^FS', null),
    (25, 1, 'C', '^FO30,170^BY2^BCN,100,Y,N,N,A^FD', null), (25, 2, 'V', 'CODBAR', 'CODBAR'), (25, 3, 'C', '^FS', null),
    (26, 1, 'C', '^XZ', 'FIM'),
    (41, 1, 'C', '^XA^CI28', 'INICIO'),
    (42, 1, 'C', '^FO30,30^A0N,40,40^FDPALLET ', null), (42, 2, 'V', 'ID_PALLET', 'PALLET'), (42, 3, 'C', '^FS', null),
    (43, 1, 'C', '^FO30,85^A0N,28,28^FD', null), (43, 2, 'V', 'PRODUTO', 'PRODUTO'), (43, 3, 'C', '^FS', null),
    (44, 1, 'C', '^FO30,125^A0N,28,28^FDCaixas: ', null), (44, 2, 'V', 'QTDE_CAIXAS', 'CAIXAS'),
    (44, 3, 'C', '   Peso: ', null), (44, 4, 'V', 'PESO_TOTAL', 'PESO'), (44, 5, 'C', ' kg^FS', null),
    (45, 1, 'C', '^FO30,175^BY2^BCN,110,Y,N,N^FD', null), (45, 2, 'V', 'CODBAR', 'CODBAR'), (45, 3, 'C', '^FS', null),
    (46, 1, 'C', '^XZ', 'FIM');

-- A graphics package with the company logo, needed by both ZPL layouts.
insert into norva_pcp.pacote_grf (id_pacote_grf, descricao) values (1, 'LOGOTIPO NORVA DEMO');
insert into norva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
values (1, 1, 'NORVALOG.GRF', '~DGR:NORVALOG.GRF,00008,001,FF818181818181FF');
insert into norva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (1, 1), (3, 1);

-- Bar-code layouts, by code length:
--   8  a bare box number (the boxes of a pallet label are read this way);
--  37  the code built from a weighing: box number, EAN-13, net weight in
--      grams (7 digits), the decimals "3", production date YYMMDD, "01";
--  43  the plant's box label: the same, then the validity date YYMMDD.
insert into norva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave) values
    (1, 'NÚMERO DA CAIXA',                8),
    (2, 'CÓDIGO GERADO NA PESAGEM',      37),
    (3, 'ETIQUETA DE CAIXA DA PLANTA',   43);

insert into norva_pcp.item_parametro_codigo_barras
    (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) values
    (1, 'NUMERO_CAIXA',     1,  8),
    (2, 'NUMERO_CAIXA',     1,  8),
    (2, 'EAN13',            9, 13),
    (2, 'PESO_LIQUIDO',    22,  7),
    (2, 'NUMERO_DECIMAIS', 29,  1),
    (2, 'DATA_PRODUCAO',   30,  6),
    (2, 'QUANTIDADE',      36,  2),
    (3, 'NUMERO_CAIXA',     1,  8),
    (3, 'EAN13',            9, 13),
    (3, 'PESO_LIQUIDO',    22,  7),
    (3, 'NUMERO_DECIMAIS', 29,  1),
    (3, 'DATA_PRODUCAO',   30,  6),
    (3, 'QUANTIDADE',      36,  2),
    (3, 'DATA_VALIDADE',   38,  6);

-- Sales parameters: returns go to warehouse 1; boxed products print the
-- ZPL label, hanging-rail products the record layout; pallets of returns
-- are built on the reception screen.
insert into norva_ven.parametros
    (codigo_empresa, solicita_placa_recepcao, palletiza_automatico_recepcao, id_pallet_recepcao_produto,
     id_layout_testeira_recepcao, id_layout_tendal_recepcao, utiliza_data_abate_recepcao,
     utiliza_data_validade_recepcao, obriga_data_validade_recepcao, forma_devolucao_pallet,
     montar_pallet_devolucao, ativa_controle_log_etiqueta, tara_recepcao, arredonda_peso_gancheira,
     obrigatorio_ordem_compra, obrigatorio_documento, documento_padrao, fluxo_entrada, scanner_recepcao,
     almoxarifado_devolucao)
values (1, 0, 0, null, 1, 2, 0, 1, 0, 0, 1, 1, 'P', 0, 0, 0, 'NF', 'N', 1, 1);

insert into norva_pcp.parametros
    (codigo_empresa, layout_pallet_ean, layout_pallet_homogeneo, layout_pallet_peso, peso_medio_pallet,
     percentual_variacao_peso, tara_carretilha, tara_gancheira, desmontar_pallet_ler_etq_exp,
     informa_camara_enderecamento, mensagem_automatica, imp_etiqueta_montagem_pallet)
values (1, 4, 3, 4, 800.000, 10, 1.200, 2.500, 0, 1, 0, 0);

-- Box numbers: eight digits, without the company code.
insert into norva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, empresa, imprime_empresa)
values (1, '00000000', 1, 0);
