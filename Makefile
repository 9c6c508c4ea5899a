# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
# The whole suite again, in a Debug build with assertions, under AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer, at -O1 as the sanitizers advise: the walks over
# every hand take a quarter of the time they take unoptimized. The tests but those walks are
# compiled without optimization, six times faster.
ASAN_BUILD ?= build-asan
# The libFuzzer targets, built with clang; their corpora and findings stay in this folder.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

SANITIZE := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
# Any report ends the program with a failure; a library's own leak would be named in
# tests/lsan.supp (none is today).
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
FUZZ_TARGETS := profile save record

.PHONY: all setup build run test test-release test-release-run test-sanitizers sanitizer-build \
	sanitizer-run fuzz fuzz-build fuzz-target fuzz-together bench install package clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DORVAT_TESTS_UNOPTIMIZED=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/orvat-poker

# The Release suite, the sanitizer suite, then each fuzz target for a minute (two of them side
# by side, a core each); the time of each stage is printed at the end.
test: setup
	@bash scripts/stages.sh "Release build=build" "Release tests=test-release-run" \
		"sanitizer build=sanitizer-build" "sanitizer tests=sanitizer-run" \
		"fuzz build=fuzz-build" \
		"fuzz_profile+save=fuzz-together FUZZ_TOGETHER=profile,save FUZZ_SECONDS=60" \
		"fuzz_record=fuzz-target FUZZ_TARGET=record FUZZ_SECONDS=60"

test-release: build
	@$(MAKE) --no-print-directory test-release-run

test-release-run:
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitizers: sanitizer-build
	@$(MAKE) --no-print-directory sanitizer-run

sanitizer-build: setup
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORVAT_BENCHMARKS=OFF -DORVAT_TIMEOUT_SCALE=5 \
		-DORVAT_TESTS_UNOPTIMIZED=ON \
		-DCMAKE_CXX_FLAGS="$(SANITIZE) -O1" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@# The tools the build runs (the sounds' and the icon's) are sanitizer programs too; their
	@# leaks at exit are Qt's and theirs, not the game's.
	@env $(SANITIZER_ENV) ASAN_OPTIONS=detect_leaks=0 cmake --build $(ASAN_BUILD) -j $(JOBS)

sanitizer-run:
	cd $(ASAN_BUILD) && env $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

# No clang, or a clang without its runtime, fails the stage with a message saying so.
fuzz-build: setup
	@command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing; the fuzz targets need clang" \
		"and its runtime (Debian: clang libclang-rt-dev, which scripts/setup.sh installs)" >&2; exit 1; }
	@cmake -S tests/fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target in turn for FUZZ_SECONDS, from the seeds in the repository and what earlier runs
# kept; an input that fails is kept in $(FUZZ_BUILD)/findings and fails the run. Inputs may
# pass the profile file limit, so the files just under and over it are tried too.
fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
		$(MAKE) --no-print-directory fuzz-target FUZZ_TARGET=$$t || exit 1; \
	done

# Targets side by side, one to a core, each for FUZZ_SECONDS: FUZZ_TOGETHER=profile,save.
comma := ,
fuzz-together:
	@$(MAKE) --no-print-directory -j $(words $(subst $(comma), ,$(FUZZ_TOGETHER))) --output-sync=target \
		$(addprefix fuzz-run-,$(subst $(comma), ,$(FUZZ_TOGETHER)))

fuzz-run-%:
	@$(MAKE) --no-print-directory fuzz-target FUZZ_TARGET=$* FUZZ_SECONDS=$(FUZZ_SECONDS)

fuzz-target:
	@mkdir -p $(FUZZ_BUILD)/findings $(FUZZ_BUILD)/corpus/$(FUZZ_TARGET)
	@echo "== fuzz_$(FUZZ_TARGET) for $(FUZZ_SECONDS) s"
	@$(FUZZ_BUILD)/fuzz_$(FUZZ_TARGET) -max_total_time=$(FUZZ_SECONDS) -max_len=12288 \
		-print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/ \
		$(FUZZ_BUILD)/corpus/$(FUZZ_TARGET) tests/fuzz/corpus/$(FUZZ_TARGET) \
		2>$(FUZZ_BUILD)/fuzz_$(FUZZ_TARGET).log \
		|| { tail -n 40 $(FUZZ_BUILD)/fuzz_$(FUZZ_TARGET).log; exit 1; }
	@grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss' \
		$(FUZZ_BUILD)/fuzz_$(FUZZ_TARGET).log

bench: build
	@for b in bench_cards bench_table bench_record; do echo "== $$b"; $(BUILD)/bench/$$b; done
	@echo "== paytable"; $(BUILD)/paytable
	@bash bench/startup.sh $(BUILD)

# DESTDIR, when set, stages the install below it, as packagers do.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD), installable with apt-get install ./orvat-poker_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
