// zemo-cli quittungen and etiketten: the fee receipts and address labels as the dialogs write
// them, as word-processor documents in the export folder.

#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "core/zahlen.h"
#include "documents/etiketten.h"
#include "documents/quittungen.h"

namespace zemo::cli {
namespace {

namespace fs = std::filesystem;

// "12,50" or "12": euro and cent as the dialog's fields hold them (three and two characters).
bool BetragLesen(const std::string& text, std::string& euro, std::string& cent) {
    // The text is split at its first comma; without one, `find` gives `npos`, `substr(0, npos)`
    // takes the whole text and the cent default to "00". Traced: "12,50" gives "12" and "50", "12"
    // gives "12" and "00", and "12,50,3" leaves "50,3" as the cent, which the digit check below
    // rejects.
    const std::size_t komma = text.find(',');
    euro = text.substr(0, komma);
    cent = komma == std::string::npos ? "00" : text.substr(komma + 1);
    // Accepts only one to `laenge` ASCII digits, with no sign, blank or dot. So ",50" fails on its
    // empty euro, "1234,00" on four euro digits, and "12,5" passes with a one-digit cent.
    auto ziffern = [](const std::string& s, std::size_t laenge) {
        if (s.empty() || s.size() > laenge) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    return ziffern(euro, 3) && ziffern(cent, 2);
}

int QuittungenAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    std::string euro, cent;
    // `euro` and `cent` are filled only when --betrag is given; without it they stay empty and go
    // unread, because the options below test `hat("betrag")` again.
    if (const auto betrag = aufruf.wert("betrag"); betrag && !BetragLesen(*betrag, euro, cent)) {
        std::cerr << "--betrag erwartet EURO,CENT mit bis zu drei und zwei Ziffern, etwa 10,00.\n";
        return kAufruffehler;
    }
    std::optional<double> datum;
    // Both options are checked before the league is loaded, so a malformed value fails with
    // `kAufruffehler` and no file is read.
    if (const auto text = aufruf.wert("datum")) {
        datum = TextZuDatum(*text);
        if (!datum) {
            std::cerr << "--datum erwartet ein Datum tt.mm.jjjj.\n";
            return kAufruffehler;
        }
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    // What the dialog would show on opening, changed by the options given.
    const LigaEinstellungen& e = a.L().Einstellungen;
    QuittungOptionen o{.Art = aufruf.wert("art").value_or(e.QuittungArt.get()),
                       .Euro = aufruf.hat("betrag") ? euro : e.QuittungEuro.get(),
                       .Cent = aufruf.hat("betrag") ? cent : e.QuittungCent.get(),
                       .Ort = aufruf.wert("ort").value_or(e.QuittungOrt.get()),
                       .Datum = datum.value_or(e.QuittungDatum.get()),
                       .Ziel = {}};
    // An empty place, whether given as --ort "" or stored empty, falls back to the division
    // leader's place.
    if (o.Ort.empty()) o.Ort = e.Staffelleiter.Ort.get();
    const fs::path datei = QuittungenSchreiben(a, o);
    // An empty path is how `QuittungenSchreiben` reports that nothing was written.
    if (datei.empty()) return kFehler;
    std::cout << datei.string() << "\n";
    return kErfolg;
}

// "1,2": address types 1..6, each once.
bool AdressenLesen(const std::string& text, std::vector<int>& adressen) {
    // Traced for "1,2": the first piece is "1"; then `find` gives `npos`, `komma - anfang` wraps
    // to a huge count, `substr` takes the rest "2", and the loop breaks. Each number must lie in
    // 1..`kAnschriften` and appear once, so "1,1" is refused.
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t komma = text.find(',', anfang);
        const int k = TextZuZahl(text.substr(anfang, komma - anfang));
        if (k < 1 || k > kAnschriften) return false;
        for (int schon : adressen)
            if (schon == k) return false;
        adressen.push_back(k);
        if (komma == std::string::npos) break;
        anfang = komma + 1;
    }
    return !adressen.empty();
}

int EtikettenAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    std::vector<int> adressen;
    // A missing --adressen is handed to the parser as empty text, so it is judged by the same
    // rules as a given one.
    if (!AdressenLesen(aufruf.wert("adressen").value_or(""), adressen)) {
        std::cerr << "--adressen erwartet die Adressarten 1 bis 6, durch Kommas getrennt.\n";
        return kAufruffehler;
    }
    // Team 0 stands for all clubs; both ranges are checked before the league is read.
    const ZahlOption team = ZahlLesen(aufruf, "team", 0, kTeams);
    const ZahlOption anzahl = ZahlLesen(aufruf, "anzahl", 2, 50);
    if (!team.gueltig || !anzahl.gueltig) return kAufruffehler;
    // Two labels stand side by side, so an odd count such as 7 is refused although it lies in
    // 2..50.
    if (anzahl.wert && *anzahl.wert % 2 != 0) {
        std::cerr << "--anzahl erwartet eine gerade Zahl: zwei Etiketten stehen nebeneinander.\n";
        return kAufruffehler;
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    const int t = team.wert.value_or(0);
    // Only a team other than 0 must exist in the loaded league; an unoccupied slot is an error
    // after loading, hence `kFehler` and not a usage error.
    if (t != 0 && !a.L().team(t).belegt()) {
        std::cerr << "Die Staffel hat kein Team " << t << ".\n";
        return kFehler;
    }
    const fs::path datei = EtikettenSchreiben(
        a, {.Team = t, .Adressen = adressen, .Anzahl = anzahl.wert.value_or(10), .Ziel = {}});
    if (datei.empty()) return kFehler;
    std::cout << datei.string() << "\n";
    return kErfolg;
}

}  // namespace

std::vector<Befehl> DokumentBefehle() {
    // Both commands take one word, the league file, after their name.
    return {{"quittungen",
             1,
             {{"art", true}, {"betrag", true}, {"ort", true}, {"datum", true}},
             QuittungenAusfuehren,
             "quittungen DATEI [--art TEXT] [--betrag EURO,CENT] [--ort ORT] [--datum tt.mm.jjjj]\n"
             "                        schreibt die Quittungen aller Teams als .docx in den\n"
             "                        Export-Ordner (ohne Angaben die zuletzt im Dialog\n"
             "                        verwendeten) und nennt die Datei"},
            {"etiketten",
             1,
             {{"adressen", true}, {"team", true}, {"anzahl", true}},
             EtikettenAusfuehren,
             "etiketten DATEI --adressen 1,2 [--team N] [--anzahl N]\n"
             "                        schreibt Adress-Etiketten der gewählten Adressarten\n"
             "                        (--team 0 oder ohne: alle Vereine; --anzahl gerade, 2..50,\n"
             "                        Vorgabe 10) als .docx in den Export-Ordner"}};
}

}  // namespace zemo::cli
