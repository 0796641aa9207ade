# Thin front end to CMake; see README.md.
BUILD ?= build/release
DEMO ?= build/demo
WINDOWS ?= build/windows

.PHONY: all check clean demo fuzz windows

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF
	cmake --build $(BUILD) -j$$(nproc)

check:
	scripts/check

# Long: replays the saved fuzzing inputs, then fuzzes every target for a while.
fuzz:
	scripts/fuzz

# The programs run on a made-up sample set; the pictures land in $(DEMO).
demo: all
	tools/demo.sh $(BUILD) $(DEMO)

# Static 64-bit Windows programs, cross-compiled with MinGW-w64; the programs
# and documents to zip land in $(WINDOWS)/dist.
windows:
	cmake --no-warn-unused-cli -S . -B $(WINDOWS) --toolchain cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_WERROR=ON
	cmake --build $(WINDOWS) --target dist -j$$(nproc)

clean:
	rm -rf build
