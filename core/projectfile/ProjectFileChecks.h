#pragma once

// What the readers of both project file formats share.

// Message 4030 "Fehler: Datei ist fehlerhaft!" with the error icon; returns 0.
int RefuseDamagedFile();

// Levels 1 to 3 exist; a damaged or foreign value falls back to the first.
int ValidSellingLevel(int level);
