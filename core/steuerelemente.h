#pragma once
// What a view draws of a dialog: every control as plain data. A view shows these values,
// writes what the user types back into them and calls the controller's handlers; it keeps
// nothing of its own. Every controller takes its controls, colours and its close flag from
// here, so one view binding serves them all.
//
// The close flag: every dialog controller has a member `bool Geschlossen = false;` that its
// handlers set when the dialog should close now; the view closes when it finds it set.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zemo {

// A colour as 0xRRGGBB: red in bits 16..23, green 8..15, blue 0..7, the order QColor's
// rgb value has.
struct Farbe {
    std::uint32_t rgb = 0;
    friend constexpr bool operator==(Farbe, Farbe) = default;
};
std::ostream& operator<<(std::ostream& aus, Farbe f);

namespace farbe {
inline constexpr Farbe Schwarz{0x000000};
inline constexpr Farbe Weiss{0xFFFFFF};
inline constexpr Farbe Rot{0xFF0000};
inline constexpr Farbe Gruen{0x008000};
inline constexpr Farbe Grau{0x808080};
inline constexpr Farbe Silber{0xC0C0C0};
inline constexpr Farbe Hellgrau{0xE0E0E0};
}  // namespace farbe

// The two flags every control has.
struct Steuerung {
    bool Enabled = true;
    bool Visible = true;
};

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
    Farbe Schriftfarbe = farbe::Schwarz;

    // Selects `index` when it names an entry, else nothing.
    void waehlen(int index);
};

struct Schaltflaeche {  // a push button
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

// A list box: its lines and the selected one, -1 = none.
struct Liste {
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Enabled = true;
    bool Visible = true;
};

// A line of a list or a cell of a table with its own colours.
struct Zelle {
    std::string Text;
    Farbe Schriftfarbe = farbe::Schwarz;
    Farbe Hintergrund = farbe::Weiss;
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

}  // namespace zemo
