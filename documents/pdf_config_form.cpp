/*
 * Backs the letterhead designer's controls with the league settings. Every handler writes its
 * value straight into a_.L().Einstellungen and then calls Laden, which reads the record back into
 * all controls, so the controls keep no state of their own. The element being edited is the one
 * selected in Elemente, reached through Element(). Uebernehmen lists the defaults first and then
 * the league files found in Pfad_Files, so an entry i above 0 stands for dateien_[i - 1].
 */
#include "documents/pdf_config_form.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <system_error>

#include "core/briefkopf_vorgaben.h"
#include "core/dateien.h"
#include "core/liga_datei.h"
#include "documents/pdf_dokument.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kElementNamen[12] = {"Ligabezeichnung",
                                           "Verbandsbezeichnung",
                                           "Name (Staffelleiter)",
                                           "Strasse",
                                           "PLZ/Ort",
                                           "Telefon",
                                           "Fax",
                                           "Mobiltelefon",
                                           "EMail-Adresse",
                                           "Homepage",
                                           "Diensttelefon",
                                           "Wappen/Logo"};

// The box texts for a table of numbers, in table order.
template <std::size_t N>
std::vector<std::string> Zahlen(const std::array<int, N>& werte) {
    std::vector<std::string> texte;
    for (int w : werte) texte.push_back(std::to_string(w));
    return texte;
}

// The entry showing `wert`; -1 when the stored value is none the box offers.
template <std::size_t N>
int Eintrag(const std::array<int, N>& werte, int wert) {
    // Font size 14 is entry 5 of kSchriftgroessen, while a stored 13 gives -1.
    const auto it = std::find(werte.begin(), werte.end(), wert);
    return it == werte.end() ? -1 : static_cast<int>(it - werte.begin());
}

// The league files of the folder by name.
std::vector<std::string> LigaDateien(const fs::path& ordner) {
    std::vector<std::string> namen;
    std::error_code fehler;
    // The error_code forms never throw: an unreadable folder gives an empty list, and the first
    // error ends the scan with the names found so far.
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler))
        if (it->is_regular_file(fehler) && HatEndung(it->path(), ".lga"))
            namen.push_back(it->path().filename().string());
    // Sorted, so the list and dateien_ follow the same order, whatever order the directory gives.
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace

PdfConfigForm::PdfConfigForm(Anwendung& a) : a_(a) {
    Elemente.Items.assign(std::begin(kElementNamen), std::end(kElementNamen));
    Elemente.ItemIndex = 0;
    Schriftgroesse.Items = Zahlen(kSchriftgroessen);
    Feldbreite.Items = Zahlen(kFeldbreiten);
    dateien_ = LigaDateien(a_.pfade.Pfad_Files);
    Uebernehmen.Items.push_back(kStandardwerte);
    Uebernehmen.Items.insert(Uebernehmen.Items.end(), dateien_.begin(), dateien_.end());
    // Laden comes last because it selects entries in the lists filled above.
    Laden();
}

void PdfConfigForm::Standardwerte(LigaEinstellungen& e) {
    BriefkopfVorgaben(e);
    // A new league keeps the bytes of these flags; the designer's defaults must show the
    // texts when the individual letterhead is chosen, as the standard letterhead does.
    for (int i = 0; i < kLogo; ++i) {
        e.PDFKopf[i].Sichtbar = 1;
        if (i >= 3) e.PDFKopf[i].Fett = 0;
    }
}

PDFKopfElement& PdfConfigForm::Element() {
    // The clamp keeps a stray selection, such as -1, on a valid element from 0 to 11.
    const int i = std::clamp(Elemente.ItemIndex, 0, kLogo);
    return a_.L().Einstellungen.PDFKopf[i];
}

void PdfConfigForm::Laden() {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    const bool individuell = e.PDFKopfIndividuell == 1;
    Standard.Checked = !individuell;
    Individuell.Checked = individuell;

    // The standard letterhead has its fixed layout: the elements are placed only for the
    // individual one.
    const PDFKopfElement& k = Element();
    // The logo has no font, width or alignment, so those controls stay disabled for it.
    const bool text = Elemente.ItemIndex != kLogo;
    Elemente.Enabled = individuell;
    Anzeigen.ItemIndex = k.Sichtbar ? 1 : 0;
    Anzeigen.Enabled = individuell;
    Schriftgroesse.ItemIndex = Eintrag(kSchriftgroessen, k.Schriftgroesse);
    Schriftgroesse.Enabled = individuell && text;
    SchriftFett.ItemIndex = k.Fett ? 1 : 0;
    SchriftFett.Enabled = individuell && text;
    Feldbreite.ItemIndex = Eintrag(kFeldbreiten, k.Breite.get());
    Feldbreite.Enabled = individuell && text;
    Optionsfeld* ausrichtungen[] = {&Linksbuendig, &Zentriert, &Rechtsbuendig};
    for (int i = 0; i < 3; ++i) {
        // A stored alignment outside 0 to 2 leaves all three options unchecked.
        ausrichtungen[i]->Checked = k.Ausrichtung == i;
        ausrichtungen[i]->Enabled = individuell && text;
    }
    for (Schaltflaeche* pfeil : {&Hoch, &Links, &Runter, &Rechts}) pfeil->Enabled = individuell;
    LogoPfad.Text = e.PDFLogo.get();
    // Uebernehmen is cleared on every refresh; its handler acts only on the entry just chosen.
    Uebernehmen.ItemIndex = -1;
}

void PdfConfigForm::StandardClick() {
    a_.L().Einstellungen.PDFKopfIndividuell = 0;
    Laden();
}

void PdfConfigForm::IndividuellClick() {
    a_.L().Einstellungen.PDFKopfIndividuell = 1;
    Laden();
}

void PdfConfigForm::ElementeClick(int element) {
    if (element < 0 || element > kLogo) return;
    Elemente.ItemIndex = element;
    Laden();
}

void PdfConfigForm::AnzeigenChange() {
    // An index of -1, meaning no entry is chosen, changes nothing but still refreshes the
    // controls.
    if (Anzeigen.ItemIndex >= 0) Element().Sichtbar = u8(Anzeigen.ItemIndex);
    Laden();
}

void PdfConfigForm::SchriftgroesseChange() {
    if (Schriftgroesse.ItemIndex >= 0)
        Element().Schriftgroesse =
            u8(kSchriftgroessen[static_cast<std::size_t>(Schriftgroesse.ItemIndex)]);
    Laden();
}

void PdfConfigForm::SchriftFettChange() {
    if (SchriftFett.ItemIndex >= 0) Element().Fett = u8(SchriftFett.ItemIndex);
    Laden();
}

void PdfConfigForm::FeldbreiteChange() {
    if (Feldbreite.ItemIndex >= 0)
        Element().Breite.set(kFeldbreiten[static_cast<std::size_t>(Feldbreite.ItemIndex)]);
    Laden();
}

void PdfConfigForm::AusrichtungClick(int ausrichtung) {
    if (ausrichtung < 0 || ausrichtung > 2) return;
    Element().Ausrichtung = u8(ausrichtung);
    Laden();
}

void PdfConfigForm::Schieben(int dx, int dy) {
    if (a_.L().Einstellungen.PDFKopfIndividuell != 1) return;
    // An element stays on the strip the preview shows, where it can still be seen and caught.
    PDFKopfElement& k = Element();
    // The step is kept inside 0..600 across and 0..130 down, so an element at Oben 130 stays there
    // when Runter is pressed. Laden is not called, since no control shows the position.
    k.Links.set(std::clamp(k.Links.get() + dx, 0, kSeitenBreite));
    k.Oben.set(std::clamp(k.Oben.get() + dy, 0, kStreifenHoehe));
}

void PdfConfigForm::LogoPfadExit() {
    a_.L().Einstellungen.PDFLogo.set(LogoPfad.Text);
    Laden();
}

void PdfConfigForm::LogoWaehlenClick() {
    const fs::path start =
        LogoPfad.Text.empty() ? a_.pfade.Pfad_Files : fs::path(LogoPfad.Text).parent_path();
    if (const auto datei = a_.benutzer.DateiOeffnen(start, kLogoFilter)) {
        LogoPfad.setzen(datei->string());
        // LogoPfadExit stores the chosen path and refreshes, just as leaving the field by hand
        // would.
        LogoPfadExit();
    }
}

void PdfConfigForm::UebernehmenChange() {
    const int i = Uebernehmen.ItemIndex;
    if (i == 0) {
        if (a_.benutzer.Frage(kStandardFrage, Knoepfe::JaNein) == Antwort::Ja)
            Standardwerte(a_.L().Einstellungen);
    } else if (i > 0 && static_cast<std::size_t>(i) <= dateien_.size()) {
        DateiUebernehmen(dateien_[static_cast<std::size_t>(i - 1)]);
    }
    Laden();
}

void PdfConfigForm::DateiUebernehmen(const std::string& datei) {
    if (a_.benutzer.Frage("Sollen die Einstellungen aus " + datei + " übernommen werden?",
                          Knoepfe::JaNein) != Antwort::Ja)
        return;
    // The other league is read into a separate record, so a failed read leaves the current league
    // untouched.
    auto fremd = std::make_unique<LigaDaten>();
    if (LigaDateiLesen(a_.pfade.Pfad_Files / datei, *fremd) != Lesestatus::Ok) {
        a_.benutzer.Fehler(kNichtGeoeffnet);
        return;
    }
    // Only the letterhead travels; everything else of the other league stays there.
    const LigaEinstellungen& von = fremd->Einstellungen;
    LigaEinstellungen& nach = a_.L().Einstellungen;
    nach.PDFKopfIndividuell = von.PDFKopfIndividuell;
    std::copy(std::begin(von.PDFKopf), std::end(von.PDFKopf), std::begin(nach.PDFKopf));
    nach.PDFLogo = von.PDFLogo;
}

void PdfConfigForm::TestVorschauClick() {
    PdfDokument dokument(a_, "Test-Vorschau");
    const fs::path datei = a_.pfade.Pfad_Temp / kVorschauDatei;
    std::error_code ordnerFehler;
    fs::create_directories(a_.pfade.Pfad_Temp, ordnerFehler);  // a failure shows in Beginnen
    std::string fehler;
    bool gut = dokument.Beginnen(datei);
    if (gut) {
        dokument.Text(0, kSeitenBreite, 1, "Test-Vorschau des Briefkopfes", 0);
        dokument.Zeile(40);
        dokument.Text(40, 520, 0,
                      "Dieses Blatt zeigt den Briefkopf und die Fußzeile der PDF-Statistiken.", 1);
    }
    // Beenden runs even when Beginnen failed, because it hands back Beginnen's message; it comes
    // first in the && so it is never skipped.
    gut = dokument.Beenden(fehler) && gut;
    if (!gut) {
        a_.benutzer.Fehler("Es trat ein Fehler auf  : \r" + fehler);
        return;
    }
    // The file is opened for viewing only when it was written completely.
    a_.benutzer.Oeffnen(datei.string());
}

BriefkopfBild PdfConfigForm::Vorschau(double punkteProEinheit) const {
    // The preview strip is kStreifenHoehe high, the space page 1 gives the letterhead.
    return BriefkopfZeichnen(a_.L(), a_.pfade, punkteProEinheit, kStreifenHoehe);
}

}  // namespace zemo
