-- Installation settings, the host hand-over table, key lists, reading log,
-- user permissions.

-- Start time of the calling backend: together with its process id it names
-- one database session, even when the server later reuses the process id.
-- It runs with its owner's rights: a role taken with SET ROLE does not see
-- the details of its own login's session.
create function norva.inicio_sessao() returns timestamptz
    language sql stable security definer
    set search_path = pg_catalog
as $$
    select backend_start from pg_stat_activity where pid = pg_backend_pid()
$$;

-- Host hand-over rows. The base table holds the rows of every session; the
-- view norva.norva_session shows and changes only the caller's rows, as a
-- session-private table would.
create table norva.norva_session_dados (
    id            bigint generated always as identity primary key,
    pid           integer     not null default pg_backend_pid(),
    inicio_sessao timestamptz not null default norva.inicio_sessao(),
    name          varchar(200) not null,
    c_value       varchar(4000),
    n_value       numeric,
    d_value       timestamp(0)
);
create index norva_session_dados_sessao on norva.norva_session_dados (pid, inicio_sessao);

create view norva.norva_session with (security_barrier) as
    select name, c_value, n_value, d_value
      from norva.norva_session_dados
     where pid = pg_backend_pid()
       and inicio_sessao = norva.inicio_sessao();

-- Key lists for IN clauses, private to each session like the hand-over rows.
create table norva.clausula_in_dados (
    id            bigint generated always as identity primary key,
    pid           integer     not null default pg_backend_pid(),
    inicio_sessao timestamptz not null default norva.inicio_sessao(),
    chave         integer not null,
    numero        numeric,
    data          timestamp(0),
    caracter      varchar(4000)
);
create index clausula_in_dados_sessao on norva.clausula_in_dados (pid, inicio_sessao, chave);

create view norva.clausula_in with (security_barrier) as
    select chave, numero, data, caracter
      from norva.clausula_in_dados
     where pid = pg_backend_pid()
       and inicio_sessao = norva.inicio_sessao();

-- Installation configuration: one row.
create table norva.config_norva (
    id_config_norva          smallint primary key default 1 check (id_config_norva = 1),
    versao_controle_estoque  integer not null default 1,
    gerar_estoque_abate      char(1) check (gerar_estoque_abate in ('A', 'M'))
);

-- Label readings, when the plant asks for them.
create sequence norva.sq_log_leitura_etiqueta;
create table norva.log_leitura_etiqueta (
    id_log_leitura_etiqueta bigint primary key default nextval('norva.sq_log_leitura_etiqueta'),
    usuario                 varchar(128),
    data                    timestamp(0) not null default localtimestamp(0),
    terminal                varchar(60),
    codbar                  varchar(400),
    chave                   varchar(100),
    processo                varchar(20) check (processo in ('EXPEDICAO', 'RECEPCAO', 'DEVOLUCAO'))
);

-- What each database user may do on the screens: 1 forbids, 0 or null allows.
create table norva.usuario_permissao (
    usuario    varchar(128) primary key,
    no_insert  smallint check (no_insert in (0, 1)),
    no_update  smallint check (no_update in (0, 1)),
    no_delete  smallint check (no_delete in (0, 1))
);
