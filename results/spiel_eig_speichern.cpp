// Saving the dialog into the match slot: a new pairing or the match with its line-up and
// games, then what every save does.

#include "results/spiel_eig.h"

#include <algorithm>
#include <array>

#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "results/spiel_eig_intern.h"
#include "results/spiel_pruefung.h"
#include "results/spiel_status.h"

namespace zemo {

using namespace spiel_eig_text;
using namespace spiel_eig_intern;

// --- saving ------------------------------------------------------------------------------

void SpielEig::Zuruck2Click() {
    if (Geschlossen || !Speichern.Visible) return;
    // The picture button takes no focus, so the time box may not have been left: a time the
    // box refuses is never stored, the dialog stays open with the box emptied.
    if (!UhrzeitPruefen()) return;
    if (Modus == SpielEigModus::NeuePaarung)
        NeuePaarungSpeichern();
    else
        SpielSpeichern();
}

void SpielEig::SpielFelderSpeichern(SpielDaten& m, bool vorhandenes) {
    m.Datum.set(DatumText(Datum));
    m.Uhrzeit.set(UhrZeit);
    m.Kampflos = static_cast<u8>(KampflosIndex);
    m.Verlegt = Verlegt;
    m.Abbruch = AbbruchBox;
    // A number hidden by the settings is kept, not wiped by the greyed empty box.
    if (SpielNrBox.Enabled) m.SpielNr.set(SpielNr);
    m.Spielbeginn.set(Spielbeginn);
    m.Spielende.set(Spielende);
    m.EinheitTrikotHeim = EinheitTrikotHeim;
    m.EinheitTrikotGast = EinheitTrikotGast;
    m.Spielfeldbanden = Spielfeldbanden;
    m.Zaehlgeraete = Zaehlgeraete;
    // A freed slot keeps these flags and signatures of its former match; a new pairing
    // stores what its dialog shows.
    m.VerlegtUnbekannt = VerlegtUnbekannt;
    m.HeimrechtGetauscht = HeimrechtGetauscht;
    m.SpielstaetteGewechselt = SpielstaetteGewechselt;
    m.Umgewertet = Umgewertet;
    m.NichtAngetreten = NichtAngetreten;
    m.BerichtUnterHeim.set(BerichtUnterHeim);
    m.BerichtUnterGast.set(BerichtUnterGast);
    m.BerichtUnterSR.set(BerichtUnterSR);
    if (!vorhandenes) {
        m.BerichtAcceptHeim.leeren();
        m.BerichtAcceptGast.leeren();
    }
    const double grenze = DatumWert(2006, 1, 1);
    const double g = m.Genehmigt.get();
    if (Bestaetigt && !(g > grenze))
        m.Genehmigt.set(a.uhr.jetzt());
    else if (!Bestaetigt && g > grenze)
        m.Genehmigt.set(DatumWert(2000, 1, 1));
}

void SpielEig::NeuePaarungSpeichern() {
    LigaDaten& liga = a.L();
    int s = 0;
    for (int i = 1; i <= kSpielSlots && s == 0; ++i)
        if (!liga.spiel(Runde, i).belegt()) s = i;
    if (s == 0) {
        a.benutzer.Fehler(kKeinePaarung);
        return;
    }
    SpielDaten& m = liga.spiel(Runde, s);
    // A slot freed by taking its teams out (a withdrawn team) still holds its old games:
    // the new pairing starts without them.
    SpielErgebnisLeeren(m);
    m.HeimTeam = static_cast<u8>(TeamSlot(HeimIndex));
    m.GastTeam = static_cast<u8>(TeamSlot(GastIndex));
    SpielFelderSpeichern(m, false);
    if (Runde == 1 && liga.Einstellungen.LetzteHinSpiel < s)
        liga.Einstellungen.LetzteHinSpiel = static_cast<u8>(s);
    m.Status = kStatusNichtGespielt;
    if (MeldekopfKomplett()) {
        m.Status = kStatusSchnellergebnis;
        m.SpieleHeim = static_cast<u8>(MeldekopfHIndex - 1);
        m.SpieleGast = static_cast<u8>(MeldekopfAIndex - 1);
    }
    a.VorschlagDatum = Datum;

    for (int h = 1; h <= kRunden; ++h)
        for (int i = 1; i <= kSpielSlots; ++i) {
            if (h == Runde && i == s) continue;
            const SpielDaten& x = liga.spiel(h, i);
            if (x.belegt() && x.HeimTeam == m.HeimTeam && x.GastTeam == m.GastTeam)
                a.benutzer.Warnung(kMehrfach);
        }

    if (a.benutzer.Frage(kNochEinePaarung, Knoepfe::JaNein) == Antwort::Ja) {
        Oeffnen(0);  // the dialog starts again, empty, for the next pairing
        return;
    }
    GemeinsamSpeichern(s, false);
    Slot = s;
    Geschlossen = true;
}

void SpielEig::AufstellungSpeichern(SpielDaten& m) {
    AufstellungUnvollstaendig = false;
    for (int seite = 0; seite < 2; ++seite) {
        const KaderSeite& k = Kader[seite];
        std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(m.Einsatz[seite]));
        const std::vector<int> auf = k.Aufstellung();
        for (int j = 1; j <= std::min(sys_.SpielerAnzahl, 6); ++j) {
            if (j <= static_cast<int>(auf.size())) {
                m.Aufstellung[seite][j - 1] = static_cast<u8>(auf[j - 1]);
            } else {
                m.Aufstellung[seite][j - 1] = 0;
                AufstellungUnvollstaendig = true;
            }
        }
        const int maxEinzel = seite == 0 ? sys_.MaxEinzelHeim : sys_.MaxEinzelGast;
        for (int j = std::max(maxEinzel, 0) + 1; j <= 6; ++j) m.Aufstellung[seite][j - 1] = 0;
        for (int d = 1; d <= std::min(sys_.DoppelAnzahl, 3); ++d)
            for (int i = 0; i < 2; ++i) {
                const int p = k.DoppelSpieler(d - 1, i);
                m.Doppel[seite][d - 1][i] = static_cast<u8>(p);
                if (p == 0) AufstellungUnvollstaendig = true;
            }
        const int maxDoppel = seite == 0 ? sys_.MaxDoppelHeim : sys_.MaxDoppelGast;
        for (int d = std::max(maxDoppel, 0) + 1; d <= 3; ++d)
            m.Doppel[seite][d - 1][0] = m.Doppel[seite][d - 1][1] = 0;
    }
}

void SpielEig::SpielSpeichern() {
    LigaDaten& liga = a.L();
    SpielDaten& m = liga.spiel(Runde, Slot);
    m.Status = kStatusKomplett;
    SpielFelderSpeichern(m, true);
    // The status check reads the match's own system; it must be the one chosen here.
    if (liga.Einstellungen.SystemVariabel != 0 && VarSystemIndex >= 0)
        m.Spielsystem = static_cast<u8>(systemNr_[VarSystemIndex]);
    a.VorschlagDatum = Datum;

    // In the limited mode neither rosters nor games were shown: nothing of them is stored.
    if (Modus == SpielEigModus::Voll &&
        (KampflosIndex == 0 || liga.Einstellungen.EinzelErgebWerten != 0)) {
        std::array<bool, kSpieleJeSpiel> beide{};
        for (int k = 1; k <= std::min(sys_.SpielAnzahl, kSpieleJeSpiel); ++k) {
            bool seiteKL[2] = {false, false};
            for (int seite = 0; seite < 2; ++seite)
                for (int p : SpielerImSpiel(sys_, Kader[seite], seite, k))
                    if (GueltigerSpieler(p) && liga.spieler(p).kampflos()) seiteKL[seite] = true;
            beide[k - 1] = seiteKL[0] && seiteKL[1];
        }
        ErgebnisUnvollstaendig = Raster.Speichern(m, beide);
        AufstellungSpeichern(m);
    }
    SpielStatusPruefen(a, Runde, Slot);
    Raster.KLAggSpeichern(m);
    if (MeldekopfKomplett()) {
        m.SpieleHeim = static_cast<u8>(MeldekopfHIndex - 1);
        m.SpieleGast = static_cast<u8>(MeldekopfAIndex - 1);
        m.Status = kStatusSchnellergebnis;
    }
    GemeinsamSpeichern(Slot, Modus == SpielEigModus::Eingeschraenkt);
    Geschlossen = true;
}

void SpielEig::GemeinsamSpeichern(int slot, bool eingeschraenkt) {
    LigaDaten& liga = a.L();
    SpielDaten& m = liga.spiel(Runde, slot);

    // 1. Line-ups holding only position numbers (or nothing) are no line-ups.
    if (m.Status == kStatusUnvollstaendig || m.Status == kStatusNichtGespielt) {
        bool nurNummern = true;
        for (int seite = 0; seite < 2; ++seite)
            for (int q = 1; q <= 6; ++q) {
                const int v = m.Aufstellung[seite][q - 1];
                if (v != 0 && v != q) nurNummern = false;
            }
        if (nurNummern) m.Status = kStatusNichtGespielt;
    }

    // 2. and 3. The checks over the league.
    for (const std::string& hinweis : SpielSpeicherHinweise(liga, a.katalog, Runde, slot))
        a.benutzer.Warnung(hinweis);

    // 4.
    const LigaEinstellungen& E = liga.Einstellungen;
    if (E.SystemVariabel != 0 && VarSystemIndex >= 0)
        m.Spielsystem = static_cast<u8>(systemNr_[VarSystemIndex]);
    else
        m.Spielsystem = E.Spielsystem;

    // 5. A team without players has no games: the match was not played.
    if (eingeschraenkt && !MeldekopfKomplett() && KampflosIndex == 0) {
        m.SpieleHeim = m.SpieleGast = 0;
        m.SpielErgebnis[0] = m.SpielErgebnis[1] = 0;
        m.Status = kStatusNichtGespielt;
    }
}

}  // namespace zemo
