// zemo-cli html: the statistics site of a league, as the export dialog writes it.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/cli.h"
#include "core/zahlen.h"
#include "html/export.h"

namespace zemo::cli {
namespace {

// The terminal user of the run, except that a count question ("Es werden jetzt … generiert")
// is answered OK: a site without its reports is not what the command was asked for.
class HtmlBenutzer final : public Benutzer {
public:
    // The wrapped user is held by reference and is not owned, so it must outlive this object.
    explicit HtmlBenutzer(Benutzer& terminal) : terminal_(terminal) {}

    // Messages, information, warnings and errors go to the terminal user unchanged.
    void Meldung(std::string_view text) override { terminal_.Meldung(text); }
    void Information(std::string_view text) override { terminal_.Information(text); }
    void Warnung(std::string_view text) override { terminal_.Warnung(text); }
    void Fehler(std::string_view text) override { terminal_.Fehler(text); }
    using Benutzer::Frage;
    // Only a question with the OK/Cancel buttons is answered here. Every other set of buttons
    // still goes to the terminal user. The using-declaration above keeps the base class's other
    // Frage overloads visible, which this override would otherwise hide by name.
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override {
        if (knoepfe != Knoepfe::OkAbbrechen) return terminal_.Frage(text, knoepfe, art);
        // The question and its automatic answer go to stderr, so stdout holds nothing but the page
        // path printed at the end of the run.
        std::cerr << text << "\n-> OK\n";
        return Antwort::Ok;
    }
    // File and folder dialogs, opening a target, the clipboard, the busy state and progress all
    // pass straight through. Only the OK/Cancel question behaves differently.
    std::optional<std::filesystem::path> DateiOeffnen(const std::filesystem::path& start,
                                                      std::string_view filter) override {
        return terminal_.DateiOeffnen(start, filter);
    }
    std::optional<std::filesystem::path> DateiSpeichern(const std::filesystem::path& vorschlag,
                                                        std::string_view filter) override {
        return terminal_.DateiSpeichern(vorschlag, filter);
    }
    std::optional<std::filesystem::path> OrdnerWaehlen(
        const std::filesystem::path& start) override {
        return terminal_.OrdnerWaehlen(start);
    }
    bool Oeffnen(std::string_view ziel) override { return terminal_.Oeffnen(ziel); }
    void ZwischenablageSetzen(std::string_view text) override {
        terminal_.ZwischenablageSetzen(text);
    }
    std::string Zwischenablage() override { return terminal_.Zwischenablage(); }
    void Beschaeftigt(bool an) override { terminal_.Beschaeftigt(an); }
    void Fortschritt(int position, int maximum) override {
        terminal_.Fortschritt(position, maximum);
    }

private:
    // This is a reference to the caller's user. In HtmlAusfuehren the run's Anwendung is destroyed
    // before the local HtmlBenutzer and before that user.
    Benutzer& terminal_;
};

// The names of --kategorie.
// clang-format off
constexpr std::pair<const char*, HtmlKategorie> kKategorien[] = {
    {"tabelle",   HtmlKategorie::Tabelle},
    {"spielplan", HtmlKategorie::Spielplan},
    {"einzel",    HtmlKategorie::Einzel},
    {"doppel",    HtmlKategorie::Doppel},
    {"teams",     HtmlKategorie::Team},
    {"kreuz",     HtmlKategorie::Kreuz},
    {"sonstiges", HtmlKategorie::Sonstige},
    {"frame",     HtmlKategorie::Frame},
};
// clang-format on

std::optional<HtmlKategorie> KategorieLesen(const std::string& name) {
    // The match is an exact, case-sensitive comparison against the table, so "Tabelle" is rejected
    // while "tabelle" is accepted.
    for (const auto& [text, kategorie] : kKategorien)
        if (name == text) return kategorie;
    // An unknown name gives no category, and the caller turns that into a usage error.
    return std::nullopt;
}

// Every option is checked before the league is loaded, so a bad option ends with kAufruffehler
// without touching the file. A failed load or export gives kFehler. Success prints the page path
// and returns kErfolg.
int HtmlAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    std::optional<HtmlKategorie> kategorie;
    // Without --kategorie the category stays empty, and the whole site is generated further down.
    if (const auto name = aufruf.wert("kategorie")) {
        kategorie = KategorieLesen(*name);
        if (!kategorie) {
            std::cerr << "--kategorie erwartet tabelle, spielplan, einzel, doppel, teams, kreuz, "
                         "sonstiges oder frame.\n";
            return kAufruffehler;
        }
    }
    // The date is parsed whether or not the option was given. The check below reports an error
    // only when --heute is present but unreadable.
    const std::optional<double> heute = TextZuDatum(aufruf.wert("heute").value_or(""));
    if (aufruf.hat("heute") && !heute) {
        std::cerr << "--heute erwartet ein Datum TT.MM.JJJJ.\n";
        return kAufruffehler;
    }
    // An unusable --ziel is a usage error. Without the option, wert stays empty and the configured
    // HTML path is kept.
    const OrdnerOption ziel = OrdnerLesen(aufruf, "ziel");
    if (!ziel.gueltig) return kAufruffehler;

    // The run gets its own working state: its clock may be set and its count questions are
    // answered, the program's start-up state stays as it was.
    HtmlBenutzer benutzer(a.benutzer);
    // The fixed clock is built even without --heute; its value 0 is then never used. It is
    // declared before the run's Anwendung, so it is destroyed after it and the clock reference
    // stays valid for the whole run.
    const FesteUhr festeUhr(heute.value_or(0));
    // The cast gives both branches of the conditional the common type const Uhr&. With --heute the
    // run sees the given day; without it, the program's clock.
    const Uhr& uhr = heute ? static_cast<const Uhr&>(festeUhr) : a.uhr;
    // The league is loaded into this separate Anwendung, never into a. It runs with the wrapping
    // user and the chosen clock.
    const auto lauf = std::make_unique<Anwendung>(benutzer, uhr, a.pfade);
    lauf->katalog = a.katalog;
    // --ziel changes the HTML folder of this run's paths only.
    if (ziel.wert) lauf->pfade.Pfad_HTML = *ziel.wert;
    // The league is loaded into the run, not into a.
    if (!Laden(*lauf, aufruf.argumente[0], false)) return kFehler;
    // This must come after Laden, which fills the run's league. Only the loaded settings in memory
    // are switched on.
    if (aufruf.hat("alle-optionen")) AlleHtmlOptionenSetzen(lauf->L().Einstellungen);

    MersenneZufall zufall;
    // The whole-site export also takes a category; Frame stands in when none was given.
    const HtmlExportVorgaben vorgaben{kategorie.value_or(HtmlKategorie::Frame), zufall};
    // A named category writes just that part; otherwise everything the navigation needs is
    // generated. Either way, an empty result means failure.
    const std::optional<std::filesystem::path> seite =
        kategorie ? HtmlKategorieExport(*lauf, vorgaben) : HtmlAllesErzeugen(*lauf, vorgaben);
    if (!seite) return kFehler;
    std::cout << seite->string() << "\n";
    return kErfolg;
}

}  // namespace

// One positional argument, the league file. The options read through wert are registered with
// true, and alle-optionen, which is read only through hat, with false.
std::vector<Befehl> HtmlBefehle() {
    return {{"html",
             1,
             {{"ziel", true}, {"kategorie", true}, {"alle-optionen", false}, {"heute", true}},
             HtmlAusfuehren,
             "html DATEI [--ziel ORDNER] [--kategorie tabelle|spielplan|frame]\n"
             "          [--alle-optionen] [--heute tt.mm.jjjj]\n"
             "                        schreibt die Internetseiten der Liga (ohne --kategorie\n"
             "                        alle, die die Navigation braucht) nach ORDNER/<Name>/ und\n"
             "                        nennt die Seite zum Ansehen; --alle-optionen wählt alle\n"
             "                        Seiten nur für diesen Lauf, die Datei bleibt unverändert"}};
}

}  // namespace zemo::cli
