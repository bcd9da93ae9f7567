#pragma once

#include <QObject>
#include <QTranslator>
#include <memory>

namespace norva {

// The workstation's screen language: 1 Portuguese (the source texts), 2 Spanish, 3 English.
// Switching installs the matching translators, the system's and Qt's own, so Qt sends every open
// window a LanguageChange event and each screen relabels itself at once. Values outside 1 to 3 keep
// Portuguese.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_language; }
    void setActiveLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    void installTranslators();

    int m_language = Portuguese;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace norva
