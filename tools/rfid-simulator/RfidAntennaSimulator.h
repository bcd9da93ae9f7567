#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

class QTcpServer;
class QTcpSocket;

// An RFID antenna service on a loopback TCP port: every workstation that connects introduces itself
// with a line of text, and every tag read goes to all connected workstations as the delimiter, the
// tag and the delimiter again. A fault mode makes it misbehave as antennas in the field do.
class RfidAntennaSimulator : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        None,
        Split,     // the text in two packets, the second a moment later
        HalfClose, // the first half of the tag, then the antenna stops sending for good
        Burst,     // two other tags and then the tag, all in one packet
        Nul,       // a NUL byte in the middle of the tag
        Huge,      // 64 KiB of tag characters between the delimiters instead of the tag
        Padding,   // blanks before and after the tag
        Drop,      // the first half of the tag, then the connection torn down
    };
    struct Options {
        int port = 0; // 0: any free port
        QByteArray delimiter = "\n";
        QStringList tags;   // read in turn by readNext()
        int intervalMs = 0; // > 0: readNext() on its own at this interval
        Fault fault = Fault::None;
    };

    explicit RfidAntennaSimulator(const Options& options, QObject* parent = nullptr);
    ~RfidAntennaSimulator() override;

    // Starts listening; returns "127.0.0.1:PORT", empty on failure (with `error`).
    QString start(QString& error);
    quint16 port() const;
    int clientCount() const { return int(m_clients.size()); }

    // Stops listening and tears down every connection; start() listens again on the same port.
    void stop();
    // Tears down every connection at once, as a pulled cable or a restarted antenna does.
    void drop();

    // Sends one tag as read by the antenna, as the fault mode has it; returns the bytes sent to each
    // workstation. tagRead() follows once the last of them went out.
    QByteArray read(const QString& tag);
    // Reads the next tag of the list (from the first again after the last); nothing without a list.
    void readNext();
    void setDelimiter(const QByteArray& delimiter) { m_options.delimiter = delimiter; }
    void setFault(Fault fault) { m_options.fault = fault; }
    // Names a delimiter: LF, CR, CRLF, NONE (without case), anything else literally.
    static QByteArray delimiterFromName(const QString& name);
    // none, split, half-close, burst, nul, huge, padding, drop; nothing for another name.
    static std::optional<Fault> faultFromName(const QString& name);
    static const QStringList& faultNames();

signals:
    // What a workstation sent when it connected (its address and the antenna's port).
    void identified(const QString& identification);
    // A tag went out to `workstations` connected workstations.
    void tagRead(const QString& tag, int workstations);

private:
    // Writes `text` to every workstation and waits until it left.
    void send(const QByteArray& text);
    QByteArray framed(const QByteArray& tag) const { return m_options.delimiter + tag + m_options.delimiter; }

    Options m_options;
    QTcpServer* m_server = nullptr;
    QList<QTcpSocket*> m_clients;
    QTimer m_timer;
    int m_next = 0;
};
