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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
    <name>RegistroItemDevolucao</name>
    <message>
        <source>A entrada %1 está encerrada: ela não recebe mais caixas.</source>
        <translation>La entrada %1 está cerrada: ya no recibe cajas.</translation>
    </message>
</context>
</TS>
