#pragma once

#include <QString>

#include <filesystem>
#include <vector>

// The most recently opened and saved project files, newest first, kept in the user's settings under
// "Recent File List" with the keys File1 to FileN.
class RecentFileList {
public:
    static constexpr int DefaultSize = 4;

    // The settings of the organization and application names given.
    RecentFileList(QString organization, QString application, int size = DefaultSize);

    void Load();
    // Puts the file first (moving it when it is listed already) and stores the list.
    void Add(const std::filesystem::path& file);
    // Takes the entry out, for a file that could not be opened, and stores the list.
    void Remove(std::size_t index);
    const std::vector<std::filesystem::path>& Files() const { return m_files; }

private:
    void Save() const;

    QString m_organization;
    QString m_application;
    std::size_t m_size;
    std::vector<std::filesystem::path> m_files;
};
