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
    if (!install(code == 0 ? QString() : LanguageList::localeName(code)))
        return false;
    m_code = code;
    m_greek = false;
    emit applied(code);
    return true;
}

bool LanguageSwitcher::applyGreek()
{
    if (!install(QStringLiteral("el")))
        return false;
    m_code = Greek;
    m_greek = true;
    emit applied(Greek);
    return true;
}

bool LanguageSwitcher::install(const QString &locale)
{
    std::unique_ptr<QTranslator> next;
    if (!locale.isEmpty()) {
        next = std::make_unique<QTranslator>();
        if (!next->load(QStringLiteral(":/i18n/brandok_") + locale))
            return false;
    }
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(next);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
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
