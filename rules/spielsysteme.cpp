/*
 * Loads the game-systems catalogue from its file into the application, copies one catalogue slot
 * into the working system parameters, lists the occupied slots, and works out which system governs
 * a match and how many of its games a complete match shows. SystemAnwenden, SystemListe and
 * SystemDesSpiels all read the a.katalog that SystemKatalogLaden fills. Whenever a slot is missing
 * or free, SystemAnwenden and SystemDesSpiels fall back to the first catalogue entry, Systeme[0].
 * GespielteSpiele reads only a catalogue entry and the league's players, never a.system.
 */
#include "rules/spielsysteme.h"

#include <algorithm>
#include <cstring>

#include "core/dateien.h"

namespace zemo {
namespace fs = std::filesystem;

std::optional<SystemKatalog> KatalogAusBytes(std::string_view bytes) {
    if (bytes.size() < kKatalogGroesse) return std::nullopt;
    SystemKatalog k;
    // Only the first kKatalogGroesse bytes are copied as the raw image of the catalogue; any bytes
    // after them are ignored.
    std::memcpy(static_cast<void*>(&k), bytes.data(), kKatalogGroesse);
    return k;
}

fs::path KatalogDatei(const Pfade& pfade) { return pfade.ProgrammPfad / "Files" / "SplSystem.ssy"; }

KatalogStatus SystemKatalogLaden(Anwendung& a) {
    const fs::path datei = KatalogDatei(a.pfade);
    if (!IstDatei(datei)) {
        a.benutzer.Fehler("Die Spielsystemedatei konnte nicht gefunden werden !");
        a.benutzer.Meldung("Das Programm wird wieder beendet.");
        return KatalogStatus::Fehlt;
    }
    // A failed read (no bytes) and a short one both end in Fehlerhaft, and a.katalog keeps its
    // previous contents because it is assigned only on success.
    const auto bytes = DateiLesen(datei, kKatalogGroesse);
    const auto katalog = bytes ? KatalogAusBytes(*bytes) : std::nullopt;
    if (!katalog) {
        a.benutzer.Fehler("!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!");
        return KatalogStatus::Fehlerhaft;
    }
    a.katalog = *katalog;
    return KatalogStatus::Geladen;
}

namespace {

void Bilanzgruppen(Anwendung& a, const Spielsystem& s) {
    SystemParameter& p = a.system;
    switch (s.Bilanzwertung) {
        // Bilanzwertung picks the number of balance groups: 0 pairs the players (6 players give 3
        // groups), 1 gives each player a group, 2 puts everyone in one group.
        case 0: p.Paarkreuze = p.SpielerAnzahl / 2; break;
        case 1: p.Paarkreuze = p.SpielerAnzahl; break;
        case 2: p.Paarkreuze = 1; break;
        default: break;  // any other value leaves the groups as they were
    }
    // Two combinations are overruled to a single group: kind 1 with more than 4 players, and kind
    // 0 with an odd count (5 players would give 5 / 2 = 2 groups).
    if ((s.Bilanzwertung == 1 && p.SpielerAnzahl > 4) ||
        (s.Bilanzwertung == 0 && p.SpielerAnzahl % 2 != 0)) {
        a.benutzer.Meldung(
            "Es gabe einen Fehler bei der Bilanzwertung. Zur Fehlervermeidung\r"
            "wurde Sie automatisch auf \"Keine Differenzierung\" geändert.\r"
            "Sie können dies über den Systemeditor ändern.");
        p.Paarkreuze = 1;
    }
}

}  // namespace

void SystemAnwenden(Anwendung& a, int n) {
    const Spielsystem* s = a.katalog.system(n);
    // A slot number outside the catalogue or a free slot is reported, the league is switched to
    // slot 1, and slot 1's data is applied in its place.
    if (!s || !s->belegt()) {
        a.benutzer.Meldung("Bislang war das Spielsystem mit der Nummer " + std::to_string(n) +
                           " eingestelt\rDieser Speicherplatz in der Spielsystem-Datei nicht "
                           "belegt !!\rEs wird automatisch auf \"" +
                           a.katalog.Systeme[0].Name.get() + "\" umgestellt.");
        a.L().Einstellungen.Spielsystem = 1;
        n = 1;
        s = &a.katalog.Systeme[0];
    }
    SystemParameter& p = a.system;
    p.SystemNr = n;
    p.SpielerAnzahl = s->AnzahlSpieler;
    p.DoppelAnzahl = s->AnzahlDoppel;
    p.SiegGrenze = s->Siegpunkt;
    // A zero Mindestspiele means the win mark is also the minimum: Siegpunkt 9, Mindestspiele 0
    // gives 9 and 9, so KampflosSpiele is 9; Siegpunkt 8, Mindestspiele 15 gives KampflosSpiele
    // 15.
    p.MindestGrenze = s->Mindestspiele != 0 ? s->Mindestspiele : s->Siegpunkt;
    p.KampflosSpiele = std::max(p.SiegGrenze, p.MindestGrenze);
    // The match record has room for 20 games; a catalogue claiming more is read as 20.
    p.SpielAnzahl = std::min<int>(s->AnzahlSpiele, kSpieleJeSpiel);

    // Clearing first keeps positions of a previously applied system from surviving past the new
    // SpielAnzahl.
    std::memset(p.PosHeim, 0, sizeof p.PosHeim);
    std::memset(p.PosGast, 0, sizeof p.PosGast);
    p.MaxEinzelHeim = p.MaxEinzelGast = p.MaxDoppelHeim = p.MaxDoppelGast = 0;
    for (int k = 0; k < p.SpielAnzahl; ++k) {
        p.PosHeim[k] = s->HeimPos[k];
        p.PosGast[k] = s->GastPos[k];
        // A code below 10 is a singles position, 10 and above a doubles position offset by 10
        // (code 12 counts as doubles 2); the maxima give how many singles and doubles positions
        // each side uses.
        const auto hoechster = [](int& einzel, int& doppel, int code) {
            if (code < 10)
                einzel = std::max(einzel, code);
            else
                doppel = std::max(doppel, code - 10);
        };
        hoechster(p.MaxEinzelHeim, p.MaxDoppelHeim, p.PosHeim[k]);
        hoechster(p.MaxEinzelGast, p.MaxDoppelGast, p.PosGast[k]);
    }
    Bilanzgruppen(a, *s);
}

std::vector<SystemEintrag> SystemListe(const SystemKatalog& katalog) {
    std::vector<SystemEintrag> liste;
    // The entries carry the slot number, not the list index, so a caller must map a chosen line
    // back through nr.
    for (int n = 1; n <= kSystemSlots; ++n)
        if (const Spielsystem& s = *katalog.system(n); s.belegt())
            liste.push_back({s.Name.get() + " (" + s.Kurzname.get() + ")", n});
    return liste;
}

int SpielsystemDesSpiels(const LigaDaten& liga, int h, int s) {
    // With fixed systems (SystemVariabel 0), every match uses the league's system; otherwise the
    // system stored with the match itself.
    return liga.Einstellungen.SystemVariabel == 0 ? liga.Einstellungen.Spielsystem
                                                  : liga.spiel(h, s).Spielsystem;
}

const Spielsystem& SystemDesSpiels(const Anwendung& a, int h, int s) {
    const Spielsystem* system = a.katalog.system(SpielsystemDesSpiels(a.L(), h, s));
    return system && system->belegt() ? *system : a.katalog.Systeme[0];
}

namespace {

// A side of a game fielding the pseudo-player: the single's player or one of the pair.
bool SeiteKampflos(const LigaDaten& liga, const SpielDaten& sp, int seite, int code) {
    // Player numbers outside 1..kSpielerSlots, such as 0 for an empty place, never count as the
    // pseudo-player.
    const auto pseudo = [&](int p) {
        return p >= 1 && p <= kSpielerSlots && liga.spieler(p).kampflos();
    };
    // Codes 1..6 are singles positions and 11..13 doubles pairs, where one pseudo-player in the
    // pair is enough; any other code is never a walkover side.
    if (code >= 1 && code <= 6) return pseudo(sp.Aufstellung[seite][code - 1]);
    if (code >= 11 && code <= 13)
        return pseudo(sp.Doppel[seite][code - 11][0]) || pseudo(sp.Doppel[seite][code - 11][1]);
    return false;
}

}  // namespace

// Example: 7 + 2 results with a cap of 16; pass one checks games 1..9 and finds 2 double
// walkovers, so bis becomes 11; pass two checks only games 10..11, finds 1, so the result is 12.
// Both passes stop at the system's game count or 20.
int GespielteSpiele(const LigaDaten& liga, const SpielDaten& sp, const Spielsystem& system) {
    const int grenze = std::min<int>(system.AnzahlSpiele, kSpieleJeSpiel);
    int bis = std::min(sp.SpieleHeim + sp.SpieleGast, grenze);
    int von = 1;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        int mehr = 0;
        for (int g = von; g <= bis; ++g)
            if (SeiteKampflos(liga, sp, 0, system.HeimPos[g - 1]) &&
                SeiteKampflos(liga, sp, 1, system.GastPos[g - 1]))
                ++mehr;
        von = bis + 1;
        bis = std::min(bis + mehr, grenze);
    }
    return bis;
}

}  // namespace zemo
