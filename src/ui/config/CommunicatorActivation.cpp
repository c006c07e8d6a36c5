/*
 * Applies a model profile to a communicator window, a list of ProfileChange items that each name a
 * target (page, control, menu entry, status indicator or flag) by its designed caption and carry
 * an action. resolve() turns a caption into live objects, through the m_names callbacks when they
 * are set and otherwise through the static tables below, searched under the window, under one
 * page, or under the status window. applyOne() performs one action on every object found, and
 * apply() collects the names for which nothing was found. applyProfile() stores the profile and
 * applies its changes with presets. bindEngine() connects the engine's versionChecked to
 * applyGating(), which applies the firmware gating for the stored profile. activate() reads the
 * window activation from the settings and pushes its options into the engine.
 */
#include "CommunicatorActivation.h"
#include "CommunicatorWindow.h"

#include "link/CommandEngine.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

// A developer's trace (QT_LOGGING_RULES="brandok.activation.debug=true"): names a profile
// gives that this window does not carry yet. Silent on a normal start.
Q_LOGGING_CATEGORY(lcActivation, "brandok.activation", QtInfoMsg)

namespace {
using Target = ProfileChange::Target;
using Action = ProfileChange::Action;

// Pages and sub-pages: designed caption -> object name of the page widget.
const QHash<QString, QString> &pageObjects()
{
    // Keys are the designed tab captions and values are object names found by a recursive
    // findChild under the window. A caption missing here yields an empty name, so pageWidget()
    // returns nullptr and the change counts as missing. Control bindings name their page by the
    // same captions, so both tables must use matching keys.
    static const QHash<QString, QString> pages = {
        {QStringLiteral("Alapadatok"), QStringLiteral("basicDataTab")},
        {QStringLiteral("Telefonszámok"), QStringLiteral("phoneNumbersTab")},
        {QStringLiteral("Vezérlő telefonszámok"), QStringLiteral("callerListTab")},
        {QStringLiteral("Bemenet 1."), QStringLiteral("input1Tab")},
        {QStringLiteral("Bemenet 2."), QStringLiteral("input2Tab")},
        {QStringLiteral("Bemenet 3."), QStringLiteral("input3Tab")},
        {QStringLiteral("Bemenet 4."), QStringLiteral("input4Tab")},
        {QStringLiteral("Be5"), QStringLiteral("input5Tab")},
        {QStringLiteral("Be6"), QStringLiteral("input6Tab")},
        {QStringLiteral("Be7"), QStringLiteral("input7Tab")},
        {QStringLiteral("Be8"), QStringLiteral("input8Tab")},
        {QStringLiteral("Kimenet 1."), QStringLiteral("output1Tab")},
        {QStringLiteral("Kimenet 2."), QStringLiteral("output2Tab")},
        {QStringLiteral("Kimenet 3."), QStringLiteral("output3Tab")},
        {QStringLiteral("Kimenet 4."), QStringLiteral("output4Tab")},
        {QStringLiteral("Tamper"), QStringLiteral("tamperTab")},
        {QStringLiteral("Tápmonitor"), QStringLiteral("powerMonitorTab")},
        {QStringLiteral("Életjel küldése"), QStringLiteral("heartbeatTab")},
        {QStringLiteral("Hőmérséklet"), QStringLiteral("temperatureTab")},
        {QStringLiteral("Sebesség"), QStringLiteral("speedTab")},
        {QStringLiteral("Emelés"), QStringLiteral("liftTab")},
        {QStringLiteral("Anti-Jammer"), QStringLiteral("antiJammerTab")},
        {QStringLiteral("Nyitás/zárás"), QStringLiteral("openCloseTab")},
        {QStringLiteral("Egyéb"), QStringLiteral("otherTab")},
        {QStringLiteral("Távfelügyelet"), QStringLiteral("monitoringTab")},
        {QStringLiteral("Vonalszimulátor"), QStringLiteral("lineSimulatorTab")},
        {QStringLiteral("CID/SMS"), QStringLiteral("contactIdSmsTab")},
        {QStringLiteral("Hangok"), QStringLiteral("voiceTab")},
        {QStringLiteral("GPS"), QStringLiteral("gpsTab")},
        {QStringLiteral("Admin"), QStringLiteral("adminTab")},
        {QStringLiteral("Saját jelzés kódok (CID)"), QStringLiteral("ownCodes")},
        {QStringLiteral("Hanghívás"), QStringLiteral("voiceCall")},
        {QStringLiteral("GPRS"), QStringLiteral("gprs")},
        {QStringLiteral("Belső memória"), QStringLiteral("internalMemory")},
    };
    return pages;
}

using Binding = CommunicatorActivation::Binding;

// Controls, menus, module-status indicators and flags: designed name -> page and objects. A
// binding without a page stands for every object of those names in the window (the boxes
// that every event page carries).
const QHash<QString, Binding> &controlObjects()
{
    // clang-format off
    static const QHash<QString, Binding> controls = {
        {QStringLiteral("Telefonszámok/5-8"), {QStringLiteral("Telefonszámok"), {"phoneLabel5", "phone5", "phoneLabel6", "phone6", "phoneLabel7", "phone7", "phoneLabel8", "phone8"}}},
        {QStringLiteral("Kimenet 2./Bővítőmodullal használható!"), {QStringLiteral("Kimenet 2."), {"expansionNote"}}},
        {QStringLiteral("Hőmérséklet/Bővítőmodullal használható!"), {QStringLiteral("Hőmérséklet"), {"expansionNote"}}},
        {QStringLiteral("Saját jelzés kódok (CID)/Be3:"), {QStringLiteral("Saját jelzés kódok (CID)"), {"in3CidLabel", "in3Code", "in3Zone"}}},
        {QStringLiteral("Saját jelzés kódok (CID)/Be4:"), {QStringLiteral("Saját jelzés kódok (CID)"), {"in4CidLabel", "in4Code", "in4Zone"}}},
        {QStringLiteral("Saját jelzés kódok (CID)/Tamper:"), {QStringLiteral("Saját jelzés kódok (CID)"), {"tamperCidLabel", "tamperCode", "tamperZone"}}},
        {QStringLiteral("Saját jelzés kódok (CID)/Életjel"), {QStringLiteral("Saját jelzés kódok (CID)"), {"heartbeatCidCheck", "heartbeatCidLabel", "heartbeatCode"}}},
        {QStringLiteral("Saját jelzés kódok (CID)/Nyitás/Zárás"), {QStringLiteral("Saját jelzés kódok (CID)"), {"openCloseCidCheck", "openCloseCidLabel", "openCloseCode"}}},
        {QStringLiteral("Életjel ciklus: [perc]"), {QStringLiteral("Saját jelzés kódok (CID)"), {"cycleLabel", "cycleSpin"}}},
        {QStringLiteral("Hangok/Bemenet 3:"), {QStringLiteral("Hangok"), {"voiceSlot4"}}},
        {QStringLiteral("Hangok/Bemenet 4:"), {QStringLiteral("Hangok"), {"voiceSlot5"}}},
        {QStringLiteral("Hangok/Tamper:"), {QStringLiteral("Hangok"), {"voiceSlot7"}}},
        {QStringLiteral("Bővítőpanel kiválasztása"), {QStringLiteral("Egyéb"), {"expansionLabel", "expansionCombo"}}},
        {QStringLiteral("Élesítés impulzussal"), {QStringLiteral("Egyéb"), {"pulseArmCheck"}}},
        {QStringLiteral("Bemenet érzékenység"), {QStringLiteral("Egyéb"), {"filterLabel", "filterCombo"}}},
        {QStringLiteral("Kisoff jel sikeres átvitel esetén"), {QStringLiteral("Távfelügyelet"), {"kissoffCheck"}}},
        {QStringLiteral("GPRS ügyfélkód"), {QStringLiteral("Távfelügyelet"), {"accountGroup"}}},
        {QStringLiteral("Saját jelzések küldése GPRS-en"), {QStringLiteral("Távfelügyelet"), {"ownGprsCheck"}}},
        {QStringLiteral("Távfelügyeleti telefonszám 1"), {QStringLiteral("Hanghívás"), {"stationPhone1"}}},
        {QStringLiteral("Távfelügyeleti telefonszám 2"), {QStringLiteral("Hanghívás"), {"stationPhone2"}}},
        {QStringLiteral("ContactID naplózás"), {QStringLiteral("Egyéb"), {"cidLogCheck"}}},
        {QStringLiteral("Anti-Jammer/Kimenet2 vezérlése"), {QStringLiteral("Anti-Jammer"), {"output2Check"}}},
        {QStringLiteral("LED-ek kikapcsolása csukott fedőnél"), {QStringLiteral("Egyéb"), {"ledOffCheck"}}},
        {QStringLiteral("Mikrofon üzemmód bekapcsolva"), {QStringLiteral("Egyéb"), {"microphoneCheck"}}},
        {QStringLiteral("Hívószám azonosításkor élesít/hatástalanít"), {QStringLiteral("Egyéb"), {"callerArmCheck"}}},
        {QStringLiteral("Kimenet állapotának mentése memóriába"), {QStringLiteral("Egyéb"), {"saveOutputCheck"}}},
        {QStringLiteral("Belépési késleltetés:"), {QStringLiteral("Egyéb"), {"entryLabel", "entrySpin"}}},
        {QStringLiteral("Kilépési késleltetés:"), {QStringLiteral("Egyéb"), {"exitLabel", "exitSpin"}}},
        {QStringLiteral("Hangmenü letiltása"), {QStringLiteral("Egyéb"), {"voiceMenuOffCheck"}}},
        {QStringLiteral("PC biztonsági kód:"), {QStringLiteral("Egyéb"), {"pcCodeLabel", "pcCodeEdit"}}},
        {QStringLiteral("Hanghívás 1. telefonszámra"), {QStringLiteral("Életjel küldése"), {"voiceFirstCheck"}}},
        {QStringLiteral("Tárcsahang tiltása"), {QStringLiteral("Vonalszimulátor"), {"dialToneOffCheck"}}},
        {QStringLiteral("Minden bejövő hívást irányít a LINE-ra"), {QStringLiteral("Vonalszimulátor"), {"allToLineCheck"}}},
        {QStringLiteral("DTMF adó erősség (Tx)"), {QStringLiteral("Vonalszimulátor"), {"dtmfTxSpin"}}},
        {QStringLiteral("DTMF vevő erősség (Rx)"), {QStringLiteral("Vonalszimulátor"), {"dtmfRxSpin"}}},
        {QStringLiteral("RX szint"), {QStringLiteral("Vonalszimulátor"), {"rxLevelCombo"}}},
        {QStringLiteral("SMS után hanghívást is kezdeményez"), {QStringLiteral("CID/SMS"), {"smsThenCallCheck"}}},
        {QStringLiteral("Contact ID tábla küldése/olvasása"), {QStringLiteral("CID/SMS"), {"contactIdSendCheck"}}},
        {QStringLiteral("Bemenet 1./Távfelügyelet értesítés"), {QStringLiteral("Bemenet 1."), {"remoteCheck"}}},
        {QStringLiteral("Bemenet 2./Távfelügyelet értesítés"), {QStringLiteral("Bemenet 2."), {"remoteCheck"}}},
        {QStringLiteral("Bemenet 3./Távfelügyelet értesítés"), {QStringLiteral("Bemenet 3."), {"remoteCheck"}}},
        {QStringLiteral("Bemenet 4./Távfelügyelet értesítés"), {QStringLiteral("Bemenet 4."), {"remoteCheck"}}},
        {QStringLiteral("Tamper/Távfelügyelet értesítés"), {QStringLiteral("Tamper"), {"remoteCheck"}}},
        {QStringLiteral("Tápmonitor/Távfelügyelet értesítés"), {QStringLiteral("Tápmonitor"), {"remoteCheck"}}},
        {QStringLiteral("Bemenet 3./Típus"), {QStringLiteral("Bemenet 3."), {"typeCombo"}}},
        {QStringLiteral("Bemenet 4./Típus"), {QStringLiteral("Bemenet 4."), {"typeCombo"}}},
        {QStringLiteral("Riasztási feszültség érték"), {QStringLiteral("Tápmonitor"), {"voltageLabel", "voltageCombo"}}},
        {QStringLiteral("Automatikus riasztás bekapcsoláskor"), {QString(), {"autoAlarmCheck"}}},
        {QStringLiteral("Automatikus élesítés"), {QStringLiteral("Nyitás/zárás"), {"autoArmCheck", "autoArmSpin"}}},
        {QStringLiteral("Automatikus hatástalanítás"), {QStringLiteral("Nyitás/zárás"), {"autoDisarmCheck", "autoDisarmSpin"}}},
        {QStringLiteral("SIM kártya összes telefonszám tiltva"), {QStringLiteral("Vezérlő telefonszámok"), {"simAllBlockedCheck"}}},
        {QStringLiteral("DTMF nyugtázás híváskor"), {QString(), {"dtmfCheck"}}},
        {QStringLiteral("Híváskor nem kell felvenni!"), {QString(), {"noAnswerCheck"}}},
        {QStringLiteral("Belső memória/Vezérlés"), {QStringLiteral("Belső memória"), {"rightsGroup"}}},
        {QStringLiteral("Test CALL"), {QStringLiteral("Belső memória"), {"testCallButton"}}},
    };
    // clang-format on
    return controls;
}

// Every menu binding has an empty page, so resolve() searches the whole window and keeps only the
// first object of each name. Entries that are QMenu objects are shown, hidden, enabled or disabled
// through their menuAction by setShown() and setEnabledState().
const QHash<QString, Binding> &menuObjects()
{
    static const QHash<QString, Binding> menus = {
        {QStringLiteral("Phone Line RESET"), {QString(), {"actionPhoneLineReset"}}},
        {QStringLiteral("Firmware Download"), {QString(), {"actionFirmwareDownload"}}},
        {QStringLiteral("Naplo kiolvasása"), {QString(), {"actionEventLog"}}},
        {QStringLiteral("Térerő"), {QString(), {"actionSignal"}}},
        {QStringLiteral("Monitor"), {QString(), {"actionMonitor"}}},
        {QStringLiteral("Fejlesztői parancsok"), {QString(), {"menuDeveloper"}}},
        {QStringLiteral("Reset GSM"), {QString(), {"actionResetGsm"}}},
        {QStringLiteral("Special command"), {QString(), {"menuSpecial"}}},
        {QStringLiteral("Megerősítő kérdések tiltva!"), {QString(), {"actionNoConfirm"}}},
        {QStringLiteral("Tiltás"), {QString(), {"actionProfileDisable"}}},
        {QStringLiteral("Voice hívás test"), {QString(), {"actionVoiceCall"}}},
        {QStringLiteral("Adathívás test"), {QString(), {"actionDataCall"}}},
        {QStringLiteral("Help"), {QString(), {"menuHelp"}}},
        {QStringLiteral("Saját Profil"), {QString(), {"menuOwnProfile"}}},
        {QStringLiteral("Kapcsoalt"), {QString(), {"menuContact"}}},
    };
    return menus;
}

// Resolved under the status window, not the device window, because resolve() picks m_statusWindow
// as the root for this target. Only the first object of each name is taken.
const QHash<QString, Binding> &statusObjects()
{
    static const QHash<QString, Binding> indicators = {
        {QStringLiteral("Hőmérséklet"), {QString(), {"temperatureIndicators"}}},
        {QStringLiteral("Külső vonal:"), {QString(), {"externalLineIndicators"}}},
        {QStringLiteral("Kimenet 2-4"), {QString(), {"output2to4Indicators"}}},
        {QStringLiteral("Tesztelés END"), {QString(), {"testEndButton"}}},
    };
    return indicators;
}

// The tab widget that shows `page` as one of its tabs, or nullptr.
QTabWidget *owningTabs(QWidget *page, int *index)
{
    // Walks up through every ancestor rather than checking the direct parent, because a QTabWidget
    // keeps its pages inside an internal stacked widget. The search stops at the nearest tab
    // widget. If that widget does not hold the page as a tab, the function returns nullptr with
    // *index left at -1 and does not look at any outer tab widgets.
    for (QWidget *up = page->parentWidget(); up; up = up->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
            *index = tabs->indexOf(page);
            return *index >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

// QMenu is tested before QWidget because a menu is also a widget. Hiding only the menu widget
// would leave its entry in the menu bar, whereas its menuAction removes that entry. Objects of any
// other type are ignored.
void setShown(QObject *object, bool shown)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        menu->menuAction()->setVisible(shown);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setVisible(shown);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setVisible(shown);
}

// Uses the same type order as setShown(), so a submenu's entry is greyed out through its
// menuAction. Objects of any other type are ignored.
void setEnabledState(QObject *object, bool enabled)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        menu->menuAction()->setEnabled(enabled);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setEnabled(enabled);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setEnabled(enabled);
}

// For a group box, the item counts its radio buttons in findChildren order, which includes nested
// children. Out-of-range items above the count leave the selection unchanged, and objects that are
// neither combo boxes nor group boxes are ignored.
void select(QObject *object, int item)
{
    if (auto *combo = qobject_cast<QComboBox *>(object)) {
        if (item < combo->count())
            combo->setCurrentIndex(item);
    } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
        const QList<QRadioButton *> radios = group->findChildren<QRadioButton *>();
        if (item >= 0 && item < radios.size())
            radios.at(item)->setChecked(true);
    }
}
} // namespace

CommunicatorActivation::CommunicatorActivation(QWidget *window, QWidget *statusWindow)
    : m_window(window), m_statusWindow(statusWindow)
{
}

CommunicatorActivation::~CommunicatorActivation()
{
    QObject::disconnect(m_versionChecked);
}

// QHash::value returns a default Binding for an unknown name, so an unknown name and the Flag
// target both give an empty binding. The Page target wraps the page's object name as the single
// object of a binding with no page, so resolve() searches for it under the window.
CommunicatorActivation::Binding CommunicatorActivation::binding(ProfileChange::Target target,
                                                                const QString &name)
{
    switch (target) {
    case Target::Page:
        return {QString(), {pageObjects().value(name)}};
    case Target::Control:
        return controlObjects().value(name);
    case Target::Menu:
        return menuObjects().value(name);
    case Target::StatusWindow:
        return statusObjects().value(name);
    case Target::Flag:
        break;
    }
    return {};
}

// A page callback set in m_names takes precedence over the table. Without a callback, the page is
// the first descendant of the window with the mapped object name, or nullptr when the caption is
// unknown or there is no window.
QWidget *CommunicatorActivation::pageWidget(const QString &caption) const
{
    if (m_names.page)
        return m_names.page(caption);
    const QString object = pageObjects().value(caption);
    return object.isEmpty() || !m_window ? nullptr : m_window->findChild<QWidget *>(object);
}

// Pages, and controls or menus that have callbacks, return directly from those lookups without
// using the tables. Every other case uses its table binding. When the binding names a page, the
// search is confined to that page, so names shared across pages resolve to the right instance. For
// example, "Bemenet 3./Típus" maps to page "Bemenet 3.", then to input3Tab, then to the typeCombo
// inside it.
QList<QObject *> CommunicatorActivation::resolve(ProfileChange::Target target,
                                                 const QString &name) const
{
    QList<QObject *> objects;
    if (target == Target::Page) {
        if (QWidget *page = pageWidget(name))
            objects << page;
        return objects;
    }
    if (target == Target::Control && m_names.controls) {
        for (QWidget *widget : m_names.controls(name))
            objects << widget;
        return objects;
    }
    if (target == Target::Menu && m_names.menuItem) {
        if (QAction *action = m_names.menuItem(name))
            objects << action;
        return objects;
    }
    QObject *root = target == Target::StatusWindow ? m_statusWindow.data() : m_window.data();
    const Binding where = binding(target, name);
    if (!where.page.isEmpty())
        root = pageWidget(where.page);
    // A binding whose page object cannot be found gives an empty list, and the change then counts
    // as missing.
    if (!root)
        return objects;
    for (const QString &object : where.objects) {
        // A control binding without a page collects every match in the window, so "DTMF nyugtázás
        // híváskor" reaches the dtmfCheck on each event page. All other lookups take only the
        // first match of each name.
        if (where.page.isEmpty() && target == Target::Control) {
            for (QObject *found : root->findChildren<QObject *>(object))
                objects << found;
        } else if (QObject *found = root->findChild<QObject *>(object)) {
            objects << found;
        }
    }
    return objects;
}

bool CommunicatorActivation::applyOne(const ProfileChange &change)
{
    // A flag needs no lookup, so its name and action are ignored. It fails only when there is no
    // window.
    if (change.target == Target::Flag) {
        if (!m_window)
            return false;
        // The window's tick blinks "Van új elérhető firmware!" while this is set.
        m_window->setProperty("newFirmwareAvailable", true);
        return true;
    }
    const QList<QObject *> objects = resolve(change.target, change.name);
    // A false result makes apply() list the change's name as missing.
    if (objects.isEmpty())
        return false;
    for (QObject *object : objects) {
        switch (change.action) {
        case Action::Show:
        case Action::Hide: {
            // For a page, the tab is hidden through setTabVisible and its index stays the same. A
            // page that is not inside a tab widget falls back to hiding the widget itself.
            const bool shown = change.action == Action::Show;
            int index = -1;
            auto *page = qobject_cast<QWidget *>(object);
            if (QTabWidget *tabs =
                    change.target == Target::Page && page ? owningTabs(page, &index) : nullptr)
                tabs->setTabVisible(index, shown);
            else
                setShown(object, shown);
            break;
        }
        case Action::Enable:
        case Action::Disable:
            setEnabledState(object, change.action == Action::Enable);
            break;
        // Clear affects only line edits. Other objects are left unchanged but still count as
        // found.
        case Action::Clear:
            if (auto *edit = qobject_cast<QLineEdit *>(object))
                edit->clear();
            break;
        // The change's value is used as the item index passed to select().
        case Action::Select:
            select(object, change.value);
            break;
        // Only spin boxes take a preset. apply() drops presets entirely when its presets argument
        // is false.
        case Action::Preset:
            if (auto *spin = qobject_cast<QSpinBox *>(object))
                spin->setValue(change.value);
            break;
        // QAction is tested before QAbstractButton, and any nonzero value means checked.
        case Action::Check:
            if (auto *action = qobject_cast<QAction *>(object))
                action->setChecked(change.value != 0);
            else if (auto *button = qobject_cast<QAbstractButton *>(object))
                button->setChecked(change.value != 0);
            break;
        // Set changes nothing here, yet the change still counts as applied because its objects
        // were found.
        case Action::Set:
            break;
        }
    }
    // Returns true whenever at least one object was resolved, even if none of them had the type
    // the action acts on.
    return true;
}

// Each missing name is listed once, in the order of its first failure. For example, two failing
// changes that both name "Tamper" produce a single entry. Presets that are skipped are never
// counted as missing.
QStringList CommunicatorActivation::apply(const QList<ProfileChange> &changes, bool presets)
{
    QStringList missing;
    for (const ProfileChange &change : changes) {
        if (change.action == Action::Preset && !presets)
            continue;
        if (!applyOne(change) && !missing.contains(change.name))
            missing << change.name;
    }
    if (!missing.isEmpty())
        qCDebug(lcActivation) << "not in this window:" << missing;
    return missing;
}

// Setting m_presetsDue makes the first firmware gating after a new profile apply its presets as
// well.
void CommunicatorActivation::applyProfile(const ModelProfile &profile)
{
    m_profile = profile;
    m_presetsDue = true;
    apply(profile.changes, true);
}

// The idle flag is true only when an engine is given and its command code is Idle. Without an
// engine, the settings are still read and the changes applied, but the engine options and the
// version check are skipped. The service mode is set only when the window really is a
// CommunicatorWindow.
WindowActivation CommunicatorActivation::activate(SettingsStore &settings, const Edition &edition,
                                                  const QString &startDirectory,
                                                  CommandEngine *engine)
{
    const bool idle = engine && engine->commandCode() == CommandEngine::Idle;
    const WindowActivation result = WindowActivation::read(settings, edition, startDirectory, idle);
    apply(result.changes(edition), true);
    if (auto *window = qobject_cast<CommunicatorWindow *>(m_window.data()))
        window->setServiceMode(result.serviceMode);
    if (engine) {
        engine->setContactIdOption(result.contactIdSend);
        engine->setCompanyFieldFlag(result.companyFieldFlag);
        if (result.startVersionCheck)
            engine->checkVersion();
    }
    return result;
}

// The engine is configured before the connection is made, and a firmware number of zero or less
// leaves the engine's version unchanged. With no window, no gating connection is made. Because the
// window is the connection's context, the connection ends when the window is destroyed.
void CommunicatorActivation::bindEngine(CommandEngine &engine, int startMode, bool demo,
                                        int firmwareNumber, int carriedFirmware)
{
    engine.setDeviceType(m_profile.family);
    engine.setStartMode(startMode);
    engine.setDemoMode(demo);
    if (firmwareNumber > 0)
        engine.setFirmwareVersion(firmwareNumber);
    if (!m_window)
        return;
    QObject::connect(
        &engine, &CommandEngine::versionChecked, m_window,
        [this, carriedFirmware](int firmware) { applyGating(firmware, carriedFirmware); });
}

// Presets are applied only on the first gating after applyProfile(). Every later versionChecked
// reapplies the gating without touching spin box values.
void CommunicatorActivation::applyGating(int firmware, int carriedFirmware)
{
    apply(firmwareGating(m_profile, firmware, carriedFirmware), m_presetsDue);
    m_presetsDue = false;
}

// Lists each designed name of the target that resolve() cannot find in this window. The Flag
// target never yields names, because a flag needs no object.
QStringList CommunicatorActivation::missingNames(ProfileChange::Target target) const
{
    QStringList missing;
    for (const QString &name : ModelProfile::designedNames(target)) {
        if (target != Target::Flag && resolve(target, name).isEmpty())
            missing << name;
    }
    return missing;
}
