-- Label layouts.
create schema pkg_layout_exp;

-- Records the moment a layout was last used to print.
create function pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric) returns void
    language sql
as $$
    update norva_ven.layout_exp
       set data_utilizacao = localtimestamp(0)
     where id_layout_exp = p_id_layout_exp;
$$;

create function pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp double precision) returns void
    language sql
as $$ select pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp::numeric) $$;
