// make_demo_catalog <description> <folder>: writes the demo catalogue's files into the folder.
#include "demo/catalog/CatalogFolder.h"
#include "demo/catalog/DescriptionReader.h"

#include "platform/Files.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Exit codes: 2 for a wrong argument count, 1 for any failure while reading, parsing or
    // writing, 0 on success.
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: make_demo_catalog <Beschreibung> <Ordner>\n");
        return 2;
    }
    try {
        const std::optional<std::string> text = platform::ReadWholeFile(argv[1]);
        if (!text)
            throw std::runtime_error(std::string("Beschreibung nicht lesbar: ") + argv[1]);
        democatalog::WriteCatalogFolder(democatalog::ReadDescription(*text), argv[2]);
    } catch (const std::exception& error) {
        // Every error is prefixed with the description's path, even when it came from writing the
        // folder.
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
