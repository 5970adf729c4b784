/*
 * Drives the device dialog for one segment of a combination. It builds the device tree from the
 * catalogue's devices for the programme entry and orientation, lists the extras and up to two
 * property combos for the selected device, and rechecks the resulting segment after each change to
 * show its parts, texts, prices and validity. The fill steps form a chain: the tree selection
 * feeds FillExtras, the ticked extras pick the variant for FillProperties1, its selection drives
 * FillProperties2, and UpdateParts reads them all. Each handler therefore reruns the chain from
 * the point that changed. LoadItem copies the combination's current segment into the controls, and
 * TakeOverItem writes the checked choice back. The maps and lists held as members are refreshed by
 * the fill methods and read by the rest.
 */
#include "plugins/combination/pages/GeraetController.h"

#include "core/position/PositionCodes.h"
#include "core/strings/FormatText.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/pages/ControlViews.h"
#include "plugins/combination/pages/DeviceTree.h"
#include "plugins/combination/pages/GeraetView.h"
#include "plugins/combination/pages/OverviewDrawing.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <algorithm>

namespace combination {

namespace {

// Appends "\n- " and each text to the heading; nothing without texts.
void AppendList(std::string& message, const std::string& heading, const std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    // A blank line separates this list from any earlier one already in the message.
    if (!message.empty())
        message += "\n\n";
    message += heading;
    for (const std::string& text : texts)
        message += "\n- " + text;
}

} // namespace

CGeraetController::CGeraetController(CKombination& kombination, int segment, const ProgrammeEntry& entry,
                                     const CKatalog& katalog, const platform::StringTable& strings,
                                     CExeFunctions& exe, IGeraetView& view)
    : m_kombination(kombination),
      m_segment(segment),
      m_entry(entry),
      m_katalog(katalog),
      m_catalog(katalog.GetFile()),
      m_strings(strings),
      m_exe(exe),
      m_view(view),
      m_check(katalog.GetFile(), strings, exe)
{
}

void CGeraetController::Start()
{
    int treeKind = DeviceTreeKind::None;
    int radio = GeraetRadio::None;
    // Central plates become the default only when the entry offers them and the combination is a
    // Kombination. A radio whose kind the entry lacks is disabled.
    if ((m_entry.Flags & OffersCentralPlates) == 0) {
        m_view.EnableRadio(GeraetRadio::CentralPlate, false);
    } else if (m_kombination.IsKombination()) {
        radio = GeraetRadio::CentralPlate;
        treeKind = DeviceTreeKind::CentralPlates;
    }
    // Complete devices are the default only when central plates did not claim it. Example: an
    // entry offering both, for a combination that is not a Kombination, leaves treeKind None after
    // the first block, so the complete-device radio is chosen. If neither kind is offered, radio
    // and tree kind stay None.
    if ((m_entry.Flags & OffersCompleteDevices) == 0) {
        m_view.EnableRadio(GeraetRadio::CompleteDevice, false);
    } else if (treeKind == DeviceTreeKind::None) {
        radio = GeraetRadio::CompleteDevice;
        treeKind = DeviceTreeKind::CompleteDevices;
    }
    m_view.SetTitle(m_view.GetTitle() + " (" + ProgrammeText(m_entry) + ")");
    // The tree must be filled before LoadItem, which looks up the segment's device in
    // m_treeItemOfDevice.
    FillDeviceTree(treeKind);
    LoadItem();
    m_view.SetRadio(radio);
}

void CGeraetController::OnRadioChanged()
{
    const int radio = m_view.GetRadio();
    // The tree kind follows the radio, and None for any other value. The tree's dependents are
    // then refreshed.
    FillDeviceTree(radio == GeraetRadio::CentralPlate     ? DeviceTreeKind::CentralPlates
                   : radio == GeraetRadio::CompleteDevice ? DeviceTreeKind::CompleteDevices
                                                          : DeviceTreeKind::None);
    OnTreeSelectionChanged();
}

void CGeraetController::OnTreeSelectionChanged()
{
    // The order matters. The first property list needs the variant matching the ticked extras, the
    // second needs the first combo's selection, and UpdateParts reads all of them.
    FillExtras();
    FillProperties1();
    FillProperties2();
    UpdateParts();
}

void CGeraetController::OnExtraToggled()
{
    // The extras list itself is unchanged, so only the highlights and what depends on the ticked
    // mask are refreshed.
    ShowExtraHighlights();
    FillProperties1();
    FillProperties2();
    UpdateParts();
}

void CGeraetController::OnProperty1Changed()
{
    FillProperties2();
    UpdateParts();
}

void CGeraetController::OnProperty2Changed()
{
    UpdateParts();
}

void CGeraetController::OnSichern()
{
    // The choice is written into the combination first, so a quick save stores it.
    TakeOverItem();
    if (m_kombination.IsDevice() && m_exe.Context.SaveMode != SaveMode::Replace) {
        int amount = 1;
        bool keepChoice = true;
        // The type is set to complete device only when the user answered yes, the save returned
        // nonzero, and the choice was not to be kept.
        if (m_view.RunQuickSave(amount, keepChoice) &&
            m_exe.SaveKombination(m_kombination, amount, 0, nullptr, 0, std::string()) != 0 && !keepChoice)
            m_kombination.SetType(PositionKind::CompleteDevice);
    } else if (m_kombination.IsKombination()) {
        const CSegment* current = m_kombination.GetSegment(m_segment);
        // The next segment lies past the current one's span, and at least one step on even for a
        // span of 0 or a missing segment. Example: segment 2 with Span 2 gives next 4, which
        // becomes current only if 4 is within the gangs and has no device yet.
        const int next = m_segment + std::max(1, current != nullptr ? current->Span : 1);
        const CSegment* following = m_kombination.GetSegment(next);
        if (next <= m_kombination.GetGangs() && following != nullptr && following->DeviceId == 0)
            m_segment = next;
    }
    // Evaluate and LoadItem run on both paths, so the controls show the combination as it now
    // stands.
    m_kombination.Evaluate();
    LoadItem();
}

void CGeraetController::OnOk()
{
    TakeOverItem();
    m_view.End(true);
}

void CGeraetController::OnLeeren()
{
    // Only a Yes answer clears; any other answer leaves the segment untouched.
    if (PlavoraMessage(FormatText(m_strings.Get(PlavoraString::ClearSegmentQuestion), m_segment),
                       platform::MessageButtons::YesNo, platform::MessageIcon::Question) !=
        platform::MessageAnswer::Yes)
        return;
    if (CSegment* segment = m_kombination.GetSegment(m_segment))
        segment->Clear();
    // After clearing, the segment's DeviceId is read by LoadItem, which then removes the tree
    // selection when it is 0.
    m_kombination.Evaluate();
    LoadItem();
}

void CGeraetController::OnOverviewClick(double x, double y)
{
    const int hit = HitOverview(m_kombination, x, y);
    // A hit of 0 means no segment was clicked.
    if (hit == 0)
        return;
    // A covered segment cannot be edited, so the message is shown and the current segment stays.
    if (m_kombination.GetSegmentStatus(hit) == SegmentStatus::Covered) {
        PlavoraMessage(m_strings.Get(PlavoraString::InsertCovered));
        return;
    }
    m_segment = hit;
    LoadItem();
}

std::vector<DrawnShape> CGeraetController::Overview() const
{
    return DrawOverview(m_kombination, m_segment, m_strings);
}

void CGeraetController::FillDeviceTree(int treeKind)
{
    // The available devices are recomputed for the orientation as it is now. Each later check of
    // m_available sees the same set as the tree.
    m_available = m_catalog.GetDevicePairs(m_entry, Orientation());
    m_tree = BuildDeviceTree(m_catalog, m_available, treeKind);
    m_treeItemOfDevice.clear();
    // Only items with a device offset are indexed. If two items share a device id, the later index
    // wins.
    for (std::size_t i = 0; i < m_tree.size(); ++i)
        if (m_tree[i].DeviceOffset != 0)
            m_treeItemOfDevice[m_tree[i].DeviceId] = static_cast<int>(i);
    m_view.SetTree(m_tree);
}

void CGeraetController::LoadItem()
{
    const CSegment* current = m_kombination.GetSegment(m_segment);
    if (current == nullptr) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return;
    }
    // The check works on a copy, so loading never changes the combination's segment.
    CSegment copy = *current;
    const auto item = m_treeItemOfDevice.find(copy.DeviceId);
    // A segment without a device, or whose device is not in the tree, loads with no selection. The
    // dependents are then filled from that empty selection, after a message naming the device if
    // it has one.
    if (copy.DeviceId == 0 || item == m_treeItemOfDevice.end()) {
        m_view.SelectTreeItem(-1);
        if (copy.DeviceId != 0) {
            std::string text;
            m_catalog.GetDeviceText(copy.DeviceId, text);
            PlavoraMessage(FormatText(m_strings.Get(PlavoraString::DeviceNotOffered), text));
        }
        OnTreeSelectionChanged();
        return;
    }
    m_view.SelectTreeItem(item->second);
    FillExtras();
    // An extra is ticked only when all its bits are in the mask. remainder keeps the bits no
    // listed extra fully covered. Example: mask 0b0110 with extras 0b0010 and 0b1100 ticks the
    // first only, leaving remainder 0b0100.
    std::int32_t remainder = copy.ExtrasMask;
    std::int32_t ticked = 0;
    for (std::size_t i = 0; i < m_extras.size(); ++i) {
        const std::int32_t bits = m_extras[i].Bits;
        if ((copy.ExtrasMask & bits) != bits)
            continue;
        m_view.SetExtraChecked(static_cast<int>(i), true);
        ticked |= bits;
        remainder &= ~bits;
    }
    ShowExtraHighlights();
    // Leftover bits name every extra of the device that overlaps them. The properties are then
    // filled with default selections instead of the segment's choices.
    if (remainder != 0) {
        std::vector<std::string> missing;
        for (const DeviceExtra& extra : m_catalog.GetDeviceExtras(copy.DeviceId))
            if ((extra.Bits & remainder) != 0)
                missing.push_back(extra.Text);
        std::string message = m_strings.Get(PlavoraString::ExtrasNotSet);
        for (const std::string& text : missing)
            message += "\n- " + text;
        PlavoraMessage(message);
        FillProperties1();
        FillProperties2();
        UpdateParts();
        return;
    }
    // The mask is narrowed to what the check boxes show before the check, so the reported
    // properties match the controls.
    copy.ExtrasMask = ticked;
    m_check.Check(copy, m_entry.ProgrammeId, Orientation());
    std::string message;
    // The property lists and Choice1/Choice2 read from here on are those of the copy after the
    // check.
    AppendList(message, m_strings.Get(PlavoraString::PropertiesNotSet), PropertyTexts(copy.UnsettableProperties));
    AppendList(message, m_strings.Get(PlavoraString::PropertiesNewlySet), PropertyTexts(copy.NewProperties));
    if (!message.empty())
        PlavoraMessage(message);
    // A stored choice that is out of range for the new list falls back to the first item in
    // FillPropertyCombo.
    FillProperties1(copy.Choice1);
    FillProperties2(copy.Choice2);
    UpdateParts();
}

void CGeraetController::FillExtras()
{
    // The state is reset first, so no selected device, or one not available, leaves empty lists
    // and unticked controls.
    m_variants.clear();
    m_extrasUnion = 0;
    m_extras.clear();
    const std::optional<std::int32_t> device = SelectedDeviceOffset();
    if (device && m_available.count(*device) != 0) {
        // at() cannot throw here, because count() was checked just before.
        m_variants = m_catalog.GetVariants(m_available.at(*device), Orientation(), &m_extrasUnion);
        // Only extras sharing a bit with the union of the variants' extras are listed, so extras
        // that no variant offers never appear.
        for (DeviceExtra& extra : m_catalog.GetDeviceExtras(SelectedDeviceId()))
            if ((extra.Bits & m_extrasUnion) != 0)
                m_extras.push_back(std::move(extra));
    }
    std::vector<std::string> texts;
    for (const DeviceExtra& extra : m_extras)
        texts.push_back(extra.Text);
    m_view.SetExtras(texts);
    ShowExtraHighlights();
}

void CGeraetController::ShowExtraHighlights()
{
    const std::int32_t ticked = TickedMask();
    std::vector<bool> highlighted;
    for (std::size_t i = 0; i < m_extras.size(); ++i) {
        // An unchecked extra is highlighted when some variant holds its bits together with all
        // ticked bits. Example: ticked 0b01, extra 0b10 and a variant with extras 0b11 give 0b11 &
        // ~0b11 = 0, so it is highlighted.
        const std::int32_t wanted = m_extras[i].Bits | ticked;
        highlighted.push_back(!m_view.IsExtraChecked(static_cast<int>(i)) &&
                              std::any_of(m_variants.begin(), m_variants.end(), [&](const VariantEntry& variant) {
                                  return (wanted & ~(variant.Flags & ExtrasMaskBits)) == 0;
                              }));
    }
    m_view.SetExtraHighlights(highlighted);
}

void CGeraetController::FillProperties1(int selection)
{
    m_properties1.clear();
    // Properties exist only when the ticked extras exactly match a variant; list 0 of that variant
    // is used.
    if (const std::int32_t variant = TickedVariant(); variant != 0)
        m_properties1 = m_catalog.ReadPropertyList(m_catalog.GetPropertyList(variant, 0));
    FillPropertyCombo(m_view.Property1(), m_properties1, selection);
    m_view.ShowProperty1(!m_properties1.empty());
}

void CGeraetController::FillProperties2(int selection)
{
    m_properties2.clear();
    const int chosen = m_view.Property1().GetSelection();
    // Without a valid first selection, the second list stays empty and its combo is hidden.
    if (chosen >= 0 && chosen < static_cast<int>(m_properties1.size())) {
        const std::int32_t added = m_properties1[static_cast<std::size_t>(chosen)].VariantOffset;
        if (added != 0)
            m_properties2 = m_catalog.ReadPropertyList(m_catalog.GetPropertyList(added, 0));
        // When the chosen property adds no list of its own, or that list is empty, list 1 of the
        // ticked variant is used instead.
        if (m_properties2.empty())
            m_properties2 = m_catalog.ReadPropertyList(m_catalog.GetPropertyList(TickedVariant(), 1));
    }
    FillPropertyCombo(m_view.Property2(), m_properties2, selection);
    m_view.ShowProperty2(!m_properties2.empty());
}

void CGeraetController::FillPropertyCombo(IComboView& combo, const std::vector<PropertyChoice>& choices,
                                          int selection)
{
    combo.Clear();
    for (const PropertyChoice& choice : choices) {
        std::int32_t id = 0;
        std::string text;
        // Only the text is used; the id is read and dropped.
        m_catalog.ReadProperty(choice.PropertyOffset, id, text);
        combo.AddItem(text);
    }
    // An out-of-range selection becomes 0. An empty list gets no selection at all.
    if (!choices.empty())
        combo.SetSelection(selection >= 0 && selection < static_cast<int>(choices.size()) ? selection : 0);
}

CSegment CGeraetController::UpdateParts()
{
    // The segment is built from the controls, not from the combination, so the check reflects the
    // unsaved choice.
    CSegment segment;
    segment.DeviceId = SelectedDeviceId();
    segment.ExtrasMask = TickedMask();
    const std::pair<IComboView*, const std::vector<PropertyChoice>*> properties[] = {
        {&m_view.Property1(), &m_properties1}, {&m_view.Property2(), &m_properties2}};
    for (const auto& [combo, choices] : properties) {
        const int chosen = combo->GetSelection();
        // A property is added only for a combo with a valid selection, and is stored as its id,
        // not its offset.
        if (chosen >= 0 && chosen < static_cast<int>(choices->size()))
            segment.Properties.push_back(PropertyId((*choices)[static_cast<std::size_t>(chosen)].PropertyOffset));
    }
    const std::optional<std::int32_t> device = SelectedDeviceOffset();
    // This is taken before the check: a device is selected but has no variant list in this
    // programme for the orientation.
    const bool unavailable = device && m_available.count(*device) == 0;
    m_check.Check(segment, m_entry.ProgrammeId, Orientation());

    std::vector<std::string> texts;
    std::vector<PartRow> rows;
    std::vector<std::string> keys;
    const bool valid = segment.Status == SegmentStatus::Ok;
    bool totalShown = false;
    std::string total;
    // Parts, texts and total are built only for a segment whose status is Ok. Otherwise the lists
    // stay empty and the total text stays empty.
    if (valid) {
        m_check.BuildTexts(segment, true);
        const SegmentTexts& built = m_check.GetTexts();
        const bool prices = m_exe.GetPriceMode() != 0;
        const std::string programme = ProgrammeText(m_entry);
        for (const PricedArticle& part : built.Parts) {
            const ArticleRecord& article = part.Article;
            rows.push_back({article.ArticleNr, m_katalog.GetArticleDescription(article.Text, article.ExtraTextOffset),
                            programme, prices ? FormatPrice(part.Price) : std::string()});
            keys.push_back(article.ArticleNr);
        }
        // Texts are listed in this order: new properties, set properties, descriptions, further
        // texts.
        for (const auto* list : {&built.NewProperties, &built.SetProperties, &built.Descriptions, &built.FurtherTexts})
            texts.insert(texts.end(), list->begin(), list->end());
        totalShown = prices;
        // The total is always formatted for a valid segment but shown only in price mode.
        total = FormatText(m_strings.Get(PlavoraString::TotalPrice), built.TotalPrice);
    }
    if (unavailable) {
        texts.push_back(m_strings.Get(PlavoraString::OnlyPossibleIn));
        // Every programme entry, in any family, that has a variant list for the selected device is
        // listed after the heading.
        for (const ProgrammeFamily& family : m_catalog.GetProgrammeFamilies())
            for (const ProgrammeEntry* entry : family.Entries)
                if (m_catalog.FindVariantList(*entry, *device) != 0)
                    texts.push_back(ProgrammeText(*entry));
    }
    m_view.SetTexts(texts);
    m_view.SetParts(rows);
    m_view.SetTotal(total, totalShown);
    m_view.SetValid(valid);
    m_view.SetPictureKeys(keys);
    m_view.RedrawOverview();
    return segment;
}

bool CGeraetController::TakeOverItem()
{
    // UpdateParts also refreshes the controls, so the dialog shows exactly what is about to be
    // written.
    const CSegment checked = UpdateParts();
    if (checked.Status != SegmentStatus::Ok)
        return false;
    // If the device does not fit the current type, the type is toggled. A combination that becomes
    // a device is edited at segment 1.
    if (!CKombination::IsDeviceAllowed(checked.DeviceId, m_kombination.GetType())) {
        m_kombination.ToggleType();
        if (m_kombination.IsDevice())
            m_segment = 1;
    }
    CSegment* segment = m_kombination.GetSegment(m_segment);
    if (segment == nullptr) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return false;
    }
    segment->DeviceId = checked.DeviceId;
    segment->ExtrasMask = checked.ExtrasMask;
    segment->Properties.clear();
    // The properties are stored as ids, set ones first and then new ones, replacing the segment's
    // old list.
    for (const auto* offsets : {&checked.SetProperties, &checked.NewProperties})
        for (const std::int32_t offset : *offsets)
            segment->Properties.push_back(PropertyId(offset));
    m_kombination.Evaluate();
    return true;
}

std::optional<std::int32_t> CGeraetController::SelectedDeviceOffset() const
{
    const int item = m_view.GetSelectedTreeItem();
    // No selection, an index out of range, or an item with offset 0 all count as no device.
    if (item < 0 || item >= static_cast<int>(m_tree.size()) || m_tree[static_cast<std::size_t>(item)].DeviceOffset == 0)
        return std::nullopt;
    return m_tree[static_cast<std::size_t>(item)].DeviceOffset;
}

std::int32_t CGeraetController::SelectedDeviceId() const
{
    const int item = m_view.GetSelectedTreeItem();
    // The index is read again here; it is valid whenever SelectedDeviceOffset found a device.
    return SelectedDeviceOffset() ? m_tree[static_cast<std::size_t>(item)].DeviceId : 0;
}

std::int32_t CGeraetController::TickedMask() const
{
    std::int32_t mask = 0;
    // Each checked extra ORs in its bits. Extras that share bits overlap in the result.
    for (std::size_t i = 0; i < m_extras.size(); ++i)
        if (m_view.IsExtraChecked(static_cast<int>(i)))
            mask |= m_extras[i].Bits;
    return mask;
}

std::int32_t CGeraetController::TickedVariant() const
{
    const std::int32_t ticked = TickedMask();
    // The first variant whose extras equal the ticked mask exactly wins. A ticked set that no
    // variant offers gives 0, which hides the first property.
    for (const VariantEntry& variant : m_variants)
        if ((variant.Flags & ExtrasMaskBits) == ticked)
            return variant.VariantOffset;
    return 0;
}

std::int32_t CGeraetController::PropertyId(std::int32_t propertyOffset) const
{
    std::int32_t id = 0;
    std::string text;
    // Only the id is returned; the text is read and dropped.
    m_catalog.ReadProperty(propertyOffset, id, text);
    return id;
}

std::vector<std::string> CGeraetController::PropertyTexts(const std::vector<std::int32_t>& offsets) const
{
    std::vector<std::string> texts;
    for (const std::int32_t offset : offsets) {
        std::int32_t id = 0;
        // The text is read into a new entry, so there is one entry per offset, in the same order.
        std::string& text = texts.emplace_back();
        m_catalog.ReadProperty(offset, id, text);
    }
    return texts;
}

std::string CGeraetController::ProgrammeText(const ProgrammeEntry& entry) const
{
    std::string family;
    // The family name comes from the linked family when there is one, and otherwise is looked up
    // by id.
    if (entry.Family != nullptr)
        family = entry.Family->DisplayName;
    else
        m_catalog.GetFamilyName(entry.FamilyId, family);
    // The colour is appended as "family | colour" unless it equals SingleColourName.
    return entry.ColourName == SingleColourName ? family : family + " | " + entry.ColourName;
}

std::int32_t CGeraetController::Orientation() const
{
    // The orientation is read from the combination on each call rather than cached.
    return m_kombination.GetOrientation();
}

} // namespace combination
