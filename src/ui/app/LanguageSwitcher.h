#pragma once

#include "i18n/Edition.h"

#include <QObject>

#include <memory>

class QTranslator;
class Scheduler;
class SchedulerTimer;
class SettingsStore;

// Puts the interface into one of the ten languages. Hungarian is the language the windows are
// written in, so it needs no translator; every other language installs its compiled catalogue
// (":/i18n/brandok_<locale>.qm"), and every widget retranslates itself on the LanguageChange
// event that follows. Qt's own texts (Yes/No, the file dialogs, the edit fields' context menus)
// come from Qt's catalogue of the language, "qtbase_<locale>.qm" in Qt's translations folder,
// Hungarian included, where the system has one; where it has none they stay in English.
//
// The language timer (300 ms, one shot) applies the stored "Language" value: the start
// window's activation and its language list start it. A value other than "0".."9" applies
// nothing and leaves the texts as they are.
//
// Greek is a catalogue without a LanguageCode (":/i18n/brandok_el.qm"): only a developer
// command applies it, nothing stores it, and the next application of a language replaces it.
class LanguageSwitcher : public QObject {
    Q_OBJECT
public:
    static constexpr int TimerMs = 300;
    // What applied() reports for the Greek catalogue.
    static constexpr int Greek = -1;

    LanguageSwitcher(SettingsStore &settings, Scheduler &scheduler, QObject *parent = nullptr);
    ~LanguageSwitcher() override;

    // Applies a LanguageCode 0-9; returns false (and changes nothing) for any other code or a
    // catalogue that cannot be loaded.
    bool apply(int code);
    // Applies the Greek catalogue; "Language" is left as it is.
    bool applyGreek();
    // The edition's language list: four languages in the compact editions, ten in the full one.
    void setEdition(const Edition &edition) { m_edition = edition; }
    // The code applied last; Greek (-1) before the first application and while the Greek
    // catalogue is shown.
    int currentCode() const { return m_code; }
    bool greekShown() const { return m_greek; }

    void startTimer();
    bool timerActive() const;

signals:
    // Emitted after the translator changed, with the code applied (Greek for the Greek
    // catalogue); the texts set from code can be refreshed now.
    void applied(int code);

private:
    void timerFired();
    // Replaces the installed catalogue; an empty locale removes it (Hungarian). Qt's own
    // catalogue of `qtLocale` replaces the previous one, or is removed when there is none.
    bool install(const QString &locale, const QString &qtLocale);

    SettingsStore &m_settings;
    std::unique_ptr<SchedulerTimer> m_timer;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    Edition m_edition;
    int m_code = -1;
    bool m_greek = false;
};
