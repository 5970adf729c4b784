/*
 * Wraps the demo catalogue generator for the tests: ReadDescription parses a description, which is
 * then written either as products.dat bytes or as a whole folder. DemoDescription loads the demo
 * description from the source tree that PLAVORA_SOURCE_DIR names.
 */
#include "plugins/combination/catalog/tests/TestCatalog.h"

#include "demo/catalog/CatalogFolder.h"
#include "demo/catalog/CatalogWriter.h"
#include "demo/catalog/DescriptionReader.h"
#include "platform/Files.h"

namespace testcatalog {

std::string ProductsDat(std::string_view description)
{
    return democatalog::WriteProductsDat(democatalog::ReadDescription(description));
}

void WriteFolder(std::string_view description, const std::filesystem::path& folder)
{
    democatalog::WriteCatalogFolder(democatalog::ReadDescription(description), folder);
}

std::optional<std::string> DemoDescription()
{
    return platform::ReadWholeFile(std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo/catalog/demo_catalog.txt");
}

} // namespace testcatalog
