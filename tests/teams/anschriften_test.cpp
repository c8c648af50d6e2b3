/*
 * Exercises the address dialogs through their event methods: AdressOrgaForm edits the six
 * address-type titles, MaFu1 edits one team's address record per type, and the import path reads
 * another league file into a team selection dialog. Each test drives the forms the way the user
 * would and checks the league data afterwards. The Anschriften fixture fills every record of every
 * team slot with a distinct mark, so any moved, copied or lost record shows. u.benutzer supplies
 * the queued answers and file choices, and it records the messages shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/address_vrn_select_form.h"
#include "teams/adress_orga_form.h"
#include "teams/ma_fu1.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiSchreiben;
using test::SpielerAnlegen;
using test::TeamAnlegen;

// Compares records by their whole storage (sizeof bytes), so a move or copy must carry every
// field, not only those a test reads through get().
std::string Bytes(const AnschriftDaten& x) { return {reinterpret_cast<const char*>(&x), sizeof x}; }

// Every field of an address filled with the given mark, so moved and copied records show.
void Fuellen(AnschriftDaten& an, const std::string& m) {
    // Each field gets the mark plus its own letter; for example, the mark "1/2" gives Name "1/2N"
    // and Bank "1/2X", so a check can tell both which record and which field ended up where.
    an.Name.set(m + "N");
    an.Vorname.set(m + "V");
    an.Strasse.set(m + "S");
    an.Ort.set(m + "O");
    an.Telefon.set(m + "T");
    an.Mobil.set(m + "M");
    an.Fax.set(m + "F");
    an.EMail.set(m + "E");
    an.Dienst.set(m + "D");
    an.BLZ.set(m + "B");
    an.Konto.set(m + "K");
    an.Bank.set(m + "X");
}

// True only when all twelve fields are empty; the delete test uses it on the last record, which
// has to be cleared after the others move up.
bool Leer(const AnschriftDaten& an) {
    return an.Name.leer() && an.Vorname.leer() && an.Strasse.leer() && an.Ort.leer() &&
           an.Telefon.leer() && an.Mobil.leer() && an.Fax.leer() && an.EMail.leer() &&
           an.Dienst.leer() && an.BLZ.leer() && an.Konto.leer() && an.Bank.leer();
}

class Anschriften : public ::testing::Test {
protected:
    test::Umgebung u;
    // Bound to u's league; u is declared first, so it is constructed before this reference is
    // taken.
    LigaDaten& l = u.liga();
    // Titles 0..5 belong to the address records 0..5 of every team.
    auto& titel() { return l.Einstellungen.AnschriftTitel; }

    // All kTeams slots are filled, not only the two named teams, so the shifting on delete can be
    // checked up to slot 16. Titles 3..5 are set here and 0..2 keep the league defaults, so all
    // six types are in use.
    void SetUp() override {
        TeamAnlegen(l, 1, "Adler", 2);
        TeamAnlegen(l, 2, "Bären");
        for (int t = 1; t <= kTeams; ++t)
            for (int k = 1; k <= kAnschriften; ++k)
                Fuellen(l.team(t).Anschriften[k - 1], std::to_string(t) + "/" + std::to_string(k));
        titel()[3].set("Kassierer");
        titel()[4].set("Jugendwart");
        titel()[5].set("Presse");
    }
};

TEST_F(Anschriften, DieFestenTypenLassenSichWederUmbenennenNochLoeschen) {
    ASSERT_EQ(titel()[0].get(), "Mannschaftsführer");  // the defaults of a new league
    AdressOrgaForm f(u.a());
    // Three default titles plus the three set in SetUp.
    EXPECT_EQ(f.Liste.size(), 6u);
    // The buttons are clicked even though they are disabled, to prove that the first three types
    // cannot be renamed or deleted.
    for (int i = 0; i < 3; ++i) {
        f.ListeClick(i);
        EXPECT_FALSE(f.UebernehmenAktiv) << i;
        EXPECT_FALSE(f.LoeschenAktiv) << i;
        f.BezeichnungChange("Neu");
        f.UebernehmenClick();
        f.LoeschenClick();  // would need an answer if it asked
    }
    EXPECT_EQ(titel()[0].get(), "Mannschaftsführer");
    f.ListeClick(3);
    EXPECT_EQ(f.Bezeichnung, "Kassierer");
    EXPECT_TRUE(f.UebernehmenAktiv);
    EXPECT_TRUE(f.LoeschenAktiv);
}

TEST_F(Anschriften, LoeschenVonTypVierRueckenFuenfUndSechsInAllenTeamsNach) {
    // Team 1's record 5 proves that "No" changes nothing; team 16's record 6 must later reappear
    // byte for byte as record 5.
    const std::string vorher5 = Bytes(l.team(1).Anschriften[4]);
    const std::string vorher6 = Bytes(l.team(16).Anschriften[5]);
    AdressOrgaForm f(u.a());
    f.ListeClick(3);

    // No answer leaves the titles and records as they are.
    u.benutzer.antworten = {Antwort::Nein};
    f.LoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Soll dieser Adresstyp wirklich gelöscht werden ?\rAlle zugehörigen Adressen "
              "werden auch gelöscht !");
    EXPECT_EQ(titel()[3].get(), "Kassierer");
    EXPECT_EQ(Bytes(l.team(1).Anschriften[4]), vorher5);

    // With Yes, the titles after index 3 move up one place and the last title is emptied.
    u.benutzer.antworten = {Antwort::Ja};
    f.LoeschenClick();
    EXPECT_EQ(titel()[3].get(), "Jugendwart");
    EXPECT_EQ(titel()[4].get(), "Presse");
    EXPECT_TRUE(titel()[5].leer());
    EXPECT_EQ(f.Liste, (std::vector<std::string>{"Mannschaftsführer", "Halle", "Abteilungsleiter",
                                                 "Jugendwart", "Presse"}));
    EXPECT_EQ(f.ListeIndex, 2);  // the type before the deleted one
    EXPECT_EQ(f.Bezeichnung, "Abteilungsleiter");
    // In every team, records 0..2 stay where they are, records 4 and 5 move to 3 and 4, and record
    // 5 becomes empty; for team 7, record 3 now reads "7/5N".
    for (int t = 1; t <= kTeams; ++t) {
        const auto& an = l.team(t).Anschriften;
        const std::string m = std::to_string(t) + "/";
        EXPECT_EQ(an[2].Name.get(), m + "3N") << t;
        EXPECT_EQ(an[3].Name.get(), m + "5N") << t;
        EXPECT_EQ(an[4].Bank.get(), m + "6X") << t;
        EXPECT_TRUE(Leer(an[5])) << t;
    }
    EXPECT_EQ(Bytes(l.team(16).Anschriften[4]), vorher6);
}

TEST_F(Anschriften, NeueAdressartenFuellenVierBisSechsUndNichtMehr) {
    AdressOrgaForm f(u.a());
    // The log is cleared after the form is built, so only what the click shows is counted; with
    // six titles present, only the limit message comes.
    u.benutzer.protokoll.clear();
    f.NeueAdressartClick();
    EXPECT_EQ(
        u.benutzer.texte(),
        std::vector<std::string>{"Es kann keine weitere Adressart aufgenommen werden (max.6) !"});

    // Freeing titles 4 and 5 leaves room for two types; a new form g is built so that its list
    // reads the changed titles.
    titel()[4].leeren();
    titel()[5].leeren();
    AdressOrgaForm g(u.a());
    g.ListeClick(1);
    // Starting a new type drops the selection and the name field.
    g.NeueAdressartClick();
    EXPECT_EQ(g.ListeIndex, -1);
    EXPECT_EQ(g.Bezeichnung, "");
    g.UebernehmenClick();  // nothing without a name
    EXPECT_TRUE(titel()[4].leer());
    g.BezeichnungChange("Ein sehr langer Name für eine Adressart");
    g.UebernehmenClick();
    // The name is cut after "eine " (E-i-n-space gives 4, up to the final space gives 30), and the
    // raw stored title is 30 long as well. The new type takes the first free title, index 4, and
    // is then selected.
    EXPECT_EQ(titel()[4].get(), "Ein sehr langer Name für eine ");  // 30 characters
    EXPECT_EQ(titel()[4].roh().size(), 30u);
    EXPECT_EQ(g.ListeIndex, 4);
    // Renaming the selected type.
    g.BezeichnungChange("Presse");
    g.UebernehmenClick();
    EXPECT_EQ(titel()[4].get(), "Presse");
    EXPECT_TRUE(titel()[5].leer());
    g.NeueAdressartClick();
    g.BezeichnungChange("Schiedsrichter");
    g.UebernehmenClick();
    EXPECT_EQ(titel()[5].get(), "Schiedsrichter");
    EXPECT_EQ(g.ListeIndex, 5);

    bool geschlossen = false;
    // FormClose reports the close through the BeimSchliessen callback.
    g.BeimSchliessen = [&] { geschlossen = true; };
    g.FormClose();
    EXPECT_TRUE(geschlossen);
}

TEST_F(Anschriften, DieHalleZeigtNurIhreFelderUndTypwechselSpeichert) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    // The roster entry named "2 Kampflos" does not appear in NamenListe.
    SpielerAnlegen(l, 2, "2", "Kampflos", 1, 2);
    SpielerAnlegen(l, 3, "Eva", "Schulz", 1, 3);
    MaFu1 m(u.a(), 1);
    // The caption shows team 1's number 2 as "II"; Sonst shows the Bank field of record 0.
    EXPECT_EQ(m.Caption, "Anschriften Adler (II)");
    EXPECT_EQ(m.NamenListe, (std::vector<std::string>{"Hans Meier", "Eva Schulz"}));
    EXPECT_EQ(m.TypListe.size(), 6u);
    EXPECT_EQ(m.TypIndex, 0);
    EXPECT_EQ(m.Name, "1/1N");
    EXPECT_EQ(m.Sonst, "1/1X");
    // The extra fields are enabled and white for type 0 and type 3, but disabled and silver for
    // type 1.
    EXPECT_TRUE(m.ZusatzFelderAktiv);
    EXPECT_EQ(m.ZusatzFelderFarbe, farbe::Weiss);

    // The edits are written into record 0 when the type changes. Vorname, which this dialog does
    // not show, keeps its mark. Record 1 is then loaded.
    m.Name = "Hans Meier";
    m.Email = "hans@meier.de";
    m.TypListeClick(1);
    EXPECT_EQ(l.team(1).Anschriften[0].Name.get(), "Hans Meier");
    EXPECT_EQ(l.team(1).Anschriften[0].EMail.get(), "hans@meier.de");
    EXPECT_EQ(l.team(1).Anschriften[0].Vorname.get(), "1/1V");  // not shown, kept
    EXPECT_EQ(m.Name, "1/2N");
    EXPECT_FALSE(m.ZusatzFelderAktiv);
    EXPECT_EQ(m.ZusatzFelderFarbe, farbe::Silber);
    m.TypListeClick(3);
    EXPECT_TRUE(m.ZusatzFelderAktiv);
    EXPECT_EQ(m.ZusatzFelderFarbe, farbe::Weiss);

    bool aktualisiert = false;
    m.BeimSchliessen = [&] { aktualisiert = true; };
    // On closing, the open type (index 3) and the homepage are stored, and team 2 is left alone.
    m.Strasse = "Neue Straße 5";
    m.Homepage = "www.adler.de";
    m.FormClose();
    EXPECT_TRUE(aktualisiert);
    EXPECT_EQ(l.team(1).Anschriften[3].Strasse.get(), "Neue Straße 5");
    EXPECT_EQ(l.team(1).Homepage.get(), "www.adler.de");
    EXPECT_EQ(l.team(2).Anschriften[3].Strasse.get(), "2/4S");
}

TEST_F(Anschriften, KopierenDerHalleUeberDenMannschaftsfuehrerNimmtAlleFelder) {
    MaFu1 m(u.a(), 1);
    const std::string halle = Bytes(l.team(1).Anschriften[1]);
    const std::string fuehrer = Bytes(l.team(1).Anschriften[0]);

    // With No, the copy selection is reset to -1 and the captain's record keeps all its bytes.
    u.benutzer.antworten = {Antwort::Nein};
    m.KopierenChange(1);
    EXPECT_EQ(u.benutzer.letzterText(), "Sollen die Adressdaten kopiert werden ??");
    EXPECT_EQ(m.KopierenIndex, -1);
    EXPECT_EQ(Bytes(l.team(1).Anschriften[0]), fuehrer);

    // With Yes, record 1 replaces record 0 whole and the shown fields reload. The selected type is
    // still 0.
    u.benutzer.antworten = {Antwort::Ja};
    m.KopierenChange(1);
    EXPECT_EQ(m.KopierenIndex, -1);
    EXPECT_EQ(Bytes(l.team(1).Anschriften[0]), halle);
    EXPECT_EQ(l.team(1).Anschriften[0].Fax.get(), "1/2F");
    EXPECT_EQ(m.Name, "1/2N");
    EXPECT_EQ(m.Fax, "1/2F");
    EXPECT_TRUE(m.ZusatzFelderAktiv);  // still the captain's type
}

TEST_F(Anschriften, NachDemOrganisierenStehtDerErsteTypWiederVorn) {
    MaFu1 m(u.a(), 1);
    m.TypListeClick(4);
    m.Telefon = "0815";
    // Opening the organiser first stores the open type's fields, so the "0815" typed into type 4
    // is already in record 4.
    auto orga = m.OrganisierenClick();
    EXPECT_EQ(l.team(1).Anschriften[4].Telefon.get(), "0815");  // stored before organising
    // Deleting type 4 moves record 4 to record 3; after closing, MaFu1 rebuilds both lists with
    // five types, goes back to type 0, and shows the moved telephone number under type 3.
    orga->ListeClick(3);
    u.benutzer.antworten = {Antwort::Ja};
    orga->LoeschenClick();
    orga->FormClose();
    EXPECT_EQ(m.TypListe.size(), 5u);
    EXPECT_EQ(m.TypIndex, 0);
    EXPECT_EQ(m.Name, "1/1N");
    EXPECT_EQ(m.KopierenListe, m.TypListe);
    m.TypListeClick(3);
    EXPECT_EQ(m.Telefon, "0815");
}

class AdressImport : public Anschriften {
protected:
    // Files are written under the environment's folder in Files/, where the import looks for them.
    fs::path Schreiben(const std::string& name, const std::string& bytes) {
        const fs::path datei = u.ordner / ("Files/" + name);
        DateiSchreiben(datei, bytes);
        return datei;
    }
    // Another league with two teams whose addresses are marked "x".
    std::unique_ptr<LigaDaten> Andere() {
        // The copy starts from the current league, so its format matches. Cobra (number 1) and
        // Dachse (number 3) are the only named slots, and only Dachse's addresses carry "x" marks;
        // Cobra keeps the copied "1/k" records.
        auto o = std::make_unique<LigaDaten>(l);
        o->Einstellungen.Nummerierung = 1;
        TeamAnlegen(*o, 1, "Cobra");
        TeamAnlegen(*o, 2, "Dachse", 3);
        for (int t = 3; t <= kTeams; ++t) o->team(t).Name.leeren();
        for (int k = 1; k <= kAnschriften; ++k)
            Fuellen(o->team(2).Anschriften[k - 1], "x" + std::to_string(k));
        o->team(2).Homepage.set("www.dachse.de");
        return o;
    }
};

TEST_F(AdressImport, UnlesbareKurzeLangeOderSaisonloseDateienAendernNichts) {
    auto o = Andere();
    // The good bytes are taken before the season is set to 0, so only the Saison0 case carries
    // season 0. The other cases are one byte short, one byte long and empty.
    const std::string gut = LigaBytes(*o);
    o->Einstellungen.Saison.set(0);
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Saison0.Lga", LigaBytes(*o)},
        {"Kurz.Lga", gut.substr(0, gut.size() - 1)},
        {"Lang.Lga", gut + "x"},
        {"Leer.Lga", ""},
    };
    // Every failed import must leave the whole league byte for byte as it was.
    const std::string vorher = LigaBytes(l);
    for (const auto& [name, bytes] : faelle) {
        u.benutzer.protokoll.clear();
        u.benutzer.dateien = {Schreiben(name, bytes)};
        MaFu1 m(u.a(), 1);
        auto wahl = m.AdressenImportierenClick();
        EXPECT_TRUE(wahl->Geschlossen) << name;
        EXPECT_TRUE(wahl->Liste.empty()) << name;
        EXPECT_EQ(u.benutzer.texte(),
                  (std::vector<std::string>{"Die Datei konnte nicht eingelesen werden !",
                                            "Der Import wird abgebrochen"}))
            << name;
        EXPECT_EQ(LigaBytes(l), vorher) << name;
    }
    // A missing file shows the same two messages and changes nothing.
    u.benutzer.protokoll.clear();
    u.benutzer.dateien = {u.ordner / "Files/fehlt.Lga"};
    MaFu1 m(u.a(), 1);
    EXPECT_TRUE(m.AdressenImportierenClick()->Geschlossen);
    EXPECT_EQ(u.benutzer.texte().size(), 2u);
    EXPECT_EQ(LigaBytes(l), vorher);
}

TEST_F(AdressImport, EinTeamDerAnderenStaffelGibtSeineAnschriftenUndHomepage) {
    auto o = Andere();
    const fs::path datei = Schreiben("Bezirksliga Nord 2025.Lga", LigaBytes(*o));
    // Team 2's storage is kept to show that an import into team 1 writes nowhere else.
    const std::string vorherTeam2 = std::string(reinterpret_cast<const char*>(&l.team(2)), 3024);
    u.benutzer.dateien = {datei};
    MaFu1 m(u.a(), 1);
    // Type 2 is selected, so after the import the dialog shows record 2, "x3N".
    m.TypListeClick(2);
    auto wahl = m.AdressenImportierenClick();
    EXPECT_EQ(u.benutzer.letzterFilter, "ZEMO Liga Dateien (*.Lga)|*.Lga");
    ASSERT_FALSE(wahl->Geschlossen);
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    // The caption is "Staffel " plus the file name, cut at 28 characters, so the last digit and
    // the extension are missing.
    EXPECT_EQ(wahl->Caption, "Staffel Bezirksliga Nord 202");
    // With Nummerierung 1, team number 3 appears as "(3)"; number 1 gets no suffix.
    EXPECT_EQ(wahl->Liste, (std::vector<std::string>{"Cobra", "Dachse (3)"}));

    // Cancelling closes the selection and imports nothing.
    wahl->AbbrechenClick();
    EXPECT_TRUE(wahl->Geschlossen);
    EXPECT_EQ(l.team(1).Anschriften[0].Name.get(), "1/1N");

    u.benutzer.dateien = {datei};
    wahl = m.AdressenImportierenClick();
    // A double click on Dachse copies all six records and the homepage into team 1, and then
    // closes the selection.
    wahl->ListeDblClick(1);
    EXPECT_TRUE(wahl->Geschlossen);
    EXPECT_EQ(u.benutzer.letzterText(), "Die Anschriften wurden eingelesen !");
    for (int k = 0; k < kAnschriften; ++k)
        EXPECT_EQ(Bytes(l.team(1).Anschriften[k]), Bytes(o->team(2).Anschriften[k])) << k;
    EXPECT_EQ(l.team(1).Homepage.get(), "www.dachse.de");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&l.team(2)), 3024), vorherTeam2);
    // The dialog shows the imported record of the selected type and keeps it on closing.
    EXPECT_EQ(m.Name, "x3N");
    EXPECT_EQ(m.Homepage, "www.dachse.de");
    // Closing writes the shown fields back, and these now hold the imported record, so record 2
    // stays imported.
    m.FormClose();
    EXPECT_EQ(Bytes(l.team(1).Anschriften[2]), Bytes(o->team(2).Anschriften[2]));
    EXPECT_EQ(l.team(1).Homepage.get(), "www.dachse.de");

    // The back arrow takes the selected line.
    u.benutzer.dateien = {datei};
    MaFu1 m2(u.a(), 2);
    // In team 2's dialog, a single click selects Cobra and the back arrow imports it, so team 2
    // gets Cobra's "1/1" record.
    wahl = m2.AdressenImportierenClick();
    wahl->ListeClick(0);
    wahl->ZurueckClick();
    EXPECT_EQ(Bytes(l.team(2).Anschriften[0]), Bytes(o->team(1).Anschriften[0]));
}

}  // namespace
}  // namespace zemo
