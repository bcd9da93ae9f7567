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

// Points the system's temporary folder and the user's own runtime folder at a folder of the test's
// own (mode 0700), so that the local working folder and its PORT.INI belong to the test.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : m_savedTemp(qgetenv("TMPDIR")), m_savedRuntime(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }
    ~OwnTemporaryFolder() {
        qputenv("TMPDIR", m_savedTemp);
        if (m_savedRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedTemp;
    QByteArray m_savedRuntime;
};

} // namespace norva::test
