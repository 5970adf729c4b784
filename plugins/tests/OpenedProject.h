#pragma once

#include "core/document/PlavoraExeDoc.h"
#include "core/document/tests/HeadlessProgram.h"
#include "core/listview/ClipboardCommands.h"
#include "core/listview/tests/MemoryClipboard.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "core/stream/SharedBytes.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A project file of the blobs, numbered by one rule for all levels.
inline std::string ProjectFileOf(const std::vector<std::string>& blobs)
{
    CProjectData project;
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    for (const std::string& blob : blobs) {
        CSharedBytes bytes;
        EXPECT_TRUE(bytes.CopyFrom(blob.data(), blob.size()));
        project.AppendPosition(std::move(bytes));
    }
    CMemStream stream;
    WriteProjectFile(project, stream);
    return {reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()};
}

// A project file opened in a document of the main program without windows, with the plug-ins of the built
// program folder rebuilding its positions; the document is the active one for the host functions.
class OpenedProject {
protected:
    void Open(const std::vector<std::string>& blobs)
    {
        folder.Write("Projekt.spr", ProjectFileOf(blobs));
        ASSERT_TRUE(document.OnOpenDocument(folder / "Projekt.spr"));
        program.SetActiveDocument(&document);
    }

    // Opens a file of the blobs in another document and copies its positions there, as the user does.
    void CopyFromAnotherProject(const std::vector<std::string>& blobs)
    {
        CPlavoraExeDoc other(program);
        folder.Write("Vorlage.spr", ProjectFileOf(blobs));
        ASSERT_TRUE(other.OnOpenDocument(folder / "Vorlage.spr"));
        std::vector<int> all(blobs.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        CPositionClipboardCommands(other, program.Registry(), clipboard).OnEditCopy(all);
    }

    // Pastes the clipboard before the position with that index selected, or, past the last one, with none
    // selected at the end; the question where to paste is answered Yes.
    void PasteBefore(std::size_t index)
    {
        // "Vor markierter Position einfügen?", or without a selection "Am Ende hinzufügen?"
        messages.QueueAnswer(platform::MessageAnswer::Yes);
        const std::vector<int> selected =
            index < document.ProjectData().GetCount() ? std::vector<int>{static_cast<int>(index)} : std::vector<int>{};
        Clipboard().OnEditPaste(selected);
    }

    CPositionClipboardCommands Clipboard() { return {document, program.Registry(), clipboard}; }

    // Saves, opens the saved file in another document and saves that: both files.
    std::pair<std::string, std::string> SaveReopenSave()
    {
        EXPECT_TRUE(document.OnSaveDocument(folder / "Gespeichert.spr"));
        CPlavoraExeDoc reopened(program);
        EXPECT_TRUE(reopened.OnOpenDocument(folder / "Gespeichert.spr"));
        EXPECT_TRUE(reopened.OnSaveDocument(folder / "Wieder.spr"));
        return {platform::ReadWholeFile(folder / "Gespeichert.spr").value_or(""),
                platform::ReadWholeFile(folder / "Wieder.spr").value_or("")};
    }

    platform::ScriptedMessages messages;
    TempFolder folder;
    HeadlessProgram program;
    CPlavoraExeDoc document{program};
    listtest::MemoryClipboard clipboard;
};
