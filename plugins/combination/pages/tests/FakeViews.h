#pragma once

#include "platform/CodePage.h"
#include "plugins/combination/pages/ControlViews.h"

#include <string>
#include <vector>

// Controls of the pages as plain values, for the tests of the pages' logic; texts are kept in UTF-8.
struct FakeCombo : combination::IComboView {
    void Clear() override
    {
        Items.clear();
        Selection = -1;
    }
    void AddItem(const std::string& text) override { Items.push_back(platform::Utf8FromAnsi(text)); }
    int GetCount() const override { return static_cast<int>(Items.size()); }
    int GetSelection() const override { return Selection; }
    void SetSelection(int index) override { Selection = index < GetCount() ? index : -1; }
    void SetEnabled(bool enabled) override { Enabled = enabled; }

    std::string Selected() const { return Selection >= 0 ? Items[static_cast<std::size_t>(Selection)] : "<keine>"; }

    std::vector<std::string> Items;
    int Selection = -1;
    bool Enabled = true;
};

struct FakePicture : combination::IPictureView {
    void Hide() override { Shown.clear(); }
    bool SetPicture(std::string_view jpeg) override
    {
        Shown = std::string(jpeg);
        ++Pictures;
        return true;
    }

    std::string Shown; // the bytes shown; empty while hidden
    int Pictures = 0;
};
