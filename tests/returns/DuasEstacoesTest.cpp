// Two workstations read the same box of one returns lot at the same moment, each in its own process
// and session: one registers it, the other is told it was read, and nothing of it is written twice.
#include "LeituraFixture.h"

#include <QProcess>
#include <chrono>
#include <thread>

class DuasEstacoesTest : public LeituraFixture {};

TEST_F(DuasEstacoesTest, OnlyOneRegistersTheBox) {
    // Hold both stations between their checks and their insert, so that both pass the checks.
    PGconn* trava = db->connect();
    norva::test::execOn(trava,
                        QStringLiteral("begin; lock table norva_ven.item_lote_devolucao in share mode"));
    QProcess estacoes[2];
    for (QProcess& estacao : estacoes)
        estacao.start(QStringLiteral(NORVA_READING_STATION),
                      {db->conninfo(QStringLiteral("norva")), QStringLiteral("00010002")});
    const auto esperando = [this] {
        return db->scalar(
            QStringLiteral("select count(*) from pg_locks l join pg_class c on c.oid = l.relation "
                           "where c.relname = 'item_lote_devolucao' and not l.granted"));
    };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (esperando() != u"2" && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(esperando(), QStringLiteral("2")) << "both stations checked the box and wait to insert it";
    norva::test::execOn(trava, QStringLiteral("commit"));
    PQfinish(trava);

    QStringList saidas;
    for (QProcess& estacao : estacoes) {
        ASSERT_TRUE(estacao.waitForFinished(60000));
        EXPECT_EQ(estacao.exitCode(), 0) << estacao.readAllStandardError().toStdString();
        saidas.append(QString::fromUtf8(estacao.readAllStandardOutput()).trimmed());
    }
    saidas.sort();
    EXPECT_EQ(saidas, (QStringList{caixaJaLida(1, QStringLiteral("00010002"),
                                               QStringLiteral("101 - PICANHA BOVINA RESFRIADA")),
                                   QStringLiteral("ok")}));
    EXPECT_EQ(
        db->scalar(QStringLiteral("select count(*) || '/' || (select count(*) from norva_pcp.lote_entrada "
                                  "where numero_caixa = '00010002' and id_item_lote_devolucao is not null) "
                                  "from norva_ven.item_lote_devolucao where numero_caixa = '00010002'")),
        QStringLiteral("1/1"));
}
