// Writes the seed inputs of the fuzz targets: zemo_fuzz_korpus <korpus folder>.
// League files: a new league, a filled one with text leftovers and damaged lengths, a cut one,
// one without season and two of older generations. Catalogues: a usual one, one outside every
// limit, a short and a long file. Replies of the results service and its archives.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "exchange/ranora_archiv.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// Creates any missing parent folders first, because each fuzz target's seeds go into a folder of
// their own under the corpus folder. trunc makes a rerun replace an older seed instead of leaving
// its tail behind.
void Schreiben(const fs::path& datei, const std::string& bytes) {
    fs::create_directories(datei.parent_path());
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Zeroes the whole record before LigaReset, so every byte LigaReset leaves alone is zero and the
// seed comes out the same on every run; the reset day is fixed for the same reason.
std::string NeueLiga() {
    auto l = std::make_unique<LigaDaten>();
    std::memset(static_cast<void*>(l.get()), 0, sizeof *l);
    LigaReset(*l, StandardPfade("/zemo"), DatumWert(2025, 9, 1));
    return LigaBytes(*l);
}

// Starts like NeueLiga, then fills ten teams, thirty players and 45 matches with edge values: a
// negative change count, a leap day, negative set values, a holiday with an extreme date and
// non-ASCII league text.
std::string VolleLiga() {
    auto l = std::make_unique<LigaDaten>();
    std::memset(static_cast<void*>(l.get()), 0, sizeof *l);
    LigaReset(*l, StandardPfade("/zemo"), DatumWert(2025, 9, 1));
    for (int t = 1; t <= 10; ++t) {
        // The long name is written first and then replaced by the shorter one. The text leftovers
        // come from this, as far as set keeps the bytes past the new length.
        l->team(t).Name.set("Mannschaft mit langem Namen");
        l->team(t).Name.set("TTC " + std::to_string(t));
        l->team(t).Kader[0].Spieler = u8(t);
        l->team(t).Zeit.set("20:00");
    }
    l->team(3).Vereinsname.laenge = 255;  // damaged length byte
    for (int p = 1; p <= 30; ++p) {
        l->spieler(p).Nachname.set(p == 30 ? "Kampflos" : "Müller" + std::to_string(p));
        l->spieler(p).GebDatum.set("29.02.2000");
        l->spieler(p).Wechsel.set(p == 5 ? -7 : 0);
    }
    for (int s = 1; s <= 45; ++s) {
        // Odd s go to round 2 and even s to round 1, so both rounds get matches; s = 1 gives match
        // 1 of round 2 with home team 2 and away team 5. The away team is always three places on
        // from the home team modulo 10, so no team meets itself.
        SpielDaten& m = l->spiel(1 + s % 2, s);
        m.HeimTeam = u8(s % 10 + 1);
        m.GastTeam = u8((s + 3) % 10 + 1);
        m.Datum.set("12.10.2025");
        m.Spielsystem = u8(s % 4);
        // The first place of games 0 to 19 gets the values -10 up to 9, so the seed holds
        // negative, zero and positive set values.
        for (int k = 0; k < 20; ++k) m.Saetze[k][0] = i8(k - 10);
        m.Genehmigt.set(s * 1000.25);
    }
    l->Einstellungen.SystemVariabel = 1;
    l->Einstellungen.Spielsystem = 3;
    l->Einstellungen.IsLive = 1;
    l->Einstellungen.Feiertage[0].Name.set("Neujahr");
    l->Einstellungen.Feiertage[0].Von.set(DatumWert(2026, 1, 1));
    l->Einstellungen.Feiertage[0].Bis.set(DatumWert(2026, 1, 9));
    l->Einstellungen.Feiertage[1].Typ = 1;
    l->Einstellungen.Feiertage[1].Name.set("Ferien");
    l->Einstellungen.Feiertage[1].Von.set(1e300);
    l->Einstellungen.Liga.set("Bezirksliga Süd €");
    return LigaBytes(*l);
}

// Builds 20 slots of 92 bytes each, 1840 bytes in all. Slot n starts at (n - 1) * 92, and slots
// that are not filled stay zero.
std::string Katalog(bool wild) {
    std::string k(1840, '\0');
    const auto system = [&](int n, const std::string& name, int spiele, int spieler, int doppel,
                            int sieg, int bilanz, int mindest) {
        // Within a slot: a length byte with the name from b + 1, a length byte with the short name
        // from b + 26, home codes from b + 42, away codes from b + 62, and six counts from b + 82
        // in parameter order.
        const std::size_t b = std::size_t(n - 1) * 92;
        k[b] = char(name.size());
        k.replace(b + 1, name.size(), name);
        k[b + 26] = 5;
        k.replace(b + 27, 5, "E1-E9");
        for (int i = 0; i < 20; ++i) {
            // A usual system codes its first `doppel` games as 11, 12, ... on both sides and the
            // rest by position. With 6 players and 3 doubles, i = 3 gives home 4 and away 5. The
            // wild one takes any byte value. All 20 codes are written even when a system has fewer
            // games.
            k[b + 42 + i] = char(wild ? (i * 37) % 256 : (i < doppel ? 11 + i : i % spieler + 1));
            k[b + 62 + i] =
                char(wild ? (i * 53 + 7) % 256 : (i < doppel ? 11 + i : (i + 1) % spieler + 1));
        }
        k[b + 82] = char(spiele);
        k[b + 83] = char(spieler);
        k[b + 84] = char(doppel);
        k[b + 85] = char(sieg);
        k[b + 86] = char(bilanz);
        k[b + 87] = char(mindest);
    };
    // In the wild catalogue, slots 1, 2 and 7 get counts up to 255 and unusual balance settings,
    // so the seed lies outside the catalogue's limits.
    if (wild) {
        system(1, "Zu viele Spiele", 255, 255, 255, 255, 0, 0);
        system(2, "Bilanz falsch", 5, 3, 0, 3, 0, 5);
        system(7, "Bilanz unbekannt", 20, 6, 3, 9, 200, 250);
        k[19 * 92] = char(255);  // slot 20 with a damaged name length
    } else {
        system(1, "Sechser-Paarkreuz", 16, 6, 3, 9, 0, 0);
        system(2, "Vierer", 10, 4, 1, 6, 1, 10);
        system(5, "Dreier", 7, 3, 1, 4, 2, 0);
    }
    return k;
}

}  // namespace

// Exits with 2 unless the corpus folder is the only argument; nothing is written then.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: zemo_fuzz_korpus <korpus-Ordner>\n";
        return 2;
    }
    const fs::path korpus = argv[1];
    const fs::path liga = korpus / "fuzz_liga_laden";
    const std::string neu = NeueLiga();
    Schreiben(liga / "neue_liga", neu);
    Schreiben(liga / "volle_liga", VolleLiga());
    // Only the first 4096 bytes, so the loader meets a file far shorter than a full record.
    Schreiben(liga / "abgeschnitten", neu.substr(0, 4096));
    std::string ohneSaison = neu;
    // This copy differs from the new league only in the four bytes zeroed at this offset.
    std::memset(ohneSaison.data() + 211688, 0, 4);
    Schreiben(liga / "ohne_saison", ohneSaison);

    // Older generations by their record size, with a season year where that generation
    // keeps it: the newest (6.0) and the oldest (3.0x).
    std::string g8 = neu.substr(0, 206856);
    // The year goes in as four bytes, lowest first: 2019 = 0x07E3 gives E3 07 00 00.
    for (int i = 0; i < 4; ++i) g8[200488 + i] = char((2019 >> (8 * i)) & 0xFF);
    // A length byte of 5 followed by the five letters, the same length-prefixed form the catalogue
    // slots use for their texts.
    g8[200064] = 5;
    g8.replace(200065, 5, "Meier");
    Schreiben(liga / "generation_6_0", g8);
    // The 3.0x seed is built from zeros instead of being cut from the new league. It has its year
    // at its own offset, a three-letter text at the start and its last byte set to 1.
    std::string g1(54056, '\0');
    for (int i = 0; i < 4; ++i) g1[52840 + i] = char((2001 >> (8 * i)) & 0xFF);
    g1[0] = 3;
    g1.replace(1, 3, "TTC");
    g1[54055] = 1;
    Schreiben(liga / "generation_3_0x", g1);

    const fs::path kat = korpus / "fuzz_katalog";
    Schreiben(kat / "ueblich", Katalog(false));
    Schreiben(kat / "ausserhalb_der_grenzen", Katalog(true));
    Schreiben(kat / "zu_kurz", Katalog(false).substr(0, 1839));
    Schreiben(kat / "laenger", Katalog(false) + std::string(160, '\x5A'));

    // Replies of the results service: SOAP bodies with a return value or a fault, and the
    // return values alone (group list, login with none, one and a broken number of divisions).
    const fs::path ranora = korpus / "fuzz_ranora_antwort";
    // Wraps a return value or a fault in a SOAP envelope with an XML declaration, as the service's
    // replies come.
    const auto soap = [](const std::string& inhalt) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
               "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>" +
               inhalt + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    };
    // One division as six items, each led by the separator #*#; the login seeds put it after the
    // number 17.
    const std::string staffel =
        "#*#Bezirksliga Nord#*#Bezirksliga Nord#*#100#*#4711#*#"
        "01.03.2026 18:00:00#*#28.02.2026 09:00:00";
    // Group names between # signs, with an HTML entity in one name and a trailing text after the
    // last separator.
    Schreiben(ranora / "gruppen", "#Bezirk Nord#Kreis S&uuml;d#Rest");
    Schreiben(ranora / "anmeldung_ohne_staffel", "#*#17");
    Schreiben(ranora / "anmeldung_zwei_staffeln", "#*#17" + staffel + staffel);
    // After the number come 13 items: two full divisions of six and one more, so the division
    // count doesn't come out even.
    Schreiben(ranora / "anmeldung_13_items", "#*#17" + staffel + staffel + "#*#x");
    Schreiben(ranora / "soap_anmeldung",
              soap("<NS1:CheckLogInResponse xmlns:NS1=\"urn:ServerInfoIntf-IServerInfo\">"
                   "<return xsi:type=\"xsd:string\">#*#17" +
                   staffel + "</return></NS1:CheckLogInResponse>"));
    Schreiben(ranora / "soap_gruppen",
              soap("<NS1:GetAllGroupsResponse><return><![CDATA[#A#B&C#]]></return>"
                   "</NS1:GetAllGroupsResponse>"));
    // A fault body in place of a return value, with escaped angle brackets in its text.
    Schreiben(ranora / "soap_fehler",
              soap("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>"
                   "Zugriff verweigert &lt;Token&gt;</faultstring></SOAP-ENV:Fault>"));

    // Archives of the results service: the two entries of a league, full size and tiny.
    const fs::path archive = korpus / "fuzz_ranora_archiv";
    fs::create_directories(archive);
    // Writes the two entry files next to the archives, packs them under `name` and removes them
    // again. Only archives then stay in the folder the archive fuzz target reads.
    const auto archiv = [&](const std::string& name, const std::string& lga,
                            const std::string& ssy) {
        const fs::path lgaDatei = archive / "Liga.Lga";
        const fs::path ssyDatei = archive / "Liga.ssy";
        Schreiben(lgaDatei, lga);
        Schreiben(ssyDatei, ssy);
        RanoraPacken(archive / name, lgaDatei, ssyDatei);
        fs::remove(lgaDatei);
        fs::remove(ssyDatei);
    };
    archiv("liga", NeueLiga(), Katalog(false));
    // One-byte entries: an archive far smaller than a league that still has both entries.
    archiv("klein", "L", "S");
    return 0;
}
