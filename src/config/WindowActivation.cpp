/*
 * Reads the values that set up the communicator window from the settings store, and writes back a
 * default whenever "mode", "company" or "monitor" is empty. It also looks in the start directory
 * for the special-functions code file. read builds the struct once per activation. changes turns
 * the struct's flags, together with the edition, into named profile changes. windowScale and
 * companyText are static helpers that map stored values without needing a read.
 */
#include "WindowActivation.h"

#include "BuildCodes.h"
#include "UserFile.h"
#include "app/SettingsStore.h"
#include "i18n/Edition.h"

#include <QDir>
#include <QFile>

namespace {
using Target = ProfileChange::Target;
using Action = ProfileChange::Action;

const QString SpecfuncFile = QStringLiteral("specfunc.txt");
const QString OwnProfileFile = QStringLiteral("custom.dat");

// Whether the first line of "specfunc.txt" holds the built-in code. Only the first line is read,
// however long the file is.
bool specfuncPresent(const QString &startDirectory)
{
    QFile file;
    // openForReading reports trouble as a non-empty result, so any text back means the file could
    // not be opened with the given size limit.
    if (!UserFile::openForReading(file, QDir(startDirectory).filePath(SpecfuncFile),
                                  {"a code file", 1 << 16})
             .isEmpty())
        return false;
    // readLine(256) takes at most 255 bytes of the first line, and trimmed drops its line ending
    // and surrounding spaces before the comparison.
    const QByteArray line = file.readLine(256).trimmed();
    return !line.isEmpty() && line == QByteArrayView(BuildCodes::SpecfuncCode);
}

} // namespace

QString WindowActivation::defaultCompany(const Edition &edition)
{
    return edition.isFull() ? QStringLiteral("Brandok") : QStringLiteral("Hollex");
}

WindowActivation WindowActivation::read(SettingsStore &settings, const Edition &edition,
                                        const QString &startDirectory, bool engineIdle)
{
    WindowActivation result;
    // Only the exact text "1" turns the questions off; an empty value, "0" or anything else leaves
    // them on.
    result.confirmationsOff = settings.read(QStringLiteral("Confirm")) == QLatin1String("1");
    const QString contactId = settings.read(QStringLiteral("ContactIdSend"));
    // An unset value counts as sending the table, so only a stored value other than "" and "1"
    // turns it off.
    result.contactIdSend = contactId.isEmpty() || contactId == QLatin1String("1");

    const QString language = settings.read(QStringLiteral("Language"));
    // Only a single digit is taken: "7" gives 7, while "12", "a" or "" give 1.
    result.languageCode = language.size() == 1 && language.at(0) >= QLatin1Char('0') &&
                                  language.at(0) <= QLatin1Char('9')
                              ? language.at(0).digitValue()
                              : 1;

    QString mode = settings.read(QStringLiteral("mode"));
    // Storing "0" means the next read finds a value instead of writing the default again.
    if (mode.isEmpty()) {
        mode = QStringLiteral("0");
        settings.write(QStringLiteral("mode"), mode);
    }
    result.serviceMode = mode == QLatin1String(BuildCodes::ServiceWord);
    // The file is only checked when "mode" does not already hold the special-commands word,
    // because || stops at the first true operand.
    result.specialCommands =
        mode == QLatin1String(BuildCodes::SpecialCommandsWord) || specfuncPresent(startDirectory);
    // Outside ServiceMode the Contact ID table always goes with the configuration.
    if (!result.serviceMode)
        result.contactIdSend = true;

    // Only the exact text "True" disables the profile; "true" or "1" leave it on.
    result.ownProfileDisabled = settings.read(QStringLiteral("custom")) == QLatin1String("True");
    // While the profile is disabled, ownProfilePath stays empty.
    if (!result.ownProfileDisabled)
        result.ownProfilePath = QDir(startDirectory).filePath(OwnProfileFile);

    result.company = settings.read(QStringLiteral("company"));
    // The edition's default is stored at once, so later reads see it as a user value.
    if (result.company.isEmpty()) {
        result.company = defaultCompany(edition);
        settings.write(QStringLiteral("company"), result.company);
    }
    // The flag follows whatever text ends up in company; an empty store gets a default that does
    // not begin with "*", so the flag is false.
    result.companyFieldFlag = result.company.startsWith(QLatin1Char('*'));

    // Empty: "2" is written and monitor keeps 2. "0"-"4": that digit is used. Anything else, such
    // as "5" or "12", keeps 2 and is not rewritten.
    const QString monitor = settings.read(QStringLiteral("monitor"));
    if (monitor.isEmpty())
        settings.write(QStringLiteral("monitor"), QStringLiteral("2"));
    else if (monitor.size() == 1 && monitor.at(0) >= QLatin1Char('0') &&
             monitor.at(0) <= QLatin1Char('4'))
        result.monitor = monitor.at(0).digitValue();

    result.startVersionCheck = engineIdle;
    return result;
}

// The list keeps a fixed order: the three check marks first, then "Special command", then the full
// edition's items.
QList<ProfileChange> WindowActivation::changes(const Edition &edition) const
{
    QList<ProfileChange> out;
    // For Check the bool arrives as value 1 or 0; Show and Hide leave value at 0.
    const auto add = [&out](Target target, const QString &name, Action action, int value = 0) {
        out << ProfileChange{target, name, action, value};
    };
    const auto showIf = [&add](Target target, const QString &name, bool shown) {
        add(target, name, shown ? Action::Show : Action::Hide);
    };
    add(Target::Menu, QStringLiteral("Megerősítő kérdések tiltva!"), Action::Check,
        confirmationsOff);
    add(Target::Control, QStringLiteral("Contact ID tábla küldése/olvasása"), Action::Check,
        contactIdSend);
    add(Target::Menu, QStringLiteral("Tiltás"), Action::Check, ownProfileDisabled);
    showIf(Target::Menu, QStringLiteral("Special command"), specialCommands);
    if (edition.isFull()) {
        // The names contain non-ASCII letters, so they go through fromUtf8 rather than a Latin-1
        // conversion.
        for (const char *menu : {"Voice hívás test", "Adathívás test", "Help", "Saját Profil"})
            add(Target::Menu, QString::fromUtf8(menu), Action::Hide);
        add(Target::Page, QStringLiteral("Hőmérséklet"), Action::Hide);
        add(Target::Menu, QStringLiteral("Kapcsoalt"), Action::Show);
    }
    return out;
}

// The comparisons are exact, so " 3" or "03" falls through to 1.0 just like "2".
double WindowActivation::windowScale(const QString &monitor)
{
    if (monitor == QLatin1String("0"))
        return 1.0 / 2;
    if (monitor == QLatin1String("1"))
        return 2.0 / 3;
    if (monitor == QLatin1String("3"))
        return 4.0 / 3;
    if (monitor == QLatin1String("4"))
        return 5.0 / 3;
    return 1.0;
}

// For example "*ABC" gives "ABC", "ABC" gives modelOneName, and a bare "*" gives an empty text.
QString WindowActivation::companyText(const QString &storedCompany, const QString &modelOneName)
{
    return storedCompany.startsWith(QLatin1Char('*')) ? storedCompany.mid(1) : modelOneName;
}
