-- Sales: entities, carriers, orders, products and their packaging and EAN
-- codes, occurrence reports, returns entries and their items, destinations,
-- sales parameters, label layouts.

create sequence norva_ven.sq_entidade;
create table norva_ven.entidade (
    id_entidade  bigint primary key default nextval('norva_ven.sq_entidade'),
    nome         varchar(100),
    cpf_cnpj     varchar(18)
);

create sequence norva_ven.sq_transportadora;
create table norva_ven.transportadora (
    sequencial_transportadora bigint primary key default nextval('norva_ven.sq_transportadora'),
    razao_social              varchar(100) not null,
    id_entidade               bigint references norva_ven.entidade
);

create sequence norva_ven.sq_categoria_pedido;
create table norva_ven.categoria_pedido (
    sequencial_categoria_pedido bigint primary key default nextval('norva_ven.sq_categoria_pedido'),
    descricao                   varchar(60) not null,
    refaturamento               smallint not null default 0 check (refaturamento in (0, 1))
);

-- Sales orders; situacao "A" open, "F" closed (shipped), "C" cancelled.
create sequence norva_ven.sq_pedido;
create table norva_ven.pedido (
    sequencial_pedido           bigint primary key default nextval('norva_ven.sq_pedido'),
    codigo_empresa              integer not null references norva_fis.empresa,
    codigo_cliente              bigint references norva_fin.cliente,
    sequencial_categoria_pedido bigint references norva_ven.categoria_pedido,
    data_pedido                 timestamp(0) not null default localtimestamp(0),
    situacao                    char(1) not null default 'A' check (situacao in ('A', 'F', 'C'))
);

-- Product lines; origem "T" marks hanging-rail (tendal) lines.
create sequence norva_ven.sq_linha;
create table norva_ven.linha (
    sequencial_linha               bigint primary key default nextval('norva_ven.sq_linha'),
    descricao                      varchar(60) not null,
    origem                         char(1),
    valida_palletizacao_expedicao  smallint not null default 0 check (valida_palletizacao_expedicao in (0, 1)),
    carne_com_osso                 smallint not null default 0 check (carne_com_osso in (0, 1))
);

-- Packaging: peso is the box tare, the plastic film weighs per piece.
create sequence norva_ven.sq_embalagem;
create table norva_ven.embalagem (
    id_embalagem               bigint primary key default nextval('norva_ven.sq_embalagem'),
    descricao                  varchar(60) not null,
    peso                       numeric(12,3) not null default 0,
    utiliza_embalagem_plastica smallint not null default 0 check (utiliza_embalagem_plastica in (0, 1)),
    peso_embalagem_plastica    numeric(12,3) not null default 0
);

-- Products. movimentacao_producao "A" automatic / "M" manual; forma_movimentacao
-- "C" box, "S" without bar code, "R" RFID; tipo_classificacao "CCO" bone-in meat.
create sequence norva_ven.sq_produto;
create table norva_ven.produto (
    sequencial_produto            bigint primary key default nextval('norva_ven.sq_produto'),
    codigo_produto                bigint not null unique,
    descricao                     varchar(100) not null,
    codigo_material               bigint references norva_mat.material,
    sequencial_linha              bigint references norva_ven.linha,
    id_embalagem                  bigint references norva_ven.embalagem,
    id_grupo                      bigint,
    codigo_almoxarifado           integer references norva_mat.almoxarifado,
    codigo_unidade_medida         varchar(6) not null default 'KG',
    romaneio_composicao           smallint not null default 0 check (romaneio_composicao in (0, 1)),
    movimentacao_producao         char(1) check (movimentacao_producao in ('A', 'M')),
    forma_movimentacao            char(1),
    apuracao_quantidade_expedida  smallint not null default 0 check (apuracao_quantidade_expedida in (0, 1)),
    tipo_classificacao            varchar(3),
    tipo_peca                     integer,
    dias_validade                 integer,
    utiliza_gancheira             smallint not null default 0 check (utiliza_gancheira in (0, 1)),
    tara_gancheira                numeric(12,3),
    tara_carretilha               numeric(12,3),
    quantidade_embalagem          numeric(12,3),
    embalagem_individual          numeric(12,3),
    embalagem_coletiva            numeric(12,3),
    quantidade_caixa_pallet       integer check (quantidade_caixa_pallet > 0)
);

create sequence norva_ven.sq_produto_ean;
create table norva_ven.produto_ean (
    id_produto_ean     bigint primary key default nextval('norva_ven.sq_produto_ean'),
    sequencial_produto bigint not null references norva_ven.produto on delete cascade,
    codigo_empresa     integer not null references norva_fis.empresa,
    codigo_ean         varchar(14) not null,
    unique (codigo_empresa, codigo_ean)
);
create index produto_ean_produto on norva_ven.produto_ean (sequencial_produto, codigo_empresa);

-- produto_substituido may stand in for sequencial_produto.
create sequence norva_ven.sq_grupo_produto;
create table norva_ven.grupo_produto (
    id_grupo_produto    bigint primary key default nextval('norva_ven.sq_grupo_produto'),
    sequencial_produto  bigint not null references norva_ven.produto on delete cascade,
    produto_substituido bigint not null references norva_ven.produto
);

-- Components of a composed product.
create sequence norva_ven.sq_composicao;
create table norva_ven.composicao (
    id_composicao            bigint primary key default nextval('norva_ven.sq_composicao'),
    sequencial_produto       bigint not null references norva_ven.produto on delete cascade,
    sequencial_produto_filho bigint not null references norva_ven.produto,
    codigo_almoxarifado      integer references norva_mat.almoxarifado,
    quantidade               numeric(12,3) not null default 1,
    baixa_estoque            smallint not null default 1 check (baixa_estoque in (0, 1)),
    percentual_peso          numeric(7,3) not null default 0 check (percentual_peso between 0 and 100),
    unique (sequencial_produto, sequencial_produto_filho)
);

-- Product descriptions per label language.
create sequence norva_ven.sq_produto_pcp;
create table norva_ven.produto_pcp (
    id_produto_pcp     bigint primary key default nextval('norva_ven.sq_produto_pcp'),
    sequencial_produto bigint not null references norva_ven.produto on delete cascade,
    id_idioma          integer not null,
    descricao          varchar(200) not null,
    unique (sequencial_produto, id_idioma)
);

create sequence norva_ven.sq_item_pedido;
create table norva_ven.item_pedido (
    sequencial_item_pedido bigint primary key default nextval('norva_ven.sq_item_pedido'),
    sequencial_pedido      bigint not null references norva_ven.pedido on delete cascade,
    sequencial_produto     bigint not null references norva_ven.produto,
    quantidade             numeric(12,3),
    peso                   numeric(15,3),
    valor_unitario         numeric(15,4)
);

-- Boxes shipped for an order item (the weight sold).
create sequence norva_ven.sq_item_pedido_lote;
create table norva_ven.item_pedido_lote (
    id_item_pedido_lote    bigint primary key default nextval('norva_ven.sq_item_pedido_lote'),
    sequencial_item_pedido bigint not null references norva_ven.item_pedido on delete cascade,
    numero_caixa           varchar(20) not null,
    peso                   numeric(15,3) not null
);
create index item_pedido_lote_caixa on norva_ven.item_pedido_lote (numero_caixa);

create table norva_ven.motivo_devolucao_venda (
    codigo_motivo_devolucao_venda integer primary key,
    descricao                     varchar(100) not null,
    quebra_peso                   smallint not null default 0 check (quebra_peso in (0, 1)),
    confirmar_motivo              smallint not null default 0 check (confirmar_motivo in (0, 1))
);

-- Where a returned item goes; with id_camara it is a chamber destination.
create sequence norva_ven.sq_destino_recepcao_produto;
create table norva_ven.destino_recepcao_produto (
    id_destino_recepcao_produto bigint primary key default nextval('norva_ven.sq_destino_recepcao_produto'),
    descricao                   varchar(60) not null,
    ativo                       smallint not null default 1 check (ativo in (0, 1)),
    id_camara                   bigint references norva_mat.camara,
    id_endereco_almoxarifado    bigint references norva_mat.endereco_almoxarifado,
    codigo_almoxarifado         integer references norva_mat.almoxarifado
);

-- Label layouts: novo_layout 1 = ZPL templates per resolution, else
-- records and fields that build a print file.
create sequence norva_ven.sq_layout_exp;
create table norva_ven.layout_exp (
    id_layout_exp           bigint primary key default nextval('norva_ven.sq_layout_exp'),
    descricao               varchar(100) not null,
    prefixo                 varchar(20),
    extensao                varchar(10),
    tipo                    varchar(10),
    id_idioma               integer,
    sql                     text,
    ativo                   smallint not null default 1 check (ativo in (0, 1)),
    novo_layout             smallint check (novo_layout in (0, 1)),
    layout_etiqueta         text,
    layout_etiqueta_300dpi  text,
    layout_etiqueta_600dpi  text,
    data_utilizacao         timestamp(0)
);

create sequence norva_ven.sq_layout_exp_registro;
create table norva_ven.layout_exp_registro (
    id_layout_exp_registro bigint primary key default nextval('norva_ven.sq_layout_exp_registro'),
    id_layout_exp          bigint not null references norva_ven.layout_exp on delete cascade,
    ordem                  integer not null,
    fixo                   smallint not null default 0 check (fixo in (0, 1))
);

-- tipo "V" a column of the layout's query, "U" a column holding hexadecimal
-- UTF-16 text, anything else constant text.
create sequence norva_ven.sq_layout_exp_campo;
create table norva_ven.layout_exp_campo (
    id_layout_exp_campo    bigint primary key default nextval('norva_ven.sq_layout_exp_campo'),
    id_layout_exp_registro bigint not null references norva_ven.layout_exp_registro on delete cascade,
    ordem                  integer not null,
    tipo                   char(1) not null default 'C',
    conteudo               varchar(4000),
    formato                varchar(60),
    tamanho                integer,
    elimina_espaco_vazio   smallint not null default 0 check (elimina_espaco_vazio in (0, 1)),
    nome                   varchar(60)
);

-- Printer graphics packages a layout needs.
create table norva_ven.layout_exp_grf (
    id_layout_exp  bigint not null references norva_ven.layout_exp on delete cascade,
    id_pacote_grf  bigint not null,
    primary key (id_layout_exp, id_pacote_grf)
);

-- Sales parameters of a company.
create table norva_ven.parametros (
    codigo_empresa                 integer primary key references norva_fis.empresa,
    solicita_placa_recepcao        smallint not null default 0 check (solicita_placa_recepcao in (0, 1)),
    palletiza_automatico_recepcao  smallint not null default 0 check (palletiza_automatico_recepcao in (0, 1)),
    id_pallet_recepcao_produto     bigint,
    id_layout_testeira_recepcao    bigint references norva_ven.layout_exp,
    id_layout_tendal_recepcao      bigint references norva_ven.layout_exp,
    utiliza_data_abate_recepcao    smallint not null default 0 check (utiliza_data_abate_recepcao in (0, 1)),
    utiliza_data_validade_recepcao smallint not null default 0 check (utiliza_data_validade_recepcao in (0, 1)),
    obriga_data_validade_recepcao  smallint not null default 0 check (obriga_data_validade_recepcao in (0, 1)),
    forma_devolucao_pallet         smallint not null default 0 check (forma_devolucao_pallet in (0, 1)),
    montar_pallet_devolucao        smallint not null default 0 check (montar_pallet_devolucao in (0, 1)),
    ativa_controle_log_etiqueta    smallint not null default 0 check (ativa_controle_log_etiqueta in (0, 1)),
    tara_recepcao                  char(1),
    arredonda_peso_gancheira       smallint not null default 0 check (arredonda_peso_gancheira in (0, 1)),
    obrigatorio_ordem_compra       smallint not null default 0 check (obrigatorio_ordem_compra in (0, 1)),
    obrigatorio_documento          smallint not null default 0 check (obrigatorio_documento in (0, 1)),
    documento_padrao               varchar(10),
    fluxo_entrada                  varchar(10),
    scanner_recepcao               smallint not null default 0 check (scanner_recepcao in (0, 1)),
    almoxarifado_devolucao         integer references norva_mat.almoxarifado
);

-- Vehicle settings: the driver that usually drives it.
create sequence norva_ven.sq_parametro_equipamento;
create table norva_ven.parametro_equipamento (
    id_parametro_equipamento bigint primary key default nextval('norva_ven.sq_parametro_equipamento'),
    codigo_equipamento       bigint not null unique references norva_fro.equipamento on delete cascade,
    codigo_motorista         bigint references norva_rh.funcionario
);

-- Occurrence reports of returns; operacao "I" integral, "P" partial.
create sequence norva_ven.sq_boletim_ocorrencia_dev;
create table norva_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev bigint primary key default nextval('norva_ven.sq_boletim_ocorrencia_dev'),
    codigo_empresa            integer not null references norva_fis.empresa,
    data                      timestamp(0) not null default localtimestamp(0),
    sequencial_pedido         bigint references norva_ven.pedido,
    codigo_cliente            bigint references norva_fin.cliente,
    sequencial_nota_entrada   bigint references norva_mat.nota_entrada,
    operacao                  char(1) not null default 'P' check (operacao in ('I', 'P')),
    gera_recepcao_fisica      smallint not null default 0 check (gera_recepcao_fisica in (0, 1)),
    tipo_refaturamento        varchar(10)
);

create sequence norva_ven.sq_boletim_ocorrencia_dev_item;
create table norva_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item bigint primary key default nextval('norva_ven.sq_boletim_ocorrencia_dev_item'),
    id_boletim_ocorrencia_dev      bigint not null references norva_ven.boletim_ocorrencia_dev on delete cascade,
    sequencial_produto             bigint not null references norva_ven.produto,
    sequencial_pedido              bigint references norva_ven.pedido,
    sequencial_item_pedido         bigint references norva_ven.item_pedido,
    codigo_motivo_devolucao_venda  integer references norva_ven.motivo_devolucao_venda,
    numero_caixa                   varchar(20),
    codigo_sif                     integer,
    quantidade                     numeric(12,3),
    peso                           numeric(15,3),
    data_producao                  date,
    data_abate                     date,
    data_validade                  date
);
create index boletim_ocorrencia_dev_item_boletim
    on norva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);

-- Orders issued as re-invoicing under a report.
create sequence norva_ven.sq_boletim_pedido_refaturado;
create table norva_ven.boletim_pedido_refaturado (
    id_boletim_pedido_refaturado bigint primary key default nextval('norva_ven.sq_boletim_pedido_refaturado'),
    id_boletim_ocorrencia_dev    bigint not null references norva_ven.boletim_ocorrencia_dev on delete cascade,
    sequencial_pedido            bigint not null references norva_ven.pedido
);

-- Returns physical entries: one per occurrence report.
create sequence norva_ven.sq_lote_devolucao;
create table norva_ven.lote_devolucao (
    id_lote_devolucao           bigint primary key default nextval('norva_ven.sq_lote_devolucao'),
    data                        timestamp(0) not null,
    id_boletim_ocorrencia_dev   bigint not null unique references norva_ven.boletim_ocorrencia_dev,
    codigo_cliente              bigint references norva_fin.cliente,
    sequencial_nota_entrada     bigint references norva_mat.nota_entrada,
    codigo_motorista            bigint references norva_rh.funcionario,
    sequencial_transportadora   bigint references norva_ven.transportadora,
    codigo_veiculo              bigint references norva_fro.equipamento,
    placa_veiculo               varchar(10),
    data_encerramento           timestamp(0),
    usuario_encerramento        varchar(128),
    data_desfaz_encerramento    timestamp(0),
    usuario_desfaz_encerramento varchar(128),
    gerado_automaticamente      smallint default 0 check (gerado_automaticamente in (0, 1)),
    data_fim_processo           timestamp(0)
);

-- Returned items: forma_entrada "L" label, "B" scale, "M" manual.
-- id_boletim_ocorrencia_dev_item is 0 for an item outside the report.
create sequence norva_ven.sq_item_lote_devolucao;
create table norva_ven.item_lote_devolucao (
    id_item_lote_devolucao         bigint primary key default nextval('norva_ven.sq_item_lote_devolucao'),
    -- No cascade: an entry whose boxes were received (and became stock lots) is not deleted.
    id_lote_devolucao              bigint not null
        constraint item_lote_devolucao_lote_fk references norva_ven.lote_devolucao,
    id_boletim_ocorrencia_dev_item bigint not null default 0,
    sequencial_produto             bigint not null references norva_ven.produto,
    peso                           numeric(15,3),
    quantidade                     numeric(12,3) not null default 1,
    numero_caixa                   varchar(20),
    codigo_sif                     integer,
    data_producao                  date,
    data_abate                     date,
    data_validade                  date,
    codigo_motivo_devolucao_venda  integer references norva_ven.motivo_devolucao_venda,
    forma_entrada                  char(1) not null check (forma_entrada in ('L', 'B', 'M')),
    tara_embalagem                 numeric(12,3) not null default 0,
    tara_caixa                     numeric(12,3) not null default 0,
    tara_total                     numeric(12,3) not null default 0,
    id_destino_devolucao           bigint references norva_ven.destino_recepcao_produto,
    codigo_almoxarifado            integer references norva_mat.almoxarifado,
    id_idioma                      integer,
    id_pallet                      bigint,
    etiqueta_rastreabilidade       smallint not null default 0 check (etiqueta_rastreabilidade in (0, 1))
);
create index item_lote_devolucao_lote on norva_ven.item_lote_devolucao (id_lote_devolucao);
create index item_lote_devolucao_boletim_item on norva_ven.item_lote_devolucao (id_boletim_ocorrencia_dev_item);
create index item_lote_devolucao_pallet on norva_ven.item_lote_devolucao (id_pallet);

-- Product receptions (goods bought), read by the product-receipt webhook.
create sequence norva_ven.sq_recepcao_produto;
create table norva_ven.recepcao_produto (
    id_recepcao_produto     bigint primary key default nextval('norva_ven.sq_recepcao_produto'),
    codigo_empresa          integer not null references norva_fis.empresa,
    id_entidade             bigint references norva_ven.entidade,
    sequencial_nota_entrada bigint references norva_mat.nota_entrada,
    tipo_recepcao           varchar(10),
    tipo_documento          char(1),
    numero_nota_entrada     bigint,
    numero_romaneio         bigint,
    serie                   varchar(5),
    data_recepcao           timestamp(0) not null default localtimestamp(0)
);

create sequence norva_ven.sq_item_recepcao_produto;
create table norva_ven.item_recepcao_produto (
    id_item_recepcao_produto bigint primary key default nextval('norva_ven.sq_item_recepcao_produto'),
    id_recepcao_produto      bigint not null references norva_ven.recepcao_produto on delete cascade,
    sequencial_produto       bigint not null references norva_ven.produto,
    quantidade               numeric(12,3),
    peso                     numeric(15,3)
);
