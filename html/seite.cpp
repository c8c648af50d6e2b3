#include "html/seite.h"

#include <cstdio>
#include <fstream>

#include "core/dateien.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace zemo {

namespace {

// The file image of the lines: Windows-1252, every line ended by CR LF.
std::string Dateibild(const std::vector<std::string>& zeilen) {
    std::string bild;
    for (const std::string& z : zeilen) {
        bild += Utf8ZuCp1252(z);
        bild += "\r\n";
    }
    return bild;
}

std::string Stellen(int zahl, int breite) {
    std::string text = std::to_string(zahl);
    if (static_cast<int>(text.size()) < breite)
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), '0');
    return text;
}

}  // namespace

std::vector<std::string> SeitenDateiZeilen(const std::filesystem::path& datei) {
    std::vector<std::string> zeilen;
    const std::optional<std::string> inhalt = DateiLesen(datei);
    if (!inhalt) return zeilen;
    std::string_view rest = *inhalt;
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        std::string_view z = rest.substr(0, ende);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(Cp1252ZuUtf8(z));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::string HtmlText(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
        }
    }
    return html;
}

bool Seitenpuffer::schreiben(const std::filesystem::path& datei) const {
    return AtomarSchreiben(datei, Dateibild(zeilen_), false);
}

bool Seitenpuffer::anhaengen(const std::filesystem::path& datei) const {
    const std::string bild = Dateibild(zeilen_);
    std::ofstream aus(datei, std::ios::binary | std::ios::app);
    if (aus) aus.write(bild.data(), static_cast<std::streamsize>(bild.size()));
    if (aus) aus.flush();
    if (aus) return true;
    benutzer_.Meldung("Fehler beim Schreiben in die Datei " + datei.string());
    return false;
}

std::filesystem::path SnippetDatei(const Pfade& pfade, const LigaDaten& liga) {
    const std::string name = liga.Einstellungen.DateiName.get();
    if (!SichererLigaName(name)) return {};
    return pfade.Pfad_Files / (name + ".inc");
}

void SeitenkopfOhneSnippet(Seitenpuffer& puffer, std::string_view titel, std::string_view prefix) {
    puffer.leeren();
    puffer.zeile("<HTML>");
    puffer.zeile("  <link rel=stylesheet type=\"text/css\" href=\"" + std::string(prefix) +
                 "Style.css\">");
    puffer.zeile("<head>");
    puffer.zeile("<Title>" + std::string(titel) + "</Title>");
    puffer.zeile("</head>");
}

void Seitenkopf(Seitenpuffer& puffer, const Seitenumfeld& umfeld, std::string_view titel,
                std::string_view prefix) {
    SeitenkopfOhneSnippet(puffer, titel, prefix);
    if (umfeld.liga.Einstellungen.HTMLScriptAktiv != 1) return;
    const std::filesystem::path datei = SnippetDatei(umfeld.pfade, umfeld.liga);
    if (datei.empty() || !IstDatei(datei)) return;
    puffer.zeile("");
    puffer.zeile("<!-- Eingebettetes Benutzer-Script aus ZEMO -->");
    for (std::string& z : SeitenDateiZeilen(datei)) puffer.zeile(std::move(z));
    puffer.zeile("");
}

void Auswahlskript(Seitenpuffer& puffer) {
    puffer.zeile("<SCRIPT LANGUAGE=\"javaScript\">");
    puffer.zeile("<!--");
    puffer.zeile("function Go(x)");
    puffer.zeile("  { document.location.href = x; }");
    puffer.zeile("//-->");
    puffer.zeile("</SCRIPT>");
}

void AuswahlAnfang(Seitenpuffer& puffer) {
    puffer.zeile("<form>");
    puffer.zeile("<div align=\"right\">");
    puffer.zeile(
        "   <select name=\"Auswahl\" size=1 "
        "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex]."
        "value)\">");
}

void AuswahlEnde(Seitenpuffer& puffer) {
    puffer.zeile("  </select>");
    puffer.zeile("</div>");
}

void Auswahlbox(Seitenpuffer& puffer, const std::vector<AuswahlZiel>& ziele,
                std::string_view aktuell) {
    AuswahlAnfang(puffer);
    for (const AuswahlZiel& ziel : ziele) {
        const char* marke = ziel.datei == aktuell ? " Selected" : "";
        puffer.zeile("       <option value=\"" + ziel.datei + "\"" + marke + ">" + ziel.text);
    }
    AuswahlEnde(puffer);
}

const Werbeadresse Werbeadressen[6] = {
    {"www.zemo-liga.de", 30},          {"www.zemo-tischtennis.de", 20},
    {"www.staffelleiter-zemo.de", 20}, {"www.zemo-statistik.de", 10},
    {"www.zemo-ergebnisse.de", 10},    {"www.zemo-spielplan.de", 10},
};

const char* WerbeadresseFuer(int zahl) {
    int grenze = 0;
    for (const Werbeadresse& w : Werbeadressen) {
        grenze += w.prozent;
        if (zahl < grenze) return w.adresse;
    }
    return Werbeadressen[5].adresse;
}

void Seitenfuss(Seitenpuffer& puffer, const Seitenumfeld& umfeld) {
    const AnschriftDaten& leiter = umfeld.liga.Einstellungen.Staffelleiter;
    std::string name = HtmlText(leiter.Vorname.get() + " " + leiter.Name.get());
    if (!leiter.EMail.leer())
        name = "<a href=\"mailto:" + HtmlText(leiter.EMail.get()) + "\">" + name + "</a>";
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"right\" class=\"kleinBold\">");
    puffer.zeile("Stand vom " + DatumText(umfeld.uhr.heute()) + " (" + name + ")<br>");
    puffer.zeile("Statistiken erstellt mit <a href=\"http://" +
                 std::string(WerbeadresseFuer(umfeld.zufall.ProzentZahl())) +
                 "\" target=_Blank><font color=\"red\">ZEMO</Font></a>");
    puffer.zeile("</div>");
    puffer.zeile("</body>");
    puffer.zeile("</html>");
}

std::string FarbText(std::int32_t farbe) {
    const auto wert = static_cast<std::uint32_t>(farbe);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", wert & 0xFFu, (wert >> 8) & 0xFFu,
                  (wert >> 16) & 0xFFu);
    return text;
}

void ZurueckLink(Seitenpuffer& puffer, Einzug einzug) {
    const char* vorne = einzug == Einzug::ZweiLeer ? "  " : "";
    puffer.zeile(std::string(vorne) +
                 "<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- "
                 "Zur&uuml;ck</a></div>");
}

std::string ZweiStellen(int zahl) { return Stellen(zahl, 2); }
std::string DreiStellen(int zahl) { return Stellen(zahl, 3); }

}  // namespace zemo
