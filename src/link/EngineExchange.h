#pragma once

#include <QString>

class CommandEngine;

// An exchange of the command engine kept in a class of its own: the engine calls step() when
// the current code is one it handles and the request is due, and evaluate() when bytes have
// arrived for it. It sends, times out and reads through the engine.
class EngineExchange {
public:
    virtual ~EngineExchange() = default;
    virtual bool handles(int code) const = 0;
    virtual void step(CommandEngine &engine) = 0;
    virtual void evaluate(CommandEngine &engine) = 0;
    // What the exchange does in `code`, in the user's words, for "another command runs".
    virtual QString activity(int code) const
    {
        Q_UNUSED(code);
        return {};
    }
    // The command `code` works for: a preamble that enters a mode for another exchange's
    // function names that function.
    virtual int activityCode(int code) const { return code; }
    // The engine's explicit cancel: an exchange that runs ends itself here (reporting its end,
    // leaving modem mode) and returns true; otherwise false and the engine just goes idle.
    virtual bool cancel(CommandEngine &engine)
    {
        Q_UNUSED(engine);
        return false;
    }
};
