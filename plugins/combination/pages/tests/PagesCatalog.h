/*
 * Holds the pages' test catalogue as a pipe-separated text description and builds catalogue data
 * from it once for every test that asks. Each Artikel line gives an article number, a name, a list
 * price with a decimal comma and a group number matching the Rabattgruppen line. Variante lines
 * list parts, and Geräteliste entries map a device to variants for both orientations (beide) or
 * vertical only (senkrecht). Familie and Programm lines tie a programme to a colour, a device list
 * and the frame programmes allowed with it, and Gerätebaum nests device folders, including an
 * empty one and an entry outside any folder. The tests lean on these entries: 301 has only a
 * vertical variant, 60001 appears only in the Humeo list, and frame prices times ten give the
 * expected unit prices.
 */
#pragma once

#include "plugins/combination/catalog/tests/TestCatalog.h"

#include <string>

// A small catalogue for the pages' tests, made by the demo catalogue generator. Lemra (programmes 11 and
// 12) offers central plates and complete devices, with frames of its own, of Tesvar and of the hidden
// Glas family; Tesvar (21) offers central plates only and lacks the socket 201; Humeo (41) is a family with
// one unnamed colour and complete devices only; the antenna socket 211 is only in the hidden Glas programme.
inline const char* const kPagesCatalogDescription = R"(
Datenbank | 1.0.0 | 01.01.2024 | 00:00:00
Text | 1 | Testkatalog
Text | 2 | Orvex
Rabattgruppen | 10 | 12
Farbe | RW | reinweiß | 0xFFFFFF
Farbe | AL | alu | 0xB6B9BC
Farbe | CR | cremeweiß | 0xEEEEDD
Farbe | GW | Glas weiß | 0xF0F2F2
Farbe | LG | lichtgrau | 0xC9CBC8

Artikel | E-101 | Wechsel-Einsatz | 7,90 | 10
  Bild | einsatz
Artikel | W-101 | Wippe | 4,10 | 10
  Bild | wippe | 2 | png
Artikel | W-102 | Wippe mit Fenster | 5,20 | 10
Artikel | G-1 | Glimmlampe | 2,60 | 10
  Bild | einsatz | 0
Artikel | T-111 | Taster-Einsatz | 8,40 | 10
Artikel | S-1 | Symbol ohne | 4,30 | 10
Artikel | S-2 | Symbol Licht | 5,10 | 10
Artikel | D-201 | Steckdose | 6,95 | 10
Artikel | D-202 | Steckdose Klappdeckel | 11,90 | 10
Artikel | D-301 | Doppelsteckdose | 19,80 | 10
Artikel | AT-1 | Antennendose | 17,20 | 10
Artikel | M-1 | Bewegungsmelder | 94,50 | 10
Artikel | A-1 | Aufputz-Schalter | 12,60 | 10
Artikel | R-1 | Rahmen 1-fach | 2,95 | 12
Artikel | R-2 | Rahmen 2-fach | 5,40 | 12
Artikel | R-3 | Rahmen 3-fach | 8,10 | 12
Artikel | BF-1 | Beschriftungsfeld | 1,85 | 12

Eigenschaft | 1 | Symbol: ohne
Eigenschaft | 2 | Symbol: Licht
Eigenschaft | 5 | Beleuchtung: ohne
Eigenschaft | 6 | Beleuchtung: Glimmlampe

Gerät | 101 | Schalter
  Extra | 1 | beleuchtet
  Extra | 2 | mit Kontrollfenster
  Extra | 4 | nirgends
Gerät | 111 | Taster
Gerät | 201 | Steckdose
Gerät | 301 | Doppelsteckdose
Gerät | 211 | Antenne
Gerät | 50011 | Bewegungsmelder
Gerät | 60001 | Aufputz-Schalter
Gerät | 10000001 | Rahmen 1-fach
  Extra | 1 | mit Beschriftungsfeld
Gerät | 10000002 | Rahmen 2-fach
Gerät | 10000003 | Rahmen 3-fach
  Extra | 1 | mit Beschriftungsfeld

Variante | Wechsel
  Teil | E-101
  Teil | W-101
  Text | Aus- oder Wechselschaltung
Variante | Wechsel beleuchtet
  Teil | E-101
  Teil | W-102
  Teil | G-1
Variante | Wechsel Kontrolle
  Teil | E-101
  Teil | W-102
Variante | Taster
  Teil | T-111
  Auswahl
    Wahl | 1 | Symbol ohne
    Wahl | 2 | Symbol Licht
  Auswahl
    Wahl | 5 | -
    Wahl | 6 | Glimmlampe
Variante | Symbol ohne
  Teil | S-1
Variante | Symbol Licht
  Teil | S-2
Variante | Glimmlampe
  Teil | G-1
Variante | Steckdose
  Teil | D-201
Variante | Doppelsteckdose
  Teil | D-301
  Spanne | 2
Variante | Antenne
  Teil | AT-1
Variante | Melder
  Teil | M-1
Variante | Aufputz
  Teil | A-1
Variante | Rahmen 1
  Teil | R-1
Variante | Rahmen 1 beschriftet
  Teil | R-1
  Teil | BF-1
Variante | Rahmen 2
  Teil | R-2
Variante | Rahmen 3
  Teil | R-3
Variante | Rahmen 3 beschriftet
  Teil | R-3
  Teil | BF-1 | 3

Geräteliste | Lemra
  Gerät | 101
    Variante | beide | 0 | Wechsel
    Variante | beide | 1 | Wechsel beleuchtet
    Variante | senkrecht | 2 | Wechsel Kontrolle
  Gerät | 111
    Variante | beide | 0 | Taster
  Gerät | 201
    Variante | beide | 0 | Steckdose
  Gerät | 301
    Variante | senkrecht | 0 | Doppelsteckdose
  Gerät | 50011
    Variante | beide | 0 | Melder
  Gerät | 10000001
    Variante | beide | 0 | Rahmen 1
    Variante | beide | 1 | Rahmen 1 beschriftet
  Gerät | 10000002
    Variante | beide | 0 | Rahmen 2
  Gerät | 10000003
    Variante | beide | 0 | Rahmen 3
    Variante | beide | 1 | Rahmen 3 beschriftet
Geräteliste | Tesvar
  Gerät | 101
    Variante | beide | 0 | Wechsel
  Gerät | 10000001
    Variante | beide | 0 | Rahmen 1
  Gerät | 10000002
    Variante | beide | 0 | Rahmen 2
Geräteliste | Glas
  Gerät | 101
    Variante | beide | 0 | Wechsel
  Gerät | 211
    Variante | beide | 0 | Antenne
Geräteliste | Humeo
  Gerät | 60001
    Variante | beide | 0 | Aufputz

Familie | 1 | Lemra | Lemra Anzeige | wählbar
  Programm | 11 | RW | Zentralplatten + Komplettgeräte
    Geräte | Lemra
    Rahmen | 11 | 12 | 21 | 31
  Programm | 12 | AL | Zentralplatten + Komplettgeräte
    Geräte | Lemra
    Rahmen | 12 | 11
Familie | 2 | Tesvar | Tesvar Anzeige | wählbar
  Programm | 21 | CR | Zentralplatten
    Geräte | Tesvar
    Rahmen | 21
Familie | 4 | Humeo | Humeo IP44 | wählbar
  Programm | 41 | LG | Komplettgeräte
    einfarbig
    Geräte | Humeo
Familie | 3 | Glas | Glasrahmen | verborgen
  Programm | 31 | GW |
    ohne Bild
    Geräte | Glas

Gerätebaum
  Ordner | Schalter und Taster
    Gerät | 101
    Gerät | 111 | Taster (Auswahl)
    Gerät | 211
  Ordner | Steckdosen
    Ordner | Schutzkontakt
      Gerät | 201
      Gerät | 301
  Ordner | Leer
  Ordner | Komplettgeräte
    Gerät | 50011
    Gerät | 60001
  Gerät | 10000001
)";

// The bytes are built on the first call and kept in a function-local static, whose initialisation
// C++ runs once even with concurrent callers. Every call returns a reference to the same string,
// which stays valid until the program exits.
inline const std::string& PagesCatalogBytes()
{
    // The description goes through the shared test-catalogue helper, so every test that reads
    // these bytes sees the same catalogue.
    static const std::string bytes =
        testcatalog::ProductsDat(kPagesCatalogDescription);
    return bytes;
}
