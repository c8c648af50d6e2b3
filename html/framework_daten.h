#pragma once
// The settings of the site that joins several divisions ("Frame.wrk" in the league folder):
// which divisions take part, their link texts and groups, the title and the options of the
// navigation. The file is the record's image, in its current and in its older, shorter form.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/benutzer.h"
#include "core/felder.h"

namespace zemo {

constexpr int kFrameZeilen = 50;
constexpr int kAlteFrameZeilen = 25;
constexpr int kFrameGruppen = 8;

struct FrameworkDaten {
    Text<25> FrameLiga[kFrameZeilen];  // the league file name without ".Lga"; empty = no row
    Text<25> FrameLinkname[kFrameZeilen];
    u8 FrameNehmen[kFrameZeilen];
    u8 FrameGruppe[kFrameZeilen];  // 1..8; anything else shows as group 1
    Text<50> FrameTitel;
    u8 FrameWochen;
    u8 FrameProGruppe;
    u8 FrameLinkAktiv;
    u8 FrameMailAktiv;
    Text<100> FrameLinkAdresse;
    Text<100> FrameMailAdresse;
    Text<30> FrameLinkTitel;
    Text<30> FrameMailTitel;
};

// The older file: 25 rows, no options of its own; the bytes behind the groups are never read.
struct AlteFrameworkDaten {
    Text<25> FrameLiga[kAlteFrameZeilen];
    Text<25> FrameLinkname[kAlteFrameZeilen];
    u8 FrameNehmen[kAlteFrameZeilen];
    u8 FrameGruppe[kAlteFrameZeilen];
    u8 unbenutzt[219];
};

static_assert(sizeof(FrameworkDaten) == 3019 && alignof(FrameworkDaten) == 1);
static_assert(offsetof(FrameworkDaten, FrameLinkname) == 1300);
static_assert(offsetof(FrameworkDaten, FrameNehmen) == 2600);
static_assert(offsetof(FrameworkDaten, FrameGruppe) == 2650);
static_assert(offsetof(FrameworkDaten, FrameTitel) == 2700);
static_assert(offsetof(FrameworkDaten, FrameWochen) == 2751);
static_assert(offsetof(FrameworkDaten, FrameProGruppe) == 2752);
static_assert(offsetof(FrameworkDaten, FrameLinkAktiv) == 2753);
static_assert(offsetof(FrameworkDaten, FrameMailAktiv) == 2754);
static_assert(offsetof(FrameworkDaten, FrameLinkAdresse) == 2755);
static_assert(offsetof(FrameworkDaten, FrameMailAdresse) == 2856);
static_assert(offsetof(FrameworkDaten, FrameLinkTitel) == 2957);
static_assert(offsetof(FrameworkDaten, FrameMailTitel) == 2988);
static_assert(sizeof(AlteFrameworkDaten) == 1569 && alignof(AlteFrameworkDaten) == 1);
static_assert(offsetof(AlteFrameworkDaten, FrameLinkname) == 650);
static_assert(offsetof(AlteFrameworkDaten, FrameNehmen) == 1300);
static_assert(offsetof(AlteFrameworkDaten, FrameGruppe) == 1325);

std::filesystem::path FrameworkDatei(const std::filesystem::path& pfadFiles);
std::filesystem::path FrameworkScriptDatei(const std::filesystem::path& pfadFiles);

enum class FrameworkLesen { Gelesen, AltGelesen, Fehlt, NichtLesbar };

// Reads Frame.wrk into `daten`: the title is emptied first; a missing or unreadable file
// leaves the rest as it was and is told to the user. The older form fills rows 1..25 and
// empties the names and link texts of rows 26..50.
FrameworkLesen FrameworkDatenLesen(const std::filesystem::path& pfadFiles, FrameworkDaten& daten,
                                   Benutzer& benutzer);
// Writes Frame.wrk as one record; a failure is told to the user.
bool FrameworkDatenSchreiben(const std::filesystem::path& pfadFiles, const FrameworkDaten& daten,
                             Benutzer& benutzer);

// The script text of the framework's pages: its lines, none when the file is missing.
std::vector<std::string> FrameworkScriptLesen(const std::filesystem::path& pfadFiles);
// The file exists exactly when the text is not empty.
void FrameworkScriptSchreiben(const std::filesystem::path& pfadFiles, const std::string& text);

// The divisions in the league folder: every "*.Lga" file (folders skipped) without its last
// four characters, in the order the folder lists them, at most 50.
std::vector<std::string> VorhandeneLigen(const std::filesystem::path& pfadFiles);

// One row of the division list as the dialog shows it.
struct FrameZeile {
    std::string liga;
    std::string linkname;
    bool nehmen = false;
    int gruppe = 1;  // 1..8
    friend bool operator==(const FrameZeile&, const FrameZeile&) = default;
};

// The rows: the stored rows whose division still exists, in stored order, then every other
// existing division unticked in group 1 with its name as link text.
std::vector<FrameZeile> FrameZeilenBauen(const FrameworkDaten& daten,
                                         std::vector<std::string> vorhanden);
// Stores the rows into the record (names and link texts cut to 25); rows beyond them are
// emptied.
void FrameZeilenSpeichern(FrameworkDaten& daten, const std::vector<FrameZeile>& zeilen);
// Every row emptied: names, link texts, ticks and groups.
void FrameZeilenLeeren(FrameworkDaten& daten);
// The rows in the order of `namen`: row k takes everything of the stored row named namen[k].
void FrameReihenfolgeSetzen(FrameworkDaten& daten, const std::vector<std::string>& namen);

// --- the weekly period (day counts) ---------------------------------------------------------
struct Zeitraum {
    double start = 0;
    double ende = 0;
    friend bool operator==(const Zeitraum&, const Zeitraum&) = default;
};
constexpr int kMaxWochen = 40;
// The start moved back to its Monday; an end before it becomes the start's Sunday; at most
// 280 days.
Zeitraum StartGeaendert(Zeitraum z);
// The end moved forward to its Sunday; a start after it becomes the end's Monday; at most
// 280 days.
Zeitraum EndeGeaendert(Zeitraum z);
// The number of weeks: the smallest n >= 1 with start + 7n after the end, counted up to 41.
int Wochenzahl(const Zeitraum& z);

}  // namespace zemo
