/*
 * Implements the scripted person for tests and tools. Each message and question is appended to
 * protokoll in call order. Questions take their answers from the front of the antworten queue, and
 * all three file choosers share the dateien queue while recording the start path and filter. An
 * empty queue throws std::logic_error, so a test notices an unexpected dialog. StillerBenutzer
 * records questions the same way but always answers Nein and never touches the queue.
 */
#include "core/benutzer.h"

#include <stdexcept>

namespace zemo {

void SkriptBenutzer::Meldung(std::string_view text) {
    protokoll.push_back({MeldungsArt::Meldung, std::string(text), std::nullopt});
}
void SkriptBenutzer::Information(std::string_view text) {
    protokoll.push_back({MeldungsArt::Information, std::string(text), std::nullopt});
}
void SkriptBenutzer::Warnung(std::string_view text) {
    protokoll.push_back({MeldungsArt::Warnung, std::string(text), std::nullopt});
}
void SkriptBenutzer::Fehler(std::string_view text) {
    protokoll.push_back({MeldungsArt::Fehler, std::string(text), std::nullopt});
}

Antwort SkriptBenutzer::Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) {
    // Recorded before the queue check, so the unexpected question's text is already in protokoll
    // when the throw follows.
    protokoll.push_back({art, std::string(text), knoepfe});
    if (antworten.empty()) throw std::logic_error("unerwartete Frage: " + std::string(text));
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

// Entries are consumed in queue order; a queued nullopt comes back as is, like a cancelled
// chooser.
std::optional<std::filesystem::path> SkriptBenutzer::NaechsteDatei() {
    if (dateien.empty()) throw std::logic_error("unerwartete Dateiauswahl");
    auto d = dateien.front();
    dateien.pop_front();
    return d;
}

std::optional<std::filesystem::path> SkriptBenutzer::DateiOeffnen(
    const std::filesystem::path& start, std::string_view filter) {
    letzterStart = start;
    letzterFilter = filter;
    return NaechsteDatei();
}

std::optional<std::filesystem::path> SkriptBenutzer::DateiSpeichern(
    const std::filesystem::path& vorschlag, std::string_view filter) {
    letzterStart = vorschlag;
    letzterFilter = filter;
    return NaechsteDatei();
}

std::optional<std::filesystem::path> SkriptBenutzer::OrdnerWaehlen(
    const std::filesystem::path& start) {
    // Only the start folder is recorded; letzterFilter keeps the value from the previous chooser.
    letzterStart = start;
    return NaechsteDatei();
}

bool SkriptBenutzer::Oeffnen(std::string_view ziel) {
    // Records the target and reports success without opening anything.
    geoeffnet.emplace_back(ziel);
    return true;
}

std::vector<std::string> SkriptBenutzer::texte() const {
    std::vector<std::string> t;
    for (const auto& e : protokoll) t.push_back(e.text);
    return t;
}

std::string SkriptBenutzer::letzterText() const {
    // Gives an empty string when nothing has been recorded yet.
    return protokoll.empty() ? std::string() : protokoll.back().text;
}

Antwort StillerBenutzer::Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) {
    protokoll.push_back({art, std::string(text), knoepfe});
    return Antwort::Nein;
}

}  // namespace zemo
