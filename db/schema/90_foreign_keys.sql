-- References between schemas that the creation order cannot give inline.

alter table norva_fin.cliente
    add foreign key (id_entidade) references norva_ven.entidade;

alter table norva_mat.nota_saida
    add foreign key (sequencial_pedido) references norva_ven.pedido;

alter table norva_ven.produto
    add foreign key (id_grupo) references norva_pcp.grupo;

alter table norva_ven.produto_pcp
    add foreign key (id_idioma) references norva_pcp.idioma;

alter table norva_ven.layout_exp
    add foreign key (id_idioma) references norva_pcp.idioma;

alter table norva_ven.layout_exp_grf
    add foreign key (id_pacote_grf) references norva_pcp.pacote_grf on delete cascade;

alter table norva_ven.item_lote_devolucao
    add foreign key (id_idioma) references norva_pcp.idioma,
    add foreign key (id_pallet) references norva_pcp.pallet;

alter table norva_pcp.tag_rfid
    add foreign key (id_registro_abate) references norva_pec.registro_abate on delete set null,
    add foreign key (id_carcaca_pesagem) references norva_pec.carcaca_pesagem on delete set null;

alter table norva_pcp.pallet
    add foreign key (id_destino_abate) references norva_pec.destino_abate;
