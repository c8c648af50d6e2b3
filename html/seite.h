#pragma once
// What every page of the statistics site has in common: the page buffer, head, selection
// box and its script, footer, colour text and back link.
//
// Lines are held as UTF-8 and reach the disk as Windows-1252 with CR LF. Every text taken
// from the league record or from a side file goes through HtmlText before it joins a line;
// the routines here take HTML, not plain text, for their title and label arguments.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/benutzer.h"
#include "core/liga_daten.h"
#include "core/pfade.h"
#include "core/uhr.h"
#include "html/zufall.h"

namespace zemo {

// Plain text as HTML: "&", "<", ">" and "\"" become entities, everything else stays.
std::string HtmlText(std::string_view text);

class Seitenpuffer {
public:
    explicit Seitenpuffer(Benutzer& benutzer) : benutzer_(benutzer) {}
    // A copy has the lines, not the page file held open.
    Seitenpuffer(const Seitenpuffer& anderer)
        : benutzer_(anderer.benutzer_), zeilen_(anderer.zeilen_) {}
    ~Seitenpuffer();

    void zeile(std::string text) { zeilen_.push_back(std::move(text)); }
    void leeren() { zeilen_.clear(); }
    const std::vector<std::string>& zeilen() const { return zeilen_; }

    // The lines replace the file's content; false when the file cannot be written, and the
    // old content is then kept whole.
    bool schreiben(const std::filesystem::path& datei) const;
    // The lines are added to the end of the file (created when missing). A failure is told
    // to the user and the export goes on with its next piece.
    bool anhaengen(const std::filesystem::path& datei) const;

private:
    void schliessen() const;

    Benutzer& benutzer_;
    std::vector<std::string> zeilen_;
    // The file written or appended to last stays open for the page's next piece: a long
    // export writes hundreds of pages in pieces, and opening each again costs more than
    // building it. A file deleted or replaced meanwhile is opened anew by its name.
    mutable int offen_ = -1;
    mutable std::filesystem::path offenerPfad_;
    mutable std::string bild_;  // the bytes of the last piece; kept for its capacity
};

// What the page routines read besides the page itself.
struct Seitenumfeld {
    const LigaDaten& liga;
    const Pfade& pfade;
    const Uhr& uhr;
    Zufallsquelle& zufall;
};

// The lines of a side file (snippet, match comment) as UTF-8; none when it cannot be read.
// The file is Windows-1252 like the pages, so its bytes come back out unchanged.
std::vector<std::string> SeitenDateiZeilen(const std::filesystem::path& datei);

// The user's own HTML lines for the head: Pfad_Files + DateiName + ".inc". Empty when the
// league's name is no safe file name.
std::filesystem::path SnippetDatei(const Pfade& pfade, const LigaDaten& liga);

// Clears the buffer and starts a page. prefix is "" in the site folder, "../" one below.
// The snippet is embedded raw: it is HTML written by the user for exactly this place.
void Seitenkopf(Seitenpuffer& puffer, const Seitenumfeld& umfeld, std::string_view titel,
                std::string_view prefix);
// The same head without the snippet (the title strip of the frame set).
void SeitenkopfOhneSnippet(Seitenpuffer& puffer, std::string_view titel, std::string_view prefix);

void Auswahlskript(Seitenpuffer& puffer);

struct AuswahlZiel {
    std::string datei;
    std::string text;  // HTML
};
// The selection box in two halves around its option lines, for the pages whose option lines
// have a form of their own.
void AuswahlAnfang(Seitenpuffer& puffer);
void AuswahlEnde(Seitenpuffer& puffer);
// The selection box; the option whose file is `aktuell` is marked as selected.
void Auswahlbox(Seitenpuffer& puffer, const std::vector<AuswahlZiel>& ziele,
                std::string_view aktuell);

// The six addresses the credit line links to, and the chance in per cent of each.
struct Werbeadresse {
    const char* adresse;
    int prozent;
};
extern const Werbeadresse Werbeadressen[6];
// The address for a number 0..99.
const char* WerbeadresseFuer(int zahl);

void Seitenfuss(Seitenpuffer& puffer, const Seitenumfeld& umfeld);

// An address the user typed without "http://" as the link's target, escaped: "http://" goes in
// front unless the address already begins with "http://" or "https://" (in any letter case).
std::string WebAdresse(std::string_view adresse);

// A Windows colour value (red in the low byte) as "#RRGGBB".
std::string FarbText(std::int32_t farbe);

// The back link, a line of its own; some pages indent it by two blanks.
enum class Einzug { Ohne, ZweiLeer };
void ZurueckLink(Seitenpuffer& puffer, Einzug einzug);

// A team's page number "01".."16"; a match, player or pair number "001".
std::string ZweiStellen(int zahl);
std::string DreiStellen(int zahl);

}  // namespace zemo
