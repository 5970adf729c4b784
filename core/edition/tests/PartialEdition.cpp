// An edition library that lacks most exports and carries an over-long title, for the loader's tests.
#include <algorithm>
#include <cstring>
#include <string>

extern "C" __attribute__((visibility("default"))) int EditionString(int id, char* buffer, int bufferSize)
{
    if (id != 1 || bufferSize <= 0)
        return 0;
    const std::string title(600, 'T');
    const int count = std::min(static_cast<int>(title.size()), bufferSize - 1);
    std::memcpy(buffer, title.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

extern "C" __attribute__((visibility("default"))) int ShowInfo()
{
    return 7;
}
