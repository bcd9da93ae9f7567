-- Where the heads that enter production come from, for the traceability
-- balance of the production labels: cattle purchase orders with the day of
-- their slaughter, slaughter lots, the carcass classification results, and
-- the slaughter destination of a sales order that a production item serves.

-- Cattle bought from a supplier, slaughtered on data_abate.
create sequence norva_pec.sq_ordem_compra_gado;
create table norva_pec.ordem_compra_gado (
    id_ordem_compra_gado bigint primary key default nextval('norva_pec.sq_ordem_compra_gado'),
    codigo_empresa       integer not null references norva_fis.empresa,
    id_entidade          bigint references norva_ven.entidade,
    data_compra          date not null default current_date,
    data_abate           date not null,
    quantidade_cabecas   integer not null check (quantidade_cabecas > 0)
);
create index ordem_compra_gado_abate on norva_pec.ordem_compra_gado (data_abate, codigo_empresa);

-- The heads of a purchase order slaughtered together; production labels
-- count their pieces per lot (norva_pcp.lote_entrada_lote_abate).
create sequence norva_pec.sq_lote_abate;
create table norva_pec.lote_abate (
    id_lote_abate        bigint primary key default nextval('norva_pec.sq_lote_abate'),
    id_ordem_compra_gado bigint not null references norva_pec.ordem_compra_gado,
    numero_lote          integer not null,
    quantidade_cabecas   integer not null check (quantidade_cabecas > 0),
    quantidade_peca      numeric(12,3) not null default 0
);
create index lote_abate_ordem_compra on norva_pec.lote_abate (id_ordem_compra_gado);

-- Results of the carcass classification: "EX" fit for export, "NR" not
-- traced, "MI" domestic market only, among others.
create table norva_pec.resultado_classificacao (
    resultado_classificacao varchar(2) primary key,
    descricao               varchar(60) not null
);

alter table norva_pec.registro_abate
    add column id_lote_abate           bigint references norva_pec.lote_abate,
    add column resultado_classificacao varchar(2) references norva_pec.resultado_classificacao;
create index registro_abate_lote_abate on norva_pec.registro_abate (id_lote_abate);

-- The line on which the carcass was weighed (slaughter lines: tipo_processo "M").
alter table norva_pec.carcaca_pesagem
    add column id_linha_producao bigint references norva_pcp.linha_producao;

alter table norva_pcp.lote_entrada_lote_abate
    add constraint lote_entrada_lote_abate_lote_abate
    foreign key (id_lote_abate) references norva_pec.lote_abate;

-- Sales orders of the plant's production, with the market they go to.
create sequence norva_ven.sq_ordem_venda;
create table norva_ven.ordem_venda (
    id_ordem_venda   bigint primary key default nextval('norva_ven.sq_ordem_venda'),
    codigo_empresa   integer not null references norva_fis.empresa,
    codigo_cliente   bigint references norva_fin.cliente,
    data_emissao     date not null default current_date,
    id_destino_abate bigint not null references norva_pec.destino_abate
);

-- A production item made for a sales order (none: made for stock).
alter table norva_pcp.item_tabela_pcp
    add column id_ordem_venda bigint references norva_ven.ordem_venda;
