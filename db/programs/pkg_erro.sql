-- User messages for technical error texts.
create schema pkg_erro;

-- The operator's words for a refused foreign key, by constraint name: what
-- the rule protects, in the system's words, instead of the generic text.
create table pkg_erro.mensagem_restricao (
    nome_restricao varchar(63) primary key,
    mensagem       varchar(4000) not null
);
insert into pkg_erro.mensagem_restricao (nome_restricao, mensagem) values
    ('item_lote_devolucao_lote_fk',
     'Não é possível excluir a Entrada Física de Devolução, pois ela possui itens recepcionados. '
     || 'Exclua os itens primeiro!');

-- Turns the text of a database error into a short message for the
-- operator. Server programs raise their refusals already in the user's
-- words: those come back without the severity prefix and the context
-- lines. Texts that no rule knows come back as they were given.
create function pkg_erro.mensagem_erro(p_mensagem text) returns text
    language plpgsql stable
as $$
declare
    v_texto    text := coalesce(p_mensagem, '');
    v_primeira text;
    v_detalhe  text;
    v_restricao text;
    m          text[];
begin
    -- The first line, without a leading severity ("ERROR:  ", "ERRO:  ").
    v_primeira := btrim(split_part(v_texto, E'\n', 1));
    v_primeira := regexp_replace(v_primeira, '^(FATAL|ERROR|ERRO|ERREUR|ERROR DE SQL)\s*:\s*', '', 'i');
    m := regexp_match(v_texto, '(?:^|\n)\s*(?:DETAIL|DETALHE)\s*:\s*([^\n]*)', 'i');
    v_detalhe := m[1];

    m := regexp_match(v_texto, 'duplicate key value violates unique constraint "([^"]+)"', 'i');
    if m is not null then
        v_texto := 'Registro já cadastrado! Já existe um registro com estes dados (' || m[1] || ').';
        m := regexp_match(coalesce(v_detalhe, ''), 'Key \((.*)\)=\((.*)\) already exists', 'i');
        if m is not null then
            v_texto := v_texto || ' Valor repetido: ' || m[1] || ' = ' || m[2] || '.';
        end if;
        return v_texto;
    end if;

    m := regexp_match(v_texto,
        'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"', 'i');
    if m is not null then
        select r.mensagem into v_restricao from pkg_erro.mensagem_restricao r where r.nome_restricao = m[2];
        if v_restricao is not null then
            return v_restricao;
        end if;
        return 'Não é possível excluir ou alterar este registro de ' || upper(m[1])
            || ', pois existem registros dependentes em ' || upper(m[3]) || ' (' || m[2] || ').';
    end if;

    m := regexp_match(v_texto,
        'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"', 'i');
    if m is not null then
        v_texto := 'Registro relacionado não cadastrado! Verifique os códigos informados em '
            || upper(m[1]) || ' (' || m[2] || ').';
        m := regexp_match(coalesce(v_detalhe, ''), 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"', 'i');
        if m is not null then
            v_texto := 'Registro relacionado não cadastrado! O valor ' || m[2] || ' informado em '
                || upper(m[1]) || ' não existe em ' || upper(m[3]) || '.';
        end if;
        return v_texto;
    end if;

    m := regexp_match(v_texto, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"', 'i');
    if m is not null then
        return 'Valor inválido para ' || upper(m[1]) || '! O registro não atende à regra ' || m[2] || '.';
    end if;

    m := regexp_match(v_texto, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint', 'i');
    if m is not null then
        return 'O campo ' || upper(m[1])
            || coalesce(' de ' || upper(m[2]), '') || ' é de preenchimento obrigatório!';
    end if;

    m := regexp_match(v_texto, 'value too long for type character varying\((\d+)\)', 'i');
    if m is not null then
        return 'Texto maior que o permitido para o campo (máximo de ' || m[1] || ' caracteres)!';
    end if;

    if v_texto ~* 'numeric field overflow' then
        return 'Valor numérico maior que o permitido para o campo!';
    end if;

    m := regexp_match(v_texto, 'invalid input syntax for (?:type )?([a-z ]+): "([^"]*)"', 'i');
    if m is not null then
        return 'Valor inválido: "' || m[2] || '" não é um valor aceito (' || m[1] || ').';
    end if;

    if v_texto ~* '(deadlock detected|could not obtain lock|lock timeout)' then
        return 'Registro em uso por outro usuário. Aguarde e tente novamente.';
    end if;

    if v_texto ~* 'permission denied' then
        return 'Usuário sem permissão para esta operação! (' || v_primeira || ')';
    end if;

    -- Refusals of the server programs (raised as plain exceptions) and
    -- anything else: the message itself.
    if v_primeira <> '' then
        return v_primeira;
    end if;
    return p_mensagem;
end
$$;
