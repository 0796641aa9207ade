# Thin front end to CMake; see README.md.
BUILD ?= build/release
DEMO ?= build/demo

.PHONY: all check clean demo fuzz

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

clean:
	rm -rf build
