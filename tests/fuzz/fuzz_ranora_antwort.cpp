// Any reply of the results service: the SOAP body read for its return value, that value and
// the raw bytes read as a group list and as a login reply.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "anzeige.h"
#include "exchange/ranora_dienst.h"

namespace {
using namespace zemo;

constexpr std::string_view kFehler = "Achtung es trat folgender Fehler auf :\r";

void Gruppen(std::string_view antwort) {
    std::vector<std::string> gruppen;
    std::string meldung;
    if (!GruppenLesen(antwort, gruppen, meldung)) {
        fuzz::Pruefen(gruppen.empty());
        fuzz::Pruefen(meldung.substr(0, kFehler.size()) == kFehler);
        return;
    }
    // The names with their separators are the reply, up to the text after the last one.
    std::string wieder = "#";
    for (const std::string& g : gruppen) {
        fuzz::Pruefen(g.find('#') == std::string::npos);
        wieder += g + "#";
    }
    fuzz::Pruefen(!gruppen.empty() && antwort.substr(0, wieder.size()) == wieder);
    fuzz::Pruefen(antwort.substr(wieder.size()).find('#') == std::string_view::npos);
}

void Anmeldung(std::string_view antwort) {
    RanoraAnmeldung a;
    std::string meldung;
    if (!AnmeldungLesen(antwort, a, meldung)) {
        fuzz::Pruefen(a.Nummer == 0 && a.Staffeln.empty());
        fuzz::Pruefen(meldung.substr(0, kFehler.size()) == kFehler);
        return;
    }
    fuzz::Pruefen(antwort.substr(0, 3) == "#*#");
    for (const RanoraStaffel& s : a.Staffeln)
        for (const std::string* item :
             {&s.Name, &s.Datei, &s.StaffelId, &s.NutzerAenderung, &s.ZemoAbgleich})
            fuzz::Pruefen(item->find("#*#") == std::string::npos);
    // Every item but the permission is the reply's text as it was.
    if (!a.Staffeln.empty()) {
        const RanoraStaffel& letzte = a.Staffeln.back();
        const std::string ende = "#*#" + letzte.NutzerAenderung + "#*#" + letzte.ZemoAbgleich;
        fuzz::Pruefen(antwort.size() >= ende.size() &&
                      antwort.substr(antwort.size() - ende.size()) == ende);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view roh(reinterpret_cast<const char*>(daten), groesse);
    const DienstAntwort soap = SoapAntwortLesen(roh);
    fuzz::Pruefen(soap.Erreicht || !soap.Text.empty());
    if (soap.Erreicht) {
        Gruppen(soap.Text);
        Anmeldung(soap.Text);
    }
    Gruppen(roh);
    Anmeldung(roh);
    return 0;
}
