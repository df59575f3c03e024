# The two commands a new user needs: `make run` and `make test`. Both install what is missing
# first, so they work on a fresh Debian machine.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/sanitize
BENCH_DIR := build/bench

.PHONY: all deps run build test format-check bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDK_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	./$(RELEASE_DIR)/app/dovuzi-kestrin

format-check: deps
	@files=$$(git ls-files '*.cpp' '*.h' 2>/dev/null || find app calc data ui tests bench -name '*.cpp' -o -name '*.h'); \
	clang-format --dry-run -Werror $$files && echo "clang-format: all files formatted"

test: deps format-check
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DDK_SANITIZE=ON -DDK_BUILD_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DDK_BUILD_TESTS=OFF -DDK_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run.sh $(BENCH_DIR)

clean:
	rm -rf build
