-- Production planning: plant and label-number parameters, workstation
-- devices, bar-code layouts, label languages, stock lots (one per box),
-- pallets, RFID tags, printer graphics, production orders and shelves.

-- Plant parameters of a company.
create table norva_pcp.parametros (
    codigo_empresa               integer primary key references norva_fis.empresa,
    layout_pallet_ean            bigint references norva_ven.layout_exp,
    layout_pallet_homogeneo      bigint references norva_ven.layout_exp,
    layout_pallet_peso           bigint references norva_ven.layout_exp,
    peso_medio_pallet            numeric(12,3),
    percentual_variacao_peso     numeric(7,3),
    tara_carretilha              numeric(12,3),
    tara_gancheira               numeric(12,3),
    desmontar_pallet_ler_etq_exp smallint not null default 0 check (desmontar_pallet_ler_etq_exp in (0, 1)),
    informa_camara_enderecamento smallint not null default 0 check (informa_camara_enderecamento in (0, 1)),
    mensagem_automatica          smallint not null default 0 check (mensagem_automatica in (0, 1)),
    imp_etiqueta_montagem_pallet smallint not null default 0 check (imp_etiqueta_montagem_pallet in (0, 1))
);

-- How box numbers are formatted; empresa is the code appended when
-- imprime_empresa = 1.
create table norva_pcp.parametro_numero_etiqueta (
    codigo_empresa       integer primary key references norva_fis.empresa,
    formato_numero_caixa varchar(20),
    empresa              integer,
    imprime_empresa      smallint not null default 0 check (imprime_empresa in (0, 1))
);

create sequence norva_pcp.sq_numero_caixa;

create table norva_pcp.idioma (
    id_idioma  integer primary key,
    descricao  varchar(60) not null
);

-- Scale models; rotina "G" generic frame parser, other values fixed reading.
create sequence norva_pcp.sq_balanca;
create table norva_pcp.balanca (
    id_balanca                 bigint primary key default nextval('norva_pcp.sq_balanca'),
    nome_modelo_balanca        varchar(30) not null,
    rotina                     char(1),
    forma_envio_peso           integer,
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem        integer
);

-- RFID antennas; tipo_comunicacao "T" TCP.
create sequence norva_pcp.sq_antena_rfid;
create table norva_pcp.antena_rfid (
    id_antena_rfid    bigint primary key default nextval('norva_pcp.sq_antena_rfid'),
    descricao         varchar(60),
    tipo_comunicacao  char(1) not null default 'T' check (tipo_comunicacao in ('T', 'S')),
    modelo_leitor     integer,
    codigo_antena     integer,
    tempo_leitura     integer,
    delimitador_rfid  varchar(10),
    tamanho_tag       integer,
    porta             integer,
    ip                varchar(60)
);

-- Device parameters of a workstation (estacao) of a company. The scale
-- columns are the defaults of the workstation's scale items.
create sequence norva_pcp.sq_parametro_balanca;
create table norva_pcp.parametro_balanca (
    id_parametro_balanca           bigint primary key default nextval('norva_pcp.sq_parametro_balanca'),
    codigo_empresa                 integer not null references norva_fis.empresa,
    estacao                        varchar(60) not null,
    -- scale
    balanca                        varchar(30),
    armazena_buffer                smallint,
    bits_dados                     integer,
    bits_parada                    numeric(3,1),
    bits_segundos                  integer,
    caracter_estab                 varchar(5),
    caracter_zerada                varchar(5),
    controle_fluxo                 varchar(10),
    fim_string                     integer,
    inicio_string                  integer,
    intervalo_peso                 integer,
    mascara_string_peso            varchar(30),
    numero_decimais                integer,
    paridade                       varchar(10),
    porta                          varchar(60),
    posicoes_estab                 integer,
    posicoes_peso                  integer,
    quantidade_verificacao_peso    integer,
    sleep                          integer,
    tamanho_string                 integer,
    utiliza_estabilizacao_balanca  integer,
    utiliza_estabilizacao_balancao integer,
    variacao_verificacao_peso      numeric(12,3),
    trocar_prod_balanca_zerada     smallint,
    -- bar-code reader ("S" serial, "L" keyboard)
    tipo_leitor                    char(1),
    porta_leitor                   varchar(60),
    bits_segundos_leitor           integer,
    bits_dados_leitor              integer,
    bits_parada_leitor             numeric(3,1),
    paridade_leitor                varchar(10),
    controle_fluxo_leitor          varchar(10),
    tamanho_string_leitor          integer,
    string_inicio_leitor           varchar(10),
    string_fim_leitor              varchar(10),
    enviar_feedback_leitor_serial  integer,
    -- second reader
    ativa_leitor_2                 integer,
    porta_leitor_2                 varchar(60),
    tipo_leitor_2                  char(1),
    string_inicio_leitor_2         varchar(10),
    string_fim_leitor_2            varchar(10),
    bits_segundos_leitor_2         integer,
    bits_dados_leitor_2            integer,
    bits_parada_leitor_2           numeric(3,1),
    paridade_leitor_2              varchar(10),
    controle_fluxo_leitor_2        varchar(10),
    env_feedback_leitor_serial_2   integer,
    -- pH reader
    utiliza_leitor_ph              integer,
    porta_leitor_ph                varchar(60),
    tipo_leitor_ph                 char(1),
    bits_segundos_leitor_ph        integer,
    bits_dados_leitor_ph           integer,
    bits_parada_leitor_ph          numeric(3,1),
    paridade_leitor_ph             varchar(10),
    controle_fluxo_leitor_ph       varchar(10),
    string_inicio_leitor_ph        varchar(10),
    string_fim_leitor_ph           varchar(10),
    tamanho_medicao_ph             integer,
    posicao_inicio_medicao_ph      integer,
    numero_decimais_medicao_ph     integer,
    -- classification equipment
    equip_clas_confirmacao_auto    smallint,
    equip_clas_carc_ini_str        varchar(10),
    equip_clas_carc_fim_str        varchar(10),
    equip_clas_porta               varchar(60),
    equip_clas_bits_segundos       integer,
    equip_clas_bits_dados          integer,
    equip_clas_bits_parada         numeric(3,1),
    equip_clas_paridade            varchar(10),
    equip_clas_controle_fluxo      varchar(10),
    equip_clas_inicio_toucinho     smallint,
    equip_clas_tamanho_toucinho    smallint,
    equip_clas_inicio_lombo        smallint,
    equip_clas_tamanho_lombo       smallint,
    equip_clas_inicio_pcm          smallint,
    equip_clas_tamanho_pcm         smallint,
    -- printing, RFID and other settings
    usa_spool_impressao_etiqueta   smallint not null default 0 check (usa_spool_impressao_etiqueta in (0, 1)),
    porta_impressora_1             varchar(100),
    porta_impressora_2             varchar(100),
    resolucao_impressora_zebra     varchar(1) check (resolucao_impressora_zebra in ('1', '2', '3')),
    terminal_sem_porta_serial      integer,
    terminal_dif                   integer,
    utiliza_rfid                   smallint not null default 0 check (utiliza_rfid in (0, 1)),
    id_antena_rfid                 bigint references norva_pcp.antena_rfid,
    permite_enderecar_camara       smallint not null default 0 check (permite_enderecar_camara in (0, 1)),
    unique (codigo_empresa, estacao)
);

-- The scales of a workstation; comunicacao "S" serial, "I" network.
create sequence norva_pcp.sq_parametro_balanca_item;
create table norva_pcp.parametro_balanca_item (
    id_parametro_balanca_item     bigint primary key default nextval('norva_pcp.sq_parametro_balanca_item'),
    id_parametro_balanca          bigint not null references norva_pcp.parametro_balanca on delete cascade,
    id_balanca                    bigint references norva_pcp.balanca,
    descricao_balanca             varchar(60),
    padrao                        smallint check (padrao in (0, 1)),
    comunicacao                   char(1) check (comunicacao in ('S', 'I')),
    ip                            varchar(60),
    ip_porta                      integer,
    detectar_porta_serial         smallint not null default 0 check (detectar_porta_serial in (0, 1)),
    -- The heaviest load the scale weighs: a reading above it is refused, not registered.
    capacidade_kg                 numeric(12,3) not null default 3000 check (capacidade_kg > 0),
    comando_leitura_balanca       smallint,
    protocolo_captura_peso        smallint,
    tamanho_buffer                integer,
    forma_envio_peso              integer,
    posicao_inicio_seq_pesagem    integer,
    tamanho_seq_pesagem           integer,
    armazena_buffer               smallint,
    bits_dados                    integer,
    bits_parada                   numeric(3,1),
    bits_segundos                 integer,
    caracter_estab                varchar(5),
    caracter_zerada               varchar(5),
    controle_fluxo                varchar(10),
    fim_string                    integer,
    inicio_string                 integer,
    intervalo_peso                integer,
    mascara_string_peso           varchar(30),
    numero_decimais               integer,
    paridade                      varchar(10),
    porta                         varchar(60),
    posicoes_estab                integer,
    posicoes_peso                 integer,
    quantidade_verificacao_peso   integer,
    sleep                         integer,
    tamanho_string                integer,
    utiliza_estabilizacao_balanca integer,
    variacao_verificacao_peso     numeric(12,3)
);
create index parametro_balanca_item_parametro on norva_pcp.parametro_balanca_item (id_parametro_balanca);

-- Bar-code layouts: one per code length (campo_chave), with the position
-- and length of each field.
create sequence norva_pcp.sq_parametro_codigo_barras;
create table norva_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras bigint primary key default nextval('norva_pcp.sq_parametro_codigo_barras'),
    descricao                  varchar(60),
    campo_chave                integer not null unique check (campo_chave > 0)
);

create sequence norva_pcp.sq_item_parametro_codigo_barras;
create table norva_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras bigint primary key default nextval('norva_pcp.sq_item_parametro_codigo_barras'),
    id_parametro_codigo_barras      bigint not null references norva_pcp.parametro_codigo_barras on delete cascade,
    coluna_relacionada              varchar(30) not null,
    posicao                         integer not null default 0 check (posicao >= 0),
    qtd_digitos                     integer not null default 0 check (qtd_digitos >= 0),
    unique (id_parametro_codigo_barras, coluna_relacionada)
);

create sequence norva_pcp.sq_linha_producao;
create table norva_pcp.linha_producao (
    id_linha_producao bigint primary key default nextval('norva_pcp.sq_linha_producao'),
    codigo_empresa    integer not null references norva_fis.empresa,
    descricao         varchar(60) not null,
    codigo_fabrica    integer,
    tipo_processo     char(1)
);

create sequence norva_pcp.sq_familia;
create table norva_pcp.familia (
    id_familia bigint primary key default nextval('norva_pcp.sq_familia'),
    descricao  varchar(60) not null
);

create sequence norva_pcp.sq_grupo;
create table norva_pcp.grupo (
    id_grupo   bigint primary key default nextval('norva_pcp.sq_grupo'),
    descricao  varchar(60) not null,
    id_familia bigint references norva_pcp.familia
);

-- Raw materials of a family (yield parameters).
create sequence norva_pcp.sq_familia_materia_prima;
create table norva_pcp.familia_materia_prima (
    id_familia_materia_prima bigint primary key default nextval('norva_pcp.sq_familia_materia_prima'),
    id_familia               bigint not null references norva_pcp.familia on delete cascade,
    codigo_material          bigint not null references norva_mat.material
);

-- Raw-material products of a group.
create sequence norva_pcp.sq_grupo_materia_prima;
create table norva_pcp.grupo_materia_prima (
    id_grupo_materia_prima bigint primary key default nextval('norva_pcp.sq_grupo_materia_prima'),
    id_grupo               bigint not null references norva_pcp.grupo on delete cascade,
    sequencial_produto     bigint not null references norva_ven.produto
);

-- Component groups (or products) of a product for traceability.
create sequence norva_pcp.sq_familia_composicao_produto;
create table norva_pcp.familia_composicao_produto (
    id_familia_composicao_produto bigint primary key default nextval('norva_pcp.sq_familia_composicao_produto'),
    id_grupo                      bigint not null references norva_pcp.grupo,
    id_grupo_componente           bigint references norva_pcp.grupo,
    sequencial_produto_componente bigint references norva_ven.produto
);

-- Production tables (orders of the plant) and their items; item situacao
-- "A" active, "P" paused, "C" concluded.
create sequence norva_pcp.sq_tabela_pcp;
create table norva_pcp.tabela_pcp (
    id_tabela_pcp   bigint primary key default nextval('norva_pcp.sq_tabela_pcp'),
    codigo_empresa  integer not null references norva_fis.empresa,
    data_programada date,
    situacao        char(1) not null default 'A' check (situacao in ('A', 'E', 'C'))
);

create sequence norva_pcp.sq_item_tabela_pcp;
create table norva_pcp.item_tabela_pcp (
    id_item_tabela_pcp            bigint primary key default nextval('norva_pcp.sq_item_tabela_pcp'),
    id_tabela_pcp                 bigint not null references norva_pcp.tabela_pcp on delete cascade,
    sequencial_produto            bigint not null references norva_ven.produto,
    sequencial_pedido             bigint references norva_ven.pedido,
    situacao                      char(1) not null default 'A' check (situacao in ('A', 'P', 'C')),
    quantidade_produzir           numeric(15,3),
    quantidade_produzida          numeric(15,3),
    tolerancia                    numeric(7,3),
    fator_rastreabilidade_desossa numeric(12,6)
);

-- Working hours of a production table: an open row means it is running.
create sequence norva_pcp.sq_historico_horas_tabela_pcp;
create table norva_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp bigint primary key default nextval('norva_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp                 bigint not null references norva_pcp.tabela_pcp on delete cascade,
    data_inicio                   timestamp(0) not null,
    data_fim                      timestamp(0),
    usuario                       varchar(128)
);

create sequence norva_pcp.sq_ordem_producao;
create table norva_pcp.ordem_producao (
    id_ordem_producao bigint primary key default nextval('norva_pcp.sq_ordem_producao'),
    id_tabela_pcp     bigint not null references norva_pcp.tabela_pcp on delete cascade,
    id_linha_producao bigint references norva_pcp.linha_producao,
    data              timestamp(0)
);

create sequence norva_pcp.sq_parametro_lote;
create table norva_pcp.parametro_lote (
    id_parametro_lote bigint primary key default nextval('norva_pcp.sq_parametro_lote'),
    numero_lote       bigint not null,
    codigo_empresa    integer references norva_fis.empresa,
    data              date
);

create sequence norva_pcp.sq_parametros_produto_retorno;
create table norva_pcp.parametros_produto_retorno (
    id_parametros_produto_retorno bigint primary key default nextval('norva_pcp.sq_parametros_produto_retorno'),
    codigo_empresa                integer not null references norva_pcp.parametros on delete cascade,
    sequencial_produto            bigint not null references norva_ven.produto,
    tipo_peca_retorno             integer
);

create sequence norva_pcp.sq_contrato;
create table norva_pcp.contrato (
    id_contrato bigint primary key default nextval('norva_pcp.sq_contrato'),
    descricao   varchar(100) not null
);

-- Pallets: situacao "I" open (incomplete), "C" closed (complete), "A"
-- opened, "E" finished; tipo "N" one product, "M" mixed; origem "R"
-- reception, "E" storage, "P" production.
create sequence norva_pcp.sq_pallet;
create table norva_pcp.pallet (
    id_pallet                bigint primary key default nextval('norva_pcp.sq_pallet'),
    sequencial_produto       bigint references norva_ven.produto,
    data_abertura            timestamp(0) not null default localtimestamp(0),
    usuario_abertura         varchar(128),
    situacao                 char(1) not null default 'I' check (situacao in ('I', 'C', 'A', 'E')),
    codigo_almoxarifado      integer references norva_mat.almoxarifado,
    codigo_cliente           bigint references norva_fin.cliente,
    id_camara                bigint references norva_mat.camara,
    id_endereco_almoxarifado bigint references norva_mat.endereco_almoxarifado,
    id_contrato              bigint references norva_pcp.contrato,
    id_ordem_venda           bigint,
    id_destino_abate         bigint,
    desmontar_automatico     smallint,
    tipo                     char(1) not null default 'N' check (tipo in ('N', 'M')),
    tara_pallet              numeric(12,3) not null default 0,
    tara_rack                numeric(12,3) not null default 0,
    tara_strech              numeric(12,3) not null default 0,
    tara_cantoneira          numeric(12,3) not null default 0,
    id_recepcao_produto      bigint references norva_ven.recepcao_produto,
    id_lote_devolucao        bigint references norva_ven.lote_devolucao on delete set null,
    origem                   char(1) not null default 'R' check (origem in ('R', 'E', 'P')),
    nome_terminal            varchar(60)
);
create index pallet_produto on norva_pcp.pallet (sequencial_produto, origem, situacao);
create index pallet_endereco on norva_pcp.pallet (id_endereco_almoxarifado);
create index pallet_lote_devolucao on norva_pcp.pallet (id_lote_devolucao);

-- Traced items of a product reception.
create sequence norva_pcp.sq_recepcao_item_rastreado;
create table norva_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint primary key default nextval('norva_pcp.sq_recepcao_item_rastreado'),
    id_recepcao_produto        bigint not null references norva_ven.recepcao_produto on delete cascade,
    sequencial_produto         bigint references norva_ven.produto,
    ignorar_recepcao           smallint check (ignorar_recepcao in (0, 1))
);

-- Stock lots: one per box. A returned item gets its own lot, bound by
-- id_item_lote_devolucao (created and removed with the item).
create sequence norva_pcp.sq_lote_entrada;
create table norva_pcp.lote_entrada (
    id_lote_entrada           bigint primary key default nextval('norva_pcp.sq_lote_entrada'),
    numero_caixa              varchar(20),
    sequencial_produto        bigint references norva_ven.produto,
    peso                      numeric(15,3),
    quantidade                numeric(12,3),
    tara_total                numeric(12,3),
    tara_embalagem            numeric(12,3),
    tara_caixa                numeric(12,3),
    data_producao             date,
    data_validade             date,
    data_abate                date,
    data_impressa             date,
    data_congelamento         date,
    codigo_sif                integer,
    codigo_almoxarifado       integer references norva_mat.almoxarifado,
    id_idioma                 integer references norva_pcp.idioma,
    tipo_movimento            integer,
    especie_movimento         varchar(10),
    id_parametro_lote         bigint,
    tipo_embalagem            varchar(10),
    reimpressao               smallint,
    producao                  smallint,
    reprocessamento           smallint,
    cancelado                 smallint not null default 0 check (cancelado in (0, 1)),
    expedido                  smallint not null default 0 check (expedido in (0, 1)),
    segunda_via               smallint not null default 0 check (segunda_via in (0, 1)),
    etiqueta_rastreabilidade  smallint not null default 0 check (etiqueta_rastreabilidade in (0, 1)),
    id_tabela_pcp             bigint references norva_pcp.tabela_pcp,
    id_item_tabela_pcp        bigint references norva_pcp.item_tabela_pcp,
    id_lote_anterior          bigint,
    sexo                      varchar(1),
    id_local_producao         bigint,
    id_linha_producao         bigint references norva_pcp.linha_producao,
    id_ordem_venda            bigint,
    sequencial_pedido         bigint,
    id_pallet                 bigint references norva_pcp.pallet,
    id_pallet_expedicao       bigint references norva_pcp.pallet,
    nome_terminal             varchar(60),
    peso_padrao_real          numeric(15,3),
    id_processo               bigint,
    agruparprocesso           smallint,
    utiliza_processo_producao smallint check (utiliza_processo_producao in (0, 1)),
    qtde_vara                 numeric(12,3),
    id_recipiente_industrial  bigint,
    tara_total_vara           numeric(12,3),
    peso_recipiente           numeric(12,3),
    id_recepcao_origem        bigint,
    id_rastreio_origem        bigint references norva_pcp.recepcao_item_rastreado,
    id_item_recepcao_produto  bigint,
    id_item_pedido_lote       bigint references norva_ven.item_pedido_lote,
    id_item_lote_devolucao    bigint unique references norva_ven.item_lote_devolucao on delete cascade,
    data_criacao              timestamp(0) not null default localtimestamp(0)
);
create index lote_entrada_caixa on norva_pcp.lote_entrada (numero_caixa);
create index lote_entrada_pallet on norva_pcp.lote_entrada (id_pallet);
create index lote_entrada_pallet_expedicao on norva_pcp.lote_entrada (id_pallet_expedicao);
create index lote_entrada_item_pedido_lote on norva_pcp.lote_entrada (id_item_pedido_lote);

-- Lots deleted while their print was being cancelled, with the reason.
create sequence norva_pcp.sq_lote_entrada_cancelamento;
create table norva_pcp.lote_entrada_cancelamento (
    id_lote_entrada_cancelamento bigint primary key default nextval('norva_pcp.sq_lote_entrada_cancelamento'),
    id_lote_entrada              bigint not null,
    numero_caixa                 varchar(20),
    sequencial_produto           bigint,
    peso                         numeric(15,3),
    motivo                       varchar(4000),
    usuario                      varchar(128) not null default session_user,
    data                         timestamp(0) not null default localtimestamp(0)
);

-- Lot ledger; entrada_saida "E" in, "S" out.
create sequence norva_pcp.sq_conta_corrente_lote;
create table norva_pcp.conta_corrente_lote (
    id_conta_corrente_lote bigint primary key default nextval('norva_pcp.sq_conta_corrente_lote'),
    id_lote_entrada        bigint,
    id_item_nota_entrada   bigint,
    id_item_nota_saida     bigint,
    id_item_pedido_lote    bigint,
    id_ordem_producao      bigint,
    id_inventario          bigint,
    sequencial_produto     bigint,
    codigo_almoxarifado    integer,
    numero_caixa           varchar(20),
    data_producao          date,
    peso                   numeric(15,3),
    id_lote_referencia     bigint,
    tipo_movimento         integer,
    especie_movimento      varchar(10),
    observacao             varchar(500),
    entrada_saida          char(1) not null check (entrada_saida in ('E', 'S')),
    quantidade             numeric(12,3),
    usuario                varchar(128) not null default session_user,
    data_criacao           timestamp(0) not null default localtimestamp(0)
);
create index conta_corrente_lote_lote on norva_pcp.conta_corrente_lote (id_lote_entrada);

create sequence norva_pcp.sq_lote_entrada_lote_abate;
create table norva_pcp.lote_entrada_lote_abate (
    id_lote_entrada_lote_abate bigint primary key default nextval('norva_pcp.sq_lote_entrada_lote_abate'),
    id_lote_entrada            bigint not null references norva_pcp.lote_entrada on delete cascade,
    id_lote_abate              bigint not null,
    quantidade_peca            numeric(12,3) not null default 0,
    unique (id_lote_entrada, id_lote_abate)
);

create sequence norva_pcp.sq_producao_automatica;
create table norva_pcp.producao_automatica (
    id_producao_automatica bigint primary key default nextval('norva_pcp.sq_producao_automatica'),
    id_linha_producao      bigint references norva_pcp.linha_producao,
    id_pre_etiqueta        bigint,
    id_lote_entrada        bigint references norva_pcp.lote_entrada on delete set null,
    data_producao          date,
    data_criacao           timestamp(0) not null default localtimestamp(0),
    usuario_criacao        varchar(128),
    string_plc             varchar(200),
    mensagem_erro          varchar(4000),
    id_tabela_pcp          bigint,
    origem_automatica      smallint
);

create sequence norva_pcp.sq_etiqueta_interna;
create table norva_pcp.etiqueta_interna (
    id_etiqueta_interna bigint primary key default nextval('norva_pcp.sq_etiqueta_interna'),
    codigo_barra        varchar(100),
    id_lote_entrada     bigint references norva_pcp.lote_entrada on delete set null
);

create sequence norva_pcp.sq_segunda_via;
create table norva_pcp.segunda_via (
    id_segunda_via        bigint primary key default nextval('norva_pcp.sq_segunda_via'),
    id_lote_entrada       bigint references norva_pcp.lote_entrada on delete cascade,
    id_motivo_segunda_via bigint,
    estacao               varchar(60),
    usuario               varchar(128) not null default session_user,
    data                  timestamp(0) not null default localtimestamp(0)
);

-- Shelves: with sequencial_produto a product shelf, else a loose one.
create sequence norva_pcp.sq_prateleira;
create table norva_pcp.prateleira (
    id_prateleira      bigint primary key default nextval('norva_pcp.sq_prateleira'),
    numero_prateleira  integer not null,
    corredor           integer,
    sequencial_produto bigint references norva_ven.produto
);

create sequence norva_pcp.sq_item_prateleira;
create table norva_pcp.item_prateleira (
    id_item_prateleira bigint primary key default nextval('norva_pcp.sq_item_prateleira'),
    id_prateleira      bigint not null references norva_pcp.prateleira on delete cascade,
    ordem              integer not null,
    id_lote_entrada    bigint references norva_pcp.lote_entrada on delete set null
);

-- RFID tags, reusable: bound to one slaughter record, stock lot or carcass
-- weighing at a time.
create sequence norva_pcp.sq_tag_rfid;
create table norva_pcp.tag_rfid (
    id_tag_rfid        bigint primary key default nextval('norva_pcp.sq_tag_rfid'),
    codigo_empresa     integer not null references norva_fis.empresa,
    rfid               varchar(128) not null,
    identificacao      varchar(30),
    usuario            varchar(128),
    data_operacao      timestamp(0),
    id_registro_abate  bigint,
    id_lote_entrada    bigint references norva_pcp.lote_entrada on delete set null,
    id_carcaca_pesagem bigint,
    banda              integer,
    unique (codigo_empresa, rfid)
);
create index tag_rfid_rfid on norva_pcp.tag_rfid (rfid);
create index tag_rfid_lote_entrada on norva_pcp.tag_rfid (id_lote_entrada);

-- Printer graphics (GRF) packages and their files; every upload is recorded.
create sequence norva_pcp.sq_pacote_grf;
create table norva_pcp.pacote_grf (
    id_pacote_grf bigint primary key default nextval('norva_pcp.sq_pacote_grf'),
    descricao     varchar(100) not null
);

create sequence norva_pcp.sq_arquivos_grf;
create table norva_pcp.arquivos_grf (
    id_arquivos_grf bigint primary key default nextval('norva_pcp.sq_arquivos_grf'),
    id_pacote_grf   bigint not null references norva_pcp.pacote_grf on delete cascade,
    nome_arquivo    varchar(100) not null,
    arquivo         text
);

create sequence norva_pcp.sq_arquivos_grf_impressao;
create table norva_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao bigint primary key default nextval('norva_pcp.sq_arquivos_grf_impressao'),
    id_arquivos_grf           bigint references norva_pcp.arquivos_grf on delete set null,
    descricao_pacote          varchar(100),
    nome_arquivo              varchar(100),
    data_impressao            timestamp(0) not null default localtimestamp(0),
    usuario_impressao         varchar(128),
    estacao_trabalho          varchar(60),
    porta_impressao           varchar(100)
);
