#pragma once

#include <functional>
#include <string>

namespace combination {

class CBulkChange;

// The confirmation of catalogue changes over the whole project: every combination and complete device takes
// the properties that its evaluation set, so that its status "changed" goes.
class CAckChanges {
public:
    explicit CAckChanges(CBulkChange& bulk) : m_bulk(bulk) {}

    // Asks the question of dialog 9012 (true for "Ja"); on "Ja" every position of the project is confirmed
    // and saved anew, and the project is renumbered. A position that fails shows "Ein Fehler ist
    // aufgetreten" and the others are still confirmed. Returns 0.
    int AcknowledgeAll(const std::function<bool()>& confirm);
    // Confirms the position at the index whose blob the bytes are and replaces it; a combination or complete
    // device is rewritten even when nothing changed. 1 done or nothing to do, 0 failed.
    int AcknowledgePosition(int index, const std::string& bytes);

private:
    CBulkChange& m_bulk;
};

} // namespace combination
