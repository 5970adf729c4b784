#pragma once

#include "designer/document/DesignerRecords.h"

// The answer of the object-type question asked before a new field is placed.
enum class ObjectType { Cancel, Text, Picture };

// The dialogs that a view opens on one field; tests put scripted ones in their place.
class FieldDialogs {
public:
    virtual ~FieldDialogs() = default;
    // The content dialog on a copy of a text field; true on OK with the copy edited.
    virtual bool EditContent(SiteObject& field) = 0;
    // The picture dialog on a copy of a picture field; true on OK with the copy edited.
    virtual bool EditPicture(SiteObject& field) = 0;
    virtual ObjectType AskObjectType() = 0;
};
