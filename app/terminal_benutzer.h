#pragma once
// The user of the command-line program: messages go to standard error, questions are
// answered by the command line (--ja), never by waiting for input.

#include "core/benutzer.h"

namespace zemo {

// A terminal has no desktop: every chooser is cancelled, nothing is opened, there is no
// clipboard, busy cursor or progress bar.
class OhneDesktop : public Benutzer {
public:
    std::optional<std::filesystem::path> DateiOeffnen(const std::filesystem::path&,
                                                      std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> DateiSpeichern(const std::filesystem::path&,
                                                        std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> OrdnerWaehlen(const std::filesystem::path&) override {
        return std::nullopt;
    }
    bool Oeffnen(std::string_view) override { return false; }
    void ZwischenablageSetzen(std::string_view) override {}
    std::string Zwischenablage() override { return {}; }
    void Beschaeftigt(bool) override {}
    void Fortschritt(int, int) override {}
};

class TerminalBenutzer final : public OhneDesktop {
public:
    explicit TerminalBenutzer(bool ja) : ja_(ja) {}

    void Meldung(std::string_view text) override;
    void Information(std::string_view text) override;
    void Warnung(std::string_view text) override;
    void Fehler(std::string_view text) override;
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override;

    // Whether an error or warning was reported.
    bool FehlerGemeldet() const { return fehler_; }

private:
    void Ausgeben(std::string_view art, std::string_view text);
    bool ja_;
    bool fehler_ = false;
};

}  // namespace zemo
