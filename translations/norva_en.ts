<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AntenaRFIDRecepcao</name>
    <message>
        <source>Antena RFID %1:%2 conectada novamente.</source>
        <translation>RFID antenna %1:%2 connected again.</translation>
    </message>
    <message>
        <source>Conexão com a antena RFID %1:%2 perdida.</source>
        <translation>Connection to the RFID antenna %1:%2 lost.</translation>
    </message>
    <message>
        <source> Reconectando (tentativa %1)...</source>
        <translation> Reconnecting (attempt %1)...</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Um texto enviado ao banco de dados contém o caractere nulo (NUL), que o banco não aceita: o comando não foi executado.</source>
        <translation>A text sent to the database holds the null character (NUL), which the database does not accept: the statement was not run.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.</source>
        <translation>The connection to the database was lost. Check the network and the server and try again.</translation>
    </message>
    <message>
        <source>Servidor do banco de dados não informado (SERVER NAME).</source>
        <translation>Database server not given (SERVER NAME).</translation>
    </message>
    <message>
        <source>Usuário do banco de dados não informado (USER NAME).</source>
        <translation>Database user not given (USER NAME).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Sim para &amp;Todos</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>Não para T&amp;odos</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Gs1DigitalLink</name>
    <message>
        <source>Falta o valor do campo (%1) %2 no URI.</source>
        <translation>Missing value of field (%1) %2 in the URI.</translation>
    </message>
    <message>
        <source>O URI não traz a chave primária (01) GTIN no caminho.</source>
        <translation>The URI carries no primary key (01) GTIN in its path.</translation>
    </message>
    <message>
        <source>O identificador (%1) %2 não qualifica a chave (01) GTIN: vai na consulta do URI.</source>
        <translation>Identifier (%1) %2 does not qualify key (01) GTIN: it belongs in the URI&apos;s query.</translation>
    </message>
    <message>
        <source>Qualificador fora de ordem no URI: (%1) %2 depois de (%3) %4.</source>
        <translation>Qualifier out of order in the URI: (%1) %2 after (%3) %4.</translation>
    </message>
    <message>
        <source>O identificador (%1) %2 vai no caminho do URI, não na consulta.</source>
        <translation>Identifier (%1) %2 belongs in the URI&apos;s path, not its query.</translation>
    </message>
    <message>
        <source>Identificador repetido no URI: (%1) %2.</source>
        <translation>Repeated identifier in the URI: (%1) %2.</translation>
    </message>
    <message>
        <source>Codificação percentual inválida no URI: %1.</source>
        <translation>Invalid percent-encoding in the URI: %1.</translation>
    </message>
</context>
<context>
    <name>Gs1ElementString</name>
    <message>
        <source>O campo (%1) %2 aparece duas vezes no código, com valores diferentes: %3 e %4.</source>
        <translation>Field (%1) %2 appears twice in the code, with different values: %3 and %4.</translation>
    </message>
    <message>
        <source>Falta o separador de grupo (GS) após o campo (%1) %2: %3.</source>
        <translation>Missing group separator (GS) after field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Tamanho inválido no campo (%1) %2: %3.</source>
        <translation>Invalid length in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>O campo (%1) %2 aceita só dígitos: %3.</source>
        <translation>Field (%1) %2 takes digits only: %3.</translation>
    </message>
    <message>
        <source>Dígito verificador inválido no campo (%1) %2: %3.</source>
        <translation>Invalid check digit in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Caractere não permitido no campo (%1) %2: %3.</source>
        <translation>Character not allowed in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Data inválida no campo (%1) %2: %3.</source>
        <translation>Invalid date in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Peso não numérico no campo (%1) %2: %3.</source>
        <translation>Non-numeric weight in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Código de país inválido no campo (%1) %2: %3.</source>
        <translation>Invalid country code in field (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Identificador de aplicação GS1 desconhecido: (%1).</source>
        <translation>Unknown GS1 application identifier: (%1).</translation>
    </message>
    <message>
        <source>O código não é um código GS1.</source>
        <translation>The code is not a GS1 code.</translation>
    </message>
    <message>
        <source>Código GS1 sem dados.</source>
        <translation>GS1 code without data.</translation>
    </message>
</context>
<context>
    <name>LeituraEtiqueta</name>
    <message>
        <source>Pallet lido de novo: %1 de suas %2 caixas já estavam recebidas e não foram registradas outra vez.</source>
        <translation>Pallet read again: %1 of its %2 boxes were received already and were not registered again.</translation>
    </message>
    <message>
        <source>Falta o separador de grupo (GS) no código GS1: o número da caixa (%1) ficou dentro do campo %2. Confira o leitor e leia a etiqueta de novo.</source>
        <translation>The GS1 code lacks a group separator (GS): the box number (%1) ended up inside field %2. Check the scanner and read the label again.</translation>
    </message>
    <message>
        <source>O código lido traz um caractere de controle (0x%1) na posição %2, que nenhuma etiqueta tem: confira o leitor e leia a etiqueta de novo.</source>
        <translation>The code read holds a control character (0x%1) at position %2, which no label has: check the scanner and read the label again.</translation>
    </message>
    <message>
        <source>O código lido tem %1 caracteres, mais que os %2 de qualquer etiqueta: confira o leitor e leia a etiqueta de novo.</source>
        <translation>The code read has %1 characters, more than the %2 of any label: check the scanner and read the label again.</translation>
    </message>
    <message>
        <source>O código GS1 não traz o número da caixa (%1).</source>
        <translation>The GS1 code carries no box number (%1).</translation>
    </message>
    <message>
        <source>Nenhum produto tem o GTIN %1 como código EAN.</source>
        <translation>No product has GTIN %1 as its EAN code.</translation>
    </message>
    <message>
        <source>O código GS1 não traz o GTIN do produto (%1).</source>
        <translation>The GS1 code carries no product GTIN (%1).</translation>
    </message>
</context>
<context>
    <name>PainelBalanca</name>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirm</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Waiting for Weighing...</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
</context>
<context>
    <name>PainelCampos</name>
    <message>
        <source>Boletim de Ocorrência</source>
        <translation>Occurrence Report</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>Box No.</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Piece Count</translation>
    </message>
</context>
<context>
    <name>PainelGrade</name>
    <message>
        <source>A&amp;tivar Filtros</source>
        <translation>&amp;Enable Filters</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>Box No.</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Entry Mode</translation>
    </message>
</context>
<context>
    <name>PainelLeitura</name>
    <message>
        <source>CodBar</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Etiq. Pallet</source>
        <translation>Pallet Label</translation>
    </message>
</context>
<context>
    <name>PainelOpcoes</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Devolução - Entrada Física</source>
        <translation>Return - Physical Entry</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Paletizar</source>
        <translation>Palletize</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
</context>
<context>
    <name>PesagemRecepcao</name>
    <message>
        <source>A balança não estabilizou o peso a tempo! O peso não foi confirmado; pese novamente.</source>
        <translation>The scale did not settle on a weight in time! The weight was not confirmed; weigh again.</translation>
    </message>
    <message>
        <source>Peso acima da capacidade da balança (%1 kg)! O peso não foi aceito.</source>
        <translation>Weight above the scale&apos;s capacity (%1 kg)! The weight was not accepted.</translation>
    </message>
    <message>
        <source>Leitura ilegível da balança: o peso foi ignorado.</source>
        <translation>Unreadable scale reading: the weight was ignored.</translation>
    </message>
    <message>
        <source> Reconectando (tentativa %1)...</source>
        <translation> Reconnecting (attempt %1)...</translation>
    </message>
</context>
<context>
    <name>RegistroItemDevolucao</name>
    <message>
        <source>A entrada %1 está encerrada: ela não recebe mais caixas.</source>
        <translation>Entry %1 is closed: it takes no more boxes.</translation>
    </message>
    <message>
        <source>Entrada sendo encerrada em outra estação: a caixa não foi registrada.</source>
        <translation>Entry being closed at another station: the box was not registered.</translation>
    </message>
    <message>
        <source>Não foi possível confirmar se a caixa %1 foi registrada. Confira a grade quando a conexão voltar, antes de registrá-la de novo.</source>
        <translation>Could not confirm whether box %1 was registered. Check the grid when the connection is back, before registering it again.</translation>
    </message>
</context>
<context>
    <name>StatusImpressora</name>
    <message>
        <source>A impressora %1 está com a cabeça de impressão aberta: nada foi impresso.</source>
        <translation>The print head of printer %1 is open: nothing was printed.</translation>
    </message>
    <message>
        <source>A impressora %1 está sem etiquetas: nada foi impresso.</source>
        <translation>Printer %1 is out of labels: nothing was printed.</translation>
    </message>
    <message>
        <source>A impressora %1 está sem ribbon: nada foi impresso.</source>
        <translation>Printer %1 is out of ribbon: nothing was printed.</translation>
    </message>
    <message>
        <source>A impressora %1 está em pausa: nada foi impresso.</source>
        <translation>Printer %1 is paused: nothing was printed.</translation>
    </message>
    <message>
        <source>A impressora %1 está com a memória cheia: nada foi impresso.</source>
        <translation>The memory of printer %1 is full: nothing was printed.</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu ao pedido de status: nada foi impresso. Verifique se está ligada e conectada.</source>
        <translation>Printer %1 did not answer the status request: nothing was printed. Check that it is on and connected.</translation>
    </message>
</context>
<context>
    <name>TVisualizacaoEtiqueta</name>
    <message>
        <source>Não mostrado na etiqueta:</source>
        <translation>Not shown on the label:</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaPallet</name>
    <message>
        <source>Consulta Pallet</source>
        <translation>Pallet Lookup</translation>
    </message>
    <message>
        <source>F2-&amp;Sair</source>
        <translation>F2-E&amp;xit</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENDEREÇO</source>
        <translation>ADDRESS</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisica</name>
    <message>
        <source>Entrada Física de Devoluções</source>
        <translation>Returns Physical Entry</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Recepção Encerradas</source>
        <translation>Reception Closed</translation>
    </message>
    <message>
        <source>Processo Finalizado</source>
        <translation>Process Finished</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Occurrence Report</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Return Invoice</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>En&amp;cerrar</source>
        <translation>&amp;Close Entry</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Close Entry</translation>
    </message>
    <message>
        <source>Desfaz En&amp;cerrar</source>
        <translation>Undo &amp;Close Entry</translation>
    </message>
    <message>
        <source>Desfaz Encerrar</source>
        <translation>Undo Close Entry</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisicaDetalhe</name>
    <message>
        <source>Detalhe Entrada Física de Devoluções</source>
        <translation>Returns Physical Entry Detail</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência</source>
        <translation>Occurrence Report</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Return Invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Motorista/Entregador</source>
        <translation>Driver/Courier</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Veículo</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>Box No.</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisicaDetalheProduto</name>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>Detalhe Entrada Física de Devoluções</source>
        <translation>Returns Physical Entry Detail</translation>
    </message>
    <message>
        <source>Estação de Trabalho: </source>
        <translation>Workstation: </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
</context>
<context>
    <name>TF_EnderecamentoPallet</name>
    <message>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Endereçamento Pallets</source>
        <translation>Pallet Addressing</translation>
    </message>
    <message>
        <source>&lt;F1&gt; &amp;Sair</source>
        <translation>&lt;F1&gt; E&amp;xit</translation>
    </message>
    <message>
        <source>&lt;F2&gt; &amp;Consulta</source>
        <translation>&lt;F2&gt; &amp;Lookup</translation>
    </message>
    <message>
        <source>CodBar &amp;Manual</source>
        <translation>&amp;Manual Bar Code</translation>
    </message>
    <message>
        <source>Operação - F7</source>
        <translation>Operation - F7</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado</source>
        <translation>Warehouse Address</translation>
    </message>
    <message>
        <source>Qtde Etiquetas</source>
        <translation>Label Qty</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Settings</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TF_FramePaletizar</name>
    <message>
        <source>Paletização</source>
        <translation>Palletizing</translation>
    </message>
    <message>
        <source>F3 - Encerrar</source>
        <translation>F3 - Close</translation>
    </message>
    <message>
        <source>F7 - Endereçar</source>
        <translation>F7 - Address</translation>
    </message>
    <message>
        <source>F8 - Etiqueta</source>
        <translation>F8 - Label</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>Cap.</translation>
    </message>
    <message>
        <source>Qntd</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Nenhum</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>In&amp;verter</source>
        <translation>In&amp;vert</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>No printer port was selected!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_SelecionarBalanca</name>
    <message>
        <source>Balanças</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Selecionar Balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_RFID</name>
    <message>
        <source>Atenção!&#xd;&#xa;Este Tag já está cadastrado no sistema e encontra-se alocado na Camara: %1</source>
        <translation>Attention!&#xd;&#xa;This tag is already registered in the system and allocated in the Chamber: %1</translation>
    </message>
    <message>
        <source>Atenção!&#xd;&#xa;Este Tag já está cadastrado no sistema e encontra-se alocado.</source>
        <translation>Attention!&#xd;&#xa;This tag is already registered in the system and allocated.</translation>
    </message>
</context>
<context>
    <name>norva::ComPortSetupDialog</name>
    <message>
        <source>Configuração da Porta Serial</source>
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
</context>
<context>
    <name>RegistroItemDevolucao</name>
    <message>
        <source>A entrada %1 está encerrada: ela não recebe mais caixas.</source>
        <translation>Entry %1 is closed: it takes no more boxes.</translation>
    </message>
</context>
</TS>
