-- Printer graphics of the demo plant beside the company logo of 04_etiquetas.sql: the inspection
-- seal the pallet record layout prints, the storage icons no layout needs yet, and a package whose
-- files were not loaded. The files' contents are those of db/demo/grf, byte for byte (CR LF line
-- ends).
insert into norva_pcp.pacote_grf (id_pacote_grf, descricao) values
    (2, 'SELO SIF'),
    (3, 'ÍCONES DE CONSERVAÇÃO'),
    (4, 'LOGOTIPO CLIENTE EXPORTAÇÃO');

insert into norva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) values
    (2, 2, 'SIF.GRF',
     E'~DGR:SIF.GRF,00128,004,\r\n00000000\r\n003FFC00\r\n00C00300\r\n030000C0\r\n04000020\r\n08000010\r\n10000008\r\n20000004\r\n20000004\r\n40000002\r\n478F1F02\r\n88061001\r\n88061001\r\n87061E01\r\n80861001\r\n80861001\r\n8F0F1001\r\n80000001\r\n80000001\r\n40000002\r\n4067C602\r\n20820904\r\n20820904\r\n10620908\r\n08120910\r\n04120920\r\n036206C0\r\n00C00300\r\n003FFC00\r\n00000000\r\n00000000\r\n00000000\r\n'),
    (3, 3, 'CONGELADO.GRF',
     E'~DGR:CONGELADO.GRF,00032,002,\r\n0000\r\n0180\r\n0990\r\n05A0\r\n03C0\r\n4182\r\n318C\r\n1FFE\r\n7FF8\r\n318C\r\n4182\r\n03C0\r\n05A0\r\n0990\r\n0180\r\n0000\r\n'),
    (4, 3, 'REFRIGERADO.GRF',
     E'~DGR:REFRIGERADO.GRF,00032,002,\r\n0380\r\n0440\r\n054E\r\n0540\r\n054C\r\n0540\r\n054E\r\n0540\r\n054C\r\n0BA0\r\n17D0\r\n17D0\r\n17D0\r\n0BA0\r\n0440\r\n0380\r\n');

insert into norva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (4, 2);
