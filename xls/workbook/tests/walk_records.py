# Walks the BIFF8 records of a workbook's stream (taken out of the file with olefile) and checks that every
# stream position and offset points where it should: each BOUNDSHEET at its sheet's BOF, each INDEX entry at
# a DBCELL, each DBCELL back at its block's first ROW record and at the first cell record of every row, the
# INDEX and DIMENSIONS rows and columns at the cells. Prints one line per sheet (its DIMENSIONS, the count of
# row blocks, of ROW records and of cell records), or the first fault found.
import struct
import sys

import olefile

ROW, DBCELL, INDEX, DIMENSIONS, BOF, EOF = 0x0208, 0x00D7, 0x020B, 0x0200, 0x0809, 0x000A
BOUNDSHEET, CONTINUE = 0x0085, 0x003C
CELLS = {0x00FD: "LABELSST", 0x0203: "NUMBER", 0x027E: "RK", 0x00BD: "MULRK"}


def fail(message):
    print("FAULT " + message)
    sys.exit(1)


ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
stream = ole.openstream("Workbook").read()
records = []  # (position, code, data)
at = 0
while at < len(stream):
    if at + 4 > len(stream):
        fail("record header cut at %d" % at)
    code, size = struct.unpack_from("<HH", stream, at)
    if size > 8224 or at + 4 + size > len(stream):
        fail("record 0x%04X at %d: length %d" % (code, at, size))
    records.append((at, code, stream[at + 4:at + 4 + size]))
    at += 4 + size
by_position = {position: (code, data) for position, code, data in records}
if records[-1][1] != EOF:
    fail("stream does not end with EOF")

sheet_positions = [struct.unpack_from("<I", data)[0] for _, code, data in records if code == BOUNDSHEET]
for number, sheet_start in enumerate(sheet_positions):
    code, data = by_position.get(sheet_start, (None, b""))
    if code != BOF or struct.unpack_from("<H", data, 2)[0] != 0x0010:
        fail("BOUNDSHEET %d does not point at a worksheet BOF" % number)
    first = next(i for i, r in enumerate(records) if r[0] == sheet_start)
    sheet = []
    for record in records[first + 1:]:
        if record[1] == EOF:
            break
        sheet.append(record)
    index = next(r for r in sheet if r[1] == INDEX)
    dimensions = next(r for r in sheet if r[1] == DIMENSIONS)
    _, index_first, index_last, _ = struct.unpack_from("<IIII", index[2])
    dbcell_positions = list(struct.unpack_from("<%dI" % ((len(index[2]) - 16) // 4), index[2], 16))
    dim_first, dim_last, dim_first_col, dim_last_col = struct.unpack_from("<IIHH", dimensions[2])

    blocks = []
    current = []
    for position, code, data in sheet:
        if code in (ROW, DBCELL) or code in CELLS:
            current.append((position, code, data))
        if code == DBCELL:
            blocks.append(current)
            current = []
    if current:
        fail("sheet %d: records after the last DBCELL" % number)
    if [b[-1][0] for b in blocks] != (dbcell_positions if blocks else []):
        fail("sheet %d: INDEX %r, DBCELL records at %r" % (number, dbcell_positions, [b[-1][0] for b in blocks]))
    if not blocks and dbcell_positions != [0]:
        fail("sheet %d: INDEX of a sheet without rows is %r" % (number, dbcell_positions))

    cell_rows = []
    cell_columns = []
    for block_number, block in enumerate(blocks):
        dbcell_position, _, dbcell = block[-1]
        rows = [r for r in block if r[1] == ROW]
        if any(struct.unpack_from("<H", r[2])[0] // 32 != block_number for r in rows):
            fail("sheet %d: block %d holds a row of another block" % (number, block_number))
        back = struct.unpack_from("<I", dbcell)[0]
        offsets = list(struct.unpack_from("<%dH" % ((len(dbcell) - 4) // 2), dbcell, 4))
        if not rows:
            if back != 0 or offsets:
                fail("sheet %d: empty block's DBCELL %d %r" % (number, back, offsets))
            continue
        if dbcell_position - back != rows[0][0]:
            fail("sheet %d: DBCELL at %d points back at %d" % (number, dbcell_position, dbcell_position - back))
        if len(offsets) != len(rows):
            fail("sheet %d: %d rows, %d DBCELL offsets" % (number, len(rows), len(offsets)))
        cells = [r for r in block if r[1] in CELLS]
        target = rows[0][0] + 20
        for row_record, offset in zip(rows, offsets):
            target += offset
            row_number = struct.unpack_from("<H", row_record[2])[0]
            first_cell = next((c for c in cells if struct.unpack_from("<H", c[2])[0] == row_number), None)
            if first_cell is None or first_cell[0] != target:
                fail("sheet %d: row %d's offset leads to %d" % (number, row_number, target))
            if struct.unpack_from("<H", row_record[2], 4)[0] != dim_last_col:
                fail("sheet %d: ROW %d's last column" % (number, row_number))
        for position, code, data in cells:
            row_number, column = struct.unpack_from("<HH", data)
            if code == 0x00BD:
                last = struct.unpack_from("<H", data, len(data) - 2)[0]
                if (len(data) - 6) // 6 != last - column + 1:
                    fail("sheet %d: MULRK at %d" % (number, position))
            cell_rows.append(row_number)
            cell_columns.append(column)
    if cell_rows:
        if index_first != min(cell_rows) or dim_first != min(cell_rows) or dim_first_col != min(cell_columns):
            fail("sheet %d: first row or column" % number)
        if max(cell_rows) >= dim_last or max(cell_columns) >= dim_last_col or index_last != dim_last:
            fail("sheet %d: last row or column" % number)
    elif (index_first, dim_first, dim_first_col) != (0, 0, 0):
        fail("sheet %d: first row or column of an empty sheet" % number)
    print("sheet %d rows %d-%d columns %d-%d blocks %d row records %d cell records %d"
          % (number, dim_first, dim_last, dim_first_col, dim_last_col, len(blocks),
             len([r for b in blocks for r in b if r[1] == ROW]), len(cell_rows)))
