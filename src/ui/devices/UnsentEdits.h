#pragma once

#include <QString>

// The question the compact gate and door views ask before a read, a file or the exit would
// drop edits not yet sent, in the communicator window's words.
namespace UnsentEdits {

// "N settings changed and not sent yet." followed by what the step does to them and whether
// to go on; `consequence` is one of the communicator window's texts (its source text).
QString question(qsizetype count, const char *consequence);
// The exit question's addition: what leaving drops.
QString lostOnExit(qsizetype count);

} // namespace UnsentEdits
