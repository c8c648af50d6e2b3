#include "rules/steuerelemente.h"

namespace zemo::rules {

void Eingabefeld::setzen(std::string_view text) {
    if (MaxLength <= 0) {
        Text = text;
        return;
    }
    // Count characters, not bytes: a UTF-8 sequence starts with any byte but 10xxxxxx.
    int zeichen = 0;
    std::size_t ende = 0;
    for (; ende < text.size(); ++ende) {
        const auto b = static_cast<unsigned char>(text[ende]);
        if ((b & 0xC0) != 0x80 && zeichen++ == MaxLength) break;
    }
    Text = text.substr(0, ende);
}

void Auswahlbox::waehlen(int index) {
    ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
}

}  // namespace zemo::rules
