-- A small plant of its own for the server tests (keys from 990000 up, so
-- that it stands beside the demo plant of the template).
insert into norva_fis.empresa (codigo_empresa, razao_social, sif) values (99, 'EMPRESA DE TESTE', 9999);
insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (990, 99, 'ALMOX TESTE');
insert into norva_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, peso_embalagem_plastica)
values (990001, 'CAIXA TESTE', 1.250, 1, 0.020);
insert into norva_ven.produto (sequencial_produto, codigo_produto, descricao, id_embalagem, quantidade_caixa_pallet)
values (990001, 99000001, 'PRODUTO TESTE A', 990001, 2),
       (990002, 99000002, 'PRODUTO TESTE B', null, null),
       (990003, 99000003, 'COMPONENTE TESTE', null, null);
insert into norva_pcp.idioma (id_idioma, descricao) values (99, 'IDIOMA TESTE');
insert into norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, operacao, gera_recepcao_fisica)
values (990001, 99, 'I', 1);
insert into norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, peso)
values (990001, 990001, 990001, 20);
insert into norva_ven.lote_devolucao (id_lote_devolucao, data, id_boletim_ocorrencia_dev)
values (990001, localtimestamp(0), 990001);

insert into norva_mat.camara (id_camara, codigo_camara, descricao, ativo)
values (990001, 991, 'CAMARA TESTE 1', 1), (990002, 992, 'CAMARA TESTE 2', 1), (990003, 993, 'CAMARA INATIVA', 0);
insert into norva_mat.endereco_almoxarifado
    (id_endereco_almoxarifado, busca, descricao, id_camara, codigo_almoxarifado, ativo, tipo_endereco, numero_posicoes, situacao)
values (990001, '9001', 'UNICO',        990001, 990, 1, 'U', null, 'L'),
       (990002, '9002', 'COLETIVO 2',   990001, 990, 1, 'C', 2,    'L'),
       (990003, '9003', 'LIVRE',        990001, 990, 1, 'L', null, 'L'),
       (990004, '9004', 'INATIVO',      990001, 990, 0, 'U', null, 'L'),
       (990005, '9005', 'BLOQUEADO',    990001, 990, 1, 'U', null, 'B'),
       (990006, '9006', 'OUTRA CAMARA', 990002, 990, 1, 'U', null, 'L'),
       (990007, '9007', 'NA INATIVA',   990003, 990, 1, 'U', null, 'L');
insert into norva_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao) values (990001, 'MANUTENCAO');
insert into norva_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, tipo, data, id_motivo_bloqueio_endereco)
values (990005, 'B', localtimestamp(0) - interval '1 day', 990001);
insert into norva_pcp.pallet (id_pallet, sequencial_produto, situacao, origem, id_lote_devolucao)
values (990001, 990001, 'I', 'R', 990001),
       (990002, 990001, 'C', 'R', 990001),
       (990003, 990001, 'C', 'R', 990001),
       (990004, 990002, 'I', 'R', 990001),
       (990005, 990002, 'A', 'R', 990001);
