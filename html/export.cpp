#include "html/export.h"

#include <algorithm>

#include "html/bericht_seiten.h"
#include "html/frame_seiten.h"
#include "html/ordner.h"
#include "html/seite.h"
#include "html/tabellen_seiten.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The first two steps both exports share. Nothing when the league's name could lead out of
// the HTML folder: then not even the deletion may run.
std::optional<fs::path> OrdnerBereiten(Anwendung& a) {
    const std::optional<fs::path> ordner = SeitenOrdner(a.pfade, a.L());
    if (!ordner) {
        a.benutzer.Fehler("Der Dateiname der Liga \"" + a.L().Einstellungen.DateiName.get() +
                          "\" ist als Ordnername nicht erlaubt. Es wurden keine Seiten "
                          "erstellt !");
        return std::nullopt;
    }
    if (a.L().Einstellungen.HTMLLoeschen == 1) AlteSeiteLoeschen(*ordner);
    SeitenOrdnerVorbereiten(*ordner, a.pfade, a.benutzer);
    return ordner;
}

bool TabellenGewuenscht(const LigaEinstellungen& e) {
    return e.HTMLFrame[1] || e.HTMLFrame[6] || e.HTMLFrame[7];
}

// The page groups of the team pages (HTMLFrame entry 3), the singles and doubles rankings
// (4, 5), the cross tables (8) and the other statistics (9) go here, in this order, once
// they are written.
void StatistikGruppenSchreiben(Anwendung&, const HtmlExportVorgaben&, const fs::path&) {}

}  // namespace

std::optional<fs::path> HtmlKategorieExport(Anwendung& a, const HtmlExportVorgaben& vorgaben) {
    const std::optional<fs::path> ordner = OrdnerBereiten(a);
    if (!ordner) return std::nullopt;
    Seitenpuffer puffer(a.benutzer);
    switch (vorgaben.kategorie) {
        case HtmlKategorie::Tabelle:
            return TabellenSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
        case HtmlKategorie::Spielplan:
            if (!SpielplanGruppeSchreiben(a, vorgaben.zufall, *ordner)) return std::nullopt;
            return *ordner / "Spielplan.htm";
        case HtmlKategorie::Frame: return FrameSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
        case HtmlKategorie::Einzel:
        case HtmlKategorie::Doppel:
        case HtmlKategorie::Team:
        case HtmlKategorie::Sonstige:
        case HtmlKategorie::Kreuz: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<fs::path> HtmlAllesErzeugen(Anwendung& a, const HtmlExportVorgaben& vorgaben) {
    const std::optional<fs::path> ordner = OrdnerBereiten(a);
    if (!ordner) return std::nullopt;
    const LigaEinstellungen& e = a.L().Einstellungen;
    Seitenpuffer puffer(a.benutzer);
    if (TabellenGewuenscht(e)) TabellenSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
    // An aborted count question skips only the reports; the other groups follow.
    if (e.HTMLFrame[2]) SpielplanGruppeSchreiben(a, vorgaben.zufall, *ordner);
    StatistikGruppenSchreiben(a, vorgaben, *ordner);
    return FrameSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
}

void AlleHtmlOptionenSetzen(LigaEinstellungen& e) {
    for (u8* satz : {e.HTMLTabelle, e.HTMLSpielplan, e.HTMLEinzel, e.HTMLDoppel, e.HTMLTeam,
                     e.HTMLSonstige, e.HTMLKreuz, e.HTMLFrame})
        std::fill(satz, satz + 12, u8{1});
}

}  // namespace zemo
