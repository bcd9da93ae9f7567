#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace norva {
namespace {

// Installs `file` from `folder` as a translator of the application; null when it cannot be read.
std::unique_ptr<QTranslator> installed(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    installTranslators();
}

LanguageDispatcher::~LanguageDispatcher() {
    uninstall(m_translator);
    uninstall(m_qtTranslator);
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_language)
        return;
    m_language = language;
    installTranslators();
    Q_EMIT languageChanged(m_language);
}

void LanguageDispatcher::installTranslators() {
    uninstall(m_translator);
    uninstall(m_qtTranslator);
    // Qt's own texts (standard buttons, date pickers) in the same language as the screens.
    static const char* const qtFiles[] = {"qt_pt_BR", "qt_es", "qt_en"};
    m_qtTranslator = installed(QString::fromLatin1(qtFiles[m_language - 1]),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Portuguese is the screens' source language.
    if (m_language != Portuguese)
        m_translator =
            installed(m_language == Spanish ? QStringLiteral("norva_es") : QStringLiteral("norva_en"),
                      QStringLiteral(":/translations"));
}

} // namespace norva
