// Feeds every file of the folders (and every file) named on the command line through the fuzz target once,
// so that the normal build checks each seed and kept reproducer under its sanitizers. A folder that does
// not exist is skipped; no input at all is an error, so a target cannot pass by replaying nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputFiles(int argc, char** argv)
{
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path path = argv[i];
        if (fs::is_regular_file(path)) {
            files.push_back(path);
            continue;
        }
        if (!fs::is_directory(path))
            continue;
        std::vector<fs::path> inFolder;
        for (const fs::directory_entry& entry : fs::directory_iterator(path))
            if (entry.is_regular_file())
                inFolder.push_back(entry.path());
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<fs::path> files = InputFiles(argc, argv);
    if (files.empty()) {
        std::cerr << "no inputs to replay\n";
        return 1;
    }
    for (const fs::path& file : files) {
        std::cout << "replay " << file.string() << std::endl;
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A buffer of exactly the input's size, so that AddressSanitizer sees every read past its end.
        const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::cout << files.size() << " inputs replayed" << std::endl;
    return 0;
}
