/*
 * Exports one team of the open league into a .Team file in the Temp folder, and imports such a
 * file into the lowest free team slot. Export copies the team slot and the player records of its
 * roster into a TeamDatei and writes its bytes under a name passed through SichererDateiname.
 * Import accepts either file size and refuses a team whose name and number are already in the
 * league. It copies the team, converting the older form field by field, then gives each roster
 * player a free player slot. Finally it rewrites line-ups and club-change links to the new slot
 * numbers.
 */
#include "teams/team_datei.h"

#include <cstring>
#include <map>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {
namespace fs = std::filesystem;

// Works byte by byte, so multi-byte UTF-8 letters pass unchanged; only single bytes and the
// two-byte C1 pairs are replaced. Example: "../x" first becomes ".._x", then the leading dots give
// "___x".
std::string SichererDateiname(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto z = static_cast<unsigned char>(utf8[i]);
        // C1 control characters (U+0080..U+009F) are two bytes in UTF-8.
        if (z == 0xC2 && i + 1 < utf8.size()) {
            const auto n = static_cast<unsigned char>(utf8[i + 1]);
            if (n >= 0x80 && n <= 0x9F) {
                aus += '_';
                // Skips the continuation byte, so the whole pair becomes a single "_".
                ++i;
                continue;
            }
        }
        if (z < 0x20 || z == 0x7F || z == '/' || z == '\\')
            aus += '_';
        else
            aus += static_cast<char>(z);
    }
    // Only the run of dots at the start is replaced; "a.b" stays as it is.
    for (char& z : aus) {
        if (z != '.') break;
        z = '_';
    }
    // Every input byte or C1 pair yields one output character, so only an empty input is still
    // empty here.
    if (aus.empty()) aus = "_";
    return aus;
}

std::string ExportName(const TeamDaten& team) {
    std::string name = team.Vereinsname.get();
    // A team number of 0 or 1 gives the bare club name.
    if (team.TeamNr > 1) name += " " + std::to_string(team.TeamNr);
    return name;
}

TeamDatei TeamDateiBauen(const LigaDaten& liga, int t) {
    // Zero-initialised, so a roster entry with no valid player number leaves an all-zero player
    // record, which import treats as "no player" through its empty surname.
    TeamDatei d{};
    d.Team = liga.team(t);
    for (int k = 1; k <= kKaderPlaetze; ++k) {
        // Roster positions are counted from 1; the arrays from 0.
        const int p = d.Team.Kader[k - 1].Spieler;
        if (p >= 1 && p <= kSpielerSlots) d.Spieler[k - 1] = liga.spieler(p);
    }
    return d;
}

std::optional<GelesenesTeam> TeamDateiLesen(const fs::path& datei) {
    // One byte more than the larger form tells a file that is too long.
    const auto bytes = DateiLesen(datei, kTeamDateiGroesse + 1);
    if (!bytes) return std::nullopt;
    GelesenesTeam g;
    // Only an exact size match chooses a form; the header asserts that both records have alignment
    // 1 and these exact sizes.
    if (bytes->size() == kTeamDateiAltGroesse) {
        g.alt = true;
        std::memcpy(static_cast<void*>(&g.altDaten), bytes->data(), kTeamDateiAltGroesse);
    } else if (bytes->size() == kTeamDateiGroesse) {
        std::memcpy(static_cast<void*>(&g.neu), bytes->data(), kTeamDateiGroesse);
    } else {
        return std::nullopt;
    }
    // A record without a name would fill a slot that counts as free.
    if (g.NameRoh().empty()) return std::nullopt;
    return g;
}

bool TeamExportieren(Anwendung& a, int t) {
    LigaDaten& liga = a.L();
    // An out-of-range or empty slot returns false before the user is asked anything.
    if (t < 1 || t > kTeams || !liga.team(t).belegt()) return false;
    const std::string name = ExportName(liga.team(t));
    if (a.benutzer.Frage("Soll das Team " + name + " exportiert werden ?", Knoepfe::JaNein) !=
        Antwort::Ja)
        return false;

    const TeamDatei d = TeamDateiBauen(liga, t);
    // sizeof d is kTeamDateiGroesse, the size that TeamDateiLesen reads as the current form.
    const std::string bytes(reinterpret_cast<const char*>(&d), sizeof d);

    // The club name comes from the league file: it must not lead out of the Temp folder.
    const std::string dateiname =
        SichererDateiname(std::to_string(liga.Einstellungen.Saison.get()) + " " + name) + ".Team";
    const fs::path ordner = a.pfade.Pfad_Temp;
    const fs::path ziel = ordner / dateiname;
    std::error_code fehler;
    // The error code is not checked here; the test that follows decides whether the folder is
    // usable.
    fs::create_directories(ordner, fehler);
    // The parent check rejects any name that would not sit directly inside the Temp folder.
    if (!IstOrdner(ordner) || ziel.parent_path() != ordner) {
        a.benutzer.Fehler(kSpeicherFehler);
        return false;
    }
    // Two clubs may give the same file name; an existing file goes only when the user says so.
    if (fs::exists(fs::symlink_status(ziel, fehler))) {
        if (a.benutzer.Frage("Die Datei \"" + dateiname +
                                 "\" gibt es bereits im ZEMO-Temp-Verzeichnis.\r"
                                 "Soll sie ersetzt werden ?",
                             Knoepfe::JaNein) != Antwort::Ja)
            return false;
    }
    if (!AtomarSchreiben(ziel, bytes)) {
        a.benutzer.Fehler(kSpeicherFehler);
        return false;
    }
    a.benutzer.Meldung("Das Team wurde in der Datei \"" + dateiname +
                       "\" gespeichert (ZEMO-Temp-Verzeichnis) !");
    return true;
}

namespace {

template <std::size_t N, std::size_t M>
void Kopieren(Text<N>& ziel, const Text<M>& quelle) {
    // The older and current forms use texts of different capacities, so content is moved as raw
    // text rather than as the whole object.
    ziel.setRoh(quelle.roh());
}

void AnschriftUebernehmen(AnschriftDaten& z, const AnschriftAlt& q) {
    Kopieren(z.Name, q.Name);
    Kopieren(z.Vorname, q.Vorname);
    Kopieren(z.Strasse, q.Strasse);
    Kopieren(z.Ort, q.Ort);
    Kopieren(z.Telefon, q.Telefon);
    Kopieren(z.Mobil, q.Mobil);
    Kopieren(z.Fax, q.Fax);
    Kopieren(z.EMail, q.EMail);
    Kopieren(z.Dienst, q.Dienst);
    Kopieren(z.BLZ, q.BLZ);
    Kopieren(z.Konto, q.Konto);
    Kopieren(z.Bank, q.Bank);
}

// The older team part goes field by field into the slot; what it lacks keeps the slot's value.
void TeamAltUebernehmen(TeamDaten& z, const TeamDatenAlt& q) {
    Kopieren(z.Name, q.Name);
    Kopieren(z.Vereinsname, q.Vereinsname);
    z.TeamNr = q.TeamNr;
    std::memcpy(z.Kader, q.Kader, sizeof z.Kader);
    std::memcpy(z.Aufstellung, q.Aufstellung, sizeof z.Aufstellung);
    std::memcpy(z.AufstellungAktiv, q.AufstellungAktiv, sizeof z.AufstellungAktiv);
    // All addresses are cleared first, so the ones the older form has nothing for, and the hall's
    // missing fields, come out empty.
    for (auto& an : z.Anschriften) AnschriftLeeren(an);
    AnschriftUebernehmen(z.Anschriften[0], q.Anschrift1);
    AnschriftUebernehmen(z.Anschriften[2], q.Anschrift2);
    Kopieren(z.Anschriften[1].Name, q.Halle.Name);
    Kopieren(z.Anschriften[1].Strasse, q.Halle.Strasse);
    Kopieren(z.Anschriften[1].Ort, q.Halle.Ort);
    Kopieren(z.Anschriften[1].Telefon, q.Halle.Telefon);
    Kopieren(z.Zeit, q.Zeit);
    z.Spieltag = q.Spieltag;
    z.Zurueckgezogen = q.Zurueckgezogen;
    Kopieren(z.IndividNr, q.IndividNr);
    Kopieren(z.Homepage, q.Homepage);
}

void SpielerAltUebernehmen(SpielerDaten& z, const SpielerDatenAlt& q) {
    // The reset supplies the fields the older player record lacks; JES is then set to 0
    // explicitly.
    SpielerReset(z);
    Kopieren(z.GebDatum, q.GebDatum);
    Kopieren(z.Nachname, q.Nachname);
    Kopieren(z.Vorname, q.Vorname);
    Kopieren(z.SpielerNr, q.SpielerNr);
    z.Jugend = q.Jugend;
    z.Sperrvermerk = q.Sperrvermerk;
    z.Reserve = q.Reserve;
    z.SES = q.SES;
    z.Weiblich = q.Weiblich;
    z.Gesperrt = q.Gesperrt;
    z.JES = 0;
    // The link still holds the exporting league's slot number; TeamDateiImportieren remaps it
    // after all players are placed.
    z.Wechsel.set(q.Wechsel.get());
}

}  // namespace

int TeamDateiImportieren(Anwendung& a, const fs::path& datei) {
    LigaDaten& liga = a.L();
    const auto gelesen = TeamDateiLesen(datei);
    if (!gelesen) {
        a.benutzer.Fehler(kTeamImportFehler);
        return 0;
    }
    const GelesenesTeam& g = *gelesen;

    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        // Only name and number together count as a duplicate, so the same name with another team
        // number is accepted.
        if (team.belegt() && team.Name.roh() == g.NameRoh() && team.TeamNr == g.TeamNr()) {
            a.benutzer.Fehler("Es gibt bereits ein Team " + team.Name.get() + " (" +
                              TeamNumeral(liga, g.TeamNr()) + ") !" + "\r" +
                              "Der Import wurde abgebrochen !");
            return 0;
        }
    }

    const int t = liga.ersterFreierTeamSlot();
    if (t == 0) {
        a.benutzer.Fehler(kTeamImportKeinSlot);
        return 0;
    }

    TeamDaten& team = liga.team(t);
    // The current form replaces the whole slot; the older form writes over the slot's existing
    // content.
    if (g.alt)
        TeamAltUebernehmen(team, g.altDaten.Team);
    else
        team = g.neu.Team;
    // Remarks left behind by an earlier team of this slot are not the new team's.
    TeamVermerkeEntfernen(a, t);

    // The players go into free slots; the file's slot numbers are mapped to the new ones.
    std::map<int, int> neueNummer;
    // Once no player slot is left, every later roster entry is cleared instead of being placed.
    bool voll = false;
    for (int k = 1; k <= kKaderPlaetze; ++k) {
        KaderEintrag& e = team.Kader[k - 1];
        if (e.Spieler == 0) continue;
        if (voll) {
            e.Spieler = 0;
            continue;
        }
        const bool leer = g.alt ? g.altDaten.Spieler[k - 1].Nachname.leer()
                                : g.neu.Spieler[k - 1].Nachname.leer();
        if (leer) {
            // An entry without a player record would point at a slot that stays free.
            e.Spieler = 0;
            continue;
        }
        const int p = ErsterFreierSpielerSlot(liga);
        if (p == 0) {
            voll = true;
            e.Spieler = 0;
            continue;
        }
        SpielerDaten& s = liga.spieler(p);
        if (g.alt)
            SpielerAltUebernehmen(s, g.altDaten.Spieler[k - 1]);
        else
            s = g.neu.Spieler[k - 1];
        VermerkLoeschen(SpielerVermerkDatei(a, p));
        // If the same old number appears twice in the roster, the map keeps the first new slot,
        // while each entry still takes a slot of its own.
        neueNummer.emplace(e.Spieler, p);
        e.Spieler = static_cast<u8>(p);
    }

    // Returns 0 for an old number that was not placed, which empties the entry that names it.
    auto neu = [&](int alt) {
        const auto it = neueNummer.find(alt);
        return it == neueNummer.end() ? 0 : it->second;
    };
    // The line-up lists and the club-change links name players by the exporting league's
    // slot numbers: they follow their players, or are dropped when the player did not come.
    for (auto& liste : team.Aufstellung)
        for (auto& e : liste)
            if (e.Spieler != 0) e.Spieler = static_cast<u8>(neu(e.Spieler));
    for (const auto& [alt, p] : neueNummer) {
        SpielerDaten& s = liga.spieler(p);
        const int w = s.Wechsel.get();
        if (w == 0) continue;
        // The sign of the link is kept. Example: -7 with old slot 7 placed in slot 52 becomes -52;
        // an unplaced partner gives 0.
        const int partner = neu(w > 0 ? w : -w);
        s.Wechsel.set(static_cast<std::int16_t>(w > 0 ? partner : -partner));
    }

    // The team stays imported even without all of its players, so its slot is still returned.
    if (voll) {
        a.benutzer.Fehler(kTeamImportKeinSpieler);
        return t;
    }
    a.benutzer.Meldung(kTeamImportErfolg);
    return t;
}

int TeamImportieren(Anwendung& a) {
    const auto datei = a.benutzer.DateiOeffnen(a.pfade.Pfad_Temp, kTeamDateiFilter);
    // A cancelled file dialog imports nothing.
    if (!datei) return 0;
    return TeamDateiImportieren(a, *datei);
}

}  // namespace zemo
