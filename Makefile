# Thin front end to CMake; see README.md.
BUILD ?= build/release
DEMO ?= build/demo
WINDOWS ?= build/windows
LIBDEFLATE_CACHE ?= build/cache/libdeflate

.PHONY: all check clean demo dist fuzz windows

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

# Static 64-bit Windows programs, cross-compiled with MinGW-w64, with
# libdeflate built from Debian's source package (fetched once into
# $(LIBDEFLATE_CACHE)); the programs and documents land in $(WINDOWS)/dist and
# in a zip beside it.
windows:
	scripts/debian-source libdeflate $(LIBDEFLATE_CACHE)
	cmake --no-warn-unused-cli -S . -B $(WINDOWS) --toolchain cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_WERROR=ON \
	  -DVAULT_LIBDEFLATE_SOURCE=$(abspath $(LIBDEFLATE_CACHE))/source
	cmake --build $(WINDOWS) --target dist -j$$(nproc)

# The source archive of the committed tree, in $(BUILD).
dist:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF
	cmake --build $(BUILD) --target source_archive

clean:
	rm -rf build
