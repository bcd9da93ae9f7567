-- Sales programs.

-- Gross weight of a product: the net weight plus the boxes' tare and, when
-- the packaging uses plastic film, the film of every piece. With a net
-- weight of 0 it is the total tare of that many pieces and boxes.
create function norva_ven.peso_bruto_produto(
    p_sequencial_produto numeric, p_peso_liquido numeric,
    p_quantidade_pecas numeric, p_quantidade_caixas numeric) returns numeric
    language sql stable
as $$
    select round(coalesce(p_peso_liquido, 0)
                 + coalesce(p_quantidade_caixas, 0) * coalesce(emb.peso, 0)
                 + case when emb.utiliza_embalagem_plastica = 1
                        then coalesce(p_quantidade_pecas, 0) * coalesce(emb.peso_embalagem_plastica, 0)
                        else 0 end, 3)
      from norva_ven.produto p
      left join norva_ven.embalagem emb on emb.id_embalagem = p.id_embalagem
     where p.sequencial_produto = p_sequencial_produto;
$$;

create function norva_ven.peso_bruto_produto(
    p_sequencial_produto double precision, p_peso_liquido double precision,
    p_quantidade_pecas double precision, p_quantidade_caixas double precision) returns numeric
    language sql stable
as $$
    select norva_ven.peso_bruto_produto(p_sequencial_produto::numeric, p_peso_liquido::numeric,
                                        p_quantidade_pecas::numeric, p_quantidade_caixas::numeric)
$$;
