/*
 * Keeps two files in the league folder: the framework's settings record Frame.wrk and its script
 * file HTMLFramework.inc. It also turns the record into the dialog's rows and back, and normalises
 * the weekly period. FrameworkDatenLesen fills a record, and FrameZeilenBauen merges that record
 * with VorhandeneLigen into visible rows. FrameZeilenSpeichern and FrameReihenfolgeSetzen write
 * rows back into the same record, which FrameworkDatenSchreiben stores as its raw bytes. The
 * period helpers work on day counts and pass each result through Begrenzt.
 */
#include "html/framework_daten.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/dateien.h"
#include "core/text.h"
#include "core/wochentag.h"

namespace zemo {

namespace fs = std::filesystem;

fs::path FrameworkDatei(const fs::path& pfadFiles) { return pfadFiles / "Frame.wrk"; }

fs::path FrameworkScriptDatei(const fs::path& pfadFiles) { return pfadFiles / "HTMLFramework.inc"; }

FrameworkLesen FrameworkDatenLesen(const fs::path& pfadFiles, FrameworkDaten& daten,
                                   Benutzer& benutzer) {
    // The title is emptied before any check, so a missing or unreadable file still leaves an empty
    // title behind.
    daten.FrameTitel.leeren();
    const fs::path datei = FrameworkDatei(pfadFiles);
    if (!IstDatei(datei)) {
        benutzer.Meldung("Die Frameworkdatei konnte nicht gefunden werden !");
        return FrameworkLesen::Fehlt;
    }
    const std::optional<std::string> bytes = DateiLesen(datei, sizeof(FrameworkDaten));
    // Only a read of exactly one record's size, 3019 bytes, counts as the current form and is
    // copied whole.
    if (bytes && bytes->size() == sizeof(FrameworkDaten)) {
        std::memcpy(static_cast<void*>(&daten), bytes->data(), sizeof daten);
        return FrameworkLesen::Gelesen;
    }
    // Any length from 1569 up to 3018 bytes is taken as the older form; only its first 1350 bytes
    // are used (names, link texts, ticks and groups).
    if (bytes && bytes->size() >= sizeof(AlteFrameworkDaten)) {
        AlteFrameworkDaten alt;
        std::memcpy(static_cast<void*>(&alt), bytes->data(), sizeof alt);
        // Names and link texts of all 50 rows are emptied so rows 26..50 show no stale division;
        // their ticks and groups, and every option, keep what daten held.
        for (int i = 0; i < kFrameZeilen; ++i) {
            daten.FrameLiga[i].leeren();
            daten.FrameLinkname[i].leeren();
        }
        for (int i = 0; i < kAlteFrameZeilen; ++i) {
            daten.FrameLiga[i] = alt.FrameLiga[i];
            daten.FrameLinkname[i] = alt.FrameLinkname[i];
            daten.FrameNehmen[i] = alt.FrameNehmen[i];
            daten.FrameGruppe[i] = alt.FrameGruppe[i];
        }
        return FrameworkLesen::AltGelesen;
    }
    benutzer.Meldung("Die Frameworkdaten konnten nicht geladen werden.");
    return FrameworkLesen::NichtLesbar;
}

bool FrameworkDatenSchreiben(const fs::path& pfadFiles, const FrameworkDaten& daten,
                             Benutzer& benutzer) {
    // The record goes out byte for byte, so the static_asserts on its layout fix the file format.
    const std::string_view bytes(reinterpret_cast<const char*>(&daten), sizeof daten);
    if (AtomarSchreiben(FrameworkDatei(pfadFiles), bytes)) return true;
    benutzer.Fehler("Beim Speichern der Framework-Daten trat ein Fehler auf !");
    return false;
}

std::vector<std::string> FrameworkScriptLesen(const fs::path& pfadFiles) {
    std::vector<std::string> zeilen;
    const std::optional<std::string> bytes = DateiLesen(FrameworkScriptDatei(pfadFiles));
    if (!bytes) return zeilen;
    std::string zeile;
    // Splits on LF and drops one CR before it: "a\r\n\r\nb" gives "a", "" and "b". A last line
    // without LF is kept only when it is not empty.
    for (char c : *bytes) {
        if (c == '\n') {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            zeilen.push_back(Cp1252ZuUtf8(zeile));
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty()) zeilen.push_back(Cp1252ZuUtf8(zeile));
    return zeilen;
}

void FrameworkScriptSchreiben(const fs::path& pfadFiles, const std::string& text) {
    const fs::path datei = FrameworkScriptDatei(pfadFiles);
    std::error_code fehler;
    if (text.empty()) {
        fs::remove(datei, fehler);
        return;
    }
    // The lines reach the file as the pages carry them: Windows-1252 with CR LF.
    std::string bytes;
    for (char c : Utf8ZuCp1252(text)) {
        // Every CR is dropped and one is put before each LF. With the closing CR LF added below,
        // "x\r\ny" and "x\ny" both become "x\r\ny\r\n".
        if (c == '\r') continue;
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") bytes += "\r\n";
    AtomarSchreiben(datei, bytes);
}

std::vector<std::string> VorhandeneLigen(const fs::path& pfadFiles) {
    std::vector<std::string> namen;
    std::error_code fehler;
    // A folder that cannot be listed sets fehler and leaves the iterator at its end, so no names
    // come back.
    for (const auto& e : fs::directory_iterator(pfadFiles, fehler)) {
        if (namen.size() == kFrameZeilen) break;
        if (e.is_directory(fehler) || !HatEndung(e.path(), ".lga")) continue;
        const std::string datei = e.path().filename().string();
        // Drops the four characters of the ending, "Kreis.Lga" giving "Kreis".
        namen.push_back(datei.substr(0, datei.size() - 4));
    }
    return namen;
}

std::vector<FrameZeile> FrameZeilenBauen(const FrameworkDaten& daten,
                                         std::vector<std::string> vorhanden) {
    std::vector<FrameZeile> zeilen;
    for (int i = 0; i < kFrameZeilen; ++i) {
        if (daten.FrameLiga[i].leer()) continue;
        const std::string name = daten.FrameLiga[i].get();
        // vorhanden is a copy, and erasing a found name does two things: a second stored row with
        // the same name is skipped, and the row does not come back in the second loop.
        const auto gefunden = std::find(vorhanden.begin(), vorhanden.end(), name);
        if (gefunden == vorhanden.end()) continue;
        vorhanden.erase(gefunden);
        const int gruppe = daten.FrameGruppe[i];
        // Only a stored 1 ticks the row; a group of 0 or 9 shows as 1.
        zeilen.push_back({name, daten.FrameLinkname[i].get(), daten.FrameNehmen[i] == 1,
                          gruppe >= 1 && gruppe <= kFrameGruppen ? gruppe : 1});
    }
    for (const std::string& name : vorhanden) {
        // The total stays at 50, stored rows included.
        if (zeilen.size() == kFrameZeilen) break;
        zeilen.push_back({name, name, false, 1});
    }
    return zeilen;
}

void FrameZeilenSpeichern(FrameworkDaten& daten, const std::vector<FrameZeile>& zeilen) {
    for (int i = 0; i < kFrameZeilen; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (k < zeilen.size()) {
            daten.FrameLiga[i].set(zeilen[k].liga);
            daten.FrameLinkname[i].set(zeilen[k].linkname);
            daten.FrameNehmen[i] = zeilen[k].nehmen ? 1 : 0;
            daten.FrameGruppe[i] = static_cast<u8>(zeilen[k].gruppe);
        } else {
            daten.FrameLiga[i].leeren();
            daten.FrameLinkname[i].leeren();
        }
    }
}

void FrameZeilenLeeren(FrameworkDaten& daten) {
    for (int i = 0; i < kFrameZeilen; ++i) {
        daten.FrameLiga[i].leeren();
        daten.FrameLinkname[i].leeren();
        daten.FrameNehmen[i] = 0;
        daten.FrameGruppe[i] = 0;
    }
}

void FrameReihenfolgeSetzen(FrameworkDaten& daten, const std::vector<std::string>& namen) {
    // The copy is taken before emptying, since the loop reads the old rows while filling the new
    // ones from row 0.
    const FrameworkDaten kopie = daten;
    FrameZeilenLeeren(daten);
    int k = 0;
    for (const std::string& name : namen) {
        if (k == kFrameZeilen) break;
        // Each name takes the first stored row with that name. A name with no stored row is
        // skipped, and stored rows whose names are not listed end up emptied.
        for (int i = 0; i < kFrameZeilen; ++i) {
            if (kopie.FrameLiga[i].leer() || kopie.FrameLiga[i].get() != name) continue;
            daten.FrameLiga[k] = kopie.FrameLiga[i];
            daten.FrameLinkname[k] = kopie.FrameLinkname[i];
            daten.FrameNehmen[k] = kopie.FrameNehmen[i];
            daten.FrameGruppe[k] = kopie.FrameGruppe[i];
            ++k;
            break;
        }
    }
}

namespace {

// 279 days after a start cover exactly 40 weeks, matching kMaxWochen.
constexpr double kLaengsterZeitraum = 279;

Zeitraum Begrenzt(Zeitraum z) {
    // Only a span over 280 days is cut, and then to 279: start 0 and end 300 give end 279, while
    // an end of 280 stays. The end moves, never the start.
    if (z.ende - z.start > kLaengsterZeitraum + 1) z.ende = z.start + kLaengsterZeitraum;
    return z;
}

}  // namespace

Zeitraum StartGeaendert(Zeitraum z) {
    // floor drops any fraction of the day before the start is moved to its week's Monday.
    z.start = TagInWoche(std::floor(z.start), 0);
    // An end before the new start becomes six days after it, the last day of the start's own week.
    if (z.start > z.ende) z.ende = z.start + 6;
    return Begrenzt(z);
}

Zeitraum EndeGeaendert(Zeitraum z) {
    z.ende = TagInWoche(std::floor(z.ende), 6);
    // As above, mirrored: a start after the new end becomes six days before it.
    if (z.start > z.ende) z.start = z.ende - 6;
    return Begrenzt(z);
}

int Wochenzahl(const Zeitraum& z) {
    // Worked: start 0 and end 13 give 2; start 0 and end 279 give 40, since 0 + 7·40 = 280 lies
    // after the end.
    int n = 1;
    while (n <= kMaxWochen && !(z.start + 7 * n > z.ende)) ++n;
    return n;
}

}  // namespace zemo
