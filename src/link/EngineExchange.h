#pragma once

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
};
