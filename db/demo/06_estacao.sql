-- Devices of the workstation DEMO: a network scale on 127.0.0.1:9301 and a
-- keyboard-type scanner; labels are printed to a file.
--
-- Scale frames (generic reader): STX, a status character ("E" stable,
-- anything else unstable), the weight as six digits with three implied
-- decimals, CR. Example for 12.345 kg stable: chr(2) || 'E012345' || chr(13).

insert into norva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) values
    (1, 'GENERICA', 'G', 0),
    (2, 'TOLEDO',   'F', 0);

insert into norva_pcp.parametro_balanca
    (id_parametro_balanca, codigo_empresa, estacao, balanca, sleep, caracter_estab, caracter_zerada,
     porta, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
     tamanho_string, inicio_string, fim_string, numero_decimais, posicoes_estab, posicoes_peso,
     utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao, quantidade_verificacao_peso,
     tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor,
     paridade_leitor, controle_fluxo_leitor, string_inicio_leitor, string_fim_leitor,
     usa_spool_impressao_etiqueta, porta_impressora_1, porta_impressora_2, resolucao_impressora_zebra,
     utiliza_rfid, permite_enderecar_camara)
values (1, 1, 'DEMO', 'GENERICA', 0, 'E', '0',
        null, 9600, 8, 1, 'Nenhum', 'Nenhum',
        6, 2, 13, 3, 2, 3,
        1, 1, 3,
        'L', null, 9600, 8, 1,
        'Nenhum', 'Nenhum', null, null,
        0, '/tmp/norva-demo-etiquetas.zpl', '/tmp/norva-demo-etiquetas.zpl', '1',
        0, 0);

insert into norva_pcp.parametro_balanca_item
    (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca, padrao, comunicacao,
     ip, ip_porta, detectar_porta_serial, comando_leitura_balanca, protocolo_captura_peso, tamanho_buffer,
     sleep, caracter_estab, tamanho_string, inicio_string, fim_string, numero_decimais, posicoes_estab,
     posicoes_peso, utiliza_estabilizacao_balanca, quantidade_verificacao_peso)
values (1, 1, 1, 'BALANÇA DE REDE 01 (127.0.0.1:9301)', 1, 'I',
        '127.0.0.1', 9301, 0, null, 0, 0,
        0, 'E', 6, 2, 13, 3, 2,
        3, 1, 3);
