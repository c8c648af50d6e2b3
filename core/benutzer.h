#pragma once
// The one way the logic talks to the person at the screen. Texts pass through verbatim;
// "\r" in a text is a line break.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemo {

enum class Knoepfe { JaNein, JaAbbrechen, OkAbbrechen, JaNeinAlle };
enum class Antwort { Ja, Nein, Ok, Abbrechen, NeinAlle, JaAlle };

enum class MeldungsArt { Meldung, Information, Warnung, Fehler, Frage };

class Benutzer {
public:
    virtual ~Benutzer() = default;

    virtual void Meldung(std::string_view text) = 0;  // a plain message
    virtual void Information(std::string_view text) = 0;
    virtual void Warnung(std::string_view text) = 0;
    virtual void Fehler(std::string_view text) = 0;
    // A question in the box of its kind: a plain question (MeldungsArt::Frage), or one that
    // warns (Warnung), reports an error (Fehler) or informs (Information) while it asks.
    virtual Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) = 0;
    Antwort Frage(std::string_view text, Knoepfe knoepfe) {
        return Frage(text, knoepfe, MeldungsArt::Frage);
    }

    // Filter in the form "Beschreibung|*.ext|Beschreibung|*.ext".
    virtual std::optional<std::filesystem::path> DateiOeffnen(const std::filesystem::path& start,
                                                              std::string_view filter) = 0;
    virtual std::optional<std::filesystem::path> DateiSpeichern(
        const std::filesystem::path& vorschlag, std::string_view filter) = 0;
    virtual std::optional<std::filesystem::path> OrdnerWaehlen(
        const std::filesystem::path& start) = 0;

    // Opens a file, folder or address with the desktop's handler.
    virtual bool Oeffnen(std::string_view ziel) = 0;
    virtual void ZwischenablageSetzen(std::string_view text) = 0;
    virtual std::string Zwischenablage() = 0;
    virtual void Beschaeftigt(bool an) = 0;
    virtual void Fortschritt(int position, int maximum) = 0;
};

// A scripted person for tests and tools: records every message in order and answers the
// questions from a queue. A question with no answer queued is an error of the caller.
class SkriptBenutzer : public Benutzer {
public:
    // A message, or a question with its buttons; `art` is the kind of box either shows.
    struct Eintrag {
        MeldungsArt art;
        std::string text;
        std::optional<Knoepfe> knoepfe;  // a question's buttons; nothing for a message
    };

    std::vector<Eintrag> protokoll;
    std::deque<Antwort> antworten;
    std::deque<std::optional<std::filesystem::path>> dateien;  // for all three choosers
    std::vector<std::string> geoeffnet;
    std::string ablage;

    void Meldung(std::string_view text) override;
    void Information(std::string_view text) override;
    void Warnung(std::string_view text) override;
    void Fehler(std::string_view text) override;
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override;
    std::optional<std::filesystem::path> DateiOeffnen(const std::filesystem::path& start,
                                                      std::string_view filter) override;
    std::optional<std::filesystem::path> DateiSpeichern(const std::filesystem::path& vorschlag,
                                                        std::string_view filter) override;
    std::optional<std::filesystem::path> OrdnerWaehlen(const std::filesystem::path& start) override;
    bool Oeffnen(std::string_view ziel) override;
    void ZwischenablageSetzen(std::string_view text) override { ablage = text; }
    std::string Zwischenablage() override { return ablage; }
    void Beschaeftigt(bool) override {}
    void Fortschritt(int, int) override {}

    // The texts only, in order.
    std::vector<std::string> texte() const;
    std::string letzterText() const;

    // Last filter and start folder a chooser was opened with.
    std::string letzterFilter;
    std::filesystem::path letzterStart;

private:
    std::optional<std::filesystem::path> NaechsteDatei();
};

// Answers nothing and shows nothing: for batch runs over untrusted input (fuzzing).
class StillerBenutzer final : public SkriptBenutzer {
public:
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override;
};

}  // namespace zemo
