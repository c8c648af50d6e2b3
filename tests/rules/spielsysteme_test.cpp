// The game-systems catalogue: reading the file, applying a system, listing and choosing.

#include <gtest/gtest.h>

#include <cstring>

#include "hilfe/testhilfe.h"
#include "katalog_bauer.h"
#include "rules/spielsysteme.h"

namespace zemo::test {
namespace {
namespace fs = std::filesystem;

// The text SystemAnwenden is expected to show when the balance setting does not fit the player
// count; it is compared character for character, so the wording and the \r line breaks must stay
// exactly as they are.
const char* const kBilanzMeldung =
    "Es gabe einen Fehler bei der Bilanzwertung. Zur Fehlervermeidung\r"
    "wurde Sie automatisch auf \"Keine Differenzierung\" geändert.\r"
    "Sie können dies über den Systemeditor ändern.";

// Copies the raw bytes of the catalogue object; the test at 158 compares them with the builder's
// 1840 bytes, so the catalogue is checked as a file image.
std::string KatalogText(const SystemKatalog& k) {
    return std::string(reinterpret_cast<const char*>(&k), sizeof k);
}

// Six players, three doubles, 16 games with the doubles first ("Paarkreuz" balance).
SystemWerte Sechser() {
    // Codes 11 to 13 stand for the three doubles and 1 to 6 for the singles players, matching
    // doppel 3 and spieler 6; with sieg 9 and mindest 0, the test at 165 expects MindestGrenze and
    // KampflosSpiele to both become 9.
    return {"Bundessystem",
            "D1-D3,E1-E12",
            {11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11},
            {12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11},
            16,
            6,
            3,
            9,
            0,
            0};
}

// SetUp deletes the catalogue file so each test starts without one; Laden installs a catalogue
// directly and then clears the message log, so later checks see only messages from the call under
// test.
struct Katalog : ::testing::Test {
    Umgebung u;
    fs::path datei;
    void SetUp() override {
        datei = KatalogDatei(u.a().pfade);
        fs::remove(datei);
    }
    void Laden(const std::string& bytes) {
        // The dereference needs at least 1840 bytes, because the test at 326 shows that 1839 bytes
        // give an empty result.
        u.a().katalog = *KatalogAusBytes(bytes);
        u.benutzer.protokoll.clear();
    }
};

// The catalogue path is built from the program folder, so moving Pfad_Files elsewhere does not
// change it.
TEST_F(Katalog, DateiLiegtImProgrammordnerNichtInPfadFiles) {
    u.a().pfade.Pfad_Files = u.ordner / "woanders";
    EXPECT_EQ(KatalogDatei(u.a().pfade), u.ordner / "Files/SplSystem.ssy");
}

// With no file, loading reports Fehlt and logs exactly two messages: the error first, then the
// notice that the program ends.
TEST_F(Katalog, FehlendeDateiBeendetDasProgramm) {
    EXPECT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Fehlt);
    ASSERT_EQ(u.benutzer.protokoll.size(), 2u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll[0].text, "Die Spielsystemedatei konnte nicht gefunden werden !");
    EXPECT_EQ(u.benutzer.protokoll[1].text, "Das Programm wird wieder beendet.");
}

// A file one byte short of 1840 and an empty file both give Fehlerhaft, and the catalogue loaded
// earlier stays byte for byte as it was.
TEST_F(Katalog, ZuKurzeDateiLaesstDenKatalogWieErWar) {
    Laden(KatalogBauer().system(1, Sechser()).bytes());
    const std::string vorher = KatalogText(u.a().katalog);
    DateiSchreiben(datei, KatalogBauer().einfach(1, "Anders", 4, 0).bytes().substr(0, 1839));
    EXPECT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Fehlerhaft);
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll[0].text, "!! FEHLER BEIM LADEN DER SPIELSYSTEME DATEI !!");
    EXPECT_EQ(KatalogText(u.a().katalog), vorher);
    DateiSchreiben(datei, "");
    EXPECT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Fehlerhaft);
    EXPECT_EQ(KatalogText(u.a().katalog), vorher);
}

// Bytes beyond the first 1840 are ignored; slots are numbered 1 to 20, so system(0) and system(21)
// both return nullptr.
TEST_F(Katalog, LaengereDateiLiefertIhreErsten1840Bytes) {
    const std::string bytes =
        KatalogBauer().system(1, Sechser()).einfach(20, "Letzter", 4, 1).bytes();
    DateiSchreiben(datei, bytes + std::string(160, '\x11'));
    EXPECT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Geladen);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_EQ(KatalogText(u.a().katalog), bytes);
    EXPECT_EQ(u.a().katalog.system(20)->Name.get(), "Letzter");
    EXPECT_EQ(u.a().katalog.system(1)->Mindestspiele, 0);
    EXPECT_EQ(u.a().katalog.system(21), nullptr);
    EXPECT_EQ(u.a().katalog.system(0), nullptr);
}

// Slot 4 is applied while slot 1 also holds a system. The stale code at PosHeim[19] must be
// zeroed, because every position past SpielAnzahl is cleared. Paarkreuze is 3, which is 6 players
// / 2 under balance 0, and each maximum comes from the copied codes.
TEST_F(Katalog, AnwendenUebernimmtDieWerteDesSystems) {
    Laden(KatalogBauer().system(4, Sechser()).einfach(1, "Erstes", 4, 0).bytes());
    u.a().system.PosHeim[19] = 9;  // left over from an earlier system
    SystemAnwenden(u.a(), 4);
    const SystemParameter& p = u.a().system;
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_EQ(p.SystemNr, 4);
    EXPECT_EQ(p.SpielAnzahl, 16);
    EXPECT_EQ(p.SpielerAnzahl, 6);
    EXPECT_EQ(p.DoppelAnzahl, 3);
    EXPECT_EQ(p.SiegGrenze, 9);
    EXPECT_EQ(p.MindestGrenze, 9);
    EXPECT_EQ(p.KampflosSpiele, 9);
    EXPECT_EQ(p.Paarkreuze, 3);
    EXPECT_EQ(p.PosHeim[0], 11);
    EXPECT_EQ(p.PosGast[0], 12);
    EXPECT_EQ(p.PosHeim[15], 11);
    EXPECT_EQ(p.PosHeim[16], 0);
    EXPECT_EQ(p.PosHeim[19], 0);
    EXPECT_EQ(p.MaxEinzelHeim, 6);
    EXPECT_EQ(p.MaxEinzelGast, 6);
    EXPECT_EQ(p.MaxDoppelHeim, 3);
    EXPECT_EQ(p.MaxDoppelGast, 3);
    EXPECT_EQ(u.liga().Einstellungen.Spielsystem, 1);  // untouched
}

// Codes 13 and 6 sit at positions 3 and 4, past spiele 3, so they are not copied; that is why
// MaxDoppelHeim stays 0 even though a doubles code is in the bytes.
TEST_F(Katalog, NurSpieleBisAnzahlZaehlen) {
    // Codes behind the last game are not copied and count for no maximum.
    Laden(KatalogBauer()
              .system(1, {"Drei", "E1-E3", {1, 2, 3, 13, 6}, {3, 2, 1, 12, 5}, 3, 3, 0, 2, 2, 0})
              .bytes());
    SystemAnwenden(u.a(), 1);
    const SystemParameter& p = u.a().system;
    EXPECT_EQ(p.SpielAnzahl, 3);
    EXPECT_EQ(p.PosHeim[3], 0);
    EXPECT_EQ(p.PosGast[4], 0);
    EXPECT_EQ(p.MaxEinzelHeim, 3);
    EXPECT_EQ(p.MaxDoppelHeim, 0);
    EXPECT_EQ(p.MaxDoppelGast, 0);
    EXPECT_EQ(p.Paarkreuze, 1);
}

// The cases show the rule: a zero mindest makes MindestGrenze take the sieg value, otherwise it
// takes mindest, and KampflosSpiele is the larger of the two values (for example 8/5 gives 5 and
// 8).
TEST_F(Katalog, MindestGrenzeUndKampflosSpiele) {
    struct Fall {
        int sieg, mindest, mindestGrenze, kampflos;
    };
    for (const Fall f :
         {Fall{9, 0, 9, 9}, Fall{6, 10, 10, 10}, Fall{8, 5, 5, 8}, Fall{0, 0, 0, 0}}) {
        Laden(KatalogBauer()
                  .system(1, {"S", "k", {1, 2}, {2, 1}, 2, 2, 0, f.sieg, 2, f.mindest})
                  .bytes());
        SystemAnwenden(u.a(), 1);
        EXPECT_EQ(u.a().system.SiegGrenze, f.sieg);
        EXPECT_EQ(u.a().system.MindestGrenze, f.mindestGrenze) << f.sieg << "/" << f.mindest;
        EXPECT_EQ(u.a().system.KampflosSpiele, f.kampflos) << f.sieg << "/" << f.mindest;
    }
}

// Under balance 0, an even player count gives spieler/2 pairs (6→3, 4→2, 2→1), while 3 players
// give 1 plus the message. Under balance 1, 4 players give 4, but 5 or 6 give 1 plus the message.
// Balance 2 gives 1 with no message.
TEST_F(Katalog, PaarkreuzeUndBilanzMeldung) {
    struct Fall {
        int spieler, bilanz, paarkreuze;
        bool meldung;
    };
    for (const Fall f :
         {Fall{6, 0, 3, false}, Fall{4, 0, 2, false}, Fall{3, 0, 1, true}, Fall{6, 1, 1, true},
          Fall{4, 1, 4, false}, Fall{5, 1, 1, true}, Fall{6, 2, 1, false}, Fall{2, 0, 1, false}}) {
        Laden(KatalogBauer().einfach(2, "S", f.spieler, f.bilanz).einfach(1, "Eins", 2, 2).bytes());
        SystemAnwenden(u.a(), 2);
        EXPECT_EQ(u.a().system.Paarkreuze, f.paarkreuze) << f.spieler << "/" << f.bilanz;
        if (f.meldung) {
            EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{kBilanzMeldung});
            // Shown again each time; the catalogue is not corrected.
            SystemAnwenden(u.a(), 2);
            // Two log entries after the second call show that the message is raised anew each
            // time, and the stored Bilanzwertung stays unchanged.
            EXPECT_EQ(u.benutzer.protokoll.size(), 2u);
            EXPECT_EQ(u.a().katalog.system(2)->Bilanzwertung, f.bilanz);
        } else {
            EXPECT_TRUE(u.benutzer.protokoll.empty()) << f.spieler << "/" << f.bilanz;
        }
    }
}

// Balance value 7 matches none of the handled cases, so Paarkreuze keeps the 4 from the previous
// system, while other fields such as SpielerAnzahl are still updated and no message is logged.
TEST_F(Katalog, UnbekannteBilanzwertungLaesstDieGruppenStehen) {
    Laden(KatalogBauer().einfach(1, "Vier", 4, 1).einfach(2, "Komisch", 6, 7).bytes());
    SystemAnwenden(u.a(), 1);
    ASSERT_EQ(u.a().system.Paarkreuze, 4);
    SystemAnwenden(u.a(), 2);
    EXPECT_EQ(u.a().system.Paarkreuze, 4);
    EXPECT_EQ(u.a().system.SpielerAnzahl, 6);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Free slot 3, out-of-range slots 0 and 21, and empty slot 20 all produce the same message naming
// the requested number and slot 1's name. The league setting is then reset to 1, and slot 1's
// values are applied.
TEST_F(Katalog, FreierSlotStelltDieLigaAufSystemEinsUm) {
    Laden(KatalogBauer()
              .system(1, Sechser())
              .einfach(2, "Zweier", 2, 2)
              .einfach(5, "Fünfer", 4, 0)
              .bytes());
    for (int n : {3, 0, 21, 20}) {
        u.benutzer.protokoll.clear();
        u.liga().Einstellungen.Spielsystem = std::uint8_t(n);
        SystemAnwenden(u.a(), n);
        EXPECT_EQ(u.benutzer.texte(),
                  std::vector<std::string>{
                      "Bislang war das Spielsystem mit der Nummer " + std::to_string(n) +
                      " eingestelt\rDieser Speicherplatz in der Spielsystem-Datei nicht belegt !!\r"
                      "Es wird automatisch auf \"Bundessystem\" umgestellt."});
        EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Meldung);
        EXPECT_EQ(u.liga().Einstellungen.Spielsystem, 1);
        EXPECT_EQ(u.a().system.SystemNr, 1);
        EXPECT_EQ(u.a().system.SpielAnzahl, 16);
    }
}

// Slot 1 is empty as well, so the fallback message carries slot 1's blank name, and all counts
// applied become 0, overwriting the earlier 12.
TEST_F(Katalog, LeererKatalogGibtEinSystemOhneSpiele) {
    Laden(std::string(1840, '\0'));
    u.a().system.SpielAnzahl = 12;
    SystemAnwenden(u.a(), 1);
    EXPECT_EQ(
        u.benutzer.texte(),
        std::vector<std::string>{
            "Bislang war das Spielsystem mit der Nummer 1 eingestelt\rDieser Speicherplatz "
            "in der Spielsystem-Datei nicht belegt !!\rEs wird automatisch auf \"\" umgestellt."});
    EXPECT_EQ(u.a().system.SpielAnzahl, 0);
    EXPECT_EQ(u.a().system.MaxEinzelHeim, 0);
    EXPECT_EQ(u.a().system.Paarkreuze, 0);
}

// A game count of 200 is clamped to 20. The doubles codes 11 and 12 at positions 18 and 19 still
// fall inside and give MaxDoppelHeim 2.
TEST_F(Katalog, MehrAlsZwanzigSpieleWerdenAlsZwanzigGelesen) {
    Laden(KatalogBauer()
              .system(1, {"Riesig",
                          "x",
                          {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11, 12},
                          {1},
                          200,
                          6,
                          2,
                          10,
                          0,
                          0})
              .bytes());
    SystemAnwenden(u.a(), 1);
    EXPECT_EQ(u.a().system.SpielAnzahl, 20);
    EXPECT_EQ(u.a().system.MaxDoppelHeim, 2);
}

// Entries follow slot order, not the order the slots were built in. Each text is "Name (Kurz)" and
// nr is the slot number, and umlauts survive the round trip through the catalogue's encoding.
TEST(SystemListe, BelegteSlotsInSlotReihenfolge) {
    const auto k = *KatalogAusBytes(
        KatalogBauer()
            .system(5, {"Fünfer-Mannschaft", "Spielsystem ü", {1}, {1}, 1, 1, 0, 1, 2, 0})
            .system(1, Sechser())
            .einfach(2, "Zweier", 2, 2)
            .bytes());
    const auto liste = SystemListe(k);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].text, "Bundessystem (D1-D3,E1-E12)");
    EXPECT_EQ(liste[0].nr, 1);
    EXPECT_EQ(liste[1].text, "Zweier (einfach)");
    EXPECT_EQ(liste[1].nr, 2);
    EXPECT_EQ(liste[2].text, "Fünfer-Mannschaft (Spielsystem ü)");
    EXPECT_EQ(liste[2].nr, 5);
    // A zero-filled catalogue has no occupied slot, so the list is empty, and 1839 bytes are
    // rejected outright.
    EXPECT_TRUE(SystemListe(*KatalogAusBytes(std::string(1840, '\0'))).empty());
    EXPECT_FALSE(KatalogAusBytes(std::string(1839, '\0')).has_value());
}

// Without SystemVariabel the league's system applies to every match. With it, the match's own
// field is used, and a match left untouched reports 1.
TEST(SpielsystemDesSpiels, LigaOderSpiel) {
    Umgebung u;
    u.liga().Einstellungen.Spielsystem = 4;
    u.liga().spiel(2, 9).Spielsystem = 7;
    EXPECT_EQ(SpielsystemDesSpiels(u.liga(), 2, 9), 4);
    u.liga().Einstellungen.SystemVariabel = 1;
    EXPECT_EQ(SpielsystemDesSpiels(u.liga(), 2, 9), 7);
    EXPECT_EQ(SpielsystemDesSpiels(u.liga(), 1, 9), 1);  // a reset match carries system 1
}

}  // namespace
}  // namespace zemo::test
