#pragma once

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/tests/TestHost.h"

#include <gtest/gtest.h>

// A catalogue of four articles whose structure tree has lists inside folders, a folder without articles and
// a list at the top level. AB-200 has a PNG picture that differs in colour, CD-400 a picture entry with
// code 0.
inline const char* const kSinglePartCatalog = R"(
Datenbank | 3.1.4 | 15.03.2024 | 08:30:05
Text | 1 | Testkatalog
Text | 2 | Orvex
Rabattgruppen | 10 | 20
Farbe | RW | reinweiß | 0xF4F4EF
Artikel | AB-100 | Steckdose | 4,10 | 10
  Bild | einsatz
Artikel | AB-200 | Wippe | 12,34 | 20 | mit Symbol
  EAN | 4012345000024
  Bild | einsatz | 2 | png
Artikel | CD-300 | Rahmen für Steckdose | 2,95 | 20
Artikel | CD-400 | Abdeckung | 1,00 | 10
  Bild | einsatz | 0

Artikelbaum
  Ordner | Einsätze
    Liste | Steckdosen | AB-1*
    Liste | Alle Einsätze | AB-*
  Ordner | Leer
  Liste | Rahmen | CD-*
)";

// The host's side of prices: host function 10 prices a part at ten times its list price (or answers as
// told), function 11 tells the price display mode.
struct HostPrices {
    static int& Result()
    {
        static int result = 0;
        return result;
    }
    static int& Mode()
    {
        static int mode = 1;
        return mode;
    }
    static int UnitPrice(ExeArg, ExeArg data, ExeArg size, ExeArg price)
    {
        CMemStream request;
        request.LoadFromBytes(ExeArgPointer<const void>(data), static_cast<std::size_t>(size));
        UnitPriceRequest read;
        if (Result() == 0 && ReadUnitPriceRequest(request, read))
            *ExeArgPointer<double>(price) = read.ListPrice * 10;
        return Result();
    }
    static int PriceMode(ExeArg request, ExeArg mode, ExeArg, ExeArg)
    {
        if (request != 1)
            return 1;
        *ExeArgPointer<int>(mode) = Mode();
        return 0;
    }
    static void Register()
    {
        Result() = 0;
        Mode() = 1;
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetUnitPrice,
                                          &UnitPrice);
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr,
                                          HostFunction::PriceModeAccess, &PriceMode);
    }
};

// The single-part tests' plug-in: the catalogue folder above, a test host that prices parts, scripted
// message boxes.
class SinglePartFixture : public ::testing::Test {
protected:
    SinglePartFixture()
    {
        testcatalog::WriteFolder(kSinglePartCatalog, folder.Path());
        EXPECT_EQ(katalog.Load(folder.Path()), 1);
        exe.Context.Host = host.Table();
        exe.Context.SetTarget(SaveMode::Append, 0);
        HostPrices::Register();
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    CTestHost host;
    platform::StringTable strings = combination::MakePlavoraStrings();
    combination::CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    combination::CExeFunctions exe{katalog, externalPrices, strings};
};
