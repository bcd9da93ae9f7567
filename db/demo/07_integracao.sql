-- Integration endpoint of the demo (a local service on port 8089): the
-- product-receipt webhook and the returns resource. The outside ERP
-- (PROTHEUS) is registered without URL, so closing an entry does not call
-- its procedure until a URL is given.

insert into norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) values
    (1, 'BrivantaWebhooks', 'http://127.0.0.1:8089/', 'demo', 'demo'),
    (2, 'PROTHEUS',         null,                     null,   null);

insert into norva_mat.integracao_recurso
    (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure, frequencia, resolve_automatico) values
    (1, 1, 'RecebimentoProdutos', 'RecebimentoProdutos', 0, 0),
    (2, 1, 'DEVOLUCAOFISICA',     'DevolucaoFisica',     0, 0),
    (3, 2, 'DEVOLUCAOFISICA',     'norva_ven.integra_devolucao_fisica', 0, 0);

-- Stand-in for the outside ERP's procedure: it accepts the hand-over of an
-- existing entry (operation I, U or D) and refuses anything else.
create function norva_ven.integra_devolucao_fisica(p_chave text, p_operacao text) returns void
    language plpgsql
as $$
begin
    if p_operacao not in ('I', 'U', 'D') then
        raise exception 'Operação % inválida para a integração da devolução física!', p_operacao;
    end if;
    if not exists (select 1 from norva_ven.lote_devolucao where id_lote_devolucao::text = btrim(p_chave)) then
        raise exception 'Entrada física de devolução % não encontrada para integração!', p_chave;
    end if;
end
$$;
grant execute on function norva_ven.integra_devolucao_fisica(text, text) to norva_user;
