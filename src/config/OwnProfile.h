#pragma once

#include <QString>

class MemoryImage;

// The own profile "custom.dat" in the start directory: exactly the image's first kilobyte,
// no header. It is loaded into a fresh window while the settings value "custom" does not
// disable it.
namespace OwnProfile {

inline constexpr int Size = 1024;

// "custom.dat" joined to the start directory.
QString path(const QString &startDirectory);

// Copies the file's first Size bytes into image bytes 0..1023. A missing, unreadable or short
// file changes nothing and gives false (the caller ignores that silently).
bool load(const QString &path, MemoryImage &image);

struct Result {
    bool ok = true;
    QString error; // names the file and the reason
    explicit operator bool() const { return ok; }
};

// Writes image bytes 0..1023 through a temporary file that replaces the target only when
// complete.
Result save(const QString &path, const MemoryImage &image);

// The settings value "custom" ("True" or "False"): true when the own profile is disabled.
bool disabledBySetting(const QString &value);

} // namespace OwnProfile
