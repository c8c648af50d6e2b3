#include "core/konvertierung.h"

namespace zemo {

bool LigaKonvertieren(Anwendung& a, const std::filesystem::path&) {
    // No older generation is recognised yet.
    a.benutzer.Meldung("Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.");
    return false;
}

}  // namespace zemo
