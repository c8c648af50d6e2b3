/*
 * Builds a .docx in memory and packs it as a ZIP file. Paragraphs and tables are appended as
 * pugixml nodes to the body of word/document.xml, each inserted before the page settings so these
 * stay last. The styles part is generated only when saving, from the font and size given to the
 * constructor. Speichern puts five named parts into a ZIP under a temporary name and renames it to
 * the target. DocxAblegen wraps this with the league-name check, the target folder and the message
 * to the user.
 */
#include "documents/docx.h"

#include <zip.h>

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "core/pfade.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The WordprocessingML namespace; Wurzel binds it to the prefix w on each root, which every
// element and attribute name here relies on.
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Declares the types of the package's parts: every .rels and .xml file by extension, and the two
// parts Speichern writes as word/document.xml and word/styles.xml by override; a renamed part must
// be changed here too.
constexpr const char* kInhaltsarten =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(</Types>)";

// The package's entry point: relationship rId1 leads a reader to word/document.xml as the main
// document.
constexpr const char* kPaketBeziehungen =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Links the main document to styles.xml, resolved relative to word/, so the defaults built by
// Formatvorlagen apply.
constexpr const char* kDokumentBeziehungen =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Twentieths of a point, the unit of widths and heights in the document.
int Twips(double punkte) { return static_cast<int>(std::lround(punkte * 20)); }
// Font sizes are given in half points.
int Halbpunkte(double punkte) { return static_cast<int>(std::lround(punkte * 2)); }

// Writes the low 24 bits of the colour as six upper-case hex digits with leading zeros, e.g. 0xA0
// gives "0000A0"; the buffer holds those six plus the terminating zero.
std::string Hex(Farbe f) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%06X", static_cast<unsigned>(f.rgb & 0xFFFFFF));
    return puffer;
}

// Appends the new child at the end of eltern, so children keep the order of the calls; only Block
// inserts elsewhere.
pugi::xml_node Kind(pugi::xml_node eltern, const char* name) { return eltern.append_child(name); }

// An element with a single attribute, such as <w:jc w:val="center"/>.
void Wert(pugi::xml_node eltern, const char* name, const char* attribut, const std::string& wert) {
    Kind(eltern, name).append_attribute(attribut) = wert.c_str();
}

// The font goes into all four script slots so text of any script uses it; bold and size are set
// for complex scripts too, e.g. 11 pt gives w:sz and w:szCs of 22.
void Schrift(pugi::xml_node rPr, const std::string& schrift, double groesse, bool fett) {
    pugi::xml_node f = Kind(rPr, "w:rFonts");
    for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        f.append_attribute(a) = schrift.c_str();
    if (fett) {
        Kind(rPr, "w:b");
        Kind(rPr, "w:bCs");
    }
    const std::string sz = std::to_string(Halbpunkte(groesse));
    Wert(rPr, "w:sz", "w:val", sz);
    Wert(rPr, "w:szCs", "w:val", sz);
}

// Characters XML 1.0 cannot carry at all; a name from an old record may hold one.
bool Steuerzeichen(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

// The text as runs of characters with <w:br/> for line breaks and <w:tab/> for tabs.
void TextSchreiben(pugi::xml_node r, const std::string& text) {
    std::string stueck;
    // Flushes the collected characters as one <w:t>; xml:space="preserve" keeps leading and
    // trailing spaces, and an empty piece writes nothing, so "A\tB\n" gives text A, tab, text B,
    // break.
    auto abschliessen = [&] {
        if (stueck.empty()) return;
        pugi::xml_node t = Kind(r, "w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(stueck.c_str());
        stueck.clear();
    };
    // '\n' is tested before Steuerzeichen, which would otherwise drop it; other control characters
    // such as '\r' vanish, so "\r\n" gives one break. Bytes of UTF-8 sequences are 0x80 and up and
    // pass through unchanged.
    for (char c : text) {
        if (c == '\n') {
            abschliessen();
            Kind(r, "w:br");
        } else if (c == '\t') {
            abschliessen();
            Kind(r, "w:tab");
        } else if (!Steuerzeichen(c)) {
            stueck += c;
        }
    }
    abschliessen();
}

// Links and any value not listed fall through to "left".
const char* Ausrichtung(DocxAusrichtung a) {
    switch (a) {
        case DocxAusrichtung::Mitte: return "center";
        case DocxAusrichtung::Rechts: return "right";
        case DocxAusrichtung::Links: break;
    }
    return "left";
}

// The cell's width is the sum of the grid columns it spans, from spalte onward and cut off at the
// end of Breiten: with Breiten {220, 30, 220}, spalte 1 and Spalten 2 it is 250 pt, 5000 twips.
// gridSpan is written only when the cell covers more than one column.
void ZelleSchreiben(pugi::xml_node tr, const DocxTabelle& t, const DocxZelle& z, int spalte) {
    pugi::xml_node tc = Kind(tr, "w:tc");
    pugi::xml_node tcPr = Kind(tc, "w:tcPr");
    double breite = 0;
    for (int s = spalte; s < spalte + z.Spalten && s < static_cast<int>(t.Breiten.size()); ++s)
        breite += t.Breiten[static_cast<std::size_t>(s)];
    pugi::xml_node tcW = Kind(tcPr, "w:tcW");
    tcW.append_attribute("w:w") = Twips(breite);
    tcW.append_attribute("w:type") = "dxa";
    if (z.Spalten > 1) Wert(tcPr, "w:gridSpan", "w:val", std::to_string(z.Spalten));
    // Shading with the pattern "clear" shows the fill colour alone.
    if (z.Hintergrund) {
        pugi::xml_node shd = Kind(tcPr, "w:shd");
        shd.append_attribute("w:val") = "clear";
        shd.append_attribute("w:color") = "auto";
        shd.append_attribute("w:fill") = Hex(*z.Hintergrund).c_str();
    }

    // A cell size of 0 or less takes the table's size.
    const double groesse = z.Groesse > 0 ? z.Groesse : t.Groesse;
    pugi::xml_node p = Kind(tc, "w:p");
    pugi::xml_node pPr = Kind(p, "w:pPr");
    Wert(pPr, "w:jc", "w:val", Ausrichtung(z.Ausrichtung));
    // The paragraph mark carries the font too: an empty cell is then as high as its font
    // says (the thin black bars of the receipt are empty cells in 2 pt).
    Schrift(Kind(pPr, "w:rPr"), t.Schrift, groesse, z.Fett);
    // An empty cell gets no run, only the formatted paragraph mark.
    if (z.Text.empty()) return;
    pugi::xml_node r = Kind(p, "w:r");
    Schrift(Kind(r, "w:rPr"), t.Schrift, groesse, z.Fett);
    TextSchreiben(r, z.Text);
}

// A single line on the four outer sides and "nil" for the lines between cells gives the outside
// frame alone.
void Rahmen(pugi::xml_node tblPr) {
    pugi::xml_node b = Kind(tblPr, "w:tblBorders");
    for (const char* seite : {"w:top", "w:left", "w:bottom", "w:right"}) {
        pugi::xml_node l = Kind(b, seite);
        l.append_attribute("w:val") = "single";
        l.append_attribute("w:sz") = 4;  // eighths of a point: a half-point line
        l.append_attribute("w:space") = 0;
        l.append_attribute("w:color") = "000000";
    }
    for (const char* seite : {"w:insideH", "w:insideV"}) Wert(b, seite, "w:val", "nil");
}

// Serialises without indentation or line breaks, so no whitespace is added between elements; the
// declaration comes from the node Wurzel adds.
std::string XmlText(const pugi::xml_document& d) {
    std::ostringstream aus;
    d.save(aus, "", pugi::format_raw, pugi::encoding_utf8);
    return aus.str();
}

// Each part starts with an XML declaration node, then a root element that declares the w prefix.
pugi::xml_node Wurzel(pugi::xml_document& d, const char* name) {
    pugi::xml_node deklaration = d.append_child(pugi::node_declaration);
    deklaration.append_attribute("version") = "1.0";
    deklaration.append_attribute("encoding") = "UTF-8";
    deklaration.append_attribute("standalone") = "yes";
    pugi::xml_node w = d.append_child(name);
    w.append_attribute("xmlns:w") = kW;
    return w;
}

// The defaults every paragraph starts from: the document's font, no spacing after a
// paragraph, single lines; the plain table keeps Word's cell margins.
std::string Formatvorlagen(const std::string& schrift, double groesse) {
    pugi::xml_document d;
    pugi::xml_node styles = Wurzel(d, "w:styles");
    pugi::xml_node defaults = Kind(styles, "w:docDefaults");
    pugi::xml_node rPr = Kind(Kind(defaults, "w:rPrDefault"), "w:rPr");
    Schrift(rPr, schrift, groesse, false);
    Wert(rPr, "w:lang", "w:val", "de-DE");
    pugi::xml_node abstand = Kind(Kind(Kind(defaults, "w:pPrDefault"), "w:pPr"), "w:spacing");
    abstand.append_attribute("w:after") = 0;
    abstand.append_attribute("w:line") = 240;
    abstand.append_attribute("w:lineRule") = "auto";

    pugi::xml_node normal = Kind(styles, "w:style");
    normal.append_attribute("w:type") = "paragraph";
    normal.append_attribute("w:default") = 1;
    normal.append_attribute("w:styleId") = "Normal";
    Wert(normal, "w:name", "w:val", "Normal");

    // The default table style: cell margins 0 at top and bottom and 108 twips, 5.4 pt, left and
    // right; Tabelle names no style, so each table takes these.
    pugi::xml_node tabelle = Kind(styles, "w:style");
    tabelle.append_attribute("w:type") = "table";
    tabelle.append_attribute("w:default") = 1;
    tabelle.append_attribute("w:styleId") = "TableNormal";
    Wert(tabelle, "w:name", "w:val", "Normal Table");
    pugi::xml_node rand = Kind(Kind(tabelle, "w:tblPr"), "w:tblCellMar");
    for (auto [seite, w] :
         {std::pair{"w:top", 0}, {"w:left", 108}, {"w:bottom", 0}, {"w:right", 108}}) {
        pugi::xml_node m = Kind(rand, seite);
        m.append_attribute("w:w") = w;
        m.append_attribute("w:type") = "dxa";
    }
    return XmlText(d);
}

}  // namespace

// Owns the XML tree of word/document.xml and the font and size that Speichern hands to
// Formatvorlagen; body and seite are handles into dokument and stay valid as long as it lives.
struct DocxDokument::Innen {
    std::string schrift;
    double groesse;
    pugi::xml_document dokument;
    pugi::xml_node body;
    pugi::xml_node seite;  // the page settings, which close the body

    // A paragraph or table at the end of the body.
    pugi::xml_node Block(const char* name) { return body.insert_child_before(name, seite); }
};

// The section properties are created right after the body, before any content, so every later
// Block lands in front of them whatever the order of calls.
DocxDokument::DocxDokument(std::string schrift, double groesse)
    : innen_(std::make_unique<Innen>()) {
    innen_->schrift = std::move(schrift);
    innen_->groesse = groesse;
    innen_->body = Kind(Wurzel(innen_->dokument, "w:document"), "w:body");
    // A4 with two centimetres all round: the labels' 470 points fit across.
    innen_->seite = Kind(innen_->body, "w:sectPr");
    pugi::xml_node pgSz = Kind(innen_->seite, "w:pgSz");
    pgSz.append_attribute("w:w") = 11906;
    pgSz.append_attribute("w:h") = 16838;
    // Margins of 1134 twips, 56.7 pt, leave 11906 − 2 × 1134 = 9638 twips, about 482 pt, of usable
    // width for the 470 pt label tables.
    pugi::xml_node pgMar = Kind(innen_->seite, "w:pgMar");
    for (const char* seite : {"w:top", "w:right", "w:bottom", "w:left"})
        pgMar.append_attribute(seite) = 1134;
    for (const char* a : {"w:header", "w:footer"}) pgMar.append_attribute(a) = 709;
    pgMar.append_attribute("w:gutter") = 0;
}

DocxDokument::~DocxDokument() = default;

// An empty paragraph takes the document defaults, so its height follows the constructor's font
// size.
void DocxDokument::Absatz() { innen_->Block("w:p"); }

// A paragraph holding only a page break; whatever follows starts on a new page.
void DocxDokument::Seitenumbruch() {
    Wert(Kind(innen_->Block("w:p"), "w:r"), "w:br", "w:type", "page");
}

// The table width is the sum of Breiten in twips, and tblGrid gets one gridCol per entry; the
// cells' gridSpan values count these columns.
void DocxDokument::Tabelle(const DocxTabelle& t) {
    pugi::xml_node tbl = innen_->Block("w:tbl");
    pugi::xml_node tblPr = Kind(tbl, "w:tblPr");
    double gesamt = 0;
    for (double b : t.Breiten) gesamt += b;
    pugi::xml_node tblW = Kind(tblPr, "w:tblW");
    tblW.append_attribute("w:w") = Twips(gesamt);
    tblW.append_attribute("w:type") = "dxa";
    if (t.Aussenrahmen) Rahmen(tblPr);
    // The widths as given, not as the contents would like them.
    Wert(tblPr, "w:tblLayout", "w:type", "fixed");

    pugi::xml_node grid = Kind(tbl, "w:tblGrid");
    for (double b : t.Breiten) grid.append_child("w:gridCol").append_attribute("w:w") = Twips(b);

    for (const DocxZeile& zeile : t.Zeilen) {
        pugi::xml_node tr = Kind(tbl, "w:tr");
        // Heights are minimums: a row grows when its text needs more.
        if (zeile.Hoehe > 0) {
            pugi::xml_node h = Kind(Kind(tr, "w:trPr"), "w:trHeight");
            h.append_attribute("w:val") = Twips(zeile.Hoehe);
            h.append_attribute("w:hRule") = "atLeast";
        }
        // spalte is the grid column where the next cell begins, advanced by each cell's span, so
        // cells with spans 1, 1, 1 start at columns 0, 1, 2 and a merged cell pushes its
        // neighbours right.
        int spalte = 0;
        for (const DocxZelle& z : zeile.Zellen) {
            ZelleSchreiben(tr, t, z, spalte);
            spalte += z.Spalten;
        }
    }
}

bool DocxDokument::Speichern(const fs::path& ziel, std::string& fehler) const {
    // The parts' names must match kInhaltsarten and the relationship targets. The array lives
    // until after zip_close, which is when libzip reads buffer sources added without taking
    // ownership of the data.
    const std::string teile[][2] = {
        {"[Content_Types].xml", kInhaltsarten},
        {"_rels/.rels", kPaketBeziehungen},
        {"word/_rels/document.xml.rels", kDokumentBeziehungen},
        {"word/document.xml", XmlText(innen_->dokument)},
        {"word/styles.xml", Formatvorlagen(innen_->schrift, innen_->groesse)},
    };

    // The temporary file sits in the target's folder, so the final rename stays on one file
    // system; a leftover from an earlier run is removed first, errors ignored.
    const fs::path temp = ziel.parent_path() / ("." + ziel.filename().string() + ".tmp");
    std::error_code ec;
    fs::remove(temp, ec);
    int code = 0;
    // ZIP_TRUNCATE empties any file that is still under the temporary name.
    zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        fehler = "Die Datei \"" + temp.string() + "\" kann nicht angelegt werden (" +
                 zip_error_strerror(&e) + ").";
        zip_error_fini(&e);
        return false;
    }
    for (const auto& [name, inhalt] : teile) {
        // A successful zip_file_add takes over the source, so it is freed here only when the add
        // fails; zip_discard then drops the archive without writing it.
        zip_source_t* q = zip_source_buffer(zip, inhalt.data(), inhalt.size(), 0);
        if (!q || zip_file_add(zip, name.c_str(), q, ZIP_FL_ENC_UTF_8) < 0) {
            if (q) zip_source_free(q);
            fehler = zip_strerror(zip);
            zip_discard(zip);
            fs::remove(temp, ec);
            return false;
        }
    }
    // The archive is written to disk only here; after a failed close it is still open, so its
    // error is read before it is discarded.
    if (zip_close(zip) != 0) {
        fehler = "Die Datei \"" + ziel.string() + "\" konnte nicht geschrieben werden (" +
                 zip_strerror(zip) + ").";
        zip_discard(zip);
        fs::remove(temp, ec);
        return false;
    }
    // The rename replaces an existing file under the final name, which stays untouched until this
    // step.
    fs::rename(temp, ziel, ec);
    if (ec) {
        fehler = "Die Datei \"" + ziel.string() + "\" konnte nicht geschrieben werden (" +
                 ec.message() + ").";
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Every failure is reported through the user's error message and yields an empty path; nothing is
// written before the league name passes SichererLigaName.
fs::path DocxAblegen(Anwendung& a, const DocxDokument& d, const fs::path& ordner,
                     const fs::path& name) {
    auto fehlgeschlagen = [&a](const std::string& grund) {
        a.benutzer.Fehler("Es trat ein Fehler beim Export auf : \r\r" + grund);
        return fs::path();
    };
    const std::string liga = a.L().Einstellungen.DateiName.get();
    if (!SichererLigaName(liga))
        return fehlgeschlagen("Der Staffelname \"" + liga + "\" taugt nicht als Dateiname.");
    const fs::path zielordner = ordner.empty() ? a.pfade.Pfad_Export : ordner;
    std::error_code ec;
    // Errors of create_directories are ignored; whether the folder exists afterwards decides,
    // which also covers a folder that was already there.
    fs::create_directories(zielordner, ec);
    if (!fs::is_directory(zielordner, ec))
        return fehlgeschlagen("Der Ordner \"" + zielordner.string() +
                              "\" kann nicht angelegt werden.");
    const fs::path ziel = zielordner / name;
    std::string fehler;
    if (!d.Speichern(ziel, fehler)) return fehlgeschlagen(fehler);
    return ziel;
}

}  // namespace zemo
