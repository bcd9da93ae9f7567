-- Inbound notes.
create schema pkg_nota_entrada;

-- Per material, what a note declares against what the returns entries of
-- that note received (weight and quantity; difference = note - received).
create function pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada numeric)
    returns table (
        codigo_material     bigint,
        quantidade_nota     numeric,
        peso_nota           numeric,
        quantidade_recebida numeric,
        peso_recebido       numeric,
        diferenca_qtde      numeric,
        diferenca_peso      numeric)
    language sql stable
as $$
    with nota as (
        select i.codigo_material, sum(i.quantidade) as quantidade, sum(i.peso) as peso
          from norva_mat.item_nota_entrada i
         where i.sequencial_nota_entrada = p_sequencial_nota_entrada
         group by i.codigo_material
    ), recebido as (
        select p.codigo_material, sum(it.quantidade) as quantidade, sum(it.peso) as peso
          from norva_ven.lote_devolucao l
          join norva_ven.item_lote_devolucao it on it.id_lote_devolucao = l.id_lote_devolucao
          join norva_ven.produto p on p.sequencial_produto = it.sequencial_produto
         where l.sequencial_nota_entrada = p_sequencial_nota_entrada
           and p.codigo_material is not null
         group by p.codigo_material
    )
    select coalesce(n.codigo_material, r.codigo_material),
           coalesce(n.quantidade, 0), coalesce(n.peso, 0),
           coalesce(r.quantidade, 0), coalesce(r.peso, 0),
           coalesce(n.quantidade, 0) - coalesce(r.quantidade, 0),
           coalesce(n.peso, 0) - coalesce(r.peso, 0)
      from nota n
      full join recebido r on r.codigo_material = n.codigo_material
     order by 1;
$$;

create function pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada double precision)
    returns table (
        codigo_material     bigint,
        quantidade_nota     numeric,
        peso_nota           numeric,
        quantidade_recebida numeric,
        peso_recebido       numeric,
        diferenca_qtde      numeric,
        diferenca_peso      numeric)
    language sql stable
as $$ select * from pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada::numeric) $$;
