#include "LanguageDispatcher.h"

#include <QCoreApplication>

namespace norva {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() {
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_language)
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_language = language;
    if (language != Portuguese) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = language == Spanish ? QStringLiteral("norva_es") : QStringLiteral("norva_en");
        if (translator->load(file, QStringLiteral(":/translations"))) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        }
    }
    Q_EMIT languageChanged(m_language);
}

} // namespace norva
