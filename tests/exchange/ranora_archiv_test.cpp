// The synchronisation archive: packed and read back, and every archive from the server that
// could write outside the temporary folder or fill the disk refused before a byte is written.

#include "exchange/ranora_archiv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "zip_bau.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::GroesseBehaupten;
using test::TempOrdner;
using test::ZipBauen;

// Distinct fill bytes and lengths let a swap of the two entries' contents show up.
const std::string kLiga(218056, '\x5A');
const std::string kKatalog(1840, '\x07');

// Lists the folder's direct entries, so a test can check that nothing else was written.
std::vector<fs::path> Inhalt(const fs::path& ordner) {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(ordner)) dateien.push_back(e.path());
    return dateien;
}

// Round trip with a non-ASCII file name. The division name passed to the unpacking decides which
// entry names it accepts.
TEST(RanoraArchiv, GepacktUndEntpacktKommenDieBytesZurueck) {
    TempOrdner quelle;
    DateiSchreiben(quelle / "Bezirksliga Süd.Lga", kLiga);
    DateiSchreiben(quelle / "Bezirksliga Süd.ssy", kKatalog);
    ASSERT_TRUE(RanoraPacken(quelle / "Bezirksliga Süd.zip", quelle / "Bezirksliga Süd.Lga",
                             quelle / "Bezirksliga Süd.ssy"));
    const std::string zip = DateiInhalt(quelle / "Bezirksliga Süd.zip");

    TempOrdner ziel;
    std::string grund;
    ASSERT_TRUE(RanoraArchivEntpacken(zip, "Bezirksliga Süd", ziel.pfad(), grund)) << grund;
    EXPECT_EQ(DateiInhalt(ziel / "Bezirksliga Süd.Lga"), kLiga);
    EXPECT_EQ(DateiInhalt(ziel / "Bezirksliga Süd.ssy"), kKatalog);
    EXPECT_EQ(Inhalt(ziel.pfad()).size(), 2u);
}

TEST(RanoraArchiv, PackenOhneQuelleScheitert) {
    TempOrdner o;
    DateiSchreiben(o / "L.Lga", kLiga);
    // Packing fails when the catalogue is missing, and no archive is left behind.
    EXPECT_FALSE(RanoraPacken(o / "L.zip", o / "L.Lga", o / "fehlt.ssy"));
    EXPECT_FALSE(fs::exists(o / "L.zip"));
}

struct ArchivFall {
    const char* name;
    std::string zip;
    bool gut;
};

std::vector<ArchivFall> Faelle() {
    // 2u << 20 is 2 MiB of zero bytes, which packs small. This case checks that the size after
    // unpacking is limited too, not just the archive's size.
    const std::string zweiMB(2u << 20, '\0');
    std::string kaputt = ZipBauen({{"Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}});
    // Halving the archive cuts it off in the middle of its data.
    kaputt.resize(kaputt.size() / 2);
    std::string falscheDaten = ZipBauen({{"Liga.Lga", kLiga, false}, {"Liga.ssy", kKatalog}});
    // The Lga entry is stored unpacked, so its first 0x5A byte starts its data. Changing a byte
    // 1000 further on breaks the stored checksum.
    falscheDaten[falscheDaten.find('\x5A') + 1000] = 'X';  // the checksum no longer matches
    return {
        {"gut", ZipBauen({{"Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), true},
        {"gut ungepackt in anderer Folge",
         ZipBauen({{"Liga.ssy", kKatalog, false}, {"Liga.Lga", kLiga, false}}), true},
        {"andere Schreibweise", ZipBauen({{"LIGA.lga", kLiga}, {"liga.SSY", kKatalog}}), true},
        {"aufwaerts", ZipBauen({{"../Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"aufwaerts im Unterordner",
         ZipBauen({{"Liga.Lga", kLiga}, {"x/../../Liga.ssy", kKatalog}}), false},
        {"absolut", ZipBauen({{"/tmp/Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"Laufwerk", ZipBauen({{"C:\\Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"Laufwerk ohne Trenner", ZipBauen({{"C:Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"Unterordner", ZipBauen({{"Temp/Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"dritter Eintrag",
         ZipBauen({{"Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}, {"autostart.sh", "rm -rf"}}),
         false},
        {"nur einer", ZipBauen({{"Liga.Lga", kLiga}}), false},
        {"zweimal die Liga", ZipBauen({{"Liga.Lga", kLiga}, {"liga.lga", kLiga}}), false},
        {"fremder Name", ZipBauen({{"Andere.Lga", kLiga}, {"Liga.ssy", kKatalog}}), false},
        {"1 GB erklaert",
         GroesseBehaupten(ZipBauen({{"Liga.Lga", zweiMB}, {"Liga.ssy", kKatalog}}), 1u << 30),
         false},
        {"2 MB Nullen, klein gepackt", ZipBauen({{"Liga.Lga", zweiMB}, {"Liga.ssy", kKatalog}}),
         false},
        {"weniger erklaert als enthalten",
         GroesseBehaupten(ZipBauen({{"Liga.Lga", kLiga}, {"Liga.ssy", kLiga}}), 1840), false},
        {"Pruefsumme falsch", falscheDaten, false},
        {"abgeschnitten", kaputt, false},
        {"kein Zip", std::string(5000, 'P'), false},
        {"leer", "", false},
    };
}

// Each archive is unpacked into "Temp" inside its own parent folder, so a write beside the target
// folder is caught as well.
TEST(RanoraArchiv, NurDieZweiErwartetenEintraegeWerdenEntpackt) {
    for (const ArchivFall& f : Faelle()) {
        SCOPED_TRACE(f.name);
        TempOrdner eltern;
        const fs::path ziel = eltern / "Temp";
        fs::create_directories(ziel);
        std::string grund;
        const bool ok = RanoraArchivEntpacken(f.zip, "Liga", ziel, grund);
        // Only a matching pair of Lga and ssy entries in the expected sizes passes. Order and
        // letter case of the names may differ.
        EXPECT_EQ(ok, f.gut) << grund;
        if (f.gut) {
            EXPECT_TRUE(grund.empty());
            EXPECT_EQ(DateiInhalt(ziel / "Liga.Lga"), kLiga);
            EXPECT_EQ(DateiInhalt(ziel / "Liga.ssy"), kKatalog);
        } else {
            EXPECT_FALSE(grund.empty());
            EXPECT_TRUE(Inhalt(ziel).empty());
            EXPECT_EQ(Inhalt(eltern.pfad()).size(), 1u);  // nothing beside the folder either
        }
    }
}

// The reason names the offending entry in quotes, or lists the two names that were expected.
TEST(RanoraArchiv, GruendeNennenDenFehler) {
    RanoraArchivInhalt inhalt;
    std::string grund;
    EXPECT_FALSE(RanoraArchivPruefen(ZipBauen({{"../Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}),
                                     "Liga", inhalt, grund));
    EXPECT_NE(grund.find("\"../Liga.Lga\""), std::string::npos) << grund;
    EXPECT_FALSE(RanoraArchivPruefen(ZipBauen({{"Liga.Lga", kLiga}}), "Liga", inhalt, grund));
    EXPECT_NE(grund.find("\"Liga.Lga\" und \"Liga.ssy\""), std::string::npos) << grund;
    EXPECT_FALSE(RanoraArchivPruefen(
        GroesseBehaupten(ZipBauen({{"Liga.Lga", kLiga}, {"Liga.ssy", kKatalog}}), 1u << 30), "Liga",
        inhalt, grund));
    EXPECT_NE(grund.find("zu groß"), std::string::npos) << grund;
    // After a refusal no league bytes are handed out.
    EXPECT_TRUE(inhalt.Lga.empty());
}

}  // namespace
}  // namespace zemo
