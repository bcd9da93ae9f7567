-- Slaughter and deboning: destination markets, slaughter records, carcass
-- weighings, chamber openings, deboning weighings and returns.

-- Destination markets of slaughtered goods (a pallet may carry one).
-- modelo_rastreabilidade "N", "S" or "B"; tipo_destino "D" among others.
create sequence norva_pec.sq_destino_abate;
create table norva_pec.destino_abate (
    id_destino_abate       bigint primary key default nextval('norva_pec.sq_destino_abate'),
    descricao              varchar(60) not null,
    modelo_rastreabilidade char(1),
    mercado_interno        smallint not null default 0 check (mercado_interno in (0, 1)),
    tipo_destino           char(1)
);

create sequence norva_pec.sq_registro_abate;
create table norva_pec.registro_abate (
    id_registro_abate   bigint primary key default nextval('norva_pec.sq_registro_abate'),
    codigo_empresa      integer not null references norva_fis.empresa,
    data_abate          date not null,
    cracha              varchar(20),
    imprimiu            smallint check (imprimiu in (0, 1)),
    segunda_via         smallint check (segunda_via in (0, 1)),
    usuario_segunda_via varchar(128)
);

create sequence norva_pec.sq_carcaca_pesagem;
create table norva_pec.carcaca_pesagem (
    id_carcaca_pesagem bigint primary key default nextval('norva_pec.sq_carcaca_pesagem'),
    id_registro_abate  bigint references norva_pec.registro_abate,
    banda              integer,
    peso               numeric(12,3),
    data_pesagem       timestamp(0)
);

create sequence norva_pec.sq_historico_abertura_camara;
create table norva_pec.historico_abertura_camara (
    id_historico_abertura_camara bigint primary key default nextval('norva_pec.sq_historico_abertura_camara'),
    id_camara                    bigint not null references norva_mat.camara,
    data_abertura                timestamp(0) not null default localtimestamp(0)
);

create sequence norva_pec.sq_historico_abertura_camara_item;
create table norva_pec.historico_abertura_camara_item (
    id_historico_abertura_camara_item bigint primary key default nextval('norva_pec.sq_historico_abertura_camara_item'),
    id_historico_abertura_camara      bigint not null references norva_pec.historico_abertura_camara on delete cascade,
    id_registro_abate                 bigint not null references norva_pec.registro_abate
);

create sequence norva_pec.sq_pesagem_desossa;
create table norva_pec.pesagem_desossa (
    id_pesagem_desossa bigint primary key default nextval('norva_pec.sq_pesagem_desossa'),
    id_ordem_producao  bigint not null references norva_pcp.ordem_producao on delete cascade,
    sequencial_produto bigint references norva_ven.produto,
    peso               numeric(12,3) not null,
    data_pesagem       timestamp(0) not null default localtimestamp(0)
);

create sequence norva_pec.sq_entrada_desossa_retorno;
create table norva_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno bigint primary key default nextval('norva_pec.sq_entrada_desossa_retorno'),
    id_ordem_producao          bigint not null references norva_pcp.ordem_producao on delete cascade,
    peso_retorno               numeric(12,3) not null,
    data                       timestamp(0) not null default localtimestamp(0)
);
