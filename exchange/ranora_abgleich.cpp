/*
 * Matches the open league with an online service in one direction after the user confirms. Towards
 * the server, league bytes and catalogue go to temporary files, are packed into a zip and
 * uploaded, then the service is asked to take them in. From the server, the service makes an
 * archive that is downloaded, size-checked, unpacked and read as a league file. A change summary
 * is then shown for approval, the current league is backed up, and the server's slots and settings
 * are copied over. Temporary files named after the league are cleared before and after each run,
 * and RanoraAbgleichen is the single entry.
 */
#include "exchange/ranora_abgleich.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/team_nr_text.h"
#include "exchange/ranora_archiv.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

constexpr const char* kZumServerFrage =
    "Achtung ! Die Server-Daten werden jetzt durch die ZEMO-Daten überschrieben !";
constexpr const char* kVomServerFrage =
    "Achtung ! Ihre Daten werden jetzt durch die Ranora-Daten überschrieben!\r\r"
    "Die Online-Staffel wird zum Schutz vor Datenverlust für 1 Stunde gesperrt.\r"
    "Sie können sie Sperre durch einen Abgleich ZUM Server wieder aufheben.";
constexpr const char* kSpeicherFehler =
    "Es trat ein Fehler beim Speichern der aktuellen Daten auf !";
constexpr const char* kSpaeter = "\r\rProbieren Sie es bitte später noch einmal.";
constexpr const char* kNichtAusgefuehrt =
    "Achtung der Webservice konnte nicht ausgeführt werden !\r\r"
    "1.) Haben sie eine Internetverbundung hergestellt ?\r"
    "2.) Ist Port 80 an ihrer Firewall freigegeben ?";
constexpr const char* kErfolg = "Der Abgleich wurde erfolgreich durchgeführt !";
constexpr const char* kErfolgVomServer =
    "Der Abgleich wurde erfolgreich durchgeführt !\r\r"
    "Bitte beachten sie, dass die Online Bearbeitung der Staffel\r"
    "für 1 STUNDE gesperrt wird. Dies ermöglich Ihnen\r"
    "in dieser Zeit eine sichere Arbeit ohne Datenverlust.\r\r"
    "Die Sperre wird automatisch oder durch einen\r"
    "Abgleich ZUM Server aufgehoben.";
constexpr const char* kNichtDurchgefuehrt = "Der Abgleich konnte nicht durchgeführt werden\r";
constexpr const char* kFalschesFormat = "Die Server-Lga-Datei ist nicht im richtigen Format.";
constexpr const char* kNichtEingelesen = "Die Server-Lga-Datei ist nicht eingelesen werden.";
constexpr const char* kNichtEmpfangen = "Die Daten konnten nicht empfangen werden.";

// The service's file sizes a league file may have; the record is read from its start.
constexpr std::uintmax_t kServerLgaMindestens = 218000;
// Both bounds are inclusive in ServerLigaLesen; 218000 and 219000 bytes pass.
constexpr std::uintmax_t kServerLgaHoechstens = 219000;
// The archive the download may bring: two bounded entries and their headers.
constexpr std::uintmax_t kArchivHoechstens = 4 * kRanoraEintragHoechstens;
// More lines than this make a message box taller than the screen.
constexpr std::size_t kAenderungenGezeigt = 40;

// The three temporary paths of one run, all in the program's temporary folder.
struct TempDateien {
    fs::path Lga, Ssy, Zip;

    void Loeschen() const {
        std::error_code fehler;
        // The error_code overload lets a missing file or failed removal pass silently.
        for (const fs::path& p : {Lga, Ssy, Zip}) fs::remove(p, fehler);
    }
};

TempDateien TempDateienVon(const Anwendung& a, const std::string& name) {
    const fs::path& t = a.pfade.Pfad_Temp;
    // A league named "Kreisliga" gives Kreisliga.Lga, Kreisliga.ssy and Kreisliga.zip in
    // Pfad_Temp.
    return {t / (name + ".Lga"), t / (name + ".ssy"), t / (name + ".zip")};
}

// A transport failure of a service call: the failure's own text, then the hint at the
// connection.
void Nichtausgefuehrt(Benutzer& b, const std::string& text) {
    b.Fehler(text);
    b.Fehler(kNichtAusgefuehrt);
}

bool ZumServer(Anwendung& a, RanoraDienst& d, const std::string& gruppe, const RanoraStaffel& s,
               const TempDateien& t) {
    Benutzer& b = a.benutzer;
    // The catalogue goes up as the raw bytes of the in-memory object.
    const std::string katalog(reinterpret_cast<const char*>(&a.katalog), sizeof a.katalog);
    // The three steps run in order and stop at the first failure; the zip is built from the two
    // files just written.
    if (!AtomarSchreiben(t.Lga, LigaBytes(a.L()), false) ||
        !AtomarSchreiben(t.Ssy, katalog, false) || !RanoraPacken(t.Zip, t.Lga, t.Ssy)) {
        b.Fehler(kSpeicherFehler);
        return false;
    }
    const DienstAntwort hoch = d.Hochladen(t.Zip);
    // The temporary files are removed once the upload returns, whatever its outcome.
    t.Loeschen();
    if (!hoch.Erreicht) {
        b.Fehler("Es trat ein Fehler beim Datenupload auf :\r" + hoch.Text + kSpaeter);
        return false;
    }
    const DienstAntwort abgleich = d.FileUpload(gruppe, s.StaffelId, s.Datei);
    if (!abgleich.Erreicht) {
        Nichtausgefuehrt(b, abgleich.Text);
        return false;
    }
    // A reached service that answers anything but the exact text "okay" is reported with its
    // answer.
    if (abgleich.Text != "okay") {
        b.Fehler("Es trat ein Fehler beim Abgleich auf dem Server auf.\r" + abgleich.Text);
        return false;
    }
    b.Meldung(kErfolg);
    // A sync to the server lifts the online lock, so the lock hint is hidden.
    a.SperrHinweisSichtbar = false;
    return true;
}

// The archive from the server, checked and unpacked into the temporary folder.
bool ArchivAuspacken(Benutzer& b, const std::string& name, const TempDateien& t) {
    // Reading one byte above the limit lets the size check below see an oversize archive.
    const auto bytes = DateiLesen(t.Zip, kArchivHoechstens + 1);
    std::error_code fehler;
    // The zip is removed before any check, so it is gone on every path.
    fs::remove(t.Zip, fehler);
    if (!bytes) {
        b.Fehler("Es trat ein Fehler beim Datendownload auf :\r" + std::string(kNichtEmpfangen) +
                 kSpaeter);
        return false;
    }
    // The preset text is what the user sees when the size check trips; RanoraArchivEntpacken is
    // handed the same string.
    std::string grund = "Das Archiv vom Server ist zu groß.";
    if (bytes->size() > kArchivHoechstens ||
        !RanoraArchivEntpacken(*bytes, name, t.Lga.parent_path(), grund)) {
        b.Fehler(kNichtDurchgefuehrt + grund);
        return false;
    }
    return true;
}

// The server's league file, read under the rules of a league file.
std::unique_ptr<LigaDaten> ServerLigaLesen(Benutzer& b, const fs::path& lga) {
    std::error_code fehler;
    const std::uintmax_t groesse = fs::file_size(lga, fehler);
    // A size that cannot be read counts like one outside the bounds.
    if (fehler || groesse < kServerLgaMindestens || groesse > kServerLgaHoechstens) {
        b.Fehler(std::string(kNichtDurchgefuehrt) + kFalschesFormat);
        return nullptr;
    }
    auto server = std::make_unique<LigaDaten>();
    // Anything but Ok from the reader is a failure, so a partly read server league never reaches
    // the caller.
    if (LigaDateiLesen(lga, *server) != Lesestatus::Ok) {
        b.Fehler(std::string(kNichtDurchgefuehrt) + kNichtEingelesen);
        return nullptr;
    }
    return server;
}

bool AenderungenBestaetigt(Benutzer& b, const LigaDaten& lokal, const LigaDaten& server) {
    const std::vector<std::string> zeilen = RanoraAenderungen(lokal, server);
    std::string text = "Die Daten vom Server ändern Ihre Staffel:\r";
    if (zeilen.empty()) text += "keine Änderungen\r";
    // At most 40 lines are listed; 55 changes show 40 and then "... und 15 weitere Änderungen".
    for (std::size_t i = 0; i < zeilen.size() && i < kAenderungenGezeigt; ++i)
        text += zeilen[i] + "\r";
    if (zeilen.size() > kAenderungenGezeigt)
        text += "... und " + std::to_string(zeilen.size() - kAenderungenGezeigt) +
                " weitere Änderungen\r";
    text += "\rSollen die Daten vom Server übernommen werden ?";
    // Only Ja accepts the server data.
    return b.Frage(text, Knoepfe::JaNein) == Antwort::Ja;
}

// The league as it was, beside the other backups of the day; an earlier copy there is kept.
bool LigaSichern(Anwendung& a, const std::string& name) {
    const fs::path ordner = BackupZiel(a.pfade.Pfad_Files, a.uhr.heute());
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    fs::path ziel = ordner / (name + ".Lga");
    // An existing backup is never overwritten: name.Lga, then name_2.Lga and on; with name.Lga and
    // name_2.Lga present the copy becomes name_3.Lga, and after name_999 or a failed check it
    // gives up.
    for (int n = 2; fs::exists(ziel, fehler) || fehler; ++n) {
        if (fehler || n > 999) {
            a.benutzer.Fehler(kNichtDurchgefuehrt +
                              std::string("Die Staffel konnte nicht gesichert werden."));
            return false;
        }
        ziel = ordner / (name + "_" + std::to_string(n) + ".Lga");
    }
    // This write uses AtomarSchreiben's default last argument, unlike the temporary files of
    // ZumServer.
    if (!IstOrdner(ordner) || !AtomarSchreiben(ziel, LigaBytes(a.L()))) {
        a.benutzer.Fehler(kNichtDurchgefuehrt + std::string("Die Staffel konnte nicht unter \"") +
                          ziel.string() + "\" gesichert werden.");
        return false;
    }
    return true;
}

bool VomServer(Anwendung& a, RanoraDienst& d, const std::string& gruppe, const RanoraStaffel& s,
               const std::string& name, const TempDateien& t) {
    Benutzer& b = a.benutzer;
    const DienstAntwort erzeugt = d.FileGeneration(gruppe, s.StaffelId, s.Datei);
    if (!erzeugt.Erreicht) {
        Nichtausgefuehrt(b, erzeugt.Text);
        return false;
    }
    // As with the upload, only the exact answer "okay" counts as success.
    if (erzeugt.Text != "okay") {
        b.Fehler("Es trat ein Fehler beim Datenabzug auf dem Server auf.\r" + erzeugt.Text);
        return false;
    }
    const DienstAntwort geladen = d.Herunterladen(name, t.Zip, kArchivHoechstens);
    // The download must be reached and must leave the zip file; a failure is reported alike either
    // way.
    if (!geladen.Erreicht || !IstDatei(t.Zip)) {
        b.Fehler("Es trat ein Fehler beim Datendownload auf :\r" + std::string(kNichtEmpfangen) +
                 kSpaeter);
        return false;
    }
    if (!ArchivAuspacken(b, name, t)) return false;
    const auto server = ServerLigaLesen(b, t.Lga);
    // Read, approval and backup all come before any field is copied, so a declined summary or
    // failed backup leaves the league as it was.
    if (!server || !AenderungenBestaetigt(b, a.L(), *server) || !LigaSichern(a, name)) return false;
    RanoraFelderUebernehmen(a.L(), *server);
    // The server's copy says whether the division is kept online; the main menu shows it.
    a.LiveHinweisSichtbar = a.L().Einstellungen.IsLive == 1;
    t.Loeschen();
    b.Meldung(kErfolgVomServer);
    a.SperrHinweisSichtbar = true;
    // jetzt() counts in days, so 1/24 sets the lock end one hour ahead.
    a.SperreBis = a.uhr.jetzt() + 1.0 / 24;
    return true;
}

// --- the change summary ----------------------------------------------------------------------

std::string TeamText(const LigaDaten& l, int t) {
    // A slot outside 1..kTeams or an unused slot shows as "?".
    if (t < 1 || t > kTeams || !l.team(t).belegt()) return "?";
    return MitTeamNumeral(l, l.team(t).Name.get(), l.team(t).TeamNr);
}

std::string SpielerText(const SpielerDaten& p) {
    const std::string vorname = p.Vorname.get();
    // "Meier, Hans", or just "Meier" when there is no first name.
    return p.Nachname.get() + (vorname.empty() ? "" : ", " + vorname);
}

// Slot contents are compared field by field, lineup and doubles excepted; game results and sets
// are compared as whole arrays.
bool ErgebnisGleich(const SpielDaten& x, const SpielDaten& y) {
    return x.HeimTeam == y.HeimTeam && x.GastTeam == y.GastTeam && x.Status == y.Status &&
           x.SpieleHeim == y.SpieleHeim && x.SpieleGast == y.SpieleGast &&
           x.SaetzeHeim == y.SaetzeHeim && x.SaetzeGast == y.SaetzeGast &&
           x.Kampflos == y.Kampflos &&
           std::memcmp(x.SpielErgebnis, y.SpielErgebnis, sizeof x.SpielErgebnis) == 0 &&
           std::memcmp(x.Saetze, y.Saetze, sizeof x.Saetze) == 0;
}

bool HatErgebnis(const SpielDaten& m) {
    // A forfeit counts as a result whatever the status.
    return m.Status == kStatusKomplett || m.Status == kStatusSchnellergebnis || m.Kampflos != 0;
}

std::string SpielText(const LigaDaten& l, const SpielDaten& m) {
    if (!m.belegt()) return "kein Spiel";
    std::string text = TeamText(l, m.HeimTeam) + " - " + TeamText(l, m.GastTeam) + " ";
    if (!HatErgebnis(m)) return text + "ohne Ergebnis";
    text += std::to_string(m.SpieleHeim) + ":" + std::to_string(m.SpieleGast);
    // "A - B 9:7", with " kampflos" added for a forfeit.
    return m.Kampflos != 0 ? text + " kampflos" : text;
}

// How often each label occurs: a team or player counts as added or removed by its name, not
// by its slot, so a re-sorted list does not read as a change.
template <typename Label>
std::map<std::string, int> Zaehlen(int anzahl, Label label) {
    // Labels without a value are skipped; a std::map keeps the names sorted.
    std::map<std::string, int> z;
    for (int i = 1; i <= anzahl; ++i)
        if (auto text = label(i)) ++z[*text];
    return z;
}

void Unterschiede(const std::map<std::string, int>& lokal, const std::map<std::string, int>& server,
                  const std::string& neu, const std::string& weg,
                  std::vector<std::string>& zeilen) {
    // Server counts above the local ones give "neu" lines and local counts above the server's give
    // "weg" lines; "Meier, Hans" twice on the server and once locally gives one line.
    for (const auto& [name, n] : server) {
        const auto it = lokal.find(name);
        for (int k = it == lokal.end() ? 0 : it->second; k < n; ++k) zeilen.push_back(neu + name);
    }
    for (const auto& [name, n] : lokal) {
        const auto it = server.find(name);
        for (int k = it == server.end() ? 0 : it->second; k < n; ++k) zeilen.push_back(weg + name);
    }
}

}  // namespace

std::vector<std::string> RanoraAenderungen(const LigaDaten& lokal, const LigaDaten& server) {
    std::vector<std::string> zeilen;
    const auto teams = [](const LigaDaten& l) {
        return Zaehlen(kTeams, [&](int t) -> std::optional<std::string> {
            if (!l.team(t).belegt()) return std::nullopt;
            return TeamText(l, t);
        });
    };
    const auto spieler = [](const LigaDaten& l) {
        return Zaehlen(kSpielerSlots, [&](int p) -> std::optional<std::string> {
            // Unused slots and pseudo-players are left out of the player summary.
            if (!l.spieler(p).belegt() || l.spieler(p).kampflos()) return std::nullopt;
            return SpielerText(l.spieler(p));
        });
    };
    Unterschiede(teams(lokal), teams(server),
                 "Neue Mannschaft: ", "Entfernte Mannschaft: ", zeilen);
    Unterschiede(spieler(lokal), spieler(server),
                 "Neuer Spieler: ", "Entfernter Spieler: ", zeilen);
    // Unlike teams and players, matches are compared slot by slot, so a moved match shows as
    // changes in both slots.
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& alt = lokal.spiel(h, s);
            const SpielDaten& neu = server.spiel(h, s);
            // Slots empty on both sides or with equal results are skipped; other fields of a slot
            // are not compared.
            if ((!alt.belegt() && !neu.belegt()) || ErgebnisGleich(alt, neu)) continue;
            // The line shows the server's match and then the local one; each side's team names
            // come from its own league.
            zeilen.push_back(std::string(h == 1 ? "Hinrunde" : "Rückrunde") + ", Spiel " +
                             std::to_string(s) + ": " + SpielText(server, neu) + " (bisher " +
                             SpielText(lokal, alt) + ")");
        }
    return zeilen;
}

void RanoraFelderUebernehmen(LigaDaten& lokal, const LigaDaten& server) {
    // Teams, players and matches are replaced whole; settings are copied one by one, so those not
    // named here, DateiName among them, keep their local values.
    std::memcpy(lokal.Teams, server.Teams, sizeof lokal.Teams);
    std::memcpy(lokal.Spieler, server.Spieler, sizeof lokal.Spieler);
    std::memcpy(lokal.Spiele, server.Spiele, sizeof lokal.Spiele);
    LigaEinstellungen& l = lokal.Einstellungen;
    const LigaEinstellungen& s = server.Einstellungen;
    l.Staffelleiter = s.Staffelleiter;
    l.Region = s.Region;
    l.Liga = s.Liga;
    l.Saison = s.Saison;
    l.MinEinzel = s.MinEinzel;
    l.MinDoppel = s.MinDoppel;
    l.Spielsystem = s.Spielsystem;
    l.LigaMarke1 = s.LigaMarke1;
    l.SystemVariabel = s.SystemVariabel;
    std::memcpy(l.VarSysteme, s.VarSysteme, sizeof l.VarSysteme);
    l.AutoSaetze = s.AutoSaetze;
    l.FreieReihenfolge = s.FreieReihenfolge;
    l.Homepage = s.Homepage;
    l.GebDatumPflicht = s.GebDatumPflicht;
    l.MatrixDatei = s.MatrixDatei;
    l.PersHTML = s.PersHTML;
    l.Nummerierung = s.Nummerierung;
    l.ExtraQuotient = s.ExtraQuotient;
    l.LigaMarke2 = s.LigaMarke2;
    l.Punkte = s.Punkte;
    l.Trennlinie = s.Trennlinie;
    l.TabSort = s.TabSort;
    l.QuotientBasis = s.QuotientBasis;
    l.SplNummer = s.SplNummer;
    l.HTMLLoeschen = s.HTMLLoeschen;
    l.SplNamen = s.SplNamen;
    l.EinzelErgebWerten = s.EinzelErgebWerten;
    l.SpielNrAnzeigen = s.SpielNrAnzeigen;
    l.SplNummerPrefix = s.SplNummerPrefix;
    l.SpielNrPrefix = s.SpielNrPrefix;
    l.Gebuehr = s.Gebuehr;
    l.MySQLStaffelID = s.MySQLStaffelID;
    l.IsLive = s.IsLive;
    l.LiveWert = s.LiveWert;
}

bool RanoraAbgleichen(Anwendung& a, RanoraDienst& d, RanoraRichtung r, const std::string& gruppe,
                      const RanoraStaffel& s) {
    Benutzer& b = a.benutzer;
    const bool zumServer = r == RanoraRichtung::ZumServer;
    // Anything but Ja ends the run before a file is touched.
    if (b.Frage(zumServer ? kZumServerFrage : kVomServerFrage, Knoepfe::JaNein) != Antwort::Ja)
        return false;
    // The temporary files are named after the league; a name from a damaged file must not
    // lead out of the temporary folder.
    const Text<20>& dateiName = a.L().Einstellungen.DateiName;
    std::error_code fehler;
    fs::create_directories(a.pfade.Pfad_Temp, fehler);
    // A failing check is reported as a save error towards the server and as a read error from the
    // server.
    if (!SichererLigaName(dateiName.roh()) || !IstOrdner(a.pfade.Pfad_Temp)) {
        b.Fehler(zumServer ? std::string(kSpeicherFehler)
                           : std::string(kNichtDurchgefuehrt) + kNichtEingelesen);
        return false;
    }
    const std::string name = dateiName.get();
    const TempDateien t = TempDateienVon(a, name);
    // Leftovers of an earlier run are removed first, so the IstDatei check after a download cannot
    // pass on an old zip.
    t.Loeschen();
    // The busy state wraps both directions and is always cleared before returning.
    b.Beschaeftigt(true);
    const bool ok = zumServer ? ZumServer(a, d, gruppe, s, t) : VomServer(a, d, gruppe, s, name, t);
    b.Beschaeftigt(false);
    t.Loeschen();
    return ok;
}

}  // namespace zemo
