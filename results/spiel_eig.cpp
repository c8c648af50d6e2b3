#include "results/spiel_eig.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/pfade.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "results/spiel_status.h"
#include "rules/spielsysteme.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_neu_sort.h"
#include "teams/teams_check.h"
#include "teams/vermerke.h"

namespace zemo {
namespace fs = std::filesystem;
using namespace spiel_eig_text;

namespace {

constexpr const char* kProdukt = "ZEMO";
constexpr const char* kWochentage[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};

bool GueltigerSpieler(int p) { return p >= 1 && p <= kSpielerSlots; }

// 30.12.1899, day 0, was a Saturday.
int WochentagNr(double datum) { return ((static_cast<long long>(std::floor(datum)) % 7) + 13) % 7; }
int MontagIndex(double datum) { return (WochentagNr(datum) + 6) % 7; }  // 0 = Monday

// The first character of a UTF-8 text.
std::string ErstesZeichen(const std::string& s) {
    if (s.empty()) return "";
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    return s.substr(0, std::min(n, s.size()));
}

// The first n characters of a UTF-8 text, as a box with a maximum length keeps them.
std::string ZeichenKuerzen(const std::string& text, std::size_t n) {
    std::string aus;
    std::size_t i = 0;
    for (std::size_t z = 0; z < n && i < text.size(); ++z) {
        const std::size_t l = ErstesZeichen(text.substr(i)).size();
        aus += text.substr(i, l);
        i += l;
    }
    return aus;
}

// The week of `datum` (Monday to Sunday) moved to `spieltag` (0 = Monday).
double AufSpieltag(double datum, int spieltag) {
    const double tag = std::floor(datum);
    return tag - MontagIndex(tag) + std::clamp(spieltag, 0, 6);
}

bool GleichesDatum(const std::string& x, const std::string& y) {
    const auto dx = TextZuDatum(x), dy = TextZuDatum(y);
    if (dx && dy) return std::floor(*dx) == std::floor(*dy);
    return x == y;
}

}  // namespace

// --- KaderSeite ---------------------------------------------------------------------------

int KaderSeite::Anzahl() const {
    int n = 0;
    while (n < kKaderPlaetze && Einsatz[n] != 0) ++n;
    return n;
}

std::vector<int> KaderSeite::Aufstellung() const {
    std::vector<int> v;
    for (int i = 0; i < Anzahl() && i < static_cast<int>(Ausgewaehlt.size()); ++i)
        if (Ausgewaehlt[i]) v.push_back(Einsatz[i]);
    return v;
}

int KaderSeite::DoppelSpieler(int d, int i) const {
    const int item = Doppel[d][i];
    return item >= 1 && item <= Anzahl() ? Einsatz[item - 1] : 0;
}

// --- opening --------------------------------------------------------------------------------

SpielEig::SpielEig(Anwendung& anwendung, int runde, int slot) : a(anwendung) {
    Runde = runde == 2 ? 2 : 1;
    Oeffnen(slot >= 1 && slot <= kSpielSlots ? slot : 0);
}

SpielEig::~SpielEig() = default;

void SpielEig::Oeffnen(int slot) {
    LigaDaten& liga = a.L();
    const LigaEinstellungen& E = liga.Einstellungen;

    // Everything the dialog shows starts afresh: the dialog is also reopened on itself.
    Slot = slot;
    Geschlossen = false;
    laden_ = true;
    letzteTeamListe_ = 0;
    Raster = ErgebnisRaster{};
    for (auto& k : Kader) k = KaderSeite{};
    Abdeckung = AbdeckPanel{};
    GebuehrOffen = false;
    DoppelAuswahlOeffnen = false;
    DatumKorrigiert = false;
    Verlegt = VerlegtUnbekannt = HeimrechtGetauscht = SpielstaetteGewechselt = NichtAngetreten =
        Umgewertet = AbbruchBox = false;
    EinheitTrikotHeim = EinheitTrikotGast = Spielfeldbanden = Zaehlgeraete = Bestaetigt = false;
    Spielbeginn = Spielende = 0;
    UhrZeit.clear();
    SpielNr.clear();
    SpielNrPrefix.clear();
    BerichtUnterHeim.clear();
    BerichtUnterGast.clear();
    BerichtUnterSR.clear();
    BerichtAcceptHeim.clear();
    BerichtAcceptGast.clear();
    BerichtText.clear();
    TeamsHabenSpieler = AufstellungUnvollstaendig = ErgebnisUnvollstaendig = false;
    Seite = kSeiteSpieldaten;
    ErgebnisLoeschen = Steuerung{};
    Speichern = Steuerung{};
    BerichtMemo = Steuerung{};
    Gebuehr = Steuerung{};

    // 1.
    SpielLoeschen = Steuerung{};
    const SpielDaten* m = slot != 0 ? &liga.spiel(Runde, slot) : nullptr;

    // 2. The game system.
    VarSystemItems.clear();
    systemNr_.clear();
    VarSystemIndex = -1;
    int system = E.Spielsystem;
    VarSystemSichtbar = E.SystemVariabel != 0;
    if (VarSystemSichtbar) {
        for (int i = 1; i <= kSystemSlots; ++i) {
            const Spielsystem* s = a.katalog.system(i);
            if (E.VarSysteme[i - 1] == 0 || s == nullptr || !s->belegt()) continue;
            VarSystemItems.push_back(s->Name.get() + " (" + s->Kurzname.get() + ")");
            systemNr_.push_back(i);
        }
        const bool eigenes = m != nullptr && m->Status != kStatusNichtGespielt &&
                             m->Status != kStatusSchnellergebnis && m->Spielsystem != 0;
        const int wunsch = eigenes ? m->Spielsystem : E.Spielsystem;
        if (!systemNr_.empty()) {
            VarSystemIndex = 0;
            for (std::size_t i = 0; i < systemNr_.size(); ++i)
                if (systemNr_[i] == wunsch) VarSystemIndex = static_cast<int>(i);
            system = systemNr_[VarSystemIndex];
        }
    }
    SystemLaden(system);

    // 3. Walkover and quick score.
    KampflosIndex = 0;
    MeldekopfHIndex = MeldekopfAIndex = 0;
    if (m != nullptr && m->Status == kStatusSchnellergebnis) {
        if (m->SpieleHeim <= sys_.KampflosSpiele) MeldekopfHIndex = m->SpieleHeim + 1;
        if (m->SpieleGast <= sys_.KampflosSpiele) MeldekopfAIndex = m->SpieleGast + 1;
    }

    // 4.
    Raster.AutoSaetze = E.AutoSaetze == 1;
    Raster.FreieReihenfolge = E.FreieReihenfolge == 1;

    // 5.
    TeamListenFuellen();
    DatumMin = DatumWert(E.Saison.get(), 1, 1);
    DatumMax = DatumWert(E.Saison.get() + 1, 12, 31);

    const bool live = E.IsLive == 1;
    for (int seite = 0; seite < 2; ++seite) {
        KaderSeite& k = Kader[seite];
        k.NeuerSpielerKnopf.aktiv = !live;
        k.OptionenCaption = seite == 0 ? "Optionen >>" : "<< Optionen";
    }

    const bool nummern = E.SpielNrAnzeigen == 1;
    SpielNrBox.aktiv = nummern;
    if (nummern) SpielNrPrefix = E.SpielNrPrefix.get();

    if (m != nullptr) {
        // 6.
        const int th = m->HeimTeam, tg = m->GastTeam;
        auto hatSpieler = [&](int t) {
            return t >= 1 && t <= kTeams && liga.team(t).Kader[0].Spieler != 0;
        };
        TeamsHabenSpieler = hatSpieler(th) && hatSpieler(tg);
        if (!TeamsHabenSpieler) a.benutzer.Meldung(kKeineSpieler);
        Modus = TeamsHabenSpieler ? SpielEigModus::Voll : SpielEigModus::Eingeschraenkt;
        HeimrechtTauschen = Steuerung{};
        AbbruchBox = m->Abbruch != 0;
        if (nummern) SpielNr = m->SpielNr.get();

        // Limited and full mode.
        Caption = std::string(kProdukt) + " - Spielpaarung und Ergebniss bearbeiten";
        const auto gelesen = TextZuDatum(m->Datum.get());
        double d = gelesen ? std::floor(*gelesen) : 0;
        if (d < DatumMin) {
            a.benutzer.Meldung(kDatumMin);
            d = DatumMin;
            DatumKorrigiert = true;
        } else if (d > DatumMax) {
            a.benutzer.Meldung(kDatumMax);
            d = DatumMax;
            DatumKorrigiert = true;
        }
        Datum = d;
        UhrZeit = m->Uhrzeit.get();
        HeimIndex = GastIndex = 0;
        for (std::size_t i = 1; i < teamSlots_.size(); ++i) {
            if (teamSlots_[i] == th) HeimIndex = static_cast<int>(i);
            if (teamSlots_[i] == tg) GastIndex = static_cast<int>(i);
        }
        HeimVrnBox.aktiv = AuswVrnBox.aktiv = false;
        KampflosIndex = m->Kampflos <= 3 ? m->Kampflos : 0;
        // The flags, times and signatures are loaded in the limited mode as well: saving
        // stores them back, and unloaded boxes would wipe what the record holds.
        FelderLaden(*m);
        for (int k = 1; k <= kSpieleJeSpiel; ++k) {
            Raster.Zeilen[k - 1].KL = m->SpielKampflos[k - 1] != 0;
            Raster.Zeilen[k - 1].Agg = m->SpielAufgegeben[k - 1] != 0;
        }

        if (Modus == SpielEigModus::Voll) {
            for (int seite = 0; seite < 2; ++seite) {
                KaderAufbauen(seite, true);
                Vorauswahl(seite, m);
            }
            Raster.Laden(*m);
        }
    } else {
        // 7. New pairing.
        Modus = SpielEigModus::NeuePaarung;
        Caption = std::string(kProdukt) + " - Neue Spielpaarung hinzufügen";
        HeimrechtTauschen.aktiv = false;
        const double v = a.VorschlagDatum;
        Datum = v >= DatumMin && v <= DatumMax ? std::floor(v) : DatumKlemmen(a.uhr.heute());
        HeimIndex = GastIndex = 0;
        HeimVrnBox = AuswVrnBox = Steuerung{};
        SpielLoeschen.aktiv = false;
        KampflosIndex = 0;
        BerichtMemo.aktiv = false;
        ErgebnisLoeschen.sichtbar = false;
        Gebuehr.aktiv = false;
    }
    DatumZeigen();

    // 8.
    SpeichernSichtbar();

    // 9. The report text.
    BerichtLoeschen = Steuerung{};
    BerichtLoeschen.aktiv = false;
    if (m != nullptr && SichererLigaName(E.DateiName.get())) {
        const fs::path datei = BerichtDatei(liga, a.pfade, Runde, slot);
        if (IstDatei(datei)) {
            BerichtText = VermerkLesen(datei).value_or("");
            BerichtLoeschen.aktiv = true;
        }
    }

    // 10.
    ErgebnisOptionenOffen = AbbruchBox;
    Raster.SatzEingabe = E.Ergebniseingabe == 1;
    InputTypeCaption = Raster.SatzEingabe ? "Endergebnis >>" : "Satzergebnisse >>";
    SatzKopf = Raster.SatzEingabe ? "Satz1  Satz2  Satz3  Satz4  Satz5 " : "";
    laden_ = false;

    // The tab to show first.
    if (Modus == SpielEigModus::Voll) {
        int seite = kSeiteErgebnisse;
        if (DatumKorrigiert || m->Status == kStatusAusserhalbSaison ||
            m->Status == kStatusSchnellergebnis)
            seite = kSeiteSpieldaten;
        else if (m->Status == kStatusAufstellungFehlt || m->Status == kStatusNichtGespielt)
            seite = kSeiteAufstellung;
        TabClick(seite);
    }
}

void SpielEig::SystemLaden(int n) {
    SystemAnwenden(a, n);
    sys_ = a.system;
    Raster.Anlegen(sys_);
    for (int d = 0; d < 3; ++d) DoppelSichtbar[d] = d < sys_.DoppelAnzahl;
    MeldekopfItems.assign(1, "");
    for (int i = 0; i <= sys_.KampflosSpiele; ++i) MeldekopfItems.push_back(std::to_string(i));
    if (MeldekopfHIndex >= static_cast<int>(MeldekopfItems.size())) MeldekopfHIndex = 0;
    if (MeldekopfAIndex >= static_cast<int>(MeldekopfItems.size())) MeldekopfAIndex = 0;
}

void SpielEig::TeamListenFuellen() {
    const LigaDaten& liga = a.L();
    TeamItems.assign(1, "");
    teamSlots_.assign(1, 0);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        TeamItems.push_back(MitTeamZusatz(liga, team.Name.get(), team.TeamNr));
        teamSlots_.push_back(t);
    }
}

int SpielEig::TeamSlot(int index) const {
    return index >= 0 && index < static_cast<int>(teamSlots_.size()) ? teamSlots_[index] : 0;
}

std::string SpielEig::TeamLabel(int seite) const {
    const int i = seite == 0 ? HeimIndex : GastIndex;
    return i >= 0 && i < static_cast<int>(TeamItems.size()) ? TeamItems[i] : "";
}

int SpielEig::TeamDerSeite(int seite) const { return TeamSlot(seite == 0 ? HeimIndex : GastIndex); }

void SpielEig::SpeichernSichtbar() { Speichern.sichtbar = HeimIndex != 0 && GastIndex != 0; }

double SpielEig::DatumKlemmen(double d) const {
    return std::clamp(std::floor(d), DatumMin, DatumMax);
}

void SpielEig::DatumZeigen() {
    Wochentag = std::string(kWochentage[WochentagNr(Datum)]) + ",";
    FeiertagArt.clear();
    FeiertagZeile.clear();
    for (const FeiertagDaten& f : a.L().Einstellungen.Feiertage) {
        if (f.Name.leer()) continue;
        const double von = std::floor(f.Von.get());
        const double bis = std::max(von, std::floor(f.Bis.get()));
        if (Datum < von || Datum > bis) continue;
        FeiertagArt = f.Typ == 1   ? "Achtung Ferien !"
                      : f.Typ == 2 ? "Achtung Veranstaltung !"
                                   : "Achtung Feiertag !";
        FeiertagZeile = "Diese Paarung und " + f.Name.get() + " liegen auf einem Tag !";
        break;
    }
}

void SpielEig::FelderLaden(const SpielDaten& m) {
    Verlegt = m.Verlegt != 0;
    VerlegtUnbekannt = m.VerlegtUnbekannt != 0;
    HeimrechtGetauscht = m.HeimrechtGetauscht != 0;
    SpielstaetteGewechselt = m.SpielstaetteGewechselt != 0;
    NichtAngetreten = m.NichtAngetreten != 0;
    Umgewertet = m.Umgewertet != 0;
    Spielbeginn = m.Spielbeginn.get();
    Spielende = m.Spielende.get();
    EinheitTrikotHeim = m.EinheitTrikotHeim != 0;
    EinheitTrikotGast = m.EinheitTrikotGast != 0;
    Spielfeldbanden = m.Spielfeldbanden != 0;
    Zaehlgeraete = m.Zaehlgeraete != 0;
    Bestaetigt = m.Genehmigt.get() > DatumWert(2006, 1, 1);
    BerichtUnterHeim = m.BerichtUnterHeim.get();
    BerichtUnterGast = m.BerichtUnterGast.get();
    BerichtUnterSR = m.BerichtUnterSR.get();
    BerichtAcceptHeim = m.BerichtAcceptHeim.get();
    BerichtAcceptGast = m.BerichtAcceptGast.get();
}

// --- tabs -----------------------------------------------------------------------------------

void SpielEig::TabClick(int seite) {
    if (seite < kSeiteSpieldaten || seite > kSeiteBericht) return;
    if (seite != kSeiteSpieldaten && Modus != SpielEigModus::Voll) {
        a.benutzer.Meldung(kBereichGesperrt);
        return;
    }
    Seite = seite;
    if (seite == kSeiteAufstellung || seite == kSeiteErgebnisse) AbdeckungPruefen();
    if (seite == kSeiteErgebnisse) {
        LabelsSetzen();
        if (Slot != 0 && a.L().spiel(Runde, Slot).Status != kStatusKomplett) KLAutomatisch();
        Raster.Auswerten();
    }
}

void SpielEig::HilfeClick() {
    const int s = std::clamp(Seite, 0, 3);
    a.benutzer.Information(kSpielEigHilfe[s]);
}

bool SpielEig::MeldekopfKomplett() const { return MeldekopfHIndex > 0 && MeldekopfAIndex > 0; }

void SpielEig::AbdeckungPruefen() {
    Abdeckung = AbdeckPanel{};
    if (KampflosIndex >= 1 && KampflosIndex <= 3) {
        std::string x;
        if (KampflosIndex == 1)
            x = std::to_string(sys_.KampflosSpiele) + ":0 gegen " + TeamLabel(0);
        else if (KampflosIndex == 2)
            x = std::to_string(sys_.KampflosSpiele) + ":0 gegen " + TeamLabel(1);
        else
            x = "0:0 gegen beide Mannschaften";
        Abdeckung = {
            true, "Kampflos",
            "Da das Spiel mit " + x + " gewertet wurde, sind keine weiteren Eingaben nötig."};
    } else if (MeldekopfKomplett()) {
        Abdeckung = {true, "Meldekopf",
                     "Das Spiel wurde durch die Meldekopfeingabe mit " +
                         MeldekopfItems[MeldekopfHIndex] + ":" + MeldekopfItems[MeldekopfAIndex] +
                         " gewertet"};
    }
}

// --- Spieldaten -----------------------------------------------------------------------------

void SpielEig::DatumChange(double datum) {
    Datum = DatumKlemmen(datum);
    DatumZeigen();
}

void SpielEig::UhrZeitChange(const std::string& text) { UhrZeit = ZeichenKuerzen(text, 5); }

bool SpielEig::UhrzeitPruefen() {
    if (UhrZeit.empty()) return true;
    std::string s = UhrZeit;
    std::replace(s.begin(), s.end(), '.', ':');
    if (s.size() == 2) s += ":00";
    auto zeichenTest = [](const std::string& t) {
        if (std::count(t.begin(), t.end(), ':') > 1) return false;
        for (char c : t) {
            const bool ziffer = c >= '0' && c <= '9';
            if (!ziffer && !(c == ':' && t.size() != 3)) return false;
        }
        return true;
    };
    bool gueltig = true;
    const std::size_t n = s.size();
    if (n >= 2 && s[n - 2] == ':') gueltig = false;
    if (gueltig && n == 4 && zeichenTest(s) && s.find(':') == std::string::npos)
        s = s.substr(0, 2) + ":" + s.substr(2);
    if (gueltig && n == 3 && zeichenTest(s)) s = s.substr(0, 1) + ":" + s.substr(1);
    if (s.size() < 3) gueltig = false;
    // Whatever else is left must be digits with at most one ":", or "ab" would be stored
    // as the time "ab:00".
    if (gueltig && !zeichenTest(s)) gueltig = false;
    if (!gueltig) {
        a.benutzer.Meldung(kUhrzeitUngueltig);
        UhrZeit.clear();
        return false;
    }
    UhrZeit = s;
    return true;
}

void SpielEig::UhrZeitExit() { UhrzeitPruefen(); }

void SpielEig::HeimVrnBoxChange(int index) {
    if (laden_ || !HeimVrnBox.aktiv || index < 0 || index >= static_cast<int>(TeamItems.size()))
        return;
    if (index != 0 && index == GastIndex) {
        HeimIndex = 0;  // the list changed last goes back to the blank item
    } else {
        HeimIndex = index;
        if (Modus == SpielEigModus::NeuePaarung && index != 0) {
            const TeamDaten& team = a.L().team(TeamSlot(index));
            UhrZeit = team.Zeit.get();
            Datum = DatumKlemmen(AufSpieltag(Datum, team.Spieltag));
            DatumZeigen();
        }
    }
    letzteTeamListe_ = 1;
    SpeichernSichtbar();
}

void SpielEig::AuswVrnBoxChange(int index) {
    if (laden_ || !AuswVrnBox.aktiv || index < 0 || index >= static_cast<int>(TeamItems.size()))
        return;
    GastIndex = index != 0 && index == HeimIndex ? 0 : index;
    letzteTeamListe_ = 2;
    SpeichernSichtbar();
}

void SpielEig::VarSystemBoxChange(int index) {
    if (laden_ || index < 0 || index >= static_cast<int>(systemNr_.size())) return;
    VarSystemIndex = index;
    SystemLaden(systemNr_[index]);
    if (Slot == 0) return;
    // Another system means other positions: the stored rosters and line-ups no longer fit.
    SpielDaten& m = a.L().spiel(Runde, Slot);
    for (int seite = 0; seite < 2; ++seite) {
        m.Einsatz[seite][0] = 0;
        m.Aufstellung[seite][0] = 0;
    }
    if (Modus != SpielEigModus::Voll) return;
    for (int seite = 0; seite < 2; ++seite) {
        KaderAufbauen(seite, false);
        Vorauswahl(seite, &m);
    }
    LabelsSetzen();
    Raster.Auswerten();
}

void SpielEig::KampflosBoxChange(int index) {
    if (index < 0 || index > 3) return;
    KampflosIndex = index;
}

void SpielEig::MeldekopfBoxHChange(int index) {
    if (index < 0 || index >= static_cast<int>(MeldekopfItems.size())) return;
    MeldekopfHIndex = index;
    if (!laden_ && MeldekopfKomplett())
        a.benutzer.Information("Das Ergebnis wurde auf " + MeldekopfItems[MeldekopfHIndex] + ":" +
                               MeldekopfItems[MeldekopfAIndex] + " gesetzt");
}

void SpielEig::MeldekopfBoxAChange(int index) {
    if (index < 0 || index >= static_cast<int>(MeldekopfItems.size())) return;
    MeldekopfAIndex = index;
    if (!laden_ && MeldekopfKomplett())
        a.benutzer.Information("Das Ergebnis wurde auf " + MeldekopfItems[MeldekopfHIndex] + ":" +
                               MeldekopfItems[MeldekopfAIndex] + " gesetzt");
}

void SpielEig::SpielNrChange(const std::string& text) {
    if (SpielNrBox.aktiv) SpielNr = ZeichenKuerzen(text, 3);
}

// --- rosters --------------------------------------------------------------------------------

std::string SpielEig::NameText(int p) const {
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& s = a.L().spieler(p);
    return s.Vorname.get() + " " + s.Nachname.get();
}

std::string SpielEig::KaderZeile(int seite, int p) const {
    const LigaDaten& liga = a.L();
    if (!GueltigerSpieler(p)) return "";
    const SpielerDaten& s = liga.spieler(p);
    if (s.kampflos()) return "KAMPFLOS";
    std::string z = liga.Einstellungen.SplNamen == 1 ? s.Nachname.get() + ", " + s.Vorname.get()
                                                     : s.Vorname.get() + " " + s.Nachname.get();
    const int t = TeamDerSeite(seite);
    if (t != 0) {
        for (const KaderEintrag& e : liga.team(t).Kader) {
            if (e.Spieler != p) continue;
            if (!e.Ersatz.leer() && s.JES != 1)
                z += " (" + e.Ersatz.get() + (e.ErsatzKenn == 0 ? "ERS" : "") + ")";
            break;
        }
    }
    if (s.JES == 1) z += " (JES)";
    if (s.Jugend == 1) z += " (JFG)";
    if (s.Sperrvermerk == 1) z += " (SPV)";
    if (s.Reserve == 1) z += " (RES)";
    if (s.SES == 1) z += " (SES)";
    if (s.Weiblich == 1) z += " (w)";
    if (s.Gesperrt == 1) z = "(X) " + z;
    if (s.WenigSpiele == 1) z += " (WSp)";
    if (s.JuFo == 1) z += " (JFö)";
    return z;
}

void SpielEig::KaderAusKader(int seite) {
    const LigaDaten& liga = a.L();
    KaderSeite& k = Kader[seite];
    std::fill(std::begin(k.Einsatz), std::end(k.Einsatz), u8{0});
    k.Gespeichert = false;
    const int t = TeamDerSeite(seite);
    if (t == 0) return;
    int n = 0;
    for (const KaderEintrag& e : liga.team(t).Kader) {
        const int p = e.Spieler;
        if (!GueltigerSpieler(p)) continue;
        // A club change splits a player in two slots: the old one plays the Hinrunde, the
        // new one the Rückrunde.
        const int w = liga.spieler(p).Wechsel.get();
        if (Runde == 1 ? w < 0 : w > 0) continue;
        k.Einsatz[n++] = static_cast<u8>(p);
    }
}

void SpielEig::KaderAufbauen(int seite, bool meldenWechsel) {
    const LigaDaten& liga = a.L();
    KaderSeite& k = Kader[seite];
    const SpielDaten* m = Slot != 0 ? &liga.spiel(Runde, Slot) : nullptr;
    if (m != nullptr && m->Einsatz[seite][0] != 0 && m->Status != kStatusNichtGespielt) {
        std::fill(std::begin(k.Einsatz), std::end(k.Einsatz), u8{0});
        k.Gespeichert = true;
        int n = 0;
        for (int i = 0; i < kKaderPlaetze; ++i) {
            const int p = m->Einsatz[seite][i];
            if (p == 0) break;
            if (!GueltigerSpieler(p)) continue;
            k.Einsatz[n++] = static_cast<u8>(p);
            const int w = liga.spieler(p).Wechsel.get();
            if (meldenWechsel && (Runde == 2 ? w > 0 : w < 0))
                a.benutzer.Warnung("Achtung ! Der Spieler " + NameText(p) +
                                   " ist nicht spielberechtigt !");
        }
    } else {
        KaderAusKader(seite);
    }
    k.Ausgewaehlt.assign(k.Anzahl(), false);
    k.Doppel = {};
    ZeilenAufbauen(seite);
}

void SpielEig::ZeilenAufbauen(int seite) {
    KaderSeite& k = Kader[seite];
    const int n = k.Anzahl();
    k.Zeilen.clear();
    std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(k.Angezeigt));
    for (int i = 0; i < n; ++i) k.Zeilen.push_back(KaderZeile(seite, k.Einsatz[i]));
    k.Ausgewaehlt.resize(n, false);
    k.DoppelItems.assign(1, "");
    k.DoppelItems.insert(k.DoppelItems.end(), k.Zeilen.begin(), k.Zeilen.end());
    for (auto& d : k.Doppel)
        for (int& item : d)
            if (item < 0 || item > n) item = 0;
}

// The roster entry (1-based) that holds player p; 0 when none.
static int EintragVon(const KaderSeite& k, int p) {
    if (p == 0) return 0;
    for (int i = 0; i < k.Anzahl(); ++i)
        if (k.Einsatz[i] == p) return i + 1;
    return 0;
}

void SpielEig::Vorauswahl(int seite, const SpielDaten* m) {
    KaderSeite& k = Kader[seite];
    const int n = k.Anzahl();
    k.Ausgewaehlt.assign(n, false);
    if (!k.Gespeichert) {
        const int hoechste = seite == 0 ? sys_.MaxEinzelHeim : sys_.MaxEinzelGast;
        for (int i = 0; i < std::min(hoechste, n); ++i) k.Ausgewaehlt[i] = true;
    } else if (m != nullptr) {
        for (int q = 0; q < 6; ++q) {
            const int p = m->Aufstellung[seite][q];
            for (int i = 0; i < n && p != 0; ++i)
                if (k.Einsatz[i] == p && !k.Ausgewaehlt[i]) {
                    k.Ausgewaehlt[i] = true;
                    break;
                }
        }
    }
    k.Doppel = {};
    if (m != nullptr)
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 2; ++i) k.Doppel[d][i] = EintragVon(k, m->Doppel[seite][d][i]);
}

// Keeps the selected players and the doubles by player while the list is rebuilt.
template <typename F>
static void AuswahlBehalten(KaderSeite& k, F neuAufbauen) {
    // Selection and selectors refer to the lines shown, so they are read through that list.
    auto gezeigt = [&](int item) {
        return item >= 1 && item <= kKaderPlaetze ? int(k.Angezeigt[item - 1]) : 0;
    };
    std::vector<int> ausgewaehlt;
    for (int i = 0; i < static_cast<int>(k.Ausgewaehlt.size()); ++i)
        if (k.Ausgewaehlt[i]) ausgewaehlt.push_back(gezeigt(i + 1));
    std::array<std::array<int, 2>, 3> doppel{};
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) doppel[d][i] = gezeigt(k.Doppel[d][i]);
    neuAufbauen();
    k.Ausgewaehlt.assign(k.Anzahl(), false);
    for (int p : ausgewaehlt)
        for (int i = 0; i < k.Anzahl() && p != 0; ++i)
            if (k.Einsatz[i] == p && !k.Ausgewaehlt[i]) {
                k.Ausgewaehlt[i] = true;
                break;
            }
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) k.Doppel[d][i] = EintragVon(k, doppel[d][i]);
}

void SpielEig::KaderListeClick(int seite, int zeile, bool ausgewaehlt) {
    if (seite < 0 || seite > 1) return;
    KaderSeite& k = Kader[seite];
    if (zeile < 0 || zeile >= static_cast<int>(k.Ausgewaehlt.size())) return;
    k.Ausgewaehlt[zeile] = ausgewaehlt;
    LabelsSetzen();
}

void SpielEig::DoppelChange(int seite, int d, int i, int item) {
    if (seite < 0 || seite > 1 || d < 0 || d > 2 || i < 0 || i > 1) return;
    KaderSeite& k = Kader[seite];
    if (item < 0 || item > k.Anzahl()) return;
    k.Doppel[d][i] = item;
    LabelsSetzen();
    if (!laden_) DoppelPruefen(seite);
}

void SpielEig::DoppelPruefen(int seite) {
    const LigaDaten& liga = a.L();
    const KaderSeite& k = Kader[seite];
    const int anzahl = std::clamp(sys_.DoppelAnzahl, 0, 3);

    // 1. A player twice among the doubles (the first one found).
    std::vector<int> gesehen;
    bool doppelt = false;
    for (int d = 0; d < anzahl && !doppelt; ++d)
        for (int i = 0; i < 2 && !doppelt; ++i) {
            const int p = k.DoppelSpieler(d, i);
            if (p == 0) continue;
            if (std::find(gesehen.begin(), gesehen.end(), p) != gesehen.end()) {
                a.benutzer.Warnung("Der Spieler " + NameText(p) +
                                   " wurde 2 mal im Doppel aufgestellt !");
                doppelt = true;
            }
            gesehen.push_back(p);
        }

    // 2. The order of doubles 2 and 3 by the players' places in the roster.
    if (anzahl != 3) return;
    std::array<int, 6> pos{}, rang{}, spieler{};
    for (int j = 0; j < 6; ++j) {
        pos[j] = k.Doppel[j / 2][j % 2];
        spieler[j] = k.DoppelSpieler(j / 2, j % 2);
        if (pos[j] == 0 || spieler[j] == 0) return;
    }
    for (int j = 0; j < 6; ++j) {
        rang[j] = 1;
        for (int l = 0; l < 6; ++l)
            if (l != j && pos[l] < pos[j]) ++rang[j];
    }
    const int s2 = rang[2] + rang[3], s3 = rang[4] + rang[5];
    const int m2 = std::min(rang[2], rang[3]), m3 = std::min(rang[4], rang[5]);
    if (!(s3 < s2 || (s3 == s2 && m3 < m2))) return;
    auto kl = [&](int j) { return liga.spieler(spieler[j]).kampflos(); };
    if (kl(2) != kl(3)) a.benutzer.Warnung(kKampflosVorRegulaer);
    if (kl(2) || kl(3) || kl(4) || kl(5)) return;
    std::string text = "Achtung ! Die Doppel wurden bei Team\r" + TeamLabel(seite) +
                       " falsch aufgestellt :" + "\r" +
                       "     Doppel 2 :   " + std::to_string(rang[2]) + " + " +
                       std::to_string(rang[3]) + " = " + std::to_string(s2) + "\r" +
                       "     Doppel 3 :   " + std::to_string(rang[4]) + " + " +
                       std::to_string(rang[5]) + " = " + std::to_string(s3);
    if (s2 == s3) text += "\r\r    dabei ist ein Spieler aus Doppel 3 besser eingestuft";
    a.benutzer.Warnung(text);
}

void SpielEig::OptionenClick(int seite) {
    if (seite < 0 || seite > 1) return;
    KaderSeite& k = Kader[seite];
    k.OptionenOffen = !k.OptionenOffen;
    if (seite == 0)
        k.OptionenCaption = k.OptionenOffen ? "Schließen <<" : "Optionen >>";
    else
        k.OptionenCaption = k.OptionenOffen ? ">> Schließen" : "<< Optionen";
}

std::unique_ptr<NeuerSpieler> SpielEig::NeuerSpielerClick(int seite) {
    if (seite < 0 || seite > 1 || !Kader[seite].NeuerSpielerKnopf.aktiv) return nullptr;
    const int t = TeamDerSeite(seite);
    if (t == 0) return nullptr;
    auto d = std::make_unique<NeuerSpieler>(a, t);
    // A new player must be selectable at once: a roster taken from the team is read again,
    // a stored one gets the team's players it lacks at its end.
    d->KaderGeaendert = [this, seite](int) {
        KaderSeite& k = Kader[seite];
        AuswahlBehalten(k, [&] {
            if (!k.Gespeichert) {
                KaderAusKader(seite);
            } else {
                u8 alt[kKaderPlaetze];
                std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(alt));
                KaderAusKader(seite);
                KaderSeite ausTeam;
                std::copy(std::begin(k.Einsatz), std::end(k.Einsatz), std::begin(ausTeam.Einsatz));
                std::copy(std::begin(alt), std::end(alt), std::begin(k.Einsatz));
                k.Gespeichert = true;
                int n = k.Anzahl();
                for (int i = 0; i < ausTeam.Anzahl() && n < kKaderPlaetze; ++i)
                    if (EintragVon(k, ausTeam.Einsatz[i]) == 0) k.Einsatz[n++] = ausTeam.Einsatz[i];
            }
            ZeilenAufbauen(seite);
        });
        LabelsSetzen();
    };
    return d;
}

void SpielEig::KampflosspielerClick(int seite) {
    if (seite < 0 || seite > 1) return;
    LigaDaten& liga = a.L();
    const int t = TeamDerSeite(seite);
    if (t == 0) return;
    TeamDaten& team = liga.team(t);
    if (team.Kader[kKaderPlaetze - 1].Spieler != 0) {
        a.benutzer.Meldung(kKaderVoll);
        return;
    }
    if (liga.spieler(kSpielerSlots).belegt()) {
        a.benutzer.Meldung(kSlotsVoll);
        return;
    }
    if (a.benutzer.Frage(kKampflosFrage, Knoepfe::JaNein) != Antwort::Ja) return;
    int q = 0;
    for (int p = 1; p <= kSpielerSlots && q == 0; ++p)
        if (!liga.spieler(p).belegt()) q = p;
    int k = 0;
    for (int i = 1; i <= kKaderPlaetze && k == 0; ++i)
        if (team.Kader[i - 1].Spieler == 0) k = i;
    if (q == 0 || k == 0) return;  // both checked above
    SpielerDaten& s = liga.spieler(q);
    SpielerReset(s);
    s.Nachname.set("Kampflos");
    s.Vorname.set(std::to_string(q));
    VermerkLoeschen(SpielerVermerkDatei(a, q));  // a remark left in a free slot is nobody's
    KaderEintrag& e = team.Kader[k - 1];
    e.Spieler = static_cast<u8>(q);
    e.ErsatzKenn = 0;
    e.Ersatz.leeren();

    SpielDaten* m = Slot != 0 ? &liga.spiel(Runde, Slot) : nullptr;
    if (m != nullptr) std::fill(std::begin(m->Einsatz[seite]), std::end(m->Einsatz[seite]), u8{0});
    KaderAufbauen(seite, false);
    Vorauswahl(seite, m);
    LabelsSetzen();
    a.benutzer.Information(kKampflosHinzu);
}

void SpielEig::SpielerNeuEinlesenClick(int seite) {
    if (seite < 0 || seite > 1) return;
    if (a.benutzer.Frage(kNeuEinlesen, Knoepfe::JaNein) != Antwort::Ja) return;
    SpielDaten* m = Slot != 0 ? &a.L().spiel(Runde, Slot) : nullptr;
    if (m != nullptr) std::fill(std::begin(m->Einsatz[seite]), std::end(m->Einsatz[seite]), u8{0});
    KaderAufbauen(seite, false);
    Vorauswahl(seite, m);
    LabelsSetzen();
}

std::unique_ptr<SpielerNeuSort> SpielEig::NeuSortierenClick(int seite) {
    if (seite < 0 || seite > 1) return nullptr;
    const int t = TeamDerSeite(seite);
    if (t == 0) return nullptr;
    auto d = std::make_unique<SpielerNeuSort>(a, t, Kader[seite].Einsatz);
    d->EinsatzGeaendert = [this, seite] {
        AuswahlBehalten(Kader[seite], [&] { ZeilenAufbauen(seite); });
        LabelsSetzen();
    };
    return d;
}

void SpielEig::DoppelAutomatischClick() {
    if (Modus == SpielEigModus::Voll) DoppelAuswahlOeffnen = true;
}

void SpielEig::DoppelUebernehmen(int seite, const std::array<std::array<int, 2>, 3>& paare) {
    if (seite < 1 || seite > 2) return;
    KaderSeite& k = Kader[seite - 1];
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 2; ++i) {
            const int e = EintragVon(k, paare[d][i]);
            if (e != 0) k.Doppel[d][i] = e;
        }
    DoppelAuswahlOeffnen = false;
    LabelsSetzen();
}

// --- results grid ---------------------------------------------------------------------------

void SpielEig::LabelsSetzen() {
    const LigaDaten& liga = a.L();
    const bool nachnameZuerst = liga.Einstellungen.SplNamen == 1;
    auto kurz = [&](int p) -> std::string {
        const SpielerDaten& s = liga.spieler(p);
        if (s.kampflos()) return "";
        const std::string v = ErstesZeichen(s.Vorname.get());
        return nachnameZuerst ? s.Nachname.get() + " " + v + "." : v + "." + s.Nachname.get();
    };
    for (int k = 1; k <= std::min(sys_.SpielAnzahl, kSpieleJeSpiel); ++k) {
        RasterZeile& z = Raster.Zeilen[k - 1];
        for (int seite = 0; seite < 2; ++seite) {
            const int code = seite == 0 ? sys_.PosHeim[k - 1] : sys_.PosGast[k - 1];
            const KaderSeite& ks = Kader[seite];
            std::string text;
            bool rot = false;
            if (code >= 11) {
                const int d = code - 10;
                const int p1 = d <= 3 ? ks.DoppelSpieler(d - 1, 0) : 0;
                const int p2 = d <= 3 ? ks.DoppelSpieler(d - 1, 1) : 0;
                if (p1 == 0 || p2 == 0) {
                    text = "-Spieler fehlt-";
                    rot = true;
                } else {
                    text = kurz(p1) + " / " + kurz(p2);
                }
            } else {
                std::vector<int> zeilen;
                for (int i = 0; i < static_cast<int>(ks.Ausgewaehlt.size()); ++i)
                    if (ks.Ausgewaehlt[i]) zeilen.push_back(i);
                if (code >= 1 && code <= static_cast<int>(zeilen.size())) {
                    text = ks.Zeilen[zeilen[code - 1]];
                } else {
                    text = "Spieler Nr. " + std::to_string(code) + " fehlt !!";
                    rot = true;
                }
            }
            (seite == 0 ? z.Heim : z.Gast) = text;
            (seite == 0 ? z.HeimRot : z.GastRot) = rot;
        }
    }
}

// The players of game k on one side: the single at its position or the doubles pair.
static std::vector<int> SpielerImSpiel(const SystemParameter& sys, const KaderSeite& ks, int seite,
                                       int k) {
    const int code = seite == 0 ? sys.PosHeim[k - 1] : sys.PosGast[k - 1];
    std::vector<int> v;
    if (code >= 11 && code <= 13) {
        v.push_back(ks.DoppelSpieler(code - 11, 0));
        v.push_back(ks.DoppelSpieler(code - 11, 1));
    } else if (code >= 1) {
        const std::vector<int> auf = ks.Aufstellung();
        if (code <= static_cast<int>(auf.size())) v.push_back(auf[code - 1]);
    }
    return v;
}

void SpielEig::KLAutomatisch() {
    const LigaDaten& liga = a.L();
    for (int k = 1; k <= std::min(sys_.SpielAnzahl, kSpieleJeSpiel); ++k) {
        bool kl = false;
        for (int seite = 0; seite < 2; ++seite)
            for (int p : SpielerImSpiel(sys_, Kader[seite], seite, k))
                if (GueltigerSpieler(p) && liga.spieler(p).kampflos()) kl = true;
        Raster.Zeilen[k - 1].KL = kl;
    }
}

bool SpielEig::SpielBekannt(int k) {
    if (k >= 1 && k <= kSpieleJeSpiel) return true;
    a.benutzer.Fehler(kUnbekannterFehler);
    return false;
}

void SpielEig::ErgebnisChange(int k, const std::string& text) {
    if (!SpielBekannt(k)) return;
    Raster.ErgebnisChange(k, text);
    if (Raster.AbbruchAufheben) {
        AbbruchBox = false;
        Raster.AbbruchAufheben = false;
    }
}

void SpielEig::SatzChange(int k, int j, const std::string& text) {
    if (!SpielBekannt(k)) return;
    Raster.SatzChange(k, j, text);
    if (Raster.AbbruchAufheben) {
        AbbruchBox = false;
        Raster.AbbruchAufheben = false;
    }
}

void SpielEig::KLClick(int k, bool angehakt) {
    if (SpielBekannt(k)) Raster.KLClick(k, angehakt, a.benutzer);
}
void SpielEig::AggClick(int k, bool angehakt) {
    if (SpielBekannt(k)) Raster.AggClick(k, angehakt);
}

void SpielEig::ChangeInputTypeButtonClick() {
    Raster.SatzEingabe = !Raster.SatzEingabe;
    InputTypeCaption = Raster.SatzEingabe ? "Endergebnis >>" : "Satzergebnisse >>";
    SatzKopf = Raster.SatzEingabe ? "Satz1  Satz2  Satz3  Satz4  Satz5 " : "";
}

void SpielEig::AutoSaetzeClick(bool an) { Raster.AutoSaetze = an; }

void SpielEig::FreieReihenfolgeClick(bool an) {
    Raster.FreieReihenfolge = an;
    Raster.Auswerten();
}

void SpielEig::AbbruchBoxClick(bool angehakt) {
    AbbruchBox = angehakt;
    if (angehakt) a.benutzer.Information(kAbbruch);
}

void SpielEig::ErgebnisOptionenClick() { ErgebnisOptionenOffen = !ErgebnisOptionenOffen; }

void SpielEig::AlsStandardSpeichernClick() {
    LigaEinstellungen& E = a.L().Einstellungen;
    E.AutoSaetze = Raster.AutoSaetze ? 1 : 0;
    E.FreieReihenfolge = Raster.FreieReihenfolge ? 1 : 0;
    a.benutzer.Information(kStandard);
}

// --- saving ---------------------------------------------------------------------------------

void SpielEig::Zuruck2Click() {
    if (Geschlossen || !Speichern.sichtbar) return;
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
    if (SpielNrBox.aktiv) m.SpielNr.set(SpielNr);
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

    // 2. A team with two matches on one day.
    const std::string datum = m.Datum.get();
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams) continue;
        const TeamDaten& team = liga.team(t);
        for (int s = 1; s <= kSpielSlots; ++s) {
            if (s == slot) continue;
            const SpielDaten& x = liga.spiel(Runde, s);
            if (!x.belegt() || (x.HeimTeam != t && x.GastTeam != t)) continue;
            if (!GleichesDatum(x.Datum.get(), datum)) continue;
            std::string name = team.Vereinsname.get();
            if (team.TeamNr > 1) name += " " + TeamNumeral(liga, team.TeamNr);
            a.benutzer.Warnung("Achtung ! Der Verein " + name + "\r" + "hat mehrere Spiele am " +
                               datum + " !");
        }
    }

    // 3. The team check of the half, for both teams.
    const TeamsCheckZaehlung z = TeamsCheckZaehlen(liga, a.katalog, Runde);
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams) continue;
        const TeamDaten& team = liga.team(t);
        std::string klammer = team.Name.get();
        if (team.TeamNr > 1) klammer += " " + TeamNumeral(liga, team.TeamNr);
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const int p = team.Kader[k - 1].Spieler;
            if (!GueltigerSpieler(p)) continue;
            const SpielerDaten& s = liga.spieler(p);
            const bool gefehlt = !s.kampflos() && s.Reserve != 1 && z.gefehlt[p] == 5;
            if (!gefehlt && z.ersatz[t][k] != 6) continue;
            a.benutzer.Warnung("Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler " +
                               ErstesZeichen(s.Vorname.get()) + ". " + s.Nachname.get() + " (" +
                               klammer + ")");
        }
    }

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

// --- buttons --------------------------------------------------------------------------------

void SpielEig::SpeedButton1Click() { Geschlossen = true; }

void SpielEig::SpieLoschClick() {
    if (!SpielLoeschen.aktiv || Slot == 0) return;
    if (a.benutzer.Frage(kSpielLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    SpielZuruecksetzen(a.L(), a.pfade, Runde, Slot);
    Geschlossen = true;
}

void SpielEig::ErgebLoschButClick() {
    if (!ErgebnisLoeschen.sichtbar) return;
    if (a.benutzer.Frage(kErgebnisLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    Raster.Leeren();
}

void SpielEig::HeimrechtTauschenIn(int h, int s) {
    LigaDaten& liga = a.L();
    SpielDaten& m = liga.spiel(h, s);
    std::swap(m.HeimTeam, m.GastTeam);
    if (a.benutzer.Frage(kWochentagFrage, Knoepfe::JaNein) == Antwort::Ja) {
        const auto d = TextZuDatum(m.Datum.get());
        if (!d || m.HeimTeam < 1 || m.HeimTeam > kTeams) {
            a.benutzer.Fehler(kDatumFehler);
        } else {
            const TeamDaten& team = liga.team(m.HeimTeam);
            m.Datum.set(DatumText(AufSpieltag(*d, team.Spieltag)));
            m.Uhrzeit.set(team.Zeit.get());
        }
    }
    // The sets and the per-game marks belong to the result as well; the sets were written
    // from the old home side's view and would read the wrong way round.
    SpielErgebnisLeeren(m);
    m.Status = kStatusNichtGespielt;
    m.Kampflos = 0;
}

void SpielEig::HeimrechtButClick() {
    if (!HeimrechtTauschen.aktiv || Slot == 0) return;
    if (a.benutzer.Frage(kHeimrechtFrage, Knoepfe::JaNein) != Antwort::Ja) return;
    LigaDaten& liga = a.L();
    HeimrechtTauschenIn(Runde, Slot);
    const SpielDaten& m = liga.spiel(Runde, Slot);
    int rueck = 0;
    if (Runde == 1)
        for (int s = 1; s <= kSpielSlots && rueck == 0; ++s) {
            const SpielDaten& x = liga.spiel(2, s);
            if (x.belegt() && x.HeimTeam == m.HeimTeam && x.GastTeam == m.GastTeam) rueck = s;
        }
    if (rueck != 0) {
        const std::string frage =
            std::string(kHeimrechtGetauscht) +
            "\rSoll auch das Heimrecht beim Rückspiel getauscht werden (Spiel " +
            std::to_string(rueck + liga.Einstellungen.LetzteHinSpiel) + ") ? " + "\r" +
            "(Aufstellung und Punkte werden zurückgesetzt !)";
        if (a.benutzer.Frage(frage, Knoepfe::JaNein) == Antwort::Ja) {
            HeimrechtTauschenIn(2, rueck);
            a.benutzer.Information(kRueckspielGetauscht);
        }
    } else {
        a.benutzer.Information(kHeimrechtGetauscht);
    }
    Oeffnen(Slot);
}

// --- fee ------------------------------------------------------------------------------------

void SpielEig::GebuehrClick() {
    if (!Gebuehr.aktiv || Slot == 0) return;
    const LigaDaten& liga = a.L();
    const SpielDaten& m = liga.spiel(Runde, Slot);
    std::string befreit;
    for (int t : {int(m.HeimTeam), int(m.GastTeam)}) {
        if (t < 1 || t > kTeams || liga.team(t).VerlegBefreit != 1) continue;
        const TeamDaten& team = liga.team(t);
        befreit += "- " + team.Name.get() + " " +
                   TeamNrEintrag(NummerierungsZeile(liga), team.TeamNr) + "\r";
    }
    if (!befreit.empty())
        a.benutzer.Meldung("Achtung ! Folgende Teams sind von der Gebühr befreit :\r\r" + befreit);
    GebuehrOffen = true;
    GebuehrBetrag = liga.Einstellungen.Gebuehr.get();
    EmpfaengerIndex = 0;
}

std::optional<GebuehrAnforderung> SpielEig::GebuehrEinfordern(int seite) {
    if (!GebuehrOffen) return std::nullopt;
    a.L().Einstellungen.Gebuehr.set(GebuehrBetrag);
    GebuehrOffen = false;
    return GebuehrAnforderung{Runde, Slot, seite, std::clamp(EmpfaengerIndex, 0, 1)};
}

std::optional<GebuehrAnforderung> SpielEig::VonHeimteamClick() { return GebuehrEinfordern(1); }
std::optional<GebuehrAnforderung> SpielEig::VonAuswaertsteamClick() { return GebuehrEinfordern(2); }

void SpielEig::GebuehrAbbrechenClick() {
    if (!GebuehrOffen) return;
    a.L().Einstellungen.Gebuehr.set(GebuehrBetrag);
    GebuehrOffen = false;
}

// --- report text ----------------------------------------------------------------------------

void SpielEig::BerichtSpeichernClick() {
    if (Slot == 0 || !BerichtMemo.aktiv) return;
    const LigaDaten& liga = a.L();
    // The league's name names the sub-folder: a damaged name must not lead out of the
    // report folder.
    if (!SichererLigaName(liga.Einstellungen.DateiName.get())) {
        a.benutzer.Fehler(kBerichtNichtGespeichert);
        return;
    }
    const fs::path datei = BerichtDatei(liga, a.pfade, Runde, Slot);
    std::error_code f;
    fs::create_directories(datei.parent_path(), f);
    std::string inhalt;
    const std::string cp = Utf8ZuCp1252(BerichtText);
    std::size_t start = 0;
    while (!cp.empty()) {
        const std::size_t ende = cp.find('\n', start);
        std::string zeile =
            cp.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        inhalt += zeile + "\r\n";
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    if (!IstOrdner(datei.parent_path()) || !AtomarSchreiben(datei, inhalt)) {
        a.benutzer.Fehler(kBerichtNichtGespeichert);
        return;
    }
    BerichtLoeschen.aktiv = true;
    a.benutzer.Information(kBerichtGespeichert);
}

void SpielEig::BerichtLoeschenClick() {
    if (Slot == 0 || !BerichtLoeschen.aktiv) return;
    const LigaDaten& liga = a.L();
    const std::string name = liga.Einstellungen.DateiName.get();
    const std::string relativ =
        name + "/" + std::to_string(Runde) + "_" + std::to_string(Slot) + ".txt";
    const fs::path datei = BerichtDatei(liga, a.pfade, Runde, Slot);
    if (!SichererLigaName(name) || !IstDatei(datei)) {
        a.benutzer.Meldung("Die Datei \"" + relativ + "\" wurde nicht gefunden");
        return;
    }
    if (a.benutzer.Frage(kBerichtLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    BerichtText.clear();
    BerichtLoeschen.aktiv = false;
    std::error_code f;
    fs::remove(datei, f);
}

}  // namespace zemo
