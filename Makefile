# Front door: `make run` starts the game, `make test` runs every test.
# Both first install whatever Debian packages the build needs and are missing.

JOBS ?= $(shell nproc)
BUILD := build
ARGS ?=

# Debian 12 packages the build, the tests, the asset generator and the package (`make deb`) need.
DEBS := g++ cmake ninja-build pkg-config make \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev \
	libjpeg62-turbo-dev libpng-dev \
	libpugixml-dev libjsoncpp-dev libcurl4-openssl-dev libzip-dev libfontconfig-dev libunibreak-dev \
	librsvg2-dev libcairo2-dev libmp3lame-dev lame \
	libgtest-dev libgmock-dev libcpp-httplib-dev \
	openjdk-17-jdk-headless \
	xvfb evilwm libx11-dev libxtst-dev \
	fonts-noto-cjk fonts-dejavu-core \
	fonts-open-sans fonts-league-spartan fonts-quicksand fonts-comfortaa fonts-comic-neue \
	dpkg-dev desktop-file-utils groff-base lintian appstream
BENCH_DEBS := libbenchmark-dev libopencv-dev xvfb
# Only `make fuzz` needs clang and its fuzzer runtime.
FUZZ_DEBS := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
FUZZ_REGRESSIONS := tests/data/fuzz-regressions

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

define install_missing
	@missing=$$(for p in $(1); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

CONFIGURE = cmake -S . -G Ninja -DPEBBLETON_ASSETS_DIR=$(CURDIR)/$(BUILD)/assets \
	-DPEBBLETON_PACKAGE_DIR=$(CURDIR)/$(BUILD)/package

.PHONY: run test soak deb tsan bench fuzz devserver gallery deps bench-deps configure-release configure-asan configure-tsan assets clean

# Pictures, sounds, fonts and text assets into $(BUILD)/assets, remade when a source changes
# (assetgen itself skips each output whose recipe is unchanged).
ASSET_SOURCES := $(shell find art assets tools/assetgen -type f 2>/dev/null)

assets: $(BUILD)/assets/.stamp

$(BUILD)/assets/.stamp: $(ASSET_SOURCES) | deps
	@[ -f $(BUILD)/assetgen/build.ninja ] || cmake -S tools/assetgen -B $(BUILD)/assetgen -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/assetgen -j $(JOBS)
	$(BUILD)/assetgen/assetgen --root . --out $(BUILD)/assets --jobs $(JOBS)
	@touch $@

deps:
	$(call install_missing,$(DEBS))

bench-deps: deps
	$(call install_missing,$(BENCH_DEBS))

configure-release: deps
	@[ -f $(BUILD)/release/build.ninja ] || $(CONFIGURE) -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DPEBBLETON_TESTS=OFF

configure-asan: deps
	@[ -f $(BUILD)/asan/build.ninja ] || $(CONFIGURE) -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=Debug -DPEBBLETON_SANITIZE=ON

run: configure-release assets
	cmake --build $(BUILD)/release -j $(JOBS)
	$(BUILD)/release/desktop/pebbleton $(ARGS)

# The Debian package of the release program, written into $(BUILD)/package/; the tests unpack and run it.
deb: configure-release assets
	cmake --build $(BUILD)/release -j $(JOBS)
	cd $(BUILD)/release && cpack -G DEB

test: configure-asan assets deb
	cmake --build $(BUILD)/asan -j $(JOBS)
	ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS) --timeout 600

# The monkey soak: SOAK_MINUTES simulated minutes of seeded random play under the sanitizers, seed SOAK_SEED
# (random when empty, printed either way). A failing seed's script is kept in $(SOAK_REGRESSIONS)/, which
# make test replays.
SOAK_MINUTES ?= 30
SOAK_SEED ?=
SOAK_REGRESSIONS := tests/desktop/soak/regressions
soak: configure-asan assets
	cmake --build $(BUILD)/asan -j $(JOBS) --target desktop_tests pebbleton_desktop
	SOAK_MINUTES=$(SOAK_MINUTES) SOAK_SEED=$(SOAK_SEED) $(BUILD)/asan/tests/desktop_tests \
		--gtest_also_run_disabled_tests --gtest_filter='Soak.DISABLED_Long'

bench: bench-deps
	@[ -f $(BUILD)/bench/build.ninja ] || $(CONFIGURE) -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DPEBBLETON_TESTS=OFF -DPEBBLETON_BENCH=ON
	cmake --build $(BUILD)/bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# The tests where worker threads meet the main thread, under ThreadSanitizer (slow, so not part of `make test`).
TSAN_ENGINE_TESTS := MainThreadQueue*:HttpClient*:TexturePreloader*
TSAN_TARVO_TESTS := NetworkTest*:AdvManager*:PopupManager*:PageLayerTest*
tsan: configure-tsan assets
	cmake --build $(BUILD)/tsan -j $(JOBS) --target engine_tests tarvo_tests
	TSAN_OPTIONS=halt_on_error=1 $(BUILD)/tsan/tests/engine_tests --gtest_filter='$(TSAN_ENGINE_TESTS)'
	TSAN_OPTIONS=halt_on_error=1 $(BUILD)/tsan/tests/tarvo_tests --gtest_filter='$(TSAN_TARVO_TESTS)'

configure-tsan: deps
	@[ -f $(BUILD)/tsan/build.ninja ] || $(CONFIGURE) -B $(BUILD)/tsan -DCMAKE_BUILD_TYPE=Debug -DPEBBLETON_TSAN=ON

# The local stand-in of the maker's data server, on a free loopback port (DEVSERVER_PORT to choose one).
DEVSERVER_PORT ?= 0
devserver: deps assets
	@[ -f $(BUILD)/devserver/build.ninja ] || cmake -S tools/devserver -B $(BUILD)/devserver -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/devserver -j $(JOBS)
	$(BUILD)/devserver/devserver --port $(DEVSERVER_PORT) --samples tools/devserver/samples --pictures $(BUILD)/assets

# Every screen on the four screen shapes, the text screens in every language, into $(BUILD)/gallery/
# with an index.html, rendered by the release program against the local data server.
gallery: configure-release assets
	cmake --build $(BUILD)/release -j $(JOBS)
	@[ -f $(BUILD)/devserver/build.ninja ] || cmake -S tools/devserver -B $(BUILD)/devserver -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)/devserver -j $(JOBS)
	tools/gallery/gallery.sh $(BUILD)/release/desktop/pebbleton $(BUILD)/devserver/devserver $(BUILD)/assets \
		$(BUILD)/gallery $(JOBS)

# Each fuzzer runs FUZZ_SECONDS; an input that crashes one is kept in $(FUZZ_REGRESSIONS)/<name>/,
# which the normal tests replay.
fuzz: deps
	$(call install_missing,$(FUZZ_DEBS))
	@[ -f $(BUILD)/fuzz/build.ninja ] || CC=clang CXX=clang++ $(CONFIGURE) -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=Debug \
		-DPEBBLETON_SANITIZE=ON -DPEBBLETON_FUZZ=ON -DPEBBLETON_TESTS=OFF
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target LocalizedStringsFuzzer OdsReaderFuzzer
	@status=0; \
	for run in "LocalizedStringsFuzzer strings fuzz/seeds/strings" "OdsReaderFuzzer ods tests/data/ods"; do \
		set -- $$run; mkdir -p $(BUILD)/fuzz/corpus/$$2 $(FUZZ_REGRESSIONS)/$$2; \
		echo "== $$1 for $(FUZZ_SECONDS) s"; \
		$(BUILD)/fuzz/fuzz/$$1 -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_REGRESSIONS)/$$2/ \
			$(BUILD)/fuzz/corpus/$$2 $$3 || status=1; \
	done; \
	[ $$status = 0 ] || echo "Crashing inputs were kept in $(FUZZ_REGRESSIONS)/; make test replays them."; \
	exit $$status

clean:
	rm -rf $(BUILD)
