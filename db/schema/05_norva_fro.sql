-- Fleet: vehicles and other equipment, described by their fixed asset.

create sequence norva_fro.sq_equipamento;
create table norva_fro.equipamento (
    codigo_equipamento bigint primary key default nextval('norva_fro.sq_equipamento'),
    id_bem             bigint references norva_fis.bem,
    numero_placa       varchar(10),
    ativo_inativo      char(1) not null default 'A' check (ativo_inativo in ('A', 'I'))
);
