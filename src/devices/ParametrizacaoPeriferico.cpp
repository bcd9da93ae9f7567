/*
 * Turns the database parameters of one workstation into a plain TParametrizacaoPeriferico value.
 * The column lists below drive textoConsulta, which decides for each column whether it comes from
 * the scale item, the scale model or the workstation row. RetornaParametrizacaoPeriferico runs
 * that statement once and copies the row field by field, so a column has to be selected there
 * before it can be read here. Parity and flow control arrive as Portuguese words and pass through
 * the two converters at the top.
 */
#include "ParametrizacaoPeriferico.h"

#include "platform/database/Query.h"

// Upper-casing first makes the match case-blind, but the accent still counts: "Ímpar" gives
// ppImpar, while "IMPAR" matches no branch and ends as ppEspaco. An empty text ends there too.
TParidadePeriferico ParidadePeriferico(const QString& texto) {
    const QString valor = texto.toUpper();
    if (valor == u"NENHUM")
        return ppNenhum;
    if (valor == u"PAR")
        return ppPar;
    if (valor == u"ÍMPAR")
        return ppImpar;
    if (valor == u"MARCA")
        return ppMarca;
    return ppEspaco;
}

// "NENHUM" needs no branch of its own, because the final return already covers it together with
// empty and unknown texts.
TControleFluxo ControleFluxoPeriferico(const QString& texto) {
    const QString valor = texto.toUpper();
    if (valor == u"HARDWARE")
        return cfHardware;
    if (valor == u"SOFTWARE")
        return cfSoftware;
    return cfNenhum;
}

namespace {

// Scale settings of the item, falling back to the workstation's row. Texts fall back when blank
// too: the plant's server never stored an empty text.
const QStringList kColunasItemOuEstacao{QStringLiteral("ARMAZENA_BUFFER"),
                                        QStringLiteral("BITS_DADOS"),
                                        QStringLiteral("BITS_PARADA"),
                                        QStringLiteral("BITS_SEGUNDOS"),
                                        QStringLiteral("FIM_STRING"),
                                        QStringLiteral("INICIO_STRING"),
                                        QStringLiteral("INTERVALO_PESO"),
                                        QStringLiteral("NUMERO_DECIMAIS"),
                                        QStringLiteral("POSICOES_ESTAB"),
                                        QStringLiteral("POSICOES_PESO"),
                                        QStringLiteral("QUANTIDADE_VERIFICACAO_PESO"),
                                        QStringLiteral("SLEEP"),
                                        QStringLiteral("TAMANHO_STRING"),
                                        QStringLiteral("UTILIZA_ESTABILIZACAO_BALANCA"),
                                        QStringLiteral("VARIACAO_VERIFICACAO_PESO")};
// Kept apart from the list above because nullif(x, '') is applied to these: it suits text columns
// only, so a numeric column must not be moved here.
const QStringList kTextosItemOuEstacao{
    QStringLiteral("CARACTER_ESTAB"), QStringLiteral("CARACTER_ZERADA"),
    QStringLiteral("CONTROLE_FLUXO"), QStringLiteral("MASCARA_STRING_PESO"),
    QStringLiteral("PARIDADE"),       QStringLiteral("PORTA")};
// These fall back to the scale model's row (B) instead of the workstation's, so an item without
// its own value follows the model it points to.
const QStringList kColunasItemOuModelo{QStringLiteral("FORMA_ENVIO_PESO"),
                                       QStringLiteral("POSICAO_INICIO_SEQ_PESAGEM"),
                                       QStringLiteral("TAMANHO_SEQ_PESAGEM")};
// Read from the item alone, with no fallback: they come back null when the workstation has no
// item.
const QStringList kColunasItem{QStringLiteral("COMANDO_LEITURA_BALANCA"),
                               QStringLiteral("PROTOCOLO_CAPTURA_PESO"),
                               QStringLiteral("COMUNICACAO"),
                               QStringLiteral("IP"),
                               QStringLiteral("IP_PORTA"),
                               QStringLiteral("detectar_porta_serial"),
                               QStringLiteral("CAPACIDADE_KG"),
                               QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")};
// Read straight from the workstation's row, so they are the same whichever scale item is asked
// for. ID_PARAMETRO_BALANCA belongs here because P is present in every row, even when no item
// joins.
const QStringList kColunasEstacao{QStringLiteral("TIPO_LEITOR"),
                                  QStringLiteral("PORTA_LEITOR"),
                                  QStringLiteral("STRING_INICIO_LEITOR"),
                                  QStringLiteral("STRING_FIM_LEITOR"),
                                  QStringLiteral("BITS_SEGUNDOS_LEITOR"),
                                  QStringLiteral("BITS_DADOS_LEITOR"),
                                  QStringLiteral("BITS_PARADA_LEITOR"),
                                  QStringLiteral("PARIDADE_LEITOR"),
                                  QStringLiteral("CONTROLE_FLUXO_LEITOR"),
                                  QStringLiteral("ENVIAR_FEEDBACK_LEITOR_SERIAL"),
                                  QStringLiteral("ATIVA_LEITOR_2"),
                                  QStringLiteral("PORTA_LEITOR_2"),
                                  QStringLiteral("TIPO_LEITOR_2"),
                                  QStringLiteral("STRING_INICIO_LEITOR_2"),
                                  QStringLiteral("STRING_FIM_LEITOR_2"),
                                  QStringLiteral("BITS_SEGUNDOS_LEITOR_2"),
                                  QStringLiteral("BITS_DADOS_LEITOR_2"),
                                  QStringLiteral("BITS_PARADA_LEITOR_2"),
                                  QStringLiteral("PARIDADE_LEITOR_2"),
                                  QStringLiteral("CONTROLE_FLUXO_LEITOR_2"),
                                  QStringLiteral("ENV_FEEDBACK_LEITOR_SERIAL_2"),
                                  QStringLiteral("PORTA_LEITOR_PH"),
                                  QStringLiteral("TIPO_LEITOR_PH"),
                                  QStringLiteral("BITS_SEGUNDOS_LEITOR_PH"),
                                  QStringLiteral("BITS_DADOS_LEITOR_PH"),
                                  QStringLiteral("BITS_PARADA_LEITOR_PH"),
                                  QStringLiteral("PARIDADE_LEITOR_PH"),
                                  QStringLiteral("CONTROLE_FLUXO_LEITOR_PH"),
                                  QStringLiteral("UTILIZA_LEITOR_PH"),
                                  QStringLiteral("STRING_INICIO_LEITOR_PH"),
                                  QStringLiteral("STRING_FIM_LEITOR_PH"),
                                  QStringLiteral("TAMANHO_MEDICAO_PH"),
                                  QStringLiteral("POSICAO_INICIO_MEDICAO_PH"),
                                  QStringLiteral("NUMERO_DECIMAIS_MEDICAO_PH"),
                                  QStringLiteral("EQUIP_CLAS_CONFIRMACAO_AUTO"),
                                  QStringLiteral("EQUIP_CLAS_CARC_INI_STR"),
                                  QStringLiteral("EQUIP_CLAS_CARC_FIM_STR"),
                                  QStringLiteral("EQUIP_CLAS_PORTA"),
                                  QStringLiteral("EQUIP_CLAS_BITS_SEGUNDOS"),
                                  QStringLiteral("EQUIP_CLAS_BITS_DADOS"),
                                  QStringLiteral("EQUIP_CLAS_BITS_PARADA"),
                                  QStringLiteral("EQUIP_CLAS_PARIDADE"),
                                  QStringLiteral("EQUIP_CLAS_CONTROLE_FLUXO"),
                                  QStringLiteral("EQUIP_CLAS_INICIO_TOUCINHO"),
                                  QStringLiteral("EQUIP_CLAS_TAMANHO_TOUCINHO"),
                                  QStringLiteral("EQUIP_CLAS_INICIO_LOMBO"),
                                  QStringLiteral("EQUIP_CLAS_TAMANHO_LOMBO"),
                                  QStringLiteral("EQUIP_CLAS_INICIO_PCM"),
                                  QStringLiteral("EQUIP_CLAS_TAMANHO_PCM"),
                                  QStringLiteral("UTILIZA_ESTABILIZACAO_BALANCAO"),
                                  QStringLiteral("USA_SPOOL_IMPRESSAO_ETIQUETA"),
                                  QStringLiteral("TERMINAL_SEM_PORTA_SERIAL"),
                                  QStringLiteral("UTILIZA_RFID"),
                                  QStringLiteral("TROCAR_PROD_BALANCA_ZERADA"),
                                  QStringLiteral("PORTA_IMPRESSORA_1"),
                                  QStringLiteral("PORTA_IMPRESSORA_2"),
                                  QStringLiteral("TERMINAL_DIF"),
                                  QStringLiteral("ID_PARAMETRO_BALANCA")};

// Builds the SELECT from the lists, one piece per column. A computed column is aliased to its own
// name, so the caller reads it like a plain one: TAMANHO_STRING becomes
// "coalesce(PBI.TAMANHO_STRING, P.TAMANHO_STRING) TAMANHO_STRING", a single arg() filling each %1.
// The item number changes only the WHERE clause; its value is bound later by the caller.
QStringList textoConsulta(int itemBalanca) {
    QStringList sql{QStringLiteral("SELECT /*ROTINASBALANCA*/")};
    QStringList colunas;
    for (const QString& c : kColunasItemOuEstacao)
        colunas << QStringLiteral("       coalesce(PBI.%1, P.%1) %1").arg(c);
    for (const QString& c : kTextosItemOuEstacao)
        colunas << QStringLiteral("       coalesce(nullif(PBI.%1, ''), P.%1) %1").arg(c);
    // Without a joined model the name typed in the workstation's own BALANCA column is used, and
    // the routine becomes 'G'.
    colunas << QStringLiteral("       coalesce(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA")
            << QStringLiteral("       coalesce(B.ROTINA, 'G') ROTINA");
    for (const QString& c : kColunasItemOuModelo)
        colunas << QStringLiteral("       coalesce(PBI.%1, B.%1) %1").arg(c);
    for (const QString& c : kColunasItem)
        colunas << QStringLiteral("       PBI.%1").arg(c);
    // No workstation fallback here: an item without a value, or no item at all, gives 0.
    colunas << QStringLiteral("       coalesce(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER");
    for (const QString& c : kColunasEstacao)
        colunas << QStringLiteral("       P.%1").arg(c);
    // Joining puts the commas between the columns only, so a list can grow or shrink without
    // leaving a stray comma before FROM.
    sql << colunas.join(QStringLiteral(",\n"));
    // Both joins are LEFT so that a workstation with no scale item still yields its row, which
    // carries the reader, pH, classification and printer settings.
    sql << QStringLiteral("  FROM NORVA_PCP.PARAMETRO_BALANCA P")
        << QStringLiteral("  LEFT JOIN NORVA_PCP.PARAMETRO_BALANCA_ITEM PBI")
        << QStringLiteral("    ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA")
        << QStringLiteral("  LEFT JOIN NORVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA")
        << QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO")
        << QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // A condition on PBI in the WHERE clause drops rows without that item. An item number that
    // does not belong to this workstation therefore gives no row at all, not the workstation's
    // settings alone.
    if (itemBalanca != 0) {
        sql << QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    } else {
        // PADRAO IS NULL admits a workstation without items, whose joined columns are all null, as
        // well as an item whose flag was never filled. If the items all carry another value, such
        // as 0, no row comes back. The comparison of :ITEM_BALANCA with itself filters nothing for
        // the bound 0; it keeps the parameter in the statement, so the caller can bind the same
        // three parameters in both cases, and the cast gives it a type.
        sql << QStringLiteral("   AND (PBI.PADRAO = 1 OR PBI.PADRAO IS NULL)")
            << QStringLiteral("   AND :ITEM_BALANCA::integer = :ITEM_BALANCA::integer");
    }
    return sql;
}

// First character of a text, empty for an empty text.
QString primeiroCaracter(const QString& texto) {
    return texto.left(1);
}

} // namespace

// Runs the query and maps its first row. The small lambdas below read from that current row, so
// they are usable only while q stays open on it.
TParametrizacaoPeriferico RetornaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca) {
    norva::Query q;
    q.sql() = textoConsulta(itemBalanca);
    q.setParam(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    // Bound for item 0 as well, since both forms of the statement name this parameter.
    q.setParam(QStringLiteral("ITEM_BALANCA"), itemBalanca);
    q.open();

    TParametrizacaoPeriferico p;
    // The untouched value goes back: Parametrizado stays false, and the defaults of the struct
    // hold, such as a capacity of 3000 kg. Callers tell "not configured" from "configured with
    // zeros" by that flag.
    if (q.eof())
        return p;
    const auto texto = [&q](const char* campo) { return q.asString(QString::fromLatin1(campo)); };
    const auto inteiro = [&q](const char* campo) {
        return std::int32_t(q.asInteger(QString::fromLatin1(campo)));
    };
    // Narrows to 16 signed bits, so it suits flags, positions and lengths up to 32767; a larger
    // number would not survive the conversion.
    const auto curto = [&q](const char* campo) {
        return std::int16_t(q.asInteger(QString::fromLatin1(campo)));
    };
    const auto real = [&q](const char* campo) { return q.asFloat(QString::fromLatin1(campo)); };
    // The converters never fail, so an unknown word in a parity or flow column yields their
    // fallback value and not an error.
    const auto paridade = [&](const char* campo) { return ParidadePeriferico(texto(campo)); };
    const auto fluxo = [&](const char* campo) { return ControleFluxoPeriferico(texto(campo)); };

    p.Parametrizado = true;
    // Only 1 counts as true; other numbers in the column give false.
    p.ArmazenaBuffer = inteiro("ARMAZENA_BUFFER") == 1;
    // Model, routine and port names are upper-cased here, so later comparisons can rely on one
    // case whatever was typed in the tables.
    p.Balanca = texto("NOME_MODELO_BALANCA").toUpper();
    p.TipoRotinaBalanca = texto("ROTINA").toUpper();
    p.PortaComunicacao = texto("PORTA").toUpper();
    p.TempoEspera = inteiro("SLEEP");
    // Only the first character is kept: "ES" becomes "E", and an empty text stays empty.
    p.CaracterEstab = primeiroCaracter(texto("CARACTER_ESTAB"));
    // The field is filled from CARACTER_ZERADA, although its name differs from the column's.
    p.CaracterOsc = primeiroCaracter(texto("CARACTER_ZERADA"));
    p.MascaraStringPeso = texto("MASCARA_STRING_PESO");
    p.UtilizaEstabilizacaoBalanca = inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    p.TamanhoBuffer = inteiro("TAMANHO_BUFFER");
    p.TamanhoString = inteiro("TAMANHO_STRING");
    p.NumeroDecimais = inteiro("NUMERO_DECIMAIS");
    // The scale's start and end marks are numbers, whereas those of the readers further down are
    // texts taken as they stand.
    p.CaracterInicio = inteiro("INICIO_STRING");
    p.CaracterFim = inteiro("FIM_STRING");
    p.PosicoesInicioPeso = inteiro("POSICOES_PESO");
    p.PosicoesInicioEstab = inteiro("POSICOES_ESTAB");
    p.QuantidadeVerificacaoPeso = inteiro("QUANTIDADE_VERIFICACAO_PESO");
    p.VariacaoVerificacaoPeso = double(inteiro("VARIACAO_VERIFICACAO_PESO"));
    p.BitsSegundos = inteiro("BITS_SEGUNDOS");
    p.BitsDados = inteiro("BITS_DADOS");
    // Read as a real number so that 1.5 stop bits keep their fraction.
    p.BitsParada = real("BITS_PARADA");
    p.Paridade = paridade("PARIDADE");
    p.ControleFluxo = fluxo("CONTROLE_FLUXO");
    p.IntervaloPeso = inteiro("INTERVALO_PESO");
    // From here the bar-code reader's settings, which come from the workstation alone. The port is
    // upper-cased like the scale's, but the reader type and its start and end texts keep their
    // case.
    p.PortaComunicacaoLeitor = texto("PORTA_LEITOR").toUpper();
    p.TipoLeitor = texto("TIPO_LEITOR");
    p.StringInicioLeitor = texto("STRING_INICIO_LEITOR");
    p.StringFimLeitor = texto("STRING_FIM_LEITOR");
    p.BitsSegundosLeitor = inteiro("BITS_SEGUNDOS_LEITOR");
    p.BitsDadosLeitor = inteiro("BITS_DADOS_LEITOR");
    p.BitsParadaLeitor = real("BITS_PARADA_LEITOR");
    p.ParidadeLeitor = paridade("PARIDADE_LEITOR");
    p.ControleFluxoLeitor = fluxo("CONTROLE_FLUXO_LEITOR");
    p.EnviarFeedBackLeitorSerial = inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    // These three can come from the scale model when the item leaves them null, so editing a model
    // changes every item that relies on it.
    p.FormaEnvioPeso = inteiro("FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = inteiro("TAMANHO_SEQ_PESAGEM");
    // The second reader has its own full set of columns; nothing is inherited from the first one
    // when a value is missing.
    p.AtivaLeitor2 = inteiro("ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = texto("PORTA_LEITOR_2").toUpper();
    p.TipoLeitor2 = texto("TIPO_LEITOR_2");
    p.StringInicioLeitor2 = texto("STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = texto("STRING_FIM_LEITOR_2");
    p.BitsSegundosLeitor2 = inteiro("BITS_SEGUNDOS_LEITOR_2");
    p.BitsDadosLeitor2 = inteiro("BITS_DADOS_LEITOR_2");
    p.BitsParadaLeitor2 = real("BITS_PARADA_LEITOR_2");
    p.ParidadeLeitor2 = paridade("PARIDADE_LEITOR_2");
    p.ControleFluxoLeitor2 = fluxo("CONTROLE_FLUXO_LEITOR_2");
    p.EnviarFeedBackLeitorSerial2 = inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");
    p.PortaComunicacaoLeitorPH = texto("PORTA_LEITOR_PH").toUpper();
    p.TipoLeitorPH = texto("TIPO_LEITOR_PH");
    p.BitsSegundosLeitorPH = inteiro("BITS_SEGUNDOS_LEITOR_PH");
    p.BitsDadosLeitorPH = inteiro("BITS_DADOS_LEITOR_PH");
    p.BitsParadaLeitorPH = real("BITS_PARADA_LEITOR_PH");
    p.ParidadeLeitorPH = paridade("PARIDADE_LEITOR_PH");
    p.ControleFluxoLeitorPH = fluxo("CONTROLE_FLUXO_LEITOR_PH");
    // The flag for the presence of a pH reader is kept as the number from UTILIZA_LEITOR_PH, not
    // reduced to a bool as the spooling flag below is.
    p.TerminalPossuiLeitorPH = inteiro("UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = texto("STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = texto("STRING_FIM_LEITOR_PH");
    p.TamanhoMedicaoPH = inteiro("TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = inteiro("POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = inteiro("NUMERO_DECIMAIS_MEDICAO_PH");
    p.UsaSpoolImpressaoEtiqueta = inteiro("USA_SPOOL_IMPRESSAO_ETIQUETA") == 1;
    p.TerminalSemPortaSerial = inteiro("TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = inteiro("UTILIZA_RFID");
    p.EquipClasConfirmacaoAuto = inteiro("EQUIP_CLAS_CONFIRMACAO_AUTO") == 1;
    p.EquipClasCarcIniStr = texto("EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = texto("EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = texto("EQUIP_CLAS_PORTA").toUpper();
    p.EquipClasBitsSegundos = inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    p.EquipClasBitsDados = inteiro("EQUIP_CLAS_BITS_DADOS");
    p.EquipClasBitsParada = double(inteiro("EQUIP_CLAS_BITS_PARADA"));
    p.EquipClasParidade = paridade("EQUIP_CLAS_PARIDADE");
    p.EquipClasControleFluxo = fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
    // Start and length pairs for the fields of the classification equipment, each held in 16 bits
    // to match the struct.
    p.PosicaoInicialToucinho = curto("EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = curto("EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = curto("EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = curto("EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = curto("EQUIP_CLAS_TAMANHO_PCM");
    p.ComandoLeituraPrix = curto("COMANDO_LEITURA_BALANCA");
    // This field and protocoloCapturaPeso below are both filled from PROTOCOLO_CAPTURA_PESO, so
    // they hold the same number on return.
    p.protocoloBalancaPrix = curto("PROTOCOLO_CAPTURA_PESO");
    p.trocarProdBalancaZerada = curto("TROCAR_PROD_BALANCA_ZERADA");
    p.protocoloCapturaPeso = curto("PROTOCOLO_CAPTURA_PESO");
    p.portaImpressora1 = texto("PORTA_IMPRESSORA_1");
    p.portaImpressora2 = texto("PORTA_IMPRESSORA_2");
    p.balancaComunicacao = texto("COMUNICACAO");
    p.balancaIP = texto("IP");
    // Goes around the lambdas to convert to an unsigned type: port 50000 stays 50000 here, while a
    // signed 16-bit conversion would turn it into -15536.
    p.balancaIpPorta = std::uint16_t(q.asInteger(QStringLiteral("IP_PORTA")));
    p.terminalDIF = curto("TERMINAL_DIF");
    // The lower-case spelling makes no difference to PostgreSQL, which folds unquoted names, but
    // the text here should stay equal to the one in kColunasItem.
    p.detectar_porta_serial = curto("detectar_porta_serial");
    // The null test protects the struct's default: a null capacity, or no item at all, leaves 3000
    // kg, while a stored 1500 replaces it. A stored 0 is not null and is copied as 0.
    if (!q.isNull(QStringLiteral("CAPACIDADE_KG")))
        p.capacidadeBalancaKg = real("CAPACIDADE_KG");
    // Both keys are kept as the variants the query delivers, without a conversion to a number. The
    // item key comes from the LEFT JOIN and has no value when the workstation has no item; the
    // workstation's key is there for any row found.
    p.id_parametro_balanca_item = q.value(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"));
    p.id_parametro_balanca = q.value(QStringLiteral("ID_PARAMETRO_BALANCA"));
    return p;
}
