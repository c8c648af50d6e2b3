// The team dialog opens the address, locked-player, list-import and line-up dialogs for its
// current team, and shows what they changed once they close.

#include <gtest/gtest.h>

#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/ma_fu1.h"
#include "teams/sperrspieler.h"
#include "teams/spl_hin_ruck_form.h"
#include "teams/spl_list_import_form.h"
#include "teams/team.h"
#include "teams/teams_check.h"

namespace zemo {
namespace {

TEST(TeamUnterdialoge, GehoerenZumAktuellenTeamUndAktualisierenEs) {
    test::Umgebung u;
    LigaDaten& l = u.liga();
    l.Einstellungen.DateiName.set("Liga");
    test::TeamAnlegen(l, 1, "Adler");
    test::TeamAnlegen(l, 2, "Bären");
    test::SpielerAnlegen(l, 1, "Anna", "Alt", 2, 1);
    Team dialog(u.a());
    dialog.FormShow();
    dialog.TeamZeigen(2);

    auto anschriften = dialog.AnschriftenAendernClick();
    ASSERT_NE(anschriften, nullptr);
    EXPECT_EQ(anschriften->NamenListe, std::vector<std::string>{"Anna Alt"});  // team 2's
    anschriften->Name = "Kapitän";
    anschriften->FormClose();
    EXPECT_EQ(l.team(2).Anschriften[0].Name.get(), "Kapitän");
    ASSERT_FALSE(dialog.Anschriften.empty());
    EXPECT_NE(dialog.Anschriften[0].find("Kapitän"), std::string::npos);  // shown again

    EXPECT_NE(dialog.SperrAendernClick(), nullptr);
    EXPECT_NE(dialog.ListeImportierenClick(), nullptr);
    EXPECT_NE(dialog.HinRueckrundeClick(), nullptr);
    EXPECT_NE(dialog.TeamcheckClick(), nullptr);
}

TEST(TeamUnterdialoge, OhneTeamOeffnetSichNichts) {
    test::Umgebung u;
    Team dialog(u.a());
    dialog.FormShow();
    EXPECT_EQ(dialog.AnschriftenAendernClick(), nullptr);
    EXPECT_EQ(dialog.SperrAendernClick(), nullptr);
    EXPECT_EQ(dialog.ListeImportierenClick(), nullptr);
    EXPECT_EQ(dialog.HinRueckrundeClick(), nullptr);
    dialog.ExportierenClick();
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

}  // namespace
}  // namespace zemo
