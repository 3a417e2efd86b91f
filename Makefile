# The entry points: `make run` and `make test` set up everything they need.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DGEKSAGRAF_WERROR=ON
endif

# Sanitizer reports fail the run; only leaks from Qt's and the X libraries' own lifetime data are suppressed.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test test-plain test-sanitize sanitize-build fuzz bench install package package-check clean

all: build

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./tools/run-on-display.sh $(BUILD)/geksagraf

test: test-plain test-sanitize

test-plain: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built by clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# with each fuzz target run for FUZZ_SECONDS.
sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DGEKSAGRAF_SANITIZE=ON -DGEKSAGRAF_FUZZ=ON -DGEKSAGRAF_BENCH=OFF -DFUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	@cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Fuzzing for as long as asked: make fuzz FUZZ_SECONDS=3600
fuzz: sanitize-build
	@cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -L fuzz

# PREFIX=... for somewhere other than /usr/local
install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	@cd $(BUILD) && cpack >/dev/null && ls $(CURDIR)/$(BUILD)/geksagraf_*.deb

# Installs the package system-wide, tries it and removes it: for CI and packagers.
package-check: package
	@./tools/package-check.sh $(BUILD)

bench: build
	@./bench/run-all.sh $(BUILD)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
