-- Server side of the returns physical entry: schemas, tables, views,
-- sequences, server programs and rights.
--
-- Load into an empty database as the cluster superuser:
--   psql -v ON_ERROR_STOP=1 -d DB -f db/install.sql
\set ON_ERROR_STOP 1
set client_min_messages = warning;

begin;

\ir schema/00_base.sql
\ir schema/01_norva.sql
\ir schema/02_norva_fis.sql
\ir schema/03_norva_fin.sql
\ir schema/04_norva_rh.sql
\ir schema/05_norva_fro.sql
\ir schema/06_norva_mat.sql
\ir schema/07_norva_ven.sql
\ir schema/08_norva_pcp.sql
\ir schema/09_norva_pec.sql
\ir schema/90_foreign_keys.sql
\ir schema/91_rastreabilidade_abate.sql
\ir schema/91_endereco_mercado.sql
\ir schema/91_caixa_unica.sql
\ir schema/91_leitura_item.sql
\ir schema/91_gs1.sql

\ir programs/norva.sql
\ir programs/pkg_norva.sql
\ir programs/pkg_erro.sql
\ir programs/pkg_inconsistencia_contabil.sql
\ir programs/norva_fro.sql
\ir programs/norva_ven.sql
\ir programs/pkg_layout_exp.sql
\ir programs/label_formats.sql
\ir programs/pkg_produto.sql
\ir programs/pkg_item_lote_devolucao.sql
\ir programs/item_lote_devolucao_triggers.sql
\ir programs/item_lote_devolucao_entrada_aberta.sql
\ir programs/pkg_parametro_balanca_item.sql
\ir programs/pkg_pallet.sql
\ir programs/pkg_lote_entrada.sql
\ir programs/pkg_conta_corrente_lote.sql
\ir programs/pkg_historico_horas_tabela_pcp.sql
\ir programs/pkg_nota_entrada.sql
\ir programs/pkg_lote_entrada_impressao.sql

\ir grants.sql

commit;
