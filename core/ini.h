#pragma once
// Windows-style INI files: "[Abschnitt]" lines and "Schluessel=Wert" lines. Section and key
// names compare without regard to case, as the program's INI files always did.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemo {

class IniDatei {
public:
    // An unreadable or missing file gives an empty one.
    static IniDatei Lesen(const std::filesystem::path& datei);
    static IniDatei AusText(std::string_view text);

    std::optional<std::string> wert(std::string_view abschnitt, std::string_view schluessel) const;
    void setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

    // Drops the key from the section; nothing happens when it is not there.
    void entfernen(std::string_view abschnitt, std::string_view schluessel);

    std::string text() const;  // CR LF line ends
    // Written whole through a temporary file, so a failed write leaves the old file intact.
    bool Schreiben(const std::filesystem::path& datei) const;

private:
    struct Eintrag {
        std::string schluessel;
        std::string wert;
    };
    struct Abschnitt {
        std::string name;
        std::vector<Eintrag> eintraege;
    };
    std::vector<Abschnitt> abschnitte_;

    Abschnitt* finden(std::string_view name);
    const Abschnitt* finden(std::string_view name) const;
};

}  // namespace zemo
