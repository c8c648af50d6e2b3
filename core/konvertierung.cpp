#include "core/konvertierung.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/dateien.h"
#include "core/konvertierung_tabellen.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/pfade.h"
#include "core/text.h"

namespace zemo {
namespace fs = std::filesystem;
using namespace konvertierung;

namespace {

constexpr const char* kFormatFalsch =
    "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";

// The old record as read. A byte outside it reads as 0, so a table entry can never read
// beyond the buffer whatever the file holds.
class AlterSatz {
public:
    explicit AlterSatz(std::string bytes) : b_(std::move(bytes)) {}
    u8 byte(long off) const {
        return off >= 0 && off < static_cast<long>(b_.size()) ? static_cast<u8>(b_[off]) : 0;
    }
    std::int32_t i32(long off) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(byte(off + i)) << (8 * i);
        return static_cast<std::int32_t>(v);
    }

private:
    std::string b_;
};

void WertSchreiben(u8* ziel, int laenge, double wert) {
    switch (laenge) {
        case 8: reinterpret_cast<LeF64*>(ziel)->set(wert); break;
        case 4: reinterpret_cast<LeI32*>(ziel)->set(static_cast<std::int32_t>(wert)); break;
        case 2: reinterpret_cast<LeI16*>(ziel)->set(static_cast<std::int16_t>(wert)); break;
        default: *ziel = static_cast<u8>(wert); break;
    }
}

// Applies the moves to one slot: `von` is the slot's start in the old record, `ziel` the new
// slot's first byte, `groesse` its size.
void Anwenden(const std::vector<Zug>& zuege, const AlterSatz& alt, long von, u8* ziel,
              std::size_t groesse) {
    for (const Zug& z : zuege) {
        for (int i = 0; i < z.anzahl; ++i) {
            const long q = von + z.von + long(i) * z.schrittVon;
            const std::size_t n = static_cast<std::size_t>(z.nach + i * z.schrittNach);
            const std::size_t breite = z.art == Art::Text || z.art == Art::TextWert
                                           ? std::size_t(z.laenge) + 1
                                           : std::size_t(std::max(z.laenge, 1));
            if (n + breite > groesse) continue;  // a table entry outside the slot: never
            u8* d = ziel + n;
            switch (z.art) {
                case Art::Bytes:
                    for (int k = 0; k < z.laenge; ++k) d[k] = alt.byte(q + k);
                    break;
                case Art::Text: {
                    const int laenge = std::min<int>(alt.byte(q), z.laenge);
                    for (int k = 0; k < laenge; ++k) d[1 + k] = alt.byte(q + 1 + k);
                    d[0] = static_cast<u8>(laenge);
                    break;
                }
                case Art::PlusEins: d[0] = static_cast<u8>(alt.byte(q) + 1); break;
                case Art::Flag: d[0] = alt.byte(q) == 0 ? 0 : 1; break;
                case Art::Wert: WertSchreiben(d, z.laenge, z.wert); break;
                case Art::TextWert: {
                    const std::string t = Utf8ZuCp1252(z.text);
                    const std::size_t laenge = std::min<std::size_t>(t.size(), z.laenge);
                    std::memcpy(d + 1, t.data(), laenge);
                    d[0] = static_cast<u8>(laenge);
                    break;
                }
                case Art::Leeren: d[0] = 0; break;
            }
        }
    }
}

void BlockAnwenden(const Block& b, const AlterSatz& alt, long von, u8* ziel, std::size_t groesse) {
    if (b.layout == nullptr || b.nach + sizeof(AnschriftDaten) > groesse) return;
    Anwenden(*b.layout, alt, von + b.von, ziel + b.nach, sizeof(AnschriftDaten));
}

template <typename T>
u8* Bytes(T& t) {
    return reinterpret_cast<u8*>(&t);
}

// The current record built from an old one; `neu` is a freshly reset record.
void Umsetzen(const Generation& g, const AlterSatz& alt, LigaDaten& neu) {
    u8* satz = Bytes(neu);
    // Settings with the division manager, the HTML sets, AltListe, titles and calendar.
    // The PDF letterhead needs no second default here: the record was reset just before and
    // no move writes it, so PDFKopfIndividuell alone comes from the old file.
    Anwenden(g.einstellungen, alt, 0, satz, sizeof neu);
    BlockAnwenden(g.staffelleiter, alt, 0, satz, sizeof neu);

    for (int t = 1; t <= kTeams; ++t) {
        const long von = long(t - 1) * g.teamGroesse;
        Anwenden(g.team, alt, von, Bytes(neu.team(t)), sizeof(TeamDaten));
        for (const Block& b : g.teamAnschriften)
            BlockAnwenden(b, alt, von, Bytes(neu.team(t)), sizeof(TeamDaten));
    }
    for (int p = 1; p <= kSpielerSlots; ++p)
        Anwenden(g.spieler, alt, g.spielerOffset + long(p - 1) * g.spielerGroesse,
                 Bytes(neu.spieler(p)), sizeof(SpielerDaten));
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const long von =
                g.spielOffset + long(h - 1) * g.rueckrundeSchritt + long(s - 1) * g.spielGroesse;
            SpielDaten& m = neu.spiel(h, s);
            Anwenden(g.spiel, alt, von, Bytes(m), sizeof(SpielDaten));
            if (g.spielsystemDerLiga) m.Spielsystem = neu.Einstellungen.Spielsystem;
        }
    if (g.letzteHinSpielNeu)
        neu.Einstellungen.LetzteHinSpiel = static_cast<u8>(LetztesHinSpiel(neu));
}

// The names the old file may be kept under, in order: <name>.alt, <name>.1.alt, <name>.2.alt, ...
fs::path AltKopie(const fs::path& datei, int nummer) {
    fs::path p = datei;
    p.replace_extension(nummer == 0 ? std::string(".alt") : "." + std::to_string(nummer) + ".alt");
    return p;
}
constexpr int kAltKopienHoechstens = 99;

bool GleicherInhalt(const fs::path& kopie, const std::string& original) {
    std::error_code fehler;
    const auto groesse = fs::file_size(kopie, fehler);
    if (fehler || groesse != original.size()) return false;
    const auto vorhanden = DateiLesen(kopie);
    return vorhanden && *vorhanden == original;
}

// Keeps the old file before it is replaced, under the first of its copy names that is free
// or already holds exactly this file. A copy that is there is never overwritten: an older
// backup of the same name is kept and the new copy takes the next number. Nothing when no
// copy could be made.
std::optional<fs::path> AltBehalten(const fs::path& datei) {
    const auto original = DateiLesen(datei);
    if (!original) return std::nullopt;
    for (int n = 0; n <= kAltKopienHoechstens; ++n) {
        const fs::path kopie = AltKopie(datei, n);
        std::error_code fehler;
        const fs::file_type art = fs::symlink_status(kopie, fehler).type();
        if (art == fs::file_type::not_found)
            return KopierenOhneUeberschreiben(datei, kopie) ? std::optional(kopie) : std::nullopt;
        // A link is no copy: the file it names may be the one about to be replaced.
        if (art == fs::file_type::regular && GleicherInhalt(kopie, *original)) return kopie;
    }
    return std::nullopt;
}

// One generation's attempt: nothing when the file is not of this generation.
enum class Versuch { Abgelehnt, NichtGeladen, Fehler, Konvertiert };

Versuch Versuchen(Anwendung& a, const Generation& g, const fs::path& datei) {
    auto bytes = DateiLesen(datei, static_cast<std::size_t>(g.satz));
    if (!bytes || bytes->size() < static_cast<std::size_t>(g.satz)) return Versuch::Abgelehnt;
    const AlterSatz alt(std::move(*bytes));
    const std::int32_t saison = alt.i32(g.saison);
    if (saison == 0 || (g.saisonHoechstens2499 && saison >= 2500)) return Versuch::Abgelehnt;

    const std::string frage =
        std::string("Die gewählt Datei ist im Format von ZEMO ") + g.name +
        " !\rSoll die Datei nach ZEMO " + "7.00c" + " konvertiert werden ?\r" +
        "Die Datei kann danach nicht mehr mit dem alten Programm geladen werden.";
    if (a.benutzer.Frage(frage, Knoepfe::JaNein) != Antwort::Ja) {
        a.benutzer.Meldung("Die Datei wurde nicht geladen !");
        // The league in memory becomes empty. Its name still points at the report texts of
        // a league that stays on disk; without the name the reset leaves them alone.
        a.L().Einstellungen.DateiName.leeren();
        LigaReset(a.L(), a.pfade, a.uhr.heute());
        return Versuch::NichtGeladen;
    }

    // A fresh record: no byte of the league in memory reaches the converted one, and its
    // reset cannot touch another league's report texts.
    auto neu = std::make_unique<LigaDaten>();
    LigaReset(*neu, a.pfade, a.uhr.heute());
    Umsetzen(g, alt, *neu);
    if (!SichererLigaName(neu->Einstellungen.DateiName.roh()))
        neu->Einstellungen.DateiName.set(DateiNameAusPfad(datei));

    // The old file is replaced only after a copy of it is kept, and then in one step.
    const std::optional<fs::path> kopie = AltBehalten(datei);
    if (!kopie || !AtomarSchreiben(datei, LigaBytes(*neu))) {
        a.benutzer.Fehler("FEHLER BEIM SPEICHERN");
        return Versuch::Fehler;
    }
    a.L() = *neu;
    if (*kopie != AltKopie(datei, 0))
        a.benutzer.Information("Die alte Datei wurde unter \"" + kopie->string() +
                               "\" aufbewahrt,\rda \"" + AltKopie(datei, 0).filename().string() +
                               "\" bereits eine andere Datei enthält.");
    return Versuch::Konvertiert;
}

}  // namespace

bool LigaKonvertieren(Anwendung& a, const fs::path& datei) {
    std::error_code fehler;
    std::int64_t groesse = -1;
    if (fs::is_regular_file(datei, fehler)) {
        const auto s = fs::file_size(datei, fehler);
        if (!fehler) groesse = static_cast<std::int64_t>(s);
    }
    for (const Generation& g : Generationen()) {
        if (groesse < g.groesseVon || groesse > g.groesseBis) continue;
        switch (Versuchen(a, g, datei)) {
            case Versuch::Abgelehnt: continue;
            case Versuch::Konvertiert: return true;
            case Versuch::NichtGeladen:
            case Versuch::Fehler: return false;
        }
    }
    a.benutzer.Meldung(kFormatFalsch);
    return false;
}

}  // namespace zemo
