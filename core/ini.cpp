/*
 * Parses INI text into sections kept in the order they first appear, each holding its entries in
 * order, and writes them back in that order. Every lookup, update and removal goes through finden
 * and GleichOhneFall, both linear and case-blind, so the first section or key that matches is the
 * one used.
 */
#include "core/ini.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/dateien.h"

namespace zemo {
namespace {

// Compares byte by byte through std::tolower, so only letters the current C locale folds are
// matched regardless of case; texts of different length fail at once on the size check.
bool GleichOhneFall(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// isspace also counts '\r', so the CR of a CR LF line end goes too, and a line of blanks becomes
// empty.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

IniDatei IniDatei::Lesen(const std::filesystem::path& datei) {
    const auto inhalt = DateiLesen(datei);
    return inhalt ? AusText(*inhalt) : IniDatei{};
}

IniDatei IniDatei::AusText(std::string_view text) {
    IniDatei ini;
    std::string abschnitt;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a BOM from an editor
    while (!text.empty()) {
        // With no '\n' left, ende is npos and substr takes the rest: the last line needs no line
        // end.
        const std::size_t ende = text.find('\n');
        std::string_view zeile = Getrimmt(text.substr(0, ende));
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (zeile.empty() || zeile.front() == ';') continue;
        // A header sets the section for the lines after it. "[]" gives an empty name, so keys are
        // skipped until the next header; a header repeated later, in any case, adds to the section
        // first read under that name.
        if (zeile.front() == '[' && zeile.back() == ']') {
            abschnitt = Getrimmt(zeile.substr(1, zeile.size() - 2));
            continue;
        }
        const std::size_t gleich = zeile.find('=');
        // Lines without '=' and keys before the first header are dropped. A section is only stored
        // once it gets a key, so a header with no valid key is lost when the file is written back.
        if (gleich == std::string_view::npos || abschnitt.empty()) continue;
        const std::string_view schluessel = Getrimmt(zeile.substr(0, gleich));
        if (!ini.wert(abschnitt, schluessel))  // the first of two equal keys counts
            ini.setzen(abschnitt, schluessel, Getrimmt(zeile.substr(gleich + 1)));
    }
    return ini;
}

const IniDatei::Abschnitt* IniDatei::finden(std::string_view name) const {
    for (const auto& a : abschnitte_)
        if (GleichOhneFall(a.name, name)) return &a;
    return nullptr;
}

IniDatei::Abschnitt* IniDatei::finden(std::string_view name) {
    // Reuses the const search; casting the const away is sound because *this is not const here.
    return const_cast<Abschnitt*>(std::as_const(*this).finden(name));
}

std::optional<std::string> IniDatei::wert(std::string_view abschnitt,
                                          std::string_view schluessel) const {
    if (const Abschnitt* a = finden(abschnitt))
        for (const auto& e : a->eintraege)
            if (GleichOhneFall(e.schluessel, schluessel)) return e.wert;
    return std::nullopt;
}

void IniDatei::setzen(std::string_view abschnitt, std::string_view schluessel,
                      std::string_view wert) {
    Abschnitt* a = finden(abschnitt);
    // A new section goes after all the existing ones.
    if (!a) a = &abschnitte_.emplace_back(Abschnitt{std::string(abschnitt), {}});
    for (auto& e : a->eintraege)
        if (GleichOhneFall(e.schluessel, schluessel)) {
            // The key keeps the spelling it was first stored with; only the value is replaced.
            e.wert = wert;
            return;
        }
    a->eintraege.push_back({std::string(schluessel), std::string(wert)});
}

void IniDatei::entfernen(std::string_view abschnitt, std::string_view schluessel) {
    Abschnitt* a = finden(abschnitt);
    if (!a) return;
    // Drops every entry that matches. The section stays even when it is left empty, so text()
    // still writes its header.
    std::erase_if(a->eintraege,
                  [&](const Eintrag& e) { return GleichOhneFall(e.schluessel, schluessel); });
}

std::string IniDatei::text() const {
    std::string t;
    for (const auto& a : abschnitte_) {
        t += "[" + a.name + "]\r\n";
        for (const auto& e : a.eintraege) t += e.schluessel + "=" + e.wert + "\r\n";
        // A blank line follows each section, the last one included.
        t += "\r\n";
    }
    return t;
}

bool IniDatei::Schreiben(const std::filesystem::path& datei) const {
    return AtomarSchreiben(datei, text());
}

}  // namespace zemo
