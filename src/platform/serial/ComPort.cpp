/*
 * Drives one QSerialPort from stored line settings and keeps those settings in an INI section.
 * Setters and loadSettings() change only the stored values, which reach the line at the next
 * open(). Received bytes go either to dataReceived through onReadyRead() or to the caller of
 * readStr(), and m_readingDirectly decides which. When an open port fails, onError() closes it,
 * notes in m_deviceGone whether the device vanished and emits errorOccurred; later reads and
 * writes throw ComPortError.
 */
#include "ComPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSettings>
#include <array>
#include <utility>

namespace norva {
namespace {

// Searched in both directions, by rate and by number. The 0 of Custom is a marker, not a speed:
// baudRateText() writes it as a word and baudRateFromText() skips it.
constexpr std::array<std::pair<ComPort::BaudRate, int>, 16> kBaudRates{{
    {ComPort::BaudRate::Custom, 0},
    {ComPort::BaudRate::Br110, 110},
    {ComPort::BaudRate::Br300, 300},
    {ComPort::BaudRate::Br600, 600},
    {ComPort::BaudRate::Br1200, 1200},
    {ComPort::BaudRate::Br2400, 2400},
    {ComPort::BaudRate::Br4800, 4800},
    {ComPort::BaudRate::Br9600, 9600},
    {ComPort::BaudRate::Br14400, 14400},
    {ComPort::BaudRate::Br19200, 19200},
    {ComPort::BaudRate::Br38400, 38400},
    {ComPort::BaudRate::Br56000, 56000},
    {ComPort::BaudRate::Br57600, 57600},
    {ComPort::BaudRate::Br115200, 115200},
    {ComPort::BaudRate::Br128000, 128000},
    {ComPort::BaudRate::Br256000, 256000},
}};

const QString kPortKey = QStringLiteral("Port");
const QString kBaudRateKey = QStringLiteral("BaudRate");
const QString kCustomBaudRateKey = QStringLiteral("CustomBaudRate");
const QString kStopBitsKey = QStringLiteral("StopBits");
const QString kDataBitsKey = QStringLiteral("DataBits");
const QString kParityKey = QStringLiteral("Parity");
const QString kFlowControlKey = QStringLiteral("FlowControl");

QString baudRateText(ComPort::BaudRate rate) {
    const int value = ComPort::baudRateValue(rate);
    return value == 0 ? QStringLiteral("Custom") : QString::number(value);
}

// "19200" gives Br19200; a number outside the table, "0" or text that is no number gives Br9600.
ComPort::BaudRate baudRateFromText(const QString& text) {
    if (text.compare(u"Custom", Qt::CaseInsensitive) == 0)
        return ComPort::BaudRate::Custom;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    for (const auto& [rate, bits] : kBaudRates) {
        if (ok && bits == value && bits != 0)
            return rate;
    }
    return ComPort::BaudRate::Br9600;
}

const std::array<std::pair<ComPort::StopBits, QString>, 3> kStopBitsTexts{{
    {ComPort::StopBits::One, QStringLiteral("1")},
    {ComPort::StopBits::OneAndHalf, QStringLiteral("1.5")},
    {ComPort::StopBits::Two, QStringLiteral("2")},
}};
const std::array<std::pair<ComPort::Parity, QString>, 5> kParityTexts{{
    {ComPort::Parity::None, QStringLiteral("None")},
    {ComPort::Parity::Odd, QStringLiteral("Odd")},
    {ComPort::Parity::Even, QStringLiteral("Even")},
    {ComPort::Parity::Mark, QStringLiteral("Mark")},
    {ComPort::Parity::Space, QStringLiteral("Space")},
}};
const std::array<std::pair<ComPort::FlowControl, QString>, 4> kFlowTexts{{
    {ComPort::FlowControl::Hardware, QStringLiteral("Hardware")},
    {ComPort::FlowControl::Software, QStringLiteral("Software")},
    {ComPort::FlowControl::None, QStringLiteral("None")},
    {ComPort::FlowControl::Custom, QStringLiteral("Custom")},
}};

// A value missing from the table gives the text of the first entry.
template <typename Enum, std::size_t N>
QString textOf(const std::array<std::pair<Enum, QString>, N>& table, Enum value) {
    for (const auto& [item, text] : table) {
        if (item == value)
            return text;
    }
    return table.front().second;
}

// Values are matched without case; an unknown one gives `fallback`.
template <typename Enum, std::size_t N>
Enum valueOf(const std::array<std::pair<Enum, QString>, N>& table, const QString& text, Enum fallback) {
    for (const auto& [item, name] : table) {
        if (name.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return item;
    }
    return fallback;
}

// The first entry of `folder` whose name equals `name` without case; empty when none does.
QString entryWithoutCase(const QString& folder, const QString& name) {
    // QDir counts device nodes as system entries, so without QDir::System a name like ttyUSB0
    // would not be listed under /dev.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

// The QSerialPort is a child object, so it is deleted together with this one.
ComPort::ComPort(const QString& name, QObject* parent) : QObject(parent), m_serial(new QSerialPort(this)) {
    setObjectName(name);
    connect(m_serial, &QSerialPort::readyRead, this, &ComPort::onReadyRead);
    connect(m_serial, &QSerialPort::errorOccurred, this, &ComPort::onError);
}

ComPort::~ComPort() = default;

int ComPort::baudRateValue(BaudRate rate) {
    for (const auto& [item, bits] : kBaudRates) {
        if (item == rate)
            return bits;
    }
    return 0;
}

QString ComPort::devicePath(const QString& portName) {
    const QString path = portName.startsWith(u'/') ? portName : QStringLiteral("/dev/") + portName;
    // An exact match wins over any other spelling, and an empty name is returned as the bare
    // folder without a search.
    if (portName.isEmpty() || QFileInfo::exists(path))
        return path;
    QString resolved;
    // The path is matched folder by folder: for "TTYUSB0" the part "dev" is found in "/", then
    // "TTYUSB0" matches ttyUSB0 in "/dev", giving "/dev/ttyUSB0".
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        const QString entry = entryWithoutCase(resolved.isEmpty() ? QStringLiteral("/") : resolved, part);
        // With no match for a part, the path goes back as written and it is left to open() to
        // report the failure.
        if (entry.isEmpty())
            return path;
        resolved += u'/' + entry;
    }
    return resolved;
}

// Tells the operator, in Portuguese, that the port's device was disconnected or is not available.
// onError(), readStr() and writeStr() share it.
QString ComPort::deviceGoneMessage() const {
    return QStringLiteral("O dispositivo da porta %1 foi desconectado ou não está disponível.").arg(m_port);
}

void ComPort::open() {
    close();
    m_deviceGone = false;
    // Emitted before any setting is read, so a slot may still change the port name or the line
    // settings for this opening.
    emit beforeOpen();
    m_serial->setPortName(devicePath(m_port));
    const int rate = m_baudRate == BaudRate::Custom ? m_customBaudRate : baudRateValue(m_baudRate);
    m_serial->setBaudRate(rate);
    // The setter accepts any number, so it is limited here: 9 becomes 8 and 4 becomes 5.
    m_serial->setDataBits(QSerialPort::DataBits(qBound(5, m_dataBits, 8)));
    // POSIX lines know one or two stop bits; a UART asked for two with five data bits sends one and a
    // half, which is what one and a half means on such a line.
    m_serial->setStopBits(m_stopBits == StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop);
    // Indexed by ComPort::Parity, so the order must follow that enum: None, Odd, Even, Mark,
    // Space. The Qt enum has other numbers, so a cast would not do.
    static constexpr QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                       QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
    m_serial->setParity(parities[int(m_parity)]);
    // None and Custom both open the line without flow control.
    m_serial->setFlowControl(m_flowControl == FlowControl::Hardware   ? QSerialPort::HardwareControl
                             : m_flowControl == FlowControl::Software ? QSerialPort::SoftwareControl
                                                                      : QSerialPort::NoFlowControl);
    if (!m_serial->open(QIODevice::ReadWrite))
        throw ComPortError(QStringLiteral("%1: %2").arg(m_port, m_serial->errorString()).toStdString());
}

void ComPort::close() {
    // QSerialPort reports an error when closed while not open, hence the test; it also lets open()
    // call this unconditionally.
    if (m_serial->isOpen())
        m_serial->close();
}

bool ComPort::connected() const {
    return m_serial->isOpen();
}

void ComPort::clearBuffer(bool input, bool output) {
    if (!m_serial->isOpen())
        return;
    QSerialPort::Directions directions;
    if (input)
        directions |= QSerialPort::Input;
    if (output)
        directions |= QSerialPort::Output;
    m_serial->clear(directions);
}

QByteArray ComPort::readStr(int maxChars, int waitMs) {
    if (!m_serial->isOpen())
        throw ComPortError(QStringLiteral("%1: port not open").arg(m_port).toStdString());
    // waitForReadyRead() emits readyRead, and without this flag onReadyRead() would take the bytes
    // before the read below.
    m_readingDirectly = true;
    // Bytes already buffered are returned at once, even if fewer than maxChars; waiting happens
    // only when there are none.
    if (m_serial->bytesAvailable() == 0)
        m_serial->waitForReadyRead(waitMs);
    m_readingDirectly = false;
    // A timeout is not a failure: the call then returns an empty array.
    const auto error = m_serial->error();
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
        throw ComPortError(QStringLiteral("%1: %2").arg(m_port, m_serial->errorString()).toStdString());
    // If the port failed during the wait, onError() has already cleared the error and closed it,
    // so the check above passes and only this one notices. m_deviceGone selects the message.
    if (!m_serial->isOpen())
        throw ComPortError(m_deviceGone ? deviceGoneMessage().toStdString()
                                        : QStringLiteral("%1: port closed").arg(m_port).toStdString());
    // Whatever exceeds maxChars stays buffered: with 10 bytes waiting and maxChars 4, 6 remain for
    // the next read.
    return m_serial->read(maxChars);
}

void ComPort::writeStr(const QByteArray& data) {
    if (!m_serial->isOpen())
        throw ComPortError(m_deviceGone ? deviceGoneMessage().toStdString()
                                        : QStringLiteral("%1: port not open").arg(m_port).toStdString());
    if (m_serial->write(data) != data.size())
        throw ComPortError(QStringLiteral("%1: %2").arg(m_port, m_serial->errorString()).toStdString());
    // write() only queues the bytes; flush() passes on what the driver accepts now, without
    // waiting until they are sent.
    m_serial->flush();
}

void ComPort::storeSettings(const QString& iniFile) const {
    // QSettings replaces the file through a temporary one, so a crash never leaves half a file.
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.beginGroup(objectName());
    settings.setValue(kPortKey, m_port);
    settings.setValue(kBaudRateKey, baudRateText(m_baudRate));
    // The number is kept only for Custom; otherwise a stale one from an earlier store is removed.
    if (m_baudRate == BaudRate::Custom)
        settings.setValue(kCustomBaudRateKey, QString::number(m_customBaudRate));
    else
        settings.remove(kCustomBaudRateKey);
    settings.setValue(kStopBitsKey, textOf(kStopBitsTexts, m_stopBits));
    settings.setValue(kDataBitsKey, QString::number(m_dataBits));
    settings.setValue(kParityKey, textOf(kParityTexts, m_parity));
    settings.setValue(kFlowControlKey, textOf(kFlowTexts, m_flowControl));
    settings.endGroup();
    // Forces the write now, so that status() can report a file that cannot be written.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw ComPortError(QStringLiteral("%1: cannot write %2").arg(objectName(), iniFile).toStdString());
}

// A missing key leaves the current setting as it is, except the custom rate, which returns to 9600
// when absent or unreadable.
void ComPort::loadSettings(const QString& iniFile) {
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.beginGroup(objectName());
    const auto text = [&settings](const QString& key) { return settings.value(key).toString(); };
    if (settings.contains(kPortKey))
        m_port = text(kPortKey);
    if (settings.contains(kBaudRateKey))
        m_baudRate = baudRateFromText(text(kBaudRateKey));
    bool ok = false;
    const int custom = settings.value(kCustomBaudRateKey, 9600).toString().toInt(&ok);
    m_customBaudRate = ok ? custom : 9600;
    if (settings.contains(kStopBitsKey))
        m_stopBits = valueOf(kStopBitsTexts, text(kStopBitsKey), StopBits::One);
    if (settings.contains(kDataBitsKey)) {
        const int bits = text(kDataBitsKey).trimmed().toInt();
        // Text that is no number reads as 0 and, like 9, falls back to 8.
        m_dataBits = bits >= 5 && bits <= 8 ? bits : 8;
    }
    if (settings.contains(kParityKey))
        m_parity = valueOf(kParityTexts, text(kParityKey), Parity::None);
    // An unknown text becomes Custom, which open() treats as no flow control.
    if (settings.contains(kFlowControlKey))
        m_flowControl = valueOf(kFlowTexts, text(kFlowControlKey), FlowControl::Custom);
}

void ComPort::onReadyRead() {
    // The bytes stay in the serial buffer, where readStr() picks them up.
    if (m_readingDirectly)
        return;
    const QByteArray data = m_serial->readAll();
    if (!data.isEmpty())
        emit dataReceived(data);
}

void ComPort::onError() {
    const auto error = m_serial->error();
    // Opening errors are thrown by open(); here only a failure of an open port matters. Closing it
    // stops the notifier of a vanished device from firing again and again.
    if (!m_serial->isOpen() || error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    // A device unplugged under the open port: the system's own text ("Inappropriate ioctl for
    // device") would not tell the operator that.
    m_deviceGone = error == QSerialPort::ResourceError || !QFile::exists(devicePath(m_port));
    // Built before clearError(), which resets the error text it may need.
    const QString message =
        m_deviceGone ? deviceGoneMessage() : QStringLiteral("%1: %2").arg(m_port, m_serial->errorString());
    m_serial->clearError();
    m_serial->close();
    // Emitted last, so a slot finds the port closed and may call open() again.
    emit errorOccurred(message);
}

} // namespace norva
