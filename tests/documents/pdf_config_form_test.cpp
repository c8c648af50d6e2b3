/*
 * Drives the letterhead designer form the way its controls would: an element is chosen in the
 * element list, its combo boxes and buttons are changed, each followed by its matching handler,
 * and the result is read from that element's entry in the league's letterhead array. The fixture
 * gives the league a file name, league name and region before each form is built, and the preview
 * and test-page checks look for those texts. A foreign league file written beside the current one
 * feeds the takeover combo. Scripted user answers decide every confirmation, and the user's
 * message log shows the questions and errors. The preview checks rasterise the letterhead strip
 * and count dark pixels in fixed bands.
 */
#include "documents/pdf_config_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "pdf_lesen.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;

class PdfConfigFormTest : public ::testing::Test {
protected:
    // These names appear on the test page and in the preview, so the form must be built after they
    // are set.
    PdfConfigFormTest() {
        E().DateiName.set("Kreis");
        E().Liga.set("Bezirksliga Nord");
        E().Region.set("Kreisverband Dackeldorf");
    }
    LigaEinstellungen& E() { return u.liga().Einstellungen; }
    // Looking items up by text keeps the tests independent of list order; an absent text yields
    // -1.
    int Index(const std::vector<std::string>& items, const std::string& text) {
        const auto it = std::find(items.begin(), items.end(), text);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    // A league file beside the current one with its own letterhead and league name.
    void FremdeLiga(const std::string& datei) {
        // A full copy of the current league, so only the league name, letterhead and logo differ;
        // the takeover test can then tell that nothing but the letterhead came over.
        auto fremd = std::make_unique<LigaDaten>(u.liga());
        LigaEinstellungen& f = fremd->Einstellungen;
        f.Liga.set("Fremde Liga");
        f.PDFKopfIndividuell = 1;
        // Element i gets left 10+i and top 20+i, so element 3 has left 13 and element 11 has top
        // 31, the values the takeover test expects.
        for (int i = 0; i < 12; ++i) {
            f.PDFKopf[i].Links.set(10 + i);
            f.PDFKopf[i].Oben.set(20 + i);
            f.PDFKopf[i].Breite.set(300);
            f.PDFKopf[i].Schriftgroesse = 9;
            f.PDFKopf[i].Ausrichtung = 2;
            f.PDFKopf[i].Sichtbar = 1;
            f.PDFKopf[i].Fett = 1;
        }
        f.PDFLogo.set("/bilder/wappen.jpg");
        // Stored in the league file format in the files folder, where the form lists the takeover
        // candidates.
        DateiSchreiben(u.a().pfade.Pfad_Files / datei, LigaBytes(*fremd));
    }
    void Waehlen(PdfConfigForm& f, const std::string& eintrag) {
        f.Uebernehmen.waehlen(Index(f.Uebernehmen.Items, eintrag));
        // Reports the missing entry by name instead of failing later on an unrelated value.
        ASSERT_GE(f.Uebernehmen.ItemIndex, 0) << eintrag;
        f.UebernehmenChange();
    }

    Umgebung u;
};

TEST_F(PdfConfigFormTest, EinstellungenDesGewaehltenElementsLandenInSeinemKopfeintrag) {
    E().PDFKopfIndividuell = 1;
    // Serialised snapshot taken before the form exists, to prove later that only element 4
    // changed.
    const std::string vorher = LigaBytes(u.liga());
    PdfConfigForm f(u.a());
    EXPECT_EQ(f.Elemente.Items.size(), 12u);
    EXPECT_EQ(f.Elemente.Items[4], "PLZ/Ort");
    EXPECT_EQ(f.Elemente.Items[11], "Wappen/Logo");

    // Element 4 is "PLZ/Ort"; the following control changes apply to it alone.
    f.ElementeClick(4);
    f.Anzeigen.waehlen(1);
    f.AnzeigenChange();
    f.Schriftgroesse.waehlen(Index(f.Schriftgroesse.Items, "14"));
    f.SchriftgroesseChange();
    f.SchriftFett.waehlen(1);
    f.SchriftFettChange();
    f.Feldbreite.waehlen(Index(f.Feldbreite.Items, "250"));
    f.FeldbreiteChange();
    // Alignment 2 is what later shows as the right-aligned button checked.
    f.AusrichtungClick(2);

    const PDFKopfElement& k = E().PDFKopf[4];
    EXPECT_EQ(k.Sichtbar, 1);
    EXPECT_EQ(k.Schriftgroesse, 14);
    EXPECT_EQ(k.Fett, 1);
    EXPECT_EQ(k.Breite.get(), 250);
    EXPECT_EQ(k.Ausrichtung, 2);

    // Nothing but that element changed.
    LigaDaten zurueck = u.liga();
    // Writes the snapshot's bytes for entry 4 (four 16-byte entries past the offset used here)
    // back over the edited entry; if the league then serialises exactly as before, no other field
    // was touched.
    std::memcpy(&zurueck.Einstellungen.PDFKopf[4], vorher.data() + 217724 + 4 * 16, 16);
    EXPECT_EQ(LigaBytes(zurueck), vorher);

    // Another element shows its own values, and the edited one its new ones when chosen again.
    f.ElementeClick(0);
    // Choosing another element reloads the controls from that element's own entry.
    EXPECT_EQ(f.Schriftgroesse.Items[static_cast<std::size_t>(f.Schriftgroesse.ItemIndex)],
              std::to_string(E().PDFKopf[0].Schriftgroesse));
    f.ElementeClick(4);
    EXPECT_EQ(f.Schriftgroesse.Items[static_cast<std::size_t>(f.Schriftgroesse.ItemIndex)], "14");
    EXPECT_EQ(f.Feldbreite.Items[static_cast<std::size_t>(f.Feldbreite.ItemIndex)], "250");
    EXPECT_EQ(f.SchriftFett.ItemIndex, 1);
    EXPECT_TRUE(f.Rechtsbuendig.Checked);
    EXPECT_FALSE(f.Linksbuendig.Checked);
}

TEST_F(PdfConfigFormTest, DerStandardbriefkopfSperrtDieElementeUndDerSchalterWirdGespeichert) {
    PdfConfigForm f(u.a());
    // A league as the fixture leaves it uses the standard letterhead, so the element controls
    // start disabled.
    ASSERT_EQ(E().PDFKopfIndividuell, 0);
    EXPECT_TRUE(f.Standard.Checked);
    EXPECT_FALSE(f.Elemente.Enabled);
    EXPECT_FALSE(f.Hoch.Enabled);
    const int oben = E().PDFKopf[0].Oben.get();
    // With the standard layout active, an arrow click must leave the stored position alone.
    f.RunterClick();
    EXPECT_EQ(E().PDFKopf[0].Oben.get(), oben) << "the standard layout is fixed";

    // The switch is written to the settings at once, not only shown on the form.
    f.IndividuellClick();
    EXPECT_EQ(E().PDFKopfIndividuell, 1);
    EXPECT_TRUE(f.Individuell.Checked);
    EXPECT_FALSE(f.Standard.Checked);
    EXPECT_TRUE(f.Elemente.Enabled);
    EXPECT_TRUE(f.Schriftgroesse.Enabled);

    // The logo has no font, width or alignment.
    f.ElementeClick(PdfConfigForm::kLogo);
    EXPECT_TRUE(f.Anzeigen.Enabled);
    EXPECT_FALSE(f.Schriftgroesse.Enabled);
    EXPECT_FALSE(f.Feldbreite.Enabled);
    EXPECT_FALSE(f.Zentriert.Enabled);

    f.StandardClick();
    EXPECT_EQ(E().PDFKopfIndividuell, 0);
}

TEST_F(PdfConfigFormTest, DiePfeileSchiebenDasElementUmEinenSchrittUndHaltenEsAufDemStreifen) {
    E().PDFKopfIndividuell = 1;
    PdfConfigForm f(u.a());
    f.ElementeClick(6);
    PDFKopfElement& k = E().PDFKopf[6];
    // Each arrow with the change it must cause: starting from left 100 and top 60, one click moves
    // exactly one unit.
    struct Fall {
        const char* pfeil;
        std::function<void()> klick;
        int links, oben;
    };
    const Fall faelle[] = {
        {"Hoch", [&] { f.HochClick(); }, 0, -1},
        {"Runter", [&] { f.RunterClick(); }, 0, 1},
        {"Links", [&] { f.LinksClick(); }, -1, 0},
        {"Rechts", [&] { f.RechtsClick(); }, 1, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.pfeil);
        k.Links.set(100);
        k.Oben.set(60);
        fall.klick();
        EXPECT_EQ(k.Links.get(), 100 + fall.links);
        EXPECT_EQ(k.Oben.get(), 60 + fall.oben);
        // The neighbouring element keeps its place, so a click never moves more than the
        // selection.
        EXPECT_EQ(E().PDFKopf[5].Oben.get(), 70) << "only the selected element moves";
    }

    // At the edges of the strip the element stays.
    k.Links.set(0);
    k.Oben.set(0);
    f.LinksClick();
    f.HochClick();
    EXPECT_EQ(k.Links.get(), 0);
    EXPECT_EQ(k.Oben.get(), 0);
    k.Links.set(PdfConfigForm::kSeitenBreite);
    k.Oben.set(PdfConfigForm::kStreifenHoehe);
    f.RechtsClick();
    f.RunterClick();
    EXPECT_EQ(k.Links.get(), PdfConfigForm::kSeitenBreite);
    EXPECT_EQ(k.Oben.get(), PdfConfigForm::kStreifenHoehe);
}

TEST_F(PdfConfigFormTest, UebernahmeAusEinerAnderenLigadateiNurDerBriefkopf) {
    FremdeLiga("Andere.Lga");
    // Only league files are offered, so this text file must not appear in the list.
    DateiSchreiben(u.a().pfade.Pfad_Files / "Notizen.txt", "keine Liga");
    PdfConfigForm f(u.a());
    EXPECT_EQ(f.Uebernehmen.Items.front(), PdfConfigForm::kStandardwerte);
    EXPECT_EQ(Index(f.Uebernehmen.Items, "Notizen.txt"), -1);

    // "Nein" leaves everything as it was.
    const std::string vorher = LigaBytes(u.liga());
    // One scripted answer per question; "Nein" must leave the league byte-identical.
    u.benutzer.antworten = {Antwort::Nein};
    Waehlen(f, "Andere.Lga");
    EXPECT_EQ(u.benutzer.letzterText(),
              "Sollen die Einstellungen aus Andere.Lga übernommen werden?");
    EXPECT_EQ(LigaBytes(u.liga()), vorher);

    u.benutzer.antworten = {Antwort::Ja};
    Waehlen(f, "Andere.Lga");
    EXPECT_EQ(E().PDFKopfIndividuell, 1);
    EXPECT_EQ(E().PDFKopf[3].Links.get(), 13);
    EXPECT_EQ(E().PDFKopf[11].Oben.get(), 31);
    EXPECT_EQ(E().PDFKopf[7].Ausrichtung, 2);
    EXPECT_EQ(E().PDFLogo.get(), "/bilder/wappen.jpg");
    EXPECT_EQ(E().Liga.get(), "Bezirksliga Nord") << "only the letterhead is taken over";
    // The controls show what was taken over.
    EXPECT_TRUE(f.Individuell.Checked);
    EXPECT_EQ(f.LogoPfad.Text, "/bilder/wappen.jpg");
    // After a takeover the combo returns to no selection, so choosing the same file again runs the
    // handler again.
    EXPECT_EQ(f.Uebernehmen.ItemIndex, -1);
}

TEST_F(PdfConfigFormTest, EineUnlesbareDateiMeldetSichUndAendertNichts) {
    // Same content as the text file above, but offered because of its name; reading it then fails.
    DateiSchreiben(u.a().pfade.Pfad_Files / "Kaputt.Lga", "keine Liga");
    PdfConfigForm f(u.a());
    const std::string vorher = LigaBytes(u.liga());
    u.benutzer.antworten = {Antwort::Ja};
    Waehlen(f, "Kaputt.Lga");
    // First entry is the confirmation question, second the read error.
    ASSERT_EQ(u.benutzer.protokoll.size(), 2u);
    EXPECT_EQ(u.benutzer.protokoll[1].art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll[1].text, "Die Datei konnte nicht korrekt geöffnet werden!");
    EXPECT_EQ(LigaBytes(u.liga()), vorher);
}

TEST_F(PdfConfigFormTest, StandardwerteStellenDenBriefkopfEinerNeuenLigaMitSichtbarenTextenHer) {
    // The places of a new league, for comparison.
    auto neu = std::make_unique<LigaDaten>();
    // A freshly reset league gives the default places to compare against.
    LigaReset(*neu, u.a().pfade, u.uhr.jetzt());

    E().PDFKopfIndividuell = 1;
    // Every element is moved, resized, hidden and bolded, so restoring must change each field.
    for (PDFKopfElement& k : E().PDFKopf) {
        k.Links.set(3);
        k.Oben.set(4);
        k.Breite.set(75);
        k.Schriftgroesse = 8;
        k.Ausrichtung = 2;
        k.Sichtbar = 0;
        k.Fett = 1;
    }
    E().PDFKopf[11].Sichtbar = 1;
    E().PDFLogo.set("/bilder/wappen.jpg");
    PdfConfigForm f(u.a());

    u.benutzer.antworten = {Antwort::Nein};
    Waehlen(f, PdfConfigForm::kStandardwerte);
    EXPECT_EQ(u.benutzer.letzterText(), "Sollen die Standardwerte wiederhergestellt werden?");
    EXPECT_EQ(E().PDFKopf[0].Links.get(), 3);

    u.benutzer.antworten = {Antwort::Ja};
    Waehlen(f, PdfConfigForm::kStandardwerte);
    EXPECT_EQ(E().PDFKopfIndividuell, 0);
    EXPECT_TRUE(E().PDFLogo.leer());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const PDFKopfElement& k = E().PDFKopf[i];
        const PDFKopfElement& n = neu->Einstellungen.PDFKopf[i];
        EXPECT_EQ(k.Links.get(), n.Links.get());
        EXPECT_EQ(k.Oben.get(), n.Oben.get());
        // The restored logo stays hidden and has no font, width or alignment to compare.
        if (i == PdfConfigForm::kLogo) {
            EXPECT_EQ(k.Sichtbar, 0);
            continue;
        }
        EXPECT_EQ(k.Breite.get(), n.Breite.get());
        EXPECT_EQ(k.Schriftgroesse, n.Schriftgroesse);
        EXPECT_EQ(k.Ausrichtung, n.Ausrichtung);
        EXPECT_EQ(k.Sichtbar, 1);
        // Only the first three text elements come back bold.
        EXPECT_EQ(k.Fett, i < 3 ? 1 : 0);
    }
}

TEST_F(PdfConfigFormTest, DasLogoKommtAusDerDateiauswahl) {
    E().PDFKopfIndividuell = 1;
    PdfConfigForm f(u.a());
    // The next file dialog returns this path.
    u.benutzer.dateien = {fs::path("/bilder/verein.jpg")};
    f.LogoWaehlenClick();
    EXPECT_EQ(u.benutzer.letzterFilter, PdfConfigForm::kLogoFilter);
    EXPECT_EQ(E().PDFLogo.get(), "/bilder/verein.jpg");
    EXPECT_EQ(f.LogoPfad.Text, "/bilder/verein.jpg");

    // A typed path is stored when the field is left; a cancelled choice keeps it.
    f.LogoPfad.setzen("/bilder/anders.jpg");
    f.LogoPfadExit();
    // An empty answer stands for a cancelled dialog, which must keep the typed path.
    u.benutzer.dateien = {std::nullopt};
    f.LogoWaehlenClick();
    EXPECT_EQ(E().PDFLogo.get(), "/bilder/anders.jpg");
}

// Pixels with ink (dark and opaque enough) in the rows from `oben` to `unten`.
int Tinte(const BriefkopfBild& b, int oben, int unten) {
    int n = 0;
    // Rows outside the image are skipped, so bands may reach past its edges.
    for (int z = std::max(0, oben); z < std::min(b.Hoehe, unten); ++z)
        for (int x = 0; x < b.Breite; ++x) {
            // Zeilenlaenge is the row stride in bytes, so pixel (x, z) starts at z*Zeilenlaenge +
            // 4x.
            std::uint32_t p;
            std::memcpy(
                &p,
                b.Daten.data() + std::size_t(z) * std::size_t(b.Zeilenlaenge) + std::size_t(x) * 4,
                4);
            // Read as a native 32-bit word, alpha is the top byte and red the next; ink means
            // mostly opaque and dark in red.
            const unsigned alpha = p >> 24, rot = (p >> 16) & 0xFF;
            if (alpha > 128 && rot < 128) ++n;
        }
    return n;
}

TEST_F(PdfConfigFormTest, DieVorschauFolgtDemVerschobenenElement) {
    E().PDFKopfIndividuell = 1;
    for (PDFKopfElement& k : E().PDFKopf) k.Sichtbar = 0;
    E().PDFKopf[0].Sichtbar = 1;  // "Bezirksliga Nord", 20 points at top 30
    PdfConfigForm f(u.a());
    f.ElementeClick(0);
    // At scale 2 the 600 by 130 unit strip becomes 1200 by 260 pixels.
    constexpr double kMassstab = 2;
    const BriefkopfBild vorher = f.Vorschau(kMassstab);
    ASSERT_EQ(vorher.Breite, int(600 * kMassstab));
    ASSERT_EQ(vorher.Hoehe, int(130 * kMassstab));
    // Fifty one-unit steps move the element's top from 30 to 80.
    for (int i = 0; i < 50; ++i) f.RunterClick();
    const BriefkopfBild nachher = f.Vorschau(kMassstab);

    // The old place (top 30) is empty now and the new one (top 80) holds the text.
    const auto alt = [&](const BriefkopfBild& b) { return Tinte(b, 28 * 2, 54 * 2); };
    const auto neu = [&](const BriefkopfBild& b) { return Tinte(b, 78 * 2, 104 * 2); };
    EXPECT_GT(alt(vorher), 100);
    EXPECT_EQ(neu(vorher), 0);
    EXPECT_EQ(alt(nachher), 0);
    EXPECT_GT(neu(nachher), 100);
    // Equal ink counts show the same glyphs, only shifted.
    EXPECT_EQ(alt(vorher), neu(nachher)) << "the same text, only moved";
}

TEST_F(PdfConfigFormTest, TestVorschauSchreibtEineSeiteMitDemBriefkopfUndOeffnetSie) {
    PdfConfigForm f(u.a());
    f.TestVorschauClick();
    // The test page goes to the temporary folder under a fixed name and is opened exactly once.
    const fs::path datei = u.a().pfade.Pfad_Temp / PdfConfigForm::kVorschauDatei;
    ASSERT_EQ(u.benutzer.geoeffnet, std::vector<std::string>{datei.string()});
    const std::vector<std::string> seiten = test::PdfSeiten(datei);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(test::Enthaelt(seiten[0], "Bezirksliga Nord"));
    EXPECT_TRUE(test::Enthaelt(seiten[0], "Kreisverband Dackeldorf"));
    EXPECT_TRUE(test::Enthaelt(seiten[0], "Test-Vorschau"));
    test::FusszeilenPruefen(seiten, u.liga());
}

TEST_F(PdfConfigFormTest, TestVorschauOhneSchreibbarenOrdnerMeldetDenFehler) {
    // The temporary folder is a file: nothing can be written below it.
    fs::remove_all(u.a().pfade.Pfad_Temp);
    DateiSchreiben(u.a().pfade.Pfad_Temp, "kein Ordner");
    PdfConfigForm f(u.a());
    f.TestVorschauClick();
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    // The message starts with this fixed prefix; the error detail follows it.
    EXPECT_EQ(u.benutzer.protokoll[0].text.rfind("Es trat ein Fehler auf  : \r", 0), 0u);
}

}  // namespace
}  // namespace zemo
