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
    <message>
        <source>É necessário informar a &quot;Porta&quot; para impressão da etiqueta do novo Pallet!</source>
        <translation>The &quot;Port&quot; to print the new pallet&apos;s label must be given!</translation>
    </message>
    <message>
        <source>Código de barras do Pallet inválido</source>
        <translation>Invalid pallet bar code</translation>
    </message>
    <message>
        <source>Problemas ao pegar o número da caixa do Código de barras de %1 posições!</source>
        <translation>Problems reading the box number from the bar code of %1 positions!</translation>
    </message>
    <message>
        <source>Caixa não encontrada no pedido %1 e produto %2! </source>
        <translation>Box not found in order %1 and product %2! </translation>
    </message>
    <message>
        <source>Caixa não encontrada!</source>
        <translation>Box not found!</translation>
    </message>
    <message>
        <source>Problema ao Obter os &quot;Decimais&quot; dos pesos !</source>
        <translation>Problem reading the weights&apos; &quot;Decimals&quot;!</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero!</source>
        <translation>The product weight must be greater than zero!</translation>
    </message>
    <message>
        <source>Destino da Recepção inválido!</source>
        <translation>Invalid reception destination!</translation>
    </message>
    <message>
        <source>O Produto escolhido não é um Produto de Composição!</source>
        <translation>The chosen product is not a composition product!</translation>
    </message>
    <message>
        <source>A Data Abate não pode ser maior que a Data Atual!</source>
        <translation>The slaughter date cannot be later than today!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique.</source>
        <translation>ATTENTION! The slaughter date must be given. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do Produto.</source>
        <translation>Attention! The product is set up for manual movement; check the product&apos;s registration.</translation>
    </message>
    <message>
        <source>A etiqueta informada não pertence ao produto escolhido!</source>
        <translation>The label does not belong to the chosen product!</translation>
    </message>
    <message>
        <source>Esta caixa está cancelada. Não será possível recepcioná-la!</source>
        <translation>This box is cancelled. It cannot be received!</translation>
    </message>
    <message>
        <source>Tipo Devolução inválido! Este produto não foi expedido!</source>
        <translation>Invalid return type! This product was not shipped!</translation>
    </message>
    <message>
        <source>Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos diferente no cadastro de &quot;Parâmetros de Código de Barras&quot;!</source>
        <translation>Product EAN code not registered, or set up with another number of digits in &quot;Bar Code Parameters&quot;!</translation>
    </message>
    <message>
        <source>Este produto não pertence ao Boletim de Ocorrência informado! </source>
        <translation>This product does not belong to the occurrence report! </translation>
    </message>
    <message>
        <source>Atenção! Pallet Inválido!</source>
        <translation>Attention! Invalid pallet!</translation>
    </message>
    <message>
        <source>Atenção! O Pallet informado já foi lido!</source>
        <translation>Attention! This pallet has already been read!</translation>
    </message>
    <message>
        <source>Atenção! Pallet Vazio!</source>
        <translation>Attention! Empty pallet!</translation>
    </message>
    <message>
        <source>Para leitura de etiquetas de pallet, é necessário habilitar a opção &quot;Etiq. Pallet&quot;</source>
        <translation>To read pallet labels, check the &quot;Pallet Label&quot; option</translation>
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
    <message>
        <source>Exclui Item</source>
        <translation>Deletes Item</translation>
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
    <message>
        <source>Não foi possível abrir a porta de comunicação: </source>
        <translation>Could not open the communication port: </translation>
    </message>
    <message>
        <source>Balança sem comunicação! O último peso foi descartado.</source>
        <translation>Scale not communicating! The last weight was discarded.</translation>
    </message>
    <message>
        <source>Conexão com a balança %1:%2 perdida.</source>
        <translation>Connection to scale %1:%2 lost.</translation>
    </message>
    <message>
        <source>Balança Ativada.</source>
        <translation>Scale active.</translation>
    </message>
    <message>
        <source>Balança sem comunicação! O peso não foi confirmado.</source>
        <translation>Scale not communicating! The weight was not confirmed.</translation>
    </message>
    <message>
        <source>Este produto tem a forma de movimentação configurada para utilizar RFID, <byte value="xd"/>
porém o terminal não está parametrizado para uso de Leitor RFID. Verifique!</source>
        <translation>This product is set up to move by RFID, <byte value="xd"/>
but this workstation has no RFID reader set up. Please check!</translation>
    </message>
    <message>
        <source>Código EAN do produto </source>
        <translation>EAN code of product </translation>
    </message>
    <message>
        <source> não cadastrado para a empresa </source>
        <translation> not registered for company </translation>
    </message>
    <message>
        <source>Acesse o cadastro de Produtos e cadastre para continuar!</source>
        <translation>Register it in the product registration to go on!</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the generic weighing routine. Error:</translation>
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
    <message>
        <source>Operação Cancelada ...</source>
        <translation>Operation cancelled ...</translation>
    </message>
    <message>
        <source>Informe o peso da caixa.</source>
        <translation>Enter the box&apos;s weight.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique.</source>
        <translation>ATTENTION! The slaughter date must be given. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique.</source>
        <translation>ATTENTION! The expiry date must be given. Please check.</translation>
    </message>
    <message>
        <source>Não é permitido informar valor negativo para a Tara! Por favor, verifique! </source>
        <translation>A negative tare is not allowed! Please check! </translation>
    </message>
    <message>
        <source>É necessário informar um almoxarifado !</source>
        <translation>A warehouse must be given!</translation>
    </message>
    <message>
        <source>O almoxarifado informado é inválido! Informar outro que seja válido.</source>
        <translation>The warehouse is invalid! Give a valid one.</translation>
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
        <translation>F4-Lookup</translation>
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
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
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
    <message>
        <source>Não é permitido excluir uma Entrada Física de Devolução já encerrada!</source>
        <translation>A closed returns physical entry cannot be deleted!</translation>
    </message>
    <message>
        <source>Encerrar Entrada Física</source>
        <translation>Close Physical Entry</translation>
    </message>
    <message>
        <source>Entrada Física de Devolução Encerrada !!!<byte value="xd"/>Será possível somente visualizar os dados.</source>
        <translation>Returns physical entry closed!!!<byte value="xd"/>Its data can only be viewed.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
    <message>
        <source>Desfaz Encerramento Entrada Física</source>
        <translation>Undo Physical Entry Closing</translation>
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
    <message>
        <source>Inclui Item</source>
        <translation>Adds Item</translation>
    </message>
    <message>
        <source>Atenção! Boletim de Ocorrência não encontrado ou não esta marcado que possui Recepção Física. Por favor, verifique!</source>
        <translation>Attention! Occurrence report not found, or not marked as having a physical reception. Please check!</translation>
    </message>
    <message>
        <source>Recepção Física já cadastrada para este Boletim de Ocorrência!</source>
        <translation>A physical reception is already registered for this occurrence report!</translation>
    </message>
    <message>
        <source>O Motivo da devolução informado neste item é referente a quebra de peso. Não é possível <byte value="xd"/>
fazer a recepção física. Confirme este motivo nos itens do Boletim de Ocorrência!</source>
        <translation>The return reason of this item is a weight loss. No physical <byte value="xd"/>
reception is possible. Confirm this reason in the occurrence report&apos;s items!</translation>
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
    <message>
        <source>Atenção! Usuário sem permissão para Expedição Manual!!</source>
        <translation>Attention! User not allowed manual shipping!!</translation>
    </message>
    <message>
        <source>Atenção! Filtros Dinâmicos Desabilitados, clique com o botão direito do mouse para ativá-lo!</source>
        <translation>Attention! Dynamic filters are off; right-click to turn them on!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Caixa %1, %2 kg.</source>
        <translation>Box %1, %2 kg.</translation>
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
        <translation>F4-Lookup</translation>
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
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the check report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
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
        <translation>Finds a record</translation>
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
        <translation>Confirms the printer port</translation>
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
        <translation>Select Scale</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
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
        <translation>Close the screen</translation>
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
    <name>AlmoxarifadoRecepcao</name>
    <message>
        <source>Atenção! Almoxarifado não cadastrado ou inativo no sistema! </source>
        <translation>Attention! Warehouse not registered or inactive in the system! </translation>
    </message>
</context>
<context>
    <name>AntenaRFID</name>
    <message>
        <source>A porta %1 não é uma porta TCP.</source>
        <translation>Port %1 is not a TCP port.</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Erro : </source>
        <translation>Attention!<byte value="xd"/>
Error: </translation>
    </message>
    <message>
        <source>Antena RFID %1:%2</source>
        <translation>RFID antenna %1:%2</translation>
    </message>
    <message>
        <source>Antena RFID %1 (%2:%3)</source>
        <translation>RFID antenna %1 (%2:%3)</translation>
    </message>
</context>
<context>
    <name>CaixaJaLida</name>
    <message>
        <source>Esta caixa já foi lida. Não será possível recepcioná-la!</source>
        <translation>This box has already been read. It cannot be received!</translation>
    </message>
    <message>
        <source>Caixa %1, produto %2 - %3.</source>
        <translation>Box %1, product %2 - %3.</translation>
    </message>
    <message>
        <source>Caixa %1, produto %2 - %3, lida em %4.</source>
        <translation>Box %1, product %2 - %3, read on %4.</translation>
    </message>
</context>
<context>
    <name>DescricaoBoletim</name>
    <message>
        <source>Integral</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Parcial</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>Pedido: %1 - %2</source>
        <translation>Order: %1 - %2</translation>
    </message>
</context>
<context>
    <name>CaixaDigitada</name>
    <message>
        <source>Caixa não encontrada!</source>
        <translation>Box not found!</translation>
    </message>
    <message>
        <source>Caixa não encontrada no pedido %1 e produto %2! </source>
        <translation>Box not found in order %1 and product %2! </translation>
    </message>
    <message>
        <source>Caixa não encontrada! </source>
        <translation>Box not found! </translation>
    </message>
    <message>
        <source>O produto %1-%2 informado na caixa %3 é diferente do produto informando neste item do B.O. Verifique! </source>
        <translation>Product %1-%2 of box %3 differs from the product of this report item. Please check! </translation>
    </message>
    <message>
        <source>Esta caixa está cancelada. Não será possível recepcioná-la!</source>
        <translation>This box is cancelled. It cannot be received!</translation>
    </message>
    <message>
        <source>Etiqueta não encontrada! </source>
        <translation>Label not found! </translation>
    </message>
</context>
<context>
    <name>CamposRecepcao</name>
    <message>
        <source>Produto não cadastrado como carne com osso!</source>
        <translation>Product not registered as bone-in meat!</translation>
    </message>
    <message>
        <source>O Produto escolhido não é um Produto de Composição!</source>
        <translation>The chosen product is not a composition product!</translation>
    </message>
    <message>
        <source>Motivo de Devolução não cadastrado no Sistema!</source>
        <translation>Return reason not registered in the system!</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; None &gt;</translation>
    </message>
    <message>
        <source>Idioma informado não encontrado!</source>
        <translation>Language not found!</translation>
    </message>
</context>
<context>
    <name>ChecagensEntrada</name>
    <message>
        <source>Atenção! É necessário informar o Boletim de Ocorrência.</source>
        <translation>Attention! The occurrence report must be given.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível gravar a Entrada Física de Devoluções com a Data inferior a Data Entrada da Nota Fiscal! Nota Entrada %1 Data Entrada: %2. Verifique!</source>
        <translation>Attention! The returns physical entry cannot be saved with a date before the invoice entry date! Entry invoice %1 entry date: %2. Please check!</translation>
    </message>
</context>
<context>
    <name>CodigoForaDoCampo</name>
    <message>
        <source>O texto parece o código de uma etiqueta. Leia as etiquetas no campo &quot;CodBar&quot;.</source>
        <translation>The text looks like a label code. Scan labels into the &quot;CodBar&quot; field.</translation>
    </message>
</context>
<context>
    <name>ContextoRecepcao</name>
    <message>
        <source>%1 %2 não encontrado.</source>
        <translation>%1 %2 not found.</translation>
    </message>
</context>
<context>
    <name>DecodificacaoEtiqueta</name>
    <message>
        <source>Número da caixa (%1) inválido!<byte value="xd"/>Código de Barras de %2 posições exige caixa com %3 dígitos.</source>
        <translation>Invalid box number (%1)!<byte value="xd"/>A bar code of %2 positions needs a box of %3 digits.</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero!</source>
        <translation>The product weight must be greater than zero!</translation>
    </message>
    <message>
        <source>Peso do produto(%1) inválido !</source>
        <translation>Invalid product weight (%1)!</translation>
    </message>
    <message>
        <source>Problemas ao obter a &quot;%1&quot; !</source>
        <translation>Problems reading &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Data inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!
<byte value="xd"/>Código de Barras lido com %1 posições. Verifique o leitor ou o layout.</source>
        <translation>The bar code must be set up in Bar Code Parameters!
<byte value="xd"/>Bar code read with %1 positions. Check the scanner or the layout.</translation>
    </message>
</context>
<context>
    <name>EncerramentoEntrada</name>
    <message>
        <source>É necessário Encerrar os seguintes Pallets antes de Encerrar a Entrada Física: </source>
        <translation>The following pallets must be closed before closing the physical entry: </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error communicating with the WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <source>Operação não permitida! Para encerrar a recepção devem haver itens recepcionados.</source>
        <translation>Operation not allowed! To close the reception there must be received items.</translation>
    </message>
    <message>
        <source>Operação não permitida! Para encerrar a recepção todos Items da Devolucao, Precisam ter Etiquetas Lidas.</source>
        <translation>Operation not allowed! To close the reception every item of the return must have labels read.</translation>
    </message>
    <message>
        <source>Confirma encerramento ?</source>
        <translation>Confirm closing?</translation>
    </message>
    <message>
        <source>. Por favor, verifique!</source>
        <translation>. Please check!</translation>
    </message>
    <message>
        <source>O encerramento não foi concluído.</source>
        <translation>The closing was not completed.</translation>
    </message>
    <message>
        <source>Confirma desfazer encerramento ?</source>
        <translation>Confirm undoing the closing?</translation>
    </message>
    <message>
        <source>Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!</source>
        <translation>The closing cannot be undone: the entry invoice is already closed!</translation>
    </message>
    <message>
        <source>Não é possível desfazer o Encerramento, pois a Recepção Física foi gerada automaticamente pelo cadastro de Boletim de Ocorrência!</source>
        <translation>The closing cannot be undone: the physical reception was generated automatically by the occurrence report!</translation>
    </message>
    <message>
        <source>O desfazimento do encerramento não foi concluído.</source>
        <translation>Undoing the closing was not completed.</translation>
    </message>
    <message>
        <source>Itens sem leitura: %1.</source>
        <translation>Items not read: %1.</translation>
    </message>
</context>
<context>
    <name>ErroSocketRFID</name>
    <message>
        <source>A Operação foi cancelada</source>
        <translation>The operation was cancelled</translation>
    </message>
    <message>
        <source>O endereço solicitado é um endereço de broadcast, mas bandeira não está definido</source>
        <translation>The address asked for is a broadcast address, but the flag is not set</translation>
    </message>
    <message>
        <source>Argumento invalido</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Socket não vinculados ao endereço, ou inválida ao ouvir ou não é invocado antes de aceitar</source>
        <translation>Socket not bound to the address, or invalid for listening, or not called before accept</translation>
    </message>
    <message>
        <source>Não mais descritores de arquivo disponíveis, aceitar fila está vazia</source>
        <translation>No more file descriptors available; the accept queue is empty</translation>
    </message>
    <message>
        <source>Socket não-bloqueado e a operação especificada irá bloquear</source>
        <translation>Non-blocking socket and the operation would block</translation>
    </message>
    <message>
        <source>A operação de bloqueio Winsock está em andamento</source>
        <translation>A blocking Winsock operation is in progress</translation>
    </message>
    <message>
        <source>A operação foi concluída. Nenhuma operação de bloqueio está em progresso</source>
        <translation>The operation completed. No blocking operation is in progress</translation>
    </message>
    <message>
        <source>O Descritor não é um socket</source>
        <translation>The descriptor is not a socket</translation>
    </message>
    <message>
        <source>Endereço de destino requerido</source>
        <translation>Destination address required</translation>
    </message>
    <message>
        <source>O datagrama é muito grande para caber no buffer e é truncada</source>
        <translation>The datagram is too large for the buffer and was truncated</translation>
    </message>
    <message>
        <source>The specified port is the wrong type for this socket</source>
        <translation>The specified port is the wrong type for this socket</translation>
    </message>
    <message>
        <source>Opção desconhecida ou não suportada</source>
        <translation>Unknown or unsupported option</translation>
    </message>
    <message>
        <source>A porta especificada não é suportada</source>
        <translation>The specified port is not supported</translation>
    </message>
    <message>
        <source>O tipo do socket não é suportado nessa familia de endereços</source>
        <translation>The socket type is not supported in this address family</translation>
    </message>
    <message>
        <source>Socket não é um serviço do tipo orientada</source>
        <translation>The socket is not a connection-oriented service</translation>
    </message>
    <message>
        <source>Familida de endereço não suportada</source>
        <translation>Address family not supported</translation>
    </message>
    <message>
        <source>Endereço em uso</source>
        <translation>Address in use</translation>
    </message>
    <message>
        <source>Endereço não disponivel na maquina local</source>
        <translation>Address not available on the local machine</translation>
    </message>
    <message>
        <source>Subsistema de rede falhou</source>
        <translation>The network subsystem failed</translation>
    </message>
    <message>
        <source>A rede não pode ser alcançado a partir deste host neste momento</source>
        <translation>The network cannot be reached from this host at this time</translation>
    </message>
    <message>
        <source>Conexão expirou quando SO_KEEPALIVE está definido</source>
        <translation>The connection timed out with SO_KEEPALIVE set</translation>
    </message>
    <message>
        <source>Conexão é abortada devido a uma falha de tempo limite ou outros</source>
        <translation>The connection was aborted by a timeout or another failure</translation>
    </message>
    <message>
        <source>A conexão foi reset pelo ponto remoto</source>
        <translation>The connection was reset by the remote end</translation>
    </message>
    <message>
        <source>Sem espaço disponível no buffer</source>
        <translation>No buffer space available</translation>
    </message>
    <message>
        <source>O soqcket já está conectado</source>
        <translation>The socket is already connected</translation>
    </message>
    <message>
        <source>O socket não está conectado</source>
        <translation>The socket is not connected</translation>
    </message>
    <message>
        <source>Socket desconectado</source>
        <translation>Socket disconnected</translation>
    </message>
    <message>
        <source>A tentativa de conexão expirou</source>
        <translation>The connection attempt timed out</translation>
    </message>
    <message>
        <source>Conexão é vigorosamente rejeitada</source>
        <translation>The connection was refused</translation>
    </message>
    <message>
        <source>Socket já criado para este objeto</source>
        <translation>Socket already created for this object</translation>
    </message>
    <message>
        <source>Socket não criado para este objeto</source>
        <translation>Socket not created for this object</translation>
    </message>
    <message>
        <source>Autorização de resposta : Host não encontrado</source>
        <translation>Authoritative answer: host not found</translation>
    </message>
    <message>
        <source>Erro não recuperado</source>
        <translation>Unrecoverable error</translation>
    </message>
    <message>
        <source>Nome válido, nenhum registro de dados do tipo solicitado</source>
        <translation>Valid name, no data record of the requested type</translation>
    </message>
    <message>
        <source>Erro não catalogado.</source>
        <translation>Uncatalogued error.</translation>
    </message>
    <message>
        <source>Atenção!
</source>
        <translation>Attention!
</translation>
    </message>
</context>
<context>
    <name>EtiquetaItemDevolucao</name>
    <message>
        <source>Problemas ao localizar o Idioma da Etiqueta a ser Impressa!</source>
        <translation>Problems finding the language of the label to print!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Idioma da Etiqueta a ser Impressa não localizado!</source>
        <translation>Language of the label to print not found!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Etiqueta recém criada não localizada !!!</source>
        <translation>Newly created label not found!!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de &quot;Parâmetros de Vendas&quot;!!!</source>
        <translation>The label layout must be set up in &quot;Sales Parameters&quot;!!!</translation>
    </message>
</context>
<context>
    <name>ExclusaoItemDevolucao</name>
    <message>
        <source>Atenção! Esta operação irá reabrir o Pallet (%1). Deseja reabrir ?</source>
        <translation>Attention! This will reopen pallet (%1). Reopen it?</translation>
    </message>
    <message>
        <source>Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (%1) iniciado. Encerre ou Estorne o mesmo para prosseguir!</source>
        <translation>Attention! This label cannot be reversed: pallet (%1) is already started. Close or reverse it to go on!</translation>
    </message>
</context>
<context>
    <name>ModoRecepcao</name>
    <message>
        <source>Operação não permitida para a Versão 2 de Controle de Estoque!</source>
        <translation>Operation not allowed for stock control version 2!</translation>
    </message>
    <message>
        <source> está configurado como Movimentação Produto Autmático Sem código de Barras, será possível utilizar somente a opção Balança!</source>
        <translation> is set up as automatic product movement without bar codes: only the Scale option can be used!</translation>
    </message>
    <message>
        <source>Atenção! É para realizar Paletização é necessário configurar a Impressora nos Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!</source>
        <translation>Attention! To palletize, the printer must be set up in Product/Workstation/Printer Parameters. Please check!</translation>
    </message>
</context>
<context>
    <name>NumeroCaixa</name>
    <message>
        <source>Problemas ao gerar um número de etiqueta novo.<byte value="xd"/>
Processo abortado!</source>
        <translation>Problems generating a new label number.<byte value="xd"/>
Process aborted!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>RegistroTagRFID</name>
    <message>
        <source>Atenção!<byte value="xd"/>
Este Tag já está cadastrado no sistema e encontra-se alocado</source>
        <translation>Attention!<byte value="xd"/>
This tag is already registered in the system and is allocated</translation>
    </message>
    <message>
        <source> na Camara: </source>
        <translation> in chamber: </translation>
    </message>
</context>
<context>
    <name>ValidaSIF</name>
    <message>
        <source>Atenção SIF não informado! Vefique!</source>
        <translation>Attention: SIF not given! Please check!</translation>
    </message>
    <message>
        <source>Atenção! SIF não permitido!<byte value="xd"/>Os produtos vendidos pertencem ao(s) SIF(s):  </source>
        <translation>Attention! SIF not allowed!<byte value="xd"/>The products sold belong to SIF(s):  </translation>
    </message>
</context>
<context>
    <name>VeiculoEntrada</name>
    <message>
        <source>Atenção! Veículo não localizado. Verifique!</source>
        <translation>Attention! Vehicle not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>Attention! The vehicle is inactive in the system. Please check!</translation>
    </message>
</context>
</TS>
