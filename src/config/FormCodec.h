#pragma once

#include "CommunicatorForm.h"
#include "CompactLayout.h"

#include <QString>

#include <array>

class MemoryImage;

// What the transfers need to know beyond the form and the image.
struct FormContext {
    int modelCode = 72;           // ModelCode of the window (72 Orvan ... 76 Norbeak)
    bool demoMode = false;        // caller rights count whatever the firmware
    bool afterDeviceRead = false; // a completed device read also resets output 2's unit
    // The company text for bytes 384..399 (at most 15 characters); a null string leaves those
    // bytes as they are.
    QString companyText;
    // The fields this window handles: a field outside the layout keeps its form value on
    // decode and its image bytes on encode.
    FormLayout layout = FormLayout::Full;
};

// The two transfers between the memory image and the communicator form, in the order the
// window runs them. Neither can fail: every value is clipped to its field, and a stored value
// outside a list selects nothing (or the list's designed fallback).
namespace FormCodec {

// The legacy GPRS fields that "Datanet APN" fills in.
QString datanetHost();
QString datanetIp();

// Image -> form. Like the window, reading an event text rewrites the device's accent bytes
// of that text in the image (224, 232, 242, 236 -> 225, 233, 243, 237). Settings the image
// does not feed (the first-heartbeat field, byte 73) keep their values.
void decode(MemoryImage &image, CommunicatorForm &form, const FormContext &context);

// Form -> image. Applies the send rules to the form first: for models 72, 73, 75 and 76
// "Kisoff jel sikeres átvitel esetén" is cleared and "Beállított ügyfélkód" chosen, and the
// disabled recipient items of every event page are unticked. Bytes that no setting names
// are not touched.
void encode(CommunicatorForm &form, MemoryImage &image, const FormContext &context);
// The same without changing the form (the rules apply to the bytes only).
void encode(const CommunicatorForm &form, MemoryImage &image, const FormContext &context);

// Whether a send to this family clears "Kisoff jel sikeres átvitel esetén" and chooses
// "Beállított ügyfélkód" whatever the form says.
bool sendsSetAccountCode(int modelCode);

// The caller list is moved by its own buttons: numbers and rights of the 1000 rows.
// Rights count only with firmware 8.7 or later (byte 254 >= 87) or in demo mode; otherwise
// they read as 0 and the rights bytes are left as they are.
bool callerRightsCount(const CommunicatorForm &form, const FormContext &context);
void decodeCallerList(const MemoryImage &image, CommunicatorForm &form, const FormContext &context);
void encodeCallerList(const CommunicatorForm &form, MemoryImage &image, const FormContext &context);

// The event pages a send refreshes before packing: inputs 1-4, tamper, power monitor,
// heartbeat, temperature and speed.
inline constexpr std::array<CommunicatorForm::EventPage, 9> PagesRefreshedBeforeSend = {
    CommunicatorForm::EventPage::Input1,    CommunicatorForm::EventPage::Input2,
    CommunicatorForm::EventPage::Input3,    CommunicatorForm::EventPage::Input4,
    CommunicatorForm::EventPage::Tamper,    CommunicatorForm::EventPage::PowerMonitor,
    CommunicatorForm::EventPage::Heartbeat, CommunicatorForm::EventPage::Temperature,
    CommunicatorForm::EventPage::Speed};
void refreshBeforeSend(CommunicatorForm &form);

// The window and brandok-cli go through these two, so that one file shows the same settings
// and puts the same bytes into a device whichever of them handles it.
//
// An opened configuration file: the customer texts of the file's blocks, then `decode` (whose
// non-empty image copies of those texts win), then the caller list.
void decodeFile(MemoryImage &image, const std::array<QString, 6> &customerBlocks,
                CommunicatorForm &form, const FormContext &context);
// A send: the page refresh above, then `encode`.
void encodeForSend(CommunicatorForm &form, MemoryImage &image, const FormContext &context);

} // namespace FormCodec
