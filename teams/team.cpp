/*
 * Builds what the teams-and-players dialog shows from the league record and changes that record
 * through the dialog's handlers. Every handler works on the slot in `aktuell` and on `a.L()`, then
 * redraws through `TeamZeigen` or `Aktualisieren`. Those run `ListenAufbauen`, then
 * `TeamAnzeigen`, which fills the view via `KaderAufbauen` and `KnoepfeSetzen`. Child dialogs are
 * handed back as `unique_ptr` with a callback into `TeamZeigen` or `Aktualisieren`, so the list
 * follows their changes. `FormShow` sets up the first team; `FormClose` checks pending times,
 * cleans every team and saves.
 */
#include "teams/team.h"

#include "teams/ma_fu1.h"
#include "teams/sperrspieler.h"
#include "teams/spl_hin_ruck_form.h"
#include "teams/spl_list_import_form.h"
#include "teams/team_datei.h"
#include "teams/teams_check.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "teams/aufstellung_bereinigen.h"
#include "teams/neu_team.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_editieren.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {

// --- roster lines ---------------------------------------------------------------------------

std::string KaderZeileText(const Anwendung& a, int t, int k) {
    // k is a 1-based roster position, so entry k sits at `Kader[k - 1]`.
    const LigaDaten& liga = a.L();
    const KaderEintrag& e = liga.team(t).Kader[k - 1];
    const SpielerDaten& s = liga.spieler(e.Spieler);
    // A "Kampflos" player gets only the position and the word, with no tags.
    if (s.kampflos()) return std::to_string(k) + ". KAMPFLOS";
    std::string zeile = std::to_string(k) + ".";
    // A status marker replaces the position number: a blocked player reads "(X) …" instead of "3.
    // …", and a positive or negative `Wechsel` gives "<-" or "->".
    if (s.Gesperrt == 1)
        zeile = "(X)";
    else if (s.Wechsel.get() > 0)
        zeile = "<-";
    else if (s.Wechsel.get() < 0)
        zeile = "->";
    // `SplNamen` 1 puts the surname first, "Nachname, Vorname"; any other value gives "Vorname
    // Nachname".
    if (liga.Einstellungen.SplNamen == 1)
        zeile += " " + s.Nachname.get() + ", " + s.Vorname.get();
    else
        zeile += " " + s.Vorname.get() + " " + s.Nachname.get();
    // The replacement text is shown only for players without the JES or JFG tag.
    if (e.ErsatzKenn != 0 && !s.JES && !s.Jugend) zeile += " (" + e.Ersatz.get() + ")";
    if (s.Jugend == 1) zeile += " (JFG)";
    if (s.JES == 1) zeile += " (JES)";
    if (s.Sperrvermerk == 1) zeile += " (SPV)";
    if (s.Reserve == 1) zeile += " (RES)";
    if (s.SES == 1) zeile += " (SES)";
    if (s.Weiblich == 1) zeile += " (w)";
    if (s.JuFo == 1) zeile += " (JFö)";
    if (s.WenigSpiele == 1) zeile += " (WSp)";
    if (SpielerHatVermerk(a, e.Spieler)) zeile += " (!)";
    return zeile;
}

Farbe KaderZeileFarbe(const LigaDaten& liga, int t, int k) {
    const KaderEintrag& e = liga.team(t).Kader[k - 1];
    const SpielerDaten& s = liga.spieler(e.Spieler);
    // The first matching flag wins, so a blocked youth player is red, not the youth colour.
    if (s.kampflos()) return farbe::Kampflos;
    if (s.Gesperrt == 1) return farbe::Rot;
    if (s.JES) return farbe::JES;
    if (s.Jugend) return farbe::Jugend;
    if (e.ErsatzKenn || s.Reserve || s.SES) return farbe::Ersatz;
    if (s.Sperrvermerk == 1) return farbe::Sperrvermerk;
    if (s.Weiblich == 1) return farbe::Weiblich;
    return farbe::Schwarz;
}

// --- time fields ----------------------------------------------------------------------------

std::optional<std::string> UhrzeitNormalisieren(const std::string& eingabe) {
    // An empty text is valid and stays empty, so a time can be cleared.
    if (eingabe.empty()) return eingabe;
    std::string s = eingabe;
    // Dots count as colons: "19.30" becomes "19:30".
    std::replace(s.begin(), s.end(), '.', ':');
    const std::size_t n = s.size();
    // A colon in the second-to-last place is rejected, e.g. "19:3".
    if (n >= 2 && s[n - 2] == ':') return std::nullopt;
    // One or two characters are never a time: "9" and "19" fail.
    if (n < 3) return std::nullopt;
    // Five or more characters are returned after the dot replacement without the digit check
    // below.
    if (n >= 5) return s;
    const auto doppelpunkte = std::count(s.begin(), s.end(), ':');
    // For three or four characters: digits only, at most one colon, and a colon only in a
    // four-character text.
    bool wohlgeformt = doppelpunkte <= 1;
    for (char z : s)
        if (!((z >= '0' && z <= '9') || (z == ':' && n == 4))) wohlgeformt = false;
    if (!wohlgeformt) return std::nullopt;
    // "1930" becomes "19:30"; a four-character text with a colon such as "9:30" is kept.
    if (n == 4) return doppelpunkte == 0 ? s.substr(0, 2) + ":" + s.substr(2) : s;
    // Three digits get a colon after the first: "930" becomes "9:30".
    return s.substr(0, 1) + ":" + s.substr(1);
}

// --- the dialog -----------------------------------------------------------------------------

Team::Team(Anwendung& anwendung) : a(anwendung) {}
Team::~Team() = default;

void Team::FormShow() {
    offen = true;
    // The first slot becomes current when it is occupied; otherwise no team is shown.
    aktuell = a.L().team(1).belegt() ? 1 : 0;
    ListenAufbauen();
    SpielerBereinigen(a);
    Seite = "Spieler";
    KaderPosition = 1;
    TeamAnzeigen();
}

void Team::FormActivate() {
    // Runs each time the dialog is activated again, so changes made in child dialogs appear in the
    // lists.
    KaderVerdichten(a.L());
    Aktualisieren();
}

void Team::FormClose() {
    // A time typed and not left yet (the dialog closed from the field) is checked as leaving
    // the field would check it.
    if (zeitGetippt_) ZeitExit();
    // Both pending checks run before the cleanup below, so a typed time is normalised before the
    // record is saved.
    if (zeit2Getippt_) Zeit2Exit();
    LigaDaten& liga = a.L();
    // Birth dates are normalised only when the settings require them.
    if (liga.Einstellungen.GebDatumPflicht == 1) GebDatumNormalisieren(a);
    for (int t = 1; t <= kTeams; ++t) AufstellungBereinigen(liga, t);
    SpielerBereinigen(a);
    AlleErsatzKennungenHolen(liga);
    offen = false;
    // Saving comes last, so the saved record includes all cleanup steps above.
    AutoSpeichern(a);
}

void Team::ListenAufbauen() {
    const LigaDaten& liga = a.L();
    TeamListe.Items.clear();
    SlotSpalte.clear();
    // `SlotSpalte` runs parallel to the list: line i shows the team in slot `SlotSpalte[i]`; free
    // slots get no line.
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        TeamListe.Items.push_back(MitTeamZusatz(liga, team.Name.get(), team.TeamNr));
        SlotSpalte.push_back(std::to_string(t));
    }
    // Stays -1 when the current slot is not listed, e.g. `aktuell` 0.
    TeamListe.ItemIndex = -1;
    for (std::size_t i = 0; i < SlotSpalte.size(); ++i)
        if (SlotSpalte[i] == std::to_string(aktuell)) TeamListe.ItemIndex = static_cast<int>(i);
}

void Team::TeamAnzeigen() {
    const LigaDaten& liga = a.L();
    // A slot out of range or no longer occupied falls back to 0, "no team".
    if (aktuell < 1 || aktuell > kTeams || !liga.team(aktuell).belegt()) aktuell = 0;
    // Resets every view field to its default, so lists such as `Anschriften` and `Kader` start
    // empty before being appended to.
    static_cast<TeamAnsicht&>(*this) = TeamAnsicht{};
    if (aktuell == 0) {
        Kopf = "-- Kein Team verfügbar --";
        SperrZeile = "0 Spieler für dieses Team gesperrt";
        KaderPosition = 1;
    } else {
        const TeamDaten& team = liga.team(aktuell);
        Kopf = MitTeamZusatz(liga, team.Vereinsname.get(), team.TeamNr);
        KopfFarbe =
            (team.Zurueckgezogen == 1 || team.Gestrichen == 1) ? farbe::Rot : farbe::Schwarz;
        // Clamped to the seven-entry day list (indexes 0..6).
        SpieltagIndex = std::min<int>(team.Spieltag, 6);
        // Clamped to 7 because that list has a leading empty entry.
        Spieltag2Index = std::min<int>(team.Spieltag2, 7);
        Zeit = team.Zeit.get();
        Zeit2 = team.Zeit2.get();
        Ballfarbe = team.Ballfarbe.get();
        Zurueckgezogen = team.Zurueckgezogen == 1;
        Gestrichen = team.Gestrichen == 1;
        VerlegBefreit = team.VerlegBefreit == 1;
        ZurueckgezogenFarbe = Zurueckgezogen ? farbe::Rot : farbe::Schwarz;
        GestrichenFarbe = Gestrichen ? farbe::Rot : farbe::Schwarz;
        VerlegBefreitFarbe = VerlegBefreit ? farbe::Gruen : farbe::Schwarz;
        // Only addresses whose title is set in the settings are listed.
        for (int k = 0; k < kAnschriften; ++k) {
            const auto& titel = liga.Einstellungen.AnschriftTitel[k];
            if (titel.leer()) continue;
            Anschriften.push_back(titel.get() + ": " + team.Anschriften[k].Vorname.get() + " " +
                                  team.Anschriften[k].Name.get());
        }
        int gesperrt = 0;
        for (const auto& n : team.SperrName)
            if (!n.leer()) ++gesperrt;
        SperrZeile = std::to_string(gesperrt) + " Spieler für dieses Team gesperrt";
        // A remark file that cannot be read shows as an empty memo.
        VermerkOffiziell =
            VermerkLesen(TeamVermerkDatei(a, aktuell, VermerkArt::Offiziell)).value_or("");
        VermerkIntern = VermerkLesen(TeamVermerkDatei(a, aktuell, VermerkArt::Intern)).value_or("");
        KaderAufbauen();
    }
    // The memos now hold the stored text; `Aktualisieren` re-enables this when typed text is put
    // back.
    AenderungenUebernehmen.Enabled = false;
    KnoepfeSetzen();
}

void Team::KaderAufbauen() {
    Kader.clear();
    if (aktuell == 0) return;
    for (int k = 1; k <= kKaderPlaetze; ++k) {
        // Empty roster places get no line.
        if (KaderSpieler(a.L(), aktuell, k) == 0) continue;
        Kader.push_back(
            {KaderZeileText(a, aktuell, k), KaderZeileFarbe(a.L(), aktuell, k), farbe::Weiss});
    }
    // A selection past the end, e.g. after the last player was deleted, falls back to position 1.
    if (KaderPosition < 1 || KaderPosition > static_cast<int>(Kader.size())) KaderPosition = 1;
    if (!Kader.empty()) Kader[KaderPosition - 1].Hintergrund = farbe::Auswahl;
}

void Team::KnoepfeSetzen() {
    const LigaDaten& liga = a.L();
    const bool team = aktuell != 0;
    // The roster counts as full when its last place is taken and as empty when its first place is
    // free.
    const bool kaderVoll = team && KaderSpieler(liga, aktuell, kKaderPlaetze) != 0;
    const bool kaderLeer = !team || KaderSpieler(liga, aktuell, 1) == 0;
    // `ersterFreierTeamSlot` returning 0 means there is no free slot for a new or imported team.
    const bool alleSlots = liga.ersterFreierTeamSlot() == 0;

    // Every control is reset to its default first, so a state set for the previous team cannot
    // remain; `AenderungenUebernehmen` is not in this list and keeps its state.
    for (Steuerung* s :
         {&NeuesTeamKnopf,     &Importieren,       &Exportieren,        &TeamLoeschenKnopf,
          &VereinsnameAendern, &TeamHoch,          &TeamRunter,         &Quittungen,
          &Teamcheck,          &NeuerSpielerKnopf, &KampflosSpieler,    &SpielerBearbeiten,
          &SpielerLoeschen,    &SpielerHoch,       &SpielerRunter,      &KaderListe,
          &ListeImportieren,   &SperrAendern,      &AnschriftenAendern, &HinRueckrunde,
          &TeamSteuerung})
        *s = Steuerung{};

    // Every control that works on a team needs one.
    for (Steuerung* s : {&TeamSteuerung, &TeamLoeschenKnopf, &VereinsnameAendern, &TeamHoch,
                         &TeamRunter, &Exportieren, &NeuerSpielerKnopf, &KampflosSpieler,
                         &ListeImportieren, &SperrAendern, &AnschriftenAendern, &HinRueckrunde})
        s->Enabled = team;
    // A full roster takes no further player, not even a "Kampflos" one.
    if (kaderVoll) NeuerSpielerKnopf.Enabled = KampflosSpieler.Enabled = false;
    if (kaderLeer)
        SpielerBearbeiten.Enabled = SpielerLoeschen.Enabled = SpielerHoch.Enabled =
            SpielerRunter.Enabled = KaderListe.Enabled = false;
    // Without a free slot no team can be created or imported.
    if (alleSlots) NeuesTeamKnopf.Enabled = Importieren.Enabled = false;
    if (!team) AenderungenUebernehmen.Enabled = false;

    // The lock of leagues kept through the online service comes last.
    const bool live = liga.Einstellungen.IsLive == 1;
    // The live lock runs after the rules above, so it overrides anything they enabled.
    SpielerBearbeitenText = live ? "Spieler ansehen" : "Spieler bearbeiten";
    TeamListeDoppelklick = !live;
    if (live) {
        for (Steuerung* s : {&NeuesTeamKnopf, &Importieren, &NeuerSpielerKnopf, &SpielerLoeschen,
                             &ListeImportieren, &SperrAendern, &VereinsnameAendern,
                             &AnschriftenAendern, &TeamLoeschenKnopf})
            s->Enabled = false;
        SpielerHoch.Visible = SpielerRunter.Visible = false;
    }
}

void Team::TeamZeigen(int t, int position) {
    aktuell = t;
    // Slot 0 is replaced by slot 1 when that slot is occupied.
    if (aktuell == 0 && a.L().team(1).belegt()) aktuell = 1;
    KaderPosition = position;
    ListenAufbauen();
    TeamAnzeigen();
}

void Team::Aktualisieren() {
    ListenAufbauen();
    // `TeamAnzeigen` reloads the memos from file, so typed text and the pending state are saved
    // first.
    const std::string offiziell = VermerkOffiziell, intern = VermerkIntern;
    const bool geaendert = AenderungenUebernehmen.Enabled;
    TeamAnzeigen();
    // Typed remarks that were not taken over yet stay in the memos.
    if (geaendert && aktuell != 0) {
        VermerkOffiziell = offiziell;
        VermerkIntern = intern;
        AenderungenUebernehmen.Enabled = true;
    }
}

// --- teams ----------------------------------------------------------------------------------

void Team::TeamListeClick(int index) {
    // The list index is mapped to a slot through `SlotSpalte`; an index outside the list is
    // ignored.
    if (index < 0 || index >= static_cast<int>(SlotSpalte.size())) return;
    TeamZeigen(std::stoi(SlotSpalte[index]), 1);
}

std::unique_ptr<NeuTeam> Team::TeamListeDblClick(int index) {
    // Turned off in live leagues by `KnoepfeSetzen`.
    if (!TeamListeDoppelklick) return nullptr;
    TeamListeClick(index);
    return VereinsnameAendernClick();
}

void Team::TeamTauschen(int x, int y) {
    LigaDaten& liga = a.L();
    // `Teams` is 0-based while slots are 1-based.
    std::swap(liga.Teams[x - 1], liga.Teams[y - 1]);
    for (auto& halbe : liga.Spiele)
        for (auto& m : halbe) {
            // Every match reference is swapped across both halves of the season: with x=3, y=4,
            // home or guest 3 becomes 4 and 4 becomes 3.
            for (u8* ref : {&m.HeimTeam, &m.GastTeam}) {
                if (*ref == x)
                    *ref = static_cast<u8>(y);
                else if (*ref == y)
                    *ref = static_cast<u8>(x);
            }
        }
    TeamVermerkeTauschen(a, x, y);
}

void Team::TeamRunterClick() {
    if (!TeamRunter.Enabled || aktuell == 0) return;
    // Counts the occupied slots: with 5 occupied, slot 5 cannot move down.
    int belegt = 0;
    for (int t = 1; t <= kTeams; ++t)
        if (a.L().team(t).belegt()) ++belegt;
    if (aktuell >= belegt) return;
    TeamTauschen(aktuell, aktuell + 1);
    // The selection follows the team to its new slot.
    TeamZeigen(aktuell + 1, 1);
}

void Team::TeamHochClick() {
    if (!TeamHoch.Enabled || aktuell < 2) return;
    TeamTauschen(aktuell, aktuell - 1);
    TeamZeigen(aktuell - 1, 1);
}

std::unique_ptr<NeuTeam> Team::NeuesTeamClick() {
    if (!NeuesTeamKnopf.Enabled) return nullptr;
    // Slot 0 asks the dialog for a new team.
    auto d = std::make_unique<NeuTeam>(a, 0);
    d->TeamGeaendert = [this](int t) { TeamZeigen(t, 1); };
    return d;
}

std::unique_ptr<NeuTeam> Team::VereinsnameAendernClick() {
    if (!VereinsnameAendern.Enabled || aktuell == 0) return nullptr;
    auto d = std::make_unique<NeuTeam>(a, aktuell);
    // Unlike a new team, the roster selection is kept.
    d->TeamGeaendert = [this](int t) { TeamZeigen(t, KaderPosition); };
    return d;
}

void Team::TeamLoeschenClick() {
    if (!TeamLoeschenKnopf.Enabled || aktuell == 0) return;
    LigaDaten& liga = a.L();
    const int t = aktuell;
    const TeamDaten& team = liga.team(t);
    const std::string frage = "Sollen das Team " + team.Name.get() + " " +
                              TeamNumeralAbZwei(liga, team.TeamNr) + " gelöscht werden ?" + "\r" +
                              "Auch alle Spieler werden gelöscht !" + "\r" + "\r" +
                              "Es kann zu Inkonsistenzen kommen !";
    // Anything but "Ja" leaves the team untouched.
    if (a.benutzer.Frage(frage, Knoepfe::JaNein, MeldungsArt::Warnung) != Antwort::Ja) return;

    // 1. Its players go everywhere, substitutes from other teams included.
    std::vector<int> spieler;
    // Each player id is collected once, even when it appears on several roster places.
    for (const auto& e : liga.team(t).Kader)
        if (e.Spieler != 0 && std::find(spieler.begin(), spieler.end(), e.Spieler) == spieler.end())
            spieler.push_back(e.Spieler);
    for (int p : spieler) {
        for (int u = 1; u <= kTeams; ++u) {
            if (u == t) continue;
            // Removes this player's entries on every other team, where they appear as substitutes.
            for (int k = kKaderPlaetze; k >= 1; --k)
                if (liga.team(u).Kader[k - 1].Spieler == p) KaderEintragEntfernen(liga, u, k);
        }
        SpielerAusPaarungenEntfernen(liga, p);
        // Only ids up to `kSpielerSlots` are freed.
        if (p <= kSpielerSlots) SpielerFreigeben(a, p);
    }

    // 2. The following teams move down a slot, the deleted one to slot 16.
    std::rotate(liga.Teams + (t - 1), liga.Teams + t, liga.Teams + kTeams);

    // 3. Its matches go; the other matches follow their teams to the new slot numbers.
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            // Match team numbers still refer to the old slots at this point, so t still names the
            // deleted team.
            const SpielDaten& m = liga.spiel(h, s);
            if (m.HeimTeam == t || m.GastTeam == t) SpielZuruecksetzen(liga, a.pfade, h, s);
        }
    for (auto& halbe : liga.Spiele)
        for (auto& m : halbe) {
            // Later teams moved down by one, so their matches follow: with t=3, team 5 becomes 4.
            if (m.HeimTeam > t) --m.HeimTeam;
            if (m.GastTeam > t) --m.GastTeam;
        }
    TeamVermerkeNachLoeschen(a, t);

    // 4. Slot 16 becomes free.
    TeamDaten& frei = liga.team(kTeams);
    // The deleted team's record, rotated to the last slot, has its name, roster, addresses, time
    // and homepage cleared.
    frei.Name.leeren();
    for (auto& e : frei.Kader) {
        e.Spieler = 0;
        e.ErsatzKenn = 0;
    }
    for (auto& an : frei.Anschriften) {
        an.Name.leeren();
        an.Vorname.leeren();
        an.Strasse.leeren();
        an.Ort.leeren();
        an.Telefon.leeren();
        an.Mobil.leeren();
        an.Fax.leeren();
        an.EMail.leeren();
        an.Dienst.leeren();
    }
    frei.Zeit.leeren();
    frei.Homepage.leeren();

    // Shows the first slot, or no team when the league has none left.
    TeamZeigen(liga.team(1).belegt() ? 1 : 0, 1);
}

void Team::HilfeClick() { a.benutzer.Meldung(kTeamHilfe); }

void Team::SpieltagChange(int index) {
    // Only the indexes of the seven-day list are accepted.
    if (aktuell == 0 || index < 0 || index > 6) return;
    SpieltagIndex = index;
    a.L().team(aktuell).Spieltag = static_cast<u8>(index);
}

// Index 0 is the empty entry, 1..7 the days.
void Team::Spieltag2Change(int index) {
    if (aktuell == 0 || index < 0 || index > 7) return;
    Spieltag2Index = index;
    a.L().team(aktuell).Spieltag2 = static_cast<u8>(index);
}

void Team::ZeitChange(const std::string& text) {
    if (aktuell == 0) return;
    // Stored at once, then read back, so the field shows the text as the record keeps it.
    a.L().team(aktuell).Zeit.set(text);
    Zeit = a.L().team(aktuell).Zeit.get();
    // Marks the field as typed, so `FormClose` checks it if the dialog closes before the field is
    // left.
    zeitGetippt_ = true;
}

void Team::Zeit2Change(const std::string& text) {
    if (aktuell == 0) return;
    a.L().team(aktuell).Zeit2.set(text);
    Zeit2 = a.L().team(aktuell).Zeit2.get();
    zeit2Getippt_ = true;
}

void Team::ZeitVerlassen(std::string& feld, Text<5>& ziel) {
    // An empty field stays empty and stored as it is.
    if (feld.empty()) return;
    const auto normal = UhrzeitNormalisieren(feld);
    // An invalid time is reported and cleared, so an empty time is stored.
    if (!normal) {
        a.benutzer.Meldung("Die Uhrzeit ist nicht gültig !");
        feld.clear();
    } else {
        feld = *normal;
    }
    // Stored, then read back so the field matches the record.
    ziel.set(feld);
    feld = ziel.get();
}

void Team::ZeitExit() {
    // Cleared first, so the check runs at most once per typing.
    zeitGetippt_ = false;
    if (aktuell != 0) ZeitVerlassen(Zeit, a.L().team(aktuell).Zeit);
}

void Team::Zeit2Exit() {
    zeit2Getippt_ = false;
    if (aktuell != 0) ZeitVerlassen(Zeit2, a.L().team(aktuell).Zeit2);
}

void Team::BallfarbeChange(const std::string& text) {
    if (aktuell == 0) return;
    a.L().team(aktuell).Ballfarbe.set(text);
    Ballfarbe = a.L().team(aktuell).Ballfarbe.get();
}

void Team::StatusGeklickt(bool zurueckgezogen) {
    if (aktuell == 0) return;
    LigaDaten& liga = a.L();
    TeamDaten& team = liga.team(aktuell);
    // The clicked flag and its counterpart are chosen by reference, so one routine serves both
    // check boxes.
    u8& flag = zurueckgezogen ? team.Zurueckgezogen : team.Gestrichen;
    u8& anderes = zurueckgezogen ? team.Gestrichen : team.Zurueckgezogen;
    // Toggles: any value other than 1 turns the flag on.
    const bool jetzt = flag != 1;
    flag = jetzt ? 1 : 0;
    // The two states exclude each other: setting or clearing one always clears the other.
    anderes = 0;
    if (jetzt) {
        a.benutzer.Meldung(zurueckgezogen ? "Achtung ! Das Team ist nun zurückgezogen !"
                                          : "Achtung ! Das Team ist nun gestrichen !");
        // Deleting the matches is only offered when the state was just switched on.
        if (a.benutzer.Frage("Sollen alle Spiele des Teams gelöscht werden ?", Knoepfe::JaNein) ==
            Antwort::Ja) {
            // The whole slot is emptied: a later pairing in the freed slot must not inherit
            // the old result or report text.
            for (int h = 1; h <= kRunden; ++h)
                for (int s = 1; s <= kSpielSlots; ++s) {
                    const SpielDaten& m = liga.spiel(h, s);
                    if (m.HeimTeam == aktuell || m.GastTeam == aktuell)
                        SpielZuruecksetzen(liga, a.pfade, h, s);
                }
        }
    } else {
        a.benutzer.Meldung("Das Team ist nun wieder im Spielbetrieb !");
    }
    // Redraws the team while keeping typed remarks.
    Aktualisieren();
}

void Team::ZurueckgezogenClick() { StatusGeklickt(true); }
void Team::GestrichenClick() { StatusGeklickt(false); }

void Team::VerlegBefreitClick() {
    if (aktuell == 0) return;
    u8& flag = a.L().team(aktuell).VerlegBefreit;
    // Toggles: any value other than 1 becomes 1.
    flag = flag == 1 ? 0 : 1;
    VerlegBefreit = flag == 1;
    VerlegBefreitFarbe = VerlegBefreit ? farbe::Gruen : farbe::Schwarz;
}

void Team::VermerkOffiziellChange(const std::string& text) {
    VermerkOffiziell = text;
    // Taking remarks over needs a current team.
    AenderungenUebernehmen.Enabled = aktuell != 0;
}

void Team::VermerkInternChange(const std::string& text) {
    VermerkIntern = text;
    AenderungenUebernehmen.Enabled = aktuell != 0;
}

void Team::AenderungenUebernehmenClick() {
    if (!AenderungenUebernehmen.Enabled || aktuell == 0) return;
    // The internal remark is written first; if that fails, `&&` skips writing the official one.
    const bool gut =
        VermerkSchreiben(TeamVermerkDatei(a, aktuell, VermerkArt::Intern), VermerkIntern, false) &&
        VermerkSchreiben(TeamVermerkDatei(a, aktuell, VermerkArt::Offiziell), VermerkOffiziell,
                         false);
    if (gut)
        a.benutzer.Meldung("Der Vermerk wurde gespeichert !");
    else
        a.benutzer.Fehler("Es trat ein Fehler auf !");
    // Stays enabled after a failure, so the user can try again.
    AenderungenUebernehmen.Enabled = !gut;
}

// --- players --------------------------------------------------------------------------------

void Team::KaderListeClick(int position) {
    // Positions are 1-based over the shown lines.
    if (position < 1 || position > static_cast<int>(Kader.size())) return;
    KaderPosition = position;
    for (std::size_t i = 0; i < Kader.size(); ++i)
        Kader[i].Hintergrund = static_cast<int>(i) + 1 == position ? farbe::Auswahl : farbe::Weiss;
}

std::unique_ptr<NeuerSpieler> Team::NeuerSpielerClick() {
    if (!NeuerSpielerKnopf.Enabled || aktuell == 0) return nullptr;
    auto d = std::make_unique<NeuerSpieler>(a, aktuell);
    d->KaderGeaendert = [this](int position) { TeamZeigen(aktuell, position); };
    return d;
}

std::unique_ptr<SpielerEditieren> Team::SpielerBearbeitenClick() {
    if (!SpielerBearbeiten.Enabled || aktuell == 0) return nullptr;
    LigaDaten& liga = a.L();
    const int t = aktuell, k = KaderPosition;
    // 0 means the selected place is empty.
    const int p = KaderSpieler(liga, t, k);
    if (p == 0) return nullptr;
    const SpielerDaten& s = liga.spieler(p);
    if (s.kampflos()) {
        a.benutzer.Meldung("Der \"Kampflos\"-Spieler kann nicht editiert werden.");
        return nullptr;
    }
    // A league kept through the online service is only looked at: nothing may change here.
    if (liga.Einstellungen.IsLive != 1) {
        KaderEintrag& e = liga.team(t).Kader[k - 1];
        // Any `ErsatzKenn` above 2 is reset to 0.
        if (e.ErsatzKenn > 2) e.ErsatzKenn = 0;
        // For a substitute (2), another occupied team with this player at `ErsatzKenn` 0 or 1 is
        // searched; the last such place found wins.
        if (e.ErsatzKenn == 2) {
            int u = 0, j = 0;
            for (int v = 1; v <= kTeams; ++v) {
                if (v == t || !liga.team(v).belegt()) continue;
                for (int i = 1; i <= kKaderPlaetze; ++i) {
                    const KaderEintrag& f = liga.team(v).Kader[i - 1];
                    if (f.Spieler == p && f.ErsatzKenn <= 1) u = v, j = i;
                }
            }
            if (u != 0) {
                const TeamDaten& tu = liga.team(u);
                const TeamDaten& tt = liga.team(t);
                const std::string frage =
                    "Der Spieler " + s.Vorname.get() + " " + s.Nachname.get() + " spielt bei " +
                    tu.Name.get() + " " + TeamNumeralAbZwei(liga, tu.TeamNr) + "." + "\r" +
                    "Soll der Spieler dort gelöscht und bei" + "\r" + tt.Name.get() + " " +
                    TeamNumeralAbZwei(liga, tt.TeamNr) + " als Stammspieler hinzugefügt werden ?";
                // Refusing opens no editor.
                if (a.benutzer.Frage(frage, Knoepfe::JaNein, MeldungsArt::Fehler) != Antwort::Ja)
                    return nullptr;
                // The entry here becomes a regular one and the player's place on the other team is
                // removed.
                e.ErsatzKenn = 0;
                e.Ersatz.leeren();
                KaderEintragEntfernen(liga, u, j);
            }
        }
    }
    auto d = std::make_unique<SpielerEditieren>(a, t, k);
    d->KaderGeaendert = [this](int position) { TeamZeigen(aktuell, position); };
    return d;
}

void Team::SpielerLoeschenClick() {
    if (!SpielerLoeschen.Enabled || aktuell == 0) return;
    LigaDaten& liga = a.L();
    const int t = aktuell, k = KaderPosition;
    const int p = KaderSpieler(liga, t, k);
    // Ids above `kSpielerSlots` are not deleted here.
    if (p == 0 || p > kSpielerSlots) return;
    const SpielerDaten& s = liga.spieler(p);
    const KaderEintrag& e = liga.team(t).Kader[k - 1];
    // A substitute entry is only removed from this roster; the player stays on other teams.
    if (e.ErsatzKenn == 2) {
        if (a.benutzer.Frage("Soll der Ersatzspieler " + s.Vorname.get() + " " + s.Nachname.get() +
                                 " wirklich entfernt werden ?",
                             Knoepfe::JaNein) != Antwort::Ja)
            return;
        KaderEintragEntfernen(liga, t, k);
        TeamZeigen(t, 1);
        return;
    }
    const std::string frage = s.kampflos()
                                  ? std::string("Soll der \"Kampflos\"-Spieler gelöscht werden ?")
                                  : "Soll der Spieler " + s.Vorname.get() + " " + s.Nachname.get() +
                                        " wirklich gelöscht werden ?" + "\r" +
                                        "Achtung !! Dies kann zu Fehlern im Datenbestand führen !!";
    if (a.benutzer.Frage(frage, Knoepfe::JaNein, MeldungsArt::Warnung) != Antwort::Ja) return;
    // Looks for the player on any other team's roster.
    bool anderswo = false;
    for (int u = 1; u <= kTeams; ++u)
        if (u != t)
            for (const auto& f : liga.team(u).Kader)
                if (f.Spieler == p) anderswo = true;
    if (anderswo) {
        if (a.benutzer.Frage("Der Spieler existiert auch bei anderen Teams als Ersatzspieler.\r"
                             "Der Spieler wird überall gelöscht !",
                             Knoepfe::OkAbbrechen, MeldungsArt::Fehler) != Antwort::Ok)
            return;
        for (int u = 1; u <= kTeams; ++u) {
            if (u == t) continue;
            // Only the first matching entry per other team is removed.
            for (int j = 1; j <= kKaderPlaetze; ++j)
                if (liga.team(u).Kader[j - 1].Spieler == p) {
                    KaderEintragEntfernen(liga, u, j);
                    break;
                }
        }
    }
    // The player is freed and removed from matches before the entry goes.
    SpielerFreigeben(a, p);
    if (SpielerAusPaarungenEntfernen(liga, p))
        a.benutzer.Meldung("Der Spieler wurde aus mindestens einer Spielpaarung gelöscht !");
    KaderEintragEntfernen(liga, t, k);
    TeamZeigen(t, 1);
}

void Team::KampflosSpielerClick() {
    if (!KampflosSpieler.Enabled || aktuell == 0) return;
    const int k = KampflosSpielerAnlegen(a, aktuell);
    // 0 from `KampflosSpielerAnlegen` keeps the selection; otherwise the new entry is selected.
    TeamZeigen(aktuell, k == 0 ? KaderPosition : k);
}

void Team::SpielerHochClick() {
    if (!SpielerHoch.Enabled || !SpielerHoch.Visible || aktuell == 0) return;
    const int k = KaderPosition;
    // The first place and empty places cannot move up.
    if (k <= 1 || KaderSpieler(a.L(), aktuell, k) == 0) return;
    // Positions k-1 and k are array indexes k-2 and k-1.
    std::swap(a.L().team(aktuell).Kader[k - 2], a.L().team(aktuell).Kader[k - 1]);
    // The substitute flags of both places are worked out again after the swap.
    ErsatzKennungSetzen(a.L(), aktuell, k - 1);
    ErsatzKennungSetzen(a.L(), aktuell, k);
    // The selection follows the moved player.
    TeamZeigen(aktuell, k - 1);
}

void Team::SpielerRunterClick() {
    if (!SpielerRunter.Enabled || !SpielerRunter.Visible || aktuell == 0) return;
    const int k = KaderPosition;
    // The last filled place cannot move down: with 5 players, position 5 is refused.
    if (k < 1 || k >= KaderAnzahl(a.L(), aktuell)) return;
    std::swap(a.L().team(aktuell).Kader[k - 1], a.L().team(aktuell).Kader[k]);
    ErsatzKennungSetzen(a.L(), aktuell, k);
    ErsatzKennungSetzen(a.L(), aktuell, k + 1);
    TeamZeigen(aktuell, k + 1);
}

}  // namespace zemo

namespace zemo {

void Team::ExportierenClick() {
    // Needs a current team.
    if (aktuell != 0) TeamExportieren(a, aktuell);
}

void Team::ImportierenClick() {
    // A nonzero result is the imported team's slot, which is then shown.
    if (const int t = TeamImportieren(a); t != 0) TeamZeigen(t);
}

std::unique_ptr<MaFu1> Team::AnschriftenAendernClick() {
    if (aktuell == 0) return nullptr;
    auto dialog = std::make_unique<MaFu1>(a, aktuell);
    // Redraws when the address dialog closes.
    dialog->BeimSchliessen = [this] { Aktualisieren(); };
    return dialog;
}

std::unique_ptr<Sperrspieler> Team::SperrAendernClick() {
    if (aktuell == 0) return nullptr;
    auto dialog = std::make_unique<Sperrspieler>(a, aktuell);
    dialog->TeamAktualisieren = [this] { Aktualisieren(); };
    return dialog;
}

std::unique_ptr<SplListImportform> Team::ListeImportierenClick() {
    if (aktuell == 0) return nullptr;
    auto dialog = std::make_unique<SplListImportform>(a, aktuell);
    // The import dialog redraws this one once the new roster is in.
    dialog->TeamAktualisieren = [this] { Aktualisieren(); };
    return dialog;
}

std::unique_ptr<SplHinRuckForm> Team::HinRueckrundeClick() {
    if (aktuell == 0) return nullptr;
    // Gets no callback, so nothing is redrawn from it.
    return std::make_unique<SplHinRuckForm>(a, aktuell);
}

// Does not need a current team, unlike the other dialogs here.
std::unique_ptr<TeamsCheck> Team::TeamcheckClick() { return std::make_unique<TeamsCheck>(a); }

}  // namespace zemo
