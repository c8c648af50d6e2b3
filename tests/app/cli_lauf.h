#pragma once
// Runs the built zemo-cli as a user runs it: no input, standard output and standard error
// caught, the exit code.

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"

namespace zemo::test {

struct Lauf {
    int code;
    std::string aus;
    std::string fehler;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline Lauf Starten(const std::vector<std::string>& argumente) {
    TempOrdner ablage;
    std::string befehl = Quote(ZEMO_CLI);
    for (const auto& a : argumente) befehl += " " + Quote(a);
    befehl += " </dev/null >" + Quote((ablage / "aus").string()) + " 2>" +
              Quote((ablage / "fehler").string());
    const int status = std::system(befehl.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, DateiInhalt(ablage / "aus"),
            DateiInhalt(ablage / "fehler")};
}

}  // namespace zemo::test
