/*
 * Gives the tests a working print system of their own: a child cupsd configured in a temporary
 * folder, with raw queues that lead to in-process printer simulators. instance() starts it lazily
 * and later calls reuse it, until the gtest environment calls shutdown(). The environment
 * variables set on the way connect the rest of the process, and the admin tools it launches, to
 * this scheduler, so they must be in place before the first administer() call. The destructor
 * stops the child and removes the two CUPS variables again.
 */
#include "CupsScheduler.h"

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

// Applies to each wait separately: 20 seconds for the start, for the socket, for each admin
// command and for the stop.
constexpr int kWaitMs = 20000;

std::unique_ptr<CupsScheduler>& scheduler() {
    static std::unique_ptr<CupsScheduler> instance;
    return instance;
}

// Stops the scheduler after the last test of the executable.
class CupsEnvironment : public ::testing::Environment {
public:
    // Also runs when no test used the scheduler; resetting the empty pointer then does nothing.
    void TearDown() override { CupsScheduler::shutdown(); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new CupsEnvironment);

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

CupsScheduler& CupsScheduler::instance() {
    // A plain new is needed since the constructor is private and std::make_unique could not reach
    // it.
    if (!scheduler())
        scheduler().reset(new CupsScheduler());
    return *scheduler();
}

void CupsScheduler::shutdown() {
    // Destroying the object stops cupsd. A later instance() call would start a fresh one.
    scheduler().reset();
}

CupsScheduler::CupsScheduler() {
    const QString base = m_folder.path();
    // The path is absolute, and CUPS takes a name that begins with a slash as a local socket
    // rather than a host, both in Listen and in CUPS_SERVER.
    m_socket = base + QStringLiteral("/cups.sock");
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup);
    // mkpath also makes the parents, so "conf/ppd" yields conf and "spool/tmp" yields spool.
    for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
        QDir().mkpath(base + u'/' + QString::fromLatin1(sub));

    // As root the scheduler drops to "lp", which must own the folders it writes.
    const bool root = geteuid() == 0;
    QByteArray files;
    // Only root can switch to another user, so an ordinary user's run leaves these two directives
    // out.
    if (root)
        files += "User lp\nGroup lp\n";
    files += "ServerRoot " + base.toUtf8() + "/conf\nRequestRoot " + base.toUtf8() + "/spool\nCacheDir " +
             base.toUtf8() + "/cache\nStateDir " + base.toUtf8() + "/state\nTempDir " + base.toUtf8() +
             "/spool/tmp\nErrorLog " + base.toUtf8() + "/log/error_log\nAccessLog " + base.toUtf8() +
             "/log/access_log\nPageLog " + base.toUtf8() + "/log/page_log\n";
    writeFile(base + QStringLiteral("/conf/cups-files.conf"), files);
    writeFile(
        base + QStringLiteral("/conf/cupsd.conf"),
        "Listen " + m_socket.toUtf8() +
            "\nLogLevel warn\nBrowsing Off\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    // The folders must exist before they are handed over, and cupsd must find them with their new
    // owner when it starts.
    if (root) {
        const passwd* lp = getpwnam("lp");
        if (!lp)
            throw std::runtime_error("no lp user");
        for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"})
            if (chown(QString(base + u'/' + QString::fromLatin1(sub)).toUtf8().constData(), lp->pw_uid,
                      lp->pw_gid) != 0)
                throw std::runtime_error("cannot hand a CUPS folder to lp");
    }

    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // The scheduler goes with the test process, even when the test process dies.
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), base + QStringLiteral("/conf/cupsd.conf"),
                   QStringLiteral("-s"), base + QStringLiteral("/conf/cups-files.conf")});
    // This confirms only that the program was launched; whether it listens is settled by the loop
    // below.
    if (!m_cupsd.waitForStarted(kWaitMs))
        throw std::runtime_error("cupsd did not start");

    // Every CUPS client of this process (each thread reads these when it first talks to CUPS) uses
    // this scheduler and its own empty client settings.
    qputenv("CUPS_SERVER", m_socket.toUtf8());
    qputenv("CUPS_SERVERROOT", (base + QStringLiteral("/conf")).toUtf8());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    for (int attempt = 0; !QFile::exists(m_socket); ++attempt) {
        if (attempt * 20 > kWaitMs || m_cupsd.state() != QProcess::Running)
            throw std::runtime_error("cupsd did not listen");
        QThread::msleep(20);
    }

    m_default = std::make_unique<PrinterSimulator>();
    m_generic = std::make_unique<PrinterSimulator>();
    // After -p, the option -E enables the queue and lets it accept jobs; placed before it, it
    // would ask for encryption instead. The raw model passes the job's bytes on unfiltered.
    administer({QStringLiteral("-p"), QStringLiteral("Padrao"), QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("socket://") + m_default->address(), QStringLiteral("-m"),
                QStringLiteral("raw")});
    administer({QStringLiteral("-p"), QStringLiteral("Zebra_GENERIC_Expedicao"), QStringLiteral("-E"),
                QStringLiteral("-v"), QStringLiteral("socket://") + m_generic->address(),
                QStringLiteral("-m"), QStringLiteral("raw")});
    // The default can be set only once the queue exists, so this call comes last.
    administer({QStringLiteral("-d"), QStringLiteral("Padrao")});
}

void CupsScheduler::acceptJobs(const QString& queue, bool accept) {
    administer({queue}, accept ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"));
}

void CupsScheduler::administer(const QStringList& arguments, const QString& program) {
    QProcess lpadmin;
    // Merging the channels puts the tool's error output into the text of the exception.
    lpadmin.setProcessChannelMode(QProcess::MergedChannels);
    lpadmin.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // ends here as well as a timeout.
    if (!lpadmin.waitForFinished(kWaitMs) || lpadmin.exitCode() != 0)
        throw std::runtime_error("lpadmin failed: " + lpadmin.readAll().toStdString());
}

CupsScheduler::~CupsScheduler() {
    m_cupsd.terminate();
    // terminate() only asks the process to end, which lets cupsd shut down in order; kill() is for
    // one that does not within the limit.
    if (!m_cupsd.waitForFinished(kWaitMs))
        m_cupsd.kill();
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");
}

} // namespace norva::test
