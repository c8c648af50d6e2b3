# The two commands of a fresh machine: `make run` and `make test` (both install what they need).

BUILD     ?= build
SAN_BUILD ?= build-san
JOBS      ?= 2
# A user's first build must not stop at a newer compiler's new warning; the tests and CI
# build with warnings as errors.
WERROR    ?= OFF
PROGRAMM   = $(BUILD)/zemo
SAMPLE     = $(PROGRAMM)/Files/Test.Lga

.PHONY: all deps build run test test-haupt test-san test-format bench daten bildschirmfotos clean

all: build

deps:
	scripts/install-deps.sh

# The program with the desktop (when Qt 6 is there), the command-line program, tests, benchmarks.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DZEMO_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(PROGRAMM)/zemo ] && [ -n "$${DISPLAY}$${WAYLAND_DISPLAY}" ]; then \
		$(PROGRAMM)/zemo $(SAMPLE); \
	else \
		echo "Keine grafische Oberfläche (DISPLAY) oder kein Qt: die Beispielliga mit zemo-cli."; \
		$(PROGRAMM)/zemo-cli info $(SAMPLE); \
	fi

# Every test: the full build, then the logic without Qt under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), which also runs each fuzzer briefly.
test: test-format test-haupt test-san

# The whole tree is kept in the form .clang-format gives it.
test-format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

test-haupt: WERROR = ON
test-haupt: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600

test-san: deps
	CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DZEMO_GUI=OFF -DZEMO_SANITIZE=ON \
		-DZEMO_FUZZ=ON -DZEMO_BENCH=OFF -DZEMO_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure --timeout 900 -L 'logik|fuzz'

bench: build
	$(BUILD)/bench/zemo_bench

# Rewrites the shipped data files in data/ with the programs in tools/.
daten: build
	cmake --build $(BUILD) --target daten-neu

# Pictures of the windows for the documentation, taken on an X server with a window manager,
# and of the sample league's web site, drawn by headless Chromium.
bildschirmfotos: build
	tests/desktop/mit_x.sh $(PROGRAMM)/zemo-bildschirmfotos docs/screenshots

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
