/*
 * Turns a league record into one ordered JSON document. Overloads of J convert texts, Le values,
 * single bytes, small sub-records and fixed arrays. Team, Spieler, Spiel and Einstellungen
 * assemble each part of the record from those overloads. LigaAlsJson walks the team, player and
 * match slots, keeps only the occupied ones tagged with their slot numbers, and places them beside
 * the settings under four top-level keys. Because ordered JSON keeps keys in insertion order, the
 * output follows the order of the lists written here.
 */
#include "core/liga_json.h"

#include <string>

namespace zemo {
namespace {

using Json = nlohmann::ordered_json;

// A fixed-size text becomes whatever its get() returns, converted by the library; the capacity N
// does not appear in the output.
template <std::size_t N>
Json J(const Text<N>& t) {
    return t.get();
}
// A Le field is written as the value its get() returns, so nothing of the wrapper itself reaches
// the JSON.
template <typename T>
Json J(const Le<T>& v) {
    return v.get();
}
// Single-byte fields go through int so they come out as JSON numbers. These overloads also give
// the array templates below a J to call on byte arrays.
inline Json J(u8 v) { return int(v); }
inline Json J(i8 v) { return int(v); }

// An object with twelve keys, one per address field, each under the member's own name and in this
// order.
Json J(const AnschriftDaten& a) {
    return {{"Name", J(a.Name)}, {"Vorname", J(a.Vorname)}, {"Strasse", J(a.Strasse)},
            {"Ort", J(a.Ort)},   {"Telefon", J(a.Telefon)}, {"Mobil", J(a.Mobil)},
            {"Fax", J(a.Fax)},   {"EMail", J(a.EMail)},     {"Dienst", J(a.Dienst)},
            {"BLZ", J(a.BLZ)},   {"Konto", J(a.Konto)},     {"Bank", J(a.Bank)}};
}

// Each roster entry keeps the player slot number, its ErsatzKenn mark and the Ersatz text side by
// side.
Json J(const KaderEintrag& k) {
    return {{"Spieler", J(k.Spieler)}, {"ErsatzKenn", J(k.ErsatzKenn)}, {"Ersatz", J(k.Ersatz)}};
}

// One line-up entry as a two-key object; a line-up list of these becomes an array through the
// array template.
Json J(const AufstellungsEintrag& e) {
    return {{"Spieler", J(e.Spieler)}, {"Anzeigen", J(e.Anzeigen)}};
}

Json J(const FeiertagDaten& f) {
    return {{"Typ", J(f.Typ)}, {"Von", J(f.Von)}, {"Bis", J(f.Bis)}, {"Name", J(f.Name)}};
}

Json J(const FarbEintrag& f) {
    return {{"PlatzVon", J(f.PlatzVon)}, {"PlatzBis", J(f.PlatzBis)}, {"Farbe", J(f.Farbe)}};
}

// All seven layout values of one header element, each under its member's name.
Json J(const PDFKopfElement& e) {
    return {{"Links", J(e.Links)},
            {"Oben", J(e.Oben)},
            {"Breite", J(e.Breite)},
            {"Schriftgroesse", J(e.Schriftgroesse)},
            {"Ausrichtung", J(e.Ausrichtung)},
            {"Sichtbar", J(e.Sichtbar)},
            {"Fett", J(e.Fett)}};
}

Json J(const AltEintrag& e) {
    return {{"Text1", J(e.Text1)}, {"Text2", J(e.Text2)}, {"Wert", J(e.Wert)}};
}

// Any fixed array becomes a JSON array with one entry per element, in index order, each converted
// by the J overload for its element type. A nested array matches this template again, so each
// level becomes a nested JSON array. All N elements are written, whether used or not.
template <typename T, std::size_t N>
Json J(const T (&feld)[N]) {
    Json a = Json::array();
    for (const auto& e : feld) a.push_back(J(e));
    return a;
}

// Team slot as an object. "slot" carries the caller's 1-based slot number, because only occupied
// slots are written and the position in the output array no longer tells it.
Json Team(const TeamDaten& t, int slot) {
    Json aufstellung = Json::array();
    // Each line-up list becomes its own array, so Aufstellung is an array of arrays.
    for (const auto& liste : t.Aufstellung) aufstellung.push_back(J(liste));
    return {{"slot", slot},
            {"Name", J(t.Name)},
            {"Vereinsname", J(t.Vereinsname)},
            {"TeamNr", J(t.TeamNr)},
            {"Kader", J(t.Kader)},
            {"Aufstellung", aufstellung},
            {"AufstellungAktiv", J(t.AufstellungAktiv)},
            {"Anschriften", J(t.Anschriften)},
            {"Zeit", J(t.Zeit)},
            {"Zeit2", J(t.Zeit2)},
            {"Spieltag", J(t.Spieltag)},
            {"Spieltag2", J(t.Spieltag2)},
            {"Ballfarbe", J(t.Ballfarbe)},
            {"SperrName", J(t.SperrName)},
            {"SperrKenn", J(t.SperrKenn)},
            {"Zurueckgezogen", J(t.Zurueckgezogen)},
            {"Gestrichen", J(t.Gestrichen)},
            {"IndividNr", J(t.IndividNr)},
            {"Homepage", J(t.Homepage)},
            {"VerlegBefreit", J(t.VerlegBefreit)},
            {"TeamReserve", J(t.TeamReserve)},
            {"Wuensche", J(t.Wuensche)},
            {"TermineAblehnen", {J(t.TermineAblehnen[0]), J(t.TermineAblehnen[1])}},
            {"TeamMarke1", J(t.TeamMarke1)},
            {"TeamMarke2", J(t.TeamMarke2)}};
}

// Player slot as an object with its slot number first and every other key named as in the record.
Json Spieler(const SpielerDaten& p, int slot) {
    return {{"slot", slot},
            {"GebDatum", J(p.GebDatum)},
            {"Nachname", J(p.Nachname)},
            {"Vorname", J(p.Vorname)},
            {"SpielerNr", J(p.SpielerNr)},
            {"Jugend", J(p.Jugend)},
            {"Sperrvermerk", J(p.Sperrvermerk)},
            {"Reserve", J(p.Reserve)},
            {"SES", J(p.SES)},
            {"Weiblich", J(p.Weiblich)},
            {"Gesperrt", J(p.Gesperrt)},
            {"JES", J(p.JES)},
            {"WenigSpiele", J(p.WenigSpiele)},
            {"JuFo", J(p.JuFo)},
            {"Wechsel", J(p.Wechsel)},
            {"SpielerReserve", J(p.SpielerReserve)}};
}

// A two-dimensional array becomes an array of rows, each row an array. For example, a [2][3] field
// with values a..f gives [[a,b,c],[d,e,f]].
template <typename T, std::size_t A, std::size_t B>
Json Matrix(const T (&feld)[A][B]) {
    Json m = Json::array();
    for (const auto& zeile : feld) m.push_back(J(zeile));
    return m;
}

// Match slot as an object carrying both the round and the slot, since matches are addressed by the
// pair. Einsatz, Aufstellung and Saetze are grids written row by row.
Json Spiel(const SpielDaten& m, int runde, int slot) {
    Json doppel = Json::array();
    // Doppel holds one grid per side, so it becomes an array of grids, three levels deep.
    for (const auto& seite : m.Doppel) doppel.push_back(Matrix(seite));
    return {{"runde", runde},
            {"slot", slot},
            {"HeimTeam", J(m.HeimTeam)},
            {"GastTeam", J(m.GastTeam)},
            {"Datum", J(m.Datum)},
            {"Uhrzeit", J(m.Uhrzeit)},
            {"Einsatz", Matrix(m.Einsatz)},
            {"Aufstellung", Matrix(m.Aufstellung)},
            {"Doppel", doppel},
            {"SpielErgebnis", J(m.SpielErgebnis)},
            {"Saetze", Matrix(m.Saetze)},
            {"Status", J(m.Status)},
            {"SpieleHeim", J(m.SpieleHeim)},
            {"SpieleGast", J(m.SpieleGast)},
            {"SaetzeHeim", J(m.SaetzeHeim)},
            {"SaetzeGast", J(m.SaetzeGast)},
            {"Kampflos", J(m.Kampflos)},
            {"Verlegt", J(m.Verlegt)},
            {"Abbruch", J(m.Abbruch)},
            {"VerlegtUnbekannt", J(m.VerlegtUnbekannt)},
            {"HeimrechtGetauscht", J(m.HeimrechtGetauscht)},
            {"SpielstaetteGewechselt", J(m.SpielstaetteGewechselt)},
            {"NichtAngetreten", J(m.NichtAngetreten)},
            {"Umgewertet", J(m.Umgewertet)},
            {"BeideKampflos", J(m.BeideKampflos)},
            {"SpielKampflos", J(m.SpielKampflos)},
            {"SpielAufgegeben", J(m.SpielAufgegeben)},
            {"SpielNr", J(m.SpielNr)},
            {"Spielsystem", J(m.Spielsystem)},
            {"Spielbeginn", J(m.Spielbeginn)},
            {"Spielende", J(m.Spielende)},
            {"EinheitTrikotHeim", J(m.EinheitTrikotHeim)},
            {"EinheitTrikotGast", J(m.EinheitTrikotGast)},
            {"Spielfeldbanden", J(m.Spielfeldbanden)},
            {"Zaehlgeraete", J(m.Zaehlgeraete)},
            {"SpielReserve", J(m.SpielReserve)},
            {"Genehmigt", J(m.Genehmigt)},
            {"BerichtUnterHeim", J(m.BerichtUnterHeim)},
            {"BerichtUnterGast", J(m.BerichtUnterGast)},
            {"BerichtAcceptHeim", J(m.BerichtAcceptHeim)},
            {"BerichtAcceptGast", J(m.BerichtAcceptGast)},
            {"BerichtUnterSR", J(m.BerichtUnterSR)}};
}

// Every settings field under its own name. The record arrays Feiertage, Farben and AltListe come
// out as arrays of objects, and the HTML option sets as arrays of numbers.
Json Einstellungen(const LigaEinstellungen& e) {
    return {{"Staffelleiter", J(e.Staffelleiter)},
            {"Region", J(e.Region)},
            {"Liga", J(e.Liga)},
            {"Saison", J(e.Saison)},
            {"MinEinzel", J(e.MinEinzel)},
            {"MinDoppel", J(e.MinDoppel)},
            {"Spielsystem", J(e.Spielsystem)},
            {"LigaMarke1", J(e.LigaMarke1)},
            {"MinEinzelHin", J(e.MinEinzelHin)},
            {"MinEinzelRueck", J(e.MinEinzelRueck)},
            {"MinDoppelHin", J(e.MinDoppelHin)},
            {"MinDoppelRueck", J(e.MinDoppelRueck)},
            {"MinManuell", J(e.MinManuell)},
            {"SystemVariabel", J(e.SystemVariabel)},
            {"VarSysteme", J(e.VarSysteme)},
            {"DateiName", J(e.DateiName)},
            {"HTMLTabelle", J(e.HTMLTabelle)},
            {"HTMLSpielplan", J(e.HTMLSpielplan)},
            {"HTMLEinzel", J(e.HTMLEinzel)},
            {"HTMLDoppel", J(e.HTMLDoppel)},
            {"HTMLTeam", J(e.HTMLTeam)},
            {"HTMLSonstige", J(e.HTMLSonstige)},
            {"HTMLKreuz", J(e.HTMLKreuz)},
            {"HTMLFrame", J(e.HTMLFrame)},
            {"AutoSaetze", J(e.AutoSaetze)},
            {"FreieReihenfolge", J(e.FreieReihenfolge)},
            {"Homepage", J(e.Homepage)},
            {"AltListe", J(e.AltListe)},
            {"GebDatumPflicht", J(e.GebDatumPflicht)},
            {"MatrixDatei", J(e.MatrixDatei)},
            {"PersHTML", J(e.PersHTML)},
            {"Nummerierung", J(e.Nummerierung)},
            {"ExtraQuotient", J(e.ExtraQuotient)},
            {"LigaMarke2", J(e.LigaMarke2)},
            {"Punkte", J(e.Punkte)},
            {"Trennlinie", J(e.Trennlinie)},
            {"TabSort", J(e.TabSort)},
            {"QuotientBasis", J(e.QuotientBasis)},
            {"SplNummer", J(e.SplNummer)},
            {"HTMLLoeschen", J(e.HTMLLoeschen)},
            {"SplNamen", J(e.SplNamen)},
            {"EinzelErgebWerten", J(e.EinzelErgebWerten)},
            {"SpielNrAnzeigen", J(e.SpielNrAnzeigen)},
            {"SplNummerPrefix", J(e.SplNummerPrefix)},
            {"SpielNrPrefix", J(e.SpielNrPrefix)},
            {"Gebuehr", J(e.Gebuehr)},
            {"Feiertage", J(e.Feiertage)},
            {"MySQLStaffelID", J(e.MySQLStaffelID)},
            {"Farben", J(e.Farben)},
            {"HTMLLinkAktiv", J(e.HTMLLinkAktiv)},
            {"HTMLScriptAktiv", J(e.HTMLScriptAktiv)},
            {"HTMLLinkText", J(e.HTMLLinkText)},
            {"HTMLLinkAdresse", J(e.HTMLLinkAdresse)},
            {"WordVorlageBenutzen", J(e.WordVorlageBenutzen)},
            {"WordBriefkopf", J(e.WordBriefkopf)},
            {"WordAnzeigen", J(e.WordAnzeigen)},
            {"WordVorlage", J(e.WordVorlage)},
            {"QuittungArt", J(e.QuittungArt)},
            {"QuittungOrt", J(e.QuittungOrt)},
            {"QuittungEuro", J(e.QuittungEuro)},
            {"QuittungCent", J(e.QuittungCent)},
            {"QuittungDatum", J(e.QuittungDatum)},
            {"AnschriftTitel", J(e.AnschriftTitel)},
            {"LetzteHinSpiel", J(e.LetzteHinSpiel)},
            {"ErsatzPktWerten", J(e.ErsatzPktWerten)},
            {"Ergebniseingabe", J(e.Ergebniseingabe)},
            {"CheckRunde", J(e.CheckRunde)},
            {"CheckStammMin", J(e.CheckStammMin)},
            {"CheckErsatzMin", J(e.CheckErsatzMin)},
            {"LigaMarke3", J(e.LigaMarke3)},
            {"Kontoinhaber", J(e.Kontoinhaber)},
            {"PDFKopfIndividuell", J(e.PDFKopfIndividuell)},
            {"PDFKopf", J(e.PDFKopf)},
            {"PDFLogo", J(e.PDFLogo)},
            {"QuotErfolg", J(e.QuotErfolg)},
            {"QuotSieg", J(e.QuotSieg)},
            {"QuotPos", J(e.QuotPos)},
            {"IsLive", J(e.IsLive)},
            {"LiveWert", J(e.LiveWert)}};
}

}  // namespace

// The loops run 1-based over kTeams, kSpielerSlots and kRunden × kSpielSlots, and an empty slot is
// skipped, leaving no null entry behind. For example, with teams only in slots 2 and 5, the teams
// array holds two objects with slot 2 and slot 5.
nlohmann::ordered_json LigaAlsJson(const LigaDaten& liga) {
    Json teams = Json::array();
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt()) teams.push_back(Team(liga.team(t), t));
    Json spieler = Json::array();
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (liga.spieler(p).belegt()) spieler.push_back(Spieler(liga.spieler(p), p));
    // Matches are listed round by round, and within a round by ascending slot.
    Json spiele = Json::array();
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s)
            if (liga.spiel(h, s).belegt()) spiele.push_back(Spiel(liga.spiel(h, s), h, s));
    // The settings are written even when no slot at all is occupied, so the four top-level keys
    // are always present.
    return {{"einstellungen", Einstellungen(liga.Einstellungen)},
            {"teams", teams},
            {"spieler", spieler},
            {"spiele", spiele}};
}

}  // namespace zemo
