-- Working hours of production tables.
create schema pkg_historico_horas_tabela_pcp;

-- Situation of a production table: "Encerrada" or "Cancelada" by its own
-- situation, "Iniciada" while an hours row is open, "Pausada" when the
-- last one is closed, "Não Iniciada" without rows; null for an unknown id.
create function pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric) returns varchar
    language sql stable
as $$
    select case
               when t.situacao = 'E' then 'Encerrada'
               when t.situacao = 'C' then 'Cancelada'
               when h.id_historico_horas_tabela_pcp is null then 'Não Iniciada'
               when h.data_fim is null then 'Iniciada'
               else 'Pausada'
           end
      from norva_pcp.tabela_pcp t
      left join lateral (
            select hh.id_historico_horas_tabela_pcp, hh.data_fim
              from norva_pcp.historico_horas_tabela_pcp hh
             where hh.id_tabela_pcp = t.id_tabela_pcp
             order by hh.data_inicio desc, hh.id_historico_horas_tabela_pcp desc
             limit 1) h on true
     where t.id_tabela_pcp = p_id_tabela_pcp;
$$;

create function pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp double precision) returns varchar
    language sql stable
as $$ select pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp::numeric) $$;
