# The two commands of the README, and a few helpers around CMake.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build configure deps bench screenshot clean

run: build
	$(BUILD_DIR)/vorlat

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	scripts/install-deps

bench: build
	scripts/run-bench $(BUILD_DIR)

screenshot: build
	scripts/screenshot $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
