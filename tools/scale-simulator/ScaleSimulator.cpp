/*
 * Plays a scale on one line, either a pseudo-terminal or a loopback TCP server, chosen in start().
 * Frames leave through send(), set off by the timer in continuous mode or by received() when a
 * request character arrives. currentFrame() asks faultFrame() first and falls back to the normal
 * reading when that is empty. Phases and most faults are worked out from the time since the load
 * was placed, which setWeight() resets along with the fault counters.
 */
#include "ScaleSimulator.h"

#include "platform/serial/PseudoTerminal.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

ScaleSimulator::ScaleSimulator(const Options& options, QObject* parent)
    : QObject(parent), m_options(options) {
    // Only connected here; the timer runs once start() has opened the line.
    connect(&m_timer, &QTimer::timeout, this, &ScaleSimulator::tick);
    m_sinceLoad.start();
    m_sinceStart.start();
}

// Defined here because unique_ptr needs the complete PseudoTerminal type to delete it, and the
// header only declares it.
ScaleSimulator::~ScaleSimulator() = default;

QString ScaleSimulator::start(QString& error) {
    QString address;
    if (m_options.tcpPort > 0) {
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, quint16(m_options.tcpPort))) {
            error = m_server->errorString();
            return {};
        }
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* client = m_server->nextPendingConnection()) {
                m_clients << client;
                m_connectedSince[client].start();
                connect(client, &QTcpSocket::readyRead, this,
                        [this, client] { received(client->readAll()); });
                // The client leaves both containers before it is deleted, so send() cannot reach a
                // dead pointer. deleteLater() is used because the socket is still emitting this
                // signal.
                connect(client, &QTcpSocket::disconnected, this, [this, client] {
                    m_clients.removeOne(client);
                    m_connectedSince.remove(client);
                    client->deleteLater();
                });
            }
        });
        address = QStringLiteral("127.0.0.1:%1").arg(m_server->serverPort());
    } else {
        try {
            m_pty = std::make_unique<norva::PseudoTerminal>();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            return {};
        }
        m_ptyNotifier = new QSocketNotifier(m_pty->masterFd(), QSocketNotifier::Read, this);
        connect(m_ptyNotifier, &QSocketNotifier::activated, this, [this] { received(m_pty->read(0)); });
        address = m_pty->devicePath();
    }
    if (m_options.requestCommand < 0)
        m_timer.start(m_options.intervalMs);
    return address;
}

void ScaleSimulator::setWeight(double weight) {
    // Repeating the same weight restarts the phases but keeps the weighing number. Going from
    // 12.345 to 0 to 5 counts 1, 2, 3.
    if (weight != m_options.weight)
        ++m_sequence;
    m_options.weight = weight;
    m_sinceLoad.restart();
    m_faultCycle = -1;
    m_unstableAnswers = 0;
}

QByteArray ScaleSimulator::faultFrame(qint64 elapsed) {
    const FrameSettings& frames = m_options.frames;
    switch (m_options.fault) {
    // Elapsed time is not wrapped into cycles here, so the 0 lasts until the next setWeight().
    case ScaleFault::JumpToZero:
        // Stable readings only: the load, then the box taken off, with no moving reading between.
        return scaleFrame(frames, elapsed < m_options.stableMs ? m_options.weight : 0.0, true, m_sequence);
    case ScaleFault::Huge:
        // The load reads as an absurd number, frame after frame, as a parser would publish it.
        return m_options.weight == 0 ? QByteArray()
                                     : faultyFrame(frames, m_options.fault, m_options.weight, m_sequence);
    case ScaleFault::Overload:
    case ScaleFault::Corrupt: {
        // Halfway through each stable phase of a load, one faulty frame; the load's own around it.
        const qint64 cycle = qMax<qint64>(1, qint64(m_options.unstableMs) + m_options.stableMs);
        const qint64 index = elapsed / cycle;
        // With 1000 ms unstable and 3000 ms stable, the faulty frame is the first one built from
        // 2500 ms on, then from 6500 ms; m_faultCycle stops a second one in the same cycle.
        const bool halfway = elapsed % cycle >= m_options.unstableMs + m_options.stableMs / 2;
        if (m_options.weight == 0 || !halfway || index == m_faultCycle)
            return {};
        m_faultCycle = index;
        return faultyFrame(frames, m_options.fault, m_options.weight, m_sequence);
    }
    default:
        return {};
    }
}

QByteArray ScaleSimulator::currentFrame() {
    const QByteArray faulty = faultFrame(m_sinceLoad.elapsed());
    if (!faulty.isEmpty())
        return faulty;
    const qint64 cycle = qint64(m_options.unstableMs) + m_options.stableMs;
    const qint64 at = cycle > 0 ? m_sinceLoad.elapsed() % cycle : 0;
    // An empty scale is always stable. With the default phases a load is unstable at 500 ms and
    // stable from 1000 to 3999 ms.
    const bool stable = m_options.weight == 0 || at >= m_options.unstableMs;
    // While the load settles the reading wanders by a few grams.
    const double wander = stable ? 0.0 : 0.005 * ((++m_tick % 5) - 2);
    // The wander runs through -0.005, 0, 0.005, 0.010 and -0.010 kg.
    return scaleFrame(m_options.frames, m_options.weight + wander, stable, m_sequence);
}

void ScaleSimulator::tick() {
    send(currentFrame());
}

bool ScaleSimulator::silenced(QTcpSocket* client) const {
    if (m_options.fault != ScaleFault::HalfOpen)
        return false;
    // Each client is timed from its own connection, so one that reconnects gets frames again.
    const QElapsedTimer& since = client ? m_connectedSince[client] : m_sinceStart;
    return since.elapsed() >= m_options.stableMs;
}

void ScaleSimulator::send(const QByteArray& frame) {
    if (m_pty && !silenced(nullptr))
        m_pty->write(frame);
    for (QTcpSocket* client : std::as_const(m_clients))
        if (!silenced(client))
            client->write(frame);
}

void ScaleSimulator::received(const QByteArray& data) {
    // One chunk of data gets one answer however many request characters it holds, and send()
    // delivers that answer to every client.
    if (m_options.requestCommand < 0 || !data.contains(char(m_options.requestCommand)))
        return;
    if (m_options.fault == ScaleFault::UnstableAnswer && m_unstableAnswers < 2) {
        ++m_unstableAnswers;
        // A load of 12.345 is answered with 12.350, then 12.355. The third request gets the normal
        // reading, which can still be unstable if the load has not settled.
        send(scaleFrame(m_options.frames, m_options.weight + 0.005 * m_unstableAnswers, false, m_sequence));
        return;
    }
    send(currentFrame());
}
