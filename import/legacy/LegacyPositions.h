#pragma once

class CLegacyConverter;
class CMemStream;
struct LegacyPosition;

// Writes the PositionBlob that an old position becomes, with the private data of the plug-in that owns its
// kind, written by that plug-in's own writer:
//   1, 2  combination or complete device (1, 1, kind): KombinationData, one segment per gang and the frame slot;
//         one whose item carries a device type code that the tables know: a catalogue single part of it
//   3     title (2, 1, 1): the text, no explicit outline level
//   4     text line (4, 1, 1): the text
//   5     title sum (2, 1, 2): no private data
//   6     catalogue single part (1, 1, 3): the text as the article number
//   7     free position (3, 1, 1): the text as the description, the price, orderable as stored
// The common part is a placeholder that the owning plug-in replaces when the opened project is renumbered:
// status error, one line "???", no parts, and only what the plug-in needs from it (the amount) and what the
// first numbering needs (the outline flags of titles, title sums and text lines).
// The item numbers are restored after the file's key byte; false when the kind is none of these.
bool WriteLegacyPosition(const LegacyPosition& position, int keyByte, const CLegacyConverter& converter,
                         CMemStream& blob);
