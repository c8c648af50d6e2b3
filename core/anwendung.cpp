#include "core/anwendung.h"

#include <cstring>

namespace zemo {

Anwendung::Anwendung(Benutzer& b, const Uhr& u, Pfade p)
    : benutzer(b), uhr(u), pfade(std::move(p)), liga(std::make_unique<LigaDaten>()) {
    // A fresh record holds zeros in every byte no field uses.
    std::memset(static_cast<void*>(liga.get()), 0, sizeof(LigaDaten));
    std::memset(static_cast<void*>(&katalog), 0, sizeof katalog);
    Zufall.seed(std::random_device{}());
}

}  // namespace zemo
