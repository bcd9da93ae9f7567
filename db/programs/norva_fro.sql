-- Fleet programs.

-- Description of a vehicle or other equipment: its fixed asset's
-- description, or its plate when it has no asset; null for an unknown code.
create function norva_fro.descricao_equipamento(p_codigo_equipamento numeric) returns varchar
    language sql stable
as $$
    select coalesce(b.descricao, 'PLACA ' || e.numero_placa, 'EQUIPAMENTO ' || e.codigo_equipamento)
      from norva_fro.equipamento e
      left join norva_fis.bem b on b.id_bem = e.id_bem
     where e.codigo_equipamento = p_codigo_equipamento;
$$;

create function norva_fro.descricao_equipamento(p_codigo_equipamento double precision) returns varchar
    language sql stable
as $$ select norva_fro.descricao_equipamento(p_codigo_equipamento::numeric) $$;
