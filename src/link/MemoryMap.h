#pragma once

// Where everything lives in a communicator's memory image (image indices): the settings the
// window shows, the areas the engine and the diagnostics move, and the secrets a trace hides.
// The one map: nothing else spells these addresses.
namespace MemoryMap {

inline constexpr int SmsSecurityCode = 0; // 4 raw characters, no terminator
inline constexpr int EventRecords = 8;    // 4 bytes per event source
inline constexpr int EventRecordSize = 4;
inline constexpr int ZeroedFrom = 24; // 24..63 are cleared before the records are written
inline constexpr int ZeroedEnd = 64;

// Event source record numbers (record k at 8 + 4k).
enum EventRecord {
    RecordInput1 = 0,
    RecordSpeed = 4,
    RecordLift = 5,
    RecordTamper = 8,
    RecordPowerMonitor = 9,
    RecordTemperature = 10,
    RecordAntiJammer = 11,
};
inline constexpr int eventRecord(int k)
{
    return EventRecords + EventRecordSize * k;
}

// Outputs 1-4: flag byte, BE16 time, extended-mode byte.
inline constexpr int OutputFlags[4] = {64, 67, 124, 127};
inline constexpr int OutputTime[4] = {65, 68, 125, 128};
inline constexpr int OutputExtended[4] = {136, 137, 138, 139};

inline constexpr int HeartbeatDays = 70;
inline constexpr int HeartbeatHour = 71; // hour pair, 71..72
inline constexpr int HeartbeatFirst = 73;
inline constexpr int HeartbeatSms = 74;
inline constexpr int Options76 = 76;
inline constexpr int SmsRedirect = 77;
inline constexpr int RingTime = 78;
inline constexpr int CallRepetitions = 79;
inline constexpr int InputFilter = 80;
inline constexpr int Options81 = 81;
inline constexpr int MaxTemperature = 82;
inline constexpr int MinTemperature = 83;
inline constexpr int SpeedLimit = 85;
inline constexpr int LiftSensitivity = 86;
inline constexpr int TestReport = 92; // BE16, copy at 107
inline constexpr int DtmfTxGain = 94;
inline constexpr int DtmfRxGain = 95;
inline constexpr int PstnTxGain = 96;
inline constexpr int PstnRxGain = 97;
inline constexpr int EntryDelay = 98;
inline constexpr int ExitDelay = 99;
inline constexpr int ExpansionType = 100;
inline constexpr int ExpansionFlags = 101;
inline constexpr int TxLevel = 102;
inline constexpr int RxLevel = 103;
inline constexpr int HeartbeatCycle = 104; // BE16
inline constexpr int LineSimulatorMode = 106;
inline constexpr int TestReportCopy = 107; // BE16
inline constexpr int LineVoltage = 109;
inline constexpr int JammerOutputs = 110;
inline constexpr int DoorMicrophone = 111;
inline constexpr int DoorSpeaker = 112;
inline constexpr int MaxTalkTime = 113;
inline constexpr int PowerAlarmVoltage = 114;
inline constexpr int DoorNightBlock = 115;
inline constexpr int DoorNightFrom = 116;
inline constexpr int DoorNightUntil = 117;
inline constexpr int DisarmSms = 118;
inline constexpr int ArmSms = 119;
inline constexpr int AutoDisarm = 120;
inline constexpr int AutoArm = 121;
inline constexpr int Options122 = 122;
inline constexpr int GpsFlags = 130;
inline constexpr int GpsLogTime = 131; // LE16, seconds - 1
inline constexpr int DailySmsLimit = 133;
inline constexpr int SmsRetries = 134;
inline constexpr int BusPanelTemperature = 140;
inline constexpr int GprsSendTime = 156; // LE16
inline constexpr int FirmwareBuild = 252;
inline constexpr int FirmwareVersion = 254;
inline constexpr int DeviceFamily = 255;

inline constexpr int Phones = 256; // PhoneField x 8, 16 bytes each
inline constexpr int PhoneWidth = 16;
inline constexpr int CompanyText = 384; // raw, at most 15 characters + 0xFF
inline constexpr int CompanyTextMax = 15;
inline constexpr int LegacyIp = 400;   // "UDP","<ip>","53500"
inline constexpr int LegacyHost = 640; // "<host>","",""
inline constexpr int LegacyIpMax = 45;
inline constexpr int LegacyIpReadMax = 38;
inline constexpr int LegacyHostMax = 63;

// Event SMS texts: DeviceText of 32.
inline constexpr int TextWidth = 32;
inline constexpr int InputTexts = 512; // inputs 1..4 at 512, 544, 576, 608
inline constexpr int SpeedText = 640;
inline constexpr int LiftText = 672;
inline constexpr int TamperText = 768;
inline constexpr int PowerMonitorText = 800;
inline constexpr int HeartbeatText = 864;
inline constexpr int DisarmText = 896;
inline constexpr int ArmText = 928;
inline constexpr int JammerText = 960;
inline constexpr int RestoreText = 992;

inline constexpr int AccountCode = 1024; // DigitCode x 4
inline constexpr int OwnCodes = 1040;    // 8-byte slots: code (3) + zone (3)
inline constexpr int OwnCodeSlots[9] = {0, 1, 2, 3, 8, 9, 15, 16, 17};
inline constexpr int MonitoringPhone1 = 1248; // raw, 16
inline constexpr int MonitoringPhone2 = 1264;
inline constexpr int SmsHeader = 1280; // DeviceText of 127
inline constexpr int SmsHeaderWidth = 127;
inline constexpr int Customer = 1536;       // DeviceText of 32 x 6
inline constexpr int PcSecurityCode = 1728; // DeviceText of 32

inline constexpr int ZoneNameTable = 0x340000;  // 256 x 64
inline constexpr int ContactIdTable = 0x344000; // 256 x 64
inline constexpr int TableRecordSize = 64;
inline constexpr int TableRows = 256;
inline constexpr int TableNameOffset = 6;
inline constexpr int TableNameWidth = 58;
inline constexpr int TablesEnd = ContactIdTable + TableRows * TableRecordSize;
inline constexpr int ServerBlocks = 0x350000; // 4 x 256 settings; five pages move
inline constexpr int ServerBlockSize = 256;
inline constexpr int ServerPassword = 96; // within a server block, raw text of 32
inline constexpr int ServerPasswordWidth = 32;
inline constexpr int ServerKey = 160; // raw text of 16
inline constexpr int ServerKeyWidth = 16;
inline constexpr int ServerPages = 5; // read and written alike
inline constexpr int SmsSecurityCodeWidth = 4;
inline constexpr int PcSecurityCodeWidth = 32;

inline constexpr int EventLog = 0x100000;
inline constexpr int SignalHistory = 0x300000; // one value per byte, up to the tables
inline constexpr int SignalHistoryEnd = ZoneNameTable;
inline constexpr int CallerListArea = 0x360000; // 16 slots at the start of each 4096 bytes
inline constexpr int CallerListEnd = 0x3A0000;

// How the device addresses its memory: configuration blocks count 16-byte units (block 0x60 is
// index 0x600), the flash areas 256-byte pages (page 0x3500 is index 0x350000).
inline constexpr int ConfigUnit = 16;
inline constexpr int FlashPage = 256;
inline constexpr int page(int index)
{
    return index / FlashPage;
}
// The block the security code change reads and writes, and where the code sits in it.
inline constexpr int SecurityCodeBlock = 0x60;
inline constexpr int SecurityCodeOffset = PcSecurityCode - SecurityCodeBlock * ConfigUnit;
static_assert(SecurityCodeOffset == 192);

} // namespace MemoryMap
