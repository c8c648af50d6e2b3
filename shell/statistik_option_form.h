#pragma once
// "Statistik Optionen": the colour marks of the league table, the homepage link and the user's
// own HTML snippet of the site, and the minimum games of the rankings. The dialog edits copies;
// closing it stores them into the league and rewrites the snippet file.

#include <array>
#include <string>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

// One row of "Farbige Kennzeichnung der Tabellenplätze".
struct FarbZeile {
    std::string Caption;  // "Meister", "Aufsteiger", ...
    Auswahlbox Von;       // "-", then one number per team
    Auswahlbox Bis;       // not shown for "Meister"
    bool MitBis = true;
    Farbe Wert;
};

class StatistikOptionForm {
public:
    explicit StatistikOptionForm(Anwendung& a);

    static constexpr const char* kCaption = "Statistik Optionen";

    // "HTML 1"
    std::array<FarbZeile, 5> Farben;
    bool HTMLLinkCheck = false;
    Eingabefeld HTMLinkBezeichnungEdit{"HTMLinkBezeichnungEdit", "Bezeichnung", "", 40};
    Eingabefeld HTMLinkLinkEdit{"HTMLinkLinkEdit", "Link", "", 80};
    // "HTML 2"
    bool HTMLScriptCheck = false;
    std::string HTMLScriptMemo;  // lines separated by "\n"
    // "Allgemein": the minimum games; the half boxes only with "Manuell einstellen".
    Auswahlbox MinEinzel;
    Auswahlbox MinDoppel;
    Optionsfeld MinAutomatisch{"MinAutomatisch", "Automatisch 50% der gesamten Saison"};
    Optionsfeld MinManuell{"MinManuell", "Manuell einstellen"};
    Auswahlbox MinEinzelHin;
    Auswahlbox MinEinzelRueck;
    Auswahlbox MinDoppelHin;
    Auswahlbox MinDoppelRueck;

    void HTMLLinkCheckClick(bool an) { HTMLLinkCheck = an; }
    void HTMLScriptCheckClick(bool an) { HTMLScriptCheck = an; }
    void FarbeGewaehlt(int zeile, Farbe f);
    void MinAutomatischClick();
    void MinManuellClick();

    // Stores every value into the league and the snippet text into its file (deleted first,
    // rewritten when the text is not empty). A snippet that cannot be written is told.
    void FormClose();
    void ZurueckClick() { FormClose(); }
    bool Geschlossen = false;

private:
    void HalbZustand();
    Anwendung& a_;
};

}  // namespace zemo
