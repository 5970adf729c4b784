#pragma once

// How the list shows a kind of position: titles and title sums are bold and kept apart from their
// neighbours by an empty row (before a title, after a title sum).
struct RowKind {
    bool Bold = false;
    bool EmptyRowBefore = false;
    bool EmptyRowAfter = false;
};

RowKind GetRowKindFlags(int plugInTyp, int plugInPositionID);
