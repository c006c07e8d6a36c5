/*
 * Hides, disables and recaptions the communicator window's menu items for every edition except the
 * full one, finding each item through CommunicatorWindow::menuItem by its designed caption.
 * absentItems gives the items hidden outright, and the reduced edition adds two more to them.
 * descriptionItem adds one extra entry to the menu that holds "Bekötési rajz", only in the compact
 * (non-reduced) edition. apply does all of this and can run again, because every step either sets
 * a state or reuses the entry it added earlier.
 */
#include "CompactMenus.h"

#include "CommunicatorWindow.h"

#include "i18n/Edition.h"
#include "i18n/LanguageList.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
// Translation context "CompactMenus", since a namespace has no QObject::tr of its own.
QString tr(const char *text)
{
    return QCoreApplication::translate("CompactMenus", text);
}

// Object name that marks the added entry, so later runs of descriptionItem find it instead of
// adding a second one.
const char *const DescriptionItem = "actionInstallerDescription";
} // namespace

namespace CompactMenus {

QStringList absentItems(const Edition &edition)
{
    QStringList items = {
        QStringLiteral("Óra szinkronizálása"),
        QStringLiteral("GSM információk"),
        QStringLiteral("Reset GSM"),
        QStringLiteral("Phone Line RESET"),
        QStringLiteral("PC biztonsági kód"),
        QStringLiteral("Monitor+AT"),
        QStringLiteral("BUS panel"),
        QStringLiteral("Voice_MENU download"),
        QStringLiteral("GSM test"),
        QStringLiteral("Fejlesztői parancsok"),
        QStringLiteral("Special command"),
        QStringLiteral("Kapcsoalt"),
    };
    // The reduced edition also loses these two items; apply therefore recaptions them only when
    // the edition is not reduced.
    if (edition.reduced)
        items << QStringLiteral("SMS szerviz szám beállítása")
              << QStringLiteral("Kártya egyenleg lekérdezése");
    return items;
}

QAction *descriptionItem(CommunicatorWindow &window, const Edition &edition)
{
    // Only the compact edition gets the entry: the full edition and the reduced one both return
    // nullptr.
    if (edition.isFull() || edition.reduced)
        return nullptr;
    QAction *wiring = window.menuItem(QStringLiteral("Bekötési rajz"));
    QMenu *menu = nullptr;
    // The first QMenu among the objects the "Bekötési rajz" action is attached to becomes the
    // target menu; a missing item leaves the loop with an empty list, so menu stays null.
    for (QObject *holder : wiring ? wiring->associatedObjects() : QObjectList())
        if (!menu)
            menu = qobject_cast<QMenu *>(holder);
    if (!menu)
        return nullptr;
    // A second call (after a language change) returns the entry already added rather than
    // inserting another.
    if (auto *existing = menu->findChild<QAction *>(QLatin1String(DescriptionItem)))
        return existing;
    auto *item = new QAction(tr("Telepítői leírás"), menu);
    item->setObjectName(QLatin1String(DescriptionItem));
    // Placed just before "Verzió"; if that item is not found, QMenu::insertAction with a null
    // anchor appends the entry at the end instead.
    menu->insertAction(window.menuItem(QStringLiteral("Verzió")), item);
    return item;
}

void apply(CommunicatorWindow &window, const Edition &edition)
{
    if (edition.isFull())
        return;
    // Shorthand lookup by designed caption, written as UTF-8 literals.
    const auto item = [&window](const char *name) {
        return window.menuItem(QString::fromUtf8(name));
    };
    for (const QString &name : absentItems(edition))
        if (QAction *action = window.menuItem(name))
            action->setVisible(false);
    // Hidden as designed.
    for (const char *name : {"Firmware Download", "Naplo kiolvasása", "Térerő"})
        if (QAction *action = item(name))
            action->setVisible(false);
    if (QAction *monitor = item("Monitor"))
        monitor->setEnabled(false);

    const auto caption = [&item](const char *name, const QString &text) {
        if (QAction *action = item(name))
            action->setText(text);
    };
    caption("Karbantartás", tr("Funciók"));
    caption("Help", tr("Leírások"));
    caption("Firmware Download", tr("Szoftver frissítés"));
    if (!edition.reduced) {
        caption("SMS szerviz szám beállítása", tr("SMS központ telefonszám"));
        caption("Kártya egyenleg lekérdezése", tr("Egyenleg lekérdezés (T-Mobile)"));
        caption("Voice hívás test", tr("Voice hívás test (Nincs HANG!)"));
    }
    // The caption is set again on every run, because a language change puts the designed texts
    // back.
    if (QAction *description = descriptionItem(window, edition))
        description->setText(tr("Telepítői leírás"));

    // The edition's four languages; the rest of the full list is not offered.
    if (QAction *languages = item("Nyelv (Language)"); languages && languages->menu()) {
        const QList<QAction *> entries = languages->menu()->actions();
        // Menu entries are matched to language codes by position: entry 0 is code 0. Entries below
        // LanguageList::count(edition) are shown with the edition's caption and the rest are
        // hidden; with a count of 4, codes 0-3 stay visible.
        for (int code = 0; code < entries.size(); ++code) {
            const bool offered = code < LanguageList::count(edition);
            entries[code]->setVisible(offered);
            if (offered)
                entries[code]->setText(LanguageList::caption(code, edition));
        }
    }
}

} // namespace CompactMenus
