#pragma once

#include <QString>

#include <optional>

// The operator's answers at the start of a production test. An answer that is not taken is
// asked again, up to MaxTries times.
namespace OperatorAnswers {

inline constexpr int MaxTries = 10;

// "Get 3V" / "Get 4V": one to three digits, padded to three on the right ("5" -> "500",
// "42" -> "420"), as the reading is typed from its first digits.
std::optional<QString> voltage(const QString &answer);

// "LED ok?": "Y"/"y"/"1" yes, "N"/"n"/"0" no.
std::optional<bool> led(const QString &answer);

} // namespace OperatorAnswers
