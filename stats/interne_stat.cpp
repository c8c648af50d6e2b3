#include "stats/interne_stat.h"

#include <algorithm>
#include <optional>

#include "core/zahlen.h"

#include "rules/spielsysteme.h"

namespace zemo {

namespace {

// Width of a UTF-8 text in characters.
int Breite(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The first n characters of a UTF-8 text.
std::string Kuerzen(std::string_view s, int n) {
    std::size_t i = 0;
    int zeichen = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && zeichen++ == n) break;
        ++i;
    }
    return std::string(s.substr(0, i));
}

// A body line built column by column: text starting at a column, or ending at one.
class Zeile {
  public:
    Zeile& ab(int spalte, std::string_view text) {
        while (Breite(s_) < spalte) s_ += ' ';
        s_ += text;
        return *this;
    }
    // Left-aligned in a field of the given width.
    Zeile& feld(int spalte, int breite, std::string_view text) {
        return ab(spalte, Kuerzen(text, breite - 1));
    }
    Zeile& bis(int ende, std::string_view text) {
        const int start = ende - Breite(text) + 1;
        if (Breite(s_) >= start && !s_.empty()) s_ += ' ';
        return ab(start, text);
    }
    const std::string& text() const { return s_; }

  private:
    std::string s_;
};

// Start and end column of a word of the header line, found as a whole word ("Spiele" is not
// the start of "Spieler").
int Anfang(std::string_view kopf, std::string_view wort) {
    for (std::size_t pos = kopf.find(wort); pos != std::string_view::npos;
         pos = kopf.find(wort, pos + 1)) {
        const std::size_t ende = pos + wort.size();
        if ((pos == 0 || kopf[pos - 1] == ' ') && (ende == kopf.size() || kopf[ende] == ' '))
            return Breite(kopf.substr(0, pos));
    }
    return 0;
}
int Ende(std::string_view kopf, std::string_view wort) {
    return Anfang(kopf, wort) + Breite(wort) - 1;
}

std::string MitVorzeichen(long long wert) {
    if (wert > 0) return "+" + std::to_string(wert);
    if (wert == 0) return " 0";
    return std::to_string(wert);
}

std::string Platz(int n) {
    std::string s = std::to_string(n) + ".";
    return s.size() < 3 ? std::string(3 - s.size(), ' ') + s : s;
}

const char* const kRoemisch[16] = {"",     "I",  "II", "III", "IV",  "V",    "VI",  "VII",
                                   "VIII", "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};

std::string SpielerName(const LigaDaten& liga, int p) {
    const SpielerDaten& sp = liga.spieler(p);
    if (liga.Einstellungen.SplNamen == 1) return sp.Nachname.get() + ", " + sp.Vorname.get();
    return sp.Vorname.get() + " " + sp.Nachname.get();
}

// The team shown beside a player: the first team whose roster holds him as other than an
// automatically kept substitute.
int TeamDesSpielers(const LigaDaten& liga, int p) {
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        for (const KaderEintrag& e : liga.team(t).Kader)
            if (e.Spieler == p && e.ErsatzKenn != 2) return t;
    }
    return 0;
}

std::string Haelfte(int runde) {
    return runde == 1 ? " (Hinrunde)" : runde == 2 ? " (Rückrunde)" : "";
}

}  // namespace

std::string StatTeamName(const LigaDaten& liga, int team) {
    if (team < 1 || team > kTeams) return "";
    const TeamDaten& t = liga.team(team);
    std::string name = t.Vereinsname.leer() ? t.Name.get() : t.Vereinsname.get();
    if (t.TeamNr > 1 && t.TeamNr <= 15)
        name += " " + (liga.Einstellungen.Nummerierung == 1 ? std::to_string(t.TeamNr)
                                                            : std::string(kRoemisch[t.TeamNr]));
    return name;
}

InterneStat::InterneStat(Anwendung& a, Statistik art, int option) : a_(a), r_(a) {
    switch (art) {
        case Statistik::Tabelle:
            Kopf();
            Tabelle(option);
            break;
        case Statistik::EinzelRangliste:
            Kopf();
            EinzelRangliste(option);
            break;
        case Statistik::DoppelRangliste:
            Kopf();
            DoppelRangliste(option);
            break;
        case Statistik::Spielplan:
            Kopf();
            Spielplan(option);
            break;
        case Statistik::Anschriften:
            Kopf();
            Anschriften();
            break;
        default:
            Verfuegbar = false;
            break;
    }
}

void InterneStat::Kopf() {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    const AnschriftDaten& s = e.Staffelleiter;
    zeilen.push_back({e.Region.get(), "Arial", 20, true, true});
    zeilen.push_back({e.Liga.get(), "Arial", 16, true, true});
    zeilen.push_back({"Staffelleiter : " + s.Vorname.get() + " " + s.Name.get() + ", " +
                          s.Strasse.get() + ", " + s.Ort.get(),
                      "Arial", 12, false, true});
    const auto verbinden = [](std::vector<std::pair<std::string, std::string>> teile) {
        std::string zeile;
        for (const auto& [name, wert] : teile) {
            if (wert.empty()) continue;
            if (!zeile.empty()) zeile += ", ";
            zeile += name + wert;
        }
        return zeile;
    };
    zeilen.push_back(
        {verbinden(
             {{"Tel: ", s.Telefon.get()}, {"Fax: ", s.Fax.get()}, {"Mobil: ", s.Mobil.get()}}),
         "Arial", 12, false, true});
    zeilen.push_back({verbinden({{"E-Mail: ", s.EMail.get()}, {"Internet: ", e.Homepage.get()}}),
                      "Arial", 12, false, true});
    zeilen.push_back({"", "Arial", 12, false, false});
}

void InterneStat::Titel(const std::string& text) {
    zeilen.push_back({text, "Arial", 12, true, false});
}

void InterneStat::Koerper(const std::string& text) {
    zeilen.push_back({text.empty() ? "" : "    " + text, "Courier New", 10, false, false});
}

void InterneStat::Tabelle(int option) {
    const LigaDaten& liga = a_.L();
    const bool vierer = option == 9 || option == 10;
    std::string kopf;
    if (vierer) {
        option == 9 ? r_.Besten4() : r_.Letzten4();
        Titel(option == 9 ? "Viererwertung der Besten 4" : "Viererwertung der Letzten 4");
        kopf = "  Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte";
    } else {
        const int runde = std::clamp(option, 0, 8) / 3, art = std::clamp(option, 0, 8) % 3;
        r_.TabelleBerechnen(runde, art);
        static const char* const kArt[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
        Titel(kArt[art] + Haelfte(runde));
        kopf = "Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte";
    }
    Koerper(kopf);
    Koerper(std::string(static_cast<std::size_t>(Breite(kopf)), '-'));

    const int name = Anfang(kopf, "Verein/Mannschaft");
    const auto zeile = [&](std::string platz, int t) {
        const TabellenZeile& z = r_.Tabelle[t];
        Zeile l;
        l.ab(0, platz).feld(name, 26, StatTeamName(liga, t));
        l.bis(Ende(kopf, "SP"), std::to_string(z.Spiele))
            .bis(Anfang(kopf, "S"), std::to_string(z.Siege))
            .bis(Anfang(kopf, "U"), std::to_string(z.Unentschieden))
            .bis(Anfang(kopf, "N"), std::to_string(z.Niederlagen))
            .bis(Ende(kopf, "Sätze"), MitVorzeichen(z.SaetzeGewonnen - z.SaetzeVerloren))
            .bis(Ende(kopf, "Spiele"),
                 std::to_string(z.SpieleGewonnen) + ":" + std::to_string(z.SpieleVerloren))
            .bis(Ende(kopf, "Diff."), MitVorzeichen(z.SpieleGewonnen - z.SpieleVerloren))
            .bis(Ende(kopf, "Punkte"),
                 std::to_string(z.PlusPunkte) + ":" + std::to_string(z.MinusPunkte));
        return l.text();
    };
    const auto raus = [&](int t) { return liga.team(t).Zurueckgezogen || liga.team(t).Gestrichen; };
    const int anzahl = vierer ? 4 : r_.RangAnzahl;
    int platz = 0, vorher = 0;
    std::vector<int> ausgeschieden;
    for (int i = 1; i <= anzahl; ++i) {
        const int t = r_.Rangfolge[i];
        if (t == 0) continue;
        if (!vierer && raus(t)) {
            ausgeschieden.push_back(t);
            continue;
        }
        ++platz;
        std::string text = vierer ? "" : Platz(platz);
        if (!vierer && vorher != 0) {
            const TabellenZeile &a = r_.Tabelle[t], &b = r_.Tabelle[vorher];
            if (a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen &&
                a.SaetzeVerloren == b.SaetzeVerloren && a.SpieleGewonnen == b.SpieleGewonnen &&
                a.SpieleVerloren == b.SpieleVerloren && a.PlusPunkte == b.PlusPunkte &&
                a.MinusPunkte == b.MinusPunkte)
                text = "   ";
        }
        Koerper(zeile(text, t));
        vorher = t;
    }
    for (int t : ausgeschieden) {
        Zeile l;
        l.feld(name, 26, StatTeamName(liga, t))
            .ab(Anfang(kopf, "SP"), liga.team(t).Zurueckgezogen ? "Zurückgezogen" : "Gestrichen");
        Koerper(l.text());
    }
}

void InterneStat::EinzelRangliste(int option) {
    const LigaDaten& liga = a_.L();
    option = std::clamp(option, 0, 8);
    const int runde = option % 3, form = option / 3;  // 0 by groups, 1 one group, 2 quotient
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    const int spieler = a_.system.SpielerAnzahl;
    const int minimum = r_.MindestTeilnahmen(runde);
    Titel("Einzel-Rangliste" + Haelfte(runde));

    const auto liste = [&](const std::string& kopf, bool quotient, int gruppe) {
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Breite(kopf)), '-'));
        const int art = liga.Einstellungen.ExtraQuotient;
        std::string vorher;
        for (int i = 1; i <= r_.RanglisteAnzahl(); ++i) {
            const int p = r_.Rangliste[i];
            const SpielerBilanzZeile& z = r_.SpielerBilanz[p];
            const std::string bilanz = quotient ? std::to_string(z.Quotient)
                                                : std::to_string(z.Siege[gruppe - 1]) + ":" +
                                                      std::to_string(z.Niederlagen[gruppe - 1]);
            Zeile l;
            l.bis(Ende(kopf, "Platz") - 1, bilanz == vorher ? "" : std::to_string(i) + ".")
                .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Verein") - Anfang(kopf, "Spieler"),
                      SpielerName(liga, p))
                .feld(Anfang(kopf, "Verein"), Anfang(kopf, "Sp") - Anfang(kopf, "Verein") - 2,
                      StatTeamName(liga, TeamDesSpielers(liga, p)));
            if (quotient) {
                l.bis(Ende(kopf, "Sp"), std::to_string(0LL + z.Teilnahmen[0] + z.Teilnahmen[1] +
                                                       z.Teilnahmen[2] + z.Teilnahmen[3]))
                    .bis(Ende(kopf, "Quotient"),
                         QuotientAnzeige(z.Quotient, art, liga.Einstellungen.QuotientBasis.get()));
            } else {
                l.bis(Ende(kopf, "Sp"), std::to_string(z.Teilnahmen[gruppe - 1]))
                    .bis(Ende(kopf, "Spiele"), bilanz)
                    .bis(Ende(kopf, "Diff."),
                         MitVorzeichen(z.Siege[gruppe - 1] - z.Niederlagen[gruppe - 1]));
            }
            Koerper(l.text());
            vorher = bilanz;
        }
        Koerper("");
    };
    const std::string kopfPK =
        " Platz  Spieler                     Verein                   Sp  Spiele  Diff.";
    if (form == 2) {
        r_.BilanzBerechnen(runde, 0, spieler, "", 0, 0);
        for (int t = 1; t <= kTeams; ++t) r_.QuotientBerechnen(t);
        r_.RanglisteQuotient(minimum);
        Titel("Darstellung nach Bilanzpunkten");
        liste(" Platz  Spieler                     Verein                   Sp    Quotient", true,
              1);
    } else if (form == 1) {
        r_.BilanzBerechnen(runde, 0, spieler, "", 1, 1);
        r_.RanglistePK(1, minimum);
        Titel("Darstellung nicht nach Paarkreuz getrennt");
        liste(kopfPK, false, 1);
    } else {
        r_.BilanzBerechnen(runde, 0, spieler, "", 0, 1);
        // Four single positions are shown as two pairs.
        const int g = std::clamp(a_.system.Paarkreuze, 1, kGruppen) == 4
                          ? 2
                          : std::clamp(a_.system.Paarkreuze, 1, kGruppen);
        static const char* const kDrei[] = {"Oberes Paarkreuz", "Mittleres Paarkreuz",
                                            "Unteres Paarkreuz"};
        static const char* const kZwei[] = {"Oberes Paarkreuz", "Unteres Paarkreuz"};
        for (int gruppe = 1; gruppe <= g; ++gruppe) {
            r_.RanglistePK(gruppe, minimum);
            if (g == 3) Titel(kDrei[gruppe - 1]);
            if (g == 2) Titel(kZwei[gruppe - 1]);
            liste(kopfPK, false, gruppe);
        }
    }
    Koerper("Es wurden nur Spieler mit mindestens " + std::to_string(minimum) +
            " Spielteilnahmen gewertet.");
}

void InterneStat::DoppelRangliste(int option) {
    const LigaDaten& liga = a_.L();
    option = std::clamp(option, 0, 5);
    const int runde = option % 3;
    const bool getrennt = option >= 3;
    const int minimum = r_.MindestDoppel(runde);
    r_.DoppelBilanzBerechnen(runde, 0, 0, "");
    Titel("Doppel-Rangliste" + Haelfte(runde));
    const std::string kopf =
        " Plz  Spieler                           Verein                   SP  Spiele  Diff.";
    for (int nummer = getrennt ? 1 : 0; nummer <= (getrennt ? 3 : 0); ++nummer) {
        r_.DoppelRanglisteBerechnen(minimum, nummer);
        if (nummer > 0) Titel("    Doppel Nr. " + std::to_string(nummer));
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Breite(kopf)), '-'));
        std::string vorher;
        for (int i = 1; i <= r_.DoppelRanglisteAnzahl(); ++i) {
            const DoppelPaarZeile& z = r_.DoppelPaar[r_.DoppelRangliste[i]];
            const int s = nummer == 0 ? z.SiegeGesamt : z.Siege[nummer - 1];
            const int n = nummer == 0 ? z.NiederlagenGesamt : z.Niederlagen[nummer - 1];
            const int e = nummer == 0 ? z.EinsaetzeGesamt : z.Einsaetze[nummer - 1];
            const std::string bilanz = std::to_string(s) + ":" + std::to_string(n);
            Zeile l;
            l.bis(Ende(kopf, "Plz"), bilanz == vorher ? "" : std::to_string(i) + ".")
                .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Verein") - Anfang(kopf, "Spieler"),
                      SpielerName(liga, z.SpielerA) + " / " + SpielerName(liga, z.SpielerB))
                .feld(Anfang(kopf, "Verein"), Anfang(kopf, "SP") - Anfang(kopf, "Verein") - 2,
                      StatTeamName(liga, z.Team))
                .bis(Ende(kopf, "SP"), std::to_string(e))
                .bis(Ende(kopf, "Spiele"), bilanz)
                .bis(Ende(kopf, "Diff."), MitVorzeichen(s - n));
            Koerper(l.text());
            vorher = bilanz;
        }
        Koerper("");
    }
    Koerper("    Es wurden nur Doppel mit mindestens " + std::to_string(minimum) +
            " Spielteilnahme" + (minimum > 1 ? "n" : "") + " gewertet.");
}

void InterneStat::Spielplan(int option) {
    const LigaDaten& liga = a_.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    SystemAnwenden(a_, e.Spielsystem);
    const int w = a_.system.KampflosSpiele;
    const std::string saison =
        std::to_string(e.Saison.get()) + "/" + std::to_string(e.Saison.get() + 1);
    const std::string kopf =
        " Nr Tag Datum    Zeit  Heimverein               Gastverein             Ergebnis";
    static const char* const kTage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    bool kampflos = false;
    const int von = option == 2 ? 2 : 1, bis = option == 1 ? 1 : 2;
    for (int h = von; h <= bis; ++h) {
        Titel(std::string(h == 1 ? "Hinrunde" : "Rückrunde") + "nspielplan " + saison);
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Breite(kopf)), '-'));
        // In date order; matches without a date last, each group in slot order.
        std::vector<std::pair<double, int>> folge;
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!sp.belegt()) continue;
            const auto datum = sp.Datum.leer() ? std::nullopt : TextZuDatum(sp.Datum.roh());
            folge.push_back({datum ? *datum : 1e9, s});
        }
        std::stable_sort(folge.begin(), folge.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [datum, s] : folge) {
            const SpielDaten& sp = liga.spiel(h, s);
            Zeile l;
            l.bis(Ende(kopf, "Nr"), std::to_string(s + (h == 2 ? e.LetzteHinSpiel : 0)));
            if (datum < 1e9) {
                const long long tag = static_cast<long long>(datum);
                l.ab(Anfang(kopf, "Tag"), std::string(kTage[((tag % 7) + 7 + 6) % 7]) + ". ");
                const std::string text = DatumText(datum);  // dd.mm.yyyy
                l.ab(Anfang(kopf, "Datum"), text.substr(0, 6) + text.substr(8, 2));
            } else {
                l.ab(Anfang(kopf, "Datum"), "__.__.");
            }
            l.ab(Anfang(kopf, "Zeit"), sp.Uhrzeit.leer() ? "__:__ " : sp.Uhrzeit.get());
            const int breite = Anfang(kopf, "Gastverein") - Anfang(kopf, "Heimverein");
            l.feld(Anfang(kopf, "Heimverein"), breite, StatTeamName(liga, sp.HeimTeam));
            l.feld(Anfang(kopf, "Gastverein"),
                   Anfang(kopf, "Ergebnis") - Anfang(kopf, "Gastverein"),
                   StatTeamName(liga, sp.GastTeam));
            std::string ergebnis;
            switch (sp.Kampflos) {
                case 1:
                    ergebnis = "0:" + std::to_string(w) + "*";
                    break;
                case 2:
                    ergebnis = std::to_string(w) + ":0*";
                    break;
                case 3:
                    ergebnis = "0:0*";
                    break;
                default:
                    if (sp.Status == kStatusKomplett || sp.Status == kStatusSchnellergebnis)
                        ergebnis =
                            std::to_string(sp.SpieleHeim) + ":" + std::to_string(sp.SpieleGast);
            }
            kampflos = kampflos || (sp.Kampflos >= 1 && sp.Kampflos <= 3);
            if (!ergebnis.empty()) l.ab(Anfang(kopf, "Ergebnis"), ergebnis);
            Koerper(l.text());
        }
        Koerper("");
    }
    if (kampflos) Koerper("        * Das Spiel wurde vom Staffelleiter kampflos gewertet");
}

void InterneStat::Anschriften() {
    const LigaDaten& liga = a_.L();
    Titel("Komplettes Anschriftenverzeichnis");
    static const char* const kTage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag",  "Sonntag"};
    const auto tag = [](int i) { return i >= 0 && i <= 6 ? std::string(kTage[i]) : std::string(); };
    const auto teile = [](std::vector<std::pair<std::string, std::string>> liste) {
        std::string zeile;
        for (const auto& [name, wert] : liste) {
            if (wert.empty()) continue;
            if (!zeile.empty()) zeile += ", ";
            zeile += name + wert;
        }
        return zeile;
    };
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        Koerper(StatTeamName(liga, t));
        Koerper(std::string(static_cast<std::size_t>(Breite(StatTeamName(liga, t))), '='));
        std::string spieltag = "Spieltag : " + tag(team.Spieltag);
        if (!team.Zeit.leer()) spieltag += ", " + team.Zeit.get();
        if (team.Spieltag2 >= 1 && team.Spieltag2 <= 7)
            spieltag += " (alternativ " + tag(team.Spieltag2 - 1) + ")";
        if (!team.Ballfarbe.leer()) spieltag += " - Ballfarbe " + team.Ballfarbe.get();
        Koerper(spieltag);
        for (int i = 0; i < kAnschriften; ++i) {
            const AnschriftDaten& an = team.Anschriften[i];
            if (an.Name.leer() && an.Vorname.leer()) continue;
            Koerper(liga.Einstellungen.AnschriftTitel[i].get() + " : " +
                    teile({{"", an.Vorname.get() + " " + an.Name.get()},
                           {"", an.Strasse.get()},
                           {"", an.Ort.get()}}));
            const std::string telefon = teile({{"Tel: ", an.Telefon.get()},
                                               {"Mobil: ", an.Mobil.get()},
                                               {"Fax: ", an.Fax.get()},
                                               {"Dienst: ", an.Dienst.get()}});
            if (!telefon.empty()) Koerper("    " + telefon);
            if (!an.EMail.leer()) Koerper("    E-Mail: " + an.EMail.get());
        }
        Koerper("");
    }
}

std::string InterneStat::Text() const {
    std::string text;
    for (const StatZeile& z : zeilen) text += z.text + "\r\n";
    return text;
}

StatDruck InterneStat::DruckenClick() const {
    return {"Tabelle", zeilen};
}

void InterneStat::MarkierungKopierenClick(std::string_view markierung) {
    a_.benutzer.ZwischenablageSetzen(markierung);
    a_.benutzer.Information("Die Markierung wurde in die Zwischenablage kopiert !");
}

}  // namespace zemo
