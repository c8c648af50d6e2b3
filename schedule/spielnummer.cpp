/*
 * Builds match-number texts from a start, digit count and step, and reads those settings back from
 * the dialog boxes.
 */
#include "schedule/spielnummer.h"

#include <algorithm>

#include "core/zahlen.h"

namespace zemo {

std::string SpielNrText(int n, const SpielNrVorgabe& v) {
    // Example: start 1, multiplier 5, n 3 gives 11; with stellen 3 this becomes "011". Start 998,
    // multiplier 1, n 5 gives 1002, which becomes "002".
    std::string s = std::to_string(v.start + static_cast<long long>(v.multiplikator) * (n - 1));
    if ((v.stellen == 2 || v.stellen == 3) && s.size() < 2) s = "0" + s;
    if (v.stellen == 3 && s.size() < 3) s = "0" + s;
    if (s.size() > 3) s = s.substr(s.size() - 3);
    return s;
}

void SpielNrFelder::einstellen(bool spielNrAnzeigen) {
    aktiv = spielNrAnzeigen;
    if (aktiv) {
        Startwert.assign(1, '1');
        Stellenzahl = 0;
        Multiplikator = 1;
    } else {
        Startwert.clear();
        Stellenzahl = -1;
        Multiplikator = -1;
    }
}

std::optional<SpielNrVorgabe> SpielNrFelder::vorgabe() const {
    const int start = TextZuZahl(Startwert);
    if (start == kKeineZahl) return std::nullopt;
    // Digit item and step are clamped to 0..3 and 1..10, so out-of-range box values still yield a
    // usable setting.
    return SpielNrVorgabe{start, std::clamp(Stellenzahl, 0, 3), std::clamp(Multiplikator, 1, 10)};
}

}  // namespace zemo
