# The two set-up commands are `make run` and `make test`; the rest wrap CMake presets.
# Jobs: the cores, but no more than the free memory allows at about 1.5 GB per compiler (the
# sanitizer build needs that much per job); at least one. JOBS=N on the command line overrides.
JOBS ?= $(shell cores=$$(nproc 2>/dev/null || echo 2); \
  mem=$$(awk '/^MemAvailable:/ {print int($$2 / 1572864)}' /proc/meminfo 2>/dev/null); \
  [ -n "$$mem" ] || mem=$$cores; j=$$cores; [ $$mem -lt $$j ] && j=$$mem; [ $$j -lt 1 ] && j=1; echo $$j)
FUZZ_SECONDS ?= 60
ARGS ?=

.PHONY: deps run build test soak bench fuzz clean web web-deps web-test web-serve

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/src/app/rollhaven $(ARGS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Long randomised runs kept out of ctest: the sheet's undo property test over many more seeded
# games, then hundreds of bot games (game K of a run plays seed + K - 1, so the three runs play
# distinct games), all under the sanitizers. SOAK_GAMES scales both.
SOAK_GAMES ?= 300
soak: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ROLLHAVEN_PROPERTY_GAMES=$$(( $(SOAK_GAMES) / 5 )) ./build/asan/tests/rollhaven_game_tests \
	  --gtest_filter='SheetPropertyTest.*'
	@dir=$$(mktemp -d); trap 'rm -rf "$$dir"' EXIT; \
	for k in 0 1 2; do \
	  seed=$$(( 1 + k * $(SOAK_GAMES) )); echo "== $(SOAK_GAMES) bot games from seed $$seed"; \
	  status=0; ./build/asan/src/app/rollhaven --headless --bot random --games $(SOAK_GAMES) \
	    --seed $$seed --instant-roll --data-dir "$$dir/$$seed" > "$$dir/$$seed.log" 2>&1 || status=$$?; \
	  tail -n 2 "$$dir/$$seed.log"; [ $$status -eq 0 ] || exit $$status; \
	done

# Every benchmark, then one summary table of their figures against their goals (the JSON
# results stay in build/release/bench/results/). A benchmark that fails is named at the end.
bench: build
	@mkdir -p build/release/bench/results; rm -f build/release/bench/results/*.json; failed=""; \
	for b in build/release/bench/bench_*; do \
	  [ -x "$$b" ] || continue; name=$$(basename $$b); echo "== $$name"; \
	  "$$b" --benchmark_out=build/release/bench/results/$$name.json --benchmark_out_format=json \
	    || failed="$$failed $$name"; \
	done; \
	echo; echo "== summary"; ./scripts/bench-summary.sh build/release/bench/results/*.json; \
	[ -z "$$failed" ] || { echo "failed:$$failed"; exit 1; }

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus
	@# Seeds in fuzz/corpus/<target> are optional; a crash or hang fails the target (the
	@# status is the fuzzer's, not that of the tail that shortens its output).
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; name=$$(basename $$f); mkdir -p build/fuzz/corpus/$$name; \
	  seeds=""; [ -d fuzz/corpus/$$name ] && seeds=fuzz/corpus/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  status=0; "$$f" -max_total_time=$(FUZZ_SECONDS) -timeout=10 -artifact_prefix=build/fuzz/ \
	    build/fuzz/corpus/$$name $$seeds > build/fuzz/$$name.log 2>&1 || status=$$?; \
	  tail -n 3 build/fuzz/$$name.log; \
	  [ $$status -eq 0 ] || { echo "$$name failed ($$status); see build/fuzz/$$name.log"; exit 1; }; \
	done

# The browser build (wasm, from Debian's emscripten and source packages). The third-party
# libraries are built once per machine into a cache outside the clone (see scripts/web/env.sh).
WEB_JOBS ?= 2
WEB_PORT ?= 8080
WEB_BIND ?= 127.0.0.1

web-deps:
	@./scripts/install-web-deps.sh
	JOBS=$(WEB_JOBS) ./scripts/web/build-deps.sh

web: web-deps
	JOBS=$(WEB_JOBS) ./scripts/web/build.sh
	./scripts/web/assemble.sh

web-test: web
	JOBS=$(WEB_JOBS) ./scripts/web/test.sh

# Serves build/web on this machine only (127.0.0.1 unless WEB_BIND says otherwise); see the README.
web-serve:
	@[ -f build/web/index.html ] || { echo "run make web first"; exit 1; }
	python3 -m http.server --bind $(WEB_BIND) --directory build/web $(WEB_PORT)

clean:
	rm -rf build
