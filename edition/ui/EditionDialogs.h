#pragma once

// The dialogs behind the edition library's exports. They need the host's QApplication.

class CVitrineApp;
class IExternalLauncher;

// Reads the start-screen description and background of the library's folder (their failures do not stop
// the window) and shows the start screen modally: its answer, or -1 without a QApplication.
int RunStartScreen(CVitrineApp& app, IExternalLauncher& launcher);

// Shows the info box modally; nothing without a QApplication.
void RunInfoBox();
