// Box labels read one after another through the path a scanner uses (the reading queue, the checks
// and the registration, scripted dialogs, no screen), on a generated plant of 1,000 shipped boxes of
// order 5001's picanha: on the loopback server, with the round trips counted by a proxy, through a
// proxy that adds 2.5 ms each way, a pallet label of 60 boxes, and 4 stations in processes of their
// own reading 250 boxes each while re-reading those of another station. Then the same through the
// product reception screen itself (offscreen), whose "CodBar" field the scanner types into: its
// reading, registration, grid, totals and sound, over loopback TCP, with the round trips counted
// in all and per kind of statement, through proxies that add 5 ms and 20 ms of round-trip time, and
// a pallet label of 60 boxes.
#include "BenchSupport.h"
#include "DelayProxy.h"
#include "ReceptionScreenDriver.h"
#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"
#include "returns/reading/FilaLeitura.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/screens/PainelLeitura.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalheProduto.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCaixas = 1000;
constexpr int kCaixasAtraso = 200; // boxes read through the 5 ms proxy
constexpr int kCaixasContadas = 100;
constexpr int kEstacoes = 4;
constexpr double kPallet = 9100;
constexpr int kCaixasTela20ms = 60; // boxes read on the screen through the 20 ms proxy
const QString kSif = QStringLiteral("1234");

QString caixa(int i) {
    return QStringLiteral("%1").arg(100000 + i, 8, 10, QChar(u'0'));
}

void executa(PGconn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        std::exit(2);
    }
    PQclear(r);
}

// 1,000 shipped boxes of order 5001's picanha, 60 more on shipping pallet 9100, and the reports
// 101 to 110 of that order, each with its returns entry and one item of the picanha, that the runs
// fill. Workstation DEMO's antenna is off: the picanha moves by bar codes.
void geraPlanta() {
    PGconn* admin = norva::bench::connectOrExit("postgres");
    executa(admin, R"(
insert into norva_pcp.pallet (id_pallet, sequencial_produto, data_abertura, situacao, origem)
values (9100, 1, localtimestamp(0), 'C', 'E');
insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso)
select 100000 + g, 50011, lpad((100000 + g)::text, 8, '0'), 18 + (g % 400) / 100.0 from generate_series(1, 1060) g;
insert into norva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, tara_total, tara_embalagem, tara_caixa,
     data_producao, data_validade, data_abate, data_impressa, codigo_sif, codigo_almoxarifado, id_idioma,
     especie_movimento, producao, cancelado, expedido, sequencial_pedido, id_pallet_expedicao, id_item_pedido_lote)
select 1000000 + i.id_item_pedido_lote, i.numero_caixa, 1, i.peso, 1, 0.840, 0.040, 0.800, current_date - 10,
       current_date + 50, current_date - 12, current_date - 10, 1234, 1, 1, 'PRD', 1, 0, 1, 5001,
       case when i.id_item_pedido_lote > 101000 then 9100 end, i.id_item_pedido_lote
  from norva_ven.item_pedido_lote i where i.id_item_pedido_lote > 100000;
insert into norva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, codigo_empresa, data, sequencial_pedido, codigo_cliente, operacao,
     gera_recepcao_fisica, tipo_refaturamento)
select l, 1, localtimestamp(0), 5001, 1001, 'P', 1, 'N' from generate_series(101, 110) l;
insert into norva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, sequencial_pedido,
     sequencial_item_pedido, codigo_motivo_devolucao_venda, codigo_sif, quantidade, peso)
select l, l, 1, 5001, 50011, 1, 1234, 1, 20 from generate_series(101, 110) l;
insert into norva_ven.lote_devolucao (id_lote_devolucao, data, id_boletim_ocorrencia_dev, codigo_cliente)
select l, date_trunc('day', localtimestamp(0)), l, 1001 from generate_series(101, 110) l;
update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO';
analyze;)");
    PQfinish(admin);
}

// The reception of report item `lote` of returns entry `lote` on the session, as a scanner feeds it.
struct Recepcao {
    explicit Recepcao(double lote) : registro(contexto), leitura(contexto, registro) {
        contexto.Carrega(1, lote, lote, QStringLiteral("DEMO"));
        campos.item.formaEntrada = u'L';
        campos.item.sif = QStringLiteral("1234");
        campos.item.destino = 1;
        campos.item.almoxarifado = QStringLiteral("1");
        campos.codigoProduto = QStringLiteral("101");
        leitura.campos = [this] { return campos; };
    }
    // Milliseconds to read `codigo` through the reading queue.
    double le(const QString& codigo) {
        const auto t0 = Clock::now();
        fila.Recebe(codigo);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    ContextoRecepcao contexto;
    RegistroItemDevolucao registro;
    LeituraEtiqueta leitura;
    CamposLeitura campos;
    FilaLeitura fila{[this](const QString& codigo) { leitura.ComDataPacket1Packet(codigo); }};
};

void abreSessao(PGconn* conn) {
    DataModule_Library->Database1.releaseHandle();
    DataModule_Library->Database1.adoptHandle(conn);
    DataModule_Library->SetEmpresa(1);
}

PGconn* conecta(int porta) {
    const QByteArray conninfo = "host=127.0.0.1 port=" + QByteArray::number(porta) +
                                " dbname=" + qgetenv("NORVA_BENCH_DB") +
                                " user=norva sslmode=disable gssencmode=disable";
    PGconn* conn = PQconnectdb(conninfo.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect through the proxy: %s", PQerrorMessage(conn));
        std::exit(2);
    }
    return conn;
}

double numero(const char* sql) {
    norva::Query q;
    q.setSql(QString::fromUtf8(sql));
    q.open();
    return q.asFloat(QStringLiteral("n"));
}

double percentil(std::vector<double> valores, double p) {
    std::sort(valores.begin(), valores.end());
    return valores[std::min(valores.size() - 1, size_t(p * double(valores.size())))];
}

// A station of the load run: its own 250 boxes, each followed by a box of the next station.
int estacao(int numero) {
    abreSessao(norva::bench::connectOrExit());
    Recepcao recepcao(104);
    const int por = kCaixas / kEstacoes;
    const int outra = (numero + 1) % kEstacoes;
    for (int i = 1; i <= por; ++i) {
        std::printf("%.4f\n", recepcao.le(caixa(numero * por + i)));
        std::printf("%.4f\n", recepcao.le(caixa(outra * por + i)));
    }
    return 0;
}

// Milliseconds to read `codigo` on the reception screen, from the scanner's code in "CodBar" to the
// screen's events done.
double leNaTela(TF_DevolucaoEntradaFisicaDetalheProduto& recepcao, const QString& codigo) {
    const auto t0 = Clock::now();
    norva::bench::leNaTela(recepcao, codigo);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double mediana(const std::vector<double>& ms, size_t de, size_t ate) {
    return percentil(std::vector<double>(ms.begin() + long(de), ms.begin() + long(ate)), 0.5);
}

// The figures of the reception screen, each run on an entry of its own through a proxy.
void figurasDaTela(const std::string& socket, const norva::ScopedScriptedDialogs& dialogs) {
    using norva::bench::report;
    qputenv("ClientName", "DEMO");
    const qsizetype recusasAntes = dialogs.shown.size();
    norva::bench::DelayProxy loopback(socket, std::chrono::microseconds(0));
    abreSessao(conecta(loopback.port()));
    norva::bench::ReturnsScreens telas;
    {
        const auto recepcao = telas.abreRecepcao(106, 106, kSif);
        std::vector<double> ms;
        for (int i = 1; i <= kCaixas; ++i)
            ms.push_back(leNaTela(*recepcao, caixa(i)));
        report("screen_p50_ms", percentil(ms, 0.5), "ms");
        report("screen_p99_ms", percentil(ms, 0.99), "ms");
        report("box1000_vs_box1", mediana(ms, kCaixas - 11, kCaixas) / mediana(ms, 0, 10));
    }
    {
        const auto recepcao = telas.abreRecepcao(107, 107, kSif);
        const long long antes = loopback.roundTrips();
        const std::map<std::string, long long> porTipoAntes = loopback.roundTripsByKind();
        for (int i = 1; i <= kCaixasContadas; ++i)
            leNaTela(*recepcao, caixa(i));
        report("screen_round_trips_per_box", double(loopback.roundTrips() - antes) / kCaixasContadas);
        for (const auto& [tipo, n] : loopback.roundTripsByKind()) {
            const auto antesDoTipo = porTipoAntes.find(tipo);
            const long long novos = n - (antesDoTipo == porTipoAntes.end() ? 0 : antesDoTipo->second);
            if (novos > 0)
                report(("screen_round_trips_per_box[" + tipo + "]").c_str(), double(novos) / kCaixasContadas);
        }
    }
    {
        const auto recepcao = telas.abreRecepcao(110, 110, kSif);
        recepcao->PanelCodigoBarras->chkEtiqPallet->setChecked(true);
        const auto inicio = Clock::now();
        norva::bench::leNaTela(*recepcao, QStringLiteral("P%1").arg(qlonglong(kPallet), 14, 10, QChar(u'0')));
        report("screen_pallet60_s", norva::bench::secondsSince(inicio), "s");
        report("screen_pallet60_registered",
               numero("select count(*) n from norva_ven.item_lote_devolucao where id_lote_devolucao = 110"));
    }
    const struct {
        const char* nome;
        int atrasoUs;
        double lote;
        int caixas;
    } atrasos[] = {{"screen_p50_ms_5ms_rtt", 2500, 108, kCaixasAtraso},
                   {"screen_p50_ms_20ms_rtt", 10000, 109, kCaixasTela20ms}};
    for (const auto& atraso : atrasos) {
        norva::bench::DelayProxy proxy(socket, std::chrono::microseconds(atraso.atrasoUs));
        abreSessao(conecta(proxy.port()));
        const auto recepcao = telas.abreRecepcao(atraso.lote, atraso.lote, kSif);
        std::vector<double> ms;
        for (int i = 1; i <= atraso.caixas; ++i)
            ms.push_back(leNaTela(*recepcao, caixa(i)));
        report(atraso.nome, percentil(ms, 0.5), "ms");
        PQfinish(DataModule_Library->Database1.handle());
        abreSessao(conecta(loopback.port()));
    }
    report("screen_refused", double(dialogs.shown.size() - recusasAntes));
    if (dialogs.shown.size() > recusasAntes)
        std::fprintf(stderr, "first refusal on the screen: %s\n",
                     qPrintable(dialogs.shown[recusasAntes].text));
    PQfinish(DataModule_Library->Database1.handle());
    abreSessao(norva::bench::connectOrExit());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    norva::ScopedScriptedDialogs dialogs;
    DataModule_Library = new TDataModule_Library();
    if (argc == 3 && qstrcmp(argv[1], "--station") == 0)
        return estacao(std::atoi(argv[2]));

    geraPlanta();
    abreSessao(norva::bench::connectOrExit());
    using norva::bench::report;
    {
        Recepcao recepcao(101);
        std::vector<double> ms;
        const auto inicio = Clock::now();
        for (int i = 1; i <= kCaixas; ++i)
            ms.push_back(recepcao.le(caixa(i)));
        const double segundos = norva::bench::secondsSince(inicio);
        report("p50_ms", percentil(ms, 0.5), "ms");
        report("p99_ms", percentil(ms, 0.99), "ms");
        report("boxes_per_s", kCaixas / segundos);
        report("refused", double(dialogs.shown.size()));
    }
    const std::string socket = qgetenv("NORVA_TEST_PGHOST").toStdString() + "/.s.PGSQL.5432";
    {
        norva::bench::DelayProxy proxy(socket, std::chrono::microseconds(0));
        abreSessao(conecta(proxy.port()));
        Recepcao recepcao(105);
        const long long antes = proxy.roundTrips();
        for (int i = 1; i <= kCaixasContadas; ++i)
            recepcao.le(caixa(i));
        report("round_trips_per_box", double(proxy.roundTrips() - antes) / kCaixasContadas);
        PQfinish(DataModule_Library->Database1.handle());
        abreSessao(norva::bench::connectOrExit());
    }
    {
        norva::bench::DelayProxy proxy(socket, std::chrono::microseconds(2500));
        abreSessao(conecta(proxy.port()));
        Recepcao recepcao(102);
        std::vector<double> ms;
        for (int i = 1; i <= kCaixasAtraso; ++i)
            ms.push_back(recepcao.le(caixa(i)));
        report("p50_ms_5ms_rtt", percentil(ms, 0.5), "ms");
        PQfinish(DataModule_Library->Database1.handle());
        abreSessao(norva::bench::connectOrExit());
    }
    {
        Recepcao recepcao(103);
        recepcao.campos.etiquetaPallet = true;
        const auto inicio = Clock::now();
        recepcao.le(QStringLiteral("P%1").arg(qlonglong(kPallet), 14, 10, QChar(u'0')));
        report("pallet60_s", norva::bench::secondsSince(inicio), "s");
        report("pallet60_registered",
               numero("select count(*) n from norva_ven.item_lote_devolucao where id_lote_devolucao = 103"));
    }
    figurasDaTela(socket, dialogs);
    {
        QProcess estacoes[kEstacoes];
        for (int s = 0; s < kEstacoes; ++s)
            estacoes[s].start(QApplication::applicationFilePath(),
                              {QStringLiteral("--station"), QString::number(s)});
        std::vector<double> ms;
        for (QProcess& e : estacoes) {
            e.waitForFinished(-1);
            for (const QByteArray& linha : e.readAllStandardOutput().split('\n'))
                if (!linha.isEmpty())
                    ms.push_back(linha.toDouble());
        }
        report("load_p99_ms", percentil(ms, 0.99), "ms");
        report("load_reads", double(ms.size()));
        // Every box of the run registered exactly once in entry 104.
        const char* porCaixa = "select count(*) filter (where n %1) n from (select (select count(*) "
                               "from norva_ven.item_lote_devolucao i where i.id_lote_devolucao = 104 "
                               "and i.numero_caixa = lpad((100000 + g)::text, 8, '0')) n "
                               "from generate_series(1, 1000) g) x";
        report("load_lost",
               numero(QString::fromLatin1(porCaixa).arg(QStringLiteral("= 0")).toUtf8().constData()));
        report("load_doubled",
               numero(QString::fromLatin1(porCaixa).arg(QStringLiteral("> 1")).toUtf8().constData()));
    }
    return 0;
}
