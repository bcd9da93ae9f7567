-- The RFID antenna of the workstation DEMO on 127.0.0.1:9302 (scripts/run
-- starts norva-rfid-simulator there), its free tags, and a product that
-- moves by RFID: order 5004 sold one box of it and report 4 returns it,
-- waiting for its entry.
--
-- The antenna sends each tag between two line feeds; the first 30
-- characters of a received text are read.

insert into norva_pcp.antena_rfid
    (id_antena_rfid, descricao, tipo_comunicacao, modelo_leitor, codigo_antena, tempo_leitura,
     delimitador_rfid, tamanho_tag, porta, ip)
values (1, 'ANTENA RECEPÇÃO', 'T', 1, 1, 500, chr(10), 30, 9302, '127.0.0.1');

update norva_pcp.parametro_balanca set utiliza_rfid = 1, id_antena_rfid = 1
 where codigo_empresa = 1 and estacao = 'DEMO';

insert into norva_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid, identificacao, usuario, data_operacao) values
    (1, 1, 'E28011606000020000000001', 'TAG1', 'norva', current_date - 30),
    (2, 1, 'E28011606000020000000002', 'TAG2', 'norva', current_date - 30),
    (3, 1, 'E28011606000020000000003', 'TAG3', 'norva', current_date - 30);

insert into norva_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_almoxarifado) values
    (106, 'FRALDINHA BOVINA RESFRIADA', 'P', 0, 1);

insert into norva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, id_embalagem, id_grupo,
     codigo_almoxarifado, codigo_unidade_medida, romaneio_composicao, movimentacao_producao, forma_movimentacao,
     apuracao_quantidade_expedida, tipo_classificacao, dias_validade, utiliza_gancheira, quantidade_embalagem,
     quantidade_caixa_pallet)
values (6, 106, 'FRALDINHA BOVINA RESFRIADA', 106, 1, 1, 1, 1, 'KG', 0, 'A', 'R', 0, 'CRT', 60, 0, 6, 4);

insert into norva_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean) values (6, 1, '7891234000066');

insert into norva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_pedido, situacao) values
    (5004, 1, 1001, 1, localtimestamp(0) - interval '6 day', 'F');

insert into norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, valor_unitario) values
    (50041, 5004, 6, 1, 14.200, 54.9000);

insert into norva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, sequencial_pedido) values
    (6004, 1, 33004, '1', localtimestamp(0) - interval '5 day', 5004);

insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso) values
    (41, 50041, '00010041', 14.200);

insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem, tara_caixa,
     data_producao, data_validade, data_abate, data_impressa, codigo_sif, codigo_almoxarifado, id_idioma,
     especie_movimento, producao, cancelado, expedido, sequencial_pedido, id_item_pedido_lote)
values (1041, '00010041', 6, 14.200, 1, 0.840, 0.040, 0.800,
        current_date - 8, current_date + 52, current_date - 10, current_date - 8, 1234, 1, 1,
        'PRD', 1, 0, 1, 5004, 41);

insert into norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, data_entrada, situacao) values
    (7004, 1, 45004, 'NFE', '1', localtimestamp(0) - interval '1 day', 'A');

insert into norva_mat.item_nota_entrada (sequencial_nota_entrada, codigo_material, quantidade, peso) values
    (7004, 106, 1, 14.200);

insert into norva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, codigo_empresa, data, sequencial_pedido, codigo_cliente, sequencial_nota_entrada,
     operacao, gera_recepcao_fisica, tipo_refaturamento) values
    (4, 1, localtimestamp(0) - interval '1 day', 5004, 1001, 7004, 'P', 1, 'N');

insert into norva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, sequencial_pedido,
     sequencial_item_pedido, codigo_motivo_devolucao_venda, numero_caixa, codigo_sif, quantidade, peso,
     data_producao, data_abate, data_validade) values
    (8, 4, 6, 5004, 50041, 1, '00010041', 1234, 1, 14.200, current_date - 8, current_date - 10, current_date + 52);
