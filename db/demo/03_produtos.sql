-- Products with their packaging, EAN codes, pallet capacity and
-- compositions; label languages; return reasons.

insert into norva_pcp.idioma (id_idioma, descricao) values
    (1, 'PORTUGUÊS'), (2, 'ESPANHOL'), (3, 'INGLÊS');

insert into norva_mat.material (codigo_material, descricao, tipo_material, aplicacao_direta, codigo_almoxarifado) values
    (101, 'PICANHA BOVINA RESFRIADA',        'P', 0, 1),
    (102, 'CONTRA FILÉ BOVINO RESFRIADO',    'P', 0, 1),
    (103, 'COSTELA BOVINA COM OSSO',         'P', 0, 1),
    (104, 'KIT CHURRASCO BOVINO',            'P', 0, 1),
    (105, 'MIÚDOS BOVINOS CONGELADOS',       'P', 0, 1);

insert into norva_ven.linha (sequencial_linha, descricao, origem, valida_palletizacao_expedicao, carne_com_osso) values
    (1, 'CORTES BOVINOS EMBALADOS', 'C', 0, 0),
    (2, 'CARNE COM OSSO (TENDAL)',  'T', 0, 1),
    (3, 'MIÚDOS',                   'C', 0, 0);

-- Box tare 0.800 kg plus 0.020 kg of film per piece; plastic box 1.500 kg.
insert into norva_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, peso_embalagem_plastica) values
    (1, 'CAIXA PAPELÃO 20 KG', 0.800, 1, 0.020),
    (2, 'CAIXA PLÁSTICA 25 KG', 1.500, 0, 0);

insert into norva_pcp.familia (id_familia, descricao) values (1, 'BOVINOS');
insert into norva_pcp.grupo (id_grupo, descricao, id_familia) values (1, 'CORTES BOVINOS', 1), (2, 'MIÚDOS', 1);

-- 101, 102: boxed cuts (4 boxes per pallet); 103: bone-in meat on hooks;
-- 104: a kit split by weight into 101 and 102 when weighed; 105: moved
-- automatically without bar code (scale only).
insert into norva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, id_embalagem, id_grupo,
     codigo_almoxarifado, codigo_unidade_medida, romaneio_composicao, movimentacao_producao, forma_movimentacao,
     apuracao_quantidade_expedida, tipo_classificacao, dias_validade, utiliza_gancheira, tara_gancheira,
     tara_carretilha, quantidade_embalagem, quantidade_caixa_pallet) values
    (1, 101, 'PICANHA BOVINA RESFRIADA',     101, 1, 1, 1, 1, 'KG', 0, 'A', 'C', 0, 'CRT', 60, 0, null, null, 10, 4),
    (2, 102, 'CONTRA FILÉ BOVINO RESFRIADO', 102, 1, 1, 1, 1, 'KG', 0, 'A', 'C', 0, 'CRT', 60, 0, null, null, 8,  4),
    (3, 103, 'COSTELA BOVINA COM OSSO',      103, 2, 2, 1, 1, 'KG', 0, 'A', 'C', 1, 'CCO', 30, 1, 2.500, 1.200, 1, 6),
    (4, 104, 'KIT CHURRASCO BOVINO',         104, 1, 1, 1, 1, 'KG', 0, 'A', 'C', 0, 'KIT', 45, 0, null, null, 2,  4),
    (5, 105, 'MIÚDOS BOVINOS CONGELADOS',    105, 3, 2, 2, 1, 'KG', 0, 'A', 'S', 0, 'MIU', 180, 0, null, null, 1, 8);

insert into norva_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean) values
    (1, 1, '7891234000011'),
    (2, 1, '7891234000028'),
    (3, 1, '7891234000035'),
    (4, 1, '7891234000042'),
    (5, 1, '7891234000059');

insert into norva_ven.composicao
    (sequencial_produto, sequencial_produto_filho, codigo_almoxarifado, quantidade, baixa_estoque, percentual_peso) values
    (4, 1, 1, 1, 1, 60),
    (4, 2, 1, 1, 1, 40);

insert into norva_ven.grupo_produto (sequencial_produto, produto_substituido) values (2, 1);

insert into norva_ven.produto_pcp (sequencial_produto, id_idioma, descricao) values
    (1, 1, 'PICANHA BOVINA RESFRIADA'), (1, 2, 'PICAÑA BOVINA REFRIGERADA'), (1, 3, 'CHILLED BEEF RUMP CAP'),
    (2, 1, 'CONTRA FILÉ BOVINO RESFRIADO'), (2, 3, 'CHILLED BEEF STRIPLOIN'),
    (3, 1, 'COSTELA BOVINA COM OSSO'), (3, 3, 'BONE-IN BEEF RIBS');

-- Reason 3 is a weight break: its items are never received physically.
insert into norva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo) values
    (1, 'AVARIA NA EMBALAGEM',          0, 0),
    (2, 'PRODUTO FORA DA TEMPERATURA',  0, 0),
    (3, 'QUEBRA DE PESO',               1, 0),
    (4, 'DESACORDO COM O PEDIDO',       0, 1);
