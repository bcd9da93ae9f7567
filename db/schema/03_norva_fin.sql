-- Customers.

create sequence norva_fin.sq_cliente;
create table norva_fin.cliente (
    codigo_cliente  bigint primary key default nextval('norva_fin.sq_cliente'),
    razao_social    varchar(100) not null,
    nome_fantazia   varchar(100),
    id_entidade     bigint,
    ativo           smallint not null default 1 check (ativo in (0, 1))
);
