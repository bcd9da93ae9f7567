-- Employees (drivers, operators).

create sequence norva_rh.sq_funcionario;
create table norva_rh.funcionario (
    codigo_funcionario       bigint primary key default nextval('norva_rh.sq_funcionario'),
    nome                     varchar(100) not null,
    username                 varchar(128),
    codbar_manual_dev_fisica smallint not null default 0 check (codbar_manual_dev_fisica in (0, 1)),
    ativo                    smallint not null default 1 check (ativo in (0, 1))
);
create index funcionario_username on norva_rh.funcionario (username);
