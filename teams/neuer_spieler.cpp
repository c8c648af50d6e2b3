/*
 * Backs the new-player dialog, which fills a roster place of team t_ in one of three ways. Way 1
 * enters a player by hand. Way 2 prefills the fields from a player of another league file in the
 * files folder. Way 3 adds a player already on a team with the same stored name as a substitute
 * with ErsatzKenn 2. FremdSpielerLesen reads the other league files, and the result is cached in
 * FremdSpielerListe, keyed by folder and league file name. SpeichernClick sends way 3 to
 * AusVereinAufnehmen and ways 1 and 2 to NeuAufnehmen. KaderGeaendert reports the roster place
 * written.
 */
#include "teams/neuer_spieler.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

// The list belongs to a files folder and a league: another one reads it anew.
std::string FremdSchluessel(const Anwendung& a) {
    return a.pfade.Pfad_Files.string() + "\n" + a.L().Einstellungen.DateiName.get();
}

}  // namespace

FremdLigen FremdSpielerLesen(const Anwendung& a) {
    FremdLigen ergebnis;
    ergebnis.schluessel = FremdSchluessel(a);
    const std::string eigene = a.L().Einstellungen.DateiName.get();
    const bool eigeneGebDatum = a.L().Einstellungen.GebDatumPflicht == 1;
    std::vector<fs::path> dateien;
    std::error_code fehler;
    // The error_code overloads do not throw. An unreadable folder yields no files, and an entry
    // whose type cannot be read is skipped.
    for (const auto& e : fs::directory_iterator(a.pfade.Pfad_Files, fehler))
        if (e.is_regular_file(fehler) && HatEndung(e.path(), ".lga")) dateien.push_back(e.path());
    // Sorting makes the reading order, and so the order of ligen, independent of the directory's
    // order.
    std::sort(dateien.begin(), dateien.end());
    auto fremd = std::make_unique<LigaDaten>();
    for (const fs::path& datei : dateien) {
        // The current league's own file is left out by comparing the file stem with the stored
        // DateiName.
        if (datei.stem().string() == eigene) continue;
        // Unreadable files are skipped and do not appear in ligen, the list that Weg2HilfeClick
        // shows.
        if (LigaDateiLesen(datei, *fremd) != Lesestatus::Ok) continue;
        ergebnis.ligen.push_back(datei.stem().string());
        const LigaDaten& l = *fremd;
        // Birth dates are carried over only when both leagues require them; otherwise the date is
        // emptied.
        const bool gebDatum = eigeneGebDatum && l.Einstellungen.GebDatumPflicht == 1;
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = l.team(t);
            if (!team.belegt()) continue;
            for (int k = 1; k <= kKaderPlaetze; ++k) {
                const KaderEintrag& e = team.Kader[k - 1];
                if (e.Spieler == 0 || e.Spieler > kSpielerSlots) continue;
                const SpielerDaten& s = l.spieler(e.Spieler);
                // Players with a negative Wechsel value and forfeit players are not offered.
                if (!s.belegt() || s.Wechsel.get() < 0 || s.kampflos()) continue;
                FremdSpieler f;
                f.text = s.Nachname.get() + ", " + s.Vorname.get() + " (" +
                         MitTeamNumeral(l, team.Name.get(), team.TeamNr) + ")";
                f.spieler = s;
                if (!gebDatum) f.spieler.GebDatum.leeren();
                // position is the 1-based roster place. Together with teamNr it lets Weg2Change
                // derive a substitute code when the entry has none.
                f.position = k;
                f.teamNr = team.TeamNr;
                f.code = e.Ersatz.get();
                ergebnis.spieler.push_back(f);
            }
        }
    }
    // stable_sort keeps file, team and roster order among equal texts.
    std::stable_sort(ergebnis.spieler.begin(), ergebnis.spieler.end(),
                     [](const FremdSpieler& x, const FremdSpieler& y) { return x.text < y.text; });
    return ergebnis;
}

NeuerSpieler::NeuerSpieler(Anwendung& anwendung, int team) : a(anwendung), t_(team) {
    // The other divisions are read at the first opening and kept for the program's run.
    std::optional<FremdLigen>& liste = a.FremdSpielerListe;
    // The list is read again only when the files folder or the league file name has changed since
    // the last read.
    if (!liste || liste->schluessel != FremdSchluessel(a)) liste = FremdSpielerLesen(a);
    fremd_ = liste->spieler;
    fremdLigen_ = liste->ligen;
    // Weg2Liste lines match fremd_ entry by entry, so a combo index selects fremd_ directly.
    for (const auto& f : fremd_) Weg2Liste.push_back(f.text);
    Leeren();
}

void NeuerSpieler::Leeren() {
    const LigaDaten& liga = a.L();
    Weg = 1;
    Vorname.clear();
    Nachname.clear();
    GebDatum.clear();
    Ersatz.clear();
    Flags = SpielerFlags{};
    // The player number field starts with the league's prefix.
    SpielerNr = liga.Einstellungen.SplNummerPrefix.get();
    SpielerNrAktiv = liga.Einstellungen.SplNummer == 1;
    GebDatumAktiv = liga.Einstellungen.GebDatumPflicht == 1;
    GebDatumFarbe = GebDatumAktiv ? farbe::Weiss : farbe::Silber;
    Weg2Index = -1;
    Fokus = "Vorname";
    // Way 3's list depends on the current roster, so it is rebuilt whenever the form is emptied.
    Weg3Aufbauen();
}

void NeuerSpieler::Weg3Aufbauen() {
    const LigaDaten& liga = a.L();
    const TeamDaten& eigenes = liga.team(t_);
    struct Eintrag {
        std::string text;
        int p;
    };
    std::vector<Eintrag> eintraege;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& s = liga.spieler(p);
        if (!s.belegt() || s.kampflos()) continue;
        bool imEigenen = false;
        for (const auto& e : eigenes.Kader)
            if (e.Spieler == p) imEigenen = true;
        if (imEigenen) continue;
        // letztes ends as the highest occupied team slot whose roster holds p. The player is
        // listed only if that team has the same stored name as the own team.
        int letztes = 0;
        for (int u = 1; u <= kTeams; ++u) {
            if (!liga.team(u).belegt()) continue;
            for (const auto& e : liga.team(u).Kader)
                if (e.Spieler == p) letztes = u;
        }
        if (letztes == 0 || liga.team(letztes).Name.roh() != eigenes.Name.roh()) continue;
        const TeamDaten& u = liga.team(letztes);
        eintraege.push_back({s.Nachname.get() + ", " + s.Vorname.get() + " (" +
                                 MitTeamNumeral(liga, u.Name.get(), u.TeamNr) + ")",
                             p});
    }
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const Eintrag& x, const Eintrag& y) { return x.text < y.text; });
    Weg3Liste.clear();
    weg3Spieler_.clear();
    for (const auto& e : eintraege) {
        Weg3Liste.push_back(e.text);
        weg3Spieler_.push_back(e.p);
    }
    // The first line is preselected, so a save without a click takes it.
    Weg3Index = Weg3Liste.empty() ? -1 : 0;
}

void NeuerSpieler::Weg1Click() { Weg = 1; }
void NeuerSpieler::Weg2Click() { Weg = 2; }
void NeuerSpieler::Weg3Click() { Weg = 3; }

void NeuerSpieler::Weg2Change(int index) {
    if (index < 0 || index >= static_cast<int>(fremd_.size())) return;
    Weg = 2;
    Weg2Index = index;
    const FremdSpieler& f = fremd_[index];
    Vorname = f.spieler.Vorname.get();
    Nachname = f.spieler.Nachname.get();
    GebDatum = f.spieler.GebDatum.get();
    SpielerNr = f.spieler.SpielerNr.get();
    // The lock stays the other division's, and the boxes of the previous season and of youth
    // promotion stay as the user set them here.
    SpielerFlags neu = FlagsLesen(f.spieler);
    neu.Gesperrt = Flags.Gesperrt;
    neu.WenigSpiele = Flags.WenigSpiele;
    neu.JuFo = Flags.JuFo;
    Flags = neu;
    // A code stored in the other league wins. Otherwise ErsatzCode computes one for this league
    // from the other team's number and roster place.
    Ersatz = !f.code.empty() ? f.code : ErsatzCode(a.L(), f.teamNr, f.position);
}

void NeuerSpieler::Weg3Change(int index) {
    if (index < 0 || index >= static_cast<int>(Weg3Liste.size())) return;
    Weg = 3;
    Weg3Index = index;
}

void NeuerSpieler::Weg3Enter() {
    // The message appears only when the list is empty.
    if (!Weg3Liste.empty()) return;
    a.benutzer.Meldung("Es wurde kein weiterer Spieler (oder kein anderes Team)\rvon " +
                       a.L().team(t_).Name.get() + " im Datenbestand gefunden.");
}

void NeuerSpieler::AbbrechenClick() { Geschlossen = true; }
void NeuerSpieler::HilfeClick() { a.benutzer.Meldung(kNeuerSpielerHilfe); }
void NeuerSpieler::ErsatzHilfeClick() { a.benutzer.Meldung(kErsatzHilfe); }

void NeuerSpieler::Weg2HilfeClick() {
    std::string text =
        "Über diese Option können sie Spielerdaten aus einer anderen Staffel übernehmen.\r"
        "Folgende Staffeln wurden erfolgreich eingelesen :"
        "\r";
    for (const auto& liga : fremdLigen_) text += "- " + liga + "\r";
    a.benutzer.Meldung(text);
}

void NeuerSpieler::SpeichernClick() {
    if (Weg == 3)
        AusVereinAufnehmen();
    else
        NeuAufnehmen();
}

void NeuerSpieler::NeuAufnehmen() {
    LigaDaten& liga = a.L();
    if (Nachname.empty()) {
        a.benutzer.Meldung("Bitte geben Sie einen Nachnamen an !");
        Fokus = "Nachname";
        return;
    }
    if (IstReservierterName(Nachname)) {
        a.benutzer.Meldung("Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
        return;
    }
    std::string datum;
    if (GebDatumAktiv) {
        // An empty result means GebDatumPruefen rejected the date, which is checked against the
        // season text.
        datum = GebDatumPruefen(GebDatum, liga.Einstellungen.Saison.get());
        if (datum.empty()) {
            a.benutzer.Meldung("Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
            return;
        }
    } else {
        // Without a required birth date, the player gets today's date.
        datum = DatumText(a.uhr.heute());
    }
    // Nothing may be overwritten: without a free roster place or player slot nothing is
    // stored, and the user hears it before any question.
    int k = ErsterFreierKaderPlatz(liga, t_);
    if (k == 0) {
        a.benutzer.Meldung(kKeinSpielerPlatz);
        return;
    }
    const int p = ErsterFreierSpielerSlot(liga);
    if (p == 0) {
        a.benutzer.Meldung(kKeinSpielerSlot);
        return;
    }

    // Names are compared as stored in 25-character fields, so the check matches what the slots
    // hold.
    Text<25> nachname{}, vorname{};
    nachname.set(Nachname);
    vorname.set(Vorname);
    for (int q = 1; q <= kSpielerSlots; ++q) {
        const SpielerDaten& s = liga.spieler(q);
        if (!s.belegt() || s.Nachname.roh() != nachname.roh() || s.Vorname.roh() != vorname.roh())
            continue;
        std::string team;
        // The search stops at the first team holding the player as a regular entry (ErsatzKenn 0).
        // If there is none, team stays empty.
        for (int u = 1; u <= kTeams && team.empty(); ++u) {
            if (!liga.team(u).belegt()) continue;
            for (const auto& e : liga.team(u).Kader)
                if (e.Spieler == q && e.ErsatzKenn == 0) team = liga.team(u).Name.get();
        }
        // Each same-named player asks once. Any answer but Ja cancels before anything is written.
        if (a.benutzer.Frage("Den Spieler " + Vorname + " " + Nachname + " gibt es bereits bei" +
                                 "\r" + team + ". Wollen Sie diesen Spieler als" + "\r" +
                                 "Ersatzspieler hinzufügen, wählen sie ihn aus der Box aus." +
                                 "\r" + "\r" + "Ist der Spieler ein ganz anderer Spieler ???" +
                                 "\r",
                             Knoepfe::JaAbbrechen, MeldungsArt::Information) != Antwort::Ja)
            return;
    }

    // A new player starts from a clean slot: nothing of an earlier occupant (a lock, a
    // club-change link, a remark file) carries over.
    SpielerDaten& s = liga.spieler(p);
    SpielerReset(s);
    VermerkLoeschen(SpielerVermerkDatei(a, p));
    s.Nachname.set(Nachname);
    s.Vorname.set(Vorname);
    FlagsSchreiben(s, Flags);
    s.SpielerNr.set(SpielerNr);
    s.GebDatum.set(datum);
    s.Wechsel.set(0);

    TeamDaten& team = liga.team(t_);
    KaderEintrag& e = team.Kader[k - 1];
    e.Spieler = static_cast<u8>(p);
    // A typed code makes the entry a substitute with ErsatzKenn 1.
    e.ErsatzKenn = Ersatz.empty() ? 0 : 1;
    if (Ersatz.empty())
        e.Ersatz.leeren();
    else
        e.Ersatz.set(Ersatz);

    // Example: in May (monat 5) a player added to list 1 gets Anzeigen 0, and in June he gets 1.
    // Lists 0 and 2 always get 1.
    const int monat = Kalender(a.uhr.heute()).monat;
    for (int r = 0; r < 3; ++r) {
        if (!team.AufstellungAktiv[r]) continue;
        for (auto& platz : team.Aufstellung[r])
            if (platz.Spieler == 0) {
                platz.Spieler = static_cast<u8>(p);
                platz.Anzeigen = (r == 1 && monat <= 5) ? 0 : 1;
                break;
            }
    }

    // An own player goes behind the own players and youth substitutes, before the others.
    if (team.Kader[k - 1].ErsatzKenn == 0) {
        // Example: places 1 to 3 hold own players and place 4 a non-JES substitute. A new own
        // player at 5 swaps with 4, stops below 3, and ends at place 4, with k following it.
        while (k > 1) {
            const KaderEintrag& oben = team.Kader[k - 2];
            if (oben.Spieler == 0 || oben.Spieler > kSpielerSlots) break;
            const SpielerDaten& so = liga.spieler(oben.Spieler);
            const bool ersatz = (oben.ErsatzKenn == 1 || oben.ErsatzKenn == 2) && !so.JES;
            if (!ersatz && !so.kampflos()) break;
            std::swap(team.Kader[k - 2], team.Kader[k - 1]);
            --k;
        }
    }
    // k is the entry's place after moving, so the caller learns where the new player ended up.
    if (KaderGeaendert) KaderGeaendert(k);

    const std::string name = Vorname + " " + Nachname;
    if (a.benutzer.Frage("Der Spieler " + name + " wurde aufgenommen." + "\r\r" +
                             "Wollen sie noch einen neuen Spieler aufnehmen ?",
                         Knoepfe::JaNein) == Antwort::Ja) {
        // Leeren also rebuilds way 3's list for the changed roster.
        Leeren();
        return;
    }
    Geschlossen = true;
}

void NeuerSpieler::AusVereinAufnehmen() {
    LigaDaten& liga = a.L();
    if (Weg3Liste.empty()) {
        a.benutzer.Meldung("Es steht kein Spieler zur Verfügung !");
        return;
    }
    const int k = ErsterFreierKaderPlatz(liga, t_);
    if (k == 0) {
        a.benutzer.Meldung(kKeinSpielerPlatz);
        return;
    }
    // With no selection the first line is used. Weg3Liste was checked to be non-empty above.
    const int p = weg3Spieler_[Weg3Index < 0 ? 0 : Weg3Index];
    KaderEintrag& e = liga.team(t_).Kader[k - 1];
    e.Spieler = static_cast<u8>(p);
    // ErsatzKenn 2 marks a player held by another team with the same stored name. The roster entry
    // points to the same player slot.
    e.ErsatzKenn = 2;
    e.Ersatz.leeren();
    bool gefunden = false;
    // The code is taken from the first other team where p is not itself an ErsatzKenn 2 entry.
    for (int u = 1; u <= kTeams && !gefunden; ++u) {
        if (u == t_ || !liga.team(u).belegt()) continue;
        for (int j = 1; j <= kKaderPlaetze && !gefunden; ++j) {
            const KaderEintrag& f = liga.team(u).Kader[j - 1];
            if (f.Spieler != p || f.ErsatzKenn == 2) continue;
            e.Ersatz.set(ErsatzCodeVon(liga, u, j));
            gefunden = true;
        }
    }
    // The entry is kept even without a code; the message only reports that none was found.
    if (!gefunden) a.benutzer.Meldung("Fehler bei der Ermittlung des Hauptvereins des Spielers");
    if (KaderGeaendert) KaderGeaendert(k);
    // Way 3 closes after one addition, while NeuAufnehmen offers another.
    Geschlossen = true;
}

}  // namespace zemo
