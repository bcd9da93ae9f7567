-- A received and closed entry, to see the product reception read-only:
-- report 9 returned one box of order 5003, entry 2 received it and was
-- closed. (The list shows it with "Encerrados" checked.)

insert into norva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, codigo_empresa, data, sequencial_pedido, codigo_cliente, sequencial_nota_entrada,
     operacao, gera_recepcao_fisica, tipo_refaturamento) values
    (9, 1, localtimestamp(0) - interval '2 day', 5003, 1001, null, 'P', 1, 'N');

insert into norva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, sequencial_pedido,
     sequencial_item_pedido, codigo_motivo_devolucao_venda, numero_caixa, codigo_sif, quantidade, peso,
     data_producao, data_abate, data_validade) values
    (90, 9, 2, 5003, 50031, 1, '00010009', 1234, 1, 19.500, current_date - 10, current_date - 12, current_date + 50);

insert into norva_ven.lote_devolucao
    (id_lote_devolucao, data, id_boletim_ocorrencia_dev, codigo_cliente, sequencial_nota_entrada,
     codigo_motorista, sequencial_transportadora, codigo_veiculo, placa_veiculo, gerado_automaticamente)
values (2, date_trunc('day', localtimestamp(0)) - interval '1 day', 9, 1001, null, 1, 1, 1, 'ABC1D23', 0);

insert into norva_ven.item_lote_devolucao
    (id_item_lote_devolucao, id_lote_devolucao, id_boletim_ocorrencia_dev_item, sequencial_produto, peso,
     quantidade, numero_caixa, codigo_sif, data_producao, forma_entrada, codigo_motivo_devolucao_venda,
     id_destino_devolucao, codigo_almoxarifado)
values (1, 2, 90, 2, 19.500, 1, '00010009', 1234, current_date - 10, 'L', 1, 1, 1);

-- Closed once its box was received: a closed entry takes no more items.
update norva_ven.lote_devolucao set data_encerramento = localtimestamp(0) - interval '20 hour'
 where id_lote_devolucao = 2;
