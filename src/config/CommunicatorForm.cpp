/*
 * Implements the recipient-list bit masks and the CommunicatorForm defaults and page rules. A
 * table ties each designed Hungarian text to the form field it fills, through an input index or
 * member pointers, and both the constructor and fillDefaultTexts walk it through textOf. Page
 * refresh sets each list item's enabled state from whether the matching phone number is blank.
 */
#include "CommunicatorForm.h"

#include <QCoreApplication>

std::uint8_t RecipientList::mask() const
{
    // Bit i mirrors item i, so ticked items 0 and 2 give 0b101, which is 5.
    std::uint8_t m = 0;
    for (int i = 0; i < 8; ++i)
        if (ticked[i])
            m |= std::uint8_t(1u << i);
    return m;
}

void RecipientList::setMask(std::uint8_t mask)
{
    // Every item is overwritten, so setMask(5) ticks items 0 and 2 and unticks the other six.
    for (int i = 0; i < 8; ++i)
        ticked[i] = (mask >> i) & 1u;
}

void RecipientList::untickDisabled()
{
    for (int i = 0; i < 8; ++i)
        if (!enabled[i])
            ticked[i] = false;
}

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("CommunicatorForm", text);
}

// The default event texts and where they go.
struct DefaultText {
    // Each row sets exactly one route to its field: an input index, a form text member, or a
    // source member together with that source's text member.
    QString CommunicatorForm::*text = nullptr;
    QString EventSource::*sourceText = nullptr;
    EventSource CommunicatorForm::*source = nullptr;
    int input = -1;
    const char *designed;
};

const DefaultText DefaultTexts[] = {
    {nullptr, nullptr, nullptr, 0, QT_TRANSLATE_NOOP("CommunicatorForm", "1 bemenet riasztas")},
    {nullptr, nullptr, nullptr, 1, QT_TRANSLATE_NOOP("CommunicatorForm", "2 bemenet riasztas")},
    {nullptr, nullptr, nullptr, 2, QT_TRANSLATE_NOOP("CommunicatorForm", "3 bemenet riasztas")},
    {nullptr, nullptr, nullptr, 3, QT_TRANSLATE_NOOP("CommunicatorForm", "4 bemenet riasztas")},
    {nullptr, &EventSource::smsText, &CommunicatorForm::speed, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Sebesseg tullepes")},
    {nullptr, &EventSource::smsText, &CommunicatorForm::lift, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Sebesseg tullepes")},
    {nullptr, &EventSource::smsText, &CommunicatorForm::tamper, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Belső szabotázs riasztás")},
    {nullptr, &EventSource::smsText, &CommunicatorForm::powerMonitor, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Belso taphiba riasztas")},
    {&CommunicatorForm::heartbeatText, nullptr, nullptr, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Eletjel kuldes, minden rendben..")},
    {&CommunicatorForm::disarmText, nullptr, nullptr, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "nyitás")},
    {&CommunicatorForm::armText, nullptr, nullptr, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "zárás")},
    {nullptr, &EventSource::smsText, &CommunicatorForm::antiJammer, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Riasztas, JAMMER detect")},
    {&CommunicatorForm::restoreText, nullptr, nullptr, -1,
     QT_TRANSLATE_NOOP("CommunicatorForm", "Visszaallas:")},
};

// Checks the input index first, then the form's own text member, and otherwise the source's text;
// the last branch needs both source pointers set.
QString &textOf(CommunicatorForm &form, const DefaultText &d)
{
    if (d.input >= 0)
        return form.inputs[d.input].smsText;
    if (d.text)
        return form.*d.text;
    return form.*d.source.*d.sourceText;
}
} // namespace

CommunicatorForm::CommunicatorForm()
{
    // Each field starts with the translation of its designed text in the language in force.
    for (const DefaultText &d : DefaultTexts)
        textOf(*this, d) = tr(d.designed);

    // Activation's list defaults: the temperature type is "00/ Nem használt"; speed, lift and
    // the anti-jammer have no list of their own (the anti-jammer is always "24h").
    temperature.type = 0;
    speed.type = 0;
    lift.type = 0;
    antiJammer.type = 1;

    // One code and zone pair per OwnCode entry, in enum order; the first dimension is tied to
    // OwnCodeCount.
    static const char *const codes[OwnCodeCount][2] = {
        {"130", "001"}, {"130", "002"}, {"130", "003"}, {"130", "004"}, {"137", "001"},
        {"302", "001"}, {"603", "001"}, {"602", "001"}, {"401", "001"},
    };
    for (int j = 0; j < OwnCodeCount; ++j)
        ownCodes[j] = {QString::fromLatin1(codes[j][0]), QString::fromLatin1(codes[j][1])};
    for (ServerBlock &s : servers) {
        s.dns1 = s.dns2 = QStringLiteral("AUTO");
        s.key = QStringLiteral("OFF");
    }
}

bool CommunicatorForm::phoneBlank(int index) const
{
    // An index outside the phone list counts as blank.
    if (index < 0 || index >= int(phones.size()))
        return true;
    const QString &p = phones[index];
    // The field stores digits and "+" up to the first other character, so a number that
    // begins with anything else reaches the device as an empty field.
    const char16_t first = p.isEmpty() ? u' ' : p.at(0).unicode();
    // For example, "+3630" and "0630" are not blank, while "", " 630" and "-630" are.
    return !((first >= u'0' && first <= u'9') || first == u'+');
}

QString CommunicatorForm::recipientLabel(int index) const
{
    if (!phoneBlank(index))
        return phones[index];
    return QStringLiteral("Phone%1").arg(index + 1);
}

std::array<RecipientList *, 2> CommunicatorForm::recipientLists(EventPage page)
{
    auto source = [](EventSource &s) { return std::array<RecipientList *, 2>{&s.sms, &s.voice}; };
    switch (page) {
    case EventPage::Input1:
    case EventPage::Input2:
    case EventPage::Input3:
    case EventPage::Input4:
        // The four input pages map onto inputs by their offset from Input1, so Input3 selects
        // inputs[2].
        return source(inputs[int(page) - int(EventPage::Input1)]);
    case EventPage::Speed:
        return source(speed);
    case EventPage::Lift:
        return source(lift);
    case EventPage::Tamper:
        return source(tamper);
    case EventPage::PowerMonitor:
        return source(powerMonitor);
    case EventPage::Heartbeat:
        // A page with a single list returns nullptr as its second entry, and callers must skip it.
        return {&heartbeatSms, nullptr};
    case EventPage::Temperature:
        return source(temperature);
    case EventPage::AntiJammer:
        return source(antiJammer);
    case EventPage::OpenClose:
        return {&disarmSms, &armSms};
    case EventPage::ContactIdSms:
        return {&contactIdRecipientList, nullptr};
    }
    return {nullptr, nullptr};
}

void CommunicatorForm::refreshPage(EventPage page)
{
    // Item i of each list follows phone i, so clearing a phone disables its items even where they
    // are ticked; the ticks themselves are left unchanged.
    for (RecipientList *list : recipientLists(page))
        if (list)
            for (int i = 0; i < 8; ++i)
                list->enabled[i] = !phoneBlank(i);
}

void CommunicatorForm::applyListDefaults()
{
    // Resets outputs, inputs, tamper, power monitor and temperature; the speed, lift and
    // anti-jammer types keep whatever they hold.
    for (OutputSettings &output : outputs)
        output.mode = OutputSettings::Mono;
    for (EventSource &input : inputs)
        input.type = 1;
    tamper.type = 1;
    powerMonitor.type = 1;
    inputFilter = 2;
    temperature.type = 0;
    expansionType = 0;
}

void CommunicatorForm::fillDefaultTexts()
{
    for (const DefaultText &d : DefaultTexts) {
        QString &text = textOf(*this, d);
        // Only an exact match with the designed text is replaced; edited or already translated
        // texts stay as they are.
        if (text == QString::fromUtf8(d.designed))
            text = tr(d.designed);
    }
}

void CommunicatorForm::refreshAllPages()
{
    // Runs over every page, from Input1 up to ContactIdSms, the last enumerator.
    for (int p = int(EventPage::Input1); p <= int(EventPage::ContactIdSms); ++p)
        refreshPage(EventPage(p));
}
