/*
 * Builds a project file from rooms of 25 positions. Index % 25 == 0 is the room's title and 24 is
 * its title sum; otherwise the room pattern's letter chooses the kind. PositionBuilders holds the
 * catalogue and each plug-in's function object and saves each position into a blob. Each blob goes
 * into GeneratedPositions, whose host table the title builder uses, so a sum finds earlier titles
 * and their numbers. After the last position, the blobs move into a CProjectData, which is written
 * out as the file's bytes.
 */
#include "plugins/tests/ProjectGenerator.h"

#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "core/strings/FormatText.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/simple/freepos/ExeFunctions.h"
#include "plugins/simple/freepos/FreiePositionPlugIn.h"
#include "plugins/simple/freepos/FreiePositionStrings.h"
#include "plugins/simple/textline/ExeFunctions.h"
#include "plugins/simple/title/ExeFunctions.h"
#include "plugins/simple/title/TitelPlugIn.h"
#include "plugins/tests/GeneratedKombinations.h"
#include "plugins/tests/GeneratedPositions.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace projectgen {

namespace {

// A room: its title, the positions of a pattern, its title sum.
constexpr int kRoomSize = 25;
// The positions between title and title sum: K combination or complete device, S catalogue single part,
// F free position, T text line.
constexpr std::string_view kPlainRoom = "SFTFSFTFSFTFSFTFSFTFSTF";
// Contains 17 K among 23 letters, which gives the 68 % share of combinations.
constexpr std::string_view kCombinationRoom = "KKSKKFKKKTKKSKKFKKKSKKK";
// Keeps room[place - 1] in BuildPosition within the pattern for places 1 to 23.
static_assert(kPlainRoom.size() == kRoomSize - 2 && kCombinationRoom.size() == kRoomSize - 2);

// Text lines cycle through these by their running count; free positions cycle through kWorks and
// kUnits the same way.
constexpr std::array<const char*, 4> kNotes{"Leitungen bauseits verlegt", "Farbe nach Bemusterung",
                                            "Montage auf Unterputzdosen 60 mm", "Abrechnung nach Aufma\xDF"};
constexpr std::array<const char*, 3> kWorks{"Montage und Anschluss", "Leitung NYM-J 3x1,5 verlegen",
                                            "Unterputzdose setzen"};
constexpr std::array<const char*, 3> kUnits{"Std.", "m", "Stk."};

// Each plug-in's own position builder, saving into an out stream as for the host's rebuild call.
class PositionBuilders {
public:
    // Loaded requires Load to return 1 and at least one article; CatalogPart divides by the
    // article count, and GenerateProjectFile stops before building anything when this is false.
    PositionBuilders(const std::filesystem::path& catalogueFolder, const ExeInterface* host)
        : m_loaded(m_katalog.Load(catalogueFolder) == 1 && m_katalog.GetFile().GetArticleCount() > 0)
    {
        // All four contexts save in Refresh mode, as for the host's rebuild call.
        for (CSaveContext* context : {&m_kombination.Context, &m_titel.Context, &m_free.Context, &m_text.Context})
            context->SetTarget(SaveMode::Refresh, 0);
        // Only the title builder gets the host table, because a title sum asks it for earlier
        // positions and their numbers.
        m_titel.Context.Host = host;
        m_free.ProducerName = freepos::CFreiePositionPlugIn::Instance().Strings.Get(
            freepos::FreiePositionString::Producer);
    }

    bool Loaded() const { return m_loaded; }

    bool Titel(int room, CMemStream& out)
    {
        // Rooms count from 0, so room 0 is titled "Raum 1".
        return m_titel.SaveTitel(FormatText("Raum %d", room + 1), 0, &out, 0, {});
    }
    // The sum at the index closes the nearest open title before it.
    bool Titelsumme(int index, CMemStream& out)
    {
        // The target becomes the sum's own list index, so its title is looked up before it; the
        // sum at index 24 closes the title at 0.
        m_titel.Context.SetTarget(SaveMode::Refresh, index);
        return m_titel.SaveTitelsumme(&out);
    }
    bool Kombination(int n, CMemStream& out)
    {
        combination::CKombination kombination(m_katalog, m_strings, m_kombination);
        SetUpKombination(n, kombination);
        kombination.Evaluate();
        // Quantities cycle 1 to 4, and only a return of 1 counts as built.
        return m_kombination.SaveKombination(kombination, 1 + n % 4, 0, &out, 0, {}) == 1;
    }
    bool CatalogPart(int n, CMemStream& out)
    {
        // The 64-bit product keeps n * 37 from overflowing int; for example, n = 3 picks article
        // 111 modulo the article count.
        const int article = static_cast<int>((static_cast<std::int64_t>(n) * 37) %
                                             m_katalog.GetFile().GetArticleCount());
        return m_kombination.SaveCatalogPosition(article, 1 + n % 10, &out, 0, {}) == 1;
    }
    bool FreePosition(int n, CMemStream& out)
    {
        FreiePositionData record;
        record.Quantity = 1 + n % 8;
        record.Unit = kUnits[static_cast<std::size_t>(n) % kUnits.size()];
        record.Description = kWorks[static_cast<std::size_t>(n) % kWorks.size()];
        // Prices step by 1.25 and repeat every 50: n = 5 gives 16.25.
        record.Price = 10 + (n % 50) * 1.25;
        record.Extra = 1;
        // Every third free position, starting with n = 0, is orderable and gets the article number
        // "FP-n".
        record.Orderable = n % 3 == 0;
        if (record.Orderable)
            record.ArticleNr = FormatText("FP-%d", n);
        return m_free.Save(record, &out);
    }
    bool TextLine(int n, CMemStream& out)
    {
        return m_text.SaveTextzeile(kNotes[static_cast<std::size_t>(n) % kNotes.size()], &out);
    }

private:
    // Members initialise in declaration order, so the strings come before the catalogue and the
    // catalogue and price list before m_kombination, which take them by reference.
    const platform::StringTable m_strings = combination::MakePlavoraStrings();
    combination::CKatalog m_katalog{m_strings};
    const std::vector<std::uint32_t> m_noExternalPrices;
    combination::CExeFunctions m_kombination{m_katalog, m_noExternalPrices, m_strings};
    title::CExeFunctions m_titel{title::CTitelPlugIn::Instance().Strings};
    freepos::CExeFunctions m_free;
    textline::CExeFunctions m_text;
    // Declared last, so the catalogue already exists when the constructor's initializer calls
    // Load.
    bool m_loaded;
};

// How many positions of each kind the project has so far, so that each kind walks through its variety.
struct KindCounts {
    // Each counter advances only when its kind is built, so a builder's n is the count of that
    // kind so far, not the list index.
    int Kombination = 0;
    int CatalogPart = 0;
    int FreePosition = 0;
    int TextLine = 0;
};

bool BuildPosition(int index, std::string_view room, PositionBuilders& builders, KindCounts& counts,
                   CMemStream& out)
{
    // Index 26 has place 1 and reads room[0]; index 49 is the second room's sum; index 25 is "Raum
    // 2".
    const int place = index % kRoomSize;
    if (place == 0)
        return builders.Titel(index / kRoomSize, out);
    if (place == kRoomSize - 1)
        return builders.Titelsumme(index, out);
    switch (room[static_cast<std::size_t>(place - 1)]) {
    case 'K':
        return builders.Kombination(counts.Kombination++, out);
    case 'S':
        return builders.CatalogPart(counts.CatalogPart++, out);
    case 'F':
        return builders.FreePosition(counts.FreePosition++, out);
    // 'T', and any other letter, gives a text line.
    default:
        return builders.TextLine(counts.TextLine++, out);
    }
}

} // namespace

std::filesystem::path BuiltPlugInFolder()
{
    // PLAVORA_PROGRAM_DIR comes from the build.
    return std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";
}

std::string GenerateProjectFile(int positions, ProjectMix mix, const std::filesystem::path& catalogueFolder)
{
    CProjectData project;
    project.ProjectNr = FormatText("P-%d", positions);
    project.ProjectInfo = "Erzeugtes Projekt";
    project.Name1 = "Bauherr";
    project.City = "Musterstadt";
    // The one rule for all levels is also what GeneratedPositions numbers by, since it is built
    // from this scheme.
    project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."};

    // Created before the builders so that its host table can be handed to them, and it stays
    // active while the positions are built.
    GeneratedPositions written(project.NumberingScheme);
    PositionBuilders builders(catalogueFolder, written.Host());
    // An empty string is the failure result for any step.
    if (!builders.Loaded())
        return {};
    const std::string_view room = mix == ProjectMix::Combinations ? kCombinationRoom : kPlainRoom;
    KindCounts counts;
    CMemStream blob;
    for (int i = 0; i < positions; ++i) {
        // One stream is reused for every position, and Append copies its bytes; any failed
        // position drops the whole file.
        if (!BuildPosition(i, room, builders, counts, blob) || !written.Append(blob))
            return {};
    }
    // The blobs keep the order they were built in, which is the numbering order GeneratedPositions
    // used.
    for (CSharedBytes& bytes : written.TakeBlobs())
        project.AppendPosition(std::move(bytes));

    CMemStream file;
    WriteProjectFile(project, file);
    return std::string(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
}

} // namespace projectgen
