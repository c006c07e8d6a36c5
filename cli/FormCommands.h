#pragma once

#include "CliOptions.h"

#include "config/CommunicatorForm.h"
#include "config/CompactLayout.h"
#include "config/ConfigFile.h"
#include "history/SettingsCompare.h"
#include "history/WriteChecks.h"

#include <memory>
#include <optional>

class MemoryImage;

// The commands of brandok-cli that work on configuration files through the communicator
// form, without a device: dump and diff. The write command packs its file through the same
// form, so that the tool sends the bytes the window would.
namespace FormCommands {

// Exit codes: 0 success (diff: no difference), 1 diff found differences or check found
// errors, 2 set with an unknown name or a value of the wrong kind, 5 file error, 7 set's
// result fails the checks before a write.
int run(const CliOptions &options);

// A file with settings changed by name, as `set` makes it.
struct Assignment {
    QString name;
    QString value;
};
struct Applied {
    int code = 0;  // 0, 2 (unknown name or a value of the wrong kind) or 7 (fails the checks,
                   // or the file cannot hold a value)
    QString error; // what went wrong, naming the setting
    QList<WriteChecks::Finding> findings; // the checks before a write on the result
    std::optional<ConfigFile> file;       // the result when code is 0 (and it was asked for)
};
// Only the bytes the named settings move change. `force` lets a result with check errors
// through; a value the file cannot hold is refused all the same.
Applied apply(const ConfigFile &file, const QList<Assignment> &assignments, bool force = false,
              bool showSecrets = false);
// apply() on one file for many lists of settings (provisioning's units): the file is decoded,
// packed and listed once, so that each list costs one pack and one decode of its own.
class Applier {
public:
    explicit Applier(const ConfigFile &file, bool force = false, bool showSecrets = false);
    ~Applier();
    // `withFile`: the result's file too; without it only whether the settings can be applied.
    Applied apply(const QList<Assignment> &assignments, bool withFile = true) const;

private:
    struct State;
    std::unique_ptr<const State> m_state;
};

// The settings a file shows when the window opens it.
CommunicatorForm formOf(const ConfigFile &file, FormLayout layout = FormLayout::Full);
// The field layout of a command: --edition when given, else the one the family of the device
// (or of the file's identification byte) is served with.
FormLayout layoutFor(const CliOptions &options, int family);
// A device image as a configuration file: the customer fields from the image's own copies,
// as a read saves it.
ConfigFile fileOfImage(const MemoryImage &image);

// Differences one a line as `diff` prints them: "name: a -> b", control characters escaped.
QString differencesText(const QList<SettingsCompare::Change> &differences);

// The checks before a write on the settings a file shows when the window opens it; a layout
// leaves out the findings on settings it does not handle.
QList<WriteChecks::Finding> checkFile(const ConfigFile &file, FormLayout layout = FormLayout::Full);
// One finding a line: "error: <message> [rule]".
QString findingsText(const QList<WriteChecks::Finding> &findings);

// The window's transfers on a file's image: open it as the window does (customer fields from
// the file's blocks, the image's own copies winning) and pack it as the window's send does,
// back into `image`. `modelCode` is the device family (72 ... 76); `companyText` is what the
// window writes as the company text (WindowActivation::companyText; a null string leaves
// those bytes). The fields outside `layout` keep the bytes `image` holds.
void packForSend(const ConfigFile &file, MemoryImage &image, int modelCode,
                 const QString &companyText, FormLayout layout = FormLayout::Full);

} // namespace FormCommands
