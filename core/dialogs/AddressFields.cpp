/*
 * Maps the twelve address edits to CProgramSettings members through member pointers. Loading and
 * storing walk the same table by index, so a text's position ties it to one field.
 */
#include "core/dialogs/AddressFields.h"

const std::array<AddressField, 12>& AddressFields()
{
    // Built once on first call. The array order, not the control ids, sets the order: ids are not
    // ascending, for example 1083 comes before 1081.
    static const std::array<AddressField, 12> fields{{
        {1073, &CProgramSettings::CompanyName1},
        {1074, &CProgramSettings::CompanyName2},
        {1075, &CProgramSettings::CompanyStreet},
        {1083, &CProgramSettings::CompanyZipcode},
        {1081, &CProgramSettings::CompanyCity},
        {1085, &CProgramSettings::CompanyTaxnumber},
        {1078, &CProgramSettings::SupplierName1},
        {1082, &CProgramSettings::SupplierName2},
        {1079, &CProgramSettings::SupplierStreet},
        {1084, &CProgramSettings::SupplierZipcode},
        {1080, &CProgramSettings::SupplierCity},
        {1077, &CProgramSettings::SupplierCustomernumber},
    }};
    return fields;
}

AddressTexts LoadAddressTexts(const CProgramSettings& settings)
{
    AddressTexts texts;
    // Index i of the texts always belongs to AddressFields()[i].
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = settings.*AddressFields()[i].Field;
    return texts;
}

int StoreAddressTexts(const AddressTexts& texts, CProgramSettings& settings)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        settings.*AddressFields()[i].Field = texts[i];
    // The settings in memory keep the new texts even when writing Base.ini fails. Only the return
    // value tells the caller.
    return settings.WriteBaseIni();
}
