/*
 * Runs a real cupsd as a child process out of a temporary folder and points the CUPS clients of
 * the test process at its socket. The constructor works in a fixed order: folders and
 * configuration, then the process, the environment variables and the wait for the socket, and last
 * the two queues. One object is shared by the tests: instancia() builds it on demand and encerra()
 * destroys it from a gtest environment's TearDown. Setup steps that are checked throw
 * std::runtime_error with the reason.
 */
#include "AgendadorCups.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace norva::test {
namespace {

// Limit in milliseconds for each single wait (start, socket, admin command, stop), not for all of
// them together.
constexpr int kEsperaMs = 20000;

// The function-local static is built on the first call, so it does not depend on the order in
// which other globals are initialised. Callers get a reference because they both fill and empty
// the pointer.
std::unique_ptr<AgendadorCups>& agendador() {
    static std::unique_ptr<AgendadorCups> instancia;
    return instancia;
}

// Stops the scheduler after the last test of the executable.
class AmbienteCups : public ::testing::Environment {
public:
    void TearDown() override { AgendadorCups::encerra(); }
};
// gtest has to know its environments before the tests run, which the initialisation of this global
// ensures. gtest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteCups);

void escreve(const QString& caminho, const QByteArray& texto) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size())
        throw std::runtime_error("cannot write " + caminho.toStdString());
}

} // namespace

AgendadorCups& AgendadorCups::instancia() {
    // If the constructor throws, the pointer stays empty and the next call tries again from the
    // start.
    if (!agendador())
        agendador().reset(new AgendadorCups());
    return *agendador();
}

void AgendadorCups::encerra() {
    agendador().reset();
}

AgendadorCups::AgendadorCups() {
    const QString raiz = m_pasta.path();
    m_socket = raiz + QStringLiteral("/cups.sock");
    // QTemporaryDir creates its folder for the owner alone. Mode 0755 lets a scheduler that has
    // dropped to another user pass through it to its files.
    QFile::setPermissions(raiz, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup);
    for (const char* pasta : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
        QDir().mkpath(raiz + u'/' + QString::fromLatin1(pasta));

    // As root the scheduler drops to "lp", which must own the folders it writes.
    const bool root = geteuid() == 0;
    QByteArray arquivos;
    if (root)
        arquivos += "User lp\nGroup lp\n";
    // These directives keep the scheduler's configuration, spool, cache, state and logs below the
    // temporary folder, away from those of a system-wide CUPS.
    arquivos += "ServerRoot " + raiz.toUtf8() + "/conf\nRequestRoot " + raiz.toUtf8() + "/spool\nCacheDir " +
                raiz.toUtf8() + "/cache\nStateDir " + raiz.toUtf8() + "/state\nTempDir " + raiz.toUtf8() +
                "/spool/tmp\nErrorLog " + raiz.toUtf8() + "/log/error_log\nAccessLog " + raiz.toUtf8() +
                "/log/access_log\nPageLog " + raiz.toUtf8() + "/log/page_log\n";
    escreve(raiz + QStringLiteral("/conf/cups-files.conf"), arquivos);
    escreve(raiz + QStringLiteral("/conf/cupsd.conf"),
            "Listen " + m_socket.toUtf8() +
                "\nLogLevel warn\nBrowsing Off\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    if (root) {
        const passwd* lp = getpwnam("lp");
        if (!lp)
            throw std::runtime_error("no lp user");
        // chown does not descend into folders, so spool/tmp is listed beside spool. The conf
        // folder is left out and stays with root.
        for (const char* pasta : {"spool", "spool/tmp", "cache", "state", "log"})
            if (chown(QString(raiz + u'/' + QString::fromLatin1(pasta)).toUtf8().constData(), lp->pw_uid,
                      lp->pw_gid) != 0)
                throw std::runtime_error("cannot hand a CUPS folder to lp");
    }

    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // The scheduler goes with the test process, even when the test process dies.
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground, so the QProcess child is the scheduler itself and
    // terminate() in the destructor reaches it.
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), raiz + QStringLiteral("/conf/cupsd.conf"),
                   QStringLiteral("-s"), raiz + QStringLiteral("/conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(kEsperaMs))
        throw std::runtime_error("cupsd did not start");

    // Every CUPS client of this process (each thread reads these when it first talks to CUPS) uses
    // this scheduler and its own empty client settings.
    qputenv("CUPS_SERVER", m_socket.toUtf8());
    qputenv("CUPS_SERVERROOT", (raiz + QStringLiteral("/conf")).toUtf8());
    // LPDEST and PRINTER would take precedence over the scheduler's default queue and hide
    // "Padrao".
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // A started process may not be listening yet, so the socket file is polled every 20 ms.
    // Attempt 1000 gives 20000, which is not above the limit; attempt 1001 gives 20020 and throws,
    // after about 20 seconds.
    for (int tentativa = 0; !QFile::exists(m_socket); ++tentativa) {
        if (tentativa * 20 > kEsperaMs || m_cupsd.state() != QProcess::Running)
            throw std::runtime_error("cupsd did not listen");
        QThread::msleep(20);
    }

    // The simulators come before the queues because their addresses become part of the device
    // URIs.
    m_padrao = std::make_unique<PrinterSimulator>();
    m_generic = std::make_unique<PrinterSimulator>();
    administra({QStringLiteral("-p"), QStringLiteral("Padrao"), QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("socket://") + m_padrao->address(), QStringLiteral("-m"),
                QStringLiteral("raw")});
    administra({QStringLiteral("-p"), QStringLiteral("Zebra_GENERIC_Expedicao"), QStringLiteral("-E"),
                QStringLiteral("-v"), QStringLiteral("socket://") + m_generic->address(),
                QStringLiteral("-m"), QStringLiteral("raw")});
    administra({QStringLiteral("-d"), QStringLiteral("Padrao")});
}

// The queues are shared by the tests of the executable, so a refusal lasts until the queue is told
// to accept again.
void AgendadorCups::aceitaTrabalhos(const QString& fila, bool aceita) {
    administra({fila}, aceita ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"));
}

void AgendadorCups::administra(const QStringList& argumentos, const QString& programa) {
    QProcess lpadmin;
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    lpadmin.start(programa, argumentos);
    if (!lpadmin.waitForFinished(kEsperaMs) || lpadmin.exitCode() != 0)
        throw std::runtime_error("lpadmin failed: " + lpadmin.readAll().toStdString());
}

AgendadorCups::~AgendadorCups() {
    // The scheduler is stopped here in the body, before the members go: the simulators it prints
    // to and the folder it writes in are still there while it shuts down.
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(kEsperaMs))
        m_cupsd.kill();
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");
}

} // namespace norva::test
