/*
 * Streams a colour for diagnostics and keeps edit text and list selection within the limits their
 * controls allow.
 */
#include "core/steuerelemente.h"

#include <iomanip>
#include <ostream>

#include "core/text.h"

namespace zemo {

std::ostream& operator<<(std::ostream& aus, Farbe f) {
    const auto alt = aus.flags();
    // Six hex digits padded with zeros, so green prints as 0x008000; the old flags are put back
    // afterwards so later numbers print in decimal again.
    aus << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << f.rgb;
    aus.flags(alt);
    return aus;
}

void Eingabefeld::setzen(std::string_view text) {
    if (MaxLength <= 0) {
        Text = text;
        return;
    }
    Text = Utf8Anfang(text, MaxLength);  // characters, not bytes
}

void Auswahlbox::waehlen(int index) {
    // Any index outside the items, such as 5 in a three-item list, clears the selection to -1.
    ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
}

}  // namespace zemo
