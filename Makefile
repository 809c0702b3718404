# SPDX-FileCopyrightText: 2026 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands of the README, and a few helpers around CMake.
#   make run            install what is missing, build, start the program
#   make test           install what is missing, build, run every test
#   make test-sanitize  every test again, built with AddressSanitizer and
#                       UndefinedBehaviorSanitizer, the monkey test longer
#   make bench          every benchmark; writes docs/performance.md
#   make fairness       checks the dice are fair; writes docs/fairness.md
#   make package        the Debian package vorlat_VERSION_ARCH.deb, built with
#                       dpkg-buildpackage and checked by lintian
#   make windows        the Windows program: dist/vorlat-VERSION-windows-x64.zip
#                       and dist/vorlat-VERSION-windows-x64-setup.exe
#   make test-windows   the Qt tests built for Windows, run under Wine
#   make check-windows  the zip's program and the installer under Wine in a
#                       real X session (scripts/windows/build says how)

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test test-sanitize build configure deps bench fairness package screenshot clean \
	windows test-windows check-windows

# The program alone: a teacher who asked for the window does not wait for the
# tests and benchmarks to compile.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vorlat
	$(BUILD_DIR)/vorlat

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
# 4 seeds x 25,000 actions.
SANITIZE_MONKEY_ACTIONS ?= 25000
# tst_classlive's class: each pupil a program of its own, at several times
# its memory under the sanitizers.
SANITIZE_CLASS_PUPILS ?= 10
# With no session bus named, Qt's accessibility looks for one through libdbus'
# autolaunch, which forks; a child forked while another thread held
# AddressSanitizer's allocator lock waits for it for ever, and the window never
# opens. So these runs name a bus that cannot exist. (The checks that talk to
# a bus start one of their own with dbus-run-session, which names it.)
SANITIZE_SESSION_BUS = unix:path=/dev/null/no-bus

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DVORLAT_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
	  VORLAT_MONKEY_ACTIONS=$(SANITIZE_MONKEY_ACTIONS) VORLAT_CLASS_PUPILS=$(SANITIZE_CLASS_PUPILS) \
	  DBUS_SESSION_BUS_ADDRESS=$(SANITIZE_SESSION_BUS) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# install-deps runs once, and again only when its package list changes.
DEPS_STAMP = $(BUILD_DIR)/.install-deps.stamp

deps: $(DEPS_STAMP)

$(DEPS_STAMP): scripts/install-deps
	scripts/install-deps
	mkdir -p $(BUILD_DIR) && touch $@

BENCH_DIR ?= build-bench

# Release build of its own; writes docs/performance.md, fails when a goal does not hold.
bench:
	scripts/install-deps bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVORLAT_BUILD_TESTS=OFF -DVORLAT_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/run-bench $(BENCH_DIR)

PACKAGE_DIR ?= build-package
# The package's maintainer, "Name <address>": the builder's, as Debian's own
# tools take it (DEBFULLNAME and DEBEMAIL, else git's user), unless given.
VORLAT_MAINTAINER ?= $(shell scripts/package-maintainer)

# The source package and vorlat_VERSION_ARCH.deb (with its -dbgsym package)
# built the Debian way (debian/, dh, dpkg-buildpackage) in $(PACKAGE_DIR),
# checked by lintian; the .deb is copied to the top directory. The addresses a
# distributor sets (VORLAT_HOMEPAGE=https://... and the others of
# CMakeLists.txt, VORLAT_CONTACT) are passed on from the environment.
package:
	scripts/install-deps package
	MAINTAINER="$(VORLAT_MAINTAINER)" scripts/build-package $(PACKAGE_DIR)

FAIRNESS_DIR ?= build-fairness

# Release build of its own; about ten minutes; exits 1 when a check fails or a
# planted faulty generator goes uncaught. One faulty generator alone:
# $(FAIRNESS_DIR)/tools/vorlat-fairness --generator period-24
fairness:
	scripts/install-deps fairness
	cmake -S . -B $(FAIRNESS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVORLAT_BUILD_TESTS=OFF -DVORLAT_BUILD_BENCH=OFF -DVORLAT_BUILD_FAIRNESS=ON
	cmake --build $(FAIRNESS_DIR) -j $(JOBS) --target vorlat-fairness
	$(FAIRNESS_DIR)/tools/vorlat-fairness --planted --out docs/fairness.md

screenshot: build
	scripts/screenshot $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(FAIRNESS_DIR) $(PACKAGE_DIR) vorlat_*.deb build-windows dist

# The Windows program, built in a Debian 13 root kept in the cache with Qt for
# Windows (scripts/windows/build; as root, or through sudo).
windows:
	scripts/windows/build package

# (with this machine's own driven program, which a Windows pupil's joins)
test-windows: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vorlat-classdriver
	VORLAT_NATIVE_BUILD=$(BUILD_DIR) scripts/windows/build test

check-windows:
	scripts/windows/build check
