/*
 * Keeps up to m_size paths, newest first, in memory and mirrors them into QSettings under one
 * group. Load rebuilds the vector from the keys File1 to FileN. Add and Remove change the vector
 * and then rewrite every key through Save, so the stored list always matches Files() after a
 * change. Save also removes keys beyond the current length, so entries from a longer list do not
 * come back on the next Load.
 */
#include "widgets/shell/RecentFileList.h"

#include "platform/QtText.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString Group = QStringLiteral("Recent File List");

QString Key(std::size_t index)
{
    // Keys count from 1, so index 0 is stored as "File1" and index 3 as "File4".
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFileList::RecentFileList(QString organization, QString application, int size)
    : m_organization(std::move(organization)), m_application(std::move(application)),
      m_size(static_cast<std::size_t>(size))
{
}

void RecentFileList::Load()
{
    m_files.clear();
    QSettings settings(m_organization, m_application);
    settings.beginGroup(Group);
    for (std::size_t i = 0; i < m_size; ++i) {
        const QString file = settings.value(Key(i)).toString();
        // Empty or missing values are skipped, so when File2 is empty the path under File3 becomes
        // index 1.
        if (!file.isEmpty())
            m_files.push_back(platform::PathFromQString(file));
    }
}

void RecentFileList::Add(const std::filesystem::path& file)
{
    // Absolute, lexically normal paths make "/p/x/../a.spr" and "/p/a.spr" one entry, so the erase
    // below finds the entry already listed.
    const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
    // Erasing before inserting moves a listed file to the front instead of listing it twice.
    std::erase(m_files, absolute);
    m_files.insert(m_files.begin(), absolute);
    // Drops the oldest entries once the list grows past m_size.
    if (m_files.size() > m_size)
        m_files.resize(m_size);
    Save();
}

void RecentFileList::Remove(std::size_t index)
{
    // An index past the end changes nothing and does not save.
    if (index >= m_files.size())
        return;
    m_files.erase(m_files.begin() + static_cast<std::ptrdiff_t>(index));
    Save();
}

void RecentFileList::Save() const
{
    QSettings settings(m_organization, m_application);
    settings.beginGroup(Group);
    for (std::size_t i = 0; i < m_size; ++i) {
        // Slots past the list's end are removed rather than left with their old values.
        if (i < m_files.size())
            settings.setValue(Key(i), platform::QStringFromPath(m_files[i]));
        else
            settings.remove(Key(i));
    }
}
