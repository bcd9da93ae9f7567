-- Materials, warehouses, cold chambers and storage addresses, inbound and
-- outbound notes, materials parameters, integration endpoints and their log.

create table norva_mat.almoxarifado (
    codigo_almoxarifado integer primary key,
    codigo_empresa      integer not null references norva_fis.empresa,
    nome                varchar(60) not null,
    ativo               smallint not null default 1 check (ativo in (0, 1))
);

-- Warehouses in use.
create view norva_mat.v_almoxarifado as
    select codigo_almoxarifado, codigo_empresa, nome, ativo
      from norva_mat.almoxarifado
     where ativo = 1;

create sequence norva_mat.sq_material;
create table norva_mat.material (
    codigo_material     bigint primary key default nextval('norva_mat.sq_material'),
    descricao           varchar(100) not null,
    tipo_material       char(1) not null default 'P',
    aplicacao_direta    smallint not null default 0 check (aplicacao_direta in (0, 1)),
    codigo_almoxarifado integer references norva_mat.almoxarifado
);

create table norva_mat.parametro_materiais (
    codigo_empresa       integer primary key references norva_fis.empresa,
    dias_futuros_estoque integer
);

create sequence norva_mat.sq_camara;
create table norva_mat.camara (
    id_camara      bigint primary key default nextval('norva_mat.sq_camara'),
    codigo_camara  integer not null,
    descricao      varchar(60) not null,
    numero_camara  integer,
    ativo          smallint not null default 1 check (ativo in (0, 1))
);

-- A storage address holds pallets: "U" one, "C" up to numero_posicoes,
-- "L" any number. alocado is 1 while a pallet stands there; situacao "B"
-- marks a blocked address ("L" free).
create sequence norva_mat.sq_endereco_almoxarifado;
create table norva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado  bigint primary key default nextval('norva_mat.sq_endereco_almoxarifado'),
    busca                     varchar(20) not null,
    descricao                 varchar(60) not null,
    id_camara                 bigint references norva_mat.camara,
    codigo_almoxarifado       integer not null references norva_mat.almoxarifado,
    ativo                     smallint not null default 1 check (ativo in (0, 1)),
    tipo_endereco             char(1) not null default 'U' check (tipo_endereco in ('U', 'C', 'L')),
    alocado                   smallint not null default 0 check (alocado in (0, 1)),
    numero_posicoes           integer check (numero_posicoes >= 0),
    situacao                  char(1) not null default 'L' check (situacao in ('L', 'B')),
    permite_misturar_produtos smallint not null default 1 check (permite_misturar_produtos in (0, 1))
);
create index endereco_almoxarifado_camara on norva_mat.endereco_almoxarifado (id_camara);

create sequence norva_mat.sq_motivo_bloqueio_endereco;
create table norva_mat.motivo_bloqueio_endereco (
    id_motivo_bloqueio_endereco bigint primary key default nextval('norva_mat.sq_motivo_bloqueio_endereco'),
    descricao                   varchar(100) not null
);

-- Blocks ("B") and releases ("D") of an address.
create sequence norva_mat.sq_historico_bloqueio_endereco;
create table norva_mat.historico_bloqueio_endereco (
    id_historico_bloqueio_endereco bigint primary key default nextval('norva_mat.sq_historico_bloqueio_endereco'),
    id_endereco_almoxarifado       bigint not null references norva_mat.endereco_almoxarifado on delete cascade,
    tipo                           char(1) not null check (tipo in ('B', 'D')),
    data                           timestamp(0) not null default localtimestamp(0),
    usuario                        varchar(128),
    observacao                     varchar(500),
    id_motivo_bloqueio_endereco    bigint references norva_mat.motivo_bloqueio_endereco
);
create index historico_bloqueio_endereco_endereco
    on norva_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, data);

-- Inbound notes (the return note of an entry); situacao "A" open,
-- "F" closed, "C" cancelled.
create sequence norva_mat.sq_nota_entrada;
create table norva_mat.nota_entrada (
    sequencial_nota_entrada bigint primary key default nextval('norva_mat.sq_nota_entrada'),
    codigo_empresa          integer references norva_fis.empresa,
    nota_entrada            bigint not null,
    especie                 varchar(10),
    serie                   varchar(5),
    data_entrada            timestamp(0) not null,
    situacao                char(1) not null default 'A' check (situacao in ('A', 'F', 'C'))
);

create sequence norva_mat.sq_item_nota_entrada;
create table norva_mat.item_nota_entrada (
    id_item_nota_entrada    bigint primary key default nextval('norva_mat.sq_item_nota_entrada'),
    sequencial_nota_entrada bigint not null references norva_mat.nota_entrada on delete cascade,
    codigo_material         bigint not null references norva_mat.material,
    quantidade              numeric(15,3) not null default 0,
    peso                    numeric(15,3) not null default 0
);

-- Outbound notes of sales orders.
create sequence norva_mat.sq_nota_saida;
create table norva_mat.nota_saida (
    sequencial_nota_saida bigint primary key default nextval('norva_mat.sq_nota_saida'),
    codigo_empresa        integer references norva_fis.empresa,
    nota_saida            bigint not null,
    serie                 varchar(5),
    data_emissao          timestamp(0),
    sequencial_pedido     bigint
);

-- Integration endpoints. usuario and senha are the HTTP basic credentials
-- that the product sends to the endpoint.
create sequence norva_mat.sq_integracao_api;
create table norva_mat.integracao_api (
    id_integracao_api bigint primary key default nextval('norva_mat.sq_integracao_api'),
    nome              varchar(100) not null,
    url               varchar(500),
    usuario           varchar(100),
    senha             varchar(200)
);

create sequence norva_mat.sq_integracao_recurso;
create table norva_mat.integracao_recurso (
    id_integracao_recurso bigint primary key default nextval('norva_mat.sq_integracao_recurso'),
    id_integracao_api     bigint not null references norva_mat.integracao_api on delete cascade,
    nome_recurso          varchar(100) not null,
    stored_procedure      varchar(200),
    frequencia            integer,
    id_job                bigint,
    resolve_automatico    smallint check (resolve_automatico in (0, 1)),
    ponteiro_integracao   varchar(30),
    ultima_mensagem       varchar(200)
);

create sequence norva_mat.sq_integracao_log;
create table norva_mat.integracao_log (
    id_integracao_log     bigint primary key default nextval('norva_mat.sq_integracao_log'),
    id_integracao_recurso bigint not null references norva_mat.integracao_recurso on delete cascade,
    timestamp_log         varchar(30),
    identificador         varchar(20) not null
        check (identificador in ('INCLUSÃO', 'ALTERAÇÃO', 'CONSULTA', 'EXCLUSÃO', 'PATCH')),
    chave                 varchar(100),
    situacao              varchar(60) not null
        check (situacao in ('Integração Concluida', 'Integração Pendente (Cliente)',
                            'Integração Pendente (Servidor)',
                            'Conexão Recusada (Servidor não está online)', 'ERRO DESCONHECIDO')),
    json_envio            text,
    json_retorno          text,
    mensagem_retorno      text,
    resolve_integracao    smallint not null default 0 check (resolve_integracao in (0, 1)),
    id_resolve_integracao bigint references norva_mat.integracao_log
);
create index integracao_log_documento
    on norva_mat.integracao_log (id_integracao_recurso, identificador, chave)
    where resolve_integracao = 1;
