#pragma once

#include "config/ModelProfile.h"
#include "config/WindowActivation.h"

#include <QList>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class CommandEngine;
class QAction;
class SettingsStore;
struct Edition;

// Applies model profiles, the activation's settings and the firmware gating to the
// communicator window's widgets. Designed names are resolved to the window's pages (tab
// widgets, by the object name of the page) and controls (by object name, inside their page when
// the designed name names one); a name that the window does not carry is skipped and reported by
// missingNames().
class CommunicatorActivation {
public:
    // `window`: the communicator window; `statusWindow`: the module-status window, or nullptr.
    explicit CommunicatorActivation(QWidget *window, QWidget *statusWindow = nullptr);
    ~CommunicatorActivation();
    CommunicatorActivation(const CommunicatorActivation &) = delete;
    CommunicatorActivation &operator=(const CommunicatorActivation &) = delete;

    // How a window that knows its designed names resolves them itself. Without it, names are
    // resolved through the object names of the window's designer forms (binding()).
    struct Names {
        std::function<QWidget *(const QString &)> page;
        std::function<QList<QWidget *>(const QString &)> controls;
        std::function<QAction *(const QString &)> menuItem;
    };
    void setNames(Names names) { m_names = std::move(names); }

    // The open-window step and the model-specific part of the activation. Presets are applied.
    void applyProfile(const ModelProfile &profile);

    // The settings part of the activation: reads the settings (writing their defaults), applies
    // what they decide and starts the version check when the engine is idle. Runs once per
    // showing by the start window, never on a focus change.
    WindowActivation activate(SettingsStore &settings, const Edition &edition,
                              const QString &startDirectory, CommandEngine *engine);

    // Hands the start window's values to the window's engine: device type, StartMode (what the
    // engine does once the version check is done), DemoMode and a firmware number known
    // before any exchange; the firmware gating follows each version check.
    void bindEngine(CommandEngine &engine, int startMode, bool demo, int firmwareNumber,
                    int carriedFirmware = 0);

    // The firmware gating for the profile applied last. Presets (values the window proposes
    // for a fresh device) are applied by the first gating after the profile only: a later
    // version query must not overwrite what was read from the device or typed since.
    void applyGating(int firmware, int carriedFirmware);

    // Applies changes in order. Returns the names that were not found.
    QStringList apply(const QList<ProfileChange> &changes, bool presets);

    // Designed names this window lacks (for the checks of a window's conformance).
    QStringList missingNames(ProfileChange::Target target) const;

    const ModelProfile &profile() const { return m_profile; }

    // The object names a designed name stands for: the page's object name (empty for a
    // window-wide name) and the object names of the widgets or actions.
    struct Binding {
        QString page;
        QStringList objects;
    };
    static Binding binding(ProfileChange::Target target, const QString &name);

private:
    QList<QObject *> resolve(ProfileChange::Target target, const QString &name) const;
    QWidget *pageWidget(const QString &caption) const;
    bool applyOne(const ProfileChange &change);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_statusWindow;
    ModelProfile m_profile;
    bool m_presetsDue = false;
    QMetaObject::Connection m_versionChecked;
    Names m_names;
};
