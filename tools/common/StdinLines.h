#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <functional>

// The lines an operator types to a simulator: each one reaches `onLine` from the event loop; at the
// end of the input the simulator stops listening and goes on serving.
class StdinLines : public QObject {
public:
    explicit StdinLines(std::function<void(const QString& line)> onLine, QObject* parent = nullptr);

private:
    QSocketNotifier m_notifier;
    QTextStream m_lines;
};
