#pragma once

#include "CommunicatorPages.h"

#include "config/CommunicatorForm.h"

#include <QObject>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

// Moves values between the pages' widgets and the CommunicatorForm, both ways, and keeps the
// display rules of the pages: which controls are enabled, the labels of the recipient lists,
// the output time in seconds or minutes, the SMS header's remaining count. It holds no
// encoding rule; FormCodec turns the form into image bytes.
//
// Besides the widgets the binder keeps the four output times in seconds (the time field shows
// seconds or minutes), the caller list's rights bytes (the rights panel shows one row) and the
// Contact ID rows' recipients (the list beside the code grid shows one row).
class FormBinder : public QObject {
    Q_OBJECT
public:
    explicit FormBinder(const CommunicatorPages &pages, QObject *parent = nullptr);

    // What stands for phone number index (0-7) while it is blank: "Phone1" ... "Phone8", in the
    // interface language.
    static QString placeholder(int index);

    // Form -> widgets: every page, then the page refresh of every event page and of "Egyéb".
    void toWidgets(const CommunicatorForm &form);
    // Widgets -> form. Settings without a widget (door-phone fields, the zones of the last
    // three own codes, firmware numbers) keep what the form holds.
    void fromWidgets(CommunicatorForm &form) const;

    // Page refresh: the page's recipient items show the phone numbers as typed ("Phone1" ...
    // for a blank number) and are disabled for blank numbers. Clears the accent-warning flag.
    void refreshPage(CommunicatorForm::EventPage page);
    // The "Egyéb" page: relabels the SMS redirect list and enables "Élesítés impulzussal".
    void refreshOtherPage();
    // What a send refreshes before packing: inputs 1-4, tamper, power monitor, heartbeat,
    // "Egyéb", temperature and speed.
    void refreshBeforeSend();

    // The page refresh of an event page widget (nothing for other pages).
    void refreshShownPage(QWidget *page);

    int outputSeconds(int output) const { return m_outputSeconds.at(output); }
    bool accentWarningShown() const { return m_accentWarningShown; }
    // The SMS security code is exactly four characters (or the field is empty of any change).
    bool smsSecurityCodeValid() const;
    // The texts set from code, after a language change.
    void retranslate();
    // Whether the device keeps the caller rights a click sets (firmware 8.7 or later, or demo
    // mode); without it a click keeps 0 for the row. Unset: rights always count.
    void setCallerRightsCount(std::function<bool()> count)
    {
        m_callerRightsCount = std::move(count);
    }

    // --- "CID/SMS"
    // The recipients (Mask8) of a code-grid row, kept beside the grid.
    std::uint8_t codeRecipients(int row) const { return m_codeRecipients.at(row); }
    // The list's ticked items become the recipients of every row with a code.
    void assignRecipientsToAll();
    // The zone grid gets the zone template, the code grid the default code table, in the
    // names of an interface LanguageCode.
    void loadZoneTemplate(int languageCode);
    void loadDefaultCodes(int languageCode);

signals:
    // A text field got an accented character that phones may show wrongly; shown once until
    // the next page refresh.
    void accentWarning();

private:
    void bindRules();
    void bindOutput(int index);
    void applyOutputMode(int index);
    void setOutputUnit(int index, bool minutes);
    void applyTemperatureRules();
    void applyHeartbeatRules();
    void applyExpansionRules();
    void relabel(QListWidget *list) const;
    void setItemLabels();
    void watchAccents(QLineEdit *edit);
    void showCallerRights(int row);
    void applyCallerRightsRule();
    void callerRightClicked();
    QList<QListWidget *> pageLists(CommunicatorForm::EventPage page) const;
    void bindContactIdPage();
    void showCodeRecipients(int row);
    void codeRecipientClicked();

    CommunicatorPages m_pages;
    std::array<int, 4> m_outputSeconds{3, 3, 3, 3};
    std::array<std::uint8_t, 1000> m_callerRights{};
    int m_callerRow = -1;
    std::function<bool()> m_callerRightsCount;
    bool m_settingRights = false;
    std::array<std::uint8_t, 256> m_codeRecipients{};
    bool m_codeRecipientsFilled = false;
    bool m_settingCodeList = false;
    bool m_accentWarningShown = false;
};
