#pragma once
// A server of the tests written in Python, as a child process: ready once it has written the
// port it listens on into its port file, and killed again as a crashed server would go.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hilfe/testhilfe.h"

extern char** environ;

namespace zemo::test {

class PythonDienst {
public:
    // Runs /usr/bin/python3 with `argumente` and waits up to 20 s for `portdatei`; `was` names
    // the server in the error of a failed start.
    void Starten(const std::string& was, std::vector<std::string> argumente,
                 const std::filesystem::path& portdatei) {
        argumente.insert(argumente.begin(), "/usr/bin/python3");
        std::vector<char*> argv;
        for (std::string& w : argumente) argv.push_back(w.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("python3 startet nicht");
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(portdatei)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                throw std::runtime_error(was + " endete beim Start");
            }
            if (std::chrono::steady_clock::now() > bis) throw std::runtime_error("kein Port");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        port_ = std::stoi(DateiInhalt(portdatei));
    }
    void Beenden() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    ~PythonDienst() { Beenden(); }

    int port() const { return port_; }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

}  // namespace zemo::test
