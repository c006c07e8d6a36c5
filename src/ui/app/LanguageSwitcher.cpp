#include "LanguageSwitcher.h"

#include "app/Scheduler.h"
#include "app/SettingsStore.h"
#include "i18n/LanguageList.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageSwitcher::LanguageSwitcher(SettingsStore &settings, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_settings(settings), m_timer(scheduler.createTimer())
{
    m_timer->setSingleShot(true);
    m_timer->onTimeout = [this] { timerFired(); };
}

LanguageSwitcher::~LanguageSwitcher()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool LanguageSwitcher::apply(int code)
{
    if (code < 0 || code >= LanguageList::Count)
        return false;
    std::unique_ptr<QTranslator> next;
    if (code != 0) {
        next = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/brandok_") + LanguageList::localeName(code);
        if (!next->load(file))
            return false;
    }
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(next);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
    m_code = code;
    emit applied(code);
    return true;
}

void LanguageSwitcher::startTimer()
{
    m_timer->start(TimerMs);
}

bool LanguageSwitcher::timerActive() const
{
    return m_timer->isActive();
}

void LanguageSwitcher::timerFired()
{
    m_timer->stop();
    apply(LanguageList::codeFromSetting(m_settings.read(QStringLiteral("Language"))));
}
