-- GS1 labels (GS1-128, GS1 DataMatrix and QR, Digital Link URIs) read beside
-- the plant's own layouts.
--
-- A layout of kind 'G' reads the codes of its length as GS1 element
-- strings: a scanner set up to send no symbology identifier hands them over
-- bare. Its field rows, if any, are not used.
alter table norva_pcp.parametro_codigo_barras
    add column tipo_layout char(1) not null default 'P' check (tipo_layout in ('P', 'G'));

-- The application identifier that carries each field of the reading: the
-- row without a company is the plant's default, a company's row overrides
-- it, and a null identifier reads the field from no GS1 code (the box's
-- own data, or the screen's entry, then apply). A weight names its family
-- ('310' reads 3100 to 3105). SSCC names the identifier of a pallet label.
-- The slaughter date is the harvest date 7007 meat labels carry (the first
-- day of a range); a label without it keeps the reading's own rule.
create sequence norva_pcp.sq_parametro_gs1;
create table norva_pcp.parametro_gs1 (
    id_parametro_gs1   bigint primary key default nextval('norva_pcp.sq_parametro_gs1'),
    codigo_empresa     integer references norva_fis.empresa,
    coluna_relacionada varchar(30) not null check (coluna_relacionada in (
                           'NUMERO_CAIXA', 'CODIGO_SIF', 'EAN13', 'PESO_LIQUIDO', 'QUANTIDADE',
                           'DATA_PRODUCAO', 'DATA_VALIDADE', 'DATA_ABATE', 'SSCC')),
    identificador      varchar(4) check (identificador ~ '^[0-9]{2,4}$'),
    unique nulls not distinct (codigo_empresa, coluna_relacionada)
);

insert into norva_pcp.parametro_gs1 (codigo_empresa, coluna_relacionada, identificador) values
    (null, 'NUMERO_CAIXA',  '21'),
    (null, 'CODIGO_SIF',    '7030'),
    (null, 'EAN13',         '01'),
    (null, 'PESO_LIQUIDO',  '310'),
    (null, 'QUANTIDADE',    '30'),
    (null, 'DATA_PRODUCAO', '11'),
    (null, 'DATA_VALIDADE', '17'),
    (null, 'DATA_ABATE',    '7007'),
    (null, 'SSCC',          '00');

-- What a workstation's scanners send for the group separator (FNC1) of a
-- GS1 element string when they cannot send the character itself, as a
-- keyboard-type scanner cannot: a reader inside a GS1 element string reads
-- it as the separator. Null: the scanners send the separator. It holds a
-- character outside the GS1 character set 82 (and no blank), so no data of
-- a field can be taken for it.
alter table norva_pcp.parametro_balanca
    add column substituto_separador_gs1 varchar(10)
        check (substituto_separador_gs1 !~ '^[!"%-?A-Z_a-z]*$' and substituto_separador_gs1 !~ '\s');

-- The SSCC the shipping printed on a pallet's label: a returned pallet is
-- found by it.
alter table norva_pcp.pallet add column sscc varchar(18) unique check (sscc ~ '^[0-9]{18}$');
