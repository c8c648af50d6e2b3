#pragma once
// A real FTP server on a free loopback port for the length of a test: ftp_server.py beside
// this file, started as a child process with a home folder of its own and stopped again.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/python_dienst.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {

struct FtpServerArt {
    bool tls = false;
    bool ohneMlsd = false;
    std::string verboten;  // a folder name the server refuses
    int feindlich = -1;    // >= 0: crafted listings with hostile names and this many files
};

class FtpTestServer {
public:
    static constexpr const char* kBenutzer = "liga";
    static constexpr const char* kPasswort = "geheim";

    explicit FtpTestServer(const FtpServerArt& art = {}) {
        std::filesystem::create_directories(home());
        const std::string skript =
            (std::filesystem::path(ZEMO_TESTDATEN).parent_path() / "exchange" / "ftp_server.py")
                .string();
        std::vector<std::string> worte = {
            skript,       "--home",  home().string(), "--portdatei", (ordner_ / "port").string(),
            "--benutzer", kBenutzer, "--passwort",    kPasswort};
        if (art.tls) worte.insert(worte.end(), {"--tls", ordner_.pfad().string()});
        if (art.ohneMlsd) worte.push_back("--ohne-mlsd");
        if (!art.verboten.empty()) worte.insert(worte.end(), {"--verboten", art.verboten});
        if (art.feindlich >= 0)
            worte.insert(worte.end(), {"--feindlich", std::to_string(art.feindlich)});
        server_.Starten("der FTP-Server", worte, ordner_ / "port");
    }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // The server goes away, as a crashed or unplugged one does.
    void Beenden() { server_.Beenden(); }

    int port() const { return server_.port(); }
    std::filesystem::path home() const { return ordner_ / "home"; }
    // The certificate a TLS server made for itself.
    std::filesystem::path zertifikat() const { return ordner_ / "zertifikat.pem"; }

private:
    TempOrdner ordner_;
    PythonDienst server_;
};

// Every file below `ordner` by its relative path, with its bytes.
inline std::map<std::string, std::string> Baum(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file())
            dateien[std::filesystem::relative(e.path(), ordner).string()] = DateiInhalt(e.path());
        else if (e.is_directory())
            dateien[std::filesystem::relative(e.path(), ordner).string() + "/"] = "";
    return dateien;
}

}  // namespace zemo::test
