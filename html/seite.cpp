#include "html/seite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/dateien.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace zemo {

namespace {

// Whether the open file is still the file of its name: a file deleted since, or replaced by
// another writer, has no name left.
bool NochDa(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

// Plain ASCII is the same in Windows-1252 and in UTF-8, and most lines of a page are plain.
// Eight bytes are looked at together: every page's bytes pass through here.
bool IstAscii(std::string_view text) {
    std::uint64_t alle = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + i, 8);
        alle |= acht;
    }
    for (; i < text.size(); ++i) alle |= static_cast<unsigned char>(text[i]);
    return (alle & 0x8080808080808080u) == 0;
}

// The file image of the lines into `bild`: Windows-1252, every line ended by CR LF.
void Dateibild(const std::vector<std::string>& zeilen, std::string& bild) {
    std::size_t groesse = 0;
    for (const std::string& z : zeilen) groesse += z.size() + 2;
    bild.clear();
    bild.reserve(groesse);
    for (const std::string& z : zeilen) {
        if (IstAscii(z))
            bild += z;
        else
            bild += Utf8ZuCp1252(z);
        bild += "\r\n";
    }
}

// A side file read whole; nothing when it cannot be opened or read (a folder, say). An export
// reads one comment per match, so this goes without a stream and its set-up.
std::optional<std::string> KleineDateiLesen(const std::filesystem::path& datei) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string inhalt;
    char stueck[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, stueck, sizeof stueck)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        inhalt.append(stueck, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (n < 0) return std::nullopt;
    return inhalt;
}

bool AllesSchreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// An existing page is replaced whole. The new bytes go to a file of their own first, so a failed
// write keeps the old page; the old name goes just before the rename, because ext4 writes a
// file renamed over another to the disk at once, and for a site of hundreds of replaced pages
// that wait costs more than writing them. Gives the page's file, open for its next pieces;
// -1 when it could not be written.
int SeiteErsetzen(const std::filesystem::path& datei, std::string_view bytes) {
    std::string temp = datei.string() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_APPEND | O_CLOEXEC);
    if (fd < 0) return -1;
    bool gut = ::fchmod(fd, 0644) == 0 && AllesSchreiben(fd, bytes);
    if (gut && IstSchreibgeschuetzt(datei)) gut = false;
    if (gut) {
        ::unlink(datei.c_str());
        gut = ::rename(temp.c_str(), datei.c_str()) == 0;
    }
    if (gut) return fd;
    ::close(fd);
    ::unlink(temp.c_str());
    return -1;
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
    const std::optional<std::string> inhalt = KleineDateiLesen(datei);
    if (!inhalt) return zeilen;
    std::string_view rest = *inhalt;
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        std::string_view z = rest.substr(0, ende);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(IstAscii(z) ? std::string(z) : Cp1252ZuUtf8(z));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::string WebAdresse(std::string_view adresse) {
    const auto beginntMit = [&](std::string_view schema) {
        if (adresse.size() < schema.size()) return false;
        for (std::size_t i = 0; i < schema.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(adresse[i])) != schema[i]) return false;
        return true;
    };
    const bool mitSchema = beginntMit("http://") || beginntMit("https://");
    return (mitSchema ? "" : "http://") + HtmlText(adresse);
}

std::string HtmlText(std::string_view text) {
    // Most names need no entity and are taken as they are.
    const std::size_t erstes = text.find_first_of("&<>\"");
    if (erstes == std::string_view::npos) return std::string(text);
    std::string html(text.substr(0, erstes));
    html.reserve(text.size() + 16);
    for (const char c : text.substr(erstes)) {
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

Seitenpuffer::~Seitenpuffer() { schliessen(); }

// A failed close means the last piece did not arrive whole.
void Seitenpuffer::schliessen() const {
    if (offen_ < 0) return;
    const bool gut = ::close(offen_) == 0;
    offen_ = -1;
    if (!gut) benutzer_.Meldung("Fehler beim Schreiben in die Datei " + offenerPfad_.string());
}

bool Seitenpuffer::schreiben(const std::filesystem::path& datei) const {
    schliessen();
    Dateibild(zeilen_, bild_);
    // A page that is not there yet has no old content to keep: it is written in place (and
    // removed again when that fails), appending from the start so that the next piece goes
    // behind whatever others add meanwhile. An existing page is replaced whole.
    int fd = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        fd = SeiteErsetzen(datei, bild_);
        if (fd < 0) return false;
    } else if (fd < 0) {
        return false;
    } else if (!AllesSchreiben(fd, bild_)) {
        ::close(fd);
        ::unlink(datei.c_str());
        return false;
    }
    offen_ = fd;
    offenerPfad_ = datei;
    return true;
}

bool Seitenpuffer::anhaengen(const std::filesystem::path& datei) const {
    if (offen_ < 0 || offenerPfad_.native() != datei.native() || !NochDa(offen_)) {
        schliessen();
        offen_ = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        offenerPfad_ = datei;
    }
    Dateibild(zeilen_, bild_);
    if (offen_ >= 0 && AllesSchreiben(offen_, bild_)) return true;
    if (offen_ >= 0) ::close(offen_);
    offen_ = -1;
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
