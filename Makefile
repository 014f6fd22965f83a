# Entry points for a newcomer. Each one installs what it needs first.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 180
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build test test-asan check-fresh package check-package fuzz demo run bench install clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVR_SANITIZE=ON -DKVR_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@scripts/run-asan-tests $(BUILD_ASAN) $(JOBS)

# make test on a brand-new minimal Debian 12 (a chroot; needs root and the
# package mirror; minutes). The committed state is tested, not the edits.
check-fresh:
	@scripts/check-fresh $(JOBS)

# The Debian packages kelvora, kvr and kelvora-metersim in dist/, checked by
# lintian (NOCHECK=1 leaves out the tests of the package build).
package:
	@NOCHECK=$(NOCHECK) scripts/package $(JOBS)

# The packages of dist/ installed with apt on a brand-new minimal Debian 12
# (a chroot, as check-fresh; needs root and the package mirror), tried, and
# removed again.
check-package:
	@scripts/check-package

# Every fuzz target under libFuzzer for FUZZ_SECONDS each (clang; the grown
# corpora stay in $(BUILD_FUZZ)/fuzz/corpus).
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz $(BUILD_FUZZ) $(JOBS)

# Starts the program; with no real meter set up it serves the virtual meter.
demo: build
	@scripts/demo $(BUILD)

run: build
	@$(BUILD)/src/app/kelvora

bench: build
	@scripts/run-bench $(BUILD)

install: build
	@cmake --install $(BUILD)

clean:
	@rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
