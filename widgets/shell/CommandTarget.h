#pragma once

// Something that carries commands of the menus and the tool bar (see CommandIds.h).
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when it has a handler for the command; the command is disabled while no target has one.
    virtual bool HandlesCommand(int id) const = 0;
    // Runs the command; false when it has no handler for it.
    virtual bool OnCommand(int id) = 0;
};
