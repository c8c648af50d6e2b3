// Loading, saving, autosaving and backing up the league file.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "roh.h"

namespace zemo::test {
namespace {
namespace fs = std::filesystem;

// Expected user messages, compared exactly. The \r splits the failure message over two lines.
const char* const kGeladen = "Die Daten wurden geladen !";
const char* const kNichtErkannt =
    "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";

// A league file as another program run left it: a few teams, a name, season 2025.
std::string FremdeLigaBytes() {
    // Zeroing the whole record before LigaReset makes every byte defined. Two calls then return
    // the same bytes, which the tests at 67 and 103 rely on when they rebuild the file for
    // comparison.
    auto l = std::make_unique<LigaDaten>();
    std::memset(static_cast<void*>(l.get()), 0, sizeof *l);
    LigaReset(*l, StandardPfade("/prog"), DatumWert(2025, 8, 1));
    l->team(1).Name.set("TTC Süd");
    l->team(2).Name.set("SV Nord");
    l->spiel(1, 1).HeimTeam = 1;
    l->spiel(1, 1).GastTeam = 2;
    l->Einstellungen.Liga.set("Kreisliga");
    l->Einstellungen.DateiName.set("Alt");
    return LigaBytes(*l);
}

// Lists only names directly in the folder, without recursing. The sort makes comparisons
// independent of the order the directory iterator returns entries in.
std::vector<std::string> Ordnerinhalt(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The league in memory gets a known team name and DateiName, and its bytes are snapshotted, so a
// failed load can be shown to have left memory untouched.
struct Laden : ::testing::Test {
    Umgebung u;
    TempOrdner woanders;
    std::string vorher;  // the league in memory before the load

    void SetUp() override {
        u.liga().team(1).Name.set("Im Speicher");
        u.liga().Einstellungen.DateiName.set("Aktuell");
        vorher = LigaBytes(u.liga());
    }
    // LigaLaden takes its path from u.a().LigaDatei, so the path must be set there before the
    // call.
    LadeErgebnis LadeDatei(const fs::path& datei, bool mitMeldung = true) {
        u.a().LigaDatei = datei;
        return LigaLaden(u.a(), mitMeldung);
    }
};

// A loaded file replaces the whole record except DateiName, which comes from the file name. Here
// "Kreis.LGA" gives "Kreis", not the "Alt" stored in the file.
TEST_F(Laden, LaedtDieDateiUndNimmtDenNamenAusDemDateinamen) {
    DateiSchreiben(woanders / "Kreis.LGA", FremdeLigaBytes());
    EXPECT_EQ(LadeDatei(woanders / "Kreis.LGA"), LadeErgebnis::Geladen);
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{kGeladen});
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC Süd");
    EXPECT_EQ(u.liga().Einstellungen.Saison.get(), 2025);
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "Kreis");
    // Everything but the name is the file's.
    Roh r(FremdeLigaBytes());
    // Writes "Kreis" at 211722, where the file name sits in the record, so the expected bytes
    // differ from the file only there.
    r.text(211722, "Kreis");
    EXPECT_TRUE(LigaBytes(u.liga()) == r.b);
}

TEST_F(Laden, OhneMeldungKeineMeldung) {
    DateiSchreiben(woanders / "Kreis.Lga", FremdeLigaBytes());
    EXPECT_EQ(LadeDatei(woanders / "Kreis.Lga", false), LadeErgebnis::Geladen);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(Laden, LigaNameAusDemDateinamen) {
    struct Fall {
        const char* datei;
        const char* name;
    };
    // The cases show that DateiNameAusPfad drops the last four characters and keeps at most 20.
    // "Überlandverband_Südwest.Lga" becomes the 20-character "Überlandverband_Südw", and
    // "Ligaüber", which has no dot, becomes "Liga". Umlauts count as one character, so "Kreisä"
    // stays whole.
    for (const Fall f :
         {Fall{"Bezirksoberliga_Nord_2026.Lga", "Bezirksoberliga_Nord"},
          Fall{"Südkreis.Lga", "Südkreis"},
          Fall{"Überlandverband_Südwest.Lga", "Überlandverband_Südw"}, Fall{"Kreis.Tmp", "Kreis"},
          Fall{"Ligaüber", "Liga"}, Fall{"Kreisä.Lga", "Kreisä"}}) {
        EXPECT_EQ(DateiNameAusPfad(fs::path("/x") / f.datei), f.name) << f.datei;
    }
}

// Bytes past the record's size are ignored; the league is built from the file's first kLigaGroesse
// bytes.
TEST_F(Laden, LaengereDateiLiefertIhreErstenBytes) {
    DateiSchreiben(woanders / "Lang.Lga", FremdeLigaBytes() + std::string(5000, 'x'));
    EXPECT_EQ(LadeDatei(woanders / "Lang.Lga"), LadeErgebnis::Geladen);
    EXPECT_EQ(u.liga().team(2).Name.get(), "SV Nord");
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "Lang");
}

TEST_F(Laden, KeineAktuelleLigadateiGehtZurKonvertierungUndLaesstDieLigaStehen) {
    std::string ohneSaison = FremdeLigaBytes();
    // Roh takes its string by value, so ohneSaison keeps the unchanged bytes. Zeroing the four
    // bytes at 211688 turns the copy into a file without a season.
    Roh r(ohneSaison);
    r.i32(211688, 0);
    DateiSchreiben(woanders / "Kurz.Lga", FremdeLigaBytes().substr(0, kLigaGroesse - 1));
    DateiSchreiben(woanders / "Leer.Lga", "");
    DateiSchreiben(woanders / "OhneSaison.Lga", r.b);
    fs::create_directories(woanders / "Ordner.Lga");
    // Five kinds of bad input are tried: a file one byte short, an empty file, a file without a
    // season, a missing path and a directory. Each gives Fehlgeschlagen, the single "not loaded"
    // message and unchanged memory.
    for (const char* name : {"Kurz.Lga", "Leer.Lga", "OhneSaison.Lga", "Fehlt.Lga", "Ordner.Lga"}) {
        // Clearing the log per case lets each case's message list be compared on its own.
        u.benutzer.protokoll.clear();
        EXPECT_EQ(LadeDatei(woanders / name), LadeErgebnis::Fehlgeschlagen) << name;
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{kNichtErkannt}) << name;
        EXPECT_TRUE(LigaBytes(u.liga()) == vorher) << name;
    }
}

TEST_F(Laden, EintagesTermineEndenAmErstenTag) {
    Roh r(FremdeLigaBytes());
    const auto eintrag = [&](int i, int typ, double von, double bis) {
        // Each of the 60 date entries is 56 bytes. Entry 60 therefore starts at 213584 + 59 * 56 =
        // 216888. A type byte is followed by the start date at +8, the end date at +16 and a text
        // at +24.
        const std::size_t o = 213584 + std::size_t(i - 1) * 56;
        r.u8(o, std::uint8_t(typ));
        r.f64(o + 8, von);
        r.f64(o + 16, bis);
        r.text(o + 24, "Termin");
    };
    eintrag(1, 0, 40000, 40005);
    eintrag(2, 1, 40010, 40020);
    // An end date before the start date (39000 < 40030) is still replaced by the start date for
    // type 2.
    eintrag(3, 2, 40030, 39000);
    eintrag(60, 0, 41000, 0);
    DateiSchreiben(woanders / "Termine.Lga", r.b);
    ASSERT_EQ(LadeDatei(woanders / "Termine.Lga"), LadeErgebnis::Geladen);
    const auto& f = u.liga().Einstellungen.Feiertage;
    // Types 0 and 2 end on their start day whatever end date the file holds. Type 1 keeps its end
    // date.
    EXPECT_EQ(f[0].Bis.get(), 40000);
    EXPECT_EQ(f[1].Bis.get(), 40020);  // school holidays are a period
    EXPECT_EQ(f[2].Bis.get(), 40030);
    EXPECT_EQ(f[59].Bis.get(), 41000);
}

TEST_F(Laden, LiveHinweisFolgtIsLive) {
    struct Fall {
        int isLive;
        bool sichtbar;
    };
    for (const Fall f : {Fall{1, true}, Fall{0, false}, Fall{2, false}}) {
        Roh r(FremdeLigaBytes());
        // The byte at 218048 decides the notice: only the value 1 makes it visible, and 0 and 2
        // hide it.
        r.u8(218048, std::uint8_t(f.isLive));
        DateiSchreiben(woanders / "Live.Lga", r.b);
        // The flag is preset to the opposite of the expected value, so the check proves that the
        // load set it.
        u.a().LiveHinweisSichtbar = !f.sichtbar;
        ASSERT_EQ(LadeDatei(woanders / "Live.Lga"), LadeErgebnis::Geladen);
        EXPECT_EQ(u.a().LiveHinweisSichtbar, f.sichtbar) << f.isLive;
    }
}

struct Speichern : ::testing::Test {
    Umgebung u;
    void SetUp() override {
        u.liga().Einstellungen.DateiName.set("Kreis");
        u.liga().team(1).Name.set("TTC");
        // LigaSpeichern writes to LigaDatei, while the message quotes LigaDateiName.
        u.a().LigaDatei = u.a().pfade.Pfad_Files / "Kreis.Lga";
        u.a().LigaDateiName = "Kreis.Lga";
    }
};

// A save writes exactly the record's bytes and, when asked, reports LigaDateiName as a plain
// Meldung. A second save without a message request logs nothing.
TEST_F(Speichern, SchreibtDenSatzUndMeldet) {
    ASSERT_TRUE(LigaSpeichern(u.a(), true));
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Die Daten wurden unter \"Kreis.Lga\" gesichert !"});
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Meldung);
    EXPECT_TRUE(DateiInhalt(u.a().LigaDatei) == LigaBytes(u.liga()));
    auto inhalt = Ordnerinhalt(u.a().pfade.Pfad_Files);
    // SplSystem.ssy is taken out of the listing, so only the league file and any leftover
    // temporary file are compared.
    std::erase(inhalt, "SplSystem.ssy");
    EXPECT_EQ(inhalt, (std::vector<std::string>{"Kreis.Lga"}));  // and no temporary file
    u.benutzer.protokoll.clear();
    ASSERT_TRUE(LigaSpeichern(u.a(), false));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(Speichern, FehlschlagLaesstDieAlteDateiUnversehrt) {
    const fs::path files = u.a().pfade.Pfad_Files;
    const std::string alt = "alte Datei, ganz anders";
    DateiSchreiben(files / "Kreis.Lga", alt);
    // A read-only target is the first failure case.
    fs::permissions(files / "Kreis.Lga", fs::perms::owner_read | fs::perms::group_read);
    // A non-empty directory with the target's name is the second failure case.
    fs::create_directories(files / "Ordner.Lga");
    DateiSchreiben(files / "Ordner.Lga/drin.txt", "x");
    struct Fall {
        fs::path ziel;
        fs::path ordner;
    };
    // The third failure case is a target inside a folder that does not exist.
    for (const Fall& f : {Fall{files / "Kreis.Lga", files}, Fall{files / "Ordner.Lga", files},
                          Fall{files / "Fehlt/Kreis.Lga", files}}) {
        const auto inhaltVorher = Ordnerinhalt(f.ordner);
        const std::string liga = LigaBytes(u.liga());
        u.benutzer.protokoll.clear();
        u.a().LigaDatei = f.ziel;
        // Every failure returns false and logs exactly one Fehler, "FEHLER BEIM SPEICHERN". The
        // folder is left as it was and the league in memory is unchanged.
        EXPECT_FALSE(LigaSpeichern(u.a(), true)) << f.ziel;
        ASSERT_EQ(u.benutzer.protokoll.size(), 1u) << f.ziel;
        EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
        EXPECT_EQ(u.benutzer.protokoll[0].text, "FEHLER BEIM SPEICHERN");
        EXPECT_EQ(Ordnerinhalt(f.ordner), inhaltVorher) << f.ziel;  // no temporary file left
        EXPECT_TRUE(LigaBytes(u.liga()) == liga);
    }
    // None of the failed saves touched the old file or the directory's contents.
    EXPECT_EQ(DateiInhalt(files / "Kreis.Lga"), alt);
    EXPECT_EQ(DateiInhalt(files / "Ordner.Lga/drin.txt"), "x");
    EXPECT_EQ(Ordnerinhalt(files / "Ordner.Lga"), std::vector<std::string>{"drin.txt"});
}

TEST_F(Speichern, UeberschreibtEineVorhandeneDatei) {
    // An existing file of 300000 bytes is replaced whole, so none of its old tail survives past
    // kLigaGroesse.
    DateiSchreiben(u.a().LigaDatei, std::string(300000, 'a'));
    ASSERT_TRUE(LigaSpeichern(u.a(), false));
    EXPECT_EQ(fs::file_size(u.a().LigaDatei), kLigaGroesse);
}

TEST_F(Speichern, AutoSpeichernSchreibtDieTmpKopie) {
    // AutoSpeichern writes "<DateiName>.Tmp" into Pfad_Files without a message. It also switches
    // LigaDatei and LigaDateiName to that copy, so a later LigaLaden reads the copy.
    ASSERT_TRUE(AutoSpeichern(u.a()));
    const fs::path kopie = u.a().pfade.Pfad_Files / "Kreis.Tmp";
    EXPECT_EQ(u.a().LigaDatei, kopie);
    EXPECT_EQ(u.a().LigaDateiName, "Kreis.Tmp");
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_TRUE(DateiInhalt(kopie) == LigaBytes(u.liga()));
    // The copy loads like a league file.
    u.liga().team(1).Name.set("geändert");
    EXPECT_EQ(LigaLaden(u.a(), true), LadeErgebnis::Geladen);
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC");
    // Dropping the last four characters of "Kreis.Tmp" gives back "Kreis".
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "Kreis");
}

TEST_F(Speichern, EinLiganameAusDemDatensatzFuehrtNieAusDemOrdner) {
    // A name from a crafted league file: neither the autosave copy nor the reset of a match
    // may touch anything outside the league's folders.
    const fs::path draussen = u.ordner / "draussen";
    DateiSchreiben(draussen / "1_1.txt", "fremd");
    // setRoh stores the text as it stands, so the record now holds a name containing "..".
    u.liga().Einstellungen.DateiName.setRoh("../draussen");
    // Pfad_Bericht is moved into u.ordner, so Bericht/../draussen/1_1.txt would resolve to the
    // prepared file if the name were joined unchecked.
    u.a().pfade.Pfad_Bericht = u.ordner / "Bericht";
    // The unsafe name makes the autosave fail with the usual save error instead of writing a file.
    EXPECT_FALSE(AutoSpeichern(u.a()));
    EXPECT_EQ(u.benutzer.letzterText(), "FEHLER BEIM SPEICHERN");
    SpielZuruecksetzen(u.liga(), u.a().pfade, 1, 1);
    EXPECT_EQ(DateiInhalt(draussen / "1_1.txt"), "fremd");
    // These are the two places a "../draussen.Tmp" copy could land.
    EXPECT_FALSE(fs::exists(u.ordner / "draussen.Tmp"));
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Files.parent_path() / "draussen.Tmp"));
}

TEST(Backup, ZielordnerNachDemDatum) {
    // The target is Backup_YYYYMMDD under the given folder, and a trailing separator does not
    // double up. Adding 0.99 to the date value still gives the same day, so only the whole day
    // counts.
    EXPECT_EQ(BackupZiel("/sicher/", DatumWert(2009, 2, 15)), fs::path("/sicher/Backup_20090215"));
    EXPECT_EQ(BackupZiel("/sicher", DatumWert(2009, 2, 15) + 0.99),
              fs::path("/sicher/Backup_20090215"));
    EXPECT_EQ(BackupZiel("/", DatumWert(2026, 11, 3)), fs::path("/Backup_20261103"));
}

TEST(Backup, KopiertDieDateienOhneUeberschreiben) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    DateiSchreiben(files / "Kreis.Lga", "erster Stand");
    DateiSchreiben(files / "Kreis.Tmp", "Kopie");
    DateiSchreiben(files / "Unterordner/drin.txt", "nicht mit");
    TempOrdner sicher;
    const fs::path ziel = BackupZiel(sicher / "tief/innen", u.uhr.heute());
    // BackupStarten creates the nested target folder and copies the plain files of Pfad_Files, but
    // not their subfolders.
    ASSERT_TRUE(BackupStarten(u.a(), ziel));
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Das Backup wurde erfolgreich ausgeführt !"});
    EXPECT_EQ(DateiInhalt(ziel / "Kreis.Lga"), "erster Stand");
    EXPECT_EQ(DateiInhalt(ziel / "Kreis.Tmp"), "Kopie");
    // SplSystem.ssy is copied exactly when it exists in Pfad_Files.
    EXPECT_TRUE(fs::exists(ziel / "SplSystem.ssy") == fs::exists(files / "SplSystem.ssy"));
    EXPECT_FALSE(fs::exists(ziel / "Unterordner"));

    // The same day again: what the first run saved stays.
    DateiSchreiben(files / "Kreis.Lga", "zweiter Stand");
    DateiSchreiben(files / "Neu.Lga", "neu");
    // A second run into the same folder keeps files that are already there, such as the first
    // Kreis.Lga, and adds only new names like Neu.Lga.
    ASSERT_TRUE(BackupStarten(u.a(), ziel));
    EXPECT_EQ(DateiInhalt(ziel / "Kreis.Lga"), "erster Stand");
    EXPECT_EQ(DateiInhalt(ziel / "Neu.Lga"), "neu");
}

TEST(Backup, OrdnerNichtAnlegbar) {
    Umgebung u;
    TempOrdner sicher;
    DateiSchreiben(sicher / "Datei", "kein Ordner");
    // The target lies below a regular file, so its folder cannot be created. The backup stops with
    // a Fehler message.
    EXPECT_FALSE(BackupStarten(u.a(), sicher / "Datei/Backup_20260315"));
    EXPECT_EQ(
        u.benutzer.texte(),
        std::vector<std::string>{
            "Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !"});
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
}

TEST(Autosave, LoeschtNurDieTmpDateien) {
    TempOrdner t;
    const Pfade p = StandardPfade(t.pfad());
    for (const char* n : {"a.tmp", "b.Tmp", "c.TMP", "Kreis.Lga", "tmp", "d.tmpx", "e.tmp.Lga"})
        DateiSchreiben(p.Pfad_Files / n, "x");
    fs::create_directories(p.Pfad_Files / "ordner.tmp");
    // Only files whose extension is "tmp" in any case are deleted. "tmp" without a dot, "d.tmpx",
    // "e.tmp.Lga" and the folder "ordner.tmp" stay.
    AutosaveKopienLoeschen(p);
    EXPECT_EQ(Ordnerinhalt(p.Pfad_Files),
              (std::vector<std::string>{"Kreis.Lga", "d.tmpx", "e.tmp.Lga", "ordner.tmp", "tmp"}));
    // The folder does not exist, and the call must not fail or throw.
    AutosaveKopienLoeschen(StandardPfade(t / "fehlt"));  // a missing folder is no error
}

}  // namespace
}  // namespace zemo::test
