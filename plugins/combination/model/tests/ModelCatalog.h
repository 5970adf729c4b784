/*
 * Supplies the segment tests with a generated catalogue and a host whose unit-price function is
 * replaced. ModelCatalogBytes runs the generator once and caches the bytes. Each ModelCatalog
 * opens those bytes, empties the function registry, registers TenfoldUnitPrice and points the exe
 * functions' context at the host interface. Its destructor empties the registry again, so the
 * registration does not outlive the fixture. The helpers turn the record offsets that the code
 * under test returns back into property ids and article numbers, so tests can compare readable
 * values.
 */
#pragma once

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"

#include <string>
#include <vector>

// The catalogue of the model's tests, made by the demo catalogue generator. Programme 11 (Lemra, reinweiß)
// holds every insert, the complete device 50011 and the frames; programme 21 (Tesvar) holds the switch
// 101 and its own frames 1- and 2-fach; programme 31 holds no frames.
inline const char* const kModelCatalogDescription = R"(
Datenbank | 1.0.0 | 01.01.2024 | 00:00:00
Text | 1 | Testkatalog
Text | 2 | Orvex
Rabattgruppen | 10 | 12
Farbe | RW | reinweiß | 0xFFFFFF
Farbe | CR | cremeweiß | 0xEEEEDD

Artikel | E-101 | Wechsel-Einsatz | 7,90 | 10
Artikel | W-101 | Wippe | 4,10 | 10
Artikel | W-102 | Wippe mit Fenster | 5,20 | 10
Artikel | G-1 | Glimmlampe | 2,60 | 10 | 230 V
Artikel | T-111 | Taster-Einsatz | 8,40 | 10
Artikel | S-1 | Symbol ohne | 4,30 | 10
Artikel | S-2 | Symbol Licht | 5,10 | 10
Artikel | D-201 | Steckdose | 6,95 | 10
Artikel | D-202 | Steckdose Klappdeckel | 11,90 | 10
Artikel | D-301 | Doppelsteckdose | 19,80 | 10
Artikel | D-302 | Steckdosen 3-fach | 31,50 | 10
Artikel | K-311 | Kombination mit Rahmen | 27,40 | 10
Artikel | Z-321 | Zwischenring | 3,20 | 10
Artikel | Z-322 | Doppelring | 6,40 | 10
Artikel | RG-141 | Regler | 64,00 | 10
Artikel | M-50011 | Bewegungsmelder | 94,50 | 10
Artikel | R-{F}-1 | Rahmen 1-fach {Farbe} | 2,95 | 12
  Farben | RW CR
Artikel | R-{F}-2 | Rahmen 2-fach {Farbe} | 5,40 | 12
  Farben | RW CR
Artikel | R-3 | Rahmen 3-fach | 8,10 | 12
Artikel | R-4 | Rahmen 4-fach | 11,60 | 12
Artikel | R-5 | Rahmen 5-fach | 14,90 | 12
Artikel | R-11 | Rahmen 1-fach Lüftung | 4,60 | 12
Artikel | R-12 | Rahmen 2-fach Lüftung | 7,80 | 12
Artikel | RZ-1 | Rahmen für Zwischenring | 3,40 | 12
Artikel | RZ-2 | Rahmen für Doppelring | 6,80 | 12
Artikel | BF-1 | Beschriftungsfeld | 1,85 | 12

Eigenschaft | 1 | Symbol: ohne
Eigenschaft | 2 | Symbol: Licht
Eigenschaft | 5 | Beleuchtung: ohne
Eigenschaft | 6 | Beleuchtung: Glimmlampe
Eigenschaft | 8 | Schutzart IP44
Eigenschaft | 9 | nirgends angeboten

Gerät | 101 | Schalter
  Extra | 1 | beleuchtet
  Extra | 2 | mit Kontrollfenster
Gerät | 111 | Taster
Gerät | 112 | Taster mit zwei Listen
Gerät | 201 | Steckdose
  Extra | 1 | mit Klappdeckel
Gerät | 301 | Doppelsteckdose
Gerät | 302 | Steckdosen 3-fach
Gerät | 311 | Kombination mit Rahmen
Gerät | 321 | Zwischenring
Gerät | 322 | Doppelring
Gerät | 141 | Regler
Gerät | 401 | nur in Tesvar
Gerät | 50011 | Bewegungsmelder
Gerät | 10000001 | Rahmen 1-fach
  Extra | 1 | mit Beschriftungsfeld
Gerät | 10000002 | Rahmen 2-fach
Gerät | 10000003 | Rahmen 3-fach
Gerät | 10000004 | Rahmen 4-fach
Gerät | 10000005 | Rahmen 5-fach
Gerät | 10000011 | Rahmen 1-fach Lüftung
Gerät | 10000012 | Rahmen 2-fach Lüftung
Gerät | 20000003 | Rahmen für Zwischenring
Gerät | 20000004 | Rahmen für Doppelring

Variante | Wechsel
  Teil | E-101
  Teil | W-101
  Text | Aus- oder Wechselschaltung
Variante | Wechsel beleuchtet
  Teil | E-101
  Teil | W-102
  Teil | G-1
  Text | Aus- oder Wechselschaltung
  Setzt | 6
Variante | Wechsel Kontrolle
  Teil | E-101
  Teil | W-102
Variante | Taster
  Teil | T-111
  Auswahl
    Wahl | 1 | Symbol ohne
    Wahl | 2 | Symbol Licht
Variante | Symbol ohne
  Teil | S-1
Variante | Symbol Licht
  Teil | S-2
  Auswahl
    Wahl | 5 | -
    Wahl | 6 | Glimmlampe
Variante | Glimmlampe
  Teil | G-1
  Hinweis | nur mit N-Leiter
Variante | Taster zwei Listen
  Teil | T-111
  Auswahl
    Wahl | 1 | Symbol ohne
    Wahl | 2 | -
  Auswahl
    Wahl | 5 | -
    Wahl | 6 | Glimmlampe
Variante | Steckdose
  Teil | D-201
Variante | Steckdose Klappdeckel
  Teil | D-202
  Setzt | 8
Variante | Doppelsteckdose
  Teil | D-301
  Spanne | 2
Variante | Steckdosen 3-fach
  Teil | D-302
  Spanne | 3
Variante | Kombination mit Rahmen
  Teil | K-311
  Spanne | 2
  Rahmencode | 20009999
Variante | Zwischenring
  Teil | Z-321
  Rahmencode | 20000003
Variante | Doppelring
  Teil | Z-322
  Rahmencode | 20000004
Variante | Regler
  Teil | RG-141
  Rahmenzusatz | 10
  Hinweis | Rahmen mit Lüftung
Variante | Melder
  Teil | M-50011
  Text | Erfassungswinkel 180°
Variante | Rahmen 1
  Teil | R-{F}-1
Variante | Rahmen 1 beschriftet
  Teil | R-{F}-1
  Teil | BF-1
Variante | Rahmen 2
  Teil | R-{F}-2
Variante | Rahmen 3
  Teil | R-3
Variante | Rahmen 4
  Teil | R-4
Variante | Rahmen 5
  Teil | R-5
Variante | Rahmen 11
  Teil | R-11
Variante | Rahmen 12
  Teil | R-12
Variante | Rahmen Zwischenring
  Teil | RZ-1
Variante | Rahmen Doppelring
  Teil | RZ-2
  Spanne | 2

Geräteliste | Einsätze
  Gerät | 101
    Variante | beide | 0 | Wechsel
    Variante | beide | 1 | Wechsel beleuchtet
    Variante | senkrecht | 2 | Wechsel Kontrolle
  Gerät | 111
    Variante | beide | 0 | Taster
  Gerät | 112
    Variante | beide | 0 | Taster zwei Listen
  Gerät | 201
    Variante | beide | 0 | Steckdose
    Variante | waagerecht | 1 | Steckdose Klappdeckel
  Gerät | 301
    Variante | senkrecht | 0 | Doppelsteckdose
  Gerät | 302
    Variante | beide | 0 | Steckdosen 3-fach
  Gerät | 311
    Variante | beide | 0 | Kombination mit Rahmen
  Gerät | 321
    Variante | beide | 0 | Zwischenring
  Gerät | 322
    Variante | beide | 0 | Doppelring
  Gerät | 141
    Variante | beide | 0 | Regler
  Gerät | 50011
    Variante | beide | 0 | Melder
Geräteliste | Rahmen
  Gerät | 10000001
    Variante | beide | 0 | Rahmen 1
    Variante | beide | 1 | Rahmen 1 beschriftet
  Gerät | 10000002
    Variante | beide | 0 | Rahmen 2
  Gerät | 10000003
    Variante | beide | 0 | Rahmen 3
  Gerät | 10000004
    Variante | beide | 0 | Rahmen 4
  Gerät | 10000005
    Variante | beide | 0 | Rahmen 5
  Gerät | 10000011
    Variante | beide | 0 | Rahmen 11
  Gerät | 10000012
    Variante | beide | 0 | Rahmen 12
  Gerät | 20000003
    Variante | beide | 0 | Rahmen Zwischenring
  Gerät | 20000004
    Variante | beide | 0 | Rahmen Doppelring
Geräteliste | Tesvar
  Gerät | 101
    Variante | beide | 0 | Wechsel
  Gerät | 401
    Variante | beide | 0 | Steckdose
  Gerät | 10000001
    Variante | beide | 0 | Rahmen 1
  Gerät | 10000002
    Variante | beide | 0 | Rahmen 2

Familie | 1 | Lemra | Lemra | wählbar
  Programm | 11 | RW | Zentralplatten + Komplettgeräte
    ohne Bild
    Geräte | Einsätze | Rahmen
    Rahmen | 11 | 21
  Programm | 31 | RW | Zentralplatten
    ohne Bild
    Geräte | Einsätze
Familie | 2 | Tesvar | Tesvar | wählbar
  Programm | 21 | CR | Zentralplatten
    ohne Bild
    Geräte | Tesvar
    Rahmen | 21
)";

// Opens the model catalogue; the generator runs once per test program.
inline const std::string& ModelCatalogBytes()
{
    // A function-local static is initialised once, on first call, even under threads. Every
    // fixture therefore shares one byte string, and the returned reference stays valid for the
    // whole program.
    static const std::string bytes =
        testcatalog::ProductsDat(kModelCatalogDescription);
    return bytes;
}

// A stand-in for the host's unit price (function 10): in the document's price display mode a part costs ten
// times its list price, so that tests see which price was asked for.
inline int TenfoldUnitPrice(ExeArg mode, ExeArg data, ExeArg size, ExeArg price)
{
    // The request arrives as raw bytes at data with length size. They are loaded into a memory
    // stream so ReadUnitPriceRequest can parse them.
    CMemStream stream;
    stream.LoadFromBytes(ExeArgPointer<const void>(data), static_cast<std::size_t>(size));
    UnitPriceRequest request;
    // Returning 1 leaves *price untouched. This happens for any other mode and for bytes that do
    // not parse as a request.
    if (mode != 2 || !ReadUnitPriceRequest(stream, request))
        return 1;
    *ExeArgPointer<double>(price) = request.ListPrice * 10;
    // Example: a request with ListPrice 7.9 writes 79.0 and returns 0.
    return 0;
}

// One insert of a test combination: its device, extras and chosen properties.
struct Insert {
    std::int32_t Device = 0;
    std::int32_t Extras = 0;
    std::vector<std::int32_t> Properties{};
};

// The model catalogue with the plug-in's texts and position builder, over a host that answers unit prices;
// message boxes are scripted.
struct ModelCatalog {
    // The catalogue is opened before the registry is touched. RemoveAll runs first, so the
    // unit-price slot (PlugInTyp, PlugInNr, GetUnitPrice) answers only through TenfoldUnitPrice.
    ModelCatalog()
    {
        catalog.OpenBytes(ModelCatalogBytes());
        ExeRegistry().RemoveAll();
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetUnitPrice,
                                          &TenfoldUnitPrice);
        // Without this pointer the exe functions would have no host to send price requests to.
        exe.Context.Host = &HostExeInterface();
    }
    // Clearing here keeps TenfoldUnitPrice from staying registered for whatever runs after the
    // fixture.
    ~ModelCatalog() { ExeRegistry().RemoveAll(); }

    // Property record offsets of ids, and the ids of offsets.
    std::vector<std::int32_t> Offsets(const std::vector<std::int32_t>& ids) const
    {
        // One lookup per id, in the given order, so the result lines up index for index with ids.
        std::vector<std::int32_t> offsets;
        for (const std::int32_t id : ids)
            offsets.push_back(catalog.FindPropertyOffset(id));
        return offsets;
    }
    std::vector<std::int32_t> Ids(const std::vector<std::int32_t>& offsets) const
    {
        std::vector<std::int32_t> ids;
        for (const std::int32_t offset : offsets) {
            // id starts at 0, so the pushed value is 0 unless ReadProperty writes one. The text is
            // read only because the call needs somewhere to put it.
            std::int32_t id = 0;
            std::string text;
            catalog.ReadProperty(offset, id, text);
            ids.push_back(id);
        }
        return ids;
    }
    // Article numbers of article record offsets.
    std::vector<std::string> Articles(const std::vector<std::int32_t>& offsets) const
    {
        // Only ArticleNr is kept from each record, in offset order, so tests can compare whole
        // lists of article numbers.
        std::vector<std::string> numbers;
        for (const std::int32_t offset : offsets) {
            combination::ArticleRecord article;
            catalog.ReadArticleAt(offset, article);
            numbers.push_back(article.ArticleNr);
        }
        return numbers;
    }

    // Message boxes shown during a test go here instead of to a screen.
    platform::ScriptedMessages messages;
    // Members are built in declaration order. strings must exist before katalog takes it, and
    // katalog before the catalog reference and exe that depend on it.
    platform::StringTable strings = combination::MakePlavoraStrings();
    combination::CKatalog katalog{strings};
    // catalog is a reference into katalog's file, so it is valid only as long as katalog is.
    combination::CFileHersteller& catalog = katalog.GetFile();
    // Passed to exe by reference and left empty here.
    std::vector<std::uint32_t> externalPrices;
    combination::CExeFunctions exe{katalog, externalPrices, strings};
};
