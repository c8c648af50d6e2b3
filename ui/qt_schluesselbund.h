#pragma once
// The desktop's keyring (Secret Service, KWallet) through QtKeychain. Each call waits for its
// job in a local event loop, so callers keep the simple answer-at-once form; a keyring that
// does not answer in time counts as none, and where there is none nothing is kept.

#include "core/schluesselbund.h"

namespace zemo {

class QtSchluesselbund final : public Schluesselbund {
public:
    std::optional<std::string> Lesen(std::string_view schluessel) override;
    bool Schreiben(std::string_view schluessel, std::string_view geheimnis) override;
    void Loeschen(std::string_view schluessel) override;
};

// The one keyring of the program's run.
Schluesselbund& DesktopSchluesselbund();

}  // namespace zemo
