// zemo-cli abgleich: the league file synchronised with its division of the online results
// service, as the synchronisation dialog does it. The password comes from the environment,
// never from the command line, where every user of the machine could read it.

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/cli.h"
#include "app/terminal_benutzer.h"
#include "core/liga_datei.h"
#include "exchange/ranora_abgleich.h"
#include "exchange/ranora_form.h"

namespace zemo::cli {
namespace {

// Without --ja a download only shows what it would change: the confirmation is answered Yes,
// the summary printed and answered No, so the league stays as it is.
class Vorschau final : public OhneDesktop {
public:
    explicit Vorschau(Benutzer& innen) : innen_(innen) {}
    bool ZusammenfassungGezeigt() const { return gezeigt_; }

    void Meldung(std::string_view text) override { innen_.Meldung(text); }
    void Information(std::string_view text) override { innen_.Information(text); }
    void Warnung(std::string_view text) override { innen_.Warnung(text); }
    void Fehler(std::string_view text) override { innen_.Fehler(text); }
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe, MeldungsArt) override {
        if (!bestaetigt_) {
            bestaetigt_ = true;
            return Antwort::Ja;
        }
        std::string zeilen(text);
        for (char& z : zeilen)
            if (z == '\r') z = '\n';
        std::cout << zeilen << "\nOhne --ja wird nichts übernommen.\n";
        gezeigt_ = true;
        return Antwort::Nein;
    }

private:
    Benutzer& innen_;
    bool bestaetigt_ = false;
    bool gezeigt_ = false;
};

// The division named on the command line, else the one the league belongs to.
const RanoraStaffel* StaffelWaehlen(Anwendung& a, const RanoraAnmeldung& anmeldung,
                                    const std::optional<std::string>& name) {
    const std::string dateiName = a.L().Einstellungen.DateiName.get();
    const RanoraStaffel* gewaehlt = nullptr;
    for (const RanoraStaffel& s : anmeldung.Staffeln)
        if (name ? s.Name == *name : s.Recht == 100 && s.Datei == dateiName) {
            gewaehlt = &s;
            break;
        }
    if (!gewaehlt) {
        a.benutzer.Fehler(name ? "Die Staffel \"" + *name + "\" wurde nicht gefunden !"
                               : "Keine Ihrer Staffeln ist mit Ihrer ZEMO-Staffel kompatibel");
        return nullptr;
    }
    if (gewaehlt->Recht != 100) {
        a.benutzer.Fehler("Sie haben keine Staffelleiterberechtigung für diese Staffel");
        return nullptr;
    }
    if (gewaehlt->Datei != dateiName) {
        a.benutzer.Fehler("Die Ranora-Staffel ist mit Ihrer ZEMO-Staffel nicht kompatibel");
        return nullptr;
    }
    return gewaehlt;
}

int AbgleichAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    const bool holen = aufruf.hat("holen");
    const auto gruppe = aufruf.wert("gruppe");
    const auto email = aufruf.wert("benutzer");
    if (holen == aufruf.hat("senden") || !gruppe || !email) {
        std::cerr << "abgleich erwartet --holen oder --senden, --gruppe G und --benutzer "
                     "E-MAIL.\n";
        return kAufruffehler;
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    RanoraAdressen adressen = RanoraAdressenLesen(a.pfade);
    if (const auto dienst = aufruf.wert("dienst"))
        adressen = RanoraAdressenAusDienst(*dienst, adressen.Token);
    RanoraDienst d(adressen);

    const char* passwort = std::getenv("ZEMO_RANORA_PASSWORT");
    const DienstAntwort antwort = d.CheckLogIn(*gruppe, *email, passwort ? passwort : "");
    if (!antwort.Erreicht) {
        a.benutzer.Fehler(RanoraVerbindung::kNichtGefunden);
        return kFehler;
    }
    RanoraAnmeldung anmeldung;
    std::string meldung;
    if (!AnmeldungLesen(antwort.Text, anmeldung, meldung)) {
        a.benutzer.Fehler(meldung);
        return kFehler;
    }
    const RanoraStaffel* s = StaffelWaehlen(a, anmeldung, aufruf.wert("staffel"));
    if (!s) return kFehler;

    const RanoraRichtung r = holen ? RanoraRichtung::VomServer : RanoraRichtung::ZumServer;
    if (holen && !aufruf.hat("ja")) {
        // A copy of the league runs the steps, so a preview cannot change the file's league.
        Vorschau vorschau(a.benutzer);
        Anwendung probe(vorschau, a.uhr, a.pfade);
        *probe.liga = a.L();
        probe.katalog = a.katalog;
        RanoraAbgleichen(probe, d, r, *gruppe, *s);
        return vorschau.ZusammenfassungGezeigt() ? kErfolg : kFehler;
    }
    if (!RanoraAbgleichen(a, d, r, *gruppe, *s)) return kFehler;
    return !holen || LigaSpeichern(a, true) ? kErfolg : kFehler;
}

}  // namespace

std::vector<Befehl> AbgleichBefehle() {
    return {{"abgleich",
             1,
             {{"holen", false},
              {"senden", false},
              {"gruppe", true},
              {"benutzer", true},
              {"staffel", true},
              {"dienst", true}},
             AbgleichAusfuehren,
             "abgleich DATEI --holen|--senden --gruppe G --benutzer E-MAIL [--staffel NAME]\n"
             "          [--dienst http://HOST:PORT]\n"
             "                        gleicht die Ligadatei mit ihrer Staffel im\n"
             "                        Online-Ergebnisdienst ab; das Passwort steht in der\n"
             "                        Umgebungsvariablen ZEMO_RANORA_PASSWORT; --holen zeigt\n"
             "                        ohne --ja nur, was sich ändern würde"}};
}

}  // namespace zemo::cli
