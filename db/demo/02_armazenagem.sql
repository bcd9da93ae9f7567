-- Warehouses, cold chambers and their storage addresses.

insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo) values
    (1, 1, 'ALMOXARIFADO DE DEVOLUÇÕES', 1),
    (2, 1, 'ESTOQUE CÂMARAS FRIAS',      1),
    (3, 1, 'ALMOXARIFADO DESATIVADO',    0);

insert into norva_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) values (1, 30);

insert into norva_mat.camara (id_camara, codigo_camara, descricao, numero_camara, ativo) values
    (1, 1, 'CÂMARA 01 - RESFRIADOS', 1, 1),
    (2, 2, 'CÂMARA 02 - CONGELADOS', 2, 1);

-- busca is the code operators type; the label of an address is "E" + its id.
insert into norva_mat.endereco_almoxarifado
    (id_endereco_almoxarifado, busca, descricao, id_camara, codigo_almoxarifado,
     tipo_endereco, numero_posicoes, situacao, permite_misturar_produtos) values
    (1, '101', 'C01 RUA 01 POSIÇÃO 01',          1, 2, 'U', null, 'L', 1),
    (2, '102', 'C01 RUA 01 POSIÇÃO 02',          1, 2, 'U', null, 'L', 1),
    (3, '103', 'C01 RUA 02 COLETIVO (3 PALLETS)', 1, 2, 'C', 3,    'L', 1),
    (4, '104', 'C01 ÁREA DE PISO (SEM LIMITE)',  1, 2, 'L', null, 'L', 1),
    (5, '105', 'C01 RUA 03 POSIÇÃO 01',          1, 2, 'U', null, 'B', 1),
    (6, '106', 'C01 RUA 04 UM PRODUTO SÓ',       1, 2, 'C', 4,    'L', 0),
    (7, '201', 'C02 RUA 01 POSIÇÃO 01',          2, 2, 'U', null, 'L', 1);

insert into norva_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao)
values (1, 'MANUTENÇÃO DA ESTRUTURA PORTA-PALLET');

insert into norva_mat.historico_bloqueio_endereco
    (id_endereco_almoxarifado, tipo, data, usuario, observacao, id_motivo_bloqueio_endereco)
values (5, 'B', localtimestamp(0) - interval '3 day', 'norva', 'Longarina danificada', 1);

-- Where returned goods go: two destinations without chamber, one with a
-- chamber (offered to workstations that address chambers), one inactive.
insert into norva_ven.destino_recepcao_produto
    (id_destino_recepcao_produto, descricao, ativo, id_camara, id_endereco_almoxarifado, codigo_almoxarifado) values
    (1, 'ESTOQUE PARA REVENDA',     1, null, null, 1),
    (2, 'DESCARTE / GRAXARIA',      1, null, null, 1),
    (3, 'CÂMARA 01 - REINSPEÇÃO',   1, 1,    4,    2),
    (4, 'DOAÇÃO (DESATIVADO)',      0, null, null, 1);
