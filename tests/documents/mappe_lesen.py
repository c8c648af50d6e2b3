"""Reads an .xlsx workbook with openpyxl and prints what the tests compare, one item a line,
fields separated by tabs:

  B  <sheet number> <title>
  Z  <row> <column> <kind s|n|d> <bold 0|1> <framed 0|1> <font size> <value>
  M  <merged range, e.g. A1:C1>
  W  <first column> <last column> <width>

A date cell's value is printed as dd.mm.yyyy; a number without fraction as a whole number.
"""

import sys

import openpyxl


def sauber(text):
    return str(text).replace("\t", " ").replace("\n", " ").replace("\r", " ")


def wert(zelle):
    v = zelle.value
    if zelle.is_date:
        return "d", v.strftime("%d.%m.%Y")
    if isinstance(v, str):
        return "s", sauber(v)
    if isinstance(v, float) and v.is_integer():
        return "n", str(int(v))
    return "n", str(v)


def main():
    mappe = openpyxl.load_workbook(sys.argv[1])
    for nr, blatt in enumerate(mappe.worksheets, start=1):
        print(f"B\t{nr}\t{blatt.title}")
        for zeile in blatt.iter_rows():
            for zelle in zeile:
                if zelle.value is None and not zelle.border.left.style:
                    continue
                art, text = ("s", "") if zelle.value is None else wert(zelle)
                fett = 1 if zelle.font.b else 0
                rahmen = 1 if all(
                    s.style == "thin"
                    for s in (zelle.border.left, zelle.border.right, zelle.border.top,
                              zelle.border.bottom)) else 0
                groesse = zelle.font.sz if zelle.font.sz else 0
                print(f"Z\t{zelle.row}\t{zelle.column}\t{art}\t{fett}\t{rahmen}\t"
                      f"{groesse:g}\t{text}")
        for bereich in blatt.merged_cells.ranges:
            print(f"M\t{bereich.coord}")
        for d in blatt.column_dimensions.values():
            if d.customWidth:
                print(f"W\t{d.min}\t{d.max}\t{d.width:g}")


if __name__ == "__main__":
    main()
