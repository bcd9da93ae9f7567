#pragma once

#include "ScaleFrames.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
namespace norva {
class PseudoTerminal;
}

// A scale that sends frames continuously (or one per request command) over a pseudo-terminal or to
// every client of a loopback TCP port. The load alternates between an unstable and a stable phase;
// the weight can be changed at run time. A fault mode makes the line misbehave as real ones do.
class ScaleSimulator : public QObject {
    Q_OBJECT
public:
    struct Options {
        FrameSettings frames;
        double weight = 12.345;
        int intervalMs = 100;
        int stableMs = 3000;
        int unstableMs = 1000;
        int requestCommand = -1; // character code that asks for one frame; -1: continuous
        int tcpPort = 0;         // 0: pseudo-terminal
        ScaleFault fault = ScaleFault::None;
    };

    explicit ScaleSimulator(const Options& options, QObject* parent = nullptr);
    ~ScaleSimulator() override;

    // Opens the line; returns what to connect to ("/dev/pts/N" or "127.0.0.1:PORT"); empty on failure.
    QString start(QString& error);
    // A new load on the scale: a new weighing that settles after the unstable phase.
    void setWeight(double weight);

private:
    void tick();
    QByteArray currentFrame();
    void send(const QByteArray& frame);
    void received(const QByteArray& data);
    // The frame a fault puts in place of the load's own now, or an empty one.
    QByteArray faultFrame(qint64 elapsed);
    // Half-open: the line of `client` went silent (the pseudo-terminal's when it is null).
    bool silenced(QTcpSocket* client) const;

    Options m_options;
    std::unique_ptr<norva::PseudoTerminal> m_pty;
    QSocketNotifier* m_ptyNotifier = nullptr;
    QTcpServer* m_server = nullptr;
    QList<QTcpSocket*> m_clients;
    QTimer m_timer;
    QElapsedTimer m_sinceLoad;
    int m_sequence = 1;
    int m_tick = 0;
    qint64 m_faultCycle = -1;   // the load cycle whose faulty frame was sent
    int m_unstableAnswers = 0;  // unstable answers given for the current load
    QElapsedTimer m_sinceStart; // the pseudo-terminal's line, for half-open
    QHash<QTcpSocket*, QElapsedTimer> m_connectedSince;
};
