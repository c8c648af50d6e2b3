#pragma once
// The SMTP sink of the mail tests as a child process on a free loopback port, started in a
// folder of its own and stopped when the object goes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "hilfe/testhilfe.h"

namespace zemo::test {

class MailSenke {
public:
    // `argumente`: "--login", "U:P" or "--verschwinden", as mail_senke.py takes them.
    explicit MailSenke(std::vector<std::string> argumente = {}) {
        const std::filesystem::path skript =
            std::filesystem::path(__FILE__).parent_path() / "mail_senke.py";
        // The distribution's interpreter carries aiosmtpd; another one first on the PATH may not.
        const std::string python =
            std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        std::vector<std::string> alle = {python, skript.string(), ordner_.pfad().string()};
        alle.insert(alle.end(), argumente.begin(), argumente.end());
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (std::string& a : alle) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(ordner_ / "port") && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string port = DateiInhalt(ordner_ / "port");
        EXPECT_FALSE(port.empty()) << "the SMTP sink did not start";
        port_ = port.empty() ? 0 : std::stoi(port);
    }
    ~MailSenke() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    MailSenke(const MailSenke&) = delete;
    MailSenke& operator=(const MailSenke&) = delete;

    int port() const { return port_; }
    // The folder of the n-th mail received (1-based), whether it exists or not.
    std::filesystem::path mail(int n) const { return ordner_ / ("mail" + std::to_string(n)); }
    int anzahl() const {
        int n = 0;
        while (std::filesystem::exists(mail(n + 1))) ++n;
        return n;
    }

private:
    TempOrdner ordner_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace zemo::test
