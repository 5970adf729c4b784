/*
 * Fakes of HostDocument and HostApplication whose behaviour is plain public fields. Tests set the
 * documents, selection and list-view flag beforehand, then read the modified flag, refresh count
 * and price mode afterwards.
 */
#pragma once

#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"

#include <vector>

// Stand-ins for a project document and the application that the host functions act on.
class FakeDocument : public HostDocument {
public:
    CProjectData& ProjectData() override { return Project; }
    void SetModifiedFlag() override { Modified = true; }
    void RefreshAllViews() override { ++Refreshes; }
    int GetPriceDisplayMode() const override { return PriceDisplayMode; }
    void SetPriceDisplayMode(int mode) override { PriceDisplayMode = mode; }

    CProjectData Project;
    bool Modified = false;
    int Refreshes = 0;
    // Starts at 1 (list price in the HostDocument encoding), so a test that sets 0 can tell the
    // write happened.
    int PriceDisplayMode = 1;
};

class FakeApplication : public HostApplication {
public:
    HostDocument* LoadingDocument() override { return Loading; }
    HostDocument* ActiveDocument() override { return Active; }
    // Hands out the scripted selection even when HasListView is false; the host checks only the
    // return value.
    bool CollectActiveSelection(std::vector<int>& positions) override
    {
        positions = Selection;
        return HasListView;
    }
    const CDiscountSettings& DiscountSettings() const override { return Discounts; }

    HostDocument* Loading = nullptr;
    HostDocument* Active = nullptr;
    bool HasListView = true;
    std::vector<int> Selection;
    CDiscountSettings Discounts;
};
