/*
 * Shared roster and player routines over the league data. They look up roster places and free
 * slots, check and normalise birth dates, remove roster entries and players from line-ups and
 * matches, and keep substitute codes in step between teams. One player slot can stand in several
 * teams' rosters. An entry with ErsatzKenn 2 takes its code from the player's other entries:
 * ErsatzKennungSetzen pushes the code out and ErsatzKennungHolen pulls it in. Cleanup routines
 * free slots that no roster uses and close gaps in rosters.
 */
#include "teams/spieler_routinen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "teams/vermerke.h"

namespace zemo {

int KaderSpieler(const LigaDaten& liga, int t, int k) {
    if (t < 1 || t > kTeams || k < 1 || k > kKaderPlaetze) return 0;
    const int p = liga.team(t).Kader[k - 1].Spieler;
    return p <= kSpielerSlots ? p : 0;  // a damaged file may hold numbers beyond the slots
}

int KaderAnzahl(const LigaDaten& liga, int t) {
    // Returns the last occupied place, not a count; on a packed roster the two agree.
    for (int k = kKaderPlaetze; k >= 1; --k)
        if (liga.team(t).Kader[k - 1].Spieler != 0) return k;
    return 0;
}

int ErsterFreierKaderPlatz(const LigaDaten& liga, int t) {
    for (int k = 1; k <= kKaderPlaetze; ++k)
        if (liga.team(t).Kader[k - 1].Spieler == 0) return k;
    return 0;
}

int ErsterFreierSpielerSlot(const LigaDaten& liga) {
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (!liga.spieler(p).belegt()) return p;
    return 0;
}

bool IstReservierterName(std::string_view nachname) {
    // The name is compared after conversion to CP1252 and lowering, so any case of the reserved
    // name is rejected.
    return KleinCp1252(Utf8ZuCp1252(nachname)) == "kampflos";
}

namespace {

bool NurZiffern(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char z) { return z >= '0' && z <= '9'; });
}

int ZiffernWert(std::string_view s) {
    int wert = 0;
    for (char z : s) {
        wert = wert * 10 + (z - '0');
        // The cap keeps long digit runs from overflowing int, and a capped part then fails the
        // range checks.
        if (wert > 100000) return 100000;  // far beyond any valid part
    }
    return wert;
}

}  // namespace

std::string GebDatumPruefen(std::string_view text, int saison) {
    std::string_view tag, monat, jahr;
    // In dotted form "5.3.85" splits into 5, 3 and 85. Without dots, six or eight digits are split
    // as DDMMYY or DDMMYYYY.
    if (text.find('.') != std::string_view::npos) {
        if (text.front() == '.' || text.back() == '.') return {};
        const std::size_t p1 = text.find('.');
        const std::size_t p2 = text.find('.', p1 + 1);
        if (p2 == std::string_view::npos) return {};
        tag = text.substr(0, p1);
        monat = text.substr(p1 + 1, p2 - p1 - 1);
        jahr = text.substr(p2 + 1);
    } else {
        if (text.size() != 6 && text.size() != 8) return {};
        tag = text.substr(0, 2);
        monat = text.substr(2, 2);
        jahr = text.substr(4);
    }
    if (!NurZiffern(tag) || !NurZiffern(monat) || !NurZiffern(jahr)) return {};
    const int t = ZiffernWert(tag), m = ZiffernWert(monat), j = ZiffernWert(jahr);
    if (t < 1 || t > 31 || m < 1 || m > 12) return {};
    // One- and three-digit years are rejected, and so are four-digit years below 1900.
    if (jahr.size() == 1 || jahr.size() == 3) return {};
    if (j >= 100 && j < 1900) return {};
    if (j > saison + 1) return {};
    // February 29 needs a year divisible by four, tested on the year as typed.
    if (m == 2 && (t > 29 || (t == 29 && j % 4 != 0))) return {};
    // Two-digit years below 10 go to 2000 and up, the others to 1900 and up: "050385" gives
    // "05.03.1985" and "29.02.08" gives "29.02.2008".
    const int volljahr = j < 100 ? (j < 10 ? 2000 + j : 1900 + j) : j;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%d", t, m, volljahr);
    return puffer;
}

std::optional<double> TextZuDatumMitMonat(std::string_view text) {
    static constexpr const char* kMonate[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::vector<std::string_view> teile;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) teile.push_back(text.substr(start, i - start));
    }
    std::string datum(text);
    // A four-part text with an English month abbreviation in second place is rewritten: "12 Mar
    // 1985 10:00" becomes "12.03.1985 10:00". The month must match exactly, case included.
    if (teile.size() == 4) {
        for (int m = 0; m < 12; ++m)
            if (teile[1] == kMonate[m]) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "%02d", m + 1);
                datum = std::string(teile[0]) + "." + puffer + "." + std::string(teile[2]) + " " +
                        std::string(teile[3]);
            }
    }
    // A time after the date does not change the day.
    const std::size_t blank = datum.find(' ', datum.find_first_not_of(' '));
    if (blank != std::string::npos) datum.resize(blank);
    return TextZuDatum(datum);
}

void KaderEintragEntfernen(LigaDaten& liga, int t, int k) {
    if (t < 1 || t > kTeams || k < 1 || k > kKaderPlaetze) return;
    TeamDaten& team = liga.team(t);
    const int p = team.Kader[k - 1].Spieler;
    // Later entries move up one and the last place is emptied; an empty place needs no line-up
    // change.
    for (int i = k; i < kKaderPlaetze; ++i) team.Kader[i - 1] = team.Kader[i];
    KaderEintrag& letzter = team.Kader[kKaderPlaetze - 1];
    letzter.Spieler = 0;
    letzter.ErsatzKenn = 0;
    letzter.Ersatz.leeren();
    if (p == 0) return;
    // In each of the three line-ups that is switched on, the player's first place is removed and
    // the rest move up.
    for (int r = 0; r < 3; ++r) {
        if (team.AufstellungAktiv[r] != 1) continue;
        auto& liste = team.Aufstellung[r];
        for (int i = 0; i < kKaderPlaetze; ++i) {
            if (liste[i].Spieler != p) continue;
            for (int j = i; j + 1 < kKaderPlaetze; ++j) liste[j] = liste[j + 1];
            liste[kKaderPlaetze - 1] = {0, 0};
            break;
        }
    }
}

namespace {

// Removes every place holding p from a packed list; true when one was removed.
template <std::size_t N>
bool AusListeEntfernen(u8 (&liste)[N], int p) {
    bool geaendert = false;
    std::size_t ziel = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (liste[i] == p) {
            geaendert = true;
            continue;
        }
        // Kept places move up in order, so the list stays packed.
        liste[ziel++] = liste[i];
    }
    for (; ziel < N; ++ziel) liste[ziel] = 0;
    return geaendert;
}

}  // namespace

bool SpielerAusPaarungenEntfernen(LigaDaten& liga, int p) {
    if (p < 1 || p > kSpielerSlots) return false;
    bool betroffen = false;
    for (int h = 1; h <= kRunden; ++h) {
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& m = liga.spiel(h, s);
            bool geaendert = false;
            for (int d = 0; d < 2; ++d) {
                // Only removals from the line-up and the doubles set geaendert.
                AusListeEntfernen(m.Einsatz[d], p);
                geaendert |= AusListeEntfernen(m.Aufstellung[d], p);
                for (auto& paar : m.Doppel[d])
                    for (u8& spieler : paar)
                        if (spieler == p) {
                            // A doubles seat is set to 0 where it is, not closed up.
                            spieler = 0;
                            geaendert = true;
                        }
            }
            // A free slot is nobody's match: cleaned, but neither marked nor reported.
            if (geaendert && m.belegt()) {
                // An occupied match that lost the player gets kStatusAufstellungFehlt, and the
                // call reports true.
                m.Status = kStatusAufstellungFehlt;
                betroffen = true;
            }
        }
    }
    return betroffen;
}

std::string ErsatzCodeVon(const LigaDaten& liga, int t, int k) {
    const KaderEintrag& e = liga.team(t).Kader[k - 1];
    // ErsatzKenn 1 means a typed code; otherwise the code is derived from the team number and the
    // place k.
    if (e.ErsatzKenn == 1) return e.Ersatz.get();
    return ErsatzCode(liga, liga.team(t).TeamNr, k);
}

void ErsatzKennungSetzen(LigaDaten& liga, int t, int k) {
    const int p = KaderSpieler(liga, t, k);
    // Entries with ErsatzKenn 2 or more do not push their code; only the player's own entry does.
    if (p == 0 || liga.team(t).Kader[k - 1].ErsatzKenn >= 2) return;
    const std::string code = ErsatzCodeVon(liga, t, k);
    // Every entry of the player in the other occupied teams gets the same code.
    for (int u = 1; u <= kTeams; ++u) {
        if (u == t || !liga.team(u).belegt()) continue;
        for (auto& e : liga.team(u).Kader)
            if (e.Spieler == p) e.Ersatz.set(code);
    }
}

void ErsatzKennungHolen(LigaDaten& liga, int t, int k) {
    const int p = KaderSpieler(liga, t, k);
    if (p == 0) return;
    KaderEintrag& ziel = liga.team(t).Kader[k - 1];
    for (int u = 1; u <= kTeams; ++u) {
        if (u == t || !liga.team(u).belegt()) continue;
        for (int j = 1; j <= kKaderPlaetze; ++j) {
            const KaderEintrag& e = liga.team(u).Kader[j - 1];
            // Only the entry where the player belongs names his place; other substitute
            // entries of the same player say nothing about it.
            if (e.Spieler != p || e.ErsatzKenn == 2) continue;
            // If several entries qualify, the last one found wins.
            ziel.Ersatz.set(ErsatzCodeVon(liga, u, j));
        }
    }
}

void AlleErsatzKennungenHolen(LigaDaten& liga) {
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        for (int k = 1; k <= kKaderPlaetze; ++k)
            if (liga.team(t).Kader[k - 1].Spieler != 0 && liga.team(t).Kader[k - 1].ErsatzKenn == 2)
                ErsatzKennungHolen(liga, t, k);
    }
}

void KaderVerdichten(LigaDaten& liga) {
    for (int t = 1; t <= kTeams; ++t) {
        // Numbers beyond the slots or pointing at free slots are emptied first, so the packing
        // below closes their places too.
        TeamDaten& team = liga.team(t);
        for (auto& e : team.Kader)
            if (e.Spieler != 0 && (e.Spieler > kSpielerSlots || !liga.spieler(e.Spieler).belegt()))
                e.Spieler = 0;
        // Repeated until no gap is left, so two empty entries in a row close as well.
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int k = 2; k <= kKaderPlaetze; ++k) {
                // Example with places 1 and 4 occupied: the first pass removes empty place 3 and
                // the next removes place 2, leaving the player of place 4 at place 2.
                // KaderEintragEntfernen on an empty place leaves the line-ups alone.
                if (team.Kader[k - 1].Spieler != 0 && team.Kader[k - 2].Spieler == 0) {
                    KaderEintragEntfernen(liga, t, k - 1);
                    weiter = true;
                }
            }
        }
    }
}

void SpielerFreigeben(Anwendung& a, int p) {
    LigaDaten& liga = a.L();
    SpielerDaten& s = liga.spieler(p);
    // Wechsel holds the partner slot with its sign ignored. The partner's link is cleared only
    // when it points back at p.
    const int partner = s.Wechsel.get() < 0 ? -s.Wechsel.get() : s.Wechsel.get();
    if (partner >= 1 && partner <= kSpielerSlots && partner != p) {
        SpielerDaten& q = liga.spieler(partner);
        const int zurueck = q.Wechsel.get() < 0 ? -q.Wechsel.get() : q.Wechsel.get();
        if (zurueck == p) q.Wechsel.set(0);
    }
    s.Nachname.leeren();
    s.Vorname.leeren();
    s.Jugend = 0;
    s.JES = 0;
    s.Sperrvermerk = 0;
    s.GebDatum.leeren();
    s.Wechsel.set(0);
    VermerkLoeschen(SpielerVermerkDatei(a, p));
}

namespace {

bool InEinemKader(const LigaDaten& liga, int p) {
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        for (const auto& e : liga.team(t).Kader)
            if (e.Spieler == p) return true;
    }
    return false;
}

template <std::size_t N>
bool SteuerzeichenEntfernen(Text<N>& text) {
    // Only bytes below 32 are removed; bytes from 128 up stay, since the cast to unsigned char
    // keeps them positive.
    std::string roh(text.roh());
    const auto ende = std::remove_if(roh.begin(), roh.end(),
                                     [](char z) { return static_cast<unsigned char>(z) < 32; });
    // When nothing was removed, the text is left untouched and false is returned.
    if (ende == roh.end()) return false;
    roh.erase(ende, roh.end());
    text.setRoh(roh);
    return true;
}

}  // namespace

void SpielerBereinigen(Anwendung& a) {
    LigaDaten& liga = a.L();
    for (int p = 1; p <= kSpielerSlots; ++p) {
        SpielerDaten& s = liga.spieler(p);
        if (!s.belegt()) continue;
        // A slot that no occupied team's roster names is freed instead of checked.
        if (!InEinemKader(liga, p)) {
            SpielerFreigeben(a, p);
            continue;
        }
        const bool vorname = SteuerzeichenEntfernen(s.Vorname);
        const bool nachname = SteuerzeichenEntfernen(s.Nachname);
        // Each cleaned player gets his own message.
        if (vorname || nachname)
            a.benutzer.Meldung("Es trat ein Datenfehler bei Spieler " + s.Vorname.get() + " " +
                               s.Nachname.get() + " auf !" + "\r" +
                               "Bitte kontrollieren sie den Spieler.");
    }
    for (auto& team : liga.Teams) {
        // Only unused teams lose their lock lists; used teams keep theirs.
        if (team.belegt()) continue;
        for (auto& n : team.SperrName) n.leeren();
        for (auto& k : team.SperrKenn) k.leeren();
    }
}

void GebDatumNormalisieren(Anwendung& a) {
    LigaDaten& liga = a.L();
    if (liga.Einstellungen.GebDatumPflicht != 1) return;
    int fehlend = 0;
    std::string beispiel;
    for (auto& s : liga.Spieler) {
        // Empty dates and Kampflos placeholders are not counted as missing.
        if (!s.belegt() || s.kampflos() || s.GebDatum.leer()) continue;
        const auto datum = TextZuDatumMitMonat(s.GebDatum.get());
        // A parsable date is rewritten in DatumText's form. One that fails is counted, and the
        // first such player is named in the message.
        if (datum) {
            s.GebDatum.set(DatumText(*datum));
        } else {
            if (fehlend == 0) beispiel = s.Vorname.get() + " " + s.Nachname.get();
            ++fehlend;
        }
    }
    if (fehlend > 0)
        a.benutzer.Meldung("Achtung ! Insgesamt " + std::to_string(fehlend) +
                           " Spieler haben kein Geburtsdatum !" + "\r" + "(z.B. " + beispiel + ")");
}

int KampflosSpielerAnlegen(Anwendung& a, int t) {
    LigaDaten& liga = a.L();
    const int k = ErsterFreierKaderPlatz(liga, t);
    // Both the roster place and the slot are found before anything is written, so a full roster or
    // a full slot table leaves the data unchanged.
    if (k == 0) {
        a.benutzer.Meldung(kKeinSpielerPlatz);
        return 0;
    }
    const int q = ErsterFreierSpielerSlot(liga);
    if (q == 0) {
        a.benutzer.Meldung(kKeinSpielerSlot);
        return 0;
    }
    SpielerDaten& s = liga.spieler(q);
    SpielerReset(s);
    s.Nachname.set("Kampflos");
    // The first name is the slot number, so placeholders differ, e.g. "Kampflos" / "17" for slot
    // 17.
    s.Vorname.set(std::to_string(q));
    VermerkLoeschen(SpielerVermerkDatei(a, q));  // a remark left in a free slot is nobody's
    KaderEintrag& e = liga.team(t).Kader[k - 1];
    e.Spieler = static_cast<u8>(q);
    e.ErsatzKenn = 0;
    e.Ersatz.leeren();
    // Returns the roster place (1-based); on failure it returns 0 after a message.
    return k;
}

}  // namespace zemo
