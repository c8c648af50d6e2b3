/*
 * Builds team-number suffixes from one fixed table: the league's numbering setting picks the row,
 * the team number the column, and the wrappers put the separator between a base name and the
 * numeral.
 */
#include "core/team_nr_text.h"

#include "core/einstellungs_codes.h"

namespace zemo {

const char* const TeamNrText[4][15] = {
    {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV"},
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
    {"", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV"},
    {"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
};

std::string TeamNrEintrag(int zeile, int nr) {
    if (zeile < 0 || zeile > 3 || nr < 1 || nr > 15) return {};
    return TeamNrText[zeile][nr - 1];
}

int NummerierungsZeile(const LigaDaten& liga) {
    // Only the alpha-numeric setting selects row 1; every other setting, unknown values included,
    // falls back to the Roman row 0.
    return NummerierungDer(liga.Einstellungen) == Nummerierung::AlphaNumerisch ? 1 : 0;
}

std::string TeamNumeral(const LigaDaten& liga, int nr) {
    return TeamNrEintrag(NummerierungsZeile(liga), nr);
}

std::string TeamNumeralAbZwei(const LigaDaten& liga, int nr) {
    return TeamNrEintrag(NummerierungsZeile(liga) + 2, nr);
}

std::string MitTeamZusatz(const LigaDaten& liga, const std::string& name, int nr) {
    // Team numbers of 1 and below, 0 included, return the name untouched, so a first team carries
    // no suffix.
    if (nr <= 1) return name;
    return name + " (" + TeamNumeral(liga, nr) + ")";
}

std::string MitTeamNumeral(const LigaDaten& liga, const std::string& name, int nr) {
    if (nr <= 1) return name;
    return name + " " + TeamNumeral(liga, nr);
}

std::string ErsatzCode(const LigaDaten& liga, int nr, int k) {
    // A team number outside 1..15 leaves the numeral empty, so the code then starts with "/".
    return TeamNumeral(liga, nr) + "/" + std::to_string(k);
}

}  // namespace zemo
