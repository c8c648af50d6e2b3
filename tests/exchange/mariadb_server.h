#pragma once
// A MariaDB server of its own for the tests that load SQL scripts: started once on the first
// use, in a temporary folder, on a private socket without networking and without grant
// tables, and ended when the test program ends. Statements go through the ordinary command
// line client, as a web host would run the scripts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zemo::test {

struct ClientAntwort {
    int status = -1;      // the client's exit status; 0 when every statement ran
    std::string ausgabe;  // what it printed, error messages included
};

class MariaDbServer {
public:
    // The one server of the test program; started on the first call.
    static MariaDbServer& Instanz() {
        static MariaDbServer server;
        return server;
    }

    bool laeuft() const { return laeuft_; }
    const std::string& fehler() const { return fehler_; }

    // A fresh, empty database.
    void DatenbankNeu(const std::string& name) {
        Ausfuehren("", "DROP DATABASE IF EXISTS " + name + "; CREATE DATABASE " + name + ";",
                   "utf8mb4");
    }

    // Runs a script file in database `db`, the client talking in `zeichensatz`.
    ClientAntwort Skript(const std::string& db, const std::filesystem::path& datei,
                         const std::string& zeichensatz) const {
        return Client(db, datei, zeichensatz);
    }

    // Runs statements given as text; the output is raw (no escaping), tab-separated, one row
    // a line, without column names.
    ClientAntwort Ausfuehren(const std::string& db, const std::string& sql,
                             const std::string& zeichensatz = "utf8mb4") {
        const std::filesystem::path datei = ordner_ / ("anfrage" + std::to_string(++anfragen_));
        std::ofstream(datei, std::ios::binary) << sql;
        ClientAntwort antwort = Client(db, datei, zeichensatz);
        std::filesystem::remove(datei);
        return antwort;
    }

    // The rows of a query, each row's fields joined by tabs.
    std::vector<std::string> Zeilen(const std::string& db, const std::string& sql) {
        const ClientAntwort antwort = Ausfuehren(db, sql);
        EXPECT_EQ(antwort.status, 0) << sql << "\n" << antwort.ausgabe;
        std::vector<std::string> zeilen;
        std::size_t pos = 0;
        while (pos < antwort.ausgabe.size()) {
            std::size_t ende = antwort.ausgabe.find('\n', pos);
            if (ende == std::string::npos) ende = antwort.ausgabe.size();
            zeilen.push_back(antwort.ausgabe.substr(pos, ende - pos));
            pos = ende + 1;
        }
        return zeilen;
    }

    // The single value of a query.
    std::string Wert(const std::string& db, const std::string& sql) {
        const std::vector<std::string> zeilen = Zeilen(db, sql);
        return zeilen.size() == 1 ? zeilen[0] : "<" + std::to_string(zeilen.size()) + " Zeilen>";
    }

    ~MariaDbServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        std::error_code f;
        if (!ordner_.empty()) std::filesystem::remove_all(ordner_, f);
    }

private:
    MariaDbServer() {
        char muster[] = "/tmp/zemo-mariadb-XXXXXX";
        if (!mkdtemp(muster)) {
            fehler_ = "kein temporärer Ordner";
            return;
        }
        ordner_ = muster;
        socket_ = ordner_ / "socket";
        std::filesystem::create_directories(ordner_ / "daten");
        std::vector<std::string> argumente = {
            "mariadbd",
            "--no-defaults",
            "--datadir=" + (ordner_ / "daten").string(),
            "--socket=" + socket_.string(),
            "--pid-file=" + (ordner_ / "pid").string(),
            "--log-error=" + (ordner_ / "fehler.log").string(),
            "--skip-networking",
            "--skip-grant-tables",
            "--skip-log-bin",
            "--innodb-buffer-pool-size=8M",
        };
        // The server refuses to run as root unless told so.
        if (getuid() == 0) argumente.push_back("--user=root");
        std::vector<char*> argv;
        for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // What the server says before its log is open goes to a file beside it.
        const std::string ausgabe = (ordner_ / "ausgabe.log").string();
        posix_spawn_file_actions_t umleitung;
        posix_spawn_file_actions_init(&umleitung);
        posix_spawn_file_actions_addopen(&umleitung, 1, ausgabe.c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_adddup2(&umleitung, 1, 2);
        const int gestartet =
            posix_spawnp(&pid_, "mariadbd", &umleitung, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&umleitung);
        if (gestartet != 0) {
            pid_ = 0;
            fehler_ = "mariadbd lässt sich nicht starten";
            return;
        }
        // The server is ready when its client answers on the socket.
        for (int versuch = 0; versuch < 300; ++versuch) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                fehler_ = "mariadbd hat sich beendet; siehe " + (ordner_ / "fehler.log").string();
                return;
            }
            if (std::filesystem::exists(socket_) && Ausfuehren("", "SELECT 1;").status == 0) {
                laeuft_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        fehler_ = "mariadbd antwortet nicht";
    }

    ClientAntwort Client(const std::string& db, const std::filesystem::path& eingabe,
                         const std::string& zeichensatz) const {
        const std::string befehl = "mariadb --no-defaults --socket='" + socket_.string() +
                                   "' --default-character-set=" + zeichensatz +
                                   " --batch --raw --skip-column-names " + db + " < '" +
                                   eingabe.string() + "' 2>&1";
        ClientAntwort antwort;
        FILE* rohr = popen(befehl.c_str(), "r");
        if (!rohr) return antwort;
        char puffer[4096];
        for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;)
            antwort.ausgabe.append(puffer, n);
        const int status = pclose(rohr);
        antwort.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return antwort;
    }

    std::filesystem::path ordner_;
    std::filesystem::path socket_;
    pid_t pid_ = 0;
    bool laeuft_ = false;
    std::string fehler_;
    int anfragen_ = 0;
};

}  // namespace zemo::test
