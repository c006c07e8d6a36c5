#pragma once

#include <QString>

// Settings as the pages show them: the caption of a setting's field and its value in words,
// in the interface language. The send question, compare, the history and the handover report
// speak of "SMS szöveg" on "Bemenet 2.", not of "inputs.2.smsText". The captions are the
// pages' own texts, so they are translated wherever the pages are.
namespace SettingCaptions {

// "SMS szöveg" for "inputs.2.smsText", "Szerver 1. – Port" for "servers.1.port",
// "12. sor – Telefonszám" for "callers.12.number". The name itself where none is known.
QString caption(const QString &name);

// A value as a person reads it: tick boxes as yes and no, an empty value as "(üres)"; other
// values as they are.
QString value(const QString &name, const QString &value);

} // namespace SettingCaptions
