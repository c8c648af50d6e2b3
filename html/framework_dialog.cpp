/*
 * Runs the framework dialog and its order dialog on the one FrameworkDaten record that
 * HTMLFramework holds. FormShow fills the controls from Frame.wrk and the rows from
 * FrameZeilenBauen. Speichern copies the controls back into the record in memory, and Schliessen
 * also writes it to the file. FrameWkReihe reads the record's names, reorders them and writes the
 * order back through FrameReihenfolgeSetzen; the main dialog then rebuilds its rows.
 * FrameErstellenClick saves the script file first, because Vorgaben reads the script from that
 * file, then hands the settings to FrameworkErstellen.
 */
#include "html/framework_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/zahlen.h"

namespace zemo {

HTMLFramework::HTMLFramework(Anwendung& a) : a_(a), daten_(std::make_unique<FrameworkDaten>()) {
    // The period starts as today to a week later; FormShow turns it into whole weeks through
    // StartdatChange.
    const double heute = a.uhr.heute();
    Startdat = heute;
    EndeDat = heute + 7;
    // All 50 rows get their controls up front, and later code only shows or hides them. The group
    // choices "1".."8" sit at indexes 0..7, so the index is the group minus one.
    for (int n = 0; n < kFrameZeilen; ++n) {
        FrameListenZeile& z = Zeilen[static_cast<std::size_t>(n)];
        z.LigaBox = {"LigaBox" + std::to_string(n + 1), "", "", 20};
        z.LigaGruppe.Name = "LigaGruppe" + std::to_string(n + 1);
        for (int g = 1; g <= kFrameGruppen; ++g) z.LigaGruppe.Items.push_back(std::to_string(g));
    }
}

void HTMLFramework::FormShow() {
    // The result is not checked: a missing or unreadable file has been told to the user, and the
    // controls show whatever the record holds.
    FrameworkDatenLesen(a_.pfade.Pfad_Files, *daten_, a_.benutzer);
    const FrameworkDaten& d = *daten_;
    HTMLFrameTitelEdit.setzen(d.FrameTitel.get());
    WochenCheck = d.FrameWochen == 1;
    UebersichtProGruppe = d.FrameProGruppe == 1;
    LinkCheck = d.FrameLinkAktiv == 1;
    MailCheck = d.FrameMailAktiv == 1;
    LinkBackEdit.setzen(d.FrameLinkAdresse.get());
    MailEdit.setzen(d.FrameMailAdresse.get());
    LinkBackTitelEdit.setzen(d.FrameLinkTitel.get());
    MailTitelEdit.setzen(d.FrameMailTitel.get());
    // With no divisions the dialog returns here, leaving the rows, the period and the script text
    // unset and creating disabled.
    if (VorhandeneLigen(a_.pfade.Pfad_Files).empty()) {
        a_.benutzer.Meldung("Es wurden keine vorhandenen Datenbestände gefunden.");
        FrameErstellen.Enabled = false;
        for (FrameListenZeile& z : Zeilen) z.Visible = z.LigaBox.Visible = false;
        return;
    }
    ZeilenAnzeigen();
    Abhaengige();
    // Run with the current start so the period is normalised exactly as a change of the start date
    // would do it.
    StartdatChange(Startdat);
    ScriptText.clear();
    // Lines are joined with "\n" and the last one dropped, so the text holds no closing line
    // break; FrameworkScriptSchreiben adds one back.
    for (const std::string& zeile : FrameworkScriptLesen(a_.pfade.Pfad_Files))
        ScriptText += zeile + "\n";
    if (!ScriptText.empty()) ScriptText.pop_back();
    Seite = 0;
}

void HTMLFramework::ZeilenAnzeigen() {
    const std::vector<FrameZeile> zeilen =
        FrameZeilenBauen(*daten_, VorhandeneLigen(a_.pfade.Pfad_Files));
    for (std::size_t n = 0; n < Zeilen.size(); ++n) {
        FrameListenZeile& z = Zeilen[n];
        // Rows past the built list are hidden, and ZeilenLesen skips hidden rows, so they never
        // reach the record.
        z.Visible = n < zeilen.size();
        z.LigaBox.Visible = z.Visible;
        if (!z.Visible) continue;
        z.LigaLab = zeilen[n].liga;
        z.LigaBox.setzen(zeilen[n].linkname);
        z.LigaChk = zeilen[n].nehmen;
        z.LigaGruppe.waehlen(zeilen[n].gruppe - 1);
    }
}

std::vector<FrameZeile> HTMLFramework::ZeilenLesen() const {
    std::vector<FrameZeile> zeilen;
    for (const FrameListenZeile& z : Zeilen)
        if (z.Visible)
            zeilen.push_back({z.LigaLab, z.LigaBox.Text, z.LigaChk,
                              std::clamp(z.LigaGruppe.ItemIndex + 1, 1, kFrameGruppen)});
    return zeilen;
}

void HTMLFramework::Abhaengige() {
    for (Eingabefeld* f : {&LinkBackEdit, &LinkBackTitelEdit}) f->Enabled = LinkCheck;
    for (Eingabefeld* f : {&MailEdit, &MailTitelEdit}) f->Enabled = MailCheck;
}

void HTMLFramework::StartdatChange(double datum) {
    // Both dates are taken back because changing either one may move the other.
    const Zeitraum z = StartGeaendert({datum, EndeDat});
    Startdat = z.start;
    EndeDat = z.ende;
}

void HTMLFramework::EndeDatChange(double datum) {
    const Zeitraum z = EndeGeaendert({Startdat, datum});
    Startdat = z.start;
    EndeDat = z.ende;
}

void HTMLFramework::WochenCheckClick(bool an) { WochenCheck = an; }

void HTMLFramework::LinkCheckClick(bool an) {
    LinkCheck = an;
    Abhaengige();
}

void HTMLFramework::MailCheckClick(bool an) {
    MailCheck = an;
    Abhaengige();
}

void HTMLFramework::Speichern() {
    FrameworkDaten& d = *daten_;
    // Only the record in memory changes here; the file is written by Schliessen.
    FrameZeilenSpeichern(d, ZeilenLesen());
    d.FrameTitel.set(HTMLFrameTitelEdit.Text);
    d.FrameWochen = WochenCheck ? 1 : 0;
    d.FrameProGruppe = UebersichtProGruppe ? 1 : 0;
    d.FrameLinkAktiv = LinkCheck ? 1 : 0;
    d.FrameMailAktiv = MailCheck ? 1 : 0;
    d.FrameLinkAdresse.set(LinkBackEdit.Text);
    d.FrameMailAdresse.set(MailEdit.Text);
    d.FrameLinkTitel.set(LinkBackTitelEdit.Text);
    d.FrameMailTitel.set(MailTitelEdit.Text);
}

void HTMLFramework::Schliessen() {
    // Controls are copied into the record first so the file gets what the dialog shows.
    Speichern();
    FrameworkDatenSchreiben(a_.pfade.Pfad_Files, *daten_, a_.benutzer);
    Geschlossen = true;
}

void HTMLFramework::ScriptSichern() { FrameworkScriptSchreiben(a_.pfade.Pfad_Files, ScriptText); }

std::unique_ptr<FrameWkReihe> HTMLFramework::ReihenfolgeClick() {
    // The order dialog reads its names from the record, so the visible rows are stored into it
    // first.
    Speichern();
    return std::make_unique<FrameWkReihe>(*this);
}

void HTMLFramework::ResetClick() {
    if (a_.benutzer.Frage("Achtung ! Sollen die Einstellungen zurückgesetzt werden ?",
                          Knoepfe::JaAbbrechen) != Antwort::Ja)
        return;
    // Only the rows are emptied. Rebuilding them then lists every existing division unticked in
    // group 1 under its own name, while the title and options stay.
    FrameZeilenLeeren(*daten_);
    ZeilenAnzeigen();
}

void HTMLFramework::HilfeClick() {
    a_.benutzer.Meldung(
        std::string("Mit HTML-Framework können Sie einen Frameset für alle vorhandenen\r") +
        "Ligen erstellen. Von diesem Frameset aus, können die einzelnen Ligen" + "\r" +
        "aufgerufen werden. Bitte geben Sie auch eine Bezeichnung für das Frameset an;" + "\r" +
        "dieses wird auf der Startseite angegeben (z.B. \"Bezirksverband Braunschweig\")" + "\r\r" +
        "Das HTML Frameset wird im HTML Verzeichnis abgelegt :" + "\r" +
        (a_.pfade.Pfad_HTML / "index.htm").string() + "\r\r" +
        "Sie können mehrere Ligen gruppieren um derren Zusammengehörigkeit zu" + "\r" +
        "symbolisieren (z.B. versch. Bereiche eines Kreises)." + "\r\r" +
        "Mit \"Wochenweise Übersicht\" kann man Übersichtsseiten für bestimmte Zeiträume" + "\r" +
        "einrichte. Diese kann man generell oder für jede Gruppe einzeln einrichten." + "\r");
}

FrameworkVorgaben HTMLFramework::Vorgaben() const {
    FrameworkVorgaben v;
    v.zeilen = ZeilenLesen();
    v.titel = HTMLFrameTitelEdit.Text;
    v.wochen = WochenCheck;
    v.proGruppe = UebersichtProGruppe;
    v.zeitraum = {Startdat, EndeDat};
    v.linkAktiv = LinkCheck;
    v.linkAdresse = LinkBackEdit.Text;
    v.linkTitel = LinkBackTitelEdit.Text;
    v.mailAktiv = MailCheck;
    v.mailAdresse = MailEdit.Text;
    v.mailTitel = MailTitelEdit.Text;
    // The script comes from the file, not from ScriptText, so ScriptSichern must run first for
    // unsaved edits to reach the pages.
    v.script = FrameworkScriptLesen(a_.pfade.Pfad_Files);
    v.alleStatistiken = AlleStatistiken;
    return v;
}

void HTMLFramework::WartenEnde() {
    // Only undoes a busy state that FrameErstellenClick set for the run with every division's full
    // site.
    if (!WartenSichtbar) return;
    WartenSichtbar = false;
    Aktiv = true;
    a_.benutzer.Beschaeftigt(false);
}

void HTMLFramework::FrameErstellenClick() {
    ScriptSichern();
    if (AlleStatistiken) {
        if (a_.benutzer.Frage("Sollen wirklich alle Staffel-Statistiken miterstellt werden "
                              "?\rBei vielen Staffeln kann dies entsprechend lange dauern.",
                              Knoepfe::JaNein) != Antwort::Ja)
            return;
        WartenSichtbar = true;
        Aktiv = false;
        a_.benutzer.Beschaeftigt(true);
    }
    // Each division is read into a state of its own: the open league, saved or not, is
    // neither asked about nor touched.
    StartdatChange(Startdat);
    const std::vector<std::filesystem::path> geschrieben = FrameworkErstellen(a_, Vorgaben());
    // Nothing was written: the busy state ends and the dialog stays open without storing its
    // settings.
    if (geschrieben.empty()) {
        WartenEnde();
        return;
    }
    if (a_.benutzer.Frage("Wollen Sie die die Datei jetzt ansehen ?", Knoepfe::JaNein) ==
        Antwort::Ja)
        a_.benutzer.Oeffnen((a_.pfade.Pfad_HTML / "index.htm").string());
    WartenEnde();
    // The settings reach Frame.wrk only after a framework was written.
    Schliessen();
}

void HTMLFramework::ZurueckClick() {
    // Leaving stores the script and the settings as well.
    ScriptSichern();
    Schliessen();
}

// --- order dialog ---------------------------------------------------------------------------

FrameWkReihe::FrameWkReihe(HTMLFramework& framework) : framework_(framework) {
    // After Speichern the record's named rows are the visible rows in their shown order.
    const FrameworkDaten& d = framework.Daten();
    for (int i = 0; i < kFrameZeilen; ++i)
        if (!d.FrameLiga[i].leer()) Namen.Items.push_back(d.FrameLiga[i].get());
    if (!Namen.Items.empty()) Namen.ItemIndex = 0;
}

void FrameWkReihe::Tauschen(int von, int nach) {
    auto& items = Namen.Items;
    // A move past either end does nothing; Hoch on the first item, for example, asks for index -1.
    if (von < 0 || nach < 0 || von >= static_cast<int>(items.size()) ||
        nach >= static_cast<int>(items.size()))
        return;
    std::swap(items[static_cast<std::size_t>(von)], items[static_cast<std::size_t>(nach)]);
    // The selection follows the moved item, so repeated clicks keep moving the same division.
    Namen.ItemIndex = nach;
}

void FrameWkReihe::HochClick() { Tauschen(Namen.ItemIndex, Namen.ItemIndex - 1); }

void FrameWkReihe::RunterClick() { Tauschen(Namen.ItemIndex, Namen.ItemIndex + 1); }

void FrameWkReihe::ZurueckClick() {
    // The record is reordered first, then the main dialog rebuilds its rows from it, showing the
    // new order.
    FrameReihenfolgeSetzen(framework_.Daten(), Namen.Items);
    framework_.ZeilenAnzeigen();
    Geschlossen = true;
}

// --- chooser ----------------------------------------------------------------------------------

std::unique_ptr<HTMLFramework> StaffelUebergreifendForm::HTMLFrameworkClick() {
    // The caller owns the dialog, which arrives with its settings already loaded by FormShow.
    auto framework = std::make_unique<HTMLFramework>(a_);
    framework->FormShow();
    return framework;
}

}  // namespace zemo
