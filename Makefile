# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The entry points: `make run` and `make test` set up everything they need.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
WINDOWS_BUILD ?= build-windows
COVERAGE_BUILD ?= build-coverage
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DGEKSAGRAF_WERROR=ON
endif

# What apt prints while installing goes here, behind one line on the terminal.
export DEPS_LOG ?= $(CURDIR)/$(BUILD)/install-deps.log

# Apt, configure and build take turns under one lock in the build folder: a second make in
# this checkout (another terminal, an editor's build) waits for them, then goes on.
locked = ./tools/locked.sh $(BUILD) sh -c
# configure FOLDER,ARGS: a new build folder is made for Ninja; one made earlier keeps its own generator.
configure = cmake -S . -B $(1) $$([ -f $(1)/CMakeCache.txt ] || echo -G Ninja) $(CMAKE_FLAGS) $(2) >/dev/null

# Sanitizer reports fail the run; only leaks of Qt's and the X libraries' own are suppressed, by
# the functions that make them: the stacks are unwound in full, through Qt's frames too.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp:print_suppressions=0

.PHONY: all help program run check test test-plain test-sanitize sanitize-build fuzz coverage bench install uninstall \
	package package-check test-debian13 test-debian-testing windows test-windows reproducible-check format clean

all: program

help:
	@echo 'make run            install what is missing (Debian packages), build, open the program'
	@echo 'make check          the fast tests (unit, widget), a few seconds once built'
	@echo 'make test           every test, in build/ (g++) and build-sanitize/ (clang, ASan, UBSan)'
	@echo 'make install        the program into PREFIX (/usr/local; PREFIX=~/.local for you alone)'
	@echo 'make uninstall      remove what make install put down'
	@echo 'make package        the .deb, in build/; make package-check installs, tries and removes it'
	@echo 'make windows        the Windows zip and installer; make test-windows tries them under wine'
	@echo 'make coverage       lines and branches that the tests (end to end too) and fuzz seeds reach'
	@echo 'make bench          the benchmarks, each against a baseline measured in the same run'
	@echo 'make fuzz           the fuzzers for FUZZ_SECONDS (30) each'
	@echo 'make test-debian13  make run, make test and make package-check in a fresh Debian 13 root'
	@echo 'make test-debian-testing  the same in a fresh Debian testing root'
	@echo 'make reproducible-check  every package built twice and compared byte for byte'
	@echo 'make format         format the C++ as .clang-format says'
	@echo 'make clean          remove the build folders'
	@echo 'JOBS=N sets the parallel jobs (all cores unless told). The docs: README.md, docs/.'

# Only the program: a build folder made here has no tests in it until `make test` adds them.
program:
	@$(locked) './tools/install-deps.sh run && \
	  { [ -f $(BUILD)/CMakeCache.txt ] || $(call configure,$(BUILD),-DBUILD_TESTING=OFF); } && \
	  cmake --build $(BUILD) -j $(JOBS) --target geksagraf'

# Without a display it says so before installing or building anything.
run:
	@./tools/run-on-display.sh --check
	@$(MAKE) --no-print-directory program
	@./tools/run-on-display.sh $(BUILD)/geksagraf

# The fast tier: the unit and widget tests of the plain tree, and only what they need built.
check:
	@$(locked) './tools/install-deps.sh check && $(call configure,$(BUILD),-DBUILD_TESTING=ON) && \
	  cmake --build $(BUILD) -j $(JOBS) --target check_tests'
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^(unit|widget)$$'

# Both trees run even when the first fails, so that one run shows everything that is wrong;
# one line at the end gives the verdict on both.
test:
	@start=$$(date +%s); status=0; \
	$(MAKE) --no-print-directory test-plain || status=1; \
	$(MAKE) --no-print-directory test-sanitize || status=1; \
	./tools/test-verdict.sh $$start $(BUILD) $(SANITIZE_BUILD); \
	exit $$status

# Each tree's results also go to a JUnit report, which the verdict reads.
test-plain:
	@rm -f $(BUILD)/test-results.xml
	@$(locked) './tools/install-deps.sh test && $(call configure,$(BUILD),-DBUILD_TESTING=ON) && \
	  cmake --build $(BUILD) -j $(JOBS)'
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit $(CURDIR)/$(BUILD)/test-results.xml

# The whole suite again, built by clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# with each fuzz target run for FUZZ_SECONDS. The build lists each test binary's tests by running
# it, so it runs with the sanitizers' settings too.
sanitize-build:
	@$(locked) './tools/install-deps.sh test && \
	  $(call configure,$(SANITIZE_BUILD),-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DBUILD_TESTING=ON -DGEKSAGRAF_SANITIZE=ON -DGEKSAGRAF_FUZZ=ON -DFUZZ_SECONDS=$(FUZZ_SECONDS)) && \
	  $(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)'

test-sanitize:
	@rm -f $(SANITIZE_BUILD)/test-results.xml
	@$(MAKE) --no-print-directory sanitize-build
	@cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) \
	  --output-junit $(CURDIR)/$(SANITIZE_BUILD)/test-results.xml

# Fuzzing for as long as asked: make fuzz FUZZ_SECONDS=3600
fuzz: sanitize-build
	@cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -L fuzz

# Lines and branches of our own code that the unit, widget, layout and end-to-end tests and the fuzzers'
# seeds reach, measured by clang's source-based coverage in a tree of its own.
coverage:
	@$(locked) './tools/install-deps.sh coverage && \
	  $(call configure,$(COVERAGE_BUILD),-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DBUILD_TESTING=ON -DGEKSAGRAF_COVERAGE=ON -DGEKSAGRAF_FUZZ=ON -DFUZZ_SECONDS=0) && \
	  cmake --build $(COVERAGE_BUILD) -j $(JOBS)'
	@JOBS=$(JOBS) ./tools/coverage.sh $(COVERAGE_BUILD)

# `make test` once more, in a fresh Debian 13 root made from the archive this machine uses.
test-debian13:
	@$(locked) './tools/install-deps.sh debian13'
	@./tools/test-in-debian.sh trixie

# The same in Debian testing (forky): the next Qt, compilers and screen reader.
test-debian-testing:
	@$(locked) './tools/install-deps.sh debian13'
	@./tools/test-in-debian.sh forky

# The stripped program and its desktop files into PREFIX (/usr/local unless named), said
# before building when that needs root; `make uninstall` removes what the install put down.
install:
	@./tools/install.sh check $(or $(PREFIX),/usr/local)
	@./tools/install.sh as-owner $(MAKE) --no-print-directory program
	@./tools/install.sh install $(BUILD) $(or $(PREFIX),/usr/local)

uninstall:
	@./tools/install.sh uninstall $(BUILD)

package: program
	@$(locked) './tools/install-deps.sh package && ./tools/package-deb.sh $(BUILD)'

# Installs the package system-wide, tries it and removes it: for CI and packagers.
package-check: package
	@$(locked) './tools/install-deps.sh package-check'
	@./tools/package-check.sh $(BUILD)

bench:
	@$(locked) './tools/install-deps.sh bench && $(call configure,$(BUILD),-DGEKSAGRAF_BENCH=ON) && \
	  cmake --build $(BUILD) -j $(JOBS)'
	@./bench/run-all.sh $(BUILD)

# The Windows build, cross-compiled with Qt and libjpeg from Debian's sources (cached in
# ~/.cache/geksagraf-windows): a portable zip and an installer in $(WINDOWS_BUILD)/.
windows:
	@JOBS=$(JOBS) ./tools/locked.sh $(WINDOWS_BUILD) ./tools/build-windows.sh $(WINDOWS_BUILD)

# Every package built twice, in two clones of the commit, and compared byte for byte.
reproducible-check:
	@JOBS=$(JOBS) ./tools/check-reproducible.sh

# Both under wine on Xvfb: the unpacked zip end to end, then install, run and uninstall.
test-windows: windows
	@./tools/test-windows.sh $(WINDOWS_BUILD)

# Formats the C++ as .clang-format says; `make test` fails on anything left unformatted.
format:
	@$(locked) './tools/install-deps.sh format'
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(WINDOWS_BUILD) $(COVERAGE_BUILD)
