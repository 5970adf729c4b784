/*
 * A test IExternalLauncher that records each StartProgram and OpenDocument call, in call order, in
 * starts and documents, and reports success for every call without running anything.
 */
#pragma once

#include "edition/ExternalLauncher.h"

// Records what would have been started or opened.
class FakeLauncher : public IExternalLauncher {
public:
    // One recorded StartProgram call, kept field by field so a test can compare each part.
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        std::filesystem::path workingFolder;
    };

    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder) override
    {
        starts.push_back({program, arguments, workingFolder});
        return true;
    }
    bool OpenDocument(const std::filesystem::path& document) override
    {
        documents.push_back(document);
        return true;
    }

    std::vector<Start> starts;
    std::vector<std::filesystem::path> documents;
};
