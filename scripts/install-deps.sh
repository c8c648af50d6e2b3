#!/usr/bin/env bash
# Installs every Debian package ZEMO needs to build, run and test. Does nothing when all of
# them are present. Run as root (or with sudo available).
set -euo pipefail

pakete=(
    # build
    build-essential cmake ninja-build pkg-config git ccache clang-format
    # second compiler: sanitizer build and the fuzzers
    clang libclang-rt-14-dev
    # libraries
    nlohmann-json3-dev qt6-base-dev qt6-translations-l10n fonts-dejavu-core
    # FTP upload and the support mail; secrets in the desktop keyring
    libcurl4-openssl-dev qtkeychain-qt6-dev
    # the database and spreadsheet exports
    libsqlite3-dev libxlsxwriter-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the desktop tests, the screenshots and the start-up measurement: an X server with a
    # window manager, Qt's X11 platform, and the tools that check and drive them
    xvfb openbox xdotool x11-utils xauth qt6-qpa-plugins libxcb-cursor0 time
    # the statistics site opened in a real browser, and its picture for the documentation
    chromium
    # an FTP server (with TLS) and an SMTP sink on loopback for the upload and mail tests
    python3-pyftpdlib python3-openssl python3-aiosmtpd
    # the programs that read the data exports back: MariaDB, xmllint, sqlite3, openpyxl
    mariadb-server libxml2-utils sqlite3 python3-openpyxl
    # the online synchronisation: SOAP messages and zip archives
    libpugixml-dev libzip-dev
    # printable documents: PDF with cairo and pango; the programs that read them back
    libcairo2-dev libpango1.0-dev libjpeg-dev poppler-utils libreoffice-writer-nogui python3-docx
    unzip
)

fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
    exit 0
fi

echo "Installiere: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        als_root=(sudo)
    else
        echo "Fehlende Pakete: ${fehlend[*]} (bitte als root ausführen)" >&2
        exit 1
    fi
fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
