#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace norva::test {

// Makes a fresh folder the current one while it lives: printer ports named like Windows devices and
// ".\PORT.INI" are files there.
class ScopedCurrentFolder {
public:
    ScopedCurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    ~ScopedCurrentFolder() { QDir::setCurrent(m_previous); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

} // namespace norva::test
