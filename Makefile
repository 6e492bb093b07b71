# The two set-up commands: `make demo` and `make test`. Each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: demo test deps demo-deps build asan fuzz fuzz-run bench format clean gallery art screenshots

deps:
	@bash tools/install-deps.sh test

demo-deps:
	@bash tools/install-deps.sh demo

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DVX_TESTS=ON -DVX_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The demo alone: neither the tests nor their tools.
demo: demo-deps
	@cmake -S . -B $(BUILD) -G Ninja -DVX_TESTS=OFF -DVX_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vxdemo vxshot
	@bash tools/run-demo.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The demo's pictures and sounds, drawn again by vxart, and the catalogue's contact sheet.
art: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vxart
	@mkdir -p demo/art
	@$(BUILD)/tools/vxart demo/art
	@$(BUILD)/tools/vxart --contact-sheet docs/demo-art.png

# Every window of vxdemo rendered headless to docs/screenshots/<name>.png (docs/demo.md shows them).
screenshots: demo-deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vxshot
	@rm -f docs/screenshots/*.png
	@$(BUILD)/tools/vxshot --all docs/screenshots >/dev/null
	@echo "The $$(ls docs/screenshots/*.png | wc -l) windows of vxdemo are in docs/screenshots/"

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DVX_SANITIZE=ON -DVX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

# libFuzzer targets, built with clang; run them from build-fuzz/fuzz/.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

# Every fuzz target for MINUTES minutes, one after another, from the seeds in fuzz/corpus/;
# fails on any crash, leak or hang.
MINUTES ?= 10
fuzz-run: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target vx_fuzzers
	@bash fuzz/run.sh build-fuzz/fuzz $(MINUTES)

# Renders docs/gallery/<module>.vxform to docs/gallery/<module>.png.
gallery: build
	@bash tests/galleries.sh $(BUILD)/tools/vxshot docs/gallery docs/gallery

bench: build
	@for b in $(BUILD)/bench/vx_bench_*; do $$b; done

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	@rm -rf build build-asan build-fuzz
