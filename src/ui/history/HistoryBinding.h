#pragma once

#include "CompareWindow.h"

class CommunicatorSession;
class CommunicatorWindow;
class HistoryStore;
class HistoryWindow;

// The history and compare windows tied to the communicator window. Opening an entry goes
// through the window's own opening of a configuration, restoring adds the window's usual send
// with its question, and a compare starts from the entry against the window's content.
namespace HistoryBinding {

// The compare view's sources: the communicator window's content, the device's last completed
// read in this run, the history, and the empty device of the window's model.
CompareWindow::Sources sources(CommunicatorWindow &communicator, CommunicatorSession &session,
                               HistoryStore *store);

void bind(HistoryWindow &history, CompareWindow &compare, CommunicatorWindow &communicator);

} // namespace HistoryBinding
