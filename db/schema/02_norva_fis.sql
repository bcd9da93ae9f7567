-- Companies, fixed assets and the accounting inconsistencies of a session.

create table norva_fis.empresa (
    codigo_empresa  integer primary key,
    razao_social    varchar(100) not null,
    nome_fantasia   varchar(60),
    cnpj            varchar(18),
    sif             integer,
    logotipo        bytea
);

create sequence norva_fis.sq_bem;
create table norva_fis.bem (
    id_bem          bigint primary key default nextval('norva_fis.sq_bem'),
    codigo_empresa  integer references norva_fis.empresa,
    descricao       varchar(100) not null
);

-- Inconsistencies of a failed accounting, private to the session that
-- shows them (see pkg_inconsistencia_contabil).
create sequence norva_fis.sq_inconsistencia_contabilizacao;
create table norva_fis.inconsistencia_contabilizacao_dados (
    id_inconsistencia_contabilizacao bigint primary key
        default nextval('norva_fis.sq_inconsistencia_contabilizacao'),
    pid             integer     not null default pg_backend_pid(),
    inicio_sessao   timestamptz not null default norva.inicio_sessao(),
    pendente        smallint    not null default 0 check (pendente in (0, 1)),
    codigo_empresa  integer,
    data            timestamp(0),
    chave           varchar(100),
    especie         varchar(60),
    documento       varchar(60),
    descricao_erro  varchar(4000)
);
create index inconsistencia_contabilizacao_dados_sessao
    on norva_fis.inconsistencia_contabilizacao_dados (pid, inicio_sessao);

create view norva_fis.inconsistencia_contabilizacao with (security_barrier) as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from norva_fis.inconsistencia_contabilizacao_dados
     where pid = pg_backend_pid()
       and inicio_sessao = norva.inicio_sessao()
       and pendente = 0;
