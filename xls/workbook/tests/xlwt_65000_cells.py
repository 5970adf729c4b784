# The cells of WorkbookBench.cpp written with python3-xlwt, for comparing the two by hand (xlwt is not
# needed by the tests): /usr/bin/python3 xlwt_65000_cells.py OUT.xls [RUNS]
import sys
import time

import xlwt

runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
best = None
for _ in range(runs):
    start = time.perf_counter()
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    for row in range(6500):
        sheet.write(row, 0, "%d.%d" % (row // 100 + 1, row % 100 + 1))
        sheet.write(row, 1, float(row % 7 + 1))
        sheet.write(row, 2, "Stk.")
        sheet.write(row, 3, "Steckdose mit Klappdeckel %d" % (row % 300))
        sheet.write(row, 4, "Hersteller %d" % (row % 5))
        sheet.write(row, 5, "ART-%d" % (1000 + row % 900))
        sheet.write(row, 6, 12.5 + row % 50)
        sheet.write(row, 7, (12.5 + row % 50) * (row % 7 + 1))
        sheet.write(row, 8, 1.0 / (row + 3))
        sheet.write(row, 9, "RG1" if row % 2 else "RG2")
    book.save(sys.argv[1])
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
print("xlwt, 65,000 cells: %.1f ms (best of %d)" % (best * 1000, runs))
