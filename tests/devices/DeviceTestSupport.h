#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <functional>

namespace norva::test {

// Runs the event loop until `condition` holds or `waitMs` passed; returns the condition.
inline bool processEventsUntil(const std::function<bool()>& condition, int waitMs = 5000) {
    QDeadlineTimer deadline(waitMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Points the system's temporary folder at a folder of the test's own, so that the local working
// folder and its PORT.INI belong to the test.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : m_saved(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_dir.path().toLocal8Bit()); }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", m_saved); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

} // namespace norva::test
