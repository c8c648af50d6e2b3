#pragma once
// What a view draws of the base-data dialogs: every control as plain data. A view shows
// these values, writes what the user types back into them and calls the controller's
// handlers; it keeps nothing of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zemo::rules {

// Text colours as the views take them: red in bits 0..7, green 8..15, blue 16..23.
constexpr std::uint32_t kSchwarz = 0x000000;
constexpr std::uint32_t kGrau = 0x808080;

// A one-line edit. MaxLength counts characters; 0 means no limit.
struct Eingabefeld {
    std::string Name;     // the control's name, for the view to find it by
    std::string Caption;  // the label beside it
    std::string Text;
    int MaxLength = 0;
    bool Enabled = true;
    bool Visible = true;

    // Takes a typed or pasted text as the edit would: cut to MaxLength characters.
    void setzen(std::string_view text);
};

// A drop-down list without free text. ItemIndex -1 = nothing selected.
struct Auswahlbox {
    std::string Name;
    std::string Caption;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Enabled = true;
    std::uint32_t Schriftfarbe = kSchwarz;

    // Selects `index` when it names an entry, else nothing.
    void waehlen(int index);
};

struct Knopf {
    std::string Name;
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
};

struct Optionsfeld {  // a radio button
    std::string Name;
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
};

// A key as the edits see it before it is typed.
struct Taste {
    enum Art {
        Zeichen,       // a character key of the main block (`zeichen`)
        Ziffernblock,  // a key of the numeric pad (`zeichen` is its digit)
        Ruecktaste,
        Eingabetaste,  // Return
        Entfernen,     // Delete
        Andere,
    };
    Art art = Andere;
    char zeichen = 0;
    bool strg = false;  // Ctrl held
};

}  // namespace zemo::rules
