#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <stdexcept>

class QSerialPort;

namespace norva {

// A serial-port failure (opening, configuring, reading or writing).
class ComPortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A serial-port component: port name and line settings, opened on demand, settings kept in an INI
// section named after the component. Port names are resolved by `devicePath`.
class ComPort : public QObject {
    Q_OBJECT
public:
    enum class BaudRate {
        Custom,
        Br110,
        Br300,
        Br600,
        Br1200,
        Br2400,
        Br4800,
        Br9600,
        Br14400,
        Br19200,
        Br38400,
        Br56000,
        Br57600,
        Br115200,
        Br128000,
        Br256000
    };
    enum class StopBits { One, OneAndHalf, Two };
    enum class Parity { None, Odd, Even, Mark, Space };
    enum class FlowControl { Hardware, Software, None, Custom };

    // `name` is the component's name: the INI section of its settings.
    explicit ComPort(const QString& name, QObject* parent = nullptr);
    ~ComPort() override;

    const QString& port() const { return m_port; }
    void setPort(const QString& port) { m_port = port; }
    BaudRate baudRate() const { return m_baudRate; }
    void setBaudRate(BaudRate rate) { m_baudRate = rate; }
    int customBaudRate() const { return m_customBaudRate; }
    void setCustomBaudRate(int rate) { m_customBaudRate = rate; }
    int dataBits() const { return m_dataBits; }
    void setDataBits(int bits) { m_dataBits = bits; }
    StopBits stopBits() const { return m_stopBits; }
    void setStopBits(StopBits bits) { m_stopBits = bits; }
    Parity parity() const { return m_parity; }
    void setParity(Parity parity) { m_parity = parity; }
    FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(FlowControl flow) { m_flowControl = flow; }

    // Opens the port with the current settings; throws ComPortError.
    void open();
    void close();
    bool connected() const;
    void clearBuffer(bool input, bool output);
    // Waits up to `waitMs` for data and returns up to `maxChars` bytes of it; throws ComPortError.
    // While it runs, the bytes are not handed to `dataReceived`.
    QByteArray readStr(int maxChars, int waitMs);
    void writeStr(const QByteArray& data); // throws ComPortError

    // Settings in the INI file's section of this component (basic settings only).
    void storeSettings(const QString& iniFile) const;
    void loadSettings(const QString& iniFile);

    // The device a port name stands for: a name starting with "/" is a path, any other name lives
    // under /dev. Names are matched without case when the exact one does not exist, because the
    // plant keeps port names in capitals ("TTYUSB0" finds /dev/ttyUSB0).
    static QString devicePath(const QString& portName);
    // Bits per second of a rate (0 for Custom).
    static int baudRateValue(BaudRate rate);

signals:
    // Emitted by open() before the port opens, so that an owner can adjust what depends on it.
    void beforeOpen();
    void dataReceived(const QByteArray& data);
    // The open port failed (its device went away, a read failed); the port is closed by then.
    void errorOccurred(const QString& message);

private:
    void onReadyRead();
    void onError();
    QString deviceGoneMessage() const;

    QString m_port;
    BaudRate m_baudRate = BaudRate::Br9600;
    int m_customBaudRate = 9600;
    int m_dataBits = 8;
    StopBits m_stopBits = StopBits::One;
    Parity m_parity = Parity::None;
    FlowControl m_flowControl = FlowControl::None;
    QSerialPort* m_serial;
    bool m_readingDirectly = false;
    bool m_deviceGone = false; // the open port failed because its device went away
};

} // namespace norva
