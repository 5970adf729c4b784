# Prints every sheet of a workbook as xlrd reads it: "sheet NAME ROWS COLUMNS", then one line per cell that
# is not empty: "ROW COLUMN text|number VALUE" (the value as Python's ascii() shows it).
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], ragged_rows=True)
for sheet in book.sheets():
    print("sheet %s %d %d" % (ascii(sheet.name), sheet.nrows, sheet.ncols))
    for row in range(sheet.nrows):
        for column in range(sheet.row_len(row)):
            cell = sheet.cell(row, column)
            if cell.ctype == xlrd.XL_CELL_TEXT:
                print("%d %d text %s" % (row, column, ascii(cell.value)))
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                print("%d %d number %r" % (row, column, cell.value))
            elif cell.ctype != xlrd.XL_CELL_EMPTY:
                print("%d %d other %r" % (row, column, cell.value))
