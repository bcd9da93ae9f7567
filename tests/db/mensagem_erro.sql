-- User messages for the texts of real database errors and of the server
-- programs' refusals.
\ir lib/fixture.sql

create temporary table caso (descricao text, comando text, esperado text);
insert into caso values
    ('unique violation',
     $q$insert into norva_fis.empresa (codigo_empresa, razao_social) values (99, 'DE NOVO')$q$,
     'Registro já cadastrado! Já existe um registro com estes dados (empresa_pkey). Valor repetido: codigo_empresa = 99.'),
    ('foreign key on insert',
     $q$insert into norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (991, 12345, 'X')$q$,
     'Registro relacionado não cadastrado! O valor 12345 informado em CODIGO_EMPRESA não existe em EMPRESA.'),
    ('foreign key on delete',
     $q$delete from norva_fis.empresa where codigo_empresa = 99$q$,
     'Não é possível excluir ou alterar este registro de EMPRESA, pois existem registros dependentes em '),
    ('check violation',
     $q$update norva_pcp.pallet set situacao = 'X' where id_pallet = 990001$q$,
     'Valor inválido para PALLET! O registro não atende à regra pallet_situacao_check.'),
    ('not null',
     $q$insert into norva_fis.empresa (codigo_empresa) values (98)$q$,
     'O campo RAZAO_SOCIAL de EMPRESA é de preenchimento obrigatório!'),
    ('server program refusal',
     $q$select pkg_pallet.alocar_pallet(990001, 990004, 990001)$q$,
     'Endereço 9004 - INATIVO está inativo! Não é possível endereçar o Pallet 990001.');

-- Each command fails; its text, as the client library shows it (severity,
-- message, detail, context), goes to the server for the user message.
do $$
declare
    c         caso%rowtype;
    v_msg     text;
    v_detalhe text;
    v_ctx     text;
    v_tecnico text;
    v_usuario text;
begin
    for c in select * from caso loop
        begin
            execute c.comando;
            raise exception 'case "%": the command did not fail', c.descricao;
        exception when others then
            get stacked diagnostics v_msg = message_text, v_detalhe = pg_exception_detail,
                                    v_ctx = pg_exception_context;
            if v_msg like 'case "%' then
                raise;
            end if;
        end;
        v_tecnico := 'ERROR:  ' || v_msg
                  || coalesce(E'\nDETAIL:  ' || nullif(v_detalhe, ''), '')
                  || coalesce(E'\nCONTEXT:  ' || nullif(v_ctx, ''), '');
        v_usuario := pkg_erro.mensagem_erro(v_tecnico);
        if v_usuario not like c.esperado || '%' then
            raise exception 'case "%": expected "%", got "%" (from "%")', c.descricao, c.esperado, v_usuario, v_tecnico;
        end if;
    end loop;
end
$$;

-- A text no rule knows comes back as it was; so does an empty one.
do $$
begin
    if pkg_erro.mensagem_erro('Falha qualquer do sistema') <> 'Falha qualquer do sistema' then
        raise exception 'unknown text not returned as it was';
    end if;
    if pkg_erro.mensagem_erro('') <> '' or pkg_erro.mensagem_erro(null) is not null then
        raise exception 'empty or null text not returned as it was';
    end if;
end
$$;
