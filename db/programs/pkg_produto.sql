-- Products.
create schema pkg_produto;

-- Components of a composed product, one row each. p_peso is a total weight
-- shared among the components by their weight percentage (0 gives 0);
-- with p_recursivo = 1 the components of components follow, level by level.
create function pkg_produto.ppl_composicao(
    p_sequencial_produto numeric, p_peso numeric, p_recursivo numeric)
    returns table (
        sequencial_produto      bigint,
        sequencial_produto_pai  bigint,
        nivel                   integer,
        quantidade              numeric,
        percentual_peso         numeric,
        peso_peca               numeric,
        codigo_almoxarifado     integer,
        baixa_estoque           smallint)
    language sql stable
as $$
    with recursive componente as (
        select c.sequencial_produto_filho, c.sequencial_produto, 1 as nivel,
               c.quantidade, c.percentual_peso,
               round(coalesce(p_peso, 0) * c.percentual_peso / 100, 3) as peso_peca,
               c.codigo_almoxarifado, c.baixa_estoque,
               array[c.sequencial_produto, c.sequencial_produto_filho] as caminho
          from norva_ven.composicao c
         where c.sequencial_produto = p_sequencial_produto
        union all
        select c.sequencial_produto_filho, c.sequencial_produto, pai.nivel + 1,
               c.quantidade, c.percentual_peso,
               round(pai.peso_peca * c.percentual_peso / 100, 3),
               c.codigo_almoxarifado, c.baixa_estoque,
               pai.caminho || c.sequencial_produto_filho
          from componente pai
          join norva_ven.composicao c on c.sequencial_produto = pai.sequencial_produto_filho
         where coalesce(p_recursivo, 0) = 1
           and c.sequencial_produto_filho <> all (pai.caminho)
    )
    select sequencial_produto_filho, sequencial_produto, nivel, quantidade,
           percentual_peso, peso_peca, codigo_almoxarifado, baixa_estoque
      from componente
     order by nivel, sequencial_produto_filho;
$$;

create function pkg_produto.ppl_composicao(
    p_sequencial_produto double precision, p_peso double precision, p_recursivo double precision)
    returns table (
        sequencial_produto      bigint,
        sequencial_produto_pai  bigint,
        nivel                   integer,
        quantidade              numeric,
        percentual_peso         numeric,
        peso_peca               numeric,
        codigo_almoxarifado     integer,
        baixa_estoque           smallint)
    language sql stable
as $$
    select * from pkg_produto.ppl_composicao(p_sequencial_produto::numeric, p_peso::numeric,
                                             p_recursivo::numeric)
$$;
