-- Company 1 with its installation, permission and people.

insert into norva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif)
values (1, 'Frigorífico Norva Demonstração Ltda', 'NORVA DEMO', '11.222.333/0001-81', 1234);

insert into norva.config_norva (id_config_norva, versao_controle_estoque, gerar_estoque_abate)
values (1, 1, 'M');

-- The product's login may insert, change and delete on every screen.
insert into norva.usuario_permissao (usuario, no_insert, no_update, no_delete)
values ('norva', 0, 0, 0), ('postgres', 0, 0, 0);

insert into norva_ven.entidade (id_entidade, nome, cpf_cnpj) values
    (1, 'Supermercado Boa Compra Ltda', '22.333.444/0001-05'),
    (2, 'Açougue São João ME',          '33.444.555/0001-10'),
    (3, 'Transportes Rápido Sul Ltda',  '44.555.666/0001-20'),
    (4, 'Translog Frios Ltda',          '55.666.777/0001-30');

insert into norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade) values
    (1001, 'Supermercado Boa Compra Ltda', 'BOA COMPRA',   1),
    (1002, 'Açougue São João ME',          'AÇOUGUE SÃO JOÃO', 2);

insert into norva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) values
    (1, 'Transportes Rápido Sul Ltda', 3),
    (2, 'Translog Frios Ltda',         4);

-- Drivers, and the demo operator (login norva), who may type bar codes.
insert into norva_rh.funcionario (codigo_funcionario, nome, username, codbar_manual_dev_fisica) values
    (1, 'João da Silva',         null,    0),
    (2, 'Pedro Souza',           null,    0),
    (3, 'Carlos Pereira',        null,    0),
    (9, 'Operador Demonstração', 'norva', 1);

-- Vehicles: two in use, one inactive.
insert into norva_fis.bem (id_bem, codigo_empresa, descricao) values
    (1, 1, 'CAMINHÃO VW 24.280 BAÚ FRIGORÍFICO'),
    (2, 1, 'FIAT FIORINO REFRIGERADA'),
    (3, 1, 'CAMINHÃO FORD CARGO 1317 (VENDIDO)');

insert into norva_fro.equipamento (codigo_equipamento, id_bem, numero_placa, ativo_inativo) values
    (1, 1, 'ABC1D23', 'A'),
    (2, 2, 'DEF2G34', 'A'),
    (3, 3, 'GHI3J45', 'I');

insert into norva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista) values
    (1, 1), (2, 2);
