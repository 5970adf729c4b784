#pragma once

#include <optional>
#include <string>

// Where copied positions go: the system clipboard under the position format, replaceable in tests.
class PositionClipboard {
public:
    virtual ~PositionClipboard() = default;

    // Replaces the clipboard's content by the payload; false when the clipboard could not take it.
    virtual bool Put(const std::string& payload) = 0;
    // The payload on the clipboard; none when it holds no positions.
    virtual std::optional<std::string> Get() const = 0;
    virtual bool HasPositions() const = 0;
};

// The system clipboard of the platform layer; needs the running application.
class SystemPositionClipboard : public PositionClipboard {
public:
    bool Put(const std::string& payload) override;
    std::optional<std::string> Get() const override;
    bool HasPositions() const override;
};
