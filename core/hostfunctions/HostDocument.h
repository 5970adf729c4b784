#pragma once

class CProjectData;

// What the host functions need of a project document. The main program's document implements it.
class HostDocument {
public:
    virtual ~HostDocument() = default;

    virtual CProjectData& ProjectData() = 0;
    virtual void SetModifiedFlag() = 0;
    // Every view of the document rebuilds its list.
    virtual void RefreshAllViews() = 0;
    // 0 no price, 1 list, 2 purchase, 4 selling price, plus 8 with VAT.
    virtual int GetPriceDisplayMode() const = 0;
    virtual void SetPriceDisplayMode(int mode) = 0;
};
