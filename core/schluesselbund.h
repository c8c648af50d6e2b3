#pragma once
// The desktop's keyring: the one place secrets (server passwords) are kept, never in the
// program's own files. Where no keyring exists nothing is kept, and the user types the secret
// again when it is needed.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zemo {

class Schluesselbund {
public:
    virtual ~Schluesselbund() = default;
    // Nothing when the keyring holds no secret under the key, or there is no keyring.
    virtual std::optional<std::string> Lesen(std::string_view schluessel) = 0;
    // False when the secret could not be kept.
    virtual bool Schreiben(std::string_view schluessel, std::string_view geheimnis) = 0;
    virtual void Loeschen(std::string_view schluessel) = 0;
};

// No keyring: nothing is kept.
class KeinSchluesselbund final : public Schluesselbund {
public:
    std::optional<std::string> Lesen(std::string_view) override { return std::nullopt; }
    bool Schreiben(std::string_view, std::string_view) override { return false; }
    void Loeschen(std::string_view) override {}
};

// A keyring in memory, for tests and the command line.
class SpeicherSchluesselbund final : public Schluesselbund {
public:
    std::optional<std::string> Lesen(std::string_view schluessel) override {
        const auto it = geheimnisse.find(std::string(schluessel));
        if (it == geheimnisse.end()) return std::nullopt;
        return it->second;
    }
    bool Schreiben(std::string_view schluessel, std::string_view geheimnis) override {
        geheimnisse[std::string(schluessel)] = std::string(geheimnis);
        return true;
    }
    void Loeschen(std::string_view schluessel) override {
        geheimnisse.erase(std::string(schluessel));
    }

    std::map<std::string, std::string> geheimnisse;
};

}  // namespace zemo
