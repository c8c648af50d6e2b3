#include "results/spiel_status.h"

#include <map>

#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {

namespace {

// The systems one run of the check needs, each applied once: a catalogue slot that is free
// or whose balance mode is wrong is then announced once per run and not once per match.
class Systeme {
public:
    explicit Systeme(Anwendung& a) : a(a) {}

    const SystemParameter& Parameter(int n) {
        auto it = angewendet.find(n);
        if (it == angewendet.end()) {
            SystemAnwenden(a, n);
            it = angewendet.emplace(n, a.system).first;
        }
        return it->second;
    }

private:
    Anwendung& a;
    std::map<int, SystemParameter> angewendet;
};

void Pruefen(Anwendung& a, Systeme& systeme, int runde, int slot) {
    LigaEinstellungen& e = a.L().Einstellungen;
    SpielDaten& sp = a.L().spiel(runde, slot);
    const bool variabel = e.SystemVariabel != 0;

    if (!variabel) {
        systeme.Parameter(e.Spielsystem);  // may switch a free league system to slot 1
        sp.Spielsystem = e.Spielsystem;
    }
    // A free slot ends as "not played" whatever it holds; its leftover system number is not
    // applied, so that it can neither announce nor switch anything.
    if (sp.HeimTeam == 0) {
        sp.Status = kStatusNichtGespielt;
        return;
    }

    if (sp.Status != kStatusSchnellergebnis) {
        const SystemParameter& p = systeme.Parameter(variabel ? sp.Spielsystem : e.Spielsystem);
        sp.Status = kStatusKomplett;

        const int hg = sp.SpieleHeim, ag = sp.SpieleGast, kk = sp.BeideKampflos;
        if ((hg < p.SiegGrenze && ag < p.SiegGrenze && hg + ag + kk < p.SpielAnzahl) ||
            hg + ag + kk < p.MindestGrenze)
            sp.Status = kStatusUnvollstaendig;

        if (hg == 0 && ag == 0) sp.Status = kStatusKomplett;
        // 10 in the last game: a result whose games are not itemised.
        if (sp.SpielErgebnis[kSpieleJeSpiel - 1] == 10) sp.Status = kStatusKomplett;

        // The record holds six positions; a system naming more is not checked beyond them.
        const auto positionLeer = [&](int seite, int position) {
            return position >= 1 && position <= 6 && sp.Aufstellung[seite][position - 1] == 0;
        };
        if (positionLeer(0, p.MaxEinzelHeim) || positionLeer(1, p.MaxEinzelGast))
            sp.Status = kStatusAufstellungFehlt;

        int fehlend = 0;
        const auto doppelZaehlen = [&](int seite, int maxDoppel) {
            for (int d = 1; d <= maxDoppel && d <= 3; ++d)
                for (int i = 0; i < 2; ++i)
                    if (sp.Doppel[seite][d - 1][i] == 0) ++fehlend;
        };
        doppelZaehlen(0, p.MaxDoppelHeim);
        doppelZaehlen(1, p.MaxDoppelGast);
        if (fehlend > 0 && (sp.Doppel[0][0][0] != 0 || sp.Status == kStatusKomplett))
            sp.Status = kStatusAufstellungFehlt;

        if (sp.Einsatz[0][0] == 0 && (hg > 0 || ag > 0)) sp.Status = kStatusNichtGespielt;
        if (hg == 0 && ag == 0) sp.Status = kStatusNichtGespielt;

        const auto datum = TextZuDatum(sp.Datum.get());
        if (!datum) return;  // an unreadable date ends the check here
        const int saison = e.Saison.get();
        if (*datum < DatumWert(saison, 1, 1) || *datum > DatumWert(saison + 1, 12, 31))
            sp.Status = kStatusAusserhalbSaison;
    }

    if (sp.HeimTeam == 0 || sp.GastTeam == 0) sp.Status = kStatusNichtGespielt;
    if (sp.Status == kStatusUnvollstaendig && sp.Abbruch != 0) sp.Status = kStatusKomplett;
}

bool GueltigerSlot(int runde, int slot) {
    return runde >= 1 && runde <= kRunden && slot >= 1 && slot <= kSpielSlots;
}

}  // namespace

// Both forms leave the working parameters as the caller had them: the check applies the
// systems it needs for itself, and the report dialog goes on showing its own system.
void SpielStatusPruefen(Anwendung& a, int runde, int slot) {
    if (!GueltigerSlot(runde, slot)) return;
    const SystemParameter gemerkt = a.system;
    Systeme systeme(a);
    Pruefen(a, systeme, runde, slot);
    a.system = gemerkt;
}

void SpielStatusPruefen(Anwendung& a, int runde) {
    if (!GueltigerSlot(runde, 1)) return;
    const SystemParameter gemerkt = a.system;
    Systeme systeme(a);
    for (int slot = 1; slot <= kSpielSlots; ++slot) Pruefen(a, systeme, runde, slot);
    a.system = gemerkt;
}

}  // namespace zemo
