/*
 * Switches the interface language by swapping two translators: the program's own catalogue and
 * Qt's catalogue for the same locale. Both apply() and applyGreek() go through install(), then
 * record the code and the Greek flag and emit applied(). The single-shot timer rereads the stored
 * "Language" value and passes it to apply().
 */
#include "LanguageSwitcher.h"

#include "app/Scheduler.h"
#include "app/SettingsStore.h"
#include "i18n/LanguageList.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

LanguageSwitcher::LanguageSwitcher(SettingsStore &settings, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_settings(settings), m_timer(scheduler.createTimer())
{
    // One shot per start: each startTimer() call leads to at most one timerFired().
    m_timer->setSingleShot(true);
    m_timer->onTimeout = [this] { timerFired(); };
}

// Takes the installed translators out of the application before the unique_ptrs delete them.
LanguageSwitcher::~LanguageSwitcher()
{
    for (const auto *translator : {m_translator.get(), m_qtTranslator.get()})
        if (translator)
            QCoreApplication::removeTranslator(const_cast<QTranslator *>(translator));
}

bool LanguageSwitcher::apply(int code)
{
    if (code < 0 || code >= LanguageList::count(m_edition))
        return false;
    const QString locale = LanguageList::localeName(code, m_edition);
    // Code 0 installs no program catalogue, but Qt's catalogue still follows the code's locale
    // name.
    if (!install(code == 0 ? QString() : locale, locale))
        return false;
    m_code = code;
    m_greek = false;
    emit applied(code);
    return true;
}

bool LanguageSwitcher::applyGreek()
{
    if (!install(QStringLiteral("el"), QStringLiteral("el")))
        return false;
    m_code = Greek;
    m_greek = true;
    emit applied(Greek);
    return true;
}

// Both new catalogues are loaded before anything is removed. If the program catalogue fails to
// load, the method returns false with the old catalogues still installed; a missing Qt catalogue
// is only dropped.
bool LanguageSwitcher::install(const QString &locale, const QString &qtLocale)
{
    std::unique_ptr<QTranslator> next;
    if (!locale.isEmpty()) {
        next = std::make_unique<QTranslator>();
        if (!next->load(QStringLiteral(":/i18n/brandok_") + locale))
            return false;
    }
    auto qtNext = std::make_unique<QTranslator>();
    if (!qtNext->load(QStringLiteral("qtbase_") + qtLocale,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtNext.reset();
    // The previous catalogues go first, so that one LanguageChange follows the new ones.
    for (const auto *translator : {m_translator.get(), m_qtTranslator.get()})
        if (translator)
            QCoreApplication::removeTranslator(const_cast<QTranslator *>(translator));
    m_translator = std::move(next);
    m_qtTranslator = std::move(qtNext);
    // Qt's catalogue goes in first, so the program catalogue, installed after it, is searched
    // before it.
    for (QTranslator *translator : {m_qtTranslator.get(), m_translator.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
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
    // apply() refuses any code outside the edition's range, so a setting that yields no usable
    // code changes nothing.
    apply(LanguageList::codeFromSetting(m_settings.read(QStringLiteral("Language"))));
}
