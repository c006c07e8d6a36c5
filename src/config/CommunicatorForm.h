#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The settings model of the communicator window: every value its pages show, as the window
// keeps it between transfers. FormCodec moves it to and from the memory image; the widgets
// bind to it in both directions and add only display rules. The member names are stable: the
// command-line tool prints settings by them and the widget binder refers to them.
//
// List choices are list indices; -1 stands for "no selection" (a stored value outside the
// list). Numbers are held in the units the window shows. No QObject, no widgets.

// The eight check items of an SMS or voice list on an event page ("Telefonszámok" order).
struct RecipientList {
    std::array<bool, 8> ticked{};
    // An item is disabled when its phone number is blank (page refresh); disabled items are
    // unticked when the form is packed for a send or a save.
    std::array<bool, 8> enabled{true, true, true, true, true, true, true, true};

    std::uint8_t mask() const; // Mask8: bit i = item i ticked
    void setMask(std::uint8_t mask);
    void untickDisabled();
    bool operator==(const RecipientList &) const = default;
};

// One alarm source of an event page ("Bemenet 1." ... "Bemenet 4.", "Sebesség", "Emelés",
// "Tamper", "Tápmonitor", "Hőmérséklet", "Anti-Jammer").
struct EventSource {
    int type = 1; // "00/ Nem használt" ... "05/ Élesít/hatástalanít"; -1 = no selection
    // Inputs and tamper: "Alaphelyzetben nyitott (NO)" chosen (else "... zárt (NC)").
    // Speed, lift, temperature and power monitor: the "Invertált működés" box.
    bool inverted = false;
    bool reportRestore = false;    // "Visszaállásról is SMS/hívás"
    bool siren = false;            // "Szirénahang"
    bool voiceMessage = false;     // "Hangüzenet küldése"
    bool monitoringReport = false; // "Távfelügyelet értesítés"
    bool noAnswerNeeded = false;   // "Híváskor nem kell felvenni!"
    bool dtmfAcknowledge = false;  // "DTMF nyugtázás híváskor"
    QString smsText;               // the page's SMS text (none for the temperature page)
    RecipientList sms;             // SMS recipients
    RecipientList voice;           // voice-call recipients
    bool operator==(const EventSource &) const = default;
};

// One output page ("Kimenet 1." ... "Kimenet 4.").
struct OutputSettings {
    enum Mode {
        Mono,       // "Egyállapotú időzített (MONO)"
        Bistable,   // "Kétállapotú (BI)"
        ArmedState, // "Élesítés állapotával megegyezik"
        GsmFault,   // "GSM hiba"
        SmsFailed,  // "Sikertelen SMS"
        PstnFault,  // "PSTN hiba"
        ModeCount
    };
    int mode = Mono;            // -1 = no selection
    bool switchOnAlarm = false; // "Vezérlés riasztáskor"
    bool switchByCall = false; // "Vezérlés bejövő hívással" / "Bejövő híváskor vezérlés"
    bool callerIdControl = false; // "Hivószámazonosítással vezérlés"
    bool smsOnChange = false;     // "SMS küldése a kimenet változásakor" (output 1 only)
    int timeSeconds = 3;          // "Idő:", always seconds, 1..65535
    bool unitMinutes = false;     // unit choice "perc" (else "mp"); display only
    bool operator==(const OutputSettings &) const = default;
};

// A temperature threshold ("Max. hőmérséklet", "Min. hőmérséklet") with its box.
struct TemperatureThreshold {
    bool enabled = false;
    int celsius = 0; // 0..254
    bool operator==(const TemperatureThreshold &) const = default;
};

// An own Contact ID code and zone ("Saját jelzés kódok (CID)"): three characters each.
struct OwnContactIdCode {
    QString code;
    QString zone;
    bool operator==(const OwnContactIdCode &) const = default;
};

// One row of the "Partició elnevezések" grid: partition+zone code (5 characters) and name.
struct ZoneNameRow {
    QString code;
    QString name;
    bool operator==(const ZoneNameRow &) const = default;
};

// One row of the "ContactID kódok elnevezései" grid: qualifier and event code (4 characters),
// name, and the row's SMS recipients (Mask8, kept beside the grid).
struct ContactIdRow {
    QString code;
    QString name;
    std::uint8_t recipients = 0;
    bool operator==(const ContactIdRow &) const = default;
};

// One GPRS server record ("Szerver 1.", "Szerver 1. tart.", "Szerver 2.", "Szerver 2. tart.").
struct ServerBlock {
    enum Protocol { Off, Enigma, SiaIp, MpkGps, ProtocolCount }; // the last two: server 1 only
    QString apn;                                                 // "APN:"
    QString userName;                                            // "Felhasználónév:"
    QString password;                                            // "Jelszó:"
    QString dns1;                                                // "DNS1:" ("AUTO" = none)
    QString dns2;                                                // "DNS2:" ("AUTO" = none)
    QString key;                                                 // "Kulcs:" ("OFF" = none)
    QString address;                                             // "Szerver cím:"
    QString port;                                                // "Port:"
    int protocol = Off;                                          // "Protokoll:"; -1 = no selection
    bool tcp = false;                                            // "TCP" (else "UDP")
    bool operator==(const ServerBlock &) const = default;
};

// One row of the caller list ("Vezérlő telefonszámok" / "Belső memória").
struct CallerEntry {
    QString number;         // at most 13 characters
    std::uint8_t rights{0}; // bit 0..3 "Kimenet 1..4. vezérlése", bit 4 "Open/Close",
                            // bit 5 "Hangmenünél nem kér biztonsági kódot",
                            // bit 6 "Direct DTMF Control"
    bool operator==(const CallerEntry &) const = default;
};

struct CommunicatorForm {
    CommunicatorForm(); // the window's defaults before anything is read

    // --- "Telefonszámok": phone numbers 1-8 as typed (digits, "+"; a blank ends the number)
    std::array<QString, 8> phones;

    // --- "Alapadatok": "Ügyfél név", "Telepítési cím", "GSM telefonszám",
    // "Riasztóközpont típusa", "GSM átjelző típusa", "Telepítés dátuma" (ConfigFile order)
    std::array<QString, 6> customer;

    // --- "Bemenet 1." ... "Bemenet 4."
    std::array<EventSource, 4> inputs;
    bool autoAlarmOnPowerUp = false; // "Automatikus riasztás bekapcsoláskor"

    // --- "Sebesség" and "Emelés"
    EventSource speed;
    int speedLimitKmh = 120; // 10..250
    EventSource lift;
    int liftSensitivity = 6; // 1..32

    // --- "Tamper"
    EventSource tamper;

    // --- "Tápmonitor"; its type and box are not shown on the page
    EventSource powerMonitor;
    int powerAlarmVoltage = 6; // "Riasztási feszültség érték": "7V" ... "13V" (index 6 = "11V")

    // --- "Hőmérséklet"
    EventSource temperature;
    TemperatureThreshold maxTemperature; // "Max. hőmérséklet"
    TemperatureThreshold minTemperature; // "Min. hőmérséklet"

    // --- "Életjel küldése"
    bool heartbeatEnabled = true;            // "Életjel küldés"
    int heartbeatDays = 7;                   // "naponként", 1..255
    int heartbeatHour = 12;                  // "órakor küldés", 0..23
    int heartbeatFirstAfterDays = 1;         // "nap múlva az első", 0..255 (written, never read)
    QString heartbeatText;                   // SMS text
    RecipientList heartbeatSms;              // SMS recipients
    bool heartbeatVoiceCallToPhone1 = false; // "Hanghívás 1. telefonszámra"

    // --- "Anti-Jammer"
    EventSource antiJammer;     // siren, monitoring report, text and lists only
    bool jammerOutput1 = false; // "Kimenet1 vezérlése"
    bool jammerOutput2 = false; // "Kimenet2 vezérlése"

    // --- "Nyitás/zárás"
    QString disarmText;                   // "SMS szöveg hatástalanításkor"
    QString armText;                      // "SMS szöveg élesítéskor"
    RecipientList disarmSms;              // SMS recipients on disarming
    RecipientList armSms;                 // SMS recipients on arming
    bool autoDisarmEnabled = false;       // "Automatikus hatástalanítás (órakor)"
    int autoDisarmHour = 0;               // 0..23
    bool autoArmEnabled = false;          // "Automatikus élesítés (órakor)"
    int autoArmHour = 0;                  // 0..23
    bool smsToControllerOnArming = false; // "SMS küldése a vezérlő telefonszámra (...)"

    // --- "Kimenet 1." ... "Kimenet 4."
    std::array<OutputSettings, 4> outputs;

    // --- "Egyéb"
    QString smsSecurityCode = QStringLiteral("7390"); // "SMS biztonsági kód", 4 characters
    QString pcSecurityCode;     // "PC biztonsági kód", at most 16 characters
    QString restoreText;        // "SMS szöveg a bemenet visszaállásánál"
    bool smsRedirect = false;   // "SMS átírányítás"
    int smsRedirectPhone = 0;   // phone 1..8 as 0..7; -1 = no selection
    int ringSeconds = 30;       // "Csöngetési idő [mp.]", 3..180
    int callRepetitions = 50;   // "Max. hivásismétlések száma", 1..180
    int inputFilter = 2;        // "Bemenet érzékenység": "Kikapcsolva", "Alacsony", "Normál",
                                // "Közepes", "Erős"
    int dailySmsLimit = 30;     // "Napi SMS limit", 0..255 (0 and 255 = off)
    int smsRetries = 4;         // "Hiba esetén max próba", 2..250
    int entryDelaySeconds = 30; // "Belépési késleltetés", 2..255
    int exitDelaySeconds = 60;  // "Kilépési késleltetés", 2..255
    int expansionType = 0;      // "Bővítőpanel kiválasztása": output, alarm, BUS expander
    bool armWithPulse = false;  // "Élesítés impulzussal"
    int maxTalkSeconds = 90;    // "Max beszélgetési idő", 1..255
    // Byte 76, "Egyéb" and elsewhere
    bool circularCalling = false;     // "Körhívás funció"
    bool ledsOffWhenClosed = false;   // "LED-ek kikapcsolása csukott fedőnél"
    bool saveOutputState = false;     // "Kimenet állapotának mentése memóriába"
    bool callerIdArming = false;      // "Hívószám azonosításkor élesít/hatástalanít"
    bool microphoneMode = false;      // "Mikrofon üzemmód bekapcsolva"
    bool voiceMenuDisabled = false;   // "Hangmenü letiltása"
    bool simAllNumbersBlocked = true; // "SIM kártya összes telefonszám tiltva"
    QString smsHeader;                // "SMS fejléc" (typed up to 120 characters)

    // --- "Hangok"
    bool idMessageBeforeEvent = false; // "Azonosító üzenet lejátszása az esemény üzenet előtt"

    // --- "Távfelügyelet" ("Saját jelzés kódok (CID)", "Hanghívás", "GPRS")
    QString monitoringPhone1;         // "Telefonszám 1." of the monitoring station
    QString monitoringPhone2;         // "Telefonszám 2."
    QString accountCode;              // "Ügyfélkód", four Contact ID digits
    bool heartbeatContactId = false;  // "Életjel"
    bool openCloseContactId = false;  // "Nyitás/Zárás"
    int heartbeatCycleMinutes = 1440; // "Életjel ciklus: [perc]", 1..65000
    // Own codes in this order: "Be1:" ... "Be4:", "Tamper:", "Táp:", "Contact ID kód:" (GPRS
    // test report), "Életjel:", "Nyitás/Zárás:"; the last three always use zone "001".
    enum OwnCode {
        OwnInput1,
        OwnInput2,
        OwnInput3,
        OwnInput4,
        OwnTamper,
        OwnPower,
        OwnTestReport,
        OwnHeartbeat,
        OwnOpenClose,
        OwnCodeCount
    };
    std::array<OwnContactIdCode, OwnCodeCount> ownCodes;
    int testReportMinutes = 0;       // "Teszt jelentés gyakorisága [perc]", 0..65000
    bool accountFromTipRing = false; // "Tip/Ring-ről leszedve" (else "Beállított ügyfélkód")
    bool ownEventsOverGprs = false;  // "Saját jelzések küldése GPRS-en"
    bool kissoffOnSuccess = false;   // "Kisoff jel sikeres átvitel esetén"
    bool contactIdLogging = false;   // "Contact ID naplózása"
    std::array<ServerBlock, 4> servers; // "Szerver 1.", "Szerver 1. tart.", "Szerver 2.", ...
    // Hidden legacy GPRS fields: server host, server IP and their list
    // ("Kikapcsolva", "Datanet APN", "Egyéni APN").
    QString legacyHost;
    QString legacyIp;
    int legacyApn = 0;

    // --- "Vonalszimulátor"
    int lineSimulatorMode = 0;     // "Csak GSM", "Telefonvonal (PSTN), tartalék GSM", "GSM, ..."
    int lineVoltage = 48;          // "Vonali feszültség [V]", 30..72
    bool allCallsToLine = false;   // "Minden bejövő hívást irányít a LINE-ra"
    bool dialToneDisabled = false; // "Tárcsahang tiltása"
    int dtmfTxGain = 14;           // "DTMF adó erősség (Tx)", 1..80
    int dtmfRxGain = 20;           // "DTMF vevő erősség (Rx)", 1..80
    int pstnTxGain = 12;           // "PSTN adó erősség (Tx)", 1..80
    int pstnRxGain = 35;           // "PSTN vevő erősség (Rx)", 1..80

    // --- "Jelszint TX" / "Jelszint RX": list items "1".."9" and "1".."10"
    int txLevel = 3; // stored as item + 1
    int rxLevel = -1;

    // --- "GPS"
    bool gpsReceiverUsed = true;  // "GPS vevő használata"
    bool nmeaCodes = false;       // "NMEA GPS kódok küldése"
    bool gpsSpecialMode1 = false; // "Spec. 1. üzemmód"
    int gpsLogSeconds = 600;      // "GPS idő bélyeg mentése naplóba [sec]", 1..65000
    int gprsSendSeconds = 600;    // "GPRS küldési idő", 1..65000

    // --- "CID/SMS"
    bool voiceCallAfterSms = false;           // "SMS után hanghívást is kezdeményez"
    std::array<ZoneNameRow, 256> zoneNames;   // "Partició elnevezések"
    std::array<ContactIdRow, 256> contactIds; // "ContactID kódok elnevezései"
    bool contactIdRecipientsFilled = false;   // the row recipients have been set up once
    RecipientList contactIdRecipientList;     // the list beside the grid (its enabled state)

    // --- door-phone view: microphone and speaker level 0..9, night block and its hours
    int doorMicrophoneLevel = 5;
    int doorSpeakerLevel = 5;
    bool doorNightBlock = false;
    int doorNightFrom = 23;
    int doorNightUntil = 6;

    // --- BUS panel set temperature (whole degrees); nothing = the byte stays as it is
    std::optional<int> busPanelSetTemperature;

    // --- "Vezérlő telefonszámok" / "Belső memória": 1000 rows
    std::array<CallerEntry, 1000> callers;

    // --- read only: firmware version x 10 (byte 254) and build number (byte 252)
    int firmwareVersion = 0;
    int firmwareBuild = 0;

    // --- page helpers (display rules shared by the window and the tool)
    enum class EventPage {
        Input1,
        Input2,
        Input3,
        Input4,
        Speed,
        Lift,
        Tamper,
        PowerMonitor,
        Heartbeat,
        Temperature,
        AntiJammer,
        OpenClose,
        ContactIdSms
    };
    // A phone number counts as blank when its field would store no digit: it is empty or
    // begins with a blank (or any other character than a digit or "+").
    bool phoneBlank(int index) const;
    // The label of recipient item i: the phone number as typed, or "Phone1" ... "Phone8".
    QString recipientLabel(int index) const;
    // Page refresh: the page's recipient items are enabled exactly for non-blank numbers.
    void refreshPage(EventPage page);
    void refreshAllPages();
    // The recipient lists of a page (one or two).
    std::array<RecipientList *, 2> recipientLists(EventPage page);
    // The lists a freshly opened window proposes: outputs "Egyállapotú időzített (MONO)",
    // inputs 1-4, tamper and power monitor "01/ 24h normál bemenet", input filter "Normál",
    // temperature "00/ Nem használt", the first expansion type.
    void applyListDefaults();
    // The default event texts in the language in force: a text that still holds its designed
    // Hungarian default takes the translation; what a user typed or a device gave stays.
    void fillDefaultTexts();

    bool operator==(const CommunicatorForm &) const = default;
};
