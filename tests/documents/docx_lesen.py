"""Reads a .docx document with python-docx and prints what the tests compare, one item a
line, fields separated by tabs:

  K  <block kind: P empty paragraph, X paragraph with text, B page break, T table>
  T  <table number> <grid widths in points, comma separated> <frame: top,left,bottom,right,
     insideH,insideV line kinds, "-" when not set>
  R  <table> <row> <height in points, 0 when not set> <grid: for each grid column the
     number of the cell python-docx finds there, e.g. 0,0,0,1,1>
  C  <table> <row> <cell> <columns spanned> <fill, "-" when none> <bold 0|1> <size in points>
     <alignment> <font> <text, line breaks as \\n>

Bold, size and font are those of the cell's first run, or of its paragraph mark when the
cell is empty.
"""

import sys

import docx
from docx.oxml.ns import qn
from docx.table import Table, _Cell


def sauber(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def rahmen(tbl):
    tblPr = tbl.find(qn("w:tblPr"))
    borders = tblPr.find(qn("w:tblBorders")) if tblPr is not None else None
    kinds = []
    for seite in ("top", "left", "bottom", "right", "insideH", "insideV"):
        e = borders.find(qn("w:" + seite)) if borders is not None else None
        kinds.append(e.get(qn("w:val")) if e is not None else "-")
    return ",".join(kinds)


def schrift(tc):
    p = tc.find(qn("w:p"))
    r = p.find(qn("w:r"))
    if r is not None and r.find(qn("w:rPr")) is not None:
        rPr = r.find(qn("w:rPr"))
    else:
        pPr = p.find(qn("w:pPr"))
        rPr = pPr.find(qn("w:rPr")) if pPr is not None else None
    if rPr is None:
        return "0", "0", "-"
    sz = rPr.find(qn("w:sz"))
    fonts = rPr.find(qn("w:rFonts"))
    groesse = int(sz.get(qn("w:val"))) / 2 if sz is not None else 0
    return (
        "1" if rPr.find(qn("w:b")) is not None else "0",
        ("%g" % groesse),
        fonts.get(qn("w:ascii")) if fonts is not None else "-",
    )


def ausrichtung(tc):
    pPr = tc.find(qn("w:p")).find(qn("w:pPr"))
    jc = pPr.find(qn("w:jc")) if pPr is not None else None
    return jc.get(qn("w:val")) if jc is not None else "-"


def fuellung(tc):
    tcPr = tc.tcPr
    shd = tcPr.find(qn("w:shd")) if tcPr is not None else None
    return shd.get(qn("w:fill")) if shd is not None else "-"


def main():
    dokument = docx.Document(sys.argv[1])
    nummer = 0
    for block in dokument.element.body.iterchildren():
        if block.tag == qn("w:p"):
            if block.findall(".//" + qn("w:br")) and any(
                b.get(qn("w:type")) == "page" for b in block.iter(qn("w:br"))
            ):
                print("K\tB")
            elif "".join(t.text or "" for t in block.iter(qn("w:t"))):
                print("K\tX")
            else:
                print("K\tP")
        elif block.tag == qn("w:tbl"):
            print("K\tT")
            tabelle = Table(block, dokument)
            breiten = ",".join("%g" % c.width.pt for c in tabelle.columns)
            print("T\t%d\t%s\t%s" % (nummer, breiten, rahmen(block)))
            for z, zeile in enumerate(tabelle.rows):
                hoehe = zeile.height.pt if zeile.height is not None else 0
                zellen = [c._tc for c in zeile.cells]
                eigene = []
                for tc in zellen:
                    if tc not in eigene:
                        eigene.append(tc)
                gitter = ",".join(str(eigene.index(tc)) for tc in zellen)
                print("R\t%d\t%d\t%g\t%s" % (nummer, z, hoehe, gitter))
                for s, tc in enumerate(zeile._tr.tc_lst):
                    zelle = _Cell(tc, tabelle)
                    fett, groesse, font = schrift(tc)
                    print(
                        "C\t%d\t%d\t%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s"
                        % (nummer, z, s, tc.grid_span, fuellung(tc), fett, groesse,
                           ausrichtung(tc), font, sauber(zelle.text))
                    )
            nummer += 1


if __name__ == "__main__":
    main()
