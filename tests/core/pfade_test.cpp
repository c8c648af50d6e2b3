// The working folders: their defaults, Setting.ini and the INI reader behind it.

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/pfade.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {
namespace {
namespace fs = std::filesystem;

TEST(Pfade, StandardOrdnerUnterDemProgrammordner) {
    // Trailing separators of the program folder are removed before the five subfolders are
    // appended. The root stays "/", so its Files folder is "/Files".
    const Pfade p = StandardPfade("/opt/zemo/");
    EXPECT_EQ(p.ProgrammPfad, fs::path("/opt/zemo"));
    EXPECT_EQ(p.Pfad_Files, fs::path("/opt/zemo/Files"));
    EXPECT_EQ(p.Pfad_Export, fs::path("/opt/zemo/Export"));
    EXPECT_EQ(p.Pfad_Temp, fs::path("/opt/zemo/Temp"));
    EXPECT_EQ(p.Pfad_HTML, fs::path("/opt/zemo/HTML"));
    EXPECT_EQ(p.Pfad_Bericht, fs::path("/opt/zemo/Bericht"));
    EXPECT_EQ(StandardPfade("/").Pfad_Files, fs::path("/Files"));
    EXPECT_EQ(OhneTrenner("/"), fs::path("/"));
    EXPECT_EQ(OhneTrenner("/a/b//"), fs::path("/a/b"));
}

TEST(Pfade, OhneSettingIniDieVorgaben) {
    TempOrdner t;
    // Without Setting.ini every folder is its default under the program folder.
    const Pfade p = PfadeLesen(t.pfad());
    const Pfade s = StandardPfade(t.pfad());
    EXPECT_EQ(p.Pfad_Files, s.Pfad_Files);
    EXPECT_EQ(p.Pfad_Bericht, s.Pfad_Bericht);
}

TEST(Pfade, SettingIniErsetztVorhandeneSchluessel) {
    TempOrdner t;
    // Only the [PFADE] section is read, with section and key names case-insensitive, so Pfad_Files
    // in [Andere] is ignored. The value is trimmed and its trailing separator removed. A ';' line
    // is a comment and an empty value falls back to the default.
    DateiSchreiben(t / "Setting.ini",
                   "[Andere]\r\nPfad_Files=/falsch\r\n\r\n"
                   "[PFADE]\r\n"
                   "pfad_files = /daten/ligen/\r\n"
                   "Pfad_HTML=/srv/www\r\n"
                   "; Pfad_Temp=/kommentar\r\n"
                   "Pfad_Export=\r\n");
    const Pfade p = PfadeLesen(t.pfad());
    EXPECT_EQ(p.Pfad_Files, fs::path("/daten/ligen"));
    EXPECT_EQ(p.Pfad_HTML, fs::path("/srv/www"));
    EXPECT_EQ(p.Pfad_Temp, t / "Temp");
    EXPECT_EQ(p.Pfad_Bericht, t / "Bericht");
    EXPECT_EQ(p.Pfad_Export, t / "Export");  // an empty value counts as missing
    // ProgrammPfad is always the folder passed in, never a value from the file.
    EXPECT_EQ(p.ProgrammPfad, t.pfad());
}

TEST(Pfade, SchreibenUndWiederLesen) {
    TempOrdner t;
    DateiSchreiben(t / "Setting.ini", "[Sonstiges]\r\nFarbe=rot\r\n");
    Pfade p = StandardPfade(t.pfad());
    p.Pfad_Files = "/a/Files";
    p.Pfad_Export = "/a/Export";
    p.Pfad_Temp = "/a/Tmp";
    p.Pfad_HTML = "/a/Netz seiten";
    p.Pfad_Bericht = "/a/Berichte";
    // PfadeSchreiben replaces the [Pfade] section and keeps other sections such as [Sonstiges]. It
    // writes "Key=value" with CRLF, and a value with a space is read back unchanged.
    ASSERT_TRUE(PfadeSchreiben(p));
    const Pfade q = PfadeLesen(t.pfad());
    EXPECT_EQ(q.Pfad_Files, p.Pfad_Files);
    EXPECT_EQ(q.Pfad_Export, p.Pfad_Export);
    EXPECT_EQ(q.Pfad_Temp, p.Pfad_Temp);
    EXPECT_EQ(q.Pfad_HTML, p.Pfad_HTML);
    EXPECT_EQ(q.Pfad_Bericht, p.Pfad_Bericht);
    const IniDatei ini = IniDatei::Lesen(t / "Setting.ini");
    EXPECT_EQ(ini.wert("Sonstiges", "Farbe"), "rot");  // other sections stay
    const std::string text = DateiInhalt(t / "Setting.ini");
    EXPECT_NE(text.find("[Pfade]\r\nPfad_Files=/a/Files\r\n"), std::string::npos) << text;
}

TEST(Pfade, SchreibenInFehlendenOrdnerMisslingt) {
    TempOrdner t;
    Pfade p = StandardPfade(t / "gibt/es/nicht");
    // The Setting.ini cannot be written into a missing program folder, so the call returns false.
    EXPECT_FALSE(PfadeSchreiben(p));
}

TEST(Ini, EineBomAmAnfangStoertNicht) {
    // A UTF-8 byte order mark before the first section is skipped, so "[Pfade]" is still
    // recognized.
    const IniDatei ini = IniDatei::AusText("\xEF\xBB\xBF[Pfade]\r\nPfad_HTML=/srv/html\r\n");
    EXPECT_EQ(ini.wert("Pfade", "Pfad_HTML"), "/srv/html");
}

TEST(Ini, AbschnitteSchluesselUndKommentare) {
    const IniDatei ini = IniDatei::AusText(
        "vorher=ohne Abschnitt\n"
        "[ Login ]\r\n"
        "User = anna \r\n"
        "user=zweiter\r\n"
        "Pass=a=b\r\n"
        "ohne Gleichheitszeichen\r\n"
        ";Kommentar=x\r\n"
        "[Leer]\r\n");
    // Section and key names are trimmed and compared without case, values are trimmed, and of two
    // equal keys the first wins.
    EXPECT_EQ(ini.wert("login", "USER"), "anna");  // the first of two equal keys counts
    // Only the first '=' splits, so "a=b" stays the value.
    EXPECT_EQ(ini.wert("Login", "Pass"), "a=b");
    EXPECT_FALSE(ini.wert("Login", ";Kommentar").has_value());
    // Lines before any section, lines without '=' and ';' lines are not reachable as keys.
    EXPECT_FALSE(ini.wert("", "vorher").has_value());
    EXPECT_FALSE(ini.wert("Leer", "User").has_value());
    EXPECT_FALSE(ini.wert("Fehlt", "User").has_value());

    IniDatei neu;
    neu.setzen("A", "x", "1");
    // setzen replaces a key that differs only in case and keeps the spelling it was first set
    // with. Hence "[A]" and "x=2" in the text.
    neu.setzen("a", "X", "2");  // same key, other case: replaced, not added
    neu.setzen("B", "y", "3");
    // Each section ends with a blank CRLF line.
    EXPECT_EQ(neu.text(), "[A]\r\nx=2\r\n\r\n[B]\r\ny=3\r\n\r\n");
    EXPECT_EQ(IniDatei::AusText(neu.text()).wert("b", "Y"), "3");
    // Reading a missing file gives an empty IniDatei rather than an error.
    EXPECT_FALSE(IniDatei::Lesen("/gibt/es/nicht.ini").wert("A", "x").has_value());
}

}  // namespace
}  // namespace zemo::test

namespace zemo::test {
namespace {

TEST(Pfade, ProgrammordnerIstDerOrdnerDerProgrammdateiMitFiles) {
    TempOrdner t;
    std::filesystem::create_directories(t / "bin/Files");
    // A program file whose folder contains Files gives that folder as the program folder.
    EXPECT_EQ(ProgrammPfadErmitteln(t / "bin/zemo"), t / "bin");
}

TEST(SichererLigaName, Faelle) {
    // Spaces and leading dots followed by other characters are allowed. Empty names, names made
    // only of dots, any '/' or '\\', and an embedded NUL are rejected.
    EXPECT_TRUE(SichererLigaName("Bezirksliga 2026"));
    EXPECT_TRUE(SichererLigaName("..Liga"));
    EXPECT_FALSE(SichererLigaName(""));
    EXPECT_FALSE(SichererLigaName("."));
    EXPECT_FALSE(SichererLigaName(".."));
    EXPECT_FALSE(SichererLigaName("..."));
    EXPECT_FALSE(SichererLigaName("../x"));
    EXPECT_FALSE(SichererLigaName("a/b"));
    EXPECT_FALSE(SichererLigaName("..\\x"));
    EXPECT_FALSE(SichererLigaName(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace zemo::test
