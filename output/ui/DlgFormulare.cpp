/*
 * Edits the list of print forms and the single form entries it holds. CDlgPropertyFormulare loads
 * the list into memory, mirrors it in a list widget through Fill, and opens CDlgFormularBearbeiten
 * modally for new or selected entries. Each accepted edit replaces or appends an in-memory entry,
 * and the file is written only when the list dialog's OK succeeds. The edit dialog builds its
 * controls from one entry and writes them back into its own copy on OK. Template files are picked
 * or designed through the TemplateFileServices passed in; DlgTemplateFileServices implements these
 * with Qt file dialogs and an external process.
 */
#include "output/ui/DlgFormulare.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "output/forms/FormPriceChoice.h"
#include "output/ui/ExportDialogs.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"
#include "widgets/color/ColorButton.h"
#include "widgets/controls/DialogControls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Parallel to kPriceTexts and to m_prices: index i is the button, its caption and its radio
// control, so all three must keep the same order and length (four).
constexpr FormPriceButton kPriceButtons[] = {FormPriceButton::Purchase, FormPriceButton::Selling, FormPriceButton::List,
                                             FormPriceButton::None};
constexpr const char* kPriceTexts[] = {"Einkauf", "Verkauf", "Listenpreis", "ohne Preise"};

// One closing-row checkbox: its control id, its caption and the TemplateEntry flag it mirrors.
struct ClosingFlag {
    int id;
    const char* text;
    // A pointer to a bool member, so one loop can both read (constructor) and write (accept) every
    // flag through entry.*flag.
    bool TemplateEntry::*flag;
};
// Six entries, matching the size of m_closing; the order fixes the order of the checkboxes in the
// group.
constexpr ClosingFlag kClosingFlags[] = {
    {1009, "Netto", &TemplateEntry::EndNetto},         {1010, "Mehrwertsteuer", &TemplateEntry::EndTax},
    {1011, "Brutto", &TemplateEntry::EndBrutto},       {1012, "Textzeile", &TemplateEntry::EndText},
    {1014, "Preisgruppen-Summen", &TemplateEntry::EndPGSum}, {1112, "inkl. MwSt.", &TemplateEntry::EndPGSumWithTax},
};

QCheckBox* MakeCheck(const char* text, int id, bool checked, QWidget* parent)
{
    auto* check = new QCheckBox(QString::fromUtf8(text), parent);
    check->setObjectName(QStringLiteral("Check%1").arg(id));
    check->setChecked(checked);
    return check;
}

QLineEdit* MakeEdit(const std::string& text, int id, QWidget* parent)
{
    auto* edit = new QLineEdit(platform::FromAnsi(text), parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(id));
    edit->setMinimumWidth(320);
    return edit;
}

// Shared by both file services: save mode accepts a file that does not exist yet and appends "tp1"
// when the typed name has no suffix, while open mode accepts only existing files. Both start in
// the forms folder with the filter built from main string 4007.
std::optional<std::filesystem::path> AskTemplate(const std::filesystem::path& formsFolder, bool save)
{
    QFileDialog dialog(platform::DialogParent(), QString(), platform::QStringFromPath(formsFolder),
                       platform::QtFileFilter(LoadMainString(4007)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("tp1"));
    // Returns empty on cancel and when nothing is selected; otherwise it returns the first
    // selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::PathFromQString(dialog.selectedFiles().front());
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // -1 when nothing is selected. Since Fill adds one row per entry in order, a row number is
    // also an index into m_forms.Entries.
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

} // namespace

CDlgFormularBearbeiten::CDlgFormularBearbeiten(const TemplateEntry& entry, const TemplateFolders& folders,
                                               TemplateFileServices& files, const CColorScheme& scheme,
                                               QWidget* parent)
    : QDialog(parent), m_entry(entry), m_folders(folders), m_files(files),
      m_name(MakeEdit(entry.Name, 1026, this)), m_docTitle(MakeEdit(entry.DocTitle, 1047, this)),
      m_templateFile(MakeEdit(entry.TemplateIniPath, 1048, this)),
      m_unitsAsPositions(MakeCheck("Drucke Einzelteile der Positionen (z.B. für Bestellung)", 1003,
                                   entry.PrintUnitsAsPositions, this)),
      m_addSame(MakeCheck("Gleiche Positionen zusammenfassen", 1028, entry.AddSamePositions, this)),
      m_noUnderPos(MakeCheck("Durch Titel und Titelsumme erzeugte Gliederung unterdrücken", 1007, entry.NoUnderPos,
                             this)),
      m_withVat(nullptr)
{
    setWindowTitle(QStringLiteral("Formular bearbeiten"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Formularbezeichnung (wird nicht gedruckt):"), m_name);
    fields->addRow(QString::fromUtf8("Dokument-Überschrift:"), m_docTitle);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_templateFile);
    auto* pick = MakeColorButton(scheme, QStringLiteral("..."), QStringLiteral("Button1005"), this);
    pick->setMaximumWidth(40);
    fileRow->addWidget(pick);
    fields->addRow(QStringLiteral("Dokument-Vorlagedatei:"), fileRow);
    layout->addLayout(fields);
    auto* designer =
        MakeColorButton(scheme, QStringLiteral("Vorlage neu oder bearbeiten..."), QStringLiteral("Button1013"), this);
    layout->addWidget(designer, 0, Qt::AlignLeft);
    layout->addWidget(m_unitsAsPositions);
    layout->addWidget(m_addSame);
    layout->addWidget(m_noUnderPos);

    auto* groups = new QHBoxLayout;
    auto* priceGroup = new QGroupBox(QStringLiteral("Preisanzeige"), this);
    auto* prices = new QVBoxLayout(priceGroup);
    // Splits the stored mode into a radio choice and a VAT flag; only the radio whose button
    // equals price.Button starts checked.
    const FormPriceSetting price = FormPriceSettingOf(entry.PriceMode);
    for (std::size_t i = 0; i < std::size(kPriceButtons); ++i) {
        // All four radios share the group box as parent, so Qt lets at most one of them be
        // checked.
        m_prices[i] = new QRadioButton(QString::fromUtf8(kPriceTexts[i]), priceGroup);
        m_prices[i]->setObjectName(QStringLiteral("Radio%1").arg(static_cast<int>(kPriceButtons[i])));
        m_prices[i]->setChecked(kPriceButtons[i] == price.Button);
        prices->addWidget(m_prices[i]);
    }
    m_withVat = MakeCheck("inkl. MwSt.", 1111, price.WithVat, priceGroup);
    prices->addWidget(m_withVat);
    groups->addWidget(priceGroup);
    auto* closingGroup = new QGroupBox(QStringLiteral("Als Abschluss drucken"), this);
    auto* closing = new QVBoxLayout(closingGroup);
    for (std::size_t i = 0; i < std::size(kClosingFlags); ++i) {
        m_closing[i] = MakeCheck(kClosingFlags[i].text, kClosingFlags[i].id, entry.*kClosingFlags[i].flag, closingGroup);
        closing->addWidget(m_closing[i]);
    }
    groups->addWidget(closingGroup);
    layout->addLayout(groups);
    AddOkCancel(*this, scheme, *layout);

    connect(pick, &QPushButton::clicked, this, [this] {
        // The field changes only when a file was actually picked; cancelling leaves the current
        // text.
        if (const auto name = PickTemplateFile(m_folders, m_files))
            m_templateFile->setText(platform::FromAnsi(*name));
    });
    connect(designer, &QPushButton::clicked, this, [this] {
        // The current field text is handed to the designer call by non-const reference, and
        // whatever the string holds afterwards is written back into the field.
        std::string name = platform::ToAnsi(m_templateFile->text());
        StartTemplateDesigner(m_folders, name, m_files);
        m_templateFile->setText(platform::FromAnsi(name));
    });
}

void CDlgFormularBearbeiten::accept()
{
    m_entry.Name = platform::ToAnsi(m_name->text());
    m_entry.DocTitle = platform::ToAnsi(m_docTitle->text());
    m_entry.TemplateIniPath = platform::ToAnsi(m_templateFile->text());
    m_entry.PrintUnitsAsPositions = m_unitsAsPositions->isChecked();
    m_entry.AddSamePositions = m_addSame->isChecked();
    m_entry.NoUnderPos = m_noUnderPos->isChecked();
    // Starts as None, so if no radio is checked the mode is built from None plus the VAT box.
    // Because the radios are exclusive, at most one iteration overwrites it.
    FormPriceSetting price{FormPriceButton::None, m_withVat->isChecked()};
    for (std::size_t i = 0; i < std::size(kPriceButtons); ++i)
        if (m_prices[i]->isChecked())
            price.Button = kPriceButtons[i];
    m_entry.PriceMode = PriceModeOf(price);
    // Writes the closing checkboxes back through the same member pointers used to fill them.
    // Fields of m_entry without a control keep the values copied from the constructor's entry.
    for (std::size_t i = 0; i < std::size(kClosingFlags); ++i)
        m_entry.*kClosingFlags[i].flag = m_closing[i]->isChecked();
    QDialog::accept();
}

CDlgPropertyFormulare::CDlgPropertyFormulare(const std::filesystem::path& templatesIni, const TemplateFolders& folders,
                                             TemplateFileServices& files, const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), m_forms(templatesIni), m_folders(folders), m_files(files), m_scheme(scheme),
      m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Einstellungen - Formulare"));
    m_list->setObjectName(QStringLiteral("List1123"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Formulare: (Doppelklick=Bearbeiten)"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    const std::pair<const char*, int> commands[] = {{"Neu", 1017}, {"Bearbeiten", 1003}, {"Löschen", 1004}};
    // Parallel to commands: button i ("Neu", "Bearbeiten", "Löschen") is connected to handler i.
    void (CDlgPropertyFormulare::*handlers[])() = {&CDlgPropertyFormulare::OnNew, &CDlgPropertyFormulare::OnEdit,
                                                   &CDlgPropertyFormulare::OnDelete};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        auto* button = MakeColorButton(scheme, QString::fromUtf8(commands[i].first),
                                       QStringLiteral("Button%1").arg(commands[i].second), this);
        connect(button, &QPushButton::clicked, this, handlers[i]);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    AddOkCancel(*this, scheme, *layout);
    // A double click on an item runs the same handler as "Bearbeiten", and that handler reads the
    // list's selection, not the clicked item.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CDlgPropertyFormulare::OnEdit);
    m_forms.Load();
    Fill();
}

void CDlgPropertyFormulare::Fill()
{
    // Rebuilds the whole list from the entries. This keeps row and entry indices aligned after
    // every change, but it also drops the selection.
    m_list->clear();
    for (const TemplateEntry& form : m_forms.Entries)
        m_list->addItem(platform::FromAnsi(form.Name));
}

std::optional<TemplateEntry> CDlgPropertyFormulare::Edit(const TemplateEntry& entry)
{
    // Modal child dialog built on a copy of the entry; on OK its edited entry is returned by
    // value.
    CDlgFormularBearbeiten dialog(entry, m_folders, m_files, m_scheme, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Entry();
}

void CDlgPropertyFormulare::OnNew()
{
    // A new form starts from a default TemplateEntry and is appended at the end only when the edit
    // dialog is confirmed.
    if (const auto entry = Edit(TemplateEntry{})) {
        m_forms.Entries.push_back(*entry);
        Fill();
    }
}

void CDlgPropertyFormulare::OnEdit()
{
    const int row = SelectedRow(*m_list);
    if (row < 0) {
        // With no selection the user gets main string 4001 and nothing is opened.
        platform::ShowMessage(LoadMainString(4001));
        return;
    }
    if (const auto entry = Edit(m_forms.Entries[static_cast<std::size_t>(row)])) {
        // The edited copy replaces the entry only on OK; cancelling leaves the entry untouched.
        m_forms.Entries[static_cast<std::size_t>(row)] = *entry;
        Fill();
    }
}

void CDlgPropertyFormulare::OnDelete()
{
    const int row = SelectedRow(*m_list);
    if (row < 0) {
        platform::ShowMessage(LoadMainString(4001));
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    // Asks with the form's name put into main string 4003; anything but Yes leaves the list
    // unchanged.
    if (platform::ShowMessage(FormatText(LoadMainString(4003), m_forms.Entries[index].Name),
                              platform::MessageButtons::YesNo,
                              platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
        return;
    m_forms.Entries.erase(m_forms.Entries.begin() + row);
    Fill();
}

void CDlgPropertyFormulare::accept()
{
    // All additions, edits and deletions exist only in m_forms until here. A failed Save keeps the
    // dialog open, and Cancel discards them.
    if (m_forms.Save())
        QDialog::accept();
}

std::optional<std::filesystem::path> DlgTemplateFileServices::AskTemplateToOpen(const std::filesystem::path& formsFolder)
{
    return AskTemplate(formsFolder, false);
}

std::optional<std::filesystem::path> DlgTemplateFileServices::AskNewTemplate(const std::filesystem::path& formsFolder)
{
    return AskTemplate(formsFolder, true);
}

bool DlgTemplateFileServices::StartDesigner(const std::filesystem::path& program,
                                            const std::filesystem::path& templatePath)
{
    // The template path is the only program argument, converted to the ANSI form; the return value
    // is StartProcess's result.
    return platform::StartProcess(program, {platform::AnsiFromPath(templatePath)}, {});
}
