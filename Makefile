# Thin front end to CMake; see README.md.
BUILD ?= build/release

.PHONY: all check clean

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF
	cmake --build $(BUILD) -j$$(nproc)

check:
	scripts/check

clean:
	rm -rf build
