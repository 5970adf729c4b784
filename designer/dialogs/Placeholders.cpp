/*
 * Holds the placeholder picker's fixed table and hands it out as a read-only view. Choosing a line
 * appends its placeholder to the text being edited, so a text grows by whole placeholders only at
 * its end.
 */
#include "designer/dialogs/Placeholders.h"

namespace {

// An empty placeholder marks a heading, whose text ends in a colon, or a blank separator line when
// both parts are empty. The order here is the order the picker shows, so each heading must stay
// directly before the entries it groups. "#BR#" is the same mark that RowsPage keeps for a line
// break in a text element.
constexpr PlaceholderEntry kPlaceholders[] = {
    {"", "ALLGEMEIN:"},
    {"#BR#", "Zeilenumbruch"},
    {"#DATE#", "Datum (Format: TT.MM.JJJJ)"},
    {"#CURRENCY#", "Währungszeichen"},
    {"#TAX#", "Mehrwertsteuer-Zahl in %"},
    {"", ""},
    {"", "POSITIONEN: (nur im Arbeitsbereich!)"},
    {"#POS_NR#", "Positionsnummer"},
    {"#POS_AMOUNT#", "Menge"},
    {"#POS_UNIT#", "Mengeneinheit"},
    {"#POS_DESCRIPTION#", "Artikelbeschreibung"},
    {"#POS_EPRICE#", "Einzelpreis"},
    {"#POS_GPRICE#", "Gesamtpreis"},
    {"", "NUR BEI EINZELTEILLISTE:"},
    {"#POS_UNITS_PRODUCER#", "Herstellerkurzbezeichnung"},
    {"#POS_UNITS_REFNR#", "Artikelnummer"},
    {"#POS_UNITS_EAN#", "EAN"},
    {"#POS_UNITS_PRICEGROUP#", "Rabattgruppe"},
    {"#POS_UNITS_SOURCEPOSNR#", "Quell-Positionsnummer"},
    {"", ""},
    {"", "ANSCHRIFTEN:"},
    {"#COMPANY_ADDRESS#", "Ihre Firma: Komplette Anschrift (Name1,Name2,Straße,PLZ,Ort)"},
    {"#COMPANY_NAME1#", "Ihre Firma: Name (1. Zeile)"},
    {"#COMPANY_NAME2#", "Ihre Firma: Name (2. Zeile)"},
    {"#COMPANY_STREET#", "Ihre Firma: Straße, Hausnummer"},
    {"#COMPANY_ZIPCODE#", "Ihre Firma: Postleitzahl"},
    {"#COMPANY_CITY#", "Ihre Firma: Ort"},
    {"#COMPANY_TAXNR#", "Ihre Firma: Steuernummer"},
    {"#SUPPLIER_ADDRESS#", "Ihr Lieferant: Komplette Anschrift (Name1,Name2,Straße,PLZ,Ort)"},
    {"#SUPPLIER_NAME1#", "Ihr Lieferant: Name (1. Zeile)"},
    {"#SUPPLIER_NAME2#", "Ihr Lieferant: Name (2. Zeile)"},
    {"#SUPPLIER_STREET#", "Ihr Lieferant: Straße, Hausnummer"},
    {"#SUPPLIER_ZIPCODE#", "Ihr Lieferant: Postleitzahl"},
    {"#SUPPLIER_CITY#", "Ihr Lieferant: Ort"},
    {"#SUPPLIER_CUSTOMERNR#", "Ihr Lieferant: Ihre Kundennummer beim Lieferanten"},
    {"#CUSTOMER_ADDRESS#", "Ihr Kunde: Komplette Anschrift (Name1,Name2,Straße,PLZ,Ort)"},
    {"#CUSTOMER_NAME1#", "Ihr Kunde: Name (1. Zeile)"},
    {"#CUSTOMER_NAME2#", "Ihr Kunde: Name (2. Zeile)"},
    {"#CUSTOMER_STREET#", "Ihr Kunde: Straße, Hausnummer"},
    {"#CUSTOMER_ZIPCODE#", "Ihr Kunde: Postleitzahl"},
    {"#CUSTOMER_CITY#", "Ihr Kunde: Ort"},
    {"", ""},
    {"", "PROJEKT/DOKUMENT:"},
    {"#PROJECT_NR#", "Projektnummer"},
    {"#PROJECT_INFO#", "Projektinformation"},
    {"#PAGE_NR#", "Seitennummer"},
    {"#PAGE_COUNT#", "Anzahl Gesamtseiten"},
    {"#DOC_TITLE#", "Titel des Dokuments (z.B. 'Rechnung')"},
    {"#TOTALPRICE_NETTO#", "Gesamt-Nettopreis (von allen Positionen, ohne MwSt.)"},
    {"#TOTALPRICE_TAX#", "Gesamt-Mehrwertsteuer (von Gesamt-Nettopreis)"},
    {"#TOTALPRICE_BRUTTO#", "Gesamt-Bruttopreis (Gesamt-Nettopreis + Gesamt-Mehrwertsteuer)"},
    {"", ""},
    {"", "PREISGRUPPEN-SUMMEN (Abschluss):"},
    {"#PGSUM_PRODUCER#", "Hersteller"},
    {"#PGSUM_PRICEGROUP#", "Preisgruppe"},
    {"#PGSUM_PGSUM#", "Preisgruppen-Summe"},
};

} // namespace

// The view spans the static array, so it stays valid for the whole run and includes the headings
// and blank lines; a caller that wants only insertable lines must skip those with an empty
// placeholder.
std::span<const PlaceholderEntry> PlaceholderEntries()
{
    return kPlaceholders;
}

// Appends at the end rather than at a cursor. An empty placeholder, as headings and blank lines
// carry, leaves the text unchanged.
void AppendPlaceholder(std::string& text, std::string_view placeholder)
{
    text += placeholder;
}
