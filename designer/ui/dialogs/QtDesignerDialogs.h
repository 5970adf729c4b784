/*
 * Declares one class that answers both the document's and the view's dialog requests, so a single
 * object can be passed for both interfaces.
 */
#pragma once

#include "designer/document/DesignerDialogs.h"
#include "designer/view/FieldDialogs.h"

// The designer's real dialogs, shown over the active window.
class QtDesignerDialogs : public DesignerDialogs, public FieldDialogs {
public:
    bool EditSheet(SheetSettings& sheet) override;
    void EditWorkArea(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                      const LogFont& defaultFont) override;
    bool EditContent(SiteObject& field) override;
    bool EditPicture(SiteObject& field) override;
    ObjectType AskObjectType() override;
};
