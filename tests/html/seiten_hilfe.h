#pragma once
// What the page tests share: a credit line that always draws the same address, the page image
// from hand-written lines, and the footer every content page ends with.

#include <string>
#include <vector>

#include "html/zufall.h"

namespace zemo::test {

// Always the lowest number: the credit line links the first address.
struct ErsteAdresse final : Zufallsquelle {
    int ProzentZahl() override { return 0; }
};

// Lines written out in Windows-1252, each ended by CR LF: the bytes a page must have.
inline std::string Seitenbild(const std::vector<std::string>& zeilen) {
    std::string bild;
    for (const std::string& z : zeilen) bild += z + "\r\n";
    return bild;
}

inline void Anhaengen(std::vector<std::string>& zeilen, const std::vector<std::string>& mehr) {
    zeilen.insert(zeilen.end(), mehr.begin(), mehr.end());
}

// The standard head of a page in the site folder (no snippet), with the selection-box script
// when the page shows a box.
inline std::vector<std::string> KopfZeilen(const std::string& titel, bool mitSkript) {
    std::vector<std::string> z = {"<HTML>",
                                  "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
                                  "<head>", "<Title>" + titel + "</Title>", "</head>"};
    if (mitSkript)
        Anhaengen(z, {"<SCRIPT LANGUAGE=\"javaScript\">", "<!--", "function Go(x)",
                      "  { document.location.href = x; }", "//-->", "</SCRIPT>"});
    return z;
}

// The footer on 15.03.2026 for the manager Uwe Groß with an e-mail address.
inline std::vector<std::string> FussUweGross() {
    return {"<br>",
            "<div align=\"right\" class=\"kleinBold\">",
            "Stand vom 15.03.2026 (<a href=\"mailto:uwe@example.org\">Uwe Gro\xDF</a>)<br>",
            "Statistiken erstellt mit <a href=\"http://www.zemo-liga.de\" "
            "target=_Blank><font color=\"red\">ZEMO</Font></a>",
            "</div>",
            "</body>",
            "</html>"};
}

}  // namespace zemo::test
