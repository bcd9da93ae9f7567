<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>AntenaRFIDRecepcao</name>
    <message>
        <source>Antena RFID %1:%2 conectada novamente.</source>
        <translation>Antena RFID %1:%2 conectada de nuevo.</translation>
    </message>
    <message>
        <source>Conexão com a antena RFID %1:%2 perdida.</source>
        <translation>Conexión con la antena RFID %1:%2 perdida.</translation>
    </message>
    <message>
        <source> Reconectando (tentativa %1)...</source>
        <translation> Reconectando (intento %1)...</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Um texto enviado ao banco de dados contém o caractere nulo (NUL), que o banco não aceita: o comando não foi executado.</source>
        <translation>Un texto enviado a la base de datos contiene el carácter nulo (NUL), que la base no acepta: el comando no se ejecutó.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e tente novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Compruebe la red y el servidor e intente de nuevo.</translation>
    </message>
    <message>
        <source>Servidor do banco de dados não informado (SERVER NAME).</source>
        <translation>Servidor de la base de datos no informado (SERVER NAME).</translation>
    </message>
    <message>
        <source>Usuário do banco de dados não informado (USER NAME).</source>
        <translation>Usuario de la base de datos no informado (USER NAME).</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Sim para &amp;Todos</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>Não para T&amp;odos</source>
        <translation>No a t&amp;odo</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>Gs1DigitalLink</name>
    <message>
        <source>Falta o valor do campo (%1) %2 no URI.</source>
        <translation>Falta el valor del campo (%1) %2 en el URI.</translation>
    </message>
    <message>
        <source>O URI não traz a chave primária (01) GTIN no caminho.</source>
        <translation>El URI no trae la clave primaria (01) GTIN en la ruta.</translation>
    </message>
    <message>
        <source>O identificador (%1) %2 não qualifica a chave (01) GTIN: vai na consulta do URI.</source>
        <translation>El identificador (%1) %2 no califica la clave (01) GTIN: va en la consulta del URI.</translation>
    </message>
    <message>
        <source>Qualificador fora de ordem no URI: (%1) %2 depois de (%3) %4.</source>
        <translation>Calificador fuera de orden en el URI: (%1) %2 después de (%3) %4.</translation>
    </message>
    <message>
        <source>O identificador (%1) %2 vai no caminho do URI, não na consulta.</source>
        <translation>El identificador (%1) %2 va en la ruta del URI, no en la consulta.</translation>
    </message>
    <message>
        <source>Identificador repetido no URI: (%1) %2.</source>
        <translation>Identificador repetido en el URI: (%1) %2.</translation>
    </message>
    <message>
        <source>Codificação percentual inválida no URI: %1.</source>
        <translation>Codificación porcentual inválida en el URI: %1.</translation>
    </message>
</context>
<context>
    <name>Gs1ElementString</name>
    <message>
        <source>O campo (%1) %2 aparece duas vezes no código, com valores diferentes: %3 e %4.</source>
        <translation>El campo (%1) %2 aparece dos veces en el código, con valores diferentes: %3 y %4.</translation>
    </message>
    <message>
        <source>Falta o separador de grupo (GS) após o campo (%1) %2: %3.</source>
        <translation>Falta el separador de grupo (GS) después del campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Tamanho inválido no campo (%1) %2: %3.</source>
        <translation>Tamaño inválido en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>O campo (%1) %2 aceita só dígitos: %3.</source>
        <translation>El campo (%1) %2 acepta solo dígitos: %3.</translation>
    </message>
    <message>
        <source>Dígito verificador inválido no campo (%1) %2: %3.</source>
        <translation>Dígito verificador inválido en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Caractere não permitido no campo (%1) %2: %3.</source>
        <translation>Carácter no permitido en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Data inválida no campo (%1) %2: %3.</source>
        <translation>Fecha inválida en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Peso não numérico no campo (%1) %2: %3.</source>
        <translation>Peso no numérico en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Código de país inválido no campo (%1) %2: %3.</source>
        <translation>Código de país inválido en el campo (%1) %2: %3.</translation>
    </message>
    <message>
        <source>Identificador de aplicação GS1 desconhecido: (%1).</source>
        <translation>Identificador de aplicación GS1 desconocido: (%1).</translation>
    </message>
    <message>
        <source>O código não é um código GS1.</source>
        <translation>El código no es un código GS1.</translation>
    </message>
    <message>
        <source>Código GS1 sem dados.</source>
        <translation>Código GS1 sin datos.</translation>
    </message>
</context>
<context>
    <name>LeituraEtiqueta</name>
    <message>
        <source>Pallet lido de novo: %1 de suas %2 caixas já estavam recebidas e não foram registradas outra vez.</source>
        <translation>Pallet leído de nuevo: %1 de sus %2 cajas ya estaban recibidas y no se registraron otra vez.</translation>
    </message>
    <message>
        <source>Falta o separador de grupo (GS) no código GS1: o número da caixa (%1) ficou dentro do campo %2. Confira o leitor e leia a etiqueta de novo.</source>
        <translation>Falta el separador de grupo (GS) en el código GS1: el número de caja (%1) quedó dentro del campo %2. Revise el lector y lea la etiqueta de nuevo.</translation>
    </message>
    <message>
        <source>O código lido traz um caractere de controle (0x%1) na posição %2, que nenhuma etiqueta tem: confira o leitor e leia a etiqueta de novo.</source>
        <translation>El código leído trae un carácter de control (0x%1) en la posición %2, que ninguna etiqueta tiene: revise el lector y lea la etiqueta de nuevo.</translation>
    </message>
    <message>
        <source>O código lido tem %1 caracteres, mais que os %2 de qualquer etiqueta: confira o leitor e leia a etiqueta de novo.</source>
        <translation>El código leído tiene %1 caracteres, más que los %2 de cualquier etiqueta: revise el lector y lea la etiqueta de nuevo.</translation>
    </message>
    <message>
        <source>O código GS1 não traz o número da caixa (%1).</source>
        <translation>El código GS1 no trae el número de la caja (%1).</translation>
    </message>
    <message>
        <source>Nenhum produto tem o GTIN %1 como código EAN.</source>
        <translation>Ningún producto tiene el GTIN %1 como código EAN.</translation>
    </message>
    <message>
        <source>O código GS1 não traz o GTIN do produto (%1).</source>
        <translation>El código GS1 no trae el GTIN del producto (%1).</translation>
    </message>
    <message>
        <source>É necessário informar a &quot;Porta&quot; para impressão da etiqueta do novo Pallet!</source>
        <translation>¡Es necesario informar el &quot;Puerto&quot; para imprimir la etiqueta del nuevo Pallet!</translation>
    </message>
    <message>
        <source>Código de barras do Pallet inválido</source>
        <translation>Código de barras del Pallet inválido</translation>
    </message>
    <message>
        <source>Problemas ao pegar o número da caixa do Código de barras de %1 posições!</source>
        <translation>¡Problemas al obtener el número de caja del Código de barras de %1 posiciones!</translation>
    </message>
    <message>
        <source>Caixa não encontrada no pedido %1 e produto %2! </source>
        <translation>¡Caja no encontrada en el pedido %1 y producto %2! </translation>
    </message>
    <message>
        <source>Caixa não encontrada!</source>
        <translation>¡Caja no encontrada!</translation>
    </message>
    <message>
        <source>Problema ao Obter os &quot;Decimais&quot; dos pesos !</source>
        <translation>¡Problema al obtener los &quot;Decimales&quot; de los pesos!</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero!</source>
        <translation>¡El peso del producto debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>Destino da Recepção inválido!</source>
        <translation>¡Destino de la Recepción inválido!</translation>
    </message>
    <message>
        <source>O Produto escolhido não é um Produto de Composição!</source>
        <translation>¡El Producto elegido no es un Producto de Composición!</translation>
    </message>
    <message>
        <source>A Data Abate não pode ser maior que a Data Atual!</source>
        <translation>¡La Fecha de Faena no puede ser mayor que la Fecha Actual!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha de Faena. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do Produto.</source>
        <translation>¡Atención! El producto informado está configurado con movimiento manual, verifique el registro del Producto.</translation>
    </message>
    <message>
        <source>A etiqueta informada não pertence ao produto escolhido!</source>
        <translation>¡La etiqueta informada no pertenece al producto elegido!</translation>
    </message>
    <message>
        <source>Esta caixa está cancelada. Não será possível recepcioná-la!</source>
        <translation>Esta caja está cancelada. ¡No será posible recibirla!</translation>
    </message>
    <message>
        <source>Tipo Devolução inválido! Este produto não foi expedido!</source>
        <translation>¡Tipo de Devolución inválido! ¡Este producto no fue expedido!</translation>
    </message>
    <message>
        <source>Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos diferente no cadastro de &quot;Parâmetros de Código de Barras&quot;!</source>
        <translation>¡Código EAN del producto no registrado o configurado con cantidad de dígitos distinta en el registro de &quot;Parámetros de Código de Barras&quot;!</translation>
    </message>
    <message>
        <source>Este produto não pertence ao Boletim de Ocorrência informado! </source>
        <translation>¡Este producto no pertenece al Boletín de Ocurrencia informado! </translation>
    </message>
    <message>
        <source>Atenção! Pallet Inválido!</source>
        <translation>¡Atención! ¡Pallet Inválido!</translation>
    </message>
    <message>
        <source>Atenção! O Pallet informado já foi lido!</source>
        <translation>¡Atención! ¡El Pallet informado ya fue leído!</translation>
    </message>
    <message>
        <source>Atenção! Pallet Vazio!</source>
        <translation>¡Atención! ¡Pallet Vacío!</translation>
    </message>
    <message>
        <source>Para leitura de etiquetas de pallet, é necessário habilitar a opção &quot;Etiq. Pallet&quot;</source>
        <translation>Para leer etiquetas de pallet, es necesario habilitar la opción &quot;Etiq. Pallet&quot;</translation>
    </message>
</context>
<context>
    <name>PainelBalanca</name>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>F5 - &amp;Confirma</source>
        <translation>F5 - &amp;Confirma</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Esperando Pesaje...</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
</context>
<context>
    <name>PainelCampos</name>
    <message>
        <source>Boletim de Ocorrência</source>
        <translation>Boletín de Ocurrencia</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>N.º Caja</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Cantidad Piezas</translation>
    </message>
</context>
<context>
    <name>PainelGrade</name>
    <message>
        <source>A&amp;tivar Filtros</source>
        <translation>A&amp;ctivar Filtros</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>N.º Caja</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Forma Entrada</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
</context>
<context>
    <name>PainelLeitura</name>
    <message>
        <source>CodBar</source>
        <translation>CodBar</translation>
    </message>
    <message>
        <source>Etiq. Pallet</source>
        <translation>Etiq. Pallet</translation>
    </message>
</context>
<context>
    <name>PainelOpcoes</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Devolução - Entrada Física</source>
        <translation>Devolución - Entrada Física</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Paletizar</source>
        <translation>Paletizar</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Imprimir Etiqueta</translation>
    </message>
</context>
<context>
    <name>PesagemRecepcao</name>
    <message>
        <source>A balança não estabilizou o peso a tempo! O peso não foi confirmado; pese novamente.</source>
        <translation>¡La balanza no estabilizó el peso a tiempo! El peso no fue confirmado; pese nuevamente.</translation>
    </message>
    <message>
        <source>Peso acima da capacidade da balança (%1 kg)! O peso não foi aceito.</source>
        <translation>¡Peso por encima de la capacidad de la balanza (%1 kg)! El peso no fue aceptado.</translation>
    </message>
    <message>
        <source>Leitura ilegível da balança: o peso foi ignorado.</source>
        <translation>Lectura ilegible de la balanza: el peso fue ignorado.</translation>
    </message>
    <message>
        <source> Reconectando (tentativa %1)...</source>
        <translation> Reconectando (intento %1)...</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação: </source>
        <translation>No fue posible abrir el puerto de comunicación: </translation>
    </message>
    <message>
        <source>Balança sem comunicação! O último peso foi descartado.</source>
        <translation>¡Balanza sin comunicación! El último peso fue descartado.</translation>
    </message>
    <message>
        <source>Conexão com a balança %1:%2 perdida.</source>
        <translation>Conexión con la balanza %1:%2 perdida.</translation>
    </message>
    <message>
        <source>Balança Ativada.</source>
        <translation>Balanza Activada.</translation>
    </message>
    <message>
        <source>Balança sem comunicação! O peso não foi confirmado.</source>
        <translation>¡Balanza sin comunicación! El peso no fue confirmado.</translation>
    </message>
    <message>
        <source>Este produto tem a forma de movimentação configurada para utilizar RFID, <byte value="xd"/>
porém o terminal não está parametrizado para uso de Leitor RFID. Verifique!</source>
        <translation>Este producto tiene la forma de movimiento configurada para utilizar RFID, <byte value="xd"/>
pero el terminal no está configurado para uso de Lector RFID. ¡Verifique!</translation>
    </message>
    <message>
        <source>Código EAN do produto </source>
        <translation>Código EAN del producto </translation>
    </message>
    <message>
        <source> não cadastrado para a empresa </source>
        <translation> no registrado para la empresa </translation>
    </message>
    <message>
        <source>Acesse o cadastro de Produtos e cadastre para continuar!</source>
        <translation>¡Acceda al registro de Productos y regístrelo para continuar!</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérico. Error:</translation>
    </message>
</context>
<context>
    <name>RegistroItemDevolucao</name>
    <message>
        <source>A entrada %1 está encerrada: ela não recebe mais caixas.</source>
        <translation>La entrada %1 está cerrada: ya no recibe cajas.</translation>
    </message>
    <message>
        <source>Entrada sendo encerrada em outra estação: a caixa não foi registrada.</source>
        <translation>Entrada siendo cerrada en otra estación: la caja no fue registrada.</translation>
    </message>
    <message>
        <source>Não foi possível confirmar se a caixa %1 foi registrada. Confira a grade quando a conexão voltar, antes de registrá-la de novo.</source>
        <translation>No fue posible confirmar si la caja %1 fue registrada. Verifique la grilla cuando vuelva la conexión, antes de registrarla de nuevo.</translation>
    </message>
    <message>
        <source>Operação Cancelada ...</source>
        <translation>Operación Cancelada ...</translation>
    </message>
    <message>
        <source>Informe o peso da caixa.</source>
        <translation>Informe el peso de la caja.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha de Faena. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Es necesario informar la Fecha de Vencimiento. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não é permitido informar valor negativo para a Tara! Por favor, verifique! </source>
        <translation>¡No se permite informar valor negativo para la Tara! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>É necessário informar um almoxarifado !</source>
        <translation>¡Es necesario informar un almacén!</translation>
    </message>
    <message>
        <source>O almoxarifado informado é inválido! Informar outro que seja válido.</source>
        <translation>¡El almacén informado es inválido! Informe otro que sea válido.</translation>
    </message>
</context>
<context>
    <name>StatusImpressora</name>
    <message>
        <source>A impressora %1 está com a cabeça de impressão aberta: nada foi impresso.</source>
        <translation>La impresora %1 tiene el cabezal de impresión abierto: no se imprimió nada.</translation>
    </message>
    <message>
        <source>A impressora %1 está sem etiquetas: nada foi impresso.</source>
        <translation>La impresora %1 no tiene etiquetas: no se imprimió nada.</translation>
    </message>
    <message>
        <source>A impressora %1 está sem ribbon: nada foi impresso.</source>
        <translation>La impresora %1 no tiene cinta (ribbon): no se imprimió nada.</translation>
    </message>
    <message>
        <source>A impressora %1 está em pausa: nada foi impresso.</source>
        <translation>La impresora %1 está en pausa: no se imprimió nada.</translation>
    </message>
    <message>
        <source>A impressora %1 está com a memória cheia: nada foi impresso.</source>
        <translation>La memoria de la impresora %1 está llena: no se imprimió nada.</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu ao pedido de status: nada foi impresso. Verifique se está ligada e conectada.</source>
        <translation>La impresora %1 no respondió a la consulta de estado: no se imprimió nada. Verifique que esté encendida y conectada.</translation>
    </message>
</context>
<context>
    <name>TVisualizacaoEtiqueta</name>
    <message>
        <source>Não mostrado na etiqueta:</source>
        <translation>No se muestra en la etiqueta:</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaPallet</name>
    <message>
        <source>Consulta Pallet</source>
        <translation>Consulta Pallet</translation>
    </message>
    <message>
        <source>F2-&amp;Sair</source>
        <translation>F2-&amp;Salir</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation>F4-Consulta</translation>
    </message>
    <message>
        <source>ENDEREÇO</source>
        <translation>UBICACIÓN</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisica</name>
    <message>
        <source>Entrada Física de Devoluções</source>
        <translation>Entrada Física de Devoluciones</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Recepção Encerradas</source>
        <translation>Recepción Cerradas</translation>
    </message>
    <message>
        <source>Processo Finalizado</source>
        <translation>Proceso Finalizado</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Boletim Ocorrência</source>
        <translation>Boletín Ocurrencia</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Nota Devolución</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>En&amp;cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Desfaz En&amp;cerrar</source>
        <translation>Deshace &amp;Cerrar</translation>
    </message>
    <message>
        <source>Desfaz Encerrar</source>
        <translation>Deshace Cerrar</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma Entrada Física de Devolução já encerrada!</source>
        <translation>¡No se permite eliminar una Entrada Física de Devolución ya cerrada!</translation>
    </message>
    <message>
        <source>Encerrar Entrada Física</source>
        <translation>Cerrar Entrada Física</translation>
    </message>
    <message>
        <source>Entrada Física de Devolução Encerrada !!!<byte value="xd"/>Será possível somente visualizar os dados.</source>
        <translation>¡¡¡Entrada Física de Devolución Cerrada!!!<byte value="xd"/>Solo será posible visualizar los datos.</translation>
    </message>
    <message>
        <source>.:: Informação ::.</source>
        <translation>.:: Información ::.</translation>
    </message>
    <message>
        <source>Desfaz Encerramento Entrada Física</source>
        <translation>Deshace Cierre Entrada Física</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisicaDetalhe</name>
    <message>
        <source>Detalhe Entrada Física de Devoluções</source>
        <translation>Detalle Entrada Física de Devoluciones</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Boletim de Ocorrência</source>
        <translation>Boletín de Ocurrencia</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Nota Devolução</source>
        <translation>Nota Devolución</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Motorista/Entregador</source>
        <translation>Conductor/Repartidor</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Veículo</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>N.º Caja</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cod.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Atenção! Boletim de Ocorrência não encontrado ou não esta marcado que possui Recepção Física. Por favor, verifique!</source>
        <translation>¡Atención! Boletín de Ocurrencia no encontrado o no marcado con Recepción Física. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Recepção Física já cadastrada para este Boletim de Ocorrência!</source>
        <translation>¡Recepción Física ya registrada para este Boletín de Ocurrencia!</translation>
    </message>
    <message>
        <source>O Motivo da devolução informado neste item é referente a quebra de peso. Não é possível <byte value="xd"/>
fazer a recepção física. Confirme este motivo nos itens do Boletim de Ocorrência!</source>
        <translation>El Motivo de devolución de este ítem se refiere a merma de peso. No es posible <byte value="xd"/>
hacer la recepción física. ¡Confirme este motivo en los ítems del Boletín de Ocurrencia!</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoEntradaFisicaDetalheProduto</name>
    <message>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Detalhe Entrada Física de Devoluções</source>
        <translation>Detalle Entrada Física de Devoluciones</translation>
    </message>
    <message>
        <source>Estação de Trabalho: </source>
        <translation>Estación de Trabajo: </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Pesajes</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Atenção! Usuário sem permissão para Expedição Manual!!</source>
        <translation>¡¡Atención! Usuario sin permiso para Expedición Manual!!</translation>
    </message>
    <message>
        <source>Atenção! Filtros Dinâmicos Desabilitados, clique com o botão direito do mouse para ativá-lo!</source>
        <translation>¡Atención! Filtros Dinámicos Deshabilitados, ¡haga clic con el botón derecho del mouse para activarlos!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Caixa %1, %2 kg.</source>
        <translation>Caja %1, %2 kg.</translation>
    </message>
</context>
<context>
    <name>TF_EnderecamentoPallet</name>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Endereçamento Pallets</source>
        <translation>Direccionamiento de Pallets</translation>
    </message>
    <message>
        <source>&lt;F1&gt; &amp;Sair</source>
        <translation>&lt;F1&gt; &amp;Salir</translation>
    </message>
    <message>
        <source>&lt;F2&gt; &amp;Consulta</source>
        <translation>&lt;F2&gt; &amp;Consulta</translation>
    </message>
    <message>
        <source>CodBar &amp;Manual</source>
        <translation>CodBar &amp;Manual</translation>
    </message>
    <message>
        <source>Operação - F7</source>
        <translation>Operación - F7</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>F4-Consulta</source>
        <translation>F4-Consulta</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado</source>
        <translation>Ubicación Almacén</translation>
    </message>
    <message>
        <source>Qtde Etiquetas</source>
        <translation>Cant. Etiquetas</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TF_FramePaletizar</name>
    <message>
        <source>Paletização</source>
        <translation>Paletización</translation>
    </message>
    <message>
        <source>F3 - Encerrar</source>
        <translation>F3 - Cerrar</translation>
    </message>
    <message>
        <source>F7 - Endereçar</source>
        <translation>F7 - Ubicar</translation>
    </message>
    <message>
        <source>F8 - Etiqueta</source>
        <translation>F8 - Etiqueta</translation>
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
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Diseños Utilizados</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Nenhum</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>In&amp;verter</source>
        <translation>In&amp;vertir</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_SelecionarBalanca</name>
    <message>
        <source>Balanças</source>
        <translation>Básculas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Selecionar Balança</source>
        <translation>Seleccionar Balanza</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>U_RFID</name>
    <message>
        <source>Atenção!&#xd;&#xa;Este Tag já está cadastrado no sistema e encontra-se alocado na Camara: %1</source>
        <translation>¡Atención!&#xd;&#xa;Esta etiqueta ya está registrada en el sistema y asignada en la Cámara: %1</translation>
    </message>
    <message>
        <source>Atenção!&#xd;&#xa;Este Tag já está cadastrado no sistema e encontra-se alocado.</source>
        <translation>¡Atención!&#xd;&#xa;Esta etiqueta ya está registrada en el sistema y asignada.</translation>
    </message>
</context>
<context>
    <name>norva::ComPortSetupDialog</name>
    <message>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
</context>
<context>
    <name>AlmoxarifadoRecepcao</name>
    <message>
        <source>Atenção! Almoxarifado não cadastrado ou inativo no sistema! </source>
        <translation>¡Atención! ¡Almacén no registrado o inactivo en el sistema! </translation>
    </message>
</context>
<context>
    <name>AntenaRFID</name>
    <message>
        <source>A porta %1 não é uma porta TCP.</source>
        <translation>El puerto %1 no es un puerto TCP.</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Erro : </source>
        <translation>¡Atención!<byte value="xd"/>
Error: </translation>
    </message>
    <message>
        <source>Antena RFID %1:%2</source>
        <translation>Antena RFID %1:%2</translation>
    </message>
    <message>
        <source>Antena RFID %1 (%2:%3)</source>
        <translation>Antena RFID %1 (%2:%3)</translation>
    </message>
</context>
<context>
    <name>CaixaJaLida</name>
    <message>
        <source>Esta caixa já foi lida. Não será possível recepcioná-la!</source>
        <translation>Esta caja ya fue leída. ¡No será posible recibirla!</translation>
    </message>
    <message>
        <source>Caixa %1, produto %2 - %3.</source>
        <translation>Caja %1, producto %2 - %3.</translation>
    </message>
    <message>
        <source>Caixa %1, produto %2 - %3, lida em %4.</source>
        <translation>Caja %1, producto %2 - %3, leída el %4.</translation>
    </message>
</context>
<context>
    <name>DescricaoBoletim</name>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Parcial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Pedido: %1 - %2</source>
        <translation>Pedido: %1 - %2</translation>
    </message>
</context>
<context>
    <name>CaixaDigitada</name>
    <message>
        <source>Caixa não encontrada!</source>
        <translation>¡Caja no encontrada!</translation>
    </message>
    <message>
        <source>Caixa não encontrada no pedido %1 e produto %2! </source>
        <translation>¡Caja no encontrada en el pedido %1 y producto %2! </translation>
    </message>
    <message>
        <source>Caixa não encontrada! </source>
        <translation>¡Caja no encontrada! </translation>
    </message>
    <message>
        <source>O produto %1-%2 informado na caixa %3 é diferente do produto informando neste item do B.O. Verifique! </source>
        <translation>El producto %1-%2 de la caja %3 es distinto del producto de este ítem del B.O. ¡Verifique! </translation>
    </message>
    <message>
        <source>Esta caixa está cancelada. Não será possível recepcioná-la!</source>
        <translation>Esta caja está cancelada. ¡No será posible recibirla!</translation>
    </message>
    <message>
        <source>Etiqueta não encontrada! </source>
        <translation>¡Etiqueta no encontrada! </translation>
    </message>
</context>
<context>
    <name>CamposRecepcao</name>
    <message>
        <source>Produto não cadastrado como carne com osso!</source>
        <translation>¡Producto no registrado como carne con hueso!</translation>
    </message>
    <message>
        <source>O Produto escolhido não é um Produto de Composição!</source>
        <translation>¡El Producto elegido no es un Producto de Composición!</translation>
    </message>
    <message>
        <source>Motivo de Devolução não cadastrado no Sistema!</source>
        <translation>¡Motivo de Devolución no registrado en el Sistema!</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; Ninguno &gt;</translation>
    </message>
    <message>
        <source>Idioma informado não encontrado!</source>
        <translation>¡Idioma informado no encontrado!</translation>
    </message>
</context>
<context>
    <name>ChecagensEntrada</name>
    <message>
        <source>Atenção! É necessário informar o Boletim de Ocorrência.</source>
        <translation>¡Atención! Es necesario informar el Boletín de Ocurrencia.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível gravar a Entrada Física de Devoluções com a Data inferior a Data Entrada da Nota Fiscal! Nota Entrada %1 Data Entrada: %2. Verifique!</source>
        <translation>¡Atención! ¡No es posible grabar la Entrada Física de Devoluciones con fecha anterior a la Fecha de Entrada de la Factura! Factura de Entrada %1 Fecha de Entrada: %2. ¡Verifique!</translation>
    </message>
</context>
<context>
    <name>CodigoForaDoCampo</name>
    <message>
        <source>O texto parece o código de uma etiqueta. Leia as etiquetas no campo &quot;CodBar&quot;.</source>
        <translation>El texto parece el código de una etiqueta. Lea las etiquetas en el campo &quot;CodBar&quot;.</translation>
    </message>
</context>
<context>
    <name>ContextoRecepcao</name>
    <message>
        <source>%1 %2 não encontrado.</source>
        <translation>%1 %2 no encontrado.</translation>
    </message>
</context>
<context>
    <name>DecodificacaoEtiqueta</name>
    <message>
        <source>Número da caixa (%1) inválido!<byte value="xd"/>Código de Barras de %2 posições exige caixa com %3 dígitos.</source>
        <translation>¡Número de caja (%1) inválido!<byte value="xd"/>Código de Barras de %2 posiciones exige caja con %3 dígitos.</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero!</source>
        <translation>¡El peso del producto debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>Peso do produto(%1) inválido !</source>
        <translation>¡Peso del producto (%1) inválido!</translation>
    </message>
    <message>
        <source>Problemas ao obter a &quot;%1&quot; !</source>
        <translation>¡Problemas al obtener &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Data inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!
<byte value="xd"/>Código de Barras lido com %1 posições. Verifique o leitor ou o layout.</source>
        <translation>¡Es necesario configurar el Código de Barras en Parámetros de Código de Barras!
<byte value="xd"/>Código de Barras leído con %1 posiciones. Verifique el lector o el layout.</translation>
    </message>
</context>
<context>
    <name>EncerramentoEntrada</name>
    <message>
        <source>É necessário Encerrar os seguintes Pallets antes de Encerrar a Entrada Física: </source>
        <translation>Es necesario Cerrar los siguientes Pallets antes de Cerrar la Entrada Física: </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error al comunicar con los WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <source>Operação não permitida! Para encerrar a recepção devem haver itens recepcionados.</source>
        <translation>¡Operación no permitida! Para cerrar la recepción debe haber ítems recibidos.</translation>
    </message>
    <message>
        <source>Operação não permitida! Para encerrar a recepção todos Items da Devolucao, Precisam ter Etiquetas Lidas.</source>
        <translation>¡Operación no permitida! Para cerrar la recepción todos los Ítems de la Devolución deben tener Etiquetas Leídas.</translation>
    </message>
    <message>
        <source>Confirma encerramento ?</source>
        <translation>¿Confirma el cierre?</translation>
    </message>
    <message>
        <source>. Por favor, verifique!</source>
        <translation>. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O encerramento não foi concluído.</source>
        <translation>El cierre no fue concluido.</translation>
    </message>
    <message>
        <source>Confirma desfazer encerramento ?</source>
        <translation>¿Confirma deshacer el cierre?</translation>
    </message>
    <message>
        <source>Não é possível desfazer o Encerramento, pois a Nota de Entrada já esta Fechada!</source>
        <translation>¡No es posible deshacer el Cierre, pues la Factura de Entrada ya está Cerrada!</translation>
    </message>
    <message>
        <source>Não é possível desfazer o Encerramento, pois a Recepção Física foi gerada automaticamente pelo cadastro de Boletim de Ocorrência!</source>
        <translation>¡No es posible deshacer el Cierre, pues la Recepción Física fue generada automáticamente por el registro del Boletín de Ocurrencia!</translation>
    </message>
    <message>
        <source>O desfazimento do encerramento não foi concluído.</source>
        <translation>Deshacer el cierre no fue concluido.</translation>
    </message>
    <message>
        <source>Itens sem leitura: %1.</source>
        <translation>Ítems sin lectura: %1.</translation>
    </message>
</context>
<context>
    <name>ErroSocketRFID</name>
    <message>
        <source>A Operação foi cancelada</source>
        <translation>La operación fue cancelada</translation>
    </message>
    <message>
        <source>O endereço solicitado é um endereço de broadcast, mas bandeira não está definido</source>
        <translation>La dirección solicitada es una dirección de broadcast, pero el indicador no está definido</translation>
    </message>
    <message>
        <source>Argumento invalido</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Socket não vinculados ao endereço, ou inválida ao ouvir ou não é invocado antes de aceitar</source>
        <translation>Socket no vinculado a la dirección, o inválido al escuchar o no invocado antes de aceptar</translation>
    </message>
    <message>
        <source>Não mais descritores de arquivo disponíveis, aceitar fila está vazia</source>
        <translation>No hay más descriptores de archivo disponibles, la cola de aceptación está vacía</translation>
    </message>
    <message>
        <source>Socket não-bloqueado e a operação especificada irá bloquear</source>
        <translation>Socket no bloqueante y la operación especificada bloquearía</translation>
    </message>
    <message>
        <source>A operação de bloqueio Winsock está em andamento</source>
        <translation>La operación bloqueante de Winsock está en curso</translation>
    </message>
    <message>
        <source>A operação foi concluída. Nenhuma operação de bloqueio está em progresso</source>
        <translation>La operación fue concluida. Ninguna operación bloqueante está en curso</translation>
    </message>
    <message>
        <source>O Descritor não é um socket</source>
        <translation>El descriptor no es un socket</translation>
    </message>
    <message>
        <source>Endereço de destino requerido</source>
        <translation>Dirección de destino requerida</translation>
    </message>
    <message>
        <source>O datagrama é muito grande para caber no buffer e é truncada</source>
        <translation>El datagrama es demasiado grande para el buffer y fue truncado</translation>
    </message>
    <message>
        <source>The specified port is the wrong type for this socket</source>
        <translation>El puerto especificado es del tipo equivocado para este socket</translation>
    </message>
    <message>
        <source>Opção desconhecida ou não suportada</source>
        <translation>Opción desconocida o no soportada</translation>
    </message>
    <message>
        <source>A porta especificada não é suportada</source>
        <translation>El puerto especificado no es soportado</translation>
    </message>
    <message>
        <source>O tipo do socket não é suportado nessa familia de endereços</source>
        <translation>El tipo de socket no es soportado en esta familia de direcciones</translation>
    </message>
    <message>
        <source>Socket não é um serviço do tipo orientada</source>
        <translation>El socket no es un servicio orientado a conexión</translation>
    </message>
    <message>
        <source>Familida de endereço não suportada</source>
        <translation>Familia de direcciones no soportada</translation>
    </message>
    <message>
        <source>Endereço em uso</source>
        <translation>Dirección en uso</translation>
    </message>
    <message>
        <source>Endereço não disponivel na maquina local</source>
        <translation>Dirección no disponible en la máquina local</translation>
    </message>
    <message>
        <source>Subsistema de rede falhou</source>
        <translation>El subsistema de red falló</translation>
    </message>
    <message>
        <source>A rede não pode ser alcançado a partir deste host neste momento</source>
        <translation>La red no puede alcanzarse desde este host en este momento</translation>
    </message>
    <message>
        <source>Conexão expirou quando SO_KEEPALIVE está definido</source>
        <translation>La conexión expiró con SO_KEEPALIVE definido</translation>
    </message>
    <message>
        <source>Conexão é abortada devido a uma falha de tempo limite ou outros</source>
        <translation>La conexión fue abortada por un tiempo límite u otra falla</translation>
    </message>
    <message>
        <source>A conexão foi reset pelo ponto remoto</source>
        <translation>La conexión fue reiniciada por el punto remoto</translation>
    </message>
    <message>
        <source>Sem espaço disponível no buffer</source>
        <translation>Sin espacio disponible en el buffer</translation>
    </message>
    <message>
        <source>O soqcket já está conectado</source>
        <translation>El socket ya está conectado</translation>
    </message>
    <message>
        <source>O socket não está conectado</source>
        <translation>El socket no está conectado</translation>
    </message>
    <message>
        <source>Socket desconectado</source>
        <translation>Socket desconectado</translation>
    </message>
    <message>
        <source>A tentativa de conexão expirou</source>
        <translation>El intento de conexión expiró</translation>
    </message>
    <message>
        <source>Conexão é vigorosamente rejeitada</source>
        <translation>La conexión fue rechazada</translation>
    </message>
    <message>
        <source>Socket já criado para este objeto</source>
        <translation>Socket ya creado para este objeto</translation>
    </message>
    <message>
        <source>Socket não criado para este objeto</source>
        <translation>Socket no creado para este objeto</translation>
    </message>
    <message>
        <source>Autorização de resposta : Host não encontrado</source>
        <translation>Respuesta autorizada: Host no encontrado</translation>
    </message>
    <message>
        <source>Erro não recuperado</source>
        <translation>Error no recuperable</translation>
    </message>
    <message>
        <source>Nome válido, nenhum registro de dados do tipo solicitado</source>
        <translation>Nombre válido, ningún registro de datos del tipo solicitado</translation>
    </message>
    <message>
        <source>Erro não catalogado.</source>
        <translation>Error no catalogado.</translation>
    </message>
    <message>
        <source>Atenção!
</source>
        <translation>¡Atención!
</translation>
    </message>
</context>
<context>
    <name>EtiquetaItemDevolucao</name>
    <message>
        <source>Problemas ao localizar o Idioma da Etiqueta a ser Impressa!</source>
        <translation>¡Problemas al localizar el Idioma de la Etiqueta a Imprimir!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Idioma da Etiqueta a ser Impressa não localizado!</source>
        <translation>¡Idioma de la Etiqueta a Imprimir no localizado!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Etiqueta recém criada não localizada !!!</source>
        <translation>¡¡¡Etiqueta recién creada no localizada!!!</translation>
    </message>
    <message>
        <source>É necessário configurar o Layout de Etiqueta no Cadastro de &quot;Parâmetros de Vendas&quot;!!!</source>
        <translation>¡¡¡Es necesario configurar el Layout de Etiqueta en el registro de &quot;Parámetros de Ventas&quot;!!!</translation>
    </message>
</context>
<context>
    <name>ExclusaoItemDevolucao</name>
    <message>
        <source>Atenção! Esta operação irá reabrir o Pallet (%1). Deseja reabrir ?</source>
        <translation>¡Atención! Esta operación reabrirá el Pallet (%1). ¿Desea reabrirlo?</translation>
    </message>
    <message>
        <source>Atenção! Não é possível estornar esta etiqueta pois já existe o Pallet (%1) iniciado. Encerre ou Estorne o mesmo para prosseguir!</source>
        <translation>¡Atención! No es posible anular esta etiqueta pues ya existe el Pallet (%1) iniciado. ¡Cierre o anule el mismo para continuar!</translation>
    </message>
</context>
<context>
    <name>ModoRecepcao</name>
    <message>
        <source>Operação não permitida para a Versão 2 de Controle de Estoque!</source>
        <translation>¡Operación no permitida para la Versión 2 de Control de Stock!</translation>
    </message>
    <message>
        <source> está configurado como Movimentação Produto Autmático Sem código de Barras, será possível utilizar somente a opção Balança!</source>
        <translation> está configurado como Movimiento Automático de Producto Sin código de Barras, ¡solo será posible utilizar la opción Balanza!</translation>
    </message>
    <message>
        <source>Atenção! É para realizar Paletização é necessário configurar a Impressora nos Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!</source>
        <translation>¡Atención! Para realizar la Paletización es necesario configurar la Impresora en Parámetros de Producto/Estación de Trabajo/Impresoras. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>NumeroCaixa</name>
    <message>
        <source>Problemas ao gerar um número de etiqueta novo.<byte value="xd"/>
Processo abortado!</source>
        <translation>Problemas al generar un número de etiqueta nuevo.<byte value="xd"/>
¡Proceso abortado!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>RegistroTagRFID</name>
    <message>
        <source>Atenção!<byte value="xd"/>
Este Tag já está cadastrado no sistema e encontra-se alocado</source>
        <translation>¡Atención!<byte value="xd"/>
Este Tag ya está registrado en el sistema y se encuentra asignado</translation>
    </message>
    <message>
        <source> na Camara: </source>
        <translation> en la Cámara: </translation>
    </message>
</context>
<context>
    <name>ValidaSIF</name>
    <message>
        <source>Atenção SIF não informado! Vefique!</source>
        <translation>¡Atención, SIF no informado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! SIF não permitido!<byte value="xd"/>Os produtos vendidos pertencem ao(s) SIF(s):  </source>
        <translation>¡Atención! ¡SIF no permitido!<byte value="xd"/>Los productos vendidos pertenecen al(los) SIF(s):  </translation>
    </message>
</context>
<context>
    <name>VeiculoEntrada</name>
    <message>
        <source>Atenção! Veículo não localizado. Verifique!</source>
        <translation>¡Atención! Vehículo no localizado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>¡Atención! El vehículo está Inactivo en el sistema. ¡Verifique!</translation>
    </message>
</context>
</TS>
