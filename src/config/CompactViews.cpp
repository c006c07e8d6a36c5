/*
 * Converts between the shared communicator form and the two simplified views, and parses and shows
 * output times. Each view's fromForm copies part of the form into the view, and applyTo writes it
 * back. The door-phone applyTo also forces a fixed set of other form settings, which overwrites
 * whatever the form held for them. GateRights edits one caller's rights byte and touches only the
 * bits in Mask.
 */
#include "CompactViews.h"

#include <algorithm>

// --- output times -------------------------------------------------------------------------------

OutputTimeInput OutputTimeInput::parse(const QString &text, bool minutes)
{
    OutputTimeInput input;
    const QString trimmed = text.trimmed();
    bool ok = !trimmed.isEmpty();
    // Only ASCII digits pass: isDigit also accepts other Unicode digits, which the < 128 test
    // rejects. Signs therefore fail, and so does empty or blank text.
    for (const QChar c : trimmed)
        ok = ok && c.isDigit() && c.unicode() < 128;
    if (!ok) {
        input.problem = NotANumber;
        return input;
    }
    // Digits only: a long run is simply too large.
    const qlonglong value = trimmed.size() > 9 ? qlonglong(MaxSeconds) + 1 : trimmed.toLongLong();
    const qlonglong seconds = minutes ? value * 60 : value;
    // In minutes, "1092" gives 65520 and is accepted, while "1093" gives 65580 and is OutOfRange.
    // "0" falls below MinSeconds in either unit.
    if (seconds < MinSeconds || seconds > MaxSeconds) {
        input.problem = OutOfRange;
        return input;
    }
    input.seconds = int(seconds);
    return input;
}

QString OutputTimeInput::show(int seconds, bool minutes)
{
    // Integer division rounds down, so 90 seconds shows as "1" minute, and parsing that text back
    // yields 60.
    return QString::number(minutes ? seconds / 60 : seconds);
}

// --- gate view ----------------------------------------------------------------------------------

GateView GateView::fromForm(const CommunicatorForm &form)
{
    GateView view;
    for (int i = 0; i < 4; ++i) {
        const OutputSettings &out = form.outputs[i];
        Gate &gate = view.gates[i];
        // Modes outside Mono..ArmedState become -1, which tells applyTo to keep the form's mode.
        gate.mode = out.mode >= OutputSettings::Mono && out.mode <= OutputSettings::ArmedState
                        ? out.mode
                        : -1;
        // A refresh always shows seconds, whatever unit the view showed before.
        gate.minutes = false;
        gate.seconds = out.timeSeconds;
        gate.switchByCall = out.switchByCall;
        gate.callerIdControl = out.callerIdControl;
        // Only gate 1 carries smsOnChange; the other gates always read false.
        gate.smsOnChange = i == 0 && out.smsOnChange;
    }
    view.smsSecurityCode = form.smsSecurityCode;
    view.pcSecurityCode = form.pcSecurityCode;
    Options &o = view.options;
    o.notificationPhone = form.phones[0];
    o.powerFailureSms = form.powerMonitor.sms.ticked[0];
    o.powerAlarmVoltage = form.powerAlarmVoltage;
    o.powerFailureText = form.powerMonitor.smsText;
    o.powerRestoreSms = form.powerMonitor.reportRestore;
    o.smsForwarding = form.smsRedirect;
    o.heartbeat = form.heartbeatEnabled;
    o.heartbeatText = form.heartbeatText;
    o.heartbeatDays = form.heartbeatDays;
    o.heartbeatHour = form.heartbeatHour;
    o.heartbeatFirstAfterDays = form.heartbeatFirstAfterDays;
    return view;
}

void GateView::applyTo(CommunicatorForm &form) const
{
    for (int i = 0; i < 4; ++i) {
        OutputSettings &out = form.outputs[i];
        const Gate &gate = gates[i];
        if (gate.mode >= 0)
            out.mode = gate.mode;
    }
    for (int i = 0; i < 4; ++i)
        form.outputs[i].unitMinutes = gates[i].minutes;
    for (int i = 0; i < 4; ++i)
        form.outputs[i].timeSeconds = gates[i].seconds;
    for (int i = 0; i < 4; ++i) {
        form.outputs[i].switchByCall = gates[i].switchByCall;
        form.outputs[i].callerIdControl = gates[i].callerIdControl;
    }
    form.outputs[0].smsOnChange = gates[0].smsOnChange;

    const Options &o = options;
    form.powerMonitor.sms.ticked[0] = o.powerFailureSms;
    // A voltage of -1 means no selection and keeps the form's stored value.
    if (o.powerAlarmVoltage >= 0)
        form.powerAlarmVoltage = o.powerAlarmVoltage;
    form.powerMonitor.smsText = o.powerFailureText;
    form.powerMonitor.reportRestore = o.powerRestoreSms;
    form.heartbeatEnabled = o.heartbeat;
    // Turning the heartbeat on ticks only the first SMS recipient and leaves the other seven as
    // they were; turning it off clears all of them.
    if (o.heartbeat)
        form.heartbeatSms.ticked[0] = true;
    else
        form.heartbeatSms.ticked.fill(false);
    form.heartbeatText = o.heartbeatText;
    form.heartbeatDays = o.heartbeatDays;
    form.heartbeatHour = o.heartbeatHour;
    form.heartbeatFirstAfterDays = o.heartbeatFirstAfterDays;
    form.smsRedirect = o.smsForwarding;
    // Forwarding always targets phone index 0, the number that notificationPhone sets below.
    form.smsRedirectPhone = 0;
    form.smsSecurityCode = smsSecurityCode;
    form.pcSecurityCode = pcSecurityCode;
    form.phones[0] = o.notificationPhone;
}

// --- controller rights --------------------------------------------------------------------------

GateRights::Boxes GateRights::show(std::uint8_t rights)
{
    Boxes boxes;
    for (int bit = 0; bit < 4; ++bit)
        boxes.gates[bit] = (rights >> bit) & 1u;
    // The DTMF box is enabled only when at least one gate bit 0-3 is set. So 0x41 shows gate 1
    // with DTMF ticked, while 0x40 shows neither.
    boxes.dtmfEnabled = (rights & 0x0F) != 0;
    boxes.dtmf = boxes.dtmfEnabled && (rights & DtmfBit);
    return boxes;
}

std::uint8_t GateRights::apply(std::uint8_t stored, const std::array<bool, 4> &gates, bool dtmf)
{
    // Only the Mask bits are cleared. For example, stored 0xC5 with gate 2 and DTMF chosen gives
    // 0x80 | 0x02 | 0x40 = 0xC2. With no gate chosen, the DTMF bit is dropped even when it is
    // asked for.
    std::uint8_t rights = stored & std::uint8_t(~Mask);
    for (int bit = 0; bit < 4; ++bit)
        if (gates[bit])
            rights |= std::uint8_t(1u << bit);
    if (dtmf && (rights & 0x0F))
        rights |= DtmfBit;
    return rights;
}

int GateRights::search(const CommunicatorForm &form, const QString &text)
{
    if (text.isEmpty())
        return -1;
    // This is a case-sensitive substring match that returns the first matching row.
    const auto found = std::find_if(form.callers.begin(), form.callers.end(),
                                    [&](const CallerEntry &e) { return e.number.contains(text); });
    return found == form.callers.end() ? -1 : int(found - form.callers.begin());
}

// --- door-phone view ----------------------------------------------------------------------------

DoorPhoneView DoorPhoneView::fromForm(const CommunicatorForm &form)
{
    DoorPhoneView view;
    view.phones = form.phones;
    view.ringSeconds = form.ringSeconds;
    view.talkSeconds = form.maxTalkSeconds;
    view.smsSecurityCode = form.smsSecurityCode;
    view.smsRedirect = form.smsRedirect;
    // An out-of-range stored value is pulled into the view's phone index range 0..7.
    view.smsRedirectPhone = std::clamp(form.smsRedirectPhone, 0, 7);
    for (int i = 0; i < 2; ++i) {
        view.outputs[i].seconds = form.outputs[i].timeSeconds;
        view.outputs[i].switchByCall = form.outputs[i].switchByCall;
        view.outputs[i].callerIdControl = form.outputs[i].callerIdControl;
    }
    view.microphoneLevel = form.doorMicrophoneLevel;
    view.speakerLevel = form.doorSpeakerLevel;
    view.nightBlock = form.doorNightBlock;
    view.nightFrom = form.doorNightFrom;
    view.nightUntil = form.doorNightUntil;
    return view;
}

void DoorPhoneView::applyTo(CommunicatorForm &form) const
{
    form.phones = phones;
    form.ringSeconds = ringSeconds;
    form.callRepetitions = 4;

    form.maxTalkSeconds = talkSeconds;
    form.smsRedirect = smsRedirect;
    form.smsRedirectPhone = smsRedirectPhone;
    form.smsSecurityCode = smsSecurityCode;
    for (int i = 0; i < 2; ++i) {
        form.outputs[i].timeSeconds = outputs[i].seconds;
        form.outputs[i].switchByCall = outputs[i].switchByCall;
        form.outputs[i].callerIdControl = outputs[i].callerIdControl;
    }

    form.microphoneMode = true;
    form.inputFilter = 1; // "Alacsony"
    // All four inputs are rewritten: each loses its siren and SMS targets and is set to inverted.
    // Input i calls phones 2i and 2i+1, skipping blank ones; input 3, for example, calls phones 4
    // and 5.
    for (int i = 0; i < 4; ++i) {
        EventSource &input = form.inputs[i];
        input.siren = false;
        input.inverted = true; // "Alaphelyzetben nyitott (NO)"
        input.voice.ticked.fill(false);
        input.sms.ticked.fill(false);
        // Flat i rings its own number and its backup.
        for (int phone = 2 * i; phone < 2 * i + 2; ++phone)
            if (!form.phoneBlank(phone))
                input.voice.ticked[phone] = true;
    }

    form.doorMicrophoneLevel = microphoneLevel;
    form.doorSpeakerLevel = speakerLevel;
    form.doorNightBlock = nightBlock;
    form.doorNightFrom = nightFrom;
    form.doorNightUntil = nightUntil;
}
